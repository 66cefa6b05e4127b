// The inner loops of a row's faces: sets made from the hole lists, kept in line with the faces, and their flags
// written back.
#include "geometry/CamBuilder_CustomLoops.hpp"

#include "corvane/geomlist.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_CustomLoopSet.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "ostrane/collector.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

// Faces of one body with their inner loops: F1 two (L1, L2), F2 none, F3 one (L3), F4 one (L4).
struct Faces : mtest::Fixture {
    static constexpr tag_t L1 = 901, L2 = 902, L3 = 903, L4 = 904;
    tag_t body = HOST_create_body();
    tag_t f1 = HOST_add_face(body), f2 = HOST_add_face(body), f3 = HOST_add_face(body), f4 = HOST_add_face(body);
    CMEM_pool_t pool = CMEM_private_create_pool(8, "custom loops test");
    CB::CustomLoops* loops = CB::CustomLoopsFactory::Create(PART_ask_part_of_object_p(nullptr));

    Faces()
    {
        HOST_set_face_loops(f1, {{L1, 801}, {L2, 802}});
        HOST_set_face_loops(f3, {{L3, 803}});
        HOST_set_face_loops(f4, {{L4, 804}});
        loops->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    }
    ~Faces() { CMEM_private_delete_pool(pool); }

    // A list of items of the entities, each with its hole list or item-data list as the core makes them.
    RING_header_s* list(std::vector<tag_t> entities)
    {
        RING_header_s* l = CAMGEOM_create_list_in_pool(pool, pool);
        for (tag_t e : entities)
            EXPECT_EQ(CAMGEOM_init_item(l, CAMGEOM_create_item(l), e, 0.01, CAMGEOM_HOLES_listed, MATERIAL_SIDE_1), 1);
        return l;
    }
    void update(std::vector<tag_t> faces)
    {
        loops->UpdateLoopSets(faces.data(), static_cast<int>(faces.size()), list(faces));
    }
    std::vector<CB::CustomLoopSet*> sets() const
    {
        std::vector<CB::CustomLoopSet*> out;
        UICOMPJA_list* l = loops->GetLoopsList();
        for (int i = 0; i < l->count(); ++i)
            out.push_back(static_cast<CB::CustomLoopSet*>(l->element(i)));
        return out;
    }
    // "face loop ignored: label" per set.
    std::vector<std::string> described() const
    {
        std::vector<std::string> out;
        for (CB::CustomLoopSet* s : sets())
            out.push_back(std::to_string(s->GetFaceTag() == f1 ? 1 : s->GetFaceTag() == f3 ? 3 : s->GetFaceTag() == f4 ? 4 : 0) +
                          " " + std::to_string(s->GetLoopTag()) + " " + std::to_string(s->IsIgnored()) + ": " +
                          s->GetInformation().GetText());
        return out;
    }
};

std::vector<CB::CustomLoopSet*> Live()
{
    std::vector<CB::CustomLoopSet*> out;
    for (VORN::OM::Object* o : HOST_live_objects(CB::CustomLoopSetClassId))
        out.push_back(static_cast<CB::CustomLoopSet*>(o));
    return out;
}

TEST(CustomLoopSet, LabelTagsAndJournalName)
{
    Faces f;
    CB::CustomLoopSet* s = CB::CustomLoopSetFactory::Create(PART_ask_part_of_object_p(nullptr), f.f1, Faces::L1, true);
    EXPECT_EQ(s->GetFaceTag(), f.f1);
    EXPECT_EQ(s->GetLoopTag(), Faces::L1);
    EXPECT_TRUE(s->IsIgnored());
    s->SetInformation(3, 12);
    EXPECT_STREQ(s->GetInformation().GetText(), "Face 3, Loop 12");
    s->SetSurfEdgeTag(0xfffffff0u);
    EXPECT_EQ(s->GetSurfEdgeTag(), 0xfffffff0u);
    std::unique_ptr<char, void (*)(void*)> name(s->ask_journal_class_name(), SM_free);
    EXPECT_STREQ(name.get(), "CAM.CustomLoopSet");
    name.reset(f.loops->ask_journal_class_name());
    EXPECT_STREQ(name.get(), "CAM.CustomLoops");
    // A face that names nothing is refused.
    EXPECT_EQ(mtest::ErrorNumber([&] { s->SetFaceTag(0x7fffff); }), 580105);
}

TEST(CustomLoops, FacesWithLoopsAreNumberedInOrder)
{
    Faces f;
    EXPECT_FALSE(f.loops->HasLoopSet());
    f.update({f.f1, f.f2, f.f3});
    EXPECT_TRUE(f.loops->HasLoopSet());
    // F2 has no loops and takes no face number.
    EXPECT_EQ(f.described(), (std::vector<std::string>{"1 901 0: Face 1, Loop 1", "1 902 0: Face 1, Loop 2",
                                                        "3 903 0: Face 2, Loop 1"}));
    EXPECT_EQ(f.sets()[0]->GetSurfEdgeTag(), 801u);
    EXPECT_EQ(f.sets()[2]->GetSurfEdgeTag(), 803u);
    EXPECT_TRUE(f.sets()[0]->ParentHasObservers());
    EXPECT_EQ(f.loops->GetIgnoreLoopsStatus(), CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
}

TEST(CustomLoops, ReorderedFacesKeepTheirSetsAndFlags)
{
    Faces f;
    f.update({f.f1, f.f2, f.f3});
    std::vector<CB::CustomLoopSet*> before = f.sets();
    before[1]->SetIgnored(true);
    before[2]->SetIgnored(true);
    f.update({f.f3, f.f1});
    EXPECT_EQ(f.sets(), (std::vector<CB::CustomLoopSet*>{before[2], before[0], before[1]}));
    EXPECT_EQ(f.described(), (std::vector<std::string>{"3 903 1: Face 1, Loop 1", "1 901 0: Face 2, Loop 1",
                                                        "1 902 1: Face 2, Loop 2"}));
    EXPECT_TRUE(HOST_notes().empty());
}

// Loops of a face put before the others push their sets on: they are found again all the same, flags and all.
TEST(CustomLoops, NewLoopsBeforeKeepTheSetsAfter)
{
    Faces f;
    f.update({f.f1, f.f3});
    std::vector<CB::CustomLoopSet*> before = f.sets();
    before[1]->SetIgnored(true);
    before[2]->SetIgnored(true);
    f.update({f.f4, f.f1, f.f3});
    std::vector<CB::CustomLoopSet*> after = f.sets();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(std::vector<CB::CustomLoopSet*>(after.begin() + 1, after.end()), before);
    EXPECT_EQ(f.described(), (std::vector<std::string>{"4 904 0: Face 1, Loop 1", "1 901 0: Face 2, Loop 1",
                                                        "1 902 1: Face 2, Loop 2", "3 903 1: Face 3, Loop 1"}));
    EXPECT_EQ(Live().size(), 4u);
}

TEST(CustomLoops, NoFaceWithLoopsLeftEmptiesTheListAndTheStatus)
{
    Faces f;
    f.update({f.f1, f.f3});
    f.update({f.f2});
    EXPECT_FALSE(f.loops->HasLoopSet());
    EXPECT_EQ(f.loops->GetLoopsList()->count(), 0);
    EXPECT_EQ(f.loops->GetIgnoreLoopsStatus(), CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE);
    EXPECT_TRUE(Live().empty());

    // Fewer loops: the sets of the loops gone go.
    f.loops->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    f.update({f.f1, f.f3});
    f.update({f.f3});
    EXPECT_EQ(f.described(), std::vector<std::string>{"3 903 0: Face 1, Loop 1"});
    EXPECT_EQ(Live().size(), 1u);
    // No list changes nothing; a face the list does not hold has no loops.
    std::vector<tag_t> faces = {f.f1};
    f.loops->UpdateLoopSets(faces.data(), 1, nullptr);
    EXPECT_EQ(Live().size(), 1u);
    EXPECT_EQ(f.loops->GetIgnoreLoopsStatus(), CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    f.loops->UpdateLoopSets(faces.data(), 1, f.list({f.f3}));
    EXPECT_EQ(f.loops->GetIgnoreLoopsStatus(), CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE);
    EXPECT_EQ(Live().size(), 0u);
}

// A loop found under another face than its set's: the set takes the face, and it is noted.
TEST(CustomLoops, LoopFoundUnderAnotherFaceIsRetargeted)
{
    Faces f;
    f.update({f.f1, f.f3});
    CB::CustomLoopSet* moved = f.sets()[2];
    HOST_set_face_loops(f.f4, {{Faces::L3, 805}});
    f.update({f.f4});
    EXPECT_EQ(f.sets(), std::vector<CB::CustomLoopSet*>{moved});
    EXPECT_EQ(moved->GetFaceTag(), f.f4);
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "CustomLoops::FindLoopSetFromTags: loop 903 matched but face " +
                                        std::to_string(f.f4) + " not matched\n");
    EXPECT_EQ(HOST_notes()[0].file, "CamBuilder_CustomLoops");
}

// Item data of a collector of the faces: sets with the flags of the hole items, for the listed loops only.
TEST(CustomLoops, SetsFromItemData)
{
    Faces f;
    tag_t collector = HOST_create_collector({f.f1, f.f2, f.f3})->GetObjectTag();
    RING_header_s* l = f.list({collector});
    RING_header_s* itemData = CAMGEOM_ask_itemdatalist(l->first);
    ASSERT_NE(itemData, nullptr);
    static_cast<CAMGEOM_hole_s*>(static_cast<CAMGEOM_itemdata_s*>(itemData->first->data)->holes->last->data)->ignored =
        1;
    for (auto status : {CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE, CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL}) {
        f.loops->SetIgnoreLoopsStatus(status);
        f.loops->CreateLoopSetsFromItemDataList(itemData);
        EXPECT_FALSE(f.loops->HasLoopSet());
    }
    f.loops->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    f.loops->CreateLoopSetsFromItemDataList(nullptr);
    EXPECT_FALSE(f.loops->HasLoopSet());
    f.loops->CreateLoopSetsFromItemDataList(itemData);
    EXPECT_EQ(f.described(), (std::vector<std::string>{"1 901 0: Face 1, Loop 1", "1 902 1: Face 1, Loop 2",
                                                        "3 903 0: Face 2, Loop 1"}));
    // Made again, in place of the sets there were.
    f.loops->CreateLoopSetsFromItemDataList(itemData);
    EXPECT_EQ(Live().size(), 3u);
}

// The flags go back into the hole lists: by loop tag into a hole list, and into the hole lists of a collector's
// entries, a hole item made for a loop that has none.
TEST(CustomLoops, FlagsWrittenBack)
{
    Faces f;
    f.loops->MapToHoleList(nullptr);
    tag_t collector = HOST_create_collector({f.f1, f.f3})->GetObjectTag();
    RING_header_s* l = f.list({f.f1, collector});
    RING_header_s* holes = CAMGEOM_ask_item_holelist(l->first);
    // No sets yet: nothing.
    f.loops->MapToHoleList(holes);
    f.loops->StoreLoopSetsToItemDataList(CAMGEOM_ask_itemdatalist(l->last), l->last);

    f.update({f.f1, f.f3});
    std::vector<CB::CustomLoopSet*> sets = f.sets();
    sets[0]->SetIgnored(true);
    static_cast<CAMGEOM_hole_s*>(holes->last->data)->ignored = 1;
    f.loops->MapToHoleList(holes);
    EXPECT_EQ(static_cast<CAMGEOM_hole_s*>(holes->first->data)->ignored, 1);
    EXPECT_EQ(static_cast<CAMGEOM_hole_s*>(holes->last->data)->ignored, 0);

    sets[2]->SetIgnored(true);
    sets[2]->SetLoopTag(907);
    sets[2]->SetSurfEdgeTag(807);
    RING_header_s* itemData = CAMGEOM_ask_itemdatalist(l->last);
    f.loops->StoreLoopSetsToItemDataList(itemData, l->last);
    std::vector<std::string> written;
    for (RING_node_s* e = itemData->first; e; e = e->next)
        for (RING_node_s* h = static_cast<CAMGEOM_itemdata_s*>(e->data)->holes->first; h; h = h->next) {
            auto* hole = static_cast<CAMGEOM_hole_s*>(h->data);
            written.push_back(std::to_string(hole->loop) + " " + std::to_string(hole->surfEdge) + " " +
                              std::to_string(hole->ignored) + (hole->item == l->last ? " item" : " ?"));
        }
    EXPECT_EQ(written, (std::vector<std::string>{"901 801 1 item", "902 802 0 item", "903 803 0 item",
                                                  "907 807 1 item"}));
}

// What else a caller put in the list is taken out with the sets of loops gone, not destroyed: not even the loops
// themselves.
TEST(CustomLoops, OtherElementsAreTakenOutNotDestroyed)
{
    Faces f;
    f.update({f.f1});
    UICOMPJA_list* list = f.loops->GetLoopsList();
    CB::CustomLoops* other = CB::CustomLoopsFactory::Create(PART_ask_part_of_object_p(nullptr));
    list->append(f.loops);
    list->insert(0, other);
    f.update({f.f3});
    EXPECT_EQ(f.described(), std::vector<std::string>{"3 903 0: Face 1, Loop 1"});
    EXPECT_EQ(Live().size(), 1u);
    list->append(f.loops);
    f.update({f.f2});
    EXPECT_EQ(list->count(), 0);
    tag_t collector = HOST_create_collector({f.f1})->GetObjectTag();
    RING_header_s* l = f.list({collector});
    list->append(f.loops);
    f.loops->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    f.loops->CreateLoopSetsFromItemDataList(CAMGEOM_ask_itemdatalist(l->first));
    EXPECT_EQ(f.described(), (std::vector<std::string>{"1 901 0: Face 1, Loop 1", "1 902 0: Face 1, Loop 2"}));
    EXPECT_EQ(HOST_live_objects(CB::CustomLoopsClassId).size(), 2u);
}

// Its own list's notifications go on with the element the list reports; others go on as they come.
TEST(CustomLoops, NotificationsOfItsListReportTheElement)
{
    struct Probe : IGenericObserver {
        std::vector<void*> told;
        void Notify(void* data) override { told.push_back(data); }
    } probe;
    Faces f;
    f.loops->AddObserver(&probe);
    UICOMPJA_list* list = f.loops->GetLoopsList();
    list->AddObserver(f.loops);
    f.update({f.f1});
    std::vector<CB::CustomLoopSet*> sets = f.sets();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(probe.told, (std::vector<void*>{static_cast<VORN::OM::Object*>(sets[0]),
                                              static_cast<VORN::OM::Object*>(sets[1])}));
    probe.told.clear();
    list->swap(0, 1);
    f.loops->Notify(&probe);
    EXPECT_EQ(probe.told, (std::vector<void*>{static_cast<VORN::OM::Object*>(list), &probe}));
}

TEST(CustomLoops, EditsUndoAndNothingIsLeft)
{
    Faces f;
    f.update({f.f1});
    auto snapshot = [] {
        std::vector<std::string> out;
        for (tag_t t : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
                out.push_back(std::to_string(t) + " " + a.name + "=" + a.value);
        return out;
    };
    const std::vector<std::string> before = snapshot();
    UNDO_PYX_mark_t m = f.mark();
    CB::CustomLoopSet* s = f.sets()[0];
    s->SetIgnored(true);
    s->SetInformation(7, 8);
    s->SetLoopTag(77);
    s->SetSurfEdgeTag(78);
    s->SetFaceTag(f.f3);
    f.loops->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL);
    f.loops->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    f.update({f.f3, f.f4, f.f1});
    f.update({f.f2});
    f.undo_to(m);
    EXPECT_EQ(snapshot(), before);
    UNDO_PYX_delete_to_mark(m, nullptr);

    std::vector<tag_t> faces = {f.f1, f.f3};
    RING_header_s* l = f.list(faces);
    const int objects = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    CB::CustomLoops* other = CB::CustomLoopsFactory::Create(PART_ask_part_of_object_p(nullptr));
    other->SetIgnoreLoopsStatus(CB::JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED);
    other->UpdateLoopSets(faces.data(), 2, l);
    EXPECT_EQ(Live().size(), 2u + 3u);
    other->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

} // namespace
