// Object manager: classes, attributes, owned references, undo.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/om_rows.hpp"
#include "dostrel/om_text.hpp"
#include "fendrel/undo.hpp"
#include "kelmora/part_services.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

namespace OM = VORN::OM;

namespace {

// Exercises an object manager through a few small classes whose attribute rows say where each
// value lies in its object. Registrants hand the rows and a create function to the registry, which
// fills in the class and attribute ids that the tests then use. Most tests write through the
// OM_set calls, which log an object for undo, and read the members directly to see what reached
// the object. The fixture keeps its registrations for the whole suite and calls HOST_reset around
// each test, so object counts start from zero. A scripted model near the end checks long mixes of
// marks, undos, edits and deletions.
int ToyClassId = 0;
int ChildClassId = 0;

class Child : public OM::TaggedObject {
public:
    Child(int a, void* b) : OM::TaggedObject(a, b) {}
    // Filled in through the address held in the class's row when the class is registered. Code
    // that uses it before then passes an id that belongs to no attribute.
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
    // Null until a text is set. An empty text is a different state from null, and undo has to keep
    // the two apart.
    char* m_name;
    // Resolves through the tag it holds, so get() reads null once the child is gone, even if
    // another owner destroyed it.
    OM::Ref<Child> m_child;
    OM::Vla<int> m_list;
};
OM::AttributeId Toy::m_countAttId, Toy::m_sizeAttId, Toy::m_flagAttId, Toy::m_nameAttId, Toy::m_childAttId,
    Toy::m_listAttId;

int GadgetClassId = 0;

// A Toy with more kinds of attributes, and a member between them that undo must leave alone.
class Gadget : public Toy {
public:
    Gadget(int a, void* b) : Toy(a, b) {}
    static OM::AttributeId m_pointAttId, m_labelAttId, m_valuesAttId, m_levelAttId;
    // Has no setter in these tests and is written in place. Such a write logs nothing, so an undo
    // covers it only if an OM_set call has already saved the object in the same step.
    double m_point[3];
    char* m_label;
    int m_scratch; // not an attribute
    OM::Vla<double> m_values;
    int m_level;
};
OM::AttributeId Gadget::m_pointAttId, Gadget::m_labelAttId, Gadget::m_valuesAttId, Gadget::m_levelAttId;

int NodeClassId = 0;
int SweeperClassId = 0;
// It is global and outlives a reset, so a test that reads it has to clear it first. Sweepers
// appear here too, since their destruction runs Node's destructor.
std::vector<tag_t> g_freedNodes; // tags of the Nodes whose destructor ran, in order

// Owns objects through a reference array, itself among them if need be.
class Node : public OM::TaggedObject {
public:
    Node(int a, void* b) : OM::TaggedObject(a, b) {}
    // The tag can still be read here because the TaggedObject part is destroyed after this body.
    ~Node() override { g_freedNodes.push_back(GetObjectTag()); }
    static OM::AttributeId m_ownedAttId, m_valueAttId;
    OM::RefVla<OM::TaggedObject> m_owned;
    int m_value;
};
OM::AttributeId Node::m_ownedAttId, Node::m_valueAttId;

// Deletes what it owns in its own clean-up, plainly, before the base destruction runs.
class Sweeper : public Node {
public:
    Sweeper(int a, void* b) : Node(a, b) {}
    void cascade_destroy() override
    {
        // Guards against coming back in. Owned references may lead back to this object while it is
        // being destroyed, and the tests expect the body below to run once per object all the
        // same.
        OM::Destruction destruction(this);
        if (!destruction)
            return;
        ++sweeps;
        // With a cycle one of these deletions can reach this very object or the owner whose
        // destruction is still running, which is why the guard above has to be in place before the
        // loop.
        for (int i = 0; i < m_owned.size(); ++i)
            OM_delete_object(m_owned[i]);
        // Called after the owned objects have been deleted, so m_owned is still there to be read
        // by the loop.
        destruction.Complete();
    }
    // Counts the clean-ups that passed the guard, over all Sweepers. The test that compares it
    // sets it back to zero for each run.
    static int sweeps;
};
int Sweeper::sweeps = 0;

int MemoClassId = 0;

// A methodic object, no tagged one, with a clean-up of its own.
class Memo : public OM::MethodicObject {
public:
    Memo(int a, void* b) : OM::MethodicObject(a, b) {}
    // Follows the same pattern as Sweeper: return if the guard refuses, do the class's own work,
    // then complete the destruction.
    void cascade_destroy() override
    {
        OM::Destruction destruction(this);
        if (!destruction)
            return;
        ++cleanUps;
        destruction.Complete();
    }
    static int cleanUps;
};
int Memo::cleanUps = 0;

// Takes the addresses of the class id and attribute id, not their values, because both are still
// unset when the row tables are built and change again when a class is unregistered and
// registered.
OM::ClassAttributeStruct row(int* cls, OM::AttributeId* id, const char* name, int offset, int type, int flags,
                             const void* init = nullptr, const char* const* allowed = nullptr)
{
    OM::ClassAttributeStruct r = OM::HostRow(cls, id, name, offset, type, flags, allowed);
    // A row without an initial value keeps what HostRow put there. The pointer itself is stored,
    // so the value it points to has to live as long as the row.
    if (init) {
        r.initialValue = init;
        r.extra = 1;
    }
    return r;
}

// Lies at namespace scope because the row for m_flag keeps its address.
const bool kTrue = true;
// Class names accepted by m_child, ended by a null pointer. Names are used since Child has no id
// yet when this table is built.
const char* const kChildClasses[] = {"VORN::Test::Child", nullptr};
// The order matters: attributes are read back in row order, so m_child is number 4 counted from 0.
// The length has to match the count of 6 given to the Toy registrant.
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

// Lists what Gadget adds to Toy; the rest comes through the parent named in its registrant. Since
// m_scratch has no row, undo neither saves nor restores it.
OM::ClassAttributeStruct gadgetRows[] = {
    row(&GadgetClassId, &Gadget::m_pointAttId, "m_point", offsetof(Gadget, m_point),
        OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    row(&GadgetClassId, &Gadget::m_labelAttId, "m_label", offsetof(Gadget, m_label), OM::TypeText,
        OM::FlagTextOrArray),
    row(&GadgetClassId, &Gadget::m_valuesAttId, "m_values", offsetof(Gadget, m_values),
        OM::VarArrayType(OM::TypeDouble), OM::FlagTextOrArray),
    row(&GadgetClassId, &Gadget::m_levelAttId, "m_level", offsetof(Gadget, m_level), OM::TypeInt, OM::FlagPlain),
};

// The owned flag on a reference array makes a cascade go on into the elements. The row passes no
// list of allowed classes, and the tests store Nodes, Sweepers and Memos in it.
OM::ClassAttributeStruct nodeRows[] = {
    row(&NodeClassId, &Node::m_ownedAttId, "m_owned", offsetof(Node, m_owned), OM::VarArrayType(OM::TypeReference),
        OM::FlagOwned | OM::FlagTextOrArray),
    row(&NodeClassId, &Node::m_valueAttId, "m_value", offsetof(Node, m_value), OM::TypeInt, OM::FlagPlain),
};

// Builds a T in storage that the caller supplies and passes a null block through as null. The
// constructors here set no plain member such as m_count, so the zeros that tests expect in a new
// object do not come from this function.
template <class T>
void* create(void* memory, int a, void* b)
{
    return memory ? new (memory) T(a, b) : nullptr;
}
// Stands beside create for the same T in a registrant. The two have to name the same type, or the
// size would not match the object that is built.
template <class T>
int sizeOf()
{
    return sizeof(T);
}

// Members are registered in the order declared and removed in reverse, so Gadget goes before its
// parent Toy and Sweeper before its parent Node. Each count before a row table has to equal the
// number of rows in it.
struct Registrations {
    // Child is registered second although Toy refers to it: names resolve lazily.
    OM::ClassRegistrant toy{"VORN::Test::Toy", 0, nullptr, &ToyClassId, 2147483654u, 4096, 6, toyRows,
                            "VORN::OM::TaggedObject", "VORN::Test::Toy", 0, nullptr, 0, create<Toy>, sizeOf<Toy>,
                            nullptr, nullptr};
    OM::ClassRegistrant child{"VORN::Test::Child", 0, nullptr, &ChildClassId, 2147483649u, 4096, 1, childRows,
                              "VORN::OM::TaggedObject", "VORN::Test::Child", 0, nullptr, 0, create<Child>,
                              sizeOf<Child>, nullptr, nullptr};
    // Names Toy as the parent and counts the 4 rows of its own. The inherited rows are not
    // repeated.
    OM::ClassRegistrant gadget{"VORN::Test::Gadget", 0, nullptr, &GadgetClassId, 2147483652u, 4096, 4, gadgetRows,
                               "VORN::Test::Toy", "VORN::Test::Gadget", 0, nullptr, 0, create<Gadget>,
                               sizeOf<Gadget>, nullptr, nullptr};
    OM::ClassRegistrant node{"VORN::Test::Node", 0, nullptr, &NodeClassId, 2147483650u, 4096, 2, nodeRows,
                             "VORN::OM::TaggedObject", "VORN::Test::Node", 0, nullptr, 0, create<Node>,
                             sizeOf<Node>, nullptr, nullptr};
    // Has no rows of its own: m_owned and m_value reach a Sweeper through Node, so Node's
    // attribute ids work on it.
    OM::ClassRegistrant sweeper{"VORN::Test::Sweeper", 0, nullptr, &SweeperClassId, 2147483651u, 4096, 0, nullptr,
                                "VORN::Test::Node", "VORN::Test::Sweeper", 0, nullptr, 0, create<Sweeper>,
                                sizeOf<Sweeper>, nullptr, nullptr};
    OM::ClassRegistrant memo{"VORN::Test::Memo", 0, nullptr, &MemoClassId, 2147483648u, 4096, 0, nullptr,
                             "VORN::OM::MethodicObject", "VORN::Test::Memo", 0, nullptr, 0, create<Memo>,
                             sizeOf<Memo>, nullptr, nullptr};
};

class ObjectManager : public ::testing::Test {
protected:
    // Registers once for all tests of the suite, since the class ids and rows are shared by them.
    static void SetUpTestSuite() { regs = new Registrations; }
    static void TearDownTestSuite()
    {
        // Comes before the registrants are deleted, so that no object is left whose class has
        // gone.
        HOST_reset();
        delete regs;
    }
    // Also resets before a test, so that objects left by anything else run in this process do not
    // enter its counts.
    void SetUp() override { HOST_reset(); }
    void TearDown() override { HOST_reset(); }

    // The cast holds because ToyClassId is registered with create<Toy>. The object belongs to the
    // manager and is removed by cascade_destroy, OM_delete_object or a reset, not by a plain
    // delete.
    static Toy* newToy() { return static_cast<Toy*>(OM::ObjectFactory::CreateObject(ToyClassId, 1, nullptr)); }
    static Child* newChild()
    {
        return static_cast<Child*>(OM::ObjectFactory::CreateObject(ChildClassId, 1, nullptr));
    }
    // The class id has to be that of Node or a class derived from it, such as Sweeper; with
    // another id the cast would be wrong.
    static Node* newNode(int classId) { return static_cast<Node*>(OM::ObjectFactory::CreateObject(classId, 1, nullptr)); }
    // Appends one owned reference. The old length is read before the array grows and is the index
    // of the new slot: with 2 elements the length becomes 3 and the reference goes to index 2.
    // Repeated owners or targets are kept, so one object may be listed twice.
    static void own(Node* owner, Node* owned)
    {
        int n = owner->m_owned.size();
        OM_set_array_length(owner, Node::m_ownedAttId, n + 1);
        OM::PointerVla::SetOneWayPointerValue(owner, Node::m_ownedAttId, n, owned);
    }
    static Registrations* regs;
};
Registrations* ObjectManager::regs = nullptr;

// Runs f and gives the number of the error it raised, or 0 if it raised none. It takes a plain
// function pointer, so a lambda passed here cannot capture; tests that need a local object use
// their own try block. Exceptions of other types pass through.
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
    // True comes from the initial value in the row. The attributes checked next have none and
    // start as zero or null.
    EXPECT_TRUE(t->m_flag);
    EXPECT_EQ(t->m_count, 0);
    EXPECT_EQ(t->m_name, nullptr);
    EXPECT_TRUE(OM::IsSubClass(ToyClassId, OM_ask_class_id("VORN::OM::TaggedObject")));
    EXPECT_FALSE(OM::IsSubClass(ToyClassId, ChildClassId));
    EXPECT_STREQ(OM_ask_class_name(ToyClassId), "VORN::Test::Toy");
    // A tag that was not handed out resolves to null and raises nothing.
    EXPECT_EQ(TAG_ask_pointer_of_tag(987654), nullptr);
}

TEST_F(ObjectManager, EntityTypesFollowTheDefinitionsAndTheRegistry)
{
    // Names of this run only: definitions and registered names stay for the process.
    static int run = 0;
    // The counter gives each run of this test in one process its own pair of names, so a type
    // defined by an earlier run cannot answer for this one.
    const std::string base = "VORN::Test::TypedBase" + std::to_string(run);
    const std::string name = "VORN::Test::Typed" + std::to_string(run++);
    // Declared ahead of the registrants that hold their addresses, so both ids outlive them when
    // the test ends.
    int baseId = 0, typedId = 0;
    // Registers the same name under a parent chosen by the caller. The slot lets the test end a
    // registration before it starts the next.
    auto registerTyped = [&](std::optional<OM::ClassRegistrant>& slot, const char* parent) {
        slot.emplace(name.c_str(), 0, nullptr, &typedId, 2147483656u, 4096, 0, nullptr, parent, name.c_str(), 0,
                     nullptr, 0, create<Child>, sizeOf<Child>, nullptr, nullptr);
    };
    // Asks through a new object each time, so the answer reflects the registration in force at the
    // call, and deletes the object so that none outlives its class.
    auto typeOfNew = [&] {
        OM::Object* o = OM::ObjectFactory::CreateObject(typedId, 1, nullptr);
        int type = RM_ask_entity_type(o->GetObjectTag());
        OM_delete_object(o);
        return type;
    };
    OM::ClassRegistrant baseClass{base.c_str(), 0, nullptr, &baseId, 2147483655u, 4096, 0, nullptr,
                                  "VORN::OM::TaggedObject", base.c_str(), 0, nullptr, 0, create<Child>,
                                  sizeOf<Child>, nullptr, nullptr};
    std::optional<OM::ClassRegistrant> typed;
    registerTyped(typed, base.c_str());
    // Zero means that no type is defined for the class or the parents it is registered under.
    EXPECT_EQ(typeOfNew(), 0);
    RM_define_entity_type(base.c_str(), 301); // after the class was asked about
    // The type is defined for the base name and reaches the derived class. The earlier answer of 0
    // must not have been kept.
    EXPECT_EQ(typeOfNew(), 301);
    // The name registered again under another parent takes back its id, not its old answer.
    typed.reset();
    registerTyped(typed, "VORN::OM::TaggedObject");
    EXPECT_EQ(typeOfNew(), 0);
    typed.reset();
    registerTyped(typed, base.c_str());
    // Back under the first parent the class has type 301 again, since the definition belongs to
    // the base name and was not removed.
    EXPECT_EQ(typeOfNew(), 301);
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
    // The array has to be given its length before an element can be set; writing to an empty one
    // raises an index error, as a later test shows.
    OM_set_array_length(t, Toy::m_listAttId, 2);
    OM_set_array_int(t, Toy::m_listAttId, 1, 9);

    EXPECT_EQ(OM_ask_int(t, Toy::m_countAttId), 7);
    EXPECT_EQ(t->m_size, 2.5);
    EXPECT_FALSE(OM_ask_logical(t, Toy::m_flagAttId));
    EXPECT_STREQ(OM_ask_string(t, Toy::m_nameAttId), "abc");
    EXPECT_EQ(t->m_child.get(), c);
    ASSERT_EQ(t->m_list.size(), 2);
    // Element 0 was not written after the array grew to 2, so this checks that new elements start
    // as zero.
    EXPECT_EQ(t->m_list[0], 0);
    EXPECT_EQ(t->m_list[1], 9);
}

TEST_F(ObjectManager, RaisesClearErrors)
{
    // Each case makes the objects it needs inside its lambda, because the lambdas have to convert
    // to plain function pointers and so cannot capture.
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
    // An action that raises nothing gives 0 here, which shows up as a mismatch with the expected
    // error number.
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
    // Three objects live at this point: two owners and the child they share.
    int before = HOST_live_object_count();
    owner->cascade_destroy();
    // Three become one: the owner and the child go, and the second owner stays although its child
    // has been taken away.
    EXPECT_EQ(HOST_live_object_count(), before - 2);
    EXPECT_EQ(TAG_ask_pointer_of_tag(childTag), nullptr);
    EXPECT_EQ(other->m_child.get(), nullptr);
    // The owned child is gone already: destroying the second owner is safe.
    other->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before - 3);
}

// Methodic objects go in cascade as tagged ones do: owned, with their clean-up, and back with an undo.
TEST_F(ObjectManager, MethodicObjectsGoWithTheirOwner)
{
    Node* owner = newNode(NodeClassId);
    auto* memo = static_cast<Memo*>(OM::ObjectFactory::CreateObject(MemoClassId, 1, nullptr));
    EXPECT_EQ(memo->AsMethodicObject(), memo);
    EXPECT_EQ(memo->AsTaggedObject(), nullptr);
    // A tagged object is a methodic one as well, while the two checks above show that the reverse
    // does not hold for Memo.
    EXPECT_EQ(owner->AsMethodicObject(), static_cast<OM::MethodicObject*>(owner));
    OM_set_array_length(owner, Node::m_ownedAttId, 1);
    OM::PointerVla::SetOneWayPointerValue(owner, Node::m_ownedAttId, 0, memo);
    tag_t tag = memo->GetObjectTag();
    // The counter is static and keeps its value from earlier tests, so it starts again here.
    Memo::cleanUps = 0;
    int status = 1;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "memo", &status);
    owner->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    EXPECT_EQ(Memo::cleanUps, 1);
    ASSERT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    // The object is back under its old tag and at its old address, so the pointer taken before the
    // destruction may be used again below.
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), memo);
    // Drops the mark before the second destruction, so that no step is open to keep the object for
    // a further undo.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    memo->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
    // The undo does not take back the counter. The second destruction, this time started on the
    // memo itself, adds one to the first.
    EXPECT_EQ(Memo::cleanUps, 2);
}

// Owned references that lead back to their owner: each object goes once, and an undo brings all back.
TEST_F(ObjectManager, CascadeDestroyTakesEachObjectOnceWhateverItsOwnedReferencesForm)
{
    struct Case {
        const char* name;
        const char* kinds;                     // N a Node, S a Sweeper; the first is destroyed
        std::vector<std::pair<int, int>> owns; // owner, owned
    } cases[] = {
        {"itself", "N", {{0, 0}}},
        {"itself among others", "NN", {{0, 1}, {0, 0}, {0, 1}, {1, 1}}},
        {"two-cycle", "NN", {{0, 1}, {1, 0}}},
        {"three-cycle", "NNN", {{0, 1}, {1, 2}, {2, 0}}},
        {"three-cycle with chords", "NNN", {{0, 1}, {1, 2}, {2, 0}, {2, 1}, {1, 0}}},
        // The clean-up deletes the owner whose destruction is still running.
        {"two-cycle through a clean-up", "NS", {{0, 1}, {1, 0}}},
        {"three-cycle through a clean-up", "NSN", {{0, 1}, {1, 2}, {2, 0}}},
        // The clean-up of the object destroyed deletes it before its base destruction.
        {"clean-up owning itself", "S", {{0, 0}}},
        {"two-cycle from a clean-up", "SN", {{0, 1}, {1, 0}}},
    };
    // Runs every shape twice. Without a mark the objects are freed at once; under one they have to
    // survive for the undo and be freed by a second destruction.
    for (const Case& c : cases)
        for (bool underMark : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (underMark ? ", under a mark" : ""));
            // The fixture resets around the whole test, not around each case, so the loop does it
            // here before it takes the memory baseline.
            HOST_reset();
            long memory = HOST_memory_outstanding();
            std::vector<Node*> nodes;
            std::vector<tag_t> tags;
            int sweepers = 0;
            for (char kind : std::string(c.kinds)) {
                sweepers += kind == 'S';
                nodes.push_back(newNode(kind == 'S' ? SweeperClassId : NodeClassId));
                // The value is the node's position counted from 1, so a restored node can be told
                // from its neighbours: the first holds 1, the second 2.
                OM_set_int(nodes.back(), Node::m_valueAttId, static_cast<int>(nodes.size()));
                tags.push_back(nodes.back()->GetObjectTag());
            }
            for (auto [owner, owned] : c.owns)
                own(nodes[owner], nodes[owned]);
            // Copies each list of owned tags while the objects are still whole, for comparison
            // after the undo. In "itself among others" node 0 holds the tags of nodes 1, 0 and 1,
            // and node 1 holds its own.
            std::vector<std::vector<tag_t>> lists;
            for (Node* n : nodes)
                lists.emplace_back(static_cast<const tag_t*>(n->m_owned.data),
                                   static_cast<const tag_t*>(n->m_owned.data) + n->m_owned.size());
            // Cleared after the set-up, since the list still holds the tags freed by the case
            // before.
            g_freedNodes.clear();
            Sweeper::sweeps = 0;

            int mark = underMark ? UNDO_PYX_set_mark(1, "m", nullptr) : 0;
            nodes[0]->cascade_destroy();
            EXPECT_EQ(HOST_live_object_count(), 0);
            for (tag_t t : tags)
                EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr);
            // One clean-up for each Sweeper, however many references lead to it and whether or not
            // the destruction is kept for an undo.
            EXPECT_EQ(Sweeper::sweeps, sweepers);
            if (underMark) {
                EXPECT_TRUE(g_freedNodes.empty()); // kept for the undo
                UNDO_PYX_undo_to_mark(mark, nullptr);
                ASSERT_EQ(HOST_live_object_count(), static_cast<int>(nodes.size()));
                for (std::size_t i = 0; i < nodes.size(); ++i) {
                    // Stops the test if a node did not come back at its old address, because the
                    // lines below read through the old pointer.
                    ASSERT_EQ(TAG_ask_pointer_of_tag(tags[i]), nodes[i]);
                    EXPECT_EQ(nodes[i]->m_value, static_cast<int>(i + 1));
                    EXPECT_EQ(std::vector<tag_t>(static_cast<const tag_t*>(nodes[i]->m_owned.data),
                                                 static_cast<const tag_t*>(nodes[i]->m_owned.data) +
                                                     nodes[i]->m_owned.size()),
                              lists[i]);
                }
                // With the mark gone the next destruction really frees the nodes, which is what
                // fills the list compared below.
                UNDO_PYX_delete_to_mark(mark, nullptr);
                nodes[0]->cascade_destroy();
                EXPECT_EQ(HOST_live_object_count(), 0);
            }
            std::vector<tag_t> freed = g_freedNodes;
            // The order in which a cycle is taken apart is not part of the check, so both lists
            // are sorted. An object freed twice would still show up as a repeated tag.
            std::sort(freed.begin(), freed.end());
            std::sort(tags.begin(), tags.end());
            EXPECT_EQ(freed, tags); // each once
            EXPECT_EQ(HOST_memory_outstanding(), memory);
        }
}

// The read-back of snapshots: every live object, every attribute in row order with the tags it holds,
// and the same text again once an undo has restored the object.
TEST_F(ObjectManager, ReadsBackLiveObjectsAndAttributesAsText)
{
    Toy* t = newToy();
    Child* c = newChild();
    // Tags are listed in the order in which the objects were made.
    EXPECT_EQ(HOST_live_tags(), (std::vector<tag_t>{t->GetObjectTag(), c->GetObjectTag()}));
    // Joins the attributes as name=value with a space after each, so the expected texts below end
    // in a space.
    auto text = [](const OM::Object* o) {
        std::string all;
        for (const HOST_Attribute& a : HOST_attributes(o))
            all += a.name + "=" + a.value + " ";
        return all;
    };
    // Doubles are written in hexadecimal form, which loses no digits. A null text reads null
    // without quotes, and an empty reference reads 0.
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
    // Number 4 is m_child, by the order of toyRows.
    EXPECT_EQ(attributes[4].tags, std::vector<tag_t>{c->GetObjectTag()});
    // For 2.5 the hexadecimal 1.4 is 1 + 4/16 = 1.25, and p+1 doubles it.
    EXPECT_EQ(text(t), "m_count=7 m_size=0x1.4p+1 m_flag=true m_name=\"abc\" m_child=" +
                           std::to_string(c->GetObjectTag()) + " m_list=[0, 9] ");
    // Appended to what the string holds, the skipped names left out.
    std::string appended = "Toy";
    HOST_append_attributes(appended, t, {"m_size", "m_list"});
    // Here the space comes before each attribute, so the result has none at its end.
    EXPECT_EQ(appended, "Toy m_count=7 m_flag=true m_name=\"abc\" m_child=" + std::to_string(c->GetObjectTag()));
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(text(t), before);
    // A null object has no attributes and raises nothing.
    EXPECT_TRUE(HOST_attributes(nullptr).empty());
}

// A class registered or removed while objects live: inherited attributes follow the registrations.
TEST_F(ObjectManager, AttributeChecksFollowRegistrationChanges)
{
    // Adds no members and no rows, so whatever attributes its objects accept come from Toy through
    // the registration.
    class Derived : public Toy {
    public:
        Derived(int a, void* b) : Toy(a, b) {}
    };
    Toy* toy = newToy();
    OM_set_int(toy, Toy::m_countAttId, 1); // the checks are warm before the registrations change
    int derivedId = 0;
    // Made on the heap so that the test can end the registration while an object of the class
    // still lives.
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
    // The new class must not have loosened the check for classes that do not derive from Toy. The
    // Child made here stays alive and is part of the count taken below.
    EXPECT_EQ(raisedNumber([] { OM_set_int(newChild(), Toy::m_countAttId, 1); }), OM::ErrorBadAttribute);

    delete derived;
    // The object outlives its class: its parent's attributes are no longer its own.
    try {
        // Sits in a try block because the call needs d, which a lambda without captures could not
        // reach.
        OM_set_int(d, Toy::m_countAttId, 6);
        ADD_FAILURE() << "nothing raised";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), OM::ErrorBadAttribute);
    }
    EXPECT_FALSE(OM::IsSubClass(derivedId, ToyClassId));
    // The refused write left the member as it was.
    EXPECT_EQ(d->m_count, 5);
    OM_set_int(toy, Toy::m_countAttId, 2);
    EXPECT_EQ(toy->m_count, 2);
    // Four objects live here: toy, d, the child owned by d, and the child made for the refused
    // write. Destroying d leaves two.
    int before = HOST_live_object_count();
    d->cascade_destroy(); // the owned child goes too
    EXPECT_EQ(HOST_live_object_count(), before - 2);
}

// A library loaded anew registers its classes again: each takes back its id and attribute ids.
TEST_F(ObjectManager, AClassRegisteredAgainTakesBackItsIds)
{
    class Again : public Toy {
    public:
        Again(int a, void* b) : Toy(a, b) {}
        int m_extra;
    };
    // Static, like the id and the rows below, so that the lambda can use them without capturing
    // and the addresses stay valid over both registrations.
    static OM::AttributeId extraAttId;
    static int againId = 0;
    static OM::ClassAttributeStruct rows[] = {
        row(&againId, &extraAttId, "m_extra", offsetof(Again, m_extra), OM::TypeInt, OM::FlagPlain)};
    auto registerAgain = [] {
        return new OM::ClassRegistrant("VORN::Test::Again", 0, nullptr, &againId, 0, 4096, 1, rows, "VORN::Test::Toy",
                                       "VORN::Test::Again", 0, nullptr, 0, create<Again>, sizeOf<Again>, nullptr,
                                       nullptr);
    };
    auto* registrant = registerAgain();
    // Both ids are copied now because unregistering clears the variables that hold them.
    const int first = againId;
    const int attribute = extraAttId.index;
    delete registrant;
    // Removal clears the class id to 0 and the attribute index to -1, and the name no longer finds
    // the class. The old id still gives the name, which is how the next registration can be
    // matched to it.
    EXPECT_EQ(againId, 0);
    EXPECT_EQ(OM_ask_class_id("VORN::Test::Again"), 0);
    EXPECT_STREQ(OM_ask_class_name(first), "VORN::Test::Again");
    EXPECT_EQ(extraAttId.index, -1);

    registrant = registerAgain();
    EXPECT_EQ(againId, first);
    EXPECT_EQ(OM_ask_class_id("VORN::Test::Again"), first);
    EXPECT_EQ(extraAttId.index, attribute);
    EXPECT_TRUE(OM::IsSubClass(first, ToyClassId));
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(first, &info));
    EXPECT_EQ(info.parent, "VORN::Test::Toy");
    // Counts the class's own row and not the six of its parent.
    EXPECT_EQ(info.attributeCount, 1);
    auto* o = static_cast<Again*>(OM::ObjectFactory::CreateObject(first, 1, nullptr));
    OM_set_int(o, extraAttId, 3);
    OM_set_int(o, Toy::m_countAttId, 4);
    EXPECT_EQ(OM_ask_int(o, extraAttId), 3);
    EXPECT_TRUE(o->m_flag); // the parent's initial values
    // The object goes before the registrant, while its class is still known.
    o->cascade_destroy();
    delete registrant;
}

// The registry holds its own copies of the names it is given: a caller's buffer may change or go, and a class
// registered again with another parent or schema reports the new ones.
TEST_F(ObjectManager, TheRegistryKeepsItsOwnCopiesOfTheNames)
{
    static int copiedId = 0;
    // Writable buffers, so the test can change them after registering. The texts copied in later
    // are no longer than the first ones and therefore fit.
    char name[] = "VORN::Test::Copied";
    char parent[] = "VORN::Test::Toy";
    char schema[] = "VORN::Test::CopiedSchema";
    // Passes no create or size function, which is enough here because no object of the class is
    // made.
    auto registerWith = [&] {
        return new OM::ClassRegistrant(name, 0, nullptr, &copiedId, 0, 4096, 0, nullptr, parent, schema, 0, nullptr,
                                       0, nullptr, nullptr, nullptr, nullptr);
    };
    auto* registrant = registerWith();
    const int id = copiedId;
    // Overwrites the caller's buffers while the class is registered. The answers below must still
    // show the names as they were at registration.
    std::strcpy(parent, "VORN::Test::Xyz");
    std::strcpy(schema, "VORN::Test::Other");
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(id, &info));
    EXPECT_EQ(info.parent, "VORN::Test::Toy");
    EXPECT_EQ(info.schema, "VORN::Test::CopiedSchema");
    EXPECT_TRUE(OM::IsSubClass(id, ToyClassId));
    delete registrant;
    std::strcpy(name, "VORN::Test::Gone!!");
    EXPECT_STREQ(OM_ask_class_name(id), "VORN::Test::Copied");

    // The first name has to be back in the buffer, since it is by name that the class gets its old
    // id again. The schema buffer is left with the other text, which is then the one reported.
    std::strcpy(name, "VORN::Test::Copied");
    std::strcpy(parent, "VORN::Test::Toy");
    registrant = registerWith(); // the names held serve again
    EXPECT_EQ(copiedId, id);
    ASSERT_TRUE(HOST_class_info(id, &info));
    EXPECT_EQ(info.parent, "VORN::Test::Toy");
    EXPECT_EQ(info.schema, "VORN::Test::Other");
    delete registrant;

    registrant = new OM::ClassRegistrant(name, 0, nullptr, &copiedId, 0, 4096, 0, nullptr, "VORN::Test::Child",
                                         nullptr, 0, nullptr, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(copiedId, id);
    ASSERT_TRUE(HOST_class_info(id, &info));
    EXPECT_EQ(info.name, "VORN::Test::Copied");
    EXPECT_EQ(info.parent, "VORN::Test::Child");
    // A null schema is reported as an empty string, and the one from the registration before does
    // not linger.
    EXPECT_EQ(info.schema, "");
    EXPECT_TRUE(OM::IsSubClass(id, ChildClassId));
    EXPECT_FALSE(OM::IsSubClass(id, ToyClassId));
    delete registrant;
}

TEST_F(ObjectManager, LogsOncePerStep)
{
    Toy* t = newToy();
    // The bit with value 4 marks an object already logged in the current step. Without a mark
    // there is no step, so it is clear.
    EXPECT_EQ(t->GetOmFlags() & 4, 0);
    int mark = UNDO_PYX_set_mark(1, "m", nullptr);
    OM_set_int(t, Toy::m_countAttId, 1);
    EXPECT_EQ(t->GetOmFlags() & 4, 4);
    OM_set_int(t, Toy::m_countAttId, 2); // second write in the step is not logged again
    UNDO_PYX_set_mark(1, "n", nullptr);
    // A new mark starts a new step, in which nothing has been logged yet.
    EXPECT_EQ(t->GetOmFlags() & 4, 0);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    // The undo goes back past both marks to the value from before the first write.
    EXPECT_EQ(t->m_count, 0);
}

// A mark within a step that goes without an undo (a commit's own, say) leaves the step's objects logged: a later
// write in the step is not snapshot again, and the undo of the step still brings back what it started from.
TEST_F(ObjectManager, AStepGoesOnLoggedOnceAMarkWithinItGoesWithoutAnUndo)
{
    Toy* t = newToy();
    Toy* u = newToy();
    int outer = UNDO_PYX_set_mark(1, "outer", nullptr);
    OM_set_int(t, Toy::m_countAttId, 1);
    int inner = UNDO_PYX_set_mark(1, "inner", nullptr);
    EXPECT_EQ(t->GetOmFlags() & 4, 0);
    // u is written for the first time inside the inner step, while t was already logged in the
    // outer one. After the deletion both have to count as logged in the outer step.
    OM_set_int(u, Toy::m_countAttId, 5);
    UNDO_PYX_delete_to_mark(inner, nullptr);
    EXPECT_EQ(t->GetOmFlags() & 4, 4);
    EXPECT_EQ(u->GetOmFlags() & 4, 4);
    OM_set_int(t, Toy::m_countAttId, 2);
    OM_set_int(u, Toy::m_countAttId, 6);
    UNDO_PYX_undo_to_mark(outer, nullptr);
    // Zero for both: t returns to what the outer step saved, and u to what the inner step saved
    // and passed on when its mark was deleted.
    EXPECT_EQ(t->m_count, 0);
    EXPECT_EQ(u->m_count, 0);
    // An undo to the inner mark, then its deletion: the outer step's objects are logged for it again.
    inner = UNDO_PYX_set_mark(1, "inner", nullptr);
    OM_set_int(t, Toy::m_countAttId, 3);
    UNDO_PYX_undo_to_mark(inner, nullptr);
    UNDO_PYX_delete_to_mark(inner, nullptr);
    OM_set_int(t, Toy::m_countAttId, 4);
    UNDO_PYX_undo_to_mark(outer, nullptr);
    EXPECT_EQ(t->m_count, 0);
}

TEST_F(ObjectManager, UndoToMarkRestoresEveryAttributeAndRemovesNewObjects)
{
    // Taken before anything is made, so the last check also covers saved values and the objects
    // kept for undo.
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
    // Grows the array from 1 to 3, so the undo has to restore the length as well as the contents.
    OM_set_array_length(t, Toy::m_listAttId, 3);
    OM_set_array_int(t, Toy::m_listAttId, 2, 6);
    // By now t refers to the new child, so this deletion does not disturb it. The undo must bring
    // back both the object and the reference to it.
    OM_delete_object(keep);
    EXPECT_EQ(t->m_child.get(), fresh);

    EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    // An undo goes back to the mark and leaves it set, so the same mark can be used again until it
    // is deleted.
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
    // Takes the restored child with it, so nothing made by the test remains when the memory is
    // compared.
    t->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

// Inherited and own attributes of every storage kind come back as they were, texts and arrays that were
// never set included; what is not an attribute keeps its latest value.
TEST_F(ObjectManager, UndoRestoresEveryKindOfAttributeAndNothingElse)
{
    long blocks = HOST_memory_outstanding();
    auto* g = static_cast<Gadget*>(OM::ObjectFactory::CreateObject(GadgetClassId, 1, nullptr));
    OM_set_int(g, Toy::m_countAttId, 7);
    // An empty text is set on purpose, while m_label stays null, so that the undo has to bring
    // back both states.
    OM_set_string(g, Toy::m_nameAttId, "");
    const double point[3] = {1, 2, 3};
    std::memcpy(g->m_point, point, sizeof point);
    OM_set_int(g, Gadget::m_levelAttId, 4);
    g->m_scratch = 1;

    int mark = UNDO_PYX_set_mark(1, "edit", nullptr);
    OM_set_int(g, Gadget::m_levelAttId, 5); // the first write of the step saves every attribute
    OM_set_int(g, Toy::m_countAttId, 8);
    OM_set_string(g, Toy::m_nameAttId, "named");
    OM_set_string(g, Gadget::m_labelAttId, "labelled");
    // Written in place, which logs nothing. It comes back because the OM_set_int call that opened
    // the step had already saved the object.
    g->m_point[1] = -2;
    OM_set_array_length(g, Gadget::m_valuesAttId, 40);
    OM_set_array_real(g, Gadget::m_valuesAttId, 39, 0.5);
    OM_set_array_length(g, Toy::m_listAttId, 2);
    g->m_scratch = 2;

    EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
    EXPECT_EQ(g->m_count, 7);
    EXPECT_EQ(g->m_level, 4);
    ASSERT_NE(g->m_name, nullptr);
    EXPECT_STREQ(g->m_name, "");
    EXPECT_EQ(g->m_label, nullptr);
    EXPECT_EQ(std::memcmp(g->m_point, point, sizeof point), 0);
    EXPECT_EQ(g->m_values.size(), 0);
    // An array that was never set comes back without storage, not as an allocated array of length
    // 0.
    EXPECT_EQ(g->m_values.data, nullptr);
    EXPECT_EQ(g->m_list.size(), 0);
    EXPECT_EQ(g->m_list.data, nullptr);
    // Has no row, so the undo leaves the value written during the step.
    EXPECT_EQ(g->m_scratch, 2);

    // And forward again, under a new step: the arrays and texts saved with their contents.
    OM_set_array_length(g, Gadget::m_valuesAttId, 2);
    OM_set_array_real(g, Gadget::m_valuesAttId, 1, 0.25);
    OM_set_string(g, Gadget::m_labelAttId, "kept");
    int second = UNDO_PYX_set_mark(1, "again", nullptr);
    // Clears the array, and the next call clears the text, so the undo has to rebuild both from
    // their saved contents.
    OM_set_array_length(g, Gadget::m_valuesAttId, 0);
    OM_set_string(g, Gadget::m_labelAttId, nullptr);
    EXPECT_EQ(UNDO_PYX_undo_to_mark(second, nullptr), 0);
    ASSERT_EQ(g->m_values.size(), 2);
    EXPECT_EQ(g->m_values[0], 0.0);
    EXPECT_EQ(g->m_values[1], 0.25);
    EXPECT_STREQ(g->m_label, "kept");

    // Deletes the later mark as well, since a deletion takes the marks set after the one named.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    g->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

TEST_F(ObjectManager, DeleteToMarkKeepsChangesAndFreesWhatUndoCouldReach)
{
    long blocks = HOST_memory_outstanding();
    Toy* t = newToy();
    OM_set_string(t, Toy::m_nameAttId, "one");
    int mark = UNDO_PYX_set_mark(1, "edit", nullptr);
    OM_set_string(t, Toy::m_nameAttId, "two");
    // Made and deleted within the same step. Its memory may be held for an undo until the mark is
    // deleted.
    Child* c = newChild();
    OM_delete_object(c);
    EXPECT_EQ(UNDO_PYX_delete_to_mark(mark, nullptr), 0);
    EXPECT_STREQ(t->m_name, "two");
    OM_delete_object(t);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
    // The mark no longer exists, and the undo answers 1 where a successful one answers 0.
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
    // The outer step has to keep its own saved value of 0, not the 1 that was current when the
    // inner mark was set.
    UNDO_PYX_undo_to_mark(outer, nullptr);
    EXPECT_EQ(t->m_count, 0);
}

// Texts and arrays longer than a short saved count holds come back whole.
TEST_F(ObjectManager, UndoBringsBackLongTextsAndArrays)
{
    long blocks = HOST_memory_outstanding();
    auto* g = static_cast<Gadget*>(OM::ObjectFactory::CreateObject(GadgetClassId, 1, nullptr));
    const std::string text(300, 'x');
    OM_set_string(g, Gadget::m_labelAttId, text.c_str());
    // The lengths run up to and past 255, the largest count that one unsigned byte can hold.
    for (int length : {253, 254, 255, 1000}) {
        OM_set_array_length(g, Gadget::m_valuesAttId, length);
        // Writes the last element with the length as its value, so an array restored too short or
        // shifted would not match.
        OM_set_array_real(g, Gadget::m_valuesAttId, length - 1, length);
        int mark = UNDO_PYX_set_mark(1, "long", nullptr);
        OM_set_array_length(g, Gadget::m_valuesAttId, 1);
        OM_set_string(g, Gadget::m_labelAttId, "short");
        EXPECT_EQ(UNDO_PYX_undo_to_mark(mark, nullptr), 0);
        ASSERT_EQ(g->m_values.size(), length);
        EXPECT_EQ(g->m_values[length - 1], length);
        // Compares contents and not addresses, because one side is a std::string.
        EXPECT_EQ(g->m_label, text);
        UNDO_PYX_delete_to_mark(mark, nullptr);
    }
    g->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

namespace {
std::vector<int> g_cleanups;
// The data pointer carries a small number instead of an address and is not dereferenced.
// CleanupData does the opposite conversion.
void RecordCleanup(void* data) { g_cleanups.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data))); }
void* CleanupData(int n) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(n)); }
} // namespace

// The latest mark follows sets, undos and deletions; the cleanups due run newest registration first, whatever
// mark they were registered for, and go.
TEST_F(ObjectManager, LatestMarkAndCleanupsFollowTheMarks)
{
    g_cleanups.clear();
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), 0);
    int status = 0;
    const int first = UNDO_PYX_set_mark(0, "first", &status);
    const int second = UNDO_PYX_set_mark(0, "second", &status);
    const int third = UNDO_PYX_set_mark(0, "third", &status);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), third);
    UNDO_PYX_register_misc_cb(1, third, 0, RecordCleanup, CleanupData(1));
    UNDO_PYX_register_misc_cb(1, second, 0, RecordCleanup, CleanupData(2));
    UNDO_PYX_register_misc_cb(1, first, 0, RecordCleanup, CleanupData(3));
    UNDO_PYX_register_misc_cb(1, third, 0, RecordCleanup, CleanupData(4));
    UNDO_PYX_register_misc_cb(1, 987654, 0, RecordCleanup, CleanupData(5)); // no such mark: dropped
    std::vector<int> kept;
    for (const HOST_MiscCallback& c : HOST_misc_callbacks())
        kept.push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(c.data)));
    // The pending callbacks are listed in the order of registration, without the one for the
    // unknown mark.
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3, 4}));

    EXPECT_EQ(UNDO_PYX_undo_to_mark(second, nullptr), 0);
    // The undo to the second mark runs what belongs to it and to the third. Of 1, 2 and 4 the
    // newest goes first, giving 4, 2, 1, while 3 belongs to the first mark and waits.
    EXPECT_EQ(g_cleanups, (std::vector<int>{4, 2, 1}));
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), second);
    const int fourth = UNDO_PYX_set_mark(0, "fourth", &status);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), fourth);
    EXPECT_EQ(UNDO_PYX_delete_to_mark(fourth, nullptr), 0);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), second);
    // The undo to the second mark removed the third, so deleting to it answers 1 and changes
    // nothing here.
    EXPECT_EQ(UNDO_PYX_delete_to_mark(third, nullptr), 1); // gone with the undo
    EXPECT_EQ(UNDO_PYX_delete_to_mark(second, nullptr), 0);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), first);
    ASSERT_EQ(HOST_misc_callbacks().size(), 1u);
    // The callback of the first mark is still pending, since neither the undo nor the deletions so
    // far reached that mark.
    EXPECT_EQ(HOST_misc_callbacks()[0].data, CleanupData(3));
    EXPECT_EQ(UNDO_PYX_delete_to_mark(first, nullptr), 0);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), 0);
    EXPECT_TRUE(HOST_misc_callbacks().empty());
    EXPECT_EQ(g_cleanups.size(), 3u); // a deletion runs none
}

// Runs undo steps on Toys and compares every object with a model of what undo must give back:
// "m" sets a mark, "u<k>" undoes to the k-th mark still set (from 0), "x<k>" deletes to it,
// "e<i>" edits object i, "d<i>" deletes it, "c" makes another.
class UndoScript {
public:
    // Makes the starting objects before any mark is set, so no undo in a script can remove them.
    explicit UndoScript(int objects)
    {
        for (int i = 0; i < objects; ++i)
            create();
    }

    void run(const std::string& step)
    {
        // The number follows the letter: "e12" gives 12. Steps without one, such as "m" and "c",
        // get 0 and do not use it.
        int n = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
        switch (step[0]) {
        case 'm':
            // Stores a full copy of the model next to the mark. It is the state that an undo to
            // this mark must bring back.
            m_marks.push_back({UNDO_PYX_set_mark(1, "m", nullptr), m_world});
            break;
        case 'u':
            UNDO_PYX_undo_to_mark(m_marks.at(n).first, nullptr);
            m_world = m_marks[n].second;
            // Objects made after the mark are absent from the saved model. Growing it adds empty
            // entries, which say that those objects must be gone: with 3 objects at the mark and 4
            // now, entry 3 becomes empty.
            m_world.resize(m_tags.size());
            // Keeps the mark undone to and drops the later ones.
            m_marks.resize(n + 1);
            break;
        case 'x':
            UNDO_PYX_delete_to_mark(m_marks.at(n).first, nullptr);
            // Drops the named mark along with the later ones. The model stays as it is, because a
            // deletion keeps the changes.
            m_marks.resize(n);
            break;
        case 'e': {
            Toy* t = toy(n);
            // A number not used before in this script, so a state restored from the wrong step
            // cannot look like the right one.
            int v = ++m_edits;
            OM_set_int(t, Toy::m_countAttId, v);
            OM_set_string(t, Toy::m_nameAttId, std::to_string(v).c_str());
            OM_set_array_length(t, Toy::m_listAttId, t->m_list.size() + 1);
            OM_set_array_int(t, Toy::m_listAttId, t->m_list.size() - 1, v);
            // The object has to be alive in the model. Scripts may edit an object only while it
            // lives.
            State& s = *m_world.at(n);
            s.count = v;
            s.name = std::to_string(v);
            s.list.push_back(v);
            break;
        }
        case 'd':
            OM_delete_object(toy(n));
            // Empties the entry without removing it, so the numbers of the other objects stay
            // valid.
            m_world.at(n).reset();
            break;
        case 'c':
            create();
            break;
        }
    }

    // The first object that differs from the model, empty when none does.
    std::string mismatch() const
    {
        int live = 0;
        for (std::size_t i = 0; i < m_tags.size(); ++i) {
            auto* t = static_cast<Toy*>(TAG_ask_pointer_of_tag(m_tags[i]));
            const std::optional<State>& s = m_world[i];
            live += s.has_value();
            // True when exactly one of the model and the manager says that the object lives.
            if (!s != !t)
                return "object " + std::to_string(i) + (t ? " lives" : " is gone");
            // A null name counts as empty here, because the model does not tell the two apart.
            if (s && !(s->count == t->m_count && s->name == (t->m_name ? t->m_name : "") &&
                       s->list == std::vector<int>(static_cast<const int*>(t->m_list.data),
                                                   static_cast<const int*>(t->m_list.data) + t->m_list.size())))
                return "object " + std::to_string(i) + " shows count " + std::to_string(t->m_count) +
                       ", not " + std::to_string(s->count);
        }
        // Finds objects that live without belonging to the script, which the loop over known tags
        // cannot see.
        if (HOST_live_object_count() != live)
            return std::to_string(HOST_live_object_count()) + " objects live, not " + std::to_string(live);
        return {};
    }

    // Gives the numbers of the living objects, from which the random test picks what to edit or
    // delete.
    std::vector<int> alive() const
    {
        std::vector<int> ids;
        for (std::size_t i = 0; i < m_world.size(); ++i)
            if (m_world[i])
                ids.push_back(static_cast<int>(i));
        return ids;
    }
    int marks() const { return static_cast<int>(m_marks.size()); }

private:
    // The defaults describe a Toy just made: count 0, no name, an empty list.
    struct State {
        int count = 0;
        std::string name;
        std::vector<int> list;
    };
    using World = std::vector<std::optional<State>>;

    // Null if the object is gone, so a script that edits a deleted object would fail here and not
    // in the manager.
    Toy* toy(int i) const { return static_cast<Toy*>(TAG_ask_pointer_of_tag(m_tags.at(i))); }
    void create()
    {
        m_tags.push_back(OM::ObjectFactory::CreateObject(ToyClassId, 1, nullptr)->GetObjectTag());
        // Adds an empty entry for the new object, which the next line turns into a living one with
        // default values.
        m_world.resize(m_tags.size());
        m_world.back() = State{};
    }

    // Grows and is not cut back by an undo, so an object keeps its number for the whole script.
    std::vector<tag_t> m_tags;
    World m_world;
    // The position in this list is the number k used by the undo and delete steps.
    std::vector<std::pair<int, World>> m_marks;
    // Undo does not turn it back, which is what keeps the edit values unique.
    int m_edits = 0;
};

// An object deleted in a step and brought back by an undo is logged again when next edited,
// however many steps and marks lie between.
TEST_F(ObjectManager, UndoRestoresObjectsDeletedAndRevivedAcrossSteps)
{
    // Objects 0 to 2 exist from the start, so the first "c" in a script makes object 3.
    const char* scripts[] = {
        "m e0 d0 m u0 e0 u0",            // edit and delete in one step, a new step, undo, edit, undo
        "m e0 d0 m e1 m e2 u0 e0 u0",    // more steps between
        "m e0 d0 m u1 m u0 e0 u0",       // an undo that does not reach the deletion
        "m e0 d0 m x1 m u0 e0 u0",       // a later mark deleted
        "m m e0 d0 x1 m u0 e0 u0",       // the deleting step merged into the outer one
        "m e0 m e0 d0 m u1 e0 u1 e0 u0", // revived to an inner mark, then to the outer
        "m e0 d0 m u0 e0 d0 m u0 e0 u0", // revived twice
        "m c m e3 d3 m u1 e3 u1 u0",     // an object made after the first mark
        "m e0 e1 d0 d1 m u0 e1 e0 m e0 u1 u0",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        HOST_reset();
        UndoScript run(3);
        std::istringstream steps(script);
        for (std::string step; steps >> step;) {
            run.run(step);
            std::string wrong = run.mismatch();
            if (!wrong.empty()) {
                ADD_FAILURE() << "after " << step << ": " << wrong;
                // Leaves the script at the first difference, since later steps might use an object
                // that is not there.
                break;
            }
        }
    }
}

TEST_F(ObjectManager, UndoRestoresObjectsInRandomStepsOfEditsDeletionsAndMarks)
{
    for (unsigned seed = 1; seed <= 200; ++seed) {
        HOST_reset();
        std::mt19937 random(seed);
        // Takes the remainder instead of a standard distribution, whose results differ between
        // libraries, so a seed gives the same script everywhere. n must not be 0.
        auto below = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        UndoScript run(3);
        std::string script;
        for (int i = 0; i < 40; ++i) {
            std::vector<int> alive = run.alive();
            std::string step;
            // Edits fill two of the six cases and so come up most often. The other steps fall back
            // to a mark or a new object when there is no mark or no living object to choose from.
            switch (below(6)) {
            case 0:
                step = "m";
                break;
            case 1:
                step = run.marks() ? "u" + std::to_string(below(run.marks())) : "m";
                break;
            case 2:
                // Deletes to a mark in one of three draws and otherwise makes an object, so marks
                // pile up often enough to be nested.
                step = run.marks() && below(3) == 0 ? "x" + std::to_string(below(run.marks())) : "c";
                break;
            case 3:
                step = alive.empty() ? "c" : "d" + std::to_string(alive[below(static_cast<int>(alive.size()))]);
                break;
            default:
                step = alive.empty() ? "c" : "e" + std::to_string(alive[below(static_cast<int>(alive.size()))]);
                break;
            }
            // Added before the step runs, so a failure message ends with the step that caused it.
            // The text has the same form as the scripts in the test above.
            script += step + " ";
            run.run(step);
            ASSERT_EQ(run.mismatch(), "") << "seed " << seed << ": " << script;
        }
    }
}

TEST_F(ObjectManager, ReorderMovesOneElementAndRemoveClosesTheGapBothUndone)
{
    Toy* t = newToy();
    OM_set_array_length(t, Toy::m_listAttId, 5);
    for (int k = 0; k < 5; ++k)
        OM_set_array_int(t, Toy::m_listAttId, k, k);
    // Reads the data pointer anew at each call, because changing the length may move the storage.
    auto list = [t] {
        const int* data = static_cast<const int*>(t->m_list.data);
        return std::vector<int>(data, data + t->m_list.size());
    };

    int mark = UNDO_PYX_set_mark(1, "edit", nullptr);
    OM_reorder_elems(t, Toy::m_listAttId, 4, 1);
    // The last element moves from index 4 to index 1, and those from 1 to 3 move up by one.
    EXPECT_EQ(list(), (std::vector<int>{0, 4, 1, 2, 3}));
    OM_reorder_elems(t, Toy::m_listAttId, 0, 2);
    // The target is the index in the finished list: 0 leaves the front and ends at index 2.
    EXPECT_EQ(list(), (std::vector<int>{4, 1, 0, 2, 3}));
    OM_remove_elems(t, Toy::m_listAttId, 1, 2);
    // Start 1 and count 2 take out the values 1 and 0, and the two behind them close up.
    EXPECT_EQ(list(), (std::vector<int>{4, 2, 3}));
    // Grown again, the array shows zeros, not the removed values.
    OM_set_array_length(t, Toy::m_listAttId, 5);
    EXPECT_EQ(list(), (std::vector<int>{4, 2, 3, 0, 0}));
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(list(), (std::vector<int>{0, 1, 2, 3, 4}));

    // Each pair has one index just outside the valid range of 0 to 4, once below and once above
    // for both arguments.
    struct Case {
        int from, to;
    } bad[] = {{-1, 0}, {5, 0}, {0, -1}, {0, 5}};
    for (const Case& c : bad) {
        try {
            OM_reorder_elems(t, Toy::m_listAttId, c.from, c.to);
            ADD_FAILURE() << c.from << " " << c.to;
        } catch (const VORN::ERROR::Exception& e) {
            EXPECT_EQ(e.Number(), 580100);
        }
    }
    EXPECT_EQ(raisedNumber([] { OM_remove_elems(newToy(), Toy::m_listAttId, 0, 1); }), 580100);
    try {
        // The start is valid, but 3 elements from index 3 would end at 6 in a list of 5.
        OM_remove_elems(t, Toy::m_listAttId, 3, 3);
        ADD_FAILURE();
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 580100);
    }
    // None of the refused calls has changed the list.
    EXPECT_EQ(list(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(ObjectManager, FailedMarkReportsStatus)
{
    // Makes the next mark fail with status 7, which set_mark has to hand on through its status
    // argument.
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
        // Runs while the new objects live, so an old tag that wrongly led to a reused slot would
        // find one of them. In the third round 10000 old tags are tried.
        for (tag_t t : old)
            ASSERT_EQ(TAG_ask_pointer_of_tag(t), nullptr);
        for (tag_t t : fresh) {
            ASSERT_NE(TAG_ask_pointer_of_tag(t), nullptr);
            // A new tag must differ from those of earlier rounds, even where it stands for a slot
            // used before.
            ASSERT_EQ(old.count(t), 0u);
        }
        for (tag_t t : fresh)
            OM_delete_object(TAG_ask_pointer_of_tag(t));
        old.insert(fresh.begin(), fresh.end());
    }
    EXPECT_EQ(HOST_live_object_count(), 0);
}

// A reset starts the tags again, however many slots the objects before it used and freed: what a test
// makes after a reset does not depend on what ran before it.
TEST_F(ObjectManager, ResetStartsTheTagsAgain)
{
    auto make = [] {
        std::vector<tag_t> tags;
        for (int i = 0; i < 10; ++i)
            tags.push_back(newToy()->GetObjectTag());
        return tags;
    };
    // Taken right after the reset in SetUp, as the tags to be seen again after the next reset.
    const std::vector<tag_t> first = make();
    // Enough objects made and deleted that new ones would take used slots of a later generation.
    for (int i = 0; i < 5000; ++i)
        OM_delete_object(newToy());
    // Without a reset the tags go on from where they were; the first ten objects are also still
    // alive.
    EXPECT_NE(make(), first);
    HOST_reset();
    EXPECT_EQ(make(), first);
}

// An address inside an object's storage (its start, a member, its last byte) names the object, by the index over
// every object and asked of the object alone; the byte after it, an address before it and null name none, also
// after objects came and went.
TEST_F(ObjectManager, AnAddressNamesTheObjectWhoseStorageHoldsIt)
{
    Gadget* gadget = static_cast<Gadget*>(OM::ObjectFactory::CreateObject(GadgetClassId, 1, nullptr));
    Toy* toy = newToy();
    for (int round = 0; round < 2; ++round) {
        const char* begin = reinterpret_cast<const char*>(gadget);
        struct Case {
            const void* address;
            bool inside;
        };
        const Case cases[] = {{begin, true},
                              {&gadget->m_label, true},
                              {begin + sizeof(Gadget) - 1, true},
                              {begin - 1, false},
                              {nullptr, false}};
        for (const Case& c : cases) {
            EXPECT_EQ(OM_object_contains(gadget, c.address), c.inside) << round;
            if (c.inside) {
                EXPECT_EQ(OM_ask_object_containing(c.address), gadget) << round;
            } else if (c.address) {
                // The byte before may belong to another object, so the check asks just that it is
                // not this one.
                EXPECT_NE(OM_ask_object_containing(c.address), gadget) << round;
            }
        }
        const void* after = begin + sizeof(Gadget);
        EXPECT_FALSE(OM_object_contains(gadget, after));
        // The same holds for the byte after the end: it may lie in a neighbouring object but not
        // in this one.
        EXPECT_NE(OM_ask_object_containing(after), gadget);
        EXPECT_TRUE(OM_object_contains(toy, &toy->m_list));
        EXPECT_FALSE(OM_object_contains(toy, &gadget->m_label));
        EXPECT_FALSE(OM_object_contains(nullptr, begin));
        // Changes the set of objects between the rounds, so the second round asks an index that
        // has seen one come and go.
        OM_delete_object(newToy());
    }
}
