#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "lurrin/csys.hpp"
#include "wendal/math.hpp"

class PART_part;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DerivedBlankBlockClassId;

// The box of the part geometry in a coordinate system, worked out again when the system changed, and the block
// body grown from it.
class MERROW_API DerivedBlankBlock : public merrow::glue::Forgets<OM::TaggedObject> {
    MERROW_OM_CLASS(DerivedBlankBlock);

public:
    // 0 with the box (minimum x, y, z, maximum x, y, z), worked out first when out of date; 3776608 when that
    // fails, the stored box then being copied out as it stands.
    virtual int GetBoundingBox(double* box);
    // A new system: the box is out of date.
    virtual void SetCsys(CSYS_s* csys);
    // The block grown by the offsets (+X, -X, +Y, -Y, +Z, -Z): false when the box or the body cannot be made;
    // else *bodies is a new SM_alloc array of *count body tags for the caller to free.
    virtual bool CreateDerivedBody(double* offsets, int* count, int** bodies);

    // Indices 0 to 8 (matrix) and 0 to 5 (box); any other raises the object manager's index error.
    double GetMatrixElement(int index) const;
    void SetMatrixElement(int index, double value);
    double GetBox(int index) const;
    void SetBox(int index, double value);
    const double* GetMatrix() const { return m_csysMatrix; }
    void GetOrigin(Math::Point3& origin) const { origin = {m_csysOrigin[0], m_csysOrigin[1], m_csysOrigin[2]}; }
    void SetOrigin(Math::Point3 origin);
    bool IsOutOfDate() const { return m_outOfDate; }
    void SetOutOfDate(bool outOfDate) { merrow::glue::Store(this, m_outOfDate, outOfDate); }
    RING_header_s* GetPartGeomList() const { return m_partList; }
    void SetPartGeomList(RING_header_s* list) { merrow::glue::Store(this, m_partList, list); }

protected:
    DerivedBlankBlock(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    // The identity system at the origin for a null csys; the box is zero and current.
    void InitCreate(PART_part* part, RING_header_s* list, CSYS_s* csys);

private:
    virtual CSYS_s GetCsys() const;

#define DerivedBlankBlock_ATTRIBUTES(A)                                                                               \
    A(double[3], csysOrigin)                                                                                          \
    A(double[9], csysMatrix)                                                                                          \
    A(double[6], boundingBox)                                                                                         \
    A(RING_header_s*, partList)                                                                                       \
    A(bool, outOfDate)
    MERROW_ATTRIBUTES(DerivedBlankBlock_ATTRIBUTES);
};

class MERROW_API DerivedBlankBlockFactory {
public:
    static DerivedBlankBlock* Create(PART_part* part, RING_header_s* list, CSYS_s* csys);
};

} // namespace VORN::CamBuilder
