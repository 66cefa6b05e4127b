#pragma once
// The host's error as a test sees it:
//
//   auto e = mtest::Raised([&] { b->commit(); });   // a failure when nothing is raised
//   EXPECT_EQ(mtest::ErrorNumber([&] { ... }), 0);  // 0 when nothing is raised
#include "dostrel/error.hpp"

#include <gtest/gtest.h>

namespace mtest {

// The error call raises; records a failure, and returns an error numbered 0, when it raises none.
template <class F>
VORN::ERROR::Exception Raised(F&& call)
{
    try {
        call();
    } catch (const VORN::ERROR::Exception& e) {
        return e;
    }
    ADD_FAILURE() << "nothing raised";
    return VORN::ERROR::Exception(0, "", "", 0);
}

// The number of the error call raises, or 0.
template <class F>
int ErrorNumber(F&& call)
{
    try {
        call();
    } catch (const VORN::ERROR::Exception& e) {
        return e.Number();
    }
    return 0;
}

} // namespace mtest
