#pragma once
// Kinematics of the machine for simulation: the model of a part's simulation module and its components.
#include "dostrel/om.hpp"

#include <memory>
#include <string>
#include <vector>

class PARAM;
struct RING_header_s;
class SIM_module_root;
class SIM_KIM_model;

// A kinematic component (a pocket, a turret's device). Each call is journalled with the group it stands for:
// SIM_KIM_set_text_identifier(<group>, <text>), SIM_KIM_set_adjust_register_type(<group>, <value>), and so on.
class HOST_API SIM_KIM_component {
public:
    explicit SIM_KIM_component(tag_t group) : m_group(group) {}
    // The identifier shown for the component: a pocket's number, a turret's carrier name.
    void set_text_identifier(const char* text);
    // The four registers of a pocket, each from its item: 1090, 1040, 1091, 1041.
    void set_adjust_register_type(int type);
    void set_adjust_register(int value);
    void set_cutcom_register_type(int type);
    void set_cutcom_register(int value);

    // A component of the machine model (HOST_add_machine_component): a name, the class bits it is of (2 a tool,
    // 32 a part) and the components below it.
    SIM_KIM_component(const char* name, int classes);
    const char* ask_name() const { return m_name.c_str(); }
    int ask_classes() const { return m_classes; }
    // True when the component is of every bit of kimClass.
    bool is_of_class(int kimClass) const { return kimClass != 0 && (m_classes & kimClass) == kimClass; }
    // The component of that name below this one (depth first), null for none or null.
    SIM_KIM_component* find_component(const char* name);
    // The components right below this one, in the order they were added.
    const std::vector<std::unique_ptr<SIM_KIM_component>>& ask_children() const { return m_children; }
    SIM_KIM_component* add_child(const char* name, int classes);

private:
    void record(const char* call, const char* value) const;
    tag_t m_group;
    std::string m_name;
    int m_classes = 0;
    std::vector<std::unique_ptr<SIM_KIM_component>> m_children;
};

// The part model's simulation module of a part; null until a test loads a kinematic model into it.
HOST_API SIM_module_root* PART_ask_sim_module_root(tag_t part);
// The kinematics model of the module; null for null.
HOST_API SIM_KIM_model* SIM_KIM_ask_model(SIM_module_root* root);
// The component of a pocket group, of a turret group's device; null when the model has none for the group.
HOST_API SIM_KIM_component* SIM_KIM_find_kim_pocket_of_pocket(SIM_KIM_model* model, PARAM* pocket);
HOST_API SIM_KIM_component* SIM_KIM_find_k_comp_of_pyx_device(SIM_KIM_model* model, PARAM* turret);
// Takes the group's items over into the model; journalled as SIM_KIM_update_param_item(<group>).
HOST_API void SIM_KIM_update_param_item(PARAM* group);

// Mounts the parametric turning tools of the model again after the orientation's work plane may have changed.
// Journalled as SIM_KIM_remount_parametric_turning_tools(<orientation>, model) (none for a null model).
HOST_API void SIM_KIM_remount_parametric_turning_tools(SIM_KIM_model* model, PARAM* orientation);

// Test surface, forgotten at the host reset: a part's simulation module with a kinematic model, and components
// of the model (a pocket and a device alike) for groups.
HOST_API void HOST_set_kim_model(tag_t part, bool loaded);
HOST_API void HOST_add_kim_component(tag_t part, PARAM* group);

// ---- The kinematic model as simulation sees it: an object with a tag (the simulation's SIM_KIM_main), its machine
// model with the machine's components and display settings, and the collision object it holds.
struct SV_KIM_display_s;
class SV_KIM_collision_s;

class HOST_API SIM_KIM_model : public VORN::OM::TaggedObject {
public:
    static int ClassId;
    SIM_KIM_model(int a, void* b);
    ~SIM_KIM_model() override;
    struct Data;
    Data& data() { return *m_data; }

private:
    std::unique_ptr<Data> m_data;
};
using SIM_KIM_main = SIM_KIM_model;

// The machine model of a kinematic model; null for null or until a test gives it one (HOST_set_kim_machine).
class SIM_KIM_machine;
HOST_API SIM_KIM_machine* SIM_KIM_ask_machine(SIM_KIM_model* model);
// The root component of the machine model; null without one.
HOST_API SIM_KIM_component* SIM_KIM_ask_machine_root_component(SIM_KIM_model* model);
// A private ring (RING_delete frees it) of the components below root, depth first, each node's data the component.
// Journal "SIM_KIM_build_list_of_components(<root name>, <flag 0 or 1>)". Null root: an empty list.
HOST_API RING_header_s* SIM_KIM_build_list_of_components(SIM_KIM_component* root, bool flag);
// A private ring of the classes the components below root are of, one node per class bit in rising order, each
// node's data a host-held int of the class. Journal "SIM_KIM_build_list_of_classes(<root name>, <which>)".
HOST_API RING_header_s* SIM_KIM_build_list_of_classes(SIM_KIM_component* root, int which);
// The machine model's display settings; null for a model without machine model or settings.
HOST_API SV_KIM_display_s* SIM_KIM_ask_display(SIM_KIM_model* model);
// The machine model takes the settings (made with SV_KIM_display_create) and deletes those it held; without a
// machine model the settings are deleted.
HOST_API void SIM_KIM_set_display(SIM_KIM_model* model, SV_KIM_display_s* display);
// The collision object the model holds; null for none.
HOST_API SV_KIM_collision_s* SIM_KIM_ask_collision(SIM_KIM_model* model);
// The model takes the collision object (made with SV_KIM_collision_create) and deletes the one it held; null only
// deletes. Null model: the object is deleted.
HOST_API void SIM_KIM_set_collision(SIM_KIM_model* model, SV_KIM_collision_s* collision);
// A value of the model that the simulation options keep; 0 unless a test set one.
HOST_API int SIM_KIM_ask_value(SIM_KIM_model* model);

// Test surface, forgotten at the host reset. The model of a part's simulation module (HOST_set_kim_model), its tag;
// null and 0 without one. The model is an object of the part: a test or a program that made it deletes it, or the
// host reset does.
HOST_API SIM_KIM_model* HOST_kim_model(tag_t part);
// Gives the model a machine model with a root component named "MACHINE" (true), or takes it away with its
// components and display settings (false).
HOST_API void HOST_set_kim_machine(SIM_KIM_model* model, bool present);
// A new component of the machine model below parent (null: the root); null without a machine model.
HOST_API SIM_KIM_component* HOST_add_machine_component(SIM_KIM_model* model, const char* name, int classes,
                                                       SIM_KIM_component* parent = nullptr);
HOST_API void HOST_set_kim_value(SIM_KIM_model* model, int value);
