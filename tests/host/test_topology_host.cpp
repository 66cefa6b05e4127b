// The face topology the stand-in core builds for a geometry list, and the small services beside it: live
// pointers, a fresh tag-object map, single-object selections.
#include "corvane/topology.hpp"
#include "dostrel/tag_object_map.hpp"
#include "ferlow/select.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A geometry list in a pool of its own, with helpers to add faces and to read a shell's members
// back as tags. The pool is declared before the list because members are initialised in that order
// and the list is created in it.
struct Faces : mtest::Fixture {
    Faces() : pool(CMEM_private_create_pool(8, "topology of a test")), list(CAMGEOM_create_list_in_pool(pool, pool)) {}
    ~Faces() { CMEM_private_delete_pool(pool); }
    tag_t add(MATERIAL_SIDE side = MATERIAL_SIDE_1)
    {
        // A point's tag serves as the face: the tests compare tags and never ask for its geometry.
        tag_t face = HOST_create_point(0, 0, 0);
        CAMGEOM_init_item(list, CAMGEOM_create_item(list), face, 0.01, CAMGEOM_HOLES_none, side);
        return face;
    }
    std::vector<tag_t> members(RING_node_s* anchor)
    {
        std::vector<tag_t> out;
        // A null member asks for the first one, and each answer is passed back to get the next
        // until null ends the shell.
        for (RING_node_s* m = CTP_ask_next_member(anchor, nullptr); m; m = CTP_ask_next_member(anchor, m))
            out.push_back(static_cast<CAMGEOM_item_s*>(m->data)->entity);
        return out;
    }
    CMEM_pool_t pool;
    RING_header_s* list;
};

TEST(CoreTopology, ShellsFollowTheScriptAndTheListOrder)
{
    Faces f;
    tag_t a = f.add(), b = f.add(MATERIAL_SIDE_2), c = f.add();
    // Before the first build the list has no anchors.
    EXPECT_EQ(CTP_ask_first_anchor(f.list), nullptr);
    // b stands alone; a and c make one shell, anchored first as a comes first.
    HOST_script_shells({{{c, a}, {1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8, 9}}});
    CTP_build(f.list, 0.01);
    RING_node_s* first = CTP_ask_first_anchor(f.list);
    RING_node_s* second = CTP_ask_next_anchor(first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(CTP_ask_next_anchor(second), nullptr);
    EXPECT_EQ(f.members(first), (std::vector<tag_t>{a, c}));
    EXPECT_EQ(f.members(second), (std::vector<tag_t>{b}));
    int faces[3], edges[9];
    // The shell left out of the script counts its single face in the first class.
    CTP_count_fclass(second, faces);
    EXPECT_EQ(std::vector<int>(faces, faces + 3), (std::vector<int>{1, 0, 0}));
    CTP_count_eclass(first, 0.5, edges);
    EXPECT_EQ(edges[8], 9);
    EXPECT_EQ(HOST_ctp_eclass_angles(), std::vector<double>{0.5});

    // The item of b is the second in the list; it was added with side 2 and is turned to side 1.
    CTP_reverse_shell_mside(second);
    EXPECT_EQ(static_cast<CAMGEOM_item_s*>(f.list->first->next->data)->materialSide, MATERIAL_SIDE_1);
    // Unifying moves the third class of faces into the second: the scripted 1, 2, 3 become 1, 2 +
    // 3 = 5, 0.
    CTP_unify_shell_mside(first, nullptr);
    CTP_count_fclass(first, faces);
    EXPECT_EQ(std::vector<int>(faces, faces + 3), (std::vector<int>{1, 5, 0}));

    // Removing a shell takes its items out; an anchor of an older build is passed over.
    CTP_build(f.list, 0.01);
    mtest::Fixture::start_journal();
    // The anchor comes from the build before the last, so all three items stay and nothing is
    // journalled. The call after it uses a current anchor and takes out a and c, which gives the
    // single journal line with its 2.
    CTP_remove_shell(f.list, first);
    EXPECT_EQ(f.list->count, 3);
    CTP_remove_shell(f.list, CTP_ask_first_anchor(f.list));
    EXPECT_EQ(f.list->count, 1);
    EXPECT_EQ(static_cast<CAMGEOM_item_s*>(f.list->first->data)->entity, b);
    EXPECT_EQ(f.members(CTP_ask_first_anchor(f.list)), std::vector<tag_t>{b});
    EXPECT_EQ(mtest::Fixture::journal_lines(), std::vector<std::string>{"CTP_remove_shell(2)"});
}

// The object set on a selection is undone with the mark, back to no tag. After deletion the
// selection's address is only asked about, never followed, and is answered as not valid, as null
// is.
TEST(CoreTopology, LivePointersMapsAndSingleSelections)
{
    mtest::Fixture f;
    SELECT_OBJECT* s = SELECT_OBJECTFactory::Create(static_cast<PART_part*>(TAG_ask_pointer_of_tag(f.part())));
    EXPECT_TRUE(OM_valid_pointer(s));
    tag_t point = HOST_create_point(0, 0, 0);
    UNDO_PYX_mark_t m = f.mark();
    s->set_object(point);
    EXPECT_EQ(s->ask_object(), point);
    f.undo_to(m);
    EXPECT_EQ(s->ask_object(), NULL_TAG);

    OM_tag_object_map* map = OM_create_tag_object_map();
    EXPECT_EQ(map->count(), 0);
    OM_delete_object(map);
    OM_delete_object(s);
    EXPECT_FALSE(OM_valid_pointer(s));
    EXPECT_FALSE(OM_valid_pointer(nullptr));
}

} // namespace
