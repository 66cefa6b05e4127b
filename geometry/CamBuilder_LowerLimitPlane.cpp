/*
 * Keeps the lower limit plane of a parameter object, either in a smart plane component or in the
 * CamPlane base. InitCreate settles which: the component is made only when the item's status is
 * inherited or without a value. Reading and setting the plane then go to the component if there is
 * one, otherwise to the base.
 */
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kLowerLimitPlaneItem = 1201;
} // namespace

SmartPlaneCompBuilder* LowerLimitPlane::SmartPlane() const { return m_smartPlane.get(); }

void LowerLimitPlane::InitCreate(PARAM* param)
{
    CamPlane::InitCreate(param);
    if (!param)
        return;
    int status = param->ask_status(kLowerLimitPlaneItem);
    if (status == PARAM_STATUS_INHERITED || status == PARAM_STATUS_NO_VALUE)
        OM::SetReferencedObject(this, m_smartPlaneAttId,
                                SmartPlaneCompBuilderFactory::Create(param, kLowerLimitPlaneItem, GetPlanePrivate()));
}

tag_t LowerLimitPlane::GetInitialPlaneTag()
{
    PARAM* param = GetParamObject();
    return param ? param->ask_tag_value(kLowerLimitPlaneItem) : NULL_TAG;
}

void LowerLimitPlane::CommitPlaneTag(tag_t plane)
{
    PARAM* param = GetParamObject();
    // Writes the item only when there is no component, so the two never both set it from here.
    if (!SmartPlane() && param)
        param->set_tag_value(kLowerLimitPlaneItem, plane);
}

tag_t LowerLimitPlane::GetPlane()
{
    SmartPlaneCompBuilder* smart = SmartPlane();
    return smart ? smart->GetObjectTag() : CamPlane::GetPlane();
}

void LowerLimitPlane::SetPlane(tag_t plane)
{
    if (SmartPlaneCompBuilder* smart = SmartPlane())
        smart->SetObjectTag(plane);
    else
        CamPlane::SetPlane(plane);
}

int LowerLimitPlane::AskCommitRefusal(bool raise) { return CommitRefusalOf(raise, SmartPlane()); }

void LowerLimitPlane::CommitToImpl()
{
    // The refusal check precedes both commits; the component then commits before the base does.
    RefuseCommit();
    if (SmartPlaneCompBuilder* smart = SmartPlane())
        smart->CommitTo();
    CamPlane::CommitToImpl();
}

} // namespace VORN::CamBuilder
