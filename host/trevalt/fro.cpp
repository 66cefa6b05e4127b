/*
 * Keeps feed-rate optimisation settings beside the operations, in a table keyed by operation tag,
 * and reads the cut feed they refer to. The getters go through froSettings, which answers defaults
 * without adding an entry; the setters go through froSet, which adds the entry, records the undo,
 * writes and journals. A second table holds cut feeds given by a test and takes precedence over
 * the operation's own feed. Both tables are emptied by the host reset.
 */
#include "fro.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <cstdio>
#include <string>
#include <unordered_map>

namespace {
const char* const kFroFile = "fro";

struct Settings {
    int optimizeOnGenerate = 2;
    int rangeType = 0;
    double nominalStepover = 0;
    double nominalDepthPerCut = 0;
    double lowerLimitPercent = 0;
    double upperLimitPercent = 0;
    double lowerLimitConstant = 0;
    double upperLimitConstant = 0;
    double intervalLength = 0;
};

// Kept beside the operation by tag; a deleted operation's settings are never asked for again.
std::unordered_map<tag_t, Settings>& froTable()
{
    static auto* t = new std::unordered_map<tag_t, Settings>; // outlives the objects destroyed at exit
    return *t;
}
// The cut feeds a test gave, by the operation's tag.
std::unordered_map<tag_t, double>& cutFeeds()
{
    static auto* f = new std::unordered_map<tag_t, double>; // outlives the objects destroyed at exit
    return *f;
}
// Empties the tables but keeps them allocated, so after a reset each operation reads as new again.
HOST_RESET_HOOK([] {
    froTable().clear();
    cutFeeds().clear();
});

// Restores the whole record and not one field, which relies on entries being restored newest
// first. After lower limit 80 and then upper limit 120, undoing the second set gives back lower 80
// and upper 0.
class SettingsUndo : public VORN::OM::UndoEntry {
public:
    SettingsUndo(tag_t tag, const Settings& before) : m_tag(tag), m_before(before) {}
    void Restore() override { froTable()[m_tag] = m_before; }

private:
    tag_t m_tag;
    Settings m_before;
};

OPR* froChecked(OPR* operation, const char* call)
{
    if (!operation)
        ERROR_raise(kFroFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no operation.", call);
    return operation;
}

// The reference points either into the table or at the shared defaults, so callers read one field
// at once and do not keep it.
const Settings& froSettings(OPR* operation, const char* call)
{
    static const Settings kNew;
    auto it = froTable().find(froChecked(operation, call)->GetObjectTag());
    return it == froTable().end() ? kNew : it->second;
}

std::string froText(int v) { return std::to_string(v); }
// Ten significant digits, for the journal only: 0.5 gives "0.5" and one third gives
// "0.3333333333", while the table keeps the full value.
std::string froText(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

// T is deduced from both the field and the value, so passing a double for an int field does not
// compile. The value itself is stored without a range check.
template <class T>
void froSet(OPR* operation, const char* call, T Settings::*field, T value)
{
    const tag_t tag = froChecked(operation, call)->GetObjectTag();
    // Creates the entry with defaults on the first set, so the undo below has a complete old
    // state: a stepover set to 0.5 on a new operation goes back to 0.
    Settings& s = froTable()[tag];
    if (VORN::OM::UndoActive())
        VORN::OM::UndoRecord(new SettingsUndo(tag, s));
    s.*field = value;
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(operation), 0, -1, froText(value)});
}
} // namespace

int FRO_getOptimizeOnGenerate(OPR* o) { return froSettings(o, "FRO_getOptimizeOnGenerate").optimizeOnGenerate; }
int FRO_getRangeType(OPR* o) { return froSettings(o, "FRO_getRangeType").rangeType; }
double FRO_getNominalStepover(OPR* o) { return froSettings(o, "FRO_getNominalStepover").nominalStepover; }
double FRO_getNominalDepthPerCut(OPR* o) { return froSettings(o, "FRO_getNominalDepthPerCut").nominalDepthPerCut; }
double FRO_getLowerLimitPercent(OPR* o) { return froSettings(o, "FRO_getLowerLimitPercent").lowerLimitPercent; }
double FRO_getUpperLimitPercent(OPR* o) { return froSettings(o, "FRO_getUpperLimitPercent").upperLimitPercent; }
double FRO_getLowerLimitConstant(OPR* o) { return froSettings(o, "FRO_getLowerLimitConstant").lowerLimitConstant; }
double FRO_getUpperLimitConstant(OPR* o) { return froSettings(o, "FRO_getUpperLimitConstant").upperLimitConstant; }
double FRO_getIntervalLength(OPR* o) { return froSettings(o, "FRO_getIntervalLength").intervalLength; }

void FRO_setOptimizeOnGenerate(OPR* o, int v)
{
    froSet(o, "FRO_setOptimizeOnGenerate", &Settings::optimizeOnGenerate, v);
}
void FRO_setRangeType(OPR* o, int v) { froSet(o, "FRO_setRangeType", &Settings::rangeType, v); }
void FRO_setNominalStepover(OPR* o, double v) { froSet(o, "FRO_setNominalStepover", &Settings::nominalStepover, v); }
void FRO_setNominalDepthPerCut(OPR* o, double v)
{
    froSet(o, "FRO_setNominalDepthPerCut", &Settings::nominalDepthPerCut, v);
}
void FRO_setLowerLimitPercent(OPR* o, double v)
{
    froSet(o, "FRO_setLowerLimitPercent", &Settings::lowerLimitPercent, v);
}
void FRO_setUpperLimitPercent(OPR* o, double v)
{
    froSet(o, "FRO_setUpperLimitPercent", &Settings::upperLimitPercent, v);
}
void FRO_setLowerLimitConstant(OPR* o, double v)
{
    froSet(o, "FRO_setLowerLimitConstant", &Settings::lowerLimitConstant, v);
}
void FRO_setUpperLimitConstant(OPR* o, double v)
{
    froSet(o, "FRO_setUpperLimitConstant", &Settings::upperLimitConstant, v);
}
void FRO_setIntervalLength(OPR* o, double v) { froSet(o, "FRO_setIntervalLength", &Settings::intervalLength, v); }

// A feed from HOST_set_cut_feedrate wins even when it is 0, because the test is for an entry and
// not for its value.
double FRO_getCutFeedrateFromOpr(OPR* operation)
{
    froChecked(operation, "FRO_getCutFeedrateFromOpr");
    if (auto it = cutFeeds().find(operation->GetObjectTag()); it != cutFeeds().end())
        return it->second;
    const CPARAM_feed_value* feed = operation->ask_feed_value(17);
    double value = 0;
    int unit = 0;
    // Without a feed value the initial 0 is returned. The unit is read along with the value but
    // dropped, so the caller gets a bare number.
    if (feed)
        feed->ask_value_and_unit(&value, &unit);
    return value;
}

void FRO_OptimizeFeedrate(OPR* operation)
{
    froChecked(operation, "FRO_OptimizeFeedrate");
    if (HOST_journal_on())
        HOST_journal_record({"FRO_OptimizeFeedrate", corvane::NameOf(operation), 0, -1, ""});
}

void HOST_set_cut_feedrate(OPR* operation, double feedrate)
{
    // The operation is checked before the table is indexed, so a null one raises without leaving
    // an entry. Neither undo nor journal knows of this value.
    cutFeeds()[froChecked(operation, "HOST_set_cut_feedrate")->GetObjectTag()] = feedrate;
}
