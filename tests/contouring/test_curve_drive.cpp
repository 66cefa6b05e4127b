// The curve/point drive: its values with and without curve drive data, its chains read from and written back
// into the drive data's sections, and the interpolated tool axis a removed chain resets.
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_DriveChainItemBuilder.hpp"
#include "contouring/CamBuilder_DriveChainListBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/section.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpmcv.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

bool CurveDriveHas(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// A curve-drive operation with three sections of one point each; the first with a feed of its own.
struct CurveDrive {
    SCOPR* scopr;
    DPMCV* dpm;
    CB::SurfaceContourBuilder* operation;
    std::vector<tag_t> points;
    std::vector<SC_section*> sections;

    // The sections go into the drive data before the operation builder is created, because that
    // builder makes a curve drive of its own from them. Tests that count live chains or loop
    // orderings therefore take their baseline after construction.
    explicit CurveDrive(Fixture& f)
    {
        scopr = ctest::Contouring(f, 0);
        SCOPR_change_dpm(scopr, 20);
        dpm = static_cast<DPMCV*>(SCOPR_ask_dpm(scopr));
        for (int i = 0; i < 3; ++i) {
            points.push_back(HOST_create_point(i, 0, 0));
            sections.push_back(HOST_create_section({points.back()}));
            CUTAPP_data_s* data = HOST_dpmcv_add_section(dpm, sections.back()->GetObjectTag());
            if (i == 0) {
                data->customFeed = true;
                data->feedValue = 250;
                data->feedUnit = 1;
                data->changeDir = true;
                data->cutDir = 2;
            }
        }
        operation = CB::SurfaceContourBuilderFactory::Create(scopr);
    }
    // Gives a new builder, separate from the drive the operation already holds. Each new one reads
    // the sections again and builds its own chain list.
    CB::DmCurveBuilder* Builder() { return CB::DmCurveBuilderFactory::Create(scopr, operation); }
    static CB::DriveChainItemBuilder* Chain(CB::DmCurveBuilder* b, int i)
    {
        return dynamic_cast<CB::DriveChainItemBuilder*>(b->GetCurveJaList()->element(i));
    }
    // Walks the stored items in list order until the next pointer is null. The pointers belong to
    // the drive data and must not be freed.
    std::vector<const CAMGEOM_item_s*> Items() const
    {
        std::vector<const CAMGEOM_item_s*> items;
        for (RING_node_s* n = DPMCV_ask_section_list(dpm)->first; n; n = n->next)
            items.push_back(static_cast<const CAMGEOM_item_s*>(n->data));
        return items;
    }
};

TEST(DmCurve, DefaultsWithoutCurveData)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    // Code 30 leaves the operation without curve drive data; CurveDrive uses 20 to get it. The
    // percentages, segment count and tolerance then fall back to 0, 100, 10 and 0.005, and the
    // chain list exists but is empty.
    SCOPR_change_dpm(s, 30);
    s->set_int(1741, 10);
    CB::DmCurveBuilder* b = CB::DmCurveBuilderFactory::Create(s, CB::SurfaceContourBuilderFactory::Create(s));
    EXPECT_EQ(b->GetDpmcvStartPercBuilder()->GetValue(), 0);
    EXPECT_EQ(b->GetDpmcvEndPercBuilder()->GetValue(), 100);
    EXPECT_EQ(b->GetDpmcvNumSegsBuilder()->GetValue(), 10);
    EXPECT_EQ(b->GetDpmcvStepTolBuilder()->GetValue(), 0.005);
    ASSERT_NE(b->GetCurveJaList(), nullptr);
    EXPECT_EQ(b->GetCurveJaList()->count(), 0);
    EXPECT_EQ(b->GetDpmcvStepType(), CB::JA_DM_CURVE_BUILDER_dpmcv_step_types_segments);

    b->SetDpmcvStepType(CB::JA_DM_CURVE_BUILDER_dpmcv_step_types_tolerance);
    // 2 is not a listed step type, so it is ignored and tolerance stays. The commit stores
    // tolerance as 20 in 1741; segments would be 10.
    b->SetDpmcvStepType(static_cast<CB::JA_DM_CURVE_BUILDER_dpmcv_step_types>(2));
    EXPECT_EQ(b->GetDpmcvStepType(), CB::JA_DM_CURVE_BUILDER_dpmcv_step_types_tolerance);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Without curve data nothing goes to sections or tool-axis data.
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(CurveDriveHas(lines, "set_int(S, 1741, 20)"));
    // Searching backwards from position 0 can match only at the start of the line, so this looks
    // for calls beginning with DPMCV.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("DPMCV", 0) == 0; }));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DmCurveBuilder");
    SM_free(name);

    EXPECT_EQ(mtest::Raised([&] { CB::DmCurveBuilderFactory::Create(nullptr, nullptr); }).Message(),
              std::string("DmCurveBuilder class received no PARAM object."));
}

TEST(DmCurve, ChainsKeepTheirValuesThroughCommitAndANewBuilder)
{
    Fixture f;
    CurveDrive d(f);
    const int orders = HOST_section_loop_orders(d.sections[1]->GetObjectTag()); // by the operation's own drive
    CB::DmCurveBuilder* b = d.Builder();
    ASSERT_EQ(b->GetCurveJaList()->count(), 3);
    CB::DriveChainItemBuilder* first = CurveDrive::Chain(b, 0);
    EXPECT_EQ(first->GetScSection(), d.sections[0]);
    EXPECT_TRUE(first->GetFeedRateFlag());
    EXPECT_TRUE(first->GetChangeDir());
    EXPECT_EQ(first->GetCutDir(), 2);
    EXPECT_EQ(first->GetFeedCutBuilder()->GetValue(), 250);
    EXPECT_EQ(first->GetFeedCutBuilder()->GetUnit(), CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_minute);
    EXPECT_FALSE(CurveDrive::Chain(b, 1)->GetFeedRateFlag());
    // The list ordered the loops of each chain's section as it took the chain.
    EXPECT_EQ(HOST_section_loop_orders(d.sections[1]->GetObjectTag()), orders + 1);
    // 69 is the number of the cut feed, and a chain's commit writes the feed under it too. A
    // number the chain has no feed for, such as 17, gives null.
    EXPECT_EQ(first->GetFeedBuilder(69), first->GetFeedCutBuilder());
    EXPECT_EQ(first->GetFeedBuilder(17), nullptr);

    CB::DriveChainItemBuilder* second = CurveDrive::Chain(b, 1);
    second->SetFeedRateFlag(true);
    second->SetCutDir(1);
    second->GetFeedCutBuilder()->SetValue(80);
    second->GetFeedCutBuilder()->SetUnit(CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution);
    // An invalid section makes its chain disappear at the commit: three chains go in and two items
    // are stored. The edits to the second chain are unaffected.
    HOST_set_section_valid(d.sections[2], false);
    b->CommitTo();

    std::vector<const CAMGEOM_item_s*> items = d.Items();
    ASSERT_EQ(items.size(), 2u);
    // The commit writes items in chain order, so item i still belongs to section i. The other
    // fields get fixed values: zero tolerance, all holes, no material side.
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->entity, d.sections[i]->GetObjectTag());
        EXPECT_EQ(items[i]->tolerance, 0.0);
        EXPECT_EQ(items[i]->holeStatus, CAMGEOM_HOLES_all);
        EXPECT_EQ(items[i]->materialSide, MATERIAL_SIDE_none);
    }

    // A new builder starts from the drive data, so these values were really stored and are not
    // just held by b. The second chain's cut direction is 1 while its change flag is still false:
    // setting the one does not set the other.
    CB::DmCurveBuilder* again = d.Builder();
    ASSERT_EQ(again->GetCurveJaList()->count(), 2);
    CB::DriveChainItemBuilder* kept = CurveDrive::Chain(again, 0);
    EXPECT_TRUE(kept->GetFeedRateFlag());
    EXPECT_TRUE(kept->GetChangeDir());
    EXPECT_EQ(kept->GetCutDir(), 2);
    EXPECT_EQ(kept->GetFeedCutBuilder()->GetValue(), 250);
    CB::DriveChainItemBuilder* edited = CurveDrive::Chain(again, 1);
    EXPECT_TRUE(edited->GetFeedRateFlag());
    EXPECT_FALSE(edited->GetChangeDir());
    EXPECT_EQ(edited->GetCutDir(), 1);
    EXPECT_EQ(edited->GetFeedCutBuilder()->GetValue(), 80);
    EXPECT_EQ(edited->GetFeedCutBuilder()->GetUnit(), CB::JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution);
}

TEST(DmCurve, ValuesReadFromCurveDataAndWrittenBack)
{
    Fixture f;
    CurveDrive d(f);
    // With curve data present, these parameters replace the defaults: 1742 and 1743 are the start
    // and end percentages, 1740 the segment count, 1744 the tolerance and 1741 the step type,
    // where 20 means tolerance and 10 segments.
    d.scopr->set_real(1742, 5);
    d.scopr->set_real(1743, 95);
    d.scopr->set_int(1740, 7);
    d.scopr->set_real(1744, 0.01);
    d.scopr->set_int(1741, 20);
    CB::DmCurveBuilder* b = d.Builder();
    EXPECT_EQ(b->GetDpmcvStartPercBuilder()->GetValue(), 5);
    EXPECT_EQ(b->GetDpmcvEndPercBuilder()->GetValue(), 95);
    EXPECT_EQ(b->GetDpmcvNumSegsBuilder()->GetValue(), 7);
    EXPECT_EQ(b->GetDpmcvStepTolBuilder()->GetValue(), 0.01);
    EXPECT_EQ(b->GetDpmcvStepType(), CB::JA_DM_CURVE_BUILDER_dpmcv_step_types_tolerance);

    b->SetDpmcvStepType(CB::JA_DM_CURVE_BUILDER_dpmcv_step_types_segments);
    b->GetDpmcvNumSegsBuilder()->SetValue(12);
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(CurveDriveHas(lines, "set_int(S, 1741, 10)"));
    EXPECT_EQ(d.scopr->ask_int(1740), 12);
    // A refresh reads the values again and keeps the chains.
    CB::DriveChainItemBuilder* chain = CurveDrive::Chain(b, 0);
    d.scopr->set_int(1740, 3);
    b->UpdateData();
    EXPECT_EQ(b->GetDpmcvNumSegsBuilder()->GetValue(), 3);
    // Addresses are compared, so the chain object itself must survive; a caller's pointer to it
    // stays good across a refresh.
    EXPECT_EQ(CurveDrive::Chain(b, 0), chain);
}

TEST(DmCurve, RemovedChainResetsTheInterpolatedToolAxis)
{
    Fixture f;
    CurveDrive d(f);
    HOST_dpmcv_set_taxds(d.dpm, 60, {d.points[0], d.points[1]});
    CB::DmCurveBuilder* b = d.Builder();

    // Every point still on a chain: the flag clears, the points stay.
    b->SetInterpolationStatus(true);
    b->CommitTo();
    // The flag was raised by hand, yet the commit decides it afresh: points 0 and 1 both lie on
    // chains, so it drops to false.
    EXPECT_FALSE(b->IsInterpolationModified());
    EXPECT_EQ(HOST_dpmcv_intp_points(d.dpm), (std::vector<tag_t>{d.points[0], d.points[1]}));

    // With the first chain gone, point 0 lies on no chain. One such point is enough to empty the
    // whole definition: point 1 is dropped too, although its chain remains.
    b->GetCurveJaList()->erase(0, true);
    std::vector<std::string> lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(b->IsInterpolationModified());
    EXPECT_TRUE(HOST_dpmcv_intp_points(d.dpm).empty());
    EXPECT_EQ(DPMCV_ask_taxds(d.dpm)->intp->count, 0);
    EXPECT_EQ(HOST_dpmcv_curves(d.dpm),
              (std::vector<tag_t>{d.sections[1]->GetObjectTag(), d.sections[2]->GetObjectTag()}));
    EXPECT_TRUE(CurveDriveHas(lines, "DPMCV_add_taxds_intp_def(S.dpm, 0)"));

    // Another tool axis: nothing checked.
    HOST_dpmcv_set_taxds(d.dpm, 10, {d.points[0]});
    // Point 0 still has no chain, which would trigger the reset under axis 60 but not under axis
    // 10. The flag, true since the last commit, is cleared first so that a false result proves the
    // commit did not set it.
    b->SetInterpolationStatus(false);
    b->CommitTo();
    EXPECT_FALSE(b->IsInterpolationModified());
    EXPECT_EQ(HOST_dpmcv_intp_points(d.dpm), std::vector<tag_t>{d.points[0]});
}

TEST(DmCurve, DestroyLeavesAListAnotherObjectHolds)
{
    Fixture f;
    CurveDrive d(f);
    const std::size_t feeds = HOST_live_objects(CB::InheritableFeedBuilderClassId).size();
    const std::size_t chains = HOST_live_objects(CB::DriveChainItemBuilderClassId).size(); // the operation's drive
    CB::DmCurveBuilder* b = d.Builder();
    UICOMPJA_list* list = b->GetCurveJaList();
    const tag_t listTag = list->GetObjectTag();
    // The holder now shares the list with b. Destroying b must leave the list, and destroying the
    // holder, the last to hold it, must remove it.
    CB::DriveChainListBuilder* holder = CB::DriveChainListBuilderFactory::Create(d.scopr, list, b);
    EXPECT_EQ(holder->GetJAList(), list);
    EXPECT_EQ(holder->GetParentBuilder(), b);
    EXPECT_EQ(holder->validate_nothrow(), 0);
    char* name = holder->ask_journal_class_name();
    EXPECT_STREQ(name, "VORN::CamBuilder::DriveChainListBuilder");
    SM_free(name);

    b->cascade_destroy();
    ASSERT_NE(TAG_ask_pointer_of_tag(listTag), nullptr);
    holder->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(listTag), nullptr);
    // The chains went with the list, their feed builders with the next update; the sections stay with the model.
    EXPECT_EQ(HOST_live_objects(CB::DriveChainItemBuilderClassId).size(), chains);
    // The feed builders outlive their chains: the 3 are still there after the list has gone, and
    // the update removes them. Code that counts them must run the update first.
    EXPECT_EQ(HOST_live_objects(CB::InheritableFeedBuilderClassId).size(), feeds + 3);
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_objects(CB::InheritableFeedBuilderClassId).size(), feeds);
    for (SC_section* section : d.sections)
        EXPECT_NE(TAG_ask_pointer_of_tag(section->GetObjectTag()), nullptr);
}

TEST(DmCurve, AListANewOneReplacedStaysUsableAndGoesWithTheBuilder)
{
    Fixture f;
    CurveDrive d(f);
    const std::size_t lists = HOST_live_objects(UICOMPJA_list::ClassId).size();
    const std::size_t chains = HOST_live_objects(CB::DriveChainItemBuilderClassId).size(); // the operation's drive
    CB::DmCurveBuilder* b = d.Builder();
    UICOMPJA_list* first = b->GetCurveJaList();
    const tag_t firstTag = first->GetObjectTag();
    // Replacing the list does not destroy the old one at once: first still has its three chains,
    // so a caller's pointer remains usable.
    b->CreateJaList();
    const tag_t secondTag = b->GetCurveJaList()->GetObjectTag();
    ASSERT_NE(secondTag, firstTag);
    EXPECT_EQ(first->count(), 3);

    // An undo puts the first list back; a third replaces it again: each list still goes once.
    UNDO_PYX_mark_t mark = f.mark();
    // The mark was taken while the second list was current, so the undo takes back this
    // replacement and leaves the second list to be replaced afresh, twice.
    b->CreateJaList();
    f.undo_to(mark);
    b->CreateJaList();
    b->CreateJaList();

    // Destroying the builder must also take the lists it has replaced. Coming back to the exact
    // baseline rules out a list left behind, while the sections, which the chains merely refer to,
    // survive.
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_objects(UICOMPJA_list::ClassId).size(), lists);
    EXPECT_EQ(HOST_live_objects(CB::DriveChainItemBuilderClassId).size(), chains);
    for (SC_section* section : d.sections)
        EXPECT_NE(TAG_ask_pointer_of_tag(section->GetObjectTag()), nullptr);
}

TEST(DmCurve, AListItsLastHolderReplacedGoesWithThatHolder)
{
    Fixture f;
    CurveDrive d(f);
    CB::DmCurveBuilder* b = d.Builder();
    const tag_t listTag = b->GetCurveJaList()->GetObjectTag();
    CB::DriveChainListBuilder* holder = CB::DriveChainListBuilderFactory::Create(d.scopr, b->GetCurveJaList(), b);
    b->cascade_destroy();
    // Once b is gone the holder alone keeps the list. Letting go of it here does not destroy it;
    // that waits until the holder itself is destroyed.
    holder->SetJAList(nullptr);
    // A caller may still use it while the holder lives.
    ASSERT_NE(TAG_ask_pointer_of_tag(listTag), nullptr);
    holder->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(listTag), nullptr);

    // A list its owner still holds stays the owner's.
    b = d.Builder();
    // This is the other order: b is alive when the holder lets go and is destroyed, so the list
    // must stay until b goes.
    const tag_t owned = b->GetCurveJaList()->GetObjectTag();
    holder = CB::DriveChainListBuilderFactory::Create(d.scopr, b->GetCurveJaList(), b);
    holder->SetJAList(nullptr);
    holder->cascade_destroy();
    ASSERT_NE(TAG_ask_pointer_of_tag(owned), nullptr);
    b->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(owned), nullptr);
}

TEST(DriveChainItem, NeedsAParam)
{
    Fixture f;
    EXPECT_EQ(mtest::Raised([&] { CB::DriveChainItemBuilderFactory::Create(nullptr, nullptr); }).Message(),
              std::string("DriveChainItemBuilder class received no PARAM object."));
    EXPECT_EQ(mtest::ErrorNumber([&] { CB::DriveChainListBuilderFactory::Create(nullptr, nullptr, nullptr); }), 3775002);
    SCOPR* s = ctest::Contouring(f, 20);
    // A chain may be created with null as its second argument: it still gets a feed builder and
    // can commit. The parameter object may not be null.
    CB::DriveChainItemBuilder* chain = CB::DriveChainItemBuilderFactory::Create(s, nullptr);
    char* name = chain->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DriveChainItemBuilder");
    SM_free(name);
    chain->GetFeedCutBuilder()->SetValue(40);
    EXPECT_TRUE(CurveDriveHas(Fixture::journal_of([&] { chain->CommitTo(); }), "set_value(S, 69, 40)"));
}

} // namespace
