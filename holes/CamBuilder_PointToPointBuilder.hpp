#pragma once
#include "milling/CamBuilder_MillOperationBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int PointToPointBuilderClassId;
class DrillSurfaceBuilder;

// Projection-vector type of the point-to-point parameter record.
enum JA_POINT_TO_POINT_BUILDER_project_vector_types : int {};
// Material side of the point-to-point parameter record: 0, 1 or 2.
enum JA_POINT_TO_POINT_BUILDER_material_side_types : int {};

// Point-to-point drilling of the older operation model. Most values live in the operation's point-to-point
// records, which creation already changes (the oversize reset and the tool tag), and in the host's globals.
class MERROW_API PointToPointBuilder : public MillOperationBuilder {
    MERROW_OM_CLASS(PointToPointBuilder);

public:
    // 0 and 2 as held, anything else 1.
    virtual JA_POINT_TO_POINT_BUILDER_project_vector_types GetProjectVectorType() const;
    virtual void SetProjectVectorType(JA_POINT_TO_POINT_BUILDER_project_vector_types type);
    virtual JA_POINT_TO_POINT_BUILDER_material_side_types GetMaterialSide() const;
    virtual void SetMaterialSide(JA_POINT_TO_POINT_BUILDER_material_side_types side);

    // Without its point-to-point records the builder has nothing to commit: 3775002.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;
    bool AllowOutputNurbs() override { return false; }
    bool AllowOutputSplines() override { return false; }
    void SetReferenceTool(CUTTER*) override {}

    int GetCycleType() const { return m_cycleType; }
    void SetCycleType(int type) { merrow::glue::Store(this, m_cycleType, type); }
    double GetMinClearance() const { return m_minimumClearance; }
    void SetMinClearance(double clearance) { merrow::glue::Store(this, m_minimumClearance, clearance); }
    bool IsOversizeToolAllow() const { return m_oversizeToolAllowed; }
    void SetOversizeToolAllow(bool allow) { merrow::glue::Store(this, m_oversizeToolAllowed, allow); }
    double GetOversizeToolVal() const { return m_oversizeTool; }
    void SetOversizeToolVal(double value) { merrow::glue::Store(this, m_oversizeTool, value); }
    double GetDepthOffsetThruHole() const { return m_depthOffsetThruHole; }
    void SetDepthOffsetThruHole(double offset) { merrow::glue::Store(this, m_depthOffsetThruHole, offset); }
    double GetDepthOffsetBlindHole() const { return m_depthOffsetBlindHole; }
    void SetDepthOffsetBlindHole(double offset) { merrow::glue::Store(this, m_depthOffsetBlindHole, offset); }
    int GetToolAxisType() const { return m_toolAxisType; }
    void SetToolAxisType(int type) { merrow::glue::Store(this, m_toolAxisType, type); }
    bool CanUseArcAxis() const { return m_useArcAxis; }
    void SetUseArcAxis(bool use) { merrow::glue::Store(this, m_useArcAxis, use); }
    tag_t GetProjectionVector() const { return m_projectionVector; }
    void SetProjectionVector(tag_t vector) { merrow::glue::Store(this, m_projectionVector, vector); }
    DrillSurfaceBuilder* GetTopSurfaceBuilder() const;
    DrillSurfaceBuilder* GetBottomSurfaceBuilder() const;

protected:
    PointToPointBuilder(int a, void* b) : MillOperationBuilder(a, b) {}
    // A PARAM that is no OLDOPR raises 3775002. Without the point-to-point records, creation stops after the
    // milling base, with an assertion.
    void InitCreate(PARAM* param);
    // The milling base's, then the surfaces' it commits last (a face deleted since it was set).
    int AskCommitRefusal(bool raise) override;

private:
#define PointToPointBuilder_ATTRIBUTES(A)                                                                      \
    A(int, cycleType)                                                                                          \
    A(double, minimumClearance)                                                                                \
    A(bool, oversizeToolAllowed)                                                                               \
    A(double, oversizeTool)                                                                                    \
    A(double, depthOffsetThruHole)                                                                             \
    A(double, depthOffsetBlindHole)                                                                            \
    A(int, toolAxisType)                                                                                       \
    A(bool, useArcAxis)                                                                                        \
    A(JA_POINT_TO_POINT_BUILDER_project_vector_types, projectVectorType)                                       \
    A(tag_t, projectionVector)                                                                                 \
    A(JA_POINT_TO_POINT_BUILDER_material_side_types, materialSide)                                             \
    A(merrow::glue::OwnedRef<DrillSurfaceBuilder>, topSurfaceBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::DrillSurfaceBuilder"))                                                 \
    A(merrow::glue::OwnedRef<DrillSurfaceBuilder>, bottomSurfaceBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::DrillSurfaceBuilder"))
    MERROW_ATTRIBUTES(PointToPointBuilder_ATTRIBUTES);
};

class MERROW_API PointToPointBuilderFactory {
public:
    static PointToPointBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
