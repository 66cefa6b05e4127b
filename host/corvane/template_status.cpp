/*
 * Keeps the template answers a test sets for PARAM objects in a map keyed by object tag, which the
 * reset hook empties. The setters create an entry on demand, the two PARAM queries read it, and
 * ask_propagate_template also stores its argument so that a test can read it back.
 */
#include "corvane/template_status.hpp"
#include "corvane/items.hpp"
#include "dostrel/error.hpp"

#include <map>

namespace {

const char* const kTemplateStatusFile = "template_status";

struct Setting {
    bool isTemplate = false;
    bool propagate = false;
    int askedWith = -1;
};

std::map<tag_t, Setting>& templateStatusSettings()
{
    static auto* all = new std::map<tag_t, Setting>; // outlives the objects destroyed at exit
    return *all;
}

HOST_RESET_HOOK([] { templateStatusSettings().clear(); });

Setting& settingOf(const PARAM* object, const char* call)
{
    // The raise must not return, since the object is dereferenced next.
    if (!object)
        ERROR_raise(kTemplateStatusFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "%s received no PARAM object.", call);
    return templateStatusSettings()[object->GetObjectTag()];
}

} // namespace

bool PARAM::is_template() const
{
    trace_read("is_template");
    // Looking up with find leaves the map alone, so this query adds no entry.
    auto it = templateStatusSettings().find(GetObjectTag());
    return it != templateStatusSettings().end() && it->second.isTemplate;
}

bool PARAM::ask_propagate_template(int which) const
{
    trace_read("ask_propagate_template", which);
    // An unknown object gets a default entry here because the argument has to be kept; the answer
    // is then false.
    Setting& s = templateStatusSettings()[GetObjectTag()];
    s.askedWith = which;
    return s.propagate;
}

void HOST_set_template_status(const PARAM* object, bool isTemplate)
{
    settingOf(object, "HOST_set_template_status").isTemplate = isTemplate;
}

void HOST_set_propagate_template(const PARAM* object, bool propagate)
{
    settingOf(object, "HOST_set_propagate_template").propagate = propagate;
}

int HOST_propagate_template_asked_with(const PARAM* object)
{
    auto it = templateStatusSettings().find(object ? object->GetObjectTag() : NULL_TAG);
    return it == templateStatusSettings().end() ? -1 : it->second.askedWith;
}
