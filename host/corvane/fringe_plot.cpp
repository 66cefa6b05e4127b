/*
 * Registers the fringe plot options class and gives direct access to the option values and refresh
 * count held inside its objects. The values are replaced or read as a whole through GetOptions,
 * and data must not be null.
 */
#include "fringe_plot.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int Cam::FringePlotOptionsData::ClassId = 0;

namespace {
// The options are the core's own business: no attributes of the object manager.
OM::ClassRegistrant* const g_fringePlotClass = new OM::ClassRegistrant(
    "VORN::Cam::FringePlotOptionsData", 0, nullptr, &Cam::FringePlotOptionsData::ClassId, 0, 4096, 0, nullptr,
    "VORN::OM::TaggedObject", "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::FringePlotOptionsData>,
    OM::HostSizeOf<Cam::FringePlotOptionsData>, nullptr, nullptr);
} // namespace

Cam::FringePlotOptionsData* HOST_create_fringe_plot_options(const HOST_FringePlotOptions& options)
{
    auto* data = static_cast<Cam::FringePlotOptionsData*>(
        OM::ObjectFactory::CreateObject(Cam::FringePlotOptionsData::ClassId, 1, nullptr));
    data->GetOptions()->m_values = options;
    return data;
}

// Overwrites the values alone; the refresh count stays as it was.
void HOST_set_fringe_plot_options(Cam::FringePlotOptionsData* data, const HOST_FringePlotOptions& options)
{
    data->GetOptions()->m_values = options;
}

// Returns a copy, so later changes to the object do not show in it.
HOST_FringePlotOptions HOST_fringe_plot_options(Cam::FringePlotOptionsData* data)
{
    return data->GetOptions()->m_values;
}

int HOST_fringe_plot_refreshes(Cam::FringePlotOptionsData* data) { return data->GetOptions()->m_refreshes; }
