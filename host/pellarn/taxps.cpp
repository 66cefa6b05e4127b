/*
 * Keeps one tool-axis record per operation in a map keyed by the operation's tag, and changes it
 * through setters that first hand the old state to undo and the call to the journal, then assign
 * the fields. The record's owner tag ties these steps together: undo, the journal name and the
 * reference counts look the operation up by it, so SCOPR_ask_taxps stamps it on each request. A
 * change of the direction tag is framed by a notice before the write and a stored reference after
 * it. The HOST_ setters write without undo or journal, and the HOST_ readers never create a
 * record.
 */
#include "pellarn/taxps.hpp"
#include "corvane/dead_tags.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cstdio>
#include <map>

namespace OM = VORN::OM;

namespace {

const char* const kTaxpsFile = "taxps";

// Kept beside the operations by tag.
std::map<tag_t, TAXPS_s>& taxpsRecords()
{
    static auto* r = new std::map<tag_t, TAXPS_s>; // outlives the objects destroyed at exit
    return *r;
}

// Clearing the map destroys the records, so a pointer from SCOPR_ask_taxps must not be kept across
// a host reset.
HOST_RESET_HOOK([] { taxpsRecords().clear(); });

// The operation holds its record's direction object: the object manager counts it among the direction's holders.
void taxpsNoteHeld(const OM::Object* operation)
{
    // Looked up with find, since operator[] would create a record for each operation that is
    // merely counted.
    const auto it = taxpsRecords().find(operation->GetObjectTag());
    if (it != taxpsRecords().end() && it->second.fixedAxisTag != NULL_TAG)
        OM::NoteStoredReference(operation, it->second.fixedAxisTag);
}
bool taxpsHolds(const OM::Object* operation, tag_t tag)
{
    const auto it = taxpsRecords().find(operation->GetObjectTag());
    return it != taxpsRecords().end() && it->second.fixedAxisTag == tag;
}
// The comma expression runs the registration during static initialization; the bool only gives it
// a place to stand.
const bool g_taxpsHolder = (OM_add_tag_holder(&SCOPR::ClassId, taxpsHolds, taxpsNoteHeld), true);
// Before the record's direction changes: the counts kept with the operation look at it again.
void taxpsHeldChanging(tag_t owner)
{
    if (const OM::Object* o = TAG_ask_pointer_of_tag(owner))
        OM::NoteHeldChanging(o);
}

// Puts the whole record back.
class TaxpsUndo : public OM::UndoEntry {
public:
    explicit TaxpsUndo(const TAXPS_s& record) : m_before(record) {}
    void Restore() override
    {
        // The notice goes out while the record still has the direction to be replaced; the
        // restored direction is noted after the write.
        taxpsHeldChanging(m_before.owner);
        // Assigning through operator[] overwrites an existing record in place, so pointers to it
        // stay good, and makes it anew if the map no longer has it.
        taxpsRecords()[m_before.owner] = m_before;
        if (const OM::Object* o = TAG_ask_pointer_of_tag(m_before.owner))
            taxpsNoteHeld(o);
    }

private:
    TAXPS_s m_before;
};

// Must run before the caller changes a field, because the undo entry copies the record as it
// stands now. Undo and journal are independent: the snapshot is taken even when journalling is
// off.
void taxpsWrite(TAXPS_s& record, const char* call, std::string value)
{
    if (OM::UndoActive())
        OM::UndoRecord(new TaxpsUndo(record));
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    e.object = corvane::NameOf(static_cast<const PARAM*>(TAG_ask_pointer_of_tag(record.owner)));
    e.value = std::move(value);
    HOST_journal_record(std::move(e));
}

std::string taxpsTriple(const double v[3])
{
    // A number in %.10g takes at most 17 characters, as in -1.234567891e-308, so three of them
    // with brackets and separators need 57 and fit. The vector (0, 0, 1) gives "(0, 0, 1)".
    char text[96];
    std::snprintf(text, sizeof text, "(%.10g, %.10g, %.10g)", v[0], v[1], v[2]);
    return text;
}

} // namespace

// Changes the tag alone: the type and the stored axis vector stay as they were.
void TAXPS_s::set_fixed_axis_tag(tag_t direction)
{
    // Runs ahead of the undo snapshot and the journal entry. The name is passed as a lambda, so it
    // is worked out only if the check asks for it.
    corvane::CheckTagStored(
        "TAXPS_s::set_fixed_axis_tag",
        [&] { return corvane::NameOf(static_cast<const PARAM*>(TAG_ask_pointer_of_tag(owner))); }, 0, direction,
        &fixedAxisTag, 1);
    taxpsWrite(*this, "TAXPS_s::set_fixed_axis_tag", std::to_string(direction));
    taxpsHeldChanging(owner);
    fixedAxisTag = direction;
    // A null direction just drops the old one; there is no new reference to note.
    if (const OM::Object* o = TAG_ask_pointer_of_tag(owner); o && direction != NULL_TAG)
        OM::NoteStoredReference(o, direction);
}

void TAXPS_s::set_fixed_axis(const double axis[3])
{
    taxpsWrite(*this, "TAXPS_s::set_fixed_axis", taxpsTriple(axis));
    type = kFixedAxis;
    std::copy(axis, axis + 3, fixedAxis);
}

// The direction tag survives this call, so the operation still counts as its holder afterwards.
void TAXPS_s::clear_fixed_axis()
{
    taxpsWrite(*this, "TAXPS_s::clear_fixed_axis", {});
    type = 0;
    std::fill(fixedAxis, fixedAxis + 3, 0.0);
}

namespace {

std::string taxpsNumber(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", v);
    return text;
}

void taxpsCopy3(const double from[3], double to[3]) { std::copy(from, from + 3, to); }

} // namespace

void TAXPS_s::set_point_axis(int flag, const double point_[3], const double* direction_)
{
    taxpsWrite(*this, "TAXPS_s::set_point_axis",
          std::to_string(flag) + ", " + taxpsTriple(point_) + ", " + (direction_ ? taxpsTriple(direction_) : "none"));
    // With a direction the base is 52, else 50, and a zero flag adds 1: flag 1 without direction
    // gives 50, flag 0 with one gives 53.
    type = (direction_ ? 52 : 50) + (flag ? 0 : 1);
    taxpsCopy3(point_, point);
    // Without a new direction the earlier one stays in the record; only the type tells that it is
    // not in use.
    if (direction_)
        taxpsCopy3(direction_, direction);
}

void TAXPS_s::set_vector_lead_tilt(const double direction_[3], double lead_, double tilt_)
{
    taxpsWrite(*this, "TAXPS_s::set_vector_lead_tilt", taxpsTriple(direction_) + ", " + taxpsNumber(lead_) + ", " + taxpsNumber(tilt_));
    type = 41;
    taxpsCopy3(direction_, vector);
    // The plain lead and tilt are shared with types 11 and 21, so whichever setter ran last
    // decides their values.
    lead = lead_;
    tilt = tilt_;
}

void TAXPS_s::set_default_axis()
{
    taxpsWrite(*this, "TAXPS_s::set_default_axis", {});
    type = 1;
}

// All six arguments are doubles and each maximum comes before its minimum, so a swapped pair would
// compile unnoticed.
void TAXPS_s::set_lead_tilt_limits(double lead_, double tilt_, double maxLead_, double minLead_, double maxTilt_,
                                   double minTilt_)
{
    taxpsWrite(*this, "TAXPS_s::set_lead_tilt_limits",
          taxpsNumber(lead_) + ", " + taxpsNumber(tilt_) + ", " + taxpsNumber(maxLead_) + ", " + taxpsNumber(minLead_) + ", " +
              taxpsNumber(maxTilt_) + ", " + taxpsNumber(minTilt_));
    type = 11;
    lead = lead_;
    tilt = tilt_;
    maxLead = maxLead_;
    minLead = minLead_;
    maxTilt = maxTilt_;
    minTilt = minTilt_;
}

void TAXPS_s::set_zig_axis(int flag, const double direction_[3], double lead_, double tilt_, double angle)
{
    taxpsWrite(*this, "TAXPS_s::set_zig_axis",
          std::to_string(flag) + ", " + taxpsTriple(direction_) + ", " + taxpsNumber(lead_) + ", " + taxpsNumber(tilt_) + ", " +
              taxpsNumber(angle));
    // The flag picks both the type and the target pair. Arguments 1, (0, 0, 1), 0.1, 0.2, 0.3 give
    // type 20 with zigLead 0.1, zigTilt 0.2 and zigAngle 0.3; with flag 0 the type is 21 and lead
    // and tilt take 0.1 and 0.2. The pair not chosen keeps its old values.
    type = flag ? 20 : 21;
    taxpsCopy3(direction_, zigDirection);
    zigAngle = angle;
    (flag ? zigLead : lead) = lead_;
    (flag ? zigTilt : tilt) = tilt_;
}

void TAXPS_s::set_zig_zag_axis(const double zigDirection_[3], double zigLead_, double zigTilt_, double zigAngle_,
                               const double zagDirection_[3], double zagLead_, double zagTilt_, double zagAngle_)
{
    taxpsWrite(*this, "TAXPS_s::set_zig_zag_axis",
          taxpsTriple(zigDirection_) + ", " + taxpsNumber(zigLead_) + ", " + taxpsNumber(zigTilt_) + ", " + taxpsNumber(zigAngle_) + ", " +
              taxpsTriple(zagDirection_) + ", " + taxpsNumber(zagLead_) + ", " + taxpsNumber(zagTilt_) + ", " + taxpsNumber(zagAngle_));
    type = 22;
    taxpsCopy3(zigDirection_, zigDirection);
    zigLead = zigLead_;
    zigTilt = zigTilt_;
    zigAngle = zigAngle_;
    taxpsCopy3(zagDirection_, zagDirection);
    zagLead = zagLead_;
    zagTilt = zagTilt_;
    zagAngle = zagAngle_;
}

void TAXPS_s::reset_axis()
{
    taxpsWrite(*this, "TAXPS_s::reset_axis", {});
    // Starting from a default record resets any member not copied over here, including ones added
    // later. Because the direction tag is carried across, the holder counts need no notice; the
    // owner must be too, or later undo and journal entries could not find the operation.
    TAXPS_s fresh;
    fresh.fixedAxisTag = fixedAxisTag;
    taxpsCopy3(fixedAxis, fresh.fixedAxis);
    fresh.owner = owner;
    *this = fresh;
}

// Takes any number, including types no other setter writes, such as 60.
void TAXPS_s::set_type(int type_)
{
    taxpsWrite(*this, "TAXPS_s::set_type", std::to_string(type_));
    type = type_;
}

TAXPS_s* SCOPR_ask_taxps(PARAM* param)
{
    if (!param)
        ERROR_raise(kTaxpsFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "SCOPR_ask_taxps received no PARAM object.");
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        ERROR_raise(kTaxpsFile, __LINE__, PARAM_ERROR_BAD_CLASS, "SCOPR_ask_taxps needs a %s, not %s.", SCOPR::ClassName,
                    corvane::NameOf(param));
    // Creates a default record on the first request. Map nodes do not move, so the returned
    // pointer stays valid while other operations get their records.
    TAXPS_s& record = taxpsRecords()[param->GetObjectTag()];
    record.owner = param->GetObjectTag();
    return &record;
}

void HOST_set_taxps_type(SCOPR* operation, int type) { SCOPR_ask_taxps(operation)->type = type; }

void HOST_set_taxps(SCOPR* operation, const TAXPS_s& record)
{
    TAXPS_s* held = SCOPR_ask_taxps(operation);
    // The assignment below also copies the owner of the record passed in, so the operation's own
    // is saved first and put back.
    const tag_t owner = held->owner;
    taxpsHeldChanging(owner);
    *held = record;
    held->owner = owner;
    taxpsNoteHeld(operation);
}

tag_t HOST_taxps_direction(const PARAM* operation)
{
    // A null operation is looked up under NULL_TAG instead of being dereferenced.
    const auto it = taxpsRecords().find(operation ? operation->GetObjectTag() : NULL_TAG);
    return it == taxpsRecords().end() ? NULL_TAG : it->second.fixedAxisTag;
}

std::string HOST_taxps_text(const PARAM* operation, std::vector<tag_t>* tags)
{
    // A record not asked for yet reads as a new one.
    const auto it = taxpsRecords().find(operation ? operation->GetObjectTag() : NULL_TAG);
    const TAXPS_s r = it == taxpsRecords().end() ? TAXPS_s{} : it->second;
    // A tag whose object is gone is still printed in the text but not added to the list.
    if (tags && TAG_ask_pointer_of_tag(r.fixedAxisTag))
        tags->push_back(r.fixedAxisTag);
    char text[160];
    // Hexadecimal floats show the exact bits, so values that differ only by rounding give
    // different texts.
    std::snprintf(text, sizeof text, " taxps type=%d tag=%u axis=%a,%a,%a", r.type, r.fixedAxisTag, r.fixedAxis[0],
                  r.fixedAxis[1], r.fixedAxis[2]);
    std::string out = text;
    // The values follow the order of the members and carry no labels; adding or moving one shifts
    // everything after it in the text.
    for (double v : {r.point[0], r.point[1], r.point[2], r.direction[0], r.direction[1], r.direction[2], r.vector[0],
                     r.vector[1], r.vector[2], r.lead, r.tilt, r.maxLead, r.minLead, r.maxTilt, r.minTilt,
                     r.zigDirection[0], r.zigDirection[1], r.zigDirection[2], r.zigAngle, r.zigTilt, r.zigLead,
                     r.zagDirection[0], r.zagDirection[1], r.zagDirection[2], r.zagAngle, r.zagTilt, r.zagLead}) {
        std::snprintf(text, sizeof text, ",%a", v);
        out += text;
    }
    return out;
}
