/*
 * Holds the one shared record, which a reset overwrites in place.
 */
#include "globap.hpp"
#include "dostrel/om.hpp"

GLOBAP_TAG globap = {};

namespace {
HOST_RESET_HOOK([] { globap = GLOBAP_TAG{}; });
} // namespace
