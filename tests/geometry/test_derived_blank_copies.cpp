// Copies of a derived blank definition: each holds a core data object of its own, made of what the original's
// was made of and in the state it was left, so an edit on one never reaches the other, whichever goes first.
#include "geometry/CamBuilder_DerivedBlankDefinition.hpp"

#include "corvane/bounding.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/mill_geom.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

bool SameAxis(const HOST_ParametricData& data, double x, double y, double z)
{
    return data.hasAxis && data.axis.x == x && data.axis.y == y && data.axis.z == z;
}

TEST(DerivedBlankCopies, EachHoldsItsOwnDataWhicheverGoesFirst)
{
    struct Case {
        const char* what;
        bool destroyOriginal;
        double kept[3]; // the survivor's axis
    };
    for (const Case& c : {Case{"original destroyed", true, {1, 0, 0}}, Case{"copy destroyed", false, {0, 1, 0}}}) {
        SCOPED_TRACE(c.what);
        HOST_reset();
        mtest::Fixture f;
        auto* g = f.make<MILL_geom>("G");
        // The caller's list goes before the copy is made: the copy needs none of it.
        CMEM_pool_t pool = CMEM_private_create_pool(8, "Caller");
        RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
        CAMGEOM_init_list_custom(list, false, 0);
        for (tag_t entity : {HOST_create_point(1, 0, 0), HOST_create_point(2, 0, 0)})
            CAMGEOM_init_item(list, CAMGEOM_create_item(list), entity, 0, CAMGEOM_HOLES_all, MATERIAL_SIDE_none);
        CB::DerivedBlankDefinition* original =
            CB::DerivedBlankDefinitionFactory::Create(PART_ask_part_of_object_p(nullptr), g, list);
        CMEM_private_delete_pool(pool);
        original->SetBlankAxis({1, 0, 0});

        auto* copy = static_cast<CB::DerivedBlankDefinition*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        original->SetBlankAxis({0, 1, 0});
        std::vector<HOST_ParametricData> data = HOST_parametric_data();
        ASSERT_EQ(data.size(), 2u);
        EXPECT_TRUE(SameAxis(data[0], 0, 1, 0));
        EXPECT_EQ(data[1].group, "G");
        EXPECT_EQ(data[1].items, 2);
        EXPECT_TRUE(SameAxis(data[1], 1, 0, 0));

        CB::DerivedBlankDefinition* gone = c.destroyOriginal ? original : copy;
        CB::DerivedBlankDefinition* kept = c.destroyOriginal ? copy : original;
        gone->cascade_destroy();
        UPDATE_do_update();
        data = HOST_parametric_data();
        ASSERT_EQ(data.size(), 1u);
        EXPECT_TRUE(SameAxis(data[0], c.kept[0], c.kept[1], c.kept[2]));

        int count = 0;
        int* bodies = nullptr;
        EXPECT_TRUE(kept->CreateDerivedBody(2, 1, 3, Cam::IParametricGeometryData::BlankType1, &count, &bodies));
        EXPECT_EQ(count, 1);
        SM_free(bodies);
        kept->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_parametric_data_alive(), 0);
    }
}

// A definition made without a list or before any axis: its copy is made the same way and given no axis.
TEST(DerivedBlankCopies, ACopyOfABareDefinitionIsMadeTheSameWay)
{
    mtest::Fixture f;
    auto* g = f.make<MILL_geom>("G");
    CB::DerivedBlankDefinition* original =
        CB::DerivedBlankDefinitionFactory::Create(PART_ask_part_of_object_p(nullptr), g, nullptr);
    auto* copy = static_cast<CB::DerivedBlankDefinition*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    const std::vector<HOST_ParametricData> data = HOST_parametric_data();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[1].group, "G");
    EXPECT_EQ(data[1].items, -1);
    EXPECT_FALSE(data[1].hasAxis);
    original->cascade_destroy();
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_parametric_data_alive(), 0);
}

} // namespace
