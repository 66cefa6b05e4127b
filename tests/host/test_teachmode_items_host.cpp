// The linear and profile items of a teach-mode operation: their kinds, where the factories make them, and the
// item that holds their type.
#include "corvane/operations.hpp"
#include "kelmora/part.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

namespace {

TEST(TeachmodeItemsHost, FactoriesMakeItemsOfTheOperation)
{
    mtest::Fixture f;
    auto* teach = f.make_operation<TTMOPR>("TEACH", f.group("G"));
    TTMOPR_linear* linear = nullptr;
    TTMOPR_profile* profile = nullptr;
    auto lines = mtest::Fixture::journal_of([&] {
        linear = TTMOPR_linearFactory::Create(teach);
        profile = TTMOPR_profileFactory::Create(teach);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"TTMOPR_linearFactory::Create(TEACH)",
                                               "TTMOPR_profileFactory::Create(TEACH)"}));
    ASSERT_NE(linear, nullptr);
    ASSERT_NE(profile, nullptr);
    for (PARAM* item : {static_cast<PARAM*>(linear), static_cast<PARAM*>(profile)}) {
        EXPECT_NE(dynamic_cast<TTMOPR_item*>(item), nullptr);
        EXPECT_EQ(dynamic_cast<TTMOPR_setting*>(item), nullptr);
        EXPECT_EQ(item->ask_parent(), teach);
        EXPECT_EQ(PART_ask_part_of_object_p(item), PART_ask_part_of_object_p(teach));
        // The builders write the type; a new item holds none.
        EXPECT_FALSE(item->has_value(3210));
        item->set_int(3210, 6);
        EXPECT_EQ(item->ask_int(3210), 6);
    }
    EXPECT_STREQ(linear->ask_name(), "LINEAR");
    EXPECT_STREQ(profile->ask_name(), "PROFILE");
    EXPECT_EQ(dynamic_cast<TTMOPR_profile*>(static_cast<PARAM*>(linear)), nullptr);

    TTMOPR_linear* loose = TTMOPR_linearFactory::Create(nullptr);
    EXPECT_EQ(loose->ask_parent(), nullptr);
}

} // namespace
