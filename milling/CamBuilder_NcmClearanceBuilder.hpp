#pragma once
#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "wendal/math.hpp"

#include <vector>

class SO;
struct CSYS_s;
namespace Cam {
class ExtentsBox;
}

namespace VORN::CamBuilder {

extern MERROW_API int NcmClearanceBuilderClassId;
class NcmClearancePlane;

// Clearance types of the automation layer.
enum JA_NCM_CLEARANCE_BUILDER_clearance_types : int {
    JA_NCM_CLEARANCE_BUILDER_clearance_types_inherited = 0,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_none = 1,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_plane = 2,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_plane = 3,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_point = 4,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_cylinder = 5,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_sphere = 6,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_block = 7,
    JA_NCM_CLEARANCE_BUILDER_clearance_types_automatic_cylinder = 8,
};

// The clearance geometry (item 6113) of one non-cutting-move object, with its distances, and the extents of the
// operation that owns the object for the automatic clearances.
class MERROW_API NcmClearanceBuilder : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmClearanceBuilder);

public:
    ~NcmClearanceBuilder() override;
    char* ask_journal_class_name() override;
    // 3875200 for an unknown type; 3875202 a plane type without a plane; 3875201 a point, cylinder or sphere
    // without a point; 3875203 a cylinder without an axis; 3875204 a radius not above the length tolerance.
    int validate_nothrow() override;
    // Never validates; writes nothing without an object.
    void CommitToImpl() override;
    void cascade_destroy() override;
    void destroy() override { cascade_destroy(); }
    // The boxes are the original's and go with it: a copy with extents works them out in a box of its own.
    void post_copy() override;

    virtual JA_NCM_CLEARANCE_BUILDER_clearance_types GetClearanceType() { return m_clearanceType; }
    virtual void SetClearanceType(JA_NCM_CLEARANCE_BUILDER_clearance_types type)
    {
        merrow::glue::StoreValue(this, m_clearanceType, type);
    }
    // Also the plane item's object.
    virtual void SetParamObject(PARAM* object);
    // The point at the largest extent along the tool axis and the axis; false without an owning operation or
    // without extents.
    virtual bool GetAutoPlane(Math::Point3& point, Math::Vector3& normal);
    // False without an extents box.
    virtual bool GetMcsBox(double* box, CSYS_s* csys);
    virtual bool GetAutoCylinder(Math::Point3& point, Math::Vector3& axis, double& radius, double* box);
    // The extents are worked out again at the next question.
    virtual void SetRecalculateBox();
    // The plane item's plane; no effect and 0 without a plane item.
    virtual void SetPlane(tag_t plane);
    virtual tag_t GetPlane();

    bool IsPlanar() const { return m_planar; }
    void SetPlanar(bool on) { merrow::glue::Store(this, m_planar, on); }
    bool IsUsePlanarIcon() const { return m_usePlanarIcon; }
    void SetUsePlanarIcon(bool on) { merrow::glue::Store(this, m_usePlanarIcon, on); }
    double GetSafeDistance() const { return m_safeDistance; }
    void SetSafeDistance(double distance) { merrow::glue::Store(this, m_safeDistance, distance); }
    double GetRadius() const { return m_radius; }
    void SetRadius(double radius) { merrow::glue::Store(this, m_radius, radius); }
    double GetBoundingBoxClearance() const { return m_boundingBoxClearance; }
    void SetBoundingBoxClearance(double clearance) { merrow::glue::Store(this, m_boundingBoxClearance, clearance); }
    tag_t GetPoint() const { return m_point.tag(); }
    void SetPoint(tag_t point);
    tag_t GetAxis() const { return m_axis.tag(); }
    void SetAxis(tag_t axis);
    NcmClearanceBuilder* GetCommonClear() const { return m_commonClear.get(); }
    Cam::ExtentsBox* GetExtentsBox() const { return m_extentsBox; }
    // The builder takes the box over; it goes with the builder.
    void SetExtentsBox(Cam::ExtentsBox* box);
    NcmClearancePlane* GetPlaneBuilder() const;

protected:
    NcmClearanceBuilder(int a, void* b) : NcmCompBuilder(a, b) {}
    void InitCreate(PARAM* object);
    // commonClear: the default clearance, kept for callers.
    void InitCreate(PARAM* object, NcmClearanceBuilder* commonClear);

private:
    void SetPlaneBuilder(NcmClearancePlane* plane);
    void ReadEntry(const Cam::Clrgeom* entry);
    void implement_destroy();

#define NcmClearanceBuilder_ATTRIBUTES(A)                                                                             \
    A(bool, planar)                                                                                                   \
    A(bool, usePlanarIcon)                                                                                            \
    A(JA_NCM_CLEARANCE_BUILDER_clearance_types, clearanceType)                                                        \
    A(double, safeDistance)                                                                                           \
    A(merrow::glue::OwnedRef<NcmClearancePlane>, plane, MERROW_ALLOWED("VORN::CamBuilder::NcmClearancePlane"))        \
    A(OM::Ref<SO>, point)                                                                                             \
    A(OM::Ref<SO>, axis)                                                                                              \
    A(double, radius)                                                                                                 \
    A(double, boundingBoxClearance)                                                                                   \
    A(OM::Ref<NcmClearanceBuilder>, commonClear, MERROW_ALLOWED("VORN::CamBuilder::NcmClearanceBuilder"))             \
    A(Cam::ExtentsBox*, extentsBox)
    MERROW_ATTRIBUTES(NcmClearanceBuilder_ATTRIBUTES);
#define NcmClearanceBuilder_KEPT(K) K(owned, boxes)
    MERROW_KEPT(NcmClearanceBuilder_KEPT);

    // Not an attribute: every extents box the builder made or was given. An undo may put any of them back in
    // m_extentsBox, so they all live as long as the builder's memory does.
    std::vector<Cam::ExtentsBox*> m_boxes;
};

class MERROW_API NcmClearanceBuilderFactory {
public:
    static NcmClearanceBuilder* Create(PARAM* object);
    static NcmClearanceBuilder* Create(PARAM* object, NcmClearanceBuilder* commonClear);
};

} // namespace VORN::CamBuilder
