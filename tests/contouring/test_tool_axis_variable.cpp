// The variable tool axis of contouring operations: the type and values it reads from the operation's tool-axis
// record or the drive's tool-axis data, its checks, what it writes back, and the interpolation builders it makes
// anew on every refresh.
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "contouring/support.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmitp.hpp"
#include "trevalt/taxis_interpolate.hpp"

#include <gtest/gtest.h>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using ToolAxisVariableType = CB::JA_TOOL_AXIS_VARIABLE_types;
using V3 = std::array<double, 3>;

// Degrees in a radian. The getters are compared with EXPECT_EQ and no tolerance, so the expected
// values must be formed as this same single product: 0.1 radians reads as 0.1 * 57.29577951308235,
// about 5.73 degrees.
constexpr double kToolAxisVariableDeg = 57.29577951308235;
// Radians in a degree, used to build drive data from degrees and to check committed values
// exactly.
constexpr double kToolAxisVariableRad = 0.01745329251994328;

// A record with a distinct value in every field.
TAXPS_s Record(int type)
{
    // Angles here are radians, as the builder shows them in degrees. Since direction, vector and
    // the zig and zag directions all differ, a test can tell which field a direction was made
    // from.
    return TAXPS_s{.type = type,
                   .point = {1, 2, 3},
                   .direction = {0, 0, 1},
                   .vector = {0, 1, 0},
                   .lead = 0.1,
                   .tilt = 0.2,
                   .maxLead = 0.3,
                   .minLead = 0.05,
                   .maxTilt = 0.4,
                   .minTilt = 0.01,
                   .zigDirection = {1, 0, 0},
                   .zigAngle = 0.5,
                   .zigTilt = 0.6,
                   .zigLead = 0.7,
                   .zagDirection = {0, -1, 0},
                   .zagAngle = 0.8,
                   .zagTilt = 0.9,
                   .zagLead = 1.0};
}

// Drive tool-axis data of the type with a distinct value in every field.
TAXDS_s DriveAxis(int type)
{
    // Direction components not assigned below rely on the defaults of TAXDS_s: the tests expect
    // (1, 0, 0) for zig and (0, 0, 1) for zag.
    TAXDS_s d;
    d.type = type;
    // These values differ from the ones in Record, so a value read from the wrong source shows.
    d.lead = 0.11, d.tilt = 0.12, d.minTilt = 0.13, d.minLead = 0.14, d.maxTilt = 0.15, d.maxLead = 0.16;
    d.zigDirection[0] = 1, d.zigAngle = 0.21, d.zigTilt = 0.22, d.zigLead = 0.23;
    d.zagDirection[2] = 1, d.zagAngle = 0.31, d.zagTilt = 0.32, d.zagLead = 0.33;
    d.smoothing = true;
    d.heelClearance = 2.5;
    return d;
}

V3 ToolAxisVariableCoordinates(tag_t point)
{
    V3 at{};
    ES_ask_coordinates_of_point(point, at.data());
    return at;
}

// The direction object of a tag, null for none.
const DIRR* Dir(tag_t tag) { return dynamic_cast<const DIRR*>(TAG_ask_pointer_of_tag(tag)); }
// The tag must name a live direction, because Dir gives null for anything else and the result is
// dereferenced unchecked. Tests compare with NULL_TAG where no direction is expected.
V3 Vector(tag_t direction) { return {Dir(direction)->m_vector[0], Dir(direction)->m_vector[1], Dir(direction)->m_vector[2]}; }
V3 Origin(tag_t direction) { return {Dir(direction)->m_origin[0], Dir(direction)->m_origin[1], Dir(direction)->m_origin[2]}; }

// The MCS origin (5, 6, 7) differs both from the record's point (1, 2, 3) and from the zero
// origin, so the origin of a direction tells where the builder hung it.
struct VariableAxis : ::testing::Test {
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    tag_t mcs = HOST_create_csys({5, 6, 7});

    // Parameter 59 is where the builder finds the MCS; one test below clears it to see directions
    // fall back to the zero origin.
    void SetUp() override { s->set_tag_value(59, mcs); }

    // The operation with that drive code and drive data (given tool-axis data unless none).
    DPM* Drive(int code, const TAXDS_s* axis = nullptr)
    {
        // The drive data are asked for only after the change of code, so the pointer returned
        // belongs to the new drive. A pointer from an earlier call should not be kept across this
        // one.
        SCOPR_change_dpm(s, code);
        DPM* dpm = SCOPR_ask_dpm(s);
        if (axis)
            HOST_set_taxds(dpm, *axis);
        return dpm;
    }
    CB::ToolAxisVariable* Make(int recordType)
    {
        // The record must be in place before Create, because the builder reads its type and values
        // when it is made. Later changes reach it only through UpdateData or UpdateToolAxisType.
        HOST_set_taxps(s, Record(recordType));
        return CB::ToolAxisVariableFactory::Create(s);
    }
    // Refers to the operation's own record, so it shows what the last commit wrote.
    const TAXPS_s& Held() { return *SCOPR_ask_taxps(s); }
};

} // namespace

// ---- reading

TEST_F(VariableAxis, EachRecordTypeGivesItsTypeAndTheValuesItCarries)
{
    struct Row {
        int record, type;
    };
    // The builder's numbers do not follow the order of the record's: 83 gives 23 while 82 gives
    // 24. The last row, 99, ends at 5, the type also given to an operation that has no such
    // record.
    const Row rows[] = {{50, 0}, {51, 1}, {52, 2}, {53, 3}, {41, 4}, {11, 6}, {20, 7}, {21, 8}, {22, 9},
                        {60, 21}, {81, 22}, {83, 23}, {82, 24}, {99, 5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record);
        CB::ToolAxisVariable* b = Make(row.record);
        EXPECT_EQ(b->GetToolAxisType(), row.type);
        EXPECT_FALSE(b->GetDisableCommit());
        const int t = row.type;
        // Only types 0 to 3 carry a point. The others must leave it null even though the record
        // has (1, 2, 3) filled in.
        if (t <= 3)
            EXPECT_EQ(ToolAxisVariableCoordinates(b->GetPoint()), (V3{1, 2, 3}));
        else
            EXPECT_EQ(b->GetPoint(), NULL_TAG);
        // The line's direction hangs at the record's point, every other one at the origin of the MCS.
        if (t == 2 || t == 3) {
            EXPECT_EQ(Vector(b->GetVector()), (V3{0, 0, 1}));
            EXPECT_EQ(Origin(b->GetVector()), (V3{1, 2, 3}));
        } else if (t == 4) {
            // Type 4 takes the record's vector field, (0, 1, 0), where types 2 and 3 take its
            // direction field, (0, 0, 1).
            EXPECT_EQ(Vector(b->GetVector()), (V3{0, 1, 0}));
            EXPECT_EQ(Origin(b->GetVector()), (V3{5, 6, 7}));
            EXPECT_EQ(b->GetLeadAngle(), 0.1 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetTiltAngle(), 0.2 * kToolAxisVariableDeg);
        } else {
            EXPECT_EQ(b->GetVector(), NULL_TAG);
        }
        // Only type 6 is checked for the limits. Each getter is held to its own field, so swapped
        // minimum and maximum or swapped lead and tilt would fail.
        if (t == 6) {
            EXPECT_EQ(b->GetLeadAngle(), 0.1 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetTiltAngle(), 0.2 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetMaximumLeadAngle(), 0.3 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetMinimumLeadAngle(), 0.05 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetMaximumTiltAngle(), 0.4 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetMinimumTiltAngle(), 0.01 * kToolAxisVariableDeg);
        }
        // Types 7, 8 and 9 share the zig direction and angle; they differ in where the zig lead
        // and tilt come from.
        if (t >= 7 && t <= 9) {
            EXPECT_EQ(Vector(b->GetZigVector()), (V3{1, 0, 0}));
            EXPECT_EQ(Origin(b->GetZigVector()), (V3{5, 6, 7}));
            EXPECT_EQ(b->GetZigAngle(), 0.5 * kToolAxisVariableDeg);
        } else {
            EXPECT_EQ(b->GetZigVector(), NULL_TAG);
        }
        // Type 8 takes the plain lead and tilt for its zig ones; type 7 reads neither.
        EXPECT_EQ(b->GetZigLead(), t == 8 ? 0.1 * kToolAxisVariableDeg : t == 9 ? 0.7 * kToolAxisVariableDeg : 0.0);
        // For type 8 this is the plain tilt 0.2 and for type 9 the zig tilt 0.6, both in degrees;
        // any other type leaves 0.
        EXPECT_EQ(b->GetZigTilt(), t == 8 ? 0.2 * kToolAxisVariableDeg : t == 9 ? 0.6 * kToolAxisVariableDeg : 0.0);
        if (t == 9) {
            EXPECT_EQ(Vector(b->GetZagVector()), (V3{0, -1, 0}));
            EXPECT_EQ(b->GetZagAngle(), 0.8 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetZagTilt(), 0.9 * kToolAxisVariableDeg);
            EXPECT_EQ(b->GetZagLead(), 1.0 * kToolAxisVariableDeg);
        } else {
            EXPECT_EQ(b->GetZagVector(), NULL_TAG);
        }
        b->cascade_destroy();
    }
}

TEST_F(VariableAxis, ARecordOfTypeZeroGoesByTheDriveAndItsToolAxisData)
{
    struct Row {
        int code, dataType;
        int angles, toDrive; // the interpolation record; angles -1: none
        int type;
    };
    // With data type 60, drives 20 and 30 go by the interpolation record: no record, or angles 0,
    // gives 10 whatever toDrive says; angles 1 gives 12 with toDrive 1 and 11 without. Data type
    // 10 on drive 20 ignores that record and gives 5. On drive 30 the unmatched data type 7 gives
    // 14, and drive 35 reads its data as drive 30 does.
    const Row rows[] = {
        {20, 60, 1, 1, 12}, {20, 60, 1, 0, 11}, {20, 60, -1, 0, 10}, {20, 60, 0, 1, 10}, {20, 10, 1, 1, 5},
        {30, 11, -1, 0, 16}, {30, 12, -1, 0, 15}, {30, 20, -1, 0, 17}, {30, 21, -1, 0, 18}, {30, 22, -1, 0, 19},
        {30, 60, 1, 1, 12},  {30, 60, -1, 0, 10}, {30, 100, -1, 0, 13}, {30, 7, -1, 0, 14}, {35, 11, -1, 0, 16},
        {50, 0, -1, 0, 20},  {90, 0, -1, 0, 21}, {70, 0, -1, 0, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + "/" + std::to_string(row.dataType));
        TAXDS_s axis = DriveAxis(row.dataType);
        // A row with -1 leaves the interpolation record out altogether, which is a different case
        // from a record whose angles are 0.
        if (row.angles >= 0)
            axis.interpolate = TAXDS_intp_s{row.angles, row.toDrive};
        DPM* dpm = Drive(row.code);
        // Codes 50, 90 and 70 get no tool-axis data, so their types 20, 21 and 5 come from the
        // drive code alone.
        if (row.code == 20 || row.code == 30 || row.code == 35)
            HOST_set_taxds(dpm, axis);
        CB::ToolAxisVariable* b = Make(0);
        EXPECT_EQ(b->GetToolAxisType(), row.type);
        b->cascade_destroy();
    }
}

TEST_F(VariableAxis, WithoutToolAxisDataASurfaceAreaDriveTakesItsDefaultAndReadsNothing)
{
    Drive(30); // data without tool-axis data
    CB::ToolAxisVariable* b = Make(0);
    EXPECT_EQ(b->GetToolAxisType(), 14);
    EXPECT_EQ(b->GetZigVector(), NULL_TAG);
    b->cascade_destroy();
    SCOPR_change_dpm(s, 0); // a drive code without data at all
    // Sets the code to 35 with no drive data behind it, so the builder must cope with missing data
    // as well as with data that lack a tool axis.
    HOST_set_dpm_type(s, 35);
    EXPECT_EQ(Make(0)->GetToolAxisType(), 14);
}

TEST_F(VariableAxis, DriveDataValuesAreReadInDegreesBesideTheHeelClearance)
{
    TAXDS_s axis = DriveAxis(11);
    // DriveAxis(11) comes out as type 16, which carries the lead and tilt with their limits and
    // the smoothing flag.
    Drive(30, &axis);
    CB::ToolAxisVariable* b = Make(0);
    EXPECT_EQ(b->GetLeadAngle(), 0.11 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetTiltAngle(), 0.12 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetMinimumTiltAngle(), 0.13 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetMinimumLeadAngle(), 0.14 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetMaximumTiltAngle(), 0.15 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetMaximumLeadAngle(), 0.16 * kToolAxisVariableDeg);
    EXPECT_TRUE(b->GetApplySmoothing());
    EXPECT_EQ(b->GetZigVector(), NULL_TAG) << "made, but no part of this type";

    // The same builder is kept from here on. UpdateData reads the type again along with the
    // values, so each change of the drive data moves it to another type.
    axis = DriveAxis(21);
    HOST_set_taxds(SCOPR_ask_dpm(s), axis);
    b->UpdateData();
    EXPECT_EQ(b->GetToolAxisType(), 18);
    EXPECT_EQ(b->GetZigLead(), 0.11 * kToolAxisVariableDeg) << "the plain lead";
    EXPECT_EQ(b->GetZigTilt(), 0.12 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetZigAngle(), 0.21 * kToolAxisVariableDeg);
    EXPECT_EQ(Vector(b->GetZigVector()), (V3{1, 0, 0}));
    EXPECT_EQ(b->GetZagVector(), NULL_TAG);

    // Data type 100 is builder type 13, which takes the heel clearance as a plain distance with no
    // conversion.
    axis = DriveAxis(100);
    HOST_set_taxds(SCOPR_ask_dpm(s), axis);
    b->UpdateData();
    EXPECT_EQ(b->GetToolAxisType(), 13);
    EXPECT_EQ(b->GetMinimumHeelClearanceDistance(), 2.5);

    // The swarf settings are kept on the operation, not in the drive data, so they are set there
    // before the refresh.
    SCOPR_set_swarf_ruling_type(s, 3);
    SCOPR_set_swarf_tilt_angle(s, 0.75);
    HOST_set_taxds(SCOPR_ask_dpm(s), DriveAxis(12));
    b->UpdateData();
    EXPECT_EQ(b->GetToolAxisType(), 15);
    EXPECT_EQ(b->GetRulingType(), 3);
    EXPECT_EQ(b->GetSwarfTiltAngle(), 0.75) << "as the operation keeps it";
}

TEST_F(VariableAxis, TheOptimisedAxisSetsItsFlagsByTheMaximumAndNominalLead)
{
    struct Row {
        double maxLead, lead; // degrees
        int maxFlag, nominalFlag;
    };
    // The limits lie at 88 and 0.1 degrees and both belong to the flagged side: a maximum lead of
    // 88 sets its flag while 88.001 and 89 do not, and a nominal lead of 0.1 sets its flag while
    // 0.0999 does not.
    const Row rows[] = {{88, 0.1, 1, 1}, {89, 0.1, 0, 1}, {2, 0.0999, 1, 0}, {88.001, 0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.maxLead);
        TAXDS_s axis = DriveAxis(100);
        // The data hold radians, so the boundary rows 88 and 0.1 reach the builder converted, and
        // rounding must not push them over the limit.
        axis.maxLead = row.maxLead * kToolAxisVariableRad;
        axis.lead = row.lead * kToolAxisVariableRad;
        Drive(30, &axis);
        CB::ToolAxisVariable* b = Make(0);
        EXPECT_EQ(b->GetMaximumLeadAngleType(), row.maxFlag);
        EXPECT_EQ(b->GetNominalLeadAngleType(), row.nominalFlag);
        b->cascade_destroy();
    }
}

TEST_F(VariableAxis, DirectionsThatCannotBeMadeReadAsNone)
{
    // A zero vector has no direction; the other two are a component far too large and one too
    // small to make a direction from.
    for (V3 zig : {V3{0, 0, 0}, V3{1e19, 0, 0}, V3{1e-12, 0, 0}}) {
        TAXPS_s record = Record(20);
        std::copy(zig.begin(), zig.end(), record.zigDirection);
        HOST_set_taxps(s, record);
        // Counted before Create, so the check below shows that no direction was even made and
        // dropped, rather than only that none is held.
        const int made = HOST_directions_made();
        CB::ToolAxisVariable* b = CB::ToolAxisVariableFactory::Create(s);
        EXPECT_EQ(b->GetZigVector(), NULL_TAG) << zig[0];
        EXPECT_EQ(HOST_directions_made(), made);
        b->cascade_destroy();
    }
    // Without an MCS directions hang at the origin.
    s->set_tag_value(59, NULL_TAG);
    // The same record type with its usual zig direction (1, 0, 0), so the direction can be made
    // and only its origin is in question.
    CB::ToolAxisVariable* b = Make(20);
    EXPECT_EQ(Origin(b->GetZigVector()), (V3{0, 0, 0}));
}

TEST_F(VariableAxis, AnOperationOfAnotherKindHasNoRecordToRead)
{
    // A plain operation rather than a contouring one, so there is neither a tool-axis record nor
    // drive data for the builder to use.
    OPR* o = f.operation("O", f.group("G2"));
    CB::ToolAxisVariable* b = CB::ToolAxisVariableFactory::Create(o);
    EXPECT_EQ(b->GetToolAxisType(), 5);
    EXPECT_EQ(b->GetInterpolateVectorBuilder(), nullptr);
    // Type 4 would write a vector, lead and tilt to a contouring operation; here the commit must
    // pass quietly and write nothing.
    b->SetToolAxisType(ToolAxisVariableType(4));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

// ---- refreshing one type

TEST_F(VariableAxis, UpdatingATypeReadsItsValuesAgainAndKeepsItsDirections)
{
    // Record 52 gives type 2, which holds both a point and a direction, so the test can see which
    // of them is replaced.
    CB::ToolAxisVariable* b = Make(52);
    const tag_t point = b->GetPoint(), vector = b->GetVector();
    // The record's type is now 0 while its values stay filled in. UpdateToolAxisType goes by the
    // type it is passed, not by the one in the record.
    TAXPS_s record = Record(0);
    record.point[0] = 9;
    record.lead = 0.4;
    HOST_set_taxps(s, record);

    b->UpdateToolAxisType(ToolAxisVariableType(2));
    EXPECT_NE(b->GetPoint(), point) << "a new point always";
    EXPECT_EQ(ToolAxisVariableCoordinates(b->GetPoint()), (V3{9, 2, 3}));
    EXPECT_EQ(b->GetVector(), vector) << "the direction held stays";
    EXPECT_EQ(b->GetToolAxisType(), 2) << "the type stays";

    // The direction held since type 2 is (0, 0, 1), while type 4 would read (0, 1, 0) from the
    // record. The tag stays the same because a direction already held is not replaced.
    b->UpdateToolAxisType(ToolAxisVariableType(4));
    EXPECT_EQ(b->GetVector(), vector);
    EXPECT_EQ(b->GetLeadAngle(), 0.4 * kToolAxisVariableDeg);
    // No zig or zag direction was held so far, so here both are made from the record.
    b->UpdateToolAxisType(ToolAxisVariableType(9));
    EXPECT_EQ(Vector(b->GetZigVector()), (V3{1, 0, 0}));
    EXPECT_EQ(Vector(b->GetZagVector()), (V3{0, -1, 0}));
    EXPECT_EQ(b->GetZagLead(), 1.0 * kToolAxisVariableDeg);

    // Types without values of their own change nothing.
    for (int t : {5, 6, 14, 20, 21, 22, 23, 24}) {
        // Comparing all attributes as text catches a changed value that the journal, which lists
        // only the calls made, would not show.
        const std::string before = ctest::Attributes(b);
        EXPECT_EQ(Fixture::journal_of([&] { b->UpdateToolAxisType(ToolAxisVariableType(t)); }), Lines{}) << t;
        EXPECT_EQ(ctest::Attributes(b), before) << t;
    }
}

TEST_F(VariableAxis, UpdatingTheDriveTypesReadsTheSurfaceAreaData)
{
    TAXDS_s axis = DriveAxis(22);
    Drive(30, &axis);
    // Record type 50 makes this a type 0 builder, so none of the drive's values were read when it
    // was made; they come in only through the updates below.
    CB::ToolAxisVariable* b = Make(50);
    b->UpdateToolAxisType(ToolAxisVariableType(19));
    // Type 19 reads the drive's own zig lead, 0.23, whereas type 18 takes the plain lead, 0.11.
    EXPECT_EQ(b->GetZigLead(), 0.23 * kToolAxisVariableDeg);
    EXPECT_EQ(b->GetZagAngle(), 0.31 * kToolAxisVariableDeg);
    EXPECT_EQ(Vector(b->GetZagVector()), (V3{0, 0, 1}));
    b->UpdateToolAxisType(ToolAxisVariableType(13));
    EXPECT_EQ(b->GetMinimumHeelClearanceDistance(), 2.5);
    // The maximum lead 0.16 is about 9.2 degrees, under the limit of 88, and the lead 0.11 is
    // about 6.3 degrees, over 0.1, so both flags are set.
    EXPECT_EQ(b->GetMaximumLeadAngleType(), 1);
    EXPECT_EQ(b->GetNominalLeadAngleType(), 1);

    // The swarf type starts the data's swarf at once, then reads the operation's settings.
    SCOPR_set_swarf_ruling_type(s, 2);
    EXPECT_EQ(Fixture::journal_of([&] { b->UpdateToolAxisType(ToolAxisVariableType(15)); }), Lines{"TAXDS_s::init_swarf(S.dpm, 1, 0)"});
    // The drive data changed from type 22 to 12 with no commit: for the swarf type the update
    // itself writes to the drive.
    EXPECT_EQ(DPMSA_ask_taxds(static_cast<DPMSA*>(SCOPR_ask_dpm(s)))->type, 12);
    EXPECT_EQ(b->GetRulingType(), 2);
}

TEST_F(VariableAxis, UpdatingAnInterpolatedTypeResetsItsBuilder)
{
    HOST_InterpolateItem item;
    item.point = HOST_create_point(1, 1, 1);
    item.vector = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    HOST_set_interpolate_defaults({item});
    CB::ToolAxisVariable* b = Make(0);
    // UpdateToolAxisType resets this builder in place, so the pointer stays good across the call.
    // UpdateData would replace the builder instead.
    CB::InterpolateAngle* part = b->GetInterpolateAnglePartBuilder();
    EXPECT_EQ(part->GetItemNumber(), 0);
    b->UpdateToolAxisType(ToolAxisVariableType(11));
    // The single default item is taken over by the angle builder of type 11 only; the vector
    // builder, which belongs to type 10, stays empty.
    EXPECT_EQ(part->GetItemNumber(), 1);
    EXPECT_EQ(b->GetInterpolateVectorBuilder()->GetItemNumber(), 0);
}

// ---- validation

TEST_F(VariableAxis, LeadAndTiltLimitsAreCheckedInOrder)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double lead, minLead, maxLead, tilt, minTilt, maxTilt;
        int error;
    };
    // A value that is no number is outside every range, and fails the check of its own range.
    const Row rows[] = {
        {10, 20, 30, 0, -1, 1, 3775805}, {31, 20, 30, 0, -1, 1, 3775805}, {20, 20, 30, 2, -1, 1, 3775806},
        {nan, 40, 30, 0, -1, 1, 3775805}, {25, 20, 30, nan, 2, 1, 3775806}, {20, 20, 20, 1, 1, 1, 0},
        {25, 40, 30, 0, -1, 1, 3775805}, {25, 20, 30, 0, 2, 1, 3775806},
    };
    // Record 11 gives type 6, the type with lead and tilt limits. One builder serves all rows, so
    // each row sets all six values.
    CB::ToolAxisVariable* b = Make(11);
    for (const Row& r : rows) {
        // Lead is checked before tilt and the limits themselves are allowed. With lead 20 in 20 to
        // 30 and tilt 2 in -1 to 1, the lead passes on its limit and the tilt gives 3775806. With
        // minimum lead 40 over maximum 30, no lead can pass and the result is 3775805.
        b->SetLeadAngle(r.lead);
        b->SetMinimumLeadAngle(r.minLead);
        b->SetMaximumLeadAngle(r.maxLead);
        b->SetTiltAngle(r.tilt);
        b->SetMinimumTiltAngle(r.minTilt);
        b->SetMaximumTiltAngle(r.maxTilt);
        EXPECT_EQ(b->validate_nothrow(), r.error) << r.lead << " " << r.tilt;
    }
}

TEST_F(VariableAxis, TheOptimisedAxisIsCheckedInOrder)
{
    struct Row {
        double heel;
        int maxFlag, nominalFlag;
        double maxLead, lead, tilt;
        bool smoothing;
        int error;
    };
    // The maximum lead is checked only with its flag on, so 1.5 fails with it and passes without.
    // With the nominal flag on, the lead must lie between 0 and the maximum, and then be at least
    // 0.1: -0.5 gives 3775811 from the first check, and 0.05 gives 3775814 from the later one.
    // Smoothing narrows the tilt: 89 fails, while -90 passes without it.
    const Row rows[] = {
        {0, 0, 0, 10, 5, 0, false, 3775809},      {1, 1, 0, 1.5, 5, 0, false, 3775810},
        {1, 0, 0, 1.5, 5, 0, false, 0},           {1, 1, 0, 88, 5, 0, false, 0},
        {1, 1, 0, 88.1, 5, 0, false, 3775810},    {1, 0, 1, 10, 11, 0, false, 3775811},
        {1, 0, 1, 10, -0.5, 0, false, 3775811},   {1, 0, 0, 10, 11, 0, false, 0},
        {1, 0, 0, 10, 5, 91, false, 3775812},     {1, 0, 0, 10, 5, -90, false, 0},
        {1, 0, 0, 10, 5, 89, true, 3775813},      {1, 0, 0, 10, 5, -88, true, 0},
        {1, 0, 1, 10, 0.05, 0, false, 3775814},   {1, 0, 1, 10, 0.1, 0, false, 0},
        {1, 0, 0, 10, 0.05, 0, false, 0},
    };
    CB::ToolAxisVariable* b = Make(0);
    // The type is set by hand because drive code 0 has no data that would lead to type 13.
    b->SetToolAxisType(ToolAxisVariableType(13));
    for (const Row& r : rows) {
        // All seven values are set for each row, so no row depends on what the one before it left
        // behind.
        b->SetMinimumHeelClearanceDistance(r.heel);
        b->SetMaximumLeadAngleType(r.maxFlag);
        b->SetNominalLeadAngleType(r.nominalFlag);
        b->SetMaximumLeadAngle(r.maxLead);
        b->SetLeadAngle(r.lead);
        b->SetTiltAngle(r.tilt);
        b->SetApplySmoothing(r.smoothing);
        EXPECT_EQ(b->validate_nothrow(), r.error) << r.heel << " " << r.maxLead << " " << r.lead << " " << r.tilt;
    }
}

TEST_F(VariableAxis, SwarfNeedsDriveSurfacesAndSmoothingNeedsLeadAndTilt)
{
    // A surface area drive with no surfaces yet, which is what the first swarf check must refuse.
    DPM* dpm = Drive(30);
    CB::ToolAxisVariable* b = Make(0);
    b->SetToolAxisType(ToolAxisVariableType(15));
    EXPECT_EQ(b->validate_nothrow(), 3775804);
    const double percentages[6] = {};
    // One entry in the list is enough to pass the check, and it may be a point.
    HOST_dpmsa_set_surfaces(static_cast<DPMSA*>(dpm), {HOST_create_point(0, 0, 0)}, percentages, 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    SCOPR_change_dpm(s, 20); // another drive: nothing to check
    EXPECT_EQ(b->validate_nothrow(), 0);

    b->SetToolAxisType(ToolAxisVariableType(16));
    // Lead 1 and tilt 89 both fail once smoothing is on, and the lead is reported first. Raising
    // the lead to 2 uncovers the tilt error 3775816, and tilt -88 then passes, so both limits are
    // inclusive.
    b->SetLeadAngle(1);
    b->SetTiltAngle(89);
    EXPECT_EQ(b->validate_nothrow(), 0) << "without smoothing";
    b->SetApplySmoothing(true);
    EXPECT_EQ(b->validate_nothrow(), 3775817);
    b->SetLeadAngle(2);
    EXPECT_EQ(b->validate_nothrow(), 3775816);
    b->SetTiltAngle(-88);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // Other types check nothing; a PARAM gone is 3775002, and nothing is written.
    b->SetToolAxisType(ToolAxisVariableType(4));
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Only the operation goes; the builder outlives it and has to notice that its target is gone.
    s->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775002);
    // Without validation the commit no longer raises the error, so it must find out by itself that
    // there is nothing to write to.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
}

// ---- commit

TEST_F(VariableAxis, ADisabledCommitLeavesRecordAndDriveDataAlone)
{
    TAXDS_s axis = DriveAxis(11);
    Drive(30, &axis);
    CB::ToolAxisVariable* b = Make(0);
    // Differs from the 0.11 radians in the drive data, so a commit that went through would change
    // the text compared below.
    b->SetLeadAngle(45);
    b->SetDisableCommit(true);
    // The text of the operation and of its drive is compared besides the journal, so a write that
    // leaves no journal line is noticed too.
    const std::string before = HOST_param_text(s, nullptr) + HOST_param_text(SCOPR_ask_dpm(s), nullptr);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{});
    EXPECT_EQ(HOST_param_text(s, nullptr) + HOST_param_text(SCOPR_ask_dpm(s), nullptr), before);
    b->UpdateData();
    EXPECT_FALSE(b->GetDisableCommit()) << "a refresh clears it";
}

TEST_F(VariableAxis, TheRecordGetsTheCallOfItsTypeInRadians)
{
    // Record 50 is used for its point: the rows for types 0 to 3 expect (1, 2, 3), and no point is
    // set below.
    CB::ToolAxisVariable* b = Make(50);
    // The rows are about which call each type makes, so no type's checks may stop the commit.
    b->SetSkipValidationOnCommit(true);
    const tag_t vector = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    const tag_t zig = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    b->SetVector(vector);
    // No zag direction is set on purpose, so type 9 shows that a missing direction is written as
    // (0, 0, 0).
    b->SetZigVector(zig);
    // The setters take degrees and the journal shows radians, so 10 appears as 0.1745329252.
    b->SetLeadAngle(10);
    b->SetTiltAngle(20);
    b->SetMaximumLeadAngle(30);
    b->SetMinimumLeadAngle(5);
    b->SetMaximumTiltAngle(40);
    b->SetMinimumTiltAngle(-40);
    b->SetZigLead(3);
    b->SetZigTilt(4);
    b->SetZigAngle(90);
    b->SetZagLead(6);
    b->SetZagTilt(7);
    b->SetZagAngle(8);
    struct Row {
        int type;
        Lines journal;
    };
    // Types 0 and 2 write 1 where types 1 and 3 write 0. Types 0 and 1 write no direction although
    // the builder holds one. Types 21 to 24 write back the record types 60, 81, 83 and 82 they are
    // read from. Type 13 belongs to the drive, so the record is only reset.
    const Row rows[] = {
        {0, {"TAXPS_s::set_point_axis(S, 1, (1, 2, 3), none)"}},
        {1, {"TAXPS_s::set_point_axis(S, 0, (1, 2, 3), none)"}},
        {2, {"TAXPS_s::set_point_axis(S, 1, (1, 2, 3), (0, 1, 0))"}},
        {3, {"TAXPS_s::set_point_axis(S, 0, (1, 2, 3), (0, 1, 0))"}},
        {4, {"TAXPS_s::set_vector_lead_tilt(S, (0, 1, 0), 0.1745329252, 0.3490658504)"}},
        {5, {"TAXPS_s::set_default_axis(S)"}},
        {6, {"TAXPS_s::set_lead_tilt_limits(S, 0.1745329252, 0.3490658504, 0.5235987756, 0.0872664626, "
             "0.6981317008, -0.6981317008)"}},
        {7, {"TAXPS_s::set_zig_axis(S, 1, (1, 0, 0), 3, 4, 1.570796327)"}},
        {8, {"TAXPS_s::set_zig_axis(S, 0, (1, 0, 0), 0.05235987756, 0.06981317008, 1.570796327)"}},
        {9, {"TAXPS_s::set_zig_zag_axis(S, (1, 0, 0), 0.05235987756, 0.06981317008, 1.570796327, (0, 0, 0), "
             "0.1047197551, 0.1221730476, 0.1396263402)"}},
        {21, {"TAXPS_s::set_type(S, 60)"}},
        {22, {"TAXPS_s::set_type(S, 81)"}},
        {23, {"TAXPS_s::set_type(S, 83)"}},
        {24, {"TAXPS_s::set_type(S, 82)"}},
        {13, {"TAXPS_s::reset_axis(S)"}},
    };
    for (const Row& row : rows) {
        b->SetToolAxisType(ToolAxisVariableType(row.type));
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), row.journal) << row.type;
    }
    // Exact radians, and the zig lead and tilt of type 7 as they stand.
    b->SetToolAxisType(ToolAxisVariableType(4));
    b->CommitTo();
    // The journal prints a limited number of digits; this compares the stored values exactly.
    EXPECT_EQ(Held().lead, 10 * kToolAxisVariableRad);
    EXPECT_EQ(Held().tilt, 20 * kToolAxisVariableRad);
    b->SetToolAxisType(ToolAxisVariableType(7));
    b->CommitTo();
    EXPECT_EQ(Held().zigLead, 3);
    EXPECT_EQ(Held().zigTilt, 4);
    EXPECT_EQ(Held().zigAngle, 90 * kToolAxisVariableRad);
    b->SetToolAxisType(ToolAxisVariableType(8));
    b->CommitTo();
    // Type 8 puts its zig lead and tilt into the record's plain lead and tilt, the fields it reads
    // them from, so a commit and a refresh agree.
    EXPECT_EQ(Held().lead, 3 * kToolAxisVariableRad);
    EXPECT_EQ(Held().tilt, 4 * kToolAxisVariableRad);
}

TEST_F(VariableAxis, TheSurfaceAreaDataGetTheCallOfTheirType)
{
    TAXDS_s axis = DriveAxis(11);
    Drive(30, &axis);
    CB::ToolAxisVariable* b = Make(0);
    b->SetZigVector(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    b->SetMinimumHeelClearanceDistance(2.5);
    b->SetMaximumLeadAngle(30);
    b->SetLeadAngle(10);
    b->SetTiltAngle(20);
    b->SetMinimumLeadAngle(5);
    b->SetMaximumTiltAngle(40);
    b->SetMinimumTiltAngle(-40);
    b->SetApplySmoothing(true);
    b->SetZigLead(3);
    b->SetZigTilt(4);
    b->SetZigAngle(90);
    b->SetRulingType(2);
    b->SetSwarfTiltAngle(12.5);
    // Needed for type 15: this drive has no surfaces, so validation would stop the commit with
    // 3775804.
    b->SetSkipValidationOnCommit(true);
    struct Row {
        int type;
        Lines journal;
    };
    // For types 13 to 20 the operation's record is reset first and the values then go to the drive
    // data, or for type 15 to the operation's swarf settings. Type 17 writes its zig lead and tilt
    // as 3 and 4, unconverted, while type 18 converts them. Type 5 gives the record its default
    // axis and resets the drive data.
    const Row rows[] = {
        {13, {"TAXPS_s::reset_axis(S)", "TAXDS_init_optimized(S.dpm, 2.5, 0.5235987756, 0.1745329252, 0.3490658504, 1)"}},
        {14, {"TAXPS_s::reset_axis(S)", "TAXDS_s::set_default_axis(S.dpm)"}},
        {15, {"TAXPS_s::reset_axis(S)", "SCOPR_set_swarf_ruling_type(S, 2)", "SCOPR_set_swarf_tilt_angle(S, 12.5)"}},
        {16, {"TAXPS_s::reset_axis(S)", "TAXDS_s::set_lead_tilt_limits(S.dpm, 0.1745329252, 0.3490658504, "
                                        "0.5235987756, 0.0872664626, 0.6981317008, -0.6981317008, 1)"}},
        {17, {"TAXPS_s::reset_axis(S)", "TAXDS_s::set_zig_axis(S.dpm, 1, (1, 0, 0), 3, 4, 1.570796327)"}},
        {18, {"TAXPS_s::reset_axis(S)",
              "TAXDS_s::set_zig_axis(S.dpm, 0, (1, 0, 0), 0.05235987756, 0.06981317008, 1.570796327)"}},
        {20, {"TAXPS_s::reset_axis(S)", "TAXDS_s::reset_axis(S.dpm)"}},
        {5, {"TAXPS_s::set_default_axis(S)", "TAXDS_s::reset_axis(S.dpm)"}},
    };
    for (const Row& row : rows) {
        b->SetToolAxisType(ToolAxisVariableType(row.type));
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), row.journal) << row.type;
    }
    // Committed once more for the stored values: builder type 13 is kept as data type 100, the
    // pairing the builder also reads by.
    b->SetToolAxisType(ToolAxisVariableType(13));
    b->CommitTo();
    const TAXDS_s* held = DPMSA_ask_taxds(static_cast<DPMSA*>(SCOPR_ask_dpm(s)));
    EXPECT_EQ(held->type, 100);
    EXPECT_EQ(held->maxLead, 30 * kToolAxisVariableRad);
    EXPECT_EQ(held->heelClearance, 2.5);
    EXPECT_EQ(SCOPR_ask_swarf_tilt_angle(s), 12.5) << "unconverted";

    // The curve drive's data are reset by every type but the interpolated ones; other drives get nothing.
    Drive(20);
    b->SetToolAxisType(ToolAxisVariableType(16));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"TAXPS_s::reset_axis(S)", "TAXDS_s::reset_axis(S.dpm)"}));
    // Drive 70 has no tool-axis data to reset, so only the operation's record is touched.
    Drive(70);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"TAXPS_s::reset_axis(S)"}));
}

TEST_F(VariableAxis, AnUndoneCommitLeavesRecordAndDriveDataAsBefore)
{
    // Data type 22 makes the builder type 19, the value expected again after each undo.
    TAXDS_s axis = DriveAxis(22);
    Drive(30, &axis);
    CB::ToolAxisVariable* b = Make(0);
    // The swarf settings are added by hand so that the undo of type 15, which writes them to the
    // operation, is checked whatever the parameter text shows.
    auto state = [&] {
        return HOST_param_text(s, nullptr) + HOST_param_text(SCOPR_ask_dpm(s), nullptr) +
               std::to_string(SCOPR_ask_swarf_ruling_type(s)) + std::to_string(SCOPR_ask_swarf_tilt_angle(s));
    };
    const std::string before = state();
    // Types 13, 15, 16 and 19 commit through a surface area drive, and type 9 writes the zig and
    // zag values to the operation's record.
    for (int t : {13, 15, 16, 19, 9}) {
        // The mark comes before the setters, so the undo takes back the builder's own values as
        // well as the commit. Each pass therefore starts from the same state.
        UNDO_PYX_mark_t mark = f.mark();
        b->SetToolAxisType(ToolAxisVariableType(t));
        b->SetSkipValidationOnCommit(true);
        b->SetMinimumHeelClearanceDistance(4);
        b->SetZagLead(17);
        b->SetSwarfTiltAngle(3);
        b->CommitTo();
        f.undo_to(mark);
        EXPECT_EQ(state(), before) << t;
        EXPECT_EQ(b->GetToolAxisType(), 19);
    }
}

TEST_F(VariableAxis, AnInterpolatedTypeCommitsItsBuilderWithTheSkipFlag)
{
    // Drive 20 without tool-axis data is enough here, as the interpolated type is set by hand.
    HOST_set_dpm_type(s, 20);
    CB::ToolAxisVariable* b = Make(0);
    b->SetToolAxisType(ToolAxisVariableType(12));
    // Type 12 goes with the builder whose interpolate type is 2; the part builder, for type 11,
    // has 1.
    EXPECT_EQ(b->GetInterpolateAngleDriveBuilder()->GetInterpolateType(), 2);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"TAXPS_s::reset_axis(S)", "IToolAxisInterpolate::WriteToOperation(S)"}));
    // The flag was set only on the axis, so finding it here shows that the commit handed it on to
    // the builder it committed.
    EXPECT_TRUE(b->GetInterpolateAngleDriveBuilder()->CanSkipValidationOnCommit());
    HOST_InterpolateWritten written;
    ASSERT_TRUE(HOST_interpolate_written(s, &written));
    EXPECT_EQ(written.type, 2);
}

// ---- the interpolation builders made anew

TEST_F(VariableAxis, BuildersARefreshReplacedStayUsableUntilTheAxisGoesAndAreNeverCommitted)
{
    // Made before the live objects are counted, so they belong to the count the test must return
    // to at the end.
    const tag_t point = HOST_create_point(1, 1, 1), up = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    const int live = HOST_live_object_count();
    HOST_set_dpm_type(s, 20);
    CB::ToolAxisVariable* b = Make(0);
    CB::InterpolateVector* vector = b->GetInterpolateVectorBuilder();
    CB::InterpolateAngle* part = b->GetInterpolateAnglePartBuilder();
    CB::InterpolateAngle* drive = b->GetInterpolateAngleDriveBuilder();
    // Tags are kept because the pointers cannot be used once the axis is destroyed; a tag can
    // still be looked up and then gives null.
    const tag_t tags[] = {vector->ask_tag(), part->ask_tag(), drive->ask_tag()};

    // Each refresh makes three new builders and keeps the three it replaces, so after two there
    // are 3 + 2 * 3 = 9 alive. The old ones still being alive is also why the new pointers cannot
    // repeat the old addresses.
    b->UpdateData();
    b->UpdateData();
    EXPECT_NE(b->GetInterpolateVectorBuilder(), vector);
    EXPECT_NE(b->GetInterpolateAnglePartBuilder(), part);
    EXPECT_NE(b->GetInterpolateAngleDriveBuilder(), drive);
    EXPECT_EQ(HOST_live_objects(CB::ToolAxisInterpolateClassId).size(), 9u);
    // Still usable: an item added to the old vector builder stays its own.
    ASSERT_TRUE(vector->Add(0, point, up, 0));
    EXPECT_EQ(part->GetInterpolateType(), 1);

    // Type 10 commits the vector builder, the kind whose retired copy has just been given an item.
    b->SetToolAxisType(ToolAxisVariableType(10));
    b->CommitTo();
    HOST_InterpolateWritten written;
    ASSERT_TRUE(HOST_interpolate_written(s, &written));
    EXPECT_TRUE(written.items.empty()) << "the current builder's data, not the retired one's";

    // Destroys the retired builders together with the current ones, so pointers obtained before a
    // refresh are good only up to here.
    b->cascade_destroy();
    for (tag_t t : tags)
        EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr);
    EXPECT_TRUE(HOST_live_objects(CB::ToolAxisInterpolateClassId).empty());
    EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    UPDATE_do_update(); // the points and directions it made
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(VariableAxis, AnUndoPutsRetiredBuildersBackAndEachGoesOnce)
{
    // With one refresh the builders put back were retired by the last refresh; with two they were
    // retired earlier, and the set made in between has to go as well.
    for (int refreshes : {1, 2}) {
        SCOPED_TRACE(refreshes);
        CB::ToolAxisVariable* b = Make(0);
        CB::InterpolateVector* vector = b->GetInterpolateVectorBuilder();
        CB::InterpolateAngle* part = b->GetInterpolateAnglePartBuilder();
        const std::string before = ctest::Attributes(b);
        // Set after the axis is made, so the undo takes back the refreshes but not the axis
        // itself.
        UNDO_PYX_mark_t mark = f.mark();
        for (int i = 0; i < refreshes; ++i)
            b->UpdateData();
        f.undo_to(mark);
        EXPECT_EQ(b->GetInterpolateVectorBuilder(), vector);
        EXPECT_EQ(b->GetInterpolateAnglePartBuilder(), part);
        EXPECT_EQ(ctest::Attributes(b), before);
        // A refresh after the undo retires the ones put back a second time.
        b->UpdateData();
        // The builders put back have now been retired twice, once before the undo and once after,
        // yet each may be destroyed only once.
        b->cascade_destroy();
        UNDO_PYX_delete_to_mark(mark, nullptr); // what the undo took away goes with the log
        EXPECT_TRUE(HOST_live_objects(CB::ToolAxisInterpolateClassId).empty());
        EXPECT_EQ(HOST_interpolate_data_alive(), 0);
    }
}

// ---- setters and texts

TEST_F(VariableAxis, EverySetterIsUndoneToTheMark)
{
    // Record 22 gives type 9, which holds both a zig and a zag direction, so clearing the zag one
    // below is a real change.
    CB::ToolAxisVariable* b = Make(22);
    const std::string before = ctest::Attributes(b);
    UNDO_PYX_mark_t mark = f.mark();
    // Nearly every number differs, so a setter that writes into another's field or is not undone
    // shows in the text.
    b->SetLeadAngle(1), b->SetMinimumLeadAngle(2), b->SetMaximumLeadAngle(3), b->SetTiltAngle(4);
    b->SetMinimumTiltAngle(5), b->SetMaximumTiltAngle(6), b->SetMinimumHeelClearanceDistance(7);
    b->SetMaximumLeadAngleType(8), b->SetNominalLeadAngleType(9), b->SetNominalLeadAngle(10);
    b->SetSwarfTiltAngle(11), b->SetApplySmoothing(true), b->SetRulingType(12), b->SetZigAngle(13);
    b->SetZigVector(HOST_create_direction({0, 0, 0}, {1, 0, 0})), b->SetZigLead(14), b->SetZigTilt(15);
    b->SetZagAngle(16), b->SetZagVector(NULL_TAG), b->SetZagLead(17), b->SetZagTilt(18);
    // The update to type 9 reads the record's values over some of those just set, so the undo has
    // to step back through two changes of the same value.
    b->SetDisableCommit(true), b->SetToolAxisType(ToolAxisVariableType(10)), b->UpdateToolAxisType(ToolAxisVariableType(9));
    b->SetPoint(NULL_TAG);
    // Without this check the last comparison would also pass if the setters did nothing.
    EXPECT_NE(ctest::Attributes(b), before);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
}

TEST_F(VariableAxis, NamesAndErrorTexts)
{
    auto e = mtest::Raised([] { CB::ToolAxisVariableFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "ToolAxisVariable class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_ToolAxisVariable");
    // The refused creation must not leave a half-made builder behind.
    EXPECT_TRUE(HOST_live_objects(CB::ToolAxisVariableClassId).empty());
    // The caller owns the returned name and must release it with SM_free.
    char* name = Make(0)->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.ToolAxisVariable");
    SM_free(name);
}
