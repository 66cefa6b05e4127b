#pragma once
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_ParametricBlank.hpp"
#include "lurrin/csys.hpp"

class FEATURE_RECORD;

namespace VORN::CamBuilder {

extern MERROW_API int GeometryGroupClassId;
class BlankIpwBuilder;
class BoundingBlockGeometry;
class ICamGeometry;
class PartOffsetGeometry;

// The blank of a milling geometry group (geometry index 3001): the selected blank geometry of its rows, or a
// blank defined by the part offset, a bounding block, the in-process workpiece of another group or a body derived
// from the part. The commit writes the method into item 380 and the method's values into their items; with the
// cut-volume preview on, the blank of some methods becomes the body of a new in-process-workpiece feature.
class MERROW_API GeometryGroup : public Geometry {
    MERROW_OM_CLASS(GeometryGroup);

public:
    // The in-process-workpiece builder's result for an in-process-workpiece blank; then what the commit would
    // refuse halfway.
    int validate_nothrow() override;
    // What it would refuse halfway is raised before its first write.
    void CommitToImpl() override;
    // Only selected geometry selects anything.
    bool HasSelectedEntities() override;
    // Selected geometry as the rows say, an in-process workpiece when the flow holds one, any other method always.
    bool HasGeometry() override;
    char* ask_journal_class_name() override;

    // The body that shows a bounding-block or derived blank: 0, or the error of the builder that could not make
    // it; *bodies is an SM_alloc array the caller frees. No body for the other methods.
    virtual int CreateDerivedBody(int* count, int** bodies);
    // The bounding block's coordinate system.
    virtual CSYS_s GetCsys();

    BoundingBlockGeometry* GetBoundingBlock() const;
    PartOffsetGeometry* GetDerivedBlank() const;
    BlankIpwBuilder* GetBlankIpwBuilder() const;
    JA_CAM_GEOMETRY_GROUP_blank_definition_types GetBlankDefinitionType() const { return m_blankDefinitionType; }
    void SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_blank_definition_types type)
    {
        merrow::glue::Store(this, m_blankDefinitionType, type);
    }

protected:
    GeometryGroup(int a, void* b) : Geometry(a, b) {}
    // The rows, then, for the blank, the method of item 380 and the three builders (kept on re-initialisation).
    void InitializeData() override;
    // The rows the commit rebuilds the blank from without a tolerance (3775005); a bounding-block or derived
    // preview without the part's single solid body (3776608).
    int AskCommitRefusal(bool raise) override;

private:
    bool IsBlank();
    // The part-offset values of a derived blank: items 7416, 7417, 7418, 7419 and 381.
    void WriteDerivedValues(PARAM* param);
    // The cut-volume preview of each method.
    void PreviewSelected(PARAM* param);
    void PreviewBoundingBlock(PARAM* param);
    void PreviewDerived(PARAM* param);
    // The blank becomes one collector of the feature's body.
    void ReplaceBlank(FEATURE_RECORD* feature);

#define GeometryGroup_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRef<BoundingBlockGeometry>, boundingBlock,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::BoundingBlockGeometry"))                                                      \
    A(merrow::glue::OwnedRef<PartOffsetGeometry>, offsetBlank, MERROW_ALLOWED("VORN::CamBuilder::PartOffsetGeometry")) \
    A(merrow::glue::OwnedRef<BlankIpwBuilder>, blankIpwBuilder, MERROW_ALLOWED("VORN::CamBuilder::BlankIpwBuilder"))  \
    A(JA_CAM_GEOMETRY_GROUP_blank_definition_types, blankDefinitionType)
    MERROW_ATTRIBUTES(GeometryGroup_ATTRIBUTES);
};

class MERROW_API GeometryGroupFactory {
public:
    static GeometryGroup* CreateFrom(ICamGeometry* adapter);
};

} // namespace VORN::CamBuilder
