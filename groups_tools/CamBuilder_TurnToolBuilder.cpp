/*
 * Loads, checks and commits a turning tool's insert and holder. Enumerated choices live in plain
 * members, and dimensions in child builders that convert between stored and shown values. The size
 * converters call back into the tool for its shape, size option and nose angle, so these three
 * decide what a size means and must be in place before a size is read or written. InitCreate and
 * CommitImpl therefore follow a fixed order. Choices are read and committed as held, while the
 * getters map values outside their range to a default.
 */
#include "groups_tools/CamBuilder_TurnToolBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "kelmora/part.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace turn_tool {
// Items of the PARAM. InitCreate makes no builder on kThickness; CommitImpl only commits the one
// GetThicknessBuilder returns.
constexpr int kOrientAngle = 1025;
constexpr int kNoseRadius = 1037;
constexpr int kThickness = 1106;
constexpr int kInsertShape = 1110;
constexpr int kNoseAngle = 1113;
constexpr int kSizeOption = 1122;
constexpr int kSize = 1114;
constexpr int kButtonDiameter = 1111;
constexpr int kHolderControlWidth = 1021;
constexpr int kHolderControlAngle = 1112;
constexpr int kReliefAngleType = 1116;
constexpr int kReliefAngle = 1019;
constexpr int kThicknessType = 1115;
constexpr int kHolderStyle = 1071;
constexpr int kHolderHand = 1072;

// Degrees, indexed by insert shape 0 to 17: shape 2 gives 80 and shape 14 gives 60. The order must
// follow the shape numbers, which InscribedOf uses too.
constexpr double kNoseAngles[] = {85, 82, 80, 100, 55, 75, 120, 55, 90, 86, 135, 108, 0, 90, 60, 35, 80, 80};
// Degrees, indexed by relief angle type 0 to 9: type 3 gives 15 and type 8 gives 11.
constexpr double kReliefAngles[] = {3, 5, 7, 15, 20, 25, 30, 0, 11, 0};
// Type 3 of inch parts is 2.78 mm in 1/64 inch, as the rest of its row.
constexpr double kInchThicknesses[] = {0.0625, 0.078125, 0.09375, 0.109375, 0.125, 0.15625, 0.1875,
                                       0.21875, 0.25, 0.3125, 0.375, 0.4375, 0.5};
// Millimetres, in step with the inch table: the entry at index 4 is 0.125 inch, 3.175 mm, held as
// 3.18. A change to one table needs the same change in the other.
constexpr double kMetricThicknesses[] = {1.59, 1.98, 2.38, 2.78, 3.18, 3.97, 4.76, 5.56, 6.35, 7.94, 9.52, 11.11, 12.7};

// Styles 14 to 21 are stored one higher: the stored 14 names no style.
constexpr int kFirstShiftedStyle = 14;
constexpr int kLastStyle = 21;

template <std::size_t N>
double Lookup(const double (&table)[N], int k)
{
    // An index outside the table gives 0.0 instead of a read past its end.
    return k >= 0 && k < static_cast<int>(N) ? table[k] : 0.0;
}

// How a shape's cutting edge gives its inscribed circle.
enum class Inscribed { Rhombic, Polygonal, Trigon, Edge };
Inscribed InscribedOf(int shape)
{
    // The polygonal shapes have the corner angles of regular polygons in kNoseAngles: 120, 135,
    // 108 and 60 degrees.
    switch (shape) {
    case 2: case 3: case 4: case 5: case 9: case 15: case 17:
        return Inscribed::Rhombic;
    case 6: case 10: case 11: case 14:
        return Inscribed::Polygonal;
    case 16:
        return Inscribed::Trigon;
    // Of the shapes 0 to 17 this takes 0, 1, 7, 8, 12 and 13; their size is converted without the
    // nose angle.
    default:
        return Inscribed::Edge;
    }
}

// Pi / 180, for the sine and tangent calls.
constexpr double kDegree = 0.01745329251994328;
// This and kTrigonEdge are reciprocals, so that StoredSize undoes ShownSize. Change them only
// together.
constexpr double kTrigonCircle = 1.4619022000815436;
constexpr double kTrigonEdge = 0.6840402866513374;
constexpr double kEighths = 8;

// Option 1 shows the inscribed circle and option 2 the same circle in eighths. With any other
// option the stored edge length is shown as it is.
bool Converts(int option) { return option == 1 || option == 2; }

// The stored edge length shown in the convention of the option.
double ShownSize(double stored, int shape, int option, double noseDegrees)
{
    if (!Converts(option))
        return stored;
    // Half the nose angle, in radians. A rhombic edge of 10 at 80 degrees has a circle of 2 * 10 *
    // sin 40 * cos 40 = 9.848; a 60 degree polygonal edge of 10 has 10 * tan 30 = 5.774.
    const double half = noseDegrees * kDegree / 2;
    double b = stored;
    switch (InscribedOf(shape)) {
    case Inscribed::Rhombic: b = 2 * stored * std::sin(half) * std::cos(half); break;
    case Inscribed::Polygonal: b = stored * std::tan(half); break;
    case Inscribed::Trigon: b = stored * kTrigonCircle; break;
    case Inscribed::Edge: break;
    }
    // The factor applies to the finished circle, whatever the shape: 0.5 is shown as 4.
    return option == 2 ? kEighths * b : b;
}

// A nose angle that leaves no inscribed circle (0, or 180 for the rhombic shapes) gives no edge length: the size is
// then stored as given rather than as infinity or NaN.
bool Divisible(double divisor) { return std::fabs(divisor) > 1e-10; }

// The inverse of ShownSize for the same shape, option and nose angle. A new case in one function
// needs its counterpart in the other.
double StoredSize(double shown, int shape, int option, double noseDegrees)
{
    if (!Converts(option))
        return shown;
    // Brings both options to a plain circle first: 4 eighths become 0.5.
    const double r = option == 1 ? shown : shown * (1 / kEighths);
    const double half = noseDegrees * kDegree / 2;
    switch (InscribedOf(shape)) {
    case Inscribed::Rhombic:
        // Undoes the rhombic case: a circle of 9.848 at 80 degrees gives an edge of 10.
        return Divisible(std::sin(half) * std::cos(half)) ? r * 0.5 / std::sin(half) / std::cos(half) : shown;
    case Inscribed::Polygonal:
        return Divisible(std::tan(half)) ? r / std::tan(half) : shown;
    case Inscribed::Trigon:
        return r * kTrigonEdge;
    case Inscribed::Edge:
        break;
    }
    return r;
}
} // namespace turn_tool

char* TurnToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnToolBuilder"); }

void TurnToolBuilder::InitCreate(PARAM* param)
{
    using namespace turn_tool;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TurnToolBuilder class received no PARAM object.");
    TurningToolBuilder::InitCreate(param);
    if (!GetParamObject())
        return; // no tool: the base read nothing either
    // Stored as read, without the range check of SetInsertShape. An item value of 30 makes
    // GetInsertShape answer 0, yet CommitImpl still passes on 30.
    merrow::glue::StoreValue(this, m_insertShape, param->ask_int(kInsertShape));

    // Refreshes the builder there is, or makes one on the item.
    const auto read = [&](InheritableDoubleBuilder* existing, auto set, int item, InheritableDoubleConvertFn from,
                          InheritableDoubleConvertFn to, void* client) {
        // A builder from an earlier InitCreate is refreshed in place, so pointers to it stay
        // valid. A null from selects the factory call without conversion.
        if (existing)
            existing->UpdateData();
        else if (from)
            (this->*set)(InheritableDoubleBuilderFactory::Create(param, item, from, to, client));
        else
            (this->*set)(InheritableDoubleBuilderFactory::Create(param, item));
    };
    const InheritableDoubleConvertFn degrees = Utility::ToDegrees;
    const InheritableDoubleConvertFn radians = Utility::ToRadians;
    // The nose angle comes before the orientation angle and the size, because the converters of
    // both read it.
    read(GetNoseAngleBuilder(), &TurnToolBuilder::SetNoseAngleBuilder, kNoseAngle, degrees, radians, nullptr);
    // The tool itself is the client, which lets the static converters reach its nose angle and
    // mirror state.
    read(GetOrientAngleBuilder(), &TurnToolBuilder::SetOrientAngleBuilder, kOrientAngle,
         ConvertOrientAngleFromObjectToUI, ConvertOrientAngleFromUIToObject, AsClient());
    read(GetNoseRadiusBuilder(), &TurnToolBuilder::SetNoseRadiusBuilder, kNoseRadius, nullptr, nullptr, nullptr);
    // The option must be current before the size builder below converts its value.
    merrow::glue::StoreValue(this, m_sizeOption, param->ask_int(kSizeOption));
    read(GetSizeBuilder(), &TurnToolBuilder::SetSizeBuilder, kSize, ConvertSizeFromObjectToUI,
         ConvertSizeFromUIToObject, AsClient());
    read(GetButtonDiameterBuilder(), &TurnToolBuilder::SetButtonDiameterBuilder, kButtonDiameter, nullptr, nullptr,
         nullptr);
    read(GetHolderControlWidthBuilder(), &TurnToolBuilder::SetHolderControlWidthBuilder, kHolderControlWidth, nullptr,
         nullptr, nullptr);
    read(GetHolderControlAngleBuilder(), &TurnToolBuilder::SetHolderControlAngleBuilder, kHolderControlAngle, degrees,
         radians, nullptr);
    // The choices from here on take no part in a conversion, so their place in the order is free.
    merrow::glue::StoreValue(this, m_reliefAngleType, param->ask_int(kReliefAngleType));
    read(GetReliefAngleBuilder(), &TurnToolBuilder::SetReliefAngleBuilder, kReliefAngle, degrees, radians, nullptr);
    merrow::glue::StoreValue(this, m_thicknessType, param->ask_int(kThicknessType));
    merrow::glue::StoreValue(this, m_holderStyle, param->ask_int(kHolderStyle));
    merrow::glue::StoreValue(this, m_holderHand, param->ask_int(kHolderHand));
}

tag_t TurnToolBuilder::CommitImpl()
{
    using namespace turn_tool;
    // A null result ends the commit before this class writes any of its own items.
    PARAM* param = CommitTurningTool();
    if (!param)
        return NULL_TAG;
    // The raw member is committed, not the value the getter would map.
    CommitLinkedInt(kInsertShape, m_insertShape);
    CheckAndCommit(GetNoseRadiusBuilder(), kNoseRadius);
    CheckAndCommit(GetNoseAngleBuilder(), kNoseAngle);
    // The option goes in before the size its library check read in the old one.
    InheritableDoubleBuilder* size = GetSizeBuilder();
    // The check is split from the commit here, unlike for the other doubles, because the option
    // has to be written between the two.
    if (size)
        CheckDoubleLibraryLink(size, kSize);
    param->set_int(kSizeOption, m_sizeOption);
    if (size)
        size->CommitTo();
    CheckAndCommit(GetButtonDiameterBuilder(), kButtonDiameter);
    CheckAndCommit(GetHolderControlWidthBuilder(), kHolderControlWidth);
    CheckAndCommit(GetHolderControlAngleBuilder(), kHolderControlAngle);
    CommitLinkedInt(kReliefAngleType, m_reliefAngleType);
    CheckAndCommit(GetReliefAngleBuilder(), kReliefAngle);
    CommitLinkedInt(kThicknessType, m_thicknessType);
    CheckAndCommit(GetThicknessBuilder(), kThickness);
    // This is the stored numbering, so style 14 is written as 15.
    param->set_int(kHolderStyle, m_holderStyle);
    param->set_int(kHolderHand, m_holderHand);
    return param->ask_object_tag();
}

// Returns the code of the first check that fails, or 0. The order of the checks therefore decides
// which error a tool with several faults reports. Lengths are compared with the length tolerance t
// and most angles with the number tolerance u.
int TurnToolBuilder::ToolValidation()
{
    using namespace turn_tool;
    const double t = EQ_ask_length_tolerance();
    const double u = EQ_ask_number_tolerance();
    // The other types take their angle from a table, so only a free angle is checked; it must lie
    // inside -90 to 90 degrees.
    if (GetReliefAngleType() == JA_TURN_TOOL_BUILDER_relief_angle_types_other) {
        const double relief = ValueOf(GetReliefAngleBuilder());
        if (merrow::bounds::Outside(relief, u - 90, 90 - u))
            return 3777103;
    }
    const JA_TURN_TOOL_BUILDER_insert_shapes shape = GetInsertShape();
    // A round insert is described by its button diameter, and neither nose angle, nose radius nor
    // size is looked at. Other shapes skip the button and holder control checks.
    if (shape == JA_TURN_TOOL_BUILDER_insert_shapes_round) {
        const double button = ValueOf(GetButtonDiameterBuilder());
        const double width = ValueOf(GetHolderControlWidthBuilder());
        if (merrow::bounds::Below(button, t))
            return 3777108;
        // The width may run from 0 up to the button diameter, both ends included within the
        // tolerance.
        if (merrow::bounds::Outside(width, -t, button + t))
            return 3777109;
        if (merrow::bounds::Above(ValueOf(GetHolderControlAngleBuilder()), 180 - u))
            return 3777110;
    } else {
        const double nose = ValueOf(GetNoseAngleBuilder());
        // Only the user-defined shape has its nose angle checked.
        if (shape == JA_TURN_TOOL_BUILDER_insert_shapes_user_defined) {
            if (merrow::bounds::Below(nose, t))
                return 3777107;
            if (merrow::bounds::Above(nose, 180 - t))
                return 3777106;
        }
        const double radius = ValueOf(GetNoseRadiusBuilder());
        // A radius of 0, a sharp corner, passes.
        if (merrow::bounds::Below(radius, -t))
            return 3777104;
        const double size = ValueOf(GetSizeBuilder());
        const JA_TURN_TOOL_BUILDER_size_options option = GetSizeOption();
        // The same failure has three codes, one for each way the size can be given.
        if (merrow::bounds::Below(size, u))
            return option == JA_TURN_TOOL_BUILDER_size_options_inscribed_circle          ? 3777101
                   : option == JA_TURN_TOOL_BUILDER_size_options_inscribed_circle_eighths ? 3777102
                                                                                           : 3777100;
        // Converts the size to an edge length and that to a plain circle, so the radius is
        // compared with the inscribed circle under each option. A rhombic size of 4 eighths at 80
        // degrees gives an edge of 0.508 and a circle of 0.5; a nose radius of 0.25 then fails,
        // since its diameter fills the circle.
        const double circle = ShownSize(StoredSize(size, shape, option, nose), shape, 1, nose);
        if (merrow::bounds::Above(2 * radius, circle - t))
            return 3777105;
    }
    // The holder's dimensions count only when the holder is in use.
    if (GetHolderUse()) {
        if (shape == JA_TURN_TOOL_BUILDER_insert_shapes_hexagon || shape == JA_TURN_TOOL_BUILDER_insert_shapes_octagon ||
            shape == JA_TURN_TOOL_BUILDER_insert_shapes_pentagon)
            return 3777111;
        const double length = ValueOf(GetHolderLengthBuilder());
        if (merrow::bounds::Below(length, t))
            return 3777002;
        // Parallel shanks of these styles may have no width.
        const int style = GetHolderStyle();
        // These are the numbers GetHolderStyle returns, not the stored ones: 14 here is stored as
        // 15.
        const bool widthless = GetHolderShankType() == JA_TURNING_TOOL_BUILDER_holder_shank_types_parallel &&
                               (style == 1 || style == 3 || style == 4 || style == 13 || style == 14 || style == 17 ||
                                style == 18 || style == 20);
        const double width = ValueOf(GetHolderWidthBuilder());
        // With -t as the limit a width of 0 passes, and only a negative one is refused, under its
        // own code.
        if (merrow::bounds::Below(width, widthless ? -t : t))
            return widthless ? 3777004 : 3777003;
        if (merrow::bounds::Below(ValueOf(GetHolderShankWidthBuilder()), t))
            return 3777005;
        const double line = ValueOf(GetHolderShankLineBuilder());
        // The shank line must be positive and no longer than the holder, within the tolerance.
        if (merrow::bounds::Outside(line, t, length + t))
            return 3777006;
    }
    return 0;
}

// Stored radians become degrees before the nose angle is added, since that is in degrees too. For
// a mirrored tool with a stored 30 degrees and a nose of 80, MapAngleToUI receives 110.
double TurnToolBuilder::ConvertOrientAngleFromObjectToUI(double value, void* builder, void* client)
{
    double nose = 0;
    if (auto* tool = dynamic_cast<TurnToolBuilder*>(ClientTool(client)); tool && tool->GetMapMirrored())
        nose = ValueOf(tool->GetNoseAngleBuilder());
    return MapAngleToUI(Utility::ToDegrees(value, nullptr, nullptr) + nose, builder);
}

double TurnToolBuilder::ConvertOrientAngleFromUIToObject(double value, void* builder, void* client)
{
    double nose = 0;
    // Without a turning tool as client, or without mirroring, the nose angle counts as 0.
    if (auto* tool = dynamic_cast<TurnToolBuilder*>(ClientTool(client)); tool && tool->GetMapMirrored())
        nose = ValueOf(tool->GetNoseAngleBuilder());
    // The nose angle is added here as well, not subtracted. That undoes the other converter where
    // the mapping reverses the angle, as c - a does: c - ((c - (a + n)) + n) = a.
    return Utility::ToRadians(MapAngleToObject(value + nose, builder), nullptr, nullptr);
}

double TurnToolBuilder::ConvertSizeFromObjectToUI(double value, void*, void* client)
{
    auto* tool = dynamic_cast<TurnToolBuilder*>(ClientTool(client));
    // Without a turning tool there is no shape or option to convert by, so the value passes
    // unchanged.
    if (!tool)
        return value;
    // Uses the tool's state at the time of the call, so the same stored length shows differently
    // after a change of shape, option or nose angle.
    return turn_tool::ShownSize(value, tool->GetInsertShape(), tool->GetSizeOption(),
                                ValueOf(tool->GetNoseAngleBuilder()));
}

double TurnToolBuilder::ConvertSizeFromUIToObject(double value, void*, void* client)
{
    auto* tool = dynamic_cast<TurnToolBuilder*>(ClientTool(client));
    if (!tool)
        return value;
    // The same three inputs as in the other direction; if they differ between the two calls, the
    // size does not come back as it was.
    return turn_tool::StoredSize(value, tool->GetInsertShape(), tool->GetSizeOption(),
                                 ValueOf(tool->GetNoseAngleBuilder()));
}

JA_TURN_TOOL_BUILDER_insert_shapes TurnToolBuilder::GetInsertShape()
{
    // A value outside 1 to 17 reads as 0, and the member itself is left alone.
    return m_insertShape >= 1 && m_insertShape <= 17 ? m_insertShape : JA_TURN_TOOL_BUILDER_insert_shapes(0);
}
void TurnToolBuilder::SetInsertShape(JA_TURN_TOOL_BUILDER_insert_shapes shape)
{
    m_insertShape = shape >= 1 && shape <= 17 ? shape : JA_TURN_TOOL_BUILDER_insert_shapes(0);
}

double TurnToolBuilder::GetNoseAngleValue(JA_TURN_TOOL_BUILDER_insert_shapes shape)
{
    // The table's angle for the shape asked about, not the one the nose angle builder holds.
    return turn_tool::Lookup(turn_tool::kNoseAngles, shape);
}

JA_TURN_TOOL_BUILDER_size_options TurnToolBuilder::GetSizeOption()
{
    return m_sizeOption == 1 || m_sizeOption == 2 ? m_sizeOption : JA_TURN_TOOL_BUILDER_size_options(0);
}
void TurnToolBuilder::SetSizeOption(JA_TURN_TOOL_BUILDER_size_options option)
{
    // Anything but 1 and 2 becomes 0, the option that shows the edge length unconverted.
    m_sizeOption = option == 1 || option == 2 ? option : JA_TURN_TOOL_BUILDER_size_options(0);
}

JA_TURN_TOOL_BUILDER_relief_angle_types TurnToolBuilder::GetReliefAngleType()
{
    return m_reliefAngleType >= 1 && m_reliefAngleType <= 9 ? m_reliefAngleType
                                                            : JA_TURN_TOOL_BUILDER_relief_angle_types(0);
}
void TurnToolBuilder::SetReliefAngleType(JA_TURN_TOOL_BUILDER_relief_angle_types type)
{
    // Changes the type only; the relief angle builder keeps its value.
    m_reliefAngleType = type >= 1 && type <= 9 ? type : JA_TURN_TOOL_BUILDER_relief_angle_types(0);
}

double TurnToolBuilder::GetReliefAngleValue(JA_TURN_TOOL_BUILDER_relief_angle_types type)
{
    return turn_tool::Lookup(turn_tool::kReliefAngles, type);
}

JA_TURN_TOOL_BUILDER_thickness_types TurnToolBuilder::GetThicknessType()
{
    return m_thicknessType >= 1 && m_thicknessType <= 13 ? m_thicknessType : JA_TURN_TOOL_BUILDER_thickness_types(0);
}
void TurnToolBuilder::SetThicknessType(JA_TURN_TOOL_BUILDER_thickness_types type)
{
    m_thicknessType = type >= 1 && type <= 13 ? type : JA_TURN_TOOL_BUILDER_thickness_types(0);
}

double TurnToolBuilder::GetThicknessValue(JA_TURN_TOOL_BUILDER_thickness_types type)
{
    // The units of the work part choose the table: type 4 gives 0.125 in an inch part and 3.18
    // otherwise.
    const bool inch = PART_ask_units(CONTEXT_ask_work_part()) == 1;
    return inch ? turn_tool::Lookup(turn_tool::kInchThicknesses, type)
                : turn_tool::Lookup(turn_tool::kMetricThicknesses, type);
}

JA_TURN_TOOL_BUILDER_holder_styles TurnToolBuilder::GetHolderStyle()
{
    using namespace turn_tool;
    // Undoes the shift: a stored 13 is style 13, 15 is style 14 and 22 is style 21. A stored 14
    // falls through to none.
    const int stored = m_holderStyle;
    if (stored >= 1 && stored < kFirstShiftedStyle)
        return JA_TURN_TOOL_BUILDER_holder_styles(stored);
    if (stored > kFirstShiftedStyle && stored <= kLastStyle + 1)
        return JA_TURN_TOOL_BUILDER_holder_styles(stored - 1);
    return JA_TURN_TOOL_BUILDER_holder_styles_none;
}
void TurnToolBuilder::SetHolderStyle(JA_TURN_TOOL_BUILDER_holder_styles style)
{
    using namespace turn_tool;
    // Shifts the opposite way to GetHolderStyle: 13 stays 13, 14 becomes 15 and 21 becomes 22.
    // Both functions must use the same limits.
    if (style >= 1 && style < kFirstShiftedStyle)
        m_holderStyle = style;
    else if (style >= kFirstShiftedStyle && style <= kLastStyle)
        m_holderStyle = JA_TURN_TOOL_BUILDER_holder_styles(style + 1);
    else
        m_holderStyle = JA_TURN_TOOL_BUILDER_holder_styles_none;
}

JA_TURN_TOOL_BUILDER_holder_hands TurnToolBuilder::GetHolderHand()
{
    return m_holderHand == 1 || m_holderHand == 2 ? m_holderHand : JA_TURN_TOOL_BUILDER_holder_hands(0);
}
void TurnToolBuilder::SetHolderHand(JA_TURN_TOOL_BUILDER_holder_hands hand)
{
    m_holderHand = hand == 1 || hand == 2 ? hand : JA_TURN_TOOL_BUILDER_holder_hands(0);
}

// Defines a getter and a setter for one owned builder. The setter swaps through m_retired, which
// cascade_destroy empties.
#define MERROW_TURN_TOOL_DOUBLE(Name, member)                                                                        \
    InheritableDoubleBuilder* TurnToolBuilder::Get##Name() const { return m_##member.get(); }                        \
    void TurnToolBuilder::Set##Name(InheritableDoubleBuilder* builder)                                               \
    {                                                                                                                \
        m_retired.Replace(this, m_##member##AttId, builder);                                                         \
    }
// The name after the comma must match the attribute, as both the member and its AttId are formed
// from it.
MERROW_TURN_TOOL_DOUBLE(NoseAngleBuilder, noseAngleBuilder)
MERROW_TURN_TOOL_DOUBLE(SizeBuilder, sizeBuilder)
MERROW_TURN_TOOL_DOUBLE(ButtonDiameterBuilder, buttonDiameterBuilder)
MERROW_TURN_TOOL_DOUBLE(HolderControlWidthBuilder, holderControlWidthBuilder)
MERROW_TURN_TOOL_DOUBLE(HolderControlAngleBuilder, holderControlAngleBuilder)
MERROW_TURN_TOOL_DOUBLE(ReliefAngleBuilder, reliefAngleBuilder)
#undef MERROW_TURN_TOOL_DOUBLE

void TurnToolBuilder::cascade_destroy()
{
    // The retired builders go before the base's own destruction, while this tool still exists.
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        TurningToolBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
