// Multi-blade geometry: the faces of hub, shroud, blade and blend written only when modified, the splitters read by
// type pairs and written back renumbered, the blend proposals, and the multi-blade group's axis and blades.
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeBladeBlendGeometry.hpp"
#include "contouring/CamBuilder_MultiBladeGeomBuilder.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_Splitter.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/operations.hpp"
#include "corvane/wall.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "pellarn/blade_feature.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "tests/contouring/support.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Tags = std::vector<tag_t>;
using Lines = std::vector<std::string>;

using mtest::JournalName;

// The x coordinate restarts at 0 on each call, so points from two calls can coincide; the tests
// tell them apart by tag and not by position.
Tags Faces(int n)
{
    Tags faces;
    for (int i = 0; i < n; ++i)
        faces.push_back(HOST_create_point(i, 0, 0));
    return faces;
}

// Puts the faces into the PARAM directly, without a builder, so that a test can lay out what a
// later creation will read. Just the entity of an item is given; its other members keep their
// defaults.
void Store(PARAM* param, int type, const Tags& faces)
{
    std::vector<HOST_GeomItem> items;
    for (tag_t face : faces)
        items.push_back({.entity = face});
    HOST_store_geometry(param, type, items);
}

// Keeps the stored order, so a comparison with an expected list checks order and duplicates too.
// For a type with nothing stored the tests expect an empty list.
Tags Stored(PARAM* param, int type)
{
    Tags faces;
    for (const HOST_GeomItem& item : HOST_stored_geometry(param, type))
        faces.push_back(item.entity);
    return faces;
}

// Reads the builder's own list through its accessors. This can differ from Stored until a commit
// has written it.
Tags FacesOf(const CB::MultiBladeBaseGeometry* g)
{
    Tags faces;
    for (int i = 0; i < g->GetSelectionTagCount(); ++i)
        faces.push_back(g->GetSelectionTagElement(i));
    return faces;
}

Tags WallsOf(const CB::Splitter* s)
{
    Tags faces;
    for (int i = 0; i < s->GetWallFacesCount(); ++i)
        faces.push_back(s->GetWallFacesElement(i));
    return faces;
}

// The cast is unchecked: the index must be within the list, counted from 0, and the element there
// must be a splitter.
CB::Splitter* SplitterAt(CB::MultiBladeSplittersGeometry* g, int index)
{
    return static_cast<CB::Splitter*>(g->GetSplitterList()->element(index));
}

class MultiBladeTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // Must stay declared after f, because members are initialized in declaration order and this
    // one is made from the fixture.
    SCOPR* s = ctest::Contouring(f, 0);
};

TEST_F(MultiBladeTest, NullParamRaisesEachClassesTextAndClassesHaveTheirJournalNames)
{
    const struct {
        const char* text;
        std::function<void()> create;
    } cases[] = {
        {"MultiBladeGeomBuilder class received no PARAM object.", [] { CB::MultiBladeGeomBuilderFactory::Create(nullptr); }},
        {"MultiBladeBaseGeometry class received no PARAM object.",
         [] { CB::MultiBladeBaseGeometryFactory::Create(nullptr, 7097); }},
        {"MultiBladeBladeBlendGeometry class received no PARAM object.",
         [] { CB::MultiBladeBladeBlendGeometryFactory::Create(nullptr, nullptr, nullptr); }},
        {"MultiBladeSplittersGeometry class received no PARAM object.",
         [] { CB::MultiBladeSplittersGeometryFactory::Create(nullptr); }},
    };
    // Taken before the failing creations, so that a builder left half made by one of them shows up
    // as a higher count.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }

    CB::MultiBladeBaseGeometry* hub = CB::MultiBladeBaseGeometryFactory::Create(s, 7097);
    CB::MultiBladeSplittersGeometry* splitters = CB::MultiBladeSplittersGeometryFactory::Create(s);
    EXPECT_EQ(JournalName(hub), "CAM.MultiBladeBaseGeometry");
    // The blend class answers with the journal name of the base geometry class, not with one of
    // its own.
    EXPECT_EQ(JournalName(CB::MultiBladeBladeBlendGeometryFactory::Create(s, hub, hub)), "CAM.MultiBladeBaseGeometry");
    EXPECT_EQ(JournalName(splitters), "CAM.MultiBladeSplittersGeometry");
    EXPECT_EQ(JournalName(CB::MultiBladeGeomBuilderFactory::Create(f.geometry("MB"))), "CAM.MultiBladeGeomBuilder");
    tag_t wall = HOST_create_point(0, 0, 0);
    CB::Splitter* splitter = CB::SplitterFactory::Create(splitters, &wall, 1, nullptr, 0);
    EXPECT_EQ(JournalName(splitter), "CAM.Splitter");
    EXPECT_EQ(splitter->validate_nothrow(), 0);
    // Without an owner a splitter stays unbound and empty.
    CB::Splitter* orphan = CB::SplitterFactory::Create(nullptr, &wall, 1, nullptr, 0);
    EXPECT_EQ(orphan->GetWallFacesCount(), 0);
    // An unbound splitter fails validation with the same number that a null PARAM raises in the
    // creations above.
    EXPECT_EQ(orphan->validate_nothrow(), 3775002);
}

TEST_F(MultiBladeTest, BaseGeometryWritesItsFacesOnlyWhenModifiedApplicableAndOwn)
{
    const Tags stored = Faces(2);
    Store(s, 7097, stored);
    CB::MultiBladeBaseGeometry* hub = CB::MultiBladeBaseGeometryFactory::Create(s, 7097);
    EXPECT_EQ(FacesOf(hub), stored);
    EXPECT_FALSE(hub->IsModified());
    // Creation has read the stored faces by now, and the pool used for it must not outlive the
    // call.
    EXPECT_EQ(HOST_cmem_pools_alive("Blade Pool"), 0);

    // Not modified: nothing, although the faces differ.
    hub->RemoveFace(stored[0]);
    // RemoveFace does not set the modified flag. The hub now holds one face against two stored,
    // and the commit still leaves the stored pair alone.
    EXPECT_EQ(f.journal_of([&] { hub->CommitTo(); }), Lines{});
    EXPECT_EQ(Stored(s, 7097), stored);

    // Modified: written, and no longer modified.
    const tag_t added = HOST_create_point(5, 5, 5);
    // An index equal to the count appends. One face is left after the removal, so this writes
    // index 1 and the count becomes 2, the number in the expected journal line.
    hub->SetSelectionTagElement(hub->GetSelectionTagCount(), added);
    hub->SetModified(true);
    EXPECT_EQ(f.journal_of([&] { hub->CommitTo(); }), Lines{"NCGEOM_write_camgeom_list_wo_app(S, 7097, 2)"});
    EXPECT_EQ(Stored(s, 7097), (Tags{stored[1], added}));
    EXPECT_FALSE(hub->IsModified());
    EXPECT_EQ(HOST_cmem_pools_alive("Blade Pool"), 0);

    // Modified without faces: the type goes.
    hub->SetSelectionTagCount(0);
    // SetSelectionTagCount is followed by an explicit SetModified, since the earlier commit
    // cleared the flag and a commit without it does nothing.
    hub->SetModified(true);
    EXPECT_EQ(f.journal_of([&] { hub->CommitTo(); }), Lines{"NCGEOM_delete_geom_of_type(S, 7097)"});
    EXPECT_EQ(Stored(s, 7097), Tags{});

    // Inherited, or not applicable: never written.
    hub->SetSelectionTagElement(0, added);
    hub->SetModified(true);
    HOST_set_inherited_geom_type(s, 7097, true);
    EXPECT_EQ(f.journal_of([&] { hub->CommitTo(); }), Lines{});
    // Inheritance is switched off again so that the next empty journal can come from applicability
    // alone.
    HOST_set_inherited_geom_type(s, 7097, false);
    mtest::Fixture::not_applicable(s, {7097});
    EXPECT_EQ(f.journal_of([&] { hub->CommitTo(); }), Lines{});
    // A commit that was not allowed to write keeps the flag, unlike the successful write above,
    // which cleared it.
    EXPECT_TRUE(hub->IsModified());
    // Nor read.
    Store(s, 7097, stored);
    EXPECT_EQ(CB::MultiBladeBaseGeometryFactory::Create(s, 7097)->GetSelectionTagCount(), 0);
}

TEST_F(MultiBladeTest, ACommitMarksItsPartOfTheBladeFeatureChanged)
{
    // Pairs a geometry type with the offset of its flag byte in the blade feature. The order is
    // not numeric: 7100 goes with byte 104 and 7098 with byte 105.
    const struct {
        int type;
        int byte;
    } cases[] = {{7097, 102}, {7099, 103}, {7100, 104}, {7098, 105}};
    for (const auto& c : cases) {
        // Given anew in each pass, since the check below expects the three other bytes to be 0 and
        // an earlier pass has set one of them.
        Cam::BladeFeature* feature = HOST_give_blade_feature(s);
        // Type 7100 goes through the blend class. Its blade and hub may be null here, because the
        // commit does not need them.
        CB::MultiBladeBaseGeometry* g = c.type == 7100
                                            ? CB::MultiBladeBladeBlendGeometryFactory::Create(s, nullptr, nullptr)
                                            : CB::MultiBladeBaseGeometryFactory::Create(s, c.type);
        g->CommitTo();
        // The language lets an object be read as unsigned char, but the offsets tie this test to
        // the layout of BladeFeature; moving its members breaks the test.
        const auto* bytes = reinterpret_cast<const unsigned char*>(feature);
        EXPECT_EQ(bytes[c.byte], 0) << c.type; // not modified
        g->SetModified(true);
        g->CommitTo();
        // Looks at all four flags, so a commit that marks a neighbour as well fails. For type 7099
        // byte 103 must be 1 and bytes 102, 104 and 105 must be 0.
        for (int b = 102; b <= 105; ++b)
            EXPECT_EQ(bytes[b], b == c.byte ? 1 : 0) << c.type << " byte " << b;
    }
    // Another kind of PARAM has no blade feature to tell.
    OPR* o = f.operation("O", f.group("G2"));
    CB::MultiBladeBaseGeometry* g = CB::MultiBladeBaseGeometryFactory::Create(o, 7097);
    g->SetModified(true);
    // An error number of 0 means that nothing was raised, although the modified flag sends the
    // commit past its first condition.
    EXPECT_EQ(mtest::ErrorNumber([&] { g->CommitTo(); }), 0);
}

TEST_F(MultiBladeTest, RemovingAFaceTakesTheFirstEqualOneAndUndoes)
{
    const Tags faces = Faces(3);
    // The first face is stored twice, at index 0 and index 2, to show which of two equal ones is
    // removed.
    Store(s, 7099, {faces[0], faces[1], faces[0], faces[2]});
    CB::MultiBladeBaseGeometry* blade = CB::MultiBladeBaseGeometryFactory::Create(s, 7099);
    tag_t walls[] = {faces[1], faces[2], faces[1]};
    CB::MultiBladeSplittersGeometry* owner = CB::MultiBladeSplittersGeometryFactory::Create(s);
    // The same array serves both lists: all three entries become walls, and the first two become
    // blend faces.
    CB::Splitter* splitter = CB::SplitterFactory::Create(owner, walls, 3, walls, 2);
    const std::string before = ctest::Attributes(blade) + ctest::Attributes(splitter);

    const UNDO_PYX_mark_t mark = f.mark();
    // The result is -1 here and also for the unknown face below, so it does not tell a caller
    // whether anything was removed.
    EXPECT_EQ(blade->RemoveFace(faces[0]), -1);
    // Index 0 is gone, and the later duplicate has moved from index 2 to index 1.
    EXPECT_EQ(FacesOf(blade), (Tags{faces[1], faces[0], faces[2]}));
    EXPECT_EQ(blade->RemoveFace(HOST_create_point(9, 9, 9)), -1);
    EXPECT_EQ(blade->GetSelectionTagCount(), 3);
    EXPECT_EQ(splitter->RemoveWallFace(faces[1]), -1);
    EXPECT_EQ(WallsOf(splitter), (Tags{faces[2], faces[1]}));
    EXPECT_EQ(splitter->RemoveBlendFace(faces[2]), -1);
    EXPECT_EQ(splitter->GetBlendFacesCount(), 1);
    // Both flags are changed before the undo so that it has to restore them along with the three
    // face lists.
    blade->SetModified(true);
    splitter->SetNewCreated(true);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(blade) + ctest::Attributes(splitter), before);
}

TEST_F(MultiBladeTest, SplittersAreReadByTypePairsAndWrittenBackWithoutGaps)
{
    // Walls lie in types 7119 to 7123 and blends in 7124 to 7128, so blends are found at the wall
    // type plus 5. Walls in 7121 pair with blends in 7126, and blends in 7127 pair with walls in
    // 7122.
    const Tags a = Faces(2), b = Faces(1), blendA = Faces(1), orphanBlend = Faces(1);
    Store(s, 7119, a);
    Store(s, 7124, blendA);
    Store(s, 7121, b);
    Store(s, 7127, orphanBlend); // splitter 4 has no walls
    CB::MultiBladeSplittersGeometry* g = CB::MultiBladeSplittersGeometryFactory::Create(s);
    // The first and third pairs have walls, and reading closes the gap: the walls from 7121 arrive
    // at list index 1. The assertion stops the test before an index out of range is used.
    ASSERT_EQ(g->GetSplitterCount(), 2);
    EXPECT_EQ(WallsOf(SplitterAt(g, 0)), a);
    EXPECT_EQ(SplitterAt(g, 0)->GetBlendFacesElement(0), blendA[0]);
    EXPECT_EQ(WallsOf(SplitterAt(g, 1)), b);
    EXPECT_EQ(SplitterAt(g, 1)->GetBlendFacesCount(), 0);
    EXPECT_EQ(SplitterAt(g, 1)->GetSplittersGeometryBuilder(), g);
    EXPECT_EQ(HOST_cmem_pools_alive("Splitter Pool"), 0);

    g->CommitTo();
    EXPECT_EQ(Stored(s, 7119), a);
    EXPECT_EQ(Stored(s, 7124), blendA);
    // The list index decides the type on writing. Index 1 gives 7119 + 1 = 7120, so these walls
    // leave 7121, where they were read.
    EXPECT_EQ(Stored(s, 7120), b);
    // The remaining types must be empty. That covers 7121, whose walls have moved, and 7127, whose
    // blend faces belonged to no splitter and are taken out by the commit.
    for (int type : {7121, 7122, 7123, 7125, 7126, 7127, 7128})
        EXPECT_EQ(Stored(s, type), Tags{}) << type;
    EXPECT_EQ(HOST_cmem_pools_alive("Splitter Write Pool"), 0);

    // Blend faces alone make no splitter.
    SCOPR* t = ctest::Contouring(f, 0, "T");
    Store(t, 7124, blendA);
    EXPECT_EQ(CB::MultiBladeSplittersGeometryFactory::Create(t)->GetSplitterCount(), 0);
}

TEST_F(MultiBladeTest, ACommitWritesFiveSplittersDropsNewCreatedOnesAndWritesEveryOtherOnce)
{
    CB::MultiBladeSplittersGeometry* g = CB::MultiBladeSplittersGeometryFactory::Create(s);
    UICOMPJA_list* list = g->GetSplitterList();
    std::vector<Tags> walls;
    std::vector<CB::Splitter*> made;
    // Each splitter gets one wall of its own, so the stored tag shows which splitter was written
    // to a type.
    for (int i = 0; i < 8; ++i) {
        walls.push_back(Faces(1));
        made.push_back(CB::SplitterFactory::Create(g, walls.back().data(), 1, nullptr, 0));
        list->append(made.back());
    }
    // Two new-created ones among the first seven; one without walls is passed over.
    made[1]->SetNewCreated(true);
    made[2]->SetNewCreated(true);
    made[4]->SetWallFacesCount(0);
    // The tags have to be taken before the commit, because it deletes these two splitters and
    // their pointers must not be used afterwards.
    const tag_t removed[] = {made[1]->GetObjectTag(), made[2]->GetObjectTag()};
    Lines writes;
    // Keeps the write lines alone, so that other journal entries do not affect the comparison.
    for (const std::string& line : f.journal_of([&] { g->CommitTo(); }))
        if (line.starts_with("NCGEOM_write"))
            writes.push_back(line);
    EXPECT_EQ(writes, (Lines{"NCGEOM_write_camgeom_list_wo_app(S, 7119, 1)",
                             "NCGEOM_write_camgeom_list_wo_app(S, 7120, 1)",
                             "NCGEOM_write_camgeom_list_wo_app(S, 7121, 1)",
                             "NCGEOM_write_camgeom_list_wo_app(S, 7122, 1)",
                             "NCGEOM_write_camgeom_list_wo_app(S, 7123, 1)"}));
    // Indices into made and walls. Of 0 to 7, the new-created 1 and 2 and the wall-less 4 fall
    // out, which leaves 0, 3, 5, 6 and 7 for types 7119 to 7123.
    const int written[] = {0, 3, 5, 6, 7};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Stored(s, 7119 + k), walls[static_cast<std::size_t>(written[k])]) << k;
    // Eight less the two new-created ones. The splitter without walls is not written but stays in
    // the list.
    EXPECT_EQ(g->GetSplitterCount(), 6);
    // Two splitters in front of it have gone, so index 3 has become 1.
    EXPECT_EQ(list->index_of(made[3]), 1);
    // The list deletes what it lets go.
    for (tag_t t : removed)
        EXPECT_EQ(TAG_ask_pointer_of_tag(t), nullptr);

    // A full list: only the first five.
    SCOPR* t = ctest::Contouring(f, 0, "T");
    CB::MultiBladeSplittersGeometry* h = CB::MultiBladeSplittersGeometryFactory::Create(t);
    for (int i = 0; i < 6; ++i)
        h->GetSplitterList()->append(CB::SplitterFactory::Create(h, walls[static_cast<std::size_t>(i)].data(), 1,
                                                                 nullptr, 0));
    // There are five wall types for six splitters, so the walls of the sixth are stored nowhere.
    h->CommitTo();
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(Stored(t, 7119 + k), walls[static_cast<std::size_t>(k)]) << k;

    // Inherited or not applicable: the stored splitters stay.
    HOST_set_inherited_geom_type(t, 7119, true);
    h->GetSplitterList()->clear(true);
    // With an empty list a commit would normally delete the stored types; the inherited type 7119
    // keeps its item.
    h->CommitTo();
    EXPECT_EQ(Stored(t, 7119), walls[0]);
}

// A commit stores each splitter type only where it would store something else: another store may name a stored item,
// and a write of equal faces makes every item anew.
TEST_F(MultiBladeTest, ACommitWithoutAnEditKeepsEveryStoredSplitterItem)
{
    // Collects the tags of the items rather than of their faces, since a rewrite of equal faces
    // shows only there. The result has ten lists, and that of a type is at type - 7119, so 7124 is
    // at index 5.
    auto tagsOf = [&] {
        std::vector<Tags> tags;
        for (int type = 7119; type <= 7128; ++type) {
            tags.emplace_back();
            for (const HOST_GeomItem& item : HOST_stored_geometry(s, type))
                tags.back().push_back(item.tag);
        }
        return tags;
    };
    const Tags a = Faces(2), blendA = Faces(1), b = Faces(1);
    Store(s, 7119, a);
    Store(s, 7124, blendA);
    Store(s, 7121, b);
    CB::MultiBladeSplittersGeometry* g = CB::MultiBladeSplittersGeometryFactory::Create(s);
    // The first commit renumbers and stores the items as written.
    EXPECT_EQ(f.journal_of([&] { g->CommitTo(); }),
              (Lines{"NCGEOM_delete_geom_of_type(S, 7119)", "NCGEOM_delete_geom_of_type(S, 7124)",
                     "NCGEOM_delete_geom_of_type(S, 7121)", "NCGEOM_write_camgeom_list_wo_app(S, 7119, 2)",
                     "NCGEOM_write_camgeom_list_wo_app(S, 7124, 1)", "NCGEOM_write_camgeom_list_wo_app(S, 7120, 1)"}));
    // Taken after the first commit, because that one replaced the items and the original tags are
    // no longer a useful baseline.
    std::vector<Tags> stored = tagsOf();
    EXPECT_EQ(f.journal_of([&] { g->CommitTo(); }), Lines{});
    EXPECT_EQ(tagsOf(), stored);

    // An edit of the second splitter rewrites its type alone.
    SplitterAt(g, 1)->SetWallFacesElement(1, HOST_create_point(7, 7, 7));
    // The second splitter had one wall and index 1 appended another, hence the count of 2 in the
    // write line. Types 7119 and 7124 do not appear.
    EXPECT_EQ(f.journal_of([&] { g->CommitTo(); }),
              (Lines{"NCGEOM_delete_geom_of_type(S, 7120)", "NCGEOM_write_camgeom_list_wo_app(S, 7120, 2)"}));
    EXPECT_EQ(Stored(s, 7120), WallsOf(SplitterAt(g, 1)));
    std::vector<Tags> now = tagsOf();
    EXPECT_EQ(now[7119 - 7119], stored[7119 - 7119]);
    EXPECT_EQ(now[7124 - 7119], stored[7124 - 7119]);
    // Type 7120 has new items now, so the baseline moves on to them.
    stored = now;

    // A stored item with a machining attribute is not what a write stores: the type is written anew.
    const double tolerances[2] = {0.1, 0.2};
    // Attaches the tolerances to the item and leaves its face alone, so a comparison of faces by
    // itself would miss the difference.
    MGAP_write_tolerances(stored[7124 - 7119][0], tolerances);
    EXPECT_EQ(f.journal_of([&] { g->CommitTo(); }),
              (Lines{"NCGEOM_delete_geom_of_type(S, 7124)", "NCGEOM_write_camgeom_list_wo_app(S, 7124, 1)"}));
    EXPECT_EQ(Stored(s, 7124), blendA);

    // An emptied list takes every type out.
    g->GetSplitterList()->clear(true);
    EXPECT_EQ(f.journal_of([&] { g->CommitTo(); }),
              (Lines{"NCGEOM_delete_geom_of_type(S, 7119)", "NCGEOM_delete_geom_of_type(S, 7124)",
                     "NCGEOM_delete_geom_of_type(S, 7120)"}));
    // Nothing is stored any more, so a further commit has no type to delete and stays silent.
    EXPECT_EQ(f.journal_of([&] { g->CommitTo(); }), Lines{});
}

TEST_F(MultiBladeTest, PreselectionProposesTheCoresBlendFacesOnlyWithPartHubAndWalls)
{
    const Tags hubFaces = Faces(2), bladeFaces = Faces(1), part = Faces(1), blends = Faces(3);
    Store(s, 7097, hubFaces);
    Store(s, 7099, bladeFaces);
    // These two values must arrive in the recorded blend call below, 0.02 as the distance
    // tolerance and 0.5 as the angle tolerance.
    s->set_real_value(269, 0.02);
    s->set_double(268, 0.5);
    CB::MultiBladeBaseGeometry* hub = CB::MultiBladeBaseGeometryFactory::Create(s, 7097);
    CB::MultiBladeBaseGeometry* blade = CB::MultiBladeBaseGeometryFactory::Create(s, 7099);
    CB::MultiBladeBladeBlendGeometry* blend = CB::MultiBladeBladeBlendGeometryFactory::Create(s, blade, hub);
    HOST_script_build_blend(0, blends);

    // Without part geometry: false, outputs untouched, no pool left.
    const int poolsBefore = HOST_cmem_pools_alive();
    int count = -7;
    // A recognisable address that is neither null nor a face array. It is compared but never
    // dereferenced, and shows that a failed call left the pointer alone.
    tag_t* faces = reinterpret_cast<tag_t*>(&count);
    EXPECT_FALSE(blend->PreselectAction(&count, &faces));
    EXPECT_EQ(count, -7);
    EXPECT_EQ(faces, reinterpret_cast<tag_t*>(&count));
    EXPECT_TRUE(HOST_build_blend_calls().empty());
    // The missing part geometry is noticed before a pool is made, so there is none to clean up.
    EXPECT_EQ(HOST_cmem_pools_made("Selection Geometry Preselect"), 0);
    const int pools = HOST_cmem_pools_alive();
    EXPECT_EQ(pools, poolsBefore);

    Store(s, 3000, part);
    ASSERT_TRUE(blend->PreselectAction(&count, &faces));
    EXPECT_EQ(Tags(faces, faces + count), blends);
    // The array belongs to the caller after a successful call and has to be freed with SM_free.
    SM_free(faces);
    // Exactly one call: the attempt without part geometry did not reach the core.
    ASSERT_EQ(HOST_build_blend_calls().size(), 1u);
    const HOST_BlendCall call = HOST_build_blend_calls()[0];
    EXPECT_EQ(call.part, part);
    // The hub's faces are the base and the blade's faces the walls. Swapping the two builders at
    // creation would swap these lists.
    EXPECT_EQ(call.base, hubFaces);
    EXPECT_EQ(call.between, Tags{});
    EXPECT_EQ(call.walls, bladeFaces);
    EXPECT_DOUBLE_EQ(call.distanceTolerance, 0.02);
    EXPECT_DOUBLE_EQ(call.angleTolerance, 0.5);
    EXPECT_EQ(call.results, 8);
    EXPECT_EQ(HOST_cmem_pools_made("Selection Geometry Preselect"), 1);
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);

    // No blend found, or no blade faces: false.
    HOST_script_build_blend(0, {});
    // Reset because the successful call above stored 3 here.
    count = -7;
    EXPECT_FALSE(blend->PreselectAction(&count, &faces));
    EXPECT_EQ(count, -7);
    // The count goes up this time, since the core had to be asked before it was known that there
    // is no blend; the pool is still released on this way out.
    EXPECT_EQ(HOST_cmem_pools_made("Selection Geometry Preselect"), 2);
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    blade->SetSelectionTagCount(0);
    // The script offers blends again, so the false below comes from the missing blade faces and
    // not from an empty answer.
    HOST_script_build_blend(0, blends);
    EXPECT_FALSE(blend->PreselectAction(&count, &faces));

    // A splitter proposes between the owner's hub and its walls.
    CB::MultiBladeSplittersGeometry* owner = CB::MultiBladeSplittersGeometryFactory::Create(s);
    tag_t wall = bladeFaces[0];
    CB::Splitter* splitter = CB::SplitterFactory::Create(owner, &wall, 1, nullptr, 0);
    EXPECT_FALSE(splitter->PreselectBlends(&count, &faces)); // no hub yet
    owner->SetHubBuilder(hub);
    ASSERT_TRUE(splitter->PreselectBlends(&count, &faces));
    EXPECT_EQ(Tags(faces, faces + count), blends);
    SM_free(faces);
    // One pool for two calls: the attempt without a hub returned before making any.
    EXPECT_EQ(HOST_cmem_pools_made("Splitter Blend Preselect"), 1);
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
}

class MultiBladeGroupTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    // Depends on f being declared first, as it is created from the fixture.
    NCGRP* g = f.geometry("MB");
};

TEST_F(MultiBladeGroupTest, ValidationChecksTheAxisThenTheBlades)
{
    const tag_t vector = HOST_create_point(0, 0, 1), point = HOST_create_point(0, 0, 0);
    // Axis type 1 needs a vector and then a point, and the number of blades is checked last. The
    // last case lacks all three and reports the vector, 3779228. Axis type 0 needs neither tag, so
    // a null pair passes with one blade.
    const struct {
        int axis;
        tag_t vector, point;
        int blades;
        int expected;
    } cases[] = {
        {1, NULL_TAG, NULL_TAG, 5, 3779228}, {1, NULL_TAG, point, 5, 3779228}, {1, vector, NULL_TAG, 5, 3779229},
        {1, vector, point, 5, 0},            {0, NULL_TAG, NULL_TAG, 5, 0},    {1, vector, point, 0, 3779204},
        {0, NULL_TAG, NULL_TAG, 1, 0},       {1, NULL_TAG, NULL_TAG, 0, 3779228},
    };
    for (const auto& c : cases) {
        // Has to be set before the creation, which reads the number of blades from the group.
        g->set_int(7102, c.blades);
        CB::MultiBladeGeomBuilder* b = CB::MultiBladeGeomBuilderFactory::Create(g);
        b->SetAxisOfRotation(static_cast<JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types>(c.axis));
        b->SetAxisVector(c.vector);
        b->SetAxisPoint(c.point);
        EXPECT_EQ(b->validate_nothrow(), c.expected) << c.axis << " " << c.blades;
        b->destroy();
    }
    // Without the number of blades there is nothing to check.
    mtest::Fixture::not_applicable(g, {7102});
    // Axis type 0 keeps the axis checks from failing, so the result below depends on the blades
    // alone.
    g->set_int(7108, 0);
    CB::MultiBladeGeomBuilder* b = CB::MultiBladeGeomBuilderFactory::Create(g);
    // The builder for the number exists only when item 7102 applies, so callers have to test the
    // pointer before using it.
    EXPECT_EQ(b->GetNumberOfBlades(), nullptr);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_NE(b->commit(), NULL_TAG);
}

TEST_F(MultiBladeGroupTest, CreationReadsAndCommitWritesTheApplicableItems)
{
    const tag_t vector = HOST_create_point(0, 0, 1), point = HOST_create_point(1, 2, 3);
    g->set_int(7108, 1);
    g->set_tag(7109, vector);
    g->set_tag(7110, point);
    g->set_int(7102, 7);
    CB::MultiBladeGeomBuilder* b = CB::MultiBladeGeomBuilderFactory::Create(g);
    EXPECT_EQ(b->GetAxisOfRotation(), 1);
    EXPECT_EQ(b->GetAxisVector(), vector);
    EXPECT_EQ(b->GetAxisPoint(), point);
    // An assertion, because the next line dereferences the pointer.
    ASSERT_NE(b->GetNumberOfBlades(), nullptr);
    EXPECT_EQ(b->GetNumberOfBlades()->GetValue(), 7);

    // Undo brings back what the setters changed.
    const std::string before = ctest::Attributes(b);
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetAxisOfRotation(static_cast<JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types>(0));
    b->SetAxisVector(NULL_TAG);
    b->SetAxisPoint(vector);
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);

    // Another tag than the stored point, so that the commit has a visible effect; the axis type
    // and vector keep the values read at creation.
    b->SetAxisPoint(vector);
    b->GetNumberOfBlades()->SetValue(9);
    b->commit();
    EXPECT_EQ(g->ask_int(7108), 1);
    EXPECT_EQ(g->ask_tag(7109), vector);
    EXPECT_EQ(g->ask_tag(7110), vector);
    EXPECT_EQ(g->ask_int(7102), 9);

    // A failing validation writes nothing.
    b->SetAxisPoint(NULL_TAG);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3779229);
    // Still the point of the previous commit, so the validation ran before item 7110 was touched.
    EXPECT_EQ(g->ask_tag(7110), vector);

    // Items that do not apply are neither read nor written.
    mtest::Fixture::not_applicable(g, {7108, 7109, 7110});
    CB::MultiBladeGeomBuilder* c = CB::MultiBladeGeomBuilderFactory::Create(g);
    EXPECT_EQ(c->GetAxisVector(), NULL_TAG);
    // The vector was not read and is null, so axis type 1 would fail validation; type 0 lets the
    // commit go through to its writes.
    c->SetAxisOfRotation(static_cast<JA_MULTI_BLADE_GEOM_BUILDER_part_axis_of_rotation_types>(0));
    const Lines lines = f.journal_of([&] { c->commit(); });
    // Searches for the argument text and not for one function name, so any journalled call on
    // these items of the group is caught.
    for (const std::string& line : lines)
        for (const char* item : {"(MB, 7108", "(MB, 7109", "(MB, 7110"})
            EXPECT_EQ(line.find(item), std::string::npos) << line;
}

} // namespace
