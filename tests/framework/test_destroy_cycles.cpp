// Destroying a builder whose owned references lead back to it through classes with clean-ups of their own.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/text.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "framework/CamBuilder_ObjectsUdeSet.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Builds small rings of objects that own one another, destroys them from each member in turn and
// checks that nothing stays behind. Two probe classes write each clean-up run to one shared log,
// and the class ids declared here tell CleanUpsOf which log lines a member must produce. The test
// takes a snapshot of all live objects, starts a journal, destroys one member, and then compares
// log, journal, live object count and memory with what it noted before. Under a mark it also
// undoes the destruction, compares snapshots and destroys the ring again. Log and journal have to
// be reset after the ring is built and before it is destroyed.
extern int CleanUpProbeClassId;
extern int ChainedProbeClassId;

// Shared by all probes, which only append to it. The test empties it before each first
// destruction; the lines of the second destruction after an undo stay in it unchecked until the
// next round clears them.
std::vector<std::string> g_cleanUps; // "<level> <tag>" per clean-up run, in order

// Logs what it owns for deletion in its clean-up and runs the update, as the event builders do.
class CleanUpProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CleanUpProbe);

public:
    void cascade_destroy() override
    {
        // The clean-up is handed over as a callback, so Destroy decides whether it runs. The test
        // relies on that: when the cycle leads back to this object, the clean-up must not run
        // again.
        merrow::glue::Destroy(this, [&] { implement_destroy(); });
    }
    void Own(OM::TaggedObject* object)
    {
        // The current size is the index one past the last element, so this appends; on an empty
        // array it writes element 0.
        merrow::glue::SetElement(this, m_ownedAttId, m_owned.size(), object);
    }

protected:
    CleanUpProbe(int a, void* b) : CamCiBaseBuilder(a, b) {}
    void InitCreate(PARAM* param) { CamCiBaseBuilder::InitCreate(param); }

private:
    void implement_destroy()
    {
        // Recorded before anything is deleted, so a second run reached through the cycle would add
        // a second line that the test can count.
        g_cleanUps.push_back("base " + std::to_string(GetObjectTag()));
        for (int i = 0; i < m_owned.size(); ++i)
            UPDATE_log_object_to_delete(m_owned[i]);
        // Called once after the loop, so a single update covers all the objects logged above.
        UPDATE_do_update();
    }

// The list takes a macro A and applies it to each entry; MERROW_ATTRIBUTES makes the members from
// it. The entry called owned is what the methods above use as m_owned and m_ownedAttId.
#define CleanUpProbe_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRefVla<OM::TaggedObject>, owned, MERROW_ALLOWED("VORN::CamBuilder::CleanUpProbe"))
    MERROW_ATTRIBUTES(CleanUpProbe_ATTRIBUTES);
};

// A class whose base has a clean-up: its own runs first, then the base's.
class ChainedProbe : public CleanUpProbe {
    MERROW_OM_CLASS(ChainedProbe);

public:
    void cascade_destroy() override
    {
        merrow::glue::Destroy(this, [&] {
            g_cleanUps.push_back("chained " + std::to_string(GetObjectTag()));
            // The qualified name switches off virtual dispatch; a plain cascade_destroy() would
            // come straight back to this override. The base call enters Destroy again for the same
            // object with the base's clean-up, so an object with tag 7 logs "chained 7" and then
            // "base 7".
            CleanUpProbe::cascade_destroy();
        });
    }

protected:
    ChainedProbe(int a, void* b) : CleanUpProbe(a, b) {}
    void InitCreate(PARAM* param) { CleanUpProbe::InitCreate(param); }
};

// The probes' constructors are protected, so the test makes probes through these factories;
// MERROW_FACTORY below supplies the bodies of Create.
class CleanUpProbeFactory {
public:
    static CleanUpProbe* Create(PARAM* param);
};
class ChainedProbeFactory {
public:
    static ChainedProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(CleanUpProbe);
MERROW_FACTORY(CleanUpProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CleanUpProbe, "VORN::CamBuilder::CamCiBaseBuilder");
MERROW_CLASS_RECORD(ChainedProbe);
MERROW_FACTORY(ChainedProbe, (PARAM * param), (param));
// The parent named here matches the C++ base. CleanUpsOf asks IsSubClass about this relation and
// so expects the base's clean-up from a chained probe too.
MERROW_CLASS_SCHEMA(ChainedProbe, "VORN::CamBuilder::CleanUpProbe");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;

// Every attribute of every live object, by tag: what an undo must bring back.
std::map<tag_t, std::string> DestroyCyclesState()
{
    // Bytes taken by one element of an attribute. References are read as four bytes, like tags,
    // and a type not listed counts as pointer-sized.
    auto size = [](int element) -> std::size_t {
        switch (element) {
        case OM::TypeBool:
            return sizeof(bool);
        case OM::TypeInt:
        case OM::TypeReference:
        case OM::TypeTag:
            return 4;
        case OM::TypeDouble:
            return sizeof(double);
        case OM::TypeFunction:
            return sizeof(OM_function_s);
        default:
            return sizeof(void*);
        }
    };
    std::map<tag_t, std::string> state;
    for (OM::Object* o : HOST_live_objects(0)) {
        // Indexing makes the entry even for an object without attributes, so an object that is
        // missing or extra after the undo shows up in the comparison.
        std::string& s = state[o->GetObjectTag()];
        HOST_ClassInfo info;
        // Climbs from the object's own class to its ancestors by the parent's name, so inherited
        // attributes are included. It ends at class id 0 or when a class has no info.
        for (int c = o->GetClassId(); c && HOST_class_info(c, &info); c = OM_ask_class_id(info.parent.c_str()))
            for (const OM::ClassAttributeStruct* row : HOST_class_rows(c)) {
                const char* p = reinterpret_cast<const char*>(o) + row->offset;
                // The low 16 bits hold the element type and the next 16 the count: 0x00030004 is
                // type 4, three elements. A count of 0 means a single value, and 0xffff an array
                // whose length is kept in the object.
                const int element = row->dataType & 0xffff, count = static_cast<int>(row->dataType >> 16 & 0xffff);
                s += '|';
                // Texts are compared by content, since the pointer itself may differ after an
                // undo. A null pointer is written as "(null)" to tell it from an empty text.
                if (row->dataType == OM::TypeText)
                    s += *reinterpret_cast<char* const*>(p) ? *reinterpret_cast<char* const*>(p) : "(null)";
                else if (row->dataType == OM::TypeWideText)
                    s += TEXT_ask_utf8(OM_ask_text(o, *row->attributeId));
                else if (count == 0xffff) {
                    const auto* v = reinterpret_cast<const OM::VlaStorage*>(p);
                    // An empty array adds only the separator, and its data pointer is not used.
                    if (v->length)
                        s.append(static_cast<const char*>(v->data), size(element) * static_cast<std::size_t>(v->length));
                } else
                    s.append(p, size(element) * static_cast<std::size_t>(count ? count : 1));
            }
    }
    return state;
}

// The tags logged for deletion more than once: a clean-up that ran twice.
std::vector<std::string> LoggedTwice(std::vector<std::string> lines)
{
    // The argument is a copy, so it can be filtered and sorted freely. The result holds whole
    // journal lines.
    std::vector<std::string> twice;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const std::string& l) { return l.rfind("UPDATE_log_entity_to_delete", 0) != 0; }),
                lines.end());
    std::sort(lines.begin(), lines.end());
    // Sorting has put equal lines side by side. The look at twice.back() reports a line found
    // three times only once, and starting at 1 makes an empty list harmless.
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i] == lines[i - 1] && (twice.empty() || twice.back() != lines[i]))
            twice.push_back(lines[i]);
    return twice;
}

class DestroyCycles : public ::testing::Test {
protected:
    // The order of the members matters: op and event are initialised from f, so f has to be
    // declared first.
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
    PATH_ude* event = NewEvent();

    PATH_ude* NewEvent()
    {
        // An event with one integer parameter, gear = 3; type 'i' goes with the value in p.i. Each
        // call puts its event into an entity of its own.
        MOM_POST_event_def def;
        def.name = "event";
        def.label = "Event";
        PATH_ude_param p;
        p.name = "gear";
        p.label = "Gear";
        p.type = 'i';
        p.i = 3;
        def.params = {p};
        return HOST_create_event(PATH_ud_entityFactory::object(f.part(), 1, false), def);
    }
    CB::Ude* NewUde() { return CB::UdeFactory::Create(event); }
    // A new event in the set whose parameters hold object.
    CB::Ude* EventHolding(CB::UdeSet* set, OM::Object* object)
    {
        // The builder is new but stands over the fixture's one event, like all others from NewUde.
        // The two lists filled below make the links: set to builder, builder to object.
        CB::Ude* ude = NewUde();
        set->GetUdeJaList()->append(ude);
        ude->GetParameters()->append(object);
        return ude;
    }
};

// The clean-ups a destruction of these members must run, each once: a chained class's own before its base's.
std::vector<std::string> CleanUpsOf(const std::vector<OM::TaggedObject*>& members)
{
    // The two tests below do not exclude each other: a chained probe with tag 12 gives "chained
    // 12" and "base 12", a plain probe only "base 12", any other class nothing. It reads tags and
    // class ids, so it must be called while the members are alive.
    std::vector<std::string> runs;
    for (OM::TaggedObject* m : members) {
        const std::string tag = std::to_string(m->GetObjectTag());
        if (m->GetClassId() == CB::ChainedProbeClassId)
            runs.push_back("chained " + tag);
        if (OM::IsSubClass(m->GetClassId(), CB::CleanUpProbeClassId))
            runs.push_back("base " + tag);
    }
    return runs;
}

// Each case builds a cycle of owned references through classes with clean-ups of their own and
// answers its members. Whichever member is destroyed, without undo or under a mark, the whole cycle
// goes, each clean-up once, nothing is left, and an undo brings every object back as it was.
TEST_F(DestroyCycles, AnyMemberTakesTheWholeCycleOnce)
{
    // The number of members is given beside the builder function because the loop needs its bound
    // before anything is built.
    struct Case {
        const char* name;
        std::size_t members;
        std::function<std::vector<OM::TaggedObject*>()> build;
    } cases[] = {
        {"event among its own parameters through another event", 2,
         [&]() -> std::vector<OM::TaggedObject*> {
             CB::Ude *a = NewUde(), *b = NewUde();
             a->GetParameters()->append(b);
             b->GetParameters()->append(a);
             return {a, b};
         }},
        {"set among its own event's parameters", 2,
         [&]() -> std::vector<OM::TaggedObject*> {
             CB::UdeSet* set = CB::UdeSetFactory::Create(op, 0, 3);
             return {set, EventHolding(set, set)};
         }},
        {"event among its parameters' set's events", 3,
         [&]() -> std::vector<OM::TaggedObject*> {
             CB::Ude* a = NewUde();
             CB::UdeSet* set = CB::UdeSetFactory::Create(op, 0, 3);
             a->GetParameters()->append(set);
             return {a, set, EventHolding(set, a)};
         }},
        {"in-path data among its set's event's parameters", 3,
         [&]() -> std::vector<OM::TaggedObject*> {
             CB::InPathEventDataBuilder* data = CB::InPathEventDataBuilderFactory::Create(op);
             CB::UdeSet* set = data->GetUdeSetBuilder();
             return {data, set, EventHolding(set, data)};
         }},
        {"objects set among its set's event's parameters", 3,
         [&]() -> std::vector<OM::TaggedObject*> {
             PARAM* objects[] = {op};
             CB::ObjectsUdeSet* b = CB::ObjectsUdeSetFactory::Create(objects, 1, 114);
             return {b, b->GetUdeSet(), EventHolding(b->GetUdeSet(), b)};
         }},
        {"operation builder among its start events' parameters", 3,
         [&]() -> std::vector<OM::TaggedObject*> {
             CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(op);
             return {b, b->GetStartUdeSet(), EventHolding(b->GetStartUdeSet(), b)};
         }},
        {"chained clean-ups owning each other", 3,
         [&]() -> std::vector<OM::TaggedObject*> {
             // The ring is a, b, c and back to a, with a plain probe between two chained ones, so
             // five clean-ups are expected: two for a, one for b and two for c.
             CB::ChainedProbe* a = CB::ChainedProbeFactory::Create(op);
             CB::CleanUpProbe* b = CB::CleanUpProbeFactory::Create(op);
             CB::ChainedProbe* c = CB::ChainedProbeFactory::Create(op);
             a->Own(b);
             b->Own(c);
             c->Own(a);
             return {a, b, c};
         }},
    };
    // Taken once the fixture stands and before any cycle exists; every round has to come back to
    // these two figures. The cases have 19 members together, so there are 38 rounds.
    const int live = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    for (const Case& c : cases)
        for (std::size_t member = 0; member < c.members; ++member)
            for (bool underMark : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", member " + std::to_string(member) +
                             (underMark ? ", under a mark" : ""));
                // Built anew in each round, because the destruction below leaves nothing of the
                // former one.
                std::vector<OM::TaggedObject*> members = c.build();
                // Stops the test here, as members[member] could otherwise reach past the end.
                ASSERT_EQ(members.size(), c.members);
                OM::TaggedObject* root = members[member];
                // Kept because root may not be dereferenced once it is destroyed; the tag is what
                // finds the object again after the undo.
                const tag_t tag = root->GetObjectTag();
                const std::map<tag_t, std::string> before = DestroyCyclesState();
                std::vector<std::string> cleanUps = CleanUpsOf(members);
                UNDO_PYX_mark_t mark = underMark ? f.mark() : 0;
                CB::g_cleanUps.clear();
                mtest::Fixture::start_journal();
                root->cascade_destroy();
                EXPECT_EQ(LoggedTwice(mtest::Fixture::journal_lines()), std::vector<std::string>{});
                // Holds under a mark as well: objects an undo could bring back do not count as
                // live.
                EXPECT_EQ(HOST_live_object_count(), live);
                for (const std::string& run : cleanUps)
                    EXPECT_EQ(std::count(CB::g_cleanUps.begin(), CB::g_cleanUps.end(), run), 1) << run;
                // Together with the counts above this rules out any clean-up run that was not
                // expected.
                EXPECT_EQ(CB::g_cleanUps.size(), cleanUps.size());
                // Written as i + 1 < size() because size() - 1 would wrap around for the cases
                // without probes, whose list is empty.
                for (std::size_t i = 0; i + 1 < cleanUps.size(); ++i) {
                    if (cleanUps[i].rfind("chained ", 0) == 0) { // then "base <same tag>"
                        EXPECT_LT(std::find(CB::g_cleanUps.begin(), CB::g_cleanUps.end(), cleanUps[i]),
                                  std::find(CB::g_cleanUps.begin(), CB::g_cleanUps.end(), cleanUps[i + 1]));
                    }
                }
                if (underMark) {
                    f.undo_to(mark);
                    // The object must be back at its old address, since root is used again below;
                    // hence an assertion that ends the test.
                    ASSERT_EQ(TAG_ask_pointer_of_tag(tag), root);
                    EXPECT_EQ(DestroyCyclesState(), before);
                    // The mark goes first, so the second destruction is a plain one and the memory
                    // check below finds nothing still kept for an undo.
                    UNDO_PYX_delete_to_mark(mark, nullptr);
                    root->cascade_destroy();
                    EXPECT_EQ(HOST_live_object_count(), live);
                }
                // Checked only at the end of the round, when no mark is left to hold memory.
                EXPECT_EQ(HOST_memory_outstanding(), memory);
            }
}

} // namespace
