/*
 * Sets and reads surface-area settings of a contouring operation, which live in three places:
 * fields of its DPMSA drive data, items of the operation itself, and g_values, a map keyed by the
 * operation's tag for the ctp tolerances and the fixed axis. Setters of drive-data fields journal
 * the call, then leave the fields alone when the data are missing or of another kind. Single
 * values share areaFor for this, while the two arrays go through the same steps in their own
 * functions. Undo entries hold tags, not pointers, and look their target up again.
 */
#include "pellarn/scopr_area.hpp"
#include "dostrel/journal.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpmsa.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace OM = VORN::OM;

namespace {

constexpr int kCutFeedItem = 17;
constexpr int kHolderClearanceItem = 42;
constexpr int kCutDirectionItem = 1758;
constexpr int kStepoverDirectionItem = 1765;

SCOPR* scoprAreaChecked(PARAM* param, const char* call) { return corvane::Checked<SCOPR>(param, call); }

void scoprAreaJournal(const char* call, const PARAM* param, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(param), 0, -1, std::move(value)});
}

std::string scoprAreaNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

// Integers pass through double as well and come out exact, since the ten digits of %.10g are
// enough for the largest int, 2147483647. {1, 2, 3} gives "[1, 2, 3]".
template <class T>
std::string scoprAreaListOf(const T* values, int count)
{
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? ", " : "") + scoprAreaNumber(values[i]);
    return out + "]";
}

// A value of the surface-area data put back by tag.
template <class T>
class AreaUndo : public OM::UndoEntry {
public:
    using PutBack = void (*)(DPMSA*, const T&);
    AreaUndo(const DPMSA* dpm, T before, PutBack putBack) : m_tag(dpm->GetObjectTag()), m_before(before), m_putBack(putBack) {}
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

// The operation's surface-area data after the journal line, with the value's undo recorded; null without.
template <class T>
DPMSA* areaFor(PARAM* param, const char* call, std::string text, T DPMSA::*field)
{
    DPM* dpm = SCOPR_ask_dpm(scoprAreaChecked(param, call));
    scoprAreaJournal(call, param, std::move(text));
    // Tested after the journal line, so a call that changes nothing is journalled too.
    if (!dpm || !OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
        return nullptr;
    auto* area = static_cast<DPMSA*>(dpm);
    if (OM::UndoActive()) {
        // A field pointer cannot be a template argument of a lambda without captures: keep it in the value.
        struct Before {
            T DPMSA::*field;
            T value;
        };
        // The old value is read here, so the caller must assign the field only after areaFor has
        // returned.
        OM::UndoRecord(new AreaUndo<Before>(area, {field, area->*field},
                                            [](DPMSA* d, const Before& b) { d->*(b.field) = b.value; }));
    }
    return area;
}

// Zeros when the item holds no feed.
FEED_content_s cutFeed(PARAM* param, const char* call)
{
    FEED_content_s feed{0, 0};
    if (const CPARAM_feed_value* value = scoprAreaChecked(param, call)->ask_feed_value(kCutFeedItem))
        value->ask_value_and_unit(&feed.value, &feed.unit);
    return feed;
}

// ctp[0] is the value of SCOPR_ask_ctp_tol and ctp[1] that of SCOPR_ask_ctp_ang_tol. An operation
// without an entry reads as these defaults: both tolerances 0 and the axis (0, 0, 1).
struct OperationValues {
    double ctp[2] = {0, 0};
    double axis[3] = {0, 0, 1};
};
std::map<tag_t, OperationValues> g_values;
HOST_RESET_HOOK([] { g_values.clear(); });

const OperationValues& scoprAreaValuesOf(PARAM* param, const char* call)
{
    // Static, so the reference returned for an operation without an entry outlives the call;
    // reading adds nothing to the map.
    static const OperationValues none;
    auto it = g_values.find(scoprAreaChecked(param, call)->GetObjectTag());
    return it == g_values.end() ? none : it->second;
}

} // namespace

void SCOPR_set_gouge_action(PARAM* param, int action)
{
    if (DPMSA* area = areaFor(param, "SCOPR_set_gouge_action", std::to_string(action), &DPMSA::m_gougeAction))
        area->m_gougeAction = action;
}

void SCOPR_set_step_points(PARAM* param, const int points[5])
{
    using Points = std::array<int, 5>;
    // The field is a built-in array, which cannot be copied or assigned as a whole the way areaFor
    // does it, so the steps are written out here and the undo keeps the old values in a
    // std::array.
    DPM* dpm = SCOPR_ask_dpm(scoprAreaChecked(param, "SCOPR_set_step_points"));
    scoprAreaJournal("SCOPR_set_step_points", param, scoprAreaListOf(points, 5));
    auto* area = dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId) ? static_cast<DPMSA*>(dpm) : nullptr;
    if (!area)
        return;
    if (OM::UndoActive()) {
        Points before;
        std::copy(area->m_stepPoints, area->m_stepPoints + 5, before.begin());
        OM::UndoRecord(new AreaUndo<Points>(area, before, [](DPMSA* d, const Points& p) {
            std::copy(p.begin(), p.end(), d->m_stepPoints);
        }));
    }
    std::copy(points, points + 5, area->m_stepPoints);
}

void SCOPR_set_boundary_method(PARAM* param, int method)
{
    if (DPMSA* area = areaFor(param, "SCOPR_set_boundary_method", std::to_string(method), &DPMSA::m_boundaryMethod))
        area->m_boundaryMethod = method;
}

void SCOPR_set_cut_percentages(PARAM* param, const double fractions[6])
{
    using Fractions = std::array<double, 6>;
    DPM* dpm = SCOPR_ask_dpm(scoprAreaChecked(param, "SCOPR_set_cut_percentages"));
    scoprAreaJournal("SCOPR_set_cut_percentages", param, scoprAreaListOf(fractions, 6));
    auto* area = dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId) ? static_cast<DPMSA*>(dpm) : nullptr;
    if (!area)
        return;
    // The six old fractions are saved as one value, so an undo puts them all back together.
    if (OM::UndoActive()) {
        Fractions before;
        std::copy(area->m_cutFractions, area->m_cutFractions + 6, before.begin());
        OM::UndoRecord(new AreaUndo<Fractions>(area, before, [](DPMSA* d, const Fractions& f) {
            std::copy(f.begin(), f.end(), d->m_cutFractions);
        }));
    }
    std::copy(fractions, fractions + 6, area->m_cutFractions);
}

void SCOPR_set_cut_direction(PARAM* param, int direction)
{
    if (DPMSA* area = areaFor(param, "SCOPR_set_cut_direction", std::to_string(direction), &DPMSA::m_cutDirection))
        area->m_cutDirection = direction;
    // The item is written on the operation whatever its drive data are, so the direction is kept
    // there even when areaFor gives null. It must stay after areaFor, which checks param before it
    // is used here.
    param->set_int(kCutDirectionItem, direction);
}

void SCOPR_set_stepover_direction(PARAM* param, int direction)
{
    if (DPMSA* area = areaFor(param, "SCOPR_set_stepover_direction", std::to_string(direction),
                              &DPMSA::m_stepoverDirection))
        area->m_stepoverDirection = direction;
    // As with the cut direction, the operation's item is written with or without surface-area
    // data.
    param->set_int(kStepoverDirectionItem, direction);
}

double SCOPR_ask_holder_clearance(PARAM* param)
{
    return scoprAreaChecked(param, "SCOPR_ask_holder_clearance")->ask_real(kHolderClearanceItem);
}

double SCOPR_ask_cut_feedrate_value(PARAM* param) { return cutFeed(param, "SCOPR_ask_cut_feedrate_value").value; }

int SCOPR_ask_cut_feedrate_unit(PARAM* param) { return cutFeed(param, "SCOPR_ask_cut_feedrate_unit").unit; }

double SCOPR_ask_ctp_tol(PARAM* param) { return scoprAreaValuesOf(param, "SCOPR_ask_ctp_tol").ctp[0]; }

double SCOPR_ask_ctp_ang_tol(PARAM* param) { return scoprAreaValuesOf(param, "SCOPR_ask_ctp_ang_tol").ctp[1]; }

void SCOPR_ask_fixed_taxis(PARAM* param, double axis[3])
{
    const OperationValues& values = scoprAreaValuesOf(param, "SCOPR_ask_fixed_taxis");
    std::copy(values.axis, values.axis + 3, axis);
}

void HOST_set_scopr_ctp_tols(SCOPR* operation, double distance, double angle)
{
    // A first call makes the entry with its defaults, so the axis stays (0, 0, 1) until it is set.
    // The operation must not be null, and neither a journal line nor an undo entry is made.
    OperationValues& values = g_values[operation->GetObjectTag()];
    values.ctp[0] = distance;
    values.ctp[1] = angle;
}

void HOST_set_scopr_fixed_taxis(SCOPR* operation, const double axis[3])
{
    std::copy(axis, axis + 3, g_values[operation->GetObjectTag()].axis);
}

namespace {

// Puts back one of the two tolerances and leaves the other, and the axis, as they are.
class CtpUndo : public OM::UndoEntry {
public:
    CtpUndo(tag_t operation, int which, double before) : m_operation(operation), m_which(which), m_before(before) {}
    void Restore() override { g_values[m_operation].ctp[m_which] = m_before; }

private:
    tag_t m_operation;
    int m_which;
    double m_before;
};

// The common path of the two tolerance setters; which indexes ctp and must be 0 or 1. On an
// operation without an entry the old value is recorded as 0: setting 0.05 and undoing it leaves an
// entry of 0, which reads the same as none.
void setCtp(PARAM* param, const char* call, int which, double value)
{
    const tag_t tag = scoprAreaChecked(param, call)->GetObjectTag();
    OperationValues& values = g_values[tag];
    if (OM::UndoActive())
        OM::UndoRecord(new CtpUndo(tag, which, values.ctp[which]));
    scoprAreaJournal(call, param, scoprAreaNumber(value));
    values.ctp[which] = value;
}

} // namespace

void SCOPR_set_ctp_tol(PARAM* param, double distance) { setCtp(param, "SCOPR_set_ctp_tol", 0, distance); }

void SCOPR_set_ctp_ang_tol(PARAM* param, double angle) { setCtp(param, "SCOPR_set_ctp_ang_tol", 1, angle); }
