#pragma once
// The flow of an in-process workpiece from a source geometry group into another group's blank.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

#include <string>
#include <vector>

class PARAM;

namespace Cam {

class HOST_API IpwFlow : public VORN::OM::TaggedObject {
public:
    IpwFlow(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_groupAttId, m_sourceAttId;

    // The state of the incoming workpiece, as the core codes it (0 to 8).
    enum Status : int {};

    // True when the source is another than before.
    bool SetSource(PARAM* source);
    PARAM* GetSource() const;
    // True when the flow was brought up to date; *status is the flow's status either way.
    bool Update(Status* status);
    bool HasWorkpiece() const;
    // A new faceted body of the incoming workpiece (or what HOST_script_new_bodies gave, yandor/brep.hpp).
    tag_t CreateFacetBody();
    Status GetStatus() const;
    // The description of the source's part.
    VORN::UString GetSourcePartText() const;
    // The name of the source group, empty without one.
    VORN::UString GetSourceName() const;
    void SetQZProcess(const VORN::UString& process);
    VORN::UString GetQZProcess() const;

    tag_t m_group;
    tag_t m_source;
};

class HOST_API IpwFlowFactory {
public:
    // A new flow from the source into the group, on the group's part.
    static IpwFlow* Create(PARAM* group, PARAM* source);
};

} // namespace Cam

// Test surface; the host reset clears it. What a flow answers (by default status 0, no workpiece, no update,
// an empty source-part text).
struct HOST_IpwFlowScript {
    int status = 0;
    bool hasWorkpiece = false;
    bool updates = false;
    std::string sourcePartText = {};
};
HOST_API void HOST_script_ipw_flow(Cam::IpwFlow* flow, const HOST_IpwFlowScript& script);
// The flows made so far, in order.
HOST_API std::vector<tag_t> HOST_ipw_flows_made();
