#include "framework/CamBuilder_Preferences.hpp"

namespace VORN::CamBuilder {

#define MERROW_PREF_ROW(kind, attribute, Accessor, preference, initial) MERROW_ROW(attribute),

MERROW_CLASS_RECORD(Preferences);
MERROW_ROWS(Preferences, CP_PREFERENCES_FIRST(MERROW_PREF_ROW) MERROW_ROW(ipwDefaultFolder),
            CP_PREFERENCES_SECOND(MERROW_PREF_ROW) MERROW_ROW(configurationFile), MERROW_ROW(configurationDefaultFile),
            MERROW_ROW(doCamConfigurationLoad), MERROW_ROW(templateFile), MERROW_ROW(templateDefaultFile),
            MERROW_ROW(doTemplateLoad));
static_assert(sizeof(Preferences::OmRowTable) / sizeof(Preferences::OmRowTable[0]) == 81,
              "the preferences builder has 81 attributes");
MERROW_FACTORY(Preferences, (), ());
MERROW_CLASS_SCHEMA(Preferences, "VORN::JAX_BUILDER");

} // namespace VORN::CamBuilder
