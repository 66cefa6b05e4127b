/*
 * Adds the barrel radius and the Y of its centre to the milling tool's values. Both are read from
 * the PARAM on creation and written back on commit, each under the same parameter number, and the
 * base class goes first both times. The validation combines values from the builders with the
 * barrel held by the PARAM.
 */
#include "groups_tools/CamBuilder_BarrelToolBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace barrel_tool {
constexpr int kBarrelRadius = 1011;
constexpr int kBarrelCentreY = 1015;

} // namespace barrel_tool

char* BarrelToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.BarrelToolBuilder"); }

void BarrelToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "BarrelToolBuilder class received no PARAM object.");
    MillingToolBuilder::InitCreate(param);
    ReadDoubleBuilder(m_tlBarrelRadBuilderAttId, GetTLBarrelRadBuilder(), param, barrel_tool::kBarrelRadius);
    ReadDoubleBuilder(m_tlYcenBarrelBuilderAttId, GetTLYcenBarrelBuilder(), param, barrel_tool::kBarrelCentreY);
}

tag_t BarrelToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // The base commits the shared milling values; its tag is the result only when there is no
    // PARAM to ask.
    const tag_t tag = MillingToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    CheckAndCommit(GetTLBarrelRadBuilder(), barrel_tool::kBarrelRadius);
    CheckAndCommit(GetTLYcenBarrelBuilder(), barrel_tool::kBarrelCentreY);
    return param->ask_object_tag();
}

int BarrelToolBuilder::ToolValidation()
{
    PARAM* param = GetParamObject();
    CUTTER* cutter = dynamic_cast<CUTTER*>(param);
    // The cast gives null for a null PARAM as well as for one that is not a cutter, so both answer
    // 1.
    if (!cutter)
        return 1;
    CutterRecords records = CutterRecordsOf(cutter);
    int* ints = records.ints;
    double* reals = records.reals;
    GetCommonToolDate(ints, reals);
    // These come from the builders, so an edited height is judged at once, while an edited barrel
    // radius counts only when it has reached the PARAM.
    reals[2] = ValueOf(GetTLLowCorRadBuilder());
    reals[3] = ValueOf(GetTLUpCorRadBuilder());
    reals[4] = ValueOf(GetTLHeightBuilder());
    reals[5] = ValueOf(GetTLFluteLNBuilder());
    reals[7] = ValueOf(GetTLShankDiaBuilder());
    ints[7] = ValueOf(GetTLNumFlutesBuilder());
    // The barrel as stored, not as edited: the core judges the tool it holds.
    reals[1] = param->ask_real_value(barrel_tool::kBarrelRadius);
    reals[6] = param->ask_real_value(barrel_tool::kBarrelCentreY);
    return CUTTER_validate_barrel_or_t(CUTTER_ask_type(cutter), reals, ints);
}

InheritableDoubleBuilder* BarrelToolBuilder::GetTLBarrelRadBuilder() const { return m_tlBarrelRadBuilder.get(); }
InheritableDoubleBuilder* BarrelToolBuilder::GetTLYcenBarrelBuilder() const { return m_tlYcenBarrelBuilder.get(); }

} // namespace VORN::CamBuilder
