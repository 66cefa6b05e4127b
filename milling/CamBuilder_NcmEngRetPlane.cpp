/*
 * Edits one plane tag of a parameter object along one of two paths. If InitCreate finds the item
 * inherited or without a value, it attaches a smart plane, and from then on reading, setting and
 * committing go through it. Otherwise the CamPlane base does the work and CommitPlaneTag writes
 * the tag into the item. The smart plane's presence is the only switch between the paths, so each
 * method asks for it afresh.
 */
#include "milling/CamBuilder_NcmEngRetPlane.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"

namespace VORN::CamBuilder {

SmartPlaneCompBuilder* NcmEngRetPlane::SmartPlane() const { return m_smartPlane.get(); }

void NcmEngRetPlane::InitCreate(PARAM* object, int index)
{
    // Read by GetInitialPlaneTag while the plane binds.
    m_paramIndex = index;
    CamPlane::InitCreate(object);
    if (!object)
        return;
    const int status = object->ask_status(index);
    if (status == PARAM_STATUS_INHERITED || status == PARAM_STATUS_NO_VALUE)
        OM::SetReferencedObject(this, m_smartPlaneAttId,
                                SmartPlaneCompBuilderFactory::Create(object, index, GetPlanePrivate()));
}

tag_t NcmEngRetPlane::GetInitialPlaneTag()
{
    PARAM* object = GetParamObject();
    return object ? object->ask_tag_value(m_paramIndex) : NULL_TAG;
}

void NcmEngRetPlane::CommitPlaneTag(tag_t plane)
{
    // With a smart plane the item is left untouched here.
    PARAM* object = GetParamObject();
    if (!SmartPlane() && object)
        object->set_tag_value(m_paramIndex, plane);
}

tag_t NcmEngRetPlane::GetPlane()
{
    SmartPlaneCompBuilder* smart = SmartPlane();
    return smart ? smart->GetObjectTag() : CamPlane::GetPlane();
}

void NcmEngRetPlane::SetPlane(tag_t plane)
{
    if (SmartPlaneCompBuilder* smart = SmartPlane())
        smart->SetObjectTag(plane);
    else
        CamPlane::SetPlane(plane);
}

int NcmEngRetPlane::AskCommitRefusal(bool raise) { return CommitRefusalOf(raise, SmartPlane()); }

void NcmEngRetPlane::CommitToImpl()
{
    RefuseCommit();
    if (SmartPlaneCompBuilder* smart = SmartPlane())
        smart->CommitTo();
    CamPlane::CommitToImpl();
}

} // namespace VORN::CamBuilder
