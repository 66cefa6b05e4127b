#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_IMachineData.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"

#include <vector>

// Values of items 5501, 5502 and 5503: 0 or 1.
enum JA_OPERATION_BUILDER_optimization_level_types : int {};
enum JA_OPERATION_BUILDER_optimization_based_on_types : int {};
enum JA_OPERATION_BUILDER_optimization_distance_types : int {};

namespace VORN::CamBuilder {

class AnalyzeToolBuilder;
class ArcOutputTypeCiBuilder;
class FeedsBaseBuilder;
class FeedsBuilder;
class Geometry;
class GeometryCiBuilder;
class InheritableDoubleBuilder;
class NcmSubopBuilder;
class OperationDisplayOptionsBuilder;
class PostEventsCiBuilder;
class ToolChangeCiBuilder;
class ToolPath;
class UdeSet;
class OperationBuilderChannelUndo;

extern MERROW_API int OperationBuilderClassId;

// The base of every operation builder: the items that every operation shares.
class MERROW_API OperationBuilder : public ParamBuilder, public IMachineData {
    MERROW_OM_CLASS(OperationBuilder);

public:
    ~OperationBuilder() override;

    // Runs InitCreate again with the bound PARAM.
    virtual void ResetData();
    // The PARAM is an operation with a generated path.
    virtual bool HasPath();
    virtual void GetHoleAxis(double* axis);
    virtual void SetHoleAxis(const double* axis);
    virtual JA_OPERATION_BUILDER_optimization_level_types GetOptimLevel();
    virtual void SetOptimLevel(JA_OPERATION_BUILDER_optimization_level_types level);
    virtual JA_OPERATION_BUILDER_optimization_based_on_types GetOptimBasedOn();
    virtual void SetOptimBasedOn(JA_OPERATION_BUILDER_optimization_based_on_types basedOn);
    virtual JA_OPERATION_BUILDER_optimization_distance_types GetOptimDist();
    virtual void SetOptimDist(JA_OPERATION_BUILDER_optimization_distance_types distance);
#if !MERROW_OLDER_BUILD
    // Made on first use, and only while the operation has a path.
    virtual ToolPath* GetToolPath();
#endif
    // The feeds builder of the operation's technology.
    virtual FeedsBaseBuilder* GetActualFeedsBuilder();
    // The first geometry of that PARAM geometry index, or null.
    virtual Geometry* GetGeometry(int index);
    virtual bool AllowOutputNurbs() { return true; }
    virtual bool AllowOutputSplines() { return true; }
    virtual void GetValidMotionOutputTypes(std::vector<int>& types);
    virtual int GetDefaultMotionOutputType() { return -1; }
#if !MERROW_OLDER_BUILD
    // Writes item 351 from the cut parameters, when there are any; nothing without the PARAM.
    virtual void CommitIpwType();
#else
    // The older release keeps no in-process-workpiece type here: writes nothing.
    virtual void CommitIpwType() {}
#endif

    // Ends with the geometry page's check and what the commit would refuse halfway (the page's, the event sets').
    int validate_nothrow() override;
    // Refuses what a part would refuse halfway before the first write, whatever the skip flag says.
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    // Reads item 351 into the cut parameters; a PARAM deleted since raises 3775002.
    void CutParamsInit() override;
    void CutParamsCommit() override { ParamBuilder::CutParamsCommit(); }
    int CutParamsValidateNoThrow() override { return ParamBuilder::CutParamsValidateNoThrow(); }
#endif
    void SetMachiningData(PARAM_set_machining_data_s*) override {}
    void destroy() override { cascade_destroy(); }
    void cascade_destroy() override;
    // The channel names are freed with the builder: a copy takes its own.
    void post_copy() override;
    char* ask_journal_class_name() override;

    GeometryCiBuilder* GetGeometryCiBuilder() const;
    InheritableDoubleBuilder* GetRetDistanceBuilder() const;
    InheritableDoubleBuilder* GetRetDistOnTlaxisBuilder() const;
    InheritableDoubleBuilder* GetMaxDepthDistBuilder() const;
    InheritableDoubleBuilder* GetSafeClearanceBuilder() const;
    ToolChangeCiBuilder* GetToolChangeBuilder() const;
    PostEventsCiBuilder* GetStartOfPathBuilder() const;
    PostEventsCiBuilder* GetEndOfPathBuilder() const;
    UdeSet* GetStartUdeSet() const;
    UdeSet* GetEndUdeSet() const;
    FeedsBuilder* GetFeedsBuilder() const;
    NcmSubopBuilder* GetNonCuttingBuilder() const;
#if !MERROW_OLDER_BUILD
    OperationDisplayOptionsBuilder* GetDisplayOptionBuilder() const;
    AnalyzeToolBuilder* GetAnalyzeToolBuilder() const;
    ArcOutputTypeCiBuilder* GetArcOutputTypeCiBuilder() const;
#endif

    int GetHoleAxisType() const { return m_holeAxisType; }
    int GetHoleDepthType() const { return m_holeDepthType; }
    // Index of the selected name in GetChannelIds().
    int GetChannel() const { return m_channel; }
    int GetListCount() const { return m_listCount; }
    // The channel names (item 2034), GetListCount() of them; null without any.
    const char* const* GetChannelIds() const { return m_channelIds; }
    bool GetPathGenerated() const { return m_pathGenerated; }
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    bool GetSelectToolFlag() const { return m_selectToolFlag; }

    void SetHoleAxisType(int type) { merrow::glue::StoreValue(this, m_holeAxisType, type); }
    void SetHoleDepthType(int type) { merrow::glue::StoreValue(this, m_holeDepthType, type); }
    // An index outside the channel names raises the object manager's index error.
    void SetChannel(int channel);
    void SetPathGenerated(bool generated) { merrow::glue::StoreValue(this, m_pathGenerated, generated); }
    void SetUnloadOnDestroy(bool unload);
    void SetSelectToolFlag(bool select) { merrow::glue::StoreValue(this, m_selectToolFlag, select); }

    void SetNonCuttingBuilder(NcmSubopBuilder* builder);
    void SetSafeClearanceBuilder(InheritableDoubleBuilder* builder);
#if !MERROW_OLDER_BUILD
    void SetDisplayOptionBuilder(OperationDisplayOptionsBuilder* builder);
    void SetAnalyzeToolBuilder(AnalyzeToolBuilder* builder);
#endif

    // An index at or beyond the length raises the object manager's index error.
    Geometry* GetGeomElement(int index) const;
    int GetGeomLength() const { return m_solidGeometry.size(); }

protected:
    OperationBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // The geometry page's, the feeds', the event builders' and the event sets'.
    int AskCommitRefusal(bool raise) override;
#if !MERROW_OLDER_BUILD
    // The arc output's, under the tolerances it may find at the end of the commit.
    int AskArcOutputRefusal(bool raise);
#endif
    // The same for what else the commit writes through (moves, start and end of path, event sets), the page
    // left out.
    int AskEventRefusal(bool raise);
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
#if !MERROW_OLDER_BUILD
    virtual void SetStartUdeSet();
    virtual void SetEndUdeSet();
#endif
    void SetFeedsBuilder(FeedsBuilder* builder);
    // Index = length appends; beyond raises.
    void SetGeomElement(int index, Geometry* geometry);
    void SetGeomLength(int length);

private:
    friend class OperationBuilderChannelUndo;

#if !MERROW_OLDER_BUILD
    void SetToolPath(ToolPath* toolPath);
#endif
    void ReadChannels(PARAM* param);
    void CommitChannel(PARAM* param);
    void implement_destroy();

// The attributes both forms share, in three runs; the current form holds the tool path, display options and
// analysis tool between the first two and the motion-output item between the last two.
#define OperationBuilder_LEADING_ATTRIBUTES(A)                                                                       \
    A(double[3], holeAxisIjk)                                                                                        \
    A(merrow::glue::OwnedRef<NcmSubopBuilder>, nonCuttingBuilder,                                                    \
      MERROW_ALLOWED("VORN::CamBuilder::NcmSubopBuilder"))                                                           \
    A(merrow::glue::OwnedRef<GeometryCiBuilder>, geometryCiBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::GeometryCiBuilder"))                                                         \
    A(merrow::glue::OwnedRefVla<Geometry>, solidGeometry, MERROW_ALLOWED("VORN::CamBuilder::Geometry"))              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, retDistanceBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<ToolChangeCiBuilder>, toolChangeBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::ToolChangeCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeStartOfPath,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, udeEndOfPath,                                                     \
      MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))                                                       \
    A(merrow::glue::OwnedRef<FeedsBuilder>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsBuilder"))          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, retDistOnTlaxisChangeBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxDepthDistBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(char**, channelIds)                                                                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, safeClearanceBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
#define OperationBuilder_EVENT_SET_ATTRIBUTES(A)                                                                     \
    A(merrow::glue::OwnedRef<UdeSet>, startUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                       \
    A(merrow::glue::OwnedRef<UdeSet>, endUdeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
#define OperationBuilder_TRAILING_ATTRIBUTES(A)                                                                      \
    A(int, holeAxisType)                                                                                             \
    A(int, holeDepthType)                                                                                            \
    A(JA_OPERATION_BUILDER_optimization_level_types, optimLevel)                                                     \
    A(JA_OPERATION_BUILDER_optimization_based_on_types, optimBasedOn)                                                \
    A(JA_OPERATION_BUILDER_optimization_distance_types, optimDist)                                                   \
    A(int, channel)                                                                                                  \
    A(int, listCount)                                                                                                \
    A(bool, pathGenerated)                                                                                           \
    A(bool, unloadOnDestroy)                                                                                         \
    A(bool, selectToolFlag)
#if MERROW_OLDER_BUILD
    // The older release has no tool path, display options, analysis tool or motion-output item here.
#define OperationBuilder_ATTRIBUTES(A)                                                                               \
    OperationBuilder_LEADING_ATTRIBUTES(A)                                                                           \
    OperationBuilder_EVENT_SET_ATTRIBUTES(A)                                                                         \
    OperationBuilder_TRAILING_ATTRIBUTES(A)
#else
#define OperationBuilder_ATTRIBUTES(A)                                                                               \
    OperationBuilder_LEADING_ATTRIBUTES(A)                                                                           \
    A(merrow::glue::OwnedRef<ToolPath>, toolPath, MERROW_ALLOWED("VORN::CamBuilder::ToolPath"))                      \
    A(merrow::glue::OwnedRef<OperationDisplayOptionsBuilder>, displayOptionBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::OperationDisplayOptionsBuilder"))                                            \
    A(OM::Ref<AnalyzeToolBuilder>, analyzeToolBuilder, MERROW_ALLOWED("VORN::CamBuilder::AnalyzeToolBuilder"))       \
    OperationBuilder_EVENT_SET_ATTRIBUTES(A)                                                                         \
    A(merrow::glue::OwnedRef<ArcOutputTypeCiBuilder>, arcOutputTypeCiBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::ArcOutputTypeCiBuilder"))                                                    \
    OperationBuilder_TRAILING_ATTRIBUTES(A)
#endif
    MERROW_ATTRIBUTES(OperationBuilder_ATTRIBUTES);
};

class MERROW_API OperationBuilderFactory {
public:
    static OperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
