#pragma once
// The options of the in-process workpiece's fringe plot (remaining material), which the core keeps in an
// options object of its data object.
#include "dostrel/om.hpp"

#include <string>

// The options' values: all 0, "" and the null tag on a new object.
struct HOST_FringePlotOptions {
    int colorControlType = 0;
    int thicknessMode = 0;
    double specifyDistance = 0;
    double smoothingTolerance = 0;
    std::string featureName = {};
    tag_t topology = NULL_TAG;
};

namespace Cam {

class HOST_API FringePlotOptions {
public:
    // Brings the options up to date with the plot; counted (HOST_fringe_plot_refreshes).
    void Refresh() { ++m_refreshes; }
    int GetColorControlType() const { return m_values.colorControlType; }
    int GetThicknessMode() const { return m_values.thicknessMode; }
    double GetSpecifyDistance() const { return m_values.specifyDistance; }
    double GetSmoothingTolerance() const { return m_values.smoothingTolerance; }
    const char* GetFeatureName() const { return m_values.featureName.c_str(); }
    tag_t GetTopology() const { return m_values.topology; }

    // Test surface (HOST_set_fringe_plot_options, HOST_fringe_plot_options, HOST_fringe_plot_refreshes).
    HOST_FringePlotOptions m_values;
    int m_refreshes = 0;
};

class HOST_API FringePlotOptionsData : public VORN::OM::TaggedObject {
public:
    FringePlotOptionsData(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    FringePlotOptions* GetOptions() { return &m_options; }

private:
    FringePlotOptions m_options;
};

} // namespace Cam

// Test surface. A new options data object with these options, on the work part.
HOST_API Cam::FringePlotOptionsData* HOST_create_fringe_plot_options(const HOST_FringePlotOptions& options);
HOST_API void HOST_set_fringe_plot_options(Cam::FringePlotOptionsData* data, const HOST_FringePlotOptions& options);
// The options as they stand, and how often they were refreshed.
HOST_API HOST_FringePlotOptions HOST_fringe_plot_options(Cam::FringePlotOptionsData* data);
HOST_API int HOST_fringe_plot_refreshes(Cam::FringePlotOptionsData* data);
