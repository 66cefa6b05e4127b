#pragma once
// Kinematics of the machine for simulation: the model of a part's simulation module and its components.
#include "dostrel/om.hpp"

class PARAM;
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

private:
    void record(const char* call, const char* value) const;
    tag_t m_group;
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
