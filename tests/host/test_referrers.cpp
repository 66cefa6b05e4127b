// The objects that refer to one, as the object manager answers them, against a walk over every object alive:
// through references set, written by host code itself, copied, removed, undone and deleted.
#include "dostrel/om.hpp"
#include "dostrel/om_rows.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstddef>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace OM = VORN::OM;

namespace {

int TargetClassId = 0;
int HolderClassId = 0;
int KeeperClassId = 0;

class Target : public OM::TaggedObject {
public:
    Target(int a, void* b) : OM::TaggedObject(a, b) {}
};

// Every form a reference attribute takes, and a tag that is no reference.
class Holder : public OM::TaggedObject {
public:
    Holder(int a, void* b) : OM::TaggedObject(a, b) {}
    static OM::AttributeId m_oneAttId, m_pairAttId, m_manyAttId, m_plainAttId;
    OM::Ref<OM::Object> m_one;
    tag_t m_pair[2]; // written by the class itself, as host code writes its fixed arrays
    OM::RefVla<OM::Object> m_many;
    tag_t m_plain;
};
OM::AttributeId Holder::m_oneAttId, Holder::m_pairAttId, Holder::m_manyAttId, Holder::m_plainAttId;

class Keeper : public Holder {
public:
    Keeper(int a, void* b) : Holder(a, b) {}
};

OM::ClassAttributeStruct referrersHolderRows[] = {
    OM::HostRow(&HolderClassId, &Holder::m_oneAttId, "m_one", HOST_OFFSET(Holder, m_one), OM::TypeReference, 0x4001),
    OM::HostRow(&HolderClassId, &Holder::m_pairAttId, "m_pair", HOST_OFFSET(Holder, m_pair),
                OM::FixedArrayType(2, OM::TypeReference), 0x4001),
    OM::HostRow(&HolderClassId, &Holder::m_manyAttId, "m_many", HOST_OFFSET(Holder, m_many),
                OM::VarArrayType(OM::TypeReference), OM::FlagTextOrArray),
    OM::HostRow(&HolderClassId, &Holder::m_plainAttId, "m_plain", HOST_OFFSET(Holder, m_plain), OM::TypeTag,
                OM::FlagHostTag),
};

struct ReferrersRegistrations {
    OM::ClassRegistrant target{"VORN::Test::RefTarget", 0, nullptr, &TargetClassId, 0, 4096, 0, nullptr,
                               "VORN::OM::TaggedObject", "VORN::Test", 0, nullptr, 0, OM::HostCreate<Target>,
                               OM::HostSizeOf<Target>, nullptr, nullptr};
    OM::ClassRegistrant holder{"VORN::Test::RefHolder", 0, nullptr, &HolderClassId, 0, 4096, 4, referrersHolderRows,
                               "VORN::OM::TaggedObject", "VORN::Test", 0, nullptr, 0, OM::HostCreate<Holder>,
                               OM::HostSizeOf<Holder>, nullptr, nullptr};
    OM::ClassRegistrant keeper{"VORN::Test::RefKeeper", 0, nullptr, &KeeperClassId, 0, 4096, 0, nullptr,
                               "VORN::Test::RefHolder", "VORN::Test", 0, nullptr, 0, OM::HostCreate<Keeper>,
                               OM::HostSizeOf<Keeper>, nullptr, nullptr};
};

// The tags each live object holds in its reference attributes, in tag-slot order, read back attribute by attribute.
// What every live object holds in its references, and in its plain tag too when asked: a tag attribute counts among
// the holders, but is no reference to ask for.
std::vector<std::pair<tag_t, std::vector<tag_t>>> heldByEveryObject(bool plainTags)
{
    std::vector<std::pair<tag_t, std::vector<tag_t>>> held;
    for (tag_t tag : HOST_live_tags()) {
        std::vector<tag_t> tags;
        for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(tag)))
            if (plainTags || a.name != "m_plain")
                tags.insert(tags.end(), a.tags.begin(), a.tags.end());
        held.emplace_back(tag, std::move(tags));
    }
    return held;
}

std::vector<tag_t> askedReferrers(const OM::Object* target, int classId)
{
    OM::Object** objects = nullptr;
    const int n = OM_ask_referencing_top_objects(target, classId, &objects);
    std::vector<tag_t> found;
    for (int i = 0; i < n; ++i)
        found.push_back(objects[i]->GetObjectTag());
    SM_free(objects);
    return found;
}

// Runs steps on numbered objects (numbered as made; "-" for none) and compares the answers for every object alive.
//   T H K        make a target, a holder, a keeper (a holder's subclass)
//   s<h>,<t>     the holder's reference set to t     S<h>,<t>  the same by tag
//   p<h>,<i>,<t> element i of the holder's pair written by the holder itself
//   a<h>,<t>     t appended to the holder's array    r<h>,<i>  element i removed
//   l<h>,<n>     the array's length set to n         o<h>,<i>,<j> element i moved to j
//   g<h>,<t>     the holder's plain tag set to t (no reference)
//   y<h>         the holder copied (the copy takes the next number)
//   d<x>         x deleted
//   m            a mark    u<k>  undo to mark k    x<k>  mark k and later deleted
class ReferrersScript {
public:
    void run(const std::string& step)
    {
        std::vector<int> n;
        std::istringstream in(step.substr(1));
        for (std::string field; std::getline(in, field, ',');)
            n.push_back(field == "-" ? -1 : std::stoi(field));
        Holder* h = n.empty() ? nullptr : holder(n[0]);
        switch (step[0]) {
        case 'T':
            make(TargetClassId);
            return;
        case 'H':
            make(HolderClassId);
            return;
        case 'K':
            make(KeeperClassId);
            return;
        case 'm':
            m_marks.push_back(UNDO_PYX_set_mark(1, "m", nullptr));
            return;
        case 'u':
            UNDO_PYX_undo_to_mark(m_marks.at(static_cast<std::size_t>(n[0])), nullptr);
            m_marks.resize(static_cast<std::size_t>(n[0]) + 1);
            return;
        case 'x':
            UNDO_PYX_delete_to_mark(m_marks.at(static_cast<std::size_t>(n[0])), nullptr);
            m_marks.resize(static_cast<std::size_t>(n[0]));
            return;
        case 'd':
            OM_delete_object(object(n[0]));
            return;
        }
        if (!h)
            return;
        switch (step[0]) {
        case 's':
            OM::SetReferencedObject(h, Holder::m_oneAttId, object(n[1]));
            break;
        case 'S':
            OM::SetReferencedObject(h, Holder::m_oneAttId, tagOf(n[1]));
            break;
        case 'p':
            OM::OM__log(h);
            OM::NoteStoredReference(h, tagOf(n[2]));
            h->m_pair[n[1]] = tagOf(n[2]);
            break;
        case 'a': {
            const int length = h->m_many.size();
            OM_set_array_length(h, Holder::m_manyAttId, length + 1);
            OM::PointerVla::SetOneWayPointerValue(h, Holder::m_manyAttId, length, object(n[1]));
            break;
        }
        case 'r':
            if (n[1] < h->m_many.size())
                OM_remove_elems(h, Holder::m_manyAttId, n[1], 1);
            break;
        case 'l':
            OM_set_array_length(h, Holder::m_manyAttId, n[1]);
            break;
        case 'o':
            if (n[1] < h->m_many.size() && n[2] < h->m_many.size())
                OM_reorder_elems(h, Holder::m_manyAttId, n[1], n[2]);
            break;
        case 'g':
            OM_set_tag(h, Holder::m_plainAttId, tagOf(n[1]));
            break;
        case 'y':
            m_tags.push_back(OM_deep_copy_object(h, nullptr)->GetObjectTag());
            break;
        default:
            FAIL() << "no step " << step;
        }
    }

    // The first difference between the answers and the walk, empty when none.
    std::string mismatch() const
    {
        const int any = OM_ask_class_id("VORN::OM::Object");
        const auto referred = heldByEveryObject(false);
        const auto held = heldByEveryObject(true);
        // Counted: what refers to it, and what holds it in a plain tag but itself.
        auto holders = [&](tag_t tag, int classId) {
            std::vector<tag_t> found;
            for (std::size_t k = 0; k < held.size(); ++k) {
                const tag_t by = held[k].first;
                auto has = [&](const std::vector<tag_t>& tags) {
                    return std::find(tags.begin(), tags.end(), tag) != tags.end();
                };
                if (OM::IsSubClass(TAG_ask_pointer_of_tag(by)->GetClassId(), classId) &&
                    (has(referred[k].second) || (by != tag && has(held[k].second))))
                    found.push_back(by);
            }
            return found;
        };
        for (const auto& entry : held) {
            const tag_t tag = entry.first;
            const OM::Object* target = TAG_ask_pointer_of_tag(tag);
            for (int classId : {any, HolderClassId, KeeperClassId}) {
                std::vector<tag_t> expected;
                for (const auto& [by, tags] : referred)
                    if (OM::IsSubClass(TAG_ask_pointer_of_tag(by)->GetClassId(), classId) &&
                        std::find(tags.begin(), tags.end(), tag) != tags.end())
                        expected.push_back(by);
                if (askedReferrers(target, classId) != expected)
                    return "the referrers of " + std::to_string(tag) + " of class " + OM_ask_class_name(classId);
                if (OM_count_referencing_top_objects(target, classId) !=
                    static_cast<int>(holders(tag, classId).size()))
                    return "the count of " + std::to_string(tag) + " of class " + OM_ask_class_name(classId);
            }
        }
        return "";
    }

    int made() const { return static_cast<int>(m_tags.size()); }
    int marks() const { return static_cast<int>(m_marks.size()); }

private:
    void make(int classId) { m_tags.push_back(OM::ObjectFactory::CreateObject(classId, 1, nullptr)->GetObjectTag()); }
    OM::Object* object(int k) const
    {
        return k < 0 || k >= made() ? nullptr : TAG_ask_pointer_of_tag(m_tags[static_cast<std::size_t>(k)]);
    }
    tag_t tagOf(int k) const { return k < 0 || k >= made() ? NULL_TAG : m_tags[static_cast<std::size_t>(k)]; }
    Holder* holder(int k) const
    {
        OM::Object* o = object(k);
        return o && OM::IsSubClass(o->GetClassId(), HolderClassId) ? static_cast<Holder*>(o) : nullptr;
    }

    std::vector<tag_t> m_tags;
    std::vector<UNDO_PYX_mark_t> m_marks;
};

class Referrers : public ::testing::Test {
protected:
    static void SetUpTestSuite() { regs = new ReferrersRegistrations; }
    static void TearDownTestSuite()
    {
        HOST_reset();
        delete regs;
        regs = nullptr;
    }
    static ReferrersRegistrations* regs;

    static void expectScript(const char* script)
    {
        SCOPED_TRACE(script);
        HOST_reset();
        ReferrersScript run;
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            run.run(step);
            const std::string wrong = run.mismatch();
            if (!wrong.empty()) {
                ADD_FAILURE() << "after " << step << ": " << wrong;
                return;
            }
        }
    }
};
ReferrersRegistrations* Referrers::regs = nullptr;

TEST_F(Referrers, AnswerAsAWalkOverEveryObject)
{
    const char* scripts[] = {
        // Objects 0 and 1 are targets, 2 and 3 holders, 4 a keeper.
        "T T H H K s2,0 s3,0 s4,0 s2,1 s2,- S3,1",           // set, replaced, cleared, by tag
        "T T H H K p2,0,0 p2,1,0 p3,1,1 p2,0,- p2,1,1",      // written by the holder itself
        "T T H H K a2,0 a2,0 a2,1 r2,0 o2,0,1 l2,1 l2,0 a4,1", // arrays: twice, removed, moved, shortened
        "T T H H K g2,0 g3,1 s4,1",                          // a plain tag does not refer
        "T T H H K s2,3 a3,2 s4,4",                          // holders refer to each other and to themselves
        "T T H H K s2,0 y2 y5 s5,1 a6,0",                    // copies refer as their original, then change
        "T T H H K s2,0 a3,0 d2 d0",                         // a holder gone, then the target
        // Many holders of one target: the list outgrows its first room and is pruned as holders change.
        "T H H H H H H H H s1,0 s2,0 s3,0 s4,0 s5,0 s6,0 s7,0 s8,0 s1,- s2,- s3,- a4,0 s1,0 d5 s2,0 s3,0 d6",
    };
    for (const char* script : scripts)
        expectScript(script);
}

TEST_F(Referrers, AnswerAsAWalkAcrossUndoAndDeletion)
{
    const char* scripts[] = {
        "T T H H K s2,0 m s2,1 a3,0 u0",             // a change undone
        "T T H H K m s2,0 p3,0,0 a4,0 u0 s2,0 u0",   // undone, done again, undone again
        "T T H H K s2,0 m d2 u0",                    // a holder deleted under a mark comes back referring
        "T T H H K s2,0 m s2,1 d2 s3,0 u0",          // changed, pruned while away, back with its old reference
        "T T H H K s2,0 m d0 u0",                    // the target deleted and back
        "T T H H K m H s5,0 u0 H s6,0",              // a holder made after the mark undone; its slot not reused yet
        "T T H H K s2,0 m s2,1 x0 s3,0",             // the mark deleted: the change stays
        "T T H H K m s2,0 m s3,0 m d2 u1 u0",        // nested marks undone in turn
        "T T H H K s2,0 y2 m d5 u0 s5,1",            // a copy deleted and back
        // Many holders away while the target's list is pruned, then back by undo; one is back before it.
        "T H H H H H H H H s1,0 s2,0 s3,0 s4,0 s5,0 m s1,- s2,- s3,- s4,- s6,0 s7,0 s8,0 s2,0 m s5,- s6,- u1 u0",
    };
    for (const char* script : scripts)
        expectScript(script);
}

TEST_F(Referrers, AnswerAsAWalkInRandomSteps)
{
    const std::string makes = "THK";
    for (unsigned seed = 1; seed <= 60; ++seed) {
        HOST_reset();
        std::mt19937 random(seed);
        auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        ReferrersScript run;
        std::string script;
        for (int k = 0; k < 12; ++k) {
            const std::string step(1, makes[static_cast<std::size_t>(k < 3 ? 0 : below(3))]);
            script += step + " ";
            run.run(step);
        }
        for (int i = 0; i < 60; ++i) {
            auto some = [&] { return below(run.made() + 1) - 1; }; // -1: none
            const std::string h = std::to_string(below(run.made()));
            std::string step;
            switch (below(12)) {
            case 0:
                step = std::string(1, makes[static_cast<std::size_t>(below(3))]);
                break;
            case 1:
                step = "m";
                break;
            case 2:
                step = run.marks() ? "u" + std::to_string(below(run.marks())) : "m";
                break;
            case 3:
                step = run.marks() && below(2) ? "x" + std::to_string(below(run.marks())) : "y" + h;
                break;
            case 4:
                step = "d" + std::to_string(below(run.made()));
                break;
            case 5:
                step = "p" + h + "," + std::to_string(below(2)) + "," + std::to_string(some());
                break;
            case 6:
                step = "r" + h + "," + std::to_string(below(3));
                break;
            case 7:
                step = "l" + h + "," + std::to_string(below(3));
                break;
            case 8:
                step = "o" + h + "," + std::to_string(below(3)) + "," + std::to_string(below(3));
                break;
            case 9:
                step = "a" + h + "," + std::to_string(some());
                break;
            default:
                step = "s" + h + "," + std::to_string(some());
                break;
            }
            script += step + " ";
            run.run(step);
            ASSERT_EQ(run.mismatch(), "") << "seed " << seed << ": " << script;
        }
    }
}

} // namespace
