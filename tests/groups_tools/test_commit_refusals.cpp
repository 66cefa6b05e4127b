// A geometry group's commit that would fail is refused by its validation before anything is written: the
// geometry page it commits after its first writes is checked with the group.
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

namespace {

namespace CB = VORN::CamBuilder;

TEST(GeometryGroupRefusals, APageThatFailsItsCheckIsRefusedBeforeTheFirstWrite)
{
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipping" : "validating");
        mtest::Fixture f;
        NCGRP* g = f.geometry("G");
        CB::FeatureGeomBuilder* b = CB::FeatureGeomBuilderFactory::Create(g);
        ASSERT_NE(b->GetPartOffsetBuilder(), nullptr);
        b->GetPartOffsetBuilder()->SetValue(0.25);
        b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(2));
        // The page loses its PARAM, as a deleted one would.
        VORN::OM::SetReferencedObject(b->GetGeometryCiBuilder(),
                                      *HOST_attribute_row(CB::CamCiBaseBuilderClassId, "m_paramObject")->attributeId,
                                      static_cast<VORN::OM::Object*>(nullptr));
        EXPECT_EQ(b->validate_nothrow(), 3775002);
        if (skip) {
            // Skipped, the page is not checked at commit either: the group writes.
            b->SetSkipValidationOnCommit(true);
            EXPECT_EQ(b->commit(), g->ask_object_tag());
            EXPECT_DOUBLE_EQ(g->ask_real(3009), 0.25);
        } else {
            const auto lines = mtest::Fixture::journal_of(
                [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002); });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        }
        b->destroy();
        HOST_reset();
    }
}

} // namespace
