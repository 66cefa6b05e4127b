// The holder sections of a milling tool: the list read from item 1062, sections made and changed at once, the list
// and the offset written at commit, the core's check answers as error numbers, and the holder-offset builders that
// a second InitData replaces.
#include "corvane/holder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_HolderSectionBuilder.hpp"
#include "kelmora/builder.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
constexpr int kSections = 1062;
// Results are compared with EXPECT_EQ, exactly, so the tests have to multiply by the very same
// doubles as the builder. A factor worked out another way may differ in its last bit and fail.
constexpr double kHolderSectionsToDegrees = 57.29577951308235;
constexpr double kHolderSectionsToRadians = 0.01745329251994328;

// Two lists have to be kept apart: Stored reads the tag array of the tool itself, and Listed asks
// the builder for its working list. They differ between an edit and the commit, and several tests
// compare the two.
class HolderSectionsTest : public ::testing::Test {
protected:
    Fixture f;
    CUTTER* tool = f.tool("T1");

    // A section in the core with these values (angle in radians).
    tag_t Section(double first, double second, double angle, double fourth)
    {
        // Makes the section for this tool but does not list it. A test passes the returned tag to
        // Store when the tool should have it.
        HOLDER* h = HOLDERFactory::object(tool->GetObjectTag());
        h->set_diameter(first);
        h->set_length(second);
        h->set_taper_angle(angle);
        h->set_corner_radius(fourth);
        return h->GetObjectTag();
    }
    void Store(const std::vector<tag_t>& tags)
    {
        // An empty vector is passed as a null pointer with count 0, since what data() returns for
        // one is not fixed.
        tool->set_tag_array(kSections, static_cast<int>(tags.size()), tags.empty() ? nullptr : tags.data());
    }
    std::vector<tag_t> Stored() const
    {
        std::vector<tag_t> tags(static_cast<std::size_t>(tool->ask_tag_array_count(kSections)));
        for (std::size_t i = 0; i < tags.size(); ++i)
            tags[i] = PARAM_ask_tag_vla_nth(tool, kSections, static_cast<int>(i));
        return tags;
    }
    static std::vector<tag_t> Listed(CB::HolderSectionBuilder* b)
    {
        std::vector<tag_t> tags;
        for (int i = 0; i < b->GetHolderSectionsNumber(); ++i)
            tags.push_back(b->GetSectionTag(i));
        return tags;
    }
};

// The null is refused before any object is made, which the live count confirms. The second half
// checks the registration and that the builder belongs to the part of its tool.
TEST_F(HolderSectionsTest, NullParamRaisesBeforeAnythingElse)
{
    const int live = HOST_live_object_count();
    auto e = mtest::Raised([] { CB::HolderSectionBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "HolderSectionBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_HolderSectionBuilder");
    EXPECT_EQ(HOST_live_object_count(), live);

    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    EXPECT_EQ(b->ask_owning_part(), PART_ask_part_of_object_p(tool));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.HolderSectionBuilder");
    SM_free(name);
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::HolderSectionBuilderClassId, &info));
    EXPECT_EQ(info.attributeCount, 3);
    EXPECT_EQ(info.flags, 4096);
    b->cascade_destroy();
}

// Follows one list through creation, changes, moves and deletion. Sections are objects in the core
// and change at once, while the array on the tool stays as it was until CommitTo.
TEST_F(HolderSectionsTest, SectionsAreMadeAndChangedAtOnce_TheListWaitsForCommit)
{
    const tag_t a = Section(10, 20, 0.5, 1);
    const tag_t c = Section(12, 30, 0, 0);
    Store({a, c});
    tool->set_real(1049, 2.5);
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    EXPECT_EQ(Listed(b), (std::vector<tag_t>{a, c}));
    EXPECT_EQ(b->GetTlHolderOffsetBuilder()->GetValue(), 2.5);
    double first = 0, second = 0, angle = 0, fourth = 0;
    ASSERT_TRUE(b->GetHolderSection(a, &first, &second, &angle, &fourth));
    EXPECT_EQ(first, 10);
    EXPECT_EQ(second, 20);
    // Stored in radians and shown in degrees: 0.5 comes out as about 28.65.
    EXPECT_EQ(angle, 0.5 * kHolderSectionsToDegrees);
    EXPECT_EQ(fourth, 1);
    // Each output may be left out, and the return value still tells whether the tag names a
    // section.
    EXPECT_TRUE(b->GetHolderSection(a, nullptr, nullptr, nullptr, nullptr));

    Fixture::start_journal();
    // Index 1 puts the new section before the one that was there, giving a, n, c. The angle of 45
    // is in degrees and is stored in radians.
    const tag_t n = b->Create(1, 11, 25, 45, 2);
    ASSERT_NE(n, NULL_TAG);
    EXPECT_EQ(Fixture::journal_lines(), Lines{"HOLDERFactory::object(T1, " + std::to_string(n) + ")"});
    EXPECT_EQ(Listed(b), (std::vector<tag_t>{a, n, c}));
    auto* made = static_cast<HOLDER*>(TAG_ask_pointer_of_tag(n));
    EXPECT_EQ(made->ask_taper_angle(), 45 * kHolderSectionsToRadians);
    EXPECT_EQ(made->ask_length(), 25);
    // Goes straight to the section object, so c already has its new values in the core although
    // nothing has been committed.
    EXPECT_TRUE(b->Modify(c, 1, 2, 90, 4));
    EXPECT_EQ(static_cast<HOLDER*>(TAG_ask_pointer_of_tag(c))->ask_taper_angle(), 90 * kHolderSectionsToRadians);
    EXPECT_EQ(Stored(), (std::vector<tag_t>{a, c})); // the list waits
    // The tag is a real one but names a group, so there is no section to change.
    EXPECT_FALSE(b->Modify(f.group("G")->GetObjectTag(), 1, 2, 3, 4));

    // An insert index may run from 0 up to the count itself, and the count means appending.
    EXPECT_EQ(b->Create(0, 1, 1, 0, 0) != NULL_TAG, true);
    EXPECT_EQ(b->Create(b->GetHolderSectionsNumber(), 1, 1, 0, 0) != NULL_TAG, true); // at the end
    EXPECT_TRUE(b->MoveUp(1));
    // The first section cannot go up nor the last one down, and an index outside the list is
    // refused in the same way.
    EXPECT_FALSE(b->MoveUp(0));
    EXPECT_FALSE(b->MoveDown(b->GetHolderSectionsNumber() - 1));
    EXPECT_FALSE(b->MoveDown(-1));
    EXPECT_TRUE(b->Delete(c));
    // Already off the list, so a second delete finds nothing and says so.
    EXPECT_FALSE(b->Delete(c));
    EXPECT_NE(TAG_ask_pointer_of_tag(c), nullptr); // the section stays in the core
    // Kept before the commit to compare with what gets stored. Four sections are left: a, n and
    // the two added at the ends.
    const std::vector<tag_t> listed = Listed(b);
    b->CommitTo();
    EXPECT_EQ(Stored(), listed);
    b->cascade_destroy();
}

// With one section listed, 0 and 1 are valid insert positions and 2 is the first bad one. The
// index must be tested before the core is asked for a section, or each refused call would leave an
// unlisted object behind, which the live count would show.
TEST_F(HolderSectionsTest, CreateAtABadIndexMakesNoSection)
{
    Store({Section(10, 20, 0, 0)});
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    const int live = HOST_live_object_count();
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(b->Create(index, 1, 2, 3, 4), NULL_TAG);
        EXPECT_EQ(HOST_live_object_count(), live);
        EXPECT_EQ(b->GetHolderSectionsNumber(), 1);
    }
    // Now the index is good but the core makes no section. The list must not gain an entry for it.
    HOST_refuse_holders(true);
    EXPECT_EQ(b->Create(0, 1, 2, 3, 4), NULL_TAG);
    EXPECT_EQ(b->GetHolderSectionsNumber(), 1);
    b->cascade_destroy();
}

// Five answers of the core have error numbers of their own. Any other answer, like the 7 here,
// counts as passed just as 0 does.
TEST_F(HolderSectionsTest, CheckAnswersBecomeErrorNumbers)
{
    const std::pair<int, int> answers[] = {{0, 0},       {2, 3776400}, {20, 3776401}, {104, 3776402},
                                           {105, 3776403}, {131, 3776404}, {7, 0}};
    Store({Section(10, 20, 0.25, 1)});
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    for (auto [answer, number] : answers) {
        SCOPED_TRACE(answer);
        // A scripted answer holds until the next one is set, so it serves both calls below, the
        // direct check and the one that goes through the list.
        HOST_script_holder_section_check(answer);
        EXPECT_EQ(b->ValidateHolderSection(1, 2, 3, 4), number);
        EXPECT_EQ(b->validate_nothrow(), number);
    }
    // The section's values in list order, the angle in degrees.
    EXPECT_EQ(HOST_holder_section_checks().back(), (HOLDER_section_s{10, 20, 0.25 * kHolderSectionsToDegrees, 1}));
    // With a failing answer the commit raises the same number. Once validation is skipped, the
    // same commit goes through although the answer has not changed.
    HOST_script_holder_section_check(2);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3776400);
    b->SetSkipValidationOnCommit(true);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 0);
    b->cascade_destroy();
}

// The order of the checks shows in which number comes out: first the offset, then the sections one
// by one, where a tag that cannot be resolved gives 3775001.
TEST_F(HolderSectionsTest, OffsetFirstThenEachSection_AndSectionsThatNameNothing)
{
    const tag_t a = Section(10, 20, 0, 0);
    const tag_t gone = Section(1, 1, 0, 0);
    Store({a, NULL_TAG});
    tool->set_real(1049, -0.5);
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    // Would give 3776400 if a section were checked, so the 3776405 below must come from the
    // negative offset.
    HOST_script_holder_section_check(2);
    EXPECT_EQ(b->validate_nothrow(), 3776405);
    EXPECT_TRUE(HOST_holder_section_checks().empty()); // no section looked at
    // Slightly below zero is within the tolerance and passes, unlike the -0.5 above.
    EXPECT_EQ(b->ValidateOffset(-1e-10), 0);

    // With the offset put right the check moves on to the list, where a passes and the empty tag
    // after it fails.
    b->GetTlHolderOffsetBuilder()->SetValue(0);
    HOST_script_holder_section_check(0);
    EXPECT_EQ(b->validate_nothrow(), 3775001); // the tag 0
    b->cascade_destroy();

    // A section deleted under the list cannot be read: as bad as a tag 0, and no values made up.
    Store({gone});
    tool->set_real(1049, 0);
    b = CB::HolderSectionBuilderFactory::Create(tool);
    // Destroyed after the builder has read the list, which therefore still holds a tag that no
    // longer leads to an object.
    TAG_ask_pointer_of_tag(gone)->AsTaggedObject()->cascade_destroy();
    // The record of checks grows through the whole test, so only its size before and after tells
    // whether another check was made.
    const std::size_t checked = HOST_holder_section_checks().size();
    EXPECT_EQ(b->validate_nothrow(), 3775001);
    EXPECT_EQ(HOST_holder_section_checks().size(), checked);
    b->cascade_destroy();
}

// Tiny values must reach the core's check unrounded, with their sign, and a section of true zeros
// must be passed on as well and not be taken for an unreadable one.
TEST_F(HolderSectionsTest, ASectionOfZerosReachesTheCheckWithItsOwnValues)
{
    Store({Section(1e-11, -1e-11, 0, 1e-12)});
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    EXPECT_EQ(b->validate_nothrow(), 0);
    ASSERT_EQ(HOST_holder_section_checks().size(), 1u);
    EXPECT_EQ(HOST_holder_section_checks()[0], (HOLDER_section_s{1e-11, -1e-11, 0, 1e-12}));
    b->ValidateHolderSection(0, 0, 0, 0);
    EXPECT_EQ(HOST_holder_section_checks()[1], (HOLDER_section_s{0, 0, 0, 0}));
    b->cascade_destroy();
}

TEST_F(HolderSectionsTest, ListWrittenOnlyWhenItApplies_AndTheEmptyListOnlyOverAStoredOne)
{
    const tag_t a = Section(10, 20, 0, 0);
    Store({a});
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    // The only section goes, so the commit has an empty list to write over a stored one.
    ASSERT_TRUE(b->Delete(a));
    Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_EQ(lines.at(0), "set_tag_array(T1, 1062, [])");
    EXPECT_TRUE(Stored().empty());
    EXPECT_NE(TAG_ask_pointer_of_tag(a), nullptr);
    // The stored list is empty by now, so a second commit has nothing to replace and leaves the
    // item alone.
    lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("1062") != l.npos; }));
    b->cascade_destroy();

    CUTTER* other = f.tool("T2");
    const tag_t s = Section(1, 2, 0, 0);
    other->set_tag_array(kSections, 1, &s);
    // Marks the list item as not applying to this tool, after a section has been stored in it.
    Fixture::not_applicable(other, {kSections});
    b = CB::HolderSectionBuilderFactory::Create(other);
    // The edits make the working list differ from the stored one. Without them, a missing write
    // could simply mean that nothing had changed.
    b->Create(0, 1, 2, 3, 4);
    b->Delete(s);
    lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("1062") != l.npos; }));
    b->cascade_destroy();
}

// The builder allocates one array per value and returns the number of sections. The caller owns
// the arrays and frees each of them.
TEST_F(HolderSectionsTest, AllSectionsInArraysTheCallerFrees)
{
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    double* values[4] = {};
    // Without sections the count is 0 and there is no array to free.
    EXPECT_EQ(b->GetAllHolderSection(&values[0], &values[1], &values[2], &values[3]), 0);
    EXPECT_EQ(values[0], nullptr);
    b->Create(0, 10, 20, 30, 1);
    b->Create(1, 11, 21, 31, 2);
    // Taken after the sections exist, so the difference covers the returned arrays alone.
    const long before = HOST_memory_outstanding();
    // The second output is left out, and its slot stays null from the initialisation.
    EXPECT_EQ(b->GetAllHolderSection(&values[0], nullptr, &values[2], &values[3]), 2);
    EXPECT_EQ(values[0][1], 11);
    // Compared with a small allowance, because the 30 degrees went to radians and back on the way.
    EXPECT_DOUBLE_EQ(values[2][0], 30);
    EXPECT_EQ(values[3][1], 2);
    for (double* v : values)
        SM_free(v);
    EXPECT_EQ(HOST_memory_outstanding(), before);
    // The two functions undo each other: the angle found from 10, 14 and 2 leads back to 14.
    EXPECT_DOUBLE_EQ(b->GetUpperDiaFromAngle(10, b->GetAngleFromUpperDia(10, 14, 2), 2), 14);
    b->cascade_destroy();
}

// InitData makes a new holder-offset builder each time; the one replaced stays valid for whoever holds it until
// the editor goes, and goes with it, once, whatever an undo put back.
TEST_F(HolderSectionsTest, OffsetBuildersReplacedByInitDataLiveAsLongAsTheEditor)
{
    tool->set_real(1049, 1);
    // Taken before the builder is made, so that everything it creates, replaced offset builders
    // included, has to be gone at the end.
    const int live = HOST_live_object_count();
    CB::HolderSectionBuilder* b = CB::HolderSectionBuilderFactory::Create(tool);
    CB::InheritableDoubleBuilder* first = b->GetTlHolderOffsetBuilder();
    b->InitData();
    CB::InheritableDoubleBuilder* second = b->GetTlHolderOffsetBuilder();
    // Comparing addresses means something only because the first builder is still alive. Had it
    // been freed, the new one could have been given the same address.
    ASSERT_NE(second, first);
    first->SetValue(7); // still usable
    EXPECT_EQ(first->GetValue(), 7);
    second->SetValue(3);
    b->CommitTo();
    // The 7 set on the replaced builder goes nowhere, and the 3 on the current one is stored.
    EXPECT_EQ(tool->ask_real(1049), 3); // only the new one is committed
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);

    b = CB::HolderSectionBuilderFactory::Create(tool);
    first = b->GetTlHolderOffsetBuilder();
    // The mark is taken while the first builder is the current one, so undoing both InitData calls
    // brings it back.
    UNDO_PYX_mark_t m = f.mark();
    b->InitData();
    b->InitData();
    f.undo_to(m);
    EXPECT_EQ(b->GetTlHolderOffsetBuilder(), first);
    // Replaces the first builder a second time. It must still be destroyed once and not twice, and
    // the two builders made before the undo must go as well, which the final count checks.
    b->InitData();
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

} // namespace
