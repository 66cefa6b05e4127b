// Copies of the CAM geometry adapter: the copy's list names the original's collectors, so whichever of the two is
// destroyed uncommitted leaves them to the other, and the last one to go still drops them.
#include "geometry/CamBuilder_CamGeometry.hpp"

#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

tag_t Entity() { return HOST_create_point(0, 0, 0); }
tag_t Collector() { return HOST_create_collector({Entity()})->GetObjectTag(); }

struct CopiedAdapter : mtest::Fixture {
    OPR* o = operation("O", group("G"));
    CB::ParamBuilder* owner = CB::ParamBuilderFactory::Create(o);
};

std::vector<tag_t> StoredEntities(OPR* o, int index)
{
    std::vector<tag_t> out;
    for (const HOST_GeomItem& item : HOST_stored_geometry(o, index))
        out.push_back(item.entity);
    return out;
}

// Either of the two destroyed with no commit, the update run: the other's list still names live collectors, and
// it stores them.
TEST(CamGeometryCopies, TheOneLeftStoresLiveCollectors)
{
    struct Case {
        const char* what;
        int index;
        bool stored; // the collector was read from the stored geometry, which then no longer held it
    };
    const Case cases[] = {
        {"part, a new row's collector", 3000, false},
        {"part, a collector no longer stored", 3000, true},
        {"check, a new row's collector", 3002, false},
        {"drive, a new row's collector", 3019, false},
    };
    for (const Case& c : cases) {
        for (bool destroyOriginal : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (destroyOriginal ? ", the original destroyed" : ", the copy destroyed"));
            CopiedAdapter f;
            const tag_t collector = Collector(), plain = Entity();
            if (c.stored)
                HOST_store_geometry(f.o, c.index, {{.entity = collector}});
            CB::CamGeometry* original = CB::CamGeometryFactory::Create(f.owner, c.index, 0);
            if (!c.stored)
                CB::GEOMETRY__CreateGeometryItem(original->GetGeomList(), collector, 0.01, CAMGEOM_HOLES_none,
                                                 MATERIAL_SIDE_1);
            CB::GEOMETRY__CreateGeometryItem(original->GetGeomList(), plain, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
            if (c.stored)
                HOST_store_geometry(f.o, c.index, {});

            auto* copy = static_cast<CB::CamGeometry*>(OM_deep_copy_object(original, nullptr));
            ASSERT_NE(copy, nullptr);
            CB::CamGeometry* gone = destroyOriginal ? original : copy;
            CB::CamGeometry* left = destroyOriginal ? copy : original;
            EXPECT_EQ(mtest::Fixture::journal_of([&] { gone->cascade_destroy(); }), std::vector<std::string>{});
            UPDATE_do_update();
            ASSERT_NE(TAG_ask_pointer_of_tag(collector), nullptr);

            left->StoreGeomList(left->GetGeomList());
            EXPECT_EQ(StoredEntities(f.o, c.index), (std::vector<tag_t>{collector, plain}));
            left->PostCommit();
            left->cascade_destroy();
            UPDATE_do_update();
            EXPECT_NE(TAG_ask_pointer_of_tag(collector), nullptr);
        }
    }
}

// Neither ever stored: the last of the two to go drops the collectors, whatever the order; a third adapter of
// another owner of the PARAM keeps them as a copy does.
TEST(CamGeometryCopies, TheLastToGoDropsTheCollectors)
{
    for (bool destroyOriginal : {true, false}) {
        SCOPED_TRACE(destroyOriginal);
        CopiedAdapter f;
        const tag_t collector = Collector();
        CB::CamGeometry* original = CB::CamGeometryFactory::Create(f.owner, 3000, 0);
        CB::GEOMETRY__CreateGeometryItem(original->GetGeomList(), collector, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);
        auto* copy = static_cast<CB::CamGeometry*>(OM_deep_copy_object(original, nullptr));
        CB::CamGeometry* other = CB::CamGeometryFactory::Create(CB::ParamBuilderFactory::Create(f.o), 3000, 0);
        CB::GEOMETRY__CreateGeometryItem(other->GetGeomList(), collector, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_1);

        (destroyOriginal ? original : copy)->cascade_destroy();
        (destroyOriginal ? copy : original)->cascade_destroy();
        UPDATE_do_update();
        EXPECT_NE(TAG_ask_pointer_of_tag(collector), nullptr);
        EXPECT_EQ(mtest::Fixture::journal_of([&] { other->cascade_destroy(); }),
                  (std::vector<std::string>{"UPDATE_log_entity_to_delete(" + std::to_string(collector) + ")"}));
        UPDATE_do_update();
        EXPECT_EQ(TAG_ask_pointer_of_tag(collector), nullptr);
    }
}

} // namespace
