/*
 * Keeps the cut levels of operations in a table keyed by operation tag, and edits them. A set
 * holds a ring of levels, which adding and editing keep falling in height along the set's normal,
 * and the flat levels from which deriveLevels can rebuild that ring. The CLV functions work on a
 * set, the PMOP functions find the set through the operation. Functions that change an operation's
 * levels call changing() before they touch anything, since it takes the undo snapshot and writes
 * the journal line. Memory comes from pools, so levels taken off a ring are not freed one by one.
 */
#include "cut_levels.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "lurrin/plane.hpp"
#include "wendal/eq.hpp"
#include "wendal/vec3.hpp"

#include <cmath>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <utility>

namespace {
const char* const kCutLevelsFile = "cut_levels";
constexpr double kParallelTolerance = 0.00017453292519943283; // 0.01 degree

// What the core keeps of one operation's cut levels.
struct OperationLevels {
    // Made when a test first gives the operation levels and kept until the reset, so the address
    // of the set stays the same over later calls.
    CMEM_pool_t pool = nullptr; // the set and everything of it
    CLV_s* set = nullptr;       // null until a test gives levels
    // Once there is a set, its own fields are read and written instead of these.
    int rangeType = 0, subdivType = 0, topOffMode = 0; // while there is no set
    bool axisSet = false;
    double axis[3] = {0, 0, 1};
    int recordWrites = 0;
};

std::unordered_map<tag_t, OperationLevels>& cutLevelsTable()
{
    static auto* t = new std::unordered_map<tag_t, OperationLevels>; // outlives the objects destroyed at exit
    return *t;
}
// Entries leave the table only here. Deleting a pool ends the set and levels in it, so no CLV_s or
// level pointer of an operation may be used after a reset.
HOST_RESET_HOOK([] {
    for (auto& [tag, entry] : cutLevelsTable())
        CMEM_private_delete_pool(entry.pool);
    cutLevelsTable().clear();
});

PMOP* cutLevelsCheckedPmop(PMOP* pmop, const char* call) { return corvane::Checked<PMOP>(pmop, call); }

// Also guards points, levels and axes, whatever pointer a call must have. It hands the pointer
// back so that callers can check and dereference in one expression.
template <class Set>
Set* checkedSet(Set* set, const char* call)
{
    if (!set)
        ERROR_raise(kCutLevelsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no cut-level set.", call);
    return set;
}

double dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
// The height is measured from the origin along the normal: with normal (0, 0, 1) the point (5, 2,
// 30) lies at 30. It is a true length only for a unit normal; with (0, 0, 2) the same point gives
// 60.
double height(const CLV_s* set, const double point[3]) { return dot(set->normal, point); }
CLV_cut_level_s* levelOf(const RING_node_s* node) { return static_cast<CLV_cut_level_s*>(node->data); }

std::string cutLevelsText(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}
std::string cutLevelsText(const double v[3]) { return "(" + cutLevelsText(v[0]) + ", " + cutLevelsText(v[1]) + ", " + cutLevelsText(v[2]) + ")"; }

// An undo step gives an operation its cut levels back as they were.
struct Snapshot {
    // The levels are copied by value because edits overwrite them in place. The copied entry also
    // tells Restore which set was there at the time.
    OperationLevels entry;
    CLV_s header{};
    std::vector<CLV_cut_level_s> levels;
};

void clearLevels(CLV_s* set)
{
    while (set->levels->first)
        hambry::Unlink(set->levels->first);
}

// The copy lives in the set's own pool and therefore as long as the set, wherever the value came
// from.
CLV_cut_level_s* newLevel(CLV_s* set, const CLV_cut_level_s& value)
{
    auto* level = static_cast<CLV_cut_level_s*>(CMEM_private_alloc_in_pool(set->pool, sizeof(CLV_cut_level_s)));
    *level = value;
    return level;
}

void appendLevels(CLV_s* set, const std::vector<CLV_cut_level_s>& levels)
{
    for (const CLV_cut_level_s& level : levels)
        hambry::Append(set->levels, newLevel(set, level));
}

// Holds the operation by tag and looks it up again in Restore, so a step that outlives the table
// entry does nothing.
class LevelsUndo : public VORN::OM::UndoEntry {
public:
    LevelsUndo(tag_t operation, Snapshot before) : m_operation(operation), m_before(std::move(before)) {}
    void Restore() override
    {
        auto it = cutLevelsTable().find(m_operation);
        if (it == cutLevelsTable().end())
            return;
        OperationLevels& entry = it->second;
        entry.rangeType = m_before.entry.rangeType;
        entry.subdivType = m_before.entry.subdivType;
        entry.topOffMode = m_before.entry.topOffMode;
        CLV_s* set = entry.set;
        // The header and levels belong to the set seen at the time of the snapshot. If there was
        // none then, or there is none now, only the three types above go back.
        if (!set || m_before.entry.set != set)
            return;
        // The set stays where its callers know it; its contents go back.
        CLV_s keep = *set;
        *set = m_before.header;
        // The saved header is a plain copy of the struct, so its pool, ring and flat levels are
        // replaced by those the set has now. The ring must be back in place before the two calls
        // below refill it.
        set->pool = keep.pool;
        set->levels = set->singleRange = keep.levels;
        set->flatLevels = keep.flatLevels;
        clearLevels(set);
        // These are new level records: a level pointer taken before the undo no longer belongs to
        // the list.
        appendLevels(set, m_before.levels);
    }

private:
    tag_t m_operation;
    Snapshot m_before;
};

// Before a change of an operation's cut levels: the undo step, and the journal line.
void changing(tag_t operation, const char* call, const std::string& value)
{
    auto it = cutLevelsTable().find(operation);
    if (it == cutLevelsTable().end())
        return;
    if (VORN::OM::UndoActive()) {
        Snapshot before;
        before.entry = it->second;
        if (CLV_s* set = it->second.set) {
            before.header = *set;
            for (RING_node_s* n = set->levels->first; n; n = n->next)
                before.levels.push_back(*levelOf(n));
        }
        VORN::OM::UndoRecord(new LevelsUndo(operation, std::move(before)));
    }
    if (HOST_journal_on()) {
        auto* param = static_cast<PARAM*>(TAG_ask_pointer_of_tag(operation));
        HOST_journal_record({call, param ? corvane::NameOf(param) : "", 0, -1, value});
    }
}
// A set that belongs to no operation, such as one a caller makes in its own pool, is changed
// without undo or journal.
void changing(const CLV_s* set, const char* call, const std::string& value = "")
{
    if (set->operation)
        changing(set->operation, call, value);
}

// Creates the entry when there is none, so it is for setters; the asking functions use find and
// leave the table as it is. The reference stays valid while other operations are added, as
// unordered_map does not move its elements.
OperationLevels& cutLevelsEntryOf(PMOP* pmop) { return cutLevelsTable()[pmop->GetObjectTag()]; }

// The levels again from the flat levels: the top without a depth per cut, each range with the global one.
void deriveLevels(CLV_s* set)
{
    clearLevels(set);
    if (!set->flatLevels)
        return;
    for (int k = 0; k < set->flatLevels->count; ++k) {
        CLV_cut_level_s level = set->flatLevels->levels[k];
        level.type = CLV_TYPE_GEOMETRY;
        // The ring is still empty on the first turn, which marks the top. Flat levels at 50, 30
        // and 0 with a global depth of 5 get the depths 0, 5 and 5, in their stored order.
        level.depthPerCut = set->levels->first ? set->globalCutDepth : 0.0;
        hambry::Append(set->levels, newLevel(set, level));
    }
}

// Keeps the list falling in height: the node's level moves up or down to its place; the node that holds it
// then is returned.
RING_node_s* settle(CLV_s* set, RING_node_s* node)
{
    while (node->prev && height(set, levelOf(node->prev)->point) < height(set, levelOf(node)->point)) {
        std::swap(node->prev->data, node->data);
        node = node->prev;
    }
    while (node->next && height(set, levelOf(node->next)->point) > height(set, levelOf(node)->point)) {
        std::swap(node->next->data, node->data);
        node = node->next;
    }
    return node;
}

// Compares exactly, without a tolerance, so even the smallest difference counts as a change.
bool cutLevelsSame(const CLV_cut_level_s& a, const CLV_cut_level_s& b)
{
    return a.type == b.type && a.point[0] == b.point[0] && a.point[1] == b.point[1] && a.point[2] == b.point[2] &&
           a.depthPerCut == b.depthPerCut && a.face == b.face;
}

// Finds the first level from the top that lies within the set's tolerance of z, the limit
// included. The node passed as other is skipped, so that an edited level does not find itself;
// null skips none.
RING_node_s* nodeAtHeight(const CLV_s* set, double z, const RING_node_s* other)
{
    for (RING_node_s* n = set->levels->first; n; n = n->next)
        if (n != other && std::fabs(height(set, levelOf(n)->point) - z) <= set->tolerance)
            return n;
    return nullptr;
}
} // namespace

// ---- Sets.

CLV_s* CLV_create(CMEM_pool_t pool, FLAT_LEVELS_s* flatLevels, int rangeType, int topOffMode, int subdivType,
                  double globalCutDepth, const double normal[3])
{
    if (!pool)
        ERROR_raise(kCutLevelsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CLV_create received no memory pool.");
    auto* set = static_cast<CLV_s*>(CMEM_private_alloc_in_pool(pool, sizeof(CLV_s)));
    set->pool = pool;
    set->valid = 1;
    set->tolerance = set->lengthTolerance = EQ_ask_length_tolerance();
    set->globalCutDepth = globalCutDepth;
    // Without a normal the set takes +Z. A given one is stored as it is, not brought to unit
    // length.
    for (int k = 0; k < 3; ++k)
        set->normal[k] = normal ? normal[k] : (k == 2 ? 1.0 : 0.0);
    set->flatLevels = flatLevels;
    // Both fields name the same ring, so a change through one shows in the other. The ring starts
    // empty even when flat levels are given; CLV__update_for_range_type fills it.
    set->levels = set->singleRange = hambry::NewRing(pool);
    set->rangeSubdivType = subdivType;
    set->rangeType = rangeType;
    set->topOffMode = topOffMode;
    return set;
}

// Gives the target the levels and settings of the source but leaves its pool, its ring and its
// operation alone. Callers that hold the target's ring therefore see the new levels in it.
void CLV__copy(const CLV_s* from, CLV_s* to)
{
    checkedSet(from, "CLV__copy");
    checkedSet(to, "CLV__copy");
    if (from == to)
        return;
    changing(to, "CLV__copy", std::to_string(from->levels->count));
    std::vector<CLV_cut_level_s> levels;
    for (RING_node_s* n = from->levels->first; n; n = n->next)
        levels.push_back(*levelOf(n));
    clearLevels(to);
    // The levels are allocated again in the target's pool, so they do not depend on the source's
    // memory.
    appendLevels(to, levels);
    to->valid = from->valid;
    to->tolerance = from->tolerance;
    to->lengthTolerance = from->lengthTolerance;
    to->globalCutDepth = from->globalCutDepth;
    to->flags = from->flags;
    for (int k = 0; k < 3; ++k)
        to->normal[k] = from->normal[k];
    // Flat levels are shared, not copied: a target with its own keeps them, and one without points
    // at the source's, whose pool must then outlive it.
    if (!to->flatLevels)
        to->flatLevels = from->flatLevels;
    to->rangeSubdivType = from->rangeSubdivType;
    to->rangeType = from->rangeType;
    to->topOffMode = from->topOffMode;
}

// The flag alone is not enough: a new set has it on but holds no levels yet, and so answers false.
bool CLV__is_valid(const CLV_s* set)
{
    return checkedSet(set, "CLV__is_valid")->valid != 0 && set->levels->count > 0;
}

void CLV__ask_normal(const CLV_s* set, double normal[3])
{
    checkedSet(set, "CLV__ask_normal");
    for (int k = 0; k < 3; ++k)
        normal[k] = set->normal[k];
}

// Builds a right-handed frame whose Z is the unit normal and stores X, Y and Z one after the
// other. The normal (0, 0, 1) gives the identity; (1, 0, 0) gives X = (0, 1, 0) and Y = (0, 0, 1).
void CLV__ask_matrix(const CLV_s* set, MTX3_s* matrix)
{
    checkedSet(set, "CLV__ask_matrix");
    double z[3];
    // A normal too short to unitize falls back to +Z, so the steps below have a direction to work
    // with.
    if (!VEC3_unitize(set->normal, 1e-300, nullptr, z))
        z[0] = z[1] = 0, z[2] = 1;
    // X along the absolute axis least parallel to Z, made square to it; Y = Z × X.
    int k = std::fabs(z[0]) <= std::fabs(z[1]) ? (std::fabs(z[0]) <= std::fabs(z[2]) ? 0 : 2)
                                               : (std::fabs(z[1]) <= std::fabs(z[2]) ? 1 : 2);
    // The smallest component of a unit vector is at most 1/√3 in size, so what remains of e
    // without its share along z is at least √(2/3) long and can be unitized. An axis close to z
    // would leave almost nothing.
    double e[3] = {0, 0, 0};
    e[k] = 1;
    const double d = dot(e, z);
    double x[3] = {e[0] - d * z[0], e[1] - d * z[1], e[2] - d * z[2]};
    VEC3_unitize(x, 1e-300, nullptr, x);
    const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    *matrix = {x[0], x[1], x[2], y[0], y[1], y[2], z[0], z[1], z[2]};
}

RING_header_s* CLV__ask_list(const CLV_s* set) { return checkedSet(set, "CLV__ask_list")->levels; }

int CLV__ask_range_type(const CLV_s* set) { return checkedSet(set, "CLV__ask_range_type")->rangeType; }

// Stores the type and leaves the levels as they are; CLV__update_for_range_type also makes the
// levels fit it.
void CLV__set_range_type(CLV_s* set, int type)
{
    changing(checkedSet(set, "CLV__set_range_type"), "CLV__set_range_type", std::to_string(type));
    set->rangeType = type;
}

int CLV__ask_range_subdiv_type(const CLV_s* set)
{
    return checkedSet(set, "CLV__ask_range_subdiv_type")->rangeSubdivType;
}

void CLV__set_range_subdiv_type(CLV_s* set, int type)
{
    changing(checkedSet(set, "CLV__set_range_subdiv_type"), "CLV__set_range_subdiv_type", std::to_string(type));
    set->rangeSubdivType = type;
}

void CLV__set_top_off_mode(CLV_s* set, int mode)
{
    changing(checkedSet(set, "CLV__set_top_off_mode"), "CLV__set_top_off_mode", std::to_string(mode));
    set->topOffMode = mode;
}

void CLV__update_for_top_off_mode(CLV_s* set, int mode)
{
    changing(checkedSet(set, "CLV__update_for_top_off_mode"), "CLV__update_for_top_off_mode",
             std::to_string(mode));
    set->topOffMode = mode;
}

void CLV__update_for_range_type(CLV_s* set, int type)
{
    changing(checkedSet(set, "CLV__update_for_range_type"), "CLV__update_for_range_type", std::to_string(type));
    // Type 0 rebuilds the levels from the geometry each time. The other types keep what is there,
    // user levels included, and derive only when the ring is empty, so that they have something to
    // start from.
    if (type == 0 || !set->levels->first)
        deriveLevels(set);
    // Type 2 keeps just the top and the bottom: the second level is taken out until two are left,
    // so 50, 30, 10, 0 becomes 50, 0. A ring of two or fewer is not touched.
    if (type == 2)
        while (set->levels->count > 2)
            hambry::Unlink(set->levels->first->next);
    set->rangeType = type;
}

void CLV__remove_all_levels(CLV_s* set)
{
    changing(checkedSet(set, "CLV__remove_all_levels"), "CLV__remove_all_levels");
    clearLevels(set);
}

double CLV__ask_global_cut_depth(const CLV_s* set)
{
    return checkedSet(set, "CLV__ask_global_cut_depth")->globalCutDepth;
}

bool CLV__has_user_levels(const CLV_s* set)
{
    for (RING_node_s* n = checkedSet(set, "CLV__has_user_levels")->levels->first; n; n = n->next)
        if (levelOf(n)->type == CLV_TYPE_USER)
            return true;
    return false;
}

// Tests the direction only; where the plane lies does not matter. A tag without an object, or of
// another class, gives false.
bool CLV__is_valid_datum_plane(const CLV_s* set, tag_t plane)
{
    checkedSet(set, "CLV__is_valid_datum_plane");
    VORN::OM::Object* object = TAG_ask_pointer_of_tag(plane);
    if (!object || !VORN::OM::IsSubClass(object->GetClassId(), PLANE::ClassId))
        return false;
    return VEC3_is_parallel(static_cast<PLANE*>(object)->m_normal, set->normal, kParallelTolerance);
}

// Searches the flat levels, not the ring, so a face is found even after its level was removed or
// edited. Of two points at the same height the first wins, and a null object finds nothing. The
// point is written only when the result is true.
bool CLV__ask_max_pt_from_tag(const CLV_s* set, tag_t object, double point[3])
{
    checkedSet(set, "CLV__ask_max_pt_from_tag");
    const CLV_cut_level_s* best = nullptr;
    for (int k = 0; set->flatLevels && k < set->flatLevels->count; ++k) {
        const CLV_cut_level_s& level = set->flatLevels->levels[k];
        if (object && level.face == object && (!best || height(set, level.point) > height(set, best->point)))
            best = &level;
    }
    if (best)
        for (int k = 0; k < 3; ++k)
            point[k] = best->point[k];
    return best != nullptr;
}

// ---- Levels.

CLV_cut_level_s* CLV__ask_top_level(const CLV_s* set)
{
    RING_node_s* top = checkedSet(set, "CLV__ask_top_level")->levels->first;
    return top ? levelOf(top) : nullptr;
}

CLV_cut_level_s* CLV__ask_act_top_level(const CLV_s* set)
{
    RING_node_s* top = checkedSet(set, "CLV__ask_act_top_level")->levels->first;
    return top ? levelOf(top) : nullptr;
}

RING_node_s* CLV__ask_bottom_level(const CLV_s* set) { return checkedSet(set, "CLV__ask_bottom_level")->levels->last; }

void CLV__ask_level_point(const CLV_cut_level_s* level, double point[3])
{
    checkedSet(level, "CLV__ask_level_point");
    for (int k = 0; k < 3; ++k)
        point[k] = level->point[k];
}

double CLV__ask_level_depth_per_cut(const CLV_cut_level_s* level)
{
    return checkedSet(level, "CLV__ask_level_depth_per_cut")->depthPerCut;
}

tag_t CLV__ask_level_face(const CLV_cut_level_s* level) { return checkedSet(level, "CLV__ask_level_face")->face; }

double CLV__ask_level_z(const CLV_s* set, const CLV_cut_level_s* level)
{
    return height(checkedSet(set, "CLV__ask_level_z"), checkedSet(level, "CLV__ask_level_z")->point);
}

double CLV__ask_point_z(const CLV_s* set, const double point[3])
{
    return height(checkedSet(set, "CLV__ask_point_z"), checkedSet(point, "CLV__ask_point_z"));
}

// Finds the level by its address, not its values, and counts from 0 at the top: the second of
// three levels gives position 1, count 3 and the result 0. For a level that is not in the ring
// both outputs are -1, as is the result.
int CLV__ask_level_number(const CLV_s* set, const CLV_cut_level_s* level, int* position, int* count)
{
    checkedSet(set, "CLV__ask_level_number");
    *position = *count = -1;
    int k = 0;
    for (RING_node_s* n = set->levels->first; n; n = n->next, ++k)
        if (levelOf(n) == level) {
            *position = k;
            *count = set->levels->count;
            return 0;
        }
    return -1;
}

RING_node_s* CLV__add_level(CLV_s* set, const double point[3], int type, double depthPerCut, tag_t face, bool,
                            bool* changed)
{
    checkedSet(set, "CLV__add_level");
    checkedSet(point, "CLV__add_level");
    // Recorded before it is known whether anything will differ, so adding an identical level still
    // leaves an undo step and a journal line.
    changing(set, "CLV__add_level", cutLevelsText(point));
    const CLV_cut_level_s value{static_cast<CLV_type_t>(type), {point[0], point[1], point[2]}, depthPerCut, face};
    RING_node_s* node = nodeAtHeight(set, height(set, point), nullptr);
    bool change = true;
    // A level already at this height is overwritten in place instead of getting a neighbour within
    // the tolerance; changed is then false if all its values were the same.
    if (node) {
        change = !cutLevelsSame(*levelOf(node), value);
        *levelOf(node) = value;
    } else {
        // Stops at the first level lower than the new one: adding 20 to 50, 30, 0 stops at 0 and
        // goes in before it. When no level is lower, below ends as null and the new level becomes
        // the bottom.
        RING_node_s* below = set->levels->first;
        while (below && height(set, levelOf(below)->point) >= height(set, point))
            below = below->next;
        node = hambry::InsertBefore(set->levels, below, newLevel(set, value));
    }
    if (changed)
        *changed = change;
    return node;
}

RING_node_s* CLV__edit_level(CLV_s* set, RING_node_s* node, const double point[3], int type, double depthPerCut,
                             tag_t face, bool* changed)
{
    checkedSet(set, "CLV__edit_level");
    checkedSet(point, "CLV__edit_level");
    // The node must be in this set's ring, since it is overwritten and moved there.
    if (!node || node->ring != set->levels)
        ERROR_raise(kCutLevelsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "CLV__edit_level received no level of the set.");
    changing(set, "CLV__edit_level", cutLevelsText(point));
    const CLV_cut_level_s value{static_cast<CLV_type_t>(type), {point[0], point[1], point[2]}, depthPerCut, face};
    bool change = !cutLevelsSame(*levelOf(node), value);
    // Another level at the new height gives way to the edited one. Moving 30 to 10 in a ring of
    // 50, 30, 10 leaves 50 and 10, the latter with the values given here.
    if (RING_node_s* there = nodeAtHeight(set, height(set, point), node)) {
        hambry::Unlink(there);
        change = true;
    }
    *levelOf(node) = value;
    // The new height may break the falling order. Callers must go on with the returned node, as
    // the one they passed may now hold a different level.
    node = settle(set, node);
    if (changed)
        *changed = change;
    return node;
}

// Returns the node to go on with: the next lower one, for the bottom the one above it, and null
// when the ring is now empty. A node of another ring also gives null, and nothing is changed.
RING_node_s* CLV__remove_level(CLV_s* set, RING_node_s* node)
{
    checkedSet(set, "CLV__remove_level");
    if (!node || node->ring != set->levels)
        return nullptr;
    changing(set, "CLV__remove_level");
    // Read before the unlink, while the node still has its neighbours.
    RING_node_s* current = node->next ? node->next : node->prev;
    hambry::Unlink(node);
    return current;
}

// Writes straight into the level. The undo snapshot is taken from the set, so it covers the level
// only if that is in the set's ring.
void CLV__set_level_depth_per_cut(CLV_s* set, CLV_cut_level_s* level, double depthPerCut)
{
    checkedSet(set, "CLV__set_level_depth_per_cut");
    changing(set, "CLV__set_level_depth_per_cut", cutLevelsText(depthPerCut));
    checkedSet(level, "CLV__set_level_depth_per_cut")->depthPerCut = depthPerCut;
}

// ---- Operations.

CLV_s* PMOP_ask_cut_levels(PMOP* pmop)
{
    auto it = cutLevelsTable().find(cutLevelsCheckedPmop(pmop, "PMOP_ask_cut_levels")->GetObjectTag());
    return it == cutLevelsTable().end() ? nullptr : it->second.set;
}

int PMOP_ask_clv_range_type(PMOP* pmop)
{
    auto it = cutLevelsTable().find(cutLevelsCheckedPmop(pmop, "PMOP_ask_clv_range_type")->GetObjectTag());
    if (it == cutLevelsTable().end())
        return 0;
    // The set's own type counts as soon as there is a set; the entry's field answers only before
    // that.
    return it->second.set ? it->second.set->rangeType : it->second.rangeType;
}

int PMOP_ask_clv_range_subdiv_type(PMOP* pmop)
{
    auto it = cutLevelsTable().find(cutLevelsCheckedPmop(pmop, "PMOP_ask_clv_range_subdiv_type")->GetObjectTag());
    if (it == cutLevelsTable().end())
        return 0;
    return it->second.set ? it->second.set->rangeSubdivType : it->second.subdivType;
}

void PMOP_set_clv_range_subdiv_type(PMOP* pmop, int type)
{
    // The entry has to exist before changing() runs, or the first setting of an operation would
    // leave no undo step and no journal line.
    OperationLevels& entry = cutLevelsEntryOf(cutLevelsCheckedPmop(pmop, "PMOP_set_clv_range_subdiv_type"));
    changing(pmop->GetObjectTag(), "PMOP_set_clv_range_subdiv_type", std::to_string(type));
    (entry.set ? entry.set->rangeSubdivType : entry.subdivType) = type;
}

int PMOP_ask_clv_top_off_mode(PMOP* pmop)
{
    auto it = cutLevelsTable().find(cutLevelsCheckedPmop(pmop, "PMOP_ask_clv_top_off_mode")->GetObjectTag());
    if (it == cutLevelsTable().end())
        return 0;
    return it->second.set ? it->second.set->topOffMode : it->second.topOffMode;
}

// The axis a test gave comes first, then the normal of the cut levels, then +Z. kind may be null.
void PMOP_ask_tool_axis_data(PMOP* pmop, double axis[3], int* kind)
{
    auto it = cutLevelsTable().find(cutLevelsCheckedPmop(pmop, "PMOP_ask_tool_axis_data")->GetObjectTag());
    const double plusZ[3] = {0, 0, 1};
    const double* source = plusZ;
    if (it != cutLevelsTable().end())
        source = it->second.axisSet ? it->second.axis : it->second.set ? it->second.set->normal : plusZ;
    for (int k = 0; k < 3; ++k)
        axis[k] = source[k];
    if (kind)
        *kind = 0;
}

// Turns the set to a new axis and rebuilds its levels, which drops user levels and edits. An
// operation without a set keeps no trace of the axis apart from the undo step and the journal
// line.
void PMOP_change_cut_level_normal(PMOP* pmop, const double axis[3])
{
    OperationLevels& entry = cutLevelsEntryOf(cutLevelsCheckedPmop(pmop, "PMOP_change_cut_level_normal"));
    checkedSet(axis, "PMOP_change_cut_level_normal");
    changing(pmop->GetObjectTag(), "PMOP_change_cut_level_normal", cutLevelsText(axis));
    if (CLV_s* set = entry.set) {
        // Stored at unit length, so heights become true lengths: (0, 0, 2) is kept as (0, 0, 1).
        // An axis too short to unitize becomes +Z.
        if (!VEC3_unitize(axis, 1e-300, nullptr, set->normal))
            set->normal[0] = set->normal[1] = 0, set->normal[2] = 1;
        deriveLevels(set);
        // The rebuild brings back all the flat levels, so a set of type 2 has to be cut down to
        // top and bottom again.
        if (set->rangeType == 2)
            while (set->levels->count > 2)
                hambry::Unlink(set->levels->first->next);
    }
}

void PMOP_update_cut_levels(PMOP* pmop)
{
    OperationLevels& entry = cutLevelsEntryOf(cutLevelsCheckedPmop(pmop, "PMOP_update_cut_levels"));
    changing(pmop->GetObjectTag(), "PMOP_update_cut_levels", "");
    // Only type 0 follows the geometry; for the other types a rebuild would throw away the levels
    // kept or edited there.
    if (entry.set && entry.set->rangeType == 0)
        deriveLevels(entry.set);
}

// Only counts and journals the call. The levels do not change, so there is no undo step.
void PMOP_write_cut_level_records(PMOP* pmop)
{
    ++cutLevelsEntryOf(cutLevelsCheckedPmop(pmop, "PMOP_write_cut_level_records")).recordWrites;
    if (HOST_journal_on())
        HOST_journal_record({"PMOP_write_cut_level_records", corvane::NameOf(pmop), 0, -1, ""});
}

// ---- Test surface.

void HOST_set_cut_levels(PMOP* pmop, const HOST_CutLevels& levels)
{
    OperationLevels& entry = cutLevelsEntryOf(cutLevelsCheckedPmop(pmop, "HOST_set_cut_levels"));
    // One pool serves all calls for the operation; flat levels of earlier calls stay in it until
    // the reset.
    if (!entry.pool)
        entry.pool = CMEM_private_create_pool(8, "CLV cut levels of an operation");
    auto record = [](const HOST_CutLevel& l) {
        return CLV_cut_level_s{static_cast<CLV_type_t>(l.type), {l.point[0], l.point[1], l.point[2]}, l.depthPerCut,
                               l.face};
    };
    // Without separate geometry the flat levels are the geometry levels of the list: geometry 50,
    // user 30, geometry 0 gives 50 and 0. Given geometry is taken whole, whatever its types.
    std::vector<CLV_cut_level_s> flat;
    for (const HOST_CutLevel& l : levels.geometry.empty() ? levels.levels : levels.geometry)
        if (!levels.geometry.empty() || l.type == CLV_TYPE_GEOMETRY)
            flat.push_back(record(l));
    auto* flatLevels = static_cast<FLAT_LEVELS_s*>(CMEM_private_alloc_in_pool(entry.pool, sizeof(FLAT_LEVELS_s)));
    flatLevels->count = static_cast<int>(flat.size());
    // At least one element is asked for, so an empty list still makes a request of non-zero size.
    flatLevels->levels = static_cast<CLV_cut_level_s*>(
        CMEM_private_alloc_in_pool(entry.pool, sizeof(CLV_cut_level_s) * (flat.empty() ? 1 : flat.size())));
    for (std::size_t k = 0; k < flat.size(); ++k)
        flatLevels->levels[k] = flat[k];
    // An existing set is filled again rather than replaced, so pointers to it stay good and undo
    // steps taken earlier still recognise it.
    CLV_s* set = entry.set;
    if (!set)
        set = entry.set = CLV_create(entry.pool, flatLevels, 0, 0, 0, 0.0, levels.normal);
    // Ties the set to its operation; from here on the CLV functions that change it record undo
    // steps and journal lines.
    set->operation = pmop->GetObjectTag();
    set->valid = levels.valid ? 1 : 0;
    set->tolerance = levels.tolerance;
    set->lengthTolerance = levels.lengthTolerance;
    set->globalCutDepth = levels.globalCutDepth;
    set->flags = levels.flags;
    for (int k = 0; k < 3; ++k)
        set->normal[k] = levels.normal[k];
    set->flatLevels = flatLevels;
    set->rangeSubdivType = levels.subdivType;
    set->rangeType = levels.rangeType;
    set->topOffMode = levels.topOffMode;
    clearLevels(set);
    // The levels go in as given, neither sorted nor merged, so the caller must list them from the
    // top down.
    for (const HOST_CutLevel& l : levels.levels)
        hambry::Append(set->levels, newLevel(set, record(l)));
}

std::vector<HOST_CutLevel> HOST_cut_levels(const CLV_s* set)
{
    std::vector<HOST_CutLevel> out;
    for (RING_node_s* n = checkedSet(set, "HOST_cut_levels")->levels->first; n; n = n->next) {
        const CLV_cut_level_s& l = *levelOf(n);
        out.push_back({{l.point[0], l.point[1], l.point[2]}, l.depthPerCut, l.face, l.type});
    }
    return out;
}

// From now on this axis hides the set's normal in PMOP_ask_tool_axis_data; the set itself and the
// heights of its levels do not change.
void HOST_set_tool_axis_data(PMOP* pmop, const double axis[3])
{
    OperationLevels& entry = cutLevelsEntryOf(cutLevelsCheckedPmop(pmop, "HOST_set_tool_axis_data"));
    entry.axisSet = true;
    for (int k = 0; k < 3; ++k)
        entry.axis[k] = axis[k];
}

int HOST_cut_level_record_writes(PMOP* pmop)
{
    auto it = cutLevelsTable().find(cutLevelsCheckedPmop(pmop, "HOST_cut_level_record_writes")->GetObjectTag());
    return it == cutLevelsTable().end() ? 0 : it->second.recordWrites;
}
