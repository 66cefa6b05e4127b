#pragma once
#include "corvane/bounding.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "wendal/math.hpp"

class PARAM;
class PART_part;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DerivedBlankDefinitionClassId;

// The CAM core's parametric data of a group's part geometry, which grows the part into derived blank bodies.
class MERROW_API DerivedBlankDefinition : public OM::TaggedObject {
    MERROW_OM_CLASS(DerivedBlankDefinition);

public:
    void cascade_destroy() override;
    // The copy holds the core's data object with the original: the last of them to go deletes it.
    void post_copy() override;

    // The bodies of the blank type with the offsets given: false when none can be made; else *bodies is a new
    // SM_alloc array of *count body tags for the caller to free.
    virtual bool CreateDerivedBody(double plusZ, double minusZ, double partOffset,
                                   Cam::IParametricGeometryData::BlankType type, int* count, int** bodies);
    virtual void SetBlankAxis(Math::Vector3 axis);
    virtual void GetTopBottomPoints(Math::Point3& top, Math::Point3& bottom);
    virtual double GetSideDistance();

protected:
    DerivedBlankDefinition(int a, void* b) : OM::TaggedObject(a, b) {}
    ~DerivedBlankDefinition() override;
    void InitCreate(PART_part* part, PARAM* param, RING_header_s* list);

private:
    // The core's data object and how many definitions hold it (see below).
    class SharedData;
    static void Release(SharedData* held);

    Cam::IParametricGeometryData* GetParametricGeomData() const { return m_parametricGeometryData; }
    void SetParametricGeomData(Cam::IParametricGeometryData* data);
    void implement_destroy();

#define DerivedBlankDefinition_ATTRIBUTES(A) A(Cam::IParametricGeometryData*, parametricGeometryData)
    MERROW_ATTRIBUTES(DerivedBlankDefinition_ATTRIBUTES);
    // Not an attribute: the data object this definition made, which the attribute names. The attribute lets it
    // go at destroy, but an undo may bring the attribute back; the object itself is deleted only with the last
    // definition that holds it (this one and its copies: the core's object cannot be copied).
    SharedData* m_ownData = nullptr;
};

class MERROW_API DerivedBlankDefinitionFactory {
public:
    static DerivedBlankDefinition* Create(PART_part* part, PARAM* param, RING_header_s* list);
};

} // namespace VORN::CamBuilder
