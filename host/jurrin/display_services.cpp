/*
 * Keeps an ordered log of display calls, a highlight balance for each object and a bracket depth,
 * all in one shared state that the host reset replaces. The highlight and bracket calls change
 * their part of that state first and then add to the log. The log grows on every call, while
 * displayServicesRecord writes a journal entry only when the journal is on.
 */
#include "jurrin/display_services.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/entity_display.hpp"

#include <map>
#include <utility>

namespace {
struct DisplayServicesState {
    std::vector<HOST_DisplayServiceCall> calls;
    std::map<tag_t, int> highlights;
    int specialDepth = 0;
};
DisplayServicesState& displayServicesState()
{
    static DisplayServicesState* s = new DisplayServicesState; // outlives the objects destroyed at exit
    return *s;
}
HOST_RESET_HOOK([] { displayServicesState() = DisplayServicesState{}; });

void displayServicesRecord(const char* call, tag_t object, bool withObject = true)
{
    displayServicesState().calls.push_back({call, object});
    if (!HOST_journal_on())
        return;
    HOST_JournalEntry e;
    e.call = call;
    if (withObject)
        e.value = std::to_string(object);
    HOST_journal_record(std::move(e));
}
} // namespace

void DSS_ATTN_enter_special_function()
{
    ++displayServicesState().specialDepth;
    displayServicesRecord("DSS_ATTN_enter_special_function", NULL_TAG, false);
}

void DSS_ATTN_exit_special_function()
{
    // An exit without a matching enter is still recorded but leaves the depth at 0, so the next
    // enter gives 1.
    if (displayServicesState().specialDepth > 0)
        --displayServicesState().specialDepth;
    displayServicesRecord("DSS_ATTN_exit_special_function", NULL_TAG, false);
}

void DSS_HILT_highlight_object(tag_t object)
{
    ++displayServicesState().highlights[object];
    displayServicesRecord("DSS_HILT_highlight_object", object);
}

void DSS_HILT_unhighlight_object(tag_t object)
{
    // The balance may fall below zero: an unhighlight and then a highlight give -1 and then 0, and
    // the object does not count as highlighted.
    --displayServicesState().highlights[object];
    displayServicesRecord("DSS_HILT_unhighlight_object", object);
}

void DSS_ATTR_blank_objects(int count, const tag_t* objects)
{
    for (int i = 0; i < count && objects; ++i) {
        // Pushed directly because displayServicesRecord would also journal here; the call name is
        // handed to WriteEntityDisplay instead.
        displayServicesState().calls.push_back({"DSS_ATTR_blank_objects", objects[i]});
        kelmora::WriteEntityDisplay(objects[i], kelmora::DisplayField::Blank, 1, "DSS_ATTR_blank_objects");
    }
}

void DSS_REGEN_regen_object(tag_t object) { displayServicesRecord("DSS_REGEN_regen_object", object); }

const std::vector<HOST_DisplayServiceCall>& HOST_display_service_calls() { return displayServicesState().calls; }

bool HOST_is_highlighted(tag_t object)
{
    // Looks up with find, since operator[] would add an entry for each object asked about.
    auto it = displayServicesState().highlights.find(object);
    return it != displayServicesState().highlights.end() && it->second > 0;
}

int HOST_special_function_depth() { return displayServicesState().specialDepth; }
