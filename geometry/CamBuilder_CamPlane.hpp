#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PLANE;
class XFORM;

namespace VORN::CamBuilder {

extern MERROW_API int CamPlaneClassId;

// One plane of a PARAM. The subclass says where the plane comes from and where it goes. A plane stored as an
// XForm is edited as a plane made from it, which replaces the XForm only once it was changed.
class MERROW_API CamPlane : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CamPlane);

public:
    void CommitToImpl() override;
    void cascade_destroy() override;

    // Another plane counts as a change; a first plane is marked modified.
    virtual void SetPlane(tag_t plane);
    virtual tag_t GetPlane();
    tag_t GetPlanePrivate() const;
    // For callers that edit the plane itself.
    void MarkAsModified();

protected:
    CamPlane(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Binds to the PARAM (the work part without one) and reads the plane through GetInitialPlaneTag.
    void InitCreate(PARAM* param);
    // Abstract.
    virtual tag_t GetInitialPlaneTag();
    // Abstract.
    virtual void CommitPlaneTag(tag_t plane);
    // Whether the PARAM holds the initial plane itself: an XForm of the parent stays the parent's.
    virtual bool OwnsInitialPlane() const { return true; }
    tag_t GetInitialPlaneXform() const { return m_initialPlaneXform.tag(); }

private:
    void implement_destroy();
    void SetPlanePrivate(tag_t plane);
    void SetInitialPlaneXform(tag_t xform);

    // Nothing fills the referencers.
#define CamPlane_ATTRIBUTES(A)                                                                                        \
    A(void*, planeReferencers)                                                                                        \
    A(OM::Ref<PLANE>, plane)                                                                                          \
    A(OM::Ref<XFORM>, initialPlaneXform)                                                                              \
    A(int, numPlaneReferencers)                                                                                       \
    A(bool, wasXform)                                                                                                 \
    A(bool, modified)
    MERROW_ATTRIBUTES(CamPlane_ATTRIBUTES);
#define CamPlane_KEPT(K) K(made, madePlane)
    MERROW_KEPT(CamPlane_KEPT);
    // Not an attribute: the plane made from the XForm; a commit that writes it hands it to the item.
    tag_t m_madePlane = NULL_TAG;
};

} // namespace VORN::CamBuilder
