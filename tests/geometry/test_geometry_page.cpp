// The geometry page of operations and groups: the sub-builders it makes for each kind of PARAM, the order of
// its commit, the automatic wall switch, its observers and the floor, an XForm one included.
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "corvane/feature_operation.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "kelmora/update.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"
#include "zarric/geometry_type.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int PageProbeClassId;

// Runs InitCreate again on a page, as an owner that reads its PARAM anew would.
class PageProbe : public GeometryCiBuilder {
    MERROW_OM_CLASS(PageProbe);

public:
    void Again(PARAM* param) { InitCreate(param); }

protected:
    PageProbe(int a, void* b) : GeometryCiBuilder(a, b) {}
    void InitCreate(PARAM* param) { GeometryCiBuilder::InitCreate(param); }
};
class PageProbeFactory {
public:
    static PageProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(PageProbe);
MERROW_FACTORY(PageProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(PageProbe, "VORN::CamBuilder::GeometryCiBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

using Lines = std::vector<std::string>;

bool GeometryPageHas(const Lines& lines, const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); }

bool HasPrefix(const Lines& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// The preview variable on for one test; the host reset of the next test reads the environment again.
struct Preview {
    Preview() { setenv("TESKA_CAM_CUT_VOLUME_PREVIEW", "1", 1); }
    ~Preview() { unsetenv("TESKA_CAM_CUT_VOLUME_PREVIEW"); }
};

TEST(GeometryPage, EveryPageGetsTheMultiBladeItemsAndOnlyItsKindTheOthers)
{
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.operation("O", g));
    CB::MultiBladeBaseGeometry* hub = page->GetHubGeometry();
    CB::MultiBladeBaseGeometry* blade = page->GetBladeGeometry();
    ASSERT_TRUE(hub && page->GetShroudGeometry() && blade);
    EXPECT_EQ(hub->GetParamIndex(), 7097);
    EXPECT_EQ(page->GetShroudGeometry()->GetParamIndex(), 7098);
    EXPECT_EQ(blade->GetParamIndex(), 7099);
    auto* blend = dynamic_cast<CB::MultiBladeBladeBlendGeometry*>(page->GetBladeBlendGeometry());
    ASSERT_NE(blend, nullptr);
    EXPECT_EQ(blend->GetParamIndex(), 7100);
    EXPECT_EQ(blend->GetBladeBuilder(), blade);
    EXPECT_EQ(blend->GetHubBuilder(), hub);
    ASSERT_NE(page->GetSplittersGeometry(), nullptr);
    EXPECT_EQ(page->GetSplittersGeometry()->GetHubBuilder(), hub);
    EXPECT_EQ(page->GetHoleBossGeomBuilder(), nullptr);
    EXPECT_EQ(page->GetSpunOutlineGeomPart(), nullptr);
    EXPECT_EQ(page->GetSpunOutlineGeomBlank(), nullptr);
    EXPECT_EQ(page->GetCutVolumeGeometry(), nullptr); // preview off
    EXPECT_EQ(page->GetFloorPlane(), NULL_TAG);

    auto* features = f.make_operation<Cam::FeatureOperation>("F", g);
    CB::GeometryCiBuilder* holes = CB::GeometryCiBuilderFactory::Create(features);
    EXPECT_NE(holes->GetHoleBossGeomBuilder(), nullptr);
    EXPECT_EQ(holes->GetSpunOutlineGeomPart(), nullptr);

    auto* boundary = f.make<TURN_bnd>("B", g);
    mtest::Fixture::start_journal();
    CB::GeometryCiBuilder* turning = CB::GeometryCiBuilderFactory::Create(boundary);
    EXPECT_TRUE(GeometryPageHas(mtest::Fixture::journal_lines(), "TURN_bnd::update_boundary(B, 0, 0)"));
    CB::SpunOutlineGeom* part = turning->GetSpunOutlineGeomPart();
    CB::SpunOutlineGeom* blank = turning->GetSpunOutlineGeomBlank();
    ASSERT_TRUE(part && blank);
    EXPECT_EQ(part->GetParamIndex(), 3450);
    EXPECT_EQ(blank->GetParamIndex(), 3451);
    EXPECT_EQ(blank->GetPartSpunOutline(), part);
    EXPECT_EQ(part->GetPartSpunOutline(), nullptr);
    EXPECT_EQ(turning->GetHoleBossGeomBuilder(), nullptr);

    // Again on the same page: nothing new.
    CB::PageProbe* probe = CB::PageProbeFactory::Create(boundary);
    CB::MultiBladeBaseGeometry* probeHub = probe->GetHubGeometry();
    CB::SpunOutlineGeom* probePart = probe->GetSpunOutlineGeomPart();
    const int objects = HOST_live_object_count();
    probe->Again(boundary);
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(probe->GetHubGeometry(), probeHub);
    EXPECT_EQ(probe->GetSpunOutlineGeomPart(), probePart);

    // The sub-builders go with the page.
    const int before = HOST_live_object_count();
    turning->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before - 9); // with the splitters' list
}

// The page with the preview on is in the commit test below.
TEST(GeometryPage, ThePreviewVariableIsReadOnce)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    EXPECT_FALSE(CB::CutVolumeGeom::IsEnabled());
    Preview on;
    EXPECT_FALSE(CB::CutVolumeGeom::IsEnabled());
    EXPECT_EQ(CB::GeometryCiBuilderFactory::Create(o)->GetCutVolumeGeometry(), nullptr);
}

TEST(GeometryPage, WithoutParamItRaisesAndTheWallSwitchFollowsItsItem)
{
    mtest::Fixture f;
    auto e = mtest::Raised([] { CB::GeometryCiBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "GeometryCiBuilder class received no PARAM object.");

    struct Case {
        int status; // -1: the item holds true
        bool read;
        bool written;
    };
    for (Case c : {Case{-1, true, true}, Case{1, false, true}, Case{2, false, false}}) {
        OPR* o = f.operation("O", f.group("G"));
        if (c.status < 0)
            o->set_logical(1786, true);
        else
            HOST_set_item_status(o, 1786, c.status);
        CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(o);
        EXPECT_EQ(page->IsAutoWallSel(), c.read) << c.status;
        page->SetAutoWallSel(true);
        const Lines lines = mtest::Fixture::journal_of([&] { page->CommitTo(); });
        EXPECT_EQ(GeometryPageHas(lines, "set_logical(O, 1786, true)"), c.written) << c.status;
        page->cascade_destroy();
    }
}

// Each sub-builder fails its validation with a number of its own; as each one is let through in turn, the
// commit raises the next one's, in the order it commits them, before it writes anything.
TEST(GeometryPage, CommitWritesTheSwitchThenCommitsItsItemsInOrder)
{
    mtest::Fixture f;
    Preview on;
    auto* boundary = f.make<TURN_bnd>("B", f.group("G"));
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(boundary);
    ASSERT_NE(page->GetCutVolumeGeometry(), nullptr);
    page->SetHoleBossGeomBuilder(CB::HoleBossGeomFactory::Create(boundary));
    const std::vector<JAX_BASE_BUILDER*> order = {page->GetHubGeometry(),       page->GetShroudGeometry(),
                                                  page->GetBladeGeometry(),     page->GetBladeBlendGeometry(),
                                                  page->GetSplittersGeometry(), page->GetHoleBossGeomBuilder(),
                                                  page->GetSpunOutlineGeomPart(), page->GetSpunOutlineGeomBlank()};
    for (size_t i = 0; i < order.size(); ++i) {
        ASSERT_NE(order[i], nullptr) << i;
        HOST_set_base_validation(order[i], 1000 + static_cast<int>(i));
    }
    for (size_t i = 0; i < order.size(); ++i) {
        mtest::Fixture::start_journal();
        EXPECT_EQ(mtest::ErrorNumber([&] { page->CommitTo(); }), 1000 + static_cast<int>(i));
        EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{}) << i;
        HOST_set_base_validation(order[i], 0);
    }
    EXPECT_EQ(mtest::ErrorNumber([&] { page->CommitTo(); }), 0);

    // The page's skip flag goes to the hole and boss geometry, undo-logged, and only there.
    HOST_set_base_validation(page->GetHoleBossGeomBuilder(), 7);
    UNDO_PYX_mark_t mark = f.mark();
    page->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { page->CommitTo(); }), 0);
    EXPECT_TRUE(page->GetHoleBossGeomBuilder()->CanSkipValidationOnCommit());
    EXPECT_FALSE(page->GetHubGeometry()->CanSkipValidationOnCommit());
    f.undo_to(mark);
    EXPECT_FALSE(page->GetHoleBossGeomBuilder()->CanSkipValidationOnCommit());
    EXPECT_EQ(mtest::ErrorNumber([&] { page->CommitTo(); }), 7);
}

TEST(GeometryPage, AGeometryOnItsObserverListDropsItsRowsForAutomaticWalls)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::Geometry* walls = CB::GeometryFactory::Create(CB::ParamBuilderFactory::Create(o), 3017);
    walls->GetSet(0)->ReplaceSelectionWithEntity(HOST_create_point(0, 0, 0));
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(o);
    const int observers = page->m_observerList.size();
    page->AddToObserverList(walls);
    ASSERT_EQ(page->m_observerList.size(), observers + 1);
    EXPECT_EQ(page->m_observerList[observers], walls);

    page->SetParamIndexReason(1786);
    page->Notify(static_cast<VORN::OM::Object*>(page));
    EXPECT_FALSE(walls->GetSet(0)->IsEmptySelection()); // the switch is off
    page->SetAutoWallSel(true);
    page->Notify(static_cast<VORN::OM::Object*>(page));
    ASSERT_EQ(walls->GetSetCount(), 1);
    EXPECT_TRUE(walls->GetSet(0)->IsEmptySelection());
}

// An operation whose floor the core stores as a plane or as an XForm.
struct Floor : mtest::Fixture {
    OPR* o = operation("O", group("G"));

    tag_t store(tag_t floor)
    {
        NCGEOM_write_floor(o, floor);
        return floor;
    }
    static tag_t xform() { return HOST_create_xform({0, 0, 5}, {1, 0, 0}, {0, 1, 0}); }
    static PLANE* plane(tag_t tag) { return static_cast<PLANE*>(TAG_ask_pointer_of_tag(tag)); }
    tag_t stored() const { return NCGEOM_read_floor(o, nullptr, nullptr); }
};

TEST(GeometryPageFloor, AStoredPlaneIsWatchedAndWrittenBackWithItsChangeReported)
{
    Floor f;
    tag_t p = f.store(HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    mtest::Fixture::start_journal();
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.o);
    EXPECT_TRUE(GeometryPageHas(mtest::Fixture::journal_lines(), "Plane.Prepare(" + std::to_string(p) + ")"));
    EXPECT_EQ(page->GetFloorPlane(), p);
    EXPECT_TRUE(Floor::plane(p)->IsWatching());

    // Unmodified: written as it is, nothing reported.
    Lines lines = mtest::Fixture::journal_of([&] { page->CommitTo(); });
    EXPECT_TRUE(GeometryPageHas(lines, "NCGEOM_write_floor(O, " + std::to_string(p) + ")"));
    EXPECT_FALSE(HasPrefix(lines, "notify_item_changed(O, 3007"));

    HOST_set_plane(p, {0, 0, 2}, {0, 0, 1});
    lines = mtest::Fixture::journal_of([&] { page->CommitTo(); });
    EXPECT_TRUE(GeometryPageHas(lines, "NCGEOM_write_floor(O, " + std::to_string(p) + ")"));
    EXPECT_TRUE(GeometryPageHas(lines, "notify_item_changed(O, 3007, 3)"));
    EXPECT_FALSE(Floor::plane(p)->WasModified()); // watched anew
    EXPECT_TRUE(Floor::plane(p)->IsWatching());

    // A plane with smart-object parameters is not handed to the "Plane" interface.
    Floor g;
    tag_t smart = g.store(HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    HOST_set_so_parms(smart, HOST_create_point(0, 0, 0));
    lines = mtest::Fixture::journal_of([&] { CB::GeometryCiBuilderFactory::Create(g.o); });
    EXPECT_FALSE(HasPrefix(lines, "Plane.Prepare"));
}

TEST(GeometryPageFloor, AnXFormStaysStoredWhileItsPlaneIsLeftAlone)
{
    Floor f;
    tag_t x = f.store(Floor::xform());
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.o);
    tag_t made = page->GetFloorPlane();
    ASSERT_NE(made, NULL_TAG);
    ASSERT_NE(made, x);
    EXPECT_TRUE(Floor::plane(made)->IsWatching());

    // Applied twice without an edit: nothing written, and the page answers the plane of the XForm each time, as a
    // fresh page over the same operation does.
    for (int apply = 0; apply < 2; ++apply) {
        const Lines lines = mtest::Fixture::journal_of([&] { page->CommitTo(); });
        EXPECT_FALSE(HasPrefix(lines, "NCGEOM_write_floor")) << apply;
        EXPECT_FALSE(HasPrefix(lines, "UPDATE_log_entity_to_delete")) << apply;
        UPDATE_do_update();
        EXPECT_EQ(page->GetFloorPlane(), made) << apply;
        EXPECT_NE(TAG_ask_pointer_of_tag(made), nullptr) << apply;
        EXPECT_EQ(f.stored(), x) << apply;
    }
    CB::GeometryCiBuilder* fresh = CB::GeometryCiBuilderFactory::Create(f.o);
    ASSERT_NE(fresh->GetFloorPlane(), NULL_TAG);
    double freshOrigin[3], madeOrigin[3];
    PLANE_ask_point(fresh->GetFloorPlane(), freshOrigin);
    PLANE_ask_point(made, madeOrigin);
    EXPECT_EQ(std::vector<double>(freshOrigin, freshOrigin + 3), std::vector<double>(madeOrigin, madeOrigin + 3));
    fresh->cascade_destroy();

    // Then no floor: written, and the made plane goes.
    page->SetFloorPlane(NULL_TAG);
    const Lines lines = mtest::Fixture::journal_of([&] { page->CommitTo(); });
    EXPECT_TRUE(GeometryPageHas(lines, "NCGEOM_write_floor(O, 0)"));
    EXPECT_EQ(f.stored(), NULL_TAG);
    EXPECT_EQ(page->GetFloorPlane(), NULL_TAG);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    page->cascade_destroy();
    UPDATE_do_update();
    EXPECT_NE(TAG_ask_pointer_of_tag(x), nullptr);
}

// A commit that gave the made plane up, taken back by an undo, leaves the page knowing the plane is its own: it
// goes with the page.
TEST(GeometryPageFloor, AMadePlaneAnUndoneCommitGaveUpGoesWithThePage)
{
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced by another plane" : "unchanged");
        Floor f;
        const tag_t x = f.store(Floor::xform());
        CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.o);
        const tag_t made = page->GetFloorPlane();
        UNDO_PYX_mark_t mark = f.mark();
        if (replaced)
            page->SetFloorPlane(HOST_create_plane({0, 0, 3}, {0, 1, 0}));
        page->CommitTo();
        UPDATE_do_update();
        f.undo_to(mark);
        ASSERT_NE(TAG_ask_pointer_of_tag(made), nullptr);
        ASSERT_EQ(page->GetFloorPlane(), made);
        EXPECT_EQ(f.stored(), x);
        page->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    }
}

TEST(GeometryPageFloor, AnXFormIsReplacedByWhatTheUserMadeOfIt)
{
    struct Case {
        const char* name;
        int edit; // 0 the made plane modified in place, 1 another plane, 2 no floor
    };
    for (Case c : {Case{"modified in place", 0}, Case{"another plane", 1}, Case{"no floor", 2}}) {
        Floor f;
        f.store(Floor::xform());
        CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.o);
        const tag_t made = page->GetFloorPlane();
        tag_t floor = made;
        if (c.edit == 0)
            HOST_set_plane(made, {0, 0, 7}, {0, 0, 1});
        else
            page->SetFloorPlane(floor = c.edit == 1 ? HOST_create_plane({0, 0, 3}, {0, 1, 0}) : NULL_TAG);

        const Lines lines = mtest::Fixture::journal_of([&] { page->CommitTo(); });
        EXPECT_TRUE(GeometryPageHas(lines, "NCGEOM_write_floor(O, " + std::to_string(floor) + ")")) << c.name;
        EXPECT_EQ(f.stored(), floor) << c.name;
        EXPECT_EQ(page->GetFloorPlane(), floor) << c.name;
        // Only the made plane goes, and only when it was not written.
        EXPECT_EQ(GeometryPageHas(lines, "UPDATE_log_entity_to_delete(" + std::to_string(made) + ")"), c.edit != 0) << c.name;
        if (floor && floor != made) {
            EXPECT_FALSE(GeometryPageHas(lines, "UPDATE_log_entity_to_delete(" + std::to_string(floor) + ")")) << c.name;
        }
        if (PLANE* written = floor ? Floor::plane(floor) : nullptr) {
            EXPECT_TRUE(written->IsWatching()) << c.name;
            EXPECT_FALSE(written->WasModified()) << c.name;
        }
        // Once written, the floor is a plane of its own: later commits write it as it is.
        EXPECT_TRUE(GeometryPageHas(mtest::Fixture::journal_of([&] { page->CommitTo(); }),
                        "NCGEOM_write_floor(O, " + std::to_string(floor) + ")"))
            << c.name;
        page->cascade_destroy();
        if (c.edit == 0) {
            UPDATE_do_update();
            EXPECT_NE(TAG_ask_pointer_of_tag(made), nullptr) << c.name;
        }
    }
}

// A plane one page made from an XForm floor, given to the page of another operation: whether the first page is
// cancelled (destroyed, then the update) before the second commits or after, the plane stays while the second page
// or its operation's floor names it, and the second operation's floor is that plane.
TEST(GeometryPageFloor, APlaneAnotherPageMadeStaysWhileItsTakerOrTheFloorNamesIt)
{
    for (bool makerFirst : {true, false}) {
        SCOPED_TRACE(makerFirst ? "maker destroyed first" : "taker commits first");
        Floor f;
        Floor g;
        f.store(Floor::xform());
        CB::GeometryCiBuilder* maker = CB::GeometryCiBuilderFactory::Create(f.o);
        CB::GeometryCiBuilder* taker = CB::GeometryCiBuilderFactory::Create(g.o);
        const tag_t plane = maker->GetFloorPlane();
        ASSERT_NE(plane, NULL_TAG);
        taker->SetFloorPlane(plane);
        if (makerFirst) {
            maker->cascade_destroy();
            UPDATE_do_update();
            ASSERT_EQ(taker->validate_nothrow(), 0);
            taker->CommitTo();
        } else {
            ASSERT_EQ(taker->validate_nothrow(), 0);
            taker->CommitTo();
            maker->cascade_destroy();
            UPDATE_do_update();
        }
        EXPECT_NE(TAG_ask_pointer_of_tag(plane), nullptr);
        EXPECT_EQ(g.stored(), plane);
        taker->cascade_destroy();
        UPDATE_do_update();
        EXPECT_NE(TAG_ask_pointer_of_tag(plane), nullptr);
        EXPECT_EQ(g.stored(), plane);
    }
}

// A floor given and deleted in the model since: the page refuses at validation and its commit writes nothing; the
// floor the operation holds, gone too, goes back as it is.
TEST(GeometryPageFloor, AFloorGoneSinceItWasGivenIsRefusedBeforeAnyWrite)
{
    Floor f;
    Floor g;
    f.store(Floor::xform());
    const tag_t held = g.store(HOST_create_plane({0, 0, 1}, {0, 0, 1}));
    CB::GeometryCiBuilder* maker = CB::GeometryCiBuilderFactory::Create(f.o);
    CB::GeometryCiBuilder* taker = CB::GeometryCiBuilderFactory::Create(g.o);
    const tag_t plane = maker->GetFloorPlane();
    taker->SetFloorPlane(plane);
    maker->cascade_destroy();
    UPDATE_log_entity_to_delete(plane);
    UPDATE_do_update();
    ASSERT_EQ(TAG_ask_pointer_of_tag(plane), nullptr);
    EXPECT_EQ(taker->validate_nothrow(), VORN::OM::ErrorBadReference);
    Lines lines = mtest::Fixture::journal_of(
        [&] { EXPECT_EQ(mtest::ErrorNumber([&] { taker->CommitTo(); }), VORN::OM::ErrorBadReference); });
    EXPECT_EQ(lines, Lines{});
    EXPECT_EQ(g.stored(), held);
    // Back to the floor it holds: it commits.
    taker->SetFloorPlane(held);
    EXPECT_EQ(taker->validate_nothrow(), 0);
}

TEST(GeometryPageFloor, APlaneMadeFromAnXFormAndNeverCommittedGoesWithThePage)
{
    Floor f;
    tag_t x = f.store(Floor::xform());
    CB::GeometryCiBuilder* page = CB::GeometryCiBuilderFactory::Create(f.o);
    tag_t made = page->GetFloorPlane();
    page->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(made), nullptr);
    EXPECT_EQ(f.stored(), x);

    // An XForm that gives no plane leaves the floor at 0, and nothing is written.
    Floor g;
    tag_t y = g.store(Floor::xform());
    HOST_fail_plane_from_xform(true);
    CB::GeometryCiBuilder* none = CB::GeometryCiBuilderFactory::Create(g.o);
    EXPECT_EQ(none->GetFloorPlane(), NULL_TAG);
    EXPECT_FALSE(HasPrefix(mtest::Fixture::journal_of([&] { none->CommitTo(); }), "NCGEOM_write_floor"));
    EXPECT_EQ(g.stored(), y);
}

// A copy of a page over an XForm floor holds a plane of its own: whether its original is alive or gone, it leaves
// the XForm stored when nothing changed, and writes a live plane when the plane was moved.
TEST(GeometryPageFloor, ACopyCommitsWhatItsOriginalWouldOverAnXForm)
{
    for (bool moved : {false, true})
        for (bool originalGone : {false, true}) {
            SCOPED_TRACE(std::string(moved ? "moved" : "unchanged") + (originalGone ? ", original gone" : ""));
            HOST_reset();
            Floor f;
            tag_t x = f.store(Floor::xform());
            CB::GeometryCiBuilder* original = CB::GeometryCiBuilderFactory::Create(f.o);
            if (moved)
                HOST_set_plane(original->GetFloorPlane(), {0, 0, 7}, {0, 0, 1});
            auto* copy = static_cast<CB::GeometryCiBuilder*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy->GetFloorPlane(), original->GetFloorPlane());
            if (originalGone) {
                original->cascade_destroy();
                UPDATE_do_update();
            }
            copy->CommitTo();
            if (!moved) {
                EXPECT_EQ(f.stored(), x);
                continue;
            }
            ASSERT_NE(Floor::plane(f.stored()), nullptr);
            double origin[3];
            PLANE_ask_point(f.stored(), origin);
            EXPECT_EQ(origin[2], 7);
            // Written, the plane is the operation's: the copy's destroy leaves it.
            const tag_t written = f.stored();
            copy->cascade_destroy();
            UPDATE_do_update();
            EXPECT_NE(TAG_ask_pointer_of_tag(written), nullptr);
        }
}

} // namespace
