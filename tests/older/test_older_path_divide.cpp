// The older release's divide builder: by time or length only, with no divide events and no tool path. What it
// registers, reads, validates and makes. What it does as the current form does (most of what it reads, the
// operation it unloads) is tested for both in tests/toolpath/test_path_divide_forms.cpp.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

class OlderDivideTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    OPR* op = f.operation("O", f.group("G"));
};

TEST_F(OlderDivideTest, RegistersTheNineAttributesInOrder)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::ToolPathDivideBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::ToolPathDivideBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CamBuilder");
    std::vector<std::string> rows;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(CB::ToolPathDivideBuilderClassId))
        rows.emplace_back(row->name);
    EXPECT_EQ(rows, (std::vector<std::string>{"m_paramObject", "m_unloadOnDestroy", "m_clearancePlane",
                                              "m_udeStartOfPath", "m_udeEndOfPath", "m_divideType", "m_timeLimit",
                                              "m_distanceLimit", "m_tolerancePercent"}));
}

// What it reads as the current form does is in tests/toolpath/test_path_divide_forms.cpp.
TEST_F(OlderDivideTest, KeepsAnXformClearanceAsItsTag)
{
    const tag_t xform = HOST_create_xform({1, 2, 3}, {1, 0, 0}, {0, 1, 0});
    op->set_tag_value(134, xform);
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    EXPECT_EQ(b->GetClearancePlane(), xform); // no plane made of it
    EXPECT_EQ(RM_ask_entity_type(b->GetClearancePlane()), 219);
}

// Types 0 and 1 check their limit; any other type has nothing to check (there are no events).
TEST_F(OlderDivideTest, ValidatesTheLimitOfTypesZeroAndOneOnly)
{
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    const double number = EQ_ask_number_tolerance(), length = EQ_ask_length_tolerance();
    const struct {
        int type;
        double time, distance;
        int expected;
    } cases[] = {
        {0, number, 100, 3776483}, {0, -1, 100, 3776483}, {0, 2 * number, 0, 0},
        {1, 100, length, 3776483}, {1, 100, 0, 3776483},  {1, 0, 2 * length, 0},
        {2, 0, 0, 0},              {-5, 0, 0, 0},         {99, -1, -1, 0},
    };
    for (const auto& c : cases) {
        b->SetDivideType(c.type);
        b->SetTimeLimit(c.time);
        b->SetDistanceLimit(c.distance);
        EXPECT_EQ(b->validate_nothrow(), c.expected) << "type " << c.type << " time " << c.time << " distance "
                                                     << c.distance;
    }
    b->SetParamObject(nullptr);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
}

TEST_F(OlderDivideTest, CommitOnlyValidates)
{
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    b->SetDivideType(0);
    b->SetTimeLimit(0);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3776483);
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }).empty());
    b->SetSkipValidationOnCommit(false);
    b->SetDivideType(2);
    EXPECT_TRUE(mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), NULL_TAG); }).empty());
}

// The builder makes itself and its two event builders, nothing else (no tool path), once: ResetData reads again
// and makes nothing; and all of it goes with the builder.
TEST_F(OlderDivideTest, MakesItsTwoEventBuildersOnceAndNoToolPath)
{
    const int before = HOST_live_object_count();
    CB::PostEventsCiBuilder* alone[] = {CB::PostEventsCiBuilderFactory::Create(op, 132),
                                        CB::PostEventsCiBuilderFactory::Create(op, 133)};
    const int eventBuilders = HOST_live_object_count() - before;
    for (CB::PostEventsCiBuilder* e : alone)
        e->cascade_destroy();
    ASSERT_EQ(HOST_live_object_count(), before);

    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    EXPECT_EQ(HOST_live_object_count(), before + 1 + eventBuilders);
    CB::PostEventsCiBuilder* start = b->GetStartOfPathBuilder();
    CB::PostEventsCiBuilder* end = b->GetEndOfPathBuilder();
    for (int i = 0; i < 2; ++i) {
        op->set_int(130, 1 + i);
        b->ResetData();
        EXPECT_EQ(b->GetDivideType(), 1 + i);
        EXPECT_EQ(b->GetStartOfPathBuilder(), start);
        EXPECT_EQ(b->GetEndOfPathBuilder(), end);
        EXPECT_EQ(HOST_live_object_count(), before + 1 + eventBuilders);
    }
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST_F(OlderDivideTest, EverySetterIsUndoneByAnUndoToAMark)
{
    CB::ToolPathDivideBuilder* b = CB::ToolPathDivideBuilderFactory::Create(op);
    const std::vector<HOST_Attribute> before = HOST_attributes(b);
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetDivideType(7);
    b->SetTimeLimit(3);
    b->SetDistanceLimit(4);
    b->SetTolerancePercent(5);
    b->SetClearancePlane(HOST_create_xform({0, 0, 1}, {1, 0, 0}, {0, 1, 0}));
    b->SetUnloadOnDestroy(false);
    b->SetParamObject(nullptr);
    f.undo_to(mark);
    const std::vector<HOST_Attribute> after = HOST_attributes(b);
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i].value, before[i].value) << after[i].name;
}

} // namespace
