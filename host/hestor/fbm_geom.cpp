/*
 * Keeps what each feature group knows in a table beside the objects, keyed by object tag, so the
 * group methods look up their state instead of holding it as members. The test surface fills the
 * entries and queues creation outcomes per template process; the group methods read both, and
 * those that act also append a line to one shared call record. An outcome has to be queued before
 * the CreateFeatureProcesses call that is to use it. The host reset replaces the whole state at
 * once.
 */
#include "fbm_geom.hpp"
#include "corvane/param.hpp"
#include "hestor/ncfeat.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

namespace OM = VORN::OM;

// One integer under two names: ClassId is a reference to it, so a value set through either is seen
// by both.
int FBM_geomClassId = 0;
int& FBM_geom::ClassId = FBM_geomClassId;

namespace {
const OM::ClassRegistrant* const g_registrant = CorvaneRegisterKind<FBM_geom>();

struct Group {
    std::string own;
    std::vector<std::string> accepted;
    std::map<tag_t, bool> accepts;
    std::set<tag_t> refused;
    std::vector<tag_t> inserted;
    bool excluded = false;
    bool failCopies = false;
};
struct FbmGeomState {
    std::map<tag_t, Group> groups;
    std::map<tag_t, std::deque<HOST_FbmCreation>> creations; // by template process
    std::vector<std::string> calls;
};
// Built on first use, so it is ready for whichever static initializer asks first, and never
// deleted, so late calls at exit still find it.
FbmGeomState& fbmState()
{
    static auto* s = new FbmGeomState;
    return *s;
}
HOST_RESET_HOOK([] { fbmState() = FbmGeomState{}; });

// Looks without adding: null means nothing was ever set for the group. The const queries use this,
// so that asking leaves the table as it was. A reset makes the pointer invalid.
Group* fbmPeek(const PARAM* group)
{
    auto it = fbmState().groups.find(group->GetObjectTag());
    return it == fbmState().groups.end() ? nullptr : &it->second;
}
// Adds an empty entry when there is none, so this is for calls that change something.
Group& fbmOf(const PARAM* group) { return fbmState().groups[group->GetObjectTag()]; }
std::string fbmGeomName(const PARAM* p) { return p ? corvane::NameOf(p) : "none"; }
void fbmGeomRecord(std::string call) { fbmState().calls.push_back(std::move(call)); }
} // namespace

FBM_geom* FBM_geom_of(OM::Object* object)
{
    return object && OM::IsSubClass(object->GetClassId(), FBM_geomClassId) ? static_cast<FBM_geom*>(object)
                                                                           : nullptr;
}

const char* FBM_geom::AskFeatureType() const
{
    // The text belongs to the entry: it lasts until the type is set again or the host is reset.
    const Group* g = fbmPeek(this);
    return g ? g->own.c_str() : "";
}

void FBM_geom::SetFeatureType(const char* type)
{
    fbmGeomRecord("SetFeatureType(" + fbmGeomName(this) + ", " + (type ? type : "") + ")");
    fbmOf(this).own = type ? type : "";
}

PARAM* FBM_geom::Copy(const char* newName)
{
    fbmGeomRecord("Copy(" + fbmGeomName(this) + ", " + (newName ? newName : "") + ")");
    const Group* g = fbmPeek(this);
    if (g && g->failCopies)
        return nullptr;
    PARAM* copy = HOST_create_param(FBM_geomClassId, newName, nullptr);
    HOST_set_part_of_object(copy->GetObjectTag(), CONTEXT_ask_work_part());
    if (g) {
        // Adding this entry leaves g valid, since a std::map does not move its nodes on insertion.
        // The copy takes over types, answers and refusals but starts with no inserted features.
        Group& c = fbmOf(copy);
        c = *g;
        c.inserted.clear();
    }
    return copy;
}

void FBM_geom::SetTemplate(const char* templateName, const char* processType, FBM_geom* templateProcess)
{
    fbmGeomRecord("SetTemplate(" + fbmGeomName(this) + ", " + (templateName ? templateName : "") + ", " +
           (processType ? processType : "") + ", " + fbmGeomName(templateProcess) + ")");
}

bool FBM_geom::AcceptsFeature(tag_t feature) const
{
    const Group* g = fbmPeek(this);
    if (g) {
        // A given answer goes first, before the tag is resolved, so it also holds for a tag that
        // is no NCFEAT and can overrule a matching name.
        auto it = g->accepts.find(feature);
        if (it != g->accepts.end())
            return it->second;
    }
    OM::Object* o = TAG_ask_pointer_of_tag(feature);
    if (!g || !o || !OM::IsSubClass(o->GetClassId(), NCFEAT::ClassId))
        return false;
    const std::string featureName = static_cast<NCFEAT*>(o)->AskName();
    return featureName == g->own || std::find(g->accepted.begin(), g->accepted.end(), featureName) != g->accepted.end();
}

bool FBM_geom::IsExcluded() const
{
    const Group* g = fbmPeek(this);
    return g && g->excluded;
}

bool FBM_geom::InsertFeature(tag_t feature)
{
    Group& g = fbmOf(this);
    // Looked up before recording, because the recorded line carries the outcome. A feature
    // inserted twice is listed twice.
    const bool refused = g.refused.count(feature) > 0;
    fbmGeomRecord("InsertFeature(" + fbmGeomName(this) + ", " + std::to_string(feature) + ")" + (refused ? " refused" : ""));
    if (!refused)
        g.inserted.push_back(feature);
    return !refused;
}

bool FBM_geom::CreateFeatureProcesses(FBM_geom* templateProcess, PARAM* parent, const std::vector<tag_t>& features,
                                      std::vector<FBM_feature_process>& processes)
{
    std::string list;
    for (tag_t f : features)
        list += (list.empty() ? "" : ", ") + std::to_string(f);
    fbmGeomRecord("CreateFeatureProcesses(" + fbmGeomName(this) + ", " + fbmGeomName(templateProcess) + ", " + fbmGeomName(parent) + ", [" +
           list + "])");
    // Cleared before any return, so a false answer leaves the caller with an empty list.
    processes.clear();
    auto it = templateProcess ? fbmState().creations.find(templateProcess->GetObjectTag()) : fbmState().creations.end();
    if (it == fbmState().creations.end() || it->second.empty())
        return false;
    // Copied out before pop_front destroys it. An outcome with ok false is used up too: with a
    // failure and then a success queued, the first call answers false and the second true.
    HOST_FbmCreation outcome = it->second.front();
    it->second.pop_front();
    if (!outcome.ok)
        return false;
    if (parent && OM::IsSubClass(parent->GetClassId(), NCGRP::ClassId))
        HOST_set_parent(this, parent);
    // Each feature gets the operations of its own process only. Null operations and tags that are
    // no NCFEAT are skipped here, yet the list handed back still contains them.
    for (const FBM_feature_process& p : outcome.processes) {
        std::vector<tag_t> operations;
        for (OPR* o : p.operations)
            if (o)
                operations.push_back(o->GetObjectTag());
        for (tag_t f : p.features)
            if (OM::Object* o = TAG_ask_pointer_of_tag(f); o && OM::IsSubClass(o->GetClassId(), NCFEAT::ClassId))
                HOST_add_feature_operations(static_cast<NCFEAT*>(o), operations);
    }
    processes = outcome.processes;
    return true;
}

void FBM_geom::Discard() { fbmGeomRecord("Discard(" + fbmGeomName(this) + ")"); }

std::vector<std::string> FBM_geom_ask_multiple_types(const FBM_geom* group)
{
    const Group* g = group ? fbmPeek(group) : nullptr;
    return g ? g->accepted : std::vector<std::string>{};
}

// Replaces both the own and the accepted types, keeps the other answers and, unlike
// SetFeatureType, records no call.
void HOST_set_fbm_types(FBM_geom* group, const char* own, const std::vector<std::string>& accepted)
{
    Group& g = fbmOf(group);
    g.own = own ? own : "";
    g.accepted = accepted;
}

void HOST_set_fbm_accepts(const FBM_geom* group, tag_t feature, bool accepts) { fbmOf(group).accepts[feature] = accepts; }

void HOST_set_fbm_refuses_insert(const FBM_geom* group, tag_t feature, bool refuses)
{
    if (refuses)
        fbmOf(group).refused.insert(feature);
    else
        fbmOf(group).refused.erase(feature);
}

void HOST_set_fbm_excluded(const FBM_geom* group, bool excluded) { fbmOf(group).excluded = excluded; }

void HOST_fail_fbm_copies(const FBM_geom* group, bool fail) { fbmOf(group).failCopies = fail; }

// Appends to the queue, so outcomes from several calls are used in the order they were given.
void HOST_script_fbm_creation(const FBM_geom* templateProcess, const std::vector<HOST_FbmCreation>& outcomes)
{
    std::deque<HOST_FbmCreation>& queue = fbmState().creations[templateProcess->GetObjectTag()];
    queue.insert(queue.end(), outcomes.begin(), outcomes.end());
}

const std::vector<std::string>& HOST_fbm_calls() { return fbmState().calls; }

std::vector<tag_t> HOST_fbm_inserted(const FBM_geom* group)
{
    const Group* g = group ? fbmPeek(group) : nullptr;
    return g ? g->inserted : std::vector<tag_t>{};
}
