/*
 * Moves a grooving tool between the items of a PARAM and the values shown to the user. InitCreate
 * has the turning base read first, then takes the insert shape and makes or refreshes the value
 * builders; CommitImpl writes shape, builders and holder codes back after the base commit. The
 * converters stand between the two: they turn radians into degrees and, on a mirrored tool, cross
 * left with right or flip the tip angle, asking the tool for its mirror state at each call.
 * ToolValidation works on the shown values, with angles in degrees.
 */
#include "groups_tools/CamBuilder_GrooveToolBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace groove_tool {
// PARAM item numbers. InitCreate and CommitImpl have to use the same item for the same value;
// kOrientAngle is used only in InitCreate and kThickness only in CommitImpl.
constexpr int kOrientAngle = 1025;
constexpr int kInsertLength = 1102;
constexpr int kInsertWidth = 1022;
constexpr int kRadius = 1130;
constexpr int kLeftRadius = 1030;
constexpr int kRightRadius = 1031;
constexpr int kLeftAngle = 1100;
constexpr int kRightAngle = 1101;
constexpr int kSideAngle = 1131;
constexpr int kTipAngle = 1004;
constexpr int kNoseWidth = 1023;
constexpr int kThickness = 1106;
constexpr int kInsertShape = 1110;
constexpr int kHolderStyle = 1071;
constexpr int kHolderHand = 1072;
constexpr int kHolderInsertExtension = 1083;
// Holder styles 1 to 3 are stored from 24, every other style as 23.
constexpr int kStoredStyleBase = 23;
constexpr int kStoredOppositeHand = 2;

JA_GROOVE_TOOL_BUILDER_insert_shapes Shape(int shape)
{
    return shape >= 1 && shape <= 3 ? static_cast<JA_GROOVE_TOOL_BUILDER_insert_shapes>(shape)
                                    : JA_GROOVE_TOOL_BUILDER_insert_shapes_radiused;
}

int StyleOfStored(int stored)
{
    // 24, 25 and 26 give 1, 2 and 3, and any other number gives 0, so a stored 40 reads as style 0
    // and, left alone, is committed as 23.
    return stored > kStoredStyleBase && stored <= kStoredStyleBase + 3 ? stored - kStoredStyleBase : 0;
}
int StoredStyle(int style) { return style >= 1 && style <= 3 ? kStoredStyleBase + style : kStoredStyleBase; }

// The corner radii swap on a mirrored shape 3 only; the flank angles on shapes 2 and 3.
bool SwapsRadii(GrooveToolBuilder* tool)
{
    // A null tool, as the converters pass when their client is no grooving tool, swaps nothing.
    return tool && tool->GetMapMirrored() && tool->GetInsertShape() == JA_GROOVE_TOOL_BUILDER_insert_shapes_two_radii;
}
bool SwapsAngles(GrooveToolBuilder* tool)
{
    if (!tool || !tool->GetMapMirrored())
        return false;
    const JA_GROOVE_TOOL_BUILDER_insert_shapes shape = tool->GetInsertShape();
    return shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal ||
           shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_two_radii;
}

// An angle inside ±(90 − u).
bool InRightAngle(double degrees, double u) { return degrees >= u - 90 && degrees <= 90 - u; }

// Whether the tip angle leaves the window its flanks allow: m bounds it from the one side, n from the other.
bool TipOutside(double tip, double m, double n, double u)
{
    // The flank m moves one end of the window: a positive m lowers the upper end b, a negative one
    // raises the lower end a. With m = 10, a stays at -90 and b becomes 80.
    const double a = -m - 90 > u - 90 ? -m - 90 : -90;
    const double b = 90 - m < 90 - u ? 90 - m : 90;
    // The flank n can only narrow this further. With m = 10 and n = 20, low is -70 and high stays
    // 80, since 110 lies beyond it, so the tip is compared with -70 + u and 80 - u.
    const double low = n - 90 > a + u ? n - 90 : a;
    const double high = n + 90 >= b - u ? b : n + 90;
    return merrow::bounds::Outside(tip, low + u, high - u);
}
} // namespace groove_tool

char* GrooveToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.GrooveToolBuilder"); }

void GrooveToolBuilder::InitCreate(PARAM* param)
{
    using namespace groove_tool;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "GrooveToolBuilder class received no PARAM object.");
    TurningToolBuilder::InitCreate(param);
    if (!GetParamObject())
        return; // no tool: the base read nothing either
    // The shape goes in before the value builders, because the swap converters ask the tool for it
    // when they work out a shown radius or angle.
    merrow::glue::StoreValue(this, m_insertShape, Shape(param->ask_int(kInsertShape)));

    // Refreshes the builder there is, or makes one on the item.
    const auto read = [&](InheritableDoubleBuilder* existing, auto set, int item,
                          InheritableDoubleConvertFn from = nullptr, InheritableDoubleConvertFn to = nullptr) {
        // An existing builder is kept and only told to update; set is called for a new one alone.
        if (existing)
            existing->UpdateData();
        else if (from)
            set(InheritableDoubleBuilderFactory::Create(param, item, from, to, AsClient()));
        else
            set(InheritableDoubleBuilderFactory::Create(param, item));
    };
    const auto base = [this](void (TurningToolBuilder::*set)(InheritableDoubleBuilder*)) {
        return [this, set](InheritableDoubleBuilder* builder) { (this->*set)(builder); };
    };
    // Attaches to an attribute of this class. The id is captured by reference, so it has to be the
    // attribute's own id and not a temporary.
    const auto own = [this](const OM::AttributeId& att) {
        return [this, &att](InheritableDoubleBuilder* builder) { OM::SetReferencedObject(this, att, builder); };
    };
    read(GetOrientAngleBuilder(), base(&GrooveToolBuilder::SetOrientAngleBuilder), kOrientAngle,
         ConvertOrientAngleFromObjectToUI, ConvertOrientAngleFromUIToObject);
    read(GetInsertLengthBuilder(), base(&GrooveToolBuilder::SetInsertLengthBuilder), kInsertLength);
    read(GetInsertWidthBuilder(), base(&GrooveToolBuilder::SetInsertWidthBuilder), kInsertWidth);
    read(GetRadiusBuilder(), own(m_radiusBuilderAttId), kRadius);
    read(GetLeftRadiusBuilder(), own(m_leftRadiusBuilderAttId), kLeftRadius, ConvertLeftRadiusFromObjectToUI,
         ConvertLeftRadiusFromUIToObject);
    read(GetRightRadiusBuilder(), own(m_rightRadiusBuilderAttId), kRightRadius, ConvertRightRadiusFromObjectToUI,
         ConvertRightRadiusFromUIToObject);
    read(GetLeftAngleBuilder(), base(&GrooveToolBuilder::SetLeftAngleBuilder), kLeftAngle,
         ConvertLeftAngleFromObjectToUI, ConvertLeftAngleFromUIToObject);
    read(GetRightAngleBuilder(), base(&GrooveToolBuilder::SetRightAngleBuilder), kRightAngle,
         ConvertRightAngleFromObjectToUI, ConvertRightAngleFromUIToObject);
    // The side angle changes units only; mirroring does not touch it.
    read(GetSideAngleBuilder(), own(m_sideAngleBuilderAttId), kSideAngle, Utility::ToDegrees, Utility::ToRadians);
    read(GetTipAngleBuilder(), own(m_tipAngleBuilderAttId), kTipAngle, ConvertTipAngleFromObjectToUI,
         ConvertTipAngleFromUIToObject);
    read(GetNoseWidthBuilder(), base(&GrooveToolBuilder::SetNoseWidthBuilder), kNoseWidth);
    // Only a stored 2 means the opposite hand; any other number reads as standard and is committed
    // as 0 unless the hand is set.
    merrow::glue::StoreValue(this, m_holderHand,
                             param->ask_int(kHolderHand) == kStoredOppositeHand
                                 ? JA_GROOVE_TOOL_BUILDER_holder_groove_hands_opposite
                                 : JA_GROOVE_TOOL_BUILDER_holder_groove_hands_standard);
    merrow::glue::StoreValue(this, m_holderStyle, StyleOfStored(param->ask_int(kHolderStyle)));
    read(GetHolderInsertExtensionBuilder(), own(m_holderInsertExtensionBuilderAttId), kHolderInsertExtension);
}

tag_t GrooveToolBuilder::CommitImpl()
{
    using namespace groove_tool;
    PARAM* param = CommitTurningTool();
    if (!param)
        return NULL_TAG;
    CommitLinkedInt(kInsertShape, m_insertShape);
    // The calls below do not depend on the insert shape, so builders the current shape does not
    // use are handed over as well.
    CheckAndCommit(GetInsertLengthBuilder(), kInsertLength);
    CheckAndCommit(GetInsertWidthBuilder(), kInsertWidth);
    CheckAndCommit(GetRadiusBuilder(), kRadius);
    CommitIfAny(GetLeftRadiusBuilder());
    CommitIfAny(GetRightRadiusBuilder());
    CheckAndCommit(GetLeftAngleBuilder(), kLeftAngle);
    CheckAndCommit(GetRightAngleBuilder(), kRightAngle);
    CheckAndCommit(GetSideAngleBuilder(), kSideAngle);
    CheckAndCommit(GetTipAngleBuilder(), kTipAngle);
    CheckAndCommit(GetNoseWidthBuilder(), kNoseWidth);
    CheckAndCommit(GetThicknessBuilder(), kThickness);
    param->set_int(kHolderStyle, StoredStyle(m_holderStyle));
    param->set_int(kHolderHand,
                   m_holderHand == JA_GROOVE_TOOL_BUILDER_holder_groove_hands_opposite ? kStoredOppositeHand : 0);
    CommitIfAny(GetHolderInsertExtensionBuilder());
    return param->ask_object_tag();
}

int GrooveToolBuilder::ToolValidation()
{
    using namespace groove_tool;
    // t is for lengths and u for angles. Sizes that must be positive are tested against t, and
    // those that may be zero against -t.
    const double t = EQ_ask_length_tolerance();
    const double u = EQ_ask_number_tolerance();
    if (merrow::bounds::Below(ValueOf(GetInsertLengthBuilder()), t))
        return 3777001;
    const JA_GROOVE_TOOL_BUILDER_insert_shapes shape = GetInsertShape();
    const double width = ValueOf(GetInsertWidthBuilder());
    const double left = ValueOf(GetLeftAngleBuilder());
    const double right = ValueOf(GetRightAngleBuilder());
    const double side = ValueOf(GetSideAngleBuilder());
    const double tip = ValueOf(GetTipAngleBuilder());
    switch (shape) {
    case JA_GROOVE_TOOL_BUILDER_insert_shapes_radiused: {
        const double radius = ValueOf(GetRadiusBuilder());
        // The one radius counts for both corners: with a radius of 2 the width has to reach 4 - t.
        if (merrow::bounds::Below(width, 2 * radius - t) || merrow::bounds::Below(width, t))
            return 3777200;
        if (merrow::bounds::Below(radius, -t))
            return 3777203;
        break;
    }
    case JA_GROOVE_TOOL_BUILDER_insert_shapes_square:
        if (merrow::bounds::Below(width, t))
            return 3777201;
        break;
    case JA_GROOVE_TOOL_BUILDER_insert_shapes_two_radii: {
        const double leftRadius = ValueOf(GetLeftRadiusBuilder());
        const double rightRadius = ValueOf(GetRightRadiusBuilder());
        // Radii of 1 and 2 need a width of at least 3 - t.
        if (merrow::bounds::Below(width, leftRadius + rightRadius - t) || merrow::bounds::Below(width, t))
            return 3777202;
        if (merrow::bounds::Below(leftRadius, -t))
            return 3777204;
        if (merrow::bounds::Below(rightRadius, -t))
            return 3777205;
        break;
    }
    // No width test here: the nose width is tested further down, after the flank angles, so an
    // angle code wins over a nose code.
    case JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal:
        break;
    }
    const bool flanked =
        shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal || shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_two_radii;
    if (flanked && !InRightAngle(left, u))
        return 3777206;
    if (flanked && !InRightAngle(right, u))
        return 3777207;
    if (!flanked && !InRightAngle(side, u))
        return 3777208;
    // One side angle serves as both flanks here, so a side of 10 gives a window from -80 + u to 80
    // - u.
    if (shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_radiused && TipOutside(tip, side, side, u))
        return 3777209;
    // The order of the flanks matters: left 20 and right 10 allow about -80 to 70, left 10 and
    // right 20 about -70 to 80.
    if (shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_two_radii && TipOutside(tip, left, right, u))
        return 3777210;
    if (shape == JA_GROOVE_TOOL_BUILDER_insert_shapes_trapezoidal) {
        const double nose = ValueOf(GetNoseWidthBuilder());
        if (merrow::bounds::Below(nose, -t))
            return 3777211;
        // The length tolerance for the angles too: a point, not a wedge.
        if (std::abs(nose) <= t && std::abs(left) <= t && std::abs(right) <= t)
            return 3777212;
    }
    if (GetHolderUse()) {
        const double length = ValueOf(GetHolderLengthBuilder());
        if (merrow::bounds::Below(length, t))
            return 3777002;
        if (merrow::bounds::Below(ValueOf(GetHolderWidthBuilder()), t))
            return 3777003;
        if (merrow::bounds::Below(ValueOf(GetHolderShankWidthBuilder()), t))
            return 3777005;
        const double line = ValueOf(GetHolderShankLineBuilder());
        // The shank line may reach the holder's full length but not zero: with a length of 100 it
        // is held between t and 100 + t.
        if (merrow::bounds::Outside(line, t, length + t))
            return 3777006;
        if (merrow::bounds::Below(ValueOf(GetHolderInsertExtensionBuilder()), -t))
            return 3777213;
    }
    return 0;
}

double GrooveToolBuilder::ConvertLeftRadiusFromObjectToUI(double value, void* builder, void* client)
{
    // On a mirrored shape 3 the left radius shows the right item, so stored radii of 1 left and 2
    // right show as 2 left and 1 right.
    return SwapFromObject(value, builder, groove_tool::SwapsRadii(dynamic_cast<GrooveToolBuilder*>(ClientTool(client))),
                          groove_tool::kRightRadius);
}

double GrooveToolBuilder::ConvertLeftRadiusFromUIToObject(double value, void*, void* client)
{
    auto* tool = dynamic_cast<GrooveToolBuilder*>(ClientTool(client));
    // The way back crosses over again: the value for the left item comes from the right radius
    // builder. A null tool gives no swap and no builder.
    return SwapToObject(value, groove_tool::SwapsRadii(tool), tool ? tool->GetRightRadiusBuilder() : nullptr);
}

double GrooveToolBuilder::ConvertRightRadiusFromObjectToUI(double value, void* builder, void* client)
{
    return SwapFromObject(value, builder, groove_tool::SwapsRadii(dynamic_cast<GrooveToolBuilder*>(ClientTool(client))),
                          groove_tool::kLeftRadius);
}

double GrooveToolBuilder::ConvertRightRadiusFromUIToObject(double value, void*, void* client)
{
    auto* tool = dynamic_cast<GrooveToolBuilder*>(ClientTool(client));
    return SwapToObject(value, groove_tool::SwapsRadii(tool), tool ? tool->GetLeftRadiusBuilder() : nullptr);
}

double GrooveToolBuilder::ConvertLeftAngleFromObjectToUI(double value, void* builder, void* client)
{
    const bool swap = groove_tool::SwapsAngles(dynamic_cast<GrooveToolBuilder*>(ClientTool(client)));
    // The swap comes first because the other item is stored in radians too; converting before it
    // would mix degrees with radians.
    return Utility::ToDegrees(SwapFromObject(value, builder, swap, groove_tool::kRightAngle), nullptr, nullptr);
}

double GrooveToolBuilder::ConvertLeftAngleFromUIToObject(double value, void*, void* client)
{
    auto* tool = dynamic_cast<GrooveToolBuilder*>(ClientTool(client));
    // Here the swap works on shown degrees, as the other builder holds them, and the conversion to
    // radians follows.
    const double shown =
        SwapToObject(value, groove_tool::SwapsAngles(tool), tool ? tool->GetRightAngleBuilder() : nullptr);
    return Utility::ToRadians(shown, nullptr, nullptr);
}

double GrooveToolBuilder::ConvertRightAngleFromObjectToUI(double value, void* builder, void* client)
{
    const bool swap = groove_tool::SwapsAngles(dynamic_cast<GrooveToolBuilder*>(ClientTool(client)));
    return Utility::ToDegrees(SwapFromObject(value, builder, swap, groove_tool::kLeftAngle), nullptr, nullptr);
}

double GrooveToolBuilder::ConvertRightAngleFromUIToObject(double value, void*, void* client)
{
    auto* tool = dynamic_cast<GrooveToolBuilder*>(ClientTool(client));
    const double shown =
        SwapToObject(value, groove_tool::SwapsAngles(tool), tool ? tool->GetLeftAngleBuilder() : nullptr);
    return Utility::ToRadians(shown, nullptr, nullptr);
}

double GrooveToolBuilder::ConvertTipAngleFromObjectToUI(double value, void*, void* client)
{
    TurningToolBuilder* tool = ClientTool(client);
    // The sign flips on a mirrored tool of any shape: a stored tip of 10 degrees shows as -10. The
    // inverse negates again, which brings the stored sign back.
    return Utility::ToDegrees(tool && tool->GetMapMirrored() ? -value : value, nullptr, nullptr);
}

double GrooveToolBuilder::ConvertTipAngleFromUIToObject(double value, void*, void* client)
{
    TurningToolBuilder* tool = ClientTool(client);
    return Utility::ToRadians(tool && tool->GetMapMirrored() ? -value : value, nullptr, nullptr);
}

JA_GROOVE_TOOL_BUILDER_insert_shapes GrooveToolBuilder::GetInsertShape() { return m_insertShape; }
void GrooveToolBuilder::SetInsertShape(JA_GROOVE_TOOL_BUILDER_insert_shapes shape)
{
    // Only the member changes here; no builder is refreshed. The swap converters see the new shape
    // at their next call.
    m_insertShape = groove_tool::Shape(shape);
}
JA_GROOVE_TOOL_BUILDER_holder_groove_hands GrooveToolBuilder::GetHolderHand() { return m_holderHand; }
// Kept as given: CommitImpl stores any value but opposite as 0.
void GrooveToolBuilder::SetHolderHand(JA_GROOVE_TOOL_BUILDER_holder_groove_hands hand) { m_holderHand = hand; }
JA_GROOVE_TOOL_BUILDER_holder_styles GrooveToolBuilder::GetHolderStyle() { return m_holderStyle; }
// Not checked here; StoredStyle turns a style outside 1 to 3 into 23 at commit.
void GrooveToolBuilder::SetHolderStyle(JA_GROOVE_TOOL_BUILDER_holder_styles style) { m_holderStyle = style; }

// InitCreate returns before it makes these six builders when the PARAM is no tool, so callers have
// to expect null.
InheritableDoubleBuilder* GrooveToolBuilder::GetRadiusBuilder() const { return m_radiusBuilder.get(); }
InheritableDoubleBuilder* GrooveToolBuilder::GetLeftRadiusBuilder() const { return m_leftRadiusBuilder.get(); }
InheritableDoubleBuilder* GrooveToolBuilder::GetRightRadiusBuilder() const { return m_rightRadiusBuilder.get(); }
InheritableDoubleBuilder* GrooveToolBuilder::GetSideAngleBuilder() const { return m_sideAngleBuilder.get(); }
InheritableDoubleBuilder* GrooveToolBuilder::GetTipAngleBuilder() const { return m_tipAngleBuilder.get(); }
InheritableDoubleBuilder* GrooveToolBuilder::GetHolderInsertExtensionBuilder() const
{
    return m_holderInsertExtensionBuilder.get();
}

} // namespace VORN::CamBuilder
