// Method groups: tolerances, the cut method written only after a passing validation, the display items in their
// order, and the milling, drilling, wire-EDM and turning methods.
#include "corvane/dead_tags.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_DrillMethodBuilder.hpp"
#include "groups_tools/CamBuilder_MethodBuilder.hpp"
#include "groups_tools/CamBuilder_MillMethodBuilder.hpp"
#include "groups_tools/CamBuilder_TurnMethodBuilder.hpp"
#include "groups_tools/CamBuilder_WedmMethodBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsTurnBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

// Display items that answer a set validation code and journal their commit, swapped into a method group.
#define MTEST_PROBE_DISPLAY(Display)                                                                                 \
    namespace VORN::CamBuilder {                                                                                     \
    extern int Probe##Display##ClassId;                                                                              \
    class Probe##Display : public Display {                                                                          \
        MERROW_OM_CLASS(Probe##Display);                                                                             \
                                                                                                                     \
    public:                                                                                                          \
        static inline int code = 0;                                                                                  \
        int validate_nothrow() override { return code; }                                                             \
        void CommitToImpl() override                                                                                 \
        {                                                                                                            \
            Display::CommitToImpl();                                                                                 \
            HOST_journal_record({#Display ".CommitTo", "", 0, -1, CanSkipValidationOnCommit() ? "skip" : ""});      \
        }                                                                                                            \
                                                                                                                     \
    protected:                                                                                                       \
        Probe##Display(int a, void* b) : Display(a, b) {}                                                            \
        void InitCreate(PARAM* param) { Display::InitCreate(param); }                                                \
    };                                                                                                               \
    class Probe##Display##Factory {                                                                                  \
    public:                                                                                                          \
        static Probe##Display* Create(PARAM* param);                                                                 \
    };                                                                                                               \
    MERROW_CLASS_RECORD(Probe##Display);                                                                             \
    MERROW_FACTORY(Probe##Display, (PARAM * param), (param));                                                        \
    MERROW_CLASS_SCHEMA(Probe##Display, "VORN::CamBuilder::" #Display);                                              \
    }

// Each probe keeps its own static code, so a test can make one display item fail while the others
// pass. CommitToImpl runs the real item's commit first and journals afterwards, so the probe's
// line follows whatever the real item wrote. The line carries "skip" only when the item itself was
// told it may skip validation, which shows whether the group passed the flag on.
MTEST_PROBE_DISPLAY(DisplayTool)
MTEST_PROBE_DISPLAY(DisplayPath)
MTEST_PROBE_DISPLAY(DisplayPaint)
MTEST_PROBE_DISPLAY(DisplaySilhouette)
MTEST_PROBE_DISPLAY(PathDisplayColors)

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

using mtest::JournalName;
using mtest::Only;

// Position of the first line that begins with the prefix; the line count when none does.
std::size_t First(const Lines& lines, const std::string& prefix)
{
    // rfind with start position 0 can match only at the beginning of the line, so this is a prefix
    // test that doesn't scan the rest of the text.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    // A missing line gives lines.size(), which is greater than any real position. Tests therefore
    // read "equal to size" as not written and "less than size" as written.
    return static_cast<std::size_t>(it - lines.begin());
}

// Flattens the attributes into one string, so the state of a builder before and after an undo can
// be compared with a single equality and a mismatch prints readable text.
std::string MethodGroupsAttributes(const VORN::OM::Object* o)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// Stores the reference straight into the attribute, past the builder's own setters. The name must
// be one registered for classId, because the row found is dereferenced at once.
void SetAttribute(VORN::OM::Object* owner, int classId, const char* name, VORN::OM::Object* object)
{
    VORN::OM::SetReferencedObject(owner, *HOST_attribute_row(classId, name)->attributeId, object);
}

// Each test gets a fresh method group named METHOD, which shows up under that name in the journal
// lines the tests compare.
class MethodTest : public ::testing::Test {
protected:
    // The probe codes are static and outlive a test, so a code left by one test would make the
    // next one's validation fail unless it is cleared here.
    void SetUp() override
    {
        for (int* code : {&CB::ProbeDisplayTool::code, &CB::ProbeDisplayPath::code, &CB::ProbeDisplayPaint::code,
                          &CB::ProbeDisplaySilhouette::code, &CB::ProbePathDisplayColors::code})
            *code = 0;
        // Without usable tolerances validation would fail with 3775005 for two zeros, so every
        // test starts from a pair that passes and spoils it only where it needs to.
        SetTolerances(method, 0.01, 0.02);
    }

    static void SetTolerances(PARAM* p, double intol, double outtol)
    {
        // Item 109 holds both tolerances as one pair, intol at index 0 and outtol at index 1, so
        // they are always written together.
        double values[2] = {intol, outtol};
        p->set_2d(109, values);
    }

    // The method group with probes in place of its display items.
    template <class B>
    B* WithProbes(B* b)
    {
        // The probes are made for the same PARAM as the builder they go into, so what they commit
        // lands in the same group.
        PARAM* p = b->GetParamObject();
        // The display attributes are looked up under the method builder's class id even when B is
        // a mill, drill, wire-EDM or turning builder, since that is the class that declares them.
        const int id = CB::MethodBuilderClassId;
        SetAttribute(b, id, "m_displayToolBuilder", CB::ProbeDisplayToolFactory::Create(p));
        SetAttribute(b, id, "m_displayPathBuilder", CB::ProbeDisplayPathFactory::Create(p));
        SetAttribute(b, id, "m_displayPaintBuilder", CB::ProbeDisplayPaintFactory::Create(p));
        SetAttribute(b, id, "m_displaySilhouetteBuilder", CB::ProbeDisplaySilhouetteFactory::Create(p));
        SetAttribute(b, id, "m_pathDisplayColorsBuilder", CB::ProbePathDisplayColorsFactory::Create(p));
        // Returning the same pointer with its derived type lets a test wrap a factory call
        // directly.
        return b;
    }

    // An event entity with one event in a slot of the group.
    void Events(int slot)
    {
        // The slot holds only the tag of the event entity, so the entity has to exist before the
        // slot is set. Slots 121 and 122 are the ones the commit test expects to be written first.
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 3, false);
        HOST_create_event(e, mtest::EventDef("A", {}));
        method->set_tag_value(slot, e->GetObjectTag());
    }

    // The fixture must stay declared above method: members are initialised in declaration order,
    // and method is created through f.
    mtest::Fixture f;
    NCGRP* method = f.method("METHOD");
};

TEST_F(MethodTest, NullParamRaisesEachClassesTextAndLeavesNothing)
{
    // The texts are not uniform: the five display items say "Builder class" after a space, while
    // the method builders have it joined to the name. Each text is therefore written out in full.
    const struct {
        const char* text;
        std::function<void()> create;
    } cases[] = {
        {"MethodBuilder class received no PARAM object.", [] { CB::MethodBuilderFactory::Create(nullptr); }},
        {"MillMethodBuilder class received no PARAM object.", [] { CB::MillMethodBuilderFactory::Create(nullptr); }},
        {"DrillMethodBuilder class received no PARAM object.", [] { CB::DrillMethodBuilderFactory::Create(nullptr); }},
        {"WedmMethodBuilder class received no PARAM object.", [] { CB::WedmMethodBuilderFactory::Create(nullptr); }},
        {"TurnMethodBuilder class received no PARAM object.", [] { CB::TurnMethodBuilderFactory::Create(nullptr); }},
        {"DisplayTool Builder class received no PARAM object.", [] { CB::DisplayToolFactory::Create(nullptr); }},
        {"DisplayPath Builder class received no PARAM object.", [] { CB::DisplayPathFactory::Create(nullptr); }},
        {"DisplayPaint Builder class received no PARAM object.", [] { CB::DisplayPaintFactory::Create(nullptr); }},
        {"DisplaySilhouette Builder class received no PARAM object.",
         [] { CB::DisplaySilhouetteFactory::Create(nullptr); }},
        {"PathDisplayColors Builder class received no PARAM object.",
         [] { CB::PathDisplayColorsFactory::Create(nullptr); }},
    };
    // Taken before the first attempt, so a builder or child object left behind by a failed
    // creation raises the count and fails the case that caused it.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

TEST_F(MethodTest, CreationReadsTheGroupAndMakesItsItems)
{
    // A plain point serves as the cut method, because these tests need only a tag that names an
    // existing object.
    const tag_t cutMethod = HOST_create_point(0, 0, 0);
    method->set_tag(4002, cutMethod);
    CB::MethodBuilder* b = CB::MethodBuilderFactory::Create(method);
    EXPECT_EQ(JournalName(b), "CAM.MethodBuilder");
    EXPECT_EQ(b->GetCutMethod(), cutMethod);
    ASSERT_NE(b->GetCutParameters(), nullptr);
    // This value comes from the pair SetUp wrote to item 109, so it proves that the cut parameters
    // were read from the group and not left at a default.
    EXPECT_DOUBLE_EQ(b->GetCutParameters()->GetPartInTol(), 0.01);
    // The five getters return different types, so the list names their common base explicitly to
    // let one loop cover them.
    for (CB::CamCiBaseBuilder* item :
         std::initializer_list<CB::CamCiBaseBuilder*>{b->GetDisplayToolBuilder(), b->GetDisplayPathBuilder(),
                                                      b->GetDisplayPaintBuilder(), b->GetDisplaySilhouetteBuilder(),
                                                      b->GetPathDisplayColorsBuilder()}) {
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->validate_nothrow(), 0);
    }
    EXPECT_EQ(b->validate_nothrow(), 0);

    // An item that does not apply gives no cut method.
    f.not_applicable(method, {4002});
    // The item still holds a tag at this point, so NULL_TAG shows that applicability is asked
    // before the value is used. A new builder is needed because the cut method is read at
    // creation.
    EXPECT_EQ(CB::MethodBuilderFactory::Create(method)->GetCutMethod(), NULL_TAG);

    // The turning builder gets a TURN_mthd of its own, since creating it on the plain method is
    // refused with 3775022. The other three share the plain method.
    const struct {
        VORN::OM::TaggedObject* builder;
        const char* name;
    } names[] = {{CB::MillMethodBuilderFactory::Create(method), "CAM.MillMethodBuilder"},
                 {CB::DrillMethodBuilderFactory::Create(method), "CAM.DrillMethodBuilder"},
                 {CB::WedmMethodBuilderFactory::Create(method), "CAM.WedmMethodBuilder"},
                 {CB::TurnMethodBuilderFactory::Create(f.make<TURN_mthd>("TURN", method)), "CAM.TurnMethodBuilder"}};
    for (const auto& n : names)
        EXPECT_EQ(JournalName(n.builder), n.name);
}

TEST_F(MethodTest, TolerancesAreCheckedIntolFirst)
{
    // A clearly negative intol gives 3775003 before outtol is looked at: -0.001 with -0.5 reports
    // intol only. Values very near zero count as zero, so -1e-11 with 1e-10 gives 3775005, the
    // code for both being zero. One zero is allowed if the other is positive, as in 0.0 with
    // 0.001, and -1e-11 as outtol beside 0.001 passes too.
    const struct {
        double intol, outtol;
        int code;
    } cases[] = {
        {0.0, 0.0, 3775005},      {-0.001, -0.5, 3775003}, {0.01, -0.001, 3775004}, {-1e-11, 0.0, 3775005},
        {-1e-11, 1e-10, 3775005}, {0.0, 0.001, 0},         {0.001, -1e-11, 0},      {0.01, 0.02, 0},
    };
    // One builder serves all the cases: validation looks at the values now in the cut parameters,
    // so setting them is enough and nothing has to be committed in between.
    CB::MethodBuilder* b = CB::MethodBuilderFactory::Create(method);
    CB::CutParameters* cut = b->GetCutParameters();
    for (const auto& c : cases) {
        cut->SetPartInTol(c.intol);
        cut->SetPartOutTol(c.outtol);
        EXPECT_EQ(b->CutParamsValidateNoThrow(), c.code) << c.intol << " " << c.outtol;
        // The full validation gives the same code as the tolerance check alone, because the real
        // display items answer 0 here.
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.intol << " " << c.outtol;
    }
}

TEST_F(MethodTest, DisplaysAreValidatedToolPathSilhouetteAndPaintAndColoursNever)
{
    CB::MethodBuilder* b = WithProbes(CB::MethodBuilderFactory::Create(method));
    // Both codes stay set through the whole test. If validation ever asked paint or colours, 1 or
    // 2 would come out where 0 is expected.
    CB::ProbeDisplayPaint::code = 1;
    CB::ProbePathDisplayColors::code = 2;
    EXPECT_EQ(b->validate_nothrow(), 0);
    const struct {
        int tool, path, silhouette, expected;
    } cases[] = {
        {3779101, 3779103, 3779104, 3779101},
        {0, 3779103, 3779104, 3779103},
        {0, 0, 3779104, 3779104},
        {0, 0, 0, 0},
    };
    // The first non-zero code wins. With tool 0, path 3779103 and silhouette 3779104 the answer is
    // 3779103; silhouette is heard only once tool and path both answer 0.
    for (const auto& c : cases) {
        CB::ProbeDisplayTool::code = c.tool;
        CB::ProbeDisplayPath::code = c.path;
        CB::ProbeDisplaySilhouette::code = c.silhouette;
        EXPECT_EQ(b->validate_nothrow(), c.expected);
    }
    // The tolerances come before the displays.
    CB::ProbeDisplayTool::code = 3779101;
    // Tool would still answer 3779101, so getting 3775003 shows that the tolerance check returns
    // before any display is asked.
    b->GetCutParameters()->SetPartInTol(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775003);
}

TEST_F(MethodTest, CommitWritesInOrderAndTheCutMethodOnlyWhenItChanged)
{
    const tag_t first = HOST_create_point(0, 0, 0);
    const tag_t second = HOST_create_point(1, 0, 0);
    // The old cut method goes in before the builder is created, since the builder takes the
    // group's value at that moment and a later commit treats only a different tag as a change.
    method->set_tag(4002, first);
    Events(121);
    Events(122);
    CB::MethodBuilder* b = WithProbes(CB::MethodBuilderFactory::Create(method));

    // Unchanged: no cut method written.
    Lines lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), method->ask_object_tag()); });
    // The position equals the line count, meaning no write to item 4002 appears. commit returns
    // the tag of the group itself, not of the builder.
    EXPECT_EQ(First(lines, "set_tag_value(METHOD, 4002"), lines.size());

    b->SetCutMethod(second);
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // Tags are handed out at run time, so the expected lines are built from what the slots hold
    // instead of fixed numbers.
    const std::string start = "set_tag_value(METHOD, 121, " + std::to_string(method->ask_tag(121)) + ")";
    const std::string end = "set_tag_value(METHOD, 122, " + std::to_string(method->ask_tag(122)) + ")";
    const std::string cutMethod = "set_tag_value(METHOD, 4002, " + std::to_string(second) + ")";
    // The order is start events, end events, cut method, cut parameters and then the displays. The
    // commit reaches all five display items, including paint and colours, which validation leaves
    // out. Item 5550 is the IPW collision check, false here because no test step has switched it
    // on.
    EXPECT_EQ(Only(lines, {"set_tag_value(METHOD", "set_2d(METHOD, 109", "set_logical", "Display", "PathDisplayColors"}),
              (Lines{start, end, cutMethod, "set_2d(METHOD, 109, (0.01, 0.02))", "set_logical(METHOD, 5550, false)",
                     "set_logical(METHOD, 375, false)", "DisplayTool.CommitTo()", "DisplayPath.CommitTo()",
                     "DisplayPaint.CommitTo()", "DisplaySilhouette.CommitTo()", "PathDisplayColors.CommitTo()"}));
    EXPECT_EQ(method->ask_tag(4002), second);
}

TEST_F(MethodTest, SkippedFailingValidationWritesAllButTheCutMethod)
{
    const tag_t old = HOST_create_point(0, 0, 0);
    method->set_tag(4002, old);
    CB::MethodBuilder* b = WithProbes(CB::MethodBuilderFactory::Create(method));
    b->SetCutMethod(HOST_create_point(1, 0, 0));
    // Two zero tolerances fail validation with 3775005, and without the skip flag that failure
    // stops the commit.
    b->GetCutParameters()->SetPartInTol(0.0);
    b->GetCutParameters()->SetPartOutTol(0.0);
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775005);

    // A failing display with the flag set: the display is handed the flag and commits too.
    CB::ProbeDisplayTool::code = 3779101;
    b->SetSkipValidationOnCommit(true);
    const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // Both the tolerances and the tool display are failing now, yet the invalid pair (0, 0) and
    // every display still go in. No line for item 4002 appears, because the cut method needs a
    // validation that passes, not one that is skipped.
    EXPECT_EQ(Only(lines, {"set_tag_value(METHOD, 4002", "set_2d", "set_logical", "Display", "PathDisplayColors"}),
              (Lines{"set_2d(METHOD, 109, (0, 0))", "set_logical(METHOD, 5550, false)",
                     "set_logical(METHOD, 375, false)", "DisplayTool.CommitTo(skip)", "DisplayPath.CommitTo(skip)",
                     "DisplayPaint.CommitTo(skip)", "DisplaySilhouette.CommitTo(skip)",
                     "PathDisplayColors.CommitTo(skip)"}));
    // The group keeps its earlier cut method although a new one was set on the builder.
    EXPECT_EQ(method->ask_tag(4002), old);
}

TEST_F(MethodTest, MillMethodCommitsFeedsThenPartStockThenTheMethod)
{
    CB::MillMethodBuilder* b = WithProbes(CB::MillMethodBuilderFactory::Create(method));
    // A mill method has no part stock builder of its own; the part stock is reached through the
    // cut parameters, which is where the value is set below.
    EXPECT_EQ(b->GetStockPartBuilder(), nullptr);
    ASSERT_NE(b->GetFeedsBuilder(), nullptr);
    b->GetCutParameters()->GetPartStock()->SetValue(0.25);
    const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    const std::size_t cutFeed = First(lines, "set_feed_value(METHOD, 17");
    const std::size_t stock = First(lines, "commit_real(METHOD, 265");
    const std::size_t tolerances = First(lines, "set_2d(METHOD, 109");
    // A missing stock line would have the position lines.size() and make the next comparison pass
    // by itself, so its presence is settled first.
    ASSERT_LT(stock, lines.size());
    EXPECT_LT(cutFeed, stock);
    EXPECT_LT(stock, tolerances);
    EXPECT_LT(tolerances, First(lines, "DisplayTool.CommitTo"));
    // 0.25 set on the cut parameters' part stock ends up in item 265 of the group.
    EXPECT_DOUBLE_EQ(method->ask_length(265), 0.25);
}

TEST_F(MethodTest, DrillAndWedmMethodsCommitTheirFeedsFirst)
{
    // GetFeedsBuilder is reached through the derived classes, so each case brings its own cast.
    // The static_cast is valid only because the same case's create made that very class.
    const struct {
        std::function<CB::MethodBuilder*()> create;
        std::function<CB::CamBaseBuilder*(CB::MethodBuilder*)> feeds;
    } cases[] = {
        {[this] { return CB::DrillMethodBuilderFactory::Create(method); },
         [](CB::MethodBuilder* b) -> CB::CamBaseBuilder* {
             return static_cast<CB::DrillMethodBuilder*>(b)->GetFeedsBuilder();
         }},
        {[this] { return CB::WedmMethodBuilderFactory::Create(method); },
         [](CB::MethodBuilder* b) -> CB::CamBaseBuilder* {
             return static_cast<CB::WedmMethodBuilder*>(b)->GetFeedsBuilder();
         }},
    };
    for (const auto& c : cases) {
        CB::MethodBuilder* b = WithProbes(c.create());
        ASSERT_NE(c.feeds(b), nullptr);
        const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
        // The feeds write first: the group has no events, so the tolerances come right after them.
        const std::size_t tolerances = First(lines, "set_2d(METHOD, 109");
        ASSERT_LT(tolerances, lines.size());
        // A position above 0 means at least one line was written before the tolerances, and with
        // no event slots filled those lines can come only from the feeds.
        EXPECT_GT(tolerances, 0u);
        // Unlike the mill method, these two write no part stock, so item 265 must not appear at
        // all.
        EXPECT_EQ(First(lines, "commit_real(METHOD, 265"), lines.size());
    }
}

// The feeds commit first and check their optimisation settings after their items: the method refuses them
// before its first write, whatever the flag.
TEST_F(MethodTest, FeedsOptimisationRefusalComesBeforeTheFirstWrite)
{
    // Wire-EDM is not among the cases, since the lambdas return a FeedsBuilder, the type that
    // carries the optimisation setting used here.
    const struct {
        const char* name;
        std::function<CB::MethodBuilder*()> create;
        std::function<CB::FeedsBuilder*(CB::MethodBuilder*)> feeds;
    } cases[] = {
        {"mill", [this] { return CB::MillMethodBuilderFactory::Create(method); },
         [](CB::MethodBuilder* b) { return static_cast<CB::MillMethodBuilder*>(b)->GetFeedsBuilder(); }},
        {"drill", [this] { return CB::DrillMethodBuilderFactory::Create(method); },
         [](CB::MethodBuilder* b) { return static_cast<CB::DrillMethodBuilder*>(b)->GetFeedsBuilder(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CB::MethodBuilder* b = WithProbes(c.create());
        c.feeds(b)->SetOptimizeFeedRateWhenGenerating(true); // with a nominal stepover of 0
        EXPECT_EQ(b->validate_nothrow(), 3777601);
        // The skip flag makes no difference to this refusal: 3777601 comes back with it on and
        // off, unlike a tolerance failure, which the flag lets through.
        for (bool skip : {false, true}) {
            SCOPED_TRACE(skip ? "skipping validation" : "validating");
            b->SetSkipValidationOnCommit(skip);
            Lines lines;
            EXPECT_EQ(mtest::ErrorNumber([&] { lines = mtest::Fixture::journal_of([&] { b->commit(); }); }),
                      3777601);
            // The exception leaves journal_of before it can return, so lines is never assigned.
            // The journal is read directly instead, and it must hold nothing.
            EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{});
        }
        b->destroy();
    }
}

// A new cut method that names no object is refused; one the group holds already is no new store.
TEST_F(MethodTest, CutMethodNamingNoObject)
{
    // Tag -1 names no object, yet it differs from NULL_TAG, so it counts as a cut method that was
    // given and not as none.
    const tag_t gone = static_cast<tag_t>(-1);
    CB::MethodBuilder* b = WithProbes(CB::MethodBuilderFactory::Create(method));
    b->SetCutMethod(gone);
    EXPECT_EQ(b->validate_nothrow(), 580105);
    // The journal is started by hand because the commit throws and its lines have to be read
    // afterwards.
    mtest::Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105);
    EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{});
    // Skipped, everything but the cut method goes in.
    b->SetSkipValidationOnCommit(true);
    const Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(First(lines, "set_tag_value(METHOD, 4002"), lines.size());
    EXPECT_LT(First(lines, "set_2d(METHOD, 109"), lines.size());
    // The group had no cut method to begin with and still has none, so the dead tag never reached
    // it.
    EXPECT_EQ(method->ask_tag(4002), NULL_TAG);
    b->destroy();

    // The refusal of dead tags is lifted for just the one write that puts such a tag into the
    // group, then restored so the commit below runs with it in force.
    HOST_fail_dead_tag_writes(false);
    method->set_tag(4002, gone);
    HOST_fail_dead_tag_writes(true);
    // The builder is made after the dead tag is in place and so starts out with it. The cut method
    // then counts as unchanged, which is why validation answers 0 and the commit raises nothing.
    b = WithProbes(CB::MethodBuilderFactory::Create(method));
    EXPECT_EQ(b->GetCutMethod(), gone);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    b->destroy();
}

// A group's cut parameters are its own: another group is refused them and goes without taking them along; a group
// whose cut parameters have gone refuses instead of committing without them.
TEST_F(MethodTest, CutParametersHaveOneOwnerAndAGroupWithoutThemRefuses)
{
    CB::MethodBuilder* a = WithProbes(CB::MethodBuilderFactory::Create(method));
    CB::MethodBuilder* b = WithProbes(CB::MethodBuilderFactory::Create(f.method("OTHER")));
    CB::CutParameters* cut = a->GetCutParameters();
    CB::CutParameters* own = b->GetCutParameters();
    // The tag is noted now so that the cut parameters can be looked up after the other group's
    // builder has been destroyed.
    const tag_t cutTag = cut->GetObjectTag();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetCutParameters(cut); }), 580106);
    // The refused call must leave the previous owner's link and the receiver's own cut parameters
    // as they were.
    EXPECT_EQ(b->GetCutParameters(), own);
    // Its own, again, or none are taken as before.
    b->SetCutParameters(own);
    EXPECT_EQ(b->GetCutParameters(), own);
    b->destroy();
    // The update carries the deletion through. Only after it does the lookup prove that destroying
    // b did not take a's cut parameters along.
    UPDATE_do_update();
    ASSERT_EQ(TAG_ask_pointer_of_tag(cutTag), cut);
    EXPECT_EQ(a->validate_nothrow(), 0);
    // Changing item 5550 to true gives the commit a visible trace, which shows that a still writes
    // through the cut parameters it owns.
    cut->SetCheckIpwCollisions(true);
    Lines lines = mtest::Fixture::journal_of([&] { a->commit(); });
    EXPECT_LT(First(lines, "set_logical(METHOD, 5550, true)"), lines.size());

    // Here the cut parameters disappear from under the builder without its setter being called.
    // The getter then returns null, and both validation and commit refuse with 580105 before
    // anything is written.
    cut->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(a->GetCutParameters(), nullptr);
    EXPECT_EQ(a->validate_nothrow(), 580105);
    mtest::Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { a->commit(); }), 580105);
    EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{});
    // Cut parameters given again answer as before; none given, none missed.
    CB::CutParameters* fresh = CB::CutParametersFactory::Create(method);
    a->SetCutParameters(fresh);
    EXPECT_EQ(a->validate_nothrow(), 0);
    // Null given through the setter is accepted, whereas cut parameters that were lost are
    // refused, so the builder tells the two apart even though the getter shows null for a loss.
    a->SetCutParameters(nullptr);
    EXPECT_EQ(a->validate_nothrow(), 0);
    // After the null above, a no longer holds these cut parameters, so the test has to destroy
    // them itself.
    fresh->cascade_destroy();
    a->destroy();
}

TEST_F(MethodTest, TurnMethodChecksItsToggleAndWritesItOnlyWhenItChanged)
{
    TURN_mthd* turn = f.make<TURN_mthd>("TURN", method);
    // Set before the builder is created, so that the builder reads 2 and the later 3 counts as a
    // change.
    turn->set_int(2504, 2);
    CB::TurnMethodBuilder* b = WithProbes(CB::TurnMethodBuilderFactory::Create(turn));
    EXPECT_EQ(b->GetTurnDisplCollTog(), 2);
    ASSERT_NE(b->GetFeedsBuilder(), nullptr);
    // The turning method has a part stock builder of its own, unlike the mill method, and three
    // more inheritable values. Each is paired with the item it must be bound to.
    const struct {
        CB::InheritableDoubleBuilder* builder;
        int item;
    } stocks[] = {{b->GetStockPartBuilder(), 265},
                  {b->GetFaceStockBuilder(), 502},
                  {b->GetRadStockBuilder(), 503},
                  {b->GetTurnEngRetMinDistBuilder(), 2505}};
    for (const auto& s : stocks) {
        ASSERT_NE(s.builder, nullptr);
        EXPECT_EQ(s.builder->GetParamIndex(), s.item);
    }

    // -1 and 4 lie just outside the accepted toggles; 3, tried next, is the highest one that
    // passes.
    for (int toggle : {-1, 4}) {
        b->SetTurnDisplCollTog(toggle);
        EXPECT_EQ(b->validate_nothrow(), 3775006) << toggle;
    }
    b->SetTurnDisplCollTog(3);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetCutParameters()->SetPartInTol(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775003); // the method group's checks come first
    // The tolerance has to be valid again, or the commit below would stop with 3775003.
    b->GetCutParameters()->SetPartInTol(0.01);

    // The stocks get 1, 2, 3 and 4 in table order, so two builders writing to each other's items
    // would show up as swapped numbers in the journal.
    double value = 1;
    for (const auto& s : stocks)
        s.builder->SetValue(value++);
    Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    const Lines order = Only(lines, {"set_feed_value(TURN, 10", "PathDisplayColors", "set_int(TURN, 2504",
                                     "commit_real(TURN, 265", "commit_real(TURN, 502", "commit_real(TURN, 503",
                                     "commit_real(TURN, 2505"});
    // The feeds are written first, then the whole method group down to its last display, and only
    // then the turning method's own toggle and its four values in table order.
    EXPECT_EQ(order, (Lines{"set_feed_value(TURN, 10, (0, 0, 0, 0))", "PathDisplayColors.CommitTo()",
                            "set_int(TURN, 2504, 3)", "commit_real(TURN, 265, changed, 1)",
                            "commit_real(TURN, 502, changed, 2)", "commit_real(TURN, 503, changed, 3)",
                            "commit_real(TURN, 2505, changed, 4)"}));
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // The group now holds 3 and so does the builder, so a second commit leaves item 2504 alone.
    EXPECT_EQ(First(lines, "set_int(TURN, 2504"), lines.size());

    // Display toggle 4 fails the commit before anything is written.
    b->SetTurnDisplCollTog(4);
    // The exception is caught inside the recorded function, so journal_of returns normally and its
    // lines can be checked for being empty.
    lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775006); });
    EXPECT_TRUE(lines.empty());

    // Feeds of a method that is no turning one refuse it.
    EXPECT_EQ(mtest::Raised([&] { CB::TurnMethodBuilderFactory::Create(method); }).Number(), 3775022);
}

TEST_F(MethodTest, UndoTakesBackEverySetter)
{
    TURN_mthd* turn = f.make<TURN_mthd>("TURN", method);
    CB::MethodBuilder* plain = CB::MethodBuilderFactory::Create(method);
    CB::TurnMethodBuilder* b = CB::TurnMethodBuilderFactory::Create(turn);
    // Taken after both builders exist and before the mark, so the undo has to bring back exactly
    // this state without removing the builders.
    const std::string before = MethodGroupsAttributes(plain) + MethodGroupsAttributes(b);
    const std::string param = HOST_param_text(method) + HOST_param_text(turn);
    UNDO_PYX_mark_t mark = f.mark();
    // Nothing is committed between mark and undo: the setters change builder attributes only, and
    // undo has to restore those by itself.
    plain->SetCutMethod(HOST_create_point(1, 2, 3));
    b->SetCutMethod(HOST_create_point(3, 2, 1));
    b->SetTurnDisplCollTog(3);
    f.undo_to(mark);
    EXPECT_EQ(MethodGroupsAttributes(plain) + MethodGroupsAttributes(b), before);
    // The groups' own text must be the same as well, which also covers a setter that wrote through
    // to the group without undo taking it back.
    EXPECT_EQ(HOST_param_text(method) + HOST_param_text(turn), param);
}

} // namespace
