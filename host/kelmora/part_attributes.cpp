/*
 * Stores lists of numbers per part tag and title, where setting a title again replaces its list.
 * The presence test and the value query share one lookup, HOST_part_attribute, and the holder of a
 * part is its own tag.
 */
#include "kelmora/part_attributes.hpp"

#include <map>
#include <string>
#include <utility>

namespace {
using PartAttributeTable = std::map<tag_t, std::map<std::string, std::vector<double>>>;
PartAttributeTable& partAttributeTable()
{
    static auto* table = new PartAttributeTable;
    return *table;
}
HOST_RESET_HOOK([] { partAttributeTable().clear(); });
} // namespace

tag_t ES_get_part_attribute_from_part(tag_t part) { return part; }

bool ES_has_attribute_matching(tag_t holder, const char* title) { return HOST_part_attribute(holder, title, nullptr); }

void HOST_set_part_attribute(tag_t part, const char* title, std::vector<double> values)
{
    if (title)
        partAttributeTable()[part][title] = std::move(values);
}

void HOST_remove_part_attribute(tag_t part, const char* title)
{
    if (auto it = partAttributeTable().find(part); it != partAttributeTable().end() && title)
        it->second.erase(title);
}

bool HOST_part_attribute(tag_t part, const char* title, std::vector<double>* values)
{
    // Uses find rather than indexing, so asking never adds an empty entry for the part.
    auto it = partAttributeTable().find(part);
    if (part == NULL_TAG || !title || it == partAttributeTable().end())
        return false;
    auto found = it->second.find(title);
    if (found == it->second.end())
        return false;
    // values is left untouched when the attribute is missing, and may be null to test for presence
    // only.
    if (values)
        *values = found->second;
    return true;
}
