#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace {

const char* const kFile = "planar";

enum Slot : int {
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

struct State {
    std::map<Key, double> values; // kept beside the operations by tag; absent reads 0
};

State& state()
{
    static State* s = new State; // outlives the objects destroyed at exit
    return *s;
}

const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

PMOP* checked(PMOP* pmop, const char* call)
{
    if (!pmop)
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    if (!VORN::OM::IsSubClass(pmop->GetClassId(), PMOP::ClassId))
        ERROR_raise(kFile, __LINE__, PARAM_ERROR_BAD_CLASS, "%s needs a VORN::PMOP, not %s %s.", call,
                    OM_ask_class_name(pmop->GetClassId()), corvane::NameOf(pmop));
    return pmop;
}

class ValueUndo : public VORN::OM::UndoEntry {
public:
    ValueUndo(Key key, bool had, double before) : m_key(key), m_had(had), m_before(before) {}
    void Restore() override
    {
        if (m_had)
            state().values[m_key] = m_before;
        else
            state().values.erase(m_key);
    }

private:
    Key m_key;
    bool m_had;
    double m_before;
};

void record(const char* call, PMOP* pmop, std::string value)
{
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(pmop);
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}

double ask(PMOP* pmop, Slot slot, const char* call)
{
    checked(pmop, call);
    if (HOST_read_trace_on())
        HOST_trace_read(call, corvane::NameOf(pmop), 0);
    auto it = state().values.find({pmop->GetObjectTag(), slot});
    return it == state().values.end() ? 0.0 : it->second;
}

void store(PMOP* pmop, Slot slot, double value)
{
    const Key key{pmop->GetObjectTag(), slot};
    auto& values = state().values;
    if (VORN::OM::UndoActive()) {
        auto it = values.find(key);
        const bool had = it != values.end();
        VORN::OM::UndoRecord(new ValueUndo(key, had, had ? it->second : 0.0));
    }
    values[key] = value;
}

void setInt(PMOP* pmop, Slot slot, int value, const char* call)
{
    checked(pmop, call);
    store(pmop, slot, value);
    record(call, pmop, std::to_string(value));
}

void setReal(PMOP* pmop, Slot slot, double value, const char* call)
{
    checked(pmop, call);
    store(pmop, slot, value);
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    record(call, pmop, text);
}

} // namespace

int PMOP_ask_cutord(PMOP* pmop) { return static_cast<int>(ask(pmop, CutOrder, "PMOP_ask_cutord")); }
void PMOP_set_cutord(PMOP* pmop, int order) { setInt(pmop, CutOrder, order, "PMOP_set_cutord"); }
int PMOP_ask_extedg(PMOP* pmop) { return static_cast<int>(ask(pmop, TrimControl, "PMOP_ask_extedg")); }
void PMOP_set_extedg(PMOP* pmop, int trim) { setInt(pmop, TrimControl, trim, "PMOP_set_extedg"); }

int PMOP_ask_defer_cutting_status(PMOP* pmop)
{
    return static_cast<int>(ask(pmop, DeferCutting, "PMOP_ask_defer_cutting_status"));
}

void PMOP_set_defer_cutting_status(PMOP* pmop, int status)
{
    setInt(pmop, DeferCutting, status, "PMOP_set_defer_cutting_status");
}

int PMOP_ask_gbuff_region_crossing(PMOP* pmop)
{
    return static_cast<int>(ask(pmop, RegionCrossing, "PMOP_ask_gbuff_region_crossing"));
}

void PMOP_set_gbuff_region_crossing(PMOP* pmop, int crossing)
{
    setInt(pmop, RegionCrossing, crossing, "PMOP_set_gbuff_region_crossing");
}

double PMOP_ask_ctpdtl(PMOP* pmop) { return ask(pmop, TopologyDistance, "PMOP_ask_ctpdtl"); }
void PMOP_set_ctpdtl(PMOP* pmop, double tolerance) { setReal(pmop, TopologyDistance, tolerance, "PMOP_set_ctpdtl"); }
double PMOP_ask_ctpatl(PMOP* pmop) { return ask(pmop, TopologyAngle, "PMOP_ask_ctpatl"); }
void PMOP_set_ctpatl(PMOP* pmop, double tolerance) { setReal(pmop, TopologyAngle, tolerance, "PMOP_set_ctpatl"); }

int PMOP_ask_fnpas(PMOP* pmop) { return static_cast<int>(ask(pmop, ProfilePass, "PMOP_ask_fnpas")); }
void PMOP_set_fnpas(PMOP* pmop, int pass) { setInt(pmop, ProfilePass, pass, "PMOP_set_fnpas"); }
double PMOP_ask_finish_stock(PMOP* pmop) { return ask(pmop, FinishStock, "PMOP_ask_finish_stock"); }
void PMOP_set_finish_stock(PMOP* pmop, double stock) { setReal(pmop, FinishStock, stock, "PMOP_set_finish_stock"); }

int PMOP_ask_output_uncut_bnd(PMOP* pmop)
{
    return static_cast<int>(ask(pmop, OutputUncutBoundary, "PMOP_ask_output_uncut_bnd"));
}

void PMOP_set_output_uncut_bnd(PMOP* pmop, int output)
{
    setInt(pmop, OutputUncutBoundary, output, "PMOP_set_output_uncut_bnd");
}

int PMOP_ask_cut_between_method(PMOP* pmop) { return checked(pmop, "PMOP_ask_cut_between_method")->ask_int(5721); }

bool PMOPAllowMaxTravDistBtwRoughRegions(PMOP* pmop)
{
    return ask(pmop, AllowTraverse, "PMOPAllowMaxTravDistBtwRoughRegions") != 0.0;
}

void PMOP_set_feature_changed(PMOP* pmop)
{
    record("PMOP_set_feature_changed", checked(pmop, "PMOP_set_feature_changed"), {});
}

void PMOP_notify_geom_change_of_type(PMOP* pmop, int type)
{
    record("PMOP_notify_geom_change_of_type", checked(pmop, "PMOP_notify_geom_change_of_type"), std::to_string(type));
}

void HOST_set_allow_max_trav_dist_btw_rough_regions(PMOP* pmop, bool allow)
{
    const tag_t tag = checked(pmop, "HOST_set_allow_max_trav_dist_btw_rough_regions")->GetObjectTag();
    state().values[{tag, AllowTraverse}] = allow ? 1.0 : 0.0;
}

int PMOP_ask_cmtype(PMOP* pmop) { return checked(pmop, "PMOP_ask_cmtype")->ask_int(230); }
double PMOP_ask_cmmove(PMOP* pmop) { return checked(pmop, "PMOP_ask_cmmove")->ask_length(232); }
double PMOP_ask_cmangl(PMOP* pmop) { return checked(pmop, "PMOP_ask_cmangl")->ask_real(231); }
