/*
 * Answers which item groups a tool has, and gives scripted results for the checks of shanks and
 * milling tools. The checks judge nothing: each stores a copy of its input and returns the number
 * set beforehand. Two state objects hold the settings, results and records, and a reset hook for
 * each puts it back to its defaults. A test therefore scripts before the call it wants to steer
 * and reads the records before the next reset.
 */
#include "cutter_checks.hpp"
#include "corvane/cutter.hpp"
#include "dostrel/error.hpp"

#include <map>
#include <unordered_map>
#include <utility>

namespace {
struct Supports {
    bool taperedShank = false;
    bool machiningParameters = false;
};

struct CutterChecksState {
    std::map<std::pair<int, int>, Supports> kinds; // by type and subtype; subtype -1 for the whole type
    std::unordered_map<tag_t, Supports> tools;     // by the tool's tag, ahead of its kind's
    int shankResult = 0;
    std::vector<std::array<double, 3>> shankChecks;
};

CutterChecksState& cutterChecksState()
{
    static CutterChecksState* s = new CutterChecksState; // outlives the objects destroyed at exit
    return *s;
}
// Assigns into the existing object, so a reference from HOST_tapered_shank_checks stays bound, to
// a vector that is now empty.
HOST_RESET_HOOK([] { cutterChecksState() = CutterChecksState{}; });

// The first entry found decides both flags; entries are never merged. With (5, -1) set to true,
// true and (5, 2) set to false, true, a tool of type 5 and subtype 2 gets false, true, while
// subtype 3 falls back to true, true. An entry for the tool's own tag comes before either.
Supports supportsOf(const PARAM* param)
{
    // A PARAM that is not a CUTTER has neither group, and its type is never asked for.
    const auto* tool = dynamic_cast<const CUTTER*>(param);
    if (!tool)
        return {};
    if (auto own = cutterChecksState().tools.find(tool->GetObjectTag()); own != cutterChecksState().tools.end())
        return own->second;
    const int type = CUTTER_ask_type(tool);
    const auto& kinds = cutterChecksState().kinds;
    auto it = kinds.find({type, CUTTER_ask_subtype(tool)});
    if (it == kinds.end())
        it = kinds.find({type, -1});
    return it == kinds.end() ? Supports{} : it->second;
}
} // namespace

bool PARAM::supports_tapered_shank() const
{
    trace_read("supports_tapered_shank");
    return supportsOf(this).taperedShank;
}

bool PARAM::supports_machining_parameters() const
{
    trace_read("supports_machining_parameters");
    return supportsOf(this).machiningParameters;
}

int CUTTER_validate_tapered_shank(const double record[3])
{
    CutterChecksState& s = cutterChecksState();
    // The three values are copied, so the caller's array may change or go away after the call.
    s.shankChecks.push_back({record[0], record[1], record[2]});
    return s.shankResult;
}

void HOST_set_tool_kind_supports(int type, int subtype, bool taperedShank, bool machiningParameters)
{
    // Replaces the whole entry: to change one flag, pass the other again with its present value.
    cutterChecksState().kinds[{type, subtype}] = {taperedShank, machiningParameters};
}

void HOST_set_tool_supports(const CUTTER* tool, bool taperedShank, bool machiningParameters)
{
    // Checked first because the entry is keyed by the tool's tag, which a null tool cannot give.
    if (!tool)
        ERROR_raise("cutter_checks", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_set_tool_supports received no tool.");
    cutterChecksState().tools[tool->GetObjectTag()] = {taperedShank, machiningParameters};
}

void HOST_script_tapered_shank_check(int result) { cutterChecksState().shankResult = result; }
const std::vector<std::array<double, 3>>& HOST_tapered_shank_checks() { return cutterChecksState().shankChecks; }

// ---- The checks of the end mill, barrel and T-cutter kinds.

namespace {
struct MillKindChecks {
    int um025rResult = 0;
    int barrelOrTResult = 0;
    int chamferResult = 0;
    int sphericalResult = 0;
    std::vector<HOST_MillKindCheck> um025rCalls;
    std::vector<HOST_MillKindCheck> barrelOrTChecks;
    std::vector<HOST_MillKindCheck> chamferChecks;
    std::vector<HOST_MillKindCheck> sphericalChecks;
};

MillKindChecks& millKindChecks()
{
    static MillKindChecks* s = new MillKindChecks; // outlives the objects destroyed at exit
    return *s;
}
// Touches none of the state the first hook resets, so the order in which the two run does not
// matter.
HOST_RESET_HOOK([] { millKindChecks() = MillKindChecks{}; });

// Copies one call's input into a fixed-size record. realCount must not exceed 15, the size of
// reals, and the source must hold that many values. Entries not copied keep -939, which lets a
// test tell "not passed" from a real 0.
HOST_MillKindCheck millKindRecord(int type, const double* reals, int realCount, const int* ints)
{
    HOST_MillKindCheck c{type, {}, {}};
    c.reals.fill(-939.0);
    c.ints.fill(-939);
    for (int k = 0; k < realCount; ++k)
        c.reals[static_cast<std::size_t>(k)] = reals[k];
    // A null ints skips the loop and leaves all 15 entries at -939.
    for (int k = 0; ints && k < 15; ++k)
        c.ints[static_cast<std::size_t>(k)] = ints[k];
    return c;
}
} // namespace

void um025r(const int* type, const double record[13], const int intRecord[15], int* result)
{
    MillKindChecks& s = millKindChecks();
    s.um025rCalls.push_back(millKindRecord(*type, record, 13, intRecord));
    *result = s.um025rResult;
}

int CUTTER_validate_barrel_or_t(int type, const double* realRecord, const int intRecord[15])
{
    MillKindChecks& s = millKindChecks();
    // Stops at 13 reals even for a barrel, because reading 15 would run past the end of a
    // T-cutter's record.
    s.barrelOrTChecks.push_back(millKindRecord(type, realRecord, 13, intRecord));
    return s.barrelOrTResult;
}

int CUTTER_validate_chamfer_mill(const double realRecord[15])
{
    MillKindChecks& s = millKindChecks();
    // These two checks receive neither a type nor an int record, hence the 0 and the null.
    s.chamferChecks.push_back(millKindRecord(0, realRecord, 15, nullptr));
    return s.chamferResult;
}

int CUTTER_validate_spherical_mill(const double realRecord[15])
{
    MillKindChecks& s = millKindChecks();
    s.sphericalChecks.push_back(millKindRecord(0, realRecord, 15, nullptr));
    return s.sphericalResult;
}

void HOST_script_um025r(int result) { millKindChecks().um025rResult = result; }
void HOST_script_barrel_or_t_check(int result) { millKindChecks().barrelOrTResult = result; }
void HOST_script_chamfer_mill_check(int result) { millKindChecks().chamferResult = result; }
void HOST_script_spherical_mill_check(int result) { millKindChecks().sphericalResult = result; }
// These accessors return references into the live state: later checks append to the same vector
// and a reset empties it, so copy what must outlast either.
const std::vector<HOST_MillKindCheck>& HOST_um025r_calls() { return millKindChecks().um025rCalls; }
const std::vector<HOST_MillKindCheck>& HOST_barrel_or_t_checks() { return millKindChecks().barrelOrTChecks; }
const std::vector<HOST_MillKindCheck>& HOST_chamfer_mill_checks() { return millKindChecks().chamferChecks; }
const std::vector<HOST_MillKindCheck>& HOST_spherical_mill_checks() { return millKindChecks().sphericalChecks; }
