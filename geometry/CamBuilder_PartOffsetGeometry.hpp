#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "wendal/math.hpp"

class PART_part;
struct RING_header_s;

// How the direction of a derived blank is found: worked out from the part (0) or given by the vector (other
// values).
enum JA_CAM_GEOMETRY_GROUP_direction_types : int {
    JA_CAM_GEOMETRY_GROUP_DIRECTION_AUTOMATIC = 0,
    JA_CAM_GEOMETRY_GROUP_DIRECTION_VECTOR = 1,
};

namespace VORN::CamBuilder {

extern MERROW_API int PartOffsetGeometryClassId;
class DerivedBlankDefinition;
class SmartVectorCompBuilder;

// A blank grown from the part: an offset all round, and extra height above and depth below along a direction.
// The geometry group writes its values; it writes nothing itself.
class MERROW_API PartOffsetGeometry : public CamBaseBuilder {
    MERROW_OM_CLASS(PartOffsetGeometry);

public:
    // The kinds of derived blank (1 to 3) a geometry group makes.
    enum DerivedType : int { DerivedNone = 0, DerivedKind1 = 1, DerivedKind2 = 2, DerivedKind3 = 3 };

    // 0 with the bodies of the kind (an SM_alloc array the caller frees), else 3776608.
    virtual int CreateDerivedBody(DerivedType kind, int* count, int** bodies);
    // The part's top and bottom points moved by the +Z and -Z offsets along the direction; false (both at the
    // origin) without a definition.
    virtual bool GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom);
    // The top point moved along v by the part's side distance and the offset from the part.
    virtual Math::Point3 GetOffsetPosition(Math::Vector3 v);
    virtual Math::Vector3 GetDirection();
    // The definition takes the current direction.
    virtual void DirectionChanged();
    virtual void SetVectorTag(unsigned int tag);

    double GetOffsetFromPart() const { return m_offsetFromPart; }
    double GetOffsetPositiveZ() const { return m_offsetPositiveZ; }
    double GetOffsetNegativeZ() const { return m_offsetNegativeZ; }
    JA_CAM_GEOMETRY_GROUP_direction_types GetDirectionType() const { return m_directionType; }
    void SetOffsetFromPart(double v) { merrow::glue::Store(this, m_offsetFromPart, v); }
    void SetOffsetPositiveZ(double v) { merrow::glue::Store(this, m_offsetPositiveZ, v); }
    void SetOffsetNegativeZ(double v) { merrow::glue::Store(this, m_offsetNegativeZ, v); }
    void SetDirectionType(JA_CAM_GEOMETRY_GROUP_direction_types type) { merrow::glue::Store(this, m_directionType, type); }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    SmartVectorCompBuilder* GetVectorBuilder() const;

protected:
    PartOffsetGeometry(int a, void* b) : CamBaseBuilder(a, b) {}
    // Offsets and direction type from items 381, 7418, 7417 and 7416 where they hold values; the direction of
    // item 7419.
    void InitCreateFromParam(PART_part* part, PARAM* param, RING_header_s* list);
    // The offset from the part from the customer defaults; a direction of no item.
    void InitCreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list);

private:
    DerivedBlankDefinition* GetParametricBlank() const;
    void SetParamObject(PARAM* param);
    void SetVectorBuilder(SmartVectorCompBuilder* vector);
    void MakeDefinition(PART_part* part, PARAM* param, RING_header_s* list);

#define PartOffsetGeometry_ATTRIBUTES(A)                                                                              \
    A(double, offsetFromPart)                                                                                         \
    A(double, offsetPositiveZ)                                                                                        \
    A(double, offsetNegativeZ)                                                                                        \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, directionVector,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                     \
    A(merrow::glue::OwnedRef<DerivedBlankDefinition>, parametricBlank,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::DerivedBlankDefinition"))                                                     \
    A(JA_CAM_GEOMETRY_GROUP_direction_types, directionType)
    MERROW_ATTRIBUTES(PartOffsetGeometry_ATTRIBUTES);
};

class MERROW_API PartOffsetGeometryFactory {
public:
    static PartOffsetGeometry* CreateFromParam(PART_part* part, PARAM* param, RING_header_s* list);
    static PartOffsetGeometry* CreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list);
};

} // namespace VORN::CamBuilder
