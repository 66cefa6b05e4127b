#pragma once
// The CAM feature services' feature process factory, which creates operations for machining features from
// knowledge libraries, and the mediator that checks a geometry group for feature-based machining.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

#include <string>
#include <utility>
#include <vector>

class OPR;
class PARAM;

namespace Cam {

// A text callback of the factory: writes a line, or adds to one.
using FeatureProcessLineFn = void (*)(const char* text);

// Where the default knowledge library comes from.
class HOST_API IFeatureProcessLibrarySource {
public:
    virtual ~IFeatureProcessLibrarySource() = default;
    // The library's path in the locale's encoding; the source keeps it.
    virtual const char* GetPath() const = 0;
};

// An operation the factory created, with the core's result of setting its machining data.
struct FeatureProcessOperation {
    OPR* operation;
    int machiningDataResult;
};

class HOST_API IFeatureProcessFactory {
public:
    virtual ~IFeatureProcessFactory() = default;
    // The source of the default library, kept by the factory; null without one.
    virtual IFeatureProcessLibrarySource* GetLibrarySource() = 0;
    // The group that receives the operations (null: none).
    virtual void SetGeometryGroup(PARAM* group) = 0;
    virtual void SetActiveLibraries(const std::vector<VORN::UString>& libraries) = 0;
    virtual void SetGrouping(int grouping) = 0;
    // Creates operations for the features: 0 on success, 1 or 2 on failure; appends what it created, in order.
    virtual int CreateOperations(const std::vector<tag_t>& features,
                                 std::vector<FeatureProcessOperation>& operations) = 0;
};

// A new factory writing through the callbacks (either may be null); null when the services have none.
HOST_API IFeatureProcessFactory* CreateFeatureProcessFactory(FeatureProcessLineFn outLine,
                                                             FeatureProcessLineFn addLine);
HOST_API void DestroyFeatureProcessFactory(IFeatureProcessFactory* factory);

class HOST_API IFeatureProcessMediator {
public:
    virtual ~IFeatureProcessMediator() = default;
    // 4 when the group can take feature processes.
    virtual int CheckGeometryGroup(PARAM* group) = 0;
};

class HOST_API FeatureProcessMediatorFactory {
public:
    // The services' mediator, which they keep; null without one.
    static IFeatureProcessMediator* GetMediator();
};

} // namespace Cam

// Test surface; the host reset restores the defaults and clears the records.
// What the next factories do. By default a factory exists, has a source with the path "", and creates nothing
// with status 0.
struct HOST_FeatureProcessScript {
    bool noFactory = false; // CreateFeatureProcessFactory answers null
    bool noSource = false;  // GetLibrarySource answers null
    std::string sourcePath = {};
    int status = 0;
    // The operations CreateOperations hands back (those still alive), each with its machining-data result.
    std::vector<std::pair<OPR*, int>> operations = {};
    // Written through the callbacks while creating: each line with the line callback, then addition with the
    // other one (when not empty).
    std::vector<std::string> lines = {};
    std::string addition = {};
    // The call of that name raises error: "CreateFeatureProcessFactory", "GetLibrarySource", "GetPath",
    // "SetGeometryGroup", "SetActiveLibraries", "SetGrouping" or "CreateOperations"; "" for none.
    std::string failCall = {};
    int failError = 0;
};
HOST_API void HOST_script_feature_process_factory(const HOST_FeatureProcessScript& script);
// Every factory call since the reset, in order: "CreateFeatureProcessFactory(<callbacks: 0, 1 or 2>)",
// "GetLibrarySource", "GetPath", "SetGeometryGroup(<name or none>)", "SetActiveLibraries([a, b])",
// "SetGrouping(<n>)", "CreateOperations([<tags>], autoset <CP_ask_autoset_machining_data()>)",
// "DestroyFeatureProcessFactory". A call that raises is recorded too.
HOST_API const std::vector<std::string>& HOST_feature_process_calls();
HOST_API int HOST_feature_process_factories_alive();
HOST_API int HOST_feature_process_factories_destroyed();
// The mediator: none unless given; it answers the answer for every group.
HOST_API void HOST_set_feature_process_mediator(bool present, int answer);
// The groups the mediator checked, in order (0 for none).
HOST_API const std::vector<tag_t>& HOST_mediator_checks();
