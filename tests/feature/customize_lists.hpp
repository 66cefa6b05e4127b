#pragma once
// Dialog layout lists as the tests write them: (id, name) pairs, turned into the records a dialog hands over
// and read back from a list the builder hands out.
#include "feature/CamBuilder_CustomizeBuilder.hpp"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace customize_lists {

using Entries = std::vector<std::pair<int, std::string>>;

inline std::vector<CAM_item_id_s> Records(const Entries& entries)
{
    std::vector<CAM_item_id_s> records;
    for (const auto& [id, name] : entries) {
        CAM_item_id_s r{};
        r.id = id;
        std::snprintf(r.name, sizeof r.name, "%s", name.c_str());
        records.push_back(r);
    }
    return records;
}

inline Entries Read(const CAM_items_list_s* list)
{
    Entries entries;
    for (int i = 0; list && i < list->count; ++i)
        entries.emplace_back(list->items[i].id, list->items[i].name);
    return entries;
}

} // namespace customize_lists
