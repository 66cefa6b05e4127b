// Copies of geometry rows, as a builder's deep copy makes them: whichever side goes first, the other commits the
// collector its row selects, with each row's ignored loops and per-entity material sides, and no stored item
// names an object that went with the other side.
#include "corvane/dead_tags.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometrySet.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "contouring/support.hpp"
#include "corvane/geomstore.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_CustomLoopSet.hpp"
#include "geometry/CamBuilder_CustomLoops.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "ostrane/collector.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/taxis_interpolate.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

enum class GeometrySetCopiesOf { Geometry, SurfaceContour };

// What a case copies: a geometry alone over an operation's part geometry, or a surface-contouring builder, whose
// part geometry is one of its five.
struct GeometrySetCopiesSide {
    VORN::OM::MethodicObject* builder = nullptr;
    CB::SurfaceContourBuilder* scb = nullptr; // null for a geometry alone
    CB::Geometry* part = nullptr;
};

// How far the edits went before the copy: made only, the geometry's list rebuilt from them, or committed.
enum class GeometrySetCopiesBefore { Edits, ListRebuilt, Commit };

struct GeometrySetCopiesCase {
    GeometrySetCopiesOf of;
    GeometrySetCopiesBefore before;
    bool destroyOriginal;
    bool listedLoops; // the loops listed ignored, one of face a's two; else all
};

std::string GeometrySetCopiesName(const GeometrySetCopiesCase& c)
{
    return std::string(c.of == GeometrySetCopiesOf::Geometry ? "geometry" : "surface contour") +
           (c.before == GeometrySetCopiesBefore::Commit        ? ", committed before the copy"
            : c.before == GeometrySetCopiesBefore::ListRebuilt ? ", the list rebuilt before the copy"
                                                               : ", edits not committed") +
           (c.destroyOriginal ? ", the original destroyed" : ", the copy destroyed") +
           (c.listedLoops ? ", listed loops" : ", all loops");
}

struct GeometrySetCopiesWorld {
    mtest::Fixture f;
    PARAM* param = nullptr;
    tag_t body = HOST_create_body();
    tag_t a = HOST_add_face(body), b = HOST_add_face(body);
    static constexpr tag_t kLoop1 = 901, kLoop2 = 902;
    bool listedLoops = false;

    explicit GeometrySetCopiesWorld(bool listed = false) : listedLoops(listed)
    {
        HOST_fail_dead_tag_writes(false); // made-up loop and edge tags, stored on purpose
        HOST_set_face_loops(a, {{kLoop1, 801}, {kLoop2, 802}});
    }

    GeometrySetCopiesSide Make(GeometrySetCopiesOf of)
    {
        if (of == GeometrySetCopiesOf::Geometry) {
            OPR* o = f.operation("O", f.group("G"));
            param = o;
            CB::Geometry* g = CB::GeometryFactory::Create(CB::ParamBuilderFactory::Create(o), 3000);
            return {g, nullptr, g};
        }
        SCOPR* s = ctest::Contouring(f, 0);
        SCOPR_change_dpm(s, 40);
        param = s;
        auto* scb = CB::SurfaceContourBuilderFactory::Create(s);
        return {scb, scb, scb->GetGeometry(3000)};
    }
    static GeometrySetCopiesSide Copy(const GeometrySetCopiesSide& original)
    {
        VORN::OM::Object* copy = OM_deep_copy_object(original.builder, nullptr);
        if (!original.scb) {
            auto* g = dynamic_cast<CB::Geometry*>(copy);
            return {g, nullptr, g};
        }
        auto* scb = dynamic_cast<CB::SurfaceContourBuilder*>(copy);
        return {scb, scb, scb ? scb->GetGeometry(3000) : nullptr};
    }
    void Commit(const GeometrySetCopiesSide& side) const
    {
        if (!side.scb)
            side.part->CommitTo();
        else
            EXPECT_EQ(side.scb->commit(), param->GetObjectTag());
    }

    // The row's own collector takes both faces; all loops ignored, or face a's second listed so, side 1 for the
    // row and 2 for face b.
    void Edit(CB::Geometry* g) const
    {
        CB::GeometrySet* row = g->GetSet(0);
        ASSERT_NE(row->GetSc(), nullptr);
        const tag_t faces[] = {a, b};
        row->GetSc()->set_members(2, faces);
        row->SetIntol(0.01);
        row->SetOuttol(0.01);
        row->SetJaMaterialSide(CB::JA_CAM_GEOMETRY_SET_MATERIAL_SIDE_1);
        if (!listedLoops) {
            ASSERT_TRUE(row->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL));
        } else {
            row->NotifySelectionChanged();
            ASSERT_TRUE(row->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED));
            UICOMPJA_list* sets = row->GetCustomLoops()->GetLoopsList();
            ASSERT_EQ(sets->count(), 2);
            for (int i = 0; i < sets->count(); ++i) {
                auto* set = static_cast<CB::CustomLoopSet*>(sets->element(i));
                set->SetIgnored(set->GetLoopTag() == kLoop2);
            }
        }
        row->InsertEntityMaterialSide(b, MATERIAL_SIDE_2);
        row->NotifySelectionChanged();
        row->NotifyCustomDataChanged();
    }

    // One item, the collector of both faces, as edited; every object a stored item names is alive.
    void ExpectStored() const
    {
        const std::vector<HOST_GeomItem> items = HOST_stored_geometry(param, 3000);
        ASSERT_EQ(items.size(), 1u);
        const HOST_GeomItem& item = items[0];
        auto* collector = dynamic_cast<SC_collector*>(TAG_ask_pointer_of_tag(item.entity));
        ASSERT_NE(collector, nullptr) << "the stored item names no live collector";
        std::vector<tag_t> members;
        collector->ask_members(members);
        EXPECT_EQ(members, (std::vector<tag_t>{a, b}));
        EXPECT_EQ(item.holeStatus, listedLoops ? 2 : 1);
        EXPECT_EQ(item.materialSide, 1);
        ASSERT_EQ(item.itemData.size(), 2u);
        for (const HOST_ItemData& d : item.itemData) {
            EXPECT_EQ(d.materialSide, d.entity == b ? 2 : 1) << d.entity;
            if (!listedLoops || d.entity != a)
                continue;
            std::vector<std::string> holes;
            for (const HOST_Hole& h : d.holes)
                holes.push_back(std::to_string(h.loop) + (h.ignored ? " ignored" : " kept"));
            EXPECT_EQ(holes, (std::vector<std::string>{"901 kept", "902 ignored"}));
        }
        ExpectNamesLiveObjects();
    }
    void ExpectNamesLiveObjects() const
    {
        std::vector<tag_t> items, named;
        HOST_stored_geometry_tags(param, &items);
        for (tag_t item : items)
            HOST_stored_item_entities(item, &named);
        for (tag_t t : named)
            EXPECT_NE(TAG_ask_pointer_of_tag(t), nullptr) << t;
    }
};

// The row collectors of every geometry of the side.
std::vector<tag_t> GeometrySetCopiesRowCollectors(const GeometrySetCopiesSide& side)
{
    std::vector<CB::Geometry*> geometries;
    if (!side.scb)
        geometries.push_back(side.part);
    else
        for (int k = 0; k < side.scb->GetGeomLength(); ++k)
            geometries.push_back(side.scb->GetGeomElement(k));
    std::vector<tag_t> out;
    for (CB::Geometry* g : geometries)
        for (int i = 0; i < g->GetSetCount(); ++i)
            if (SC_collector* c = g->GetSet(i)->GetSc())
                out.push_back(c->GetObjectTag());
    return out;
}

TEST(GeometrySetCopies, TheSideLeftCommitsItsRowsAsTheyWere)
{
    std::vector<GeometrySetCopiesCase> cases;
    for (GeometrySetCopiesOf of : {GeometrySetCopiesOf::Geometry, GeometrySetCopiesOf::SurfaceContour})
        for (GeometrySetCopiesBefore before :
             {GeometrySetCopiesBefore::Edits, GeometrySetCopiesBefore::ListRebuilt, GeometrySetCopiesBefore::Commit})
            for (bool destroyOriginal : {true, false})
                for (bool listed : {false, true})
                    // A geometry alone, committed, then its copy destroyed: the original shares nothing the copy
                    // could take.
                    if (of != GeometrySetCopiesOf::Geometry || before != GeometrySetCopiesBefore::Commit ||
                        destroyOriginal)
                        cases.push_back({of, before, destroyOriginal, listed});
    for (const GeometrySetCopiesCase& c : cases) {
        SCOPED_TRACE(GeometrySetCopiesName(c));
        GeometrySetCopiesWorld w(c.listedLoops);
        const GeometrySetCopiesSide original = w.Make(c.of);
        w.Edit(original.part);
        if (c.before == GeometrySetCopiesBefore::ListRebuilt)
            original.part->RebuildGeomList();
        if (c.before == GeometrySetCopiesBefore::Commit) {
            w.Commit(original);
            w.ExpectStored();
        }
        const GeometrySetCopiesSide copy = GeometrySetCopiesWorld::Copy(original);
        ASSERT_NE(copy.part, nullptr);
        const GeometrySetCopiesSide& gone = c.destroyOriginal ? original : copy;
        const GeometrySetCopiesSide& left = c.destroyOriginal ? copy : original;
        const std::vector<tag_t> collectors = GeometrySetCopiesRowCollectors(left);
        gone.builder->cascade_destroy();
        UPDATE_do_update();
        for (tag_t collector : collectors)
            EXPECT_NE(TAG_ask_pointer_of_tag(collector), nullptr) << "a row collector of the side left went";

        // Committed before: another edit, so that the commit writes the rows again.
        if (c.before == GeometrySetCopiesBefore::Commit) {
            CB::GeometrySet* row = left.part->GetSet(0);
            row->SetOuttol(0.02);
            row->NotifyCustomDataChanged();
        }
        w.Commit(left);
        w.ExpectStored();
        left.builder->cascade_destroy();
        UPDATE_do_update();
        w.ExpectNamesLiveObjects();
    }
}

// A copy the tool axis refuses after the geometry rows were copied: the original keeps its rows' collectors and
// commits them.
TEST(GeometrySetCopies, ACopyRefusedLateLeavesTheOriginalsCollectors)
{
    GeometrySetCopiesWorld w;
    SCOPR* s = ctest::Contouring(w.f, 30);
    SCOPR_change_dpm(s, 30);
    w.param = s;
    auto* scb = CB::SurfaceContourBuilderFactory::Create(s);
    CB::ToolAxisVariable* axis = scb->GetToolAxisVariable();
    ASSERT_NE(axis, nullptr);
    ASSERT_NE(axis->GetInterpolateVectorBuilder(), nullptr);
    ASSERT_NE(axis->GetInterpolateVectorBuilder()->GetIInterpolateData(), nullptr);
    w.Edit(scb->GetGeometry(3000));
    const std::vector<tag_t> collectors = GeometrySetCopiesRowCollectors({scb, scb, scb->GetGeometry(3000)});
    ASSERT_EQ(collectors.size(), 5u);

    UPDATE_do_update();
    const int objects = HOST_live_object_count();
    const std::vector<tag_t> tagsBefore = HOST_live_tags();
    HOST_script_interpolate_factory(0);
    EXPECT_EQ(mtest::Raised([&] { OM_deep_copy_object(scb, nullptr); }).Number(), 985605);
    HOST_script_interpolate_factory(1);
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), objects) << "what the refused copy made outlives it";
    for (tag_t t : tagsBefore)
        EXPECT_NE(TAG_ask_pointer_of_tag(t), nullptr) << "the refused copy took " << t;
    for (tag_t collector : collectors)
        EXPECT_NE(TAG_ask_pointer_of_tag(collector), nullptr);
    EXPECT_EQ(scb->commit(), s->GetObjectTag());
    w.ExpectStored();
}

// The surface-area drive's geometry over its adapter: whichever of a builder and its copy goes, the other keeps
// the adapter and builds the drive's grid of its surfaces.
TEST(GeometrySetCopies, ASurfaceDriveGeometryCopyHasAnAdapterOfItsOwn)
{
    for (bool destroyOriginal : {true, false}) {
        SCOPED_TRACE(destroyOriginal ? "the original destroyed" : "the copy destroyed");
        GeometrySetCopiesWorld w;
        SCOPR* s = ctest::Contouring(w.f, 30);
        SCOPR_change_dpm(s, 30);
        w.param = s;
        auto* original = CB::SurfaceContourBuilderFactory::Create(s);
        CB::SurfaceDriveGeometry* drive = original->GetDriveGeometry();
        ASSERT_NE(drive, nullptr);
        auto* drives = dynamic_cast<CB::CamGeometry*>(drive->GetCamGeomBuilder());
        ASSERT_NE(drives, nullptr);
        drives->SetDefaultInOutTols(0.01, 0.01);
        CB::SurfaceDriveGeometrySet* surface = nullptr;
        ASSERT_EQ(drive->AppendGeometrySet(w.a, &surface), 0);
        surface->SetIntol(0.01);
        surface->SetOuttol(0.01);
        auto* copy = dynamic_cast<CB::SurfaceContourBuilder*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        CB::SurfaceContourBuilder* left = destroyOriginal ? copy : original;
        const auto* adapter = dynamic_cast<const VORN::OM::Object*>(left->GetDriveGeometry()->GetCamGeomBuilder());
        ASSERT_NE(adapter, nullptr);
        const tag_t adapterTag = adapter->GetObjectTag();
        (destroyOriginal ? original : copy)->cascade_destroy();
        UPDATE_do_update();
        ASSERT_NE(TAG_ask_pointer_of_tag(adapterTag), nullptr) << "the adapter went with the other side";
        const std::vector<std::string> journal =
            mtest::Fixture::journal_of([&] { EXPECT_EQ(left->commit(), s->GetObjectTag()); });
        EXPECT_NE(std::find(journal.begin(), journal.end(), "DPMSA_build_grid(" + std::to_string(w.a) + ")"),
                  journal.end());
        left->cascade_destroy();
        UPDATE_do_update();
    }
}

// A row cloned for new entities from a row that deletes its collector with itself: the source keeps its
// collector, and the commit stores both.
TEST(GeometrySetCopies, AClonedRowLeavesItsSourcesCollector)
{
    GeometrySetCopiesWorld w;
    const GeometrySetCopiesSide side = w.Make(GeometrySetCopiesOf::Geometry);
    w.Edit(side.part);
    CB::GeometrySet* source = side.part->GetSet(0);
    const tag_t collector = source->GetSc()->GetObjectTag();
    const tag_t c = HOST_add_face(w.body);
    std::vector<unsigned int> more = {c};
    CB::GeometrySet* clone = side.part->AppendGeometrySet(source, &more);
    ASSERT_NE(clone, nullptr);
    UPDATE_do_update();
    ASSERT_NE(TAG_ask_pointer_of_tag(collector), nullptr);
    EXPECT_EQ(source->GetSc(), TAG_ask_pointer_of_tag(collector));
    side.part->CommitTo();
    const std::vector<HOST_GeomItem> items = HOST_stored_geometry(w.param, 3000);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].entity, collector);
    EXPECT_EQ(items[0].holeStatus, 1);
    EXPECT_EQ(items[1].holeStatus, 1);
    w.ExpectNamesLiveObjects();
}

} // namespace
