#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "lurrin/csys.hpp"

#include <vector>

class PART_part;
struct RING_header_s;

// How a bounding block is oriented: in the coordinate system of its own (1) or in the group's machine
// coordinate system (any other value).
enum JA_CAM_GEOMETRY_GROUP_orientation_types : int {
    JA_CAM_GEOMETRY_GROUP_ORIENTATION_MCS = 0,
    JA_CAM_GEOMETRY_GROUP_ORIENTATION_CSYS = 1,
};

namespace VORN::CamBuilder {

extern MERROW_API int BoundingBlockGeometryClassId;
class DerivedBlankBlock;

// A blank as a block around the part: six face offsets beyond the part's box in a chosen coordinate system.
// The geometry group writes its values; it writes nothing itself.
class MERROW_API BoundingBlockGeometry : public CamBaseBuilder {
    MERROW_OM_CLASS(BoundingBlockGeometry);

public:
    void cascade_destroy() override;

    // The box of the part geometry in GetCsys() (0), or 3776608 when it cannot be worked out; csys, when
    // given, receives the system.
    virtual int GetBox(CSYS_s* csys, double* box);
    // The system of m_csys for orientation type 1, else of item 59 of the group; the identity system at the
    // origin without one.
    virtual CSYS_s GetCsys();
    // The block takes the current system; its box is out of date until asked for again.
    virtual void OrientationChanged();
    // Six offsets, +X, -X, +Y, -Y, +Z, -Z.
    virtual void SetOffsets(double* offsets);
    virtual void GetOffsets(double* offsets);
    // A system replaced that nothing else refers to goes at the next update.
    virtual void SetCsysTag(unsigned int tag);
    // 0 with the block body (an SM_alloc array the caller frees), else 3776608.
    virtual int CreateDerivedBody(int* count, int** bodies);

    double GetAutoBlockOffsetPositiveX() const { return m_autoBlockOffsetPositiveX; }
    double GetAutoBlockOffsetNegativeX() const { return m_autoBlockOffsetNegativeX; }
    double GetAutoBlockOffsetPositiveY() const { return m_autoBlockOffsetPositiveY; }
    double GetAutoBlockOffsetNegativeY() const { return m_autoBlockOffsetNegativeY; }
    double GetAutoBlockOffsetPositiveZ() const { return m_autoBlockOffsetPositiveZ; }
    double GetAutoBlockOffsetNegativeZ() const { return m_autoBlockOffsetNegativeZ; }
    void SetAutoBlockOffsetPositiveX(double v) { merrow::glue::Store(this, m_autoBlockOffsetPositiveX, v); }
    void SetAutoBlockOffsetNegativeX(double v) { merrow::glue::Store(this, m_autoBlockOffsetNegativeX, v); }
    void SetAutoBlockOffsetPositiveY(double v) { merrow::glue::Store(this, m_autoBlockOffsetPositiveY, v); }
    void SetAutoBlockOffsetNegativeY(double v) { merrow::glue::Store(this, m_autoBlockOffsetNegativeY, v); }
    void SetAutoBlockOffsetPositiveZ(double v) { merrow::glue::Store(this, m_autoBlockOffsetPositiveZ, v); }
    void SetAutoBlockOffsetNegativeZ(double v) { merrow::glue::Store(this, m_autoBlockOffsetNegativeZ, v); }
    JA_CAM_GEOMETRY_GROUP_orientation_types GetOrientationType() const { return m_orientationType; }
    void SetOrientationType(JA_CAM_GEOMETRY_GROUP_orientation_types type)
    {
        merrow::glue::Store(this, m_orientationType, type);
    }
    unsigned int GetCsysTag() const { return m_csys; }
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    DerivedBlankBlock* GetBoundingBlock() const;

protected:
    BoundingBlockGeometry(int a, void* b) : CamBaseBuilder(a, b) {}
    // Offsets from item 382, orientation and system from items 7386 and 7387, where they hold values.
    void InitCreateFromParam(PART_part* part, PARAM* param, RING_header_s* list);
    // Offsets from the customer defaults.
    void InitCreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list);

private:
    void Bind(PART_part* part, PARAM* param);
    void MakeBlock(PART_part* part, RING_header_s* list);
    void SetParamObject(PARAM* param);
    void SetCsysTagPrivate(tag_t tag);
    void implement_destroy();

#define BoundingBlockGeometry_ATTRIBUTES(A)                                                                           \
    A(double, autoBlockOffsetPositiveX)                                                                               \
    A(double, autoBlockOffsetNegativeX)                                                                               \
    A(double, autoBlockOffsetPositiveY)                                                                               \
    A(double, autoBlockOffsetNegativeY)                                                                               \
    A(double, autoBlockOffsetPositiveZ)                                                                               \
    A(double, autoBlockOffsetNegativeZ)                                                                               \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                     \
    A(merrow::glue::OwnedRef<DerivedBlankBlock>, boundingBlock, MERROW_ALLOWED("VORN::CamBuilder::DerivedBlankBlock")) \
    A(JA_CAM_GEOMETRY_GROUP_orientation_types, orientationType)                                                       \
    A(tag_t, csys)
    MERROW_ATTRIBUTES(BoundingBlockGeometry_ATTRIBUTES);
#define BoundingBlockGeometry_KEPT(K) K(taken, takenSystems)
    MERROW_KEPT(BoundingBlockGeometry_KEPT);

    // Not an attribute: the system given to the builder (SetCsysTag) that its group's item did not hold then; a
    // copy owns a copy of its own.
    std::vector<tag_t> m_takenSystems;
};

class MERROW_API BoundingBlockGeometryFactory {
public:
    static BoundingBlockGeometry* CreateFromParam(PART_part* part, PARAM* param, RING_header_s* list);
    static BoundingBlockGeometry* CreateFromDefault(PART_part* part, PARAM* param, RING_header_s* list);
};

} // namespace VORN::CamBuilder
