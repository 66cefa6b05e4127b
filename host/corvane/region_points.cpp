/*
 * Keeps two lists of point tags per operation, region start and predrill, and a ring that can be
 * filled from the first. The PMOP_write_ functions replace a stored list, journalling the new one
 * and saving the old one under an undo mark; the PMOP_read_ functions for the two lists return
 * copies. The ring is separate: PMOP_create_region_start_pt_list makes it, and
 * PMOP_read_custom_points loads the stored tags into it, so a later write shows there only after
 * another load.
 */
#include "region_points.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace {
constexpr int kRegionStartPoints = 1;

struct OperationPoints {
    std::vector<tag_t> regionStart;
    std::vector<tag_t> predrill;
    RING_header_s* list = nullptr; // the region start list; its pool is the list's own
};

std::unordered_map<tag_t, OperationPoints>& regionPointsTable()
{
    static auto* t = new std::unordered_map<tag_t, OperationPoints>; // outlives the objects destroyed at exit
    return *t;
}
// The lists' pools go with the other pools the host keeps until the reset.
HOST_RESET_HOOK([] { regionPointsTable().clear(); });

PMOP* regionPointsCheckedPmop(PMOP* pmop, const char* call) { return corvane::Checked<PMOP>(pmop, call); }

// The index operator creates an empty entry on the first call for an operation, so even a read
// adds one.
OperationPoints& regionPointsEntryOf(PMOP* pmop, const char* call) { return regionPointsTable()[regionPointsCheckedPmop(pmop, call)->GetObjectTag()]; }

using Member = std::vector<tag_t> OperationPoints::*;

// Saves one of the two lists; the member pointer says which, so a single class serves both.
class PointsUndo : public VORN::OM::UndoEntry {
public:
    PointsUndo(tag_t operation, Member member, std::vector<tag_t> before)
        : m_operation(operation), m_member(member), m_before(std::move(before))
    {
    }
    void Restore() override
    {
        // After a reset the entry may be gone, and then nothing is restored. The ring is not
        // touched either way.
        auto it = regionPointsTable().find(m_operation);
        if (it != regionPointsTable().end())
            it->second.*m_member = m_before;
    }

private:
    tag_t m_operation;
    Member m_member;
    std::vector<tag_t> m_before;
};

// Tags 11 and 12 give "2, [11, 12]"; no tags give "0, []".
std::string regionPointsText(const std::vector<tag_t>& tags)
{
    std::string s = std::to_string(tags.size()) + ", [";
    for (std::size_t k = 0; k < tags.size(); ++k)
        s += (k ? ", " : "") + std::to_string(tags[k]);
    return s + "]";
}

int read(PMOP* pmop, tag_t** points, Member member, const char* call)
{
    const std::vector<tag_t>& stored = regionPointsEntryOf(pmop, call).*member;
    // Set first, so the caller's pointer is null when there are no points.
    if (points)
        *points = nullptr;
    // A null `points` asks for the number alone, and nothing is allocated.
    if (stored.empty() || !points)
        return static_cast<int>(stored.size());
    *points = static_cast<tag_t*>(SM_calloc(stored.size(), sizeof(tag_t)));
    // The caller receives its own array, so changing it leaves the stored list as it was.
    std::copy(stored.begin(), stored.end(), *points);
    return static_cast<int>(stored.size());
}

void regionPointsWrite(PMOP* pmop, int count, const tag_t* points, Member member, const char* call)
{
    OperationPoints& entry = regionPointsEntryOf(pmop, call);
    std::vector<tag_t> next;
    // A count of 0 or less, or a null array, clears the list.
    if (count > 0 && points)
        next.assign(points, points + count);
    // Has to come before the assignment below, as it copies the list still in place.
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new PointsUndo(pmop->GetObjectTag(), member, entry.*member));
    // The text is made from `next` before its contents are moved away.
    HOST_journal_record({call, corvane::NameOf(pmop), 0, -1, regionPointsText(next)});
    entry.*member = std::move(next);
}
} // namespace

int PMOP_read_reg_start_points(PMOP* operation, tag_t** points)
{
    return read(operation, points, &OperationPoints::regionStart, "PMOP_read_reg_start_points");
}

int PMOP_read_predrill_points(PMOP* operation, tag_t** points)
{
    return read(operation, points, &OperationPoints::predrill, "PMOP_read_predrill_points");
}

void PMOP_write_reg_start_points(PMOP* operation, int count, const tag_t* points)
{
    regionPointsWrite(operation, count, points, &OperationPoints::regionStart, "PMOP_write_reg_start_points");
}

void PMOP_write_predrill_points(PMOP* operation, int count, const tag_t* points)
{
    regionPointsWrite(operation, count, points, &OperationPoints::predrill, "PMOP_write_predrill_points");
}

RING_header_s* PMOP_ask_region_start_pt_list(PMOP* operation)
{
    // A list deleted since is the operation's no longer.
    RING_header_s* list = regionPointsEntryOf(operation, "PMOP_ask_region_start_pt_list").list;
    // The entry may still hold the pointer of a deleted list, so whether it is alive is asked on
    // each call.
    return hambry::OwnRingAlive(list) ? list : nullptr;
}

RING_header_s* PMOP_create_region_start_pt_list(PMOP* operation)
{
    OperationPoints& entry = regionPointsEntryOf(operation, "PMOP_create_region_start_pt_list");
    HOST_journal_record({"PMOP_create_region_start_pt_list", corvane::NameOf(operation), 0, -1, ""});
    // The entry now refers to the new list instead of an earlier one. Stored points are not loaded
    // here; PMOP_read_custom_points does that.
    entry.list = hambry::NewOwnRing("region start points");
    return entry.list;
}

void PMOP_read_custom_points(PMOP* operation, int type)
{
    OperationPoints& entry = regionPointsEntryOf(operation, "PMOP_read_custom_points");
    // Journalled before the checks, so a call with another type or without a list leaves an entry
    // as well.
    HOST_journal_record({"PMOP_read_custom_points", corvane::NameOf(operation), type, -1, ""});
    RING_header_s* list = hambry::OwnRingAlive(entry.list) ? entry.list : nullptr;
    if (type != kRegionStartPoints || !list)
        return;
    // Emptied first, so that loading twice does not list the points twice. The loop relies on
    // Unlink moving list->first on.
    while (list->first)
        hambry::Unlink(list->first);
    for (tag_t point : entry.regionStart) {
        // Each node gets its own tag from the list's pool, so the data last as long as that pool
        // and do not depend on the stored vector.
        auto* data = static_cast<tag_t*>(CMEM_private_alloc_in_pool(list->pool, sizeof(tag_t)));
        *data = point;
        hambry::Append(list, data);
    }
}

std::vector<tag_t> HOST_reg_start_points(PMOP* operation)
{
    // Returns the stored tags, which can differ from what HOST_region_start_list finds in the
    // ring.
    return regionPointsEntryOf(operation, "HOST_reg_start_points").regionStart;
}

std::vector<tag_t> HOST_predrill_points(PMOP* operation) { return regionPointsEntryOf(operation, "HOST_predrill_points").predrill; }

std::vector<tag_t> HOST_region_start_list(PMOP* operation)
{
    std::vector<tag_t> tags;
    // Without a living list the result is empty. The data are read as tags, the form in which
    // PMOP_read_custom_points appends them.
    if (RING_header_s* list = PMOP_ask_region_start_pt_list(operation))
        for (RING_node_s* n = list->first; n; n = n->next)
            tags.push_back(*static_cast<tag_t*>(n->data));
    return tags;
}
