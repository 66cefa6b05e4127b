// Events of an event list: reading typed parameters, writing them back, the info text, markers.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameterBoolean.hpp"
#include "framework/CamBuilder_UdeParameterDouble.hpp"
#include "framework/CamBuilder_UdeParameterInteger.hpp"
#include "framework/CamBuilder_UdeParameterOption.hpp"
#include "framework/CamBuilder_UdeParameterString.hpp"
#include "framework/CamBuilder_UdeParameterTag.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/wcs.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Sets only what the types have in common. The caller fills the field that goes with the type: i
// for 'i' and 'b', d for 'd', s for the text types, t for 'p'.
PATH_ude_param P(const char* name, const char* label, char type)
{
    PATH_ude_param p;
    p.name = name;
    p.label = label;
    p.type = type;
    return p;
}

// Takes the heap text of GetUdeInfo and frees it.
std::string Info(const CB::Ude* ude)
{
    // The text belongs to the caller, so it is copied into the string before SM_free releases it.
    char* text = ude->GetUdeInfo();
    std::string s = text;
    SM_free(text);
    return s;
}

// The entity is made anew for each test, because gtest constructs a fresh fixture object per test.
// The events built by Event() hang on that one entity.
class UdeTest : public ::testing::Test {
protected:
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);

    // The name is the same for all events made here. The label is what tells them apart and what
    // the info text starts with.
    PATH_ude* Event(const char* label, std::vector<PATH_ude_param> params)
    {
        MOM_POST_event_def def;
        def.name = "event";
        def.label = label;
        def.help = "help";
        def.helpLabel = "help label";
        def.params = std::move(params);
        return HOST_create_event(entity, def);
    }

    // One parameter of every type, an unknown one in the middle.
    PATH_ude* Spindle()
    {
        // The unknown 'x' is event parameter 5, and this shifts the numbering: builder indexes 0
        // to 4 equal the event indexes, while builder indexes 5 to 8 stand for event parameters 6
        // to 9. The tests below depend on this order.
        PATH_ude_param b = P("on", "On", 'b'), d = P("speed", "Speed", 'd'), i = P("gear", "Gear", 'i'),
                       s = P("note", "Note", 's'), o = P("dir", "Direction", 'o'), x = P("old", "Old", 'x'),
                       p = P("at", "At", 'p'), v = P("axis", "Axis", 'v'), g = P("head", "Head", 'g'),
                       l = P("line", "Line", 'l');
        // A boolean is kept in the integer field. The value 5 shows that a nonzero number other
        // than 1 also reads as true.
        b.i = 5;
        d.d = 1200.5;
        i.i = 3;
        s.s = "cool";
        // The options are the choices, and s holds the current one. It is the second choice, so a
        // reader that merely took the first would be noticed.
        o.options = {"CLW", "CCLW"};
        o.s = "CCLW";
        x.i = 77;
        g.s = "heading";
        l.s = "a line";
        return Event("Spindle On", {b, d, i, s, o, x, p, v, g, l});
    }
};

// Reading goes through the index for all types, and through the name once. Both ways must count
// builders, not event parameters.
TEST_F(UdeTest, ReadsOneTypedBuilderPerKnownParameter)
{
    CB::Ude* ude = CB::UdeFactory::Create(Spindle());
    EXPECT_STREQ(ude->GetUdeName(), "event");
    EXPECT_EQ(ude->GetUdeLabel(), VORN::UString("Spindle On"));
    EXPECT_STREQ(ude->GetUdeHelp(), "help");
    EXPECT_STREQ(ude->GetUdeHelpLabel(), "help label");
    ASSERT_EQ(ude->GetNumParameters(), 9); // "x" has no builder

    struct Row {
        int i;
        char type;
        int classId;
    };
    // Several type letters share one builder class: 'p' and 'v' use the tag class, and 's', 'g'
    // and 'l' the string class. The class id alone therefore cannot tell a heading from a text, so
    // the letter is checked as well.
    for (const Row& r : {Row{0, 'b', CB::UdeParameterBooleanClassId}, Row{1, 'd', CB::UdeParameterDoubleClassId},
                         Row{2, 'i', CB::UdeParameterIntegerClassId}, Row{3, 's', CB::UdeParameterStringClassId},
                         Row{4, 'o', CB::UdeParameterOptionClassId}, Row{5, 'p', CB::UdeParameterTagClassId},
                         Row{6, 'v', CB::UdeParameterTagClassId}, Row{7, 'g', CB::UdeParameterStringClassId},
                         Row{8, 'l', CB::UdeParameterStringClassId}}) {
        EXPECT_EQ(ude->GetParameterType(r.i), r.type) << r.i;
        EXPECT_EQ(ude->GetParameter(r.i)->GetClassId(), r.classId) << r.i;
    }
    EXPECT_TRUE(ude->GetBooleanValue(0)); // event value 5
    EXPECT_DOUBLE_EQ(ude->GetDoubleValue(1), 1200.5);
    EXPECT_EQ(ude->GetIntegerValue(2), 3);
    EXPECT_EQ(ude->GetStringValue(3), VORN::UString("cool"));
    EXPECT_EQ(ude->GetStringValue(4), VORN::UString("CCLW"));
    ASSERT_EQ(ude->GetNumOptions(4), 2);
    EXPECT_EQ(ude->GetOptions(4, 0), VORN::UString("CLW"));
    // "axis" is event parameter 7 but builder 6, so the lookup by name must land on the same
    // object as the shifted index.
    EXPECT_EQ(ude->GetParameter("axis"), ude->GetParameter(6));
    EXPECT_EQ(ude->GetParameterLabel(7), VORN::UString("Head"));
    // The journal name is the general "CAM.UdeParameter", although the object is a boolean
    // parameter. The returned text is the caller's to free.
    char* journal = ude->GetParameter(0)->ask_journal_class_name();
    EXPECT_STREQ(journal, "CAM.UdeParameter");
    SM_free(journal);
}

// The setters change only the builders, and CommitTo carries the values over to the event the
// builder was created from. Values set after the unknown parameter must arrive one place further
// on, so builder 5 goes to event parameter 6 and builder 8 to event parameter 9.
TEST_F(UdeTest, CommitWritesEachValueToItsOwnEventParameter)
{
    PATH_ude* event = Spindle();
    CB::Ude* ude = CB::UdeFactory::Create(event);
    tag_t point = HOST_create_point(1, 2, 3);
    // The event holds 5 here. After the commit it must hold 1, the plain form of true.
    ude->SetBooleanValue(0, true);
    ude->SetDoubleValue(1, 10);
    ude->SetIntegerValue(2, 4);
    ude->SetStringValue(4, "CLW");
    ude->SetTagValue(5, point); // event parameter 6: the unknown one sits before it
    // The active flag is committed along with the value: builder 6 is event parameter 7.
    ude->SetParameterActive(6, false);
    // The setter accepts a heading's text without raising, and it is the commit that leaves it
    // out.
    ude->SetStringValue(7, "new heading");
    ude->SetStringValue(8, "new line");
    // Setting text on an integer parameter is silently ignored. This differs from the numeric
    // setters, which raise on a wrong class. The 4 set above must survive it.
    ude->SetStringValue(2, "ignored"); // not a text parameter
    ude->CommitTo();

    EXPECT_EQ(event->ask_param_int(0), 1);
    EXPECT_DOUBLE_EQ(event->ask_param_real(1), 10);
    EXPECT_EQ(event->ask_param_int(2), 4);
    EXPECT_EQ(event->ask_param_string(4), VORN::UString("CLW"));
    EXPECT_EQ(event->ask_param_int(5), 77) << "the parameter without a builder is left alone";
    EXPECT_EQ(event->ask_param_tag(6), point);
    EXPECT_FALSE(event->ask_param_active(7));
    EXPECT_EQ(event->ask_param_string(8), VORN::UString("heading")) << "headings are never written";
    EXPECT_EQ(event->ask_param_string(9), VORN::UString("new line"));
}

TEST_F(UdeTest, UpdateDataRebuildsTheParameterList)
{
    PATH_ude* event = Spindle();
    CB::Ude* ude = CB::UdeFactory::Create(event);
    // Counted after the builder exists, so the nine old parameters are part of the number.
    // Replacing them by nine new ones has to leave it unchanged.
    int live = HOST_live_object_count();
    // The event is changed directly, which the builder does not see until UpdateData reads it
    // again.
    event->set_param_int(2, 9);
    ude->UpdateData(event);
    EXPECT_EQ(ude->GetIntegerValue(2), 9);
    EXPECT_EQ(HOST_live_object_count(), live) << "the old parameters are deleted";
}

// A caller may put the builder into its own list, or two builders into each other's: refreshing one must neither
// free the list it is emptying nor destroy the builder itself.
TEST_F(UdeTest, UpdateDataKeepsTheBuilderAndItsListWhenTheyAreAmongTheOldParameters)
{
    PATH_ude* event = Spindle();
    CB::Ude* ude = CB::UdeFactory::Create(event);
    // The list now has ten entries, the last one being its own owner. Deleting the old entries
    // blindly would delete the builder in the middle of its own update.
    ude->GetParameters()->append(ude);
    ude->UpdateData(event);
    // A tag gives a null pointer once its object is destroyed, so this proves the builder is alive
    // before it is used again.
    ASSERT_NE(TAG_ask_pointer_of_tag(ude->GetObjectTag()), nullptr);
    EXPECT_EQ(ude->GetNumParameters(), 9);
    EXPECT_EQ(ude->GetParameters()->index_of(ude), -1);

    CB::Ude* other = CB::UdeFactory::Create(Spindle());
    // The tag is saved beforehand because the object itself can no longer be asked once it has
    // been destroyed.
    const tag_t otherTag = other->GetObjectTag();
    // These two calls close a ring: each builder is a parameter of the other, so destroying one
    // leads back to the builder being updated.
    ude->GetParameters()->append(other);
    other->GetParameters()->append(ude);
    ude->UpdateData(event); // destroying the other destroys this one with it
    EXPECT_EQ(TAG_ask_pointer_of_tag(otherTag), nullptr);
}

// The text is the label, a slash and then the shown parameters as LABEL=value. The comma depends
// on a parameter's position and not on whether something was written before it. That is why an
// inactive first entry yields "L/,N=-2", while a skipped heading in the middle leaves no second
// comma.
TEST_F(UdeTest, InfoTextOfTheGeneralForm)
{
    PATH_ude_param off = P("off", "Off", 'i'), i = P("n", "N", 'i'), d = P("f", "F", 'd'), b = P("b", "B", 'b'),
                   p = P("p", "P", 'p'), v = P("v", "V", 'v'), g = P("g", "G", 'g'), s = P("s", "S", 's');
    off.active = false;
    i.i = -2;
    d.d = 0.5;
    s.s = "txt";
    // A negative and a fractional coordinate check sign and the six decimals of the output.
    tag_t at = HOST_create_point(1, -2, 3.25);
    PATH_ude_param q = P("q", "Q", 'p');
    q.t = at;

    struct Case {
        const char* what;
        std::vector<PATH_ude_param> params;
        const char* text;
    };
    for (const Case& c : {
             Case{"first entry skipped keeps its comma", {off, i, d}, "L/,N=-2,F=0.500000"},
             Case{"booleans, headings skipped", {b, g, s}, "L/B=FALSE,S=txt"},
             Case{"undefined point and vector", {p, v}, "L/P POINT NOT DEFINED,V VECTOR NOT DEFINED"},
             Case{"point in absolute coordinates", {q}, "L/Q(in ACS)X=1.000000,Y=-2.000000,Z=3.250000"},
             Case{"no parameters still has the list", {}, "L/"},
         }) {
        CB::Ude* ude = CB::UdeFactory::Create(Event("L", c.params));
        EXPECT_EQ(Info(ude), c.text) << c.what;
    }
}

// The numbers bracket the limit. "L/A=" with 500 characters makes 504, and the first ",N=7" brings
// it to 508 and still fits. The second one adds ",N" for 510, but "=7" would reach 512 and is
// dropped. The label is written even when its value is not.
TEST_F(UdeTest, InfoTextDropsValuesPastTheLimitButKeepsLabels)
{
    PATH_ude_param longText = P("a", "A", 's'), small = P("n", "N", 'i');
    longText.s = std::string(500, 'x');
    small.i = 7;
    CB::Ude* ude = CB::UdeFactory::Create(Event("L", {longText, small, small}));
    EXPECT_EQ(Info(ude), "L/A=" + std::string(500, 'x') + ",N=7,N");
}

// A system event with its standard layout.
class SystemEventTest : public UdeTest {
protected:
    CB::Ude* System(const char* name)
    {
        // The parameters come from the standard layout found under the name, so the indexes used
        // in these tests are positions in that layout.
        PATH_ud_entity* e = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);
        return CB::UdeFactory::Create(PATH_udeFactory::from_def_file(e, nullptr, name));
    }
};

// A system event has its own text form, which gathers the separate coordinate parameters into one
// point and converts it. The values set are absolute, and those printed are relative to the WCS.
TEST_F(SystemEventTest, PointAndAxisAreShownInTheWorkCoordinateSystem)
{
    const double origin[3] = {10, 0, 0};
    const double turn[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1}; // x axis of the WCS along absolute y
    HOST_set_wcs(origin, turn);
    CB::Ude* from = System("From");
    // The point (11, 5, 1) less the origin (10, 0, 0) is (1, 5, 1). Along the WCS x axis (0, 1, 0)
    // that gives 5, along its y axis (-1, 0, 0) it gives -1, and z stays 1.
    from->SetDoubleValue(1, 11);
    from->SetDoubleValue(2, 5);
    from->SetDoubleValue(3, 1);
    EXPECT_EQ(Info(from), "From/Status=Active,X=5.000000,Y=-1.000000,Z=1.000000");

    // Activating parameter 4 is enough to bring out all three axis components. The axis (1, 0, 0)
    // becomes (0, -1, 0): a direction is only turned, and the origin is not subtracted.
    from->SetParameterActive(4, true);
    from->SetDoubleValue(4, 1);
    EXPECT_EQ(Info(from), "From/Status=Active,X=5.000000,Y=-1.000000,Z=1.000000,I=0.000000,J=-1.000000,K=0.000000");

    CB::Ude* go = System("Goto");
    // The untouched point (0, 0, 0) lies at (-10, 0, 0) from the origin, which is Y=10 in the
    // turned system. The feed value and unit stay out of the text as long as the output flag,
    // parameter 9, is false.
    EXPECT_EQ(Info(go), "Goto/Status=Active,X=0.000000,Y=10.000000,Z=0.000000,Output Feed=FALSE");
    go->SetBooleanValue(9, true);
    go->SetDoubleValue(7, 250);
    EXPECT_EQ(Info(go),
              "Goto/Status=Active,X=0.000000,Y=10.000000,Z=0.000000,Output Feed=TRUE,Feed Value=250.000000,"
              "Feed Unit=MMPM");
}

// The label alone does not select the system form. An event labelled "Goto" with a single
// parameter has no coordinates at the expected places, so it must fall back to the general text.
TEST_F(SystemEventTest, AnotherLayoutUnderASystemLabelGetsTheGeneralText)
{
    PATH_ude_param n = P("n", "N", 'i');
    n.i = 4;
    CB::Ude* ude = CB::UdeFactory::Create(Event("Goto", {n}));
    EXPECT_EQ(Info(ude), "Goto/N=4");
}

// A marker is built from an operation and a marker object instead of an event. Its only state to
// commit is the load tool flag, which it reads from and writes to logical 117 of the operation.
TEST_F(UdeTest, MarkerHasNoParametersAndWritesOnlyTheLoadToolFlag)
{
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    op->set_logical(117, true);
    CB::Ude* marker = CB::UdeFactory::Create(op, PATH_markerFactory::object(entity, "Tool_Change_Marker"));
    EXPECT_EQ(marker->GetNumParameters(), 0);
    // The list itself is null, not empty, so callers must check it before using it.
    EXPECT_EQ(marker->GetParameters(), nullptr);
    EXPECT_EQ(marker->GetUdeLabel(), VORN::UString("Tool_Change_Marker"));
    // A marker's text is the bare label, whereas an event without parameters still ends in a
    // slash.
    EXPECT_EQ(Info(marker), "Tool_Change_Marker");
    EXPECT_TRUE(marker->GetOutputLoadTool());

    marker->SetOutputLoadTool(false);
    // The whole commit is one write, so nothing else of the operation may be touched.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { marker->CommitTo(); }),
              (std::vector<std::string>{"set_logical(O, 117, false)"}));

    // A marker with another name writes nothing on commit, even though it is given an operation.
    CB::Ude* other = CB::UdeFactory::Create(op, PATH_markerFactory::object(entity, "Start_Marker"));
    EXPECT_FALSE(other->GetOutputLoadTool());
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { other->CommitTo(); }).empty());
}

TEST_F(UdeTest, ToolChangeMarkerWithoutParamCommitsNothing)
{
    // Without an operation there is nowhere to store the flag. The setter still works and the
    // commit must pass quietly.
    CB::Ude* marker = CB::UdeFactory::Create(nullptr, PATH_markerFactory::object(entity, "Tool_Change_Marker"));
    marker->SetOutputLoadTool(true);
    mtest::Fixture::start_journal();
    EXPECT_NO_THROW(marker->CommitTo());
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
}

// Two errors are kept apart: 580100 for an index outside the list and 3775001 for a parameter of
// the wrong class or an unknown name. The text getter and the option count are lenient and answer
// with an empty text or 0.
TEST_F(UdeTest, BadIndexOrWrongClassRaisesInsteadOfReadingOutOfBounds)
{
    CB::Ude* ude = CB::UdeFactory::Create(Spindle());
    CB::Ude* marker = CB::UdeFactory::Create(nullptr, PATH_markerFactory::object(entity, "Start_Marker"));
    // Nine parameters make 0 to 8 the valid indexes, so 9 is the first one past the end.
    EXPECT_EQ(mtest::ErrorNumber([&] { ude->GetParameter(9); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { ude->GetIntegerValue(-1); }), 580100);
    // A marker has no list at all, and this is reported like an index out of range.
    EXPECT_EQ(mtest::ErrorNumber([&] { marker->GetParameter(0); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { ude->GetIntegerValue(1); }), 3775001);
    EXPECT_EQ(mtest::ErrorNumber([&] { ude->SetDoubleValue(0, 1); }), 3775001);
    EXPECT_EQ(mtest::ErrorNumber([&] { ude->GetOptions(3, 0); }), 3775001);
    // Parameter 4 is an option with two choices. The class is right here and the index is what
    // fails.
    EXPECT_EQ(mtest::ErrorNumber([&] { ude->GetOptions(4, 2); }), 580100);
    EXPECT_EQ(ude->GetStringValue(2), VORN::UString()) << "text of a non-text parameter reads empty";
    EXPECT_EQ(ude->GetNumOptions(3), 0);
    // Caught by hand because the message and the file are checked too, not just the number.
    try {
        ude->GetParameter("nothing");
        FAIL();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775001);
        EXPECT_EQ(e.Message(), "There is no parameter with this name");
        EXPECT_EQ(e.File(), "CamBuilder_Ude");
    }
}

// The count passed is 5 but only two choices are given. The smaller number must win, or the
// builder would read past the end of the choices.
TEST_F(UdeTest, OptionsTakeNoMoreThanTheChoicesGiven)
{
    CB::UdeParameterOption::Choices choices{"A", "B"};
    CB::UdeParameterOption* o =
        CB::UdeParameterOptionFactory::CreateFromParam(nullptr, "o", "O", false, true, 5, choices, "B");
    EXPECT_EQ(o->GetOptionValuesCount(), 2);
    EXPECT_EQ(o->GetOptionValues(1), VORN::UString("B"));
    EXPECT_EQ(o->GetStringValue(), VORN::UString("B"));
}

TEST_F(UdeTest, DestroyLeavesNothingBehind)
{
    PATH_ude* event = Spindle();
    // Both baselines are taken after the event is made, so they cover only the builder, its
    // parameters and the info text.
    long memory = HOST_memory_outstanding();
    int live = HOST_live_object_count();
    CB::Ude* ude = CB::UdeFactory::Create(event);
    char* text = ude->GetUdeInfo();
    SM_free(text);
    ude->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

// An event among its own parameters goes once with the rest, and an undo brings it back whole.
TEST_F(UdeTest, EventAmongItsOwnParametersIsDestroyedOnce)
{
    PATH_ude* event = Spindle();
    long memory = HOST_memory_outstanding();
    int live = HOST_live_object_count();
    // The same event serves both rounds, and both must return to the same baselines. Under a mark
    // the destroyed builder has to stay restorable, and without one it goes for good.
    for (bool underMark : {true, false}) {
        SCOPED_TRACE(underMark ? "under a mark" : "without undo");
        CB::Ude* ude = CB::UdeFactory::Create(event);
        ude->GetParameters()->append(ude);
        int count = ude->GetNumParameters();
        tag_t tag = ude->GetObjectTag();
        UNDO_PYX_mark_t mark = underMark ? UNDO_PYX_set_mark(0, "destroy", nullptr) : 0;
        ude->destroy();
        EXPECT_EQ(HOST_live_object_count(), live);
        if (underMark) {
            // The undo must bring the object back at its old address under its old tag, with its
            // list complete, including the entry for itself.
            UNDO_PYX_undo_to_mark(mark, nullptr);
            ASSERT_EQ(TAG_ask_pointer_of_tag(tag), ude);
            EXPECT_EQ(ude->GetNumParameters(), count);
            EXPECT_EQ(ude->GetIntegerValue(2), 3);
            // The mark is removed first, so the second destroy is no longer recorded under it.
            // Memory is compared only after this, at the end of the round.
            UNDO_PYX_delete_to_mark(mark, nullptr);
            ude->destroy();
        }
        EXPECT_EQ(HOST_live_object_count(), live);
        EXPECT_EQ(HOST_memory_outstanding(), memory);
    }
}

TEST_F(UdeTest, ParameterEditsUndoToTheMark)
{
    CB::Ude* ude = CB::UdeFactory::Create(Spindle());
    mtest::Fixture f;
    // The mark is set after the builder is created, so the undo takes back the three edits but not
    // the builder itself.
    UNDO_PYX_mark_t mark = f.mark();
    ude->SetIntegerValue(2, 99);
    ude->SetStringValue(3, "changed");
    ude->SetParameterActive(1, false);
    f.undo_to(mark);
    EXPECT_EQ(ude->GetIntegerValue(2), 3);
    EXPECT_EQ(ude->GetStringValue(3), VORN::UString("cool"));
    EXPECT_TRUE(ude->IsParameterActive(1));
}

} // namespace

// A holder of two text arrays whose texts a UdeTextArray keeps, as the builders with choice lists do.
namespace VORN::CamBuilder {

class UdeTextArrayCopyProbe : public OM::TaggedObject {
    MERROW_OM_CLASS(UdeTextArrayCopyProbe);

public:
    void post_copy() override
    {
        OM::TaggedObject::post_copy();
        // The copied arrays still hold the original's pointers at this point. OwnCopies gives this
        // object texts of its own. Without it the arrays would point to freed memory once the
        // original is destroyed.
        m_texts.OwnCopies({&m_names, &m_labels});
    }
    void Assign(const char* const* names, const char* const* labels, int count)
    {
        // Both arrays are filled in one call with a common count, so names and labels start out
        // equally long.
        m_texts.Assign(this, {{m_namesAttId, m_names, names}, {m_labelsAttId, m_labels, labels}}, count);
    }
    // An index equal to the current length extends the array by one, as the test does with index 3
    // on three names.
    void SetName(int i, const char* text) { m_texts.Set(this, m_namesAttId, m_names, i, text); }
    // Changes the length of the labels only. New elements are null and no text is made for them.
    void SetLabelCount(int count) { UdeTextArray::SetLength(this, m_labelsAttId, count); }
    std::vector<std::string> Names() const { return Texts(m_names); }
    std::vector<std::string> Labels() const { return Texts(m_labels); }

// The type and name of each attribute. The members m_names and m_labels and their attribute ids,
// used above, come from this list.
#define UdeTextArrayCopyProbe_ATTRIBUTES(A)                                                                          \
    A(OM::Vla<char*>, names)                                                                                         \
    A(OM::Vla<char*>, labels)
    MERROW_ATTRIBUTES(UdeTextArrayCopyProbe_ATTRIBUTES);

protected:
    UdeTextArrayCopyProbe(int a, void* b) : OM::TaggedObject(a, b) {}
    void InitCreate() {}

private:
    static std::vector<std::string> Texts(const OM::Vla<char*>& array)
    {
        std::vector<std::string> texts;
        // Get turns a null element into an empty text. Building a std::string straight from a null
        // pointer would be undefined.
        for (int i = 0; i < array.size(); ++i)
            texts.emplace_back(UdeTextArray::Get(array, i));
        return texts;
    }
    // Not an attribute: the texts both arrays point to.
    UdeTextArray m_texts;
};

class UdeTextArrayCopyProbeFactory {
public:
    static UdeTextArrayCopyProbe* Create();
};

MERROW_CLASS_RECORD(UdeTextArrayCopyProbe);
MERROW_FACTORY(UdeTextArrayCopyProbe, (), ());
MERROW_CLASS_SCHEMA(UdeTextArrayCopyProbe, "VORN::OM::TaggedObject");

} // namespace VORN::CamBuilder

namespace {

// A copy's arrays name texts of its own: the original's go with the original.
TEST(UdeTextArray, ACopyKeepsItsTextsWhenTheOriginalGoes)
{
    mtest::Fixture f;
    const long memory = HOST_memory_outstanding();
    CB::UdeTextArrayCopyProbe* original = CB::UdeTextArrayCopyProbeFactory::Create();
    // The null name is filled in later by SetName(1), which covers setting a text where there was
    // none to replace.
    const char* names[] = {"first", nullptr, "third"};
    const char* labels[] = {"One", "Two", ""};
    original->Assign(names, labels, 3);
    original->SetName(1, "second");
    original->SetName(3, "fourth");
    original->SetLabelCount(4); // a null element stays null
    const std::vector<std::string> expectedNames{"first", "second", "third", "fourth"};
    const std::vector<std::string> expectedLabels{"One", "Two", "", ""};

    auto* copy = static_cast<CB::UdeTextArrayCopyProbe*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    // The original goes before the copy is read, so a text shared between them would show up in
    // the comparisons below.
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(copy->Names(), expectedNames);
    EXPECT_EQ(copy->Labels(), expectedLabels);
    // Replacing a text in the copy also checks that the copy manages it alone, now that the
    // original is gone.
    copy->SetName(0, "changed");
    EXPECT_EQ(copy->Names()[0], "changed");
    copy->cascade_destroy();
    UPDATE_do_update();
    // With both objects destroyed the memory is back at its start, so no text of either one is
    // left over.
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace

#undef UdeTextArrayCopyProbe_ATTRIBUTES
