/*
 * Reads settings from drive data and edits the tool-axis record that some kinds of it hold. The
 * readers pass a null check that raises with the caller's name, then fetch a numbered parameter or
 * a member. The record is optional in DPMSA and a plain member in DPMCV, a difference taxdsOf
 * hides from undo, the test setter and the text output. The record's setters call dpmWrite before
 * assigning; it finds the drive data by the owner tag, so that tag has to be set before a record
 * is edited.
 */
#include "trevalt/dpm.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcm.hpp"
#include "trevalt/dpmcv.hpp"
#include "trevalt/dpmtp.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstdio>

CORVANE_DEFINE_KIND(DPM);
CORVANE_DEFINE_KIND(DPMSA);
CORVANE_DEFINE_KIND(DPMRC);
CORVANE_DEFINE_KIND(DPMSP);

namespace OM = VORN::OM;

namespace {

const char* const kDpmFile = "dpm";

// The drive types with data of their own kind. Later work adds its kinds here.
struct DpmKind {
    int type;
    // A pointer, so the class id is read at lookup time and not when the table is initialized.
    const int* classId;
};
const DpmKind kDpmKinds[] = {
    {30, &DPMSA::ClassId},
    {35, &DPMSA::ClassId},
    {60, &DPMRC::ClassId},
    {70, &DPMSP::ClassId},
    {20, &DPMCV::ClassId},
    {50, &DPMTP::ClassId},
    {40, &DPMBD::ClassId},
    {100, &DPMAM::ClassId},
    {120, &DPMCM::ClassId},
};

// A template so that the caller gets its own type back and can go on to members of the derived
// kind. Only null is caught; the class is not checked.
template <class Kind>
Kind* dpmChecked(Kind* dpm, const char* call)
{
    if (!dpm)
        ERROR_raise(kDpmFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no drive data.", call);
    return dpm;
}

} // namespace

DPM::~DPM() { CMEM_private_delete_pool(m_pool); }

// Type 0 has no class and gives 0, a listed type gives its own class, and any other falls back to
// the general one: 35 gives DPMSA, 45 gives DPM.
int DPM_ask_class_of_type(int type)
{
    if (type == 0)
        return 0;
    for (const DpmKind& k : kDpmKinds)
        if (k.type == type)
            return *k.classId;
    return DPM::ClassId;
}

// The name given to dpmChecked appears in the error text, so each of these readers passes its own.
int DPM_ask_stepover_type(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_type")->ask_int(270); }
double DPM_ask_stepover_size(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_size")->ask_real(272); }
double DPM_ask_stepover_scallop(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_scallop")->ask_real(271); }
double DPM_ask_stepover_percent(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_percent")->ask_real(273); }
double DPM_ask_stepover_degree(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_degree")->ask_real(276); }
double DPM_ask_stepover_min(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_min")->ask_real(1707); }
double DPM_ask_stepover_max(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_stepover_max")->ask_real(1706); }
int DPM_ask_cut_pattern(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_cut_pattern")->ask_int(1713); }

void DPM_ask_stepover_var_sizes(DPM* dpm, double sizes[6])
{
    // Zeroed first, so entries the read does not fill are 0; the caller's array needs room for six
    // values.
    std::fill(sizes, sizes + 6, 0.0);
    dpmChecked(dpm, "DPM_ask_stepover_var_sizes")->ask_double_array(274, 6, sizes);
}

void DPM_ask_stepover_var_numbers(DPM* dpm, int numbers[6])
{
    std::fill(numbers, numbers + 6, 0);
    dpmChecked(dpm, "DPM_ask_stepover_var_numbers")->ask_int_array(275, 6, numbers);
}

int DPMRC_ask_bnd_dir(DPMRC* dpm) { return dpmChecked(dpm, "DPMRC_ask_bnd_dir")->m_bndDir; }

void DPMSP_ask_center(DPMSP* dpm, double center[3])
{
    const double* c = dpmChecked(dpm, "DPMSP_ask_center")->m_center;
    std::copy(c, c + 3, center);
}

void DPM_ask_proj_point(DPM* dpm, double point[3])
{
    const double* p = dpmChecked(dpm, "DPM_ask_proj_point")->m_projPoint;
    std::copy(p, p + 3, point);
}

void DPM_ask_proj_direction(DPM* dpm, double direction[3])
{
    const double* d = dpmChecked(dpm, "DPM_ask_proj_direction")->m_projDirection;
    std::copy(d, d + 3, direction);
}

tag_t DPM_ask_proj_vec(DPM* dpm) { return dpmChecked(dpm, "DPM_ask_proj_vec")->m_projVec; }

TAXDS_s* DPMSA_ask_taxds(DPMSA* dpm)
{
    // Held by reference, so that the owner is stamped on the stored record and not on a copy.
    std::optional<TAXDS_s>& taxds = dpmChecked(dpm, "DPMSA_ask_taxds")->m_taxds;
    if (!taxds)
        return nullptr;
    // Stamped on each request, because a record made by HOST_set_taxds_type has not been given its
    // owner yet.
    taxds->owner = dpm->GetObjectTag();
    return &*taxds;
}

void HOST_set_taxds_type(DPMSA* dpm, int type)
{
    std::optional<TAXDS_s>& taxds = dpmChecked(dpm, "HOST_set_taxds_type")->m_taxds;
    // A negative type removes the record, after which DPMSA_ask_taxds returns null. Any other type
    // starts a new record, so the earlier values are lost along with the old type.
    if (type < 0)
        taxds.reset();
    else {
        taxds.emplace();
        taxds->type = type;
    }
}

namespace {

// The tool-axis data an object of the drive data holds, null for none.
TAXDS_s* taxdsOf(OM::Object* object)
{
    if (!object)
        return nullptr;
    if (OM::IsSubClass(object->GetClassId(), DPMSA::ClassId)) {
        // Null here means that the object is of the right class but holds no record at the moment.
        std::optional<TAXDS_s>& taxds = static_cast<DPMSA*>(object)->m_taxds;
        return taxds ? &*taxds : nullptr;
    }
    // The record is a direct member of this class, so the result is never null.
    if (OM::IsSubClass(object->GetClassId(), DPMCV::ClassId))
        return &static_cast<DPMCV*>(object)->m_taxds;
    return nullptr;
}

// Puts the tool-axis data back, by the data's tag.
class TaxdsUndo : public OM::UndoEntry {
public:
    explicit TaxdsUndo(const TAXDS_s& record) : m_before(record) {}
    void Restore() override
    {
        // Restores only into a record that exists: if the object is gone or its optional record
        // was removed, nothing happens and none is created.
        if (TAXDS_s* now = taxdsOf(TAG_ask_pointer_of_tag(m_before.owner)))
            *now = m_before;
    }

private:
    TAXDS_s m_before;
};

std::string dpmNumber(double v)
{
    char text[32];
    // At most 17 characters and the terminator, so the buffer has room to spare.
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

std::string dpmTriple(const double v[3])
{
    return "(" + dpmNumber(v[0]) + ", " + dpmNumber(v[1]) + ", " + dpmNumber(v[2]) + ")";
}

// Logs the record for undo and journals the call with its arguments.
void dpmWrite(TAXDS_s& record, const char* call, std::string arguments)
{
    // Copies the record as it is now, which is why the setters call this before their first
    // assignment.
    if (OM::UndoActive())
        OM::UndoRecord(new TaxdsUndo(record));
    if (!HOST_journal_on())
        return;
    const auto* dpm = static_cast<const PARAM*>(TAG_ask_pointer_of_tag(record.owner));
    // An owner that no longer resolves is journalled with an empty name instead of being passed to
    // NameOf.
    HOST_journal_record({call, dpm ? corvane::NameOf(dpm) : "", 0, -1, std::move(arguments)});
}

void dpmCopy3(const double from[3], double to[3]) { std::copy(from, from + 3, to); }

} // namespace

void TAXDS_s::init_swarf(double first, double second)
{
    dpmWrite(*this, "TAXDS_s::init_swarf", dpmNumber(first) + ", " + dpmNumber(second));
    // The other axis values stay in the record; the type decides which of them count.
    type = 12;
    swarf[0] = first;
    swarf[1] = second;
}

void TAXDS_s::set_default_axis()
{
    dpmWrite(*this, "TAXDS_s::set_default_axis", {});
    type = 1;
}

// The six numbers are all doubles with each maximum ahead of its minimum, so the compiler will not
// notice two that are swapped.
void TAXDS_s::set_lead_tilt_limits(double lead_, double tilt_, double maxLead_, double minLead_, double maxTilt_,
                                   double minTilt_, bool smoothing_)
{
    dpmWrite(*this, "TAXDS_s::set_lead_tilt_limits",
          dpmNumber(lead_) + ", " + dpmNumber(tilt_) + ", " + dpmNumber(maxLead_) + ", " + dpmNumber(minLead_) + ", " +
              dpmNumber(maxTilt_) + ", " + dpmNumber(minTilt_) + ", " + (smoothing_ ? "1" : "0"));
    type = 11;
    lead = lead_;
    tilt = tilt_;
    maxLead = maxLead_;
    minLead = minLead_;
    maxTilt = maxTilt_;
    minTilt = minTilt_;
    smoothing = smoothing_;
}

void TAXDS_s::set_zig_axis(int flag, const double direction[3], double lead_, double tilt_, double angle)
{
    dpmWrite(*this, "TAXDS_s::set_zig_axis",
          std::to_string(flag) + ", " + dpmTriple(direction) + ", " + dpmNumber(lead_) + ", " + dpmNumber(tilt_) + ", " +
              dpmNumber(angle));
    // A nonzero flag stores lead and tilt in the zig pair under type 20; zero stores them in the
    // plain pair under type 21. The other pair is left alone, so it may still hold values from an
    // earlier call.
    type = flag ? 20 : 21;
    dpmCopy3(direction, zigDirection);
    zigAngle = angle;
    (flag ? zigLead : lead) = lead_;
    (flag ? zigTilt : tilt) = tilt_;
}

void TAXDS_s::set_zig_zag_axis(const double zigDirection_[3], double zigLead_, double zigTilt_, double zigAngle_,
                               const double zagDirection_[3], double zagLead_, double zagTilt_, double zagAngle_)
{
    dpmWrite(*this, "TAXDS_s::set_zig_zag_axis",
          dpmTriple(zigDirection_) + ", " + dpmNumber(zigLead_) + ", " + dpmNumber(zigTilt_) + ", " + dpmNumber(zigAngle_) + ", " +
              dpmTriple(zagDirection_) + ", " + dpmNumber(zagLead_) + ", " + dpmNumber(zagTilt_) + ", " + dpmNumber(zagAngle_));
    type = 22;
    dpmCopy3(zigDirection_, zigDirection);
    zigLead = zigLead_;
    zigTilt = zigTilt_;
    zigAngle = zigAngle_;
    dpmCopy3(zagDirection_, zagDirection);
    zagLead = zagLead_;
    zagTilt = zagTilt_;
    zagAngle = zagAngle_;
}

void TAXDS_s::reset_axis()
{
    dpmWrite(*this, "TAXDS_s::reset_axis", {});
    // The assignment resets every member, the owner too, so the owner is carried across; without
    // it later undo and journal entries would lose the drive data.
    const tag_t keep = owner;
    *this = TAXDS_s{};
    owner = keep;
}

void TAXDS_init_optimized(TAXDS_s* data, double heelClearance, double maxLead, double lead, double tilt, bool smoothing)
{
    // Has to come first, since dpmWrite takes the record by reference.
    if (!data)
        ERROR_raise(kDpmFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "TAXDS_init_optimized received no tool-axis data.");
    dpmWrite(*data, "TAXDS_init_optimized",
          dpmNumber(heelClearance) + ", " + dpmNumber(maxLead) + ", " + dpmNumber(lead) + ", " + dpmNumber(tilt) + ", " +
              (smoothing ? "1" : "0"));
    // minLead, maxTilt and minTilt are not arguments here and keep their earlier values.
    data->type = 100;
    data->heelClearance = heelClearance;
    data->maxLead = maxLead;
    data->lead = lead;
    data->tilt = tilt;
    data->smoothing = smoothing;
}

void HOST_set_taxds(DPM* dpm, const TAXDS_s& data)
{
    dpmChecked(dpm, "HOST_set_taxds");
    // Gives an empty optional a value first; otherwise taxdsOf would return null for surface-area
    // data without a record and the call would raise.
    if (OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
        static_cast<DPMSA*>(dpm)->m_taxds = data;
    TAXDS_s* held = taxdsOf(dpm);
    if (!held)
        ERROR_raise(kDpmFile, __LINE__, PARAM_ERROR_BAD_CLASS, "HOST_set_taxds needs surface-area or curve data.");
    *held = data;
    // The copied data brings its own owner tag, which is replaced by that of the object now
    // holding it.
    held->owner = dpm->GetObjectTag();
}

std::string HOST_taxds_text(const DPM* dpm)
{
    // The cast only lets the shared lookup be used; nothing is written through the pointer.
    const TAXDS_s* t = taxdsOf(const_cast<DPM*>(dpm));
    if (!t)
        return "";
    auto hex = [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%a", v);
        return std::string(text);
    };
    std::string out = " taxds type=" + std::to_string(t->type);
    // The order is written out by hand and differs from that of the setters' arguments, with both
    // minimums ahead of the maximums. The values have no labels, so their position is all that
    // identifies them.
    for (double v : {t->lead, t->tilt, t->minTilt, t->minLead, t->maxTilt, t->maxLead, t->zigDirection[0],
                     t->zigDirection[1], t->zigDirection[2], t->zigAngle, t->zigTilt, t->zigLead, t->zagDirection[0],
                     t->zagDirection[1], t->zagDirection[2], t->zagAngle, t->zagTilt, t->zagLead, t->heelClearance,
                     t->swarf[0], t->swarf[1]})
        out += "," + hex(v);
    out += " smoothing=" + std::to_string(t->smoothing) + " intp=";
    // Without interpolation data the text ends right after "intp=".
    if (t->interpolate)
        out += std::to_string(t->interpolate->angles) + "," + std::to_string(t->interpolate->toDrive);
    return out;
}
