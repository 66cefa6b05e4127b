#pragma once
// Postprocessor events and event entities as the event tests set them up and read them.
#include "corvane/path.hpp"
#include "corvane/post.hpp"

#include <string>
#include <utility>
#include <vector>

namespace mtest {

// An event offered in categories (none: every mode), with one int parameter "n";
// its label is labelPrefix followed by the name.
inline MOM_POST_event_def EventDef(const char* name, std::vector<CAM_machining_mode_t> categories,
                                   const std::string& labelPrefix = "")
{
    MOM_POST_event_def d;
    d.name = name;
    d.label = labelPrefix + name;
    d.categories = std::move(categories);
    PATH_ude_param n;
    n.name = "n";
    n.label = "N";
    n.type = 'i';
    d.params = {n};
    return d;
}

// The names of an entity's events in order; none for a null entity.
inline std::vector<std::string> EventNames(const PATH_entity* e)
{
    std::vector<std::string> names;
    for (PATH_event* ev = e ? e->ask_first_event() : nullptr; ev; ev = e->ask_next_event(ev, 1))
        names.emplace_back(ev->name());
    return names;
}

} // namespace mtest
