// Seeds and collections of geometry, through concrete classes of the test's own: the entities a seed selects,
// its collector, deletion and destruction; a collection's seed list on creation, re-initialisation and
// destruction, and the abstract seed factory.
#include "geometry/CamBuilder_CutVolume.hpp"
#include "geometry/CamBuilder_GeometryCollection.hpp"
#include "geometry/CamBuilder_GeometrySeed.hpp"

#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int SeedProbeClassId;
extern int CollectionProbeClassId;

// Adds no behaviour of its own: the constructor and InitCreate only forward to GeometrySeed, so
// what the tests see is the base class at work. Both stay protected, which leaves
// SeedProbeFactory::Create as the way in for the tests.
class SeedProbe : public GeometrySeed {
    MERROW_OM_CLASS(SeedProbe);

protected:
    SeedProbe(int a, void* b) : GeometrySeed(a, b) {}
    void InitCreate() { GeometrySeed::InitCreate(); }
};
class SeedProbeFactory {
public:
    static SeedProbe* Create();
};

// Makes no seed of its own: the base's abstract factory answers.
class CollectionProbe : public GeometryCollection {
    MERROW_OM_CLASS(CollectionProbe);

public:
    // Runs InitCreate a second time on a collection that already exists. InitCreate is protected,
    // so the test of a second initialisation needs this public way in.
    void Reinitialise(PART_part* part) { InitCreate(part); }

protected:
    CollectionProbe(int a, void* b) : GeometryCollection(a, b) {}
    void InitCreate(PART_part* part) { GeometryCollection::InitCreate(part); }
};
class CollectionProbeFactory {
public:
    static CollectionProbe* Create(PART_part* part);
};

MERROW_CLASS_RECORD(SeedProbe);
MERROW_FACTORY(SeedProbe, (), ());
// The string repeats the C++ base of the probe with its namespaces; a change of base class has to
// be made in both places.
MERROW_CLASS_SCHEMA(SeedProbe, "VORN::CamBuilder::GeometrySeed");
MERROW_CLASS_RECORD(CollectionProbe);
MERROW_FACTORY(CollectionProbe, (PART_part * part), (part));
MERROW_CLASS_SCHEMA(CollectionProbe, "VORN::CamBuilder::GeometryCollection");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

// Each call makes a new point at the origin. The tests tell entities apart by tag, so the shared
// position does not matter.
tag_t geometrySeedsEntity() { return HOST_create_point(0, 0, 0); }

// GetAllEntities appends to the vector it is given, so starting from an empty one yields the
// seed's entities and nothing else.
std::vector<unsigned int> geometrySeedsEntitiesOf(const CB::GeometrySeed* seed)
{
    std::vector<unsigned int> out;
    seed->GetAllEntities(out);
    return out;
}

PART_part* workPart() { return static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())); }

TEST(GeometrySeed, EntitiesListPlainOnesAndCollectorMembersInSelectionOrder)
{
    mtest::Fixture f;
    tag_t e = geometrySeedsEntity(), f1 = geometrySeedsEntity(), f2 = geometrySeedsEntity(), f3 = geometrySeedsEntity();
    // A collector is one item of the selection however many members it has: with e beside it the
    // seed counts 2 items but lists 4 entities.
    SC_collector* c = HOST_create_collector({f1, f2, f3});
    CB::SeedProbe* seed = CB::SeedProbeFactory::Create();
    // The seed's factory takes no part, unlike the collection's; the new seed belongs to the work
    // part.
    EXPECT_EQ(seed->ask_owning_part(), workPart());
    EXPECT_TRUE(seed->IsEmptySelection());
    EXPECT_EQ(seed->GetCollector(), nullptr);
    seed->AddEntity(e);
    seed->AddEntity(c->GetObjectTag());
    // Tag 0 is dropped without an error, which is why the count below is 2 and not 3.
    seed->AddEntity(0);
    EXPECT_EQ(seed->GetNumberOfItems(), 2);
    EXPECT_EQ(geometrySeedsEntitiesOf(seed), (std::vector<unsigned int>{e, f1, f2, f3}));
    // The plain entity before it does not hide the collector.
    EXPECT_EQ(seed->GetCollector(), c);
    // The element already there has to survive: 1 old entry and the 4 entities make the 5
    // expected.
    std::vector<unsigned int> appended = {99};
    seed->GetAllEntities(appended);
    EXPECT_EQ(appended.size(), 5u);
    EXPECT_FALSE(seed->IsEmptySelection());

    // One empty collector: empty.
    CB::SeedProbe* empty = CB::SeedProbeFactory::Create();
    SC_collector* none = HOST_create_collector({});
    empty->AddEntity(none->GetObjectTag());
    // The item count and the emptiness test answer different questions: a collector without
    // members still counts as 1 item, while the selection as a whole is empty.
    EXPECT_EQ(empty->GetNumberOfItems(), 1);
    EXPECT_EQ(empty->GetCollector(), none);
    EXPECT_TRUE(empty->IsEmptySelection());
}

TEST(GeometrySeed, DeletionTakesTheCollectorOutOnlyWhenAsked)
{
    for (bool deleteCollector : {false, true}) {
        mtest::Fixture f;
        tag_t e = geometrySeedsEntity();
        SC_collector* c = HOST_create_collector({geometrySeedsEntity()});
        tag_t collector = c->GetObjectTag();
        CB::SeedProbe* seed = CB::SeedProbeFactory::Create();
        seed->AddEntity(e);
        seed->AddEntity(collector);
        seed->SetDeleteCollectorInDestroy(deleteCollector);
        // Calls the deletion hook directly instead of logging the seed, so the seed stays alive
        // and its selection can still be read. The hook answers true whether or not the collector
        // is to go.
        EXPECT_TRUE(seed->on_logged_to_delete());
        EXPECT_EQ(seed->GetSelection()->contains(collector), !deleteCollector);
        EXPECT_TRUE(seed->GetSelection()->contains(e));
        // The hook only takes the collector out of the selection and has it deleted by an update,
        // so the tag is looked up after this call.
        UPDATE_do_update();
        // Taken out of the selection, the collector is deleted rather than left to nobody.
        EXPECT_EQ(TAG_ask_pointer_of_tag(collector) == nullptr, deleteCollector);
        // The flag covers the collector alone; a plain selected entity survives in both passes.
        EXPECT_NE(TAG_ask_pointer_of_tag(e), nullptr);
    }
}

// A copy of a seed that deletes its collector selects a collector of its own with the same members: the original
// deleted through an update leaves the copy its entities, and the copy deleted in turn deletes only its own.
TEST(GeometrySeed, ACopySelectsACollectorOfItsOwnWhereTheOriginalDeletesItsOwn)
{
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each casts its
        // result to GeometrySeed*, giving both factories the same signature.
        CB::GeometrySeed* (*make)();
    };
    const Case cases[] = {{"seed", [] { return static_cast<CB::GeometrySeed*>(CB::SeedProbeFactory::Create()); }},
                          {"cut volume", [] { return static_cast<CB::GeometrySeed*>(CB::CutVolumeFactory::Create()); }}};
    for (const Case& c : cases)
        for (bool deleteCollector : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.what << (deleteCollector ? ", deleting its collector" : ""));
            mtest::Fixture f;
            tag_t e = geometrySeedsEntity(), m1 = geometrySeedsEntity(), m2 = geometrySeedsEntity();
            SC_collector* collector = HOST_create_collector({m1, m2});
            // Kept as a tag because the collector may be gone after the update: a tag can still be
            // looked up then, while the pointer would dangle.
            const tag_t collectorTag = collector->GetObjectTag();
            CB::GeometrySeed* seed = c.make();
            seed->AddEntity(e);
            seed->AddEntity(collectorTag);
            seed->SetDeleteCollectorInDestroy(deleteCollector);
            auto* copy = static_cast<CB::GeometrySeed*>(OM_deep_copy_object(seed, nullptr));
            ASSERT_NE(copy, nullptr);
            // The copy needs a selection list of its own whatever the flag says; with a shared
            // list, deleting the original would empty the copy as well.
            ASSERT_NE(copy->GetSelection(), seed->GetSelection());

            UPDATE_log_object_to_delete(seed);
            UPDATE_do_update();
            EXPECT_EQ(TAG_ask_pointer_of_tag(collectorTag) == nullptr, deleteCollector);
            SC_collector* own = copy->GetCollector();
            ASSERT_NE(own, nullptr);
            // Without the flag both seeds select the same collector. With it the copy has one
            // under another tag, since the original's went in the update above.
            EXPECT_EQ(own->GetObjectTag() == collectorTag, !deleteCollector);
            EXPECT_EQ(geometrySeedsEntitiesOf(copy), (std::vector<unsigned int>{e, m1, m2}));

            // Read before the copy is deleted, because own may point to a deleted object
            // afterwards.
            const tag_t ownTag = own->GetObjectTag();
            UPDATE_log_object_to_delete(copy);
            UPDATE_do_update();
            // With the flag off, ownTag is the original collector, which outlives both seeds. With
            // it on, the copy's collector goes with the copy, and m1, a member of both collectors,
            // remains.
            EXPECT_EQ(TAG_ask_pointer_of_tag(ownTag) == nullptr, deleteCollector);
            EXPECT_NE(TAG_ask_pointer_of_tag(m1), nullptr);
        }
}

TEST(GeometrySeed, DestroyingASeedDeletesItsSelectionThroughAnUpdate)
{
    mtest::Fixture f;
    tag_t e = geometrySeedsEntity();
    // Counted after the point is made and before the seed, so the count matches again only if the
    // seed and its selection are both gone.
    int objects = HOST_live_object_count();
    CB::SeedProbe* seed = CB::SeedProbeFactory::Create();
    seed->AddEntity(e);
    tag_t selection = seed->GetSelection()->GetObjectTag();
    int updates = HOST_update_count();
    // Started after the setup, so that the journal holds only what cascade_destroy does. The
    // comparison is exact: one entity logged, one update, and nothing else.
    mtest::Fixture::start_journal();
    seed->cascade_destroy();
    EXPECT_EQ(mtest::Fixture::journal_lines(),
              (std::vector<std::string>{"UPDATE_log_entity_to_delete(" + std::to_string(selection) + ")",
                                        "UPDATE_do_update()"}));
    // cascade_destroy runs the update itself, so the test calls none before checking what is left.
    EXPECT_EQ(HOST_update_count(), updates + 1);
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_NE(TAG_ask_pointer_of_tag(e), nullptr);
}

TEST(GeometryCollection, ASecondInitialisationEmptiesTheSeedListItKeeps)
{
    mtest::Fixture f;
    CB::CollectionProbe* c = CB::CollectionProbeFactory::Create(workPart());
    UICOMPJA_list* seeds = c->GetGeometry();
    ASSERT_NE(seeds, nullptr);
    // A collection keeps its seeds in the list that GetGeometry returns and has no selection of
    // its own.
    EXPECT_EQ(c->GetSelection(), nullptr);
    CB::SeedProbe* a = CB::SeedProbeFactory::Create();
    CB::SeedProbe* b = CB::SeedProbeFactory::Create();
    // The seeds do not outlive the update below, so their tags are taken while the pointers are
    // good.
    tag_t aTag = a->GetObjectTag(), bTag = b->GetObjectTag();
    seeds->append(a);
    seeds->append(b);
    EXPECT_EQ(c->GetCollectionSize(), 2);
    c->Reinitialise(workPart());
    // The list object stays the same, so pointers to it remain usable. It is empty at once, and
    // the seeds it held are deleted by the update that follows.
    EXPECT_EQ(c->GetGeometry(), seeds);
    EXPECT_EQ(c->GetCollectionSize(), 0);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(aTag), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(bTag), nullptr);

    // The probe overrides nothing, so the base's CreateSeed raises. The message names both the
    // method and the concrete class, which tells a maintainer which class lacks a factory.
    auto e = mtest::Raised([&] { c->CreateSeed(); });
    EXPECT_EQ(e.Number(), 580203);
    EXPECT_NE(e.Message().find("GeometryCollection::CreateSeed"), std::string::npos);
    EXPECT_NE(e.Message().find("VORN::CamBuilder::CollectionProbe"), std::string::npos);
}

TEST(GeometryCollection, DestroyingACollectionDeletesItsSeedsAndTheirSelections)
{
    mtest::Fixture f;
    tag_t e = geometrySeedsEntity();
    int objects = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    CB::CollectionProbe* c = CB::CollectionProbeFactory::Create(workPart());
    // Three seeds select the same entity, each through its own selection; e must survive the
    // deletion of all three.
    for (int i = 0; i < 3; ++i) {
        CB::SeedProbe* seed = CB::SeedProbeFactory::Create();
        seed->AddEntity(e);
        c->GetGeometry()->append(seed);
    }
    tag_t list = c->GetGeometry()->GetObjectTag();
    mtest::Fixture::start_journal();
    c->cascade_destroy();
    std::vector<std::string> lines = mtest::Fixture::journal_lines();
    // At least two lines, not exactly two: the list is logged and updated first, and what the
    // seeds journal after that is left open. The check also guards the two index accesses.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "UPDATE_log_entity_to_delete(" + std::to_string(list) + ")");
    EXPECT_EQ(lines[1], "UPDATE_do_update()");
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
    EXPECT_NE(TAG_ask_pointer_of_tag(e), nullptr);
}

TEST(GeometryCollection, WithoutSeedListTheSizeIsZero)
{
    mtest::Fixture f;
    CB::CollectionProbe* c = CB::CollectionProbeFactory::Create(workPart());
    // Destroying the list behind the collection's back leaves it without one, and the size is then
    // 0 rather than a failure.
    c->GetGeometry()->cascade_destroy();
    EXPECT_EQ(c->GetCollectionSize(), 0);
    EXPECT_TRUE(HOST_assertions().empty());
    // The answer stays 0 at this checking level too, but the call now also records an assertion
    // about the missing list.
    MACH__checking_level = 1;
    EXPECT_EQ(c->GetCollectionSize(), 0);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_NE(HOST_assertions()[0].text.find("this->GetGeometry() != NULL"), std::string::npos);
}

TEST(GeometrySeeds, UndoRestoresTheSeedAndItsSelection)
{
    mtest::Fixture f;
    tag_t e = geometrySeedsEntity();
    CB::SeedProbe* seed = CB::SeedProbeFactory::Create();
    // The mark comes after the seed's creation, so the undo takes back the flag and the entity but
    // leaves the seed itself to be examined.
    UNDO_PYX_mark_t m = f.mark();
    seed->SetDeleteCollectorInDestroy(true);
    seed->AddEntity(e);
    f.undo_to(m);
    EXPECT_EQ(seed->GetNumberOfItems(), 0);
    EXPECT_EQ(seed->on_logged_to_delete(), true);
}

} // namespace
