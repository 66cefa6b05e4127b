/*
 * Reads and changes the drive data of a surface-contouring operation, which holds them by tag in
 * m_dpm beside their type in m_dpmType. SCOPR_change_dpm replaces the whole object; the other
 * drive-data setters find the current one through scoprDataOf, journal the call, and change
 * nothing when there are no data of the kind they need. Fields written directly get an undo entry
 * first, while values kept in items go through the set_ calls of the data. The swarf settings are
 * not part of the drive data but sit in a map keyed by the operation's tag.
 */
#include "pellarn/scopr.hpp"
#include "pellarn/blade_edge.hpp"
#include "corvane/dead_tags.hpp"
#include "dostrel/journal.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcv.hpp"

#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace Cam {
CORVANE_DEFINE_KIND(Containment);
} // namespace Cam

namespace OM = VORN::OM;

// Puts back the drive type and the tag of the drive data; the objects themselves come back with the undo.
class ScoprDpmUndo : public OM::UndoEntry {
public:
    // The old values are copied here, so the entry must be made before m_dpmType or m_dpm changes.
    explicit ScoprDpmUndo(const SCOPR* s) : m_tag(s->GetObjectTag()), m_type(s->m_dpmType), m_dpm(s->m_dpm) {}
    void Restore() override
    {
        // The entry keeps the tag rather than a pointer and looks the operation up again; when the
        // tag leads to no object, nothing is put back.
        if (auto* s = static_cast<SCOPR*>(TAG_ask_pointer_of_tag(m_tag))) {
            s->m_dpmType = m_type;
            s->m_dpm = m_dpm;
        }
    }

private:
    tag_t m_tag;
    int m_type;
    tag_t m_dpm;
};

namespace {


SCOPR* scoprChecked(PARAM* param, const char* call) { return corvane::Checked<SCOPR>(param, call); }

// The drive data when their class is Kind or derived from it, otherwise null, so a caller cannot
// tell missing data from data of another kind. With Kind = DPM any drive data will do. It goes
// through SCOPR_ask_dpm, so with the read trace on the setters leave a trace line of that read
// too.
template <class Kind>
Kind* scoprDataOf(PARAM* param, const char* call)
{
    DPM* dpm = SCOPR_ask_dpm(scoprChecked(param, call));
    return dpm && OM::IsSubClass(dpm->GetClassId(), Kind::ClassId) ? static_cast<Kind*>(dpm) : nullptr;
}

// A value of drive data, put back by tag.
template <class Kind, class T>
class DpmFieldUndo : public OM::UndoEntry {
public:
    using PutBack = void (*)(Kind*, const T&);
    // PutBack is a plain function pointer, so a lambda passed here may not capture; what it needs
    // has to come in the value. The value is a copy taken before the change.
    DpmFieldUndo(const Kind* dpm, T before, PutBack putBack)
        : m_tag(dpm->GetObjectTag()), m_before(before), m_putBack(putBack)
    {
    }
    void Restore() override
    {
        if (auto* dpm = static_cast<Kind*>(TAG_ask_pointer_of_tag(m_tag)))
            m_putBack(dpm, m_before);
    }

private:
    tag_t m_tag;
    T m_before;
    PutBack m_putBack;
};

void scoprJournal(const char* call, const PARAM* param, std::string value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, corvane::NameOf(param), 0, -1, std::move(value)});
}

} // namespace

DPM* SCOPR_ask_dpm(PARAM* param)
{
    SCOPR* s = scoprChecked(param, "SCOPR_ask_dpm");
    if (HOST_read_trace_on())
        HOST_trace_read("SCOPR_ask_dpm", corvane::NameOf(s), 0);
    return static_cast<DPM*>(TAG_ask_pointer_of_tag(s->m_dpm));
}

void SCOPR_change_dpm(PARAM* param, int type)
{
    SCOPR* s = scoprChecked(param, "SCOPR_change_dpm");
    scoprJournal("SCOPR_change_dpm", s, std::to_string(type));
    // Recorded while the operation still names the old data, before they are destroyed and the two
    // fields are overwritten.
    if (OM::UndoActive())
        OM::UndoRecord(new ScoprDpmUndo(s));
    if (OM::Object* old = TAG_ask_pointer_of_tag(s->m_dpm))
        old->AsMethodicObject()->cascade_destroy();
    // Cleared at once so that the operation does not go on naming the destroyed object; it stays
    // NULL_TAG when no new one is made below.
    s->m_dpm = NULL_TAG;
    s->m_dpmType = type;
    // A type for which the lookup gives class 0 leaves the operation without drive data, though
    // m_dpmType and item 291 still take the type.
    if (int classId = DPM_ask_class_of_type(type)) {
        // An operation named MILL gets data named "MILL.dpm", placed in the operation's own part.
        const std::string name = std::string(corvane::NameOf(s)) + ".dpm";
        PARAM* dpm = HOST_create_param(classId, name.c_str(), nullptr);
        dpm->SetAssignedPart(s->GetAssignedPart());
        s->m_dpm = dpm->GetObjectTag();
    }
    s->set_int(291, type);
}

void SCOPR_set_center(PARAM* param, const double center[3])
{
    DPMSP* dpm = scoprDataOf<DPMSP>(param, "SCOPR_set_center");
    char text[96];
    std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", center[0], center[1], center[2]);
    scoprJournal("SCOPR_set_center", param, text);
    // The return comes after the journal line, so the call is journalled even when there are no
    // spiral data to change. The other setters keep the same order.
    if (!dpm)
        return;
    if (OM::UndoActive()) {
        std::array<double, 3> before;
        std::copy(dpm->m_center, dpm->m_center + 3, before.begin());
        OM::UndoRecord(new DpmFieldUndo<DPMSP, std::array<double, 3>>(dpm, before, [](DPMSP* d, const std::array<double, 3>& c) {
            std::copy(c.begin(), c.end(), d->m_center);
        }));
    }
    std::copy(center, center + 3, dpm->m_center);
}

void SCOPR_set_bnd_dir(PARAM* param, bool reversed)
{
    DPMRC* dpm = scoprDataOf<DPMRC>(param, "SCOPR_set_bnd_dir");
    scoprJournal("SCOPR_set_bnd_dir", param, reversed ? "1" : "0");
    if (!dpm)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(new DpmFieldUndo<DPMRC, int>(dpm, dpm->m_bndDir, [](DPMRC* d, const int& dir) { d->m_bndDir = dir; }));
    dpm->m_bndDir = reversed ? 1 : 0;
}

namespace {

std::string scoprTriple(const double v[3])
{
    // %.10g writes at most 17 characters, as in -1.234567891e-100, so three numbers with brackets,
    // separators and the final zero need 58 of the 96 bytes.
    char text[96];
    std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", v[0], v[1], v[2]);
    return text;
}

// Three doubles of drive data, journalled and put back by an undo.
template <double (DPM::*Field)[3]>
void setProjTriple(PARAM* param, const char* call, const double value[3])
{
    DPM* dpm = scoprDataOf<DPM>(param, call);
    scoprJournal(call, param, scoprTriple(value));
    if (!dpm)
        return;
    // Points into the drive data themselves, so the old values have to be copied out before the
    // final copy overwrites them.
    double* at = dpm->*Field;
    if (OM::UndoActive()) {
        std::array<double, 3> before;
        std::copy(at, at + 3, before.begin());
        using Undo = DpmFieldUndo<DPM, std::array<double, 3>>;
        // Field is a template argument, so the lambda can use it without a capture and still
        // convert to the PutBack function pointer.
        OM::UndoRecord(new Undo(dpm, before, [](DPM* d, const std::array<double, 3>& v) {
            std::copy(v.begin(), v.end(), d->*Field);
        }));
    }
    std::copy(value, value + 3, at);
}

} // namespace

namespace {
// The drive data holds its projection vector: the object manager counts it among the vector's holders.
void scoprSetProjVec(DPM* d, const tag_t& t)
{
    // The order matters: the change is announced while the old tag is still in the field, and the
    // new reference is noted once it is stored. A null tag is stored but noted as no reference.
    OM::NoteHeldChanging(d);
    d->m_projVec = t;
    if (t != NULL_TAG)
        OM::NoteStoredReference(d, t);
}
// The variable exists only for its initialiser, which registers the two callbacks during static
// initialisation; the comma expression then yields true. The first callback tells whether an
// object holds a given tag, the second reports the tag it holds, if there is one. A further tag
// field in DPM would need the same treatment, or the object manager would not learn of it here.
const bool g_scoprProjVecHolder = (OM_add_tag_holder(
                                       &DPM::ClassId,
                                       [](const OM::Object* o, tag_t t) { return static_cast<const DPM*>(o)->m_projVec == t; },
                                       [](const OM::Object* o) {
                                           if (const tag_t t = static_cast<const DPM*>(o)->m_projVec)
                                               OM::NoteStoredReference(o, t);
                                       }),
                                   true);
} // namespace

void SCOPR_set_proj_vec_tag(PARAM* param, tag_t direction)
{
    DPM* dpm = scoprDataOf<DPM>(param, "SCOPR_set_proj_vec_tag");
    // The tag is checked before the journal line, the undo entry and the write, and only when
    // there are drive data to store it in.
    if (dpm)
        corvane::CheckTagStored("SCOPR_set_proj_vec_tag", [&] { return corvane::NameOf(param); }, 0, direction,
                                &dpm->m_projVec, 1);
    scoprJournal("SCOPR_set_proj_vec_tag", param, std::to_string(direction));
    if (!dpm)
        return;
    // The undo puts the tag back through scoprSetProjVec as well, so the object manager is told of
    // the restored reference just as it is of a new one.
    if (OM::UndoActive())
        OM::UndoRecord(new DpmFieldUndo<DPM, tag_t>(dpm, dpm->m_projVec, scoprSetProjVec));
    scoprSetProjVec(dpm, direction);
}

void SCOPR_set_proj_point(PARAM* param, const double point[3])
{
    setProjTriple<&DPM::m_projPoint>(param, "SCOPR_set_proj_point", point);
}

void SCOPR_set_proj_direction(PARAM* param, const double direction[3])
{
    setProjTriple<&DPM::m_projDirection>(param, "SCOPR_set_proj_direction", direction);
}

void SCOPR_set_stepover_number(PARAM* param, int number)
{
    DPM* dpm = scoprDataOf<DPM>(param, "SCOPR_set_stepover_number");
    scoprJournal("SCOPR_set_stepover_number", param, std::to_string(number));
    // The number is an item of the drive data, not a field, so it is written with set_int and gets
    // no DpmFieldUndo here.
    if (dpm)
        dpm->set_int(1712, number);
}

namespace {
std::string scoprNumber(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The common path of the stepover setters that take one real. Each writes just its own item; the
// stepover type, item 270, is set by a separate call to SCOPR_set_stepover_type.
void scoprSetDataReal(PARAM* param, const char* call, int item, double value)
{
    DPM* dpm = scoprDataOf<DPM>(param, call);
    scoprJournal(call, param, scoprNumber(value));
    if (dpm)
        dpm->set_real(item, value);
}
} // namespace

void SCOPR_set_stepover_size(PARAM* param, double size) { scoprSetDataReal(param, "SCOPR_set_stepover_size", 272, size); }
void SCOPR_set_stepover_scallop(PARAM* param, double scallop)
{
    scoprSetDataReal(param, "SCOPR_set_stepover_scallop", 271, scallop);
}
void SCOPR_set_stepover_percent(PARAM* param, double percent)
{
    scoprSetDataReal(param, "SCOPR_set_stepover_percent", 273, percent);
}
void SCOPR_set_stepover_degree(PARAM* param, double degree)
{
    scoprSetDataReal(param, "SCOPR_set_stepover_degree", 276, degree);
}
void SCOPR_set_stepover_min(PARAM* param, double minimum)
{
    scoprSetDataReal(param, "SCOPR_set_stepover_min", 1707, minimum);
}
void SCOPR_set_stepover_max(PARAM* param, double maximum)
{
    scoprSetDataReal(param, "SCOPR_set_stepover_max", 1706, maximum);
}

void SCOPR_set_stepover_type(PARAM* param, int type)
{
    DPM* dpm = scoprDataOf<DPM>(param, "SCOPR_set_stepover_type");
    scoprJournal("SCOPR_set_stepover_type", param, std::to_string(type));
    if (dpm)
        dpm->set_int(270, type);
}

void SCOPR_set_stepover_var_sizes(PARAM* param, const double sizes[6])
{
    DPM* dpm = scoprDataOf<DPM>(param, "SCOPR_set_stepover_var_sizes");
    std::string text = "(";
    // The text is built before the data are looked at, so all six values are read even when
    // nothing is stored; a shorter array would be read past its end.
    for (int i = 0; i < 6; ++i)
        text += (i ? ", " : "") + scoprNumber(sizes[i]);
    scoprJournal("SCOPR_set_stepover_var_sizes", param, text + ")");
    if (dpm)
        dpm->set_real_array(274, 6, sizes);
}

void SCOPR_set_stepover_var_numbers(PARAM* param, const int numbers[6])
{
    DPM* dpm = scoprDataOf<DPM>(param, "SCOPR_set_stepover_var_numbers");
    std::string text = "(";
    for (int i = 0; i < 6; ++i)
        text += (i ? ", " : "") + std::to_string(numbers[i]);
    scoprJournal("SCOPR_set_stepover_var_numbers", param, text + ")");
    if (dpm)
        dpm->set_int_array(275, 6, numbers);
}

void SCOPR_set_finish_pass(PARAM* param, bool finishPass)
{
    DPMAM* dpm = scoprDataOf<DPMAM>(param, "SCOPR_set_finish_pass");
    scoprJournal("SCOPR_set_finish_pass", param, finishPass ? "true" : "false");
    if (!dpm)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(new DpmFieldUndo<DPMAM, bool>(dpm, dpm->m_finishPass,
                                                     [](DPMAM* d, const bool& on) { d->m_finishPass = on; }));
    dpm->m_finishPass = finishPass;
}

namespace {

// The defaults are what an operation answers before either setting has been made.
struct Swarf {
    int rulingType = 0;
    double tiltAngle = 0;
};

// Kept beside the operations by tag.
std::map<tag_t, Swarf>& swarfs()
{
    static auto* s = new std::map<tag_t, Swarf>; // outlives the objects destroyed at exit
    return *s;
}

HOST_RESET_HOOK([] { swarfs().clear(); });

class SwarfUndo : public OM::UndoEntry {
public:
    SwarfUndo(tag_t operation, Swarf before) : m_operation(operation), m_before(before) {}
    // Puts back both settings together, so entries have to be restored newest first. Setting the
    // type to 1 and then the angle to 2.5 records {0, 0} and {1, 0}; restoring them in reverse
    // gives {1, 0}, then {0, 0}.
    void Restore() override { swarfs()[m_operation] = m_before; }

private:
    tag_t m_operation;
    Swarf m_before;
};

// Finds the operation's entry or makes one with the defaults, so even an ask adds it. A caller
// that will change the settings must pass write as true, since the undo entry is recorded here,
// before the reference is handed out. The reference stays good while other operations get entries,
// because std::map does not move its elements; clearing the map ends it.
Swarf& swarfOf(PARAM* param, const char* call, bool write)
{
    const tag_t tag = scoprChecked(param, call)->GetObjectTag();
    Swarf& swarf = swarfs()[tag];
    if (write && OM::UndoActive())
        OM::UndoRecord(new SwarfUndo(tag, swarf));
    return swarf;
}

} // namespace

int SCOPR_ask_swarf_ruling_type(PARAM* param) { return swarfOf(param, "SCOPR_ask_swarf_ruling_type", false).rulingType; }

double SCOPR_ask_swarf_tilt_angle(PARAM* param) { return swarfOf(param, "SCOPR_ask_swarf_tilt_angle", false).tiltAngle; }

void SCOPR_set_swarf_ruling_type(PARAM* param, int type)
{
    Swarf& swarf = swarfOf(param, "SCOPR_set_swarf_ruling_type", true);
    scoprJournal("SCOPR_set_swarf_ruling_type", param, std::to_string(type));
    swarf.rulingType = type;
}

void SCOPR_set_swarf_tilt_angle(PARAM* param, double angle)
{
    Swarf& swarf = swarfOf(param, "SCOPR_set_swarf_tilt_angle", true);
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", angle);
    scoprJournal("SCOPR_set_swarf_tilt_angle", param, text);
    swarf.tiltAngle = angle;
}

CMEM_pool_t SCOPR_ask_op_pool(PARAM* param)
{
    DPMCV* dpm = scoprDataOf<DPMCV>(param, "SCOPR_ask_op_pool");
    return dpm ? dpm->Pool() : nullptr;
}

// The drive data go with the operation, before its own clean-up.
void SCOPR::cascade_destroy()
{
    if (OM::Object* dpm = TAG_ask_pointer_of_tag(m_dpm))
        dpm->AsMethodicObject()->cascade_destroy();
    // Takes the operation itself, so it has to run before the base class clean-up.
    HOST_destroy_blade_edges(this);
    OPR::cascade_destroy();
}
