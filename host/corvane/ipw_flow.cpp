/*
 * Links a source group to a receiving group through two tag attributes, and answers queries about
 * the workpiece from a script that tests set. The groups are stored as tags, so the source is
 * looked up anew each time and comes back as null when its tag names no PARAM. Script and process
 * text sit outside the object, in a map keyed by the flow's tag, which the reset hook empties
 * together with the list of flows made.
 */
#include "ipw_flow.hpp"
#include "corvane/param.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "yandor/brep.hpp"

#include <unordered_map>
#include <vector>

namespace OM = VORN::OM;

int Cam::IpwFlow::ClassId = 0;
OM::AttributeId Cam::IpwFlow::m_groupAttId, Cam::IpwFlow::m_sourceAttId;

namespace {
OM::ClassAttributeStruct g_ipwFlowRows[] = {
    OM::HostRow(&Cam::IpwFlow::ClassId, &Cam::IpwFlow::m_groupAttId, "m_group", HOST_OFFSET(Cam::IpwFlow, m_group),
                OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&Cam::IpwFlow::ClassId, &Cam::IpwFlow::m_sourceAttId, "m_source",
                HOST_OFFSET(Cam::IpwFlow, m_source), OM::TypeTag, OM::FlagPlain),
};
OM::ClassRegistrant* const g_ipwFlowClass = new OM::ClassRegistrant(
    "VORN::Cam::IpwFlow", 0, nullptr, &Cam::IpwFlow::ClassId, 0, 4096, 2, g_ipwFlowRows, "VORN::OM::TaggedObject",
    "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::IpwFlow>, OM::HostSizeOf<Cam::IpwFlow>, nullptr, nullptr);

struct IpwFlowExtra {
    HOST_IpwFlowScript script;
    std::string process;
};
struct IpwFlowState {
    std::unordered_map<tag_t, IpwFlowExtra> flows;
    std::vector<tag_t> made;
};
IpwFlowState& ipwFlowState()
{
    static IpwFlowState* s = new IpwFlowState;
    return *s;
}
HOST_RESET_HOOK([] { ipwFlowState() = IpwFlowState{}; });

// The subscript makes a default entry on first use, so a flow without a script answers status 0
// and false, and even a const query can add to the map.
IpwFlowExtra& extraOf(const Cam::IpwFlow* flow) { return ipwFlowState().flows[flow->GetObjectTag()]; }

PARAM* ipwFlowParamOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), PARAM::ClassId) ? static_cast<PARAM*>(o) : nullptr;
}
} // namespace

namespace Cam {

bool IpwFlow::SetSource(PARAM* source)
{
    tag_t tag = source ? source->GetObjectTag() : NULL_TAG;
    // An unchanged source returns before the attribute write, so callers can use the result to
    // decide on an update.
    if (tag == m_source)
        return false;
    OM_set_tag(this, m_sourceAttId, tag);
    return true;
}

PARAM* IpwFlow::GetSource() const { return ipwFlowParamOf(m_source); }

bool IpwFlow::Update(Status* status)
{
    if (status)
        *status = GetStatus();
    return extraOf(this).script.updates;
}

bool IpwFlow::HasWorkpiece() const { return extraOf(this).script.hasWorkpiece; }

tag_t IpwFlow::CreateFacetBody()
{
    // The list can be empty; front() would then be undefined, so NULL_TAG is given.
    const std::vector<tag_t> bodies = yandor::NewBodies(HOST_BODIES_FLOW_FACET, 1);
    return bodies.empty() ? NULL_TAG : bodies.front();
}

IpwFlow::Status IpwFlow::GetStatus() const { return static_cast<Status>(extraOf(this).script.status); }

VORN::UString IpwFlow::GetSourcePartText() const { return extraOf(this).script.sourcePartText; }

VORN::UString IpwFlow::GetSourceName() const
{
    PARAM* source = GetSource();
    return source ? VORN::UString(corvane::NameOf(source)) : VORN::UString();
}

void IpwFlow::SetQZProcess(const VORN::UString& process) { extraOf(this).process = process.GetText(); }

VORN::UString IpwFlow::GetQZProcess() const { return extraOf(this).process; }

IpwFlow* IpwFlowFactory::Create(PARAM* group, PARAM* source)
{
    auto* flow = static_cast<IpwFlow*>(OM::ObjectFactory::CreateObject(IpwFlow::ClassId, 1, nullptr));
    // Without a group the flow keeps the part it got at creation.
    if (group)
        flow->SetAssignedPart(PART_ask_part_of_object_p(group)->GetObjectTag());
    OM_set_tag(flow, IpwFlow::m_groupAttId, group ? group->GetObjectTag() : NULL_TAG);
    flow->SetSource(source);
    // Recorded by tag, so the list does not depend on the object staying alive.
    ipwFlowState().made.push_back(flow->GetObjectTag());
    return flow;
}

} // namespace Cam

void HOST_script_ipw_flow(Cam::IpwFlow* flow, const HOST_IpwFlowScript& script)
{
    if (flow)
        extraOf(flow).script = script;
}

std::vector<tag_t> HOST_ipw_flows_made() { return ipwFlowState().made; }
