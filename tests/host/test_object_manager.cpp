// Object manager: classes, attributes, owned references, undo.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_rows.hpp"
#include "fendrel/undo.hpp"

#include <gtest/gtest.h>
#include <cstddef>
#include <unordered_set>
#include <vector>
#include <new>
#include <string>

namespace OM = VORN::OM;

namespace {

int ToyClassId = 0;
int ChildClassId = 0;

class Child : public OM::TaggedObject {
public:
    Child(int a, void* b) : OM::TaggedObject(a, b) {}
    static OM::AttributeId m_valueAttId;
    int m_value;
};
OM::AttributeId Child::m_valueAttId;

class Toy : public OM::TaggedObject {
public:
    Toy(int a, void* b) : OM::TaggedObject(a, b) {}
    static OM::AttributeId m_countAttId, m_sizeAttId, m_flagAttId, m_nameAttId, m_childAttId, m_listAttId;
    int m_count;
    double m_size;
    bool m_flag;
    char* m_name;
    OM::Ref<Child> m_child;
    OM::Vla<int> m_list;
};
OM::AttributeId Toy::m_countAttId, Toy::m_sizeAttId, Toy::m_flagAttId, Toy::m_nameAttId, Toy::m_childAttId,
    Toy::m_listAttId;

OM::ClassAttributeStruct row(int* cls, OM::AttributeId* id, const char* name, int offset, int type, int flags,
                             const void* init = nullptr, const char* const* allowed = nullptr)
{
    OM::ClassAttributeStruct r = OM::HostRow(cls, id, name, offset, type, flags, allowed);
    if (init) {
        r.initialValue = init;
        r.extra = 1;
    }
    return r;
}

const bool kTrue = true;
const char* const kChildClasses[] = {"VORN::Test::Child", nullptr};
OM::ClassAttributeStruct toyRows[] = {
    row(&ToyClassId, &Toy::m_countAttId, "m_count", offsetof(Toy, m_count), OM::TypeInt, OM::FlagPlain),
    row(&ToyClassId, &Toy::m_sizeAttId, "m_size", offsetof(Toy, m_size), OM::TypeDouble, OM::FlagPlain),
    row(&ToyClassId, &Toy::m_flagAttId, "m_flag", offsetof(Toy, m_flag), OM::TypeBool, OM::FlagPlain, &kTrue),
    row(&ToyClassId, &Toy::m_nameAttId, "m_name", offsetof(Toy, m_name), OM::TypeText, OM::FlagTextOrArray),
    row(&ToyClassId, &Toy::m_childAttId, "m_child", offsetof(Toy, m_child), OM::TypeReference,
        OM::FlagOwnedReference, nullptr, kChildClasses),
    row(&ToyClassId, &Toy::m_listAttId, "m_list", offsetof(Toy, m_list), OM::VarArrayType(OM::TypeInt),
        OM::FlagTextOrArray),
};
OM::ClassAttributeStruct childRows[] = {
    row(&ChildClassId, &Child::m_valueAttId, "m_value", offsetof(Child, m_value), OM::TypeInt, OM::FlagPlain),
};

template <class T>
void* create(void* memory, int a, void* b)
{
    return memory ? new (memory) T(a, b) : nullptr;
}
template <class T>
int sizeOf()
{
    return sizeof(T);
}

struct Registrations {
    // Child is registered second although Toy refers to it: names resolve lazily.
    OM::ClassRegistrant toy{"VORN::Test::Toy", 0, nullptr, &ToyClassId, 2147483654u, 4096, 6, toyRows,
                            "VORN::OM::TaggedObject", "VORN::Test::Toy", 0, nullptr, 0, create<Toy>, sizeOf<Toy>,
                            nullptr, nullptr};
    OM::ClassRegistrant child{"VORN::Test::Child", 0, nullptr, &ChildClassId, 2147483649u, 4096, 1, childRows,
                              "VORN::OM::TaggedObject", "VORN::Test::Child", 0, nullptr, 0, create<Child>,
                              sizeOf<Child>, nullptr, nullptr};
};

class ObjectManager : public ::testing::Test {
protected:
    static void SetUpTestSuite() { regs = new Registrations; }
    static void TearDownTestSuite()
    {
        HOST_reset();
        delete regs;
    }
    void SetUp() override { HOST_reset(); }
    void TearDown() override { HOST_reset(); }

    static Toy* newToy() { return static_cast<Toy*>(OM::ObjectFactory::CreateObject(ToyClassId, 1, nullptr)); }
    static Child* newChild()
    {
        return static_cast<Child*>(OM::ObjectFactory::CreateObject(ChildClassId, 1, nullptr));
    }
    static Registrations* regs;
};
Registrations* ObjectManager::regs = nullptr;

int raisedNumber(void (*f)())
{
    try {
        f();
    } catch (const VORN::ERROR::Exception& e) {
        return e.Number();
    }
    return 0;
}

TEST_F(ObjectManager, CreatesByClassIdWithInitialValuesAndTag)
{
    Toy* t = newToy();
    EXPECT_EQ(t->GetClassId(), ToyClassId);
    EXPECT_NE(t->GetObjectTag(), NULL_TAG);
    EXPECT_EQ(TAG_ask_pointer_of_tag(t->GetObjectTag()), t);
    EXPECT_TRUE(t->m_flag);
    EXPECT_EQ(t->m_count, 0);
    EXPECT_EQ(t->m_name, nullptr);
    EXPECT_TRUE(OM::IsSubClass(ToyClassId, OM_ask_class_id("VORN::OM::TaggedObject")));
    EXPECT_FALSE(OM::IsSubClass(ToyClassId, ChildClassId));
    EXPECT_STREQ(OM_ask_class_name(ToyClassId), "VORN::Test::Toy");
    EXPECT_EQ(TAG_ask_pointer_of_tag(987654), nullptr);
}

TEST_F(ObjectManager, SetsAndAsksEveryKindByAttributeId)
{
    Toy* t = newToy();
    OM_set_int(t, Toy::m_countAttId, 7);
    OM_set_real(t, Toy::m_sizeAttId, 2.5);
    OM_set_logical(t, Toy::m_flagAttId, false);
    OM_set_string(t, Toy::m_nameAttId, "abc");
    Child* c = newChild();
    OM::SetReferencedObject(t, Toy::m_childAttId, c);
    OM_set_array_length(t, Toy::m_listAttId, 2);
    OM_set_array_int(t, Toy::m_listAttId, 1, 9);

    EXPECT_EQ(OM_ask_int(t, Toy::m_countAttId), 7);
    EXPECT_EQ(t->m_size, 2.5);
    EXPECT_FALSE(OM_ask_logical(t, Toy::m_flagAttId));
    EXPECT_STREQ(OM_ask_string(t, Toy::m_nameAttId), "abc");
    EXPECT_EQ(t->m_child.get(), c);
    ASSERT_EQ(t->m_list.size(), 2);
    EXPECT_EQ(t->m_list[0], 0);
    EXPECT_EQ(t->m_list[1], 9);
}

TEST_F(ObjectManager, RaisesClearErrors)
{
    struct Case {
        const char* what;
        void (*f)();
        int number;
    } cases[] = {
        {"unknown class", [] { OM::ObjectFactory::CreateObject(99999, 1, nullptr); }, OM::ErrorUnknownClass},
        {"attribute of another class", [] { OM_set_int(newChild(), Toy::m_countAttId, 1); }, OM::ErrorBadAttribute},
        {"wrong type", [] { OM_set_real(newToy(), Toy::m_countAttId, 1.0); }, OM::ErrorWrongType},
        {"unregistered attribute id", [] { OM_set_int(newToy(), OM::AttributeId{}, 1); }, OM::ErrorBadAttribute},
        {"element past the end", [] { OM_set_array_int(newToy(), Toy::m_listAttId, 0, 1); },
         OM::ErrorIndexOutOfRange},
        {"index error", [] { OM::ThrowIndexOutOfRange(2, 0, 2); }, OM::ErrorIndexOutOfRange},
        {"reference to a dead tag", [] { OM::SetReferencedObject(newToy(), Toy::m_childAttId, tag_t{424242}); },
         OM::ErrorBadReference},
    };
    for (const Case& c : cases)
        EXPECT_EQ(raisedNumber(c.f), c.number) << c.what;
}

TEST_F(ObjectManager, CascadeDestroyRemovesOwnedChildAndReferencesReadNull)
{
    Toy* owner = newToy();
    Toy* other = newToy();
    Child* c = newChild();
    tag_t childTag = c->GetObjectTag();
    OM::SetReferencedObject(owner, Toy::m_childAttId, c);
    OM::SetReferencedObject(other, Toy::m_childAttId, c);
    int before = HOST_live_object_count();
    owner->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before - 2);
    EXPECT_EQ(TAG_ask_pointer_of_tag(childTag), nullptr);
    EXPECT_EQ(other->m_child.get(), nullptr);
    // The owned child is gone already: destroying the second owner is safe.
    other->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before - 3);
}

// The read-back of snapshots: every live object, every attribute in row order with the tags it holds,
// and the same text again once an undo has restored the object.
TEST_F(ObjectManager, ReadsBackLiveObjectsAndAttributesAsText)
{
    Toy* t = newToy();
    Child* c = newChild();
    EXPECT_EQ(HOST_live_objects(), (std::vector<tag_t>{t->GetObjectTag(), c->GetObjectTag()}));
    auto text = [](const OM::Object* o) {
        std::string all;
        for (const HOST_Attribute& a : HOST_attributes(o))
            all += a.name + "=" + a.value + " ";
        return all;
    };
    EXPECT_EQ(text(t), "m_count=0 m_size=0x0p+0 m_flag=true m_name=null m_child=0 m_list=[] ");

    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "snapshot", &status);
    std::string before = text(t);
    OM_set_int(t, Toy::m_countAttId, 7);
    OM_set_real(t, Toy::m_sizeAttId, 2.5);
    OM_set_string(t, Toy::m_nameAttId, "abc");
    OM::SetReferencedObject(t, Toy::m_childAttId, c);
    OM_set_array_length(t, Toy::m_listAttId, 2);
    OM_set_array_int(t, Toy::m_listAttId, 1, 9);
    std::vector<HOST_Attribute> attributes = HOST_attributes(t);
    ASSERT_EQ(attributes.size(), 6u);
    EXPECT_EQ(attributes[4].tags, std::vector<tag_t>{c->GetObjectTag()});
    EXPECT_EQ(text(t), "m_count=7 m_size=0x1.4p+1 m_flag=true m_name=\"abc\" m_child=" +
                           std::to_string(c->GetObjectTag()) + " m_list=[0, 9] ");
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(text(t), before);
    EXPECT_TRUE(HOST_attributes(nullptr).empty());
}

// A class registered or removed while objects live: inherited attributes follow the registrations.
TEST_F(ObjectManager, AttributeChecksFollowRegistrationChanges)
{
    class Derived : public Toy {
    public:
        Derived(int a, void* b) : Toy(a, b) {}
    };
    Toy* toy = newToy();
    OM_set_int(toy, Toy::m_countAttId, 1); // the checks are warm before the registrations change
    int derivedId = 0;
    auto* derived = new OM::ClassRegistrant("VORN::Test::Derived", 0, nullptr, &derivedId, 0, 4096, 0, nullptr,
                                            "VORN::Test::Toy", "VORN::Test::Derived", 0, nullptr, 0, create<Derived>,
                                            sizeOf<Derived>, nullptr, nullptr);
    auto* d = static_cast<Derived*>(OM::ObjectFactory::CreateObject(derivedId, 1, nullptr));
    EXPECT_TRUE(d->m_flag); // initial values of the parent's rows
    EXPECT_TRUE(OM::IsSubClass(derivedId, ToyClassId));
    EXPECT_FALSE(OM::IsSubClass(ToyClassId, derivedId));
    OM_set_int(d, Toy::m_countAttId, 5);
    OM::SetReferencedObject(d, Toy::m_childAttId, newChild());
    EXPECT_EQ(OM_ask_int(d, Toy::m_countAttId), 5);
    EXPECT_EQ(raisedNumber([] { OM_set_int(newChild(), Toy::m_countAttId, 1); }), OM::ErrorBadAttribute);

    delete derived;
    // The object outlives its class: its parent's attributes are no longer its own.
    try {
        OM_set_int(d, Toy::m_countAttId, 6);
        ADD_FAILURE() << "nothing raised";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), OM::ErrorBadAttribute);
    }
    EXPECT_FALSE(OM::IsSubClass(derivedId, ToyClassId));
    EXPECT_EQ(d->m_count, 5);
    OM_set_int(toy, Toy::m_countAttId, 2);
    EXPECT_EQ(toy->m_count, 2);
    int before = HOST_live_object_count();
    d->cascade_destroy(); // the owned child goes too
    EXPECT_EQ(HOST_live_object_count(), before - 2);
}

TEST_F(ObjectManager, LogsOncePerStep)
{
    Toy* t = newToy();
    EXPECT_EQ(t->GetOmFlags() & 4, 0);
    int mark = UNDO_PYX_set_mark(1, "m", nullptr);
    OM_set_int(t, Toy::m_countAttId, 1);
    EXPECT_EQ(t->GetOmFlags() & 4, 4);
    OM_set_int(t, Toy::m_countAttId, 2); // second write in the step is not logged again
    UNDO_PYX_set_mark(1, "n", nullptr);
    EXPECT_EQ(t->GetOmFlags() & 4, 0);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(t->m_count, 0);
}

TEST_F(ObjectManager, UndoToMarkRestoresEveryAttributeAndRemovesNewObjects)
{
    long blocks = HOST_memory_outstanding();
    Toy* t = newToy();
    Child* keep = newChild();
    OM_set_int(t, Toy::m_countAttId, 3);
    OM_set_string(t, Toy::m_nameAttId, "before");
    OM::SetReferencedObject(t, Toy::m_childAttId, keep);
    OM_set_array_length(t, Toy::m_listAttId, 1);
    OM_set_array_int(t, Toy::m_listAttId, 0, 5);

    int status = -1;
    int mark = UNDO_PYX_set_mark(1, "edit", &status);
    EXPECT_EQ(status, 0);
    OM_set_int(t, Toy::m_countAttId, 4);
    OM_set_real(t, Toy::m_sizeAttId, 8.0);
    OM_set_logical(t, Toy::m_flagAttId, false);
    OM_set_string(t, Toy::m_nameAttId, "after");
    Child* fresh = newChild();
    tag_t freshTag = fresh->GetObjectTag();
    OM::SetReferencedObject(t, Toy::m_childAttId, fresh);
    OM_set_array_length(t, Toy::m_listAttId, 3);
    OM_set_array_int(t, Toy::m_listAttId, 2, 6);
    OM_delete_object(keep);
    EXPECT_EQ(t->m_child.get(), fresh);

    EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    EXPECT_TRUE(UNDO_PYX_ask_mark_exist(mark));
    EXPECT_EQ(t->m_count, 3);
    EXPECT_EQ(t->m_size, 0.0);
    EXPECT_TRUE(t->m_flag);
    EXPECT_STREQ(t->m_name, "before");
    EXPECT_EQ(t->m_child.get(), keep); // the deleted child came back
    ASSERT_EQ(t->m_list.size(), 1);
    EXPECT_EQ(t->m_list[0], 5);
    EXPECT_EQ(TAG_ask_pointer_of_tag(freshTag), nullptr);

    EXPECT_EQ(UNDO_PYX_delete_to_mark(mark, nullptr), 0);
    EXPECT_FALSE(UNDO_PYX_ask_mark_exist(mark));
    t->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

TEST_F(ObjectManager, DeleteToMarkKeepsChangesAndFreesWhatUndoCouldReach)
{
    long blocks = HOST_memory_outstanding();
    Toy* t = newToy();
    OM_set_string(t, Toy::m_nameAttId, "one");
    int mark = UNDO_PYX_set_mark(1, "edit", nullptr);
    OM_set_string(t, Toy::m_nameAttId, "two");
    Child* c = newChild();
    OM_delete_object(c);
    EXPECT_EQ(UNDO_PYX_delete_to_mark(mark, nullptr), 0);
    EXPECT_STREQ(t->m_name, "two");
    OM_delete_object(t);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
    EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 1);
}

TEST_F(ObjectManager, NestedMarksUndoInOrder)
{
    Toy* t = newToy();
    int outer = UNDO_PYX_set_mark(1, "outer", nullptr);
    OM_set_int(t, Toy::m_countAttId, 1);
    int inner = UNDO_PYX_set_mark(1, "inner", nullptr);
    OM_set_int(t, Toy::m_countAttId, 2);
    UNDO_PYX_delete_to_mark(inner, nullptr); // merged into the outer step
    OM_set_int(t, Toy::m_countAttId, 3);
    UNDO_PYX_undo_to_mark(outer, nullptr);
    EXPECT_EQ(t->m_count, 0);
}

TEST_F(ObjectManager, FailedMarkReportsStatus)
{
    HOST_fail_next_mark(7);
    int status = 0;
    UNDO_PYX_set_mark(1, "x", &status);
    EXPECT_EQ(status, 7);
}

} // namespace

TEST_F(ObjectManager, StaleTagsStayNullWhenSlotsAreReused)
{
    std::unordered_set<tag_t> old;
    for (int round = 0; round < 3; ++round) {
        std::vector<tag_t> fresh;
        for (int i = 0; i < 5000; ++i)
            fresh.push_back(newToy()->GetObjectTag());
        for (tag_t t : old)
            ASSERT_EQ(TAG_ask_pointer_of_tag(t), nullptr);
        for (tag_t t : fresh) {
            ASSERT_NE(TAG_ask_pointer_of_tag(t), nullptr);
            ASSERT_EQ(old.count(t), 0u);
        }
        for (tag_t t : fresh)
            OM_delete_object(TAG_ask_pointer_of_tag(t));
        old.insert(fresh.begin(), fresh.end());
    }
    EXPECT_EQ(HOST_live_object_count(), 0);
}
