#pragma once
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillGeomBuilderClassId;
class DrillSurfaceBuilder;
class SmartVectorCompBuilder;

// A drilling geometry group: the geometry group with the tool axis, its use as arc axis, and the top and bottom
// surfaces of the holes. Items 855 and 854 live in the process's point-to-point record: creation reads them
// there, and the commit writes them from there, whoever changed them since.
class MERROW_API DrillGeomBuilder : public FeatureGeomBuilder {
    MERROW_OM_CLASS(DrillGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // The group's checks, then what the tool axis and the surfaces would refuse after the group's writes.
    int validate_nothrow() override;
    // Validates whatever the skip flag says; the group, the tool axis, items 855 and 854, then top and bottom.
    tag_t CommitImpl() override;

    // The vector builder's object.
    virtual tag_t GetToolAxisVector();
    virtual void SetToolAxisVector(tag_t vector);

    int GetToolAxisType() const { return m_toolAxisType; }
    void SetToolAxisType(int type) { merrow::glue::Store(this, m_toolAxisType, type); }
    int GetToolAxisAsArcAxis() const { return m_toolAxisAsArcAxis; }
    void SetToolAxisAsArcAxis(int arcAxis) { merrow::glue::Store(this, m_toolAxisAsArcAxis, arcAxis); }
    DrillSurfaceBuilder* GetTopSurfaceBuilder() const;
    DrillSurfaceBuilder* GetBottomSurfaceBuilder() const;

protected:
    DrillGeomBuilder(int a, void* b) : FeatureGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The group's, then the tool axis's and the surfaces', which commit after the group's writes.
    int AskCommitRefusal(bool raise) override;

private:
#define DrillGeomBuilder_ATTRIBUTES(A)                                                                               \
    A(int, toolAxisType)                                                                                             \
    A(int, toolAxisAsArcAxis)                                                                                        \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, toolAxisVectorBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<DrillSurfaceBuilder>, topSurfaceBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::DrillSurfaceBuilder"))                                                       \
    A(merrow::glue::OwnedRef<DrillSurfaceBuilder>, bottomSurfaceBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::DrillSurfaceBuilder"))
    MERROW_ATTRIBUTES(DrillGeomBuilder_ATTRIBUTES);
};

class MERROW_API DrillGeomBuilderFactory {
public:
    static DrillGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
