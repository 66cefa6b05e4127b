// Engage and retract components of planar milling and surface contouring: how item 6100 reads as a move type,
// what each move type writes after its code and in which order, what each checks, and the plane item.
#include "corvane/items.hpp"
#include "corvane/ncm.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_SmartPlaneCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using EngretItems = std::vector<int>;
using mtest::Fixture;
using EngretPlanar = CB::NcmPlanarEngRetBuilder;
using EngretSc = CB::NcmScEngRetBuilder;

// An operation with its default moves (kind 0, which inherit from nothing) and its initial moves (kind 1, which
// inherit from the default ones).
struct EngretMoves {
    // Members initialise in the order they are declared, so the fixture has to stay first: the
    // three pointers below are all obtained through it.
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    Cam::EngRetData* own = o->ask_ncm(0)->GetEngageClosed();    // "O.ncm0.engage_closed"
    // This data inherits from `own`, so a test can give an item to `own` and see it arrive here as
    // an inherited one, or set it here to make it local.
    Cam::EngRetData* initial = o->ask_ncm(1)->GetEngageClosed(); // "O.ncm1.engage_closed"
};

// The item of each journal line, a run of lines on one item counted once.
EngretItems EngretItemsOf(const Lines& lines)
{
    EngretItems items;
    for (const std::string& line : lines) {
        // The item is the second argument of a journal line. In "set_int(O.ncm0.engage_closed,
        // 6100, 2010)" the text after the first ", " is "6100, 2010)", and atoi stops at the next
        // comma, giving 6100. A line with a single argument, such as
        // "reset_to_inherited(O.ncm1.engage_closed)", has no ", " and counts as item 0.
        const std::size_t comma = line.find(", ");
        const int item = comma == std::string::npos ? 0 : std::atoi(line.c_str() + comma + 2);
        // Neighbours alone are merged: 6100, 6100, 6102 gives {6100, 6102}, while an item that
        // comes back after another one is listed again. The order of the writes is therefore kept,
        // but not how many lines each took.
        if (items.empty() || items.back() != item)
            items.push_back(item);
    }
    return items;
}

// Commits the builder and keeps just the order of items. Values and call names are dropped, so
// tests that care about those compare the journal lines themselves.
EngretItems EngretCommit(CB::CamBaseBuilder* b) { return EngretItemsOf(Fixture::journal_of([&] { b->CommitTo(); })); }

// Rebuilds a journal line as text for an exact comparison, so the spacing and the ", " separators
// have to match the journal. The value comes in already formatted, because not all values are
// integers.
std::string Line(const char* call, const char* object, int item, const std::string& value)
{
    return std::string(call) + "(" + object + ", " + std::to_string(item) + ", " + value + ")";
}

// Every value the move types write has a value of its own, so that each commit shows in the journal.
void Edit(EngretPlanar* b)
{
    for (CB::InheritableDoubleBuilder* v : std::initializer_list<CB::InheritableDoubleBuilder*>{
             static_cast<CB::InheritableDoubleBuilder*>(b->GetLengthBuilder()), b->GetHeightBuilder(),
          b->GetRadiusBuilder(), b->GetDiameterBuilder(), b->GetHelicalRampAngleBuilder(),
          b->GetMinClearanceBuilder(), b->GetEffectDistBuilder(), b->GetMinRampLengthBuilder(),
          b->GetMaxWidthBuilder()})
        v->SetValue(3);
    b->SetVector(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
    b->SetPlane(HOST_create_plane({0, 0, 5}, {0, 0, 1}));
    // The array is a local, and its length of 1 is passed separately; the two have to be kept in
    // step if points are added.
    const tag_t points[] = {HOST_create_point(1, 2, 3)};
    b->SetPoints(1, points);
}

TEST(NcmPlanarEngRet, EachMoveTypeWritesItsCodeAndThenItsValuesInOrder)
{
    // Types 0 and 8 have no row because they write no code at all; their commit is a reset, which
    // the next test covers.
    struct Case {
        int type;
        int code;
        EngretItems after; // the items written after the code
    };
    // A closed-area engage measured from a plane: the height block writes where from and the plane.
    const Case cases[] = {
        {1, 2010, {}},
        {2, 2000, {}},
        {3, 500, {6108, 6125, 6102, 6129, 6117, 6119, 224}},
        {4, 600, {6125, 6102, 6129, 6117, 6118, 6103, 6119, 224}},
        {5, 610, {1341, 6102, 6129, 6117, 6118, 6103, 6119, 224}},
        {6, 200, {6101, 6105, 1341, 6102, 6119, 6109}},
        {7, 400, {6106, 6107, 6102, 6119, 6109, 6110}},
        {9, 131, {6112, 6120, 6106, 6111, 6102}},
        {10, 111, {6102, 6129, 6117}},
        {11, 110, {6104, 6101, 6102}},
        {12, 133, {6117, 6105, 1341}},
        {13, 132, {6104, 6117}},
        {14, 0, {}},
        {15, 120, {6101, 6105, 1341, 6102, 6119, 6109}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        // The host is emptied before the fixture is built, so items written by the previous type
        // cannot change this journal. The order matters: the fixture's objects have to be created
        // in the fresh host.
        HOST_reset();
        EngretMoves m;
        EngretPlanar* b = CB::NcmPlanarEngRetBuilderFactory::Create(m.own, EngretPlanar::ClosedAreaEngage);
        // Every value is edited whatever the type, so what turns up in the journal depends on the
        // type and not on which values happened to change. Type 2, for example, must write its
        // code 2000 and leave all these edits out.
        Edit(b);
        b->SetEngRetHeightFrom(CB::JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_plane);
        b->SetEngRetType(c.type);
        Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        // This has to stop the test rather than just record a failure, since front() on an empty
        // vector is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), Line("set_int", "O.ncm0.engage_closed", 6100, std::to_string(c.code)));
        EngretItems after = EngretItemsOf(lines);
        // The first entry is 6100, already checked with its value above. Removing it leaves what
        // follows the code: for type 10, {6100, 6102, 6129, 6117} becomes {6102, 6129, 6117}.
        after.erase(after.begin());
        EXPECT_EQ(after, c.after);
    }
}

TEST(NcmPlanarEngRet, AnInheritedCodeIsTypeZeroAndTypesWithoutCodesResetTheData)
{
    EngretMoves m;
    m.initial->set_real(6105, 30); // a value of its own, which the reset takes away
    EngretPlanar* b = CB::NcmPlanarEngRetBuilderFactory::Create(m.initial, EngretPlanar::OpenAreaEngage);
    // The initial data has a local 6105 but no code of its own, and the missing code is what makes
    // this type 0.
    EXPECT_EQ(b->GetEngRetType(), 0);
    EXPECT_EQ(b->ValidateEngage(), 0);
    // The host is not reset between passes. The local 6105 is gone after the first one, yet the
    // later passes must still journal the same single reset line, so the reset does not depend on
    // there being anything to take away.
    for (int type : {0, 8, 16, -1}) {
        SCOPED_TRACE("type " + std::to_string(type));
        b->SetEngRetType(type);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{"reset_to_inherited(O.ncm1.engage_closed)"});
        EXPECT_FALSE(m.initial->has_local_value(6105));
    }
    // A type beyond the list still commits as a reset, but both checks refuse it. The retract
    // number is the engage number plus 50: 3875100 becomes 3875150.
    b->SetEngRetType(16);
    EXPECT_EQ(b->ValidateEngage(), 3875100);
    EXPECT_EQ(b->ValidateRetract(), 3875150);
    b->SetEngRetType(2);
    // The code is given to the data inherited from, so the initial data now inherits exactly the
    // 2000 it is about to write. The commit must not skip the write because the values agree: it
    // writes -1 first and then 2000.
    m.own->set_int(6100, 2000);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(O.ncm1.engage_closed, 6100, -1)", "set_int(O.ncm1.engage_closed, 6100, 2000)"}))
        << "over an inherited code, even the inherited one, the code becomes the data's own";
}

TEST(NcmPlanarEngRet, CodesReadAsTheirTypes)
{
    // Reading and writing are not mirror images. Code 410 reads as type 8, although committing
    // type 8 resets the data instead of writing 410. An unlisted code such as 999 reads as type 0,
    // the same as an inherited one.
    const std::pair<int, int> cases[] = {{2010, 1}, {2000, 2}, {500, 3}, {600, 4}, {610, 5},  {200, 6},
                                         {400, 7},  {410, 8},  {131, 9}, {111, 10}, {110, 11}, {133, 12},
                                         {132, 13}, {0, 14},   {120, 15}, {999, 0}, {-1, 0}};
    for (auto [code, type] : cases) {
        SCOPED_TRACE("code " + std::to_string(code));
        HOST_reset();
        EngretMoves m;
        // The code is set on the initial data itself, which makes it local; left inherited, it
        // would read as type 0 whatever its value.
        m.initial->set_int(6100, code);
        EXPECT_EQ(CB::NcmPlanarEngRetBuilderFactory::Create(m.initial, EngretPlanar::Retract)->GetEngRetType(), type);
    }
}

TEST(NcmPlanarEngRet, ChecksOfEachMoveType)
{
    struct Case {
        const char* name;
        int type;
        std::function<void(EngretPlanar*)> edit;
        // The number expected from ValidateEngage, 0 for a pass. Where several things are wrong
        // the first check decides: type 9 with no points and a radius of -1 gives the radius
        // number 3875104, not 3875111 for the points.
        int engage;
    };
    // Turns a getter into an edit that sets that value to -1. The getter runs later, on the
    // builder of the case, so the table can be built before any builder exists.
    auto bad = [](auto get) { return [get](EngretPlanar* b) { get(b)->SetValue(-1); }; };
    const Case cases[] = {
        {"helical, all good", 3, [](EngretPlanar*) {}, 0},
        {"helical diameter", 3, bad([](EngretPlanar* b) { return b->GetDiameterBuilder(); }), 3875105},
        {"helical ramp angle of 0", 3, [](EngretPlanar* b) { b->GetHelicalRampAngleBuilder()->SetValue(0); }, 3875102},
        {"helical ramp angle of 90", 4, [](EngretPlanar* b) { b->GetHelicalRampAngleBuilder()->SetValue(90); }, 3875102},
        {"helical height", 3, bad([](EngretPlanar* b) { return b->GetHeightBuilder(); }), 3875107},
        {"helical minimum clearance", 3, bad([](EngretPlanar* b) { return b->GetMinClearanceBuilder(); }), 3875141},
        {"helical minimum ramp length", 3, bad([](EngretPlanar* b) { return b->GetMinRampLengthBuilder(); }), 3875142},
        {"helical from a plane without one", 3,
         [](EngretPlanar* b) { b->SetEngRetHeightFrom(CB::JA_NCM_PLANAR_ENG_RET_BUILDER_measure_height_from_plane); },
         3875112},
        {"helical diameter below the minimum ramp length, one intent", 3,
         [](EngretPlanar* b) {
             // Both values have the same intent here, so they can be compared as they stand: 4 is
             // below 5 and the check fails with 3875143.
             b->GetDiameterBuilder()->SetValue(4);
             b->GetMinRampLengthBuilder()->SetValue(5);
         },
         3875143},
        {"helical diameter below the minimum ramp length, two intents", 3,
         [](EngretPlanar* b) {
             b->GetDiameterBuilder()->SetValue(4);
             b->GetMinRampLengthBuilder()->SetValue(5);
             // One value is now a percentage of the tool and the other is not, so 4 and 5 are no
             // longer in the same unit. The comparison is left out and the check passes.
             b->GetMinRampLengthBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
         },
         0},
        {"helical diameter within the tolerance of the ramp length", 3,
         [](EngretPlanar* b) {
             // The diameter falls short of 5 by 1e-11, which the comparison has to forgive. An
             // exact less-than would give 3875143 here.
             b->GetDiameterBuilder()->SetValue(5 - 1e-11);
             b->GetMinRampLengthBuilder()->SetValue(5);
         },
         0},
        {"ramp on shape maximum width", 4, bad([](EngretPlanar* b) { return b->GetMaxWidthBuilder(); }), 3875140},
        {"ramp on lines", 5, [](EngretPlanar*) {}, 3875100},
        {"linear length", 6, bad([](EngretPlanar* b) { return b->GetLengthBuilder(); }), 3875106},
        {"linear relative length", 15, bad([](EngretPlanar* b) { return b->GetLengthBuilder(); }), 3875106},
        {"arc radius", 7, bad([](EngretPlanar* b) { return b->GetRadiusBuilder(); }), 3875104},
        {"arc normal", 8, [](EngretPlanar*) {}, 3875100},
        {"points without points", 9, [](EngretPlanar*) {}, 3875111},
        {"points with a bad radius first", 9, bad([](EngretPlanar* b) { return b->GetRadiusBuilder(); }), 3875104},
        {"points, effective distance not used", 9,
         [](EngretPlanar* b) {
             const tag_t p[] = {HOST_create_point(0, 0, 0)};
             b->SetPoints(1, p);
             // The distance is just as bad as in the next case, but its use is not switched on, so
             // it must not be checked. A point is supplied so that the missing-points check does
             // not answer first.
             b->GetEffectDistBuilder()->SetValue(-1);
         },
         0},
        {"points, effective distance used", 9,
         [](EngretPlanar* b) {
             const tag_t p[] = {HOST_create_point(0, 0, 0)};
             b->SetPoints(1, p);
             b->SetUseEffectDist(true);
             b->GetEffectDistBuilder()->SetValue(-1);
         },
         3875108},
        {"plunge height", 10, bad([](EngretPlanar* b) { return b->GetHeightBuilder(); }), 3875107},
        {"vector without one", 11, [](EngretPlanar*) {}, 3875110},
        {"angle and plane without a plane", 12, [](EngretPlanar*) {}, 3875112},
        {"vector and plane without a plane", 13,
         [](EngretPlanar* b) { b->SetVector(HOST_create_direction({0, 0, 0}, {1, 0, 0})); }, 3875112},
        {"none", 14, bad([](EngretPlanar* b) { return b->GetHeightBuilder(); }), 0},
        {"same as the open area", 1, bad([](EngretPlanar* b) { return b->GetHeightBuilder(); }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        EngretMoves m;
        m.own->set_real(6125, 15); // an acceptable helical ramp angle
        EngretPlanar* b = CB::NcmPlanarEngRetBuilderFactory::Create(m.own, EngretPlanar::ClosedAreaEngage);
        // The type is set before the edit, and the table's edits leave it alone, so each case is
        // checked under the type in its row.
        b->SetEngRetType(c.type);
        c.edit(b);
        EXPECT_EQ(b->ValidateEngage(), c.engage);
        // A retract runs into the same failures under numbers 50 higher, for instance 3875105 for
        // the diameter becomes 3875155. A pass stays 0, which is why the offset is not simply
        // added.
        EXPECT_EQ(b->ValidateRetract(), c.engage ? c.engage + 50 : 0);
    }
}

TEST(NcmPlanarEngRet, ARetractWithABadMinimumClearanceReportsTheFromPointsNumber)
{
    EngretMoves m;
    EngretPlanar* b = CB::NcmPlanarEngRetBuilderFactory::Create(m.own, EngretPlanar::Retract);
    b->SetEngRetType(6);
    // A minimum clearance of -1 gives 3875141 on a helical engage; the linear retract here answers
    // with that number plus 50, 3875191.
    b->GetMinClearanceBuilder()->SetValue(-2);
    EXPECT_EQ(b->ValidateRetract(), 3875191);
}

TEST(NcmPlanarEngRet, OnlyAClosedAreaEngageWritesWhereItsHeightIsMeasuredFrom)
{
    for (auto context : {EngretPlanar::OpenAreaEngage, EngretPlanar::ClosedAreaEngage, EngretPlanar::InitialOpenAreaEngage,
                         EngretPlanar::InitialClosedAreaEngage, EngretPlanar::Retract, EngretPlanar::FinalRetract}) {
        SCOPED_TRACE("context " + std::to_string(context));
        HOST_reset();
        EngretMoves m;
        m.own->set_int(6129, 7); // reads as 1
        EngretPlanar* b = CB::NcmPlanarEngRetBuilderFactory::Create(m.own, context);
        EXPECT_EQ(b->GetEngRetHeightFrom(), 1);
        b->SetEngRetType(10);
        b->GetHeightBuilder()->SetValue(2);
        // The context passed to Create decides this, not the data: all six contexts run on the
        // same closed-area data, and the two closed-area engages alone count as closed.
        const bool closed = context == EngretPlanar::ClosedAreaEngage || context == EngretPlanar::InitialClosedAreaEngage;
        EXPECT_EQ(b->IsContextClosedEngage(), closed);
        EXPECT_EQ(EngretCommit(b), closed ? (EngretItems{6100, 6102, 6129}) : (EngretItems{6100, 6102}));
        // Nobody sets the height reference in this test. A closed-area engage still writes back
        // what the builder read, so the stored 7 becomes 1; in the other contexts item 6129 is not
        // touched and keeps its 7.
        EXPECT_EQ(m.own->ask_int(6129), closed ? 1 : 7);
    }
}

TEST(NcmPlanarEngRet, HeightFromReadsAsZeroTwoOrOne)
{
    // Just 0 and 2 keep their value; anything else, negative numbers included, falls back to 1.
    // The first pair names its type so that the plain braces after it can convert to it.
    for (auto [item, from] : {std::pair{0, 0}, {2, 2}, {1, 1}, {3, 1}, {-4, 1}}) {
        HOST_reset();
        EngretMoves m;
        m.own->set_int(6129, item);
        EXPECT_EQ(CB::NcmPlanarEngRetBuilderFactory::Create(m.own, EngretPlanar::ClosedAreaEngage)->GetEngRetHeightFrom(),
                  from)
            << item;
    }
}

TEST(NcmPlanarEngRet, PointsOfTheDataOwnAreReadAndClearedByAnyOtherType)
{
    EngretMoves m;
    const tag_t points[] = {HOST_create_point(1, 0, 0), HOST_create_point(2, 0, 0)};
    // Set on `own` alone: local for one builder below and inherited for the other, so the same two
    // points test both cases.
    m.own->set_tag_array(6112, 2, points);
    EngretPlanar* inherits = CB::NcmPlanarEngRetBuilderFactory::Create(m.initial, EngretPlanar::ClosedAreaEngage);
    EngretPlanar* own = CB::NcmPlanarEngRetBuilderFactory::Create(m.own, EngretPlanar::ClosedAreaEngage);

    // Starts at -1 so that a count of 0 can be told from one that was not filled in.
    int count = -1;
    tag_t* tags = nullptr;
    own->GetPoints(&count, &tags);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(tags[0], points[0]);
    EXPECT_EQ(tags[1], points[1]);
    // The caller owns the array that GetPoints returns and has to free it. The pointer is stale
    // until the next call, which must overwrite it with null even though there are no points to
    // return.
    SM_free(tags);
    inherits->GetPoints(&count, &tags);
    EXPECT_EQ(count, 0) << "inherited points are not the data's own";
    EXPECT_EQ(tags, nullptr);

    inherits->SetEngRetType(6);
    EXPECT_EQ(EngretCommit(inherits), (EngretItems{6100, 6101, 6105, 1341, 6102, 6119, 6109})) << "inherited points stay";
    // Type 9 is the move type that uses the points, so its commit keeps both. The change to type
    // 14 below writes the code first and then an empty array over them.
    own->SetEngRetType(9);
    EXPECT_EQ(EngretCommit(own).front(), 6100);
    EXPECT_EQ(m.own->ask_tag_array_count(6112), 2);
    own->SetEngRetType(14);
    EXPECT_EQ(Fixture::journal_of([&] { own->CommitTo(); }),
              (Lines{"set_int(O.ncm0.engage_closed, 6100, 0)", "set_tag_array(O.ncm0.engage_closed, 6112, [])"}));
}

TEST(NcmEngRetPlane, APlaneOfTheDataOwnIsWrittenAsATagAnyOtherGoesThroughASmartPlane)
{
    struct Case {
        int status;
        bool smart;
    };
    for (const Case& c : {Case{0, false}, Case{1, true}, Case{3, true}}) {
        SCOPED_TRACE("status " + std::to_string(c.status));
        HOST_reset();
        EngretMoves m;
        const tag_t first = HOST_create_plane({0, 0, 1}, {0, 0, 1});
        m.own->set_tag_value(6117, first);
        // Setting the tag makes the item local, so the status is forced afterwards; the other way
        // round the write could undo it.
        HOST_set_item_status(m.own, 6117, c.status);
        CB::NcmEngRetPlane* plane = CB::NcmEngRetPlaneFactory::Create(m.own, 6117);
        EXPECT_EQ(plane->GetParamIndex(), 6117);
        // The route is chosen when the object is created, before any edit: with status 0 no smart
        // plane exists, with 1 or 3 there is exactly one. The count relies on the reset above, as
        // it covers the whole host.
        EXPECT_EQ(HOST_live_objects(CB::SmartPlaneCompBuilderClassId).size(), c.smart ? 1u : 0u);
        // The smart plane edits a copy of the plane it shows.
        EXPECT_EQ(plane->GetPlane() == first, !c.smart);
        const tag_t second = HOST_create_plane({0, 0, 2}, {0, 0, 1});
        plane->SetPlane(second);
        EXPECT_EQ(plane->GetPlane(), second);
        Lines lines = Fixture::journal_of([&] { plane->CommitTo(); });
        if (c.smart) {
            // The smart plane route is checked by its result and not by its journal lines. The
            // direct route below must be a single tag write and nothing else.
            EXPECT_EQ(m.own->ask_tag_value(6117), second);
        } else {
            EXPECT_EQ(lines, Lines{"set_tag_value(O.ncm0.engage_closed, 6117, " + std::to_string(second) + ")"});
        }
    }
}

// An XForm that the smart plane carries is the parent's: only the data's own XForm goes with a modified plane.
TEST(NcmEngRetPlane, AModifiedPlaneDeletesOnlyAnXFormOfTheDataOwn)
{
    for (int status : {0, 3}) {
        SCOPED_TRACE("status " + std::to_string(status));
        HOST_reset();
        EngretMoves m;
        // The plane item holds an XForm here instead of a plane, which is what the commit has to
        // treat according to the item's status.
        const tag_t x = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
        m.own->set_tag_value(6117, x);
        HOST_set_item_status(m.own, 6117, status);
        CB::NcmEngRetPlane* plane = CB::NcmEngRetPlaneFactory::Create(m.own, 6117);
        // Marked as modified without a new plane being set, so the commit has a change to handle
        // while the item still refers to the XForm.
        plane->MarkAsModified();
        plane->CommitTo();
        plane->cascade_destroy();
        UPDATE_do_update();
        // A null pointer for the tag means the XForm no longer exists. With status 0 it must be
        // gone, with status 3 it must survive. The lookup waits until the plane object is
        // destroyed and the update has run, so that the result of all those steps is seen.
        EXPECT_EQ(TAG_ask_pointer_of_tag(x) != nullptr, status != 0);
    }
}

TEST(NcmPlanarEngRet, AnObjectThatIsNoEngageRetractDataKeepsNothingAndIsNotWritten)
{
    EngretMoves m;
    // Two real objects of other kinds and a null pointer. The casts give the list one element
    // type.
    for (PARAM* object : {static_cast<PARAM*>(m.o), static_cast<PARAM*>(m.o->ask_ncm(0)->GetTraverse()),
                          static_cast<PARAM*>(nullptr)}) {
        EngretPlanar* planar = CB::NcmPlanarEngRetBuilderFactory::Create(object, EngretPlanar::ClosedAreaEngage);
        EngretSc* sc = CB::NcmScEngRetBuilderFactory::Create(object);
        // Without usable data the value builders are null, so a caller that cannot be sure of its
        // object has to test them before use. Setting the type and committing still work and do
        // nothing to the data.
        EXPECT_EQ(planar->GetHeightBuilder(), nullptr);
        EXPECT_EQ(planar->GetPlane(), NULL_TAG);
        EXPECT_EQ(sc->GetPlaneBuilder(), nullptr);
        planar->SetEngRetType(3);
        EXPECT_TRUE(Fixture::journal_of([&] {
                        planar->CommitTo();
                        sc->CommitTo();
                    }).empty());
    }
}

TEST(NcmPlanarEngRet, JournalNamesHaveNoPrefix)
{
    EngretMoves m;
    auto name = [](CB::CamBaseBuilder* b) {
        // The returned text belongs to the caller, so it is copied into a string before being
        // freed.
        char* text = b->ask_journal_class_name();
        std::string copy = text;
        SM_free(text);
        return copy;
    };
    EXPECT_EQ(name(CB::NcmPlanarEngRetBuilderFactory::Create(m.own, EngretPlanar::Retract)), "NcmPlanarEngRetBuilder");
    EXPECT_EQ(name(CB::NcmScEngRetBuilderFactory::Create(m.own)), "NcmScEngRetBuilder");
}

// An inherited plane is edited through a smart plane, committed after the move type's code. Pointed at an item it
// cannot write, it is refused before that first write by the move types that write the plane, and by no other.
void Edit(EngretSc* b);

TEST(NcmEngRet, APlaneItWouldFailToWriteIsRefusedBeforeTheMoveTypesCode)
{
    struct Case {
        const char* what;
        bool planar; // else surface contouring's
        EngretPlanar::NcmPlanarEngRetContext context; // planar's
        int type;
        int from; // the height or move measured from; 2 (planar) or 1 (surface contouring) a plane
        // The number expected both from CommitRefusal and from the commit itself, 0 where the
        // commit goes through. The linear case has its plane edited too, yet passes, because type
        // 6 does not write a plane.
        int refusal;
    };
    const Case cases[] = {
        {"planar, plane", true, EngretPlanar::ClosedAreaEngage, 12, 0, PARAM_ERROR_WRONG_TYPE},
        {"planar, vector and plane", true, EngretPlanar::Retract, 13, 0, PARAM_ERROR_WRONG_TYPE},
        {"planar, closed-area plunge from a plane", true, EngretPlanar::ClosedAreaEngage, 10, 2,
         PARAM_ERROR_WRONG_TYPE},
        {"planar, open-area plunge from a plane", true, EngretPlanar::OpenAreaEngage, 10, 2, 0},
        {"planar, linear", true, EngretPlanar::ClosedAreaEngage, 6, 0, 0},
        {"surface contouring, plunge from a plane", false, EngretPlanar::OpenAreaEngage, 11, 1, PARAM_ERROR_WRONG_TYPE},
        {"surface contouring, plunge from the part", false, EngretPlanar::OpenAreaEngage, 11, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HOST_reset();
        EngretMoves m;
        m.own->set_tag_value(6117, HOST_create_plane({0, 0, 1}, {0, 0, 1}));
        // Status 1 makes the plane inherited and so brings in the smart plane that this test
        // tampers with. With a local plane there would be none to find below.
        HOST_set_item_status(m.own, 6117, 1);
        CB::NcmCompBuilder* b = nullptr;
        if (c.planar) {
            EngretPlanar* planar = CB::NcmPlanarEngRetBuilderFactory::Create(m.own, c.context);
            Edit(planar);
            planar->SetEngRetHeightFrom(c.from);
            planar->SetEngRetType(c.type);
            b = planar;
        } else {
            EngretSc* sc = CB::NcmScEngRetBuilderFactory::Create(m.own);
            Edit(sc);
            sc->SetMeasureFrom(c.from);
            sc->SetEngRetType(c.type);
            b = sc;
        }
        const auto smart = HOST_live_objects(CB::SmartPlaneCompBuilderClassId);
        ASSERT_EQ(smart.size(), 1u);
        // Item 6100 holds the integer code and not a tag, so a smart plane aimed at it cannot be
        // written and fails with the wrong-type number.
        static_cast<CB::SmartPlaneCompBuilder*>(smart[0])->SetObjectIndex(6100);
        // Asked before committing, as the move type's code goes out before the plane. If the
        // failure came up only at the plane, the data would be left with the new code and the old
        // plane.
        EXPECT_EQ(b->CommitRefusal(), c.refusal);
        int code = 0;
        // The error is caught inside the journalled call, so the lines recorded up to that point
        // are still returned and can be checked.
        const Lines lines = Fixture::journal_of([&] { code = mtest::ErrorNumber([&] { b->CommitTo(); }); });
        EXPECT_EQ(code, c.refusal);
        // A refused commit must leave the journal empty, code included; an accepted one writes at
        // least the code.
        EXPECT_EQ(lines.empty(), c.refusal != 0);
    }
}

// Surface contouring.

void Edit(EngretSc* b)
{
    for (CB::InheritableDoubleBuilder* v : std::initializer_list<CB::InheritableDoubleBuilder*>{
             static_cast<CB::InheritableDoubleBuilder*>(b->GetLengthBuilder()), b->GetHeightBuilder(),
          b->GetRadiusBuilder(), b->GetDiameterBuilder(), b->GetHelicalRampAngleBuilder(),
          b->GetLinearExtensionBuilder(), b->GetEffectDistBuilder()})
        v->SetValue(3);
    b->SetVector(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
    // Surface contouring takes its plane through this setter, and it ends up in the same item 6117
    // as the planar one.
    b->SetMeasureFromPlane(HOST_create_plane({0, 0, 5}, {0, 0, 1}));
    const tag_t points[] = {HOST_create_point(1, 2, 3)};
    b->SetPoints(1, points);
}

TEST(NcmScEngRet, EachMoveTypeWritesItsCodeAndThenItsValuesInOrder)
{
    struct Case {
        int type;
        int code;
        EngretItems fromPart;  // the items written after the code, measured from the part
        EngretItems fromPlane; // and from a plane
    };
    // Types 11 and 14 write the same code 111, which reads back as 11, so type 14 does not survive
    // a round trip. The arcs (5 to 8), type 12 and the points write the same items in both
    // columns, as they do not depend on where the move is measured from.
    const Case cases[] = {
        {2, 100, {6105, 1341, 6129, 6101}, {6105, 1341, 6129, 6117}},
        {3, 110, {6104, 6129, 6101}, {6104, 6129, 6117}},
        {4, 121, {6105, 1341, 6129, 6101}, {6105, 1341, 6129, 6117}},
        {5, 430, {6105, 6106, 6107, 6122}, {6105, 6106, 6107, 6122}},
        {6, 440, {1341, 6106, 6107, 6122}, {1341, 6106, 6107, 6122}},
        {7, 450, {6106, 6122}, {6106, 6122}},
        {8, 421, {6105, 1341, 6106, 6107, 6122}, {6105, 1341, 6106, 6107, 6122}},
        {9, 510, {6102, 6108, 6125, 6129}, {6102, 6108, 6125, 6129, 6117}},
        {10, 520, {6102, 6108, 6125, 6129}, {6102, 6108, 6125, 6129, 6117}},
        {11, 111, {6102, 6129}, {6102, 6129, 6117}},
        {12, 0, {}, {}},
        {13, 131, {6112, 6120, 6111}, {6112, 6120, 6111}},
        {14, 111, {6102, 6129}, {6102, 6129, 6117}},
    };
    for (const Case& c : cases) {
        for (int from : {0, 1}) {
            SCOPED_TRACE("type " + std::to_string(c.type) + " from " + std::to_string(from));
            HOST_reset();
            EngretMoves m;
            EngretSc* b = CB::NcmScEngRetBuilderFactory::Create(m.own);
            Edit(b);
            b->SetMeasureFrom(from);
            b->SetEngRetType(c.type);
            Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.front(), Line("set_int", "O.ncm0.engage_closed", 6100, std::to_string(c.code)));
            EngretItems after = EngretItemsOf(lines);
            after.erase(after.begin());
            EXPECT_EQ(after, from ? c.fromPlane : c.fromPart);
            if (std::find(after.begin(), after.end(), 6129) != after.end()) {
                // The builder's numbers are not the stored ones: 1, a plane, is stored as 2, and
                // 0, the part, as 0. Types that leave out 6129 are skipped.
                EXPECT_EQ(m.own->ask_int(6129), from ? 2 : 0);
            }
        }
    }
}

TEST(NcmScEngRet, CodesReadAsTheirTypes)
{
    // A local code that is not listed reads as type 11 here, where the planar builder answers 0.
    // That includes 2010, which is a code of the planar builder but not of this one.
    const std::pair<int, int> cases[] = {{2000, 1}, {100, 2}, {110, 3}, {121, 4},  {430, 5},  {440, 6},
                                         {450, 7},  {421, 8}, {510, 9}, {520, 10}, {111, 11}, {0, 12},
                                         {131, 13}, {999, 11}, {2010, 11}};
    for (auto [code, type] : cases) {
        SCOPED_TRACE("code " + std::to_string(code));
        HOST_reset();
        EngretMoves m;
        m.initial->set_int(6100, code);
        EXPECT_EQ(CB::NcmScEngRetBuilderFactory::Create(m.initial)->GetEngRetType(), type);
    }
    HOST_reset();
    EngretMoves m;
    // A code that is not local reads as 0 here as well, so 0 stands for inherited and is not mixed
    // up with an unlisted code.
    EXPECT_EQ(CB::NcmScEngRetBuilderFactory::Create(m.initial)->GetEngRetType(), 0) << "inherited";
}

TEST(NcmScEngRet, AnUnlistedCodeIsWrittenAsAPlunge)
{
    EngretMoves m;
    m.initial->set_int(6100, 999);
    EngretSc* b = CB::NcmScEngRetBuilderFactory::Create(m.initial);
    EXPECT_EQ(b->GetEngRetType(), 11);
    // No type was set, but the commit still writes the type as it was read: 999 became 11, and 11
    // is written as 111, so the unlisted code is lost.
    b->CommitTo();
    EXPECT_EQ(m.initial->ask_int(6100), 111);
    // A type out of range is refused by both checks, yet the commit does not consult them and
    // writes a plunge, code 111. A caller that wants such a type stopped has to validate first.
    b->SetEngRetType(20);
    EXPECT_EQ(b->ValidateEngage(), 3875100);
    EXPECT_EQ(b->ValidateRetract(), 3875150);
    EXPECT_EQ(EngretCommit(b), (EngretItems{6100, 6102, 6129}));
    EXPECT_EQ(m.initial->ask_int(6100), 111);
}

TEST(NcmScEngRet, SameAsEngageResetsAnotherTypeFirst)
{
    EngretMoves m;
    m.initial->set_int(6100, 100);
    m.initial->set_real(6105, 30);
    EngretSc* b = CB::NcmScEngRetBuilderFactory::Create(m.initial);
    // Type 1 has the code 2000. The data holds 100, so its local values are dropped first, 6105
    // among them, and the code is then made local by writing -1 and 2000.
    b->SetEngRetType(1);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"reset_to_inherited(O.ncm1.engage_closed)", "set_int(O.ncm1.engage_closed, 6100, -1)",
                     "set_int(O.ncm1.engage_closed, 6100, 2000)"}));
    EXPECT_FALSE(m.initial->has_local_value(6105));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{"set_int(O.ncm1.engage_closed, 6100, 2000)"})
        << "already 2000: nothing goes back";
    // Type 0 stands for inheriting, so the commit is the reset alone and no code is written after
    // it.
    b->SetEngRetType(0);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Lines{"reset_to_inherited(O.ncm1.engage_closed)"});
}

TEST(NcmScEngRet, ChecksOfEachMoveType)
{
    struct Case {
        const char* name;
        int type;
        std::function<void(EngretSc*)> edit;
        int engage;
    };
    auto bad = [](auto get) { return [get](EngretSc* b) { get(b)->SetValue(-1); }; };
    // An extension fails for being too large and not for being negative, the opposite of the
    // lengths, so it needs an edit of its own.
    auto huge = [](EngretSc* b) { b->GetLinearExtensionBuilder()->SetValue(1e20); };
    // Asks for a plane without supplying one. The moves that use it must then report 3875112.
    auto fromPlane = [](EngretSc* b) { b->SetMeasureFrom(CB::JA_NCM_SC_ENG_RET_BUILDER_measure_from_types_plane); };
    const Case cases[] = {
        {"linear", 2, [](EngretSc*) {}, 0},
        {"linear length", 2, bad([](EngretSc* b) { return b->GetLengthBuilder(); }), 3875106},
        {"linear from a plane without one", 2, fromPlane, 3875112},
        {"linear relative from a plane without one", 4, fromPlane, 3875112},
        {"vector without one", 3, [](EngretSc*) {}, 3875110},
        {"vector with a bad length first", 3, bad([](EngretSc* b) { return b->GetLengthBuilder(); }), 3875106},
        {"arc radius", 5, bad([](EngretSc* b) { return b->GetRadiusBuilder(); }), 3875104},
        {"arc 430 extension", 5, huge, 3875109},
        {"arc 440 extension", 6, huge, 3875109},
        {"arc 450 extension", 7, huge, 3875109},
        {"arc 421 extension", 8, huge, 3875109},
        {"negative extension is no failure", 5, bad([](EngretSc* b) { return b->GetLinearExtensionBuilder(); }), 0},
        {"helical height", 9, bad([](EngretSc* b) { return b->GetHeightBuilder(); }), 3875107},
        {"helical diameter", 10, bad([](EngretSc* b) { return b->GetDiameterBuilder(); }), 3875105},
        {"helical ramp angle", 9, [](EngretSc* b) { b->GetHelicalRampAngleBuilder()->SetValue(-5); }, 3875102},
        {"helical from a plane without one", 10, fromPlane, 3875112},
        {"plunge from a plane without one", 11, fromPlane, 3875112},
        {"none", 12, bad([](EngretSc* b) { return b->GetHeightBuilder(); }), 0},
        {"points without points", 13, [](EngretSc*) {}, 3875111},
        {"points, effective distance used", 13,
         [](EngretSc* b) {
             const tag_t p[] = {HOST_create_point(0, 0, 0)};
             b->SetPoints(1, p);
             b->SetUseEffectDist(true);
             b->GetEffectDistBuilder()->SetValue(-1);
         },
         3875108},
        {"same as the engage", 1, bad([](EngretSc* b) { return b->GetHeightBuilder(); }), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HOST_reset();
        EngretMoves m;
        // Gives the helical cases an acceptable ramp angle, so that a failure comes from the value
        // the case spoils.
        m.own->set_real(6125, 15);
        EngretSc* b = CB::NcmScEngRetBuilderFactory::Create(m.own);
        b->SetEngRetType(c.type);
        c.edit(b);
        EXPECT_EQ(b->ValidateEngage(), c.engage);
        EXPECT_EQ(b->ValidateRetract(), c.engage ? c.engage + 50 : 0);
    }
}

TEST(NcmScEngRet, MeasuredFromReadsOneOnlyForAPlane)
{
    // The stored 1 is not the builder's 1: a plane is stored as 2, and 0, 1 and 3 all read as the
    // part.
    for (auto [item, from] : {std::pair{2, 1}, {0, 0}, {1, 0}, {3, 0}}) {
        HOST_reset();
        EngretMoves m;
        m.own->set_int(6129, item);
        EXPECT_EQ(CB::NcmScEngRetBuilderFactory::Create(m.own)->GetMeasureFrom(), from) << item;
    }
}

// A move that writes where it is measured from writes any value but a plane as the part, and the builder then
// answers what a fresh one reads.
TEST(NcmScEngRet, AMeasureFromOutOfRangeIsWrittenAndKeptAsThePart)
{
    // The 2 is the telling value. It is how a plane is stored, but as a builder value it is out of
    // range, so it has to be written as 0 and not passed straight through.
    for (int from : {-757, 2, 0, 1}) {
        SCOPED_TRACE("from " + std::to_string(from));
        HOST_reset();
        EngretMoves m;
        EngretSc* b = CB::NcmScEngRetBuilderFactory::Create(m.own);
        Edit(b);
        b->SetMeasureFrom(from);
        b->SetEngRetType(2);
        b->CommitTo();
        EXPECT_EQ(m.own->ask_int(6129), from == 1 ? 2 : 0);
        // The builder's own answer changes with the commit: after -757 it says 0, the same as a
        // new builder reading the data.
        EXPECT_EQ(b->GetMeasureFrom(), from == 1 ? 1 : 0);
        EXPECT_EQ(CB::NcmScEngRetBuilderFactory::Create(m.own)->GetMeasureFrom(), b->GetMeasureFrom());
    }
}

TEST(NcmScEngRet, PointsOfTheDataOwnAreClearedByAnyOtherType)
{
    EngretMoves m;
    const tag_t points[] = {HOST_create_point(1, 0, 0)};
    m.own->set_tag_array(6112, 1, points);
    // Code 0 reads as type 12, so this builder commits a type without points although no type is
    // set on it. Its points are inherited, so the journal must show the code alone.
    m.initial->set_int(6100, 0);
    EngretSc* own = CB::NcmScEngRetBuilderFactory::Create(m.own);
    EngretSc* inherits = CB::NcmScEngRetBuilderFactory::Create(m.initial);
    own->SetEngRetType(13);
    own->CommitTo();
    EXPECT_EQ(m.own->ask_tag_array_count(6112), 1);
    EXPECT_EQ(EngretCommit(inherits), (EngretItems{6100})) << "inherited points stay";
    // The same type 12 on the data that holds the points: the code is written and then 6112 is
    // emptied, which leaves a count of 0.
    own->SetEngRetType(12);
    EXPECT_EQ(EngretCommit(own), (EngretItems{6100, 6112}));
    EXPECT_EQ(m.own->ask_tag_array_count(6112), 0);
}

} // namespace
