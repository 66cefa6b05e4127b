#include "wendal/acom.hpp"
#include "dostrel/om.hpp"

namespace {
constexpr acom_s kDefaults{0.001, 1e-6, 1e-8, 1};
const bool g_hook = (HOST_on_reset([] { acom = kDefaults; }), true);
} // namespace

acom_s acom = kDefaults;
