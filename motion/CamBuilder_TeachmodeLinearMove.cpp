/*
 * Keeps a straight lathe move in step with the numbered items of its PARAM. InitCreate takes or
 * makes the item and loads its values through the setters; CommitImpl validates unless told to
 * skip, commits the move base and writes the values back under the same numbers. Several enums
 * fall to 0 when out of range. The retract angle changes frame both ways, spindle to work on
 * loading and work to spindle on commit.
 */
#include "motion/CamBuilder_TeachmodeLinearMove.hpp"
#include "corvane/operations.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "wendal/mtx3.hpp"

namespace VORN::CamBuilder {

namespace {

constexpr int kTeachmodeLinearItemType = 0;

// The value when it is one of first to last, else 0.
int TeachmodeLinearInRange(int value, int first, int last) { return value >= first && value <= last ? value : 0; }

// The operation whose spindle frame the item's angles are in: the one given, else the item's own.
const PARAM* TeachmodeLinearOperation(const PARAM* item, const PARAM* operation)
{
    if (operation)
        return operation;
    // Null when there is neither an operation nor a parent; the angle then passes unmapped.
    return item ? item->ask_parent() : nullptr;
}

// The retract angle between the frames; unmapped without an operation to give the spindle frame.
double TeachmodeLinearMapAngle(const PARAM* operation, double degrees, bool toWork)
{
    if (!operation)
        return degrees;
    MTX3_s spindle{};
    TURN_ask_spindleCS_matrix(operation, &spindle);
    return toWork ? TURN_map_angle_s_w(&spindle, degrees) : TURN_map_angle_w_s(&spindle, degrees);
}

} // namespace

void TeachmodeLinearMove::InitCreate(PARAM* item, PARAM* operation)
{
    if (!item) {
        item = TTMOPR_linearFactory::Create(dynamic_cast<TTMOPR*>(operation));
        SetParamObject(item);
        item->set_int(3210, kTeachmodeLinearItemType);
        // A new item may be deleted with the builder until CommitImpl clears this flag; an item
        // handed in does not get it here.
        SetBuilderCanDestroyParamObject(true);
    }
    // The new item, not the null given: the builder stays bound to what it made.
    MoveBuilder::InitCreate(item);

    // A stored 7 lies outside 1 to 4 and becomes 0, while 3 is kept.
    SetMoveType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types>(TeachmodeLinearInRange(item->ask_int(3211), 1, 4)));
    SetEndPositionType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types>(item->ask_int(3221) == 1 ? 1 : 0));
    SetPoint(item->ask_tag_value(3212));
    SetFirstCurve(item->ask_tag_value(3225));
    SetFirstCurveToolPosition(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types>(
        TeachmodeLinearInRange(item->ask_int(3223), 1, 2)));
    SetFirstCurveStock(item->ask_real(3224));
    // The second curve's items are read only when 3222 says there is one; otherwise its fields
    // keep the values they had.
    if (item->ask_int(3222) != 0) {
        SetSecondCurve(item->ask_tag_value(3228));
        SetSecondCurveToolPosition(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types>(
            TeachmodeLinearInRange(item->ask_int(3226), 1, 2)));
        SetSecondCurveStock(item->ask_real(3227));
    }

    SetInitialRetractType(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types>(
        TeachmodeLinearInRange(item->ask_int(3213), 1, 2)));
    SetInitialRetractAngle(TeachmodeLinearMapAngle(TeachmodeLinearOperation(item, operation), item->ask_real(3215), true));
    SetInitialRetractDistance(item->ask_real(3214));

    SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(item->ask_int(3216)));
    SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(item->ask_int(1320) != 0 ? 1 : 0));
    SetFeedRate(item->ask_real(3217));
    // 0 is per revolution, 1 per minute, anything else none; commit writes none as 2, so the unit
    // survives a round trip.
    const int unit = item->ask_int(3218);
    SetFeedUnit(unit == 0   ? JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution
                : unit == 1 ? JA_CAM_TYPEDEFS_feed_rate_unit_per_minute
                            : JA_CAM_TYPEDEFS_feed_rate_unit_none);
}

char* TeachmodeLinearMove::ask_journal_class_name() { return SM_string_copy("CAM.TeachmodeLinearMoveBuilder"); }

// Only the end in use counts: at a point, missing curves pass, and at curves, a missing point or
// second curve passes.
int TeachmodeLinearMove::validate_nothrow()
{
    if (m_endPosition == 0)
        return m_point == NULL_TAG ? 3775903 : 0;
    return m_firstCurve == NULL_TAG ? 3775924 : 0;
}

void TeachmodeLinearMove::MoveSecondCurveAttributesToFirst()
{
    // The copies come before the clearing below, which would otherwise wipe the values to be
    // moved.
    SetFirstCurve(m_secondCurve);
    SetFirstCurveToolPosition(m_secondCurveToolPosition);
    SetFirstCurveStock(m_secondCurveStock);
    SetSecondCurve(NULL_TAG);
    SetSecondCurveToolPosition(static_cast<JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types>(0));
    SetSecondCurveStock(0);
}

tag_t TeachmodeLinearMove::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MoveBuilder::CommitImpl();
    PARAM* item = GetParamObject();

    item->set_int(3211, TeachmodeLinearInRange(m_moveType, 1, 4));
    item->set_int(3221, m_endPosition == 1 ? 1 : 0);
    item->set_tag_value(3212, m_point);

    // Must run before the curve items are written. With no first curve and a second of stock 0.2,
    // the curve and the 0.2 go to 3225 and 3224, and 3222 becomes 0 since one curve is left.
    if (m_firstCurve == NULL_TAG && m_secondCurve != NULL_TAG)
        MoveSecondCurveAttributesToFirst();
    item->set_tag_value(3225, m_firstCurve);
    item->set_int(3223, TeachmodeLinearInRange(m_firstCurveToolPosition, 1, 2));
    item->set_real(3224, m_firstCurveStock);
    item->set_int(3222, m_firstCurve != NULL_TAG && m_secondCurve != NULL_TAG ? 1 : 0);
    item->set_tag_value(3228, m_secondCurve);
    item->set_int(3226, TeachmodeLinearInRange(m_secondCurveToolPosition, 1, 2));
    item->set_real(3227, m_secondCurveStock);

    item->set_int(3213, TeachmodeLinearInRange(m_initialRetractType, 1, 2));
    // The operation given to InitCreate is not kept, so the spindle frame comes from the item's
    // parent.
    item->set_real(3215, TeachmodeLinearMapAngle(TeachmodeLinearOperation(item, nullptr), m_initialRetractAngle, false));
    item->set_real(3214, m_initialRetractDistance);

    // A motion outside 1 to 9 is stored as 0.
    item->set_int(3216, TeachmodeLinearInRange(GetMotionType(), 1, 9));
    item->set_int(1320, GetFeedType() == 1 ? 1 : 0);
    item->set_real(3217, GetFeedRate());
    const int unit = GetFeedUnit();
    item->set_int(3218, unit == JA_CAM_TYPEDEFS_feed_rate_unit_per_minute        ? 1
                        : unit == JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution ? 0
                                                                                 : 2);
    // Cleared last, so a new item stays deletable if a write above throws.
    SetBuilderCanDestroyParamObject(false);
    return item->ask_tag();
}

} // namespace VORN::CamBuilder
