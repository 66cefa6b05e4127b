/*
 * Translates the lower limit between three PARAM items and the mode, action and plane builder held
 * here. InitCreate sets a neutral state and then reads only local values; CommitToImpl maps them
 * back. HasLowerLimit gates reading, refusal and writing alike, so a PARAM without the limit
 * starts with mode 0 and action 2 and is left untouched by a commit. The plane tag lives in the
 * sub-builder, through which GetPlane and SetPlane pass.
 */
#include "milling/CamBuilder_LowerLimit.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kLlModeItem = 226;
constexpr int kLlActionItem = 229;
constexpr int kLlPlaneItem = 1201;
constexpr int kLlNoParamLine = 41; // callers' logs know this error by its line

// The mode and the action as their items store them.
int LowerLimitModeOf(int stored) { return stored == 0 || stored == 2 ? 1 : stored == 1 ? 2 : 0; }
int LowerLimitActionOf(int stored) { return stored == 1 ? 0 : stored == 2 ? 1 : 2; }
// Inverse of LowerLimitActionOf for 1 and 2: action 0 is written as 1 and read back as 0. Action 2
// covers every other number, so an item holding 7 is written back as 0.
constexpr int kLlStoredAction[] = {1, 2, 0}; // by action
} // namespace

void LowerLimit::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kLlNoParamLine, -1, "Lower Limit class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetMode(0);
    SetAction(2);
    SetPlane(NULL_TAG);
    if (!HasLowerLimit())
        return;
    if (param->has_local_value(kLlModeItem))
        SetMode(LowerLimitModeOf(param->ask_int(kLlModeItem)));
    if (param->has_local_value(kLlActionItem))
        SetAction(LowerLimitActionOf(param->ask_int(kLlActionItem)));
    SetPlaneBuilder(LowerLimitPlaneFactory::Create(param));
}

bool LowerLimit::HasLowerLimit() const
{
    PARAM* param = GetParamObject();
    return param && !OM::IsSubClass(param->GetClassId(), OLDOPR::ClassId) &&
           param->ask_status(kLlModeItem) != PARAM_STATUS_NOT_APPLICABLE;
}

char* LowerLimit::ask_journal_class_name() { return SM_string_copy("CAM.LowerLimit"); }

LowerLimitPlane* LowerLimit::GetPlaneBuilder() const { return m_planeBuilder.get(); }

void LowerLimit::SetPlaneBuilder(LowerLimitPlane* builder)
{
    OM::SetReferencedObject(this, m_planeBuilderAttId, builder);
}

tag_t LowerLimit::GetPlane() const
{
    LowerLimitPlane* plane = GetPlaneBuilder();
    return plane ? plane->GetPlane() : NULL_TAG;
}

void LowerLimit::SetPlane(tag_t plane)
{
    if (LowerLimitPlane* builder = GetPlaneBuilder())
        builder->SetPlane(plane);
}

int LowerLimit::AskCommitRefusal(bool raise)
{
    return HasLowerLimit() && m_mode == 2 ? CommitRefusalOf(raise, GetPlaneBuilder()) : 0;
}

void LowerLimit::CommitToImpl()
{
    if (!HasLowerLimit())
        return;
    RefuseCommit();
    PARAM* param = GetParamObject();
    if (m_mode == 2) {
        if (LowerLimitPlane* plane = GetPlaneBuilder())
            plane->CommitTo();
    } else if (m_mode == 0 || m_mode == 1) {
        param->remove_local_value(kLlPlaneItem);
    }
    if (m_mode == 0) {
        param->remove_local_value(kLlModeItem);
    } else if (m_mode == 1) {
        // A local 2 also reads as mode 1, so it stays as it is; 0 is written only when the item
        // has no local value or holds one of another mode.
        if (!param->has_local_value(kLlModeItem) || LowerLimitModeOf(param->ask_int(kLlModeItem)) != 1)
            param->set_int(kLlModeItem, 0);
    } else if (m_mode == 2) {
        if (!param->has_local_value(kLlModeItem))
            param->set_int(kLlModeItem, 0);
        param->set_int(kLlModeItem, 1);
    }
    // SetAction tests no range, so this check keeps the table index within 0 to 2. Any other
    // action leaves item 229 alone.
    if (m_action >= 0 && m_action <= 2)
        param->set_int(kLlActionItem, kLlStoredAction[m_action]);
}

} // namespace VORN::CamBuilder
