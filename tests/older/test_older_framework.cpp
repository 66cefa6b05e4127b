// The older release's framework forms: every parameter item in one schema, the parameter-set and operation bases
// without cut parameters, tool path, display options, analysis tool or motion-output item.
#include "contouring/CamBuilder_MultiBladeBaseGeometry.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_LowerLimitPlane.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "holes/CamBuilder_HoleBossGeom.hpp"
#include "kelmora/list.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "turning/CamBuilder_SpunOutlineGeom.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Checks how the parameter item classes are numbered within one shared schema, and how the
// operation base behaves with a smaller set of items. The registration tests only read class and
// attribute records. The operation tests build an operation in a fixture, create a builder on it
// and look at live objects, validation numbers and the journal of a commit. Schema numbers count
// up from this constant, so subtracting it from the number of the group's first class gives the
// number of attributes in the group.
constexpr unsigned int kOlderSchemaBase = 0x80000000u;

// The numbers of a group schema: its attributes first, 2^31 + k in registration order, then its classes.
TEST(OlderParamItems, EverySubclassRegistersInTheGroupWithTheNumberItsPlaceGives)
{
    HOST_ClassInfo base;
    ASSERT_TRUE(HOST_class_info(CB::CamCiBaseBuilderClassId, &base));
    EXPECT_EQ(base.schema, "VORN::CamBuilder::ParamItemsBuilder");
    EXPECT_EQ(base.parent, "VORN::CamBuilder::CamBaseBuilder");
    // Classes of the current layout keep their order ahead of the ones that had schemas of their own.
    const int* ordered[] = {&CB::CamCiBaseBuilderClassId,    &CB::BndCutDirCiBuilderClassId,
                            &CB::GeometryCiBuilderClassId,   &CB::ToolChangeCiBuilderClassId,
                            &CB::CutcomClassId,              &CB::ArcOutputTypeCiBuilderClassId,
                            &CB::PostEventsCiBuilderClassId, &CB::UdeSetClassId,
                            &CB::CamPlaneClassId,            &CB::StepoverBuilderClassId,
                            &CB::MillingStepoverBuilderClassId, &CB::ToolAxisBaseClassId,
                            &CB::ToolAxisFixedClassId,       &CB::HoleBossGeomClassId,
                            &CB::SpunOutlineGeomClassId};
    // Starting at 0 lets the first class pass with any number above it. From then on each number
    // must be strictly greater than the last, so a duplicate fails as well as a swapped pair.
    unsigned int previous = 0;
    for (const int* id : ordered) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*id, &info));
        EXPECT_EQ(info.schema, "VORN::CamBuilder::ParamItemsBuilder") << info.name;
        // The list starts with CamCiBaseBuilder itself, so this relies on IsSubClass counting a
        // class as its own subclass.
        EXPECT_TRUE(VORN::OM::IsSubClass(*id, CB::CamCiBaseBuilderClassId)) << info.name;
        EXPECT_GT(info.schemaNumber, previous) << info.name;
        previous = info.schemaNumber;
    }
    // A parent registered ahead of its child, as the group lists them.
    HOST_ClassInfo plane, lower, stepover, milling;
    // LowerLimitPlane is not in the list above, so its place after CamPlane is checked on its own.
    // The numbers need not be adjacent, only in this order.
    ASSERT_TRUE(HOST_class_info(CB::CamPlaneClassId, &plane) && HOST_class_info(CB::LowerLimitPlaneClassId, &lower));
    EXPECT_LT(plane.schemaNumber, lower.schemaNumber);
    EXPECT_EQ(lower.parent, "VORN::CamBuilder::CamPlane");
    ASSERT_TRUE(HOST_class_info(CB::StepoverBuilderClassId, &stepover) &&
                HOST_class_info(CB::MillingStepoverBuilderClassId, &milling));
    EXPECT_LT(stepover.schemaNumber, milling.schemaNumber);
}

// Numbers are contiguous: the classes follow on from the last attribute, one each, and every attribute of the
// group has its own number below the first class.
TEST(OlderParamItems, ClassNumbersFollowTheAttributesOfTheWholeGroup)
{
    HOST_ClassInfo base;
    ASSERT_TRUE(HOST_class_info(CB::CamCiBaseBuilderClassId, &base));
    // This works because CamCiBaseBuilder is the first class after the attributes. If its number
    // were 2^31 + 40, the group would have 40 attributes, numbered 2^31 to 2^31 + 39.
    const unsigned int attributes = base.schemaNumber - kOlderSchemaBase;
    const int* some[] = {&CB::CamCiBaseBuilderClassId, &CB::GeometryCiBuilderClassId, &CB::UdeSetClassId,
                         &CB::HoleBossGeomClassId, &CB::SpunOutlineGeomClassId, &CB::MultiBladeBaseGeometryClassId};
    // Collects the attribute numbers across classes, since a number used twice by two different
    // classes is the clash to be found. Only the classes sampled above are covered.
    std::vector<unsigned int> rows;
    for (const int* id : some) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*id, &info));
        EXPECT_GE(info.schemaNumber, base.schemaNumber) << info.name;
        for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(*id)) {
            // The limit equals the number of the first class, so an attribute that reached it
            // would collide with a class number.
            EXPECT_LT(row->schemaNumber, kOlderSchemaBase + attributes) << info.name;
            rows.push_back(row->schemaNumber);
        }
    }
    // adjacent_find compares neighbours only, so equal numbers from different classes must be
    // brought together by sorting first.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end()), rows.end());
    // The first class's one attribute is the group's first.
    ASSERT_EQ(HOST_class_rows(CB::CamCiBaseBuilderClassId).size(), 1u);
    EXPECT_EQ(HOST_class_rows(CB::CamCiBaseBuilderClassId)[0]->schemaNumber, kOlderSchemaBase);
}

TEST(OlderBases, RegisterNoCutParameterToolPathDisplayAnalysisOrMotionOutputAttribute)
{
    HOST_ClassInfo param;
    ASSERT_TRUE(HOST_class_info(CB::ParamBuilderClassId, &param));
    EXPECT_EQ(param.attributeCount, 5);
    EXPECT_EQ(HOST_attribute_row(CB::ParamBuilderClassId, "m_cutParameters"), nullptr);
    // An attribute that is present shows that the lookup works for this class, so the nullptr just
    // above means absent and not a failed query. The two loops over OperationBuilder names pair up
    // in the same way.
    EXPECT_NE(HOST_attribute_row(CB::ParamBuilderClassId, "m_cycleEvent"), nullptr);
    for (const char* name : {"m_toolPath", "m_displayOptionBuilder", "m_analyzeToolBuilder", "m_arcOutputTypeCiBuilder"})
        EXPECT_EQ(HOST_attribute_row(CB::OperationBuilderClassId, name), nullptr) << name;
    for (const char* name : {"m_startUdeSet", "m_endUdeSet", "m_toolChangeBuilder", "m_feedsBuilder"})
        EXPECT_NE(HOST_attribute_row(CB::OperationBuilderClassId, name), nullptr) << name;
    // The classes themselves are not in this release.
    for (const char* name : {"VORN::CamBuilder::CutParameters", "VORN::CamBuilder::ToolPath",
                             "VORN::CamBuilder::OperationDisplayOptionsBuilder",
                             "VORN::CamBuilder::AnalyzeToolBuilder", "VORN::CamBuilder::MillMachineControlBuilder"})
        EXPECT_EQ(OM_ask_class_id(name), 0) << name;
}

bool OlderHasPrefix(const std::vector<std::string>& lines, const std::string& prefix)
{
    // Only the start of a line is compared, so a prefix that ends in a bare number also matches
    // longer numbers: "set_int(O, 5500" would accept item 55001.
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

TEST(OlderOperationBase, InitCreateMakesBothEventSetsAndNoMotionOutputItem)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    ASSERT_NE(b->GetStartUdeSet(), nullptr);
    ASSERT_NE(b->GetEndUdeSet(), nullptr);
    EXPECT_NE(b->GetStartUdeSet(), b->GetEndUdeSet());
    // Looks for live objects of the class and not for a getter's result, so an item that was
    // created but never attached would be found too.
    EXPECT_TRUE(HOST_live_objects(CB::ArcOutputTypeCiBuilderClassId).empty());
    // Read again, the sets are the same objects.
    CB::UdeSet* start = b->GetStartUdeSet();
    // The reset must refill the event sets in place. Addresses are compared below, so replacing a
    // set by an equal one would fail, and a pointer a caller already holds has to stay valid.
    b->ResetData();
    EXPECT_EQ(b->GetStartUdeSet(), start);
    EXPECT_TRUE(HOST_live_objects(CB::ArcOutputTypeCiBuilderClassId).empty());
}

TEST(OlderOperationBase, ValidationHasNoDisplayOrMotionOutputStep)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // Establishes that the untouched builder is valid, so the 3775108 that follows can only come
    // from the distance of -1.
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->GetRetDistanceBuilder()->SetValue(-1);
    EXPECT_EQ(b->validate_nothrow(), 3775108);
}

TEST(OlderOperationBase, CommitWritesTheFrameworkItemsAndNothingOfTheMissingItems)
{
    mtest::Fixture f;
    // The events must be defined before CreateUde is called below, which asks for them by the
    // names "Start" and "End".
    HOST_set_postprocessor({mtest::EventDef("Start", {}, "label of "), mtest::EventDef("End", {}, "label of ")});
    OPR* o = f.operation("O", f.group("G"));
    // Set before the journal starts, so this write is not among the captured lines. Any line for
    // item 351 would then come from the commit, and the value must still be 4 at the end.
    o->set_int(351, 4);
    CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(o);
    // CreateUde returns the event and append puts it into the set's list. Each set gets one, so
    // that the commit has an event to write for both.
    b->GetStartUdeSet()->GetUdeJaList()->append(b->GetStartUdeSet()->CreateUde("Start"));
    b->GetEndUdeSet()->GetUdeJaList()->append(b->GetEndUdeSet()->CreateUde("End"));
    std::vector<std::string> lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), o->ask_tag()); });
    EXPECT_TRUE(OlderHasPrefix(lines, "set_int(O, 5500"));
    EXPECT_TRUE(OlderHasPrefix(lines, "set_int(O, 5217"));
    EXPECT_TRUE(OlderHasPrefix(lines, "UPDATE_do_update"));
    // The comma after 5, 6 and 7 ends the number. Without it, "set_tag_value(O, 5" would also
    // match a write to an item such as 5217.
    for (const char* absent : {"set_int(O, 351", "set_logical(O, 5550", "set_logical(O, 375", "CPARAM_disp",
                               "set_tag_value(O, 5,", "set_tag_value(O, 6,", "set_tag_value(O, 7,"})
        EXPECT_FALSE(OlderHasPrefix(lines, absent)) << absent;
    EXPECT_EQ(o->ask_int(351), 4);
    // Both event sets were written to their slots' path entities.
    ASSERT_NE(b->GetStartUdeSet()->GetUdePath(), nullptr);
    ASSERT_NE(b->GetEndUdeSet()->GetUdePath(), nullptr);
    // One event in each path shows that the two sets were kept apart; if both had gone to the same
    // path, its count would be 2.
    EXPECT_EQ(b->GetStartUdeSet()->GetUdePath()->ask_event_count(), 1);
    EXPECT_EQ(b->GetEndUdeSet()->GetUdePath()->ask_event_count(), 1);
}

} // namespace
