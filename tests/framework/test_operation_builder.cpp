// Operation builder: creation and framework items, validation, commit order, channels, destruction.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

using mtest::ErrorNumber;

// Apart from the null check, a test here stores items on an operation or its parent group, creates
// the builder over it, and judges the result by getters, error numbers, journal lines or
// live-object and memory counts. Creation reads the stored items, ResetData reads them again,
// commit validates and writes back, and destroy ends the builder. Items must therefore be stored
// before Create or ResetData to be seen, and the journal is started just before the commit whose
// writes are examined. Item 2034 holds the list of channel names and item 2033 the current name,
// which the builder turns into an index.
void SetChannels(PARAM* p, std::vector<const char*> names)
{
    // The names go over as a count and a bare pointer array; that array belongs to the by-value
    // vector and is gone when this function returns.
    p->set_string_array(2034, static_cast<int>(names.size()), names.data());
}

// Reads the current channel name back from the PARAM itself, not from a builder, so a test sees
// what a commit really left there. The returned string is a copy and outlives the local buffer.
std::string Channel(PARAM* p)
{
    char buffer[PARAM_STRING_BUFSIZE];
    p->ask_string(2033, buffer);
    return buffer;
}

// Position of the first journal line that starts with prefix; -1 when none.
long OperationBuilderFind(const std::vector<std::string>& lines, const std::string& prefix)
{
    // With start position 0, rfind can match only at the very beginning of the line, so this is a
    // prefix test and text further along is ignored.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return it == lines.end() ? -1 : it - lines.begin();
}

// A null PARAM is refused with an exception that carries its number, text and file name, all three
// of which are part of the contract.
TEST(OperationBuilderCreate, NullParamRaises)
{
    try {
        CB::OperationBuilderFactory::Create(nullptr);
        // Reached only when Create returns normally; FAIL also leaves the test, so the count below
        // is then not looked at.
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "OperationBuilder class received no PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_OperationBuilder");
    }
    // No fixture is made in this test, so the count can be compared with zero itself; a half-made
    // builder left behind by the failed creation would show here.
    EXPECT_EQ(HOST_live_object_count(), 0);
}

TEST(OperationBuilderCreate, ReadsItsItemsAndMakesItsSubBuilders)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_int(5217, 2);
    o->set_int(5218, 3);
    const double axis[3] = {0, 1, 0};
    o->set_point(5206, axis);
    o->set_int(5501, 7); // kept as stored, read as 0
    o->set_int(5502, 1);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);

    EXPECT_EQ(b->GetHoleAxisType(), 2);
    EXPECT_EQ(b->GetHoleDepthType(), 3);
    double read[3];
    // The array is not initialised, so the value checked next can only come from the builder. Of
    // the stored axis (0, 1, 0) the middle component is the one that tells it apart from zeros.
    b->GetHoleAxis(read);
    EXPECT_EQ(read[1], 1.0);
    // The stored 7 reads as 0 because only 1 counts as set; item 5502 holds 1 and stays 1; the
    // third setting was not stored by this test and reads 0.
    EXPECT_EQ(b->GetOptimLevel(), 0);
    EXPECT_EQ(b->GetOptimBasedOn(), 1);
    EXPECT_EQ(b->GetOptimDist(), 0);

    ASSERT_NE(b->GetGeometryCiBuilder(), nullptr);
    ASSERT_NE(b->GetToolChangeBuilder(), nullptr);
    ASSERT_NE(b->GetDisplayOptionBuilder(), nullptr);
    ASSERT_NE(b->GetArcOutputTypeCiBuilder(), nullptr);
    ASSERT_NE(b->GetStartOfPathBuilder(), nullptr);
    ASSERT_NE(b->GetEndOfPathBuilder(), nullptr);
    ASSERT_NE(b->GetStartUdeSet(), nullptr);
    ASSERT_NE(b->GetEndUdeSet(), nullptr);
    // Pairs each distance sub-builder with the item it must be bound to, so that two getters
    // returning each other's builder would be noticed.
    const std::pair<CB::InheritableDoubleBuilder*, int> distances[] = {
        {b->GetRetDistanceBuilder(), 5204},
        {b->GetRetDistOnTlaxisBuilder(), 5213},
        {b->GetMaxDepthDistBuilder(), 5211},
        {b->GetSafeClearanceBuilder(), 5233}};
    for (auto [builder, item] : distances) {
        // ASSERT rather than EXPECT, because the next line dereferences the pointer.
        ASSERT_NE(builder, nullptr) << item;
        EXPECT_EQ(builder->GetParamIndex(), item);
    }
    // These three are not made by creation over a plain operation, so a caller has to be ready for
    // null. The commit test further down hands in an analyze-tool builder through its setter.
    EXPECT_EQ(b->GetFeedsBuilder(), nullptr);
    EXPECT_EQ(b->GetNonCuttingBuilder(), nullptr);
    EXPECT_EQ(b->GetAnalyzeToolBuilder(), nullptr);

    std::vector<int> types;
    b->GetValidMotionOutputTypes(types);
    EXPECT_EQ(types, (std::vector<int>{-1, 0, 1, 2, 3}));
    EXPECT_EQ(b->GetDefaultMotionOutputType(), -1);

    // The name comes back as memory the caller owns and must release with SM_free.
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.OperationBuilder");
    SM_free(name);
}

// The setters reduce their argument the same way as reading does: 1 is kept and the other values
// tried, 2 and -1, end up as 0. The casts are there to get such integers past the enum parameter
// types.
TEST(OperationBuilderCreate, OptimisationSettersStoreOneOrZero)
{
    mtest::Fixture f;
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(f.operation("O", f.group("G")));
    for (int v : {0, 1, 2, -1}) {
        int expected = v == 1 ? 1 : 0;
        b->SetOptimLevel(static_cast<JA_OPERATION_BUILDER_optimization_level_types>(v));
        b->SetOptimBasedOn(static_cast<JA_OPERATION_BUILDER_optimization_based_on_types>(v));
        b->SetOptimDist(static_cast<JA_OPERATION_BUILDER_optimization_distance_types>(v));
        EXPECT_EQ(b->GetOptimLevel(), expected) << v;
        EXPECT_EQ(b->GetOptimBasedOn(), expected) << v;
        EXPECT_EQ(b->GetOptimDist(), expected) << v;
    }
}

// The channel is not stored as a number: the builder finds it by looking up the name of item 2033
// in the list of item 2034. With CH1, CH2, CH2 and the current name CH2 the answer is 1, not 2. A
// failed lookup gives 0, the same as the first channel.
TEST(OperationBuilderCreate, ChannelIsTheIndexOfTheCurrentName)
{
    struct Case {
        std::vector<const char*> names;
        const char* current;
        int channel;
    };
    const Case cases[] = {
        {{"CH1", "CH2", "CH3"}, "CH2", 1},
        {{"CH1", "CH2", "CH2"}, "CH2", 1}, // the first equal name
        {{"CH1", "CH2"}, "OTHER", 0},       // a name not in the list
        {{}, "CH1", 0},
    };
    for (const Case& c : cases) {
        mtest::Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        // For the empty case item 2034 is left alone altogether instead of being set to a list of
        // length zero.
        if (!c.names.empty())
            SetChannels(o, c.names);
        o->set_string(2033, c.current);
        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
        EXPECT_EQ(b->GetListCount(), static_cast<int>(c.names.size())) << c.current;
        EXPECT_EQ(b->GetChannel(), c.channel) << c.current;
        for (int i = 0; i < b->GetListCount(); ++i)
            EXPECT_STREQ(b->GetChannelIds()[i], c.names[static_cast<std::size_t>(i)]);
        // Without names the id array is null, not an empty array, so code that walks it must go by
        // GetListCount.
        if (c.names.empty()) {
            EXPECT_EQ(b->GetChannelIds(), nullptr);
        }
        // The builder goes before its fixture, which ends with this pass of the loop.
        b->destroy();
    }
}

TEST(OperationBuilderCreate, SetChannelOutsideTheListRaisesTheIndexError)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    SetChannels(o, {"CH1", "CH2"});
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // Two names make 0 and 1 the valid indexes, so 2 is the first one past the end; -1 covers the
    // lower side.
    for (int bad : {2, 3, -1})
        EXPECT_EQ(ErrorNumber([&] { b->SetChannel(bad); }), 580100) << bad;
    // A refused index must leave the earlier selection as it was.
    EXPECT_EQ(b->GetChannel(), 0);
    b->SetChannel(1);
    EXPECT_EQ(b->GetChannel(), 1);

    // With an empty list even index 0 is out of range, although GetChannel reports 0 for such a
    // builder. Passing the result of GetChannel back to SetChannel is therefore not always
    // possible.
    CB::OperationBuilder* none = CB::OperationBuilderFactory::Create(f.operation("P", f.group("H")));
    EXPECT_EQ(ErrorNumber([&] { none->SetChannel(0); }), 580100);
}

TEST(OperationBuilderCreate, ToolPathOnlyForAnOperationWithAPath)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // Taken before the asks so that the check below can show that asking for a missing tool path
    // creates nothing.
    int before = HOST_live_object_count();
    EXPECT_FALSE(b->HasPath());
    EXPECT_EQ(b->GetToolPath(), nullptr);
    EXPECT_EQ(HOST_live_object_count(), before);

    PATH_ud_entity* path = PATH_ud_entityFactory::object(f.part(), 3, false);
    HOST_set_path(o, path->GetObjectTag());
    EXPECT_TRUE(b->HasPath());
    CB::ToolPath* tp = b->GetToolPath();
    ASSERT_NE(tp, nullptr);
    // A second ask returns the same object; the builder keeps the tool path rather than wrapping
    // the path anew.
    EXPECT_EQ(b->GetToolPath(), tp);

    // The path goes with the builder, and a builder over a group has none.
    tag_t tpTag = tp->GetObjectTag();
    b->destroy();
    // The check goes through the tag saved before destroy, since the pointer itself may no longer
    // be used once the builder is gone.
    EXPECT_EQ(TAG_ask_pointer_of_tag(tpTag), nullptr);
    CB::OperationBuilder* g = CB::OperationBuilderFactory::Create(f.group("H"));
    EXPECT_FALSE(g->HasPath());
    EXPECT_EQ(g->GetToolPath(), nullptr);
}

TEST(OperationBuilderCreate, GeometryArrayStartsEmpty)
{
    mtest::Fixture f;
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(f.operation("O", f.group("G")));
    EXPECT_EQ(b->GetGeomLength(), 0);
    // The two ways of asking differ on an empty array: GetGeometry answers null, while
    // GetGeomElement raises the index error even for 0. Callers need a different guard for each.
    EXPECT_EQ(b->GetGeometry(3000), nullptr);
    EXPECT_EQ(ErrorNumber([&] { b->GetGeomElement(0); }), 580100);
}

// ResetData refreshes values in place. Pointers to sub-builders that a caller already holds must
// stay valid, and no object may be added or lost.
TEST(OperationBuilderCreate, ResetDataKeepsSubBuildersAndReadsAgain)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    SetChannels(o, {"CH1", "CH2"});
    o->set_string(2033, "CH2");
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    auto* distance = b->GetRetDistanceBuilder();
    auto* page = b->GetGeometryCiBuilder();
    auto* start = b->GetStartUdeSet();
    // Counted after the asks above, because GetStartUdeSet may make its set when first asked; an
    // earlier count would charge that object to the reset.
    int objects = HOST_live_object_count();

    o->set_int(5217, 4);
    // CH2 moves from index 1 to index 2 while item 2033 stays the same, so a channel of 2
    // afterwards proves that the name was looked up again in the new list.
    SetChannels(o, {"A", "B", "CH2"});
    b->ResetData();
    EXPECT_EQ(b->GetRetDistanceBuilder(), distance);
    EXPECT_EQ(b->GetGeometryCiBuilder(), page);
    EXPECT_EQ(b->GetStartUdeSet(), start);
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(b->GetHoleAxisType(), 4);
    EXPECT_EQ(b->GetListCount(), 3);
    EXPECT_EQ(b->GetChannel(), 2);
}

// Creation loads a PARAM that is not loaded, and the unload flag remembers that it did. Destroy
// unloads only under that flag, so a PARAM that was already in use stays loaded for its other
// users.
TEST(OperationBuilderLifecycle, UnloadsOnlyWhatItLoaded)
{
    mtest::Fixture f;
    OPR* loaded = f.operation("L", f.group("G"));
    CB::OperationBuilder* keep = CB::OperationBuilderFactory::Create(loaded);
    EXPECT_FALSE(keep->GetUnloadOnDestroy());
    keep->destroy();
    EXPECT_TRUE(loaded->is_param_loaded());

    OPR* unloaded = f.operation("U", f.group("H"));
    unloaded->unload_param();
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(unloaded);
    EXPECT_TRUE(unloaded->is_param_loaded());
    EXPECT_TRUE(b->GetUnloadOnDestroy());
    // Reading again must not forget that this builder loaded the PARAM.
    b->ResetData();
    EXPECT_TRUE(b->GetUnloadOnDestroy());
    b->destroy();
    EXPECT_FALSE(unloaded->is_param_loaded());
}

// The builder holds its own list of names, and each reset replaces it. Two resets are used so that
// a list made by a reset, not only the one from creation, has to be released too.
TEST(OperationBuilderLifecycle, ChannelNamesAreFreedAlsoWhenReadAgain)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    SetChannels(o, {"CH1", "CH2"});
    // The baseline is taken after the operation has its names, so only what the builder allocates
    // is measured.
    long before = HOST_memory_outstanding();
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    b->ResetData();
    b->ResetData();
    b->destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

// A reset has to be undoable: the name list, its count and the channel index return together to
// their state at the mark.
TEST(OperationBuilderLifecycle, UndoOfAReadAgainBringsBackTheOldNames)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    SetChannels(o, {"CH1", "CH2"});
    o->set_string(2033, "CH2");
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    UNDO_PYX_mark_t m = f.mark();
    SetChannels(o, {"X", "Y", "Z"});
    // Two resets under one mark: the undo must go back to the list from before the mark, not
    // merely to the one the first reset made.
    b->ResetData();
    b->ResetData();
    // Makes sure the new list was really taken over, otherwise the checks after the undo would
    // pass without any undo having worked.
    ASSERT_EQ(b->GetListCount(), 3);
    f.undo_to(m);
    ASSERT_EQ(b->GetListCount(), 2);
    EXPECT_STREQ(b->GetChannelIds()[1], "CH2");
    EXPECT_EQ(b->GetChannel(), 1);

}

// The counterpart of the undo test. While the mark stands the replaced names may still be needed;
// once the log up to the mark is deleted they have no further use and their memory must be
// returned.
TEST(OperationBuilderLifecycle, NamesReplacedUnderAMarkGoWithTheLog)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    SetChannels(o, {"CH1", "CH2"});
    long before = HOST_memory_outstanding();
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    UNDO_PYX_mark_t m = f.mark();
    SetChannels(o, {"P"});
    b->ResetData();
    EXPECT_EQ(UNDO_PYX_delete_to_mark(m, nullptr), 0);
    // Deleting the log must not touch the current list, only the replaced one.
    EXPECT_STREQ(b->GetChannelIds()[0], "P");
    b->destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

// One row of the validation table: the value is put on the operation itself when local is true and
// on its parent group otherwise, and code is the expected result, with 0 for accepted.
struct Boundary {
    int item;
    double value;
    bool local;
    int code;
};

TEST(OperationBuilderValidate, DistancesAtTheLengthTolerance)
{
    HOST_set_length_tolerance(0.001);
    // NaN compares false with everything, so a plain test for being below the limit would let it
    // through; the table demands that it is refused.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The limit is the negative tolerance and is itself allowed: with 0.001, a local -0.001 gives
    // 0 and -0.0011 gives the error. An inherited value is not judged, so -0.5 on the group passes
    // where -0.5 on the operation fails. Each of the two checked items has its own code.
    const Boundary cases[] = {
        {5204, -0.5, true, 3775108},   {5204, -0.5, false, 0},     {5204, -0.001, true, 0},
        {5204, -0.0011, true, 3775108}, {5204, nan, true, 3775108},  {5233, -0.0011, true, 3775112},
        {5233, -0.001, true, 0},        {5233, -3, false, 0},        {5233, nan, true, 3775112},
        {5213, -5, true, 0},            {5211, -5, true, 0}, // not validated here
    };
    for (const Boundary& c : cases) {
        mtest::Fixture f;
        NCGRP* g = f.group("G");
        OPR* o = f.operation("O", g);
        (c.local ? static_cast<PARAM*>(o) : g)->set_real(c.item, c.value);
        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.item << " " << c.value << " local " << c.local;
        b->destroy();
    }
}

// With both distances wrong a single code is reported, that of the retract distance; the clearance
// shows up only after the first is mended.
TEST(OperationBuilderValidate, RetractDistanceComesFirstAndValidateRaises)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_real(5204, -1);
    o->set_real(5233, -1);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
    // The value is changed in the sub-builder and not committed, yet the next result differs:
    // validation looks at the builder's values, not at the stored items.
    b->GetRetDistanceBuilder()->SetValue(1);
    EXPECT_EQ(b->validate_nothrow(), 3775112);
    mtest::Fixture::start_journal();
    EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775112);
    // Validation runs ahead of all writing, so a refused commit leaves the operation untouched.
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

TEST(OperationBuilderCommit, WritesInOrder)
{
    mtest::Fixture f;
    NCGRP* program = f.program("PROGRAM");
    OPR* o = f.operation("O", f.group("G"), {.program = program});
    SetChannels(o, {"CH1", "CH2"});
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    b->SetChannel(1);
    b->SetPathGenerated(true);
    b->SetAnalyzeToolBuilder(CB::AnalyzeToolBuilderFactory::Create(o));
    // Started after the setters, so the lines examined are those of the commit alone.
    mtest::Fixture::start_journal();
    EXPECT_EQ(b->commit(), o->ask_tag());
    std::vector<std::string> lines = mtest::Fixture::journal_lines();
    // The parameter-set commit first, then the operation's items in their order.
    const char* order[] = {"set_int(O, 5500",  "UPDATE_do_update", "set_logical(O, 1786", "set_int(O, 5217",
                           "set_point(O, 5206", "set_int(O, 5218",  "set_int(O, 5501",     "set_int(O, 5502",
                           "set_int(O, 5503",   "set_string(O, 2033, \"CH2\")", "SetPathGenerated(O, true)",
                           "set_int(O, 55, "};
    // Starting at -1, which is also the result for a missing line, makes the strict comparison
    // fail for an absent first entry as well.
    long previous = -1;
    for (const char* prefix : order) {
        long at = OperationBuilderFind(lines, prefix);
        EXPECT_GT(at, previous) << prefix;
        // After a missing line this is -1 again, so one lost write is reported once and does not
        // drag the following entries down with it.
        previous = at;
    }
    // Written a second time, the builder is still usable.
    mtest::Fixture::start_journal();
    EXPECT_EQ(b->commit(), o->ask_tag());
    // The first commit stored CH2, so the selection no longer differs from the operation and the
    // second commit leaves item 2033 alone.
    EXPECT_EQ(OperationBuilderFind(mtest::Fixture::journal_lines(), "set_string(O, 2033"), -1);
}

// A commit compares the selected name with the operation's present one and with the parent's.
// Equal to the present one: no write. Equal to the parent's: the local value is removed so that
// the operation inherits. Otherwise the name is set locally.
TEST(OperationBuilderCommit, ChannelIsWrittenOnlyWhenChanged)
{
    struct Case {
        const char* programChannel;
        int select;
        const char* line; // expected journal line about item 2033, or null for none
    };
    const Case cases[] = {
        {"CH1", 0, nullptr},                            // unchanged
        {"CH2", 1, "remove_local_value(O, 2033)"},      // the parent's channel: inherit again
        {"CH1", 1, "set_string(O, 2033, \"CH2\")"},     // another one
    };
    for (const Case& c : cases) {
        mtest::Fixture f;
        NCGRP* program = f.program("PROGRAM");
        OPR* o = f.operation("O", program);
        SetChannels(o, {"CH1", "CH2"});
        o->set_string(2033, "CH1");
        program->set_string(2033, c.programChannel);
        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
        b->SetChannel(c.select);
        mtest::Fixture::start_journal();
        b->commit();
        std::vector<std::string> lines = mtest::Fixture::journal_lines();
        long setAt = OperationBuilderFind(lines, "set_string(O, 2033");
        long removeAt = OperationBuilderFind(lines, "remove_local_value(O, 2033)");
        // An unchanged channel must cause neither kind of write, so both searches have to come
        // back empty.
        if (!c.line) {
            EXPECT_EQ(setAt, -1);
            EXPECT_EQ(removeAt, -1);
        } else {
            EXPECT_GE(OperationBuilderFind(lines, c.line), 0) << c.line;
        }
        // Holds for the removed value too: the operation then has no channel of its own and CH2 is
        // read from the program above it.
        EXPECT_EQ(Channel(o), c.select ? "CH2" : "CH1");
        b->destroy();
    }
}

// The clearance of -2 is kept invalid on purpose, so whether commit returns or raises shows
// whether validation ran.
TEST(OperationBuilderCommit, SkipFlagReachesTheGeometryPageAndSkipsValidation)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_real(5233, -2);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->commit(), o->ask_tag());
    // The page is asked after the commit, because it is the commit that hands the flag on.
    EXPECT_TRUE(b->GetGeometryCiBuilder()->CanSkipValidationOnCommit());
    b->SetSkipValidationOnCommit(false);
    EXPECT_EQ(ErrorNumber([&] { b->commit(); }), 3775112);
    // The clearance has to be valid now, or this commit would raise as the one before did and the
    // cleared flag could not be checked on the page.
    b->GetSafeClearanceBuilder()->SetValue(2);
    b->commit();
    EXPECT_FALSE(b->GetGeometryCiBuilder()->CanSkipValidationOnCommit());
}

TEST(OperationBuilderCommit, GeometryPageLeavesAnItemThatDoesNotApply)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_logical(1786, true);
    CB::OperationBuilder* on = CB::OperationBuilderFactory::Create(o);
    EXPECT_TRUE(on->GetGeometryCiBuilder()->IsAutoWallSel());

    OPR* p = f.operation("P", f.group("H"));
    // For an operation to which item 1786 does not apply, the page reads false and commit must
    // skip the item. An ordinary operation does get this write, as the order test shows.
    f.not_applicable(p, {1786});
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(p);
    EXPECT_FALSE(b->GetGeometryCiBuilder()->IsAutoWallSel());
    mtest::Fixture::start_journal();
    b->commit();
    EXPECT_EQ(OperationBuilderFind(mtest::Fixture::journal_lines(), "set_logical(P, 1786"), -1);
}

} // namespace
