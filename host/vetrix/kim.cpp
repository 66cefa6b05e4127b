#include "vetrix/kim.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"

#include <map>
#include <memory>
#include <string>

class SIM_KIM_model {
public:
    std::map<tag_t, std::unique_ptr<SIM_KIM_component>> components; // by group
};

class SIM_module_root {
public:
    SIM_KIM_model model;
};

namespace {
struct KimState {
    std::map<tag_t, std::unique_ptr<SIM_module_root>> roots; // by part
};
KimState& kimState()
{
    static KimState* s = new KimState;
    return *s;
}
HOST_RESET_HOOK([] { kimState() = KimState{}; });

const char* kimNameOf(tag_t tag)
{
    VORN::OM::Object* o = tag == NULL_TAG ? nullptr : TAG_ask_pointer_of_tag(tag);
    return o && VORN::OM::IsSubClass(o->GetClassId(), PARAM::ClassId) ? corvane::NameOf(static_cast<PARAM*>(o)) : "";
}

SIM_KIM_component* kimFind(SIM_KIM_model* model, PARAM* group)
{
    if (!model || !group)
        return nullptr;
    auto it = model->components.find(group->GetObjectTag());
    return it == model->components.end() ? nullptr : it->second.get();
}
} // namespace

void SIM_KIM_component::record(const char* call, const char* value) const
{
    if (HOST_journal_on())
        HOST_journal_record({call, kimNameOf(m_group), 0, -1, value});
}

void SIM_KIM_component::set_text_identifier(const char* text) { record("SIM_KIM_set_text_identifier", text ? text : ""); }
void SIM_KIM_component::set_adjust_register_type(int type)
{
    record("SIM_KIM_set_adjust_register_type", std::to_string(type).c_str());
}
void SIM_KIM_component::set_adjust_register(int value)
{
    record("SIM_KIM_set_adjust_register", std::to_string(value).c_str());
}
void SIM_KIM_component::set_cutcom_register_type(int type)
{
    record("SIM_KIM_set_cutcom_register_type", std::to_string(type).c_str());
}
void SIM_KIM_component::set_cutcom_register(int value)
{
    record("SIM_KIM_set_cutcom_register", std::to_string(value).c_str());
}

SIM_module_root* PART_ask_sim_module_root(tag_t part)
{
    auto it = kimState().roots.find(part);
    return it == kimState().roots.end() ? nullptr : it->second.get();
}

SIM_KIM_model* SIM_KIM_ask_model(SIM_module_root* root) { return root ? &root->model : nullptr; }

SIM_KIM_component* SIM_KIM_find_kim_pocket_of_pocket(SIM_KIM_model* model, PARAM* pocket) { return kimFind(model, pocket); }
SIM_KIM_component* SIM_KIM_find_k_comp_of_pyx_device(SIM_KIM_model* model, PARAM* turret) { return kimFind(model, turret); }

void SIM_KIM_update_param_item(PARAM* group)
{
    if (HOST_journal_on())
        HOST_journal_record({"SIM_KIM_update_param_item", group ? corvane::NameOf(group) : "", 0, -1, ""});
}

void SIM_KIM_remount_parametric_turning_tools(SIM_KIM_model* model, PARAM* orientation)
{
    if (HOST_journal_on())
        HOST_journal_record({"SIM_KIM_remount_parametric_turning_tools", orientation ? corvane::NameOf(orientation) : "",
                             0, -1, model ? "model" : "none"});
}

void HOST_set_kim_model(tag_t part, bool loaded)
{
    if (loaded)
        kimState().roots.try_emplace(part, std::make_unique<SIM_module_root>());
    else
        kimState().roots.erase(part);
}

void HOST_add_kim_component(tag_t part, PARAM* group)
{
    if (!group)
        return;
    HOST_set_kim_model(part, true);
    const tag_t tag = group->GetObjectTag();
    kimState().roots[part]->model.components[tag] = std::make_unique<SIM_KIM_component>(tag);
}
