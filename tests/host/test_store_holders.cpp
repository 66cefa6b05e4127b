// Every store of the host that keeps a tag counts among the holders of its object, through writes, undo and the
// holder's deletion, and refuses a dead tag while the dead-tag check is on.
#include "corvane/clearance.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/facets.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/geomstore.hpp"
#include "hambry/cmem.hpp"
#include "corvane/param.hpp"
#include "ferlow/select.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "ostrane/smart_object.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"
#include "trevalt/dpm.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <vector>

namespace {

// One store: what holds there (the object whose deletion lets go), a store of the tag, and what it holds now.
struct StoreHoldersScene {
    mtest::Fixture f;
    NCGRP* group = f.group("G");
    OPR* operation = f.operation("O", group);
    SCOPR* contouring = [this] {
        SCOPR* s = f.make_operation<SCOPR>("S", group);
        SCOPR_change_dpm(s, 30);
        return s;
    }();
    VORN::OM::Object* holder = nullptr; // a collector or clearance object the case made
    CMEM_pool_t pool = CMEM_private_create_pool(8, "stored geometry of a test");
    StoreHoldersScene() = default;
    StoreHoldersScene(const StoreHoldersScene&) = delete;
    StoreHoldersScene& operator=(const StoreHoldersScene&) = delete;
    ~StoreHoldersScene() { CMEM_private_delete_pool(pool); }
};
struct StoreHoldersCase {
    const char* name;
    // Stores the tag (0: none); answers the holder.
    std::function<VORN::OM::Object*(StoreHoldersScene&, tag_t)> store;
    std::function<tag_t(StoreHoldersScene&)> held;
    // Tag attributes are not checked (a builder may hold what an undo took away), nor yet collectors' members and
    // floors, which builders still store dead tags into.
    bool checksDeadTags = true;
};

std::vector<StoreHoldersCase> StoreHoldersCases()
{
    return {
        {"a collector's members",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             if (!s.holder)
                 s.holder = HOST_create_collector({});
             static_cast<SC_collector*>(s.holder)->set_members(t ? 1 : 0, &t);
             return s.holder;
         },
         [](StoreHoldersScene& s) -> tag_t {
             std::vector<tag_t> members;
             static_cast<SC_collector*>(s.holder)->ask_members(members);
             return members.empty() ? NULL_TAG : members.front();
         }, false},
        {"a selection's objects",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             if (!s.holder)
                 s.holder = SELECT_OBJECT_listFactory::Create(nullptr, false);
             auto* selection = static_cast<SELECT_OBJECT_list*>(s.holder);
             if (t) {
                 // Another object selected first, then dropped: the shift is a store of its own.
                 const tag_t other = HOST_create_point(0, 0, 0);
                 const tag_t both[] = {other, t};
                 selection->add_object_tags(2, both);
                 selection->remove_object_tag(other);
             } else {
                 selection->clear();
             }
             return s.holder;
         },
         [](StoreHoldersScene& s) {
             const auto* selection = static_cast<SELECT_OBJECT_list*>(s.holder);
             return selection->count() ? selection->m_objects[0] : NULL_TAG;
         }, false},
        {"a clearance object's plane, a tag attribute",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             if (!s.holder)
                 s.holder = Cam::ClrgeomPlaneFactory::Create(NULL_TAG, static_cast<SO*>(TAG_ask_pointer_of_tag(t)));
             else
                 OM_set_tag(s.holder, Cam::ClrgeomPlane::m_planeAttId, t);
             return s.holder;
         },
         [](StoreHoldersScene& s) { return static_cast<Cam::ClrgeomPlane*>(s.holder)->m_plane; }, false},
        {"an operation's floor",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             NCGEOM_write_floor(s.operation, t);
             return s.operation;
         },
         [](StoreHoldersScene& s) { return NCGEOM_read_floor(s.operation, nullptr, nullptr); }, false},
        {"stored geometry",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             RING_header_s* list = CAMGEOM_create_list_in_pool(s.pool, s.pool);
             CAMGEOM_init_list_custom(list, true, 0);
             if (t)
                 static_cast<CAMGEOM_item_s*>(CAMGEOM_create_item(list)->data)->entity = t;
             NCGEOM_write_camgeom_list_of_type(s.operation, list, 3000, nullptr, nullptr, nullptr);
             const std::vector<HOST_GeomItem> items = HOST_stored_geometry(s.operation, 3000);
             return items.empty() ? nullptr : TAG_ask_pointer_of_tag(items.front().tag);
         },
         [](StoreHoldersScene& s) {
             const std::vector<HOST_GeomItem> items = HOST_stored_geometry(s.operation, 3000);
             return items.empty() ? NULL_TAG : items.front().entity;
         }},
        {"the projection vector of drive data",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             SCOPR_set_proj_vec_tag(s.contouring, t);
             return SCOPR_ask_dpm(s.contouring);
         },
         [](StoreHoldersScene& s) { return DPM_ask_proj_vec(SCOPR_ask_dpm(s.contouring)); }},
        {"a tool-axis record's direction",
         [](StoreHoldersScene& s, tag_t t) -> VORN::OM::Object* {
             SCOPR_ask_taxps(s.contouring)->set_fixed_axis_tag(t);
             return s.contouring;
         },
         [](StoreHoldersScene& s) { return SCOPR_ask_taxps(s.contouring)->fixedAxisTag; }},
    };
}

} // namespace

TEST(StoreHolders, EveryStoreCountsThroughWritesUndoAndItsHolderGone)
{
    const int any = OM_ask_class_id("VORN::OM::Object");
    for (const StoreHoldersCase& c : StoreHoldersCases()) {
        SCOPED_TRACE(c.name);
        StoreHoldersScene s;
        const tag_t plane = HOST_create_plane({0, 0, 1}, {0, 0, 1});
        VORN::OM::Object* object = TAG_ask_pointer_of_tag(plane);
        auto count = [&] { return OM_count_referencing_top_objects(object, any); };
        EXPECT_EQ(count(), 0);
        VORN::OM::Object* holder = c.store(s, plane);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(c.held(s), plane);
        EXPECT_EQ(count(), 1);

        // Let go of, then brought back by an undo.
        const UNDO_PYX_mark_t released = s.f.mark();
        c.store(s, NULL_TAG);
        EXPECT_EQ(count(), 0);
        s.f.undo_to(released);
        ASSERT_EQ(c.held(s), plane);
        EXPECT_EQ(count(), 1);

        // The holder deleted, then brought back by an undo.
        const UNDO_PYX_mark_t deleted = s.f.mark();
        OM_delete_object(holder);
        EXPECT_EQ(count(), 0);
        s.f.undo_to(deleted);
        EXPECT_EQ(count(), 1);
    }
}

TEST(StoreHolders, EveryStoreRefusesADeadTagAndKeepsWhatItHeld)
{
    for (const StoreHoldersCase& c : StoreHoldersCases()) {
        if (!c.checksDeadTags)
            continue;
        SCOPED_TRACE(c.name);
        StoreHoldersScene s;
        const tag_t plane = HOST_create_plane({0, 0, 1}, {0, 0, 1});
        c.store(s, plane);
        const tag_t dead = HOST_create_plane({0, 0, 2}, {0, 0, 1});
        OM_delete_object(TAG_ask_pointer_of_tag(dead));
        HOST_fail_dead_tag_writes(true);
        EXPECT_THROW(c.store(s, dead), HOST_DeadTagWrite);
        EXPECT_EQ(c.held(s), plane);
        // Off, it is stored as given.
        HOST_fail_dead_tag_writes(false);
        c.store(s, dead);
        EXPECT_EQ(c.held(s), dead);
    }
}

// A scalar made over an object (a face it was measured on) holds it from its creation on.
TEST(StoreHolders, AScalarHoldsTheObjectItWasMadeOver)
{
    mtest::Fixture f;
    const int any = OM_ask_class_id("VORN::OM::Object");
    const tag_t face = HOST_create_plane({0, 0, 1}, {0, 0, 1});
    VORN::OM::Object* object = TAG_ask_pointer_of_tag(face);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 0);
    const tag_t scalar = SCALAR_create_double(2.5, face, 1, 0);
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 1);
    OM_delete_object(TAG_ask_pointer_of_tag(scalar));
    EXPECT_EQ(OM_count_referencing_top_objects(object, any), 0);
}

// Host code that writes a tag past the setters (a facet body's solid, a face's or edge's body) notes its holder, so
// the count asked before deleting what it names sees it.
TEST(StoreHolders, ObjectsMadeOverAnotherHoldItFromTheirCreation)
{
    mtest::Fixture f;
    const int any = OM_ask_class_id("VORN::OM::Object");
    const tag_t body = HOST_create_body();
    VORN::OM::Object* held = TAG_ask_pointer_of_tag(body);
    EXPECT_EQ(OM_count_referencing_top_objects(held, any), 0);
    const tag_t face = HOST_add_face(body, {0, 1, 0, 1});
    HOST_add_edge(body, {face});
    const tag_t facets = HOST_create_facet_body(body, "F");
    // The body's own face and edge lists hold the face and edge, not the body.
    EXPECT_EQ(OM_count_referencing_top_objects(held, any), 3);
    OM_delete_object(TAG_ask_pointer_of_tag(facets));
    EXPECT_EQ(OM_count_referencing_top_objects(held, any), 2);
}
