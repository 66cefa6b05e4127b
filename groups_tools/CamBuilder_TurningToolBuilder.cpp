/*
 * Carries the settings common to turning tools between the numbered items of a CUTTER and the
 * value builders a caller edits. InitCreate loads them, and CommitImpl writes settings back after
 * the base commit. Whether the tool is mirrored against the WCS is found once on loading and kept,
 * because the insert position must be turned back on commit by the same rule that turned it on
 * loading. Derived tools commit through CommitTurningTool and add their own checks in
 * ToolValidation, which ValidateTool runs after the common ones.
 */
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace turning_tool {
// The On items are int toggles for the double item of the same name. A toggle is numbered one
// above its value (1144 over 1143) except for the depth, which has 1103 and 1032, so neither
// number can be worked out from the other.
constexpr int kInsertPosition = 1045;
constexpr int kThickness = 1106;
constexpr int kMinFacingDiameterOn = 1144;
constexpr int kMinFacingDiameter = 1143;
constexpr int kMaxFacingDiameterOn = 1146;
constexpr int kMaxFacingDiameter = 1145;
constexpr int kMaxDepthOn = 1103;
constexpr int kMaxDepth = 1032;
constexpr int kMaxToolReachOn = 1119;
constexpr int kMaxToolReach = 1118;
constexpr int kMinBoringDiameterOn = 1121;
constexpr int kMinBoringDiameter = 1120;
constexpr int kXMount = 1080;
constexpr int kYMount = 1081;
constexpr int kHolderUse = 1070;
constexpr int kHolderShankType = 1073;
constexpr int kHolderAngle = 1074;
constexpr int kHolderLength = 1075;
constexpr int kHolderWidth = 1076;
constexpr int kHolderShankWidth = 1077;
constexpr int kHolderShankLine = 1079;
constexpr int kHolderLock = 1084;

// Null for a null PARAM as well as for one that is no CUTTER, so one test covers both.
CUTTER* CutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }

// Insert positions are stored from 1. Whatever a tool stores comes back unchanged from a commit: a value at the
// end of the int range goes round it rather than overflow.
int Minus(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }

// The workspace of the tool a value builder is bound to; one bound to no tool maps nothing. The client data is not
// read: whoever holds the value builder may have set it to anything.
MTX3_s WorkspaceOf(void* valueBuilder)
{
    // Starts as the identity matrix, which is what a null builder or a PARAM that is no CUTTER
    // gets back.
    MTX3_s workspace = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    auto* value = static_cast<InheritableBaseBuilder*>(valueBuilder);
    if (CUTTER* cutter = value ? CutterOf(value->GetParamObject()) : nullptr)
        CUTTER_ask_tool_workspace(cutter, &workspace);
    return workspace;
}
} // namespace turning_tool

char* TurningToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurningToolBuilder"); }

// May run again on a builder already filled: value builders that exist are refreshed in place, so
// pointers held by callers stay good, and missing ones are created.
void TurningToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TurningToolBuilder class received no PARAM object.");
    CUTTER* cutter = turning_tool::CutterOf(param);
    // A PARAM of another kind leaves the builder without its value builders, which is why later
    // code tests them for null.
    if (!cutter)
        return;
    double wcs[9];
    WCS_ask_matrix(wcs);
    bool mirrored = false;
    CUTTER_check_tool_workspace(cutter, wcs, &mirrored);
    SetMapMirrored(mirrored);
    SetTurnOrientGroup(cutter->GetTurnOrientGroup());
    ToolBuilder::InitCreate(param);

    // Counted from 0 here, and the two positions trade places on a mirrored tool: stored 1 loads
    // as 0, or as 1 when mirrored; stored 2 loads as 1, or as 0 when mirrored.
    const int stored = param->ask_int(turning_tool::kInsertPosition);
    merrow::glue::StoreValue(this, m_insertPosition,
                             mirrored ? turning_tool::Minus(2, stored) : turning_tool::Minus(stored, 1));
    ReadDouble(m_thicknessBuilderAttId, param, turning_tool::kThickness);
    ReadLimit(m_minFacingDiameterToggle, m_minFacingDiameterBuilderAttId, param, turning_tool::kMinFacingDiameterOn,
              turning_tool::kMinFacingDiameter);
    ReadLimit(m_maxFacingDiameterToggle, m_maxFacingDiameterBuilderAttId, param, turning_tool::kMaxFacingDiameterOn,
              turning_tool::kMaxFacingDiameter);
    ReadLimit(m_maxDepthToggle, m_maxDepthBuilderAttId, param, turning_tool::kMaxDepthOn, turning_tool::kMaxDepth);
    ReadLimit(m_maxToolReachToggle, m_maxToolReachBuilderAttId, param, turning_tool::kMaxToolReachOn,
              turning_tool::kMaxToolReach);
    ReadLimit(m_minBoringDiameterToggle, m_minBoringDiameterBuilderAttId, param, turning_tool::kMinBoringDiameterOn,
              turning_tool::kMinBoringDiameter);
    ReadDouble(m_xMountBuilderAttId, param, turning_tool::kXMount);
    ReadDouble(m_yMountBuilderAttId, param, turning_tool::kYMount);
    if (!GetTrackingBuilder())
        OM::SetReferencedObject(this, m_trackingBuilderAttId, TrackingBuilderFactory::Create(param));
    // Not left to ReadDouble, because a new holder angle builder needs the orient angle
    // converters: the item is in radians and follows the tool's workspace.
    if (InheritableDoubleBuilder* angle = GetHolderAngleBuilder())
        angle->UpdateData();
    else
        OM::SetReferencedObject(this, m_holderAngleBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, turning_tool::kHolderAngle,
                                                                        ConvertOrientAngleFromObjectToUI,
                                                                        ConvertOrientAngleFromUIToObject, this));
    // These two flags and the shank type are read afresh on every call, unlike the limit toggles,
    // so a repeated InitCreate drops uncommitted changes to them.
    SetHolderUse(param->ask_logical(turning_tool::kHolderUse));
    SetHolderLock(param->ask_int(turning_tool::kHolderLock) == 1);
    merrow::glue::StoreValue(this, m_holderShankType, param->ask_int(turning_tool::kHolderShankType));
    ReadDouble(m_holderLengthBuilderAttId, param, turning_tool::kHolderLength);
    ReadDouble(m_holderWidthBuilderAttId, param, turning_tool::kHolderWidth);
    ReadDouble(m_holderShankWidthBuilderAttId, param, turning_tool::kHolderShankWidth);
    ReadDouble(m_holderShankLineBuilderAttId, param, turning_tool::kHolderShankLine);
}

// Sets the reference directly rather than through m_retired, since a new builder is made only
// where no value builder is attached and so none is displaced.
void TurningToolBuilder::ReadDouble(const OM::AttributeId& att, PARAM* param, int item)
{
    if (auto* existing = dynamic_cast<InheritableDoubleBuilder*>(OM_ask_referenced_object(this, att)))
        existing->UpdateData();
    else
        OM::SetReferencedObject(this, att, InheritableDoubleBuilderFactory::Create(param, item));
}

// The presence of the value builder marks the limit as already loaded. Any nonzero item counts as
// on.
void TurningToolBuilder::ReadLimit(bool& toggle, const OM::AttributeId& att, PARAM* param, int toggleItem, int item)
{
    // A limit read once keeps its toggle as the caller left it.
    if (!OM_ask_referenced_object(this, att))
        merrow::glue::Store(this, toggle, param->ask_int(toggleItem) != 0);
    // Must come after the test above: it creates the builder whose absence that test looks for,
    // and run first it would keep the toggle from ever being loaded.
    ReadDouble(att, param, item);
}

// The shared first half of a derived tool's commit. Null means the PARAM is no CUTTER and nothing
// was validated or written, so the caller must stop there.
CUTTER* TurningToolBuilder::CommitTurningTool()
{
    auto* cutter = dynamic_cast<CUTTER*>(GetParamObject());
    if (!cutter)
        return nullptr;
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // The qualified name bypasses virtual dispatch; a derived CommitImpl that calls this method
    // would otherwise be entered again without end.
    TurningToolBuilder::CommitImpl();
    return cutter;
}

// The link is broken only when set_int returns nonzero. The builder must have a PARAM, as it is
// used here without a test.
void TurningToolBuilder::CommitLinkedInt(int item, int value)
{
    if (GetParamObject()->set_int(item, value))
        BreakLibraryLink();
}

tag_t TurningToolBuilder::CommitImpl()
{
    const tag_t tag = ToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    if (CUTTER* cutter = turning_tool::CutterOf(param)) {
        TURN_orient* group = GetTurnOrientGroup();
        // The group is set and the cutter refreshed only on a difference, so committing an
        // untouched tool causes no refresh. A null group is compared and passed on like any other.
        if (group != cutter->GetTurnOrientGroup()) {
            cutter->SetTurnOrientGroup(group);
            cutter->refresh(0, 0);
        }
    }
    // Undoes the mapping of InitCreate with the flag kept from then, even if the WCS has moved
    // since. Stored 7 on a mirrored tool loads as 2 - 7 = -5 and goes back as 1 + 5 = 6, plus 1,
    // which is 7.
    const int position = m_mapMirrored ? turning_tool::Minus(1, m_insertPosition) : m_insertPosition;
    // Subtracting -1 adds 1 through the wrapping helper: the lowest int loads as the highest and
    // returns here to the lowest.
    param->set_int(turning_tool::kInsertPosition, turning_tool::Minus(position, -1));
    CommitIfAny(GetOrientAngleBuilder());
    const struct {
        int item;
        bool on;
        InheritableDoubleBuilder* builder;
    } limits[] = {
        {turning_tool::kMinFacingDiameterOn, m_minFacingDiameterToggle, GetMinFacingDiameterBuilder()},
        {turning_tool::kMaxFacingDiameterOn, m_maxFacingDiameterToggle, GetMaxFacingDiameterBuilder()},
        {turning_tool::kMaxDepthOn, m_maxDepthToggle, GetMaxDepthBuilder()},
        {turning_tool::kMaxToolReachOn, m_maxToolReachToggle, GetMaxToolReachBuilder()},
        {turning_tool::kMinBoringDiameterOn, m_minBoringDiameterToggle, GetMinBoringDiameterBuilder()},
    };
    // Values are committed even when their toggle is off, so a limit switched off keeps its
    // number. Toggles are normalised: a stored 5 loads as on and is written as 1.
    for (const auto& limit : limits) {
        param->set_int(limit.item, limit.on ? 1 : 0);
        CommitIfAny(limit.builder);
    }
    CommitIfAny(GetXMountBuilder());
    CommitIfAny(GetYMountBuilder());
    // The tracking builder is also told whether validation may be skipped, so it follows the same
    // choice as the tool.
    CommitIfAny(GetTrackingBuilder(), CanSkipValidationOnCommit());
    CommitIfAny(GetHolderAngleBuilder());
    param->set_logical(turning_tool::kHolderUse, m_holderUse);
    // Only a stored 1 loads as locked, so any other number is written back as 0.
    param->set_int(turning_tool::kHolderLock, m_holderLock ? 1 : 0);
    param->set_int(turning_tool::kHolderShankType, m_holderShankType);
    CommitIfAny(GetHolderLengthBuilder());
    CommitIfAny(GetHolderWidthBuilder());
    CommitIfAny(GetHolderShankWidthBuilder());
    CommitIfAny(GetHolderShankLineBuilder());
    return param->ask_object_tag();
}

// Returns 0 when all is well, otherwise the first code found, with the base class's checks ahead
// of those here.
int TurningToolBuilder::validate_nothrow()
{
    if (int code = ToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // A builder over no tool has no thickness to check.
    InheritableDoubleBuilder* thickness = GetThicknessBuilder();
    // The limit is the current length tolerance rather than zero, so a tiny positive thickness is
    // refused too.
    if (thickness && merrow::bounds::Below(thickness->GetValue(), EQ_ask_length_tolerance()))
        return 3777008;
    return 0;
}

// Without a PARAM the tracking builder is not asked, matching CommitImpl, which returns before
// reaching it.
int TurningToolBuilder::AskCommitRefusal(bool raise)
{
    if (int code = ToolBuilder::AskCommitRefusal(raise))
        return code;
    return GetParamObject() ? OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetTrackingBuilder()) : 0;
}

int TurningToolBuilder::ValidateTool()
{
    // Qualified on purpose: TurnToolBuilder overrides validate_nothrow to call ValidateTool, so a
    // virtual call from here would recurse without end.
    if (int code = TurningToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const int code = ToolValidation();
    // Only positive codes from the derived check count as failures; a result of -1 is reported as
    // 0.
    return code > 0 ? code : 0;
}

// Converts to degrees first, because the workspace mapping works in degrees. The reverse converter
// undoes the steps in the opposite order, mapping first and converting to radians last.
double TurningToolBuilder::ConvertOrientAngleFromObjectToUI(double value, void* builder, void*)
{
    return MapAngleToUI(Utility::ToDegrees(value, nullptr, nullptr), builder);
}

double TurningToolBuilder::ConvertOrientAngleFromUIToObject(double value, void* builder, void*)
{
    return Utility::ToRadians(MapAngleToObject(value, builder), nullptr, nullptr);
}

// The workspace is looked up on each call through the value builder, so the mapping follows the
// tool as it is now, not the mirrored flag kept at loading.
double TurningToolBuilder::MapAngleToUI(double degrees, void* builder)
{
    const MTX3_s workspace = turning_tool::WorkspaceOf(builder);
    return TURN_map_angle_s_w(&workspace, degrees);
}

double TurningToolBuilder::MapAngleToObject(double degrees, void* builder)
{
    const MTX3_s workspace = turning_tool::WorkspaceOf(builder);
    return TURN_map_angle_w_s(&workspace, degrees);
}

// For two items that trade places. With items holding 5 and 3 and swap set, the builder of the
// first shows 3. The other item is returned as stored, so any unit conversion is still to be done
// by the caller.
double TurningToolBuilder::SwapFromObject(double value, void* builder, bool swap, int otherItem)
{
    PARAM* param = swap && builder ? static_cast<InheritableBaseBuilder*>(builder)->GetParamObject() : nullptr;
    return param ? param->ask_double(otherItem) : value;
}

// The counterpart on commit takes the other builder's current value instead of the PARAM's, so
// edits not yet written are included. In the same example the first item gets back the 5 shown by
// the second builder.
double TurningToolBuilder::SwapToObject(double value, bool swap, InheritableDoubleBuilder* other)
{
    return swap && other ? other->GetValue() : value;
}

// Null when the client is not a live object or is no turning tool, so the result must be tested
// before use.
TurningToolBuilder* TurningToolBuilder::ClientTool(void* client)
{
    // Compared with the live objects before it is read.
    return OM_valid_pointer(client) ? dynamic_cast<TurningToolBuilder*>(static_cast<OM::Object*>(client)) : nullptr;
}

// Anything but the bottom side reads as the top side, yet the member keeps the raw number, so
// merely asking does not alter what a commit writes.
JA_TURNING_TOOL_BUILDER_insert_positions TurningToolBuilder::GetInsertPosition()
{
    return m_insertPosition == JA_TURNING_TOOL_BUILDER_insert_positions_bottom_side
               ? JA_TURNING_TOOL_BUILDER_insert_positions_bottom_side
               : JA_TURNING_TOOL_BUILDER_insert_positions_top_side;
}

// Unlike the getter this replaces the raw number, so an unknown stored position is lost once a
// caller sets one.
void TurningToolBuilder::SetInsertPosition(JA_TURNING_TOOL_BUILDER_insert_positions position)
{
    m_insertPosition = position == JA_TURNING_TOOL_BUILDER_insert_positions_bottom_side
                           ? JA_TURNING_TOOL_BUILDER_insert_positions_bottom_side
                           : JA_TURNING_TOOL_BUILDER_insert_positions_top_side;
}

// Follows the insert position's scheme: unknown numbers read as perpendicular but stay in the
// member until the setter is called.
JA_TURNING_TOOL_BUILDER_holder_shank_types TurningToolBuilder::GetHolderShankType()
{
    return m_holderShankType == JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel
               ? JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel
               : JA_TURNING_TOOL_BUILDER_holder_shank_types_perpendicular;
}

void TurningToolBuilder::SetHolderShankType(JA_TURNING_TOOL_BUILDER_holder_shank_types type)
{
    m_holderShankType = type == JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel
                            ? JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel
                            : JA_TURNING_TOOL_BUILDER_holder_shank_types_perpendicular;
}

TURN_orient* TurningToolBuilder::GetTurnOrientGroup() const { return m_turnOrientGroup.get(); }
// Bypasses m_retired, which is for sub-builders; the group is a reference that InitCreate takes
// from the cutter.
void TurningToolBuilder::SetTurnOrientGroup(TURN_orient* group)
{
    OM::SetReferencedObject(this, m_turnOrientGroupAttId, group);
}

InheritableDoubleBuilder* TurningToolBuilder::GetOrientAngleBuilder() const { return m_orientAngleBuilder.get(); }
// A caller may still hold the old builder, so it is handed to m_retired rather than dropped at
// once.
void TurningToolBuilder::SetOrientAngleBuilder(InheritableDoubleBuilder* builder)
{
    m_retired.Replace(this, m_orientAngleBuilderAttId, builder);
}
TrackingBuilder* TurningToolBuilder::GetTrackingBuilder() const { return m_trackingBuilder.get(); }
void TurningToolBuilder::SetTrackingBuilder(TrackingBuilder* builder)
{
    m_retired.Replace(this, m_trackingBuilderAttId, builder);
}

// Defines the getter and setter of one value builder. The member and its attribute id are formed
// by pasting, so xMountBuilder needs both m_xMountBuilder and m_xMountBuilderAttId.
#define MERROW_TURNING_TOOL_DOUBLE(Name, member)                                                                     \
    InheritableDoubleBuilder* TurningToolBuilder::Get##Name() const { return m_##member.get(); }                     \
    void TurningToolBuilder::Set##Name(InheritableDoubleBuilder* builder)                                            \
    {                                                                                                                \
        m_retired.Replace(this, m_##member##AttId, builder);                                                         \
    }
MERROW_TURNING_TOOL_DOUBLE(InsertLengthBuilder, insertLengthBuilder)
MERROW_TURNING_TOOL_DOUBLE(InsertWidthBuilder, insertWidthBuilder)
MERROW_TURNING_TOOL_DOUBLE(LeftAngleBuilder, leftAngleBuilder)
MERROW_TURNING_TOOL_DOUBLE(RightAngleBuilder, rightAngleBuilder)
MERROW_TURNING_TOOL_DOUBLE(NoseRadiusBuilder, noseRadiusBuilder)
MERROW_TURNING_TOOL_DOUBLE(NoseWidthBuilder, noseWidthBuilder)
MERROW_TURNING_TOOL_DOUBLE(ThicknessBuilder, thicknessBuilder)
MERROW_TURNING_TOOL_DOUBLE(MinFacingDiameterBuilder, minFacingDiameterBuilder)
MERROW_TURNING_TOOL_DOUBLE(MaxFacingDiameterBuilder, maxFacingDiameterBuilder)
MERROW_TURNING_TOOL_DOUBLE(MaxDepthBuilder, maxDepthBuilder)
MERROW_TURNING_TOOL_DOUBLE(MaxToolReachBuilder, maxToolReachBuilder)
MERROW_TURNING_TOOL_DOUBLE(MinBoringDiameterBuilder, minBoringDiameterBuilder)
MERROW_TURNING_TOOL_DOUBLE(XMountBuilder, xMountBuilder)
MERROW_TURNING_TOOL_DOUBLE(YMountBuilder, yMountBuilder)
MERROW_TURNING_TOOL_DOUBLE(HolderAngleBuilder, holderAngleBuilder)
MERROW_TURNING_TOOL_DOUBLE(HolderLengthBuilder, holderLengthBuilder)
MERROW_TURNING_TOOL_DOUBLE(HolderWidthBuilder, holderWidthBuilder)
MERROW_TURNING_TOOL_DOUBLE(HolderShankWidthBuilder, holderShankWidthBuilder)
MERROW_TURNING_TOOL_DOUBLE(HolderShankLineBuilder, holderShankLineBuilder)
#undef MERROW_TURNING_TOOL_DOUBLE

void TurningToolBuilder::cascade_destroy()
{
    // Replaced builders last until this point, so pointers to them end with the tool. They are
    // destroyed ahead of the base class's own teardown.
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        ToolBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
