/*
 * Keeps displayed names and display records by object tag, plus a log of every rmwdsp call in
 * order. The reads, writes and setters share that one state, and the host reset replaces it with
 * an empty one. The walk over a part's objects uses none of it and asks the object manager and
 * part services instead.
 */
#include "display.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {
struct DisplayState {
    std::unordered_map<tag_t, std::string> names;
    std::unordered_map<tag_t, RM_display_data_s> display;
    std::vector<HOST_DisplayWrite> writes;
};
DisplayState& displayState()
{
    static DisplayState* s = new DisplayState;
    return *s;
}
HOST_RESET_HOOK([] { displayState() = DisplayState{}; });
} // namespace

void RM_for_all_objects_of_type(tag_t part, RM_visitor_fn visitor, void* data, int type, int)
{
    // The tag is resolved before its type and part are asked, so one whose object is already gone
    // is skipped.
    for (tag_t t : HOST_live_tags())
        if (TAG_ask_pointer_of_tag(t) && RM_ask_entity_type(t) == type && PART_ask_part_of_object(t) == part)
            if (visitor(t, data) != 0)
                return;
}

void REPR_ask_displayed_name(tag_t object, char name[REPR_NAME_BUFSIZE])
{
    auto found = displayState().names.find(object);
    // Both branches yield a string by value, and the reference keeps that temporary alive to the
    // end of the function.
    const std::string& text = found == displayState().names.end() ? std::string() : found->second;
    std::size_t n = std::min(text.size(), static_cast<std::size_t>(REPR_NAME_BUFSIZE - 1));
    std::memcpy(name, text.data(), n);
    name[n] = '\0';
}

void RM_ask_display_data(tag_t object, bool, RM_display_data_s* record)
{
    if (auto found = displayState().display.find(object); found != displayState().display.end())
        *record = found->second;
}

void rmwdsp(tag_t object, int property, int value)
{
    // Logged before the range check, so a call with an unknown property is still seen in the log
    // and the journal though it changes no record.
    displayState().writes.push_back({object, property, value});
    if (HOST_journal_on())
        HOST_journal_record({"rmwdsp", "", 0, -1,
                             std::to_string(object) + ", " + std::to_string(property) + ", " + std::to_string(value)});
    // Indexed by property, with slot 0 unused. On an object without a record, property 1 with
    // value 7 sets field[4] and gives 1, 1, 2, 2, 7.
    static constexpr int kField[] = {-1, 4, 2, 0, 1};
    if (property < 1 || property > 4)
        return;
    auto [it, made] = displayState().display.try_emplace(object, RM_display_data_s{{1, 1, 2, 2, 1}});
    it->second.field[kField[property]] = static_cast<std::int16_t>(value);
}

void HOST_set_displayed_name(tag_t object, const std::string& name) { displayState().names[object] = name; }

void HOST_set_display_data(tag_t object, std::array<std::int16_t, 5> fields)
{
    RM_display_data_s& d = displayState().display[object];
    std::copy(fields.begin(), fields.end(), d.field);
}

std::vector<HOST_DisplayWrite> HOST_display_writes() { return displayState().writes; }
