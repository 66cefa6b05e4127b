// Environment variables as the system's switches read them.
#include "dostrel/environment.hpp"
#include "dostrel/om.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using VORN::System::EnvironmentVariable;

// Checks how a variable of the process environment reads as a switch and as a value, and how long
// the answer is kept. The tests write the real environment, so each uses a name of its own and
// unsets it at the end. An object keeps what it first read until HOST_reset, so a change of the
// environment shows in an existing object only after a reset.
TEST(EnvironmentVariable, EnabledByAnyValueButTheOffOnes)
{
    const struct {
        const char* value; // null: unset
        bool enabled;
    } cases[] = {{nullptr, false}, {"", false},   {"0", false}, {"false", false}, {"No", false},
                 {"OFF", false},   {"1", true},   {"yes", true}, {"TRUE", true},  {"01", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        if (c.value)
            setenv("MERROW_TEST_SWITCH", c.value, 1);
        else
            unsetenv("MERROW_TEST_SWITCH");
        // A new object for each row, so no answer is carried over from the row before.
        EXPECT_EQ(EnvironmentVariable("MERROW_TEST_SWITCH").IsEnabled(), c.enabled);
    }
    unsetenv("MERROW_TEST_SWITCH");
}

// A function-static variable keeps its first answer for the process; the test reset makes it read again.
TEST(EnvironmentVariable, CachedUntilTheHostReset)
{
    auto isEnabled = [] {
        static EnvironmentVariable variable("MERROW_TEST_CACHED");
        return variable.IsEnabled();
    };
    setenv("MERROW_TEST_CACHED", "1", 1);
    HOST_reset();
    EXPECT_TRUE(isEnabled());
    unsetenv("MERROW_TEST_CACHED");
    EXPECT_TRUE(isEnabled());
    HOST_reset();
    EXPECT_FALSE(isEnabled());
    // An answer of off is kept just as one of on is.
    setenv("MERROW_TEST_CACHED", "1", 1);
    EXPECT_FALSE(isEnabled());
    unsetenv("MERROW_TEST_CACHED");
}

TEST(EnvironmentVariable, ValueIsNullOnlyWhenUndefinedAndCachedAsTheSwitch)
{
    unsetenv("MERROW_TEST_VALUE");
    HOST_reset();
    EnvironmentVariable variable("MERROW_TEST_VALUE");
    EXPECT_EQ(variable.Value(), nullptr);
    setenv("MERROW_TEST_VALUE", "", 1);
    EXPECT_EQ(variable.Value(), nullptr); // kept until the reset
    HOST_reset();
    ASSERT_NE(variable.Value(), nullptr);
    EXPECT_STREQ(variable.Value(), "");
    setenv("MERROW_TEST_VALUE", "off", 1);
    HOST_reset();
    // Value gives the text as it stands, even where the switch reads it as off.
    EXPECT_STREQ(variable.Value(), "off");
    EXPECT_FALSE(variable.IsEnabled());
    unsetenv("MERROW_TEST_VALUE");
}
