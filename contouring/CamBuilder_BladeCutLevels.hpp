#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int BladeCutLevelsClassId;
class InheritableDoubleBuilder;
class InheritableToolDepBuilder;
class SurfaceContourBuilder;

// The values of items 7111, 7112, 7113 and 7115, kept as they are.
enum JA_BLADE_CUT_LEVELS_depth_mode_types : int {};
enum JA_BLADE_CUT_LEVELS_hub_extensions_types : int {};
// 0: a constant distance per cut; any other value: a scallop height.
enum JA_BLADE_CUT_LEVELS_depth_per_cut_types : int {};
// 1: the range is cut in a number of cuts.
enum JA_BLADE_CUT_LEVELS_range_depth_types : int {};

// How blade roughing and finishing place their cut levels (items 7111 to 7118). The depth per cut is one
// item, 7114, shown as a constant distance or as a scallop height. Read once: a refresh re-reads nothing,
// so the next commit writes the builder's values over later changes of the items.
class MERROW_API BladeCutLevels : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BladeCutLevels);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Writes the items that apply; of item 7114 only the builder the depth per cut chooses.
    void CommitToImpl() override;

    // The geometry to finish as item 7133 holds it; a PARAM deleted since raises 3775002.
    virtual int GetTargetGeomIndex();

    OM::TaggedObject* GetOwningBuilder() const { return m_owningBuilder.get(); }
    JA_BLADE_CUT_LEVELS_depth_mode_types GetDepthMode() const { return m_depthMode; }
    void SetDepthMode(JA_BLADE_CUT_LEVELS_depth_mode_types mode) { merrow::glue::Store(this, m_depthMode, mode); }
    JA_BLADE_CUT_LEVELS_hub_extensions_types GetHubExtensions() const { return m_hubExtensions; }
    void SetHubExtensions(JA_BLADE_CUT_LEVELS_hub_extensions_types extensions)
    {
        merrow::glue::Store(this, m_hubExtensions, extensions);
    }
    JA_BLADE_CUT_LEVELS_depth_per_cut_types GetDepthPerCut() const { return m_depthPerCut; }
    void SetDepthPerCut(JA_BLADE_CUT_LEVELS_depth_per_cut_types type)
    {
        merrow::glue::Store(this, m_depthPerCut, type);
    }
    JA_BLADE_CUT_LEVELS_range_depth_types GetRangeDepth() const { return m_rangeDepth; }
    void SetRangeDepth(JA_BLADE_CUT_LEVELS_range_depth_types type) { merrow::glue::Store(this, m_rangeDepth, type); }
    int GetNumberOfCuts() const { return m_numberOfCuts; }
    void SetNumberOfCuts(int cuts) { merrow::glue::Store(this, m_numberOfCuts, cuts); }
    double GetStartPercent() const { return m_startPercent; }
    void SetStartPercent(double percent) { merrow::glue::Store(this, m_startPercent, percent); }
    double GetEndPercent() const { return m_endPercent; }
    void SetEndPercent(double percent) { merrow::glue::Store(this, m_endPercent, percent); }
    // Both on item 7114; neither exists when the item did not apply at creation.
    InheritableToolDepBuilder* GetDistance() const;
    InheritableDoubleBuilder* GetScallopDistance() const;

protected:
    BladeCutLevels(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // The owner's PARAM; none (or no owner) raises 3775002.
    void InitCreate(SurfaceContourBuilder* owner);

private:
    void SetOwningBuilder(OM::TaggedObject* owner);

#define BladeCutLevels_ATTRIBUTES(A)                                                                                 \
    A(OM::Ref<OM::TaggedObject>, owningBuilder, MERROW_ALLOWED("VORN::OM::TaggedObject"))                            \
    A(JA_BLADE_CUT_LEVELS_depth_mode_types, depthMode)                                                               \
    A(JA_BLADE_CUT_LEVELS_hub_extensions_types, hubExtensions)                                                       \
    A(JA_BLADE_CUT_LEVELS_depth_per_cut_types, depthPerCut)                                                          \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, distance,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, scallopDistance,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_BLADE_CUT_LEVELS_range_depth_types, rangeDepth)                                                             \
    A(int, numberOfCuts)                                                                                             \
    A(double, startPercent)                                                                                          \
    A(double, endPercent)
    MERROW_ATTRIBUTES(BladeCutLevels_ATTRIBUTES);
};

class MERROW_API BladeCutLevelsFactory {
public:
    static BladeCutLevels* Create(SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
