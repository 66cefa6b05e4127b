// Sub-operation trees: the interfaces' abstract bodies, the root's defaults, its arrays and redirection, the
// plain container over a path entity, and the tool path as a root.
#include "corvane/manual_move.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "motion/CamBuilder_ISubopApi.hpp"
#include "motion/CamBuilder_ISubopRootContainer.hpp"
#include "motion/CamBuilder_ISubopSelectionFilter.hpp"
#include "motion/CamBuilder_SubopContainer.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Checks sub-operation roots from their bare interfaces up to the tool path that an operation
// builder supplies. Two small classes are registered with the object system for this: one leaves
// the interface methods abstract, so calling them raises, and the other overrides the chain and
// placement methods. A root's append and insert requests end in its own overrides until an api
// object is stored in its attribute, after which they go to that api. Other tests compare state
// before and after an undo mark, and check who frees the array that a container hands out.
extern int SubopAbstractProbeClassId;
extern int SubopChainRootClassId;

// A root and filter that implement nothing of the interfaces.
class SubopAbstractProbe : public OM::TaggedObject, public ISubopRootContainer, public ISubopSelectionFilter {
    MERROW_OM_CLASS(SubopAbstractProbe);

protected:
    SubopAbstractProbe(int a, void* b) : OM::TaggedObject(a, b) {}
    void InitCreate() {}
};

class SubopAbstractProbeFactory {
public:
    static SubopAbstractProbe* Create();
};

// A root over a chain of nodes that records its own append and insert.
class SubopChainRoot : public SubopRootContainer {
    MERROW_OM_CLASS(SubopChainRoot);

public:
    int GetSubopCount() override { return static_cast<int>(nodes.size()); }
    Cam::ISubop* GetFirstSubop() override { return nodes.empty() ? nullptr : nodes.front(); }
    int AppendSubop(Cam::ISubop* subop) override
    {
        calls.push_back("append");
        last = subop;
        // This 7 and the 8 from insert differ from the api's 21 and 22, so the returned number
        // alone tells which route a request took.
        return 7;
    }
    // The reference is left unnamed because this class does not record it; the api's record is
    // where the reference is checked.
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop*) override
    {
        calls.push_back("insert");
        last = subop;
        return 8;
    }
    // Supplies the count and the head of the chain. The links between nodes are set on the nodes
    // themselves, so a test has to fill both and keep them in step.
    std::vector<Cam::ISubop*> nodes;
    std::vector<std::string> calls;
    Cam::ISubop* last = nullptr;

protected:
    SubopChainRoot(int a, void* b) : SubopRootContainer(a, b) {}
    // The operation serves as both root and operation, with no path and no cutter. It may be null,
    // as in the redirection test.
    void InitCreate(OPR* operation) { SubopRootContainer::InitCreate(operation, operation, nullptr, nullptr); }
};

class SubopChainRootFactory {
public:
    static SubopChainRoot* Create(OPR* operation);
};

MERROW_CLASS_RECORD(SubopAbstractProbe);
MERROW_FACTORY(SubopAbstractProbe, (), ());
MERROW_CLASS_SCHEMA(SubopAbstractProbe, "VORN::OM::TaggedObject");
MERROW_CLASS_RECORD(SubopChainRoot);
MERROW_FACTORY(SubopChainRoot, (OPR * operation), (operation));
MERROW_CLASS_SCHEMA(SubopChainRoot, "VORN::CamBuilder::SubopRootContainer");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

// An api that records what reaches it.
struct SubopTreeApi : CB::ISubopApi {
    int Append(CB::SubopRootContainer* root, Cam::ISubop* subop) override
    {
        // The whole record is replaced, with a null reference, so a reference from an earlier
        // insert cannot linger.
        seen = {root, subop, nullptr};
        return 21;
    }
    int Insert(CB::SubopRootContainer* root, Cam::ISubop* subop, Cam::ISubop* reference) override
    {
        seen = {root, subop, reference};
        return 22;
    }
    struct Seen {
        CB::SubopRootContainer* root;
        Cam::ISubop* subop;
        Cam::ISubop* reference;
    } seen{};
};

// Builds the expected message with the same %p formatting as the running platform uses, so the
// address text is not fixed in the test.
std::string SubopAbstractText(const char* method, const void* self, const char* className)
{
    char text[256];
    std::snprintf(text, sizeof text, "Attempt to invoke abstract method %s on &%p of class %s", method, self, className);
    return text;
}

TEST(SubopTrees, AbstractBodiesRaise)
{
    mtest::Fixture f;
    CB::SubopAbstractProbe* probe = CB::SubopAbstractProbeFactory::Create();
    CB::ISubopRootContainer* root = probe;
    CB::ISubopSelectionFilter* filter = probe;
    struct Row {
        const char* method;
        // The address the message should show. It is the interface pointer the call went through,
        // which can differ from the probe's own address because the probe has several bases.
        const void* self;
        std::function<void()> call;
    };
    // The lambdas capture the local interface pointers by reference, so the rows must be run
    // before this test returns.
    const Row rows[] = {
        {"ISubopRootContainer::GetPath", root, [&] { root->GetPath(); }},
        {"ISubopRootContainer::GetCutter", root, [&] { root->GetCutter(); }},
        {"ISubopRootContainer::CopySubop", root, [&] { root->CopySubop(nullptr); }},
        {"ISubopRootContainer::SupportRounding", root, [&] { root->SupportRounding(); }},
        {"ISubopSelectionFilter::ValidateSubop", filter, [&] { filter->ValidateSubop(nullptr); }},
        {"ISubopSelectionFilter::SetSubopFilterType", filter, [&] { filter->SetSubopFilterType(1); }},
    };
    for (const Row& r : rows) {
        auto e = mtest::Raised(r.call);
        EXPECT_EQ(e.Number(), 580203) << r.method;
        // The class named is the object's actual one, the probe, although the method belongs to an
        // interface.
        EXPECT_EQ(e.Message(), SubopAbstractText(r.method, r.self, "VORN::CamBuilder::SubopAbstractProbe"));
    }
    probe->cascade_destroy();
}

TEST(SubopTrees, RootDefaults)
{
    mtest::Fixture f;
    CUTTER* tool = f.tool("T1");
    // The name has 40 characters, which is longer than GetName's 32, so the cut can be seen
    // further down.
    OPR* o = f.operation("AN_OPERATION_NAME_OF_FORTY_CHARACTERS_XY", f.group("G"), {.tool = tool});
    PATH_ud_entity* path = PATH_ud_entityFactory::object(f.part(), 3, false);
    HOST_set_available_subop_types(o, {110, 131, 901});
    CB::SubopRootContainer* root = CB::SubopRootContainerFactory::Create(o, o, path, tool);
    EXPECT_EQ(root->GetRoot(), o);
    EXPECT_EQ(root->GetOperation(), o);
    // A plain root reports no sub-operations even though it was given an operation and a path; a
    // derived class supplies the chain.
    EXPECT_EQ(root->GetSubopCount(), 0);
    EXPECT_EQ(root->GetFirstSubop(), nullptr);
    EXPECT_EQ(root->GetLastSubop(), nullptr);
    for (int n : {-1, 0, 1, 5})
        EXPECT_EQ(root->GetNthSubop(n), nullptr) << n;
    EXPECT_EQ(root->GetPath(), path);
    EXPECT_EQ(root->GetCutter(), tool);
    EXPECT_EQ(root->CopySubop(root), nullptr);
    EXPECT_TRUE(root->SupportRounding());
    char* name = root->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.SubopCollector");
    SM_free(name);

    // Filled with fives so that the defaults are seen to be written even though the call returns
    // false: the point becomes 0, 0, 0 and the vector 0, 0, 1.
    VORN::Math::Point3 point{5, 5, 5};
    VORN::Math::Vector3 vector{5, 5, 5};
    EXPECT_FALSE(root->GetPosition(nullptr, &point, &vector));
    EXPECT_EQ(point.x + point.y + point.z, 0);
    EXPECT_EQ(vector.x, 0);
    EXPECT_EQ(vector.y, 0);
    EXPECT_EQ(vector.z, 1);
    // Filled again, because GetPosition has already left the default vector here and an untouched
    // one would pass.
    vector = {5, 5, 5};
    EXPECT_FALSE(root->GetToolOffset(nullptr, &vector));
    EXPECT_EQ(vector.z, 1);
    EXPECT_EQ(vector.x, 0);
    MTX4_s matrix;
    std::fill(std::begin(matrix.m), std::end(matrix.m), 9.0);
    EXPECT_FALSE(root->GetToolTransform(nullptr, &matrix));
    // Expects the identity matrix: row i / 4 equals column i % 4 at 0, 5, 10 and 15. For example,
    // 5 gives 1 and 1, so the value is 1, while 6 gives 1 and 2, so it is 0.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(matrix.m[i], i / 4 == i % 4 ? 1 : 0) << i;
    EXPECT_EQ(root->GetAvailableSubopTypes(), (std::vector<int>{110, 131, 901}));

    // Room for 32 characters and the terminator; the 40-character name comes back as
    // "AN_OPERATION_NAME_OF_FORTY_CHARA".
    char out[33];
    root->GetName(out);
    EXPECT_EQ(std::string(out), std::string("AN_OPERATION_NAME_OF_FORTY_CHARACTERS_XY").substr(0, 32));
    root->cascade_destroy();

    CB::SubopRootContainer* bare = CB::SubopRootContainerFactory::Create(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(bare->GetAvailableSubopTypes().empty());
    // Old text is put in first, so an empty result proves that GetName writes to the buffer even
    // when there is no operation to name.
    std::snprintf(out, sizeof out, "stale");
    bare->GetName(out);
    EXPECT_STREQ(out, "");
    bare->cascade_destroy();
}

TEST(SubopTrees, NthSubopFollowsTheChain)
{
    mtest::Fixture f;
    Cam::ISubop nodes[3];
    // The last node gets no successor, so the chain ends at index 2 and asking for index 3, which
    // equals the count, gives null.
    nodes[0].SetNextSubop(&nodes[1]);
    nodes[1].SetNextSubop(&nodes[2]);
    CB::SubopChainRoot* root = CB::SubopChainRootFactory::Create(f.operation("O", f.group("G")));
    root->nodes = {&nodes[0], &nodes[1], &nodes[2]};
    EXPECT_EQ(root->GetNthSubop(0), root->GetFirstSubop());
    EXPECT_EQ(root->GetNthSubop(1), &nodes[1]);
    EXPECT_EQ(root->GetNthSubop(2), &nodes[2]);
    EXPECT_EQ(root->GetNthSubop(3), nullptr);
    EXPECT_EQ(root->GetNthSubop(-1), nullptr);
    root->cascade_destroy();
}

TEST(SubopTrees, ClipboardAndCreatedArrays)
{
    mtest::Fixture f;
    CB::SubopRootContainer* root = CB::SubopRootContainerFactory::Create(nullptr, nullptr, nullptr, nullptr);
    Cam::ManualMove* a = HOST_create_manual_move(NULL_TAG, 131);
    Cam::ManualMove* b = HOST_create_manual_move(NULL_TAG, 110);
    // Wraps one array's accessors, so that the clipboard and the created list go through the same
    // checks.
    struct Array {
        const char* name;
        std::function<Cam::ISubop*(int)> get;
        std::function<void(int, Cam::ISubop*)> set;
        std::function<int()> count;
        std::function<void(int)> setCount;
    };
    const Array arrays[] = {
        {"clipboard", [&](int i) { return root->GetNthClipBoardItem(i); },
         [&](int i, Cam::ISubop* s) { root->SetNthClipBoardItem(i, s); }, [&] { return root->GetClipBoardCount(); },
         [&](int n) { root->SetClipBoardCount(n); }},
        {"created", [&](int i) { return root->GetNthCreatedSubops(i); },
         [&](int i, Cam::ISubop* s) { root->SetNthCreatedSubops(i, s); },
         [&] { return root->GetCreatedSubopsCount(); }, [&](int n) { root->SetCreatedSubopsCount(n); }},
    };
    for (const Array& x : arrays) {
        UNDO_PYX_mark_t mark = f.mark();
        // Setting at the index equal to the count appends: the first call writes index 0 and the
        // second, with the count now 1, writes index 1.
        x.set(x.count(), a);
        x.set(x.count(), b);
        EXPECT_EQ(x.count(), 2) << x.name;
        EXPECT_EQ(x.get(0), static_cast<Cam::ISubop*>(a)) << x.name;
        EXPECT_EQ(x.get(1), static_cast<Cam::ISubop*>(b)) << x.name;
        // With a count of 2, setting index 3 would leave a gap and is refused. Reading is
        // stricter: index 2 is already refused, though it is where the next item could be set.
        EXPECT_EQ(mtest::Raised([&] { x.set(x.count() + 1, a); }).Number(), 580100) << x.name;
        EXPECT_EQ(mtest::Raised([&] { x.get(x.count()); }).Number(), 580100) << x.name;
        x.setCount(1);
        EXPECT_EQ(x.count(), 1) << x.name;
        // The mark predates the first set, so one undo reverses both appends and the shrink, and
        // the count returns to 0 rather than 2.
        f.undo_to(mark);
        EXPECT_EQ(x.count(), 0) << x.name;
    }

    // A fresh mark for the single-valued state: the current sub-operation and the four flags must
    // be undone just as the arrays are.
    UNDO_PYX_mark_t mark = f.mark();
    root->SetCurrentSubop(a);
    root->SetCutAction(true);
    root->SetCopyAction(true);
    root->SetTipOffsetRotated(true);
    root->SetCheckTpChange(true);
    EXPECT_EQ(root->GetCurrentSubop(), static_cast<Cam::ISubop*>(a));
    f.undo_to(mark);
    EXPECT_EQ(root->GetCurrentSubop(), nullptr);
    EXPECT_FALSE(root->IsCutAction() || root->IsCopyAction() || root->IsTipOffsetRotated() || root->IsCheckTpChange());
    root->cascade_destroy();
}

TEST(SubopTrees, ApiRedirectsAppendAndInsert)
{
    mtest::Fixture f;
    // No api is stored yet, so the first two requests fall through to this root's own append and
    // insert.
    CB::SubopChainRoot* root = CB::SubopChainRootFactory::Create(nullptr);
    Cam::ISubop node, reference;
    EXPECT_EQ(root->ApiAppend(&node), 7);
    EXPECT_EQ(root->ApiInsert(&node, &reference), 8);
    EXPECT_EQ(root->calls, (std::vector<std::string>{"append", "insert"}));
    EXPECT_EQ(root->last, &node);

    SubopTreeApi api;
    // The attribute's id is looked up by name and then used to store the api directly in the root.
    // The null check must come first, because the row is dereferenced next.
    const VORN::OM::ClassAttributeStruct* row = HOST_attribute_row(CB::SubopRootContainerClassId, "m_api");
    ASSERT_NE(row, nullptr);
    // The pointer is cast to the interface before it is stored, so the address kept is that of the
    // ISubopApi part. The api is a local object, and the root is destroyed before it goes out of
    // scope.
    OM_set_pointer(root, *row->attributeId, static_cast<CB::ISubopApi*>(&api));
    EXPECT_EQ(root->ApiAppend(&node), 21);
    EXPECT_EQ(api.seen.root, root);
    EXPECT_EQ(api.seen.subop, &node);
    EXPECT_EQ(root->ApiInsert(&node, &reference), 22);
    EXPECT_EQ(api.seen.reference, &reference);
    // Still the two entries from before the api was stored, so the api replaces the root's own
    // methods and does not run alongside them.
    EXPECT_EQ(root->calls.size(), 2u);
    root->cascade_destroy();
}

TEST(SubopTrees, ContainerOverAPath)
{
    mtest::Fixture f;
    PATH_ud_entity* empty = PATH_ud_entityFactory::object(f.part(), 3, false);
    CB::SubopContainer* c = CB::SubopContainerFactory::Create(empty);
    EXPECT_EQ(c->GetPathObject(), empty);
    // Starts as a non-null pointer, so the null check below proves that an empty path resets the
    // caller's array pointer. There is then nothing to free.
    Cam::ISubop* stale = nullptr;
    Cam::ISubop** subops = &stale;
    EXPECT_EQ(c->GetSubops(&subops), 0);
    EXPECT_EQ(subops, nullptr);
    EXPECT_EQ(c->GetFirstSubop(), nullptr);
    c->cascade_destroy();

    PATH_ud_entity* path = PATH_ud_entityFactory::object(f.part(), 3, false);
    std::vector<Cam::ISubop*> events;
    for (const char* name : {"a", "b", "c"})
        events.push_back(PATH_markerFactory::object(path, name));
    c = CB::SubopContainerFactory::Create(path);
    // Measured after the container exists, so the difference covers just the array from GetSubops.
    // The caller frees that array; the markers in it still belong to the path and are used again
    // below.
    long before = HOST_memory_outstanding();
    EXPECT_EQ(c->GetSubops(&subops), 3);
    EXPECT_EQ(std::vector<Cam::ISubop*>(subops, subops + 3), events);
    SM_free(subops);
    EXPECT_EQ(HOST_memory_outstanding(), before);
    EXPECT_EQ(c->GetSubopCount(), 3);
    EXPECT_EQ(c->GetFirstSubop(), events[0]);
    EXPECT_EQ(c->GetLastSubop(), events[2]);
    // On this plain container the three edit calls change nothing: append and insert return 0, and
    // remove returns true while the path keeps its three events. The empty journal shows that
    // nothing was written either.
    auto lines = mtest::Fixture::journal_of([&] {
        EXPECT_EQ(c->AppendSubop(events[0]), 0);
        EXPECT_EQ(c->InsertSubop(events[0], events[1]), 0);
        EXPECT_TRUE(c->RemoveSubop(events[1]));
    });
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(path->ask_event_count(), 3);
    c->cascade_destroy();
}

TEST(SubopTrees, ToolPathIsARootOverItsPath)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::ToolPathClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::SubopRootContainer");
    ASSERT_TRUE(HOST_class_info(CB::SubopRootContainerClassId, &info));
    EXPECT_EQ(info.parent, "VORN::OM::TaggedObject");
    // Pins the number of attributes the class registers, so adding or removing one means changing
    // this number too.
    EXPECT_EQ(info.attributeCount, 12);
    EXPECT_TRUE(info.hasSizeOf);
    ASSERT_TRUE(HOST_class_info(CB::SubopContainerClassId, &info));
    EXPECT_EQ(info.parent, "VORN::OM::MethodicObject");
    EXPECT_EQ(info.attributeCount, 1);

    mtest::Fixture f;
    CUTTER* tool = f.tool("T1");
    OPR* o = f.operation("O", f.group("G"), {.tool = tool});
    PATH_ud_entity* path = PATH_ud_entityFactory::object(f.part(), 3, false);
    // The path is attached before the builder is created, so that the builder's tool path has it
    // to work on.
    HOST_set_path(o, path->GetObjectTag());
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    CB::ToolPath* tp = b->GetToolPath();
    ASSERT_NE(tp, nullptr);
    // The root object is the path itself here, unlike the plain root above, which was created with
    // the operation as its root.
    EXPECT_EQ(tp->GetRoot(), path);
    EXPECT_EQ(tp->GetPath(), path);
    EXPECT_EQ(tp->GetOperation(), o);
    EXPECT_EQ(tp->GetCutter(), tool);
    b->destroy();
}

} // namespace
