#include "groups_tools/CamBuilder_MachineHeadGroupBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "wendal/eq.hpp"
#include "wendal/vec3.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kHeadPosition = 5350;
constexpr int kHeadDirection = 5351;
} // namespace

char* MachineHeadGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MachineHeadGroupBuilder"); }

void MachineHeadGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MachineHeadGroupBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);
    double position[3];
    param->ask_vector(kHeadPosition, position);
    SetXDistanceBuilder(position[0]);
    SetYDistanceBuilder(position[1]);
    SetZDistanceBuilder(position[2]);
    double direction[3];
    param->ask_vector(kHeadDirection, direction);
    SetIDirectionBuilder(direction[0]);
    SetJDirectionBuilder(direction[1]);
    SetKDirectionBuilder(direction[2]);
}

tag_t MachineHeadGroupBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    const double position[3] = {m_xDistanceBuilder, m_yDistanceBuilder, m_zDistanceBuilder};
    param->set_vector(kHeadPosition, position);
    const double direction[3] = {m_iDirectionBuilder, m_jDirectionBuilder, m_kDirectionBuilder};
    double unit[3];
    VEC3_unitize(direction, EQ_ask_length_tolerance(), nullptr, unit);
    // An infinite component leaves no length to divide by: such a direction is written as one of no length, not as
    // a NaN that the next commit would turn into zeros.
    if (!std::isfinite(unit[0]) || !std::isfinite(unit[1]) || !std::isfinite(unit[2]))
        unit[0] = unit[1] = unit[2] = 0.0;
    param->set_vector(kHeadDirection, unit);
    // The builder answers the direction as stored, as one made over the group now would.
    SetIDirectionBuilder(unit[0]);
    SetJDirectionBuilder(unit[1]);
    SetKDirectionBuilder(unit[2]);
    return tag;
}

} // namespace VORN::CamBuilder
