// A geometry group's commit that would fail is refused by its validation before anything is written: the
// geometry page it commits after its first writes is checked with the group, and a tag naming no object is never
// stored.
#include "merrow_carries.hpp"

#include "contouring/CamBuilder_MultiBladeGeomBuilder.hpp"
#include "corvane/dead_tags.hpp"
#include "corvane/param.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#if MERROW_CARRIES(NCFeatureUdaGeomBuilder)
#include "legacy/NCFeatureUdaGeomBuilder.hpp"
#endif
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnGeomBuilder.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>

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

// The part material and a multi-blade group's axis tags: one naming no object is refused by validation with
// 580105 and by the commit before its first write, whatever the skip flag; a dead tag its item already holds is
// not written again and stops nothing.
TEST(GeometryGroupRefusals, ATagNamingNoObjectIsRefusedBeforeTheFirstWrite)
{
    using Builder = CB::FeatureGeomBuilder;
    using MultiBlade = CB::MultiBladeGeomBuilder;
    const struct {
        const char* name;
        int item;
        std::function<Builder*(PARAM*)> create;
        std::function<void(Builder*, tag_t)> set;
        bool validatesFirst; // its commit validates whatever the flag
    } rows[] = {
        {"FeatureGeomBuilder", 4000, [](PARAM* p) { return CB::FeatureGeomBuilderFactory::Create(p); },
         [](Builder* b, tag_t t) { b->SetPartMaterialBuilder(t); }, false},
        {"TurnGeomBuilder", 4000, [](PARAM* p) { return CB::TurnGeomBuilderFactory::Create(p); },
         [](Builder* b, tag_t t) { b->SetPartMaterialBuilder(t); }, true},
#if MERROW_CARRIES(NCFeatureUdaGeomBuilder)
        {"NCFeatureUdaGeomBuilder", 4000, [](PARAM* p) { return CB::NCFeatureUdaGeomBuilderFactory::Create(p); },
         [](Builder* b, tag_t t) { b->SetPartMaterialBuilder(t); }, true},
#endif
        {"MultiBladeGeomBuilder material", 4000, [](PARAM* p) { return CB::MultiBladeGeomBuilderFactory::Create(p); },
         [](Builder* b, tag_t t) { b->SetPartMaterialBuilder(t); }, true},
        {"MultiBladeGeomBuilder vector", 7109, [](PARAM* p) { return CB::MultiBladeGeomBuilderFactory::Create(p); },
         [](Builder* b, tag_t t) { static_cast<MultiBlade*>(b)->SetAxisVector(t); }, true},
        {"MultiBladeGeomBuilder point", 7110, [](PARAM* p) { return CB::MultiBladeGeomBuilderFactory::Create(p); },
         [](Builder* b, tag_t t) { static_cast<MultiBlade*>(b)->SetAxisPoint(t); }, true},
    };
    for (const auto& row : rows) {
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (skip ? ", skipping" : ", validating"));
            HOST_reset();
            HOST_fail_dead_tag_writes(true);
            mtest::Fixture f;
            NCGRP* g = f.geometry("G");
            g->set_int(7102, 3);
            const tag_t dead = HOST_create_point(0, 0, 0);
            OM_delete_object(TAG_ask_pointer_of_tag(dead));
            Builder* b = row.create(g);
            ASSERT_NE(b->GetPartOffsetBuilder(), nullptr);
            b->GetPartOffsetBuilder()->SetValue(0.25);
            row.set(b, dead);
            b->SetSkipValidationOnCommit(skip);
            EXPECT_EQ(b->validate_nothrow(), 580105);
            const auto lines = mtest::Fixture::journal_of([&] {
                const auto e = mtest::Raised([&] { b->commit(); });
                EXPECT_EQ(e.Number(), 580105);
                // A commit that validates raises what its validation answers.
                EXPECT_EQ(e.Message(), row.validatesFirst || !skip
                                           ? std::string("Builder validation failed with error 580105.")
                                           : "Tag " + std::to_string(dead) + " names a deleted object.");
            });
            EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
            b->destroy();

            // Held by the item already, the dead tag is left where it is.
            HOST_fail_dead_tag_writes(false);
            g->set_tag(row.item, dead);
            HOST_fail_dead_tag_writes(true);
            b = row.create(g);
            b->GetPartOffsetBuilder()->SetValue(0.25);
            b->SetSkipValidationOnCommit(skip);
            EXPECT_EQ(b->validate_nothrow(), 0);
            EXPECT_NO_THROW(b->commit());
            EXPECT_DOUBLE_EQ(g->ask_real(3009), 0.25);
            EXPECT_EQ(g->ask_tag(row.item), dead);
            b->destroy();
        }
    }
}

} // namespace
