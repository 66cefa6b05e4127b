#include "pt2ptp.hpp"
#include "dostrel/om.hpp"

PT2PTP_TAG pt2ptp = {};

namespace {
const bool g_resetHook = (HOST_on_reset([] { pt2ptp = PT2PTP_TAG{}; }), true);
} // namespace
