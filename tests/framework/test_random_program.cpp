// Seeded random programs over every builder class that has a factory (tests/support/random_program.hpp
// runs them): hostile values in every setter, commits, undo marks in random nesting, deleted PARAMs,
// builders destroyed in any order. A failing seed prints itself; replay it alone with
// MERROW_RANDOM_SEED=<seed> (MERROW_RANDOM_TRACE=1 prints every step), run more seeds with
// MERROW_RANDOM_SEEDS=<first>-<last> and longer programs with MERROW_RANDOM_STEPS=<steps>.
//
// Adding a class: one row in the tables below, or, for a subsystem past the framework, in its own file
// here, tests/framework/random_<subsystem>.cpp (random_milling.cpp, random_groups_tools.cpp, ...): a
// static `const bool g_<subsystem> = mtest::random::Register({...})` there, which the test executable
// runs before main like the tables below, so that one program mixes the builders of every subsystem.
// Shared helpers (ItemOf, On) come from tests/support/random_program.hpp. A row gives
//   - its name and class id (CB::<Class>ClassId),
//   - how a program makes one: its factory over p.Param() (or the objects it takes, p.Live<T>(classId)),
//     with the values of p.Item(), p.Int(), p.Text(), ... (null when it only lends its calls),
//   - one On<Class>("Method", ...) per public method the class itself adds, each called with the
//     program's hostile values. Calls of base classes apply to subclasses: list only the class's own,
//   - for a class that keeps state outside the object model (a list, a record it points to), after the
//     unlogged and made fields, what its getters answer from that state as text (answers), which the
//     undo check compares as it compares the attributes.
// Every live object of a listed class counts as a builder of the program, however it was made, so
// sub-builders that owners make are called and destroyed too. A class the library can make without a
// row fails RandomProgramKinds below.
//
// Each library runs the rows of the classes it carries (test_framework and RandomProgram/<k> for merrow,
// test_framework_older and RandomProgram_older/<k> for merrow_older). A row stands between
// `#if MERROW_CARRIES(<Class>)` and `#endif` (merrow_carries.hpp, generated from the class list per
// library); a row whose factory makes or takes another class is guarded by both, and a call or helper
// that reaches another class by that class's guard as well, so each row is written once. A
// random_<subsystem>.cpp file without such guards is built only for a library that carries every class it
// includes.
#include "corvane/cam_observer.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/text.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_CamListBuilder.hpp"
#include "framework/CamBuilder_GeneralPropertiesBuilder.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "framework/CamBuilder_InferredDouble.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableExtendFeed.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_MemberDataList.hpp"
#include "framework/CamBuilder_ObjectsUdeSet.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_Preferences.hpp"
#include "framework/CamBuilder_SingleMemberData.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeParameterBoolean.hpp"
#include "framework/CamBuilder_UdeParameterDouble.hpp"
#include "framework/CamBuilder_UdeParameterInteger.hpp"
#include "framework/CamBuilder_UdeParameterOption.hpp"
#include "framework/CamBuilder_UdeParameterString.hpp"
#include "framework/CamBuilder_UdeParameterTag.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_FeedsOptimizationData.hpp"
#include "milling/CamBuilder_FeedsOptimizeBuilder.hpp"
#include "merrow_carries.hpp"
#include "support/library_classes.hpp"
#include "support/random_program.hpp"
#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "corvane/analysis_display.hpp"
#include "corvane/pm_processor.hpp"
#include "corvane/shape_boundary.hpp"
#include "kelmora/groups.hpp"
#include "dostrel/environment.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "corvane/display.hpp"
#include "lurrin/direction.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/motion_path.hpp"
#include "toolpath/CamBuilder_Page.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "dostrel/om_text.hpp"
#include "corvane/param.hpp"
#if MERROW_CARRIES(InitialProfilePlunge)
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#endif
#if MERROW_CARRIES(SmartVectorCompBuilder)
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif
#if MERROW_CARRIES(TeachmodeProfileMove)
#include "corvane/gm_list.hpp"
#include "corvane/operations.hpp"
#include "motion/CamBuilder_TeachmodeProfileMove.hpp"
#endif

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

// A builder that keeps a value read at creation, for the copy check's comparison of what a copy keeps: Drop() stands
// for a copy that lost it.
namespace VORN::CamBuilder {
// Sits in VORN::CamBuilder, so its class name begins like that of a library builder; in
// RandomProgramKinds the IsLibraryClass test is what passes over it, as no row is registered for
// it here. The value under test is a plain member listed through MERROW_KEPT, which is how the
// copy check at the end of the file comes to print it.
class RandomKeptProbe : public GeometrySeed {
    MERROW_OM_CLASS(RandomKeptProbe);

public:
    // Puts back the member's initial 0, so the object reads as one whose value was not set at
    // creation. The copy test first compares while both objects hold 7 and calls this afterwards;
    // the other way round the first comparison would already report a difference.
    void Drop() { m_readAtCreation = 0; }

protected:
    RandomKeptProbe(int a, void* b) : GeometrySeed(a, b) {}
    // Runs the base's creation step first and then sets the kept value. The 7 has to differ from
    // the member's initial 0: with equal numbers a copy that lost the value would print the same
    // text as its original and the copy test could not tell them apart.
    void InitCreate()
    {
        GeometrySeed::InitCreate();
        m_readAtCreation = 7;
    }

private:
// List of the kept members, each named without its m_ prefix; the copy test expects this one to be
// printed as m_readAtCreation=7. Renaming the member means changing this entry and the two texts
// in that test together.
#define RandomKeptProbe_KEPT(K) K(fixed, readAtCreation)
    MERROW_KEPT(RandomKeptProbe_KEPT);
    // 0 until InitCreate runs, 7 after it, and 0 again after Drop().
    int m_readAtCreation = 0;
};
// Create() takes no arguments, in step with the two empty lists in the MERROW_FACTORY line below.
// The copy test makes its original here and gets the second object from OM_deep_copy_object, so
// the copy does not pass through this factory.
class RandomKeptProbeFactory {
public:
    static RandomKeptProbe* Create();
};
MERROW_CLASS_RECORD(RandomKeptProbe);
MERROW_FACTORY(RandomKeptProbe, (), ());
// The parent is spelled as a qualified name in a string, so it has to be changed by hand along
// with the base class in the declaration above.
MERROW_CLASS_SCHEMA(RandomKeptProbe, "VORN::CamBuilder::GeometrySeed");
} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Call;
using mtest::random::ItemOf;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// Convert functions and client data of the inheritable values.
double RandomProgramTwice(double v, void*, void*) { return v * 2; }
// The inverse of RandomProgramTwice: 3 goes to 6 and back to 3. The makers below hand the two over
// as a pair, in this order in one factory form and swapped in another, so a builder meets both a
// growing and a shrinking conversion.
double RandomProgramHalf(double v, void*, void*) { return v / 2; }
// Adds one in unsigned arithmetic, because the program's integers may sit at the end of the range
// and signed overflow is undefined in C++. With 32-bit ints 2147483647 becomes -2147483648
// instead.
int Up(int v, void*, void*) { return static_cast<int>(static_cast<unsigned>(v) + 1u); }
// The inverse of Up, with the same wrap at the other end: -2147483648 becomes 2147483647, and Up
// brings that back. The pair therefore round-trips for the whole int range.
int Down(int v, void*, void*) { return static_cast<int>(static_cast<unsigned>(v) - 1u); }
// Only its address counts: the makers pass it as client data, and the SetConvertClientData call
// further down recognises by it the data this program gave. The converters above ignore their
// client data, so the number stored here is not read.
int g_clientData;

// An observer of the CAM core's protocol that outlives every builder.
struct QuietCamObserver : Cam::IObserver {
    // Answers no to both questions and does nothing at the three notifications. As it holds no
    // state, one instance can be given to any number of builders at once and needs no reset
    // between programs.
    bool IsReadyToUpdate() override { return false; }
    void UpdateDone() override {}
    bool IsSyncing() override { return false; }
    void StartSync() override {}
    void EndSync() override {}
} g_camObserver;

#if MERROW_CARRIES(PostEventsCiBuilder)
// The entities a post-events builder would replace in its slot.
void SlotEntityTakenOver(Program& p, CB::PostEventsCiBuilder* b)
{
    // Both start at a defined value, so the loop below looks up NULL_TAG and not an arbitrary
    // number when the call leaves them unset.
    tag_t tag = NULL_TAG;
    int status = 0;
    b->GetEventTagAndStatusFromParam(&tag, &status);
    // The slot in the PARAM and the builder itself can name different entities, hence both are
    // looked up. A tag with no object behind it is skipped; when the two tags are equal, TakeOver
    // receives the same object twice. Callers run this before they write the slot, while the old
    // tag can still be read from it.
    for (tag_t t : {tag, b->GetUdeEvents()})
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t))
            p.TakeOver(o->AsTaggedObject());
}
#endif

#if MERROW_CARRIES(PostEventsCiBuilder) || MERROW_CARRIES(UdeSet) || MERROW_CARRIES(ObjectsUdeSet)
// Event slots of operations and groups, and numbers that are none.
int Slot(Program& p)
{
    // 114 and 115 are slots of operations and 121 and 122 slots of groups, as MakeObjectsUdeSet
    // below relies on. The sizes of both tables are computed where they are used, so an entry can
    // be added without touching the draws, though any change here alters what a given seed does.
    static const int common[] = {0, 114, 115, 121, 122, 5, 6};
    static const int slots[] = {132, 133, 1600, 3582, 3584, 3586, 3588, 3592, 3594, 3596, 3801, 3803, 3805, 3807, 5208};
    if (p.Chance(50))
        return common[p.Pick(sizeof common / sizeof *common)];
    // Reading Chance(n) as n percent, half the draws come from the first table, 35 percent (70 of
    // the other 50) from the second, and the last 15 percent are split evenly between some item
    // number and some integer, most of which are no event slot at all.
    return p.Chance(70) ? slots[p.Pick(sizeof slots / sizeof *slots)] : p.Chance(50) ? p.Item() : p.Int();
}
#endif

#if MERROW_CARRIES(UdeSet)
// Mostly 0 to 5, since Pick(6) stops short of 6, and otherwise any integer.
// ReinitAvailableSetOfModes below casts the result to CAM_machining_mode_t, so that enumeration
// also receives numbers outside its named values.
int Mode(Program& p) { return p.Chance(80) ? p.Pick(6) : p.Int(); }
#endif

// Each call draws a new text, so a caller that needs a label and a value gets two unrelated ones
// by calling it twice.
VORN::UString UText(Program& p) { return VORN::UString(p.Text()); }

// The calls of an object list a builder owns: callers append and remove its entries directly.
void EditList(Program& p, UICOMPJA_list* list, int classId, Object* owner)
{
    // An owner may have no list to edit. The step then ends without drawing anything further.
    if (!list)
        return;
    // Taken once, before the edit; the index draws below refer to the list as it was at this
    // point. For an empty list they ask for an index into 0 entries, or into 1 when inserting.
    int n = list->count();
    // The list deletes its entries with itself: objects of the tree stay out of it. An owner may be
    // among the objects it owns (itself in its list, or a longer cycle).
    auto item = [&]() -> VORN::OM::Object* {
        // One draw in ten gives the owner itself, one in ten any live JAX_BASE_BUILDER whatever
        // its kind, and eight in ten an object of the class the list is meant for. Live can come
        // back with null, so null entries reach the list as well.
        switch (p.Pick(10)) {
        case 0: return owner;
        case 1: return p.Live(JAX_BASE_BUILDER::ClassId);
        default: return p.Live(classId);
        }
    };
    // Insert draws from n + 1 positions and the other indexed edits from n: with 3 entries
    // position 3 is a proper place to insert but names no entry to erase, swap or read. The last
    // case only reads, so some steps leave the list as it was.
    switch (p.Pick(6)) {
    case 0: list->append(item()); break;
    case 1: list->insert(p.Index(n + 1), item()); break;
    case 2: list->erase(p.Index(n), p.Bool()); break;
    case 3: list->swap(p.Index(n), p.Index(n)); break;
    case 4: list->clear(p.Bool()); break;
    default: list->element(p.Index(n)); break;
    }
}

// The change reasons and the skip flag both roots carry.
template <class B>
std::vector<Call> RootCalls()
{
    // A template, because the two roots offer the same methods without the rows below treating one
    // as a base of the other: each root gets its own instantiation with its own pointer type. The
    // calls then apply to all subclasses of that root, which is why the rows of subclasses do not
    // repeat them.
    return {
        On<B>("SetParamIndexReason", [](Program& p, B* b) { b->SetParamIndexReason(p.Item()); }),
        On<B>("SetNonParamIndexReason", [](Program& p, B* b) {
            b->SetNonParamIndexReason(p.Enum<CB::IChangedReason::CHANGED_REASON_non_param_index_t>(2));
        }),
        On<B>("GetReasons", [](Program&, B* b) { b->GetParamIndexReason(), b->GetNonParamIndexReason(); }),
        On<B>("SetSkipValidationOnCommit", [](Program& p, B* b) { b->SetSkipValidationOnCommit(p.Bool()); }),
    };
}

// The first list is taken by value and extended in place, so a temporary can be passed straight
// in, as the CamBaseBuilder row does to put its own call behind the shared ones. The order within
// each list is kept.
std::vector<Call> Joined(std::vector<Call> a, std::vector<Call> b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A parameter of an event, made for an event (or none) or for a PARAM by make(owner, param).
template <class F>
Object* Parameter(Program& p, F make)
{
    // At most one of the two arguments of make is set. On the first branch the owner may still be
    // null, when no event is alive, and the param is null then too; on the second branch only the
    // PARAM is given, and that may be null in its turn. The callbacks below have to cope with both
    // being null.
    return p.Bool() ? make(static_cast<CB::Ude*>(p.Live(CB::UdeClassId)), nullptr) : make(nullptr, p.Param());
}

// Builds one table entry, trailing comma included, so that uses can simply follow each other
// inside an initialiser list. The value expression is pasted into the lambda body and is thus
// drawn anew at each call: (TemplateFile, p.Text()) becomes an entry "SetTemplateFile" that runs
// b->SetTemplateFile(p.Text()). The expression must use the names p and b as the lambda declares
// them.
#define RANDOM_PREF_SET(A, value)                                                                                      \
    On<CB::Preferences>("Set" #A, [](Program& p, CB::Preferences* b) { b->Set##A(value); }),
// The macros from here on map each kind of preference to the draw for its setter. A kind that the
// preference lists use and that has no macro here fails to compile, so a new kind needs its line
// before the list can use it.
#define RANDOM_PREF_CALL_BOOL(A) RANDOM_PREF_SET(A, p.Bool())
#define RANDOM_PREF_CALL_FLAG(A) RANDOM_PREF_SET(A, p.Bool())
// Flags and mapped preferences take a bool like the plain ones; the kinds stay separate here
// because the list names them separately.
#define RANDOM_PREF_CALL_MAPPED(A) RANDOM_PREF_SET(A, p.Bool())
#define RANDOM_PREF_CALL_INT(A) RANDOM_PREF_SET(A, p.Int())
#define RANDOM_PREF_CALL_DOUBLE(A) RANDOM_PREF_SET(A, p.Double())
// The number has to agree with the one in ConvertSelectionType in PreferenceCalls, which draws
// from the same enumeration.
#define RANDOM_PREF_CALL_SELECTION(A) RANDOM_PREF_SET(A, p.Enum<JA_CAM_PREFERENCES_selection_types>(10))
#define RANDOM_PREF_CALL_CSYS(A) RANDOM_PREF_SET(A, p.Enum<JA_CAM_PREFERENCES_csys_information_listing_types>(3))
#define RANDOM_PREF_CALL_ACCURACY(A) RANDOM_PREF_SET(A, p.Enum<JA_CAM_PREFERENCES_animation_accuracy_types>(3))
#define RANDOM_PREF_CALL_DIRECTORY(A) RANDOM_PREF_SET(A, p.Text())
// Takes the five columns of a preference list entry and uses two of them, the kind to pick the
// macro above and the accessor to name the setter. The other three columns must still be accepted,
// since the same lists are expanded elsewhere with macros that need them.
#define RANDOM_PREF_CALL(kind, attribute, Accessor, preference, initial) RANDOM_PREF_CALL_##kind(Accessor)

#if MERROW_CARRIES(GeneralPropertiesBuilder)
// Properties of up to four selected objects of any kind, on a part or none.
Object* MakeGeneralPropertiesBuilder(Program& p)
{
    // A braced list is evaluated from left to right, so the four draws come in a fixed order. The
    // count passed below runs from -1 to 4 (Pick(6) - 1): negative, zero, partial and full. One
    // time in ten the array is null while the count may still be positive. The array lives only
    // until Create returns.
    unsigned tags[4] = {p.Tag(), p.Tag(), p.Tag(), p.Tag()};
    return CB::GeneralPropertiesBuilderFactory::Create(p.Live<PART_part>(PART_part::ClassId), p.Pick(6) - 1,
                                                       p.Chance(90) ? tags : nullptr);
}

// A name given as a text of the host, or none.
void SetName(Program& p, CB::GeneralPropertiesBuilder* b)
{
    // Null stands for no name at all, which differs from an empty text. The return matters: the
    // code below would set a second name.
    if (p.Chance(10))
        return b->SetName(nullptr);
    // Ties the host's text to the scope: the destructor frees it when the function ends, also when
    // SetName leaves by an exception. The braces zero the record before TEXT_init_string fills it.
    // The text is gone once this function returns, so the pointer is good for the duration of the
    // call and no longer.
    struct Text : TEXT_s {
        ~Text() { TEXT_free(this); }
    } name{};
    // Has to come before SetName, which reads the filled record through its address.
    TEXT_init_string(&name, p.Text());
    b->SetName(&name);
}
#endif

#if MERROW_CARRIES(Preferences)
// One call per preference of the session, from the same list the builder is made of.
std::vector<Call> PreferenceCalls()
{
    // clang-format off
    std::vector<Call> calls = {
        CP_PREFERENCES_FIRST(RANDOM_PREF_CALL) CP_PREFERENCES_SECOND(RANDOM_PREF_CALL)
        RANDOM_PREF_SET(IpwDefaultFolder, p.Text())
        RANDOM_PREF_SET(ConfigurationFile, p.Text())
        RANDOM_PREF_SET(ConfigurationDefaultFile, p.Text())
        RANDOM_PREF_SET(DoCamConfigurationLoad, p.Bool())
        RANDOM_PREF_SET(TemplateFile, p.Text())
        RANDOM_PREF_SET(TemplateDefaultFile, p.Text())
        RANDOM_PREF_SET(DoTemplateLoad, p.Bool())
    };
    // clang-format on
    calls.push_back(On<CB::Preferences>("ConvertSelectionType", [](Program& p, CB::Preferences* b) {
        // The inner call turns a drawn value into its stored form and the outer one turns that
        // back. The result is not compared with the draw, so this exercises both conversions on
        // hostile input without claiming that they are inverses.
        b->ConvertSelectionTypeToBuilder(
            b->ConvertSelectionTypeToDataBase(p.Enum<JA_CAM_PREFERENCES_selection_types>(10)));
    }));
    // These entries were put together partly by macros and partly by the push_back above, which is
    // why they are gathered in a vector first and not written straight into the row.
    return calls;
}
#endif

// Factory calls with their arguments, for the rows below.
#if MERROW_CARRIES(InheritableDoubleBuilder)
Object* MakeInheritableDoubleBuilder(Program& p)
{
    // Drawn in a statement of its own, so the PARAM comes before the item in each build. Two draws
    // inside one argument list would run in an order that C++ leaves open. The PARAM can be null,
    // and the factory is called all the same.
    PARAM* param = p.Param();
    int index = ItemOf(p, PARAM_TYPE_DOUBLE, PARAM_TYPE_LENGTH);
    // The three forms of the factory: no conversion, a pair of converters, and the pair with
    // client data. The last one also swaps the pair, so the function that doubled on the way in
    // now halves. A mix-up of the two directions inside the builder thus shows under either order.
    switch (p.Pick(3)) {
    case 0: return CB::InheritableDoubleBuilderFactory::Create(param, index);
    case 1: return CB::InheritableDoubleBuilderFactory::Create(param, index, RandomProgramTwice, RandomProgramHalf);
    default: return CB::InheritableDoubleBuilderFactory::Create(param, index, RandomProgramHalf, RandomProgramTwice, &g_clientData);
    }
}
#endif

#if MERROW_CARRIES(InheritableIntBuilder)
// Same three factory forms as for the double, over integer items and with the wrapping Up and Down
// as converters.
Object* MakeInheritableIntBuilder(Program& p)
{
    PARAM* param = p.Param();
    int index = ItemOf(p, PARAM_TYPE_INT);
    // As the converters wrap instead of overflowing, any integer an item holds can go through
    // either of them. The client data form swaps the two, so the outward conversion counts down
    // there.
    switch (p.Pick(3)) {
    case 0: return CB::InheritableIntBuilderFactory::Create(param, index);
    case 1: return CB::InheritableIntBuilderFactory::Create(param, index, Up, Down);
    default: return CB::InheritableIntBuilderFactory::Create(param, index, Down, Up, &g_clientData);
    }
}
#endif

#if MERROW_CARRIES(InheritableFeedBuilder)
// Feed, length and double items are all asked for, as a feed builder is meant to be opened on each
// of the three.
Object* MakeInheritableFeedBuilder(Program& p)
{
    return CB::InheritableFeedBuilderFactory::Create(p.Param(),
                                                     ItemOf(p, PARAM_TYPE_FEED, PARAM_TYPE_LENGTH, PARAM_TYPE_DOUBLE));
}
#endif

#if MERROW_CARRIES(InheritableExtendFeed) && MERROW_CARRIES(InheritableFeedBuilder) && MERROW_CARRIES(InheritableFeedModeBuilder)
// The feeds linked here come from the whole program, not from one owner. Builders are destroyed in
// any order, so a linked one can go before the builder made here and leave it with a link to
// handle.
Object* MakeInheritableExtendFeed(Program& p)
{
    PARAM* param = p.Param();
    int index = ItemOf(p, PARAM_TYPE_FEED, PARAM_TYPE_LENGTH, PARAM_TYPE_DOUBLE);
    // Drawn before the switch, also when the first form does not use it, so the three forms start
    // from the same draws. It is null when no such builder is alive, and the second and third form
    // then receive null.
    auto* cut = p.Live<CB::InheritableFeedBuilder>(CB::InheritableFeedBuilderClassId);
    // The forms differ in how many links they set at creation: none, the cut feed alone, or the
    // cut feed with a rapid feed and an output mode. The setters in this class's row can change
    // all three links later.
    switch (p.Pick(3)) {
    case 0: return CB::InheritableExtendFeedFactory::Create(param, index);
    case 1: return CB::InheritableExtendFeedFactory::Create(param, index, cut);
    default:
        return CB::InheritableExtendFeedFactory::Create(
            param, index, cut, p.Live<CB::InheritableExtendFeed>(CB::InheritableExtendFeedClassId),
            p.Live<CB::InheritableFeedModeBuilder>(CB::InheritableFeedModeBuilderClassId));
    }
}
#endif

#if MERROW_CARRIES(Inheritable2dLength)
// Converters and client data are passed as for the plain double, here over two-component items;
// the row's calls address the components with Index(2).
Object* MakeInheritable2dLength(Program& p)
{
    PARAM* param = p.Param();
    int index = ItemOf(p, PARAM_TYPE_2D);
    switch (p.Pick(3)) {
    case 0: return CB::Inheritable2dLengthFactory::Create(param, index);
    case 1: return CB::Inheritable2dLengthFactory::Create(param, index, RandomProgramTwice, RandomProgramHalf);
    default: return CB::Inheritable2dLengthFactory::Create(param, index, RandomProgramHalf, RandomProgramTwice, &g_clientData);
    }
}
#endif

#if MERROW_CARRIES(InferredDouble)
// The builder comes either bare, with a PARAM only, or with its whole state.
Object* MakeInferredDouble(Program& p)
{
    if (p.Bool())
        return CB::InferredDoubleFactory::Create(p.Param());
    // The drawn values follow the same pattern as the SetAllData call in the row (bool, bool,
    // double, bool, double). They are drawn independently, so a flag may say one thing and the
    // value beside it another.
    return CB::InferredDoubleFactory::Create(p.Param(), p.Bool(), p.Bool(), p.Double(), p.Bool(), p.Double());
}
#endif

#if MERROW_CARRIES(ArcOutputTypeCiBuilder)
// Makes a list of up to five types, possibly empty and possibly with repeats, and a default drawn
// apart from it. The default need not be in the list, so the builder has to cope with a default
// that is not among its valid types.
Object* MakeArcOutputTypeCiBuilder(Program& p)
{
    std::vector<int> types;
    // Most entries lie between -1 and 3 (Pick(5) - 1), one below zero included; about a fifth are
    // arbitrary integers.
    for (int n = p.Pick(6); n > 0; --n)
        types.push_back(p.Chance(80) ? p.Pick(5) - 1 : p.Int());
    // The PARAM is asked for as an operation, but may still be null.
    return CB::ArcOutputTypeCiBuilderFactory::Create(p.Param(OPR::ClassId), types,
                                                     p.Chance(80) ? p.Pick(5) - 1 : p.Int());
}
#endif

#if MERROW_CARRIES(ToolPath)
// A node of a tool path's tree: mostly a live path event, now and then a page or none.
Cam::ISubop* RandomToolPathNode(Program& p)
{
    // One draw in ten is null. Where pages exist, a tenth of the remaining nine tenths, 9 percent,
    // tries for a page and falls through to an event when no page is alive. The callers therefore
    // have to accept null, a page or an event, and an event may belong to another tool path.
    if (p.Chance(10))
        return nullptr;
#if MERROW_CARRIES(Page)
    if (p.Chance(10))
        if (auto* page = p.Live<CB::Page>(CB::PageClassId))
            return page;
#endif
    // Live gives null when the program has no path event, so even past the first draw the answer
    // can be none.
    return p.Live<PATH_event>(PATH_event::ClassId);
}
#endif

#if MERROW_CARRIES(ToolPath)
Object* MakeToolPath(Program& p)
{
    // Operation, path and cutter are drawn independently of each other. The builder may thus get a
    // path that is not the operation's own, or any of the three as null.
    auto* operation = p.Live<OPR>(OPR::ClassId);
    PATH_entity* path = p.Live<PATH_entity>(PATH_entity::ClassId);
    if (p.Chance(50)) {
        // A generated path: motions, events shown without a motion and events the tree hides.
        static const int kTypes[] = {150, 152, 156, 162, 205, 244, 611, 100, 230, 300};
        // Zero to seven codes out of the ten above, repeats allowed. An empty list gives a path
        // without events, which is a case of its own for navigation.
        std::vector<int> types;
        for (int n = p.Pick(8); n > 0; --n)
            types.push_back(kTypes[p.Pick(10)]);
        // The operation keeps its own path: which path an operation has is no undoable edit.
        path = HOST_create_tool_path(nullptr, types);
        // No operation holds the path made here, so the program records it as the caller's.
        // Otherwise the leak check would name it as soon as no builder reached it.
        p.TakeOver(path);
    }
    return CB::ToolPathFactory::Create(path, operation, p.Live<CUTTER>(CUTTER::ClassId));
}
#endif

#if MERROW_CARRIES(PostEventsCiBuilder)
// Opens a slot of an operation, with or without an explicit event type. The slot comes from
// Slot(), so some of these builders are opened on numbers that are no event slot.
Object* MakePostEventsCiBuilder(Program& p)
{
    if (p.Bool())
        return CB::PostEventsCiBuilderFactory::Create(p.Param(OPR::ClassId), Slot(p));
    return CB::PostEventsCiBuilderFactory::Create(p.Param(OPR::ClassId), Slot(p),
                                                  p.Enum<CB::PostEventsCiBuilder::PostEventType>(3));
}
#endif

#if MERROW_CARRIES(UdeSet)
// The kind lies mostly between -3 and 2 (Pick(6) - 3) and is otherwise any integer;
// ReinitAvailableSet in the row below draws it the same way.
Object* MakeUdeSet(Program& p)
{
    int kind = p.Chance(80) ? p.Pick(6) - 3 : p.Int();
    // The shorter form leaves the mode out, so the factory's own choice for it is exercised too.
    if (p.Bool())
        return CB::UdeSetFactory::Create(p.Param(), Slot(p), kind);
    return CB::UdeSetFactory::Create(p.Param(), Slot(p), kind, Mode(p));
}
#endif

#if MERROW_CARRIES(ObjectsUdeSet)
// The objects are chosen to suit the slot, whereas the count and the array are hostile: the count
// runs from -1 to 3, and one time in ten the array is null with whatever count was drawn.
Object* MakeObjectsUdeSet(Program& p)
{
    // Start and end of path go to operations, group events to groups.
    int slot = Slot(p);
    // Examples: slot 115 asks for three operations, slot 121 for three groups, and slot 1600 or an
    // arbitrary number for PARAMs of any kind.
    int kind = slot == 114 || slot == 115 ? OPR::ClassId : slot == 121 || slot == 122 ? NCGRP::ClassId : PARAM::ClassId;
    // The three draws are independent, so the same object may stand in the array twice, and
    // entries may be null.
    PARAM* objects[3] = {p.Param(kind), p.Param(kind), p.Param(kind)};
    return CB::ObjectsUdeSetFactory::Create(p.Chance(90) ? objects : nullptr, p.Pick(5) - 1, slot);
}
#endif

#if MERROW_CARRIES(Ude)
// Half the time the builder wraps an existing path event, otherwise it is made for a PARAM and a
// marker. Each of these can be null when the program has no such object.
Object* MakeUde(Program& p)
{
    if (p.Bool())
        return CB::UdeFactory::Create(p.Live<PATH_ude>(PATH_ude::ClassId));
    return CB::UdeFactory::Create(p.Param(), p.Live<PATH_marker>(PATH_marker::ClassId));
}
#endif

#if MERROW_CARRIES(UdeParameterBoolean)
// The makers for event parameters share this shape: name, label and two flags come first, and the
// last argument is the value of the kind. The lambda states its return type because the factories
// return the concrete class while Parameter expects Object*. It captures by reference, which holds
// since Parameter calls it before returning.
Object* MakeUdeParameterBoolean(Program& p)
{
    return Parameter(p, [&](CB::Ude* owner, PARAM* param) -> Object* {
        // With an owner the first form is the one that applies, as the PARAM is null then. Without
        // one the coin decides between the first form with a null owner and CreateFromParam, whose
        // PARAM may itself be null.
        return owner || p.Bool()
                   ? CB::UdeParameterBooleanFactory::Create(owner, p.Text(), UText(p), p.Bool(), p.Bool(), p.Bool())
                   : CB::UdeParameterBooleanFactory::CreateFromParam(param, p.Text(), UText(p), p.Bool(), p.Bool(),
                                                                     p.Bool());
    });
}
#endif

#if MERROW_CARRIES(UdeParameterDouble)
// Same choice of factory as for the boolean, with an arbitrary double as the value.
Object* MakeUdeParameterDouble(Program& p)
{
    return Parameter(p, [&](CB::Ude* owner, PARAM* param) -> Object* {
        return owner || p.Bool()
                   ? CB::UdeParameterDoubleFactory::Create(owner, p.Text(), UText(p), p.Bool(), p.Bool(), p.Double())
                   : CB::UdeParameterDoubleFactory::CreateFromParam(param, p.Text(), UText(p), p.Bool(), p.Bool(),
                                                                    p.Double());
    });
}
#endif

#if MERROW_CARRIES(UdeParameterInteger)
// The value is any integer the program draws, extremes included; no range is imposed on it before
// the factory sees it.
Object* MakeUdeParameterInteger(Program& p)
{
    return Parameter(p, [&](CB::Ude* owner, PARAM* param) -> Object* {
        return owner || p.Bool()
                   ? CB::UdeParameterIntegerFactory::Create(owner, p.Text(), UText(p), p.Bool(), p.Bool(), p.Int())
                   : CB::UdeParameterIntegerFactory::CreateFromParam(param, p.Text(), UText(p), p.Bool(), p.Bool(),
                                                                     p.Int());
    });
}
#endif

#if MERROW_CARRIES(UdeParameterString)
// Label and value are both wide texts and come from separate draws, so a builder that confused the
// two would hold visibly different texts.
Object* MakeUdeParameterString(Program& p)
{
    return Parameter(p, [&](CB::Ude* owner, PARAM* param) -> Object* {
        return owner || p.Bool()
                   ? CB::UdeParameterStringFactory::Create(owner, p.Text(), UText(p), p.Bool(), p.Bool(), UText(p))
                   : CB::UdeParameterStringFactory::CreateFromParam(param, p.Text(), UText(p), p.Bool(), p.Bool(),
                                                                    UText(p));
    });
}
#endif

#if MERROW_CARRIES(UdeParameterTag)
// The value is a tag drawn from the program without regard to the kind of object behind it, so the
// parameter may end up naming something that does not suit it.
Object* MakeUdeParameterTag(Program& p)
{
    return Parameter(p, [&](CB::Ude* owner, PARAM* param) -> Object* {
        return owner || p.Bool()
                   ? CB::UdeParameterTagFactory::Create(owner, p.Text(), UText(p), p.Bool(), p.Bool(), p.Tag())
                   : CB::UdeParameterTagFactory::CreateFromParam(param, p.Text(), UText(p), p.Bool(), p.Bool(),
                                                                 p.Tag());
    });
}
#endif

#if MERROW_CARRIES(UdeParameterOption)
// Makes zero to three choices, repeats possible. The choices are drawn before Parameter runs, so
// they are the same list for whichever factory form follows.
Object* MakeUdeParameterOption(Program& p)
{
    CB::UdeParameterOption::Choices choices;
    for (int n = p.Pick(4); n > 0; --n)
        choices.push_back(UText(p));
    // The integer and the final text are drawn apart from the choices. They need not be an index
    // into the list or one of its entries, and with an empty list no index would fit.
    return Parameter(p, [&](CB::Ude* owner, PARAM* param) -> Object* {
        return owner || p.Bool() ? CB::UdeParameterOptionFactory::Create(owner, p.Text(), UText(p), p.Bool(), p.Bool(),
                                                                         p.Int(), choices, UText(p))
                                 : CB::UdeParameterOptionFactory::CreateFromParam(param, p.Text(), UText(p), p.Bool(),
                                                                                  p.Bool(), p.Int(), choices, UText(p));
    });
}
#endif

// Roots and parameter sets.
// The undo check compares what a library object keeps beyond its attributes, too.
const bool g_keptText = mtest::random::SetKeptText(&merrow::glue::KeptText);

// What the object owns one level down, appended to *into: what its owned references name, and a list's items where
// the list owns them.
void RandomProgramOwnedOf(const VORN::OM::Object* o, std::vector<tag_t>* into)
{
    // The glue's answer by class, once: the random program asks it of every live builder at a draw.
    static std::unordered_map<int, std::vector<merrow::glue::OwnedAttribute>> byClass;
    // The cache lives as long as the process and is not refreshed. That holds because it stores
    // where a class keeps its owned references, a matter of the class's layout, and no tags of any
    // particular object.
    auto it = byClass.find(o->GetClassId());
    if (it == byClass.end())
        it = byClass.emplace(o->GetClassId(), merrow::glue::OwnedAttributes(o->GetClassId())).first;
    // An owned attribute is either one tag or an array of tags, stored at an offset from the
    // object's start. The offsets are applied to the Object pointer, so the pointer passed in must
    // be that of the Object base. The tags are pushed as found: null tags and repeats go in too,
    // and the walk below sorts them out.
    for (const merrow::glue::OwnedAttribute& a : it->second) {
        const char* at = reinterpret_cast<const char*>(o) + a.offset;
        if (!a.array) {
            into->push_back(*reinterpret_cast<const tag_t*>(at));
            continue;
        }
        // For an array the attribute is a small header with a length and a data pointer. With
        // length 0 the loop does not touch the data pointer.
        const auto* v = reinterpret_cast<const VORN::OM::VlaStorage*>(at);
        for (int i = 0; i < v->length; ++i)
            into->push_back(static_cast<const tag_t*>(v->data)[i]);
    }
    // The entries of a list are no owned attributes and would be overlooked above. They count as
    // owned unless m_keepItems is set, which marks a list that leaves its items to others. The
    // class test has to come before the casts, and empty places in the list are skipped.
    if (VORN::OM::IsSubClass(o->GetClassId(), UICOMPJA_list::ClassId) &&
        !static_cast<const UICOMPJA_list*>(o)->m_keepItems)
        for (int i = 0, n = static_cast<const UICOMPJA_list*>(o)->count(); i < n; ++i)
            if (const VORN::OM::Object* item = static_cast<const UICOMPJA_list*>(o)->element(i))
                into->push_back(item->GetObjectTag());
}
// The registration is a side effect of initialising this constant, which runs before main; the
// same pattern is used for the other hooks here and for the tables of rows.
const bool g_ownedOf = mtest::random::SetOwnedOf(&RandomProgramOwnedOf);

// Each object the root owns at any depth (through owned references, and the lists that own their items), the root
// first, each once.
template <class F>
void RandomProgramWalkOwned(const VORN::OM::Object* root, F f)
{
    // Tags already visited. This is what ends the walk when objects own each other in a circle or
    // one object is reached by two ways.
    std::set<tag_t> seen;
    // Used as a stack, so the walk goes deep first and takes the last pushed object next: a root
    // owning A and then B is visited as root, B, all below B, then A. Only the root coming first
    // is promised to callers.
    std::vector<const VORN::OM::Object*> todo = {root};
    std::vector<tag_t> below;
    while (!todo.empty()) {
        const VORN::OM::Object* o = todo.back();
        todo.pop_back();
        // Null arises from a null tag or from one whose object is gone. The insert both tests and
        // marks, so an object is marked before its own references are read.
        if (!o || !seen.insert(o->GetObjectTag()).second)
            continue;
        // The callback runs before the object's references are read from it, so it must not delete
        // or change the object.
        f(o);
        // RandomProgramOwnedOf appends, so without clearing, the references of earlier objects
        // would be pushed again for each later one.
        below.clear();
        RandomProgramOwnedOf(o, &below);
        for (tag_t t : below)
            todo.push_back(TAG_ask_pointer_of_tag(t));
    }
}

// What an object and all it owns keep beyond their attributes, by class, one line each, sorted: a copy's must be its
// original's right where it is made.
std::string RandomProgramKeptOfTree(const VORN::OM::Object* root)
{
    // Holds one line per object that keeps something. The lines leave out the tags, which differ
    // between an original and its copy, and give class name and text alone, for instance
    // "RandomKeptProbe: m_readAtCreation=7".
    std::vector<std::string> lines;
    RandomProgramWalkOwned(root, [&](const VORN::OM::Object* o) {
        // Objects that keep nothing beyond their attributes give no line, so they do not show up
        // in a comparison even if only one of the two trees owns them.
        if (std::string text = merrow::glue::KeptText(o); !text.empty())
            lines.push_back(std::string(OM_ask_class_name(o->GetClassId())) + ": " + text);
    });
    // The walk's order depends on how the references are stored; sorting makes the text depend on
    // the contents alone. Equal lines are kept, so two owned objects of one class with equal
    // values still count as two.
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    // Empty when neither the root nor anything it owns keeps such a value, and two empty texts
    // compare as equal.
    return out;
}
const bool g_keptOfTree = mtest::random::SetKeptOfTree(&RandomProgramKeptOfTree);
// Gives the tags of everything below the root at any depth, without the root's own. As a set, it
// names an object once even when two owners refer to it.
std::set<tag_t> RandomProgramOwnedOfTree(const VORN::OM::Object* root)
{
    std::set<tag_t> owned;
    RandomProgramWalkOwned(root, [&](const VORN::OM::Object* o) {
        // The walk passes the root to the callback as well. It stays out of the result even when
        // something it owns refers back to it.
        if (o != root)
            owned.insert(o->GetObjectTag());
    });
    return owned;
}
const bool g_ownedOfTree = mtest::random::SetOwnedOfTree(&RandomProgramOwnedOfTree);

// The rows of the roots and the PARAM builders. A row holds the address of a class id and not its
// value: the tables are filled before main, and the ids are read through the pointer when a
// program or a test needs them. A null factory means that the row lends its calls to subclasses
// and the program makes no object from it.
const bool g_roots = mtest::random::Register({
#if MERROW_CARRIES(CamBuilder)
    {"CamBuilder", &CB::CamBuilderClassId, nullptr, RootCalls<CB::CamBuilder>()},
#endif
#if MERROW_CARRIES(CamBaseBuilder)
    {"CamBaseBuilder", &CB::CamBaseBuilderClassId, nullptr,
     Joined(RootCalls<CB::CamBaseBuilder>(),
            {On<CB::CamBaseBuilder>("CommitTo", [](Program&, CB::CamBaseBuilder* b) { b->CommitTo(); })})},
#endif
#if MERROW_CARRIES(CamCiBaseBuilder)
    {"CamCiBaseBuilder", &CB::CamCiBaseBuilderClassId,
     [](Program& p) -> Object* { return CB::CamCiBaseBuilderFactory::Create(p.Param()); },
     {
         On<CB::CamCiBaseBuilder>("UpdateData", [](Program&, CB::CamCiBaseBuilder* b) { b->UpdateData(); }),
         On<CB::CamCiBaseBuilder>("Initialize", [](Program&, CB::CamCiBaseBuilder* b) { b->Initialize(); }),
         On<CB::CamCiBaseBuilder>("AskParamStatus", [](Program& p, CB::CamCiBaseBuilder* b) {
             b->AskParamStatus(p.Item());
         }),
         On<CB::CamCiBaseBuilder>("AskUpdateStatus", [](Program&, CB::CamCiBaseBuilder* b) { b->AskUpdateStatus(); }),
     }},
#endif
#if MERROW_CARRIES(ParamBuilder)
    {"ParamBuilder", &CB::ParamBuilderClassId,
     [](Program& p) -> Object* { return CB::ParamBuilderFactory::Create(p.Param()); },
     {
#if !MERROW_OLDER_BUILD // hooks and items the older bases lack
         On<CB::ParamBuilder>("CutParamsInit", [](Program&, CB::ParamBuilder* b) { b->CutParamsInit(); }),
         On<CB::ParamBuilder>("CutParamsCommit", [](Program&, CB::ParamBuilder* b) { b->CutParamsCommit(); }),
         On<CB::ParamBuilder>("CutParamsValidateNoThrow", [](Program&, CB::ParamBuilder* b) {
             b->CutParamsValidateNoThrow();
         }),
#endif
         On<CB::ParamBuilder>("GetOptimMethod", [](Program&, CB::ParamBuilder* b) { b->GetOptimMethod(); }),
         On<CB::ParamBuilder>("SetOptimMethod", [](Program& p, CB::ParamBuilder* b) {
             b->SetOptimMethod(p.Enum<JA_PARAM_BUILDER_optimization_types>(3));
         }),
         On<CB::ParamBuilder>("AskParamStatus", [](Program& p, CB::ParamBuilder* b) { b->AskParamStatus(p.Item()); }),
         On<CB::ParamBuilder>("AskUpdateStatus", [](Program&, CB::ParamBuilder* b) { b->AskUpdateStatus(); }),
         On<CB::ParamBuilder>("GetParamObject", [](Program&, CB::ParamBuilder* b) { b->GetParamObject(); }),
         On<CB::ParamBuilder>("GetCycleEvent", [](Program&, CB::ParamBuilder* b) { b->GetCycleEvent(); }),
#if !MERROW_OLDER_BUILD // hooks and items the older bases lack
         On<CB::ParamBuilder>("GetCutParameters", [](Program&, CB::ParamBuilder* b) { b->GetCutParameters(); }),
#endif
#if MERROW_CARRIES(CutParameters)
         On<CB::ParamBuilder>("SetCutParameters", [](Program& p, CB::ParamBuilder* b) {
             // The object comes from anywhere in the program: it can belong to another builder, or
             // be null when none is alive.
             b->SetCutParameters(p.Live<CB::CutParameters>(CB::CutParametersClassId));
         }),
#endif
     }},
#endif
#if MERROW_CARRIES(OperationBuilder)
    {"OperationBuilder", &CB::OperationBuilderClassId,
     [](Program& p) -> Object* { return CB::OperationBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::OperationBuilder>("ResetData", [](Program&, CB::OperationBuilder* b) { b->ResetData(); }),
         On<CB::OperationBuilder>("HasPath", [](Program&, CB::OperationBuilder* b) { b->HasPath(); }),
         On<CB::OperationBuilder>("GetHoleAxis", [](Program&, CB::OperationBuilder* b) {
             // The getter writes three numbers into the caller's array; their values are not
             // examined here.
             double axis[3];
             b->GetHoleAxis(axis);
         }),
         On<CB::OperationBuilder>("SetHoleAxis", [](Program& p, CB::OperationBuilder* b) {
             // Three independent draws in a fixed order. The result need not be a unit vector, and
             // may well be no direction at all.
             const double axis[3] = {p.Double(), p.Double(), p.Double()};
             b->SetHoleAxis(axis);
         }),
         On<CB::OperationBuilder>("GetOptims", [](Program&, CB::OperationBuilder* b) {
             b->GetOptimLevel(), b->GetOptimBasedOn(), b->GetOptimDist();
         }),
         On<CB::OperationBuilder>("SetOptimLevel", [](Program& p, CB::OperationBuilder* b) {
             b->SetOptimLevel(p.Enum<JA_OPERATION_BUILDER_optimization_level_types>(2));
         }),
         On<CB::OperationBuilder>("SetOptimBasedOn", [](Program& p, CB::OperationBuilder* b) {
             b->SetOptimBasedOn(p.Enum<JA_OPERATION_BUILDER_optimization_based_on_types>(2));
         }),
         On<CB::OperationBuilder>("SetOptimDist", [](Program& p, CB::OperationBuilder* b) {
             b->SetOptimDist(p.Enum<JA_OPERATION_BUILDER_optimization_distance_types>(2));
         }),
#if !MERROW_OLDER_BUILD // hooks and items the older bases lack
         On<CB::OperationBuilder>("GetToolPath", [](Program&, CB::OperationBuilder* b) { b->GetToolPath(); }),
#endif
         On<CB::OperationBuilder>("GetActualFeedsBuilder", [](Program&, CB::OperationBuilder* b) {
             b->GetActualFeedsBuilder();
         }),
         On<CB::OperationBuilder>("GetGeometry", [](Program& p, CB::OperationBuilder* b) { b->GetGeometry(p.Int()); }),
         On<CB::OperationBuilder>("GetValidMotionOutputTypes", [](Program&, CB::OperationBuilder* b) {
             // Starts empty and is filled through the reference. The answers that go with it, the
             // default type and the two output permissions, are asked in the same step, against
             // the same state.
             std::vector<int> types;
             b->GetValidMotionOutputTypes(types);
             b->GetDefaultMotionOutputType(), b->AllowOutputNurbs(), b->AllowOutputSplines();
         }),
         On<CB::OperationBuilder>("CommitIpwType", [](Program&, CB::OperationBuilder* b) { b->CommitIpwType(); }),
         On<CB::OperationBuilder>("SetHoleAxisType", [](Program& p, CB::OperationBuilder* b) {
             b->SetHoleAxisType(p.Int());
         }),
         On<CB::OperationBuilder>("SetHoleDepthType", [](Program& p, CB::OperationBuilder* b) {
             b->SetHoleDepthType(p.Int());
         }),
         On<CB::OperationBuilder>("SetChannel", [](Program& p, CB::OperationBuilder* b) {
             // The number of channels is asked at the moment of the call, since earlier steps of
             // the program may have changed it.
             b->SetChannel(p.Index(b->GetListCount()));
         }),
         On<CB::OperationBuilder>("GetChannelIds", [](Program&, CB::OperationBuilder* b) {
             // Appending reads each id through to its end, so an entry that pointed at released
             // memory would be touched here and not merely handed out. A null array ends the loop
             // at once, and the count is asked again in each round.
             const char* const* ids = b->GetChannelIds();
             std::string all;
             for (int i = 0; ids && i < b->GetListCount(); ++i)
                 all += ids[i];
         }),
         On<CB::OperationBuilder>("SetPathGenerated", [](Program& p, CB::OperationBuilder* b) {
             b->SetPathGenerated(p.Bool());
         }),
         On<CB::OperationBuilder>("SetUnloadOnDestroy", [](Program& p, CB::OperationBuilder* b) {
             b->SetUnloadOnDestroy(p.Bool());
         }),
         On<CB::OperationBuilder>("SetSelectToolFlag", [](Program& p, CB::OperationBuilder* b) {
             b->SetSelectToolFlag(p.Bool());
         }),
         On<CB::OperationBuilder>("SetNonCuttingBuilder", [](Program&, CB::OperationBuilder* b) {
             // Only null is passed here, which exercises taking the sub-builder away; this row
             // draws no object for it.
             b->SetNonCuttingBuilder(nullptr);
         }),
#if MERROW_CARRIES(InheritableDoubleBuilder)
         On<CB::OperationBuilder>("SetSafeClearanceBuilder", [](Program& p, CB::OperationBuilder* b) {
             // The builder set here may be one that another operation made and still refers to, as
             // it is drawn from the whole program.
             b->SetSafeClearanceBuilder(p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
         }),
#endif
#if MERROW_CARRIES(OperationDisplayOptionsBuilder)
         On<CB::OperationBuilder>("SetDisplayOptionBuilder", [](Program& p, CB::OperationBuilder* b) {
             b->SetDisplayOptionBuilder(p.Live<CB::OperationDisplayOptionsBuilder>(
                 CB::OperationDisplayOptionsBuilderClassId));
         }),
#endif
#if MERROW_CARRIES(AnalyzeToolBuilder)
         On<CB::OperationBuilder>("SetAnalyzeToolBuilder", [](Program& p, CB::OperationBuilder* b) {
             b->SetAnalyzeToolBuilder(p.Live<CB::AnalyzeToolBuilder>(CB::AnalyzeToolBuilderClassId));
         }),
#endif
         On<CB::OperationBuilder>("GetGeomElement", [](Program& p, CB::OperationBuilder* b) {
             b->GetGeomElement(p.Index(b->GetGeomLength()));
         }),
         On<CB::OperationBuilder>("GetSubBuilders", [](Program&, CB::OperationBuilder* b) {
             // Asks for the sub-builders in one step. They are builders of the program in their
             // own right, with rows of their own, so what matters here is that each request can be
             // answered at whatever state the operation is in.
             b->GetGeometryCiBuilder(), b->GetRetDistanceBuilder(),
                 b->GetRetDistOnTlaxisBuilder(), b->GetMaxDepthDistBuilder(),
                 b->GetSafeClearanceBuilder(), b->GetToolChangeBuilder(),
                 b->GetStartOfPathBuilder(), b->GetEndOfPathBuilder(), b->GetStartUdeSet(),
                 b->GetEndUdeSet(), b->GetFeedsBuilder(), b->GetNonCuttingBuilder();
#if !MERROW_OLDER_BUILD
             b->GetDisplayOptionBuilder(), b->GetAnalyzeToolBuilder(), b->GetArcOutputTypeCiBuilder();
#endif
         }),
     }},
#endif
#if MERROW_CARRIES(UserDefinedOprBuilder)
    {"UserDefinedOprBuilder", &CB::UserDefinedOprBuilderClassId,
     [](Program& p) -> Object* { return CB::UserDefinedOprBuilderFactory::Create(p.Param(UDOP::ClassId)); },
     {
         On<CB::UserDefinedOprBuilder>("GetEnvVarName", [](Program&, CB::UserDefinedOprBuilder* b) {
             b->GetEnvVarName();
         }),
         On<CB::UserDefinedOprBuilder>("SetEnvVarName", [](Program& p, CB::UserDefinedOprBuilder* b) {
             b->SetEnvVarName(p.Text());
         }),
     }},
#endif
#if MERROW_CARRIES(CamListBuilder)
    {"CamListBuilder", &CB::CamListBuilderClassId,
     [](Program& p) -> Object* { return CB::CamListBuilderFactory::Create(p.Param()); },
     {
         On<CB::CamListBuilder>("GetDataObjectCount", [](Program& p, CB::CamListBuilder* b) {
             b->GetDataObjectCount(ItemOf(p, PARAM_TYPE_TAG_ARRAY));
         }),
         On<CB::CamListBuilder>("GetDataObjects", [](Program& p, CB::CamListBuilder* b) {
             // The count starts at a value no real answer has, and the array pointer at null, so
             // that SM_free below does not get a stray address when the call leaves it unset. One
             // time in ten no place for the count is given.
             int count = -1;
             unsigned* objects = nullptr;
             b->GetDataObjects(ItemOf(p, PARAM_TYPE_TAG_ARRAY), p.Chance(90) ? &count : nullptr,
                               &objects);
             // The array is the caller's to free once the call has returned it.
             SM_free(objects);
         }),
         On<CB::CamListBuilder>("SetDataObjects", [](Program& p, CB::CamListBuilder* b) {
             unsigned tags[3] = {p.Tag(), p.Tag(), p.Tag()};
             // From -1 to 3 for an array of three, so it does not run past the array. The array
             // itself is null one time in ten, with any of these counts.
             int count = p.Pick(5) - 1;
             b->SetDataObjects(ItemOf(p, PARAM_TYPE_TAG_ARRAY), count,
                               p.Chance(90) ? tags : nullptr);
         }),
         On<CB::CamListBuilder>("GetFirstDataObject", [](Program& p, CB::CamListBuilder* b) {
             b->GetFirstDataObject(ItemOf(p, PARAM_TYPE_TAG_ARRAY));
         }),
     }},
#endif
#if MERROW_CARRIES(GeneralPropertiesBuilder)
    {"GeneralPropertiesBuilder", &CB::GeneralPropertiesBuilderClassId, MakeGeneralPropertiesBuilder,
     {
         On<CB::GeneralPropertiesBuilder>("GetName", [](Program&, CB::GeneralPropertiesBuilder* b) {
             // Converting the text reads the name the builder returned, where merely taking the
             // pointer would not.
             TEXT_ask_utf8(b->GetName());
         }),
         On<CB::GeneralPropertiesBuilder>("SetName", SetName),
         On<CB::GeneralPropertiesBuilder>("Information", [](Program&, CB::GeneralPropertiesBuilder* b) {
             b->Information();
         }),
         On<CB::GeneralPropertiesBuilder>("GetSelectedObjects", [](Program&, CB::GeneralPropertiesBuilder* b) {
             b->GetSelectedObjects();
         }),
     }},
#endif
#if MERROW_CARRIES(Preferences)
    {"Preferences", &CB::PreferencesClassId, [](Program&) -> Object* { return CB::PreferencesFactory::Create(); },
     PreferenceCalls()},
#endif
});

// Inheritable values.
const bool g_values = mtest::random::Register({
#if MERROW_CARRIES(InheritableBaseBuilder)
    {"InheritableBaseBuilder", &CB::InheritableBaseBuilderClassId, nullptr,
     {
         On<CB::InheritableBaseBuilder>("Initialize", [](Program& p, CB::InheritableBaseBuilder* b) {
             // Binds a builder that already exists to another PARAM. The item is any number from
             // p.Item(), not one picked by type as in the factories, so it may not suit the
             // subclass it is called on.
             b->Initialize(p.Param(), p.Item());
         }),
         On<CB::InheritableBaseBuilder>("UpdateData", [](Program&, CB::InheritableBaseBuilder* b) { b->UpdateData(); }),
         On<CB::InheritableBaseBuilder>("CopyAttributeValues", [](Program& p, CB::InheritableBaseBuilder* b) {
             // The source is any live inheritable builder: possibly of another subclass, with
             // another type of value, possibly the target itself, possibly null.
             b->CopyAttributeValues(p.Live<CB::InheritableBaseBuilder>(CB::InheritableBaseBuilderClassId));
         }),
         On<CB::InheritableBaseBuilder>("SetInherited", [](Program& p, CB::InheritableBaseBuilder* b) {
             b->SetInherited(p.Bool());
         }),
         On<CB::InheritableBaseBuilder>("SetReason", [](Program& p, CB::InheritableBaseBuilder* b) {
             b->SetReason(p.Int());
         }),
         On<CB::InheritableBaseBuilder>("SetObserver", [](Program& p, CB::InheritableBaseBuilder* b) {
             // Null removes the observer. The other choice has static storage, so the pointer
             // stays good however long the builder keeps it.
             b->SetObserver(p.Bool() ? &g_camObserver : nullptr);
         }),
         On<CB::InheritableBaseBuilder>("RegisterToSync", [](Program& p, CB::InheritableBaseBuilder* b) {
             // The number is arbitrary, and repeated steps can register the same observer more
             // than once on one builder, with the same number or another.
             b->RegisterToSync(&g_camObserver, p.Int());
         }),
         On<CB::InheritableBaseBuilder>("NotifyToSync", [](Program&, CB::InheritableBaseBuilder* b) {
             b->NotifyToSync();
         }),
         // A converter's client data is its maker's to give: the program changes only what it gave itself.
         On<CB::InheritableBaseBuilder>("SetConvertClientData", [](Program& p, CB::InheritableBaseBuilder* b) {
             // Drawn before the test below, so the step uses up the same draws whether or not the
             // data is replaced. Once null has been set, the test no longer holds, and this call
             // does not put the address back.
             void* data = p.Bool() ? &g_clientData : nullptr;
             if (b->GetConvertClientData() == &g_clientData)
                 b->SetConvertClientData(data);
         }),
         On<CB::InheritableBaseBuilder>("Getters", [](Program&, CB::InheritableBaseBuilder* b) {
             b->GetParamObject(), b->GetParamIndex(), b->GetParamType(), b->IsInherited(), b->IsInheritable(),
                 b->GetParentName(), b->GetReason(), b->GetObserver();
         }),
     }},
#endif
#if MERROW_CARRIES(InheritableDoubleBuilder)
    {"InheritableDoubleBuilder", &CB::InheritableDoubleBuilderClassId, MakeInheritableDoubleBuilder,
     {
         On<CB::InheritableDoubleBuilder>("GetValue", [](Program&, CB::InheritableDoubleBuilder* b) {
             b->GetValue(), b->GetUnconvertedValue();
         }),
         On<CB::InheritableDoubleBuilder>("SetValue", [](Program& p, CB::InheritableDoubleBuilder* b) {
             b->SetValue(p.Double());
         }),
         On<CB::InheritableDoubleBuilder>("SetUnconvertedValue", [](Program& p, CB::InheritableDoubleBuilder* b) {
             b->SetUnconvertedValue(p.Double());
         }),
         On<CB::InheritableDoubleBuilder>("ValidatePositive", [](Program&, CB::InheritableDoubleBuilder* b) {
             b->ValidatePositive();
         }),
     }},
#endif
#if MERROW_CARRIES(InheritableToolDepBuilder)
    {"InheritableToolDepBuilder", &CB::InheritableToolDepBuilderClassId,
     [](Program& p) -> Object* {
         // The item is fixed before the argument list in which the PARAM is drawn, so their order
         // is settled.
         int index = ItemOf(p, PARAM_TYPE_DOUBLE, PARAM_TYPE_LENGTH);
         return CB::InheritableToolDepBuilderFactory::Create(p.Param(), index);
     },
     {
         On<CB::InheritableToolDepBuilder>("GetIntent", [](Program&, CB::InheritableToolDepBuilder* b) {
             b->GetIntent();
         }),
         On<CB::InheritableToolDepBuilder>("SetIntent", [](Program& p, CB::InheritableToolDepBuilder* b) {
             b->SetIntent(p.Enum<CB::JA_CAM_TYPEDEFS_param_value_intent>(2));
         }),
     }},
#endif
#if MERROW_CARRIES(InheritableIntBuilder)
    {"InheritableIntBuilder", &CB::InheritableIntBuilderClassId, MakeInheritableIntBuilder,
     {
         On<CB::InheritableIntBuilder>("GetValue", [](Program&, CB::InheritableIntBuilder* b) {
             b->GetValue(), b->GetUnconvertedValue();
         }),
         On<CB::InheritableIntBuilder>("SetValue", [](Program& p, CB::InheritableIntBuilder* b) {
             b->SetValue(p.Int());
         }),
         On<CB::InheritableIntBuilder>("SetUnconvertedValue", [](Program& p, CB::InheritableIntBuilder* b) {
             b->SetUnconvertedValue(p.Int());
         }),
     }},
#endif
#if MERROW_CARRIES(InheritableTextBuilder)
    {"InheritableTextBuilder", &CB::InheritableTextBuilderClassId,
     [](Program& p) -> Object* {
         return CB::InheritableTextBuilderFactory::Create(p.Param(), ItemOf(p, PARAM_TYPE_TEXT));
     },
     {
         On<CB::InheritableTextBuilder>("GetValue", [](Program&, CB::InheritableTextBuilder* b) { b->GetValue(); }),
         On<CB::InheritableTextBuilder>("SetValue", [](Program& p, CB::InheritableTextBuilder* b) {
             b->SetValue(p.Text());
         }),
     }},
#endif
});

// Feeds and the other inheritable values.
const bool g_feeds = mtest::random::Register({
#if MERROW_CARRIES(InheritableFeedBuilder)
    {"InheritableFeedBuilder", &CB::InheritableFeedBuilderClassId, MakeInheritableFeedBuilder,
     {
         On<CB::InheritableFeedBuilder>("GetValue", [](Program&, CB::InheritableFeedBuilder* b) {
             b->GetValue(), b->GetUnit(), b->AskAttType(), b->GetInitInheritStatus();
         }),
         On<CB::InheritableFeedBuilder>("SetValue", [](Program& p, CB::InheritableFeedBuilder* b) {
             b->SetValue(p.Double());
         }),
         On<CB::InheritableFeedBuilder>("SetUnit", [](Program& p, CB::InheritableFeedBuilder* b) {
             b->SetUnit(p.Enum<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(5));
         }),
     }},
#endif
#if MERROW_CARRIES(InheritableFeedModeBuilder)
    {"InheritableFeedModeBuilder", &CB::InheritableFeedModeBuilderClassId,
     [](Program& p) -> Object* {
         return CB::InheritableFeedModeBuilderFactory::Create(p.Param(), ItemOf(p, PARAM_TYPE_INT));
     },
     {
         On<CB::InheritableFeedModeBuilder>("GetValue", [](Program&, CB::InheritableFeedModeBuilder* b) {
             b->GetValue(), b->GetInitInheritStatus();
         }),
         On<CB::InheritableFeedModeBuilder>("SetValue", [](Program& p, CB::InheritableFeedModeBuilder* b) {
             b->SetValue(p.Enum<CB::JA_CAM_TYPEDEFS_feed_rapid_output_mode>(2));
         }),
     }},
#endif
#if MERROW_CARRIES(InheritableExtendFeed) && MERROW_CARRIES(InheritableFeedBuilder) && MERROW_CARRIES(InheritableFeedModeBuilder)
    {"InheritableExtendFeed", &CB::InheritableExtendFeedClassId, MakeInheritableExtendFeed,
     {
         On<CB::InheritableExtendFeed>("InitializeFeedValueUnit", [](Program& p, CB::InheritableExtendFeed* b) {
             // This PARAM need not be the one the builder was made for. When it is null, or on the
             // other side of the coin, the feed stays null, and the builder has to fall back on
             // the value and unit passed with it.
             PARAM* param = p.Param();
             CPARAM_feed_value* feed = nullptr;
             if (param && p.Bool())
                 feed = param->ask_feed_value(ItemOf(p, PARAM_TYPE_FEED));
             // Both are handed over by address, so the call may change them; the results are
             // dropped at the end of the step.
             double value = p.Double();
             int unit = p.Int();
             b->InitializeFeedValueUnit(feed, &value, &unit, p.Double(), p.Int());
         }),
         On<CB::InheritableExtendFeed>("ComputeRealFeedValueUnit", [](Program&, CB::InheritableExtendFeed* b) {
             b->ComputeRealFeedValueUnit();
         }),
         On<CB::InheritableExtendFeed>("ResetTurnFeedValueUnit", [](Program& p, CB::InheritableExtendFeed* b) {
             // As above, the two are passed by address with hostile contents, here without any
             // feed object beside them.
             double value = p.Double();
             int unit = p.Int();
             b->ResetTurnFeedValueUnit(&value, &unit);
         }),
         On<CB::InheritableExtendFeed>("InitializeRapidOutputMode", [](Program&, CB::InheritableExtendFeed* b) {
             b->InitializeRapidOutputMode();
         }),
         On<CB::InheritableExtendFeed>("IsTypes", [](Program& p, CB::InheritableExtendFeed* b) {
             b->IsRapidMoveType(p.Item()), b->IsCutFeedType(p.Item());
         }),
         On<CB::InheritableExtendFeed>("IsModified", [](Program&, CB::InheritableExtendFeed* b) { b->IsModified(); }),
         On<CB::InheritableExtendFeed>("SetCutBuilder", [](Program& p, CB::InheritableExtendFeed* b) {
             b->SetCutBuilder(p.Live<CB::InheritableFeedBuilder>(CB::InheritableFeedBuilderClassId));
         }),
         On<CB::InheritableExtendFeed>("SetRapidBuilder", [](Program& p, CB::InheritableExtendFeed* b) {
             // Any live feed of this class qualifies, the builder itself included, so a feed can
             // become its own rapid feed or two can refer to each other. Whatever follows these
             // links has to end all the same.
             b->SetRapidBuilder(p.Live<CB::InheritableExtendFeed>(CB::InheritableExtendFeedClassId));
         }),
         On<CB::InheritableExtendFeed>("SetRapidOutputBuilder", [](Program& p, CB::InheritableExtendFeed* b) {
             b->SetRapidOutputBuilder(p.Live<CB::InheritableFeedModeBuilder>(CB::InheritableFeedModeBuilderClassId));
         }),
         On<CB::InheritableExtendFeed>("GetBuilders", [](Program&, CB::InheritableExtendFeed* b) {
             b->GetCutBuilder(), b->GetRapidBuilder(), b->GetRapidOutputBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(Inheritable2dLength)
    {"Inheritable2dLength", &CB::Inheritable2dLengthClassId, MakeInheritable2dLength,
     {
         On<CB::Inheritable2dLength>("GetValue", [](Program& p, CB::Inheritable2dLength* b) {
             // The value has two components, so the index is drawn for a length of 2, in the
             // setters as well.
             b->GetValue(p.Index(2));
         }),
         On<CB::Inheritable2dLength>("SetValue", [](Program& p, CB::Inheritable2dLength* b) {
             b->SetValue(p.Index(2), p.Double());
         }),
         On<CB::Inheritable2dLength>("GetUnconvertedValue", [](Program& p, CB::Inheritable2dLength* b) {
             b->GetUnconvertedValue(p.Index(2));
         }),
         On<CB::Inheritable2dLength>("SetUnconvertedValue", [](Program& p, CB::Inheritable2dLength* b) {
             b->SetUnconvertedValue(p.Index(2), p.Double());
         }),
         On<CB::Inheritable2dLength>("ValidatePositive", [](Program&, CB::Inheritable2dLength* b) {
             b->ValidatePositive();
         }),
     }},
#endif
#if MERROW_CARRIES(InferredDouble)
    {"InferredDouble", &CB::InferredDoubleClassId, MakeInferredDouble,
     {
         On<CB::InferredDouble>("GetValue", [](Program&, CB::InferredDouble* b) {
             // Reads everything the builder answers in one step; together with the setters below
             // this covers states in which the flags and the values do not agree.
             b->GetValue(), b->IsInferred(), b->HasInferredValue(), b->HasUserDefinedValue(),
                 b->GetInferredValue(), b->GetUserDefinedValue(), b->GetParamObject();
         }),
         On<CB::InferredDouble>("SetValue", [](Program& p, CB::InferredDouble* b) { b->SetValue(p.Double()); }),
         On<CB::InferredDouble>("SetInferred", [](Program& p, CB::InferredDouble* b) { b->SetInferred(p.Bool()); }),
         On<CB::InferredDouble>("SetInferredValue", [](Program& p, CB::InferredDouble* b) {
             b->SetInferredValue(p.Double());
         }),
         On<CB::InferredDouble>("SetUserDefinedValue", [](Program& p, CB::InferredDouble* b) {
             b->SetUserDefinedValue(p.Double());
         }),
         On<CB::InferredDouble>("SetData", [](Program& p, CB::InferredDouble* b) {
             b->SetData(p.Bool(), p.Double(), p.Double());
         }),
         On<CB::InferredDouble>("SetAllData", [](Program& p, CB::InferredDouble* b) {
             b->SetAllData(p.Bool(), p.Bool(), p.Double(), p.Bool(), p.Double());
         }),
         On<CB::InferredDouble>("SetFlags", [](Program& p, CB::InferredDouble* b) {
             // The three flags are drawn independently, so combinations arise that the other
             // setters may not give, such as a value marked as inferred while none is marked as
             // present.
             b->SetInferredFlag(p.Bool());
             b->SetHasInferredValue(p.Bool());
             b->SetHasUserDefinedValue(p.Bool());
         }),
         On<CB::InferredDouble>("SetPureValues", [](Program& p, CB::InferredDouble* b) {
             b->SetPureInferredValue(p.Double());
             b->SetPureUserDefinedValue(p.Double());
         }),
     }},
#endif
});

#if MERROW_CARRIES(AnalyzeToolBuilder)
// The operation of an analysis tool, when it still has one.
OPR* AnalyzeOperation(CB::AnalyzeToolBuilder* b)
{
    // The tool may be without a PARAM, or hold one that is no operation. The class test comes
    // before the cast, which does no check of its own; null is the answer in both cases.
    PARAM* o = b->GetParamObject();
    return o && VORN::OM::IsSubClass(o->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(o) : nullptr;
}

// Gives the operation processor data of a few levels, each with shapes of every kind now and then,
// a tree of regions, a further shape list, a level hook, features.
void ScriptAnalyzeProcessor(Program& p, OPR* o)
{
    // Returns before the first draw. A step on a tool without an operation thus changes neither
    // the host's settings nor the sequence of random values.
    if (!o)
        return;
    // Qualified by its own answer: the path object is the operation's, which the undo check compares.
    HOST_set_path_empty(o, p.Chance(20));
    // The draws that follow are independent of this one, so an operation may have a processor
    // while it is marked as having no analysis data, and the other way round.
    HOST_set_analysis_data(o, p.Chance(80));
    if (p.Chance(30)) {
        std::vector<CUT_LEVEL_s> levels;
        // Up to three levels, each with the same direction, a position of 0, 1, 2 and so on, and a
        // number one higher: the third gets position 2 and number 3. The processor's levels below
        // follow the same scheme.
        for (int i = 0, n = p.Pick(4); i < n; ++i)
            levels.push_back({{0, 0, 1}, double(i), i + 1});
        HOST_set_path_levels(o, levels);
    }
    // One time in five no processor is scripted. This return comes before the failure settings
    // further down too, so those stay as the previous script left them.
    if (p.Chance(20))
        return;
    PMP_processor_s* processor = HOST_give_processor(o);
    // One time in four the levels go into the list of a new feature; otherwise the null list
    // leaves it to HOST_add_cut_level where to put them.
    RING_header_s* list = p.Chance(25) ? RING_ask_node_subring(HOST_add_feature(processor)) : nullptr;
    TREE_node_s* treeLevel = HOST_add_tree_level(processor);
    // Zero to four levels. With zero the processor exists but has nothing to step through, which
    // is the edge case for selecting the next or previous level.
    for (int i = 0, n = p.Pick(5); i < n; ++i) {
        RING_node_s* node = HOST_add_cut_level(processor, list, {{0, 0, 1}, double(i), i + 1});
        // The node carries the level as untyped data. This pointer is what ties the shape lists
        // and tree regions below to the level.
        auto* level = static_cast<CUT_LEVEL_s*>(node->data);
        // Each of these lists is left out about three times in ten, so a level may carry any
        // subset of them, or none.
        for (int slot : {0, 1, 4, 18, 9, 23}) {
            if (p.Chance(30))
                continue;
            RING_header_s* shapes = HOST_new_shape_list(processor, level);
            // Zero to three chains, so a list can exist and still be empty, which is a different
            // case from a list that was left out.
            for (int k = 0, m = p.Pick(4); k < m; ++k) {
                RING_header_s* chain = HOST_add_chain(shapes, {1 + p.Pick(3), p.Bool() ? 1 : -1, p.Pick(2), p.Pick(2)}, p.Pick(3));
                // A chain entered in the tree is the same object as the one in the shape list, not
                // a second one, so going from a shape to its region can succeed for these chains
                // and must fail cleanly for the rest.
                if (p.Chance(30))
                    HOST_add_tree_region(processor, treeLevel, level, chain);
            }
            HOST_analysis_record(node)->lists[slot] = shapes;
            // The list in place 4 is shared with cutShapes; both point at the same list. When that
            // place was skipped above, cutShapes is left as the record had it.
            if (slot == 4)
                HOST_analysis_record(node)->cutShapes = shapes;
        }
        // Has to come after the lists are filled, since the inner loop reaches the record through
        // the node. The level itself stays in the list, now without a record.
        if (p.Chance(10))
            HOST_drop_analysis_record(node);
    }
    if (p.Chance(30))
        HOST_add_level_hook(processor);
    // A further list, made without a level. It starts without chains, and none are added here.
    if (p.Chance(30))
        processor->furtherShapes = HOST_new_shape_list(processor, nullptr);
    // Nine times in ten the host's setting is left alone, so a failure switched on by an earlier
    // script goes on until a later one passes 0.
    if (p.Chance(10))
        HOST_fail_analysis_queries(p.Chance(50) ? 975001 : 0);
    HOST_set_mf_debug_status(p.Pick(3)), HOST_set_pmrp_debug_status(p.Pick(3));
    // Debug display for the tools made from here on; the regeneration of a region fails unless asked.
    if (p.Chance(20))
        HOST_set_environment_variable("TESKA_DISPLAY_DEBUG", p.Bool() ? "1" : nullptr);
    // 975002 to 975005 in seven cases out of ten, so the various errors of a regeneration come up,
    // and 0 in the rest.
    HOST_fail_generate_one_region(p.Chance(70) ? 975002 + p.Pick(4) : 0);
    HOST_fail_boundary_save(p.Chance(20) ? 975101 : 0, p.Pick(3));
}

// A tool is made either from display options or from an operation, and the first way exists only
// where the library carries that class. The operation may be null or, as the test below allows
// for, an object of another class; the factory is called with it regardless.
CB::AnalyzeToolBuilder* MakeAnalyzeTool(Program& p)
{
#if MERROW_CARRIES(OperationDisplayOptionsBuilder)
    if (p.Chance(30))
        return CB::AnalyzeToolBuilderFactory::Create(
            p.Live<CB::OperationDisplayOptionsBuilder>(CB::OperationDisplayOptionsBuilderClassId));
#endif
    PARAM* o = p.Param(OPR::ClassId);
    // The script runs before the factory because part of it, the debug display variable, takes
    // effect for tools made afterwards. Half the tools are made on an operation as it stands, with
    // whatever an earlier script left there.
    if (o && VORN::OM::IsSubClass(o->GetClassId(), OPR::ClassId) && p.Chance(50))
        ScriptAnalyzeProcessor(p, static_cast<OPR*>(o));
    return CB::AnalyzeToolBuilderFactory::Create(o);
}
#endif

// Pages of an operation.
const bool g_pages = mtest::random::Register({
#if MERROW_CARRIES(ArcOutputTypeCiBuilder)
    {"ArcOutputTypeCiBuilder", &CB::ArcOutputTypeCiBuilderClassId, MakeArcOutputTypeCiBuilder,
     {
         On<CB::ArcOutputTypeCiBuilder>("GetMotionOutputType", [](Program&, CB::ArcOutputTypeCiBuilder* b) {
             b->GetMotionOutputType();
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetMotionOutputType", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             b->SetMotionOutputType(p.Enum<JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(5));
         }),
         On<CB::ArcOutputTypeCiBuilder>("IsTypeValid", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             b->IsTypeValid(p.Int());
         }),
         On<CB::ArcOutputTypeCiBuilder>("GetNthValidMotionOutputTypes", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             // The count is read at the call, because SetNumValidMotionOutputTypes in this row can
             // change it between steps.
             b->GetNthValidMotionOutputTypes(p.Index(b->GetNumValidMotionOutputTypes()));
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetNthValidMotionOutputTypes", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             // One position more than the getter uses, so that a write just behind the last entry
             // is tried as well.
             b->SetNthValidMotionOutputTypes(p.Index(b->GetNumValidMotionOutputTypes() + 1), p.Int());
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetNumValidMotionOutputTypes", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             // Changes the length alone. The types behind it are set one by one through the call
             // above, so a longer list may hold entries that no step has set yet.
             b->SetNumValidMotionOutputTypes(p.Count());
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetTolerances", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             // Sets one of the eight tolerances per step, so a minimum can end up above its
             // maximum, and a commit may fall between any two of them.
             switch (p.Pick(8)) {
             case 0: b->SetNurbsAngleTolerance(p.Double()); break;
             case 1: b->SetNurbsFitTolerance(p.Double()); break;
             case 2: b->SetNurbsMinTolerance(p.Double()); break;
             case 3: b->SetNurbsMaxTolerance(p.Double()); break;
             case 4: b->SetSplineFitTolerancePercent(p.Double()); break;
             case 5: b->SetSplineFitToleranceValue(p.Double()); break;
             case 6: b->SetSplineMinTolerance(p.Double()); break;
             default: b->SetSplineMaxTolerance(p.Double()); break;
             }
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetSplineTypes", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             // Three independent choices made in one step, so all combinations of fit, line and
             // arc output can come up.
             b->SetSplineFitToleranceType(p.Enum<JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types>(2));
             b->SetSplineLineOutputType(p.Enum<JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_line_output_types>(2));
             b->SetSplineArcOutputType(p.Enum<JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_arc_output_types>(2));
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetDefaultMotionOutputType", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             b->SetDefaultMotionOutputType(p.Int());
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetNurbsJoinSegments", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             b->SetNurbsJoinSegments(p.Bool());
         }),
         On<CB::ArcOutputTypeCiBuilder>("SetFitTolValue", [](Program& p, CB::ArcOutputTypeCiBuilder* b) {
             // Two unrelated doubles, so their order and sign are open.
             b->SetFitTolValue(p.Double(), p.Double());
         }),
     }},
#endif
#if MERROW_CARRIES(Geometry)
    // Named apart from the row of random_geometry_sets.cpp: the program orders the rows by name.
    {"Geometry getters", &CB::GeometryClassId, nullptr,
     {
         On<CB::Geometry>("Getters", [](Program&, CB::Geometry* b) { b->GetParamIndex(), b->GetParamObject(); }),
     }},
#endif
#if MERROW_CARRIES(GeometryCiBuilder)
    {"GeometryCiBuilder", &CB::GeometryCiBuilderClassId,
     [](Program& p) -> Object* { return CB::GeometryCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::GeometryCiBuilder>("IsAutoWallSel", [](Program&, CB::GeometryCiBuilder* b) { b->IsAutoWallSel(); }),
         On<CB::GeometryCiBuilder>("SetAutoWallSel", [](Program& p, CB::GeometryCiBuilder* b) {
             b->SetAutoWallSel(p.Bool());
         }),
         On<CB::GeometryCiBuilder>("Getters", [](Program&, CB::GeometryCiBuilder* b) {
             b->GetHubGeometry(), b->GetShroudGeometry(), b->GetBladeGeometry(), b->GetBladeBlendGeometry();
             b->GetSplittersGeometry(), b->GetHoleBossGeomBuilder(), b->GetSpunOutlineGeomPart();
             b->GetSpunOutlineGeomBlank(), b->GetCutVolumeGeometry(), b->GetFloorPlane();
         }),
         On<CB::GeometryCiBuilder>("SetFloorPlane", [](Program& p, CB::GeometryCiBuilder* b) {
             // A null tag takes the plane away. The other tags can name an object that is no
             // plane.
             b->SetFloorPlane(p.Chance(20) ? NULL_TAG : p.Tag());
         }),
     }},
#endif
#if MERROW_CARRIES(OperationDisplayOptionsBuilder)
    {"OperationDisplayOptionsBuilder", &CB::OperationDisplayOptionsBuilderClassId,
     [](Program& p) -> Object* { return CB::OperationDisplayOptionsBuilderFactory::Create(p.Param(OPR::ClassId)); },
     {
         On<CB::OperationDisplayOptionsBuilder>("SetPattern", [](Program& p, CB::OperationDisplayOptionsBuilder* b) {
             // Several properties are set in one step, and the frequency is mostly small, 0 to 4,
             // with 0 as its edge case; otherwise it is any integer, negative ones included.
             b->SetPatternDisplayType(p.Enum<CB::JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types>(3));
             b->SetPatternDisplayFrequency(p.Chance(70) ? p.Pick(5) : p.Int());
             b->SetPatternXOffset(p.Double()), b->SetPatternYOffset(p.Double()), b->SetPatternZOffset(p.Double());
             b->SetPatternFileName(p.Text());
         }),
         On<CB::OperationDisplayOptionsBuilder>("SetPath", [](Program& p, CB::OperationDisplayOptionsBuilder* b) {
             b->SetPathNormalType(p.Enum<CB::JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types>(2));
             b->SetLineNumberDisplay(p.Bool());
             // Half the time a new direction is made. Its last component is fixed at 1, so the
             // vector is not zero whatever is drawn for the first. The other half passes any tag,
             // which may name an object of another class or none.
             b->SetPathVector(p.Chance(50) ? HOST_create_direction({0, 0, 0}, {p.Double(), 0, 1}) : p.Tag());
             b->SetPathI(p.Double()), b->SetPathJ(p.Double()), b->SetPathK(p.Double());
         }),
         On<CB::OperationDisplayOptionsBuilder>("SetProcess", [](Program& p, CB::OperationDisplayOptionsBuilder* b) {
             b->SetDisplayCutRegions(p.Bool()), b->SetDisplayUncutRegions(p.Bool());
             b->SetPauseAfterDisplay(p.Bool()), b->SetRefreshBeforeDisplay(p.Bool());
             b->SetSuppressPathDisplay(p.Bool()), b->SetIncludeProcessDisplay(p.Bool());
             // Most draws take one of these six numbers, the rest any integer, so both a known
             // type and an unknown one reach the builder.
             static const int types[] = {110, 210, 260, 264, 320, 1400};
             b->SetOperationType(p.Chance(70) ? types[p.Pick(6)] : p.Int());
             b->SetLathFlag(p.Pick(2));
         }),
         On<CB::OperationDisplayOptionsBuilder>("Getters", [](Program&, CB::OperationDisplayOptionsBuilder* b) {
             b->GetDisplayToolBuilder(), b->GetDisplayPathBuilder(), b->GetDisplayPaintBuilder(),
                 b->GetDisplaySilhouetteBuilder(), b->GetPathDisplayColorsBuilder(),
                 b->GetOperationPathDisplayColorsBuilder(), b->GetPatternFile(), b->GetPathVector();
         }),
     },
     {},
     // The path vectors it makes, and the display records commits make, copy or the core shows as templates.
     [](const VORN::OM::Object* o) {
         // Fills the row's made field; the empty braces before it stand for unlogged, which has to
         // be given for this function to land in the right place. Subclasses of the four classes
         // are accepted too.
         for (int classId : {DIRR::ClassId, CPARAM_disp_path::ClassId, CPARAM_disp_tool::ClassId,
                             CPARAM_disp_pattern::ClassId})
             if (VORN::OM::IsSubClass(o->GetClassId(), classId))
                 return true;
         return false;
     }},
#endif
#if MERROW_CARRIES(AnalyzeToolBuilder)
    {"AnalyzeToolBuilder", &CB::AnalyzeToolBuilderClassId, MakeAnalyzeTool,
     {
         On<CB::AnalyzeToolBuilder>("ScriptProcessor", [](Program& p, CB::AnalyzeToolBuilder* b) {
             // Gives the operation new processor data while the tool is open, so the tool's next
             // step may find other levels and shapes than those it last showed.
             ScriptAnalyzeProcessor(p, AnalyzeOperation(b));
         }),
         On<CB::AnalyzeToolBuilder>("UpdateMode", [](Program&, CB::AnalyzeToolBuilder* b) { b->UpdateMode(); }),
         On<CB::AnalyzeToolBuilder>("Select", [](Program& p, CB::AnalyzeToolBuilder* b) {
             // Both branches return nothing, so the conditional serves only to pick the call.
             p.Bool() ? b->SelectNext() : b->SelectPrevious();
         }),
         On<CB::AnalyzeToolBuilder>("CB", [](Program& p, CB::AnalyzeToolBuilder* b) {
             switch (p.Pick(5)) {
             // The ranges given to these enumerations, 2, 39 and 3, are repeated in the plain
             // setters of the Dialog call below; a change to an enumeration concerns both places.
             case 0: b->SetLevelOrRegionCB(p.Enum<UI_PMOP_radio_choices>(2)); break;
             case 1: b->SetDisplayTypeCB(p.Enum<UI_PMOP_filter_choices>(39)); break;
             case 2: b->SetCycleTypeCB(p.Enum<UI_PMOP_cycle_choices>(3)); break;
             // Mostly -1 to 4, which reaches below and up to the end of the at most four levels
             // that the script gives; otherwise any integer.
             case 3: b->SetCurrentLevelCB(p.Chance(60) ? p.Pick(6) - 1 : p.Int()); break;
             default: b->SetOmitCuttingRegionCB(p.Bool()); break;
             }
         }),
         On<CB::AnalyzeToolBuilder>("Dialog", [](Program& p, CB::AnalyzeToolBuilder* b) {
             // Level and number of levels are drawn apart, so the current level may exceed the
             // count. These setters store what the dialog would hold, contradictions included, and
             // the later steps of the program run on that.
             b->SetCurrentLevel(p.Chance(60) ? p.Pick(6) - 1 : p.Int()), b->SetNumberOfLevels(p.Chance(80) ? p.Pick(6) : p.Int());
             b->SetOmitCuttingRegion(p.Bool()), b->SetRefreshDisplay(p.Bool()), b->SetAlwaysShowCut(p.Bool());
             b->SetPmrpEngageRetractDebug(p.Bool()), b->SetDisplayRegionWithKey(p.Int());
             b->SetIncludeInfoListing(p.Bool()), b->SetDebugDispInRegion(p.Bool()), b->SetDebugDisplayThOption(p.Int());
             b->SetAutoRefresh(p.Bool()), b->SetCurrentFeature(p.Int()), b->SetNumberOfFeatures(p.Int());
             b->SetCycleWarningType(p.Int()), b->SetLevelOrRegion(p.Enum<UI_PMOP_radio_choices>(2));
             b->SetDisplayType(p.Enum<UI_PMOP_filter_choices>(39)), b->SetCycleType(p.Enum<UI_PMOP_cycle_choices>(3));
             b->SetMfDebug(p.Int()), b->SetPmrpDebug(p.Int());
             // Passes 1 half the time, so the value that a flag would normally have is common
             // among the arbitrary integers.
             b->SetPmrpEngageRetractDebugFromStatic(p.Chance(50) ? 1 : p.Int());
         }),
         On<CB::AnalyzeToolBuilder>("Regions", [](Program& p, CB::AnalyzeToolBuilder* b) {
             // Runs on whatever list is current at this moment, which may be none. The saved tree
             // node is then either the one found for the current region, possibly null itself, or
             // null on purpose.
             b->IsShapeListEmpty(b->GetCurrentListOfShapes());
             b->SetSavedRegionTreeNode(p.Bool() ? b->FindCurRegionFromTree() : nullptr);
             // Clears the three levels of the selection together: region, shape and segment. The
             // drawing calls can then start from a tool that has levels but nothing selected.
             if (p.Chance(20))
                 b->SetCurrentRegionNode(nullptr), b->SetCurrentShapeNode(nullptr), b->SetCurrentSegment(nullptr);
         }),
         On<CB::AnalyzeToolBuilder>("Drawing", [](Program& p, CB::AnalyzeToolBuilder* b) {
             // Display comes first, then cutting and saving, then the moves between features, so
             // the saving step meets the selection that the display left. What SaveAsBoundary
             // makes stays behind on purpose: the last function of this row declares boundaries
             // and groups to be the user's.
             b->InitialDisplay(), b->ProcessCurrentCycle(p.Bool()), b->ShowPathAtCurLevel(p.Bool()), b->ShowCut();
             b->CutRegion(), b->SaveAsBoundary();
             b->SelectNextFeature(), b->SelectPreviousFeature(), b->EditCurrentFeature(p.Int());
         }),
         On<CB::AnalyzeToolBuilder>("Getters", [](Program&, CB::AnalyzeToolBuilder* b) {
             // Only getters here. The static query below takes an operation, so the object is
             // tested for its class before the cast, in the same way as in AnalyzeOperation.
             b->CanShowDebug(), b->CanDeleteEditDisplayBuilder(), b->GetEditDisplayBuilder(), b->GetCreateMode();
             if (PARAM* o = b->GetParamObject(); o && VORN::OM::IsSubClass(o->GetClassId(), OPR::ClassId))
                 CB::AnalyzeToolBuilder::IsAnaylzeDataAvailable(static_cast<OPR*>(o));
         }),
     },
     {},
     // The boundaries it saves and their group are the user's.
     [](const VORN::OM::Object* o) {
         // Again the made field of the row. Objects of these two classes are thereby not held
         // against the builder when they outlast it.
         return VORN::OM::IsSubClass(o->GetClassId(), BND_boundary::ClassId) ||
                VORN::OM::IsSubClass(o->GetClassId(), ES_group::ClassId);
     }},
#endif
#if MERROW_CARRIES(ToolPath)
    {"ToolPath", &CB::ToolPathClassId, MakeToolPath,
     {
         On<CB::ToolPath>("ask_journal_class_name", [](Program&, CB::ToolPath* b) {
             // The name comes back in memory that the caller has to release.
             SM_free(b->ask_journal_class_name());
         }),
         On<CB::ToolPath>("Navigate", [](Program& p, CB::ToolPath* b) {
             // GetNthSubop takes any integer, so positions below zero and past the last node are
             // asked for as well. The calls run in one step and see the same tree.
             b->GetFirstSubop(), b->GetLastSubop(), b->GetSubopCount(), b->GetNthSubop(p.Int());
             b->IsPagingActive(), b->NeedToRebuildTree(), b->SupportRounding(), b->GetAvailableSubopTypes();
             b->GetToolAxis(), b->GetPathObject(), b->GetPages();
         }),
         On<CB::ToolPath>("PreparePath", [](Program& p, CB::ToolPath* b) {
             // As the host does: the pages of the last run out first.
             b->RemovePages();
             // Half the steps stop after the pages are removed, which leaves the path without
             // paging for the calls that follow.
             if (p.Bool())
                 b->PreparePath();
         }),
         On<CB::ToolPath>("Filter", [](Program& p, CB::ToolPath* b) {
             // Mostly 0 to 7. The filter stays set and so affects the navigation in later steps;
             // the member behind it is listed at the end of this row as one that the undo log does
             // not carry.
             b->SetSubopFilterType(p.Chance(80) ? p.Pick(8) : p.Int());
             b->ValidateSubop(p.Chance(80) ? p.Live<PATH_event>(PATH_event::ClassId) : nullptr);
         }),
         On<CB::ToolPath>("PathData", [](Program& p, CB::ToolPath* b) {
             // An output record that the call fills. The motion types run from -1 to 20 for the
             // most part, and arbitrary integers make up the rest.
             FEED_content_s feed;
             b->GetFeedForMotionType(p.Chance(80) ? p.Pick(22) - 1 : p.Int(), &feed);
             VORN::Math::Point3 point;
             VORN::Math::Vector3 axis;
             // One time in five null is passed for the event; otherwise any live event, which may
             // be part of another path. Point and axis are outputs, and their values are not
             // looked at.
             b->GetPosition(p.Chance(80) ? p.Live<PATH_event>(PATH_event::ClassId) : nullptr, &point, &axis);
         }),
         On<CB::ToolPath>("GetFeedData", [](Program& p, CB::ToolPath* b) {
             b->GetFeedData(p.Live<Cam::Subop>(Cam::Subop::ClassId));
         }),
         On<CB::ToolPath>("InsertSubop", [](Program& p, CB::ToolPath* b) {
             // The cast brings both branches to the common interface, which the conditional needs,
             // as the two classes are otherwise unrelated here. The node is drawn from the live
             // objects, so it may already stand in this path or in another one.
             Cam::ISubop* subop = p.Bool() ? static_cast<Cam::ISubop*>(p.Live<Cam::ManualMove>(Cam::ManualMove::ClassId))
                                           : p.Live<PATH_event>(PATH_event::ClassId);
             // Null comes from the draw here or from RandomToolPathNode itself, and the node may
             // be part of a different path, so the place to insert after is often not to be found
             // in this one.
             Cam::ISubop* after = p.Chance(30) ? nullptr : RandomToolPathNode(p);
             // An append does not use the place drawn above, but that draw has been made by then,
             // so both variants use up the same number of values.
             p.Chance(20) ? b->AppendSubop(subop) : b->InsertSubop(subop, after);
         }),
         On<CB::ToolPath>("DeleteSubops", [](Program& p, CB::ToolPath* b) {
             // A run of the tree's nodes, now and then with another node among them.
             std::vector<Cam::ISubop*> subops;
             // Collects up to three consecutive nodes from a random start. About one in ten is
             // replaced by another draw, which can be null, a repeat or a node of another path.
             // The walk goes on from the tree's node and not from the replacement, and it is over
             // before the deletion begins, so no deleted node is asked for its successor.
             Cam::ISubop* node = RandomToolPathNode(p);
             for (int n = p.Pick(4); node && n > 0; --n, node = node->GetNextSubop())
                 subops.push_back(p.Chance(90) ? node : RandomToolPathNode(p));
             b->DeleteSubops(static_cast<int>(subops.size()), subops.data());
         }),
         On<CB::ToolPath>("RemoveAdjust", [](Program& p, CB::ToolPath* b) {
             // Switches the host between adjusting an event in place and putting a new one in its
             // stead. The setting stays until the next step of this kind, and the removal below
             // may then hit a node that was just adjusted or replaced.
             HOST_adjust_makes_new_event(p.Bool());
             b->AdjustSubop(RandomToolPathNode(p), p.Bool(), {p.Double(), p.Double(), p.Double()});
             if (p.Chance(30))
                 b->RemoveSubop(RandomToolPathNode(p));
         }),
         On<CB::ToolPath>("CopySubop", [](Program& p, CB::ToolPath* b) {
             // The copy is not part of any path, so it becomes the caller's. The cast goes from
             // the interface to the event class and gives null for a copy of another kind, such as
             // a page, as well as for no copy at all.
             Cam::ISubop* copy = b->CopySubop(RandomToolPathNode(p));
             p.TakeOver(copy ? dynamic_cast<PATH_event*>(copy) : nullptr);
         }),
         On<CB::ToolPath>("MassEditFeeds", [](Program& p, CB::ToolPath* b) {
             Cam::ISubop* subops[2] = {RandomToolPathNode(p), RandomToolPathNode(p)};
             // Passes on distinct nodes only: two different ones give 2, the same node twice gives
             // 1, and a null first entry gives 0 even if the second is set. The count therefore
             // does not promise more nodes than the array holds.
             int count = subops[0] && subops[1] && subops[0] != subops[1] ? 2 : subops[0] ? 1 : 0;
             // A fifth of the steps pass no record. The record can also be null when the tool path
             // has none to give, hence the test before it is filled.
             Cam::FeedData* data = p.Chance(80) ? b->GetFeedDataRecord() : nullptr;
             if (data) {
                 data->SetMotionType(p.Pick(10));
                 data->SetFeedType(p.Pick(2));
                 data->SetFeedValue(p.Double());
             }
             b->MassEditFeeds(count, subops, data);
         }),
         On<CB::ToolPath>("PopulateMotionPath", [](Program& p, CB::ToolPath* b) {
             // A recorder on the stack that takes the motions of the preview and goes with the
             // step. Start and end are drawn apart, so the end may lie before the start, or either
             // may be null.
             Cam::RecordingMotionPath preview;
             b->PopulateMotionPath(&preview, RandomToolPathNode(p), RandomToolPathNode(p));
         }),
     },
     {"m_selectionType"}},
#endif
});

// Events.
const bool g_events = mtest::random::Register({
#if MERROW_CARRIES(PostEventsCiBuilder)
    {"PostEventsCiBuilder", &CB::PostEventsCiBuilderClassId, MakePostEventsCiBuilder,
     {
         On<CB::PostEventsCiBuilder>("GetEventCount", [](Program& p, CB::PostEventsCiBuilder* b) {
             b->GetEventCount(p.Tag());
         }),
         On<CB::PostEventsCiBuilder>("GetEventTagAndStatusFromParam", [](Program&, CB::PostEventsCiBuilder* b) {
             tag_t tag;
             int status;
             b->GetEventTagAndStatusFromParam(&tag, &status);
         }),
         // A caller that puts another entity in the slot takes over the one the slot held.
         On<CB::PostEventsCiBuilder>("SetEventTagAndStatusToParam", [](Program& p, CB::PostEventsCiBuilder* b) {
             // Has to come first: after the write the slot names the new entity, and the old one
             // could no longer be found to be handed over.
             SlotEntityTakenOver(p, b);
             b->SetEventTagAndStatusToParam(p.Tag(), p.Int());
         }),
         On<CB::PostEventsCiBuilder>("SetUdeEvents", [](Program& p, CB::PostEventsCiBuilder* b) {
             // The same order as above for the other way of replacing the entity.
             SlotEntityTakenOver(p, b);
             b->SetUdeEvents(p.Tag());
         }),
         On<CB::PostEventsCiBuilder>("SetUdeEventsStatus", [](Program& p, CB::PostEventsCiBuilder* b) {
             b->SetUdeEventsStatus(p.Int());
         }),
         On<CB::PostEventsCiBuilder>("Getters", [](Program&, CB::PostEventsCiBuilder* b) {
             b->GetUdeSet(), b->GetUdeEvents(), b->GetUdeEventsStatus(), b->GetParamIndex(),
                 b->GetEventType();
         }),
     }},
#endif
#if MERROW_CARRIES(UdeSet)
    {"UdeSet", &CB::UdeSetClassId, MakeUdeSet,
     {
         On<CB::UdeSet>("CreateUde", [](Program& p, CB::UdeSet* b) {
             // Asked before the set makes anything; it bounds the draw of an event name further
             // down.
             int n = b->GetAvailableEventCount();
             // An entity the set makes reaches a PARAM only through a commit; until then it is the
             // caller's.
             struct TakeOver {
                 // The members are initialised in the order of their declaration, and the third
                 // one asks the second, so that order must stay. The object is built before
                 // CreateUde runs and its destructor comes at the end of the step, by an exception
                 // too, so it compares the set before and after. An entity that was there before
                 // the step is not taken over again.
                 Program& p;
                 CB::UdeSet* set;
                 bool had = set->GetUdePath() != nullptr;
                 ~TakeOver()
                 {
                     if (!had && TAG_ask_pointer_of_tag(set->GetObjectTag()))
                         p.TakeOver(set->GetUdePath());
                 }
             } takeOver{p, b};
             // Four times in five one of the set's own event names, provided it has any; otherwise
             // a hostile text, for which there may be no event and the result may be null.
             CB::Ude* ude =
                 b->CreateUde(n > 0 && p.Chance(80) ? b->GetAvailableEvent(p.Pick(n)) : p.Text());
             // The new event enters the list in most cases. In the others it stays outside, as a
             // builder that the program goes on using and destroys in its own time.
             if (UICOMPJA_list* list = b->GetUdeJaList(); ude && list && p.Chance(80))
                 list->append(ude);
         }),
         // A caller that binds the set to another entity takes over the one it held.
         On<CB::UdeSet>("SyncBuiderToPath", [](Program& p, CB::UdeSet* b) {
             // Taken over before the set is bound to the new tag, since afterwards GetUdePath
             // would answer with the new entity and the old one would belong to nobody.
             p.TakeOver(b->GetUdePath());
             b->SyncBuiderToPath(p.Tag());
         }),
         On<CB::UdeSet>("SyncPathToBuilder", [](Program&, CB::UdeSet* b) { b->SyncPathToBuilder(); }),
         On<CB::UdeSet>("ReinitAvailableSet", [](Program& p, CB::UdeSet* b) {
             // The other set may be this very one, or null. Mode and kind are drawn in the same
             // ranges as in MakeUdeSet.
             b->ReinitAvailableSet(p.Live<CB::UdeSet>(CB::UdeSetClassId), Mode(p),
                                   p.Chance(80) ? p.Pick(6) - 3 : p.Int());
         }),
         On<CB::UdeSet>("ReinitAvailableSetOfModes", [](Program& p, CB::UdeSet* b) {
             CAM_machining_mode_t modes[3] = {static_cast<CAM_machining_mode_t>(Mode(p)),
                                              static_cast<CAM_machining_mode_t>(Mode(p)),
                                              static_cast<CAM_machining_mode_t>(Mode(p))};
             // Count from -1 to 3 for the three modes above, and a null array one time in ten.
             // With null in the place of the other set this reaches the overload that takes
             // several modes.
             b->ReinitAvailableSet(nullptr, p.Chance(90) ? modes : nullptr, p.Pick(5) - 1);
         }),
         On<CB::UdeSet>("UpdateObject", [](Program&, CB::UdeSet* b) { b->UpdateObject(); }),
#if MERROW_CARRIES(Ude)
         On<CB::UdeSet>("EditList", [](Program& p, CB::UdeSet* b) {
             // Passes the set itself as the owner, so now and then it is put into its own list.
             EditList(p, b->GetUdeJaList(), CB::UdeClassId, b);
         }),
#endif
#if MERROW_CARRIES(FeedsBuilder)
         On<CB::UdeSet>("SetFeeds", [](Program& p, CB::UdeSet* b) {
             b->SetFeeds(p.Live<CB::FeedsBuilder>(CB::FeedsBuilderClassId));
         }),
#endif
         On<CB::UdeSet>("SetAvailableCounts", [](Program& p, CB::UdeSet* b) {
             // Changes one count and leaves the other, so events and labels can become lists of
             // different length. Code that walks both by one index meets that case here.
             p.Bool() ? b->SetAvailableEventCount(p.Count()) : b->SetAvailableLabelCount(p.Count());
         }),
         On<CB::UdeSet>("SetAvailableEvent", [](Program& p, CB::UdeSet* b) {
             // One past the last entry is included, as for the label below, so a write right
             // behind the list is tried.
             b->SetAvailableEvent(p.Index(b->GetAvailableEventCount() + 1), p.Text());
         }),
         On<CB::UdeSet>("SetAvailableLabel", [](Program& p, CB::UdeSet* b) {
             b->SetAvailableLabel(p.Index(b->GetAvailableLabelCount() + 1), UText(p));
         }),
         On<CB::UdeSet>("GetAvailable", [](Program& p, CB::UdeSet* b) {
             // Each list is indexed by its own count, since the two can differ after the step that
             // sets one of them.
             b->GetAvailableEvent(p.Index(b->GetAvailableEventCount()));
             b->GetAvailableLabel(p.Index(b->GetAvailableLabelCount()));
         }),
         On<CB::UdeSet>("Getters", [](Program&, CB::UdeSet* b) { b->GetUdePath(), b->GetUdeIndex(), b->GetFeeds(); }),
     }},
#endif
#if MERROW_CARRIES(ObjectsUdeSet)
    {"ObjectsUdeSet", &CB::ObjectsUdeSetClassId, MakeObjectsUdeSet,
     {
         On<CB::ObjectsUdeSet>("SetFeatures", [](Program& p, CB::ObjectsUdeSet* b) {
             // Three independent draws: the same feature may occur twice, and entries can be null.
             // The count passed below runs from -1 to 3 and the array is null one time in ten.
             NCFEAT* features[3] = {p.Live<NCFEAT>(NCFEAT::ClassId),
                                    p.Live<NCFEAT>(NCFEAT::ClassId),
                                    p.Live<NCFEAT>(NCFEAT::ClassId)};
             b->SetFeatures(p.Chance(90) ? features : nullptr, p.Pick(5) - 1);
         }),
         On<CB::ObjectsUdeSet>("Getters", [](Program& p, CB::ObjectsUdeSet* b) {
             b->GetUdeSet(), b->GetFeatureListLength(), b->GetFeatureIndex(),
                 b->GetParamObjectListLength();
             // The lengths are asked again for each index, so they are those of the lists as the
             // step finds them.
             b->GetFeatureObject(p.Index(b->GetFeatureListLength()));
             b->GetParamObject(p.Index(b->GetParamObjectListLength()));
         }),
     }},
#endif
#if MERROW_CARRIES(InPathEventDataBuilder)
    {"InPathEventDataBuilder", &CB::InPathEventDataBuilderClassId,
     [](Program& p) -> Object* { return CB::InPathEventDataBuilderFactory::Create(p.Param()); },
     {
         On<CB::InPathEventDataBuilder>("SetValues", [](Program& p, CB::InPathEventDataBuilder* b) {
             // One property per step, so undo marks and commits can fall between any two of them.
             // The two tags may name objects of any class.
             switch (p.Pick(6)) {
             case 0: b->SetDistance(p.Double()); break;
             case 1: b->SetPass(p.Int()); break;
             case 2: b->SetMethod(p.Int()); break;
             case 3: b->SetStatus(p.Int()); break;
             case 4: b->SetPoint(p.Tag()); break;
             default: b->SetUdeSet(p.Tag()); break;
             }
         }),
         On<CB::InPathEventDataBuilder>("SetParamObject", [](Program& p, CB::InPathEventDataBuilder* b) {
             b->SetParamObject(p.Param());
         }),
         On<CB::InPathEventDataBuilder>("GetData", [](Program& p, CB::InPathEventDataBuilder* b) {
             // The two outputs are optional independently of each other, which makes four
             // combinations, both null among them.
             int pass;
             tag_t point;
             b->GetData(p.Bool() ? &pass : nullptr, p.Bool() ? &point : nullptr);
             b->GetDistance(), b->GetMethod(), b->GetStatus(), b->GetUdeSet(),
                 b->GetParamObject(), b->GetUdeSetBuilder();
         }),
     }},
#endif
#if MERROW_CARRIES(InPathEventSetData)
    {"InPathEventSetData", &CB::InPathEventSetDataClassId,
     [](Program& p) -> Object* {
         return CB::InPathEventSetDataFactory::Create(p.Param(), p.Int(), p.Int(), p.Tag(), p.Int());
     },
     {
         On<CB::InPathEventSetData>("SetValues", [](Program& p, CB::InPathEventSetData* b) {
             // As in the row above, one property per step; the last case moves the data to another
             // PARAM, or to none.
             switch (p.Pick(5)) {
             case 0: b->SetPass(p.Int()); break;
             case 1: b->SetMethod(p.Int()); break;
             case 2: b->SetStatus(p.Int()); break;
             case 3: b->SetUdeSet(p.Tag()); break;
             default: b->SetParamObject(p.Param()); break;
             }
         }),
#if MERROW_CARRIES(InPathEventDataBuilder)
         On<CB::InPathEventSetData>("EditList", [](Program& p, CB::InPathEventSetData* b) {
             // The list is meant for event data, but EditList also puts this object itself and
             // unrelated builders into it.
             EditList(p, b->GetInPathEventList(), CB::InPathEventDataBuilderClassId, b);
         }),
#endif
         On<CB::InPathEventSetData>("Getters", [](Program&, CB::InPathEventSetData* b) {
             b->GetPass(), b->GetMethod(), b->GetStatus(), b->GetUdeSet(),
                 b->GetParamObject(), b->GetUdeSetBuilder();
         }),
     }},
#endif
});

// Events of a list and their parameters.
const bool g_udes = mtest::random::Register({
#if MERROW_CARRIES(Ude)
    {"Ude", &CB::UdeClassId, MakeUde,
     {
         On<CB::Ude>("UpdateData", [](Program& p, CB::Ude* b) { b->UpdateData(p.Live<PATH_ude>(PATH_ude::ClassId)); }),
         On<CB::Ude>("SetUdeName", [](Program& p, CB::Ude* b) { b->SetUdeName(p.Text()); }),
         On<CB::Ude>("SetOutputLoadTool", [](Program& p, CB::Ude* b) { b->SetOutputLoadTool(p.Bool()); }),
#if MERROW_CARRIES(UdeParameter)
         On<CB::Ude>("EditList", [](Program& p, CB::Ude* b) {
             EditList(p, b->GetParameters(), CB::UdeParameterClassId, b);
         }),
#endif
         On<CB::Ude>("GetParameter", [](Program& p, CB::Ude* b) {
             // Drawn once for all cases, the lookup by name included, which does not use it. With
             // no parameters the index is drawn for a length of 0.
             int i = p.Index(b->GetNumParameters());
             switch (p.Pick(7)) {
             case 0: b->GetParameter(i); break;
             case 1: b->GetParameter(p.Text()); break;
             case 2: b->GetParameterName(i); break;
             case 3: b->GetParameterLabel(i); break;
             case 4: b->GetParameterType(i); break;
             case 5: b->IsParameterOptional(i); break;
             default: b->IsParameterActive(i); break;
             }
         }),
         On<CB::Ude>("SetParameterActive", [](Program& p, CB::Ude* b) {
             b->SetParameterActive(p.Index(b->GetNumParameters()), p.Bool());
         }),
         On<CB::Ude>("GetValue", [](Program& p, CB::Ude* b) {
             // The getter is picked without regard to the parameter's type, so a text may be asked
             // for as an integer. A defined answer to the wrong question is part of what this
             // exercises.
             int i = p.Index(b->GetNumParameters());
             switch (p.Pick(7)) {
             case 0: b->GetIntegerValue(i); break;
             case 1: b->GetDoubleValue(i); break;
             case 2: b->GetBooleanValue(i); break;
             case 3: b->GetTagValue(i); break;
             case 4: b->GetStringValue(i); break;
             case 5: b->GetNumOptions(i); break;
             default: b->GetOptions(i, p.Index(3)); break;
             }
         }),
         On<CB::Ude>("SetValue", [](Program& p, CB::Ude* b) {
             // Again the type is not matched: a double may be written to a tag parameter. The step
             // after may read it back through any of the getters above.
             int i = p.Index(b->GetNumParameters());
             switch (p.Pick(5)) {
             case 0: b->SetIntegerValue(i, p.Int()); break;
             case 1: b->SetDoubleValue(i, p.Double()); break;
             case 2: b->SetBooleanValue(i, p.Bool()); break;
             case 3: b->SetTagValue(i, p.Tag()); break;
             default: b->SetStringValue(i, UText(p)); break;
             }
         }),
         On<CB::Ude>("GetUdeInfo", [](Program&, CB::Ude* b) { SM_free(b->GetUdeInfo()); }),
         On<CB::Ude>("Getters", [](Program&, CB::Ude* b) {
             // The calls that return pointers are made without reading through them; GetUdeInfo
             // has an entry of its own above because its text must be freed.
             b->GetUdeName(), b->GetUdeLabel(), b->GetUdeHelpLabel(), b->GetUdeHelp(),
                 b->GetOutputLoadTool(), b->GetPathEvent(), b->GetParameters();
         }),
     }},
#endif
#if MERROW_CARRIES(UdeParameter)
    {"UdeParameter", &CB::UdeParameterClassId, nullptr,
     {
         On<CB::UdeParameter>("SetParameterName", [](Program& p, CB::UdeParameter* b) {
             b->SetParameterName(p.Text());
         }),
         On<CB::UdeParameter>("SetParameterLabel", [](Program& p, CB::UdeParameter* b) {
             b->SetParameterLabel(UText(p));
         }),
         On<CB::UdeParameter>("SetParType", [](Program& p, CB::UdeParameter* b) {
             // An arbitrary integer cut down to a char, so the type recorded may not be that of
             // the parameter's class, and later calls through the event then see the two disagree.
             b->SetParType(static_cast<char>(p.Int()));
         }),
         On<CB::UdeParameter>("SetParameterOptional", [](Program& p, CB::UdeParameter* b) {
             b->SetParameterOptional(p.Bool());
         }),
         On<CB::UdeParameter>("SetActive", [](Program& p, CB::UdeParameter* b) { b->SetActive(p.Bool()); }),
         On<CB::UdeParameter>("Getters", [](Program&, CB::UdeParameter* b) {
             b->GetParameterName(), b->GetParameterLabel(), b->GetParType(),
                 b->IsParameterOptional(), b->IsActive();
         }),
     }},
#endif
#if MERROW_CARRIES(UdeParameterBoolean)
    {"UdeParameterBoolean", &CB::UdeParameterBooleanClassId, MakeUdeParameterBoolean,
     {
         On<CB::UdeParameterBoolean>("SetBooleanValue", [](Program& p, CB::UdeParameterBoolean* b) {
             b->SetBooleanValue(p.Bool());
         }),
     }},
#endif
#if MERROW_CARRIES(UdeParameterDouble)
    {"UdeParameterDouble", &CB::UdeParameterDoubleClassId, MakeUdeParameterDouble,
     {
         On<CB::UdeParameterDouble>("SetDoubleValue", [](Program& p, CB::UdeParameterDouble* b) {
             b->SetDoubleValue(p.Double());
         }),
     }},
#endif
#if MERROW_CARRIES(UdeParameterInteger)
    {"UdeParameterInteger", &CB::UdeParameterIntegerClassId, MakeUdeParameterInteger,
     {
         On<CB::UdeParameterInteger>("SetIntegerValue", [](Program& p, CB::UdeParameterInteger* b) {
             b->SetIntegerValue(p.Int());
         }),
     }},
#endif
#if MERROW_CARRIES(UdeParameterString)
    {"UdeParameterString", &CB::UdeParameterStringClassId, MakeUdeParameterString,
     {
         On<CB::UdeParameterString>("SetStringValue", [](Program& p, CB::UdeParameterString* b) {
             b->SetStringValue(UText(p));
         }),
     }},
#endif
#if MERROW_CARRIES(UdeParameterTag)
    {"UdeParameterTag", &CB::UdeParameterTagClassId, MakeUdeParameterTag,
     {
         On<CB::UdeParameterTag>("SetTagValue", [](Program& p, CB::UdeParameterTag* b) { b->SetTagValue(p.Tag()); }),
     }},
#endif
#if MERROW_CARRIES(UdeParameterOption)
    {"UdeParameterOption", &CB::UdeParameterOptionClassId, MakeUdeParameterOption,
     {
         On<CB::UdeParameterOption>("SetStringValue", [](Program& p, CB::UdeParameterOption* b) {
             // The text need not be one of the options, so a value outside the list is the usual
             // case here.
             b->SetStringValue(UText(p));
         }),
         On<CB::UdeParameterOption>("GetOptionValues", [](Program& p, CB::UdeParameterOption* b) {
             b->GetOptionValues(p.Index(b->GetOptionValuesCount()));
         }),
     }},
#endif
});

// Geometry member data.
const bool g_members = mtest::random::Register({
#if MERROW_CARRIES(MemberDataList)
    {"MemberDataList", &CB::MemberDataListClassId,
     [](Program& p) -> Object* { return CB::MemberDataListFactory::Create(p.Tag()); },
     {
         On<CB::MemberDataList>("FindMemberData", [](Program& p, CB::MemberDataList* b) {
             b->FindMemberData(p.Tag());
         }),
         On<CB::MemberDataList>("GetOrCreateMemberData", [](Program& p, CB::MemberDataList* b) {
             // Asking twice for the same tag is likely enough in a long program, so both the
             // creating and the finding path are reached. The tag may name nothing.
             b->GetOrCreateMemberData(p.Tag());
         }),
         On<CB::MemberDataList>("AskMemberDataArray", [](Program& p, CB::MemberDataList* b) {
             int count = 0;
             // The returned array is released at once. The count is optional: half the time null
             // is passed for it.
             SM_free(b->AskMemberDataArray(p.Bool() ? &count : nullptr));
         }),
         On<CB::MemberDataList>("EvaluateMemberList", [](Program& p, CB::MemberDataList* b) {
             // Half the steps use the tag the list was made for and the rest any other, so
             // evaluation runs on the matching object as well as on strangers.
             b->EvaluateMemberList(p.Chance(50) ? b->GetAssociatedSc() : p.Tag());
         }),
         On<CB::MemberDataList>("ClearMemberData", [](Program&, CB::MemberDataList* b) { b->ClearMemberData(); }),
         On<CB::MemberDataList>("RemoveMemberData", [](Program& p, CB::MemberDataList* b) {
             b->RemoveMemberData(p.Tag());
         }),
     }},
#endif
#if MERROW_CARRIES(SingleMemberData)
    {"SingleMemberData", &CB::SingleMemberDataClassId,
     [](Program& p) -> Object* { return CB::SingleMemberDataFactory::Create(p.Tag()); },
     {
         On<CB::SingleMemberData>("AskMaterialSide", [](Program& p, CB::SingleMemberData* b) {
             int side = 0;
             // The place for the answer is optional; with null the call has nowhere to write the
             // side.
             b->AskMaterialSide(p.Bool() ? &side : nullptr);
             b->GetAssociatedEntity();
         }),
         On<CB::SingleMemberData>("SetMaterialSide", [](Program& p, CB::SingleMemberData* b) {
             b->SetMaterialSide(p.Int());
         }),
         On<CB::SingleMemberData>("ClearMaterialSide", [](Program&, CB::SingleMemberData* b) {
             b->ClearMaterialSide();
         }),
     }},
#endif
});

// The tree's event entity in a tag item outside the event slots stays the tree's: a builder writes its own
// point or direction over whatever such an item names and leaves the old object to its keeper, neither
// deleting nor holding it. These items are those where a program found an entity so left to nobody.
TEST(RandomTree, OnlyEventSlotsOwnTheirEntities)
{
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* operation = f.operation("O", group);
    // Describes one builder class by its two steps, opening and committing, so that the loop below
    // can run the same check on each.
    struct Case {
        const char* name;
        PARAM* object;
        int item;
        // A builder open on the item, and its commit of a new object there.
        CB::CamBaseBuilder* (*open)(PARAM* object, int item);
        void (*commit)(CB::CamBaseBuilder* builder);
    };
    // The item numbers are used twice: the builder commits there, and the loop plants its entity
    // there. For the first case the factory takes no item and its lambda ignores the argument, so
    // the number has to be the one that builder itself writes.
    const Case cases[] = {
#if MERROW_CARRIES(InitialProfilePlunge)
        {"a group's initial profile plunge point", group, 2940,
         [](PARAM* object, int) -> CB::CamBaseBuilder* { return CB::InitialProfilePlungeFactory::Create(object); },
         [](CB::CamBaseBuilder* b) {
             // The tag of a new point, set so that the commit has something to write over the
             // item.
             static_cast<CB::InitialProfilePlunge*>(b)->SetInitialProfilePlungePoint(HOST_create_point(1, 2, 3));
             b->CommitTo();
         }},
#endif
#if MERROW_CARRIES(SmartVectorCompBuilder)
        {"an operation's point offset direction", operation, 7046,
         [](PARAM* object, int item) -> CB::CamBaseBuilder* {
             // This factory does take the item, so the case's number is passed through to it.
             return CB::SmartVectorCompBuilderFactory::Create(object, item, false);
         },
         [](CB::CamBaseBuilder* b) {
             static_cast<CB::SmartVectorCompBuilder*>(b)->SetObjectTag(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
             b->CommitTo();
         }},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Opened before the entity is planted, so at this time the item does not name it yet; the
        // commit is what meets it there.
        CB::CamBaseBuilder* b = c.open(c.object, c.item);
        PATH_ud_entity* entity = PATH_ud_entityFactory::object(f.part(), 3, false);
        // Gives the entity an event, like those the program's own trees contain.
        PATH_markerFactory::object(entity, "M");
        const tag_t tag = entity->GetObjectTag();
        c.object->set_tag_value(c.item, tag);
        c.commit(b);
        // The builder is destroyed before the checks, so they cover both commit and destruction:
        // neither may take the entity along.
        b->cascade_destroy();
        // First the item must name something else, which proves that the commit wrote to it; then
        // the old entity must still be alive. Without the first check a commit that did nothing
        // would pass.
        EXPECT_NE(c.object->ask_tag_value(c.item), tag);
        EXPECT_NE(TAG_ask_pointer_of_tag(tag), nullptr);
        EXPECT_FALSE(mtest::random::IsEventSlot(c.item)) << "the program would leave the entity to the item";
    }
    // The counterpart: these slots do own what they name. The list mixes operation and group slots
    // with others from the second table of Slot().
    for (int slot : {114, 115, 121, 122, 1600, 3582, 5208})
        EXPECT_TRUE(mtest::random::IsEventSlot(slot)) << slot;
}

// Every builder class the library can make has its row: a new class without one fails here. Classes
// that tests define for themselves are left out: the library does not export their ids. Each library is checked with the
// rows it carries; a row names a class that library registers.
TEST(RandomProgramKinds, EveryBuilderClassHasARow)
{
    std::set<int> rows;
    for (const mtest::random::Kind& k : mtest::random::Registered()) {
        // Registration leaves 0 in the id of a class the library does not know, so 0 here means a
        // row whose guard lets it through for the wrong library.
        EXPECT_NE(*k.classId, 0) << k.name << " has a row, but the library does not register it";
        rows.insert(*k.classId);
    }
    std::set<int> checked;
    // Ids are tried from 1 upwards, and the scan ends after 1000 numbers in a row without a class:
    // with a last class at 500 it stops after 1500. Gaps of up to 999 are bridged, since the
    // counter restarts at each class found.
    for (int id = 1, misses = 0; misses < 1000; ++id) {
        HOST_ClassInfo info;
        if (!HOST_class_info(id, &info)) {
            ++misses;
            continue;
        }
        misses = 0;
        // The tests' own classes are no builders of the library, whatever their names.
        if (info.name.rfind("VORN::CamBuilder::", 0) != 0 || !info.hasSizeOf || !mtest::IsLibraryClass(id))
            continue;
        // Remembered for the second loop, which tests the scan itself.
        checked.insert(id);
        EXPECT_TRUE(rows.count(id)) << info.name << " has no row in the random program";
    }
    // The scan reached every class a row can make: it stopped at no gap in the ids.
    for (const mtest::random::Kind& k : mtest::random::Registered()) {
        // Applies the same filter as the scan, so a class the scan rightly passed over, such as
        // one the library does not export, is not reported here. It catches a class whose id lies
        // behind a gap too long for the scan.
        HOST_ClassInfo info;
        if (k.create && HOST_class_info(*k.classId, &info) && info.name.rfind("VORN::CamBuilder::", 0) == 0 &&
            info.hasSizeOf && mtest::IsLibraryClass(*k.classId)) {
            EXPECT_TRUE(checked.count(*k.classId)) << k.name << " has a factory row the scan missed";
        }
    }
#if MERROW_OLDER_BUILD
    // Guards against an empty result: if the filter matched nothing, the loops above would pass
    // without having checked a class.
    EXPECT_GT(checked.size(), 15u);
#else
    EXPECT_GT(checked.size(), 30u);
#endif
}

// A seed is one program in every tree: the rows register in link order, which differs from one kind of tree to
// another (the two-library tree links the framework's rows from a library of their own), and the program takes them
// by name. Taken in the reverse order, the first steps of a few seeds are the same.
TEST(RandomProgramKinds, ASeedIsTheSameProgramWhateverOrderTheRowsRegisteredIn)
{
    // The program sorts rows by name, and two equal names would leave their order to the
    // registration again. The insert fails on the second of them.
    std::set<std::string> names;
    for (const mtest::random::Kind& k : mtest::random::Registered())
        EXPECT_TRUE(names.insert(k.name).second) << k.name << " names two rows: their order would be the link's";
    // The few seeds to compare; each runs 40 steps in both orders, and the step texts are kept.
    const std::uint64_t seeds[] = {3, 10, 122};
    std::vector<std::vector<std::string>> first;
    for (std::uint64_t seed : seeds) {
        first.emplace_back();
        mtest::random::Run(seed, 40, &first.back());
    }
    // Changes the registry that the whole process shares, hence the second call at the end, which
    // restores the order for later tests. The checks in between use EXPECT, which does not leave
    // the function, so a difference does not skip the restoring call.
    mtest::random::ReverseRegistrationForTest();
    for (std::size_t i = 0; i < std::size(seeds); ++i) {
        std::vector<std::string> again;
        mtest::random::Run(seeds[i], 40, &again);
        // More than half of the 40 steps must have been recorded; two empty lists would compare as
        // equal and prove nothing.
        EXPECT_GT(again.size(), 20u) << "seed " << seeds[i];
        EXPECT_EQ(again, first[i]) << "seed " << seeds[i];
    }
    mtest::random::ReverseRegistrationForTest();
}

// The undo check compares exact states, byte for byte, and says readably where two differ: the item and field, the
// element's index, its value at the mark and now; lengths that differ; -0 apart from 0.
TEST(RandomProgramUndoCheck, StatesDifferExactlyAndSayWhere)
{
    // Puts the host in a known state, and the closing reset takes back the item defined here. The
    // inner braces end the fixture's life before that reset runs.
    HOST_reset();
    {
        mtest::Fixture f;
        NCGRP* group = f.program("P");
        // Item 9004 is defined for this test as an array of reals. The arrays below change its
        // last element, then its length, then the sign of a zero.
        HOST_define_item(9004, PARAM_TYPE_REAL_ARRAY, true);
        const double values[] = {1, 2, 3};
        group->set_real_array(9004, 3, values);
        std::string atMark, now;
        HOST_param_state(group, atMark);
        HOST_param_state(group, now);
        // Two readings of an untouched object must agree, and their list of differences is empty.
        // Only with this settled do the later texts show the effect of the edits.
        EXPECT_EQ(atMark, now);
        EXPECT_EQ(HOST_state_differences(atMark, now, 3), "");
        const double changed[] = {1, 2, 4};
        group->set_real_array(9004, 3, changed);
        // Emptied before each new reading, so that the text holds the state of that moment alone.
        now.clear();
        HOST_param_state(group, now);
        // The numbers are printed in hexadecimal, which loses no bit: 0x1.8p+1 is 1.5 times 2, the
        // old 3, and 0x1p+2 is 4. The index counts from 0, so [2] is the third element.
        EXPECT_EQ(HOST_state_differences(atMark, now, 3), "\n    | item 9004 reals[2]: 0x1.8p+1 at the mark, 0x1p+2 now");
        const double longer[] = {1, 2, 3, 5};
        group->set_real_array(9004, 4, longer);
        now.clear();
        HOST_param_state(group, now);
        // The mark still holds the first state, 1, 2, 3, so the comparison runs from there and not
        // from the edit in between. The first three elements agree, and only the added one is
        // listed: 0x1.4p+2 is 1.25 times 4, that is 5.
        EXPECT_EQ(HOST_state_differences(atMark, now, 3),
                  "\n    | item 9004 reals: 3 elements at the mark, 4 now; from [3]: nothing at the mark, 0x1.4p+2 now");
        // The two compare as equal with ==, so a check by number would miss the change; their bits
        // differ in the sign.
        const double negativeZero[] = {-0.0}, zero[] = {0.0};
        group->set_real_array(9004, 1, negativeZero);
        // A new mark is taken here, with the negative zero in place, since the earlier one still
        // holds three elements.
        atMark.clear();
        HOST_param_state(group, atMark);
        group->set_real_array(9004, 1, zero);
        now.clear();
        HOST_param_state(group, now);
        EXPECT_NE(atMark, now);
        // The rendering must show the sign as well, or a reported difference would print the same
        // text on both sides.
        EXPECT_NE(HOST_state_render(atMark, 1000).find("reals=[-0x0p+0]"), std::string::npos)
            << HOST_state_render(atMark, 1000);
    }
    HOST_reset();
}

#if MERROW_CARRIES(TeachmodeProfileMove)
// The undo check compares what a builder answers beyond its attributes: a profile move keeps its geometry lists
// outside the object model, and an undo that brings back a list pointer without the list fails the check, naming
// the list. Whether the undo brings the list back is read through the builder itself, so that the check's verdict
// is held either way.
TEST(RandomProgramUndoCheck, SeesTheListsAProfileMoveKeepsOutsideItsAttributes)
{
    HOST_reset();
    {
        mtest::Fixture f;
        auto* teach = f.make_operation<TTMOPR>("TEACH", f.group("H"));
        // Has to be set before the builder is made, which reads its drive list from here at
        // creation; the assertion below holds it to the two entities given.
        HOST_set_prev_geom(teach, 1, {101, 102});
        CB::TeachmodeProfileMove* b = CB::TeachmodeProfileMoveFactory::Create(nullptr, teach);
        auto* item = dynamic_cast<TTMOPR_profile*>(b->GetParamObject());
        // Ends the test at once when the cast gives null, since the calls below need the item.
        ASSERT_NE(item, nullptr);
        const std::vector<tag_t> atMark = HOST_gm_list_entities(b->GetDriveGeometryList());
        ASSERT_EQ(atMark, (std::vector<tag_t>{101, 102}));
        std::string failures;
        mtest::random::Program p(1);
        // From here on the check's findings go into the text instead of failing this test, as a
        // finding may be the expected outcome.
        p.CaptureFailures(&failures);
        // The mark is set while the list still holds 101 and 102; it is this state that the undo
        // has to bring back.
        p.MarkForTest();
        // The drive list made again: the one of the mark goes with its pool.
        HOST_set_prev_geom(teach, 1, {103});
        // The builder now holds a new list with 103 alone. The change lies outside the attributes,
        // so comparing attributes after the undo would not show it.
        b->InitDriveGeometryList(teach, item);
        p.UndoForTest();
        if (!failures.empty())
            std::printf("the undo check: %s\n", failures.c_str());
        // Asked again from the builder after the undo. If it holds the two entities of the mark,
        // the check must have been silent; if not, or if there is no list, the check must have
        // named the class and the contents at the mark, which begin with 101.
        RING_header_s* drive = b->GetDriveGeometryList();
        if (drive && HOST_gm_list_entities(drive) == atMark) {
            EXPECT_EQ(failures, "");
        } else {
            EXPECT_NE(failures.find("TeachmodeProfileMove"), std::string::npos) << failures;
            EXPECT_NE(failures.find("drive=[(101"), std::string::npos) << failures;
        }
        // Made outside the program, so the test destroys it itself, while the fixture and its
        // operation still exist.
        b->cascade_destroy();
    }
    HOST_reset();
}
#endif

// The copy check compares, right where a copy is made, what it keeps beyond its attributes with its original's, over
// both and all each owns: a copy that lost a value read at creation fails, naming the member and both values.
TEST(RandomProgramCopyCheck, NamesAKeptValueACopyLost)
{
    HOST_reset();
    {
        CB::RandomKeptProbe* original = CB::RandomKeptProbeFactory::Create();
        // The copy is compared as it comes from the copying call, before anything else touches it.
        // The cast holds because a deep copy has its original's class.
        auto* copy = static_cast<CB::RandomKeptProbe*>(OM_deep_copy_object(original, nullptr));
        std::string failures;
        mtest::random::Program p(1);
        p.CaptureFailures(&failures);
        // With an intact copy the comparison has to stay silent. This also shows that the finding
        // below comes from Drop() and not from some difference the two had from the start.
        p.CompareKeptForTest(original, copy, "the copy");
        EXPECT_EQ(failures, "");
        copy->Drop();
        // The same comparison again, where the original still has 7 and the copy now 0. Both texts
        // are looked for, as a message with one value would not tell what was lost.
        p.CompareKeptForTest(original, copy, "the copy");
        EXPECT_NE(failures.find("RandomKeptProbe: m_readAtCreation=7"), std::string::npos) << failures;
        EXPECT_NE(failures.find("RandomKeptProbe: m_readAtCreation=0"), std::string::npos) << failures;
        // Both were made by hand and not by the program, so the test has to destroy them; neither
        // owns the other.
        copy->cascade_destroy();
        original->cascade_destroy();
    }
    HOST_reset();
}

// The leak check, after an update, names an object that neither the tree, a store, a live builder nor the caller
// holds, and passes over what the caller holds through an object of its own (the events of an entity it took over).
TEST(RandomProgramLeakCheck, NamesWhatNothingHoldsButNotWhatTheCallerHolds)
{
    HOST_reset();
    {
        std::string failures;
        mtest::random::Program p(1);
        p.CaptureFailures(&failures);
        // Needed before the entity below: the tree comes with the part that the next line asks
        // for.
        p.BuildTree();
        PATH_ud_entity* entity = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);
        const tag_t marker = PATH_markerFactory::object(entity, "M")->GetObjectTag();
        // Only the entity is handed to the caller, not its marker. The marker must count as held
        // through it, and the first update checks exactly that.
        p.TakeOver(entity);
        p.UpdateForTest();
        // Before the stray operation exists nothing may be reported, so the later finding can be
        // put down to it alone.
        EXPECT_EQ(failures, "");
        // An operation that no group, store or builder names, made by no kind for its caller.
        const tag_t lost = HOST_create_param(SCOPR::ClassId, "LOST", nullptr)->GetObjectTag();
        p.UpdateForTest();
        // The check must name the stray by class and tag. The marker's tag must still not appear,
        // since its entity has stayed with the caller throughout.
        EXPECT_NE(failures.find("objects out of reach"), std::string::npos) << failures;
        EXPECT_NE(failures.find("VORN::SCOPR " + std::to_string(lost)), std::string::npos) << failures;
        EXPECT_EQ(failures.find(" " + std::to_string(marker)), std::string::npos) << failures;
    }
    HOST_reset();
}

// Seeds run in shards (seed modulo shards), one CTest test each, so that CI spreads them over its cores;
// the build sets how many (tests/CMakeLists.txt).
#ifndef MERROW_RANDOM_SHARDS
#define MERROW_RANDOM_SHARDS 4
#endif
// The parameter is the number of the shard. With four shards, shard 1 takes the seeds 1, 5, 9 and
// so on.
class RandomProgram : public ::testing::TestWithParam<int> {};

TEST_P(RandomProgram, SeedsKeepEveryInvariant)
{
    // Stops the shard when a table or the kept-values hook did not register, as the programs would
    // otherwise run with fewer classes and still pass.
    ASSERT_TRUE(g_roots && g_values && g_feeds && g_pages && g_events && g_udes && g_members && g_keptOfTree);
    mtest::random::RunSeeds(GetParam(), MERROW_RANDOM_SHARDS, 240, 250);
}

// Range leaves out its upper end, so the shards are numbered from 0, with the default of 4 up to
// 3. The same constant goes to RunSeeds; if the two differed, some seeds would belong to a shard
// that does not run.
INSTANTIATE_TEST_SUITE_P(Shard, RandomProgram, ::testing::Range(0, MERROW_RANDOM_SHARDS));

} // namespace
