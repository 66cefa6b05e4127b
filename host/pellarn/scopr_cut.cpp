/*
 * Gets and sets the cut parameters of a surface-contouring operation, which live in two places.
 * Parameters with an item number go through a class check straight to the operation's own item,
 * and nothing is stored here for them. The two cleanup flags and the edited marks have no item, so
 * they sit in a process-wide map keyed by the operation's tag. Their setters keep one order: check
 * the class, record the old values for undo, write the journal line, then change the value. A host
 * reset empties the map.
 */
#include "pellarn/scopr_cut.hpp"
#include "dostrel/journal.hpp"

#include <map>
#include <string>

namespace OM = VORN::OM;

namespace {


// Each ask and its set share one enumerator, so changing a number here moves both to another item
// together. Trim tolerances and part stock are only read in this code.
enum CutItem : int {
    kTrimTolerances = 37,
    kPartStock = 265,
    kTrimStock = 331,
    kAxisChangeType = 360,
    kConvexExtend = 361,
    kUpdownExtend = 362,
    kConvexLift = 363,
    kCleanupGeomType = 365,
    kCleanupDiredSteep = 372,
    kEdgeTrace = 400,
    kUpdownOption = 403,
    kUpdownOptimize = 404,
    kMultipleCut = 406,
    kMultipleCutType = 407,
};

// Raises instead of handing back null, so the helpers below dereference the result without a test
// of their own.
SCOPR* scoprCutChecked(PARAM* param, const char* call) { return corvane::Checked<SCOPR>(param, call); }

int askInt(PARAM* param, int item, const char* call) { return scoprCutChecked(param, call)->ask_int(item); }
void scoprCutSetInt(PARAM* param, int item, int value, const char* call) { scoprCutChecked(param, call)->set_int(item, value); }

// Item 37 holds two reals read in one call, and which picks one: 0 for SCOPR_ask_trim_intol, 1 for
// SCOPR_ask_trim_outol. It indexes a two-element array, so no other value may be passed.
double trimTolerance(PARAM* param, int which, const char* call)
{
    double tolerances[2];
    scoprCutChecked(param, call)->ask_double_pair(kTrimTolerances, tolerances);
    return tolerances[which];
}

// What the core keeps beside an operation, by its tag.
struct Beside {
    bool extraCross = false;
    bool autoSave = false;
    // An index without an entry reads as 0, the same as an entry that stores 0.
    std::map<int, int> edited; // by geometry index
};

// A std::map keeps its elements in place when others are inserted, so a Beside reference taken
// from it stays good until that entry is erased or the map is cleared.
std::map<tag_t, Beside>& besides()
{
    static auto* b = new std::map<tag_t, Beside>; // outlives the objects destroyed at exit
    return *b;
}

// Drops the entries of all operations at once; a Beside reference must not be held across a reset.
HOST_RESET_HOOK([] { besides().clear(); });

// Puts one operation's flags back.
class BesideUndo : public OM::UndoEntry {
public:
    // Copies the whole Beside, so one entry class serves all three setters whichever member they
    // change.
    BesideUndo(tag_t operation, const Beside& before) : m_operation(operation), m_before(before) {}
    void Restore() override
    {
        // Looks the operation up again by tag instead of keeping a reference, so the restore also
        // works, by creating a new entry, when the map was cleared in between.
        Beside& now = besides()[m_operation];
        now.extraCross = m_before.extraCross;
        now.autoSave = m_before.autoSave;
        now.edited = m_before.edited;
    }

private:
    tag_t m_operation;
    Beside m_before;
};

// Finds the operation's entry, creating a default one for a tag not met before, which reads the
// same as no entry. Setters pass write as true and must call this before they change anything,
// because the undo entry copies the values as they stand at that moment.
Beside& besideOf(PARAM* param, const char* call, bool write)
{
    const tag_t tag = scoprCutChecked(param, call)->GetObjectTag();
    Beside& beside = besides()[tag];
    if (write && OM::UndoActive())
        OM::UndoRecord(new BesideUndo(tag, beside));
    return beside;
}

// Called by the setters whose values live in the map; the item setters leave their journal line to
// set_int. The value is the text that follows the operation's name in the line.
void scoprCutJournal(const char* call, const PARAM* param, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(param), 0, -1, std::move(value)});
}

} // namespace

int SCOPR_ask_updown_option(PARAM* p) { return askInt(p, kUpdownOption, "SCOPR_ask_updown_option"); }
void SCOPR_set_updown_option(PARAM* p, int v) { scoprCutSetInt(p, kUpdownOption, v, "SCOPR_set_updown_option"); }
int SCOPR_ask_updown_optimize(PARAM* p) { return askInt(p, kUpdownOptimize, "SCOPR_ask_updown_optimize"); }
void SCOPR_set_updown_optimize(PARAM* p, int v) { scoprCutSetInt(p, kUpdownOptimize, v, "SCOPR_set_updown_optimize"); }
int SCOPR_ask_updown_extend(PARAM* p) { return askInt(p, kUpdownExtend, "SCOPR_ask_updown_extend"); }
void SCOPR_set_updown_extend(PARAM* p, int v) { scoprCutSetInt(p, kUpdownExtend, v, "SCOPR_set_updown_extend"); }
int SCOPR_ask_axis_change_type(PARAM* p) { return askInt(p, kAxisChangeType, "SCOPR_ask_axis_change_type"); }
void SCOPR_set_axis_change_type(PARAM* p, int v) { scoprCutSetInt(p, kAxisChangeType, v, "SCOPR_set_axis_change_type"); }
// The item holds an int: anything but 0 reads as true, while the set writes just 1 or 0. An item
// holding 2 therefore reads true, and setting true again turns it into 1. Convex lift and edge
// trace work the same way.
bool SCOPR_ask_convex_extend(PARAM* p) { return askInt(p, kConvexExtend, "SCOPR_ask_convex_extend") != 0; }
void SCOPR_set_convex_extend(PARAM* p, bool v) { scoprCutSetInt(p, kConvexExtend, v ? 1 : 0, "SCOPR_set_convex_extend"); }
bool SCOPR_ask_convex_lift(PARAM* p) { return askInt(p, kConvexLift, "SCOPR_ask_convex_lift") != 0; }
void SCOPR_set_convex_lift(PARAM* p, bool v) { scoprCutSetInt(p, kConvexLift, v ? 1 : 0, "SCOPR_set_convex_lift"); }
bool SCOPR_ask_edge_trace(PARAM* p) { return askInt(p, kEdgeTrace, "SCOPR_ask_edge_trace") != 0; }
void SCOPR_set_edge_trace(PARAM* p, bool v) { scoprCutSetInt(p, kEdgeTrace, v ? 1 : 0, "SCOPR_set_edge_trace"); }
int SCOPR_ask_cleanup_dired_steep(PARAM* p) { return askInt(p, kCleanupDiredSteep, "SCOPR_ask_cleanup_dired_steep"); }
void SCOPR_set_cleanup_dired_steep(PARAM* p, int v)
{
    scoprCutSetInt(p, kCleanupDiredSteep, v, "SCOPR_set_cleanup_dired_steep");
}
int SCOPR_ask_cleanup_geom_type(PARAM* p) { return askInt(p, kCleanupGeomType, "SCOPR_ask_cleanup_geom_type"); }
void SCOPR_set_cleanup_geom_type(PARAM* p, int v) { scoprCutSetInt(p, kCleanupGeomType, v, "SCOPR_set_cleanup_geom_type"); }
int SCOPR_ask_is_multiple_cut(PARAM* p) { return askInt(p, kMultipleCut, "SCOPR_ask_is_multiple_cut"); }
void SCOPR_set_is_multiple_cut(PARAM* p, int v) { scoprCutSetInt(p, kMultipleCut, v, "SCOPR_set_is_multiple_cut"); }
int SCOPR_ask_multiple_cut_type(PARAM* p) { return askInt(p, kMultipleCutType, "SCOPR_ask_multiple_cut_type"); }
void SCOPR_set_multiple_cut_type(PARAM* p, int v) { scoprCutSetInt(p, kMultipleCutType, v, "SCOPR_set_multiple_cut_type"); }
double SCOPR_ask_trim_stock(PARAM* p) { return scoprCutChecked(p, "SCOPR_ask_trim_stock")->ask_real(kTrimStock); }
void SCOPR_set_trim_stock(PARAM* p, double v) { scoprCutChecked(p, "SCOPR_set_trim_stock")->set_real(kTrimStock, v); }
double SCOPR_ask_trim_intol(PARAM* p) { return trimTolerance(p, 0, "SCOPR_ask_trim_intol"); }
double SCOPR_ask_trim_outol(PARAM* p) { return trimTolerance(p, 1, "SCOPR_ask_trim_outol"); }
double SCOPR_ask_part_stock(PARAM* p) { return scoprCutChecked(p, "SCOPR_ask_part_stock")->ask_real(kPartStock); }

bool SCOPR_ask_cleanup_extra_cross(PARAM* param)
{
    return besideOf(param, "SCOPR_ask_cleanup_extra_cross", false).extraCross;
}

// The reference stays valid through the journal call, so the flag is written last, after the old
// state is recorded for undo and the line is journalled.
void SCOPR_set_cleanup_extra_cross(PARAM* param, bool extraCross)
{
    Beside& beside = besideOf(param, "SCOPR_set_cleanup_extra_cross", true);
    scoprCutJournal("SCOPR_set_cleanup_extra_cross", param, extraCross ? "true" : "false");
    beside.extraCross = extraCross;
}

bool SCOPR_ask_cleanup_auto_save(PARAM* param)
{
    return besideOf(param, "SCOPR_ask_cleanup_auto_save", false).autoSave;
}

void SCOPR_set_cleanup_auto_save(PARAM* param, bool autoSave)
{
    Beside& beside = besideOf(param, "SCOPR_set_cleanup_auto_save", true);
    scoprCutJournal("SCOPR_set_cleanup_auto_save", param, autoSave ? "true" : "false");
    beside.autoSave = autoSave;
}

// The type is used as the map key as it comes, with no range check. For (S, 351, 1) on a new
// operation the undo entry keeps an empty map, the journal value is "351, 1" and edited[351]
// becomes 1; undoing puts the empty map back, and the ask answers 0 again.
void SCOPR_set_geom_is_edited(PARAM* param, int type, int edited)
{
    Beside& beside = besideOf(param, "SCOPR_set_geom_is_edited", true);
    scoprCutJournal("SCOPR_set_geom_is_edited", param, std::to_string(type) + ", " + std::to_string(edited));
    beside.edited[type] = edited;
}

// Uses find rather than the index operator, so asking about an unmarked geometry adds no mark to
// the map.
int SCOPR_ask_geom_is_edited(PARAM* param, int type)
{
    const std::map<int, int>& edited = besideOf(param, "SCOPR_ask_geom_is_edited", false).edited;
    auto it = edited.find(type);
    return it == edited.end() ? 0 : it->second;
}
