// Cut volumes: the seeds a collection reads from the feature set of item 7362 of an operation or a group, the
// operation's own in-process set, and the commit that writes the seeds back into the set.
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_CutVolume.hpp"
#include "hestor/feature_set.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// Tags go into the expected lines as decimal text, the way the journal prints them. The overload
// for a bare tag serves objects that a commit deletes, whose tag has to be read beforehand.
std::string T(const VORN::OM::Object* o) { return std::to_string(o->GetObjectTag()); }
std::string T(tag_t t) { return std::to_string(t); }

// Compares whole lines, for tests that care about one journal line and not about the full
// sequence.
bool CutVolumesHas(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

// The cast is unchecked and the index must lie below the collection size. Indexes shift when a
// seed is erased, so a seed has to be looked up by its current place.
CB::CutVolume* Seed(CB::CutVolumeGeom* geom, int i) { return static_cast<CB::CutVolume*>(geom->GetGeometry()->element(i)); }

std::vector<unsigned int> Features(const CB::CutVolume* seed)
{
    std::vector<unsigned int> features;
    seed->GetFeatures(features);
    return features;
}

// Null when the item names no object or one that is not a feature set. Tests that expect a set of
// the operation's own also compare the result with the group's set.
Cam::FeatureSet* SetOf(PARAM* param)
{
    return dynamic_cast<Cam::FeatureSet*>(TAG_ask_pointer_of_tag(param->ask_tag_value(7362)));
}

// The members of a set, as tags.
std::vector<tag_t> Members(const Cam::FeatureSet* set)
{
    // Read in the order of the set, so a comparison checks the places of the members as well as
    // which ones they are.
    std::vector<tag_t> tags;
    for (int i = 0; i < set->AskFeatureCount(); ++i)
        tags.push_back(set->m_features.tag(i));
    return tags;
}

// Null for a member that is a plain machining feature, which is how the tests tell a wrapped
// feature from the feature itself.
Cam::InProcessFeature* InProcess(const Cam::FeatureSet* set, int i)
{
    return dynamic_cast<Cam::InProcessFeature*>(set->AskFeature(i));
}

// A group whose own set holds machining features, and an operation below it that inherits the set.
struct Volumes : mtest::Fixture {
    // The order of the members matters: the operation is created in the group, and the set is made
    // from the three features, so each initializer needs the ones before it.
    NCGRP* g = group("G");
    OPR* o = operation("O", g);
    NCFEAT* a = HOST_create_feature();
    NCFEAT* b = HOST_create_feature();
    NCFEAT* c = HOST_create_feature();
    Cam::FeatureSet* groupSet = HOST_create_feature_set({a, b, c});

    // Only the group is given the set. The operation gets nothing of its own at item 7362, so it
    // starts out inheriting.
    Volumes() { g->set_tag_value(7362, groupSet->GetObjectTag()); }
};

TEST(CutVolume, AGroupSeedsItsFeaturesWithoutStocks)
{
    Volumes f;
    CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(f.g);
    ASSERT_EQ(geom->GetCollectionSize(), 3);
    for (int i = 0; i < 3; ++i) {
        // One seed per member, in the order of the set, each naming just that feature.
        EXPECT_EQ(Features(Seed(geom, i)), (std::vector<unsigned int>{f.groupSet->m_features.tag(i)}));
        // Plain machining features give no stocks here, and the seed shows that as -1.0. Seeds
        // over in-process features start at 0.0 instead, as the next test checks.
        EXPECT_EQ(Seed(geom, i)->GetFloorStock(), -1.0);
        EXPECT_EQ(Seed(geom, i)->GetWallStock(), -1.0);
    }
    char* name = geom->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.CutVolumeGeom");
    SM_free(name);
    EXPECT_EQ(geom->validate_nothrow(), 0);
    // A seed from CreateSeed is not in the collection's list: the size stays out of it and the
    // test destroys the seed itself. Its own commit makes no object, hence the null tag.
    auto* seed = static_cast<CB::CutVolume*>(geom->CreateSeed());
    EXPECT_TRUE(seed->IsEmptySelection());
    EXPECT_EQ(seed->commit(), NULL_TAG);
    seed->cascade_destroy();

    // A group below it that inherits the set reads it too, and keeps inheriting it (it has no set of its own
    // to store): nothing is made, and its commit writes nothing.
    NCGRP* sub = f.group("S", f.g);
    // Started after the group is made, so the journal holds only what creating the collection
    // does.
    mtest::Fixture::start_journal();
    CB::CutVolumeGeom* inherited = CB::CutVolumeGeomFactory::Create(sub);
    EXPECT_EQ(inherited->GetCollectionSize(), 3);
    EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{});
    EXPECT_EQ(sub->ask_status(7362), PARAM_STATUS_INHERITED);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { inherited->CommitTo(); }), Lines{});
}

// Creating the collection is enough to give the operation a local set, with no commit: each
// inherited feature is wrapped in an in-process feature, and the seeds still name the inherited
// features.
TEST(CutVolume, AnOperationOverAnInheritedSetMakesItsOwnAtOnce)
{
    Volumes f;
    // Only the first feature gets a volume, so the check at the end can show that the in-process
    // feature made for it has the same one.
    f.a->SetVolume(HOST_create_feature(std::vector<tag_t>{}));
    mtest::Fixture::start_journal();
    CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(f.o);
    // Taken right after the creation, before the queries below, so that it holds the creation's
    // calls alone.
    const Lines lines = mtest::Fixture::journal_lines();
    Cam::FeatureSet* own = SetOf(f.o);
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own, f.groupSet);
    ASSERT_EQ(own->AskFeatureCount(), 3);
    // The order is part of what is checked: the set comes first, then each feature is created,
    // attached and added in turn. The item is pointed at the set and the change announced only
    // once all three members are in.
    Lines expected = {"Cam::InProcessFeatureSetFactory::Create(" + T(f.o) + ", " + T(own) + ")"};
    for (int i = 0; i < 3; ++i) {
        const Cam::InProcessFeature* made = InProcess(own, i);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetMachiningFeature(), f.groupSet->AskFeature(i));
        EXPECT_EQ(made->AskOperation(), f.o);
        const std::string feature = T(f.groupSet->m_features.tag(i));
        expected.push_back("Cam::InProcessFeatureSetFactory::CreateFeature(O, " + feature + ", " + T(made) + ")");
        expected.push_back("IInProcessFeature::Attach(O, " + T(made) + ")");
        expected.push_back("IFeatureSetMutator::AddFeature(" + T(own) + ", " + T(made) + ")");
        // The seed names the group's feature, with the stocks of the new in-process feature.
        EXPECT_EQ(Features(Seed(geom, i)), (std::vector<unsigned int>{f.groupSet->m_features.tag(i)}));
        EXPECT_EQ(Seed(geom, i)->GetFloorStock(), 0.0);
    }
    expected.push_back("set_tag_value(O, 7362, " + T(own) + ")");
    expected.push_back("notify_item_changed(O, 7362, 3)");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(f.o->ask_status(7362), PARAM_STATUS_LOCAL);
    EXPECT_EQ(InProcess(own, 0)->GetVolume(), f.a->GetVolume());

    // Its set holds in-process features now: a new collection has no seeds, and its commit only updates.
    CB::CutVolumeGeom* again = CB::CutVolumeGeomFactory::Create(f.o);
    // The commit of this empty collection logs no removal: having no seeds does not count as
    // having dropped the three members.
    EXPECT_EQ(again->GetCollectionSize(), 0);
    EXPECT_EQ(mtest::Fixture::journal_of([&] { again->CommitTo(); }), Lines{"UPDATE_do_update()"});
}

TEST(CutVolume, ACommitWritesNothingWhereTheSetIsInheritedOrDoesNotApply)
{
    for (int status : {PARAM_STATUS_NOT_APPLICABLE, PARAM_STATUS_INHERITED}) {
        Volumes f;
        CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(f.o);
        // An edit well beyond the tolerance, which a commit on a local set would write. Without it
        // an empty journal would prove little.
        Seed(geom, 0)->SetFloorStock(4);
        // Creating the collection has already made the item local, so the status is forced
        // afterwards. The commit then returns without even running the update.
        HOST_set_item_status(f.o, 7362, status);
        EXPECT_EQ(mtest::Fixture::journal_of([&] { geom->CommitTo(); }), Lines{}) << status;
    }
}

// One commit that meets every case for an operation: a member kept unchanged, one removed, one
// with changed stocks and two added. The journal fixes the order of these steps.
TEST(CutVolume, AnOperationsCommitKeepsRemovesAndAddsFeatures)
{
    Volumes f;
    NCFEAT* d = HOST_create_feature();
    NCFEAT* e = HOST_create_feature();
    // Only d is given an axis. The second triple is the direction that the commit is expected to
    // store at item 1202.
    HOST_set_feature_axis(d, {1, 2, 3}, {0, 1, 0});
    CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(f.o);
    Cam::FeatureSet* own = SetOf(f.o);
    // The wrappers are fetched before the commit, because their places in the set change: c moves
    // from index 2 to 1 when b goes.
    Cam::InProcessFeature* ipa = InProcess(own, 0);
    Cam::InProcessFeature* ipb = InProcess(own, 1);
    Cam::InProcessFeature* ipc = InProcess(own, 2);
    // a within the length tolerance, b no longer named, c beyond the tolerance, d and e new in one seed. The
    // member behind the one taken out is still seen.
    Seed(geom, 0)->SetWallStock(0.0009);
    // The edits to c come before the erase below, which moves its seed from index 2 to 1.
    Seed(geom, 2)->SetFloorStock(2);
    Seed(geom, 2)->SetWallStock(3);
    geom->GetGeometry()->erase(1, true);
    geom->GetGeometry()->append(CB::CutVolumeFactory::Create({d->GetObjectTag(), e->GetObjectTag()}, 1, 1.5));

    // Both tags are saved now because the objects are gone when the expected lines are built.
    const tag_t b = f.b->GetObjectTag(); // deleted by the commit's update
    const tag_t ipbTag = ipb->GetObjectTag(); // with its wrapper
    mtest::Fixture::start_journal();
    geom->CommitTo();
    const Lines lines = mtest::Fixture::journal_lines();
    // Three members less b plus d and e make four. New ones join at the end, so the order is a, c,
    // d, e, and d and e are found at 2 and 3.
    ASSERT_EQ(own->AskFeatureCount(), 4);
    Cam::InProcessFeature* ipd = InProcess(own, 2);
    Cam::InProcessFeature* ipe = InProcess(own, 3);
    ASSERT_TRUE(ipd && ipe);
    // Read after the commit, which is what sets this item.
    const tag_t axis = f.o->ask_tag_value(1202);
    // Removals come first, then changed stocks, then new features. A new feature has its stocks
    // set before it is attached and added. The axis and item 280 are written once, after d, the
    // first feature of the seed, and not again after e. The item is set, announced and updated
    // last.
    const Lines expected = {
        "IFeatureSetMutator::RemoveFeature(" + T(own) + ", " + T(ipbTag) + ")",
        "UPDATE_log_entity_to_delete(" + T(b) + ")",
        "UPDATE_log_entity_to_delete(" + T(ipbTag) + ")",
        "IInProcessFeature::SetFloorStock(" + T(ipc) + ", 2)",
        "IInProcessFeature::SetWallStock(" + T(ipc) + ", 3)",
        "UPDATE_log_object_to_update(" + T(ipc) + ")",
        "Cam::InProcessFeatureSetFactory::CreateFeature(O, " + T(d) + ", " + T(ipd) + ")",
        "IInProcessFeature::SetFloorStock(" + T(ipd) + ", 1)",
        "IInProcessFeature::SetWallStock(" + T(ipd) + ", 1.5)",
        "IInProcessFeature::Attach(O, " + T(ipd) + ")",
        "IFeatureSetMutator::AddFeature(" + T(own) + ", " + T(ipd) + ")",
        "set_tag_value(O, 1202, " + T(axis) + ")",
        "set_int(O, 280, 1)",
        "Cam::InProcessFeatureSetFactory::CreateFeature(O, " + T(e) + ", " + T(ipe) + ")",
        "IInProcessFeature::SetFloorStock(" + T(ipe) + ", 1)",
        "IInProcessFeature::SetWallStock(" + T(ipe) + ", 1.5)",
        "IInProcessFeature::Attach(O, " + T(ipe) + ")",
        "IFeatureSetMutator::AddFeature(" + T(own) + ", " + T(ipe) + ")",
        "set_tag_value(O, 7362, " + T(own) + ")",
        "notify_item_changed(O, 7362, 3)",
        "UPDATE_do_update()",
    };
    EXPECT_EQ(lines, expected);
    // The seed asked for 0.0009, but a difference within the tolerance is dropped altogether, so
    // the old value stays and no line for a is logged.
    EXPECT_EQ(ipa->GetWallStock(), 0.0);
    EXPECT_EQ(Members(own), (std::vector<tag_t>{ipa->GetObjectTag(), ipc->GetObjectTag(), ipd->GetObjectTag(),
                                                ipe->GetObjectTag()}));
    EXPECT_EQ(TAG_ask_pointer_of_tag(b), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(ipbTag), nullptr);
    // The tool axis of the seed's first feature.
    double vector[3];
    DIRR_ask_direction(axis, vector);
    EXPECT_EQ(std::vector<double>(vector, vector + 3), (std::vector<double>{0, 1, 0}));

    // Written as it stands: again, only the update.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { geom->CommitTo(); }),
              (Lines{"set_tag_value(O, 7362, " + T(own) + ")", "notify_item_changed(O, 7362, 3)", "UPDATE_do_update()"}));
}

// A feature that two seeds name, or one seed twice, joins the set once, for an operation as for a group.
TEST(CutVolume, AFeatureNamedTwiceJoinsTheSetOnce)
{
    for (bool operation : {true, false}) {
        SCOPED_TRACE(operation ? "operation" : "group");
        Volumes f;
        NCFEAT* d = HOST_create_feature();
        // The two pointer types have no common type of their own, so one arm is cast to the base
        // to let the conditional compile.
        PARAM* param = operation ? static_cast<PARAM*>(f.o) : f.g;
        CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(param);
        const int before = SetOf(param)->AskFeatureCount();
        const tag_t twice = d->GetObjectTag();
        // The same feature comes three times, twice in one seed and once in another with different
        // stocks, yet the set may grow by only one: from 3 to 4.
        geom->GetGeometry()->append(CB::CutVolumeFactory::Create({twice, twice}, 1, 1));
        geom->GetGeometry()->append(CB::CutVolumeFactory::Create({twice}, 2, 2));
        geom->CommitTo();
        Cam::FeatureSet* set = SetOf(param);
        ASSERT_EQ(set->AskFeatureCount(), before + 1);
        Cam::IFeature* added = set->AskFeature(before);
        if (operation) {
            ASSERT_NE(InProcess(set, before), nullptr);
            EXPECT_EQ(InProcess(set, before)->GetMachiningFeature(), static_cast<Cam::IFeature*>(d));
            // Counts the wrappers alive, 3 + 1, so a repeat must not leave behind a spare one that
            // never joined the set.
            EXPECT_EQ(HOST_live_objects(Cam::InProcessFeatureClassId).size(), static_cast<std::size_t>(before + 1));
        } else {
            // A group's set takes the machining feature itself, without a wrapper.
            EXPECT_EQ(added, static_cast<Cam::IFeature*>(d));
        }
    }
}

TEST(CutVolume, WithoutASetTheCommitMakesOneAndStopsWhenNoneCanBeMade)
{
    for (bool fail : {false, true}) {
        mtest::Fixture f;
        // Neither the group nor the operation has a set, so the collection starts empty and making
        // a set is left to the commit.
        OPR* o = f.operation("O", f.group("G"));
        NCFEAT* a = HOST_create_feature();
        CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(o);
        EXPECT_EQ(geom->GetCollectionSize(), 0);
        geom->GetGeometry()->append(CB::CutVolumeFactory::Create({a->GetObjectTag()}, 0.5, 0.5));
        if (fail) {
            // With the set factory failing, the commit must stop before it makes any in-process
            // feature. The item stays empty, the count of features is unchanged and one assertion
            // is noted.
            HOST_fail_feature_call("Cam::InProcessFeatureSetFactory::Create", {});
            MACH__checking_level = 1;
        }
        const size_t features = HOST_live_objects(Cam::InProcessFeatureClassId).size();
        const Lines lines = mtest::Fixture::journal_of([&] { geom->CommitTo(); });
        EXPECT_EQ(o->ask_tag_value(7362) != NULL_TAG, !fail);
        EXPECT_EQ(CutVolumesHas(lines, "set_int(O, 280, 1)"), !fail);
        // One new feature when the set could be made, and none left over when it could not.
        EXPECT_EQ(HOST_live_objects(Cam::InProcessFeatureClassId).size(), features + (fail ? 0 : 1));
        if (fail) {
            ASSERT_EQ(HOST_assertions().size(), 1u);
            EXPECT_EQ(HOST_assertions()[0].text, "pFeatureSetMutator != NULL");
        }
    }
}

TEST(CutVolume, AnItemHoldingSomethingElseThanASetIsLeftAsItIs)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // The seed added below names this same object. Unlike an empty item, where the commit makes a
    // set, an item holding another kind of object is neither replaced nor updated.
    const tag_t other = HOST_create_feature()->GetObjectTag(); // a feature, not a set
    o->set_tag_value(7362, other);
    CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(o);
    EXPECT_EQ(geom->GetCollectionSize(), 0);
    geom->GetGeometry()->append(CB::CutVolumeFactory::Create({other}, 0, 0));
    EXPECT_EQ(mtest::Fixture::journal_of([&] { geom->CommitTo(); }), Lines{});
    EXPECT_EQ(o->ask_tag_value(7362), other);
}

TEST(CutVolume, AGroupsCommitGivesNewFeaturesAVolumeAndItsOperationsASetOfTheirOwn)
{
    Volumes f;
    OPR* own = f.operation("P", f.g);
    // This set holds only a, fewer than the group's, so a commit that replaced it with the group's
    // features would show.
    Cam::FeatureSet* kept = HOST_create_feature_set({f.a});
    own->set_tag_value(7362, kept->GetObjectTag());
    NCFEAT* d = HOST_create_feature();
    NCFEAT* e = HOST_create_feature();
    CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(f.g);
    geom->GetGeometry()->append(CB::CutVolumeFactory::Create({d->GetObjectTag(), e->GetObjectTag()}, 1, 1));
    // The first call succeeds and the later one fails: d gets a volume and e does not. The failure
    // must not keep e out of the set, and only the volume that was made is registered.
    HOST_fail_feature_call("Cam::MachiningFeature::Create", {.after = 1});

    mtest::Fixture::start_journal();
    geom->CommitTo();
    const Lines lines = mtest::Fixture::journal_lines();
    ASSERT_NE(d->GetVolume(), nullptr);
    EXPECT_EQ(e->GetVolume(), nullptr);
    EXPECT_EQ(HOST_features_feature_calls(), Lines{"Register(" + T(d->GetVolume()) + ")"});
    EXPECT_EQ(Members(f.groupSet), (std::vector<tag_t>{f.a->GetObjectTag(), f.b->GetObjectTag(), f.c->GetObjectTag(),
                                                       d->GetObjectTag(), e->GetObjectTag()}));
    EXPECT_TRUE(CutVolumesHas(lines, "set_tag_value(G, 7362, " + T(f.groupSet) + ")"));
    // Item 280 is set when an operation takes a new feature, but not for a group.
    EXPECT_FALSE(CutVolumesHas(lines, "set_int(G, 280, 1)"));
    // The operation that inherited the set has one of its own, from the group's five features; the one with its
    // own set keeps it.
    Cam::FeatureSet* made = SetOf(f.o);
    ASSERT_NE(made, f.groupSet);
    EXPECT_EQ(made->AskFeatureCount(), 5);
    EXPECT_EQ(SetOf(own), kept);
    EXPECT_EQ(lines.back(), "UPDATE_do_update()");
    // Only the test's own collection is left, so the commit leaves none behind from its work on
    // the operations.
    EXPECT_EQ(HOST_live_objects(CB::CutVolumeGeomClassId).size(), 1u);
}

TEST(CutVolume, HighlightShowsTheVolumesOfTheOperationsOrOfTheGroup)
{
    Volumes f;
    // The third feature has no volume, so it adds no highlight call to the lists below.
    for (NCFEAT* feature : {f.a, f.b})
        feature->SetVolume(HOST_create_feature(std::vector<tag_t>{}));
    const std::string va = "Highlight(" + T(f.a->GetVolume()) + ", 0)";
    const std::string vb = "Highlight(" + T(f.b->GetVolume()) + ", 0)";

    // A group with no operation below: its seeds' features.
    NCGRP* empty = f.group("E");
    empty->set_tag_value(7362, f.groupSet->GetObjectTag());
    // With no operations to ask, the group falls back on the features its own seeds name.
    CB::CutVolumeGeomFactory::Create(empty)->Highlight();
    EXPECT_EQ(HOST_features_feature_calls(), (Lines{va, vb}));

    // An operation: its in-process features; the group over it: those of its operations.
    CB::CutVolumeGeom* operation = CB::CutVolumeGeomFactory::Create(f.o);
    // Made after the operation's collection, which has by then given the operation its own
    // in-process set, so the group finds the volumes through that.
    CB::CutVolumeGeom* group = CB::CutVolumeGeomFactory::Create(f.g);
    // The record of calls keeps growing, so its size is kept and only what follows is compared:
    // two calls for the operation and the same two for the group.
    const size_t before = HOST_features_feature_calls().size();
    operation->Highlight();
    group->Highlight();
    const Lines& calls = HOST_features_feature_calls();
    EXPECT_EQ(Lines(calls.begin() + static_cast<long>(before), calls.end()), (Lines{va, vb, va, vb}));

    // Without seeds, nothing.
    CB::CutVolumeGeom* none = CB::CutVolumeGeomFactory::Create(f.o);
    // The operation's set holds in-process features by now, so this new collection has no seeds.
    // It shows nothing although those features have volumes, and the total stays at the four calls
    // above.
    none->Highlight();
    EXPECT_EQ(HOST_features_feature_calls().size(), before + 4);
}

TEST(CutVolume, WithoutParamItRaises)
{
    mtest::Fixture f;
    // The error comes from the creation itself, before there is any collection to use, and both
    // its number and its text are fixed here.
    auto e = mtest::Raised([] { CB::CutVolumeGeomFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "CutVolumeGeom class received no PARAM object.");
}

} // namespace
