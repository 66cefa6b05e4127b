// Feature sets and in-process features (hestor), the objects that refer to another, the objects below a group
// (dostrel, corvane) and the calls of the geometry page on the host.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hestor/feature_set.hpp"
#include "hestor/ncfeat.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "ulmark/interfaces.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks edits to feature sets, the in-process features that wrap a machining feature for one
// operation, and the lookups that go with them. Members copies the tags of a set in their order,
// so a test can compare the whole membership before and after an undo. An in-process feature
// answers volume and axis from the feature it wraps, and knows its operation only once it is
// attached. Lists that the asks hand out are freed by the test with SM_free; an empty answer is a
// null pointer.
std::vector<tag_t> Members(const Cam::FeatureSet* set)
{
    std::vector<tag_t> tags;
    for (int i = 0; i < set->AskFeatureCount(); ++i)
        tags.push_back(set->m_features.tag(i));
    return tags;
}

TEST(FeatureSets, EditsUndoAndAnInProcessFeatureWrapsItsFeatureForOneOperation)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    NCFEAT* a = HOST_create_feature();
    NCFEAT* b = HOST_create_feature();
    HOST_set_feature_axis(b, {1, 2, 3}, {0, 0, -1});
    b->SetVolume(HOST_create_feature(std::vector<tag_t>{}));
    Cam::FeatureSet* set = HOST_create_feature_set({a});
    // The set holds one feature at index 0, so 1 is just past the end and must raise, not answer
    // null.
    EXPECT_EQ(mtest::ErrorNumber([&] { set->AskFeature(1); }), VORN::OM::ErrorIndexOutOfRange);

    UNDO_PYX_mark_t mark = f.mark();
    Cam::IInProcessFeature* made = Cam::InProcessFeatureSetFactory::CreateFeature(b, o);
    ASSERT_NE(made, nullptr);
    auto* feature = dynamic_cast<Cam::InProcessFeature*>(made);
    EXPECT_EQ(made->GetMachiningFeature(), b);
    EXPECT_EQ(feature->GetVolume(), b->GetVolume());
    // Passing the operation to CreateFeature does not tie the feature to it; Attach below does.
    EXPECT_EQ(feature->AskOperation(), nullptr);
    double point[3], vector[3];
    made->AskAxisPoint(point);
    made->AskAxisVector(vector);
    // The in-process feature was given no axis. These are the values set on b.
    EXPECT_EQ(std::vector<double>(point, point + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(std::vector<double>(vector, vector + 3), (std::vector<double>{0, 0, -1}));
    made->Attach(static_cast<OPR*>(o));
    made->SetFloorStock(0.5);
    set->AddFeature(feature);
    set->RemoveFeature(a);
    // b is what the added feature wraps. Removing it must not take the wrapper out of the set.
    set->RemoveFeature(b); // not a member
    EXPECT_EQ(Members(set), std::vector<tag_t>{feature->GetObjectTag()});
    EXPECT_EQ(feature->AskOperation(), o);

    // The operation is referred to by its in-process feature, and by nothing else of that class.
    VORN::OM::Object** referring = nullptr;
    ASSERT_EQ(OM_ask_referencing_top_objects(o, Cam::InProcessFeatureClassId, &referring), 1);
    EXPECT_EQ(referring[0], feature);
    SM_free(referring);
    // The pointer still holds the array just freed. With nothing found the call must overwrite it
    // with null, so that the caller has nothing to free.
    EXPECT_EQ(OM_ask_referencing_top_objects(a, Cam::InProcessFeatureClassId, &referring), 0);
    EXPECT_EQ(referring, nullptr);

    f.undo_to(mark);
    // The undo reverses the adding of the wrapper, the removal of a and the making of the wrapper
    // itself, which leaves a alone in the set.
    EXPECT_EQ(Members(set), std::vector<tag_t>{a->GetObjectTag()});
    EXPECT_TRUE(HOST_live_objects(Cam::InProcessFeatureClassId).empty());
}

TEST(FeatureSets, FactoriesAnswerNullWhenATestAsks)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    NCFEAT* a = HOST_create_feature();
    // All three failures are set up before the first call. Each waits for the call of its own
    // name, so their order does not matter.
    for (const char* call : {"Cam::InProcessFeatureSetFactory::Create", "Cam::InProcessFeatureSetFactory::CreateFeature",
                             "Cam::MachiningFeature::Create"})
        HOST_fail_feature_call(call, {});
    EXPECT_EQ(Cam::InProcessFeatureSetFactory::Create(o), nullptr);
    EXPECT_EQ(Cam::InProcessFeatureSetFactory::CreateFeature(a, o), nullptr);
    EXPECT_EQ(Cam::MachiningFeature::Create(a, nullptr), nullptr);
    // Once each.
    EXPECT_NE(Cam::InProcessFeatureSetFactory::Create(o), nullptr);
    EXPECT_NE(Cam::InProcessFeatureSetFactory::CreateFeature(a, o), nullptr);
    EXPECT_NE(Cam::MachiningFeature::Create(a, nullptr), nullptr);
}

TEST(FeatureSets, ObjectsBelowAGroupTheBoundaryCallAndTheFeatureInterface)
{
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    NCGRP* sub = f.group("S", g);
    OPR* o1 = f.operation("O1", sub);
    OPR* o2 = f.operation("O2", g);
    f.operation("X", f.group("H"));
    PARAM** below = nullptr;
    // The walk goes down before it goes on: the subgroup S, then O1 inside it, then O2 beside it.
    // X sits under another group and does not appear.
    ASSERT_EQ(g->ask_objects_below(&below), 3);
    EXPECT_EQ((std::vector<PARAM*>(below, below + 3)), (std::vector<PARAM*>{sub, o1, o2}));
    SM_free(below);
    // An operation has nothing below it, and the pointer left over from the group is set to null.
    EXPECT_EQ(o1->ask_objects_below(&below), 0);
    EXPECT_EQ(below, nullptr);

    auto* boundary = f.make<TURN_bnd>("B", g);
    // The interface is looked up by its name, and the cast does not check what came back. The
    // assertion below catches only a null.
    auto* features =
        static_cast<IFeaturesFeature*>(ZELTA::ClassInitializer::GetJournalledInterface("Features.Feature"));
    ASSERT_NE(features, nullptr);
    const auto lines = mtest::Fixture::journal_of([&] {
        boundary->update_boundary(0, 0);
        features->Highlight(12, 0);
        features->Register(13);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"TURN_bnd::update_boundary(B, 0, 0)", "Features.Feature.Highlight(12, 0)",
                                               "Features.Feature.Register(13)"}));
    // The host also keeps these calls in a list of its own, without the interface name in front.
    EXPECT_EQ(HOST_features_feature_calls(), (std::vector<std::string>{"Highlight(12, 0)", "Register(13)"}));

    // The object comes back when its class fits. Null passes through as null without an error, so
    // a caller must still test for it, while an object of another class raises.
    EXPECT_EQ(OM_check_ptr_class("t", 1, o1, OPR::ClassId), o1);
    EXPECT_EQ(OM_check_ptr_class("t", 1, nullptr, OPR::ClassId), nullptr);
    EXPECT_EQ(mtest::ErrorNumber([&] { OM_check_ptr_class("t", 1, g, OPR::ClassId); }), VORN::OM::ErrorWrongClass);
}

} // namespace
