/*
 * Creates the linear and profile items of a teach-mode operation and answers a profile's geometry
 * calls from scripted data. Tests store entities by operation and drive type, or by item, and the
 * reading calls append them to ring lists as geometry items. The geometry calls are also kept as
 * text for tests to read back. Scripted data and texts share one state object, which the reset
 * replaces with an empty one.
 */
#include "corvane/operations.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/gm_list.hpp"
#include "dostrel/journal.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/part.hpp"

#include <map>
#include <string>
#include <utility>
#include <vector>

CORVANE_DEFINE_KIND(TTMOPR_linear);
CORVANE_DEFINE_KIND(TTMOPR_profile);

namespace {

// Journals the operation as the object of the call, since the item does not exist yet. The new
// item joins the operation's part; without an operation no part is set.
template <class Item>
Item* teachmodeItemsCreate(const char* call, const char* name, TTMOPR* operation)
{
    if (HOST_journal_on())
        HOST_journal_record({call, operation ? corvane::NameOf(operation) : "", 0, -1, ""});
    auto* item = static_cast<Item*>(HOST_create_param(Item::ClassId, name, operation));
    if (operation)
        HOST_set_part_of_object(item->GetObjectTag(), PART_ask_part_of_object_p(operation)->GetObjectTag());
    return item;
}

} // namespace

TTMOPR_linear* TTMOPR_linearFactory::Create(TTMOPR* operation)
{
    return teachmodeItemsCreate<TTMOPR_linear>("TTMOPR_linearFactory::Create", "LINEAR", operation);
}

TTMOPR_profile* TTMOPR_profileFactory::Create(TTMOPR* operation)
{
    return teachmodeItemsCreate<TTMOPR_profile>("TTMOPR_profileFactory::Create", "PROFILE", operation);
}

namespace {

struct TeachmodeItemsState {
    // The same operation can hold a different list for each drive type.
    std::map<std::pair<tag_t, int>, std::vector<tag_t>> prevGeom; // by operation and drive type
    std::map<tag_t, HOST_TeachmodeBndGeometry> bndGeometry;        // by item
    std::vector<std::string> calls;
};

// Allocated once and not deleted, so it stays usable while other static objects are destroyed at
// exit.
TeachmodeItemsState& teachmodeItemsState()
{
    static auto* state = new TeachmodeItemsState;
    return *state;
}
HOST_RESET_HOOK([] { teachmodeItemsState() = TeachmodeItemsState{}; });

// The text is kept whether or not the journal is on, so the list of calls does not depend on
// journalling. A null item leaves the object name empty, as in "call(, arguments)".
void teachmodeItemsRecord(const char* call, PARAM* item, const std::string& arguments)
{
    const std::string object = item ? corvane::NameOf(item) : "";
    teachmodeItemsState().calls.push_back(std::string(call) + "(" + object + ", " + arguments + ")");
    if (HOST_journal_on())
        HOST_journal_record({call, object, 0, -1, arguments});
}

// Appends to what the list already holds. An entity for which no node could be created is skipped.
void teachmodeItemsFill(RING_header_s* list, const std::vector<tag_t>& entities)
{
    for (tag_t entity : entities)
        if (RING_node_s* node = CAMGEOM_create_item(list))
            static_cast<CAMGEOM_item_s*>(node->data)->entity = entity;
}

// A missing list and an empty one stay distinct: "null" against "[]".
std::string teachmodeItemsEntities(RING_header_s* list)
{
    if (!list)
        return "null";
    std::string text = "[";
    for (RING_node_s* n = list->first; n; n = n->next) {
        if (n != list->first)
            text += ", ";
        text += std::to_string(static_cast<CAMGEOM_item_s*>(n->data)->entity);
    }
    return text + "]";
}

} // namespace

RING_header_s* TTMOPR_profile__get_prev_geom_list(TTMOPR* operation, CMEM_pool_s* pool, TTMOPR_profile* item,
                                                  int flag, int driveType)
{
    const char* poolName = pool ? HOST_cmem_pool_name(pool) : nullptr;
    teachmodeItemsRecord("TTMOPR_profile__get_prev_geom_list", item,
                         std::string(operation ? corvane::NameOf(operation) : "null") + ", " +
                             (poolName ? poolName : "null") + ", " + std::to_string(flag) + ", " +
                             std::to_string(driveType));
    // The list is made in every case, so a null operation or a drive type without scripted
    // entities gives an empty list, not an early null.
    RING_header_s* list = GM_create_list(pool, 1);
    if (operation) {
        auto& prev = teachmodeItemsState().prevGeom;
        if (auto it = prev.find({operation->GetObjectTag(), driveType}); it != prev.end())
            teachmodeItemsFill(list, it->second);
    }
    return list;
}

void TTMOPR_profile__read_bnd_geometry(TTMOPR* operation, TTMOPR_profile* item, RING_header_s* drive,
                                       RING_header_s* startCheck, RING_header_s* stopCheck)
{
    // Only the presence of each list is recorded, not its contents, because the lists are there to
    // be filled.
    auto shown = [](RING_header_s* list) { return std::string(list ? "list" : "null"); };
    teachmodeItemsRecord("TTMOPR_profile__read_bnd_geometry", item,
                         std::string(operation ? corvane::NameOf(operation) : "null") + ", " + shown(drive) + ", " +
                             shown(startCheck) + ", " + shown(stopCheck));
    if (!item)
        return;
    auto& stored = teachmodeItemsState().bndGeometry;
    auto it = stored.find(item->GetObjectTag());
    // Without scripted geometry the three lists stay as the caller passed them.
    if (it == stored.end())
        return;
    // Each list is optional; a null one is skipped and the others are still filled.
    if (drive)
        teachmodeItemsFill(drive, it->second.drive);
    if (startCheck)
        teachmodeItemsFill(startCheck, it->second.startCheck);
    if (stopCheck)
        teachmodeItemsFill(stopCheck, it->second.stopCheck);
}

// Only records the entities of the three lists. The scripted geometry is not changed, so a later
// read still answers what HOST_set_bnd_geometry stored.
void TTMOPR_profile__write_bnd_geometry(TTMOPR_profile* item, RING_header_s* drive, RING_header_s* startCheck,
                                        RING_header_s* stopCheck)
{
    teachmodeItemsRecord("TTMOPR_profile__write_bnd_geometry", item,
                         teachmodeItemsEntities(drive) + ", " + teachmodeItemsEntities(startCheck) + ", " +
                             teachmodeItemsEntities(stopCheck));
}

// Replaces the earlier entities for this operation and drive type; an empty vector has the same
// effect as none scripted.
void HOST_set_prev_geom(TTMOPR* operation, int driveType, const std::vector<tag_t>& entities)
{
    if (operation)
        teachmodeItemsState().prevGeom[{operation->GetObjectTag(), driveType}] = entities;
}

void HOST_set_bnd_geometry(TTMOPR_profile* item, const HOST_TeachmodeBndGeometry& geometry)
{
    if (item)
        teachmodeItemsState().bndGeometry[item->GetObjectTag()] = geometry;
}

// A copy of the texts since the last reset, in call order, so later calls do not alter it.
std::vector<std::string> HOST_profile_geometry_calls() { return teachmodeItemsState().calls; }
