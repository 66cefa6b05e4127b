// Rows of the random program (tests/framework/test_random_program.cpp) for the topology shells of a geometry
// and the seeds and collections of geometry. Topology lends its shell calls to the row that makes it
// (random_geometry_sets.cpp); shells are scripted over tags of the tree, and anchors come only from sets of the
// same topology.
#include "corvane/topology.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"
#include "geometry/CamBuilder_Topology.hpp"
#include "geometry/CamBuilder_TopologyShellSet.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "support/random_program.hpp"

#include <vector>

namespace VORN::CamBuilder {

// Concrete seeds and collections of the program's own, until the library's own derive from them.
extern int RandomSeedProbeClassId;
extern int RandomCollectionProbeClassId;

// Adds no behaviour to the base. The constructor and InitCreate are protected, so objects come
// through the factory below.
class RandomSeedProbe : public GeometrySeed {
    MERROW_OM_CLASS(RandomSeedProbe);

protected:
    RandomSeedProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate() { GeometrySeed::InitCreate(); }
};
class RandomSeedProbeFactory {
public:
    static RandomSeedProbe* Create();
};

class RandomCollectionProbe : public GeometryCollection {
    MERROW_OM_CLASS(RandomCollectionProbe);

public:
    // Runs InitCreate a second time on a live object, with the part it already belongs to. It has
    // to be a public member because InitCreate is protected and the step below calls from outside.
    void Reinitialise() { InitCreate(ask_owning_part()); }

protected:
    RandomCollectionProbe(int a, void* b) : GeometryCollection(a, b) {}
    void InitCreate(PART_part* part) { GeometryCollection::InitCreate(part); }
};
class RandomCollectionProbeFactory {
public:
    static RandomCollectionProbe* Create(PART_part* part);
};

MERROW_CLASS_RECORD(RandomSeedProbe);
MERROW_FACTORY(RandomSeedProbe, (), ());
MERROW_CLASS_SCHEMA(RandomSeedProbe, "VORN::CamBuilder::GeometrySeed");
MERROW_CLASS_RECORD(RandomCollectionProbe);
// The parenthesised lists mirror the signature of Create and the argument of InitCreate; a change
// to one needs the others changed too.
MERROW_FACTORY(RandomCollectionProbe, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(RandomCollectionProbe, "VORN::CamBuilder::GeometryCollection");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// An anchor of a set of the topology, or null.
RING_node_s* AnchorOf(Program& p, CB::Topology* t)
{
    // A null topology counts as one without anchors. With n at 0 the next line stops before its
    // Chance draw and the result is null; with n at 3 it takes set 0, 1 or 2 in four of five
    // calls.
    int n = t ? t->GetAnchorCount() : 0;
    CB::TopologyShellSet* set = n > 0 && p.Chance(80) ? t->GetShellSet(p.Pick(n)) : nullptr;
    return set ? set->GetAnchor() : nullptr;
}

// A set of the topology, or any live set, or null.
CB::TopologyShellSet* ShellOf(Program& p, CB::Topology* t)
{
    // Here t must not be null, unlike in AnchorOf; the callers pass the object their step runs on.
    // Without anchors no Chance is drawn and the search goes straight to the live sets, which may
    // belong to another topology.
    if (int n = t->GetAnchorCount(); n > 0 && p.Chance(80))
        return t->GetShellSet(p.Pick(n));
    return p.Live<CB::TopologyShellSet>(CB::TopologyShellSetClassId);
}

const bool registered = mtest::random::Register({
    {"Topology shells", &CB::TopologyClassId, nullptr,
     {
         On<CB::Topology>("ScriptShells", [](Program& p, CB::Topology*) {
             // Zero to three shells, each with zero to three faces, so an empty script and a shell
             // without faces both come up.
             std::vector<HOST_Shell> shells(static_cast<std::size_t>(p.Pick(4)));
             for (HOST_Shell& s : shells) {
                 // Pick runs once, in the initialiser, and the loop counts that number down.
                 // Calling it in the condition would draw afresh on each round.
                 for (int i = p.Pick(4); i > 0; --i)
                     s.faces.push_back(p.Tag());
                 for (int& c : s.faceClasses)
                     c = p.Pick(5);
                 for (int& c : s.edgeClasses)
                     c = p.Pick(5);
             }
             // The shells are moved out, so the local vector must not be used after this call.
             HOST_script_shells(std::move(shells));
         }),
         On<CB::Topology>("RebuildData", [](Program& p, CB::Topology* b) {
             CB::Geometry* g = b->GetGeometryBuilder();
             // The list is rebuilt beforehand in half of the calls, so RebuildData meets freshly
             // built lists as well as ones left from earlier steps.
             if (g && p.Chance(50))
                 g->RebuildDecomposedGeomList();
             // Null goes in when there is no geometry builder, and in 30 percent of the other
             // calls.
             b->RebuildData(g && p.Chance(70) ? g->GetDecomposedGeomList() : nullptr);
         }),
         On<CB::Topology>("UpdateTolerances", [](Program& p, CB::Topology* b) {
             p.Bool() ? b->UpdateDistTol(p.Double()) : b->UpdateAngTol(p.Double());
         }),
         On<CB::Topology>("UnifyShell",
                          [](Program& p, CB::Topology* b) { b->UnifyShell(p.Index(b->GetAnchorCount())); }),
         On<CB::Topology>("ReverseShell",
                          [](Program& p, CB::Topology* b) { b->ReverseShell(p.Index(b->GetAnchorCount())); }),
         On<CB::Topology>("RemoveShell",
                          [](Program& p, CB::Topology* b) { b->RemoveShell(p.Index(b->GetAnchorCount())); }),
         On<CB::Topology>("commit", [](Program&, CB::Topology* b) { b->commit(); }),
         On<CB::Topology>("Queries", [](Program& p, CB::Topology* b) {
             b->CanRemoveShells(), b->HasTopologyData(), b->GetParamObject(), b->GetShellList();
             // The set may be null or come from another topology, so the lookup is also asked
             // about sets it does not hold. The next line draws again and may ask about a
             // different one.
             b->GetShellSetIndex(ShellOf(p, b));
             b->IsShellPartOfSmartCollector(ShellOf(p, b));
         }),
         On<CB::Topology>("SetFlags", [](Program& p, CB::Topology* b) {
             b->SetShowMaterialSide(p.Bool());
             b->SetRefresh(p.Bool());
         }),
     }},
    {"TopologyShellSet", &CB::TopologyShellSetClassId,
     [](Program& p) -> Object* {
         auto* t = p.Live<CB::Topology>(CB::TopologyClassId);
         // The anchor comes from the same topology that is passed as the owner. If no topology is
         // live, both arguments are null.
         return CB::TopologyShellSetFactory::Create(t, AnchorOf(p, t));
     },
     {
         On<CB::TopologyShellSet>("UpdateGeom", [](Program& p, CB::TopologyShellSet* b) {
             // The new anchor is taken from the set's own parent, which keeps set and anchor in
             // one topology; AnchorOf turns a null parent into a null anchor.
             b->UpdateGeom(AnchorOf(p, b->GetParent()));
         }),
         On<CB::TopologyShellSet>("Unify", [](Program&, CB::TopologyShellSet* b) { b->Unify(); }),
         On<CB::TopologyShellSet>("Reverse", [](Program&, CB::TopologyShellSet* b) { b->Reverse(); }),
         On<CB::TopologyShellSet>("Counts", [](Program& p, CB::TopologyShellSet* b) {
             p.Bool() ? b->SetFaceCount(p.Index(3), p.Int()) : b->SetEdgeCount(p.Index(9), p.Int());
             // These indices are drawn anew, so the slot read need not be the one just written.
             b->GetFaceCount(p.Index(3)), b->GetEdgeCount(p.Index(9));
         }),
         On<CB::TopologyShellSet>("SetReverse", [](Program& p, CB::TopologyShellSet* b) { b->SetReverse(p.Bool()); }),
         On<CB::TopologyShellSet>("Queries", [](Program& p, CB::TopologyShellSet* b) {
             double axis[3];
             b->GetToolAxis(axis);
             b->IsAutoRefresh(), b->IsShowMaterialSide(), b->GetGeometryList(), b->GetAngleTolerance();
             unsigned int* tags = nullptr;
             // The output array is optional and is left out in half of the calls; tags then stays
             // null down to the SM_free.
             b->GetNumItems(p.Bool() ? &tags : nullptr);
             SM_free(tags);
         }),
     }},
    // Abstract: the cut volumes and features derived from them make them.
    {"GeometrySeed", &CB::GeometrySeedClassId, nullptr,
     {
         On<CB::GeometrySeed>("AddEntity", [](Program& p, CB::GeometrySeed* b) { b->AddEntity(p.Tag()); }),
         On<CB::GeometrySeed>("Queries", [](Program&, CB::GeometrySeed* b) {
             std::vector<unsigned int> entities;
             b->GetAllEntities(entities);
             b->IsEmptySelection(), b->GetNumberOfItems(), b->GetCollector(), b->GetSelection();
         }),
         On<CB::GeometrySeed>("SetDeleteCollectorInDestroy",
                              [](Program& p, CB::GeometrySeed* b) { b->SetDeleteCollectorInDestroy(p.Bool()); }),
     }},
    {"GeometryCollection", &CB::GeometryCollectionClassId, nullptr,
     {
         On<CB::GeometryCollection>("CreateSeed",
                                    [](Program& p, CB::GeometryCollection* b) { p.TakeOver(b->CreateSeed()); }),
         On<CB::GeometryCollection>("GetCollectionSize",
                                    [](Program&, CB::GeometryCollection* b) { b->GetCollectionSize(); }),
     }},
    {"RandomSeedProbe", &CB::RandomSeedProbeClassId,
     [](Program&) -> Object* { return CB::RandomSeedProbeFactory::Create(); },
     {}},
    {"RandomCollectionProbe", &CB::RandomCollectionProbeClassId,
     [](Program&) -> Object* { return CB::RandomCollectionProbeFactory::Create(PART_ask_part_of_object_p(nullptr)); },
     {
         On<CB::RandomCollectionProbe>("AppendSeed", [](Program& p, CB::RandomCollectionProbe* b) {
             // A seed is appended only if one is live and the list does not hold it yet, so this
             // step adds no duplicates. Without a list no seed is drawn.
             if (UICOMPJA_list* seeds = b->GetGeometry())
                 if (auto* seed = p.Live<CB::GeometrySeed>(CB::GeometrySeedClassId); seed && seeds->index_of(seed) < 0)
                     seeds->append(seed);
         }),
         On<CB::RandomCollectionProbe>("Reinitialise",
                                       [](Program&, CB::RandomCollectionProbe* b) { b->Reinitialise(); }),
     }},
});

} // namespace
