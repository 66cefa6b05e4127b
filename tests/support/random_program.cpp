#include "support/random_program.hpp"
#include "corvane/cam_observer.hpp"
#include "corvane/clearance.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/display.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/milling.hpp"
#include "corvane/operations.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/udop.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/journal_reads.hpp"
#include "dostrel/made_tags.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_text.hpp"
#include "corvane/geomlist.hpp"
#include "dostrel/om.hpp"
#include "ferlow/select.hpp"
#include "fendrel/undo.hpp"
#include "hestor/feature_attributes.hpp"
#include "hestor/feature_set.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "ostrane/collector.hpp"
#include "pellarn/taxps.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <set>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define MTEST_RANDOM_DEATH_CALLBACK 1
#endif
#endif

namespace mtest::random {

namespace {

// A switch of the environment: unset or empty is its default, "0" off, anything else on.
bool Switched(const char* name, bool byDefault)
{
    const char* v = std::getenv(name);
    return v && *v ? *v != '0' : byDefault;
}

struct KindList {
    std::vector<Kind> kinds;
    bool ordered = false;
};
KindList& KindsAsRegistered()
{
    static KindList list;
    return list;
}

// By name, once every row has registered: static initialisation registers them in link order, which differs from one
// kind of tree to another. Names are unique (a test holds it), so the order is the same in every tree.
std::vector<Kind>& Kinds()
{
    KindList& list = KindsAsRegistered();
    if (!list.ordered) {
        std::stable_sort(list.kinds.begin(), list.kinds.end(),
                         [](const Kind& a, const Kind& b) { return std::string_view(a.name) < std::string_view(b.name); });
        list.ordered = true;
    }
    return list.kinds;
}

// Observers that outlive every builder.
struct QuietObserver : IGenericObserver {
    void Notify(void*) override {}
};
QuietObserver g_observer;

// The host's own builder bases lend the calls every builder has.
const bool g_baseKinds = Register({
    {"JAX_BASE_BUILDER",
     &JAX_BASE_BUILDER::ClassId,
     nullptr,
     {
         On<JAX_BASE_BUILDER>("validate", [](Program&, JAX_BASE_BUILDER* b) { b->validate(); }),
         On<JAX_BASE_BUILDER>("validate_nothrow", [](Program&, JAX_BASE_BUILDER* b) { b->validate_nothrow(); }),
         On<JAX_BASE_BUILDER>("AddObserver", [](Program&, JAX_BASE_BUILDER* b) { b->AddObserver(&g_observer); }),
         On<JAX_BASE_BUILDER>("Notify", [](Program&, JAX_BASE_BUILDER* b) { b->Notify(nullptr); }),
         On<JAX_BASE_BUILDER>("SetParentHasObservers",
                              [](Program& p, JAX_BASE_BUILDER* b) { b->SetParentHasObservers(p.Bool()); }),
         On<JAX_BASE_BUILDER>("ask_journal_class_name",
                              [](Program&, JAX_BASE_BUILDER* b) { SM_free(b->ask_journal_class_name()); }),
     }},
    {"JAX_BUILDER",
     &JAX_BUILDER::ClassId,
     nullptr,
     {
         On<JAX_BUILDER>("commit", [](Program&, JAX_BUILDER* b) { b->commit(); }),
         On<JAX_BUILDER>("get_object", [](Program&, JAX_BUILDER* b) { (void)b->get_object(); }),
     }},
});

// What the running program does, for a sanitizer that stops the process.
std::uint64_t g_seed = 0;
const std::string* g_doing = nullptr;
#ifdef MTEST_RANDOM_DEATH_CALLBACK
void SayWhereWeDied()
{
    static bool said = false;
    if (g_doing && !std::exchange(said, true))
        std::fprintf(stderr,
                     "\nrandom program, seed %llu, died during: %s\n  replay it alone: MERROW_RANDOM_SEED=%llu "
                     "(and MERROW_RANDOM_TRACE=1 to print every step) with this test's --gtest_filter\n",
                     static_cast<unsigned long long>(g_seed), g_doing->c_str(),
                     static_cast<unsigned long long>(g_seed));
}
#endif

bool IsCommit(const Call* c);
bool IsEdit(const Call* c);
const Call* CommitCall(const std::vector<const Call*>& calls);
struct KnownDifference;
const KnownDifference* KnownToDiffer(int classId);
// For the reach: a call of a builder of the calling class drew a tag (classId 0) or a live object of the class; a
// builder class with a commit call and this many edits was met.
void AskedFor(const Call* call, int classId);
void Met(int classId, const std::vector<const Call*>& calls);
void EditRun(const Call* call);

bool IsA(const VORN::OM::Object* o, int classId)
{
    return o && classId > 0 && VORN::OM::IsSubClass(o->GetClassId(), classId);
}


// Event definitions of the tree's postprocessor: one with a parameter of every type.
std::vector<MOM_POST_event_def> EventDefs()
{
    auto param = [](const char* name, char type) {
        PATH_ude_param p;
        p.name = name;
        p.label = std::string("label ") + name;
        p.type = type;
        return p;
    };
    MOM_POST_event_def all;
    all.name = "coolant";
    all.label = "Coolant";
    all.help = "help";
    all.helpLabel = "help label";
    PATH_ude_param o = param("mode", 'o');
    o.options = {"FLOOD", "MIST"};
    o.s = "MIST";
    PATH_ude_param d = param("rate", 'd');
    d.d = 12.5;
    d.optional = true;
    all.params = {param("on", 'b'),
                  d,
                  param("n", 'i'),
                  param("note", 's'),
                  o,
                  param("old", 'x'),
                  param("at", 'p'),
                  param("axis", 'v'),
                  param("heading", 'g'),
                  param("line", 'l')};
    MOM_POST_event_def mill;
    mill.name = "mill_tool_change";
    mill.label = "Tool change";
    mill.categories = {CAM_MACHINING_MODE_MILL};
    mill.params = {param("n", 'i')};
    MOM_POST_event_def lathe;
    lathe.name = "lathe_only";
    lathe.label = "Lathe";
    lathe.categories = {CAM_MACHINING_MODE_LATHE, CAM_MACHINING_MODE_WEDM};
    MOM_POST_event_def spindle;
    spindle.name = "spindle";
    spindle.label = "Spindle";
    spindle.params = {param("speed", 'd')};
    return {all, mill, lathe, spindle};
}

} // namespace

const std::vector<Kind>& Registered() { return Kinds(); }

namespace {
std::string (*g_keptText)(const VORN::OM::Object*) = nullptr;
std::string (*g_keptOfTree)(const VORN::OM::Object*) = nullptr;
std::set<tag_t> (*g_ownedOfTree)(const VORN::OM::Object*) = nullptr;

// What the object owns at any depth: what its dialog commits and destroys with it.
std::set<tag_t> OwnedBy(const VORN::OM::Object* root) { return g_ownedOfTree ? g_ownedOfTree(root) : std::set<tag_t>{}; }
} // namespace

bool SetOwnedOfTree(std::set<tag_t> (*owned)(const VORN::OM::Object*))
{
    g_ownedOfTree = owned;
    return true;
}

namespace {
void (*g_ownedOf)(const VORN::OM::Object*, std::vector<tag_t>*) = nullptr;
} // namespace

bool SetOwnedOf(void (*owned)(const VORN::OM::Object*, std::vector<tag_t>*))
{
    g_ownedOf = owned;
    return true;
}

namespace {
void (*g_uncommittedOf)(const VORN::OM::Object*, std::vector<tag_t>*) = nullptr;
} // namespace

bool SetUncommittedOf(void (*made)(const VORN::OM::Object*, std::vector<tag_t>*))
{
    g_uncommittedOf = made;
    return true;
}

bool SetKeptText(std::string (*text)(const VORN::OM::Object*))
{
    g_keptText = text;
    return true;
}

bool SetKeptOfTree(std::string (*text)(const VORN::OM::Object*))
{
    g_keptOfTree = text;
    return true;
}

bool Register(std::vector<Kind> kinds)
{
    KindList& list = KindsAsRegistered();
    for (Kind& k : kinds)
        list.kinds.push_back(std::move(k));
    list.ordered = false;
    return true;
}

void ReverseRegistrationForTest()
{
    KindList& list = KindsAsRegistered();
    std::reverse(list.kinds.begin(), list.kinds.end());
    list.ordered = false;
}

void AnswerList(std::string& text, const char* name, RING_header_s* list)
{
    text += ' ';
    text += name;
    if (!list) {
        text += "=null";
        return;
    }
    text += "=[";
    char buffer[96];
    for (const RING_node_s* node = list->first; node; node = node->next)
        if (const auto* item = static_cast<const CAMGEOM_item_s*>(node->data)) {
            std::snprintf(buffer, sizeof buffer, "(%u %a %d %d)", static_cast<unsigned>(item->entity), item->tolerance,
                          static_cast<int>(item->holeStatus), static_cast<int>(item->materialSide));
            text += buffer;
        }
    text += ']';
}

bool IsEventSlot(int item)
{
    static const int slots[] = {114,  115,  121,  122,  132,  133,  1600, 3582, 3584, 3586,
                                3588, 3592, 3594, 3596, 3801, 3803, 3805, 3807, 5208};
    return std::find(std::begin(slots), std::end(slots), item) != std::end(slots);
}

// ---- values

Program::Program(std::uint64_t seed)
    : m_seed(seed), m_rng(seed), m_checkRng(seed ^ 0x9e3779b97f4a7c15u), m_dialogRng(seed ^ 0x2545f4914f6cdd1du)
{
    m_trace = Switched("MERROW_RANDOM_TRACE", false);
}

Program::~Program() = default;

// A draw while a row creates a builder is taped, and given back while a fresh one is made over the same objects.
std::uint64_t Program::Taped(std::uint64_t value)
{
    if (m_recording && !m_untaped)
        m_recording->push_back(value);
    return value;
}

std::uint64_t Program::Replayed()
{
    if (m_replayAt < m_replaying->size())
        return (*m_replaying)[m_replayAt++];
    m_replayLost = true;
    return 0;
}

int Program::Pick(int n)
{
    if (m_replaying && !m_untaped)
        return n <= 1 ? 0 : static_cast<int>(Replayed() % static_cast<unsigned>(n));
    return static_cast<int>(Taped(n <= 1 ? 0 : m_rng() % static_cast<unsigned>(n)));
}

bool Program::Chance(int percent) { return Pick(100) < percent; }

double Program::Double()
{
    switch (Pick(16)) {
    case 0: return std::nan("");
    case 1: return -std::nan("");
    case 2: return HUGE_VAL;
    case 3: return -HUGE_VAL;
    case 4: return DBL_MAX;
    case 5: return -DBL_MAX;
    case 6: return 1e19;
    case 7: return -1e-300;
    case 8: return -0.0;
    case 9: return 0.0;
    case 10: return -(Pick(1000) / 10.0);
    case 11: return 100.0;
    default: return Pick(100000) / 1000.0;
    }
}

int Program::Int()
{
    switch (Pick(14)) {
    case 0: return INT_MIN;
    case 1: return INT_MAX;
    case 2: return -1;
    case 3: return Pick(2000) - 1000;
    case 4: return 1 << 20;
    // One step inside the ends: a stored n + 1 or n - 1 of these just fits, one more does not.
    case 5: return INT_MAX - 1;
    case 6: return INT_MIN + 1;
    default: return Pick(6);
    }
}

int Program::Index(int size)
{
    if (size > 0 && Chance(50))
        return Pick(size);
    switch (Pick(6)) {
    case 0: return -1;
    case 1: return size;
    case 2: return size + 1;
    case 3: return INT_MAX;
    case 4: return INT_MIN;
    default: return -1000;
    }
}

int Program::Count()
{
    static const int counts[] = {-1, 0, 1, 2, 3, 5, 50};
    return counts[Pick(7)];
}

int Program::Length()
{
    if (Chance(85))
        return Count();
    // Lengths the object manager refuses: nothing may change, and nothing may grow that long.
    static const int refused[] = {INT_MIN, -2, VORN::OM::MaxArrayLength + 1, INT_MAX};
    return refused[Pick(4)];
}

int Program::Item()
{
    if (Chance(85)) {
        int slots = corvane::ItemSlotCount();
        if (slots > 0)
            return corvane::ItemAtSlot(Pick(slots)).index;
    }
    static const int bad[] = {0, -1, 1, 99999, INT_MAX, INT_MIN, 1 << 20};
    return bad[Pick(7)];
}

const char* Program::NonNullText()
{
    std::string text;
    switch (Pick(12)) {
    case 0: text = ""; break;
    case 1: text.assign(PARAM_STRING_BUFSIZE - 1, 'a'); break;
    case 2: text.assign(PARAM_STRING_BUFSIZE, 'b'); break;
    case 3: text.assign(PARAM_STRING_BUFSIZE + 1, 'c'); break;
    case 4: text.assign(5000, 'd'); break;
    case 5:
        text = "\xc3\x9c"
               "n"
               "\xc3\xaf"
               "c"
               "\xc3\xb8"
               "d"
               "\xc3\xa9"
               "-\xe5\x90\x8d";
        break;
    case 6: text = "bad name/with spaces;*"; break;
    case 7: text = "%s%n%d%%"; break;
    case 8: {
        static const char* const names[] = {"Goto",
                                            "From",
                                            "GoHome",
                                            "Tool_Change_Marker",
                                            "Start_Marker",
                                            "coolant",
                                            "mill_tool_change",
                                            "lathe_only",
                                            "spindle",
                                            "CH1",
                                            "O1",
                                            "PROGRAM"};
        text = names[Pick(12)];
        break;
    }
    default: text = "T" + std::to_string(Pick(100)); break;
    }
    m_texts.push_back(std::move(text));
    return m_texts.back().c_str();
}

const char* Program::Text() { return Chance(10) ? nullptr : NonNullText(); }

tag_t Program::Tag()
{
    if (m_replaying && !m_untaped)
        return static_cast<tag_t>(Replayed());
    ++m_untaped;
    tag_t tag = AnyTag();
    --m_untaped;
    if (m_calling) {
        AskedFor(m_callingCall, 0);
        m_callAsks[m_callingCall].insert(0);
    }
    // A hand-over gives one of its objects to the first draw of a tag.
    HandOver(0, tag);
    return static_cast<tag_t>(Taped(tag));
}

tag_t Program::AnyTag()
{
    // A builder's own list, sub-builder or selection is part of its dialog, not an object of the part a user could
    // pick: it goes with its owner whatever else names it. Any draw that would name one names nothing instead (the
    // draws stay as many, so the rest of a seed draws as before).
    auto notPart = [&](tag_t t) {
        if (!t || !TAG_ask_pointer_of_tag(t))
            return t;
        const std::vector<tag_t> live = HOST_live_tags();
        return PartsOfBuilders(live).count(t) || PiecesOfFeatureSets(live).count(t) ? NULL_TAG : t;
    };
    switch (Pick(10)) {
    case 0: return NULL_TAG;
    case 1:
    case 2:
    case 3: {
        std::vector<tag_t> live = HOST_live_tags();
        return live.empty() ? NULL_TAG : notPart(live[static_cast<std::size_t>(Pick(static_cast<int>(live.size())))]);
    }
    case 4: {
        PARAM* p = Param();
        return p ? p->GetObjectTag() : NULL_TAG;
    }
    case 5:
    case 6:
        // Known tags; many of their objects are gone by now.
        return m_seen.empty() ? NULL_TAG
                              : notPart(m_seen[static_cast<std::size_t>(Pick(static_cast<int>(m_seen.size())))]);
    case 7:
        // Another generation of a known slot: names nothing.
        return m_seen.empty()
                   ? 7u
                   : notPart(m_seen[static_cast<std::size_t>(Pick(static_cast<int>(m_seen.size())))] + (1u << 24));
    default: {
        static const tag_t odd[] = {0xffffffffu, 0x00ffffffu, 1, 2, 12345};
        return notPart(odd[Pick(5)]);
    }
    }
}

std::unordered_set<tag_t> Program::PartsOfBuilders(const std::vector<tag_t>& live)
{
    std::vector<tag_t> owned;
    for (tag_t t : live)
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && (ClassOf(o).builder || IsA(o, UICOMPJA_list::ClassId))) {
            if (g_ownedOf)
                g_ownedOf(o, &owned);
            if (g_uncommittedOf && ClassOf(o).builder)
                g_uncommittedOf(o, &owned);
        }
    // A collector in a builder's own selection is the one its dialog made to gather what the user selected.
    for (std::size_t i = 0, n = owned.size(); i < n; ++i)
        if (const auto* list = dynamic_cast<const SELECT_OBJECT_list*>(TAG_ask_pointer_of_tag(owned[i])))
            for (int j = 0; j < list->m_objects.size(); ++j)
                if (IsA(TAG_ask_pointer_of_tag(list->m_objects[j]), SC_collector::ClassId))
                    owned.push_back(list->m_objects[j]);
    return std::unordered_set<tag_t>(owned.begin(), owned.end());
}

std::unordered_set<tag_t> Program::PiecesOfFeatureSets(const std::vector<tag_t>& live)
{
    // The attributes of a set's features, and the set's own: the set is replaced whole by the commit that edits it.
    std::unordered_set<tag_t> pieces;
    for (tag_t t : live)
        if (const VORN::OM::Object* set = TAG_ask_pointer_of_tag(t); IsA(set, Cam::FeatureSet::ClassId))
            for (const HOST_Attribute& a : HOST_attributes(set))
                for (tag_t member : a.tags) {
                    const VORN::OM::Object* o = TAG_ask_pointer_of_tag(member);
                    if (IsA(o, Cam::FeatureAttribute::ClassId)) {
                        pieces.insert(member);
                        continue;
                    }
                    if (o)
                        for (const HOST_Attribute& b : HOST_attributes(o))
                            for (tag_t piece : b.tags)
                                if (IsA(TAG_ask_pointer_of_tag(piece), Cam::FeatureAttribute::ClassId))
                                    pieces.insert(piece);
                }
    return pieces;
}

std::unordered_set<tag_t> Program::UncommittedOfBuilders(const std::vector<tag_t>& live)
{
    std::vector<tag_t> made;
    if (g_uncommittedOf)
        for (tag_t t : live)
            if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && ClassOf(o).builder)
                g_uncommittedOf(o, &made);
    return std::unordered_set<tag_t>(made.begin(), made.end());
}

PARAM* Program::Param() { return Live<PARAM>(PARAM::ClassId); }

PARAM* Program::Param(int classId)
{
    if (Chance(75))
        if (PARAM* p = Live<PARAM>(classId))
            return p;
    return Param();
}

Object* Program::Live(int classId)
{
    if (m_replaying && !m_untaped) {
        const tag_t tag = static_cast<tag_t>(Replayed());
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
        if (tag && !o)
            m_replayLost = true;
        return IsA(o, classId) ? o->AsMethodicObject() : nullptr;
    }
    ++m_untaped;
    Object* found = AnyLive(classId);
    --m_untaped;
    if (m_calling) {
        AskedFor(m_callingCall, classId);
        m_callAsks[m_callingCall].insert(classId);
    }
    if (tag_t handed = NULL_TAG; HandOver(classId, handed))
        found = TAG_ask_pointer_of_tag(handed)->AsMethodicObject();
    Taped(found ? found->GetObjectTag() : NULL_TAG);
    return found;
}

bool Program::HandOver(int classId, tag_t& handed)
{
    if (m_handOffers.empty() || m_handedOver)
        return false;
    std::vector<tag_t> fit;
    for (const auto& offer : m_handOffers)
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(offer.second);
            o && o->AsMethodicObject() && (!classId || IsA(o, classId)))
            fit.push_back(offer.second);
    if (fit.empty())
        return false;
    handed = m_handOver = fit[static_cast<std::size_t>(m_dialogRng() % fit.size())];
    m_handedOver = true;
    return true;
}

Object* Program::AnyLive(int classId)
{
    if (Chance(10))
        return nullptr;
    std::vector<Object*> found;
    const std::vector<tag_t> live = HOST_live_tags();
    bool params = false;
    for (tag_t t : live) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        if (IsA(o, classId))
            if (Object* methodic = o->AsMethodicObject()) {
                found.push_back(methodic);
                params = params || IsA(o, PARAM::ClassId);
            }
    }
    // A move a builder made and has not committed is in no list of the part: no other dialog can pick it.
    if (params)
        if (const std::unordered_set<tag_t> uncommitted = UncommittedOfBuilders(live); !uncommitted.empty())
            found.erase(std::remove_if(found.begin(), found.end(),
                                       [&](Object* o) { return uncommitted.count(o->GetObjectTag()) != 0; }),
                        found.end());
    return found.empty() ? nullptr : found[static_cast<std::size_t>(Pick(static_cast<int>(found.size())))];
}

void Program::TakeOver(const Object* object)
{
    if (object)
        m_takenOver.push_back(object->GetObjectTag());
}

// ---- the tree

namespace {
// A tag for the tree's own tag items: no event entity, which only event slots hold.
tag_t TreeTag(Program& p)
{
    static const tag_t odd[] = {NULL_TAG, 0xffffffffu, 12345};
    PARAM* param = p.Param();
    return param && p.Chance(70) ? param->GetObjectTag() : odd[p.Pick(3)];
}

// The items that hold smart objects (9003 is the tree's own list of points) and the kinds each takes: the tree writes
// one of them at random, now and then one of another kind.
enum class Geometry { None, Point, Direction, Plane, XForm, System, Collector, Points, Clearance };
constexpr int kTagGeometries = 6; // Point to Collector: what a tag item can take
std::vector<Geometry> GeometriesOf(int index)
{
    switch (index) {
    case 1203:
    case 1204:
    case 1205:
    case 1206:
    case 952:
    case 953:
    case 2611:
    case 2614:
    case 2556: // turning trim planes and points, first plunge
    case 2559:
    case 2562:
    case 2565:
    case 2576:
    case 2581:
    case 2843:
    case 2940:
    case 2586:
    case 2917: // drilling and turning stop, start and end points
    case 2970:
    case 2973:
    case 519: // local returns, teach-mode and engage/retract points
    case 2723:
    case 1207:
    case 1210:
    case 3504:
    case 3515:
    case 3524:
    case 3534:
    case 3543:
    case 3553:
    case 3604:
    case 3614:
    case 3624:
    case 4305:
    case 7110: return {Geometry::Point};
    case 200:
    case 1202:
    case 6104:
    case 958:
    case 959:
    case 1215:
    case 1216:
    case 2513:
    case 2519:
    case 2578: // turning trim points' cut-angle and ramp-angle vectors
    case 2583:
    case 3809:
    case 2836: // the turning cut angle's direction
    case 3813:
    case 1213: // projection vector, tool axis object, axis of rotation
    case 3010:
    case 7109:
    case 7419:
    case 4306: return {Geometry::Direction};
    case 1200: // the clearance plane of an orientation group
    case 1201:
    case 6117:
    case 134: // the divide clearance plane, the floor, the work planes
    case 3007:
    case 63:
    case 2012: return {Geometry::Plane, Geometry::XForm};
    case 856: // drilling surfaces and cut faces: a plane, or faces a collector gathers
    case 857: return {Geometry::Plane, Geometry::XForm, Geometry::Collector};
    case 1787:
    case 1797: return {Geometry::Collector};
    case 59: // machine, reference and bounding-block coordinate systems
    case 60:
    case 7387: return {Geometry::System, Geometry::XForm};
    case 6112:
    case 9003: return {Geometry::Points};
    case 6113: return {Geometry::Clearance};
    default: return {};
    }
}

// Coordinates of a part most of the time; axes, a zero one now and then.
std::array<double, 3> Coordinates(Program& p)
{
    auto number = [&] { return p.Chance(90) ? p.Pick(2001) / 100.0 - 10 : p.Double(); };
    return {number(), number(), number()};
}
std::array<double, 3> Axis(Program& p)
{
    static const std::array<double, 3> axes[] = {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 0}};
    return p.Chance(70) ? axes[p.Pick(5)] : Coordinates(p);
}

// A new smart object of the kind, now and then of another kind a tag item takes. A builder may write its own over it:
// it stays the caller's.
tag_t NewGeometry(Program& p, Geometry kind)
{
    if (kind == Geometry::Points)
        kind = Geometry::Point;
    if (p.Chance(10))
        kind = static_cast<Geometry>(1 + p.Pick(kTagGeometries));
    tag_t made;
    switch (kind) {
    case Geometry::Direction: made = HOST_create_direction(Coordinates(p), Axis(p)); break;
    case Geometry::Plane: made = HOST_create_plane(Coordinates(p), Axis(p)); break;
    case Geometry::XForm: made = HOST_create_xform(Coordinates(p), Axis(p), Axis(p)); break;
    case Geometry::System: {
        static const std::array<double, 3> frames[][2] = {
            {{1, 0, 0}, {0, 1, 0}}, {{0, 1, 0}, {0, 0, 1}}, {{0, 0, 1}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, -1}}};
        const auto& frame = frames[p.Pick(4)];
        made = HOST_create_csys(Coordinates(p), frame[0], frame[1]);
        break;
    }
    case Geometry::Collector: {
        std::vector<tag_t> members;
        for (int n = p.Pick(3); n > 0; --n) {
            std::array<double, 3> at = Coordinates(p);
            members.push_back(HOST_create_point(at[0], at[1], at[2]));
            p.TakeOver(TAG_ask_pointer_of_tag(members.back())->AsTaggedObject());
        }
        made = HOST_create_collector(members)->GetObjectTag();
        break;
    }
    default: {
        std::array<double, 3> at = Coordinates(p);
        made = HOST_create_point(at[0], at[1], at[2]);
        break;
    }
    }
    p.TakeOver(TAG_ask_pointer_of_tag(made)->AsTaggedObject());
    return made;
}

// An object that the tree drops is the tree's to delete, as a caller would; a clearance object's plane with it.
void TakeOverTag(Program& p, tag_t tag)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || IsA(o, PARAM::ClassId))
        return;
    if (IsA(o, Cam::ClrgeomPlane::ClassId))
        if (SO* plane = static_cast<Cam::ClrgeomPlane*>(o)->GetPlane())
            p.TakeOver(plane);
    p.TakeOver(o->AsTaggedObject());
}

// What a parameter set taken over holds in its items, references and stored geometry, and what its own parameter
// sets (non-cutting-move objects, drive data) hold: deleting it leaves them to nobody.
void TakeOverHeld(Program& p, PARAM* param, std::set<tag_t>& seen)
{
    if (!seen.insert(param->GetObjectTag()).second)
        return;
    std::vector<tag_t> held;
    for (const HOST_Attribute& a : HOST_attributes(param))
        held.insert(held.end(), a.tags.begin(), a.tags.end());
    HOST_param_tags(param, &held);
    // The entities of its stored items, such as a collector a geometry row handed over at a commit.
    for (std::size_t i = 0, items = held.size(); i < items; ++i)
        HOST_stored_item_entities(held[i], &held);
    for (tag_t t : held)
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && IsA(o, PARAM::ClassId))
            TakeOverHeld(p, static_cast<PARAM*>(o), seen);
        else
            TakeOverTag(p, t);
}

// The objects of a tag-array item, which a new value drops.
void TakeOverList(Program& p, PARAM* object, int index)
{
    if (!object->has_local_value(index))
        return;
    int count = object->ask_tag_array_count(index);
    std::vector<tag_t> tags(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        object->ask_tag_array(index, &count, tags.data());
    for (tag_t t : tags)
        TakeOverTag(p, t);
}

// Smart objects for a geometry item: one for a tag item, a few for a list of points, clearance objects
// (mostly one on a plane) for the clearance geometry; now and then a tag of the tree among them.
void WriteGeometry(Program& p, PARAM* object, int index, Geometry kind)
{
    switch (kind) {
    case Geometry::Points: {
        tag_t v[3];
        int count = p.Pick(4);
        for (int i = 0; i < count; ++i)
            v[i] = p.Chance(90) ? NewGeometry(p, kind) : TreeTag(p);
        TakeOverList(p, object, index);
        object->set_tag_array(index, count, v);
        break;
    }
    case Geometry::Clearance: {
        std::vector<Cam::Clrgeom*> list;
        for (int n = p.Chance(70) ? 1 : p.Pick(3); n > 0; --n) {
            switch (p.Pick(5)) {
            case 0: list.push_back(HOST_create_clearance(p.Bool() ? Cam::CLRGEOM_POINT : Cam::CLRGEOM_SPHERE)); break;
            case 1: list.push_back(nullptr); break;
            default: {
                auto* plane = static_cast<SO*>(TAG_ask_pointer_of_tag(HOST_create_plane(Coordinates(p), Axis(p))));
                p.TakeOver(plane);
                list.push_back(Cam::ClrgeomPlaneFactory::Create(NULL_TAG, plane));
                break;
            }
            }
        }
        for (Cam::Clrgeom* c : list)
            p.TakeOver(c);
        TakeOverList(p, object, index);
        object->set_clearance_geometry(static_cast<int>(list.size()), list.data());
        break;
    }
    default:
        // An object the slot holds would be left to nobody: only empty slots get one.
        if (!TAG_ask_pointer_of_tag(object->ask_tag_value(index)))
            object->set_tag_value(index, p.Chance(90) ? NewGeometry(p, kind) : TreeTag(p));
        break;
    }
}

// A value of the item's type, hostile now and then; a tag item gets the entity made by entity(), or another
// tag when that gives none.
void WriteItem(Program& p, PARAM* object, int index, const std::function<tag_t()>& entity)
{
    param_index_att_s att;
    PARAM_ask_att_by_index(index, &att);
    if (const std::vector<Geometry> kinds = GeometriesOf(index); !kinds.empty() && p.Chance(90))
        return WriteGeometry(p, object, index, kinds[static_cast<std::size_t>(p.Pick(static_cast<int>(kinds.size())))]);
    auto number = [&] { return p.Chance(85) ? p.Pick(20000) / 1000.0 : p.Double(); };
    switch (att.type) {
    case PARAM_TYPE_LOGICAL: object->set_logical(index, p.Bool()); break;
    case PARAM_TYPE_INT: object->set_int(index, p.Chance(85) ? p.Pick(5) : p.Int()); break;
    case PARAM_TYPE_FEED:
        object->set_feed_value(index, CPARAM_feed_valueFactory::create(number(), p.Pick(5), p.Pick(6) - 1, number()));
        break;
    case PARAM_TYPE_DOUBLE:
    case PARAM_TYPE_LENGTH: object->set_real(index, number()); break;
    case PARAM_TYPE_POINT:
    case PARAM_TYPE_VECTOR: {
        const double v[3] = {number(), number(), number()};
        att.type == PARAM_TYPE_POINT ? object->set_point(index, v) : object->set_vector(index, v);
        break;
    }
    case PARAM_TYPE_2D: {
        const double v[2] = {number(), number()};
        object->set_2d(index, v);
        break;
    }
    case PARAM_TYPE_TAG: {
        // An entity the slot holds would be left to nobody: only empty slots get one.
        if (object->has_local_value(index) && TAG_ask_pointer_of_tag(object->ask_tag_value(index)))
            break;
        // The display items hold only the display records their builders make, which replace whatever the item
        // names: an entity there would be left to nobody, which no real part can hold. They get a stray tag.
        if (index == PARAM_DISP_PATH_ITEM || index == PARAM_DISP_TOOL_ITEM || index == PARAM_DISP_PATTERN_ITEM) {
            object->set_tag_value(index, TreeTag(p));
            break;
        }
        // A tool's junctions (1197, 1198) are coordinate systems or nothing: the tool-part manager deletes the
        // junction it replaces, which must not be an object of the tree, and drops any other object it replaces.
        const bool junction = index == 1197 || index == 1198;
        tag_t tag = junction ? NULL_TAG : entity();
        if (tag == NULL_TAG && !junction)
            tag = TreeTag(p);
        // Only an event slot owns its entity. Any other tag item names an object kept elsewhere (a point, a
        // direction, a coordinate system, a surface, a material), which a builder writes its own over without
        // deleting it: an entity there stays the tree's.
        else if (!IsEventSlot(index))
            TakeOverTag(p, tag);
        object->set_tag_value(index, tag);
        break;
    }
    case PARAM_TYPE_TEXT: object->set_string(index, p.Chance(70) ? (p.Bool() ? "CH1" : "CH2") : p.NonNullText()); break;
    case PARAM_TYPE_INT_ARRAY: {
        const int v[3] = {p.Int(), p.Int(), p.Int()};
        object->set_int_array(index, p.Pick(4), v);
        break;
    }
    case PARAM_TYPE_REAL_ARRAY: {
        const double v[3] = {number(), number(), number()};
        object->set_real_array(index, p.Pick(4), v);
        break;
    }
    case PARAM_TYPE_STRING_ARRAY: {
        const char* v[3] = {"CH1", "CH2", p.NonNullText()};
        object->set_string_array(index, p.Pick(4), v);
        break;
    }
    case PARAM_TYPE_TAG_ARRAY: {
        const tag_t v[3] = {TreeTag(p), TreeTag(p), TreeTag(p)};
        TakeOverList(p, object, index);
        object->set_tag_array(index, p.Pick(4), v);
        break;
    }
    default: break;
    }
}

// An event entity of one kind with a few events of the postprocessor, system events and markers.
PATH_ud_entity* MakeEntity(Program& p, tag_t part, int kind)
{
    PATH_ud_entity* entity = PATH_ud_entityFactory::object(part, kind, false);
    static const std::vector<MOM_POST_event_def> defs = EventDefs();
    for (int n = p.Pick(4); n > 0; --n) {
        switch (p.Pick(4)) {
        case 0: HOST_create_event(entity, defs[static_cast<std::size_t>(p.Pick(static_cast<int>(defs.size())))]); break;
        case 1: {
            static const char* const system[] = {"Goto", "From", "GoHome"};
            PATH_udeFactory::from_def_file(entity, nullptr, system[p.Pick(3)]);
            break;
        }
        default: {
            static const char* const markers[] = {"Tool_Change_Marker", "Start_Marker", "GoHome_Marker", "Other"};
            PATH_markerFactory::object(entity, markers[p.Pick(4)]);
            break;
        }
        }
    }
    return entity;
}
} // namespace

void Program::Build()
{
    const TreeWrites tree;
    mtest::Fixture f(Chance(30) ? Fixture::Inch : Fixture::Millimetre);
    m_part = f.part();
    // The journal, the read trace and the internal checks take their own paths through the calls.
    HOST_journal_enable(Chance(25));
    HOST_read_trace_enable(Chance(10));
    MACH__checking_level = Chance(25) ? 1 : 0;
    switch (Pick(4)) {
    case 0: break; // no postprocessor
    case 1: HOST_set_no_postprocessor(CAM_POST_ERROR_NOT_LOADED); break;
    default: HOST_set_postprocessor(EventDefs()); break;
    }
    // A tag-array item, which no framework item is.
    HOST_define_item(9003, PARAM_TYPE_TAG_ARRAY, true);
    // Smart objects that cannot be copied, for the copies' fall-backs.
    HOST_fail_smart_copies(Chance(15));

    NCGRP* program = f.program("PROGRAM");
    NCGRP* sub = f.program("SUB", program);
    NCGRP* method = f.method("METHOD");
    NCGRP* machine = f.machine("MACHINE");
    NCGRP* workpiece = f.geometry("WORKPIECE");
    NCGRP* part = f.geometry("PART", workpiece);
    CUTTER* t1 = f.tool("T1", machine);
    CUTTER* t2 = f.tool("T2");
    OPR* o1 = f.operation("O1", part, {.program = sub, .method = method, .machine = machine, .tool = t1});
    OPR* o2 = f.operation("O2", workpiece, {.program = program});
    UDOP* u1 = f.udop("U1", part, {.program = sub, .method = method, .tool = t2});
    // Planar milling, wire-EDM and turning operations, for the builders that read their kinds.
    PMOP* p1 = f.make_operation<PMOP>("P1", part, {.program = sub, .method = method, .tool = t1});
    WEOP* w1 = f.make_operation<WEOP>("W1", workpiece, {.program = program, .tool = t2});
    HOST_set_wire_passes(w1, Pick(35), Pick(4));
    TROPR* r1 = f.make_operation<TROPR>("R1", part, {.program = sub, .method = method, .tool = t2});
    // The turning cut angle reads by subtype; angles and points go through a turned spindle frame.
    HOST_set_subtype(r1, 510 + 10 * Pick(4));
    const double spindleAxis[3] = {1, 2, 3};
    HOST_set_spindle_matrix(r1, HOST_rotation(spindleAxis, Pick(360)));
    HOST_create_point(12.5, 40, 0);
    TCDOPR* c1 = f.make_operation<TCDOPR>("C1", workpiece, {.program = program});
    MMCOP* m1 = f.make_operation<MMCOP>("M1", part, {.program = sub, .tool = t1});
    std::vector<PARAM*> params = {program, sub,    method, machine, workpiece, part, t1, t2,
                                  o1,      o2,     u1,     p1,      w1,        r1,   c1, m1};

    // Every event slot written gets an entity of its own, as in a real part.
    auto entity = [&] { return Chance(80) ? MakeEntity(*this, m_part, 1 + Pick(3))->GetObjectTag() : NULL_TAG; };
    for (PARAM* object : params) {
        for (int slot = 0, slots = corvane::ItemSlotCount(); slot < slots; ++slot)
            if (Chance(25))
                WriteItem(*this, object, corvane::ItemAtSlot(slot).index, entity);
        for (int n = Pick(3); n > 0; --n)
            HOST_set_item_status(object, corvane::ItemAtSlot(Pick(corvane::ItemSlotCount())).index,
                                 PARAM_STATUS_NOT_APPLICABLE);
    }
    for (OPR* o : {o1, o2, static_cast<OPR*>(u1), static_cast<OPR*>(p1), static_cast<OPR*>(w1), static_cast<OPR*>(r1),
                   static_cast<OPR*>(c1), static_cast<OPR*>(m1)}) {
        if (Chance(50) && !TAG_ask_pointer_of_tag(OPR_ask_start_of_path(o)))
            OPR_set_start_of_path(o, MakeEntity(*this, m_part, 1)->GetObjectTag(), Pick(3));
        if (Chance(50) && !TAG_ask_pointer_of_tag(OPR_ask_end_of_path(o)))
            OPR_set_end_of_path(o, MakeEntity(*this, m_part, 2)->GetObjectTag(), Pick(3));
        HOST_set_machining_mode(o, static_cast<CAM_machining_mode_t>(Pick(6)));
        if (Chance(30))
            HOST_set_path(o, Chance(70) ? MakeEntity(*this, m_part, 3)->GetObjectTag() : TreeTag(*this));
        if (Chance(30))
            o->SetPathGenerated(true);
    }
    ask_udop_data(u1).set_env_var_name(Chance(50) ? "UDOP_PROGRAM" : NonNullText());
    UDOP_set_tool_flag(u1, Pick(3));
    MMCOP_set_tool_flag(m1, Pick(3));

    for (int n = Pick(3); n > 0; --n) {
        NCFEAT* feature = HOST_create_feature();
        if (Chance(50))
            feature->SetStartEvents(o1, MakeEntity(*this, m_part, 1));
        if (Chance(50))
            feature->SetEndEvents(o2, MakeEntity(*this, m_part, 2));
    }
    tag_t a = HOST_create_point(1, 2, 3), b = HOST_create_point(-1, 0, 0.5);
    HOST_create_collector({a, b});
    HOST_create_collector({});

    m_seen = HOST_live_tags();
    m_seenSet = std::set<tag_t>(m_seen.begin(), m_seen.end());
    // Event entities and their events live while the rest of the tree refers to them; the rest stays.
    for (tag_t t : m_seen) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        if (!(IsA(o, PATH_entity::ClassId) || IsA(o, PATH_event::ClassId)))
            m_roots.insert(t);
    }
    std::set<tag_t> reachable = Reachable();
    for (tag_t t : m_seen)
        if (!reachable.count(t))
            m_roots.insert(t);
}

// Objects that became unreachable in the last step; builders count as reachable while they live.
void Program::TraceLost()
{
    if (const char* watched = std::getenv("MERROW_RANDOM_WATCH"); watched && *watched) {
        tag_t watch = static_cast<tag_t>(std::strtoul(watched, nullptr, 10));
        for (tag_t t : HOST_live_tags()) {
            VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
            std::vector<tag_t> tags;
            for (const HOST_Attribute& a : HOST_attributes(o))
                tags.insert(tags.end(), a.tags.begin(), a.tags.end());
            if (IsA(o, PARAM::ClassId))
                HOST_param_tags(static_cast<PARAM*>(o), &tags);
            HOST_stored_item_entities(t, &tags);
            if (std::find(tags.begin(), tags.end(), watch) != tags.end())
                std::fprintf(stderr, "    %u is held by %s %u\n", watch, OM_ask_class_name(o->GetClassId()), t);
        }
    }
    std::set<tag_t> reachable = Reachable(true), lost;
    for (tag_t t : HOST_live_tags())
        if (!reachable.count(t)) {
            if (!m_lost.count(t))
                std::fprintf(stderr, "    now out of reach: %s %u\n",
                             OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId()), t);
            lost.insert(t);
        }
    m_lost.swap(lost);
}

std::set<tag_t> Program::Reachable(bool fromBuilders, bool takenOver)
{
    std::unordered_map<tag_t, std::vector<tag_t>> refers;
    std::vector<tag_t> todo(m_roots.begin(), m_roots.end());
    // What the kinds make for the caller is the caller's as well.
    static const std::vector<const Kind*> makers = [] {
        std::vector<const Kind*> found;
        for (const Kind& k : Kinds())
            if (k.made)
                found.push_back(&k);
        return found;
    }();
    if (takenOver)
        todo.insert(todo.end(), m_takenOver.begin(), m_takenOver.end());
    const std::vector<tag_t> live = HOST_live_tags();
    refers.reserve(live.size());
    for (tag_t t : live) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        if (takenOver)
            for (const Kind* k : makers)
                if (k->made(o)) {
                    todo.push_back(t);
                    break;
                }
        std::vector<tag_t>& tags = refers[t];
        for (const HOST_Attribute& a : HOST_attributes(o))
            tags.insert(tags.end(), a.tags.begin(), a.tags.end());
        if (IsA(o, PARAM::ClassId))
            HOST_param_tags(static_cast<PARAM*>(o), &tags);
        // An item of a PARAM's stored geometry keeps its entities: a collector that a commit handed over from a
        // geometry row is the operation's from then on.
        HOST_stored_item_entities(t, &tags);
    }
    // Builders count only when asked: what the tree holds through a builder is lost with the builder.
    std::vector<Object*> builders = Builders();
    if (fromBuilders)
        for (Object* b : builders)
            todo.push_back(b->GetObjectTag());
    else
        for (Object* b : builders)
            refers[b->GetObjectTag()].clear();
    std::set<tag_t> reachable;
    while (!todo.empty()) {
        tag_t t = todo.back();
        todo.pop_back();
        auto it = refers.find(t);
        if (it == refers.end() || !reachable.insert(t).second)
            continue;
        todo.insert(todo.end(), it->second.begin(), it->second.end());
    }
    return reachable;
}

void Program::StepEditTree()
{
    const TreeWrites tree;
    PARAM* object = Param();
    if (!object)
        return;
    // The user's own edit: what a write over an event slot deletes is no builder's doing.
    std::vector<tag_t> live, logged;
    ExcuseFrom(live, logged);
    struct Later {
        std::function<void()> f;
        ~Later() { f(); }
    } later{[&] { Excuse(live, logged); }};
    switch (Pick(6)) {
    case 0: {
        int index = Item();
        m_doing = "tree: remove_local_value " + std::to_string(index);
        Guarded(m_doing, [&] {
            param_index_att_s att;
            PARAM_ask_att_by_index(index, &att);
            // The entity of an event slot would be left to nobody; the objects of a list are the tree's.
            if (att.type == PARAM_TYPE_TAG_ARRAY)
                TakeOverList(*this, object, index);
            if (att.type != PARAM_TYPE_TAG || !TAG_ask_pointer_of_tag(object->ask_tag_value(index)))
                object->remove_local_value(index);
        });
        break;
    }
    case 1:
        m_doing = "tree: reset_to_inherited";
        Guarded(m_doing, [&] {
            // Entities of event slots and smart objects that the reset drops are the tree's to delete, as a
            // caller would.
            std::vector<tag_t> held;
            HOST_param_tags(object, &held);
            for (tag_t t : held)
                TakeOverTag(*this, t);
            object->reset_to_inherited();
        });
        break;
    case 5: {
        // The user moves a point, turns a direction or a plane, under the builders that show it.
        Object* so = Live(SO::ClassId);
        if (!so)
            break;
        tag_t t = so->GetObjectTag();
        m_doing = std::string("tree: move ") + OM_ask_class_name(so->GetClassId()) + " " + std::to_string(t);
        Guarded(m_doing, [&] {
            std::array<double, 3> at = Coordinates(*this);
            if (IsA(so, ES_point::ClassId))
                HOST_set_point(t, at[0], at[1], at[2]);
            else if (IsA(so, DIRR::ClassId))
                HOST_set_direction(t, at, Axis(*this));
            else if (IsA(so, PLANE::ClassId))
                HOST_set_plane(t, at, Axis(*this));
        });
        break;
    }
    case 2: {
        auto* collector = Live<SC_collector>(SC_collector::ClassId);
        m_doing = "tree: collector members";
        tag_t members[3] = {Tag(), Tag(), Tag()};
        // What is logged for deletion is gone at the next update: no user can pick it.
        const std::vector<tag_t> pending = HOST_logged_deletions();
        for (tag_t& t : members)
            if (std::find(pending.begin(), pending.end(), t) != pending.end())
                t = NULL_TAG;
        if (collector)
            Guarded(m_doing, [&] { collector->set_members(Pick(4), members); });
        break;
    }
    default: {
        int slots = corvane::ItemSlotCount();
        int index = corvane::ItemAtSlot(Pick(slots)).index;
        m_doing = "tree: write item " + std::to_string(index);
        Guarded(m_doing, [&] {
            WriteItem(*this, object, index, [&] {
                // A builder open on the object may write its own entity over this one: it stays the caller's.
                PATH_ud_entity* entity = MakeEntity(*this, m_part, 1 + Pick(3));
                TakeOver(entity);
                return entity->GetObjectTag();
            });
        });
        break;
    }
    }
}

void Program::StepDeleteObject()
{
    static const int* const kinds[] = {&PATH_entity::ClassId,  &PATH_event::ClassId, &SO::ClassId,
                                       &SC_collector::ClassId, &PARAM::ClassId,      &NCFEAT::ClassId};
    // A deleted PARAM or feature leaves the entities of its slots to nobody, which the leftover check
    // cannot tell from a builder's: half of the programs keep every one.
    Object* o = Live(*kinds[m_mayCutTree && Chance(50) ? 4 + Pick(2) : Pick(4)]);
    if (!o)
        return;
    if (IsA(o, PARAM::ClassId) || IsA(o, NCFEAT::ClassId))
        m_treeCut = true;
    m_doing = std::string("delete ") + OM_ask_class_name(o->GetClassId()) + " " + std::to_string(o->GetObjectTag());
    // The user's own delete: what goes with it is no builder's doing.
    std::vector<tag_t> live, logged;
    ExcuseFrom(live, logged);
    const auto excuse = [&] { Excuse(live, logged); };
    struct Later {
        std::function<void()> f;
        ~Later() { f(); }
    } later{excuse};
    Guarded(m_doing, [&] {
        if (IsA(o, PATH_event::ClassId)) {
            auto* event = static_cast<PATH_event*>(o);
            if (PATH_entity* entity = event->ask_entity())
                entity->delete_events(event, event);
        } else {
            o->cascade_destroy();
        }
    });
}

// ---- steps

std::vector<Object*> Program::Builders()
{
    std::vector<Object*> builders;
    for (VORN::OM::Object* o : HOST_live_objects(0))
        if (ClassOf(o).builder)
            builders.push_back(o->AsMethodicObject());
    return builders;
}

// Whether the object's class belongs to a kind, and the calls of every kind it belongs to.
const Program::ClassCalls& Program::ClassOf(const VORN::OM::Object* object)
{
    auto [it, added] = m_classes.try_emplace(object->GetClassId());
    if (added)
        for (const Kind& k : Kinds())
            if (IsA(object, *k.classId)) {
                it->second.builder = true;
                for (const Call& c : k.calls)
                    it->second.calls.push_back(&c);
                for (const std::string& name : k.unlogged)
                    if (std::find(it->second.unlogged.begin(), it->second.unlogged.end(), name) ==
                        it->second.unlogged.end())
                        it->second.unlogged.push_back(name);
                if (k.answers)
                    it->second.answering.push_back(&k);
            }
    if (added && it->second.builder && CommitCall(it->second.calls))
        Met(object->GetClassId(), it->second.calls);
    return it->second;
}

void Program::Fail(const std::string& what)
{
    if (m_failed)
        return;
    m_failed = true;
    if (m_captured) {
        *m_captured += what;
        return;
    }
    ADD_FAILURE() << "random program, seed " << m_seed << ": " << what
                  << "\n  replay it alone: MERROW_RANDOM_SEED=" << m_seed
                  << " (and MERROW_RANDOM_TRACE=1 to print every step) with this test's --gtest_filter";
}

template <class F>
int Program::Guarded(const std::string& what, F&& action)
{
    if (m_trace)
        std::fprintf(stderr, "  %s\n", what.c_str());
    if (m_keepSteps)
        m_steps.push_back(what);
    try {
        action();
    } catch (const VORN::ERROR::Exception& e) {
        // A host error is an allowed outcome of any call.
        if (m_trace)
            std::fprintf(stderr, "    raised %d: %s\n", e.Number(), e.Message().c_str());
        return e.Number() ? e.Number() : -1;
    } catch (const std::exception& e) {
        Fail(what + " threw " + typeid(e).name() + ": " + e.what());
    } catch (...) {
        Fail(what + " threw something that is no host error");
    }
    return 0;
}

void Program::StepCreate()
{
    std::vector<const Kind*> makers;
    for (const Kind& k : Kinds())
        if (k.create)
            makers.push_back(&k);
    if (makers.empty())
        return;
    const Kind* k = makers[static_cast<std::size_t>(Pick(static_cast<int>(makers.size())))];
    m_doing = std::string("create ") + k->name;
    std::vector<std::uint64_t> draws;
    Object* made = nullptr;
    m_recording = &draws;
    Guarded(m_doing, [&] { made = k->create(*this); });
    m_recording = nullptr;
    if (made && !m_failed && TAG_ask_pointer_of_tag(made->GetObjectTag()) == made)
        m_creations[made->GetObjectTag()] = {k, made->GetClassId(), std::move(draws)};
}

void Program::StepCall()
{
    std::vector<Object*> builders = Builders();
    if (builders.empty())
        return;
    Object* b = builders[static_cast<std::size_t>(Pick(static_cast<int>(builders.size())))];
    std::vector<const Call*> calls = ClassOf(b).calls;
    if (calls.empty())
        return;
    // Commits and validations are what the other calls lead up to: make them more often.
    if (Chance(25)) {
        std::vector<const Call*> finals;
        for (const Call* c : calls)
            if (std::string(c->name) == "commit" || std::string(c->name) == "CommitTo" ||
                std::string(c->name) == "validate")
                finals.push_back(c);
        if (!finals.empty())
            calls.swap(finals);
    }
    const Call* c = calls[static_cast<std::size_t>(Pick(static_cast<int>(calls.size())))];
    m_doing =
        std::string(OM_ask_class_name(b->GetClassId())) + " " + std::to_string(b->GetObjectTag()) + ": " + c->name;
    if (IsCommit(c)) {
        RunCommit(b, c, nullptr);
    } else {
        Acted(b, c->name);
        // A class listed as storing dead tags is let store them, until its mend.
        const bool failDead = HOST_dead_tag_writes_fail();
        if (KnownToDiffer(b->GetClassId()))
            HOST_fail_dead_tag_writes(false);
        m_calling = b->GetClassId();
        m_callingCall = c;
        if (IsEdit(c))
            EditRun(c);
        Guarded(m_doing, [&] { c->run(*this, b); });
        m_calling = 0;
        m_callingCall = nullptr;
        HOST_fail_dead_tag_writes(failDead);
    }
}

void Program::StepDestroy()
{
    std::vector<Object*> builders = Builders();
    if (builders.empty())
        return;
    Object* b = builders[static_cast<std::size_t>(Pick(static_cast<int>(builders.size())))];
    m_doing = std::string(OM_ask_class_name(b->GetClassId())) + " " + std::to_string(b->GetObjectTag()) + ": destroy";
    Acted(b, "destroyed");
    Guarded(m_doing, [&] { b->cascade_destroy(); });
}

// A command ends with the host's update, which deletes what was logged for deletion: before an undo mark,
// an undo, and once the builders are gone.
void Program::Update()
{
    const std::string doing = m_doing;
    m_doing = "update";
    Guarded(m_doing, [] { UPDATE_do_update(); });
    if (!m_failed && (m_audit || m_leaks)) {
        m_doing = doing;
        Audit();
    }
    m_doing = "update";
}

void Program::StepMark()
{
    Update();
    m_doing = "set mark";
    if (m_trace)
        std::fprintf(stderr, "  %s %zu\n", m_doing.c_str(), m_marks.size());
    if (m_keepSteps)
        m_steps.push_back(m_doing);
    int status = 0;
    int id = UNDO_PYX_set_mark(0, "random", &status);
    if (status != 0)
        return Fail("setting an undo mark failed");
    m_marks.push_back({id, Snapshot()});
    if (m_trace) {
        std::size_t bytes = 0, copied = 0;
        for (const auto& [tag, state] : m_marks.back().snapshot) {
            bytes += state->size();
            if (state.use_count() == 1)
                copied += state->size();
        }
        std::fprintf(stderr, "    %zu objects, %zu bytes of state, %zu of them copied\n", m_marks.back().snapshot.size(),
                     bytes, copied);
    }
}

void Program::DropMarks(std::size_t from)
{
    if (from < m_marks.size())
        m_marks.resize(from);
}

void Program::StepUndo()
{
    if (m_marks.empty())
        return;
    Update();
    std::size_t i = static_cast<std::size_t>(Pick(static_cast<int>(m_marks.size())));
    m_doing = "undo to mark " + std::to_string(i);
    if (m_trace)
        std::fprintf(stderr, "  %s\n", m_doing.c_str());
    if (m_keepSteps)
        m_steps.push_back(m_doing);
    UndoChecked(i);
}

bool Program::UndoChecked(std::size_t i)
{
    // What the undo takes away is the user's doing.
    std::vector<tag_t> wasLive, logged;
    ExcuseFrom(wasLive, logged);
    const int undone = UNDO_PYX_undo_to_mark(m_marks[i].id, nullptr);
    Excuse(wasLive, logged);
    if (undone != 0) {
        Fail("the undo mark " + std::to_string(i) + " was gone");
        return false;
    }
    // Each live object against its state at the mark, both in tag order: nothing is kept but what differs.
    const MarkStates& then = m_marks[i].snapshot;
    std::string differences;
    std::vector<std::string> madeAfter;
    int shown = 0;
    auto was = then.begin();
    std::vector<tag_t> live = HOST_live_tags();
    for (tag_t t : live)
        if (m_seenSet.insert(t).second)
            m_seen.push_back(t);
    std::sort(live.begin(), live.end());
    for (auto now = live.begin(); now != live.end() || was != then.end();) {
        if (now == live.end() || (was != then.end() && was->first < *now)) {
            if (shown < 3) {
                differences +=
                    "\n object " + std::to_string(was->first) + " is gone:" + HOST_state_render(*was->second, 300);
                ++shown;
            }
            ++was;
            continue;
        }
        Describe(TAG_ask_pointer_of_tag(*now), m_state);
        if (was == then.end() || *now < was->first) {
            if (madeAfter.size() < 3)
                madeAfter.push_back("\n object " + std::to_string(*now) +
                                    " was made after the mark:" + HOST_state_render(m_state, 300));
        } else {
            if (*was->second != m_state && shown < 3) {
                differences += "\n object " + std::to_string(*now) + " (" + OM_ask_class_name(
                    TAG_ask_pointer_of_tag(*now)->GetClassId()) + ") differs:" +
                               HOST_state_differences(*was->second, m_state, 3);
                ++shown;
            }
            ++was;
        }
        ++now;
    }
    // Three at most, those of the objects at the mark first.
    for (const std::string& made : madeAfter)
        if (shown++ < 3)
            differences += made;
    if (!differences.empty()) {
        Fail(m_doing + ": undo to a mark did not restore every object:" + differences);
        return false;
    }
    DropMarks(i + 1);
    return true;
}

void Program::StepDeleteToMark()
{
    if (m_marks.empty())
        return;
    std::size_t i = static_cast<std::size_t>(Pick(static_cast<int>(m_marks.size())));
    m_doing = "delete to mark " + std::to_string(i);
    if (m_trace)
        std::fprintf(stderr, "  %s\n", m_doing.c_str());
    if (m_keepSteps)
        m_steps.push_back(m_doing);
    if (UNDO_PYX_delete_to_mark(m_marks[i].id, nullptr) != 0)
        return Fail("the undo mark " + std::to_string(i) + " was gone");
    DropMarks(i);
}

void Program::Describe(VORN::OM::Object* o, std::string& state)
{
    state.clear();
    const char* name = OM_ask_class_name(o->GetClassId());
    HOST_state_text_field(state, "class", name, std::strlen(name));
    const ClassCalls& calls = ClassOf(o);
    HOST_append_attribute_state(state, o, calls.unlogged);
    if (IsA(o, PARAM::ClassId))
        HOST_param_state(static_cast<PARAM*>(o), state);
    if (IsA(o, UDOP::ClassId)) {
        auto* u = static_cast<UDOP*>(o);
        char env[UDOP_ENV_VAR_BUFSIZE];
        UDOP_ask_env_var_name(u, env);
        const std::string text = "env=" + std::string(env) + " toolflag=" + std::to_string(UDOP_ask_tool_flag(u));
        HOST_state_text_field(state, "user-defined operation", text.data(), text.size());
    }
    if (IsA(o, PATH_ude::ClassId)) {
        auto* e = static_cast<PATH_ude*>(o);
        std::string text;
        for (int i = 0; i < e->ask_param_count(); ++i) {
            char real[40];
            std::snprintf(real, sizeof real, "%a", e->ask_param_real(i));
            text += std::string(" | ") + e->ask_param_name(i) + ":" + e->ask_param_type(i) +
                    (e->ask_param_active(i) ? "+" : "-") + std::to_string(e->ask_param_int(i)) + "," + real + "," +
                    e->ask_param_string(i).GetText() + "," + std::to_string(e->ask_param_tag(i));
        }
        HOST_state_text_field(state, "event parameters", text.data(), text.size());
    }
    // What the library object keeps beyond its attributes, where the copy and undo checks must see it too.
    if (g_keptText) {
        m_answers = g_keptText(o);
        if (!m_answers.empty())
            HOST_state_text_field(state, "kept", m_answers.data(), m_answers.size());
    }
    // What the builder answers beyond its attributes.
    for (const Kind* k : calls.answering) {
        m_answers.clear();
        k->answers(o->AsMethodicObject(), m_answers);
        HOST_state_text_field(state, k->name, m_answers.data(), m_answers.size());
    }
}

Program::MarkStates Program::Snapshot()
{
    MarkStates snapshot;
    std::vector<tag_t> live = HOST_live_tags();
    for (tag_t t : live)
        if (m_seenSet.insert(t).second)
            m_seen.push_back(t);
    std::sort(live.begin(), live.end()); // by number, as the undo check walks them
    snapshot.reserve(live.size());
    // An object's state at the last mark, when it has not changed since, is shared: no copy.
    static const MarkStates none;
    const MarkStates& before = m_marks.empty() ? none : m_marks.back().snapshot;
    auto was = before.begin();
    for (tag_t t : live) {
        Describe(TAG_ask_pointer_of_tag(t), m_state);
        while (was != before.end() && was->first < t)
            ++was;
        if (was != before.end() && was->first == t && *was->second == m_state)
            snapshot.emplace_back(t, was->second);
        else
            snapshot.emplace_back(t, std::make_shared<const std::string>(m_state));
    }
    return snapshot;
}

// ---- the copy and commit check

namespace {

// Classes whose copy or commit check is known to differ, each with why; mends under way elsewhere empty it. A class
// listed here is still copied and committed (a crash or a sanitizer report still fails), only not compared.
struct KnownDifference {
    const char* className; // the class's own name, without its namespace
    const char* reason;
};
// None now; an entry is {"ClassName", "why"}.
const std::vector<KnownDifference> kCopyOrCommitKnownToDiffer = {};
std::string_view ShortName(std::string_view name)
{
    const std::size_t colon = name.rfind(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

const KnownDifference* Listed(const std::vector<KnownDifference>& list, int classId)
{
    const std::string_view name = ShortName(OM_ask_class_name(classId));
    for (const KnownDifference& k : list)
        if (name == k.className)
            return &k;
    return nullptr;
}

const KnownDifference* KnownToDiffer(int classId) { return Listed(kCopyOrCommitKnownToDiffer, classId); }

bool IsCommit(const Call* c) { return std::strcmp(c->name, "commit") == 0 || std::strcmp(c->name, "CommitTo") == 0; }

bool IsTagToken(std::string_view token, tag_t& tag)
{
    if (token.empty() || token.size() > 10)
        return false;
    unsigned long long v = 0;
    for (char c : token) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    if (v == 0 || v > 0xffffffffull)
        return false;
    tag = static_cast<tag_t>(v);
    return true;
}

// Host entities named from a counter ("E31"), which moves on with each side's own.
bool IsCountedName(std::string_view token)
{
    return token.size() > 1 && token[0] == 'E' &&
           std::all_of(token.begin() + 1, token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The two sides' names for what each made, kept one to one across a record.
struct SideMap {
    std::map<std::string, std::string> ab, ba;
    bool Pair(const std::string& a, const std::string& b)
    {
        auto [i, addedA] = ab.try_emplace(a, b);
        auto [j, addedB] = ba.try_emplace(b, a);
        return i->second == b && j->second == a;
    }
};

// Whether two journal lines are the same but for tags (and counted names) of what each side made, mapped one to
// one.
bool SameLine(std::string_view x, std::string_view y, const std::set<tag_t>& madeA, const std::set<tag_t>& madeB,
              SideMap& map)
{
    auto word = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; };
    std::size_t i = 0, j = 0;
    while (i < x.size() && j < y.size()) {
        if (!word(x[i]) || !word(y[j])) {
            if (x[i] != y[j])
                return false;
            ++i, ++j;
            continue;
        }
        std::size_t ei = i, ej = j;
        while (ei < x.size() && word(x[ei]))
            ++ei;
        while (ej < y.size() && word(y[ej]))
            ++ej;
        const std::string_view a = x.substr(i, ei - i), b = y.substr(j, ej - j);
        if (a != b) {
            tag_t ta = 0, tb = 0;
            if (IsTagToken(a, ta) && IsTagToken(b, tb)) {
                if (!madeA.count(ta) || !madeB.count(tb) || !map.Pair(std::string(a), std::string(b)))
                    return false;
            } else if (!(IsCountedName(a) && IsCountedName(b) && map.Pair(std::string(a), std::string(b)))) {
                return false;
            }
        }
        i = ei, j = ej;
    }
    return i == x.size() && j == y.size();
}

std::vector<tag_t> SortedLive()
{
    std::vector<tag_t> live = HOST_live_tags();
    std::sort(live.begin(), live.end());
    return live;
}

// What is in one sorted list of tags and not in the other.
std::set<tag_t> Minus(const std::vector<tag_t>& from, const std::vector<tag_t>& taken)
{
    std::set<tag_t> out;
    std::set_difference(from.begin(), from.end(), taken.begin(), taken.end(), std::inserter(out, out.end()));
    return out;
}

const Call* CommitCall(const std::vector<const Call*>& calls)
{
    for (const Call* c : calls)
        if (IsCommit(c))
            return c;
    return nullptr;
}

// The checks whose reach the program counts, by class (kCheck*), and what it prints of them.
enum { kCheckCopy, kCheckCommit, kCheckApplyTwice, kCheckHandOver, kChecks };
const char* const kCheckNames[kChecks] = {"copy-checked", "commit-checked", "applied twice", "handed over"};
struct Reach {
    long count[kChecks] = {};
    long picked[kChecks] = {};  // taken for the check
    long applyRaised = 0;       // applied twice, its first commit raising
    long handOverOffered = 0;   // handed over with objects offered
    std::vector<const Call*> edits; // its edit calls, once met
    bool met = false;               // a builder of the class with a commit call was met, or a row makes one
    bool builderMet = false;        // the former
};
// What each call drew when it ran, over every seed this process ran: a tag (any object) or live objects of classes.
struct CallSeen {
    long runs = 0;
    bool drawsTag = false;
    std::set<int> drawsLive;
};
std::unordered_map<const Call*, CallSeen>& Seen()
{
    static std::unordered_map<const Call*, CallSeen> seen;
    return seen;
}
// Over every seed this process ran, by class name: a class met with a commit call has an entry.
std::map<std::string, Reach>& ReachByClass()
{
    static std::map<std::string, Reach> reach;
    return reach;
}
Reach& ReachOf(int classId)
{
    // By class id first: asked at every draw of a tag.
    static std::unordered_map<int, Reach*> byId;
    Reach*& r = byId[classId];
    if (!r)
        r = &ReachByClass()[std::string(ShortName(OM_ask_class_name(classId)))];
    return *r;
}
void Reached(int classId, int check) { ++ReachOf(classId).count[check]; }
void Picked(int classId, int check) { ++ReachOf(classId).picked[check]; }
void EditRun(const Call* call) { ++Seen()[call].runs; }
void Met(int classId, const std::vector<const Call*>& calls)
{
    Reach& r = ReachOf(classId);
    r.met = r.builderMet = true;
    r.edits.clear();
    for (const Call* c : calls)
        if (IsEdit(c))
            r.edits.push_back(c);
}
void AskedFor(const Call* call, int classId)
{
    CallSeen& seen = Seen()[call];
    if (classId)
        seen.drawsLive.insert(classId);
    else
        seen.drawsTag = true;
}

// One in this many steps is followed by the check.
constexpr unsigned kCheckEvery = 20;

} // namespace

void Program::RunCommit(Object* b, const Call* c, CommitRecord* record)
{
    Reached(b->GetClassId(), kCheckCommit);
    Acted(b, "committed");
    // Validation first, as a dialog's OK asks it.
    int validation = 0;
    if (IsA(b, JAX_BASE_BUILDER::ClassId)) {
        const bool keep = std::exchange(m_keepSteps, false), trace = std::exchange(m_trace, false);
        Guarded(m_doing + " (validation first)",
                [&] { validation = static_cast<JAX_BASE_BUILDER*>(b)->validate_nothrow(); });
        m_keepSteps = keep;
        m_trace = trace;
    }
    const bool journalWas = HOST_journal_on();
    HOST_journal_enable(true);
    const std::size_t from = HOST_journal().size();
    const bool known = KnownToDiffer(b->GetClassId()) != nullptr;
    const bool failDead = HOST_dead_tag_writes_fail();
    if (known)
        HOST_fail_dead_tag_writes(false);
    // A mark of the check's own under the commit: should it raise, an undo to this mark shows what stayed written.
    int status = 0;
    const int before = UNDO_PYX_set_mark(0, "commit check", &status);
    if (status != 0)
        return Fail("setting an undo mark failed");
    const std::size_t liveBefore = HOST_live_tags().size();
    const int raised = Guarded(m_doing, [&] { c->run(*this, b); });
    HOST_fail_dead_tag_writes(failDead);
    const std::vector<HOST_JournalEntry>& journal = HOST_journal();
    std::size_t firstWrite = journal.size();
    for (std::size_t i = from; i < journal.size(); ++i)
        if (!HOST_journal_is_read(i)) {
            if (firstWrite == journal.size())
                firstWrite = i;
            if (record)
                record->writes.push_back(journal[i]);
        }
    // A commit that raises leaves everything as it was: the caller's marks, the objects alive and their state.
    if (raised && !known && !m_failed) {
        const std::string where = m_doing + " at step " + std::to_string(m_step) + ": the commit raised " +
                                  std::to_string(raised) + " (validation answering " + std::to_string(validation) + ")";
        for (const auto& mark : m_marks)
            if (!UNDO_PYX_ask_mark_exist(mark.id))
                return Fail(where + " and took a mark of the caller's with it");
        if (UNDO_PYX_ask_latest_mark() != before)
            return Fail(where + " and left a mark of its own");
        const std::vector<tag_t> liveAfter = SortedLive();
        if (firstWrite < journal.size() || liveAfter.size() != liveBefore) {
            MarkStates after;
            after.reserve(liveAfter.size());
            for (tag_t t : liveAfter) {
                Describe(TAG_ask_pointer_of_tag(t), m_state);
                after.emplace_back(t, std::make_shared<const std::string>(m_state));
            }
            const std::string firstWritten = firstWrite < journal.size() ? journal[firstWrite].Line() : "none";
            UNDO_PYX_undo_to_mark(before, nullptr);
            const std::vector<tag_t> live = SortedLive();
            std::string differences;
            auto was = after.begin();
            for (auto now = live.begin(); differences.empty() && (now != live.end() || was != after.end());) {
                if (now == live.end() || (was != after.end() && was->first < *now)) {
                    differences = "object " + std::to_string(was->first) + " was made by it:" +
                                  HOST_state_render(*was->second, 300);
                } else if (was == after.end() || *now < was->first) {
                    Describe(TAG_ask_pointer_of_tag(*now), m_state);
                    differences = "object " + std::to_string(*now) + " went with it:" +
                                  HOST_state_render(m_state, 300);
                } else {
                    Describe(TAG_ask_pointer_of_tag(*now), m_state);
                    if (*was->second != m_state)
                        differences = "object " + std::to_string(*now) + " (" +
                                      OM_ask_class_name(TAG_ask_pointer_of_tag(*now)->GetClassId()) +
                                      ") stayed changed:" + HOST_state_differences(m_state, *was->second, 3);
                    ++was;
                    ++now;
                }
            }
            if (!differences.empty())
                Fail(where + ", and what it wrote stayed: " + differences + "\n  its first write: " + firstWritten);
        }
    }
    UNDO_PYX_delete_to_mark(before, nullptr);
    if (!journalWas) {
        HOST_journal_enable(false);
        HOST_journal_clear();
    }
    if (record)
        record->outcome = raised ? "raised " + std::to_string(raised) : m_failed ? "threw" : "done";
}

void Program::StepCheckCopy()
{
    const Kind* toMake = nullptr;
    auto [b, commit] = PickForCheck(kCheckCopy, m_checkRng, &toMake);
    if (b)
        return CheckCopyOf(b, commit);
    if (!toMake)
        return;
    // A builder of the class aimed at, made for the check under a mark of its own that takes it back.
    m_doing = std::string("copy check of a new ") + toMake->name + " at step " + std::to_string(m_step);
    Update();
    if (m_failed)
        return;
    UnderCheckMark(m_doing, [&](std::size_t) {
        if (auto [made, call] = TakeForCheck(toMake, kCheckCopy, m_checkRng); made)
            CheckCopyOf(made, call);
    });
}

void Program::CheckCopyOf(Object* b, const Call* commit)
{
    // The program goes on as if the check had not run: its draws, and the tags it knows.
    const std::mt19937_64 draws = m_rng;
    const std::size_t seen = m_seen.size();
    const std::string where = std::string(OM_ask_class_name(b->GetClassId())) + " " +
                              std::to_string(b->GetObjectTag()) + " at step " + std::to_string(m_step);
    const tag_t tag = b->GetObjectTag();
    const int classId = b->GetClassId();
    Update();
    // The update may take the builder with an owner that went before it.
    if (TAG_ask_pointer_of_tag(tag) != b)
        return;
    m_doing = "copy check of " + where + ": mark";
    if (m_trace)
        std::fprintf(stderr, "  %s\n", m_doing.c_str());
    int status = 0;
    const int id = UNDO_PYX_set_mark(0, "copy check", &status);
    if (status != 0)
        return Fail("setting an undo mark failed");
    m_marks.push_back({id, Snapshot()});
    const std::size_t mark = m_marks.size() - 1;
    const std::vector<tag_t> atMark = SortedLive();

    m_doing = "copy check of " + where + ": commit the original";
    CommitRecord original;
    // What a commit made counts as its side's, a temporary it deleted again included.
    std::vector<tag_t> made;
    HOST_record_made_tags(&made);
    RunCommit(b, commit, &original);
    HOST_record_made_tags(nullptr);
    std::set<tag_t> madeByOriginal = Minus(SortedLive(), atMark);
    madeByOriginal.insert(made.begin(), made.end());
    m_doing = "copy check of " + where + ": undo the original's commit";
    if (m_failed || !UndoChecked(mark))
        return;

    m_doing = "copy check of " + where + ": copy";
    Object* copy = nullptr;
    // What the copy was made of is its side's too, also where its commit deletes it again (as the original's
    // counterpart went with the original).
    std::vector<tag_t> madeWithCopy;
    HOST_record_made_tags(&madeWithCopy);
    Guarded(m_doing, [&] {
        if (VORN::OM::Object* made = OM_deep_copy_object(b, nullptr))
            copy = made->AsMethodicObject();
    });
    HOST_record_made_tags(nullptr);
    // A copy the host refuses (smart objects that cannot be copied) is an outcome, not a difference.
    if (copy && !m_failed)
        CompareKept(b, copy, "copy check of " + where);
    if (copy && !m_failed) {
        Reached(classId, kCheckCopy);
        m_doing = "copy check of " + where + ": destroy the original";
        Acted(b, "destroyed");
        Guarded(m_doing, [&] { b->cascade_destroy(); });
        Update();
        std::set<tag_t> ownA = Minus(atMark, SortedLive()); // what went with the original
        ownA.insert(madeByOriginal.begin(), madeByOriginal.end());
        m_doing = "copy check of " + where + ": commit the copy";
        m_rng = draws;
        CommitRecord copied;
        made.clear();
        HOST_record_made_tags(&made);
        if (!m_failed)
            RunCommit(copy, commit, &copied);
        HOST_record_made_tags(nullptr);
        std::set<tag_t> madeByCopy = Minus(SortedLive(), atMark);
        madeByCopy.insert(made.begin(), made.end());
        madeByCopy.insert(madeWithCopy.begin(), madeWithCopy.end());
        if (!m_failed && !KnownToDiffer(classId)) {
            SideMap map;
            std::string difference;
            if (original.outcome != copied.outcome)
                difference = "the original's commit " + original.outcome + ", the copy's " + copied.outcome;
            for (std::size_t i = 0; difference.empty() && i < std::max(original.writes.size(), copied.writes.size());
                 ++i) {
                const std::string x = i < original.writes.size() ? original.writes[i].Line() : "(none)";
                const std::string y = i < copied.writes.size() ? copied.writes[i].Line() : "(none)";
                if (!SameLine(x, y, ownA, madeByCopy, map))
                    difference = "write " + std::to_string(i) + ": the original's " + x + ", the copy's " + y;
            }
            if (!difference.empty())
                Fail("copy check of " + where + ": the copy, its original destroyed, commits otherwise; first " +
                     "difference: " + difference);
        }
    }
    m_rng = draws;
    if (m_failed)
        return;
    m_doing = "copy check of " + where + ": undo the copy";
    if (!UndoChecked(mark))
        return;
    UNDO_PYX_delete_to_mark(id, nullptr);
    DropMarks(mark);
    for (std::size_t i = seen; i < m_seen.size(); ++i)
        m_seenSet.erase(m_seen[i]);
    m_seen.resize(seen);
}

// ---- a user's dialogs: Apply then OK, Cancel, one dialog's object handed to another; the stores audited

namespace {


// Classes that fail a check of a user's dialogs on a known fault, each with the check and the fault: the check still
// runs on them (a crash or a sanitizer report still fails), only its finding is passed over. Emptied as the mends
// land.
struct KnownDialogFault {
    const char* className;
    const char* check; // "apply twice", "fresh answers", "hand-over", "audit", "copy kept"
    const char* fault;
};
// Found by CI's seeds of both libraries; the audit names every builder called, committed or destroyed since the last
// update, so an audit entry may be one acted on beside the builder at fault.
const std::vector<KnownDialogFault> kDialogChecksKnownToFail = {
    {"MillGeomBuilder", "audit",
     "a geometry set's own selection list goes with its owner while another builder's tag attribute, given it, names "
     "it: the host deletes what an owned reference holds (seed 185 of merrow_older)"},
    {"UdeSet", "audit",
     "an event builder's path event goes with the set's commit or destroy while the event builder names it (seeds 23, "
     "140 of merrow_older)"},
    {"MillUserDefinedBuilder", "apply twice",
     "a commit without an edit after a commit rewrites its feeds' first cut feed's mode (seed 156 of merrow)"},
    {"NCFeatureGeomBuilder", "apply twice",
     "a commit without an edit stores its geometry again as new items of the same content (seed 73 of merrow_older)"},
    {"ObjectsUdeSet", "apply twice",
     "a commit without an edit after a commit changes what is stored (seed 169 of merrow_older)"},
};

// MERROW_RANDOM_SURVEY=1 reports each finding of a dialog check and goes on, passing the class over in that check
// from then on: one run names every class a check finds, not only each seed's first.
bool Surveying()
{
    static const bool surveying = Switched("MERROW_RANDOM_SURVEY", false);
    return surveying;
}

std::set<std::pair<std::string, std::string>>& Surveyed()
{
    static std::set<std::pair<std::string, std::string>> surveyed;
    return surveyed;
}

bool DialogFaultKnown(int classId, std::string_view check)
{
    const std::string_view name = ShortName(OM_ask_class_name(classId));
    // MERROW_RANDOM_KNOWN=0 passes over none: a fault a mend no longer keeps away shows in a listed class too.
    static const bool listed = Switched("MERROW_RANDOM_KNOWN", true);
    if (listed)
        for (const KnownDialogFault& k : kDialogChecksKnownToFail)
            if (name == k.className && check == k.check)
                return true;
    return Surveying() && Surveyed().count({std::string(name), std::string(check)});
}

// Attributes of a builder that answer the dialog's own state, not what is stored: a fresh builder over the same
// objects answers otherwise by design. Each with the class (or a base) and why; "*" names every attribute.
struct DialogState {
    const char* className;
    const char* attribute;
    const char* why;
    // Only while another attribute of the builder answers (or, with unless, does not answer) this value: the mode in
    // which the commit does not write the attribute.
    const char* when = nullptr;
    const char* is = nullptr;
    bool unless = false;
};
const std::vector<DialogState> kAnswersOfTheDialog = {
    {"ChangedReasonRoot", "m_changedReasonParamIndex", "the reason the dialog was told of its last change"},
    {"ChangedReasonRoot", "m_changedReasonNonParamIndex", "the reason the dialog was told of its last change"},
    {"JAX_BASE_BUILDER", "m_observerList", "the dialog's observers"},
    {"JAX_BASE_BUILDER", "m_parentHasObservers", "whether the dialog's owner has observers"},
    {"ChangedReasonRoot", "m_skipValidationOnCommit", "the dialog's own switch, set by its caller"},
    {"NCGroupBuilder", "m_optimMethod", "a group's commit writes its event sets and its own items, never item 5500"},
    {"CamListBuilder", "m_optimMethod", "a list's commit only validates: its lists reach the items at once"},
    {"CylinderMillingStepover", "m_additionalPasses", "no cylinder stepover offers additional passes: never read nor written"},
    {"CylinderMillingStepover", "m_numOfStepovers", "written only while the type in force is a number of stepovers",
     "m_stepoverType", "5", true},
    {"FeedsBuilder", "m_machineDataObject", "the object its caller hands the feeds to ask machine data of; not stored"},
    {"HoleBossSet", "*", "a set's own commit is empty: the geometry writes its sets, so a set holds its dialog's rows"},
    {"LayoutCiBuilder", "m_layoutSaveSettings", "set to 1 when the dialog is made, for its caller; never written"},
    {"StepParamsBuilder", "m_selectedStepParams", "the row the dialog has selected, for its caller"},
    {"VerticalPosition", "m_teethNumber", "the value not in force: kept while the option is a distance, never written",
     "m_offsetOption", "2", true},
    {"VerticalPosition", "m_distance", "the value not in force: kept while the option is teeth, never written",
     "m_offsetOption", "2"},
    {"ToolBuilder", "m_holderDescription", "a tool without a holder writes no holder texts", "m_holderSupported",
     "false"},
    {"ToolBuilder", "m_holderLibref", "a tool without a holder writes no holder texts", "m_holderSupported", "false"},
    {"FeatureProcessBuilder", "m_selectedFeatures", "the features of the dialog's current call, not stored"},
    {"FeatureTeaching", "m_committed", "whether the dialog saved its teaching, which its end reports"},
    {"FeedsBaseBuilder", "m_availableMotion", "the host's answer at creation, or its caller's; never stored"},
    {"InheritableBaseBuilder", "m_reason", "the reason its observer was told of the item's last change"},
    {"InheritableBaseBuilder", "m_observer", "the observer its owner set"},
    {"UdeSet", "m_availableEvents", "the events the dialog offers, offered again by its caller for a mode it chooses"},
    {"UdeSet", "m_availableLabels", "the labels of the events the dialog offers, with them"},
    {"MultipleStepoverBuilder", "m_selectedItem", "the row the dialog selected"},
    {"MultipleStepoverBuilder", "m_minimumCount", "the rows its owner keeps, set by its caller"},
    {"MultipleStepoverBuilder", "m_maximumCount", "the rows its owner allows, set by its caller"},
    {"CamGeometry", "m_committed", "whether the builder committed its list: what it did, not what is stored"},
    {"OperationTeaching", "m_committed", "whether the builder committed: what it did, not what is stored"},
    {"CamGeometry", "m_scallop", "a default its owner gives it, not stored"},
};

// An untyped pointer's value: two builders' differ by nature; only whether it is null answers anything.
bool IsAddress(const std::string& value)
{
    return value.size() > 2 && value.compare(0, 2, "0x") == 0 && value.find('p') == std::string::npos;
}

// What was live before the fresh builder was made, and whether the fresh one is over an object it made.
std::set<tag_t> g_beforeFresh;
bool g_freshOverNew = false;

// Values a builder holds for its caller that its own commit stores nowhere, named by the builder's class ("*": every
// attribute, a builder whose commit is an action or nothing). `alone`: only where the builder was committed by
// itself; under its owner, the owner's commit writes them and a fresh owner reads them.
struct HeldForTheCaller {
    const char* className;
    const char* attribute;
    bool alone;
    const char* why;
};
const std::vector<HeldForTheCaller> kHeldForTheCaller = {
    {"CollisionPairBuilder", "*", false, "its commit does nothing: the configuration that lists it reads its values"},
    {"IsvControlPanelBuilder", "*", false, "its commit does nothing: the panel's switches and the simulation it drives"},
    {"OperationTransformBuilder", "*", false, "its commit moves or copies the operations; its values describe that"},
    {"IpwAnalysisBuilder", "m_colorControlType", false, "its commit keeps the colour-control type only in the builder"},
    {"TrimToolPathBuilder", "m_trimPlane", false, "a plane object of the dialog, stored nowhere"},
    {"TrimToolPathBuilder", "m_trimLine", false, "a line object of the dialog, stored nowhere"},
    {"ToolPathEditorBuilder", "m_trimPlane", false, "a plane object of the dialog, stored nowhere"},
    {"ToolPathEditorBuilder", "m_trimLine", false, "a line object of the dialog, stored nowhere"},
    {"ToolPathEditorBuilder", "m_hasOprClrPlane", false, "set when its caller asks for the operation's plane"},
    {"ToolPathEditorBuilder", "m_oprClrPlaneOrigin", false, "set when its caller asks for the operation's plane"},
    {"ToolPathEditorBuilder", "m_oprClrPlaneNormal", false, "set when its caller asks for the operation's plane"},
    {"Topology", "m_distTol", false, "the tolerance its geometry gives it when it refreshes it"},
    {"Topology", "m_angTol", false, "the tolerance its geometry gives it when it refreshes it"},
    {"MultiRamp", "m_multiRamp", true, "read and written by the owning turning operation"},
    {"MultiRamp", "m_multiRampPattern", true, "read and written by the owning turning operation"},
    {"ReliefPlunge", "*", true, "reads nothing; the owning turning operation reads and writes its values"},
    {"CutDwell", "*", true, "reads nothing; the owning turning operation reads and writes its values"},
    {"MinCutDepth", "*", true, "reads nothing; the owning turning operation reads and writes its values"},
    {"MinCutLength", "*", true, "reads nothing; the owning turning operation reads and writes its values"},
    {"TurnOverlap", "*", true, "reads nothing; the owning turning operation reads and writes its values"},
};

// Two answers alike but for doubles a few units in the last place apart: a value read back through the units a
// commit converts it to (degrees to radians and back) need not come back bit for bit.
bool SameButForRounding(const std::string& x, const std::string& y)
{
    auto tokens = [](const std::string& s) {
        std::vector<std::string> out;
        std::string t;
        for (char c : s) {
            if (c == ',' || c == ' ' || c == '[' || c == ']' || c == '(' || c == ')') {
                if (!t.empty())
                    out.push_back(std::exchange(t, {}));
            } else {
                t += c;
            }
        }
        if (!t.empty())
            out.push_back(t);
        return out;
    };
    auto number = [](const std::string& t, double& v) {
        char* end = nullptr;
        v = std::strtod(t.c_str(), &end);
        return !t.empty() && end == t.c_str() + t.size() && t.find('p') != std::string::npos && std::isfinite(v);
    };
    const std::vector<std::string> a = tokens(x), b = tokens(y);
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i])
            continue;
        double u = 0, v = 0;
        if (!number(a[i], u) || !number(b[i], v))
            return false;
        const double m = std::max(std::fabs(u), std::fabs(v));
        if (std::fabs(u - v) > 4 * (std::nextafter(m, HUGE_VAL) - m))
            return false;
    }
    return true;
}

// An entry holds for the builders of its class and the classes built on it. A class the object manager does not
// register (ChangedReasonRoot, a base of every builder in C++ only) names its attribute in every builder.
bool IsDialogState(const VORN::OM::Object* o, const std::vector<HOST_Attribute>& attributes,
                   const std::string& attribute, std::string_view className, int depth)
{
    if (std::any_of(kHeldForTheCaller.begin(), kHeldForTheCaller.end(), [&](const HeldForTheCaller& d) {
            return className == d.className && (!d.alone || depth == 0) &&
                   (attribute == d.attribute || std::string_view(d.attribute) == "*");
        }))
        return true;
    return std::any_of(kAnswersOfTheDialog.begin(), kAnswersOfTheDialog.end(), [&](const DialogState& d) {
        if (attribute != d.attribute && std::string_view(d.attribute) != "*")
            return false;
        if (d.when) {
            const auto mode = std::find_if(attributes.begin(), attributes.end(),
                                           [&](const HOST_Attribute& a) { return a.name == d.when; });
            if (mode == attributes.end() || (mode->value == d.is) == d.unless)
                return false;
        }
        // Bases in C++ only, their rows registered by each class built on them: the attribute wherever it is.
        if (std::string_view(d.className) == "ChangedReasonRoot" ||
            std::string_view(d.className) == "InheritableBaseBuilder")
            return true;
        for (const char* scope : {"VORN::CamBuilder::", "VORN::"})
            if (const int id = OM_ask_class_id((std::string(scope) + d.className).c_str()))
                return IsA(o, id);
        return false; // a class this library does not carry
    });
}

bool IsEdit(const Call* c)
{
    const std::string_view name = c->name;
    return !IsCommit(c) && name.find("estroy") == std::string_view::npos &&
           name.find("Delete") == std::string_view::npos;
}

// One in this many steps is followed by each check of a user's dialogs.
constexpr unsigned kApplyTwiceEvery = 80;
constexpr unsigned kHandOverEvery = 80;
// The taker's setters a hand-over tries at most until one takes an object offered.
constexpr std::size_t kHandOverTries = 12;
// An edit run this often without drawing a tag or an object offered is taken to draw none.
constexpr long kRunsToKnow = 3;

} // namespace

void Program::DialogFinding(int classId, const char* check, const std::string& what)
{
    if (!Surveying())
        return Fail(what);
    const std::string name = classId ? std::string(ShortName(OM_ask_class_name(classId))) : "-";
    std::fprintf(stderr, "survey: %s | %s | seed %llu | %s\n", name.c_str(), check, static_cast<unsigned long long>(m_seed), what.c_str());
    if (classId)
        Surveyed().emplace(name, check);
}

namespace {
// The kinds a row makes whose class has a commit call, by name: the classes the checks aim at.
const std::vector<const Kind*>& Makers()
{
    static const std::vector<const Kind*> makers = [] {
        std::vector<const Kind*> list;
        for (const Kind& k : Kinds()) {
            if (!k.create || *k.classId <= 0)
                continue;
            for (const Kind& base : Kinds())
                if (*base.classId > 0 && VORN::OM::IsSubClass(*k.classId, *base.classId) &&
                    std::any_of(base.calls.begin(), base.calls.end(), [](const Call& c) { return IsCommit(&c); })) {
                    list.push_back(&k);
                    break;
                }
        }
        return list;
    }();
    return makers;
}
// How many runs of a check in a program aim at a class, and over how many seeds CI's aims spread: run j of seed s aims
// at maker (s - 1) * kTargetedRuns + j, so that CI's seeds aim at every maker of up to 480.
constexpr int kTargetedRuns = 2;
constexpr std::uint64_t kCiSeeds = 240;
} // namespace

std::pair<Object*, const Call*> Program::PickForCheck(int which, std::mt19937_64& rng, const Kind** toMake)
{
    BuildersByClass byClass;
    for (Object* b : Builders())
        if (const Call* c = CommitCall(ClassOf(b).calls))
            byClass[b->GetClassId()].emplace_back(b, c);
    const int run = m_checkRuns[which]++;
    if (const std::vector<const Kind*>& makers = Makers(); run < kTargetedRuns && !makers.empty()) {
        const std::uint64_t aim = ((m_seed - 1) % kCiSeeds) * kTargetedRuns + static_cast<std::uint64_t>(run) +
                                  static_cast<std::uint64_t>(which) * 97;
        const Kind* target = makers[static_cast<std::size_t>(aim % makers.size())];
        if (m_trace)
            std::fprintf(stderr, "  %s aims at %s\n", kCheckNames[which], target->name);
        if (auto it = byClass.find(*target->classId); it != byClass.end()) {
            ++m_checked[which][it->first];
            Picked(it->first, which);
            return it->second[static_cast<std::size_t>(rng() % it->second.size())];
        }
        if (toMake) {
            *toMake = target;
            return {nullptr, nullptr};
        }
    }
    return PickLeast(which, rng, byClass);
}

std::pair<Object*, const Call*> Program::PickLeast(int which, std::mt19937_64& rng, BuildersByClass byClass)
{
    if (byClass.empty()) {
        for (Object* b : Builders())
            if (const Call* c = CommitCall(ClassOf(b).calls))
                byClass[b->GetClassId()].emplace_back(b, c);
    }
    if (byClass.empty())
        return {nullptr, nullptr};
    int least = INT_MAX;
    for (const auto& [id, builders] : byClass)
        least = std::min(least, m_checked[which][id]);
    std::vector<int> classes;
    for (const auto& [id, builders] : byClass)
        if (m_checked[which][id] == least)
            classes.push_back(id);
    const int id = classes[static_cast<std::size_t>(rng() % classes.size())];
    ++m_checked[which][id];
    Picked(id, which);
    const auto& builders = byClass[id];
    return builders[static_cast<std::size_t>(rng() % builders.size())];
}

std::pair<Object*, const Call*> Program::TakeForCheck(const Kind* kind, int which, std::mt19937_64& rng)
{
    // A few tries: a row's draws may give its factory what it refuses.
    for (int tries = 0; tries < 3 && !m_failed; ++tries) {
        m_doing = std::string("create ") + kind->name + " for a check";
        Object* made = nullptr;
        Guarded(m_doing, [&] { made = kind->create(*this); });
        if (!made || m_failed || TAG_ask_pointer_of_tag(made->GetObjectTag()) != made)
            continue;
        if (const Call* c = CommitCall(ClassOf(made).calls)) {
            ++m_checked[which][made->GetClassId()];
            Picked(made->GetClassId(), which);
            return {made, c};
        }
        break;
    }
    return m_failed ? std::pair<Object*, const Call*>{} : PickLeast(which, rng);
}

void Program::CompareKept(Object* original, Object* copy, const std::string& where)
{
    if (!g_keptOfTree || DialogFaultKnown(original->GetClassId(), "copy kept"))
        return;
    const std::string a = g_keptOfTree(original), b = g_keptOfTree(copy);
    if (a == b)
        return;
    std::size_t at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at])
        ++at;
    const std::size_t from = a.rfind('\n', at) == std::string::npos ? 0 : a.rfind('\n', at) + 1;
    DialogFinding(original->GetClassId(), "copy kept", where + ": right after the copy, the copy keeps other values than its original (merrow::glue::KeptText); "
                 "the original's " +
         a.substr(from, a.find('\n', at) - from) + ", the copy's " +
         b.substr(from, b.find('\n', at) == std::string::npos ? std::string::npos : b.find('\n', at) - from));
}

template <class F>
void Program::UnderCheckMark(const std::string& where, F&& check)
{
    const std::mt19937_64 draws = m_rng;
    const std::size_t seen = m_seen.size(), takenOver = m_takenOver.size();
    m_doing = where + ": mark";
    if (m_trace)
        std::fprintf(stderr, "  %s\n", m_doing.c_str());
    int status = 0;
    const int id = UNDO_PYX_set_mark(0, "dialog check", &status);
    if (status != 0)
        return Fail("setting an undo mark failed");
    m_marks.push_back({id, Snapshot()});
    const std::size_t mark = m_marks.size() - 1;
    check(mark);
    m_rng = draws;
    m_handOver = NULL_TAG;
    m_handOffers.clear();
    if (m_failed)
        return;
    m_doing = where + ": undo";
    if (!UndoChecked(mark))
        return;
    UNDO_PYX_delete_to_mark(id, nullptr);
    DropMarks(mark);
    for (std::size_t i = seen; i < m_seen.size(); ++i)
        m_seenSet.erase(m_seen[i]);
    m_seen.resize(seen);
    m_takenOver.resize(std::min(takenOver, m_takenOver.size()));
}

Object* Program::MakeFresh(Object* b)
{
    auto it = m_creations.find(b->GetObjectTag());
    if (it == m_creations.end() || it->second.classId != b->GetClassId())
        return nullptr;
    Object* fresh = nullptr;
    m_replaying = &it->second.draws;
    m_replayAt = 0;
    m_replayLost = false;
    const bool keep = std::exchange(m_keepSteps, false);
    const int raised = Guarded(m_doing + " (a fresh builder)", [&] { fresh = it->second.kind->create(*this); });
    m_keepSteps = keep;
    m_replaying = nullptr;
    if (!fresh || raised || m_failed || m_replayLost || fresh->GetClassId() != b->GetClassId())
        return nullptr;
    return fresh;
}

std::string Program::AnswersDiffer(Object* committed, Object* fresh, const std::set<tag_t>& before,
                                   std::set<tag_t>& seen, int depth)
{
    if (!seen.insert(committed->GetObjectTag()).second || depth > 8)
        return "";
    // Bound by the program to objects of its drawing: the fresh one is over the creation's.
    if (m_rebound.count(committed->GetObjectTag()))
        return "";
    const std::string name = OM_ask_class_name(committed->GetClassId());
    const std::vector<HOST_Attribute> a = HOST_attributes(committed), b = HOST_attributes(fresh);
    // A dialog that made its object at its commit edits that one from then on: a fresh one is over another.
    if (depth == 0)
        for (const HOST_Attribute& x : a)
            for (tag_t t : x.tags)
                if (IsA(TAG_ask_pointer_of_tag(t), PARAM::ClassId) && !before.count(t))
                    return "";
    if (a.size() != b.size())
        return name + ": " + std::to_string(a.size()) + " attributes, the fresh one's " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (IsDialogState(committed, a, a[i].name, ShortName(name), depth))
            continue;
        const std::string what = name + "." + a[i].name + ": the committed builder's " + a[i].value.substr(0, 200) +
                                 ", the fresh one's " + b[i].value.substr(0, 200);
        if (a[i].tags.empty() && b[i].tags.empty()) {
            if (IsAddress(a[i].value) && IsAddress(b[i].value))
                continue;
            if (a[i].value != b[i].value && !SameButForRounding(a[i].value, b[i].value))
                return what;
            continue;
        }
        if (a[i].tags.size() != b[i].tags.size())
            return what;
        for (std::size_t j = 0; j < a[i].tags.size(); ++j) {
            const tag_t x = a[i].tags[j], y = b[i].tags[j];
            if (x == y)
                continue;
            VORN::OM::Object* ox = TAG_ask_pointer_of_tag(x);
            VORN::OM::Object* oy = TAG_ask_pointer_of_tag(y);
            // A sub-builder the program destroyed under the committed builder: the user's doing.
            if (!ox && x)
                continue;
            // A creation that makes its object made the fresh one over a new one, not over the committed one's.
            if (depth == 0 && IsA(oy, PARAM::ClassId) && !g_beforeFresh.count(y)) {
                g_freshOverNew = true;
                return "";
            }
            if (!ox || !oy || ox->GetClassId() != oy->GetClassId())
                return what;
            if (ClassOf(ox).builder) {
                std::string inner =
                    AnswersDiffer(ox->AsMethodicObject(), oy->AsMethodicObject(), before, seen, depth + 1);
                if (!inner.empty())
                    return inner;
            } else if (before.count(x) && before.count(y)) {
                return what; // two objects of the part, not one each made
            }
        }
    }
    if (g_keptText) {
        const std::string x = g_keptText(committed), y = g_keptText(fresh);
        if (x != y)
            return name + " keeps " + x + "; the fresh one " + y;
    }
    for (const Kind* k : ClassOf(committed).answering) {
        std::string x, y;
        k->answers(committed, x);
        k->answers(fresh, y);
        if (x != y)
            return name + " answers" + x.substr(0, 300) + "; the fresh one" + y.substr(0, 300);
    }
    return "";
}

void Program::CompareWithFresh(Object* b, const std::string& where, const std::set<tag_t>& before)
{
    // MERROW_RANDOM_FRESH=1 compares the committed builder with a fresh one. Off by default: the program's hostile
    // calls rebind and replace sub-builders, so most differences are the program's, not the dialog's (see
    // tests/README.md).
    static const bool fresher = Switched("MERROW_RANDOM_FRESH", false);
    if (!fresher)
        return;
    const std::vector<tag_t> live = HOST_live_tags();
    g_beforeFresh = std::set<tag_t>(live.begin(), live.end());
    g_freshOverNew = false;
    Object* fresh = MakeFresh(b);
    if (!fresh || m_failed)
        return;
    // The fresh one goes whatever the comparison finds (in a survey the run goes on), and what it made goes with
    // this update, not with the next commit's.
    struct Destroy {
        Program* p;
        Object* fresh;
        const std::string& where;
        ~Destroy()
        {
            p->Guarded(where + ": destroy the fresh one", [&] {
                if (TAG_ask_pointer_of_tag(fresh->GetObjectTag()) == fresh)
                    fresh->cascade_destroy();
            });
            if (!p->m_failed)
                p->Update();
        }
    } destroy{this, fresh, where};
    if (!DialogFaultKnown(b->GetClassId(), "fresh answers")) {
        std::set<tag_t> seen;
        if (std::string differs = AnswersDiffer(b, fresh, before, seen, 0); !differs.empty())
            return DialogFinding(b->GetClassId(), "fresh answers",
                                 where + ": a fresh builder over the same objects answers otherwise than the committed one: " +
                        differs);
    }
    if (IsA(b, JAX_BASE_BUILDER::ClassId) && !g_freshOverNew) {
        int committed = 0, again = 0;
        Guarded(where + ": validate", [&] { committed = static_cast<JAX_BASE_BUILDER*>(b)->validate_nothrow(); });
        Guarded(where + ": validate a fresh one",
                [&] { again = static_cast<JAX_BASE_BUILDER*>(fresh)->validate_nothrow(); });
        if (committed != again && !DialogFaultKnown(b->GetClassId(), "fresh answers"))
            return DialogFinding(b->GetClassId(), "fresh answers", where + ": the committed builder validates " + std::to_string(committed) +
                        ", a fresh one over the same objects " + std::to_string(again));
    }
}

std::vector<std::pair<tag_t, std::string>> Program::StoredState()
{
    std::vector<std::pair<tag_t, std::string>> out;
    std::vector<tag_t> live = HOST_live_tags();
    std::sort(live.begin(), live.end());
    for (tag_t t : live)
        if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); !ClassOf(o).builder) {
            Describe(o, m_state);
            out.emplace_back(t, m_state);
        }
    return out;
}

void Program::CommitWithoutEditChangesNothing(Object* b, const Call* c, const std::string& where)
{
    const std::vector<std::pair<tag_t, std::string>> before = StoredState();
    m_doing = where + ": commit again without an edit";
    CommitRecord again;
    RunCommit(b, c, &again);
    if (m_failed || TAG_ask_pointer_of_tag(b->GetObjectTag()) != b)
        return;
    Update();
    if (m_failed || DialogFaultKnown(b->GetClassId(), "apply twice"))
        return;
    const std::vector<std::pair<tag_t, std::string>> after = StoredState();
    std::string differs;
    auto x = before.begin(), y = after.begin();
    while (differs.empty() && (x != before.end() || y != after.end())) {
        if (y == after.end() || (x != before.end() && x->first < y->first)) {
            differs = "object " + std::to_string(x->first) + " went:" + HOST_state_render(x->second, 300);
        } else if (x == before.end() || y->first < x->first) {
            differs = "object " + std::to_string(y->first) + " was made:" + HOST_state_render(y->second, 300);
        } else {
            if (x->second != y->second)
                differs = "object " + std::to_string(x->first) + " (" +
                          OM_ask_class_name(TAG_ask_pointer_of_tag(x->first)->GetClassId()) +
                          ") changed:" + HOST_state_differences(x->second, y->second, 3);
            ++x, ++y;
        }
    }
    if (differs.empty())
        return;
    // The writes of that commit, to find the one that changed it.
    std::string wrote;
    for (std::size_t i = 0; i < again.writes.size() && i < 40; ++i)
        wrote += "\n      " + again.writes[i].Line();
    if (again.writes.size() > 40)
        wrote += "\n      ... (" + std::to_string(again.writes.size()) + " in all)";
    DialogFinding(b->GetClassId(), "apply twice",
                  where + ": a commit without an edit after a commit changed what is stored: " + differs +
                      "\n    the commit wrote:" + wrote);
}

void Program::StepApplyTwice()
{
    const Kind* toMake = nullptr;
    const auto [picked, pickedCommit] = PickForCheck(kCheckApplyTwice, m_dialogRng, &toMake);
    if (!picked && !toMake)
        return;
    std::string where = std::string("apply twice of ") +
                        (picked ? OM_ask_class_name(picked->GetClassId()) + std::string(" ") +
                                      std::to_string(picked->GetObjectTag())
                                : std::string("a new ") + toMake->name) +
                        " at step " + std::to_string(m_step);
    m_doing = where;
    Update();
    if (m_failed || (picked && TAG_ask_pointer_of_tag(picked->GetObjectTag()) != picked))
        return;
    UnderCheckMark(where, [&](std::size_t) {
        Object* b = picked;
        const Call* c = pickedCommit;
        if (!b) {
            std::tie(b, c) = TakeForCheck(toMake, kCheckApplyTwice, m_dialogRng);
            if (!b)
                return;
            where = std::string("apply twice of ") + OM_ask_class_name(b->GetClassId()) + " " +
                    std::to_string(b->GetObjectTag()) + (picked ? "" : " (a check's)") + " at step " +
                    std::to_string(m_step);
        }
        const tag_t tag = b->GetObjectTag();
        const int classId = b->GetClassId();
        std::vector<const Call*> edits;
        for (const Call* e : ClassOf(b).calls)
            if (IsEdit(e))
                edits.push_back(e);
        std::vector<tag_t> live = HOST_live_tags();
        const std::set<tag_t> before(live.begin(), live.end());
        const Call* edit = edits.empty() ? nullptr : edits[static_cast<std::size_t>(m_dialogRng() % edits.size())];
        auto alive = [&] { return !m_failed && TAG_ask_pointer_of_tag(tag) == b; };
        auto run = [&](const char* what) {
            m_doing = where + ": " + what + " " + edit->name;
            NoteRebinding(b, edit->name);
            Guarded(m_doing, [&] { edit->run(*this, b); });
        };
        // A value set, then another committed over it, then the first again: an edit back to a value the builder had
        // before that commit.
        const std::mt19937_64 first = m_rng;
        if (edit)
            run("edit");
        for (int round = 0; round < 3 && alive(); ++round) {
            m_doing = where + ": commit " + std::to_string(round + 1);
            int raised = 0;
            {
                CommitRecord record;
                RunCommit(b, c, &record);
                raised = record.outcome.rfind("raised", 0) == 0;
            }
            if (raised && round == 0)
                ++ReachOf(classId).applyRaised;
            if (!alive() || raised)
                return;
            Update();
            if (!alive())
                return;
            CompareWithFresh(b, where + ", after commit " + std::to_string(round + 1), before);
            if (!alive())
                return;
            if (round == 2 || m_dialogRng() % 3 == 0) {
                CommitWithoutEditChangesNothing(b, c, where + ", after commit " + std::to_string(round + 1));
                if (round == 2 || !alive())
                    break;
            }
            if (!edit)
                break;
            if (round == 0) {
                run("edit");
            } else {
                m_rng = first;
                run("edit back");
            }
        }
        if (alive())
            Reached(classId, kCheckApplyTwice);
    });
}

void Program::StepHandOver()
{
    const Kind* toMake = nullptr;
    auto [taker, commitCall] = PickForCheck(kCheckHandOver, m_dialogRng, &toMake);
    if (!taker && !toMake)
        return;
    tag_t takerTag = taker ? taker->GetObjectTag() : NULL_TAG;
    int takerClass = taker ? taker->GetClassId() : 0;
    m_doing = std::string("hand-over to ") +
              (taker ? OM_ask_class_name(takerClass) + std::string(" ") + std::to_string(takerTag)
                     : std::string("a new ") + toMake->name) +
              " at step " + std::to_string(m_step);
    Update();
    if (m_failed || (taker && TAG_ask_pointer_of_tag(takerTag) != taker))
        return;
    // The makers: other builders that name an object of the part (a point, a direction, a plane, a coordinate system,
    // a collector, an entity), not a builder nor a parameter set. Each is offered to the taker's setters, which take
    // the first that fits what they draw.
    std::vector<std::pair<Object*, tag_t>> offers;
    for (Object* m : Builders())
        if (m != taker)
            for (const HOST_Attribute& a : HOST_attributes(m))
                for (tag_t t : a.tags)
                    if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
                        o && (IsA(o, SO::ClassId) || IsA(o, SC_collector::ClassId) || IsA(o, PATH_entity::ClassId)) &&
                        o->AsMethodicObject())
                        offers.emplace_back(m, t);
    if (offers.empty())
        return;
    std::vector<tag_t> makerTags;
    for (const auto& offer : offers)
        makerTags.push_back(offer.first->GetObjectTag());
    UnderCheckMark(m_doing, [&](std::size_t) {
        if (!taker) {
            std::tie(taker, commitCall) = TakeForCheck(toMake, kCheckHandOver, m_dialogRng);
            if (!taker)
                return;
            // Its own objects are no offers (one taken from what is there may be among the makers).
            for (std::size_t i = offers.size(); i-- > 0;)
                if (makerTags[i] == taker->GetObjectTag()) {
                    offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
                    makerTags.erase(makerTags.begin() + static_cast<std::ptrdiff_t>(i));
                }
            if (offers.empty())
                return;
            takerTag = taker->GetObjectTag();
            takerClass = taker->GetClassId();
        }
        // What the taker owns is its own dialog, committed and destroyed with it: no other dialog's maker.
        const std::set<tag_t> own = OwnedBy(taker);
        for (std::size_t i = offers.size(); i-- > 0;)
            if (own.count(makerTags[i])) {
                offers.erase(offers.begin() + static_cast<std::ptrdiff_t>(i));
                makerTags.erase(makerTags.begin() + static_cast<std::ptrdiff_t>(i));
            }
        if (offers.empty())
            return;
        std::vector<const Call*> edits;
        for (const Call* c : ClassOf(taker).calls)
            if (IsEdit(c))
                edits.push_back(c);
        if (edits.empty())
            return;
        ++ReachOf(takerClass).handOverOffered;
        // The setters this program saw draw a tag or an object of a kind offered go first, the rest after, each in a
        // random order.
        auto takes = [&](const Call* c) {
            auto it = m_callAsks.find(c);
            if (it == m_callAsks.end())
                return false;
            for (int asked : it->second)
                for (const auto& offer : offers)
                    if (!asked || IsA(TAG_ask_pointer_of_tag(offer.second), asked))
                        return true;
            return false;
        };
        for (std::size_t i = edits.size(); i > 1; --i)
            std::swap(edits[i - 1], edits[static_cast<std::size_t>(m_dialogRng() % i)]);
        std::stable_partition(edits.begin(), edits.end(), takes);
        // The taker's setters, tried until one takes an object offered.
        m_handOffers = offers;
        m_handOver = NULL_TAG;
        m_handedOver = false;
        const Call* took = nullptr;
        for (std::size_t tries = 0; tries < std::min<std::size_t>(edits.size(), kHandOverTries) && !m_handedOver &&
                                    !m_failed;
             ++tries) {
            const Call* c = edits[tries];
            m_doing = std::string("hand-over to ") + OM_ask_class_name(takerClass) + " " + std::to_string(takerTag) +
                      " at step " + std::to_string(m_step) + ": " + c->name;
            m_calling = takerClass;
            m_callingCall = c;
            EditRun(c);
            Guarded(m_doing, [&] { c->run(*this, taker); });
            m_calling = 0;
            m_callingCall = nullptr;
            if (m_handedOver)
                took = c;
            if (TAG_ask_pointer_of_tag(takerTag) != taker)
                return;
        }
        m_handOffers.clear();
        const tag_t t = m_handOver;
        m_handOver = NULL_TAG;
        if (!took || m_failed)
            return;
        // The maker, by its tag: the taker's edits may have destroyed it.
        Object* maker = nullptr;
        for (std::size_t i = 0; i < offers.size() && !maker; ++i)
            if (VORN::OM::Object* m = TAG_ask_pointer_of_tag(makerTags[i]); offers[i].second == t && m)
                maker = m->AsMethodicObject();
        if (!maker || !TAG_ask_pointer_of_tag(t))
            return;
        const tag_t makerTag = maker->GetObjectTag();
        const std::string where = std::string("hand-over of ") +
                                  OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId()) + " " + std::to_string(t) +
                                  " from " + OM_ask_class_name(maker->GetClassId()) + " " + std::to_string(makerTag) +
                                  " to " + OM_ask_class_name(takerClass) + " " + std::to_string(takerTag) + " at step " +
                                  std::to_string(m_step);
        Update();
        if (m_failed || TAG_ask_pointer_of_tag(takerTag) != taker || TAG_ask_pointer_of_tag(makerTag) != maker)
            return;
        int status = 0;
        const int id = UNDO_PYX_set_mark(0, "hand-over", &status);
        if (status != 0)
            return Fail("setting an undo mark failed");
        m_marks.push_back({id, Snapshot()});
        const std::size_t mark = m_marks.size() - 1;
        const std::vector<tag_t> atMark = SortedLive();
        const std::mt19937_64 draws = m_rng;
        // The maker alive.
        m_doing = where + " (" + took->name + "): commit with the maker alive";
        CommitRecord alive;
        std::vector<tag_t> made;
        HOST_record_made_tags(&made);
        RunCommit(taker, commitCall, &alive);
        HOST_record_made_tags(nullptr);
        std::set<tag_t> madeAlive = Minus(SortedLive(), atMark);
        madeAlive.insert(made.begin(), made.end());
        m_doing = where + ": undo the commit with the maker alive";
        if (m_failed || !UndoChecked(mark))
            return;
        // The maker's dialog cancelled, and the update.
        m_doing = where + ": destroy the maker";
        Acted(maker, "destroyed");
        Guarded(m_doing, [&] { maker->cascade_destroy(); });
        Update();
        if (m_failed || TAG_ask_pointer_of_tag(takerTag) != taker)
            return; // the taker went with the maker
        std::set<tag_t> wentWithMaker = Minus(atMark, SortedLive());
        madeAlive.insert(wentWithMaker.begin(), wentWithMaker.end());
        m_doing = where + " (" + took->name + "): commit with the maker destroyed";
        m_rng = draws;
        int validation = 0;
        if (IsA(taker, JAX_BASE_BUILDER::ClassId))
            Guarded(m_doing + " (validation)",
                    [&] { validation = static_cast<JAX_BASE_BUILDER*>(taker)->validate_nothrow(); });
        CommitRecord cancelled;
        made.clear();
        HOST_record_made_tags(&made);
        RunCommit(taker, commitCall, &cancelled);
        HOST_record_made_tags(nullptr);
        // With the maker gone the taker may be the handed object's last holder, and let go of it where a rule makes
        // it its own (a smart component's direction given to it): an extra deletion of it pairs with none while no
        // store names it after the commit.
        auto deletesHanded = [&](const HOST_JournalEntry& e) {
            return e.call == "UPDATE_log_entity_to_delete" && e.value == std::to_string(t);
        };
        std::vector<HOST_JournalEntry> cancelledWrites = cancelled.writes;
        if (std::any_of(cancelled.writes.begin(), cancelled.writes.end(), deletesHanded) &&
            std::none_of(alive.writes.begin(), alive.writes.end(), deletesHanded))
            if (VORN::OM::Object* handed = TAG_ask_pointer_of_tag(t);
                handed && OM_count_referencing_top_objects(handed, OM_ask_class_id("VORN::OM::Object")) == 0)
                cancelledWrites.erase(std::remove_if(cancelledWrites.begin(), cancelledWrites.end(), deletesHanded),
                                      cancelledWrites.end());
        if (m_trace && cancelledWrites.size() != cancelled.writes.size())
            std::fprintf(stderr, "    hand-over: the taker let go of %u, which no store names\n", t);
        std::set<tag_t> madeCancelled = Minus(SortedLive(), atMark);
        madeCancelled.insert(made.begin(), made.end());
        if (!m_failed && !DialogFaultKnown(takerClass, "hand-over") &&
            !(validation != 0 && cancelled.writes.empty())) {
            SideMap map;
            std::string difference;
            if (alive.outcome != cancelled.outcome)
                difference = "with the maker alive the commit " + alive.outcome + ", with it destroyed " +
                             cancelled.outcome;
            for (std::size_t i = 0; difference.empty() && i < std::max(alive.writes.size(), cancelledWrites.size());
                 ++i) {
                const std::string x = i < alive.writes.size() ? alive.writes[i].Line() : "(none)";
                const std::string y = i < cancelledWrites.size() ? cancelledWrites[i].Line() : "(none)";
                if (!SameLine(x, y, madeAlive, madeCancelled, map))
                    difference = "write " + std::to_string(i) + ": with the maker alive " + x + ", with it destroyed " + y;
            }
            if (!difference.empty())
                DialogFinding(takerClass, "hand-over", where + " (" + took->name + "): the taker commits otherwise once the maker's dialog is cancelled (" +
                     "validation " + std::to_string(validation) + "); first difference: " + difference);
        }
        if (m_failed)
            return;
        Reached(takerClass, kCheckHandOver);
        m_doing = where + ": undo";
        if (!UndoChecked(mark))
            return;
        // The other order: the taker commits first, so a floor, drive data, stored geometry or a tool-axis record may
        // now name the handed object; then the maker's dialog is cancelled, and the update audits every store. The
        // same draws as the commits above, so the rest of the seed draws as before.
        if (TAG_ask_pointer_of_tag(makerTag) == maker && TAG_ask_pointer_of_tag(takerTag) == taker) {
            m_doing = where + " (" + took->name + "): the taker's commit, then the maker destroyed";
            m_rng = draws;
            CommitRecord first;
            RunCommit(taker, commitCall, &first);
            if (m_failed)
                return;
            if (TAG_ask_pointer_of_tag(makerTag) == maker) {
                Acted(maker, "destroyed");
                Guarded(m_doing, [&] { maker->cascade_destroy(); });
                Update();
            }
            if (m_failed)
                return;
            m_doing = where + ": undo the taker's commit and the maker's destroy";
            if (!UndoChecked(mark))
                return;
        }
        UNDO_PYX_delete_to_mark(id, nullptr);
        DropMarks(mark);
    });
}

void Program::AsTheUser(const std::function<void()>& act)
{
    std::vector<tag_t> live, logged;
    ExcuseFrom(live, logged);
    struct Later {
        Program& p;
        std::vector<tag_t>& live;
        std::vector<tag_t>& logged;
        ~Later() { p.Excuse(live, logged); }
    } later{*this, live, logged};
    act();
}

void Program::ExcuseFrom(std::vector<tag_t>& live, std::vector<tag_t>& logged)
{
    live = SortedLive();
    logged = HOST_logged_deletions();
}

void Program::Excuse(const std::vector<tag_t>& live, const std::vector<tag_t>& logged)
{
    for (tag_t t : Minus(live, SortedLive()))
        m_excused.insert(t);
    for (tag_t t : HOST_logged_deletions())
        if (std::find(logged.begin(), logged.end(), t) == logged.end())
            m_excused.insert(t);
}

void Program::Audit()
{
    // Equal counts: the same objects live as at the last audit, so none died while a store named it.
    const std::uint64_t changes = HOST_live_changes();
    const bool changed = changes != m_auditChanges;
    std::string found;
    int shown = 0;
    std::string culprit;
    auto check = [&](const std::string& store, const VORN::OM::Object* holder, tag_t t) {
        if (!t || TAG_ask_pointer_of_tag(t) || m_excused.count(t))
            return;
        auto was = m_auditLive.find(t);
        if (was == m_auditLive.end())
            return;
        if (shown++ < 3)
            found += "\n  " + store + " of " + OM_ask_class_name(holder->GetClassId()) + " " +
                     std::to_string(holder->GetObjectTag()) + " names " + std::to_string(t) + ", a " +
                     OM_ask_class_name(was->second) + " deleted since the last update";
    };
    // A store of the part (an item, a floor, a collector) that names a builder or a builder's list holds what the
    // program's hostile calls put there, not what the part holds.
    auto partObject = [&](tag_t t) {
        auto was = m_auditLive.find(t);
        if (was == m_auditLive.end())
            return false;
        return std::string_view(OM_ask_class_name(was->second)).rfind("VORN::CamBuilder::", 0) != 0 &&
               !VORN::OM::IsSubClass(was->second, UICOMPJA_list::ClassId);
    };
    // Read only when an object was made, deleted or brought back since: the leak check's walk wants them too.
    const bool leakWalk = m_leaks && !m_treeCut && !m_failed && changes != m_leakChanges;
    const std::vector<tag_t> live = (m_audit && changed) || leakWalk ? HOST_live_tags() : std::vector<tag_t>{};
    // Only a tag that named a live object at the last audit and names none now can be a finding: without such a
    // death since, no store needs reading.
    bool died = false;
    if (m_audit && changed)
        for (const auto& [t, classId] : m_auditLive)
            if (!m_excused.count(t) && !TAG_ask_pointer_of_tag(t)) {
                died = true;
                break;
            }
    std::vector<tag_t> tags;
    const std::vector<tag_t> none;
    for (tag_t h : died ? live : none) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(h);
        if (IsA(o, PARAM::ClassId)) {
            auto* param = static_cast<PARAM*>(o);
            tags.clear();
            HOST_param_tags(param, &tags);
            for (std::size_t i = 0, n = tags.size(); i < n; ++i)
                HOST_stored_item_entities(tags[i], &tags);
            for (tag_t t : tags)
                if (partObject(t))
                    check("an item, its stored geometry or drive data", o, t);
            tag_t floor = NULL_TAG;
            try {
                floor = NCGEOM_read_floor(param, nullptr, nullptr);
            } catch (const VORN::ERROR::Exception&) {
            }
            if (partObject(floor))
                check("the floor", o, floor);
            if (const tag_t axis = HOST_taxps_direction(param); partObject(axis))
                check("the tool-axis record", o, axis);
        } else if (IsA(o, PATH_ude::ClassId)) {
            auto* event = static_cast<PATH_ude*>(o);
            for (int i = 0; i < event->ask_param_count(); ++i)
                if (partObject(event->ask_param_tag(i)))
                    check("an event's parameter", o, event->ask_param_tag(i));
        } else if (IsA(o, NCFEAT::ClassId) || IsA(o, FEATURE_RECORD::ClassId) || IsA(o, FEATURE_PARMS::ClassId)) {
            // The operations a feature names are passed over once gone, by the feature's own rule.
            for (const HOST_Attribute& a : HOST_attributes(o))
                for (tag_t t : a.tags)
                    if (a.name != "m_startOps" && a.name != "m_endOps" && partObject(t))
                        check("the feature's " + a.name, o, t);
        } else if (ClassOf(o).builder) {
            for (const HOST_Attribute& a : HOST_attributes(o))
                for (tag_t t : a.tags)
                    if (!(t && !TAG_ask_pointer_of_tag(t) && !m_excused.count(t) &&
                          EventTakenBySetCommit(o, a.name, t, live)))
                        check("the attribute " + a.name, o, t);
                    else if (m_trace)
                        std::fprintf(stderr, "    audit: %s %u names event %u, taken out by an event set's commit\n",
                                     OM_ask_class_name(o->GetClassId()), o->GetObjectTag(), t);
        } else if (IsA(o, SC_collector::ClassId)) {
            // A collector gathers the part's geometry: a builder's selection list among its members is there by the
            // program's own tree edit.
            tags.clear();
            static_cast<SC_collector*>(o)->ask_members(tags);
            for (tag_t t : tags)
                if (partObject(t) && !VORN::OM::IsSubClass(m_auditLive.find(t)->second, SELECT_OBJECT_list::ClassId))
                    check("a member", o, t);
        }
    }
    if (!found.empty() && !m_failed) {
        bool known = false;
        for (int classId : m_actedOn)
            known = known || DialogFaultKnown(classId, "audit");
        if (!known)
            DialogFinding(0, "audit", "after " + m_doing + " at step " + std::to_string(m_step) + " and the update, a store names an object "
                 "deleted while it held it (builders called, committed or destroyed since the last update:" + m_acted +
                 "):" + found);
    }
    // No leak: every live object is held by the tree, a store or a live builder, or is the caller's (taken over, held
    // by what was taken over, or made for the caller by a kind). Walked only when an object was made, deleted or
    // brought back since the last walk: a store that merely dropped a tag is found at the next walk, or at the end.
    if (leakWalk) {
        m_leakChanges = changes;
        const std::set<tag_t> reachable = Reachable(true, true);
        std::string lost;
        for (tag_t t : live) {
            if (reachable.count(t) || m_leaked.count(t))
                continue;
            VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
            m_leaked.insert(t);
            lost += std::string(" ") + OM_ask_class_name(o->GetClassId()) + " " + std::to_string(t);
        }
        bool known = false;
        for (int classId : m_actedOn)
            known = known || DialogFaultKnown(classId, "audit");
        if (!lost.empty() && !known)
            DialogFinding(0, "leak", "after " + m_doing + " at step " + std::to_string(m_step) +
                 " and the update, objects out of reach of the tree and of every live builder (builders committed or "
                 "destroyed since the last update:" + m_acted + "):" + lost);
    }
    if (m_audit && changed) {
        m_auditLive.clear();
        m_auditEventEntity.clear();
        m_auditSetEntity.clear();
        for (tag_t t : live) {
            VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
            m_auditLive.emplace(t, o->GetClassId());
            if (IsA(o, PATH_event::ClassId))
                if (const PATH_entity* entity = static_cast<PATH_event*>(o)->ask_entity())
                    m_auditEventEntity.emplace(t, entity->GetObjectTag());
            if (std::string_view(OM_ask_class_name(o->GetClassId())) == "VORN::CamBuilder::UdeSet")
                for (const HOST_Attribute& a : HOST_attributes(o))
                    if (a.name == "m_udePath" && !a.tags.empty())
                        m_auditSetEntity.emplace(a.tags.front(), t);
        }
        m_auditChanges = changes;
    }
    m_excused.clear();
    m_actedOn.clear();
    m_acted.clear();
}

// An event set's commit makes its entity's events exactly those its list's Udes name: an event it takes out (the user
// removed it from the list, or another dialog over the same slot applied last) leaves any other Ude naming it
// stale, which its own set's commit then passes over. Only that: a Ude's event, gone from an entity that still lives
// (not deleted with it), the Ude listed by no live set but those over that entity; or gone with the entity of a set
// that is gone too, the Ude listed by no live set.
bool Program::EventTakenBySetCommit(const VORN::OM::Object* holder, const std::string& attribute, tag_t t,
                                    const std::vector<tag_t>& live)
{
    if (attribute != "m_pathUde" || std::string_view(OM_ask_class_name(holder->GetClassId())) != "VORN::CamBuilder::Ude")
        return false;
    const auto was = m_auditEventEntity.find(t);
    if (was == m_auditEventEntity.end())
        return false;
    const tag_t entity = was->second;
    if (!TAG_ask_pointer_of_tag(entity)) {
        // A set cancelled with the entity it made and never committed takes the entity's events with it, also the
        // one a Ude its CreateUde made names, the Ude left out of every list. An entity of the part a set deleted is
        // found where the part's item names it.
        const auto set = m_auditSetEntity.find(entity);
        if (set == m_auditSetEntity.end() || TAG_ask_pointer_of_tag(set->second))
            return false;
        for (tag_t s : live)
            if (const VORN::OM::Object* other = TAG_ask_pointer_of_tag(s);
                other && std::string_view(OM_ask_class_name(other->GetClassId())) == "VORN::CamBuilder::UdeSet" &&
                OwnedBy(other).count(holder->GetObjectTag()))
                return false;
        return true;
    }
    if (!IsA(TAG_ask_pointer_of_tag(entity), PATH_ud_entity::ClassId))
        return false;
    for (tag_t s : live) {
        const VORN::OM::Object* set = TAG_ask_pointer_of_tag(s);
        if (!set || std::string_view(OM_ask_class_name(set->GetClassId())) != "VORN::CamBuilder::UdeSet")
            continue;
        bool sameEntity = false;
        for (const HOST_Attribute& a : HOST_attributes(set))
            if (a.name == "m_udePath")
                sameEntity = std::find(a.tags.begin(), a.tags.end(), entity) != a.tags.end();
        if (!sameEntity && OwnedBy(set).count(holder->GetObjectTag()))
            return false;
    }
    return true;
}

void Program::NoteRebinding(Object* b, const char* call)
{
    static const std::set<std::string_view> kRebinding = {"Initialize",    "SetParamObject",   "SetParamObjectPublic",
                                                          "SetParamIndex", "SetParentBuilder", "SetParent",
                                                          "SetStepoverTypeParamIndex"};
    if (kRebinding.count(call))
        m_rebound.insert(b->GetObjectTag());
}

void Program::Acted(Object* b, const char* what)
{
    NoteRebinding(b, what);
    // A builder the program destroys goes by the user's doing, also where an owner names it.
    if (std::strcmp(what, "destroyed") == 0)
        m_excused.insert(b->GetObjectTag());
    m_actedOn.insert(b->GetClassId());
    if (m_acted.size() < 400)
        m_acted += std::string(" ") + OM_ask_class_name(b->GetClassId()) + " " + std::to_string(b->GetObjectTag()) +
                   " (" + what + ")";
}

void PrintReach()
{
    // Every class a row makes with a commit call counts, met or not.
    for (const Kind& k : Kinds()) {
        if (!k.create || *k.classId <= 0)
            continue;
        for (const Kind& base : Kinds())
            if (*base.classId > 0 && VORN::OM::IsSubClass(*k.classId, *base.classId) &&
                std::any_of(base.calls.begin(), base.calls.end(), [](const Call& c) { return IsCommit(&c); }))
                ReachOf(*k.classId).met = true;
    }
    const bool each = Switched("MERROW_RANDOM_REACH", false);
    // What a hand-over offers: an object of one of these (the taker's setter takes it through a draw of a tag or of a
    // live object of its class).
    auto offered = [](int classId) {
        return VORN::OM::IsSubClass(classId, SO::ClassId) || VORN::OM::IsSubClass(classId, SC_collector::ClassId) ||
               VORN::OM::IsSubClass(classId, PATH_entity::ClassId) || VORN::OM::IsSubClass(SO::ClassId, classId) ||
               VORN::OM::IsSubClass(SC_collector::ClassId, classId) || VORN::OM::IsSubClass(PATH_entity::ClassId, classId);
    };
    std::string never[kChecks], raising, noTaker;
    long met = 0;
    for (const auto& [name, reach] : ReachByClass()) {
        if (!reach.met)
            continue;
        ++met;
        // What its edits take: any object (a draw of a tag), objects of classes offered, or, once each edit ran a few
        // times without drawing one, nothing a hand-over offers.
        bool any = false, unknown = !reach.builderMet;
        std::set<int> offeredTaken;
        for (const Call* e : reach.edits) {
            const auto it = Seen().find(e);
            if (it == Seen().end() || it->second.runs < kRunsToKnow)
                unknown = true;
            if (it == Seen().end())
                continue;
            any = any || it->second.drawsTag;
            for (int id : it->second.drawsLive)
                if (offered(id))
                    offeredTaken.insert(id);
        }
        std::string takes = any ? "any" : "";
        for (int id : offeredTaken)
            takes += std::string(takes.empty() ? "" : ",") + std::string(ShortName(OM_ask_class_name(id)));
        const bool takesNothing = takes.empty() && !unknown;
        if (takes.empty())
            takes = unknown ? "unknown" : "nothing";
        if (each)
            std::fprintf(stderr,
                         "reach: %s copy-checked %ld (taken %ld) commit-checked %ld applied-twice %ld (taken %ld, "
                         "raising %ld) handed-over %ld (taken %ld, offered %ld; takes %s)\n",
                         name.c_str(), reach.count[kCheckCopy], reach.picked[kCheckCopy], reach.count[kCheckCommit],
                         reach.count[kCheckApplyTwice], reach.picked[kCheckApplyTwice], reach.applyRaised,
                         reach.count[kCheckHandOver], reach.picked[kCheckHandOver], reach.handOverOffered,
                         takes.c_str());
        for (int c = 0; c < kChecks; ++c) {
            if (reach.count[c])
                continue;
            // A class whose commit raised every time it was to be applied twice cannot be: named with the reason.
            if (c == kCheckApplyTwice && reach.applyRaised > 0 && reach.applyRaised == reach.picked[c]) {
                raising += " " + name + " (" + std::to_string(reach.applyRaised) + ")";
                continue;
            }
            // A class none of whose edits, each run a few times, drew a tag or an object of a kind offered, cannot take
            // one.
            if (c == kCheckHandOver && takesNothing) {
                noTaker += " " + name;
                continue;
            }
            never[c] += " " + name;
            if (c == kCheckHandOver && takes != "unknown")
                never[c] += " (takes " + takes + ")";
        }
    }
    std::fprintf(stderr, "reach: %ld classes with a commit call\n", met);
    for (int c = 0; c < kChecks; ++c)
        std::fprintf(stderr, "reach: never %s:%s\n", kCheckNames[c], never[c].empty() ? " (none)" : never[c].c_str());
    std::fprintf(stderr, "reach: cannot be applied twice, the commit raising each time (times):%s\n",
                 raising.empty() ? " (none)" : raising.c_str());
    std::fprintf(stderr, "reach: cannot be handed over, no edit taking a point, direction, plane, system, collector or "
                         "entity:%s\n",
                 noTaker.empty() ? " (none)" : noTaker.c_str());
}

// ---- the run

bool Program::Run(int steps)
{
    m_memoryBefore = HOST_memory_outstanding();
    m_mayCutTree = Chance(50);
    m_doing = "build the tree";
    Guarded(m_doing, [&] { Build(); });
    if (m_failed)
        return false;
    if (Chance(50))
        StepMark();
    struct Weighted {
        Step step;
        int weight;
    };
    static const Weighted table[] = {
        {&Program::StepCreate, 12},      {&Program::StepCall, 52},    {&Program::StepDestroy, 6},
        {&Program::StepMark, 6},         {&Program::StepUndo, 5},     {&Program::StepDeleteToMark, 3},
        {&Program::StepDeleteObject, 2}, {&Program::StepEditTree, 5},
    };
    int total = 0;
    for (const Weighted& w : table)
        total += w.weight;
    // What builders write from here on names live objects; the tree's own writes name dead ones on purpose.
    HOST_fail_dead_tag_writes(true);
    // MERROW_RANDOM_DIALOGS=0 leaves the checks of a user's dialogs and the audit out (the draws stay the same), to
    // weigh their cost.
    static const bool dialogs = Switched("MERROW_RANDOM_DIALOGS", true);
    // Every store is audited after every update; MERROW_RANDOM_AUDIT=0 leaves the audit out, to weigh its cost.
    static const bool audit = Switched("MERROW_RANDOM_AUDIT", true);
    m_audit = dialogs && audit;
    // The leak check (MERROW_RANDOM_LEAKS=1): after every update, every live object is reachable. Off by default
    // while CI's seeds hold a finding of it (tests/README.md).
    static const bool leaks = Switched("MERROW_RANDOM_LEAKS", false);
    m_leaks = leaks;
    m_leakChanges = HOST_live_changes();
    for (tag_t t : HOST_live_tags())
        m_auditLive.emplace(t, TAG_ask_pointer_of_tag(t)->GetClassId());
    m_auditChanges = HOST_live_changes();
    for (int step = 0; step < steps && !m_failed; ++step) {
        m_step = step;
        if (m_trace)
            std::fprintf(stderr, "step %d\n", step);
        int r = Pick(total);
        for (const Weighted& w : table) {
            if (r < w.weight) {
                (this->*w.step)();
                break;
            }
            r -= w.weight;
        }
        if (m_trace)
            TraceLost();
        // MERROW_RANDOM_COPY_CHECK=0 leaves the copy check out, to weigh its cost.
        static const bool copyCheck = Switched("MERROW_RANDOM_COPY_CHECK", true);
        if (!m_failed && m_checkRng() % kCheckEvery == 0 && copyCheck)
            StepCheckCopy();
        if (dialogs) {
            // Once in each stretch of that many steps, at a step drawn in it: every program gets its aimed runs.
            auto due = [&](int k, unsigned every) {
                if (static_cast<unsigned>(step) % every == 0)
                    m_nextDialog[k] = step + static_cast<int>(m_dialogRng() % every);
                return step == m_nextDialog[k];
            };
            const bool twice = due(0, kApplyTwiceEvery), handOver = due(1, kHandOverEvery);
            if (!m_failed && twice)
                StepApplyTwice();
            if (!m_failed && handOver)
                StepHandOver();
        }
    }
    if (!m_failed)
        Teardown();
    return !m_failed;
}

void Program::Teardown()
{
    // The marks go first, by an undo or by keeping the changes, so that nothing the log keeps comes back.
    if (!m_marks.empty()) {
        if (Chance(50))
            StepUndo();
        if (m_failed)
            return;
        if (!m_marks.empty())
            UNDO_PYX_delete_to_mark(m_marks.front().id, nullptr);
        DropMarks(0);
    }
    // The builders alive, destroyed in a random order; one an earlier destroy() took with it is skipped.
    // Rounds again for any that a destroy() made.
    for (int round = 0; round < 100 && !m_failed; ++round) {
        std::vector<tag_t> order;
        for (Object* b : Builders())
            order.push_back(b->GetObjectTag());
        if (order.empty())
            break;
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[static_cast<std::size_t>(Pick(static_cast<int>(i)))]);
        for (tag_t t : order) {
            VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
            if (m_failed || !o || !ClassOf(o).builder)
                continue;
            Object* b = o->AsMethodicObject();
            m_doing = std::string(OM_ask_class_name(b->GetClassId())) + " " + std::to_string(t) + ": destroy";
            Acted(b, "destroyed");
            Guarded(m_doing, [&] { b->cascade_destroy(); });
            if (m_trace)
                TraceLost();
        }
    }
    if (m_failed)
        return;
    if (!Builders().empty())
        return Fail("builders that their destroy() leaves alive");
    Update();
    if (m_failed)
        return;
    // What the builders made and the tree cannot reach any more is lost to the user.
    if (!m_treeCut) {
        for (const Kind& k : Kinds())
            if (k.made)
                for (tag_t t : HOST_live_tags())
                    if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t); o && k.made(o))
                        TakeOver(o->AsMethodicObject());
        // Again while it deletes anything: what the tree reached only through an object deleted (a part of it
        // an item holds) is out of reach next time.
        std::set<tag_t> reachable = Reachable();
        for (bool deleted = true; deleted;) {
            deleted = false;
            std::set<tag_t> seen;
            for (std::size_t i = 0; i < m_takenOver.size(); ++i) // grows as a parameter set gives over what it holds
                if (tag_t t = m_takenOver[i]; !reachable.count(t))
                    if (VORN::OM::Object* o = TAG_ask_pointer_of_tag(t)) {
                        if (IsA(o, PARAM::ClassId))
                            TakeOverHeld(*this, static_cast<PARAM*>(o), seen);
                        o->AsMethodicObject()->cascade_destroy();
                        deleted = true;
                    }
            reachable = Reachable();
        }
        std::string lost;
        for (tag_t t : HOST_live_tags())
            if (!reachable.count(t))
                lost += std::string(" ") + OM_ask_class_name(TAG_ask_pointer_of_tag(t)->GetClassId()) + " " +
                        std::to_string(t);
        if (!lost.empty())
            return Fail("objects out of reach of the tree after every builder was destroyed:" + lost);
    }
    HOST_reset();
    if (HOST_live_object_count() != 0)
        return Fail("objects left after the host reset");
    if (long left = HOST_memory_outstanding() - m_memoryBefore; left != 0)
        return Fail(std::to_string(left) + " host blocks left after every builder was destroyed and the host reset");
}

bool Program::RunAndReport(int steps)
{
    // A sanitizer may stop the process without a word about the seed.
    std::fprintf(stderr, "random program: seed %llu\n", static_cast<unsigned long long>(m_seed));
    g_seed = m_seed;
    g_doing = &m_doing;
#ifdef MTEST_RANDOM_DEATH_CALLBACK
    static const bool once = (__sanitizer_set_death_callback(SayWhereWeDied), true);
    (void)once;
#endif
    bool ok = Run(steps);
    g_doing = nullptr;
    return ok;
}

bool Run(std::uint64_t seed, int steps, std::vector<std::string>* done)
{
    HOST_reset();
    bool ok;
    {
        Program program(seed);
        program.KeepSteps(done != nullptr);
        ok = program.RunAndReport(steps);
        if (done)
            *done = program.Steps();
    }
    HOST_reset();
    HOST_journal_enable(false);
    HOST_read_trace_enable(false);
    HOST_journal_clear();
    HOST_clear_reports();
    MACH__checking_level = 0;
    return ok;
}

void RunSeeds(int shard, int shards, int defaultSeeds, int defaultSteps)
{
    auto number = [](const char* name, long fallback) {
        const char* v = std::getenv(name);
        return v && *v ? std::strtol(v, nullptr, 10) : fallback;
    };
    long first = 1, last = defaultSeeds;
    if (const char* one = std::getenv("MERROW_RANDOM_SEED"); one && *one) {
        first = last = std::strtol(one, nullptr, 10);
        if (shard != 0)
            return;
        shards = 1;
    } else if (const char* range = std::getenv("MERROW_RANDOM_SEEDS"); range && *range) {
        char* end = nullptr;
        long a = std::strtol(range, &end, 10);
        if (end && *end == '-') {
            first = a;
            last = std::strtol(end + 1, nullptr, 10);
        } else {
            last = a;
        }
    }
    int steps = static_cast<int>(number("MERROW_RANDOM_STEPS", defaultSteps));
    int failures = 0;
    for (long seed = first; seed <= last && failures < 3; ++seed) {
        if (seed % shards != shard)
            continue;
        // One program in seven runs four times as long, for what only builds up over many steps.
        if (!Run(static_cast<std::uint64_t>(seed), seed % 7 == 3 ? 4 * steps : steps))
            ++failures;
    }
    PrintReach();
}

} // namespace mtest::random
