// The shells of a geometry's decomposed list: tolerances and their bounds, the shell sets following the anchors,
// face and edge classes, unify, reverse and remove with what the commit does, collectors that reach outside a
// shell, undo and what goes with the topology.
#include "geometry/CamBuilder_Topology.hpp"

#include "corvane/geomlist.hpp"
#include "corvane/topology.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "geometry/CamBuilder_TopologyShellSet.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Points serve as faces here, because these tests need only valid tags that differ. Calling it
// again gives a new tag, even though the coordinates are the same.
tag_t face() { return HOST_create_point(0, 0, 0); }
tag_t topologyCollectorOf(std::vector<tag_t> members) { return HOST_create_collector(std::move(members))->GetObjectTag(); }

// A geometry whose rows select the given tags, one row each, and its topology over the decomposed list.
struct Shells : mtest::Fixture {
    // The members initialise in declaration order and each builder takes the one before it, so
    // reordering these four lines would hand an uninitialised pointer to a factory.
    OPR* o = operation("O", group("G"));
    CB::ParamBuilder* owner = CB::ParamBuilderFactory::Create(o);
    CB::Geometry* g = CB::GeometryFactory::Create(owner, 3000);
    CB::Topology* t = g->GetTopology();

    // The tolerance decides when a new distance counts as a change. At 1e-9, a step from 1e-6 down
    // to 0 is still large enough to be stored, which the bounds test relies on.
    Shells() { HOST_set_length_tolerance(1e-9); }

    // Rows selecting the tags, the decomposed list rebuilt, then the topology built over it.
    RING_header_s* build(std::vector<tag_t> rows, std::vector<HOST_Shell> shells)
    {
        // A new geometry already holds one set, so the first tag goes into that one and only later
        // tags create and append a set. Three tags therefore give three sets, not four.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            CB::GeometrySet* row = i == 0 ? g->GetSet(0) : g->CreateGeometrySet(nullptr);
            if (i > 0)
                g->GetGeometryJaList()->append(row);
            row->ReplaceSelectionWithEntity(rows[i]);
            row->SetIntol(0.01);
            row->SetOuttol(0.01);
        }
        // The order matters: the list is decomposed from the rows just filled, and the scripted
        // shells must be in place before RebuildData, which reads both.
        g->RebuildDecomposedGeomList();
        HOST_script_shells(std::move(shells));
        t->RebuildData(g->GetDecomposedGeomList());
        return g->GetDecomposedGeomList();
    }
    // Three shells of one face each.
    std::array<tag_t, 3> three()
    {
        std::array<tag_t, 3> f{face(), face(), face()};
        // With no shells scripted, each face becomes a shell of its own, so shell i holds f[i] and
        // the anchor count is 3.
        build({f[0], f[1], f[2]}, {});
        return f;
    }
    std::vector<int> faces(int shell)
    {
        CB::TopologyShellSet* s = t->GetShellSet(shell);
        return {s->GetFaceCount(0), s->GetFaceCount(1), s->GetFaceCount(2)};
    }
    std::vector<int> edges(int shell)
    {
        std::vector<int> out;
        // Edge classes run from 0 to 8; asking for class 9 raises an index error.
        for (int i = 0; i < 9; ++i)
            out.push_back(t->GetShellSet(shell)->GetEdgeCount(i));
        return out;
    }
    std::vector<tag_t> members(int shell)
    {
        // GetNumItems allocates the tag array and the caller owns it, so the tags are copied out
        // before SM_free. For an empty shell it sets the pointer to null and returns 0, which
        // gives an empty vector.
        unsigned int* tags = nullptr;
        int n = t->GetShellSet(shell)->GetNumItems(&tags);
        std::vector<tag_t> out(tags, tags + n);
        SM_free(tags);
        return out;
    }
};

TEST(Topology, ToleranceBoundsOnRefreshAndRebuild)
{
    Shells f;
    EXPECT_EQ(f.t->GetGeometryBuilder(), f.g);
    VORN::Math::Vector3 axis{1, 0, 0};
    // The zeros are distance and angle, in that order. Both lie below their lower bounds, so 1e-6
    // and 0.1 are stored instead, while the axis is kept as given.
    f.t->RefreshParameters(nullptr, &axis, 0, 0);
    EXPECT_DOUBLE_EQ(f.t->GetDistTol(), 1e-6);
    EXPECT_DOUBLE_EQ(f.t->GetAngTol(), 0.1);
    VORN::Math::Vector3 stored{};
    f.t->GetToolAxis(stored);
    EXPECT_EQ(stored.x, 1);

    // A rebuild bounds what was stored below the bounds since, and builds with the bounded distance.
    f.three();
    // The update setters do not apply the bounds: 0 is stored as it is and stays until the next
    // refresh or rebuild raises it.
    f.t->UpdateDistTol(0);
    f.t->UpdateAngTol(0);
    EXPECT_EQ(f.t->GetDistTol(), 0);
    f.t->RebuildData(nullptr);
    EXPECT_DOUBLE_EQ(f.t->GetDistTol(), 1e-6);
    EXPECT_DOUBLE_EQ(f.t->GetAngTol(), 0.1);
    EXPECT_DOUBLE_EQ(HOST_ctp_build_tolerance(), 1e-6);
}

// Angles are compared using the number tolerance and distances using the length tolerance. Against
// a stored angle of 5, 5.005 differs by 0.005, under 0.01, and is dropped, while 5.02 is stored.
// Against a stored distance of 0.5, 0.5005 differs by 0.0005, under 0.001, and is dropped, while
// 0.502 is stored.
TEST(Topology, UpdatesStoreOnlyChangesBeyondTheirTolerance)
{
    Shells f;
    HOST_set_number_tolerance(0.01);
    HOST_set_length_tolerance(0.001);
    f.t->RefreshParameters(nullptr, nullptr, 0.5, 5);
    struct Case {
        bool angle;
        double value, expected;
    };
    for (Case c : {Case{true, 5.005, 5}, Case{true, 5.02, 5.02}, Case{false, 0.5005, 0.5}, Case{false, 0.502, 0.502}}) {
        // Restores the starting values for each case; otherwise a value stored by one case would
        // be the base the next one is compared with.
        f.t->RefreshParameters(nullptr, nullptr, 0.5, 5);
        if (c.angle) {
            f.t->UpdateAngTol(c.value);
            EXPECT_DOUBLE_EQ(f.t->GetAngTol(), c.expected) << c.value;
        } else {
            f.t->UpdateDistTol(c.value);
            EXPECT_DOUBLE_EQ(f.t->GetDistTol(), c.expected) << c.value;
        }
    }
}

TEST(Topology, ShellSetsKeepTheClassCountsAsShown)
{
    Shells f;
    tag_t a = face(), b = face();
    // The braces hold the member faces, then the three face class counts, then the nine edge class
    // counts as the core reports them.
    HOST_Shell shell{{a, b}, {4, 1, 3}, {10, 11, 12, 13, 1, 2, 3, 4, 5}};
    f.build({a, b}, {shell});
    ASSERT_EQ(f.t->GetAnchorCount(), 1);
    CB::TopologyShellSet* s = f.t->GetShellSet(0);
    // Edge classes 2 and 3 are shown higher than scripted, 13 for 12 and 15 for 13; the other
    // seven come through unchanged.
    EXPECT_EQ(f.edges(0), (std::vector<int>{10, 11, 13, 15, 1, 2, 3, 4, 5}));
    // Class 2 outnumbers class 1: shown swapped.
    EXPECT_EQ(f.faces(0), (std::vector<int>{4, 3, 1}));
    // The flag records that the two sides were swapped for display: the core's {4, 1, 3} is shown
    // as {4, 3, 1}.
    EXPECT_TRUE(s->IsReverse());
    EXPECT_EQ(f.members(0), (std::vector<tag_t>{a, b}));
    EXPECT_EQ(s->GetNumItems(nullptr), 2);
    // The angle goes to the core in radians.
    f.t->UpdateAngTol(30);
    s->UpdateGeom(s->GetAnchor());
    // The comparison is exact, so the angle must be converted with this same factor; a slightly
    // different constant would fail here.
    EXPECT_EQ(HOST_ctp_eclass_angles().back(), 30 * 0.01745329251994328);

    // Reversing twice gives the counts back; each reverse tells the core its unify failure is gone.
    mtest::Fixture::start_journal();
    // The shown counts stay {4, 3, 1} while the flag flips. The core now holds the larger side in
    // class 1 itself, so no swap is needed for display; the second reverse brings the swap back.
    EXPECT_TRUE(f.t->ReverseShell(0));
    EXPECT_EQ(f.faces(0), (std::vector<int>{4, 3, 1}));
    EXPECT_FALSE(s->IsReverse());
    EXPECT_TRUE(f.t->ReverseShell(0));
    EXPECT_EQ(f.faces(0), (std::vector<int>{4, 3, 1}));
    EXPECT_TRUE(s->IsReverse());
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (std::vector<std::string>{"CTP_reverse_shell_mside(2)", "CTP_UnsetMsideUnifyFailure(1)",
                                        "CTP_reverse_shell_mside(2)", "CTP_UnsetMsideUnifyFailure(1)"}));
    // Unify along the tool axis: one side only.
    VORN::Math::Vector3 axis{0, 1, 0};
    f.t->RefreshParameters(nullptr, &axis, 1e-6, 0.1);
    EXPECT_TRUE(f.t->UnifyShell(0));
    // Reading the journal also empties it, so the four lines of the reverses are gone and the
    // unify comes first.
    EXPECT_EQ(mtest::Fixture::journal_lines().front(), "CTP_unify_shell_mside(2, (0, 1, 0))");
    // All four faces now lie in class 1 and none in class 2, so there is nothing to swap and the
    // reverse flag is cleared.
    EXPECT_EQ(f.faces(0), (std::vector<int>{4, 4, 0}));
    EXPECT_FALSE(s->IsReverse());

    // The upper number in the message is the size, which is itself not a valid index:
    // GetFaceCount(3) reports "Index 3 is out of range (0, 3)."
    auto range = [](int index, int size) {
        return std::string("Index ") + std::to_string(index) + " is out of range (0, " + std::to_string(size) + ").";
    };
    auto e = mtest::Raised([&] { s->GetFaceCount(3); });
    EXPECT_EQ(e.Number(), 580100);
    EXPECT_EQ(e.Message(), range(3, 3));
    e = mtest::Raised([&] { s->GetEdgeCount(9); });
    EXPECT_EQ(e.Message(), range(9, 9));
    EXPECT_EQ(mtest::ErrorNumber([&] { s->SetFaceCount(-1, 0); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { s->SetEdgeCount(9, 0); }), 580100);
}

TEST(Topology, ARebuildLeavesOneSetPerShellInAnchorOrder)
{
    Shells f;
    std::array<tag_t, 3> faces = f.three();
    ASSERT_EQ(f.t->GetAnchorCount(), 3);
    CB::TopologyShellSet* first = f.t->GetShellSet(0);
    CB::TopologyShellSet* last = f.t->GetShellSet(2);
    // The tag is saved now because the rebuild deletes this set. Looking the tag up later shows
    // that it is gone without touching the dangling pointer.
    tag_t lastTag = last->GetObjectTag();
    // Now the first two faces make one shell: two sets remain, the first kept, the surplus deleted.
    HOST_script_shells({{{faces[0], faces[1]}, {2, 0, 0}, {}}});
    // Passing null rebuilds over the list the topology already holds. The script names only the
    // first two faces, so the third still gets its own shell, and the second set, which showed
    // faces[1], now shows faces[2].
    f.t->RebuildData(nullptr);
    ASSERT_EQ(f.t->GetAnchorCount(), 2);
    EXPECT_EQ(f.t->GetShellSet(0), first);
    EXPECT_EQ(f.members(0), (std::vector<tag_t>{faces[0], faces[1]}));
    EXPECT_EQ(f.members(1), (std::vector<tag_t>{faces[2]}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(lastTag), nullptr);
    EXPECT_EQ(f.t->GetShellSetIndex(f.t->GetShellSet(1)), 1);
    EXPECT_EQ(f.t->GetShellSetIndex(first), 0);
    EXPECT_EQ(f.t->GetShellSetIndex(nullptr), -1);
    // An index outside the list answers null here, whereas the class counts of a shell set raise
    // an error.
    EXPECT_EQ(f.t->GetShellSet(2), nullptr);
    EXPECT_EQ(f.t->GetShellSet(-1), nullptr);
    EXPECT_TRUE(f.t->HasTopologyData());
}

// Removal is refused in three situations: when only one shell is left, when the list is in
// topology state 2, and when an item has class 4 or 99. The refused calls leave the anchor count
// as it was.
TEST(Topology, ShellsThatCannotBeRemoved)
{
    Shells f;
    tag_t a = face();
    f.build({a}, {});
    EXPECT_FALSE(f.t->CanRemoveShells());
    EXPECT_FALSE(f.t->RemoveShell(0));
    EXPECT_EQ(f.t->GetAnchorCount(), 1);

    Shells h;
    h.three();
    EXPECT_TRUE(h.t->CanRemoveShells());
    static_cast<CAMGEOM_list_data_s*>(h.t->GetGeomList()->data)->topologyState = 2;
    EXPECT_FALSE(h.t->CanRemoveShells());
    // The state is put back so that the refusals below can come only from the item class.
    static_cast<CAMGEOM_list_data_s*>(h.t->GetGeomList()->data)->topologyState = 0;
    for (int itemClass : {4, 99}) {
        // Only the last item is changed, yet shell 0 cannot be removed either: the check covers
        // the whole list, not just the shell asked for.
        static_cast<CAMGEOM_item_s*>(h.t->GetGeomList()->last->data)->itemClass = itemClass;
        EXPECT_FALSE(h.t->CanRemoveShells()) << itemClass;
        EXPECT_FALSE(h.t->RemoveShell(0)) << itemClass;
    }
    EXPECT_EQ(h.t->GetAnchorCount(), 3);
}

TEST(Topology, BadShellIndexesChangeNothing)
{
    Shells f;
    f.three();
    mtest::Fixture::start_journal();
    // With three shells the valid indexes are 0 to 2, so 3 tests the first one past the end.
    for (int index : {-1, 3, 7}) {
        EXPECT_FALSE(f.t->RemoveShell(index)) << index;
        EXPECT_FALSE(f.t->UnifyShell(index)) << index;
        EXPECT_FALSE(f.t->ReverseShell(index)) << index;
    }
    EXPECT_EQ(f.t->GetAnchorCount(), 3);
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
    // A commit with no removals still binds the list, here with its three items. NULL_TAG is its
    // normal answer, not a sign of failure.
    EXPECT_EQ(f.t->commit(), NULL_TAG);
    EXPECT_EQ(mtest::Fixture::journal_lines(), (std::vector<std::string>{"CAMGEOM_bind_exploded_list(3)"}));
}

TEST(Topology, TheCommitRemovesTheShellsThenTellsTheGeometry)
{
    Shells f;
    std::array<tag_t, 3> faces = f.three();
    ASSERT_EQ(f.g->GetSetCount(), 3);
    CB::TopologyShellSet* removed = f.t->GetShellSet(1);
    tag_t removedTag = removed->GetObjectTag();
    ASSERT_TRUE(f.t->RemoveShell(1));
    EXPECT_EQ(f.t->GetAnchorCount(), 2);
    // Out of the list, alive until the commit.
    EXPECT_NE(TAG_ask_pointer_of_tag(removedTag), nullptr);
    // The journal starts after RemoveShell, so the CTP_remove_shell line in it comes from the
    // commit. The core removes the shell first and then binds the shortened list of two.
    mtest::Fixture::start_journal();
    EXPECT_EQ(f.t->commit(), NULL_TAG);
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (std::vector<std::string>{"CTP_remove_shell(1)", "CAMGEOM_bind_exploded_list(2)"}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(removedTag), nullptr);
    // The geometry dropped the row of the removed face and marked its lists stale.
    EXPECT_EQ(f.g->GetSetCount(), 2);
    EXPECT_EQ(f.g->GetSet(0)->GetSc(), f.g->FindSmartCollector(faces[0]));
    EXPECT_EQ(f.g->FindGeometrySet(faces[1]), nullptr);
    EXPECT_TRUE(f.g->IsModified());
    EXPECT_TRUE(f.t->IsRebuildList());
    // A second commit has nothing left to remove.
    EXPECT_EQ(f.t->commit(), NULL_TAG);
    EXPECT_EQ(mtest::Fixture::journal_lines(), (std::vector<std::string>{"CAMGEOM_bind_exploded_list(2)"}));
}

TEST(Topology, RemovedShellsGoWithTheTopologyWithoutCommit)
{
    Shells f;
    f.three();
    // Taken before the removal, since afterwards index 0 answers a different set.
    tag_t removed = f.t->GetShellSet(0)->GetObjectTag();
    ASSERT_TRUE(f.t->RemoveShell(0));
    f.g->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(removed), nullptr);
    EXPECT_TRUE(HOST_live_objects(CB::TopologyShellSetClassId).empty());
    EXPECT_TRUE(HOST_live_objects(CB::TopologyClassId).empty());
}

TEST(Topology, ACollectorReachingOutsideTheShell)
{
    struct Case {
        const char* name;
        bool wider; // the collector also selects a face of another shell
        bool expected;
    };
    for (Case c : {Case{"exactly the shell", false, false}, Case{"wider than the shell", true, true}}) {
        Shells f;
        tag_t a = face(), b = face(), other = face();
        std::vector<tag_t> members = {a, b};
        if (c.wider)
            members.push_back(other);
        tag_t collector = topologyCollectorOf(members);
        // `other` has a row of its own in both cases, so it is in the list whether or not the
        // collector selects it. Only the collector's reach differs between the cases.
        f.build({collector, other}, {{{a, b}, {2, 0, 0}, {}}});
        ASSERT_GE(f.t->GetAnchorCount(), 1) << c.name;
        EXPECT_EQ(f.t->IsShellPartOfSmartCollector(f.t->GetShellSet(0)), c.expected) << c.name;
        EXPECT_FALSE(f.t->IsShellPartOfSmartCollector(nullptr));
    }
    // A shell of plain faces no collector selects.
    Shells h;
    h.build({face()}, {});
    EXPECT_FALSE(h.t->IsShellPartOfSmartCollector(h.t->GetShellSet(0)));
}

TEST(Topology, ATopologyOutlivingItsGeometryLeavesTheListAlone)
{
    Shells f;
    f.three();
    // A second topology of the same geometry shows the same list; the list goes with the geometry.
    CB::Topology* other = CB::TopologyFactory::Create(f.g);
    ASSERT_EQ(other->GetAnchorCount(), 3);
    CB::TopologyShellSet* s = other->GetShellSet(0);
    // Leaves a removal pending, so that the commit below would have work to do if the list were
    // still there.
    ASSERT_TRUE(other->RemoveShell(1));
    f.g->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(other->GetGeomList(), nullptr);
    mtest::Fixture::start_journal();
    // From here on each call must do nothing without a list. The empty journal shows that neither
    // the pending removal nor a bind reached the core.
    other->RebuildData(nullptr);
    EXPECT_FALSE(other->UnifyShell(5));
    s->Unify();
    s->Reverse();
    EXPECT_EQ(s->GetNumItems(nullptr), 0);
    EXPECT_FALSE(other->CanRemoveShells());
    EXPECT_EQ(other->commit(), NULL_TAG);
    EXPECT_TRUE(mtest::Fixture::journal_lines().empty());
    other->cascade_destroy();
    EXPECT_TRUE(HOST_live_objects(CB::TopologyShellSetClassId).empty());
}

// The decomposed list lives in the pool of the geometry's adapter: once the adapter is gone, with its pool, the
// topology reaches the list no more, though the geometry lives on.
TEST(Topology, ATopologyWhoseGeometryLostItsAdapterLeavesTheListAlone)
{
    Shells f;
    f.three();
    // The builder is reached through its interface, so a cast to the object type is needed before
    // it can be destroyed.
    auto* adapter = dynamic_cast<VORN::OM::MethodicObject*>(f.g->GetCamGeomBuilder());
    ASSERT_NE(adapter, nullptr);
    adapter->cascade_destroy();
    UPDATE_do_update();
    ASSERT_EQ(f.g->GetCamGeomBuilder(), nullptr);
    EXPECT_EQ(f.t->GetGeomList(), nullptr);
    f.t->RebuildData(nullptr);
    EXPECT_FALSE(f.t->HasTopologyData());
    EXPECT_FALSE(f.t->CanRemoveShells());
    EXPECT_EQ(f.t->commit(), NULL_TAG);
}

TEST(Topology, AShellSetWithoutParentOrAnchorAnswersTheDefaults)
{
    mtest::Fixture f;
    CB::TopologyShellSet* s = CB::TopologyShellSetFactory::Create(nullptr, nullptr);
    double axis[3] = {};
    s->GetToolAxis(axis);
    EXPECT_EQ(axis[2], 1);
    EXPECT_TRUE(s->IsAutoRefresh());
    EXPECT_TRUE(s->IsShowMaterialSide());
    EXPECT_EQ(s->GetGeometryList(), nullptr);
    EXPECT_DOUBLE_EQ(s->GetAngleTolerance(), 0.1);
    // The pointer starts as some non-null address and is never read through; finding it null
    // afterwards proves that GetNumItems cleared it.
    unsigned int* tags = reinterpret_cast<unsigned int*>(&axis);
    EXPECT_EQ(s->GetNumItems(&tags), 0);
    EXPECT_EQ(tags, nullptr);
    s->Unify();
    s->Reverse();
    EXPECT_EQ(s->GetFaceCount(0), 0);

    CB::Topology* t = CB::TopologyFactory::Create(nullptr);
    EXPECT_EQ(t->GetAnchorCount(), 0);
    EXPECT_FALSE(t->HasTopologyData());
    EXPECT_FALSE(t->CanRemoveShells());
    EXPECT_EQ(t->GetParamObject(), nullptr);
    EXPECT_EQ(t->commit(), NULL_TAG);
    // The name is allocated for the caller, who must free it with SM_free.
    char* name = t->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.Topology");
    SM_free(name);
}

TEST(Topology, UndoRestoresEverySetterAndTheShells)
{
    Shells f;
    f.three();
    CB::TopologyShellSet* s = f.t->GetShellSet(0);
    std::vector<int> before = f.faces(0);
    // The mark is set after the shells are built, so undo returns to the bounded tolerances 1e-6
    // and 0.1 and to three shells, not to an empty topology.
    UNDO_PYX_mark_t m = f.mark();
    f.t->SetShowMaterialSide(true);
    f.t->SetRefresh(true);
    f.t->SetRebuildList(true);
    f.t->UpdateDistTol(0.5);
    f.t->UpdateAngTol(7);
    s->SetReverse(true);
    s->SetFaceCount(0, 9);
    s->SetEdgeCount(8, 9);
    f.t->RemoveShell(2);
    f.undo_to(m);
    EXPECT_FALSE(f.t->IsShowMaterialSide());
    EXPECT_FALSE(f.t->IsRefresh());
    EXPECT_FALSE(f.t->IsRebuildList());
    EXPECT_DOUBLE_EQ(f.t->GetDistTol(), 1e-6);
    EXPECT_DOUBLE_EQ(f.t->GetAngTol(), 0.1);
    EXPECT_FALSE(s->IsReverse());
    EXPECT_EQ(f.faces(0), before);
    EXPECT_EQ(s->GetEdgeCount(8), 0);
    EXPECT_EQ(f.t->GetAnchorCount(), 3);
}

TEST(Topology, NothingOutlivesTheGeometry)
{
    Shells f;
    std::vector<tag_t> faces = {face(), face(), face()};
    tag_t collector = topologyCollectorOf({faces[1], faces[2]});
    // The fixture's own geometry goes first, so that the counts below include only what should
    // survive: the operation, its owner, the faces and the collector.
    f.g->cascade_destroy();
    UPDATE_do_update();
    int objects = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    f.g = CB::GeometryFactory::Create(f.owner, 3002);
    // Both members must be replaced, because build works through them and the old ones point to
    // destroyed objects.
    f.t = f.g->GetTopology();
    f.build({faces[0], collector}, {});
    // The removal is deliberately left uncommitted, so the counts also cover a set that is already
    // out of the list when the geometry is destroyed.
    f.t->RemoveShell(1);
    f.t->IsShellPartOfSmartCollector(f.t->GetShellSet(0));
    f.t->UnifyShell(0);
    f.g->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
