#pragma once
#include "groups_tools/CamBuilder_ToolBuilder.hpp"

class PARAM;
class CUTTER;

namespace VORN::CamBuilder {

extern MERROW_API int MillingToolBuilderClassId;
class HolderSectionBuilder;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class InheritableToolDepBuilder;
class MillingTrackpointBuilder;

enum JA_MILLING_TOOL_BUILDER_tool_direction_types : int {
    JA_MILLING_TOOL_BUILDER_tool_direction_types_none = 0,
    JA_MILLING_TOOL_BUILDER_tool_direction_types_clockwise = 1,
    JA_MILLING_TOOL_BUILDER_tool_direction_types_counterclockwise = 2,
};

// The base of the milling-type tools (mills, barrels, T-cutters, form mills, drills): the shape they share, flutes,
// direction, registers and mounting, holder sections, tracking points, and the tapered shank and helical machining
// limits of the kinds that have them. The values the tool library defines are checked against it before commit.
class MERROW_API MillingToolBuilder : public ToolBuilder {
    MERROW_OM_CLASS(MillingToolBuilder);

public:
    // The records of the core's cutter checks: 15 ints and 15 doubles, kUnset where not set.
    struct CutterRecords {
        static constexpr int kSize = 15;
        static constexpr int kUnset = -939;
        int ints[kSize];
        double reals[kSize];
        CutterRecords()
        {
            for (int k = 0; k < kSize; ++k) {
                ints[k] = kUnset;
                reals[k] = kUnset;
            }
        }
    };

    // Fills the entries every milling tool shares (the tool kinds do it with FillCommonToolData), or nothing.
    virtual void GetCommonToolDate(int* const intRecord, double* const realRecord);
    // 1 and 2 as stored, anything else 0.
    virtual JA_MILLING_TOOL_BUILDER_tool_direction_types GetTLDirection();
    // 1 and 2 as given, anything else 0; not logged for undo.
    virtual void SetTLDirection(JA_MILLING_TOOL_BUILDER_tool_direction_types direction);

    char* ask_journal_class_name() override;
    // The group's validation, the tapered shank, the holder sections (positive results only), the machining limits.
    int validate_nothrow() override;
    tag_t CommitImpl() override;

    InheritableIntBuilder* GetTLNumFlutesBuilder() const;
    InheritableIntBuilder* GetTLAdjRegBuilder() const;
    HolderSectionBuilder* GetHolderSectionBuilder() const;
    InheritableDoubleBuilder* GetTLZMountBuilder() const;
    InheritableDoubleBuilder* GetTLZOffsetBuilder() const;
    InheritableIntBuilder* GetTLCutcomRegBuilder() const;
    InheritableDoubleBuilder* GetTLDiameterBuilder() const;
    InheritableDoubleBuilder* GetTLHeightBuilder() const;
    InheritableDoubleBuilder* GetTLFluteLNBuilder() const;
    // Shown in degrees.
    InheritableDoubleBuilder* GetTLTaperAngBuilder() const;
    InheritableDoubleBuilder* GetTLShankDiaBuilder() const;
    InheritableDoubleBuilder* GetTLLowCorRadBuilder() const;
    InheritableDoubleBuilder* GetTLUpCorRadBuilder() const;
    MillingTrackpointBuilder* GetMillingTrackpointBuilder() const;
    // Null for a tool kind without tapered shank.
    InheritableDoubleBuilder* GetTaperedShankDiameterBuilder() const;
    InheritableDoubleBuilder* GetTaperedShankLengthBuilder() const;
    InheritableDoubleBuilder* GetTaperedShankTaperLengthBuilder() const;
    // Null for a tool kind without helical machining limits.
    InheritableDoubleBuilder* GetHelicalRampAngleBuilder() const;
    InheritableToolDepBuilder* GetMinRampLengthBuilder() const;
    InheritableToolDepBuilder* GetHelicalDiameterBuilder() const;
    InheritableToolDepBuilder* GetMaxCutWidthBuilder() const;

    bool GetCoolantThrough() const { return m_coolantThrough; }
    void SetCoolantThrough(bool on) { merrow::glue::Store(this, m_coolantThrough, on); }
    bool GetUseTaperedShank() const { return m_tlUseTaperedShank; }
    void SetUseTaperedShank(bool on) { merrow::glue::Store(this, m_tlUseTaperedShank, on); }
    bool GetIsShankSupported() const { return m_isShankSupported; }
    bool GetIsMachiningParametersSupported() const { return m_isMachiningParametersSupported; }

protected:
    MillingToolBuilder(int a, void* b) : ToolBuilder(a, b) {}
    // A null PARAM raises -1. Reads the items; value builders that exist are refreshed, the list editors kept.
    void InitCreate(PARAM* param);
    // The common entries of the cutter records: diameter, Z offset, registers, direction and tool number.
    void FillCommonToolData(int* const intRecord, double* const realRecord);
    // Records of the tool with its type (ints 0 and 1) and subtype - 1 (int 6), the rest unset.
    static CutterRecords CutterRecordsOf(const CUTTER* cutter);
    // The validation of a tool kind: this base's, 3775002 without a PARAM, then ToolValidation, whose positive
    // answers become 3776000 + it and the others 0.
    int ValidateToolKind();
    // A tool kind's own value builders: refreshed when there, else made on the item (shown in degrees when asked).
    void ReadDoubleBuilder(const OM::AttributeId& att, InheritableDoubleBuilder* existing, PARAM* param, int item,
                           bool degrees = false);

private:
    // 0 unless a tapered shank is used; a positive result of the core's check becomes 3776000 + it.
    int ValidateTaperedShank();
    int ValidateMachiningParameters();
    void SetHolderSectionBuilder(HolderSectionBuilder* builder);
    void SetTaperedShankDiameterBuilder(InheritableDoubleBuilder* builder);
    void SetTaperedShankLengthBuilder(InheritableDoubleBuilder* builder);
    void SetTaperedShankTaperLengthBuilder(InheritableDoubleBuilder* builder);
    void SetHelicalRampAngleBuilder(InheritableDoubleBuilder* builder);
    void SetMinRampLengthBuilder(InheritableToolDepBuilder* builder);
    void SetHelicalDiameterBuilder(InheritableToolDepBuilder* builder);
    void SetMaxCutWidthBuilder(InheritableToolDepBuilder* builder);
    void SetIsShankSupported(bool on) { merrow::glue::Store(this, m_isShankSupported, on); }
    void SetIsMachiningParametersSupported(bool on) { merrow::glue::Store(this, m_isMachiningParametersSupported, on); }

#define MillingToolBuilder_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlNumFlutesBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(JA_MILLING_TOOL_BUILDER_tool_direction_types, tlDirection)                                                     \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlAdjRegBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<HolderSectionBuilder>, holderSectionBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::HolderSectionBuilder"))                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlZMountBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlZOffsetBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlCutcomRegBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlDiameterBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlHeightBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlFluteLNBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTaperAngBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlShankDiaBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlLowCorRadBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlUpCorRadBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<MillingTrackpointBuilder>, millingTrackpointBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::MillingTrackpointBuilder"))                                                  \
    A(bool, coolantThrough)                                                                                          \
    A(bool, isShankSupported)                                                                                        \
    A(bool, tlUseTaperedShank)                                                                                       \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTaperedShankDiameterBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTaperedShankLengthBuilder,                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlTaperedShankTaperLengthBuilder,                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, helicalRampAngleBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, minRampLengthBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, helicalDiameterBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, maxCutWidthBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(bool, isMachiningParametersSupported)
    MERROW_ATTRIBUTES(MillingToolBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
