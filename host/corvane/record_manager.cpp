/*
 * Answers who refers to an object by searching the live objects afresh on each query, so there is
 * no stored index to keep up to date. rm503 counts the matches and rm407 picks one, both through
 * recordManagerRecords, so an index below the count is valid as long as the objects do not change
 * in between. Data counts and operation update lists are kept apart, in a state that the host
 * reset replaces.
 */
#include "record_manager.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

const int RM__record_type_codes[RM__record_type_count] = {RM_RECORD_ITEM, RM_RECORD_OWNER};

namespace {
struct RecordManagerState {
    std::unordered_map<tag_t, int> dataCounts;
    std::unordered_map<tag_t, std::vector<HOST_OprUpdate>> updates;
};

RecordManagerState& rmState()
{
    static RecordManagerState* s = new RecordManagerState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { rmState() = RecordManagerState{}; });

// Null types take nothing, and a negative count is treated as 0.
bool takes(int typeCount, const int* types, int type)
{
    return types && std::find(types, types + std::max(typeCount, 0), type) != types + std::max(typeCount, 0);
}

// The referring objects of the records of the types, in the index's order.
std::vector<tag_t> recordManagerRecords(tag_t object, int typeCount, const int* types)
{
    std::vector<tag_t> found;
    OM::Object* o = TAG_ask_pointer_of_tag(object);
    if (!o)
        return found;
    // Only operation data can have an owner record, and at most one.
    if (takes(typeCount, types, RM_RECORD_OWNER) && OM::IsSubClass(o->GetClassId(), OPR_data::ClassId)) {
        tag_t operation = NULL_TAG;
        et0148(1, &object, &operation);
        // The tag is kept only if it still leads to an object.
        if (TAG_ask_pointer_of_tag(operation))
            found.push_back(operation);
    }
    if (takes(typeCount, types, RM_RECORD_ITEM)) {
        std::vector<tag_t> holders;
        for (OM::Object* p : HOST_live_objects(PARAM::ClassId)) {
            // An object that holds its own tag does not count as referring to itself.
            if (p == o)
                continue;
            std::vector<tag_t> tags;
            // Called for the tags it collects; the text it returns is not used.
            HOST_param_text(static_cast<PARAM*>(p), &tags);
            // A holder is listed once, however many of its items hold the tag.
            if (std::find(tags.begin(), tags.end(), object) != tags.end())
                holders.push_back(p->GetObjectTag());
        }
        // Makes the order independent of that of the live objects: owner 40 with holders 30 and 12
        // gives 40, 12, 30.
        std::sort(holders.begin(), holders.end());
        found.insert(found.end(), holders.begin(), holders.end());
    }
    return found;
}
} // namespace

int rm503(tag_t object, int typeCount, const int* types)
{
    return static_cast<int>(recordManagerRecords(object, typeCount, types).size());
}

tag_t rm407(tag_t object, int typeCount, const int* types, int n)
{
    std::vector<tag_t> found = recordManagerRecords(object, typeCount, types);
    // The index starts at 0, so with three records 2 is the last and 3 gives NULL_TAG.
    return n >= 0 && n < static_cast<int>(found.size()) ? found[static_cast<std::size_t>(n)] : NULL_TAG;
}

int OPR_data::ask_count() const
{
    trace_read("ask_count");
    auto it = rmState().dataCounts.find(GetObjectTag());
    // Data without a count set by HOST_set_opr_data_count answers 1.
    return it == rmState().dataCounts.end() ? 1 : it->second;
}

void OPR::OprInsertToUpdateList(int kind, int item, tag_t object)
{
    // Stored whether or not the journal is on.
    rmState().updates[GetObjectTag()].push_back({kind, item, object});
    if (HOST_journal_on())
        HOST_journal_record({"OprInsertToUpdateList", corvane::NameOf(this), 0, -1,
                             std::to_string(kind) + ", " + std::to_string(item) + ", " + std::to_string(object)});
}

void HOST_set_opr_data_count(const OPR_data* data, int count)
{
    if (data)
        rmState().dataCounts[data->GetObjectTag()] = count;
}

const std::vector<HOST_OprUpdate>& HOST_opr_update_list(const OPR* operation)
{
    // Gives the function something lasting to refer to when there is no list.
    static const std::vector<HOST_OprUpdate> none;
    if (!operation)
        return none;
    auto it = rmState().updates.find(operation->GetObjectTag());
    return it == rmState().updates.end() ? none : it->second;
}
