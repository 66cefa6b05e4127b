/*
 * Connects a geometry group to the workpiece of another group through a flow object whose tag the
 * group's PARAM stores. InitCreate picks up a stored flow, SetSource makes one or redirects it,
 * and CommitToImpl writes the tag back; a flow made in between belongs to the builder until then.
 * The facet body is a cached view of the flow's workpiece and is dropped when the source changes
 * or an update succeeds. GetValidPartList sets the process-wide flag that GetValidPartTag reads,
 * so the list is to be asked for before a name from it is looked up.
 */
#include "geometry/CamBuilder_BlankIpwBuilder.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/data_manager.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <memory>

namespace VORN::CamBuilder {

namespace {
constexpr int kIpwFlowItem = 7430;
// Parent links followed at most, against a loop in the view.
constexpr int kMaxViewDepth = 10000;

// Whether source parts are found among the loaded parts (true) or through the data manager.
bool g_browseOption = true;

using HeapText = std::unique_ptr<char, decltype(&SM_free)>;

// The tag item 7430 holds of its own; 0 without one.
tag_t StoredFlow(PARAM* param)
{
    // Asking for a local value first keeps a value that is not the group's own out of the
    // comparison in CommitToImpl.
    return param && param->has_local_value(kIpwFlowItem) ? param->ask_tag_value(kIpwFlowItem) : NULL_TAG;
}

// Dereferences p unchecked; IsAncestor calls it after its own null test.
bool IsOperation(const PARAM* p) { return OM::IsSubClass(p->GetClassId(), OPR::ClassId); }

// a is an ancestor of b in the geometry view of the work part's setup.
bool IsAncestor(PARAM* a, PARAM* b)
{
    if (!a || !b || a == b)
        return false;
    // The walk uses the current setup, so both objects have to lie in the work part. A source in
    // another part is therefore never an ancestor or a descendant here.
    tag_t work = CONTEXT_ask_work_part();
    if (PART_ask_part_of_object(a->GetObjectTag()) != work || PART_ask_part_of_object(b->GetObjectTag()) != work)
        return false;
    SETUP* setup = SETUP_ask_current_setup();
    if (!setup)
        return false;
    PARAM* root = setup->ask_geometry_root();
    // An operation starts at its geometry parent, a group at itself. The group's own step matches
    // nothing, since a == b was ruled out above.
    PARAM* current = IsOperation(b) ? setup->ask_geometry_parent(b) : b;
    // The root ends the walk before it is compared, so the answer is false when a is the root
    // itself.
    for (int depth = 0; current && current != root && depth < kMaxViewDepth; ++depth) {
        if (current == a)
            return true;
        current = setup->ask_geometry_parent(current);
    }
    return false;
}
} // namespace

char* BlankIpwBuilder::ask_journal_class_name() { return SM_string_copy("CAM.BlankIpw"); }

void BlankIpwBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "BlankIpwBuilder class requires PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
    // Only a flow of the core's is taken: the item may hold any tag.
    OM::Object* flow = TAG_ask_pointer_of_tag(StoredFlow(param));
    // static_cast checks nothing, so the class is tested first. A tag of another class leaves the
    // builder without a flow, and the next SetSource makes a new one.
    if (flow && OM::IsSubClass(flow->GetClassId(), Cam::IpwFlow::ClassId))
        SetIpwFlow(static_cast<Cam::IpwFlow*>(flow));
}

JA_CAM_BLANK_IPW_status_types BlankIpwBuilder::MapStatus(Cam::IpwFlow::Status status)
{
    // The value 0, which GetStatus gives without a flow, has no case of its own and ends in
    // default as STATUS_3.
    switch (static_cast<int>(status)) {
    case 1:
        return JA_CAM_BLANK_IPW_STATUS_0;
    case 2:
        return JA_CAM_BLANK_IPW_STATUS_1;
    case 3:
        return JA_CAM_BLANK_IPW_STATUS_4;
    case 4:
    case 5:
    case 6:
    case 7:
        return JA_CAM_BLANK_IPW_STATUS_2;
    default:
        return JA_CAM_BLANK_IPW_STATUS_3;
    }
}

void BlankIpwBuilder::ResetBrowseOption() { g_browseOption = true; }

bool BlankIpwBuilder::IsBrowseOptionAvailable() { return g_browseOption; }

void BlankIpwBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    // SetSource sets the flag, so a builder whose source was not touched leaves the PARAM as it
    // is.
    if (!m_modified || !param)
        return;
    Cam::IpwFlow* flow = GetIpwFlow();
    tag_t tag = flow ? flow->GetObjectTag() : NULL_TAG;
    // Redirecting an existing flow keeps its tag, so nothing is written then; a newly made flow
    // has a new tag and is stored.
    if (tag != StoredFlow(param))
        param->set_tag_value(kIpwFlowItem, tag);
    // Stored, the flow is the group's.
    merrow::glue::HandOverMade(this, &BlankIpwBuilder::m_madeFlow, tag);
    // Cleared last: a second commit returns at once until SetSource is called again.
    SetModified(false);
}

unsigned int BlankIpwBuilder::GetWorkPartTag() const { return CONTEXT_ask_work_part(); }

bool BlankIpwBuilder::IsUpdateValid() { return GetIpwFlow() != nullptr; }

Cam::IpwFlow::Status BlankIpwBuilder::GetStatus()
{
    Cam::IpwFlow* flow = GetIpwFlow();
    return flow ? flow->GetStatus() : Cam::IpwFlow::Status{};
}

bool BlankIpwBuilder::HasIpw()
{
    Cam::IpwFlow* flow = GetIpwFlow();
    return flow && flow->HasWorkpiece();
}

UString BlankIpwBuilder::GetSourceName()
{
    Cam::IpwFlow* flow = GetIpwFlow();
    return flow ? flow->GetSourceName() : UString();
}

UString BlankIpwBuilder::GetSourcePartInformation()
{
    Cam::IpwFlow* flow = GetIpwFlow();
    if (!flow)
        return UString();
    UString text = flow->GetSourcePartText();
    // The space is added even when the process name is empty.
    if (RTENV_ask_pyxmanager_active()) {
        text += UString(" ");
        text += flow->GetQZProcess();
    }
    return text;
}

void BlankIpwBuilder::DropFacet()
{
    if (GetFacet()) {
        SetFacet(NULL_TAG);
        // Both records of the body have to go: the attribute GetFacet reads, cleared above, and
        // the kept member through which the builder owns it.
        merrow::glue::KeepMade(this, &BlankIpwBuilder::m_madeFacet, NULL_TAG);
    }
}

void BlankIpwBuilder::SetSource(PARAM* source)
{
    Cam::IpwFlow* flow = GetIpwFlow();
    if (!flow) {
        flow = Cam::IpwFlowFactory::Create(GetParamObject(), source);
        // The builder owns the new flow from here until CommitToImpl hands it over to the group.
        merrow::glue::KeepMade(this, &BlankIpwBuilder::m_madeFlow, flow->GetObjectTag());
        SetIpwFlow(flow);
    } else if (flow->SetSource(source)) {
        // Reached only when the flow reports true for the source; otherwise the facet body stays.
        DropFacet();
    }
    // Applies to a new flow and an existing one alike. The name is the one GetValidPartTag stored
    // last, or empty after GetValidPartList cleared it.
    if (RTENV_ask_pyxmanager_active())
        flow->SetQZProcess(GetQZProcess());
    SetModified(true);
}

Cam::IpwFlow::Status BlankIpwBuilder::Update()
{
    Cam::IpwFlow* flow = GetIpwFlow();
    if (!flow)
        return Cam::IpwFlow::Status{};
    Cam::IpwFlow::Status status{};
    // When the flow returns false, its status is passed on, no notice goes out and the facet body
    // is kept.
    if (!flow->Update(&status))
        return status;
    // The tag under the item does not change when the flow behind it updates, so the PARAM has to
    // be told explicitly.
    if (PARAM* param = GetParamObject())
        param->notify_item_changed(3, kIpwFlowItem);
    DropFacet();
    return status;
}

unsigned int BlankIpwBuilder::CreateFacetBody()
{
    Cam::IpwFlow* flow = GetIpwFlow();
    // An existing body is returned as it is. When the flow gives 0, GetFacet stays 0 and the next
    // call tries again.
    if (!GetFacet() && flow && HasIpw()) {
        const tag_t facet = flow->CreateFacetBody();
        merrow::glue::KeepMade(this, &BlankIpwBuilder::m_madeFacet, facet);
        SetFacet(facet);
    }
    return GetFacet();
}

bool BlankIpwBuilder::IsValidSource(PARAM* source)
{
    PARAM* group = GetParamObject();
    // Refuses descendants of the group, whose workpiece would otherwise feed back into its own
    // blank; the last test below refuses its ancestors. With P above the group and Q beneath it, Q
    // fails here and P fails there.
    if (!source || source == group || IsAncestor(group, source))
        return false;
    return MILL_geom_of(source) && !OM::IsSubClass(source->GetClassId(), MILL_area::ClassId) &&
           !IsAncestor(source, group);
}

bool BlankIpwBuilder::CheckPartUnit(unsigned int part) const
{
    tag_t work = GetWorkPartTag();
    return part == work || PART_ask_units(part) == PART_ask_units(work);
}

SETUP* BlankIpwBuilder::GetSetupByPartTag(unsigned int part) const
{
    if (part == NULL_TAG)
        return nullptr;
    return part == GetWorkPartTag() ? SETUP_ask_current_setup() : SETUP__ask_setup_of_part_tag(part);
}

UString BlankIpwBuilder::PartName(tag_t part) const
{
    char* text = nullptr;
    if (RTENV_ask_pyxmanager_active()) {
        char* file = nullptr;
        PART_ask_filename_of_part(part, &file);
        // Wrapped after the call has filled the pointer; wrapped earlier, it would hold the null
        // and the text would never be freed.
        HeapText fileName(file, &SM_free);
        PYXMGR_cam_convert_name_to_cli(fileName.get(), &text);
    } else {
        PART_get_part_file_spec(part, nullptr, &text);
    }
    HeapText name(text, &SM_free);
    return UString(name.get());
}

void BlankIpwBuilder::GetValidPartList(std::vector<UString>& parts)
{
    parts.clear();
    tag_t work = GetWorkPartTag();
    if (RTENV_ask_pyxmanager_active()) {
        // Forgets the process name of an earlier choice, so that SetSource does not hand it to a
        // flow for a different part.
        SetQZProcess(UString());
        bool found = false;
        PYXMGR_cam_getPredecessors(work, &found, parts);
        if (found) {
            // From now on GetValidPartTag asks the data manager for the names in this list.
            g_browseOption = false;
            return;
        }
        // Without predecessors the list is filled from the loaded parts, so whatever the call may
        // have added goes first.
        parts.clear();
    }
    // NULL_TAG starts the cycle, and a returned 0 ends it.
    for (tag_t part = PART_cycle_parts_in_world(NULL_TAG); part; part = PART_cycle_parts_in_world(part)) {
        UString name = PartName(part);
        if (!name.IsEmpty() && part != work && CheckPartUnit(part) && GetSetupByPartTag(part))
            parts.push_back(name);
    }
    g_browseOption = true;
}

unsigned int BlankIpwBuilder::GetValidPartTag(UString& name)
{
    // The flag is shared by all builders in the process, so the data manager is checked again
    // here.
    if (!g_browseOption && RTENV_ask_pyxmanager_active()) {
        char process[PYXMGR_PROCESS_BUFSIZE] = {};
        tag_t part = PYXMGR_cam_getValidPartTag(name, process);
        if (part == NULL_TAG)
            return NULL_TAG;
        SetQZProcess(UString(process));
        return part;
    }
    // Compares with PartName, the function that built the list, so a listed name matches exactly.
    // The first match wins; units and setup are not tested again.
    for (tag_t part = PART_cycle_parts_in_world(NULL_TAG); part; part = PART_cycle_parts_in_world(part)) {
        UString partName = PartName(part);
        if (!partName.IsEmpty() && partName == name)
            return part;
    }
    return NULL_TAG;
}

} // namespace VORN::CamBuilder
