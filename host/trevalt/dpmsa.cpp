/*
 * Answers and changes the surface-area values of drive data: the surface list with its rows and
 * columns, the cut fractions, the step settings and the points of the tool-axis interpolation.
 * Public calls that take drive data go through dpmsaChecked first, so null data raise before a
 * member is read. The undoable sets keep one order: check, journal, undo record, then the write,
 * because the record has to catch the old value. The HOST_ calls that fill the data write the same
 * members without journal or undo, and take their memory from the pool that DPM_ask_pool makes.
 */
#include "trevalt/dpmsa.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/sgrid.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "hambry/ring.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

namespace {

const char* const kDpmsaFile = "dpmsa";
constexpr int kStepIntolItem = 1761;
constexpr int kStepOuttolItem = 1762;

// Error to raise by surface tag. The key is the surface alone, so a failure set here applies
// whichever list or drive data the surface is built into.
std::unordered_map<tag_t, int> g_gridFailures;
HOST_RESET_HOOK([] { g_gridFailures.clear(); });

// Returns its argument so that a call can check and read in one expression. A template, because
// DPM_ask_pool passes the base DPM while the other callers pass DPMSA. The callers dereference the
// result at once and so rely on ERROR_raise not returning.
template <class Kind>
Kind* dpmsaChecked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kDpmsaFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

// Holds the tag instead of the pointer: the object is looked up again at the restore, and nothing
// is written when the tag no longer leads to one.
class RacetrackUndo : public OM::UndoEntry {
public:
    explicit RacetrackUndo(const DPMSA* dpm) : m_tag(dpm->GetObjectTag()), m_before(dpm->m_reverseRacetrack) {}
    void Restore() override
    {
        if (auto* dpm = static_cast<DPMSA*>(TAG_ask_pointer_of_tag(m_tag)))
            dpm->m_reverseRacetrack = m_before;
    }

private:
    tag_t m_tag;
    bool m_before;
};

} // namespace

bool DPMSA_ask_reverse_racetrack(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_reverse_racetrack")->m_reverseRacetrack; }

void DPMSA_set_reverse_racetrack(DPMSA* dpm, bool reverse)
{
    dpmsaChecked(dpm, "DPMSA_set_reverse_racetrack");
    if (HOST_journal_on())
        HOST_journal_record({"DPMSA_set_reverse_racetrack", corvane::NameOf(dpm), 0, -1, reverse ? "1" : "0"});
    // Must come before the write below, since the entry reads the old flag from the data in its
    // constructor.
    if (OM::UndoActive())
        OM::UndoRecord(new RacetrackUndo(dpm));
    dpm->m_reverseRacetrack = reverse;
}

double DPMSA_ask_step_intol(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_step_intol")->ask_real(kStepIntolItem); }

double DPMSA_ask_step_outtol(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_step_outtol")->ask_real(kStepOuttolItem); }

// The error checks run first, then the journal, then the lookup of a set failure. A call that
// raises for its surface is therefore still in the journal, while one with a null list, node or
// node data is not.
void DPMSA_build_grid(RING_header_s* list, RING_node_s* node)
{
    if (!list || !node || !node->data)
        ERROR_raise(kDpmsaFile, __LINE__, 1990104, "DPMSA_build_grid received no grid item.");
    const tag_t surface = static_cast<const CAMGEOM_item_s*>(node->data)->entity;
    if (HOST_journal_on())
        HOST_journal_record({"DPMSA_build_grid", "", 0, -1, std::to_string(surface)});
    if (auto it = g_gridFailures.find(surface); it != g_gridFailures.end())
        ERROR_raise(kDpmsaFile, __LINE__, it->second, "The grid cannot be built with surface %u.", surface);
}

// Creates the pool at the first request and answers the same one afterwards, so memory taken by
// separate calls shares one lifetime.
CMEM_pool_t DPM_ask_pool(DPM* dpm)
{
    if (!dpmsaChecked(dpm, "DPM_ask_pool")->m_pool)
        dpm->m_pool = CMEM_private_create_pool(8, "drive data");
    return dpm->m_pool;
}

void HOST_fail_grid_build(tag_t surface, int error)
{
    // Zero removes the entry instead of storing it; a stored 0 would still be found by
    // DPMSA_build_grid and raised as error 0.
    if (error)
        g_gridFailures[surface] = error;
    else
        g_gridFailures.erase(surface);
}

// The surface area of the data.

namespace {

// A value of the data put back by tag.
template <class T>
class FieldUndo : public OM::UndoEntry {
public:
    using PutBack = void (*)(DPMSA*, const T&);
    // Takes the old value ready made, and a plain function that knows which member it belongs to.
    // One class thus serves the surface list, the rows and the columns; a lambda passed as putBack
    // cannot capture anything.
    FieldUndo(const DPMSA* dpm, T before, PutBack putBack) : m_tag(dpm->GetObjectTag()), m_before(before), m_putBack(putBack) {}
    void Restore() override
    {
        if (auto* dpm = static_cast<DPMSA*>(TAG_ask_pointer_of_tag(m_tag)))
            m_putBack(dpm, m_before);
    }

private:
    tag_t m_tag;
    T m_before;
    PutBack m_putBack;
};

// The old value is passed by copy, so the caller has to call this before it assigns. Outside an
// active undo no entry is allocated.
template <class T>
void recordUndo(const DPMSA* dpm, T before, typename FieldUndo<T>::PutBack putBack)
{
    if (OM::UndoActive())
        OM::UndoRecord(new FieldUndo<T>(dpm, before, putBack));
}

void journalData(const char* call, const DPMSA* dpm, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(dpm), 0, -1, std::move(value)});
}

} // namespace

int DPMSA_ask_gouge_action(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_gouge_action")->m_gougeAction; }

// Copies exactly five values into the caller's array, which must have room for them; later changes
// to the data do not reach that copy.
void DPMSA_ask_step_points(DPMSA* dpm, int points[5])
{
    dpmsaChecked(dpm, "DPMSA_ask_step_points");
    std::copy(dpm->m_stepPoints, dpm->m_stepPoints + 5, points);
}

// Read from the parameter item, as the two step tolerances are, and not from a member like the
// neighbouring asks. The member undo entries here do not cover it.
int DPMSA_ask_step_method(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_step_method")->ask_int(1759); }

int DPMSA_ask_boundary_method(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_boundary_method")->m_boundaryMethod; }

void DPMSA_ask_cut_percentages(DPMSA* dpm, double percentages[6])
{
    dpmsaChecked(dpm, "DPMSA_ask_cut_percentages");
    std::copy(dpm->m_cutFractions, dpm->m_cutFractions + 6, percentages);
}

int DPMSA_ask_cut_direction(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_cut_direction")->m_cutDirection; }

int DPMSA_ask_stepover_direction(DPMSA* dpm)
{
    return dpmsaChecked(dpm, "DPMSA_ask_stepover_direction")->m_stepoverDirection;
}

int DPMSA_ask_tool_position(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_tool_position")->m_toolPosition; }

RING_header_s* DPMSA_ask_surface_list(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_surface_list")->m_surfaces; }

// Stores the pointer without copying the list, so the list must live as long as the data or an
// undo entry may refer to it. A null list is allowed and is journalled as 0 items.
void DPMSA_set_surface_list(DPMSA* dpm, RING_header_s* list)
{
    dpmsaChecked(dpm, "DPMSA_set_surface_list");
    journalData("DPMSA_set_surface_list", dpm, std::to_string(list ? list->count : 0));
    // Only the pointer is kept for the undo; changes made to the nodes of either list stay as they
    // are.
    recordUndo<RING_header_s*>(dpm, dpm->m_surfaces, [](DPMSA* d, RING_header_s* const& l) { d->m_surfaces = l; });
    dpm->m_surfaces = list;
}

int DPMSA_ask_num_row(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_num_row")->m_numRows; }

int DPMSA_ask_num_col(DPMSA* dpm) { return dpmsaChecked(dpm, "DPMSA_ask_num_col")->m_numCols; }

// Stores the number as given and does not compare it with the items in the surface list; keeping
// rows, columns and list in step is the caller's part.
void DPMSA_set_num_row(DPMSA* dpm, int rows)
{
    dpmsaChecked(dpm, "DPMSA_set_num_row");
    journalData("DPMSA_set_num_row", dpm, std::to_string(rows));
    recordUndo<int>(dpm, dpm->m_numRows, [](DPMSA* d, const int& n) { d->m_numRows = n; });
    dpm->m_numRows = rows;
}

void DPMSA_set_num_col(DPMSA* dpm, int columns)
{
    dpmsaChecked(dpm, "DPMSA_set_num_col");
    journalData("DPMSA_set_num_col", dpm, std::to_string(columns));
    recordUndo<int>(dpm, dpm->m_numCols, [](DPMSA* d, const int& n) { d->m_numCols = n; });
    dpm->m_numCols = columns;
}

// Asks for the tool-axis data first: a definition already held in m_intpDef stays hidden, and null
// is answered, while there are none.
DPMSA_intp_def_s* DPMSA_ask_taxds_intp_def(DPMSA* dpm)
{
    return DPMSA_ask_taxds(dpmsaChecked(dpm, "DPMSA_ask_taxds_intp_def")) ? dpm->m_intpDef : nullptr;
}

// Keeps the caller's pointer and replaces the former one without freeing it. The pool argument is
// not used, so the definition must already be in memory that outlives its use by the data.
void DPMSA_add_taxds_intp_def(CMEM_pool_t, DPMSA* dpm, DPMSA_intp_def_s* definition)
{
    dpmsaChecked(dpm, "DPMSA_add_taxds_intp_def")->m_intpDef = definition;
    journalData("DPMSA_add_taxds_intp_def", dpm, std::to_string(definition ? definition->count : 0));
}

// Does not attach the definition to the data; DPMSA_add_taxds_intp_def does that. A null
// definition is journalled with count 0.
void DPMSA_update_taxds_intp(DPMSA* dpm, DPMSA_intp_def_s* definition)
{
    journalData("DPMSA_update_taxds_intp", dpmsaChecked(dpm, "DPMSA_update_taxds_intp"),
                std::to_string(definition ? definition->count : 0));
}

void HOST_dpmsa_set_surfaces(DPMSA* dpm, const std::vector<tag_t>& surfaces, const double percentages[6],
                             int toolPosition)
{
    // With no surfaces the member stays null and no pool is requested, which keeps "no list"
    // distinct from an empty list.
    dpm->m_surfaces = nullptr;
    if (!surfaces.empty()) {
        CMEM_pool_t pool = DPM_ask_pool(dpm);
        RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
        CAMGEOM_init_list(list, true, true, 0);
        // The grid record is hung on the list under SGRID_DATA_KEY, so it is found through the
        // list and shares the pool with it.
        auto* grid = static_cast<SGRID_data_s*>(CMEM_private_alloc_in_pool(pool, sizeof(SGRID_data_s)));
        RING_put_list_app_data(list, SGRID_DATA_KEY, grid);
        for (tag_t surface : surfaces) {
            RING_node_s* item = CAMGEOM_create_item(list);
            static_cast<CAMGEOM_item_s*>(item->data)->entity = surface;
        }
        dpm->m_surfaces = list;
    }
    for (int i = 0; i < 6; ++i)
        dpm->m_cutFractions[i] = percentages ? percentages[i] : 0.0;
    dpm->m_toolPosition = toolPosition;
}

void HOST_dpmsa_set_ready(DPMSA* dpm, bool ready) { dpm->m_ready = ready; }

// Reuses a definition the data already hold, including one attached by DPMSA_add_taxds_intp_def,
// and changes it in place: other holders of that pointer see the new points.
void HOST_dpmsa_set_intp_points(DPMSA* dpm, const std::vector<tag_t>& entities)
{
    CMEM_pool_t pool = DPM_ask_pool(dpm);
    if (!dpm->m_intpDef) {
        dpm->m_intpDef = static_cast<DPMSA_intp_def_s*>(CMEM_private_alloc_in_pool(pool, sizeof(DPMSA_intp_def_s)));
        dpm->m_intpDef->points = hambry::NewRing(pool);
    }
    RING_delete_all_nodes(dpm->m_intpDef->points);
    for (tag_t entity : entities) {
        // Each node needs its own tag in the pool, since it keeps a pointer and the caller's
        // vector may be gone when the points are read.
        auto* at = static_cast<tag_t*>(CMEM_private_alloc_in_pool(pool, sizeof(tag_t)));
        *at = entity;
        hambry::Append(dpm->m_intpDef->points, at);
    }
    dpm->m_intpDef->count = static_cast<int>(entities.size());
}

std::vector<tag_t> HOST_dpmsa_intp_points(DPMSA* dpm)
{
    std::vector<tag_t> tags;
    DPMSA_intp_def_s* def = dpm->m_intpDef;
    int i = 0;
    // Stops at the end of the ring or at the count, whichever comes first: three nodes with a
    // count of 2 give the first two tags. It reads the member directly, so it answers even without
    // tool-axis data.
    for (RING_node_s* n = def ? def->points->first : nullptr; n && i < def->count; n = n->next, ++i)
        tags.push_back(*static_cast<tag_t*>(n->data));
    return tags;
}

// Writes the values into one line for comparing two states. The list shows only as 1 or 0, so a
// different list or item count does not change the text.
std::string HOST_dpmsa_text(const DPMSA* d)
{
    std::string out = " gouge=" + std::to_string(d->m_gougeAction) + " steps=";
    for (int p : d->m_stepPoints)
        out += std::to_string(p) + ",";
    out += " boundary=" + std::to_string(d->m_boundaryMethod) + " fractions=";
    for (double f : d->m_cutFractions) {
        char text[32];
        // Hexadecimal form keeps every bit of the fraction, so two texts differ even when the
        // values differ only in the last bit. The longest such double with its comma fits the 32
        // characters.
        std::snprintf(text, sizeof text, "%a,", f);
        out += text;
    }
    out += " directions=" + std::to_string(d->m_cutDirection) + "," + std::to_string(d->m_stepoverDirection) +
           " grid=" + std::to_string(d->m_numRows) + "x" + std::to_string(d->m_numCols) +
           " surfaces=" + (d->m_surfaces ? "1" : "0");
    return out;
}
