/*
 * Holds the site defaults in one struct generated from the CCD_DEFAULTS rows. The same rows
 * generate a getter and a test setter for each member, and a reset assigns a fresh struct with the
 * initial values.
 */
#include "customer_defaults.hpp"
#include "dostrel/om.hpp"

namespace {
#define CCD_TYPE_INT int
#define CCD_TYPE_DOUBLE double
#define CCD_MEMBER(kind, name, initial) CCD_TYPE_##kind name = initial;
struct Defaults {
    CCD_DEFAULTS(CCD_MEMBER)
};
#undef CCD_MEMBER

Defaults& defaults()
{
    // Not deleted, so a getter still works during static destruction at exit.
    static Defaults* d = new Defaults;
    return *d;
}
HOST_RESET_HOOK(HOST_reset_customer_defaults);
} // namespace

#define CCD_DEFINE(kind, name, initial)                                                                             \
    CCD_TYPE_##kind CCD_ask_##name() { return defaults().name; }                                                    \
    void HOST_set_CCD_##name(CCD_TYPE_##kind value) { defaults().name = value; }
CCD_DEFAULTS(CCD_DEFINE)
#undef CCD_DEFINE

void HOST_reset_customer_defaults() { defaults() = Defaults{}; }
