/*
 * Defines three kinds of display record, registers them with the object model, and decides which
 * record an item of a PARAM shows. The setters share one path: the record is logged for undo, the
 * call is journalled, then the field changes. A query validates the item, resolves the tag the
 * PARAM answers, and falls back to a lazily made template when that tag gives no live record. The
 * suppression flags live apart from the records, in a map keyed by the PARAM's tag with an undo
 * entry of its own. The host reset clears both the template tags and the flags.
 */
#include "display.hpp"
#include "param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>

namespace OM = VORN::OM;

// displayRecordClass answers 0 for an item without a record, so these ids must be non-zero by the
// time an item is checked.
int CPARAM_disp_path::ClassId = 0;
int CPARAM_disp_tool::ClassId = 0;
int CPARAM_disp_pattern::ClassId = 0;
OM::AttributeId CPARAM_disp_path::m_typeAttId, CPARAM_disp_path::m_speedAttId, CPARAM_disp_path::m_silhouetteAttId,
    CPARAM_disp_path::m_feedAttId, CPARAM_disp_path::m_arrowAttId, CPARAM_disp_path::m_lineNumbersAttId,
    CPARAM_disp_path::m_normalAttId, CPARAM_disp_path::m_normalTypeAttId;
OM::AttributeId CPARAM_disp_tool::m_typeAttId, CPARAM_disp_tool::m_frequencyAttId;
OM::AttributeId CPARAM_disp_pattern::m_fileAttId, CPARAM_disp_pattern::m_offsetsAttId,
    CPARAM_disp_pattern::m_frequencyAttId, CPARAM_disp_pattern::m_typeAttId;

namespace {

constexpr const char* kDisplayRecordFile = "display";

// Builds one attribute row from a member name: m_speed is paired with m_speedAttId, the text
// "m_speed" and the member's offset. The offset carries no type, so the type argument has to agree
// with the member's declaration in the header.
#define DISPLAY_ROW(Class, member, type, flags)                                                                       \
    OM::HostRow(&Class::ClassId, &Class::member##AttId, #member, HOST_OFFSET(Class, member), type, flags)
OM::ClassAttributeStruct g_dispPathRows[] = {
    DISPLAY_ROW(CPARAM_disp_path, m_type, OM::TypeInt, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_speed, OM::TypeInt, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_silhouette, OM::TypeDouble, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_feed, OM::TypeBool, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_arrow, OM::TypeBool, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_lineNumbers, OM::TypeBool, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_normal, OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_path, m_normalType, OM::TypeInt, OM::FlagPlain),
};
OM::ClassAttributeStruct g_dispToolRows[] = {
    DISPLAY_ROW(CPARAM_disp_tool, m_type, OM::TypeInt, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_tool, m_frequency, OM::TypeInt, OM::FlagPlain),
};
// m_file is a char pointer and takes FlagTextOrArray where the other rows are plain; its setter
// goes through OM_set_string instead of assigning the member.
OM::ClassAttributeStruct g_dispPatternRows[] = {
    DISPLAY_ROW(CPARAM_disp_pattern, m_file, OM::TypeText, OM::FlagTextOrArray),
    DISPLAY_ROW(CPARAM_disp_pattern, m_offsets, OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_pattern, m_frequency, OM::TypeInt, OM::FlagPlain),
    DISPLAY_ROW(CPARAM_disp_pattern, m_type, OM::TypeInt, OM::FlagPlain),
};
#undef DISPLAY_ROW

// N is deduced from the array, so the row count handed to the registrant follows the table when a
// row is added or removed.
template <class Record, std::size_t N>
OM::ClassRegistrant* registerDisplayRecord(const char* name, OM::ClassAttributeStruct (&rows)[N])
{
    return new OM::ClassRegistrant(name, 0, nullptr, &Record::ClassId, 0, 4096, static_cast<int>(N), rows,
                                   "VORN::OM::TaggedObject", "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Record>,
                                   OM::HostSizeOf<Record>, nullptr, nullptr);
}
// Registration happens while these namespace-scope pointers are initialised. They must stay below
// the row tables, which are initialised in order of definition within this source.
OM::ClassRegistrant* const g_dispPathClass = registerDisplayRecord<CPARAM_disp_path>("VORN::CPARAM_disp_path", g_dispPathRows);
OM::ClassRegistrant* const g_dispToolClass = registerDisplayRecord<CPARAM_disp_tool>("VORN::CPARAM_disp_tool", g_dispToolRows);
OM::ClassRegistrant* const g_dispPatternClass =
    registerDisplayRecord<CPARAM_disp_pattern>("VORN::CPARAM_disp_pattern", g_dispPatternRows);

// Gives ten significant digits without trailing zeros: 100.0 becomes "100" and 1.0 / 3 becomes
// "0.3333333333". The longest result, with sign and exponent, fits well within 32 bytes.
std::string displayNumber(double v)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", v);
    return buffer;
}

// Logs the record for undo and journals the write of one field.
void displayRecordWrite(OM::TaggedObject* record, const char* call, const std::string& value)
{
    // The setters call this before they assign, so the record is logged while it still holds the
    // old value. Assigning first would leave undo with the new one.
    OM::OM__log(record);
    if (HOST_journal_on())
        HOST_journal_record({call, "", static_cast<int>(record->GetObjectTag()), -1, value});
}

int displayRecordClass(int index)
{
    switch (index) {
    case PARAM_DISP_PATH_ITEM: return CPARAM_disp_path::ClassId;
    case PARAM_DISP_TOOL_ITEM: return CPARAM_disp_tool::ClassId;
    case PARAM_DISP_PATTERN_ITEM: return CPARAM_disp_pattern::ClassId;
    default: return 0;
    }
}

// Shared entry check of the record functions. The null test comes first because the callers use
// param right after this returns.
PARAM* displayChecked(PARAM* param, int index, const char* call)
{
    if (!param)
        ERROR_raise(kDisplayRecordFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    corvane::ItemSlot(index); // an unknown item raises
    // Reached by an index that ItemSlot accepts but that is none of 5, 6 and 7.
    if (!displayRecordClass(index))
        ERROR_raise(kDisplayRecordFile, __LINE__, PARAM_ERROR_WRONG_TYPE, "%s cannot be used on item %d: it holds no display record.",
                    call, index);
    return param;
}

// The core's template records by item, and whether chains without a record show them.
struct DisplayTemplates {
    bool on = true;
    // The slot is the item number less PARAM_DISP_PATH_ITEM: path 5 uses 0, tool 6 uses 1, pattern
    // 7 uses 2.
    tag_t records[3] = {NULL_TAG, NULL_TAG, NULL_TAG};
};
DisplayTemplates& displayTemplates()
{
    static DisplayTemplates s;
    return s;
}

// A missing key and a stored false both read as false, but undo tells them apart.
std::unordered_map<tag_t, bool>& suppressedPathDisplays()
{
    static auto* s = new std::unordered_map<tag_t, bool>; // outlives the objects destroyed at exit
    return *s;
}

HOST_RESET_HOOK([] {
    // Only the tags are dropped here, the records are not deleted; the next request for a template
    // makes a new one.
    displayTemplates() = DisplayTemplates{};
    suppressedPathDisplays().clear();
});

// Null for a zero tag, a tag that resolves to nothing, or an object of another class, so callers
// can treat a stale tag just like no record.
OM::TaggedObject* liveRecord(tag_t tag, int index)
{
    OM::Object* o = tag ? TAG_ask_pointer_of_tag(tag) : nullptr;
    return o && OM::IsSubClass(o->GetClassId(), displayRecordClass(index)) ? o->AsTaggedObject() : nullptr;
}

// The index must already be known to be 5, 6 or 7, since it picks the array slot before anything
// else is looked at. A template is reused while its tag resolves and is made again once it does
// not.
OM::TaggedObject* displayTemplate(int index)
{
    // A reference, so that the assignment to held further down updates the stored slot.
    tag_t& held = displayTemplates().records[index - PARAM_DISP_PATH_ITEM];
    if (OM::TaggedObject* live = liveRecord(held, index))
        return live;
    OM::Object* made = OM::ObjectFactory::CreateObject(displayRecordClass(index), 1, nullptr);
    // The fields are assigned directly, without the setters, so filling a template writes no
    // journal lines. A pattern record matches neither branch and keeps its zero defaults.
    if (index == PARAM_DISP_PATH_ITEM) {
        auto* path = static_cast<CPARAM_disp_path*>(made);
        path->m_type = 1;
        path->m_speed = 10;
        path->m_silhouette = 100;
        path->m_normal[2] = 1; // a zero normal would read as the machine's Z axis and be written back
    } else if (index == PARAM_DISP_TOOL_ITEM) {
        auto* tool = static_cast<CPARAM_disp_tool*>(made);
        tool->m_type = 1;
        tool->m_frequency = 1;
    }
    held = made->GetObjectTag();
    return made->AsTaggedObject();
}

// Holds the state of one PARAM's flag from before a change, including whether there was an entry
// at all, and puts it back on Restore. The PARAM is held by tag, so the entry needs no live
// pointer.
class SuppressPathDisplayUndo : public OM::UndoEntry {
public:
    SuppressPathDisplayUndo(tag_t param, bool held, bool value) : m_param(param), m_held(held), m_value(value) {}
    void Restore() override
    {
        // With no earlier entry the key is erased rather than set to false, which brings the map
        // back to exactly its former content.
        if (m_held)
            suppressedPathDisplays()[m_param] = m_value;
        else
            suppressedPathDisplays().erase(m_param);
    }

private:
    tag_t m_param;
    bool m_held;
    bool m_value;
};

} // namespace

// The field is an int and the argument a short, so the cast back in ask_type loses nothing for a
// value written here.
void CPARAM_disp_path::set_type(short type)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_type", std::to_string(type));
    m_type = type;
}

void CPARAM_disp_path::set_speed(short speed)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_speed", std::to_string(speed));
    m_speed = speed;
}

void CPARAM_disp_path::set_silhouette(double percent)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_silhouette", displayNumber(percent));
    m_silhouette = percent;
}

void CPARAM_disp_path::set_feed_display(bool on)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_feed_display", on ? "true" : "false");
    m_feed = on;
}

void CPARAM_disp_path::set_arrow_display(bool on)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_arrow_display", on ? "true" : "false");
    m_arrow = on;
}

void CPARAM_disp_path::set_line_numbers(bool on)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_line_numbers", on ? "true" : "false");
    m_lineNumbers = on;
}

void CPARAM_disp_path::ask_normal(double normal[3]) const { std::copy(m_normal, m_normal + 3, normal); }

// The vector is kept as given, without normalising: (0, 0, 2) is journalled as "(0, 0, 2)" and
// keeps its length of 2.
void CPARAM_disp_path::set_normal(const double normal[3])
{
    displayRecordWrite(this, "CPARAM_disp_path::set_normal",
                       "(" + displayNumber(normal[0]) + ", " + displayNumber(normal[1]) + ", " +
                           displayNumber(normal[2]) + ")");
    std::copy(normal, normal + 3, m_normal);
}

void CPARAM_disp_path::set_normal_type(short type)
{
    displayRecordWrite(this, "CPARAM_disp_path::set_normal_type", std::to_string(type));
    m_normalType = type;
}

void CPARAM_disp_tool::set_type(short type)
{
    displayRecordWrite(this, "CPARAM_disp_tool::set_type", std::to_string(type));
    m_type = type;
}

void CPARAM_disp_tool::set_frequency(int frequency)
{
    displayRecordWrite(this, "CPARAM_disp_tool::set_frequency", std::to_string(frequency));
    m_frequency = frequency;
}

void CPARAM_disp_pattern::set_file(const char* file)
{
    // Null becomes empty text, and a 300-byte name keeps its first 255 bytes. The journal shows
    // the shortened text, the same that is stored. As kept is a separate copy, the pointer from
    // ask_file can be passed back in.
    std::string kept = file ? std::string(file).substr(0, 255) : std::string();
    displayRecordWrite(this, "CPARAM_disp_pattern::set_file", "\"" + kept + "\"");
    OM_set_string(this, m_fileAttId, kept.c_str());
}

void CPARAM_disp_pattern::ask_offsets(double offsets[3]) const { std::copy(m_offsets, m_offsets + 3, offsets); }

void CPARAM_disp_pattern::set_offsets(const double offsets[3])
{
    displayRecordWrite(this, "CPARAM_disp_pattern::set_offsets",
                       "(" + displayNumber(offsets[0]) + ", " + displayNumber(offsets[1]) + ", " +
                           displayNumber(offsets[2]) + ")");
    std::copy(offsets, offsets + 3, m_offsets);
}

void CPARAM_disp_pattern::set_frequency(int frequency)
{
    displayRecordWrite(this, "CPARAM_disp_pattern::set_frequency", std::to_string(frequency));
    m_frequency = frequency;
}

void CPARAM_disp_pattern::set_type(short type)
{
    displayRecordWrite(this, "CPARAM_disp_pattern::set_type", std::to_string(type));
    m_type = type;
}

// The result may be shared with other PARAMs, and a write through it shows in all of them. To
// change one PARAM alone, make a record with PARAM_create_display_record, attach it with
// PARAM_set_display_record, then write to it.
OM::TaggedObject* PARAM_ask_display_record(PARAM* param, int index)
{
    displayChecked(param, index, "PARAM_ask_display_record");
    if (OM::TaggedObject* shown = liveRecord(param->ask_tag_value(index), index))
        return shown;
    // With templates off, null is a normal answer that callers must handle.
    return displayTemplates().on ? displayTemplate(index) : nullptr;
}

void PARAM_set_display_record(PARAM* param, int index, OM::TaggedObject* record)
{
    displayChecked(param, index, "PARAM_set_display_record");
    // Checked before the tag is stored, because liveRecord would later read a record of the wrong
    // class as none. Null skips the check and stores NULL_TAG.
    if (record && !OM::IsSubClass(record->GetClassId(), displayRecordClass(index)))
        OM::ThrowBadObjectError(record, displayRecordClass(index));
    param->set_tag_value(index, record ? record->GetObjectTag() : NULL_TAG);
}

bool PARAM_is_display_record_inherited(PARAM* param, int index)
{
    displayChecked(param, index, "PARAM_is_display_record_inherited");
    // A local value alone is not enough: after PARAM_set_display_record with null the local tag is
    // NULL_TAG, liveRecord gives null, and the item counts as inherited.
    return !param->has_local_value(index) || !liveRecord(param->ask_tag_value(index), index);
}

OM::TaggedObject* PARAM_create_display_record(PARAM* param, int index)
{
    displayChecked(param, index, "PARAM_create_display_record");
    // Unlike a template, the new record keeps the zero defaults of its class; a path record starts
    // with speed 0, not 10.
    OM::Object* made = OM::ObjectFactory::CreateObject(displayRecordClass(index), 1, nullptr);
    made->SetAssignedPart(param->GetAssignedPart());
    return made->AsTaggedObject();
}

bool OPR_ask_suppress_path_display(PARAM* param)
{
    if (!param)
        ERROR_raise(kDisplayRecordFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "OPR_ask_suppress_path_display received no PARAM object.");
    auto it = suppressedPathDisplays().find(param->GetObjectTag());
    return it != suppressedPathDisplays().end() && it->second;
}

void OPR_set_suppress_path_display(PARAM* param, bool suppress)
{
    if (!param)
        ERROR_raise(kDisplayRecordFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "OPR_set_suppress_path_display received no PARAM object.");
    auto& store = suppressedPathDisplays();
    // Looked up before the write below, since operator[] inserts a missing key and the undo entry
    // could no longer tell that there was none. For a first call with true, held is false and undo
    // erases the key.
    auto it = store.find(param->GetObjectTag());
    if (OM::UndoActive())
        OM::UndoRecord(new SuppressPathDisplayUndo(param->GetObjectTag(), it != store.end(), it != store.end() && it->second));
    store[param->GetObjectTag()] = suppress;
}

// Turning templates off keeps the records already made, so turning them on again shows the same
// objects.
void HOST_set_display_templates(bool on) { displayTemplates().on = on; }

OM::TaggedObject* HOST_display_template(int index)
{
    // Guards the slot arithmetic in displayTemplate: index 4 would give slot -1. The on switch is
    // not consulted, so a template can be had while templates are off.
    if (!displayRecordClass(index))
        ERROR_raise(kDisplayRecordFile, __LINE__, PARAM_ERROR_WRONG_TYPE, "Item %d holds no display record.", index);
    return displayTemplate(index);
}
