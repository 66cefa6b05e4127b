/*
 * Defines the global tolerance record and restores its defaults on host reset.
 */
#include "wendal/acom.hpp"
#include "dostrel/om.hpp"

namespace {
constexpr acom_s kDefaults{0.001, 1e-6, 1e-8, 1};
HOST_RESET_HOOK([] { acom = kDefaults; });
} // namespace

acom_s acom = kDefaults;
