#include "vetrix/kim.hpp"
#include "corvane/param.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om_rows.hpp"
#include "hambry/ring.hpp"
#include "kelmora/part.hpp"
#include "mirrun/sv_kim.hpp"

#include <map>
#include <memory>
#include <string>

namespace OM = VORN::OM;

class SIM_KIM_machine {
public:
    SIM_KIM_component root{"MACHINE", 0};
    std::unique_ptr<SV_KIM_display_s> display;
};

struct SIM_KIM_model::Data {
    std::map<tag_t, std::unique_ptr<SIM_KIM_component>> components; // by group
    std::unique_ptr<SIM_KIM_machine> machine;
    std::unique_ptr<SV_KIM_collision_s> collision;
    int value = 0;
};

int SIM_KIM_model::ClassId = 0;
OM::AttributeId SIM_KIM_model::m_componentsAttId;
SIM_KIM_model::SIM_KIM_model(int a, void* b) : OM::TaggedObject(a, b), m_data(std::make_unique<Data>()) {}
SIM_KIM_model::~SIM_KIM_model() = default;

// The part's module knows its model by tag: an undo or a test may delete the model.
class SIM_module_root {
public:
    tag_t model = NULL_TAG;
};

namespace {
const char* const g_kimModelComponentClasses[] = {"VORN::SV_KIM_component", nullptr};
OM::ClassAttributeStruct g_kimModelRows[] = {
    OM::HostRow(&SIM_KIM_model::ClassId, &SIM_KIM_model::m_componentsAttId, "m_components",
                HOST_OFFSET(SIM_KIM_model, m_components), OM::VarArrayType(OM::TypeReference),
                OM::FlagTextOrArray | OM::FlagOwned, g_kimModelComponentClasses),
};
OM::ClassRegistrant* const g_kimModelClass = new OM::ClassRegistrant(
    "VORN::SIM_KIM_model", 0, nullptr, &SIM_KIM_model::ClassId, 0, 4096, 1, g_kimModelRows, "VORN::OM::TaggedObject",
    "VORN::SIM_KIM", 0, nullptr, 0, OM::HostCreate<SIM_KIM_model>, OM::HostSizeOf<SIM_KIM_model>, nullptr, nullptr);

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
    auto& components = model->data().components;
    auto it = components.find(group->GetObjectTag());
    return it == components.end() ? nullptr : it->second.get();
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

SIM_KIM_model* SIM_KIM_ask_model(SIM_module_root* root)
{
    OM::Object* o = root && root->model ? TAG_ask_pointer_of_tag(root->model) : nullptr;
    return o && o->GetClassId() == SIM_KIM_model::ClassId ? static_cast<SIM_KIM_model*>(o) : nullptr;
}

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
    auto& roots = kimState().roots;
    if (loaded) {
        auto& root = roots[part];
        if (!root)
            root = std::make_unique<SIM_module_root>();
        if (!SIM_KIM_ask_model(root.get())) {
            OM::Object* model = OM::ObjectFactory::CreateObject(SIM_KIM_model::ClassId, 1, nullptr);
            root->model = model->GetObjectTag();
            HOST_set_part_of_object(root->model, part);
        }
    } else if (auto it = roots.find(part); it != roots.end()) {
        SIM_KIM_model* model = SIM_KIM_ask_model(it->second.get());
        roots.erase(it);
        if (model)
            OM_delete_object(model);
    }
}

void HOST_add_kim_component(tag_t part, PARAM* group)
{
    if (!group)
        return;
    HOST_set_kim_model(part, true);
    const tag_t tag = group->GetObjectTag();
    HOST_kim_model(part)->data().components[tag] = std::make_unique<SIM_KIM_component>(tag);
}

// ---- the model as simulation sees it

SIM_KIM_component::SIM_KIM_component(const char* name, int classes)
    : m_group(NULL_TAG), m_name(name ? name : ""), m_classes(classes)
{
}

SIM_KIM_component* SIM_KIM_component::find_component(const char* name)
{
    if (!name)
        return nullptr;
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child.get();
        if (SIM_KIM_component* below = child->find_component(name))
            return below;
    }
    return nullptr;
}

SIM_KIM_component* SIM_KIM_component::add_child(const char* name, int classes)
{
    return m_children.emplace_back(std::make_unique<SIM_KIM_component>(name, classes)).get();
}

namespace {
void kimCollectComponents(const SIM_KIM_component* parent, RING_header_s* list, int* classes)
{
    for (const auto& child : parent->ask_children()) {
        if (list)
            RING_append(list, child.get());
        *classes |= child->ask_classes();
        kimCollectComponents(child.get(), list, classes);
    }
}

void kimRecordList(const char* call, const SIM_KIM_component* root, const std::string& value)
{
    if (HOST_journal_on())
        HOST_journal_record({call, root ? root->ask_name() : "", 0, -1, value});
}

const int g_kimClassBits[32] = {1 << 0,  1 << 1,  1 << 2,  1 << 3,  1 << 4,  1 << 5,  1 << 6,  1 << 7,
                                1 << 8,  1 << 9,  1 << 10, 1 << 11, 1 << 12, 1 << 13, 1 << 14, 1 << 15,
                                1 << 16, 1 << 17, 1 << 18, 1 << 19, 1 << 20, 1 << 21, 1 << 22, 1 << 23,
                                1 << 24, 1 << 25, 1 << 26, 1 << 27, 1 << 28, 1 << 29, 1 << 30, 1 << 31};
} // namespace

SIM_KIM_machine* SIM_KIM_ask_machine(SIM_KIM_model* model) { return model ? model->data().machine.get() : nullptr; }

SIM_KIM_component* SIM_KIM_ask_machine_root_component(SIM_KIM_model* model)
{
    SIM_KIM_machine* machine = SIM_KIM_ask_machine(model);
    return machine ? &machine->root : nullptr;
}

RING_header_s* SIM_KIM_build_list_of_components(SIM_KIM_component* root, bool flag)
{
    kimRecordList("SIM_KIM_build_list_of_components", root, flag ? "1" : "0");
    RING_header_s* list = RING_create_private();
    int classes = 0;
    if (root)
        kimCollectComponents(root, list, &classes);
    return list;
}

RING_header_s* SIM_KIM_build_list_of_classes(SIM_KIM_component* root, int which)
{
    kimRecordList("SIM_KIM_build_list_of_classes", root, std::to_string(which));
    RING_header_s* list = RING_create_private();
    int classes = 0;
    if (root)
        kimCollectComponents(root, nullptr, &classes);
    for (int bit = 0; bit < 32; ++bit)
        if (classes & g_kimClassBits[bit])
            RING_append(list, const_cast<int*>(&g_kimClassBits[bit]));
    return list;
}

SV_KIM_display_s* SIM_KIM_ask_display(SIM_KIM_model* model)
{
    SIM_KIM_machine* machine = SIM_KIM_ask_machine(model);
    return machine ? machine->display.get() : nullptr;
}

namespace {
// The settings the machine model held before a set: an undo gives them back, those set since go.
class KimDisplayUndo : public OM::UndoEntry {
public:
    KimDisplayUndo(tag_t model, std::unique_ptr<SV_KIM_display_s> before) : m_model(model), m_before(std::move(before)) {}
    void Restore() override
    {
        auto* model = dynamic_cast<SIM_KIM_model*>(TAG_ask_pointer_of_tag(m_model));
        if (SIM_KIM_machine* machine = SIM_KIM_ask_machine(model))
            machine->display = std::move(m_before);
    }

private:
    tag_t m_model;
    std::unique_ptr<SV_KIM_display_s> m_before;
};
} // namespace

void SIM_KIM_set_display(SIM_KIM_model* model, SV_KIM_display_s* display)
{
    std::unique_ptr<SV_KIM_display_s> taken(display);
    SIM_KIM_machine* machine = SIM_KIM_ask_machine(model);
    if (!machine)
        return;
    if (OM::UndoActive())
        OM::UndoRecord(new KimDisplayUndo(model->GetObjectTag(), std::move(machine->display)));
    machine->display = std::move(taken);
}

SV_KIM_collision_s* SIM_KIM_ask_collision(SIM_KIM_model* model)
{
    return model ? model->data().collision.get() : nullptr;
}

void SIM_KIM_set_collision(SIM_KIM_model* model, SV_KIM_collision_s* collision)
{
    std::unique_ptr<SV_KIM_collision_s> taken(collision);
    if (model)
        model->data().collision = std::move(taken);
}

int SIM_KIM_ask_value(SIM_KIM_model* model) { return model ? model->data().value : 0; }

SIM_KIM_model* HOST_kim_model(tag_t part) { return SIM_KIM_ask_model(PART_ask_sim_module_root(part)); }

void HOST_set_kim_machine(SIM_KIM_model* model, bool present)
{
    if (!model)
        return;
    auto& machine = model->data().machine;
    if (!present)
        machine.reset();
    else if (!machine)
        machine = std::make_unique<SIM_KIM_machine>();
}

SIM_KIM_component* HOST_add_machine_component(SIM_KIM_model* model, const char* name, int classes,
                                              SIM_KIM_component* parent)
{
    SIM_KIM_component* root = SIM_KIM_ask_machine_root_component(model);
    if (!root)
        return nullptr;
    return (parent ? parent : root)->add_child(name, classes);
}

void HOST_set_kim_value(SIM_KIM_model* model, int value)
{
    if (model)
        model->data().value = value;
}
