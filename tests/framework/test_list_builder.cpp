// List builder: tag-list items read and written at once, commit only validates.
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_CamListBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;

constexpr int kList = 7990; // a tag-list item of the test's own

// Each test gets a fresh instance: a builder bound to tool T, with two more tools that serve only
// as valid tags to put in the list.
struct ListBuilder : ::testing::Test {
    Fixture f;
    CUTTER* tool = nullptr;
    CB::CamListBuilder* b = nullptr;
    tag_t a = NULL_TAG, c = NULL_TAG;

    void SetUp() override
    {
        HOST_define_item(kList, PARAM_TYPE_TAG_ARRAY, false);
        tool = f.tool("T");
        a = f.tool("A")->GetObjectTag();
        c = f.tool("C")->GetObjectTag();
        b = CB::CamListBuilderFactory::Create(tool);
    }
};

TEST_F(ListBuilder, WritesReachTheParamAtOnceAndCommitOnlyValidates)
{
    tag_t tags[] = {a, c};
    Fixture::start_journal();
    b->SetDataObjects(kList, 2, tags);
    EXPECT_EQ(tool->ask_tag_array_count(kList), 2);
    EXPECT_EQ(b->GetDataObjectCount(kList), 2);
    EXPECT_EQ(b->GetFirstDataObject(kList), a);

    int count = -1;
    unsigned* objects = nullptr;
    // The baseline is read before the call, so the array handed back counts as outstanding until
    // the caller releases it with SM_free.
    long outstanding = HOST_memory_outstanding();
    b->GetDataObjects(kList, &count, &objects);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(objects[0], a);
    EXPECT_EQ(objects[1], c);
    SM_free(objects);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding);

    EXPECT_EQ(Fixture::journal_lines().size(), 1u); // the one write
    // The journal is not restarted before the next check, which relies on the read above having
    // taken out the line of the write.
    EXPECT_EQ(b->commit(), tool->GetObjectTag());
    EXPECT_TRUE(Fixture::journal_lines().empty());
}

TEST_F(ListBuilder, CannotEmptyAList)
{
    tag_t tags[] = {a};
    b->SetDataObjects(kList, 1, tags);
    // Started after the one-element write, so that only the calls with counts 0 and -1 could add
    // lines. Both leave the list at one entry.
    Fixture::start_journal();
    b->SetDataObjects(kList, 0, tags);
    b->SetDataObjects(kList, -1, tags);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    EXPECT_EQ(b->GetDataObjectCount(kList), 1);
}

// A tag naming no object is refused before the item changes; one the item already holds may be written back.
TEST_F(ListBuilder, RefusesATagNamingNoObjectUnlessTheItemHoldsIt)
{
    CUTTER* gone = f.tool("GONE");
    const tag_t goneTag = gone->GetObjectTag();
    tag_t tags[] = {a, goneTag};
    b->SetDataObjects(kList, 2, tags);
    // The destroy leaves goneTag in slot 1 of the list although it no longer resolves to an
    // object.
    gone->cascade_destroy();
    ASSERT_EQ(TAG_ask_pointer_of_tag(goneTag), nullptr);

    // Reads the item through the PARAM functions, not the builder, so the checks do not depend on
    // the code under test.
    auto held = [&] {
        std::vector<tag_t> out(static_cast<std::size_t>(tool->ask_tag_array_count(kList)));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = PARAM_ask_tag_vla_nth(tool, kList, static_cast<int>(i));
        return out;
    };

    // The valid tag comes first: a write that checked tags one by one would already have replaced
    // a in slot 0 before failing on 987654.
    tag_t naming[] = {c, 987654};
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetDataObjects(kList, 2, naming); }), 580105);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    EXPECT_EQ(held(), (std::vector<tag_t>{a, goneTag}));

    // goneTag moves from slot 1 to slot 0, so it is accepted for being in the list, whatever its
    // position.
    tag_t back[] = {goneTag, c};
    b->SetDataObjects(kList, 2, back);
    EXPECT_EQ(held(), (std::vector<tag_t>{goneTag, c}));
}

TEST_F(ListBuilder, AnEmptyItemGivesNothing)
{
    int count = -1;
    // A non-null start value, never dereferenced, shows that the call itself sets the pointer to
    // null.
    unsigned* objects = reinterpret_cast<unsigned*>(&count);
    long outstanding = HOST_memory_outstanding();
    b->GetDataObjects(kList, &count, &objects);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(objects, nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding);
    EXPECT_EQ(b->GetFirstDataObject(kList), NULL_TAG);
    EXPECT_EQ(b->GetDataObjectCount(kList), 0);
}

TEST_F(ListBuilder, NullParamRaisesMinusOne)
{
    // Counted before Create, so a builder left behind by the failed call would show up as a
    // difference.
    int live = HOST_live_object_count();
    try {
        CB::CamListBuilderFactory::Create(nullptr);
        ADD_FAILURE() << "no error";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), -1);
        EXPECT_EQ(e.Message(), "CamListBuilder class received no PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_CamListBuilder");
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST(ListBuilderUnbound, ValidationWantsAParamAndTheListsAreEmpty)
{
    Fixture f;
    // Creating the object directly bypasses the factory's null check and yields a builder with no
    // PARAM.
    auto* b = static_cast<CB::CamListBuilder*>(
        VORN::OM::ObjectFactory::CreateObject(CB::CamListBuilderClassId, 1, nullptr));
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    try {
        b->commit();
        ADD_FAILURE() << "no error";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775002);
    }
    // With validation skipped commit no longer raises, and with no PARAM to name it returns
    // NULL_TAG.
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(b->commit(), NULL_TAG);
    tag_t tags[] = {1};
    // Without a PARAM the write is dropped without an error, and the reads below report an empty
    // list.
    b->SetDataObjects(kList, 1, tags);
    EXPECT_EQ(b->GetDataObjectCount(kList), 0);
    EXPECT_EQ(b->GetFirstDataObject(kList), NULL_TAG);
}

} // namespace
