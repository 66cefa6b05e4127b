// Per-member values of a smart collector: entries, lookup, pruning against the collector.
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "framework/CamBuilder_MemberDataList.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/part.hpp"
#include "ostrane/collector.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Checks a list that keeps one value object per member of a collector. The fixture makes five
// entities and a collector holding them; full() binds a new list to that collector and gives it an
// entry per entity, and entities() reads the entries back in order. Tests then change the
// collector's members, the list or the entry objects and call EvaluateMemberList, which brings the
// entries in line with the collector. Results are judged by entry order, by whether old tags still
// resolve, and by live object and memory counts, so a count has to be taken after the setup it
// should leave out.
class MemberData : public ::testing::Test {
protected:
    // Any live object stands for a member entity.
    static tag_t entity() { return HOST_create_part(0); }

    tag_t workPart = CONTEXT_ask_work_part(); // made before any count is taken
    std::vector<tag_t> e = {entity(), entity(), entity(), entity(), entity()};
    // Has to stay below e: members are initialised in declaration order, and the collector is made
    // from those entities.
    SC_collector* collector = HOST_create_collector(e);

    // A list with an entry for every member, in member order.
    CB::MemberDataList* full()
    {
        CB::MemberDataList* list = CB::MemberDataListFactory::Create(collector->GetObjectTag());
        for (tag_t t : e)
            list->GetOrCreateMemberData(t);
        return list;
    }

    // The array belongs to the caller and goes back through SM_free; the entries it points to stay
    // with the list. An empty list gives a null array and count 0, so the loop is skipped and the
    // result is an empty vector.
    static std::vector<tag_t> entities(CB::MemberDataList* list)
    {
        int count = -1;
        CB::SingleMemberData** entries = list->AskMemberDataArray(&count);
        std::vector<tag_t> out;
        for (int i = 0; i < count; ++i)
            out.push_back(entries[i]->GetAssociatedEntity());
        SM_free(entries);
        return out;
    }
};

TEST_F(MemberData, OnlyACollectorIsBound)
{
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorTag(0));
    // A live object that is not a collector is refused as well, so the check goes by kind and not
    // just by whether the tag resolves.
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorTag(e[0]));
    EXPECT_FALSE(CB::GEOMETRY__IsCollectorTag(123456));
    EXPECT_TRUE(CB::GEOMETRY__IsCollectorTag(collector->GetObjectTag()));

    EXPECT_EQ(CB::MemberDataListFactory::Create(collector->GetObjectTag())->GetAssociatedSc(), collector->GetObjectTag());
    // A tag of the wrong kind still yields a usable list, just one bound to nothing.
    EXPECT_EQ(CB::MemberDataListFactory::Create(e[0])->GetAssociatedSc(), NULL_TAG);
    // With no collector to take a part from, the list still lands in a part, the work part.
    CB::MemberDataList* unbound = CB::MemberDataListFactory::Create(0);
    EXPECT_EQ(unbound->GetAssociatedSc(), NULL_TAG);
    EXPECT_EQ(PART_ask_part_of_object_p(unbound)->GetObjectTag(), CONTEXT_ask_work_part());
}

TEST_F(MemberData, EntriesAreMadeOncePerEntityAndKeptInOrder)
{
    CB::MemberDataList* list = CB::MemberDataListFactory::Create(collector->GetObjectTag());
    // Starts at -1, which is no possible count, so the 0 expected below proves that the call wrote
    // it.
    int count = -1;
    EXPECT_EQ(list->AskMemberDataArray(&count), nullptr);
    EXPECT_EQ(count, 0);
    // Tag 0 never becomes an entry, neither when creating nor when looking up.
    EXPECT_EQ(list->GetOrCreateMemberData(0), nullptr);
    EXPECT_EQ(list->FindMemberData(0), nullptr);
    EXPECT_EQ(list->FindMemberData(e[2]), nullptr);

    // Made in the order e[2], e[0], against member order, so the last check can tell creation
    // order from member order.
    CB::SingleMemberData* third = list->GetOrCreateMemberData(e[2]);
    CB::SingleMemberData* first = list->GetOrCreateMemberData(e[0]);
    EXPECT_EQ(list->GetOrCreateMemberData(e[2]), third);
    EXPECT_EQ(list->FindMemberData(e[0]), first);
    EXPECT_EQ(entities(list), (std::vector<tag_t>{e[2], e[0]}));
}

// Members leave the collector; re-evaluating drops exactly their entries, with the bound collector or tag 0.
TEST_F(MemberData, PruningKeepsExactlyTheRemainingMembersInOrder)
{
    for (bool byTagZero : {false, true}) {
        SCOPED_TRACE(byTagZero ? "tag 0" : "the same collector");
        // The round before left only three members in the collector, so full membership is put
        // back first.
        collector->set_members(static_cast<int>(e.size()), e.data());
        CB::MemberDataList* list = full();
        // Tags are kept instead of pointers: after pruning the entries are gone, and a tag can
        // still be asked for safely, giving null.
        tag_t second = list->FindMemberData(e[1])->GetObjectTag();
        tag_t fourth = list->FindMemberData(e[3])->GetObjectTag();
        std::vector<tag_t> remaining = {e[0], e[2], e[4]};
        collector->set_members(3, remaining.data());
        // Counted after the collector has changed, so the difference below comes from pruning
        // alone: five entries become three, two objects fewer.
        int objects = HOST_live_object_count();

        list->EvaluateMemberList(byTagZero ? 0 : collector->GetObjectTag());

        EXPECT_EQ(entities(list), remaining);
        EXPECT_EQ(list->FindMemberData(e[1]), nullptr);
        EXPECT_EQ(list->FindMemberData(e[3]), nullptr);
        EXPECT_NE(list->FindMemberData(e[2]), nullptr);
        EXPECT_EQ(TAG_ask_pointer_of_tag(second), nullptr);
        EXPECT_EQ(TAG_ask_pointer_of_tag(fourth), nullptr);
        EXPECT_EQ(HOST_live_object_count(), objects - 2); // the map's copy is gone too
        // Passing tag 0 means the collector already bound; it does not unbind the list.
        EXPECT_EQ(list->GetAssociatedSc(), collector->GetObjectTag());
        list->cascade_destroy();
    }
}

TEST_F(MemberData, ReEvaluatingAnUnchangedCollectorChangesNothingAndLeavesNothingBehind)
{
    CB::MemberDataList* list = full();
    int objects = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    list->EvaluateMemberList(collector->GetObjectTag());
    // The helper frees the array it asks for, so calling it between the two memory readings does
    // not disturb them.
    EXPECT_EQ(entities(list), e);
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(MemberData, AMemberWhoseObjectIsGoneIsNoLongerAMember)
{
    CB::MemberDataList* list = full();
    // The collector is not told through set_members; the entity is simply deleted, and evaluation
    // must still drop its entry.
    OM_delete_object(TAG_ask_pointer_of_tag(e[1]));
    list->EvaluateMemberList(0);
    EXPECT_EQ(entities(list), (std::vector<tag_t>{e[0], e[2], e[3], e[4]}));
}

TEST_F(MemberData, ADifferentCollectorClearsEveryEntry)
{
    CB::MemberDataList* list = full();
    CB::SingleMemberData* entry = list->FindMemberData(e[0]);
    tag_t entryTag = entry->GetObjectTag();
    // Holds the same five members, so the entries go because the collector is another one and not
    // because membership differs.
    SC_collector* other = HOST_create_collector(e);
    list->EvaluateMemberList(other->GetObjectTag());
    EXPECT_EQ(entities(list), std::vector<tag_t>{});
    EXPECT_EQ(list->FindMemberData(e[0]), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(entryTag), nullptr);
    EXPECT_EQ(list->GetAssociatedSc(), other->GetObjectTag());

    // Without any collector nothing is pruned.
    CB::MemberDataList* unbound = CB::MemberDataListFactory::Create(0);
    // Neither tag 0 nor e[1], which is no collector, gives the list anything to prune against, so
    // the entry survives both calls.
    unbound->GetOrCreateMemberData(e[0]);
    unbound->EvaluateMemberList(0);
    unbound->EvaluateMemberList(e[1]);
    EXPECT_EQ(entities(unbound), (std::vector<tag_t>{e[0]}));
}

TEST_F(MemberData, RemoveAndClear)
{
    CB::MemberDataList* list = full();
    EXPECT_TRUE(list->RemoveMemberData(e[2]));
    // The second removal finds nothing and answers false, as tag 0 does.
    EXPECT_FALSE(list->RemoveMemberData(e[2]));
    EXPECT_FALSE(list->RemoveMemberData(0));
    EXPECT_EQ(entities(list), (std::vector<tag_t>{e[0], e[1], e[3], e[4]}));
    // A removed entity can come back, at the end.
    list->GetOrCreateMemberData(e[2]);
    EXPECT_EQ(entities(list), (std::vector<tag_t>{e[0], e[1], e[3], e[4], e[2]}));

    // Four entries were left and e[2] came back, so clearing deletes five objects and nothing
    // besides them.
    int objects = HOST_live_object_count();
    list->ClearMemberData();
    EXPECT_EQ(HOST_live_object_count(), objects - 5);
    EXPECT_EQ(entities(list), std::vector<tag_t>{});
    for (tag_t t : e)
        EXPECT_EQ(list->FindMemberData(t), nullptr);
}

TEST_F(MemberData, PruningUndoesToTheMark)
{
    CB::MemberDataList* list = full();
    // Set before the mark, so the undo must bring back the entry's value and not only the entry.
    list->FindMemberData(e[1])->SetMaterialSide(2);
    int status = 0;
    UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "prune", &status);
    std::vector<tag_t> remaining = {e[0], e[4]};
    collector->set_members(2, remaining.data());
    list->EvaluateMemberList(0);
    ASSERT_EQ(entities(list), remaining);
    UNDO_PYX_undo_to_mark(mark, nullptr);
    EXPECT_EQ(entities(list), e);
    int side = 0;
    ASSERT_NE(list->FindMemberData(e[1]), nullptr);
    EXPECT_EQ(list->FindMemberData(e[1])->AskMaterialSide(&side), 1);
    EXPECT_EQ(side, 2);
}

TEST_F(MemberData, AnEntryLostBehindTheMapsBackIsReportedAndTheRestPruned)
{
    CB::MemberDataList* list = full();
    // Deletes the entry object directly instead of through RemoveMemberData, so the list gets no
    // chance to drop it from its map.
    OM_delete_object(list->FindMemberData(e[1]));
    std::vector<tag_t> remaining = {e[0], e[2]};
    collector->set_members(2, remaining.data());
    MACH__checking_level = 1;
    list->EvaluateMemberList(0);
    // One report for the lost entry; e[3] and e[4], which leave the collector in the normal way,
    // are pruned without any.
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].file, "CamBuilder_MemberDataList");
    EXPECT_EQ(HOST_assertions()[0].text, "0\nVORN::CamBuilder::MemberDataList::EvaluateMemberList");
    EXPECT_EQ(entities(list), remaining);
}

TEST_F(MemberData, MaterialSide)
{
    struct Case {
        int set;
        int status;
        int side; // what AskMaterialSide leaves in its argument, which starts at -7
    };
    // Only 1 and 2 are kept. For 3, 0 and -1 the status is 0 and the argument keeps its -7.
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {3, 0, -7}, {0, 0, -7}, {-1, 0, -7}};
    CB::MemberDataList* list = full();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        CB::SingleMemberData* entry = list->FindMemberData(e[0]);
        // A valid side goes in first to show that a bad value clears it: were 3 merely ignored,
        // the status would be 1 and the side 2.
        entry->SetMaterialSide(2);
        entry->SetMaterialSide(c.set);
        int side = -7;
        EXPECT_EQ(entry->AskMaterialSide(&side), c.status);
        EXPECT_EQ(side, c.side);
        // The argument may be null when only the status is wanted.
        EXPECT_EQ(entry->AskMaterialSide(nullptr), c.status);
    }
    CB::SingleMemberData* entry = list->FindMemberData(e[1]);
    EXPECT_EQ(entry->AskMaterialSide(nullptr), 0);
    entry->SetMaterialSide(1);
    entry->ClearMaterialSide();
    EXPECT_EQ(entry->AskMaterialSide(nullptr), 0);
}

TEST_F(MemberData, EntriesAndMapGoWithTheList)
{
    // Taken before full() runs, so the list, its entries and its map must all be gone for the
    // numbers to match.
    int objects = HOST_live_object_count();
    long memory = HOST_memory_outstanding();
    full()->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), objects);
    EXPECT_EQ(HOST_memory_outstanding(), memory);
}

TEST_F(MemberData, Registration)
{
    struct Case {
        int classId;
        const char* name;
    };
    for (const Case& c : {Case{CB::MemberDataListClassId, "VORN::CamBuilder::MemberDataList"},
                          Case{CB::SingleMemberDataClassId, "VORN::CamBuilder::SingleMemberData"}}) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(c.classId, &info));
        EXPECT_EQ(info.name, c.name);
        EXPECT_EQ(info.schema, c.name);
        EXPECT_EQ(info.parent, "VORN::OM::TaggedObject");
        EXPECT_EQ(info.attributeCount, 3);
    }
}

} // namespace
