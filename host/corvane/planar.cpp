/*
 * Keeps planar operation settings that are not items in one map, keyed by the operation's tag and
 * a slot number, with ints and doubles both held as double. A setter checks the operation, has
 * planarStore save the old value for undo and write the new one, then journals the call. An asker
 * checks, traces the read when tracing is on, and looks the value up. The stepover, cutter
 * compensation and between-level functions bypass the map and go straight to the operation's
 * items, while the two change notices store nothing.
 */
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

const char* const kPlanarFile = "planar";

// Second half of the map key, so one operation can hold a separate value for each slot. Two
// settings sharing a slot would overwrite each other.
enum PlanarSlot : int {
    CutOrder,
    TrimControl,
    DeferCutting,
    RegionCrossing,
    TopologyDistance,
    TopologyAngle,
    AllowTraverse,
    ProfilePass,
    FinishStock,
    OutputUncutBoundary,
};
using Key = std::pair<tag_t, int>;

struct PlanarState {
    std::map<Key, double> values; // kept beside the operations by tag; absent reads 0
};

// Built on the first call, so it does not depend on the order in which static objects of different
// files are initialised.
PlanarState& planarState()
{
    static PlanarState* s = new PlanarState; // outlives the objects destroyed at exit
    return *s;
}

HOST_RESET_HOOK([] { planarState() = PlanarState{}; });

// Returns its argument so that callers can chain on it. The call name is passed through so that
// the error text names the public function, not this helper.
PMOP* planarChecked(PMOP* pmop, const char* call)
{
    // The class test below dereferences pmop, so null has to be raised first.
    if (!pmop)
        ERROR_raise(kPlanarFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    // The class is judged by the object manager's class id, not by the C++ type, so classes
    // derived from PMOP pass too.
    if (!VORN::OM::IsSubClass(pmop->GetClassId(), PMOP::ClassId))
        ERROR_raise(kPlanarFile, __LINE__, PARAM_ERROR_BAD_CLASS, "%s needs a VORN::PMOP, not %s %s.", call,
                    OM_ask_class_name(pmop->GetClassId()), corvane::NameOf(pmop));
    return pmop;
}

// Puts one slot back to its state before a set. It writes the map directly, so restoring adds
// neither a new undo entry nor a journal line.
class ValueUndo : public VORN::OM::UndoEntry {
public:
    ValueUndo(Key key, bool had, double before) : m_key(key), m_had(had), m_before(before) {}
    void Restore() override
    {
        // An absent slot is kept apart from a stored 0. If the first set of a slot wrote 2, m_had
        // is false and the undo erases the key, after which the ask reads 0 again.
        if (m_had)
            planarState().values[m_key] = m_before;
        else
            planarState().values.erase(m_key);
    }

private:
    Key m_key;
    bool m_had;
    double m_before;
};

// Callers pass an operation that planarChecked has already accepted, since its name is taken here.
// With journalling off, nothing is recorded.
void planarRecord(const char* call, PMOP* pmop, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(pmop);
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}

// Uses find rather than operator[], so asking never creates an entry. The check comes before the
// trace, so a rejected operation leaves no trace line.
double planarAsk(PMOP* pmop, PlanarSlot slot, const char* call)
{
    planarChecked(pmop, call);
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(pmop), 0);
    auto it = planarState().values.find({pmop->GetObjectTag(), slot});
    return it == planarState().values.end() ? 0.0 : it->second;
}

// Expects a checked operation and does not journal; that is left to the typed setters.
void planarStore(PMOP* pmop, PlanarSlot slot, double value)
{
    const Key key{pmop->GetObjectTag(), slot};
    auto& values = planarState().values;
    if (VORN::OM::UndoActive()) {
        // The old state must be read before the assignment below, which creates a missing key and
        // would make had true every time.
        auto it = values.find(key);
        const bool had = it != values.end();
        VORN::OM::UndoRecord(new ValueUndo(key, had, had ? it->second : 0.0));
    }
    values[key] = value;
}

// Journals after the store, so a call rejected by the check leaves neither a value nor a journal
// line.
void planarSetInt(PMOP* pmop, PlanarSlot slot, int value, const char* call)
{
    planarChecked(pmop, call);
    planarStore(pmop, slot, value);
    planarRecord(call, pmop, std::to_string(value));
}

// The counterpart of planarSetInt for doubles; only the journal text differs in form.
void setReal(PMOP* pmop, PlanarSlot slot, double value, const char* call)
{
    planarChecked(pmop, call);
    planarStore(pmop, slot, value);
    char text[32];
    // The journal shows at most ten significant digits while the map keeps the full double: 0.01
    // gives "0.01", and a third gives "0.3333333333". The longest such text, with sign and
    // exponent, fits well within 32 characters.
    std::snprintf(text, sizeof text, "%.10g", value);
    planarRecord(call, pmop, text);
}

} // namespace

// The cast back to int loses nothing, because the int setters store whole numbers that a double
// holds exactly: 2 is kept as 2.0 and read as 2.
int PMOP_ask_cutord(PMOP* pmop) { return static_cast<int>(planarAsk(pmop, CutOrder, "PMOP_ask_cutord")); }
void PMOP_set_cutord(PMOP* pmop, int order) { planarSetInt(pmop, CutOrder, order, "PMOP_set_cutord"); }
int PMOP_ask_extedg(PMOP* pmop) { return static_cast<int>(planarAsk(pmop, TrimControl, "PMOP_ask_extedg")); }
void PMOP_set_extedg(PMOP* pmop, int trim) { planarSetInt(pmop, TrimControl, trim, "PMOP_set_extedg"); }

int PMOP_ask_defer_cutting_status(PMOP* pmop)
{
    return static_cast<int>(planarAsk(pmop, DeferCutting, "PMOP_ask_defer_cutting_status"));
}

void PMOP_set_defer_cutting_status(PMOP* pmop, int status)
{
    planarSetInt(pmop, DeferCutting, status, "PMOP_set_defer_cutting_status");
}

int PMOP_ask_gbuff_region_crossing(PMOP* pmop)
{
    return static_cast<int>(planarAsk(pmop, RegionCrossing, "PMOP_ask_gbuff_region_crossing"));
}

void PMOP_set_gbuff_region_crossing(PMOP* pmop, int crossing)
{
    planarSetInt(pmop, RegionCrossing, crossing, "PMOP_set_gbuff_region_crossing");
}

double PMOP_ask_ctpdtl(PMOP* pmop) { return planarAsk(pmop, TopologyDistance, "PMOP_ask_ctpdtl"); }
void PMOP_set_ctpdtl(PMOP* pmop, double tolerance) { setReal(pmop, TopologyDistance, tolerance, "PMOP_set_ctpdtl"); }
double PMOP_ask_ctpatl(PMOP* pmop) { return planarAsk(pmop, TopologyAngle, "PMOP_ask_ctpatl"); }
void PMOP_set_ctpatl(PMOP* pmop, double tolerance) { setReal(pmop, TopologyAngle, tolerance, "PMOP_set_ctpatl"); }

int PMOP_ask_fnpas(PMOP* pmop) { return static_cast<int>(planarAsk(pmop, ProfilePass, "PMOP_ask_fnpas")); }
void PMOP_set_fnpas(PMOP* pmop, int pass) { planarSetInt(pmop, ProfilePass, pass, "PMOP_set_fnpas"); }
double PMOP_ask_finish_stock(PMOP* pmop) { return planarAsk(pmop, FinishStock, "PMOP_ask_finish_stock"); }
void PMOP_set_finish_stock(PMOP* pmop, double stock) { setReal(pmop, FinishStock, stock, "PMOP_set_finish_stock"); }

int PMOP_ask_output_uncut_bnd(PMOP* pmop)
{
    return static_cast<int>(planarAsk(pmop, OutputUncutBoundary, "PMOP_ask_output_uncut_bnd"));
}

void PMOP_set_output_uncut_bnd(PMOP* pmop, int output)
{
    planarSetInt(pmop, OutputUncutBoundary, output, "PMOP_set_output_uncut_bnd");
}

int PMOP_ask_cut_between_method(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_cut_between_method")->ask_int(5721); }

// The flag is stored as 1.0 or 0.0, so a missing entry, read as 0, answers false.
bool PMOPAllowMaxTravDistBtwRoughRegions(PMOP* pmop)
{
    return planarAsk(pmop, AllowTraverse, "PMOPAllowMaxTravDistBtwRoughRegions") != 0.0;
}

// The check runs while the arguments are evaluated, so a null operation raises even when
// journalling is off.
void PMOP_set_feature_changed(PMOP* pmop)
{
    planarRecord("PMOP_set_feature_changed", planarChecked(pmop, "PMOP_set_feature_changed"), {});
}

void PMOP_notify_geom_change_of_type(PMOP* pmop, int type)
{
    planarRecord("PMOP_notify_geom_change_of_type", planarChecked(pmop, "PMOP_notify_geom_change_of_type"), std::to_string(type));
}

// Writes the map without planarStore or planarRecord, so this value is neither undone with a step
// nor journalled.
void HOST_set_allow_max_trav_dist_btw_rough_regions(PMOP* pmop, bool allow)
{
    const tag_t tag = planarChecked(pmop, "HOST_set_allow_max_trav_dist_btw_rough_regions")->GetObjectTag();
    planarState().values[{tag, AllowTraverse}] = allow ? 1.0 : 0.0;
}

// From here on the checked operation's own items are used. The distance goes through ask_length
// and set_length, the scallop and percent through the plain real calls; a getter and its setter
// must stay on the same pair.
int PMOP_ask_stpfl(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_stpfl")->ask_int(270); }
void PMOP_set_stpfl(PMOP* pmop, int type) { planarChecked(pmop, "PMOP_set_stpfl")->set_int(270, type); }
double PMOP_ask_scalp(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_scalp")->ask_real(271); }
void PMOP_set_scalp(PMOP* pmop, double scallop) { planarChecked(pmop, "PMOP_set_scalp")->set_real(271, scallop); }
double PMOP_ask_stpper(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_stpper")->ask_real(273); }
void PMOP_set_stpper(PMOP* pmop, double percent) { planarChecked(pmop, "PMOP_set_stpper")->set_real(273, percent); }
double PMOP_ask_step(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_step")->ask_length(272); }
void PMOP_set_step(PMOP* pmop, double distance) { planarChecked(pmop, "PMOP_set_step")->set_length(272, distance); }

int PMOP_ask_cmtype(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_cmtype")->ask_int(230); }
double PMOP_ask_cmmove(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_cmmove")->ask_length(232); }
double PMOP_ask_cmangl(PMOP* pmop) { return planarChecked(pmop, "PMOP_ask_cmangl")->ask_real(231); }
