/*
 * Registers the preferences builder with its class record, factory and schema.
 */
#include "framework/CamBuilder_Preferences.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(Preferences);
// Stops the build when a table row or attribute is added or removed and this count is not changed
// with it.
static_assert(::merrow::glue::Access::Count<Preferences> == 81, "the preferences builder has 81 attributes");
MERROW_FACTORY(Preferences, (), ());
MERROW_CLASS_SCHEMA(Preferences, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
