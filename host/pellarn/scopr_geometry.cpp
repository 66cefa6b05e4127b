/*
 * Gives an operation builder the geometry lists, loaded marks, method, cut flag and boundary side
 * of a surface-contouring operation, and logs how new drive data are linked to those lists.
 * Method, cut flag and cleanup type are items of the operation; the rest is kept in one
 * process-wide state keyed by tag. Setters of loaded marks and side go through keptFor, which
 * records undo before the change, while asks only look up and create nothing. The link calls
 * change no drive data: they journal and append to a log that tests read back. A host reset clears
 * the whole state.
 */
#include "pellarn/scopr_geometry.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcm.hpp"

#include <map>
#include <set>
#include <utility>

namespace OM = VORN::OM;

namespace {

const char* const kScoprGeometryFile = "scopr_geometry";
enum ScoprItem : int { kMethodItem = 373, kCutFlagItem = 405, kCleanupTypeItem = 364 };
// These are keys into the list map, which HOST_SCOPR_CONTAIN_BND (1) and
// HOST_SCOPR_CONTAIN_EXT_LOOP (2) share, so a new value must differ from those two as well.
enum ScoprGeometry : int { kPart = 3000, kCheck = 3002, kTrim = 3006, kCutArea = 3008, kWall = 3017, kAuxFloor = 3020 };

// What the core keeps of an operation beside its items, by tag.
struct Kept {
    // Being in the set means loaded; types that were never set and types set to false are both
    // simply absent.
    std::set<int> loaded; // geometry types
    int sideSpec = 0;
};

struct ScoprGeometryState {
    std::map<tag_t, Kept> kept;
    // Keyed by operation tag and list number. The pointers are borrowed: erasing, replacing or
    // resetting an entry frees no list.
    std::map<std::pair<tag_t, int>, RING_header_s*> lists;
    std::vector<HOST_GeomLinkCall> links;
};

ScoprGeometryState& scoprGeometryState()
{
    static auto* s = new ScoprGeometryState; // outlives the objects destroyed at exit
    return *s;
}

// Forgets the list pointers without freeing the lists, and empties the link log.
HOST_RESET_HOOK([] { scoprGeometryState() = ScoprGeometryState{}; });

// Restores the loaded marks and the side together from one copy. Undoing the first change of an
// operation leaves a default entry behind, which reads the same as none.
class KeptUndo : public OM::UndoEntry {
public:
    KeptUndo(tag_t operation, Kept before) : m_operation(operation), m_before(std::move(before)) {}
    void Restore() override { scoprGeometryState().kept[m_operation] = m_before; }

private:
    tag_t m_operation;
    Kept m_before;
};

SCOPR* scoprGeometryChecked(PARAM* param, const char* call) { return corvane::Checked<SCOPR>(param, call); }

// For setters only: it creates the operation's entry if needed and records an undo entry whenever
// undo is active, even if the new value turns out equal to the old.
Kept& keptFor(PARAM* param, const char* call)
{
    const tag_t tag = scoprGeometryChecked(param, call)->GetObjectTag();
    Kept& kept = scoprGeometryState().kept[tag];
    // The copy has to be taken here, before the caller writes through the returned reference.
    if (OM::UndoActive())
        OM::UndoRecord(new KeptUndo(tag, kept));
    return kept;
}

// The index is the geometry type for the loaded mark, as in (S, 3000, false), and 0 for calls that
// have none, as in (S, 3) for the side.
void scoprGeometryJournal(const char* call, const PARAM* param, int index, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(param), index, -1, std::move(value)});
}

// Answers null when no list was given for this operation and number, so callers have to test the
// result. The list still belongs to whoever set it.
RING_header_s* scoprGeometryListOf(PARAM* param, int which, const char* call)
{
    auto it = scoprGeometryState().lists.find({scoprGeometryChecked(param, call)->GetObjectTag(), which});
    return it == scoprGeometryState().lists.end() ? nullptr : it->second;
}

// A template because the drive data come as different classes. Kind must be a complete type that
// converts to const PARAM* for the journal, which is why the drive data headers are included
// above.
template <class Kind>
void recordLink(Kind* dpm, const char* call, std::vector<const RING_header_s*> lists)
{
    if (!dpm)
        ERROR_raise(kScoprGeometryFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    // Null data have been refused by now, but the lists may be null and are logged as they are, in
    // the order of the call's parameters.
    scoprGeometryJournal(call, dpm, 0, "");
    scoprGeometryState().links.push_back({call, dpm->GetObjectTag(), std::move(lists)});
}

} // namespace

RING_header_s* SCOPR_ask_part_ptr(PARAM* param) { return scoprGeometryListOf(param, kPart, "SCOPR_ask_part_ptr"); }
RING_header_s* SCOPR_ask_part(PARAM* param) { return scoprGeometryListOf(param, kPart, "SCOPR_ask_part"); }
RING_header_s* SCOPR_ask_check_ptr(PARAM* param) { return scoprGeometryListOf(param, kCheck, "SCOPR_ask_check_ptr"); }
RING_header_s* SCOPR_ask_trim_ptr(PARAM* param) { return scoprGeometryListOf(param, kTrim, "SCOPR_ask_trim_ptr"); }
RING_header_s* SCOPR_ask_cutArea(PARAM* param) { return scoprGeometryListOf(param, kCutArea, "SCOPR_ask_cutArea"); }
RING_header_s* SCOPR_ask_wall(PARAM* param) { return scoprGeometryListOf(param, kWall, "SCOPR_ask_wall"); }
RING_header_s* SCOPR_ask_aux_floor(PARAM* param) { return scoprGeometryListOf(param, kAuxFloor, "SCOPR_ask_aux_floor"); }
RING_header_s* SCOPR_ask_contain_bnd(PARAM* param)
{
    return scoprGeometryListOf(param, HOST_SCOPR_CONTAIN_BND, "SCOPR_ask_contain_bnd");
}
RING_header_s* SCOPR_ask_contain_ext_loop(PARAM* param)
{
    return scoprGeometryListOf(param, HOST_SCOPR_CONTAIN_EXT_LOOP, "SCOPR_ask_contain_ext_loop");
}

// Looks up with find, so asking about an unknown operation adds no entry and records no undo.
bool SCOPR_ask_geom_is_loaded(PARAM* param, int type)
{
    auto it = scoprGeometryState().kept.find(scoprGeometryChecked(param, "SCOPR_ask_geom_is_loaded")->GetObjectTag());
    return it != scoprGeometryState().kept.end() && it->second.loaded.count(type) != 0;
}

// Repeating a call is harmless to the set: inserting a type already there or erasing a missing one
// changes nothing, though the journal line and undo entry are still made.
void SCOPR__set_geom_is_loaded(PARAM* param, int type, bool loaded)
{
    Kept& kept = keptFor(param, "SCOPR__set_geom_is_loaded");
    scoprGeometryJournal("SCOPR__set_geom_is_loaded", param, type, loaded ? "true" : "false");
    if (loaded)
        kept.loaded.insert(type);
    else
        kept.loaded.erase(type);
}

int SCOPR_ask_method(PARAM* param) { return scoprGeometryChecked(param, "SCOPR_ask_method")->ask_int(kMethodItem); }

// The class check runs while the journal call's arguments are built, so a wrong PARAM raises
// before anything is journalled and param can be used directly afterwards. SCOPR_set_cut_flag
// follows the same order.
void SCOPR_set_method(PARAM* param, int method)
{
    scoprGeometryJournal("SCOPR_set_method", scoprGeometryChecked(param, "SCOPR_set_method"), 0, std::to_string(method));
    param->set_int(kMethodItem, method);
}

// Leaves only a journal line: no data are created and nothing is kept for a later ask.
void SCOPR_create_fcut(PARAM* param) { scoprGeometryJournal("SCOPR_create_fcut", scoprGeometryChecked(param, "SCOPR_create_fcut"), 0, ""); }

int SCOPR_ask_cut_flag(PARAM* param) { return scoprGeometryChecked(param, "SCOPR_ask_cut_flag")->ask_int(kCutFlagItem); }

void SCOPR_set_cut_flag(PARAM* param, int flag)
{
    scoprGeometryJournal("SCOPR_set_cut_flag", scoprGeometryChecked(param, "SCOPR_set_cut_flag"), 0, std::to_string(flag));
    param->set_int(kCutFlagItem, flag);
}

int SCOPR_ask_side_spec(PARAM* param)
{
    auto it = scoprGeometryState().kept.find(scoprGeometryChecked(param, "SCOPR_ask_side_spec")->GetObjectTag());
    return it == scoprGeometryState().kept.end() ? 0 : it->second.sideSpec;
}

// The side shares its Kept entry with the loaded marks, so its undo entry carries those too.
void SCOPR_set_side_spec(PARAM* param, int spec)
{
    Kept& kept = keptFor(param, "SCOPR_set_side_spec");
    scoprGeometryJournal("SCOPR_set_side_spec", param, 0, std::to_string(spec));
    kept.sideSpec = spec;
}

int SCOPR_ask_cleanup_type(PARAM* param)
{
    return scoprGeometryChecked(param, "SCOPR_ask_cleanup_type")->ask_int(kCleanupTypeItem);
}

void DPMBD_update_geom_link(DPMBD* dpm, RING_header_s* part, RING_header_s* boundary, RING_header_s* externalLoop)
{
    recordLink(dpm, "DPMBD_update_geom_link", {part, boundary, externalLoop});
}

void DPMAM_update_geom_link(DPMAM* dpm, RING_header_s* part, RING_header_s* check, RING_header_s* cutArea)
{
    recordLink(dpm, "DPMAM_update_geom_link", {part, check, cutArea});
}

void DPMCM_update_geom_link(DPMCM* dpm, RING_header_s* part, RING_header_s* cutArea, RING_header_s* wall,
                            RING_header_s* auxFloor)
{
    recordLink(dpm, "DPMCM_update_geom_link", {part, cutArea, wall, auxFloor});
}

// Records under the qualified name "DPM::update_geom_link", which tells these entries in the log
// from those of the three free functions.
void DPM::update_geom_link(RING_header_s* part, RING_header_s* cutArea)
{
    recordLink(this, "DPM::update_geom_link", {part, cutArea});
}

// Setting a list again replaces the earlier pointer. With which 3000 both SCOPR_ask_part_ptr and
// SCOPR_ask_part return it; with 1 SCOPR_ask_contain_bnd does.
void HOST_set_scopr_list(const SCOPR* operation, int which, RING_header_s* list)
{
    if (!operation)
        ERROR_raise(kScoprGeometryFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_set_scopr_list received no operation.");
    if (list)
        scoprGeometryState().lists[{operation->GetObjectTag(), which}] = list;
    else
        scoprGeometryState().lists.erase({operation->GetObjectTag(), which});
}

// Returns the live log, not a snapshot: it grows with each further link and is emptied by a reset,
// so references to its elements should not be kept across either.
const std::vector<HOST_GeomLinkCall>& HOST_geom_link_calls() { return scoprGeometryState().links; }
