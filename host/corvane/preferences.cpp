/*
 * Holds the preferences in one Store and generates its fields and the CP_ask_ and CP_set_
 * functions from the same rows of preferences.def. The kind of a row selects both the stored type
 * and the shape of the function pair. A setter first journals the value it was given and then
 * stores it; an ask function reads the Store without journalling. The host reset puts a freshly
 * initialised Store in place of the current one.
 */
#include "preferences.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"

#include <cstring>
#include <string>

namespace {
using Text = std::string;

// One stored type per kind; the row macros paste the kind onto CP_STORED_. A new kind needs an
// entry here, a CP_DECLARE_ macro in the header and a CP_DEFINE_ macro below.
#define CP_STORED_BOOL bool
#define CP_STORED_FLAG int
#define CP_STORED_MAPPED int
#define CP_STORED_INT int
#define CP_STORED_CSYS int
#define CP_STORED_ACCURACY int
#define CP_STORED_DOUBLE double
#define CP_STORED_SELECTION int
#define CP_STORED_DIRECTORY Text

struct Store {
// Turns a row into a field named after the preference, with the row's initial value as its
// default. Store{} therefore holds the defaults, which HOST_reset_preferences relies on.
#define CP_FIELD(kind, attribute, Accessor, preference, initial) CP_STORED_##kind preference = initial;
    CP_PREFERENCES_FIRST(CP_FIELD)
    CP_PREFERENCES_SECOND(CP_FIELD)
#undef CP_FIELD
#define CP_FIELD_OTHER(kind, preference, initial) CP_STORED_##kind preference = initial;
    CP_PREFERENCES_OTHER(CP_FIELD_OTHER)
#undef CP_FIELD_OTHER
    Text templateSetUsed = "no_opt_name";
};

Store& preferencesStore()
{
    static Store* s = new Store;
    return *s;
}
HOST_RESET_HOOK(HOST_reset_preferences);

// The name arrives without its prefix: "template_set_used" is journalled as
// "CP_set_template_set_used".
void preferencesRecord(const char* preference, const std::string& value)
{
    if (HOST_journal_on())
        HOST_journal_record({std::string("CP_set_") + preference, "", 0, -1, value});
}
// The overloads let CP_DEFINE_SCALAR journal any of its types with one call.
std::string show(bool v) { return v ? "true" : "false"; }
std::string show(int v) { return std::to_string(v); }
// std::to_string writes six decimals, so 0.0000004 is journalled as "0.000000" while the Store
// keeps the value itself.
std::string show(double v) { return std::to_string(v); }

void preferencesCopyOut(const Text& text, char* buffer)
{
    if (!buffer)
        return;
    // strncpy pads short texts with zeros, so the whole of CP_TEXT_BUFSIZE is written and the
    // buffer must be that large even for a short text.
    std::strncpy(buffer, text.c_str(), CP_TEXT_BUFSIZE - 1);
    // strncpy adds no terminator when the text fills all 256 places.
    buffer[CP_TEXT_BUFSIZE - 1] = '\0';
}
Text cut(const char* value)
{
    // Null is stored as an empty text.
    Text t = value ? value : "";
    // A text of 300 characters keeps its first 256, which with the terminator fill the 257 of a
    // caller's buffer.
    if (t.size() > CP_TEXT_BUFSIZE - 1)
        t.resize(CP_TEXT_BUFSIZE - 1);
    return t;
}
} // namespace

// The argument p serves three times: pasted into the function names, as text for the journal, and
// as the field name. Values are stored as given, so a FLAG set to 2 reads back as 2.
#define CP_DEFINE_SCALAR(p, Type)                                                                                   \
    Type CP_ask_##p() { return static_cast<Type>(preferencesStore().p); }                                                      \
    void CP_set_##p(Type value)                                                                                     \
    {                                                                                                               \
        preferencesRecord(#p, show(value));                                                                                    \
        preferencesStore().p = value;                                                                                          \
    }
#define CP_DEFINE_BOOL(p) CP_DEFINE_SCALAR(p, bool)
#define CP_DEFINE_FLAG(p) CP_DEFINE_SCALAR(p, int)
#define CP_DEFINE_INT(p) CP_DEFINE_SCALAR(p, int)
#define CP_DEFINE_CSYS(p) CP_DEFINE_SCALAR(p, int)
#define CP_DEFINE_ACCURACY(p) CP_DEFINE_SCALAR(p, int)
#define CP_DEFINE_DOUBLE(p) CP_DEFINE_SCALAR(p, double)
// The setter takes no value and can only switch on; CP_set_Rcs_is_notMapped is the way back to 0
// for Rcs_is_Mapped.
#define CP_DEFINE_MAPPED(p)                                                                                         \
    int CP_ask_##p() { return preferencesStore().p; }                                                                          \
    void CP_set_##p()                                                                                               \
    {                                                                                                               \
        preferencesRecord(#p, "");                                                                                             \
        preferencesStore().p = 1;                                                                                              \
    }
// The Store keeps an int, which needs the cast to become the enum again. The value is not checked
// against a range.
#define CP_DEFINE_SELECTION(p)                                                                                      \
    CCD_GEOMETRY_type_t CP_ask_##p() { return static_cast<CCD_GEOMETRY_type_t>(preferencesStore().p); }                        \
    void CP_set_##p(CCD_GEOMETRY_type_t value)                                                                      \
    {                                                                                                               \
        preferencesRecord(#p, show(static_cast<int>(value)));                                                                  \
        preferencesStore().p = value;                                                                                          \
    }
// The journal receives the text in full, while the Store receives it cut to 256 characters.
#define CP_DEFINE_DIRECTORY(p)                                                                                      \
    void CP_ask_##p(char buffer[CP_TEXT_BUFSIZE]) { preferencesCopyOut(preferencesStore().p, buffer); }                                   \
    void CP_set_##p(const char* value)                                                                              \
    {                                                                                                               \
        preferencesRecord(#p, value ? value : "");                                                                            \
        preferencesStore().p = cut(value);                                                                                     \
    }
// Passes on the kind and the preference; the other columns of the row play no part in the
// functions.
#define CP_DEFINE(kind, attribute, Accessor, preference, initial) CP_DEFINE_##kind(preference)
CP_PREFERENCES_FIRST(CP_DEFINE)
CP_PREFERENCES_SECOND(CP_DEFINE)
#undef CP_DEFINE
#define CP_DEFINE_OTHER(kind, preference, initial) CP_DEFINE_##kind(preference)
CP_PREFERENCES_OTHER(CP_DEFINE_OTHER)
#undef CP_DEFINE_OTHER

void CP_set_Rcs_is_notMapped()
{
    // Journalled under its own name, although the field it clears is that of Rcs_is_Mapped.
    preferencesRecord("Rcs_is_notMapped", "");
    preferencesStore().Rcs_is_Mapped = 0;
}

void CP_ask_template_set_used(char buffer[CP_TEXT_BUFSIZE]) { preferencesCopyOut(preferencesStore().templateSetUsed, buffer); }

void CP_set_template_set_used(const char* name)
{
    preferencesRecord("template_set_used", name ? name : "");
    preferencesStore().templateSetUsed = cut(name);
}

// Replaces the Store as a whole, templateSetUsed included, and writes no journal entry.
void HOST_reset_preferences() { preferencesStore() = Store{}; }
