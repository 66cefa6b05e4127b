#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/smart_object.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {
enum ToolAxisItem : int { kToolAxisType = 280, kToolAxisDirection = 1202 };
enum ToolAxisType : int { kToolAxisSpecified = 1, kToolAxisSpecifiedOnce = 4 };
constexpr double kToolAxisSameDirection = 1e-10;

PMOP* PlanarOperation(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

bool IsDirection(tag_t tag)
{
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), DIRR::ClassId);
}
} // namespace

void ToolAxisFixed::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ToolAxisFixed class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* ToolAxisFixed::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisFixed"); }

void ToolAxisFixed::UpdateData() { Initialize(); }

// The surface-contouring operation keeps its axis in a record of its own, read with that operation.
void ToolAxisFixed::Initialize()
{
    PARAM* param = GetParamObject();
    PMOP* pmop = PlanarOperation(param);
    if (!pmop)
        return;
    if (AskParamStatus(kToolAxisType) != PARAM_STATUS_NOT_APPLICABLE)
        SetTlaxisType(param->ask_int(kToolAxisType));
    tag_t direction = NULL_TAG;
    if (GetTlaxisType() == kToolAxisSpecified)
        direction = PMOP_ask_tool_axis(pmop);
    else if (AskParamStatus(kToolAxisDirection) == PARAM_STATUS_INHERITED)
        direction = param->ask_tag_value(kToolAxisDirection);
    if (direction && param->is_inherited(kToolAxisDirection))
        direction = LocalCopy(direction);
    SetVector(direction);
    const int id = param->GetClassId();
    SetNormalToFloorOpt(OM::IsSubClass(id, PMOP_pm::ClassId));
    SetNormalToFirstFaceOpt(OM::IsSubClass(id, PMOP_fc::ClassId));
}

tag_t ToolAxisFixed::LocalCopy(tag_t inherited)
{
    tag_t copy = NULL_TAG;
    PARAM_copy_smart_object(inherited, &copy);
    if (!copy) {
        const double origin[3] = {0, 0, 0};
        double vector[3];
        DIRR_ask_direction(inherited, vector);
        copy = DIRR_create_doubles(inherited, 0, origin, vector);
    }
    m_madeDirections.push_back(copy);
    return copy;
}

tag_t ToolAxisFixed::GetToolAxis(Math::Vector3* axis)
{
    // Without a direction, the Z axis of the machine; the floor and first-face types come with the
    // planar operation's geometry.
    double v[3] = {0, 0, 1};
    tag_t tag = NULL_TAG;
    const int type = GetTlaxisType();
    if (type == kToolAxisSpecified || type == kToolAxisSpecifiedOnce) {
        tag = GetVector();
        if (IsDirection(tag))
            DIRR_ask_direction(tag, v);
    }
    if (axis) {
        const double tol = EQ_ask_length_tolerance();
        for (double& c : v)
            if (std::fabs(c) <= tol)
                c = 0.0;
        *axis = {v[0], v[1], v[2]};
    }
    return tag;
}

void ToolAxisFixed::CommitTo()
{
    if (GetTlaxisType() == kToolAxisSpecifiedOnce)
        SetTlaxisType(kToolAxisSpecified);
    CamCiBaseBuilder::CommitTo();
    PARAM* param = GetParamObject();
    PMOP* pmop = PlanarOperation(param);
    if (!pmop)
        return;
    if (AskParamStatus(kToolAxisType) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kToolAxisType, GetTlaxisType());
    if (AskParamStatus(kToolAxisDirection) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    const tag_t vector = GetVector();
    if (!vector) {
        param->remove_local_value(kToolAxisDirection);
        return;
    }
    if (param->is_inherited(kToolAxisDirection)) {
        const tag_t inherited = param->ask_tag_value(kToolAxisDirection);
        // The inherited direction itself is the parent's, never this builder's to drop.
        if (!inherited || inherited == vector)
            return;
        double a[3], b[3];
        DIRR_ask_direction(inherited, a);
        DIRR_ask_direction(vector, b);
        const double distance = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                                          (a[2] - b[2]) * (a[2] - b[2]));
        if (distance <= kToolAxisSameDirection) {
            UPDATE_log_entity_to_delete(vector);
            return;
        }
    }
    PMOP_set_smart_taxis(pmop, vector);
}

void ToolAxisFixed::implement_destroy()
{
    // Without its PARAM the builder cannot tell whether the item holds them: they stay.
    PARAM* param = GetParamObject();
    if (!param || m_madeDirections.empty())
        return;
    const tag_t held = param->ask_tag_value(kToolAxisDirection);
    for (tag_t made : m_madeDirections)
        if (made != held && TAG_ask_pointer_of_tag(made))
            UPDATE_log_entity_to_delete(made);
    // The list stays: an undo that brings the builder back brings back what it made.
}

void ToolAxisFixed::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
