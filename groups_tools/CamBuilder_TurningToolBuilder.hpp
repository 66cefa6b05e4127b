#pragma once
#include "groups_tools/CamBuilder_ToolBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;
class TURN_orient;

namespace VORN::CamBuilder {

extern MERROW_API int TurningToolBuilderClassId;
class InheritableDoubleBuilder;
class TrackingBuilder;

enum JA_TURNING_TOOL_BUILDER_insert_positions : int {
    JA_TURNING_TOOL_BUILDER_insert_positions_top_side = 0,
    JA_TURNING_TOOL_BUILDER_insert_positions_bottom_side = 1,
};

enum JA_TURNING_TOOL_BUILDER_holder_shank_types : int {
    JA_TURNING_TOOL_BUILDER_holder_shank_types_perpendicular = 0,
    JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel = 1,
};

// The base of the lathe tools: insert position, orient angle and insert dimensions (the tool kinds make the
// builders of theirs), thickness, five optional limits, mounting, tracking points, holder and the turning
// orientation group the tool is mounted in. A tool whose workspace is mirrored against the work coordinate system
// shows its insert position the other way round. Over a PARAM that is no tool nothing is read or made.
class MERROW_API TurningToolBuilder : public ToolBuilder {
    MERROW_OM_CLASS(TurningToolBuilder);

public:
    // 1 for the bottom side, anything else the top side; not logged for undo.
    virtual JA_TURNING_TOOL_BUILDER_insert_positions GetInsertPosition();
    virtual void SetInsertPosition(JA_TURNING_TOOL_BUILDER_insert_positions position);
    // 1 parallel, anything else perpendicular; not logged for undo.
    virtual JA_TURNING_TOOL_BUILDER_holder_shank_types GetHolderShankType();
    virtual void SetHolderShankType(JA_TURNING_TOOL_BUILDER_holder_shank_types type);

    char* ask_journal_class_name() override;
    // The group's validation, then 3777008 for a thickness below the length tolerance.
    int validate_nothrow() override;
    // Writes the base's items; the thickness is the tool kinds' to write.
    tag_t CommitImpl() override;
    void cascade_destroy() override;

    bool GetMinFacingDiameterToggle() const { return m_minFacingDiameterToggle; }
    void SetMinFacingDiameterToggle(bool on) { merrow::glue::Store(this, m_minFacingDiameterToggle, on); }
    bool GetMaxFacingDiameterToggle() const { return m_maxFacingDiameterToggle; }
    void SetMaxFacingDiameterToggle(bool on) { merrow::glue::Store(this, m_maxFacingDiameterToggle, on); }
    bool GetMaxDepthToggle() const { return m_maxDepthToggle; }
    void SetMaxDepthToggle(bool on) { merrow::glue::Store(this, m_maxDepthToggle, on); }
    bool GetMaxToolReachToggle() const { return m_maxToolReachToggle; }
    void SetMaxToolReachToggle(bool on) { merrow::glue::Store(this, m_maxToolReachToggle, on); }
    bool GetMinBoringDiameterToggle() const { return m_minBoringDiameterToggle; }
    void SetMinBoringDiameterToggle(bool on) { merrow::glue::Store(this, m_minBoringDiameterToggle, on); }
    bool GetHolderUse() const { return m_holderUse; }
    void SetHolderUse(bool on) { merrow::glue::Store(this, m_holderUse, on); }
    bool GetMapMirrored() const { return m_mapMirrored; }
    void SetMapMirrored(bool on) { merrow::glue::Store(this, m_mapMirrored, on); }
    bool GetHolderLock() const { return m_holderLock; }
    void SetHolderLock(bool on) { merrow::glue::Store(this, m_holderLock, on); }

    // Builder setters: the tool owns the given builder; the one it replaces goes with the tool.
    InheritableDoubleBuilder* GetOrientAngleBuilder() const;
    InheritableDoubleBuilder* GetInsertLengthBuilder() const;
    void SetInsertLengthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetInsertWidthBuilder() const;
    void SetInsertWidthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetLeftAngleBuilder() const;
    void SetLeftAngleBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetRightAngleBuilder() const;
    void SetRightAngleBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetNoseRadiusBuilder() const;
    void SetNoseRadiusBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetNoseWidthBuilder() const;
    void SetNoseWidthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetThicknessBuilder() const;
    void SetThicknessBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMinFacingDiameterBuilder() const;
    void SetMinFacingDiameterBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMaxFacingDiameterBuilder() const;
    void SetMaxFacingDiameterBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMaxDepthBuilder() const;
    void SetMaxDepthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMaxToolReachBuilder() const;
    void SetMaxToolReachBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetMinBoringDiameterBuilder() const;
    void SetMinBoringDiameterBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetXMountBuilder() const;
    void SetXMountBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetYMountBuilder() const;
    void SetYMountBuilder(InheritableDoubleBuilder* builder);
    TrackingBuilder* GetTrackingBuilder() const;
    void SetTrackingBuilder(TrackingBuilder* builder);
    // Shown in degrees on the work side of the tool's workspace.
    InheritableDoubleBuilder* GetHolderAngleBuilder() const;
    void SetHolderAngleBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetHolderLengthBuilder() const;
    void SetHolderLengthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetHolderWidthBuilder() const;
    void SetHolderWidthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetHolderShankWidthBuilder() const;
    void SetHolderShankWidthBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetHolderShankLineBuilder() const;
    void SetHolderShankLineBuilder(InheritableDoubleBuilder* builder);
    // Null for none, or for one gone.
    TURN_orient* GetTurnOrientGroup() const;
    void SetTurnOrientGroup(TURN_orient* group);

protected:
    TurningToolBuilder(int a, void* b) : ToolBuilder(a, b) {}
    // A null PARAM raises -1. Reads the items of a tool; value builders that exist are refreshed (a limit keeps its
    // toggle then), the tracking points kept.
    void InitCreate(PARAM* param);
    // The validation of a tool kind: this class's, 3775002 without a PARAM, then a positive ToolValidation.
    int ValidateTool();
    // The tracking points commit after the tool's items, under its flag: their checks are asked first.
    int AskCommitRefusal(bool raise) override;
    // The start of a tool kind's commit: null over a PARAM that is no CUTTER, which then gets nothing; else the
    // validation unless skipped, then this base's commit.
    CUTTER* CommitTurningTool();
    // A coded value of the tool (insert shape, angle or thickness type): a changed one breaks the library link.
    void CommitLinkedInt(int item, int value);
    void SetOrientAngleBuilder(InheritableDoubleBuilder* builder);
    // Angle converters of the orient and holder angles: radians stored on the tool's side of its workspace, degrees
    // shown on the work side. The workspace is that of the tool the value builder is bound to; the tool builder
    // passes itself as client.
    static double ConvertOrientAngleFromObjectToUI(double value, void* builder, void* client);
    static double ConvertOrientAngleFromUIToObject(double value, void* builder, void* client);
    // The angle maps of those converters in degrees, stored to shown and back, through the workspace of the tool the
    // value builder is bound to.
    static double MapAngleToUI(double degrees, void* builder);
    static double MapAngleToObject(double degrees, void* builder);
    // The left and right values of a mirrored tool are shown crosswise (swap): stored to shown takes the other item's
    // stored value, shown to stored the other side's builder's value. Without the other side the value stays.
    static double SwapFromObject(double value, void* builder, bool swap, int otherItem);
    static double SwapToObject(double value, bool swap, InheritableDoubleBuilder* other);
    // The client data by which a tool kind's converters reach the tool: this tool as an object of the manager.
    void* AsClient() { return static_cast<OM::Object*>(this); }
    // The lathe tool a converter's client data names, or null: the client data may have been set to anything by
    // whoever holds the value builder, so only a live tool is taken.
    static TurningToolBuilder* ClientTool(void* client);

private:
    // Refreshes the builder in the slot, or makes one on the item.
    void ReadDouble(const OM::AttributeId& att, PARAM* param, int item);
    // A limit read once keeps its toggle.
    void ReadLimit(bool& toggle, const OM::AttributeId& att, PARAM* param, int toggleItem, int item);

#define TurningToolBuilder_ATTRIBUTES(A)                                                                             \
    A(JA_TURNING_TOOL_BUILDER_insert_positions, insertPosition)                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, orientAngleBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, insertLengthBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, insertWidthBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, leftAngleBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, rightAngleBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, noseRadiusBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, noseWidthBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, thicknessBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, minFacingDiameterToggle)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minFacingDiameterBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, maxFacingDiameterToggle)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxFacingDiameterBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, maxDepthToggle)                                                                                          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxDepthBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, maxToolReachToggle)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, maxToolReachBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, minBoringDiameterToggle)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minBoringDiameterBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, xMountBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, yMountBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TrackingBuilder>, trackingBuilder, MERROW_ALLOWED("VORN::CamBuilder::TrackingBuilder")) \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderAngleBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, holderUse)                                                                                               \
    A(JA_TURNING_TOOL_BUILDER_holder_shank_types, holderShankType)                                                   \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderLengthBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderWidthBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderShankWidthBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, holderShankLineBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, mapMirrored)                                                                                             \
    A(bool, holderLock)                                                                                              \
    A(OM::Ref<TURN_orient>, turnOrientGroup, MERROW_ALLOWED("VORN::TURN_orient"))
    MERROW_ATTRIBUTES(TurningToolBuilder_ATTRIBUTES);
#define TurningToolBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(TurningToolBuilder_KEPT);

    // Not an attribute: the sub-builders a caller's replaced, for a caller may still hold one.
    FeedsRetiredBuilders m_retired;
};

} // namespace VORN::CamBuilder
