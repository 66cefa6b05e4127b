// Each library registers its own form of the area-milling and boundary stepover items; the legacy stepover
// items are the older library's alone.
#include "contouring/CamBuilder_AmStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "dostrel/om.hpp"
#include "merrow_carries.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

// A class name that is not registered answers id 0, and the checks on the legacy names rest on
// that.
TEST(StepoverItemForms, EachLibraryRegistersItsOwnForm)
{
    const char* legacy[] = {"VORN::CamBuilder::StepoverCiBuilder", "VORN::CamBuilder::PmopAmStepoverCiBuilder",
                            "VORN::CamBuilder::ScopBndStepoverCiBuilder"};
    const int area = CB::AmStepoverCiBuilderClassId;
    const int boundary = CB::BndStepoverCiBuilderClassId;
    // Fatal, because the attribute lookups below use these ids. Both builds must register the two
    // names under the ids compiled into the headers.
    ASSERT_EQ(OM_ask_class_id("VORN::CamBuilder::AmStepoverCiBuilder"), area);
    ASSERT_EQ(OM_ask_class_id("VORN::CamBuilder::BndStepoverCiBuilder"), boundary);
    // Looked up outside the condition because both branches use it: as the parent of the area item
    // in the older build, and as 0 in the other.
    const int stepover = OM_ask_class_id("VORN::CamBuilder::StepoverCiBuilder");
#if MERROW_OLDER_BUILD
    for (const char* name : legacy)
        EXPECT_NE(OM_ask_class_id(name), 0) << name;
    EXPECT_TRUE(VORN::OM::IsSubClass(area, stepover));
    EXPECT_NE(HOST_attribute_row(area, "m_rawStepToStep"), nullptr);
    EXPECT_NE(HOST_attribute_row(boundary, "m_stepoverVarDists"), nullptr);
    // Having the right attributes is not enough: the form of the other build must be absent as
    // well.
    EXPECT_EQ(HOST_attribute_row(area, "m_stepoverBuilder"), nullptr);
    EXPECT_EQ(HOST_attribute_row(boundary, "m_stepoverBuilder"), nullptr);
#else
    for (const char* name : legacy)
        EXPECT_EQ(OM_ask_class_id(name), 0) << name;
    EXPECT_EQ(stepover, 0);
    // The mirror of the older branch: the raw attributes are gone and both items hold a stepover
    // builder instead.
    EXPECT_EQ(HOST_attribute_row(area, "m_rawStepToStep"), nullptr);
    EXPECT_EQ(HOST_attribute_row(boundary, "m_stepoverVarDists"), nullptr);
    EXPECT_NE(HOST_attribute_row(area, "m_stepoverBuilder"), nullptr);
    EXPECT_NE(HOST_attribute_row(boundary, "m_stepoverBuilder"), nullptr);
#endif
}

} // namespace
