// Turning items bound to the items their owner names: which items each reads and writes, with which accessor
// and in what order, what an item that does not apply changes, the index checks, and the variable increment
// rows with their padded items.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Set as the host's length tolerance by the fixture. The validation cases are scaled from it: an
// increment of -0.002 is refused, while -0.0005 lies within the tolerance and passes.
constexpr double kTurnItemsTol = 0.001;

// The journal lines that name item `item` of R.
Lines Of(const Lines& lines, int item)
{
    // The item number is matched together with the character that follows it, a comma before a
    // value or a closing parenthesis. Without that, a search for 265 would also pick up lines for
    // an item such as 2650.
    Lines out;
    const std::string key = "(R, " + std::to_string(item) + ",";
    const std::string bare = "(R, " + std::to_string(item) + ")";
    for (const std::string& line : lines)
        if (line.find(key) != std::string::npos || line.find(bare) != std::string::npos)
            out.push_back(line);
    return out;
}

// Each line's call name, up to its parenthesis.
Lines Calls(const Lines& lines)
{
    // Reduces "set_int(R, 2642, 1)" to "set_int" for tests that care about the accessor and the
    // order but not the value. A line without a parenthesis is kept whole, since substr with npos
    // runs to the end.
    Lines out;
    for (const std::string& line : lines)
        out.push_back(line.substr(0, line.find('(')));
    return out;
}

// The members build on one another from top to bottom: the operation needs the group and the tool,
// and those come from f. The length tolerance is set in the constructor body, once the members
// exist and before the test creates a builder.
struct TurnItems : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    TROPR* op = f.make_operation<TROPR>("R", g, {.tool = tool});

    TurnItems() { HOST_set_length_tolerance(kTurnItemsTol); }

    // The calls on R while the read trace is on, status queries left out.
    Lines Traced(const std::function<void()>& call)
    {
        // Reads reach the journal while the trace is on, so it is switched on just around the
        // call. A call that is expected to raise must catch the error itself, as the tests do with
        // Raised or ErrorNumber, so that the trace is switched off again.
        HOST_read_trace_enable(true);
        Lines lines = Fixture::journal_of(call);
        HOST_read_trace_enable(false);
        Lines mine;
        for (const std::string& line : lines)
            if (line.find("(R") != std::string::npos && line.rfind("ask_status", 0) != 0)
                mine.push_back(line);
        return mine;
    }
    // Reads back what the operation stores, not what a builder holds, which makes it the check on
    // a commit. The buffer is sized from the stored length, and an empty array is not read at all
    // because data() may then be null.
    std::vector<int> Ints(int item)
    {
        std::vector<int> values(static_cast<std::size_t>(op->ask_array_length(item)));
        if (!values.empty())
            op->ask_int_array(item, -1, values.data());
        return values;
    }
    std::vector<double> Reals(int item)
    {
        std::vector<double> values(static_cast<std::size_t>(op->ask_array_length(item)));
        if (!values.empty())
            op->ask_length_array(item, -1, values.data());
        return values;
    }
    // The two arrays are written separately, each with its own length, and nothing here makes them
    // match. The tests on unequal lengths rely on that to store 3 passes beside 2 increments.
    void StoreRows(std::vector<int> passes, std::vector<double> increments)
    {
        op->set_int_array(2857, static_cast<int>(passes.size()), passes.data());
        op->set_length_array(2858, static_cast<int>(increments.size()), increments.data());
    }
    // The list reads its rows at creation, so StoreRows and status changes have to come before
    // this call. A new builder is made each time, and the test that asked for it destroys it.
    CB::TurnRoughVariableIncrementBuilder* List() { return CB::TurnRoughVariableIncrementBuilderFactory::Create(op); }
    std::vector<std::pair<int, double>> Rows(CB::TurnRoughVariableIncrementBuilder* list)
    {
        std::vector<std::pair<int, double>> rows;
        for (int i = 0; i < list->GetItemsNumber(); ++i)
            rows.emplace_back(list->GetNumberOfPassesElement(i), list->GetIncrementElement(i));
        return rows;
    }
};

// ---- stock, corners, angles, direction, clearance

TEST_F(TurnItems, StockWithoutItsFaceItemCommitsConstantThenRadialEachWithTheSkipFlag)
{
    op->set_real(265, 0.5);
    op->set_real(503, 0.25);
    // Status 2 marks the item as one that does not apply. The stock then makes no face
    // sub-builder, so its getter answers null and callers have to allow for that.
    HOST_set_item_status(op, 502, 2);
    CB::TurnStock* stock = CB::TurnStockFactory::Create(op, 265, 502, 503);
    ASSERT_NE(stock->GetConstantStock(), nullptr);
    EXPECT_EQ(stock->GetFaceStock(), nullptr);
    ASSERT_NE(stock->GetRadialStock(), nullptr);
    EXPECT_DOUBLE_EQ(stock->GetConstantStock()->GetValue(), 0.5);
    EXPECT_DOUBLE_EQ(stock->GetRadialStock()->GetValue(), 0.25);

    stock->SetSkipValidationOnCommit(true);
    stock->GetConstantStock()->SetValue(0.75);
    stock->GetRadialStock()->SetValue(0.125);
    // The mark is set after the flag and the values but before the commit. The undo then takes
    // back what the commit did to the sub-builders and leaves the stock's own flag out of the
    // question.
    const UNDO_PYX_mark_t mark = f.mark();
    Lines lines = Fixture::journal_of([&] { stock->CommitTo(); });
    EXPECT_TRUE(stock->GetConstantStock()->CanSkipValidationOnCommit());
    EXPECT_TRUE(stock->GetRadialStock()->CanSkipValidationOnCommit());
    EXPECT_TRUE(Of(lines, 502).empty());
    const Lines constant = Of(lines, 265), radial = Of(lines, 503);
    ASSERT_FALSE(constant.empty());
    ASSERT_FALSE(radial.empty());
    // Compares where the first line of each item stands in the journal. The two ASSERT checks
    // above are needed because front() on an empty vector is undefined.
    EXPECT_LT(std::find(lines.begin(), lines.end(), constant.front()),
              std::find(lines.begin(), lines.end(), radial.front()));
    EXPECT_DOUBLE_EQ(op->ask_real(265), 0.75);
    EXPECT_DOUBLE_EQ(op->ask_real(503), 0.125);
    // The flags handed on are undone with the step.
    f.undo_to(mark);
    EXPECT_FALSE(stock->GetConstantStock()->CanSkipValidationOnCommit());
    stock->destroy();
}

// The number of indices decides the kind of corner: two give a normal one with type and value,
// three add the shallow angle as the last item, and four are refused. The refusal comes before the
// operation is read, as the empty trace shows.
TEST_F(TurnItems, CornerIndexCountsAndTheShallowAngle)
{
    const int four[] = {2642, 2643, 2644, 2640};
    Lines traced = Traced([&] {
        auto raised = mtest::Raised([&] { CB::TurnCornerControlBuilderFactory::Create(op, four, 4); });
        EXPECT_EQ(raised.Number(), 3775001);
        EXPECT_EQ(raised.Message(), "TurnCornerControlBuilder class did not receive right param indices.");
    });
    EXPECT_TRUE(traced.empty());

    // Two indices: a normal corner; the shallow angle stays 0 and is never written.
    op->set_int(2640, 2);
    op->set_real(2641, 0.3);
    const int two[] = {2640, 2641};
    CB::TurnCornerControlBuilder* normal = CB::TurnCornerControlBuilderFactory::Create(op, two, 2);
    EXPECT_FALSE(normal->IsShallowCorner());
    EXPECT_EQ(normal->GetCornerControlType(), 2);
    EXPECT_DOUBLE_EQ(normal->GetCornerControlDouble(), 0.3);
    EXPECT_EQ(normal->GetShallowAngle(), 0.0);
    // On a normal corner the setter is accepted but has no item to go to. The commit writes the
    // type and the value and nothing for 2644.
    normal->SetShallowAngle(1.0);
    Lines lines = Traced([&] { normal->CommitTo(); });
    EXPECT_EQ(Calls(lines), (Lines{"set_int", "set_real"}));
    EXPECT_EQ(Of(lines, 2644), Lines{});

    // Three: each item read and written with its own accessor, and only where it applies.
    op->set_int(2642, 1);
    op->set_real(2643, 0.4);
    op->set_real(2644, 0.2);
    const int three[] = {2642, 2643, 2644};
    CB::TurnCornerControlBuilder* shallow = nullptr;
    Lines reads = Traced([&] { shallow = CB::TurnCornerControlBuilderFactory::Create(op, three, 3); });
    EXPECT_EQ(reads.size(), 3u);
    EXPECT_TRUE(shallow->IsShallowCorner());
    EXPECT_DOUBLE_EQ(shallow->GetShallowAngle(), 0.2);
    lines = Traced([&] { shallow->CommitTo(); });
    EXPECT_EQ(lines, (Lines{"set_int(R, 2642, 1)", "set_real(R, 2643, 0.4)", "set_real(R, 2644, 0.2)"}));
    // Applicability is asked item by item. With 2643 not applying, a new builder shows 0.0
    // although 0.4 is stored, and its commit passes over that item while still writing 2644 after
    // it.
    HOST_set_item_status(op, 2643, 2);
    CB::TurnCornerControlBuilder* partly = CB::TurnCornerControlBuilderFactory::Create(op, three, 3);
    EXPECT_EQ(partly->GetCornerControlDouble(), 0.0);
    lines = Traced([&] { partly->CommitTo(); });
    EXPECT_TRUE(Of(lines, 2643).empty());
    EXPECT_EQ(Of(lines, 2644).size(), 1u);
    normal->destroy();
    shallow->destroy();
    partly->destroy();
}

TEST_F(TurnItems, CornerIndexArrayGrowsOnlyByAppending)
{
    const int two[] = {2640, 2641};
    CB::TurnCornerControlBuilder* corner = CB::TurnCornerControlBuilderFactory::Create(op, two, 2);
    EXPECT_EQ(corner->GetParamIndexNum(), 2);
    // Reading is allowed from 0 to count - 1 and writing from 0 to count. With two indices,
    // writing at 2 appends, while writing at 3 would leave a gap and raises 580100.
    EXPECT_EQ(mtest::ErrorNumber([&] { corner->GetParamIndex(2); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { corner->GetParamIndex(-1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { corner->SetParamIndex(3, 9); }), 580100);
    corner->SetParamIndex(2, 2644);
    EXPECT_EQ(corner->GetParamIndex(2), 2644);
    // The kind of corner follows the present count, not the one given at creation, so appending a
    // third index turns a normal corner into a shallow one.
    EXPECT_TRUE(corner->IsShallowCorner());
    corner->destroy();
}

TEST_F(TurnItems, ConcaveCornerTakesExactlyThreeItemsInOrder)
{
    const int two[] = {2645, 2646};
    // Exactly three items are needed at creation, in the order type, radius option, radius. Two
    // raise the same number as a wrong count for the corner control, and the message tells the
    // classes apart.
    auto raised = mtest::Raised([&] { CB::TurnConcaveCornerControlFactory::Create(op, two, 2); });
    EXPECT_EQ(raised.Number(), 3775001);
    EXPECT_EQ(raised.Message(), "TurnConcaveCornerControl class did not receive right param indices.");

    op->set_int(2645, 1);
    op->set_int(2646, 2);
    op->set_real(2647, 0.6);
    const int three[] = {2645, 2646, 2647};
    CB::TurnConcaveCornerControl* concave = nullptr;
    Lines reads = Traced([&] { concave = CB::TurnConcaveCornerControlFactory::Create(op, three, 3); });
    EXPECT_EQ(Calls(Of(reads, 2645)).back(), "ask_int");
    EXPECT_EQ(concave->GetConcaveCornerControlType(), 1);
    EXPECT_EQ(concave->GetConcaveCornerControlRadiusOption(), 2);
    EXPECT_DOUBLE_EQ(concave->GetConcaveCornerControlRadius(), 0.6);
    concave->SetConcaveCornerControlRadius(0.7);
    Lines lines = Traced([&] { concave->CommitTo(); });
    EXPECT_EQ(lines, (Lines{"set_int(R, 2645, 1)", "set_int(R, 2646, 2)", "set_real(R, 2647, 0.7)"}));
    EXPECT_EQ(mtest::ErrorNumber([&] { concave->GetParamIndex(3); }), 580100);
    // The exact count is a rule of the factory alone. Later the index array grows by appending:
    // index 3 makes it four long, and index 5 is then refused because 4 is the next free place.
    concave->SetParamIndex(3, 1);
    EXPECT_EQ(concave->GetParamIndexNum(), 4);
    EXPECT_EQ(mtest::ErrorNumber([&] { concave->SetParamIndex(5, 1); }), 580100);
    concave->destroy();
}

TEST_F(TurnItems, ContourAngleReadsAndWritesPlainRealsOnItsTwoItems)
{
    op->set_real(2740, 0.1);
    op->set_real(2741, 1.2);
    CB::ContourAngle* angle = CB::ContourAngleFactory::Create(op, 2740, 2741);
    EXPECT_DOUBLE_EQ(angle->GetMinAngle(), 0.1);
    EXPECT_DOUBLE_EQ(angle->GetMaxAngle(), 1.2);
    EXPECT_EQ(angle->GetParamIndex(0), 2740);
    EXPECT_EQ(angle->GetParamIndex(1), 2741);
    for (int i : {-1, 2})
        EXPECT_EQ(mtest::ErrorNumber([&] { angle->GetParamIndex(i); }), 580100) << i;
    // The angle has two fixed places, for the minimum and the maximum. Index 2, which would append
    // in the corner builders, is out of range here.
    EXPECT_EQ(mtest::ErrorNumber([&] { angle->SetParamIndex(2, 1); }), 580100);
    angle->SetMaxAngle(1.5);
    Lines lines = Traced([&] { angle->CommitTo(); });
    // Both items are written in order, minimum first, although only the maximum was changed. The
    // order matters for the next test, where a failure on the second item would come after the
    // first had been written.
    EXPECT_EQ(lines, (Lines{"set_real(R, 2740, 0.1)", "set_real(R, 2741, 1.5)"}));
    angle->destroy();
}

// Pointed at an item a real cannot go into, the angle would raise after writing the minimum: validation answers
// the host's number and the commit raises it before either write. A length takes a real; an item that does not
// apply is not written, whatever its type.
TEST_F(TurnItems, ContourAngleRefusesAnItemItCannotWriteBeforeWritingEither)
{
    // Items defined just for this test, so that their types are known: one that cannot take a real
    // and one that can. The number 1 << 20, used in the table, stands for an item that was not
    // defined.
    constexpr int kIntItem = 90001, kLengthItem = 90002;
    HOST_define_item(kIntItem, PARAM_TYPE_INT, false);
    HOST_define_item(kLengthItem, PARAM_TYPE_LENGTH, false);
    const struct {
        const char* what;
        int maxIndex;
        bool applies;
        int code;
        Lines writes;
    } cases[] = {
        {"int item", kIntItem, true, 1630002, {}},
        {"unknown item", 1 << 20, true, 1630001, {}},
        {"length item", kLengthItem, true, 0, {"set_real(R, 2740, 0.1)", "set_real(R, 90002, 1.5)"}},
        {"int item that does not apply", kIntItem, false, 0, {"set_real(R, 2740, 0.1)"}},
    };
    for (const auto& c : cases) {
        op->set_real(2740, 0.1);
        CB::ContourAngle* angle = CB::ContourAngleFactory::Create(op, 2740, 2741);
        // The maximum is redirected after creation, so the factory still reads the ordinary item
        // 2741. The awkward item is first met by validation and by the commit, which are what the
        // case is about.
        angle->SetParamIndex(1, c.maxIndex);
        angle->SetMaxAngle(1.5);
        // The status is set in each round, back to -1 where the item applies, so that the last
        // case does not depend on what the others left behind.
        HOST_set_item_status(op, kIntItem, c.applies ? -1 : 2);
        EXPECT_EQ(angle->validate_nothrow(), c.code) << c.what;
        int raised = 0;
        const Lines lines = Traced([&] { raised = mtest::ErrorNumber([&] { angle->CommitTo(); }); });
        EXPECT_EQ(raised, c.code) << c.what;
        Lines writes;
        // The trace also holds reads, and checking the items may add some. Filtering on the prefix
        // keeps the comparison to what was written.
        for (const std::string& line : lines)
            if (line.rfind("set_", 0) == 0)
                writes.push_back(line);
        EXPECT_EQ(writes, c.writes) << c.what;
        angle->destroy();
    }
}

// Whether the item applies is checked once, by the factory. The second half turns item 2913 off
// after creation, and the commit still writes it, unlike the corner control, which passes over an
// item that does not apply.
TEST_F(TurnItems, DirectionNeedsItsItemAtCreationOnly)
{
    HOST_set_item_status(op, 2550, 2);
    auto raised = mtest::Raised([&] { CB::TurnRoughFinishDirectionBuilderFactory::Create(op, 2550); });
    EXPECT_EQ(raised.Number(), 3775001);
    EXPECT_EQ(raised.Message(), "TurnRoughFinishDirectionBuilder class received invalid parameter index.");

    op->set_int(2913, 3);
    CB::TurnRoughFinishDirectionBuilder* direction = CB::TurnRoughFinishDirectionBuilderFactory::Create(op, 2913);
    EXPECT_EQ(direction->GetDirection(), 3);
    direction->SetDirection(1);
    HOST_set_item_status(op, 2913, 2);
    Lines lines = Traced([&] { direction->CommitTo(); });
    EXPECT_EQ(lines, Lines{"set_int(R, 2913, 1)"});
    direction->destroy();
}

// Reading does not ask whether an item applies, so the first angle shows the stored 0.05 although
// 2620 is switched off. The commit does ask: the new 0.5 stays in the builder and only 2621 is
// written.
TEST_F(TurnItems, CutterClearanceReadsBothButWritesOnlyWhatApplies)
{
    op->set_real(2620, 0.05);
    op->set_real(2621, 0.07);
    HOST_set_item_status(op, 2620, 2);
    CB::TurnCutterClearance* clearance = CB::TurnCutterClearanceFactory::Create(op);
    EXPECT_DOUBLE_EQ(clearance->GetFirstEdgeAngle(), 0.05);
    EXPECT_DOUBLE_EQ(clearance->GetLastEdgeAngle(), 0.07);
    clearance->SetFirstEdgeAngle(0.5);
    clearance->SetLastEdgeAngle(0.6);
    Lines lines = Traced([&] { clearance->CommitTo(); });
    EXPECT_EQ(lines, Lines{"set_real(R, 2621, 0.6)"});
    clearance->destroy();
}

TEST_F(TurnItems, NullParamRaisesWithTheClassName)
{
    // Three entries are enough even where a count of 4 is passed, because the missing PARAM is
    // refused before the indices are looked at. The wrong counts, 4 and 2, are deliberate: 3775002
    // instead of 3775001 proves which check comes first.
    const int idx[] = {1, 2, 3};
    const struct {
        const char* name;
        std::function<void()> create;
    } cases[] = {
        {"TurnStock", [] { CB::TurnStockFactory::Create(nullptr, 265, 502, 503); }},
        {"TurnCornerControlBuilder", [&] { CB::TurnCornerControlBuilderFactory::Create(nullptr, idx, 4); }},
        {"TurnConcaveCornerControl", [&] { CB::TurnConcaveCornerControlFactory::Create(nullptr, idx, 2); }},
        {"ContourAngle", [] { CB::ContourAngleFactory::Create(nullptr, 2740, 2741); }},
        {"TurnRoughFinishDirectionBuilder", [] { CB::TurnRoughFinishDirectionBuilderFactory::Create(nullptr, 2913); }},
        {"TurnCutterClearance", [] { CB::TurnCutterClearanceFactory::Create(nullptr); }},
        {"TurnRoughVariableIncrementBuilder", [] { CB::TurnRoughVariableIncrementBuilderFactory::Create(nullptr); }},
    };
    for (const auto& c : cases) {
        auto raised = mtest::Raised(c.create);
        EXPECT_EQ(raised.Number(), 3775002) << c.name;
        EXPECT_EQ(raised.Message(), std::string(c.name) + " class received no PARAM object.");
    }
}

TEST_F(TurnItems, RegistrationsAndJournalNames)
{
    // Three of the classes are registered under a shared schema name and the others under their
    // own, so the schema cannot be derived from the class name and has a column to itself.
    const struct {
        int* id;
        const char* name;
        const char* schema;
        int attributes;
    } cases[] = {
        {&CB::TurnStockClassId, "TurnStock", "ParamItemsBuilder", 3},
        {&CB::ContourAngleClassId, "ContourAngle", "ParamItemsBuilder", 3},
        {&CB::TurnCutterClearanceClassId, "TurnCutterClearance", "ParamItemsBuilder", 2},
        {&CB::TurnCornerControlBuilderClassId, "TurnCornerControlBuilder", "TurnCornerControlBuilder", 4},
        {&CB::TurnConcaveCornerControlClassId, "TurnConcaveCornerControl", "TurnConcaveCornerControl", 4},
        {&CB::TurnRoughFinishDirectionBuilderClassId, "TurnRoughFinishDirectionBuilder",
         "TurnRoughFinishDirectionBuilder", 2},
        {&CB::TurnRoughVariableIncrementBuilderClassId, "TurnRoughVariableIncrementBuilder",
         "TurnRoughVariableIncrementBuilder", 5},
    };
    for (const auto& c : cases) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(*c.id, &info)) << c.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder") << c.name;
        // The older library registers its parameter items in its parameter-item group.
        EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                                  : std::string("VORN::CamBuilder::") + c.schema) << c.name;
        EXPECT_EQ(info.attributeCount, c.attributes) << c.name;
    }

    // The journal name is not the class name with a prefix: TurnRoughFinishDirectionBuilder is
    // journalled as CAM.TurnDirection, while the increment list keeps its full name. Recorded
    // journals would change if these were made uniform.
    const int two[] = {2640, 2641}, three[] = {2645, 2646, 2647};
    const struct {
        VORN::OM::TaggedObject* builder;
        const char* journal;
    } names[] = {
        {CB::TurnStockFactory::Create(op, 265, 502, 503), "CAM.TurnStock"},
        {CB::TurnCornerControlBuilderFactory::Create(op, two, 2), "CAM.TurnCornerControl"},
        {CB::TurnConcaveCornerControlFactory::Create(op, three, 3), "CAM.TurnConcaveCornerControl"},
        {CB::ContourAngleFactory::Create(op, 2740, 2741), "CAM.ContourAngle"},
        {CB::TurnRoughFinishDirectionBuilderFactory::Create(op, 2913), "CAM.TurnDirection"},
        {CB::TurnCutterClearanceFactory::Create(op), "CAM.TurnCutterClearance"},
        {List(), "CAM.TurnRoughVariableIncrementBuilder"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(mtest::JournalName(n.builder), n.journal);
        // The table holds the builders as plain tagged objects, and destroy is called through the
        // class they share. The cast is valid because the registrations checked above name
        // CamCiBaseBuilder as the parent of each of them.
        static_cast<CB::CamCiBaseBuilder*>(n.builder)->destroy();
    }
}

TEST_F(TurnItems, SettersAreUndoneToAMark)
{
    const int three[] = {2642, 2643, 2644}, concaveIdx[] = {2645, 2646, 2647};
    CB::TurnCornerControlBuilder* corner = CB::TurnCornerControlBuilderFactory::Create(op, three, 3);
    CB::TurnConcaveCornerControl* concave = CB::TurnConcaveCornerControlFactory::Create(op, concaveIdx, 3);
    CB::ContourAngle* angle = CB::ContourAngleFactory::Create(op, 2740, 2741);
    CB::TurnRoughFinishDirectionBuilder* direction = CB::TurnRoughFinishDirectionBuilderFactory::Create(op, 2913);
    CB::TurnCutterClearance* clearance = CB::TurnCutterClearanceFactory::Create(op);
    CB::TurnRoughVariableIncrementBuilder* list = List();

    // Set after the builders exist, so the undo takes back their values and not their creation.
    // They can still be asked afterwards and have to be destroyed by hand.
    const UNDO_PYX_mark_t mark = f.mark();
    corner->SetCornerControlType(3), corner->SetCornerControlDouble(1.0), corner->SetShallowAngle(0.5);
    corner->SetParamIndexNum(2);
    concave->SetConcaveCornerControlType(2), concave->SetConcaveCornerControlRadiusOption(1);
    concave->SetConcaveCornerControlRadius(2.0), concave->SetParamIndex(0, 7);
    angle->SetMinAngle(0.3), angle->SetMaxAngle(0.4), angle->SetParamIndex(1, 2747);
    direction->SetDirection(2);
    clearance->SetFirstEdgeAngle(0.1), clearance->SetLastEdgeAngle(0.2);
    // The row calls build on one another. Two insertions at 0 leave {3, 2.0} before {2, 1.0}, and
    // the move down swaps them. The undo has to unwind insertions and reordering together to get
    // back to an empty list.
    list->SetMaxItemsNum(8), list->SetSelectedItem(1), list->SetHasOneDefaultItem(false);
    list->AddNewItem(0, 2, 1.0);
    list->AddNewItem(0, 3, 2.0);
    list->MoveDownSelectedItem(0);
    f.undo_to(mark);

    EXPECT_EQ(corner->GetCornerControlType(), 0);
    EXPECT_EQ(corner->GetCornerControlDouble(), 0.0);
    EXPECT_EQ(corner->GetShallowAngle(), 0.0);
    EXPECT_EQ(corner->GetParamIndexNum(), 3);
    EXPECT_EQ(concave->GetConcaveCornerControlType(), 0);
    EXPECT_EQ(concave->GetConcaveCornerControlRadiusOption(), 0);
    EXPECT_EQ(concave->GetConcaveCornerControlRadius(), 0.0);
    EXPECT_EQ(concave->GetParamIndex(0), 2645);
    EXPECT_EQ(angle->GetMinAngle(), 0.0);
    EXPECT_EQ(angle->GetMaxAngle(), 0.0);
    EXPECT_EQ(angle->GetParamIndex(1), 2741);
    EXPECT_EQ(direction->GetDirection(), 0);
    EXPECT_EQ(clearance->GetFirstEdgeAngle(), 0.0);
    EXPECT_EQ(clearance->GetLastEdgeAngle(), 0.0);
    EXPECT_EQ(list->GetMaxItemsNum(), 6);
    EXPECT_EQ(list->GetSelectedItem(), 0);
    EXPECT_TRUE(list->GetHasOneDefaultItem());
    EXPECT_EQ(list->GetItemsNumber(), 0);
    for (CB::CamCiBaseBuilder* b : std::initializer_list<CB::CamCiBaseBuilder*>{corner, concave, angle, direction,
                                                                                clearance, list})
        b->destroy();
}

// ---- variable increment list

TEST_F(TurnItems, IncrementRowsLoseOnlyEmptyRowsAtTheEndAndCommitSixRows)
{
    // Two trailing empty rows are dropped on reading, leaving 2. The commit pads up to the maximum
    // of 6, so four zero rows are written after them and the stored arrays grow from 4 to 6.
    StoreRows({2, 3, 0, 0}, {1.5, 0.5, 0, 0});
    CB::TurnRoughVariableIncrementBuilder* list = List();
    EXPECT_EQ(Rows(list), (std::vector<std::pair<int, double>>{{2, 1.5}, {3, 0.5}}));
    EXPECT_EQ(list->GetMaxItemsNum(), 6);
    EXPECT_TRUE(list->GetHasOneDefaultItem());
    Lines lines = Fixture::journal_of([&] { list->CommitTo(); });
    EXPECT_EQ(Calls(lines), (Lines{"set_int_array", "set_real_array"}));
    EXPECT_EQ(Ints(2857), (std::vector<int>{2, 3, 0, 0, 0, 0}));
    EXPECT_EQ(Reals(2858), (std::vector<double>{1.5, 0.5, 0, 0, 0, 0}));
    list->destroy();

    // A pass count of 0 does not make a row empty by itself; its increment has to be negligible as
    // well.
    StoreRows({2, 0}, {1.5, 2e-10}); // above 1e-10: not empty
    list = List();
    EXPECT_EQ(list->GetItemsNumber(), 2);
    list->destroy();

    // Switching off the passes item is enough to disable the pair. The list then reads no rows,
    // and its commit leaves the increments item alone too, so the two arrays cannot drift apart.
    HOST_set_item_status(op, 2857, 2);
    list = List();
    EXPECT_EQ(list->GetItemsNumber(), 0);
    list->SetSkipValidationOnCommit(true);
    lines = Fixture::journal_of([&] { list->CommitTo(); });
    EXPECT_TRUE(Of(lines, 2857).empty());
    EXPECT_TRUE(Of(lines, 2858).empty());
    list->destroy();
}

TEST_F(TurnItems, IncrementRowOperations)
{
    StoreRows({1, 2, 3, 4, 5}, {1, 2, 3, 4, 5});
    CB::TurnRoughVariableIncrementBuilder* list = List();
    ASSERT_EQ(list->GetItemsNumber(), 5);
    EXPECT_TRUE(list->AddNewItem(0, 9, 0.5));
    EXPECT_EQ(Rows(list).front(), (std::pair<int, double>{9, 0.5}));
    EXPECT_EQ(Rows(list)[1], (std::pair<int, double>{1, 1.0}));
    // Five rows and the one just added reach the maximum of 6. Position 6 would otherwise be a
    // legal append, so it is the full list that raises here, whereas a bad position merely returns
    // false.
    auto raised = mtest::Raised([&] { list->AddNewItem(6, 1, 1.0); });
    EXPECT_EQ(raised.Number(), 3775001);
    EXPECT_EQ(raised.Message(), "The item number is more than maximum.");

    const auto before = Rows(list);
    const int count = list->GetItemsNumber();
    // Moves past either end and changes outside the rows answer false without raising, and the
    // rows stay as they were. Callers have to look at the result, since no error tells them that
    // nothing happened.
    EXPECT_FALSE(list->MoveUpSelectedItem(0));
    EXPECT_FALSE(list->MoveDownSelectedItem(count - 1));
    EXPECT_FALSE(list->ModifySelectedItem(count, 1, 1.0));
    EXPECT_FALSE(list->ModifySelectedItem(-1, 1, 1.0));
    EXPECT_EQ(Rows(list), before);

    // A move swaps two neighbours, so moving row 1 up and then row 0 down restores the order.
    EXPECT_TRUE(list->MoveUpSelectedItem(1));
    EXPECT_EQ(Rows(list)[0], before[1]);
    EXPECT_TRUE(list->MoveDownSelectedItem(0));
    EXPECT_EQ(Rows(list), before);
    EXPECT_TRUE(list->ModifySelectedItem(2, 7, 7.5));
    EXPECT_EQ(Rows(list)[2], (std::pair<int, double>{7, 7.5}));
    EXPECT_TRUE(list->DeleteSelectedItem(2));
    EXPECT_EQ(list->GetItemsNumber(), 5);

    // GetAllData is given no size, so the caller must provide room for the present row count,
    // which is 5 after the deletion. The row changed to {7, 7.5} is the one deleted, hence the
    // passes 9, 1, 3, 4, 5.
    std::vector<int> passes(5);
    std::vector<double> increments(5);
    list->GetAllData(passes.data(), increments.data());
    EXPECT_EQ(passes, (std::vector<int>{9, 1, 3, 4, 5}));
    EXPECT_EQ(increments, (std::vector<double>{0.5, 1, 3, 4, 5}));
    list->destroy();
}

TEST_F(TurnItems, IncrementListRefusesPositionsOutsideItsRows)
{
    StoreRows({1, 2}, {1.0, 2.0});
    CB::TurnRoughVariableIncrementBuilder* list = List();
    const auto before = Rows(list);
    EXPECT_FALSE(list->AddNewItem(-1, 5, 5.0));
    EXPECT_FALSE(list->AddNewItem(3, 5, 5.0));
    EXPECT_EQ(list->GetNumberOfPassesCount(), 2);
    EXPECT_EQ(list->GetIncrementCount(), 2);
    EXPECT_FALSE(list->DeleteSelectedItem(-1));
    // Deleting at the row count answers true and changes nothing, whereas -1 answers false. The
    // result therefore does not tell whether a row went away; the row count does. On an empty
    // list, position 0 answers false.
    EXPECT_TRUE(list->DeleteSelectedItem(2));
    EXPECT_EQ(Rows(list), before);
    EXPECT_TRUE(list->AddNewItem(2, 5, 5.0)); // the row count appends
    EXPECT_EQ(Rows(list).back(), (std::pair<int, double>{5, 5.0}));
    list->destroy();

    CB::TurnRoughVariableIncrementBuilder* empty = nullptr;
    StoreRows({}, {});
    empty = List();
    EXPECT_FALSE(empty->DeleteSelectedItem(0));
    empty->destroy();
}

TEST_F(TurnItems, IncrementRowsBeyondTheMaximumAreAllCommitted)
{
    // The maximum limits what can be added, not what is read or written. Eight stored rows are
    // kept although it is 6, and the commit writes the larger of the two numbers, so stored rows
    // are not cut off.
    StoreRows({1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8});
    CB::TurnRoughVariableIncrementBuilder* list = List();
    EXPECT_EQ(list->GetItemsNumber(), 8);
    list->CommitTo();
    EXPECT_EQ(Ints(2857), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Reals(2858), (std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8}));
    // Past the maximum no row is added.
    EXPECT_EQ(mtest::ErrorNumber([&] { list->AddNewItem(0, 1, 1.0); }), 3775001);
    list->destroy();
}

TEST_F(TurnItems, IncrementItemsOfDifferentLengthsAreLeftAsStored)
{
    // Rows cannot be paired when the lengths are 3 and 2, so the list reads none of them and
    // remembers that it did not. In that state it refuses new rows, as committing them would
    // overwrite stored data it has not shown.
    StoreRows({1, 2, 3}, {1.0, 2.0});
    CB::TurnRoughVariableIncrementBuilder* list = List();
    EXPECT_EQ(list->GetItemsNumber(), 0);
    EXPECT_EQ(list->GetMaxItemsNum(), 6);
    EXPECT_TRUE(list->GetHasOneDefaultItem());
    EXPECT_FALSE(list->AddNewItem(0, 4, 4.0));
    EXPECT_EQ(list->GetItemsNumber(), 0);
    list->SetSkipValidationOnCommit(true);
    Lines lines = Fixture::journal_of([&] { list->CommitTo(); });
    EXPECT_TRUE(Of(lines, 2857).empty());
    EXPECT_TRUE(Of(lines, 2858).empty());
    EXPECT_EQ(Ints(2857), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Reals(2858), (std::vector<double>{1.0, 2.0}));

    // So does a copy, the original gone.
    auto* copy = static_cast<CB::TurnRoughVariableIncrementBuilder*>(OM_deep_copy_object(list, nullptr));
    list->destroy();
    UPDATE_do_update();
    EXPECT_FALSE(copy->AddNewItem(0, 4, 4.0));
    copy->SetSkipValidationOnCommit(true);
    lines = Fixture::journal_of([&] { copy->CommitTo(); });
    EXPECT_TRUE(Of(lines, 2857).empty());
    EXPECT_TRUE(Of(lines, 2858).empty());
    EXPECT_EQ(Ints(2857), (std::vector<int>{1, 2, 3}));
    copy->destroy();
}

// The chip-control item refreshes its list: the list reads its items again, so that a commit after the refresh
// writes the rows they hold now, not those read before over them. Undo puts the rows and the unread state back.
TEST_F(TurnItems, IncrementRefreshReadsTheRowsAgain)
{
    StoreRows({2, 3, 0, 0, 0, 0}, {1.5, 0.5, 0, 0, 0, 0});
    CB::TurnRoughVariableIncrementBuilder* list = List();
    // Changes the items behind the list's back. The list still holds {2, 3} at this point, and its
    // commit would put those rows back over the new ones if UpdateData did not come first.
    StoreRows({4, 0, 0, 0, 0, 0}, {2.5, 0, 0, 0, 0, 0}); // written by another builder since
    const UNDO_PYX_mark_t mark = f.mark();
    list->UpdateData();
    EXPECT_EQ(Rows(list), (std::vector<std::pair<int, double>>{{4, 2.5}}));
    list->CommitTo();
    EXPECT_EQ(Ints(2857), (std::vector<int>{4, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Reals(2858), (std::vector<double>{2.5, 0, 0, 0, 0, 0}));
    f.undo_to(mark);
    EXPECT_EQ(Rows(list), (std::vector<std::pair<int, double>>{{2, 1.5}, {3, 0.5}}));

    // Arrays of different lengths since: nothing is read and the commit leaves them as stored.
    StoreRows({1, 2, 3}, {1.0, 2.0});
    // A second mark, because the first undo has already been used. It lies before the refresh that
    // finds unequal lengths, so undoing to it must bring back the two rows and also the readiness
    // to take new ones.
    const UNDO_PYX_mark_t unread = f.mark();
    list->UpdateData();
    EXPECT_EQ(list->GetItemsNumber(), 0);
    EXPECT_FALSE(list->AddNewItem(0, 4, 4.0));
    list->SetSkipValidationOnCommit(true);
    list->CommitTo();
    EXPECT_EQ(Ints(2857), (std::vector<int>{1, 2, 3}));
    f.undo_to(unread);
    EXPECT_EQ(list->GetItemsNumber(), 2);
    // Position 2 is the append position for two rows. The same kind of call was refused before the
    // undo, so success here shows that the unread state itself was taken back, not just the row
    // count.
    EXPECT_TRUE(list->AddNewItem(2, 4, 4.0));
    list->destroy();
}

TEST_F(TurnItems, IncrementValidation)
{
    // The refusals have separate codes: 3778424 for a negative pass count, 3778425 for an
    // increment below zero by more than the tolerance, and 3778426 for the single row with a zero
    // increment. A valid second row does not excuse a bad first one.
    const struct {
        std::vector<int> passes;
        std::vector<double> increments;
        int expected;
    } cases[] = {
        {{1}, {0.0}, 3778426},
        {{-1, 2}, {1.0, 1.0}, 3778424},
        {{1, 2}, {-2 * kTurnItemsTol, 1.0}, 3778425},
        {{1, 1}, {-kTurnItemsTol / 2, 1.0}, 0},
        {{2, 3}, {1.5, 0.5}, 0},
    };
    for (const auto& c : cases) {
        StoreRows(c.passes, c.increments);
        CB::TurnRoughVariableIncrementBuilder* list = List();
        EXPECT_EQ(list->validate_nothrow(), c.expected) << c.passes.front() << " " << c.increments.front();
        list->destroy();
    }
    // This list is created while the operation still exists and holds the rows of the last case, 2
    // and 3 passes, which are valid. After the deletion the builder can still be asked, and
    // 3775002 can then come only from the lost PARAM.
    CB::TurnRoughVariableIncrementBuilder* list = List();
    OM_delete_object(op);
    EXPECT_EQ(list->validate_nothrow(), 3775002);
    list->destroy();
}

} // namespace
