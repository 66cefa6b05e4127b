/*
 * Simulates the session's template parts in memory: a test adds parts and objects and scripts the
 * load answer, and the service methods answer from that. It all sits in one state object, which
 * the reset hook replaces with a fresh one. The service methods log their call first, then look
 * parts up and read or set the loaded flag. A part has to be loaded, by the test or by load_part,
 * before its objects can be listed or found.
 */
#include "template_parts.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"

#include <algorithm>
#include <cctype>

namespace {
constexpr const char* kTemplatePartsFile = "template_parts";

struct Part {
    std::string name;
    bool loaded = false;
    bool unreadable = false;
    // Tags are kept instead of pointers, so an object deleted after it was added is noticed at
    // lookup and left out.
    std::vector<tag_t> objects;
};
struct TemplatePartsState {
    bool removed = false;
    bool noList = false;
    int loadAnswer = CAM_TEMPLATE_PART_LOADED;
    int loadRaise = 0;
    std::vector<Part> parts;
    std::vector<std::string> calls;
};
TemplatePartsState& templatePartsState()
{
    static auto* s = new TemplatePartsState;
    return *s;
}
HOST_RESET_HOOK([] { templatePartsState() = TemplatePartsState{}; });
CAM_template_parts g_service;

bool sameName(const std::string& a, const char* b)
{
    // A null name counts as empty. The sizes are compared first because std::equal reads as many
    // characters from other as a holds.
    const std::string other = b ? b : "";
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

Part* find(const char* name)
{
    for (Part& p : templatePartsState().parts)
        if (sameName(p.name, name))
            return &p;
    return nullptr;
}

// The reference points into the parts vector and holds until the next part is added.
Part& findOrAdd(const char* name)
{
    if (Part* p = find(name))
        return *p;
    templatePartsState().parts.push_back(Part{name ? name : "", false, false, {}});
    return templatePartsState().parts.back();
}

std::string text(const char* s) { return s ? s : ""; }

// The part's objects still alive, of the class.
std::vector<PARAM*> objects(const Part& part, int classId)
{
    std::vector<PARAM*> out;
    for (tag_t t : part.objects) {
        VORN::OM::Object* o = TAG_ask_pointer_of_tag(t);
        // The first class test makes the cast to PARAM valid; the second applies the caller's
        // filter. A tag without an object is skipped.
        if (o && VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId) && VORN::OM::IsSubClass(o->GetClassId(), classId))
            out.push_back(static_cast<PARAM*>(o));
    }
    return out;
}
} // namespace

CAM_template_parts* CAM_session::ask_template_parts() const { return templatePartsState().removed ? nullptr : &g_service; }

int CAM_template_parts::ask_part(const char* directory, const char* name)
{
    templatePartsState().calls.push_back("ask_part(" + text(directory) + ", " + text(name) + ")");
    const Part* p = find(name);
    return p && p->loaded ? CAM_TEMPLATE_PART_ALREADY_LOADED : 0;
}

int CAM_template_parts::load_part(const char* directory, const char* name)
{
    // Logged ahead of a scripted raise, so a failing load shows up among the calls too.
    templatePartsState().calls.push_back("load_part(" + text(directory) + ", " + text(name) + ")");
    if (templatePartsState().loadRaise != 0)
        ERROR_raise(kTemplatePartsFile, __LINE__, templatePartsState().loadRaise, "The template part %s cannot be loaded.", text(name).c_str());
    const int answer = templatePartsState().loadAnswer;
    // With the default 1981000 the part becomes loaded; with 1981005 its flag stays as it was. An
    // unknown name adds no part, yet the scripted answer is still returned.
    if (answer >= CAM_TEMPLATE_PART_LOADED && answer <= CAM_TEMPLATE_PART_LOADED + 2)
        if (Part* p = find(name))
            p->loaded = true;
    return answer;
}

bool CAM_template_parts::ask_loaded_parts(int, std::vector<std::string>& names)
{
    templatePartsState().calls.push_back("ask_loaded_parts");
    names.clear();
    if (templatePartsState().noList)
        return false;
    for (const Part& p : templatePartsState().parts)
        if (p.loaded)
            names.push_back(p.name);
    return true;
}

bool CAM_template_parts::ask_object_names(const char* part, int classId, std::vector<std::string>& names)
{
    templatePartsState().calls.push_back("ask_object_names(" + text(part) + ")");
    names.clear();
    const Part* p = find(part);
    if (!p || !p->loaded || p->unreadable)
        return false;
    for (const PARAM* o : objects(*p, classId))
        names.emplace_back(corvane::NameOf(o));
    return true;
}

PARAM* CAM_template_parts::find_object(const char* part, const char* name, int classId)
{
    templatePartsState().calls.push_back("find_object(" + text(part) + ", " + text(name) + ")");
    const Part* p = find(part);
    // The unreadable flag is not tested here: a part whose names cannot be listed still gives its
    // objects by name.
    if (!p || !p->loaded)
        return nullptr;
    // With duplicate names the object added first wins.
    for (PARAM* o : objects(*p, classId))
        if (text(name) == corvane::NameOf(o))
            return o;
    return nullptr;
}

void HOST_remove_template_parts_service() { templatePartsState().removed = true; }

void HOST_add_template_part(const char* name, bool loaded) { findOrAdd(name).loaded = loaded; }

void HOST_add_template_object(const char* part, PARAM* object)
{
    // A null object is ignored before the lookup, so it does not create the part either.
    if (object)
        findOrAdd(part).objects.push_back(object->GetObjectTag());
}

void HOST_script_template_part_load(int answer, int raise)
{
    templatePartsState().loadAnswer = answer;
    templatePartsState().loadRaise = raise;
}

void HOST_set_no_template_part_list(bool none) { templatePartsState().noList = none; }

void HOST_set_template_objects_unreadable(const char* part, bool unreadable)
{
    findOrAdd(part).unreadable = unreadable;
}

const std::vector<std::string>& HOST_template_part_calls() { return templatePartsState().calls; }
