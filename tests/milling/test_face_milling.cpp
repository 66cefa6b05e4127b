// Face, floor, floor-wall and feature milling: what they read, check and write, in order; the preview watcher
// of floor milling; the point rounding of face milling; the items a later initialisation replaces.
#include "corvane/facets.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_FeatureMillingBuilder.hpp"
#include "milling/CamBuilder_FloorWallMillingBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "noveth/topology.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using C = CB::MillCutParameters;

// The run-on and run-off tests use both intents because the limits differ in kind: a percent value
// is judged as it stands, while an absolute one is judged against the tool diameter.
constexpr auto kFaceMillingPercent = CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool;
constexpr auto kFaceMillingAbsolute = CB::JA_CAM_TYPEDEFS_param_value_intent_absolute;

// Matches by plain substring and keeps the journal order, so a result can be compared as a whole
// list. Needles such as "(F, 385," carry the bracket and the comma, which keeps item 385 from
// matching a longer number or a written value. An empty result shows that an item was not written.
std::vector<std::string> FaceMillingContaining(const std::vector<std::string>& lines, const std::string& needle)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.find(needle) != std::string::npos)
            found.push_back(line);
    return found;
}

// Two equal snapshots mean that the attributes of this one object are equal. Objects it points to
// are not followed, so a test that covers a builder's items has to add their snapshots itself.
std::string FaceMillingSnapshot(const VORN::OM::Object* object)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(object))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// An attribute written through the object manager, as a journal replay writes it.
void SetIntAttribute(VORN::OM::Object* object, int classId, const char* name, int value)
{
    // The write goes past the builder's own setters, so a test can plant a value such as 12
    // decimals and see that validation reports it.
    OM_set_int(object, *HOST_attribute_row(classId, name)->attributeId, value);
}

// The cast is unchecked, so this may be used only on builders whose cut parameters really are
// MillCutParameters.
C* Cut(CB::PlanarOperationBuilder* b) { return static_cast<C*>(b->GetCutParameters()); }

void FaceMillingPattern(CB::PlanarOperationBuilder* b, CB::JA_CUT_PATTERN_BUILDER_types pattern)
{
    // The pattern lives in a builder of its own. Together with the host's zig topology switch it
    // decides whether floor milling checks and writes the run-on and run-off items.
    b->GetCutPatternBuilder()->SetJaCutPattern(pattern);
}

// Keeps the order of the element list, so comparing with a literal vector pins the order of the
// geometry types as well as their presence. A builder without geometry gives an empty vector.
std::vector<int> FaceMillingGeometryTypes(CB::OperationBuilder* b)
{
    std::vector<int> types;
    for (int k = 0; k < b->GetGeomLength(); ++k)
        types.push_back(b->GetGeomElement(k)->GetParamIndex());
    return types;
}

// Operations of the four kinds under a group whose tolerances and stepover limit pass validation, with a tool
// of diameter 10.
struct FaceMilling : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T1");
    // The two operations differ in their floor-wall data: the PMOP_fc has it, the plain PMOP has
    // not. Their names "F" and "O" are what the expected journal lines carry as first argument.
    PMOP_fc* fc = nullptr;
    PMOP* op = nullptr;

    FaceMilling()
    {
        const double tolerances[2] = {0.03, 0.03};
        // These values go on the group, not on the operations, so the operations inherit them and
        // hold no local value. The helical check of feature milling tells the two apart.
        g->set_2d(109, tolerances);
        g->set_real(453, 100.0);
        g->set_int(319, 1);
        g->set_int(218, 1);
        // Expected limits below are worked out from this 10: an absolute run-on, for one, has to
        // lie from 5 to 10.
        tool->set_length(1000, 10.0);
        fc = f.make_operation<PMOP_fc>("F", g, {.tool = tool});
        op = f.make_operation<PMOP>("O", g, {.tool = tool});
    }
    // The objects the core makes for an operation on first use (its non-cutting-move objects, the floor-wall
    // data) made beforehand, so that counts before and after a builder compare.
    void MakeCoreObjects(PARAM* param)
    {
        CB::PlanarOperationBuilderFactory::Create(param)->destroy();
        // For a plain PMOP the cast gives null and only the builder round trip above is done, as
        // there is no floor-wall data to make.
        if (auto* face = dynamic_cast<PMOP_fc*>(param))
            face->GetFloorWallData();
    }
    // Runs a real commit, so the operation is changed afterwards. A test that commits twice has to
    // put back the items it wants to start from.
    static std::vector<std::string> CommitLines(CB::OperationBuilder* b)
    {
        return Fixture::journal_of([&] { b->commit(); });
    }
};

// Point rounding.

TEST_F(FaceMilling, RoundPointReadsTheExponentAsDecimalsAndWritesItBack)
{
    // Decimals are 4 minus the exponent, for exponents from -7 to 3: -2 reads as 6 decimals and
    // goes back as 4 - 6 = -2. Any other exponent reads as 0 decimals, and 0 decimals are written
    // as -7, so 4 comes back as -7. The two extreme values show that the range is settled without
    // subtracting first, as 4 - INT_MIN overflows an int.
    struct Case {
        int exponent;
        int decimals;  // as read
        int committed; // exponent written back
    } cases[] = {{3, 1, 3},  {0, 4, 0},  {-2, 6, -2}, {-7, 11, -7}, {4, 0, -7}, {-8, 0, -7},
                 {INT_MIN, 0, -7}, {INT_MAX, 0, -7}};
    for (const Case& c : cases) {
        // Both items are set anew on every pass because the commit of the previous case has
        // overwritten them, and before Create because the builder reads them when it is made.
        op->set_int(5761, 1);
        op->set_int(5762, c.exponent);
        CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(op);
        EXPECT_EQ(OM_ask_int(r, *HOST_attribute_row(CB::RoundPointBuilderClassId, "m_decimals")->attributeId),
                  c.decimals)
            << c.exponent;
        EXPECT_EQ(r->validate_nothrow(), 0);
        // The whole journal is compared, so the commit may write these two items, in this order,
        // and nothing else.
        EXPECT_EQ(Fixture::journal_of([&] { r->CommitTo(); }),
                  (std::vector<std::string>{"set_int(O, 5761, 1)", "set_int(O, 5762, " + std::to_string(c.committed) + ")"}))
            << c.exponent;
        r->destroy();
    }
}

TEST_F(FaceMilling, RoundPointDecimalsOutsideZeroToElevenFailAndAreNotWritten)
{
    CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(op);
    // Both ends of the range are allowed; the next loop takes the first value beyond each end.
    for (int decimals : {0, 11}) {
        SetIntAttribute(r, CB::RoundPointBuilderClassId, "m_decimals", decimals);
        EXPECT_EQ(r->validate_nothrow(), 0) << decimals;
    }
    for (int decimals : {12, -1}) {
        SetIntAttribute(r, CB::RoundPointBuilderClassId, "m_decimals", decimals);
        EXPECT_EQ(r->validate_nothrow(), 3775906) << decimals;
        Fixture::start_journal();
        // CommitTo validates by itself and raises the same number that validate_nothrow returns.
        // The empty journal shows that it does so before the first write, so a refused commit
        // leaves neither item half done.
        EXPECT_EQ(mtest::ErrorNumber([&] { r->CommitTo(); }), 3775906);
        EXPECT_TRUE(Fixture::journal_lines().empty());
    }
    // Skipped validation writes what there is.
    r->SetSkipValidationOnCommit(true);
    // The decimals are still -1 from the last pass of the loop. With validation skipped they are
    // written as -7, the same exponent that 0 decimals give.
    EXPECT_EQ(Fixture::journal_of([&] { r->CommitTo(); }),
              (std::vector<std::string>{"set_int(O, 5761, 0)", "set_int(O, 5762, -7)"}));
}

TEST_F(FaceMilling, RoundPointWithoutAParamTakesTheWorkPartAndWritesNothing)
{
    // Null is accepted here, unlike in the four operation builders, which raise 3775002 for it.
    // The values read below are therefore the builder's own defaults: rounding off and 6 decimals,
    // which is what an exponent of -2 would give.
    CB::RoundPointBuilder* r = CB::RoundPointBuilderFactory::Create(nullptr);
    EXPECT_EQ(r->ask_owning_part(), TAG_ask_pointer_of_tag(CONTEXT_ask_work_part()));
    EXPECT_EQ(OM_ask_int(r, *HOST_attribute_row(CB::RoundPointBuilderClassId, "m_decimals")->attributeId), 6);
    EXPECT_EQ(OM_ask_int(r, *HOST_attribute_row(CB::RoundPointBuilderClassId, "m_rounding")->attributeId), 0);
    // With no PARAM to write to, the commit ends quietly with an empty journal and raises no
    // error.
    EXPECT_TRUE(Fixture::journal_of([&] { r->CommitTo(); }).empty());
    char* name = r->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.RoundPointBuilder");
    // The name is handed over to the caller, who has to release it with SM_free.
    SM_free(name);
}

// Face milling.

TEST_F(FaceMilling, MakesItsGeometryOverPlainAdaptersAndTheWallsWatchThePage)
{
    CB::FaceMillingBuilder* b = CB::FaceMillingBuilderFactory::Create(op);
    // These four types come in this order for a PMOP. Floor-wall milling of a PMOP_fc appends 3001
    // to the same list, which a later test checks.
    EXPECT_EQ(FaceMillingGeometryTypes(b), (std::vector<int>{3000, 3002, 3008, 3017}));
    for (int k = 0; k < b->GetGeomLength(); ++k)
        EXPECT_EQ(b->GetGeomElement(k)->GetCamGeomBuilder()->GetCustomOptions(), 0) << k;
    const auto& observers = b->GetGeometryCiBuilder()->m_observerList;
    // An ASSERT because the next line indexes the list: with no observer registered the test has
    // to stop here.
    ASSERT_EQ(observers.size(), 1);
    EXPECT_EQ(observers[0], static_cast<IGenericObserver*>(b->GetGeometry(3017)));

    // The core hears of every type but the walls; the feature changes for each.
    for (int k = 0; k < b->GetGeomLength(); ++k) {
        const int type = b->GetGeomElement(k)->GetParamIndex();
        // The order counts. For type 3000 the feature is marked as changed first and the type is
        // reported second; for 3017 the list ends after the first line.
        std::vector<std::string> expected{"PMOP_set_feature_changed(O)"};
        if (type != 3017)
            expected.push_back("PMOP_notify_geom_change_of_type(O, " + std::to_string(type) + ")");
        auto* adapter = dynamic_cast<CB::CamGeometry*>(b->GetGeomElement(k)->GetCamGeomBuilder());
        // PostCommit is called on one adapter at a time, so each journal holds the lines of a
        // single geometry type and not those of a whole commit.
        EXPECT_EQ(Fixture::journal_of([&] { adapter->PostCommit(); }), expected) << type;
    }
}

// Item 385 at 2 separates the two builders: face milling takes only 1 as on and reads 0, floor
// milling keeps the 2. Since each writes back what it read, opening such an operation in face
// milling and committing turns the 2 into 0.
TEST_F(FaceMilling, ExtendToPartIsASwitchForFaceMillingAndTheItemsValueForFloorMilling)
{
    struct Case {
        int item;
        int face;
        int floor;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 0, 2}};
    for (const Case& c : cases) {
        fc->set_int(385, c.item);
        // Both builders are made before either commits, so that both read the item as the case
        // sets it.
        CB::FaceMillingBuilder* face = CB::FaceMillingBuilderFactory::Create(fc);
        CB::FloorMillingBuilder* floor = CB::FloorMillingBuilderFactory::Create(fc);
        EXPECT_EQ(Cut(face)->GetExtendToPart(), c.face) << c.item;
        EXPECT_EQ(Cut(floor)->GetExtendToPart(), c.floor) << c.item;
        EXPECT_EQ(FaceMillingContaining(CommitLines(face), "(F, 385,"),
                  std::vector<std::string>{"set_int(F, 385, " + std::to_string(c.face) + ")"});
        // The face commit above may have changed the item, as it does from 2 to 0, so it is put
        // back before the floor builder commits.
        fc->set_int(385, c.item);
        EXPECT_EQ(FaceMillingContaining(CommitLines(floor), "(F, 385,"),
                  std::vector<std::string>{"set_int(F, 385, " + std::to_string(c.floor) + ")"});
        face->destroy();
        floor->destroy();
    }
    // Not applicable: both read 0.
    f.not_applicable(fc, {385});
    // The items are out of play through the operation, not through a value, and neither builder
    // may raise an error while reading them.
    EXPECT_EQ(Cut(CB::FaceMillingBuilderFactory::Create(fc))->GetExtendToPart(), 0);
    EXPECT_EQ(Cut(CB::FloorMillingBuilderFactory::Create(fc))->GetExtendToPart(), 0);
}

TEST_F(FaceMilling, FaceMillingNeverUsesTheZigTopology)
{
    // The set-up is one in which floor milling would use the zig topology: the switch is on and
    // the pattern is zig. The given run-off of -5 would then be refused. Face milling has to pass
    // validation and leave the four items alone.
    HOST_set_run_zig_topology(true);
    CB::FaceMillingBuilder* b = CB::FaceMillingBuilderFactory::Create(op);
    FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig);
    Cut(b)->GetToolRunOn()->SetValue(0.5);
    Cut(b)->SetToolRunOffType(1);
    Cut(b)->GetToolRunOff()->SetValue(-5.0);
    // The answer is false even for the pattern that turns the topology on in floor milling, so the
    // checks and the writes that hang on it both drop out.
    EXPECT_FALSE(b->IsUsingZigTopology(CB::JA_CUT_PATTERN_BUILDER_types_zig));
    EXPECT_EQ(b->validate_nothrow(), 0);
    const std::vector<std::string> lines = CommitLines(b);
    for (const char* item : {"(O, 7411,", "(O, 7412,", "(O, 7413,", "(O, 7414,"})
        EXPECT_TRUE(FaceMillingContaining(lines, item).empty()) << item;
}

TEST_F(FaceMilling, ValidatesThePlanarItemsThenThePointRoundingThenTheBoundaryStepover)
{
    CB::FaceMillingBuilder* b = CB::FaceMillingBuilderFactory::Create(op);
    EXPECT_EQ(b->validate_nothrow(), 0);
    SetIntAttribute(b->GetRoundPointBuilder(), CB::RoundPointBuilderClassId, "m_decimals", 12);
    EXPECT_EQ(b->validate_nothrow(), 3775906);
    // The 12 decimals are still in place, so two checks would now fail. The code that comes back
    // shows which of them runs first.
    b->SetCornerLoops(2);
    EXPECT_EQ(b->validate_nothrow(), 3775028); // the planar check comes first
    // Both earlier errors have to be taken away, or their codes would hide the one from the
    // stepover.
    b->SetCornerLoops(0);
    SetIntAttribute(b->GetRoundPointBuilder(), CB::RoundPointBuilderClassId, "m_decimals", 3);
    b->GetBndStepoverBuilder()->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_constant);
    b->GetBndStepoverBuilder()->GetDistanceBuilder()->SetValue(-1.0);
    EXPECT_NE(b->validate_nothrow(), 0);
    // The operation builder hands on the number of the stepover builder unchanged, so the test
    // compares the two and does not fix a code.
    EXPECT_EQ(b->validate_nothrow(), b->GetBndStepoverBuilder()->validate_nothrow());
}

TEST_F(FaceMilling, CommitsTheStepoverThePointRoundingThenTheGeometryAfterThePlanarItems)
{
    // An exponent of 0 reads as 4 decimals and is written as 4 - 4 = 0, so the expected line below
    // repeats the value set here.
    op->set_int(5762, 0);
    CB::FaceMillingBuilder* b = CB::FaceMillingBuilderFactory::Create(op);
    SetIntAttribute(b->GetRoundPointBuilder(), CB::RoundPointBuilderClassId, "m_rounding", 1);
    const std::vector<std::string> lines = CommitLines(b);
    // The position is not reset between needles, so each one has to be found after the one before.
    // That checks the order and lets other lines stand in between.
    std::size_t at = 0;
    for (const std::string& needle : {std::string("set_logical(O, 3021,"), std::string("set_int(O, 5761, 1)"),
                                      std::string("set_int(O, 5762, 0)")}) {
        while (at < lines.size() && lines[at].find(needle) == std::string::npos)
            ++at;
        // Stops at the first needle that is absent or out of order; after that the position is at
        // the end and later needles could only fail too.
        ASSERT_LT(at, lines.size()) << needle;
    }
    EXPECT_EQ(op->ask_int(5761), 1);
}

TEST_F(FaceMilling, MachiningDataGivesTheDepthToTheGlobalDepthPerCut)
{
    CB::FaceMillingBuilder* face = CB::FaceMillingBuilderFactory::Create(op);
    CB::FeatureMillingBuilder* feature = CB::FeatureMillingBuilderFactory::Create(op);
    // Null has to be accepted without an error; the real data follows.
    face->SetMachiningData(nullptr);
    // The first number is the depth and the second the stepover distance. Face milling puts 2.5 in
    // its depth per cut and 3.5 in the boundary stepover.
    PARAM_set_machining_data_s data{2.5, 3.5, nullptr};
    face->SetMachiningData(&data);
    feature->SetMachiningData(&data);
    EXPECT_EQ(face->GetCutlevDepthPerCutBuilder()->GetValue(), 2.5);
    EXPECT_EQ(face->GetBndStepoverBuilder()->GetDistanceBuilder()->GetValue(), 3.5);
    EXPECT_EQ(feature->GetMaxDepthBuilder()->GetValue(), 2.5);
    // Feature milling sends the depth to its maximum depth item in place of the depth per cut. The
    // two builders share an operation but nothing is committed, so neither sees what the other was
    // given.
    EXPECT_NE(feature->GetCutlevDepthPerCutBuilder()->GetValue(), 2.5);
}

TEST_F(FaceMilling, IsUsing3dIpwFollowsTheIpwTypeAlone)
{
    CB::FaceMillingBuilder* b = CB::FaceMillingBuilderFactory::Create(op);
    // The cut trace method stays at 0 through both halves, so the change of answer comes from the
    // IPW type: 1 gives true, 2 gives false.
    Cut(b)->SetCutTraceMethod(0);
    Cut(b)->SetIpwType(1);
    EXPECT_TRUE(b->IsUsing3dIpw());
    Cut(b)->SetIpwType(2);
    EXPECT_FALSE(b->IsUsing3dIpw());
}

// Floor milling.

struct ZigCase {
    const char* name;
    // Applied on top of a valid set-up, so a case names only what it makes different. A code of 0
    // means that validation passes.
    std::function<void(C*)> edit;
    int code;
};

TEST_F(FaceMilling, FloorMillingChecksRunOnAndRunOffUnderTheZigTopology)
{
    HOST_set_run_zig_topology(true);
    // With the tool of diameter 10 an absolute run-on passes from 5 to 10, so 4.9 and 10.1 fail.
    // As a percentage 49 and 101 fail and 100 passes. A run-off may go down to 0 and is checked
    // only when its type says it is given.
    const ZigCase cases[] = {
        {"valid", [](C*) {}, 0},
        {"run-on 4.9", [](C* c) { c->GetToolRunOn()->SetValue(4.9); }, 3779753},
        {"run-on 5", [](C* c) { c->GetToolRunOn()->SetValue(5.0); }, 0},
        {"run-on 10", [](C* c) { c->GetToolRunOn()->SetValue(10.0); }, 0},
        {"run-on 10.1", [](C* c) { c->GetToolRunOn()->SetValue(10.1); }, 3779753},
        {"run-on 49 %", [](C* c) {
             c->GetToolRunOn()->SetIntent(kFaceMillingPercent);
             c->GetToolRunOn()->SetValue(49.0);
         }, 3779753},
        {"run-on 100 %", [](C* c) {
             c->GetToolRunOn()->SetIntent(kFaceMillingPercent);
             c->GetToolRunOn()->SetValue(100.0);
         }, 0},
        {"run-on 101 %", [](C* c) {
             c->GetToolRunOn()->SetIntent(kFaceMillingPercent);
             c->GetToolRunOn()->SetValue(101.0);
         }, 3779753},
        {"run-off -0.1 given", [](C* c) {
             c->SetToolRunOffType(1);
             c->GetToolRunOff()->SetValue(-0.1);
         }, 3779754},
        {"run-off -0.1 not given", [](C* c) {
             // Type 0 means that no run-off is given, so the same -0.1 that fails in the case
             // before goes unchecked here.
             c->SetToolRunOffType(0);
             c->GetToolRunOff()->SetValue(-0.1);
         }, 0},
        {"run-off 10.1 given", [](C* c) {
             c->SetToolRunOffType(1);
             c->GetToolRunOff()->SetValue(10.1);
         }, 3779754},
        {"run-off 0 % given", [](C* c) {
             c->SetToolRunOffType(1);
             c->GetToolRunOff()->SetIntent(kFaceMillingPercent);
             c->GetToolRunOff()->SetValue(0.0);
         }, 0},
        {"run-on before run-off", [](C* c) {
             // Both values are wrong, 4 being below the lower limit of 5. The run-on code comes
             // back, so run-on is checked first.
             c->GetToolRunOn()->SetValue(4.0);
             c->SetToolRunOffType(1);
             c->GetToolRunOff()->SetValue(-1.0);
         }, 3779753},
    };
    for (const ZigCase& c : cases) {
        CB::FloorMillingBuilder* b = CB::FloorMillingBuilderFactory::Create(fc);
        FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig);
        Cut(b)->GetToolRunOn()->SetIntent(kFaceMillingAbsolute);
        // 7.5 lies in the middle of the allowed 5 to 10, so a case that leaves the run-on alone
        // cannot fail because of it.
        Cut(b)->GetToolRunOn()->SetValue(7.5);
        c.edit(Cut(b));
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        // Zig-zag too; any other pattern, or the zig topology off, checks nothing.
        FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig_zag);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig_with_contour);
        EXPECT_EQ(b->validate_nothrow(), 0) << c.name;
        FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig);
        // The pattern is back to zig, so the switch alone now keeps the checks from running.
        // Pattern and switch both have to be right for them to run.
        HOST_set_run_zig_topology(false);
        EXPECT_EQ(b->validate_nothrow(), 0) << c.name;
        // The switch belongs to the host and not to the builder, so it outlasts the destroy below.
        // Left off, it would make the next case check nothing.
        HOST_set_run_zig_topology(true);
        b->destroy();
    }
}

TEST_F(FaceMilling, AbsoluteRunOnIsUncheckedWithoutAToolDiameter)
{
    HOST_set_run_zig_topology(true);
    // Made without a tool, so there is no diameter from which to work out absolute limits, and
    // even 1000 passes.
    PMOP_fc* bare = f.make_operation<PMOP_fc>("B", g);
    CB::FloorMillingBuilder* b = CB::FloorMillingBuilderFactory::Create(bare);
    FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig);
    Cut(b)->GetToolRunOn()->SetIntent(kFaceMillingAbsolute);
    Cut(b)->GetToolRunOn()->SetValue(1000.0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    Cut(b)->GetToolRunOn()->SetIntent(kFaceMillingPercent);
    // Percent limits need no diameter, so with this intent the check is back and the missing tool
    // does not matter.
    EXPECT_EQ(b->validate_nothrow(), 3779753);
}

TEST_F(FaceMilling, FloorMillingWritesTheZigTopologyItemsOnlyWhenItUsesIt)
{
    HOST_set_run_zig_topology(true);
    CB::FloorMillingBuilder* b = CB::FloorMillingBuilderFactory::Create(fc);
    FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_zig);
    C* c = Cut(b);
    c->GetToolRunOn()->SetIntent(kFaceMillingPercent);
    c->GetToolRunOn()->SetValue(75.0);
    c->SetToolRunOffType(1);
    c->GetToolRunOff()->SetValue(2.0);
    c->GetSinglePassOffset()->SetValue(1.5);
    std::vector<std::string> lines = CommitLines(b);
    std::vector<std::string> zig; // each item once, however many lines write it
    // One item may take more than one journal line. A repeat directly after itself is dropped,
    // while an item that came back later would be listed again and spoil the expected order.
    for (const std::string& line : lines)
        for (const char* item : {"(F, 7411,", "(F, 7412,", "(F, 7413,", "(F, 7414,"})
            if (line.find(item) != std::string::npos && (zig.empty() || zig.back() != item))
                zig.push_back(item);
    EXPECT_EQ(zig, (std::vector<std::string>{"(F, 7411,", "(F, 7412,", "(F, 7413,", "(F, 7414,"}));
    // 7412 holds whether a run-off is given, and 7414 the offset for a single pass.
    EXPECT_EQ(fc->ask_int(7412), 1);
    EXPECT_EQ(fc->ask_real(7414), 1.5);

    // Run-off type 0: no run-off.
    c->SetToolRunOffType(0);
    lines = CommitLines(b);
    // The type is written as 0 and the distance gets no line at all, so a reader has to look at
    // 7412 before making anything of 7413.
    EXPECT_EQ(FaceMillingContaining(lines, "(F, 7412,"), std::vector<std::string>{"set_int(F, 7412, 0)"});
    EXPECT_TRUE(FaceMillingContaining(lines, "(F, 7413,").empty());

    // Off: none of them.
    FaceMillingPattern(b, CB::JA_CUT_PATTERN_BUILDER_types_follow_part);
    lines = CommitLines(b);
    for (const char* item : {"(F, 7411,", "(F, 7412,", "(F, 7413,", "(F, 7414,"})
        EXPECT_TRUE(FaceMillingContaining(lines, item).empty()) << item;
}

TEST_F(FaceMilling, FloorMillingValidatesStepoversBlankDistanceAndWallThickness)
{
    // The PARAM is part of the case because what a floor-wall builder checks depends on its kind:
    // a wall thickness exists only for a PMOP_fc.
    struct Case {
        const char* name;
        PARAM* param;
        std::function<void(CB::FloorWallMillingBuilder*)> edit;
        int code;
    } cases[] = {
        {"valid", fc, [](CB::FloorWallMillingBuilder*) {}, 0},
        {"stepover type 5 without stepovers", fc, [](CB::FloorWallMillingBuilder* b) {
             // The cast passes the type by its number. This type needs a count of stepovers, so a
             // count of 0 is an error.
             b->GetBndStepoverBuilder()->SetStepoverType(static_cast<CB::JA_STEPOVER_BUILDER_stepover_types>(5));
             b->GetBndStepoverBuilder()->SetNumOfStepovers(0);
         }, 3775714},
        {"blank distance", fc, [](CB::FloorWallMillingBuilder* b) { Cut(b)->GetBlankDistance()->SetValue(-1.0); },
         3779751},
        {"wall thickness before blank distance", fc, [](CB::FloorWallMillingBuilder* b) {
             // Two errors at once: the code of the wall thickness comes back, so it is checked
             // before the blank distance.
             b->GetWallBlankThickness()->SetValue(-1.0);
             Cut(b)->GetBlankDistance()->SetValue(-1.0);
         }, 3779752},
        {"no wall thickness outside a PMOP_fc", op, [](CB::FloorWallMillingBuilder* b) {
             Cut(b)->GetBlankDistance()->SetValue(-1.0);
         }, 3779751},
    };
    for (const auto& c : cases) {
        CB::FloorWallMillingBuilder* b = CB::FloorWallMillingBuilderFactory::Create(c.param);
        // The thickness builder is null for any PARAM here that is not the PMOP_fc, so callers
        // have to test it before use.
        EXPECT_EQ(b->GetWallBlankThickness() != nullptr, c.param == fc) << c.name;
        c.edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        b->destroy();
    }
}

TEST_F(FaceMilling, FloorMillingReadsAndWritesExtendWallsAndTheBlankOfTheFloorWallData)
{
    // The floor-wall data is a PARAM of its own, shown in the journal as F.floorwall. It is filled
    // before the builder is made, because the builder takes its values from it then.
    PARAM* data = fc->GetFloorWallData();
    data->set_logical(7381, true);
    data->set_length(7382, 1.25);
    CB::FloorWallMillingBuilder* b = CB::FloorWallMillingBuilderFactory::Create(fc);
    EXPECT_TRUE(b->GetExtendWalls());
    EXPECT_EQ(b->GetWallBlankThickness()->GetValue(), 1.25);
    EXPECT_EQ(FaceMillingGeometryTypes(b), (std::vector<int>{3000, 3002, 3008, 3017, 3001}));
    b->SetExtendWalls(false);
    b->GetWallBlankThickness()->SetValue(2.0);
    const std::vector<std::string> lines = CommitLines(b);
    // The needle selects by object, not by item, so this also proves that nothing else in the
    // floor-wall data is written. The extend-walls switch goes first, then the thickness.
    EXPECT_EQ(FaceMillingContaining(lines, "F.floorwall"),
              (std::vector<std::string>{"set_logical(F.floorwall, 7381, false)", "commit_real(F.floorwall, 7382, changed, 2)"}));

    // Another PARAM: no floor-wall data, no blank.
    CB::FloorWallMillingBuilder* other = CB::FloorWallMillingBuilderFactory::Create(op);
    // Without floor-wall data the switch reads false, type 3001 is not in the geometry list, and a
    // commit goes through without touching such data.
    EXPECT_FALSE(other->GetExtendWalls());
    EXPECT_EQ(FaceMillingGeometryTypes(other), (std::vector<int>{3000, 3002, 3008, 3017}));
    EXPECT_TRUE(FaceMillingContaining(CommitLines(other), "floorwall").empty());
}

// The preview watcher.

struct Preview : FaceMilling {
    // Made on the PMOP_fc in the constructor, so each test starts from a builder that has already
    // read its items. Values set on the operation later reach it only by a reset or by code that
    // asks the operation directly.
    CB::FloorMillingBuilder* b = nullptr;
    Preview() { b = CB::FloorMillingBuilderFactory::Create(fc); }
    // A notifier tells its observers it changed, as the dialog makes it do.
    static void Tell(JAX_BASE_BUILDER* notifier) { notifier->Notify(static_cast<VORN::OM::Object*>(notifier)); }
    // Has to run before each notification: a flag left true by one item would let the next one
    // pass without having done anything. The preview-on flag is not touched.
    void Clear()
    {
        b->SetParameterChanged(false);
        b->SetPerformanceHit(false);
    }
};

TEST_F(Preview, FlagsStartFalseAndTheDisplayFunctorIsTheDialogs)
{
    EXPECT_FALSE(b->IsParameterChanged());
    EXPECT_FALSE(b->IsPreviewOn());
    EXPECT_FALSE(b->HasPerformanceHit());
    // The three flags have a registered initial value, while the extend-walls attribute below has
    // none.
    for (const char* name : {"m_isParameterChanged", "m_isPreviewOn", "m_hasPerformanceHit"})
        EXPECT_NE(HOST_attribute_row(CB::FloorMillingBuilderClassId, name)->initialValue, nullptr) << name;
    EXPECT_EQ(HOST_attribute_row(CB::FloorMillingBuilderClassId, "m_extendWalls")->initialValue, nullptr);
    // Only the address matters here. The builder takes it and hands back the same pointer, and
    // nothing calls through it.
    int functor = 0;
    b->SetPreviewDisplayFtor(&functor);
    EXPECT_EQ(b->GetPreviewDisplayFtor(), &functor);
}

TEST_F(Preview, WatchedItemsMarkTheParametersChanged)
{
    C* c = Cut(b);
    // The element type is spelled out because the getters return different builder classes, and
    // the list needs one common base pointer.
    for (JAX_BASE_BUILDER* item : std::initializer_list<JAX_BASE_BUILDER*>{
             c->GetPartStock(), c->GetWallStock(), c->GetFloorStock(), c->GetBlankStock(), c->GetCheckStock(),
             c->GetHolderClearance(), c->GetMergeDistanceBuilder(), c->GetBlankOverhang(), c->GetBlankDistance(),
             b->GetCutlevDepthPerCutBuilder()}) {
        Clear();
        Tell(item);
        EXPECT_TRUE(b->IsParameterChanged()) << OM_ask_class_name(item->GetClassId());
    }
    // An item nobody watches.
    Clear();
    // The trim stock comes from the same cut parameters as the stocks above, so this shows that
    // items are watched one by one and not through their owner.
    Tell(c->GetTrimStock());
    EXPECT_FALSE(b->IsParameterChanged());
}

TEST_F(Preview, ReasonsOfThePageTheCornerControlTheCutParametersAndTheBuilder)
{
    C* c = Cut(b);
    CB::GeometryCiBuilder* page = b->GetGeometryCiBuilder();
    CB::CornerControlBuilder* corner = c->GetCornerControlBuilder();
    struct Case {
        // Notifier and reasons are the same object in every row, seen once as the one that calls
        // and once as the one that holds the reason. The watcher judges both: 3007 does not count
        // from the page or from the builder.
        JAX_BASE_BUILDER* notifier;
        CB::IChangedReason* reasons;
        int item;     // 0: a non-parameter reason
        int reason;   // the non-parameter reason
        bool changed;
    } cases[] = {
        {page, page, 1786, 0, true},       {page, page, 7362, 0, true},     {page, page, 3007, 0, false},
        {corner, corner, 24, 0, true},     {corner, corner, 23, 0, false},  {c, c, 385, 0, true},
        {c, c, 5766, 0, true},             {c, c, 329, 0, true},            {c, c, 375, 0, true},
        {c, c, 351, 0, true},              {c, c, 336, 0, false},           {b, b, 7381, 0, true},
        {b, b, 3000, 0, true},             {b, b, 3001, 0, true},           {b, b, 3006, 0, true},
        {b, b, 3017, 0, true},             {b, b, 3007, 0, false},          {b, b, 0, 1, true},
        {b, b, 0, 4, false},
    };
    for (const Case& k : cases) {
        // The reason has to be stored before the notification, which carries none itself. The
        // watcher reads it back from the notifier.
        Clear();
        if (k.item)
            k.reasons->SetParamIndexReason(k.item);
        else
            k.reasons->SetNonParamIndexReason(static_cast<CB::IChangedReason::CHANGED_REASON_non_param_index_t>(k.reason));
        Tell(k.notifier);
        EXPECT_EQ(b->IsParameterChanged(), k.changed)
            << OM_ask_class_name(k.notifier->GetClassId()) << " " << k.item << " " << k.reason;
    }

    // The IPW and undercutting reasons count only when they are on.
    for (int ipw : {0, 1}) {
        Clear();
        c->SetIpwType(ipw);
        // Reason 2 is weighed against the IPW type at the time of the notification: with type 0
        // the flag stays false, with type 1 it turns true.
        b->SetNonParamIndexReason(static_cast<CB::IChangedReason::CHANGED_REASON_non_param_index_t>(2));
        Tell(b);
        EXPECT_EQ(b->IsParameterChanged(), ipw == 1);
    }
    for (bool allow : {false, true}) {
        Clear();
        c->SetAllowUndercutting(allow);
        // Reason 3 works the same way with the undercutting switch, so the same notification gives
        // false first and true after the switch is on.
        b->SetNonParamIndexReason(static_cast<CB::IChangedReason::CHANGED_REASON_non_param_index_t>(3));
        Tell(b);
        EXPECT_EQ(b->IsParameterChanged(), allow);
    }
}

TEST_F(Preview, AnIpwChangeOverAHeavyBlankIsAPerformanceHit)
{
    C* c = Cut(b);
    const tag_t bodies[] = {HOST_create_facet_body(NULL_TAG, "B1"), HOST_create_facet_body(NULL_TAG, "B2")};
    // A tool among the blank entities has a valid tag but is no facet body. Counting has to pass
    // over it and go on to the second body.
    const tag_t plain = f.tool("NOT A BODY")->GetObjectTag();
    HOST_store_geometry(fc, 3001, {{.entity = bodies[0]}, {.entity = plain}, {.entity = bodies[1]}});
    HOST_set_number_of_facets(bodies[0], 10000);
    c->SetIpwType(1);
    c->SetParamIndexReason(351);
    // With 10000 facets on the first body, 10000 on the second are still accepted and one more
    // raises the hit: 20000 together is not yet too heavy, 20001 is.
    for (int second : {10000, 10001}) {
        HOST_set_number_of_facets(bodies[1], second);
        Clear();
        Tell(c);
        EXPECT_TRUE(b->IsParameterChanged());
        EXPECT_EQ(b->HasPerformanceHit(), second == 10001) << second;
    }
    // Another reason of the cut parameters does not count the facets.
    Clear();
    // The 20001 facets are still there, so the missing hit comes from the reason alone. Only an
    // IPW change pays for the counting.
    c->SetParamIndexReason(385);
    Tell(c);
    EXPECT_FALSE(b->HasPerformanceHit());
}

TEST_F(Preview, NoIpwWithABlankFromTheIpwIsAPerformanceHit)
{
    C* c = Cut(b);
    c->SetIpwType(0);
    c->SetParamIndexReason(351);
    for (int method : {3, 4}) {
        // Set on the operation after the builder was made and without a reset, so the watcher has
        // to ask the operation for item 380 when it is told. Of the two methods tried, 4 raises
        // the hit and 3 does not.
        fc->set_int(380, method);
        Clear();
        Tell(c);
        EXPECT_EQ(b->HasPerformanceHit(), method == 4) << method;
    }
}

TEST_F(Preview, ResetDataWatchesTheNewItemsAndUndoTakesTheMarksBack)
{
    b->ResetData();
    Clear();
    // The item is fetched again after the reset, because the builder now holds a new one. If the
    // watcher stayed on the replaced item, this notification would change nothing.
    Tell(b->GetCutlevDepthPerCutBuilder());
    EXPECT_TRUE(b->IsParameterChanged());
    Clear();
    // Taken with the flags cleared and before the mark, so it describes the state to which the
    // undo has to return.
    const std::string before = FaceMillingSnapshot(b);
    UNDO_PYX_mark_t mark = f.mark();
    Tell(Cut(b)->GetPartStock());
    // Without this the undo could pass by having nothing to take back.
    ASSERT_TRUE(b->IsParameterChanged());
    f.undo_to(mark);
    EXPECT_EQ(FaceMillingSnapshot(b), before);
}

// Feature milling.

TEST_F(FaceMilling, FeatureMillingMapsItsEnumerations)
{
    CB::FeatureMillingBuilder* b = CB::FeatureMillingBuilderFactory::Create(op);
    using E = int;
    struct Pair {
        const char* name;
        int item;
        std::function<void(int)> set;  // from the enumeration
        std::function<E()> get;        // to the enumeration
        // The two lists are not mirror images, since values outside the known ones fall back.
        // Transfer item 7 reads as 0, and enumeration 0 or 9 is written as 1, so an unknown item
        // does not survive a read and a commit.
        std::vector<std::pair<int, int>> itemToEnum, enumToItem;
    } pairs[] = {
        {"engage and retract", 214, [&](int e) { b->SetEngretAutoType(static_cast<JA_FEATURE_MILLING_BUILDER_engret_auto_type_types>(e)); },
         [&] { return static_cast<E>(b->GetEngretAutoType()); }, {{1, 1}, {0, 0}, {2, 0}}, {{1, 1}, {0, 0}, {5, 0}}},
        {"transfer", 304, [&](int e) { b->SetTransferMethod(static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(e)); },
         [&] { return static_cast<E>(b->GetTransferMethod()); }, {{0, 3}, {2, 1}, {3, 2}, {1, 0}, {7, 0}},
         {{1, 2}, {2, 3}, {3, 0}, {0, 1}, {9, 1}}},
        {"ramp", 218, [&](int e) { b->SetEngAutoRampMethod(static_cast<JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types>(e)); },
         [&] { return static_cast<E>(b->GetEngAutoRampMethod()); }, {{2, 1}, {3, 2}, {1, 0}, {0, 0}},
         {{1, 2}, {2, 3}, {0, 1}, {4, 1}}},
        {"cutter compensation", 230, [&](int e) { b->SetCutcomType(static_cast<JA_FEATURE_MILLING_BUILDER_cutter_compensation_types>(e)); },
         [&] { return static_cast<E>(b->GetCutcomType()); }, {{0, 0}, {1, 1}, {2, 2}}, {{0, 0}, {1, 1}, {2, 2}}},
    };
    // Validation is off so that the commits below test the mapping alone, for enumerations outside
    // the known ones too.
    b->SetSkipValidationOnCommit(true);
    for (const Pair& p : pairs) {
        for (auto [item, e] : p.itemToEnum) {
            op->set_int(p.item, item);
            // The builder answers from what it has read, so after the item is set on the operation
            // it has to be initialised again before the getter can show the new value.
            b->ResetData();
            EXPECT_EQ(p.get(), e) << p.name << " item " << item;
        }
        for (auto [e, item] : p.enumToItem) {
            p.set(e);
            b->commit();
            EXPECT_EQ(op->ask_int(p.item), item) << p.name << " enumeration " << e;
        }
    }
    // SetTransferMethod(3) commits 0, which reads back as 3.
    b->SetTransferMethod(static_cast<JA_FEATURE_MILLING_BUILDER_transfer_method_types>(3));
    EXPECT_EQ(FaceMillingContaining(CommitLines(b), "(O, 304,"), std::vector<std::string>{"set_int(O, 304, 0)"});
    // A fresh builder reads the 0 from the operation and does not answer from memory, which proves
    // the round trip 3 to 0 to 3.
    CB::FeatureMillingBuilder* again = CB::FeatureMillingBuilderFactory::Create(op);
    EXPECT_EQ(again->GetTransferMethod(), 3);
}

struct FeatureCase {
    const char* name;
    std::function<void(CB::FeatureMillingBuilder*)> edit;
    int code;
};

TEST_F(FaceMilling, FeatureMillingValidatesInOrder)
{
    using F = CB::FeatureMillingBuilder;
    // Enumeration 2 is the ramp method under which the diameter is checked. With -1 for both
    // values the diameter code 3775045 comes back and not that of the ramp length, so the diameter
    // is checked first.
    auto helical = [](F* b, double diameter, double minimum) {
        b->SetEngAutoRampMethod(static_cast<JA_FEATURE_MILLING_BUILDER_eng_auto_ramp_method_types>(2));
        b->GetEngAutoHelicalDiameterBuilder()->SetValue(diameter);
        b->GetEngAutoMinRampLengthBuilder()->SetValue(minimum);
    };
    // Angle and distance are checked only with a compensation type set, so the type has to go in
    // with them. An angle of -360 still passes and 400 does not.
    auto cutcom = [](F* b, double angle, double distance) {
        b->SetCutcomType(static_cast<JA_FEATURE_MILLING_BUILDER_cutter_compensation_types>(1));
        b->SetCutcomAngle(angle);
        b->SetCutcomDist(distance);
    };
    const FeatureCase cases[] = {
        {"valid", [](F*) {}, 0},
        {"planar first", [](F* b) {
             b->SetCornerLoops(2);
             // Written as a raw attribute because the setter maps unknown values to a known one,
             // so a bad value would never reach the check.
             SetIntAttribute(b, CB::FeatureMillingBuilderClassId, "m_engretAutoType", 2);
         }, 3775028},
        {"engage and retract type", [](F* b) { SetIntAttribute(b, CB::FeatureMillingBuilderClassId, "m_engretAutoType", 2); },
         3775048},
        {"auto radius", [](F* b) { b->GetEngretAutoRadiusBuilder()->SetValue(-1.0); }, 3775049},
        {"overlap", [](F* b) { b->GetEngretAutoOverlapBuilder()->SetValue(-1.0); }, 3775050},
        {"retract distance", [](F* b) { b->GetRetAutoDistBuilder()->SetValue(-1.0); }, 3775051},
        {"transfer method", [](F* b) { SetIntAttribute(b, CB::FeatureMillingBuilderClassId, "m_transferMethod", 4); },
         3775041},
        {"horizontal clearance", [](F* b) { b->GetClrHorizBuilder()->SetValue(-1.0); }, 3775101},
        {"vertical clearance", [](F* b) { b->GetClrVertBuilder()->SetValue(-1.0); }, 3775102},
        {"vertical clearance 0", [](F* b) { b->GetClrVertBuilder()->SetValue(0.0); }, 0},
        {"minimum clearance", [](F* b) { b->GetClrMinBuilder()->SetValue(-1.0); }, 3775103},
        {"ramp method", [](F* b) { SetIntAttribute(b, CB::FeatureMillingBuilderClassId, "m_engAutoRampMethod", 0); },
         3775047},
        {"helical diameter", [&](F* b) { helical(b, -1.0, -1.0); }, 3775045},
        {"helical diameter of another ramp", [](F* b) { b->GetEngAutoHelicalDiameterBuilder()->SetValue(-1.0); }, 0},
        {"minimum ramp length", [](F* b) { b->GetEngAutoMinRampLengthBuilder()->SetValue(-1.0); }, 3775044},
        {"helical 4 below ramp 5", [&](F* b) { helical(b, 4.0, 5.0); }, 3775046},
        {"helical 5 and ramp 5", [&](F* b) { helical(b, 5.0, 5.0); }, 0},
        {"cutcom angle 400", [&](F* b) { cutcom(b, 400.0, 0.0); }, 3775034},
        {"cutcom angle -360", [&](F* b) { cutcom(b, -360.0, 0.0); }, 0},
        {"cutcom distance -1", [&](F* b) { cutcom(b, 0.0, -1.0); }, 3775035},
        {"cutcom off", [](F* b) {
             // The type is left as it was read, which is off, so the angle and the distance that
             // fail under type 1 are not looked at.
             b->SetCutcomAngle(400.0);
             b->SetCutcomDist(-1.0);
         }, 0},
    };
    for (const FeatureCase& c : cases) {
        CB::FeatureMillingBuilder* b = CB::FeatureMillingBuilderFactory::Create(op);
        c.edit(b);
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.name;
        b->destroy();
    }
}

TEST_F(FaceMilling, FeatureMillingHelicalCheckNeedsALocalValue)
{
    // Under ramp item 3, which reads as enumeration 2, a helical diameter of 4 with a minimum ramp
    // length of 5 would be an error. Both come from the group here, and the comparison is left out
    // when neither value is local.
    g->set_length(225, 4.0);
    g->set_length(224, 5.0);
    g->set_int(218, 3);
    CB::FeatureMillingBuilder* b = CB::FeatureMillingBuilderFactory::Create(op);
    EXPECT_EQ(b->validate_nothrow(), 0); // both inherited
    // The same 5 as inherited, but now set on the builder. One local value is enough to bring the
    // comparison back, and 4 is below 5.
    b->GetEngAutoMinRampLengthBuilder()->SetValue(5.0);
    EXPECT_EQ(b->validate_nothrow(), 3775046);
}

TEST_F(FaceMilling, FeatureMillingCommitsItsItemsInOrderAfterThePlanarOnes)
{
    op->set_int(230, 1);
    op->set_length(232, 0.5);
    op->set_real(231, 30.0);
    CB::FeatureMillingBuilder* b = CB::FeatureMillingBuilderFactory::Create(op);
    EXPECT_EQ(b->GetCutcomType(), 1);
    EXPECT_EQ(b->GetCutcomDist(), 0.5);
    EXPECT_EQ(b->GetCutcomAngle(), 30.0);
    // Feature milling has no geometry elements of its own, so code that walks them has to cope
    // with a length of 0.
    EXPECT_TRUE(FaceMillingGeometryTypes(b).empty());
    b->SetCutcomDist(0.75);
    b->SetCutcomAngle(45.0);
    b->GetHoleDiamBuilder()->SetValue(12.0);
    b->GetEngAutoMinRampLengthBuilder()->SetValue(3.0);
    const std::vector<std::string> lines = CommitLines(b);
    // After the planar items (the milling base's cutter compensation has written 230 to 232 before).
    auto at = std::find(lines.begin(), lines.end(), "set_logical(O, 3021, false)");
    // The loop below starts from this anchor. If the line were absent, the collected order would
    // be empty and the message would hide the real cause.
    ASSERT_NE(at, lines.end());
    std::vector<std::string> order;
    // The inner list is only a filter; the order collected is that of the journal. The distance
    // 232 is written before the angle 231, against their numbers.
    for (; at != lines.end(); ++at)
        for (const char* item : {"(O, 5214,", "(O, 214,", "(O, 304,", "(O, 218,", "(O, 224,", "(O, 230,", "(O, 232,",
                                 "(O, 231,"})
            if (at->find(item) != std::string::npos)
                order.push_back(*at);
    EXPECT_EQ(order, (std::vector<std::string>{"commit_real(O, 5214, changed, 12)", "set_int(O, 214, 0)",
                                              "set_int(O, 304, 0)", "set_int(O, 218, 1)",
                                              "commit_real(O, 224, changed, 3)", "set_int(O, 230, 1)",
                                              "set_length(O, 232, 0.75)", "set_real(O, 231, 45)"}));
}

// A pointer to the hole diameter builder stays current over ResetData, which only reads it again,
// here as 8. The auto radius builder is replaced, so a pointer fetched earlier no longer refers to
// the one that is committed.
TEST_F(FaceMilling, FeatureMillingKeepsTheHoleItemsAndMakesTheOthersAnew)
{
    CB::FeatureMillingBuilder* b = CB::FeatureMillingBuilderFactory::Create(op);
    CB::InheritableDoubleBuilder* hole = b->GetHoleDiamBuilder();
    CB::InheritableDoubleBuilder* radius = b->GetEngretAutoRadiusBuilder();
    op->set_length(5214, 8.0);
    b->ResetData();
    EXPECT_EQ(b->GetHoleDiamBuilder(), hole);
    EXPECT_EQ(hole->GetValue(), 8.0);
    EXPECT_NE(b->GetEngretAutoRadiusBuilder(), radius);
}

// Every class.

TEST_F(FaceMilling, JournalNamesAndNullParams)
{
    struct Case {
        // Each factory returns its own builder class; the common base type lets one loop create
        // them all.
        std::function<CB::OperationBuilder*(PARAM*)> create;
        const char* journal;
        const char* message;
    } cases[] = {
        {[](PARAM* p) { return CB::FaceMillingBuilderFactory::Create(p); }, "CAM.FaceMillingBuilder",
         "FaceMillingBuilder class received no PARAM object."},
        {[](PARAM* p) { return CB::FloorMillingBuilderFactory::Create(p); }, "CAM.FloorMillingBuilder",
         "FloorMillingBuilder class received no PARAM object."},
        {[](PARAM* p) { return CB::FloorWallMillingBuilderFactory::Create(p); }, "CAM.FloorWallMillingBuilder",
         "FloorWallMillingBuilder class received no PARAM object."},
        {[](PARAM* p) { return CB::FeatureMillingBuilderFactory::Create(p); }, "CAM.FeatureMillingBuilder",
         "FeatureMillingBuilder class received no PARAM object."},
    };
    for (const Case& c : cases) {
        char* name = c.create(fc)->ask_journal_class_name();
        EXPECT_STREQ(name, c.journal);
        SM_free(name);
        // A null PARAM raises an error and does not return null. The number is shared by the four
        // classes, so only the message tells which of them was refused.
        auto e = mtest::Raised([&] { c.create(nullptr); });
        EXPECT_EQ(e.Number(), 3775002) << c.journal;
        EXPECT_EQ(e.Message(), c.message);
    }
}

TEST_F(FaceMilling, FloorWallOperationEditedCommittedAndUndone)
{
    fc->GetFloorWallData()->set_length(7382, 0.5);
    CB::FloorWallMillingBuilder* b = CB::FloorWallMillingBuilderFactory::Create(fc);
    // Three snapshots, because a builder's own attributes do not include those of its cut
    // parameters or of the thickness builder, and the test edits all three.
    const std::string builderBefore = FaceMillingSnapshot(b) + FaceMillingSnapshot(Cut(b)) + FaceMillingSnapshot(b->GetWallBlankThickness());
    // The floor-wall data is added for the same reason: it is a separate PARAM, and the text of
    // the operation alone would not show a change left in it.
    const std::string paramBefore = HOST_param_text(fc, nullptr) + HOST_param_text(fc->GetFloorWallData(), nullptr);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetExtendWalls(true);
    b->GetWallBlankThickness()->SetValue(1.5);
    Cut(b)->GetPartStock()->SetValue(0.25);
    Cut(b)->SetExtendToPart(1);
    b->SetGougeChecking(true);
    b->commit();
    // Checked before the undo, so that the final comparison cannot pass merely because the commit
    // wrote nothing.
    EXPECT_EQ(fc->GetFloorWallData()->ask_real(7382), 1.5);
    EXPECT_TRUE(fc->GetFloorWallData()->ask_logical(7381));
    EXPECT_EQ(fc->ask_int(385), 1);
    EXPECT_EQ(fc->ask_int(1825), 1);
    f.undo_to(mark);
    // The undo has to return the builder as well as the operation; a builder still holding the
    // edits would write them again at its next commit.
    EXPECT_EQ(FaceMillingSnapshot(b) + FaceMillingSnapshot(Cut(b)) + FaceMillingSnapshot(b->GetWallBlankThickness()), builderBefore);
    EXPECT_EQ(HOST_param_text(fc, nullptr) + HOST_param_text(fc->GetFloorWallData(), nullptr), paramBefore);
}

TEST_F(FaceMilling, ACommitWithoutEditsWritesWhatWasRead)
{
    // The values are picked to come through a read and a write unchanged. Floor milling keeps 385
    // at 2, and -3 reads as 7 decimals and goes back as 4 - 7 = -3.
    fc->set_int(385, 2);
    fc->set_int(5761, 1);
    fc->set_int(5762, -3);
    fc->GetFloorWallData()->set_logical(7381, true);
    fc->GetFloorWallData()->set_length(7382, 0.5);
    HOST_set_run_zig_topology(true);
    // Marks the run-off as given, so that the commit writes 7413 too and does not skip it.
    fc->set_int(7412, 1);
    auto items = [&] {
        std::string text = HOST_param_text(fc->GetFloorWallData(), nullptr);
        for (int item : {385, 5761, 5762, 7412})
            text += " " + std::to_string(fc->ask_int(item));
        for (int item : {7411, 7413, 7414})
            text += " " + std::to_string(fc->ask_real(item));
        return text;
    };
    const std::string before = items();
    CB::FloorWallMillingBuilder* b = CB::FloorWallMillingBuilderFactory::Create(fc);
    // Without the zig topology the four items from 7411 on would not be written, and the
    // comparison at the end would prove nothing about them.
    ASSERT_TRUE(b->IsUsingZigTopology(b->GetCutPatternBuilder()->GetJaCutPattern()));
    b->commit();
    EXPECT_EQ(items(), before);
}

// Items made anew by a later initialisation (ResetData).

TEST_F(FaceMilling, ResetDataKeepsTheReplacedItemsUsableUntilTheBuilderGoes)
{
    // Has to come before the counts: objects that belong to the operation stay when the builders
    // go, and would otherwise look like a leak.
    MakeCoreObjects(op);
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    CB::FaceMillingBuilder* face = CB::FaceMillingBuilderFactory::Create(op);
    CB::FeatureMillingBuilder* feature = CB::FeatureMillingBuilderFactory::Create(op);
    CB::RoundPointBuilder* rounding = face->GetRoundPointBuilder();
    CB::InheritableDoubleBuilder* clearance = feature->GetClrHorizBuilder();
    face->ResetData();
    feature->ResetData();
    // The builder must hand out the new items while the pointers taken before the reset stay
    // valid. A dialog may still hold them, so they may not be freed at the moment they are
    // replaced.
    EXPECT_NE(face->GetRoundPointBuilder(), rounding);
    EXPECT_NE(feature->GetClrHorizBuilder(), clearance);
    // The old ones still answer.
    EXPECT_EQ(rounding->validate_nothrow(), 0);
    clearance->SetValue(3.0);
    EXPECT_EQ(clearance->GetValue(), 3.0);

    // A second reset, so that more than one generation of replaced items is waiting when the
    // builders are destroyed. Both counts have to return to their start values with all of them
    // gone.
    face->ResetData();
    feature->ResetData();
    face->destroy();
    feature->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(FaceMilling, UndoBeforeResetDataPutsTheOldItemsBackAndEachGoesOnce)
{
    MakeCoreObjects(fc);
    // With two resets the undo has to step back over an item that was itself a replacement, not
    // only over the first one.
    for (int calls : {1, 2}) {
        SCOPED_TRACE(calls);
        const int live = HOST_live_object_count();
        CB::FloorMillingBuilder* floor = CB::FloorMillingBuilderFactory::Create(fc);
        CB::FeatureMillingBuilder* feature = CB::FeatureMillingBuilderFactory::Create(fc);
        // Tags are kept in place of pointers because they can still be looked up after an object
        // is gone, where using a pointer would be undefined.
        const tag_t rounding = floor->GetRoundPointBuilder()->GetObjectTag();
        const tag_t ramp = feature->GetEngAutoRampAngleBuilder()->GetObjectTag();
        UNDO_PYX_mark_t mark = f.mark();
        for (int k = 0; k < calls; ++k) {
            floor->ResetData();
            feature->ResetData();
        }
        f.undo_to(mark);
        EXPECT_EQ(floor->GetRoundPointBuilder()->GetObjectTag(), rounding);
        EXPECT_EQ(feature->GetEngAutoRampAngleBuilder()->GetObjectTag(), ramp);

        // Once more, and the builders destroyed after a mark and brought back by the undo.
        floor->ResetData();
        feature->ResetData();
        mark = f.mark();
        floor->destroy();
        feature->destroy();
        // Destroying the builders has to take the replaced items with them, so the lookup by tag
        // finds nothing.
        EXPECT_EQ(TAG_ask_pointer_of_tag(rounding), nullptr);
        EXPECT_EQ(TAG_ask_pointer_of_tag(ramp), nullptr);
        f.undo_to(mark);
        ASSERT_NE(TAG_ask_pointer_of_tag(rounding), nullptr);
        // The same pointers are used again, so the undo has to bring the builders back where they
        // were. The replaced items are back too, and this second destroy has to release them once
        // more.
        floor->destroy();
        feature->destroy();
        // A replaced item released twice or not at all would show as a difference from the count
        // at the start of the pass.
        EXPECT_EQ(HOST_live_object_count(), live);
    }
}

TEST_F(FaceMilling, LeavesNothingBehind)
{
    // A body under 3001 gives the watcher something to count when it is told of the IPW change
    // below.
    HOST_store_geometry(fc, 3001, {{.entity = HOST_create_facet_body(NULL_TAG, "B")}});
    // A first commit gives the operation the feed values it keeps.
    for (auto create : {+[](PARAM* p) -> CB::OperationBuilder* { return CB::FloorWallMillingBuilderFactory::Create(p); },
                        +[](PARAM* p) -> CB::OperationBuilder* { return CB::FeatureMillingBuilderFactory::Create(p); }}) {
        CB::OperationBuilder* b = create(fc);
        b->commit();
        b->destroy();
        // Measured after the first round, so the loop body below is compared with a state that
        // already holds what the operation keeps for good.
        const long memory = HOST_memory_outstanding();
        const int live = HOST_live_object_count();
        b = create(fc);
        Cut(static_cast<CB::PlanarOperationBuilder*>(b))->SetIpwType(1);
        Cut(static_cast<CB::PlanarOperationBuilder*>(b))->SetParamIndexReason(351);
        // Sends the IPW change through the notification path before the commit, so what that path
        // allocates is part of the comparison and not only what creating and committing use.
        Preview::Tell(Cut(static_cast<CB::PlanarOperationBuilder*>(b)));
        b->commit();
        b->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
        EXPECT_EQ(HOST_memory_outstanding(), memory);
    }
}

} // namespace
