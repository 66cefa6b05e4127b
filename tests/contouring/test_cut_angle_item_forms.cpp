// Each library registers its own form of the boundary drive's cut-angle item; the cut-pattern chooser of the
// planar-type operations is the older library's alone.
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "dostrel/om.hpp"
#include "merrow_carries.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

TEST(CutAngleItemForms, EachLibraryRegistersItsOwnForm)
{
    const int chooser = OM_ask_class_id("VORN::CamBuilder::PmopCutMethodCiBuilder");
    const int cutAngleItem = OM_ask_class_id("VORN::CamBuilder::BndCutAngleCiBuilder");
    ASSERT_EQ(cutAngleItem, CB::BndCutAngleCiBuilderClassId);
    const char* olderRows[] = {"m_cutAngleMethod", "m_cutAngle", "m_cutZigDir"};
#if MERROW_OLDER_BUILD
    EXPECT_NE(chooser, 0);
    EXPECT_TRUE(VORN::OM::IsSubClass(chooser, OM_ask_class_id("VORN::CamBuilder::CamCiBaseBuilder")));
    for (const char* row : olderRows)
        EXPECT_NE(HOST_attribute_row(cutAngleItem, row), nullptr) << row;
    EXPECT_EQ(HOST_attribute_row(cutAngleItem, "m_cutAngleBuilder"), nullptr);
#else
    EXPECT_EQ(chooser, 0);
    for (const char* row : olderRows)
        EXPECT_EQ(HOST_attribute_row(cutAngleItem, row), nullptr) << row;
    EXPECT_NE(HOST_attribute_row(cutAngleItem, "m_cutAngleBuilder"), nullptr);
#endif
}

} // namespace
