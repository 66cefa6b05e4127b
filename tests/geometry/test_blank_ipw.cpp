// The blank from the in-process workpiece of another group: the flow kept in item 7430, its facet body, the
// choice of sources and of the parts they may come from.
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"

#include "corvane/ipw_flow.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/session.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/data_manager.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;
using VORN::UString;

namespace {

// Null means that the object behind the tag has been deleted, which happens at an update and not
// when the deletion is asked for.
bool blankIpwAlive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) != nullptr; }

// Geometry groups A > B > C, an unrelated D, and the builder over B.
struct Ipw : mtest::Fixture {
    // The declaration order matters: members are initialised from top to bottom, and each parent
    // must exist before its child is made.
    MILL_geom* a = make<MILL_geom>("A");
    MILL_geom* b = make<MILL_geom>("B", a);
    MILL_geom* c = make<MILL_geom>("C", b);
    MILL_geom* d = make<MILL_geom>("D");
    // Null while no builder is owned. A test that destroys the builder itself must clear this, or
    // the destructor destroys it a second time.
    CB::BlankIpwBuilder* builder = nullptr;

    // The browse option is shared by all builders and outlives them, so it is reset here and again
    // at the end to keep one test from affecting the next.
    Ipw() { CB::BlankIpwBuilder::ResetBrowseOption(); }
    ~Ipw()
    {
        if (builder)
            builder->cascade_destroy();
        CB::BlankIpwBuilder::ResetBrowseOption();
    }
    // Overwrites the pointer without destroying what it held, so an earlier builder has to be
    // destroyed first.
    CB::BlankIpwBuilder* make_builder(PARAM* group)
    {
        builder = CB::BlankIpwBuilderFactory::Create(group);
        return builder;
    }
};

std::vector<std::string> texts(const std::vector<UString>& list)
{
    std::vector<std::string> out;
    for (const UString& s : list)
        out.emplace_back(s.GetText());
    return out;
}

TEST(BlankIpw, StatusesMapToWhatTheUserSees)
{
    // Statuses 1, 2 and 3 have a value of their own and 4 to 7 share 2. Status 0 and numbers
    // outside the range, such as 8 or -1, give 3.
    const std::pair<int, int> rows[] = {{0, 3}, {1, 0}, {2, 1}, {3, 4}, {4, 2}, {5, 2},
                                        {6, 2}, {7, 2}, {8, 3}, {-1, 3}, {100, 3}};
    for (auto [status, shown] : rows)
        EXPECT_EQ(CB::BlankIpwBuilder::MapStatus(static_cast<Cam::IpwFlow::Status>(status)), shown) << status;
}

TEST(BlankIpw, ANullParamRaises)
{
    mtest::Fixture f;
    int before = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::BlankIpwBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "BlankIpwBuilder class requires PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_BlankIpwBuilder");
    // The count is unchanged, so the refused creation leaves no half-made builder behind.
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST(BlankIpw, WithoutAFlowEveryQueryIsEmptyAndNothingIsWritten)
{
    Ipw f;
    // A flow the parent holds is not this group's.
    Cam::IpwFlow* inherited = Cam::IpwFlowFactory::Create(f.a, f.d);
    // The flow sits on A, the parent of B. Reading the item with inheritance would find it, and
    // the builder must not take it for B's own.
    f.a->set_tag_value(7430, inherited->GetObjectTag());
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    EXPECT_EQ(b->GetIpwFlow(), nullptr);
    EXPECT_FALSE(b->IsUpdateValid());
    EXPECT_EQ(b->GetStatus(), 0);
    EXPECT_EQ(b->Update(), 0);
    EXPECT_FALSE(b->HasIpw());
    EXPECT_EQ(b->CreateFacetBody(), NULL_TAG);
    EXPECT_STREQ(b->GetSourceName().GetText(), "");
    EXPECT_STREQ(b->GetSourcePartInformation().GetText(), "");
    EXPECT_EQ(b->GetSourceType(), 1);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // With no flow there is nothing to write, so the commit must leave the journal empty.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
    // The name is allocated for the caller, and the deleter frees it even when a check fails.
    std::unique_ptr<char, void (*)(void*)> name(b->ask_journal_class_name(), SM_free);
    EXPECT_STREQ(name.get(), "CAM.BlankIpw");
}

TEST(BlankIpw, ASourceIsWrittenOnceAtCommit)
{
    Ipw f;
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    // The first source makes the flow at once, but the group does not refer to it until the
    // commit.
    b->SetSource(f.d);
    Cam::IpwFlow* flow = b->GetIpwFlow();
    ASSERT_NE(flow, nullptr);
    EXPECT_EQ(flow->GetSource(), f.d);
    EXPECT_TRUE(b->IsModified());
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->CommitTo(); }),
              std::vector<std::string>{"set_tag_value(B, 7430, " + std::to_string(flow->GetObjectTag()) + ")"});
    // The commit clears the modified state, which is why the second one writes nothing.
    EXPECT_FALSE(b->IsModified());
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
    EXPECT_STREQ(b->GetSourceName().GetText(), "D");

    // A builder made again finds the flow; a new source retargets it, the same tag is not written again.
    b->cascade_destroy();
    f.builder = nullptr;
    CB::BlankIpwBuilder* again = f.make_builder(f.b);
    EXPECT_EQ(again->GetIpwFlow(), flow);
    again->SetSource(f.a);
    EXPECT_EQ(flow->GetSource(), f.a);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { again->CommitTo(); }).empty());
    EXPECT_FALSE(again->IsModified());
    // Retargeting changes the source inside the existing flow. Its tag stays the same, so one flow
    // serves both builders and the group's item needs no new value.
    EXPECT_EQ(HOST_ipw_flows_made().size(), 1u);
}

TEST(BlankIpw, AnItemHoldingAnotherKindOfObjectGivesNoFlow)
{
    Ipw f;
    // Item 7430 can hold any tag. This one is a geometry group, so the kind of the object has to
    // be checked before it is used as a flow.
    f.b->set_tag_value(7430, f.d->GetObjectTag());
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    EXPECT_EQ(b->GetIpwFlow(), nullptr);
}

TEST(BlankIpw, AChangedSourceOrAnUpdateDropsTheFacetBody)
{
    Ipw f;
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    b->SetSource(f.d);
    Cam::IpwFlow* flow = b->GetIpwFlow();
    EXPECT_EQ(b->CreateFacetBody(), NULL_TAG); // no workpiece yet
    HOST_script_ipw_flow(flow, {.status = 2, .hasWorkpiece = true});
    tag_t facet = b->CreateFacetBody();
    ASSERT_NE(facet, NULL_TAG);
    // The facet body is kept and handed out again while the source stays the same, so asking twice
    // makes one body.
    EXPECT_EQ(b->CreateFacetBody(), facet);

    b->SetSource(f.d); // the same source
    UPDATE_do_update();
    EXPECT_EQ(b->CreateFacetBody(), facet);

    // Another source makes the kept body stale. It is queued for deletion and goes at the update,
    // and the next request makes a new one.
    b->SetSource(f.a);
    UPDATE_do_update();
    EXPECT_FALSE(blankIpwAlive(facet));
    tag_t second = b->CreateFacetBody();
    EXPECT_NE(second, facet);

    // Not brought up to date: the status, nothing else.
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->Update(), 2); }).empty());
    // Now the flow reports that it was brought up to date, so the update has consequences: the
    // group is told that item 7430 changed, and the facet body of the old workpiece is queued for
    // deletion.
    HOST_script_ipw_flow(flow, {.status = 5, .hasWorkpiece = true, .updates = true});
    EXPECT_EQ(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->Update(), 5); }),
              (std::vector<std::string>{"notify_item_changed(B, 7430, 3)",
                                        "UPDATE_log_entity_to_delete(" + std::to_string(second) + ")"}));
    EXPECT_EQ(b->GetStatus(), 5);
    EXPECT_EQ(CB::BlankIpwBuilder::MapStatus(b->GetStatus()), 2);
}

TEST(BlankIpw, DestroyDeletesAnUncommittedFlowAndEveryFacetBody)
{
    Ipw f;
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    b->SetSource(f.d);
    tag_t flow = b->GetIpwFlow()->GetObjectTag();
    HOST_script_ipw_flow(b->GetIpwFlow(), {.hasWorkpiece = true});
    tag_t facet = b->CreateFacetBody();
    // Destroyed before any commit, the flow belongs to nobody but the builder and has to go with
    // it, together with the facet body.
    b->cascade_destroy();
    f.builder = nullptr;
    UPDATE_do_update();
    EXPECT_FALSE(blankIpwAlive(flow));
    EXPECT_FALSE(blankIpwAlive(facet));

    // Committed: the flow stays with the group, the facet body goes.
    CB::BlankIpwBuilder* c = f.make_builder(f.b);
    c->SetSource(f.d);
    // After the commit the group's item refers to the flow, so destroying the builder may no
    // longer delete it. The facet body was never the group's.
    c->CommitTo();
    flow = c->GetIpwFlow()->GetObjectTag();
    HOST_script_ipw_flow(c->GetIpwFlow(), {.hasWorkpiece = true});
    facet = c->CreateFacetBody();
    c->cascade_destroy();
    f.builder = nullptr;
    UPDATE_do_update();
    EXPECT_TRUE(blankIpwAlive(flow));
    EXPECT_FALSE(blankIpwAlive(facet));
}

TEST(BlankIpw, ValidSourcesAreUnrelatedMillingGeometryGroups)
{
    Ipw f;
    auto* area = f.make<MILL_area>("AREA");
    NCGRP* plain = f.group("PLAIN");
    // The operation lies below C and is refused for what it is: a source has to be a milling
    // geometry group.
    OPR* op = f.operation("O", f.c);
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    struct Row {
        const char* what;
        PARAM* source;
        bool valid;
    };
    // Each row breaks a single rule except the last, which is accepted. Ancestors and descendants
    // of B are both refused, so a flow cannot lead back to its own branch.
    const Row rows[] = {
        {"null", nullptr, false},     {"self", f.b, false},   {"ancestor", f.a, false},
        {"descendant", f.c, false},   {"area", area, false},  {"no milling group", plain, false},
        {"operation", op, false},     {"unrelated", f.d, true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(b->IsValidSource(row.source), row.valid) << row.what;

    // The view's root ends the walk up: above it nothing counts as an ancestor.
    HOST_set_geometry_view_root(f.part(), f.b);
    // A is still the parent of B, but the walk stops at B and never reaches it, so A passes as
    // unrelated.
    EXPECT_TRUE(b->IsValidSource(f.a));
    // Groups of another part are nobody's ancestors here.
    HOST_set_geometry_view_root(f.part(), nullptr);
    // The root is cleared first, so the answer below depends on the part alone.
    HOST_set_part_of_object(f.a->GetObjectTag(), HOST_create_part(0));
    EXPECT_TRUE(b->IsValidSource(f.a));
}

TEST(BlankIpw, ValidPartsHaveTheWorkPartsUnitsAndASetup)
{
    Ipw f;
    tag_t inch = HOST_create_part(1);
    // The right units but no setup: this part passes the unit check and fails the setup one, which
    // shows that the two are separate.
    tag_t bare = HOST_create_part(0);
    tag_t good = HOST_create_part(0);
    HOST_set_part_setup(inch, true);
    HOST_set_part_setup(good, true);
    HOST_set_part_file(good, "good.prt", "/parts/good.prt");
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    EXPECT_TRUE(b->CheckPartUnit(f.part()));
    EXPECT_FALSE(b->CheckPartUnit(inch));
    EXPECT_TRUE(b->CheckPartUnit(bare));
    EXPECT_EQ(b->GetSetupByPartTag(NULL_TAG), nullptr);
    EXPECT_EQ(b->GetSetupByPartTag(bare), nullptr);
    EXPECT_EQ(b->GetSetupByPartTag(f.part()), SETUP_ask_current_setup());
    EXPECT_EQ(b->GetSetupByPartTag(good)->ask_part(), good);

    // Starts with an entry that must vanish, since the list is replaced and not added to.
    std::vector<UString> list{UString("stale")};
    b->GetValidPartList(list);
    // One part remains: the inch part fails on its units and the bare one on its setup. The work
    // part meets both conditions and is still not offered.
    EXPECT_EQ(texts(list), std::vector<std::string>{"/parts/good.prt"});
    EXPECT_TRUE(b->IsBrowseOptionAvailable());
    UString name("/parts/good.prt");
    EXPECT_EQ(b->GetValidPartTag(name), good);
    UString none("/parts/none.prt");
    EXPECT_EQ(b->GetValidPartTag(none), NULL_TAG);
}

TEST(BlankIpw, TheDataManagersPredecessorsAreTheListAndItNamesTheParts)
{
    Ipw f;
    tag_t other = HOST_create_part(0);
    HOST_set_part_setup(other, true);
    HOST_set_pyxmanager_active(true);
    // P1 has no part behind it and is listed all the same, because the names are taken over as the
    // data manager gives them.
    HOST_set_pyx_predecessors({"P1", "P2"});
    HOST_set_pyx_part("P2", other, "other.prt", "PROC-7");
    HOST_set_part_file(other, "other.prt", "/parts/other.prt");
    CB::BlankIpwBuilder* b = f.make_builder(f.b);

    std::vector<UString> list;
    EXPECT_EQ(mtest::Fixture::journal_of([&] { b->GetValidPartList(list); }),
              std::vector<std::string>{"PYXMGR_cam_getPredecessors(" + std::to_string(f.part()) + ")"});
    EXPECT_EQ(texts(list), (std::vector<std::string>{"P1", "P2"}));
    // While the predecessors supply the list, browsing for other parts is switched off.
    EXPECT_FALSE(b->IsBrowseOptionAvailable());

    UString name("P2");
    EXPECT_EQ(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->GetValidPartTag(name), other); }),
              std::vector<std::string>{"PYXMGR_cam_getValidPartTag(P2)"});
    EXPECT_STREQ(b->GetQZProcess().GetText(), "PROC-7");
    UString unknown("P9");
    // A name that is not found gives no part and leaves the process of the last successful lookup
    // in place.
    EXPECT_EQ(b->GetValidPartTag(unknown), NULL_TAG);
    EXPECT_STREQ(b->GetQZProcess().GetText(), "PROC-7");

    // The process travels with the flow and shows after the source part's text.
    b->SetSource(f.d);
    HOST_script_ipw_flow(b->GetIpwFlow(), {.sourcePartText = "part A"});
    EXPECT_STREQ(b->GetSourcePartInformation().GetText(), "part A PROC-7");

    // No predecessors: the loaded parts by their managed names, and the flag is set again.
    HOST_set_pyx_predecessors({});
    // Building the list again also clears the remembered process, which is why it reads empty
    // below.
    b->GetValidPartList(list);
    EXPECT_EQ(texts(list), std::vector<std::string>{"P2"});
    EXPECT_STREQ(b->GetQZProcess().GetText(), "");
    EXPECT_TRUE(b->IsBrowseOptionAvailable());
    // The list now comes from the loaded parts, so the name is looked up among them and the data
    // manager is not called.
    EXPECT_EQ(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->GetValidPartTag(name), other); }),
              std::vector<std::string>{});
}

TEST(BlankIpw, UndoTakesASourceBack)
{
    Ipw f;
    CB::BlankIpwBuilder* b = f.make_builder(f.b);
    // The mark is set after the builder is made, so the undo removes the flow and the modified
    // state but leaves the builder usable.
    UNDO_PYX_mark_t m = f.mark();
    b->SetSource(f.d);
    f.undo_to(m);
    EXPECT_EQ(b->GetIpwFlow(), nullptr);
    EXPECT_FALSE(b->IsModified());
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

} // namespace
