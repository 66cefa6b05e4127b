/*
 * Holds the one shared record; a reset overwrites it in place.
 */
#include "pt2ptp.hpp"
#include "dostrel/om.hpp"

PT2PTP_TAG pt2ptp = {};

namespace {
HOST_RESET_HOOK([] { pt2ptp = PT2PTP_TAG{}; });
} // namespace
