/*
 * Holds the one milling settings record, zeroed on host reset.
 */
#include "millgp.hpp"
#include "dostrel/om.hpp"

millgp_s millgp = {};

namespace {
HOST_RESET_HOOK([] { millgp = millgp_s{}; });
} // namespace
