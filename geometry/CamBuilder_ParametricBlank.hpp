#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;
struct CMEM_pool_s;
struct RING_header_s;

// How the blank of a milling geometry group is defined.
enum JA_CAM_GEOMETRY_GROUP_blank_definition_types : int {
    JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY = 0,       // selected geometry
    JA_CAM_GEOMETRY_GROUP_BLANK_PART_OFFSET = 1,    // offset from the part
    JA_CAM_GEOMETRY_GROUP_BLANK_BOUNDING_BLOCK = 2, // block around the part
    JA_CAM_GEOMETRY_GROUP_BLANK_IPW = 3,            // in-process workpiece of another group
    JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_1 = 4,      // derived from the part, kinds 1 to 3
    JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_2 = 5,
    JA_CAM_GEOMETRY_GROUP_BLANK_DERIVED_3 = 6,
};

namespace VORN::CamBuilder {

extern MERROW_API int ParametricBlankClassId;
class BoundingBlockGeometry;
class PartOffsetGeometry;

// A bounding block and a part-offset blank from the customer defaults, for callers outside the library; always
// on the work part.
class MERROW_API ParametricBlank : public CamBaseBuilder {
    MERROW_OM_CLASS(ParametricBlank);

public:
    void cascade_destroy() override;

    // The bounding block's PARAM.
    virtual PARAM* GetParamObject();

    BoundingBlockGeometry* GetBoundingBlock() const;
    PartOffsetGeometry* GetDerivedBlank() const;
    JA_CAM_GEOMETRY_GROUP_blank_definition_types GetBlankDefinitionType() const { return m_blankDefinitionType; }
    void SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_blank_definition_types type)
    {
        merrow::glue::Store(this, m_blankDefinitionType, type);
    }

protected:
    ParametricBlank(int a, void* b) : CamBaseBuilder(a, b) {}
    // Without a list of its own, one in the pool holding the part geometry of param (empty without one).
    void InitCreate(PARAM* param, CMEM_pool_s* pool);
    void InitCreateFromPartGeometry(RING_header_s* list, CMEM_pool_s* pool);

private:
    RING_header_s* GetPartGeomList() const { return m_partGeomList; }
    void SetPartGeomList(RING_header_s* list) { merrow::glue::Store(this, m_partGeomList, list); }
    void implement_destroy();

#define ParametricBlank_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRef<BoundingBlockGeometry>, boundingBlock,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::BoundingBlockGeometry"))                                                      \
    A(merrow::glue::OwnedRef<PartOffsetGeometry>, derivedBlank, MERROW_ALLOWED("VORN::CamBuilder::PartOffsetGeometry")) \
    A(RING_header_s*, partGeomList)                                                                                   \
    A(JA_CAM_GEOMETRY_GROUP_blank_definition_types, blankDefinitionType)
    MERROW_ATTRIBUTES(ParametricBlank_ATTRIBUTES);
};

class MERROW_API ParametricBlankFactory {
public:
    static ParametricBlank* Create(PARAM* param, CMEM_pool_s* pool);
    static ParametricBlank* CreateFromPartGeometry(RING_header_s* list, CMEM_pool_s* pool);
};

} // namespace VORN::CamBuilder
