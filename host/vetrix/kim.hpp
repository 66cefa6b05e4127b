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
class SV_KIM_component;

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

    // Attribute: the components at the model's top (SV_KIM_add_component), which go with it.
    static VORN::OM::AttributeId m_componentsAttId;
    VORN::OM::RefVla<SV_KIM_component> m_components;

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

// ---- The editable kinematic model (SV_KIM, the same object as SIM_KIM_main): components with their children,
// geometry, classes, channels and junctions; junctions (named coordinate systems); axes (degrees of freedom).
// Every object is an object of the work part with a tag, its state held in attributes, so that an undo gives it
// back; reading a deleted object's tag gives null.
using SV_KIM = SIM_KIM_model;
class SV_KIM_junction;
class SV_KIM_degof;

// A component of the model. Its children, junctions and axes go with it (SV_KIM_component_delete). Lists of
// texts keep their order; the setters take null as "".
class HOST_API SV_KIM_component : public VORN::OM::TaggedObject {
public:
    SV_KIM_component(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_classesAttId, m_parentAttId, m_modelAttId, m_childrenAttId,
        m_geometryAttId, m_userClassesAttId, m_channelsAttId, m_textIdentifierAttId, m_junctionsAttId, m_axesAttId;

    const char* ask_name() const { return m_name ? m_name : ""; }
    void set_name(const char* name);
    // Class bits.
    int ask_classes() const { return m_classes; }
    void set_classes(int classes);
    void set_class(int bits) { set_classes(m_classes | bits); }
    void clear_class(int bits) { set_classes(m_classes & ~bits); }
    // Of every bit of bits (false for 0).
    bool is_of_class(int bits) const { return bits != 0 && (m_classes & bits) == bits; }

    // Where it is: below a parent, or at a model's top (then ask_parent is null); neither once taken out.
    SV_KIM_component* ask_parent() const { return m_parent.get(); }
    SV_KIM* ask_model() const { return m_model.get(); }
    // The components right below, in the order they were added. add_child takes the child out of where it was;
    // null, the component itself and a component above it are refused (nothing happens). remove_child only
    // takes it out.
    std::vector<SV_KIM_component*> ask_children() const;
    void add_child(SV_KIM_component* child);
    void remove_child(SV_KIM_component* child);

    // Geometry objects (host tags; 0 is ignored).
    std::vector<tag_t> ask_geometry() const;
    void add_geometry(tag_t object);
    void remove_all_geometry();

    std::vector<std::string> ask_user_classes() const;
    void add_user_class(const char* name);
    void remove_all_user_classes();
    std::vector<std::string> ask_channels() const;
    void add_channel(const char* name);
    void remove_all_channels();

    // The identifier text: a device's identifier (class 4), a pocket's holder number.
    const char* ask_text_identifier() const { return m_textIdentifier ? m_textIdentifier : ""; }
    void set_text_identifier(const char* text);

    // Junctions and axes attached to the component; adding takes one out of the component it was on; removing
    // only detaches it.
    std::vector<SV_KIM_junction*> ask_junctions() const;
    void add_junction(SV_KIM_junction* junction);
    void remove_junction(SV_KIM_junction* junction);
    std::vector<SV_KIM_degof*> ask_axes() const;
    void add_axis(SV_KIM_degof* axis);
    void remove_axis(SV_KIM_degof* axis);

    // Moves children, junctions, axes and geometry over to another component (not one below this one, nor
    // itself or null: nothing happens).
    void hand_over_contents(SV_KIM_component* to);

    // Attributes, public for the registration rows.
    char* m_name;
    int m_classes;
    VORN::OM::Ref<SV_KIM_component> m_parent;
    VORN::OM::Ref<SIM_KIM_model> m_model;
    VORN::OM::RefVla<SV_KIM_component> m_children;
    VORN::OM::Vla<tag_t> m_geometry;
    char* m_userClasses; // encoded list
    char* m_channels;    // encoded list
    char* m_textIdentifier;
    VORN::OM::RefVla<SV_KIM_junction> m_junctions;
    VORN::OM::RefVla<SV_KIM_degof> m_axes;
};

// A tool of the model: a component of its own class.
class HOST_API SIM_KIM_tool : public SV_KIM_component {
public:
    SIM_KIM_tool(int a, void* b) : SV_KIM_component(a, b) {}
    static int ClassId;
};

// A tool pocket: a component with holding systems, registers and a work-position angle.
class HOST_API SIM_KIM_pocket : public SV_KIM_component {
public:
    SIM_KIM_pocket(int a, void* b) : SV_KIM_component(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_holdingSystemsAttId, m_adjustRegisterTypeAttId, m_adjustRegisterAttId,
        m_cutcomRegisterTypeAttId, m_cutcomRegisterAttId, m_hasWorkPosAngleAttId, m_workPosAngleAttId;

    std::vector<std::string> ask_holding_systems() const;
    void add_holding_system(const char* name);
    void remove_all_holding_systems();
    int ask_adjust_register_type() const { return m_adjustRegisterType; }
    void set_adjust_register_type(int type);
    int ask_adjust_register() const { return m_adjustRegister; }
    void set_adjust_register(int value);
    int ask_cutcom_register_type() const { return m_cutcomRegisterType; }
    void set_cutcom_register_type(int type);
    int ask_cutcom_register() const { return m_cutcomRegister; }
    void set_cutcom_register(int value);
    bool has_work_pos_angle() const { return m_hasWorkPosAngle; }
    double ask_work_pos_angle() const { return m_workPosAngle; }
    void set_work_pos_angle(bool given, double angle);

    char* m_holdingSystems; // encoded list
    int m_adjustRegisterType;
    int m_adjustRegister;
    int m_cutcomRegisterType;
    int m_cutcomRegister;
    bool m_hasWorkPosAngle;
    double m_workPosAngle;
};
// The pocket's class id (filled in at load), to tell a pocket: OM::IsSubClass(classId, SIM_KIM_pocketClassId).
HOST_API extern const int& SIM_KIM_pocketClassId;

// A junction: a named coordinate system of a component, with class bits.
class HOST_API SV_KIM_junction : public VORN::OM::TaggedObject {
public:
    SV_KIM_junction(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_csysAttId, m_classesAttId, m_componentAttId;

    const char* ask_name() const { return m_name ? m_name : ""; }
    void set_name(const char* name);
    // The coordinate system's tag; 0: none (set_csys(0) detaches it).
    tag_t ask_csys() const { return m_csys; }
    void set_csys(tag_t csys);
    int ask_classes() const { return m_classes; }
    void set_classes(int classes);
    void set_class(int bits) { set_classes(m_classes | bits); }
    void clear_class(int bits) { set_classes(m_classes & ~bits); }
    bool is_of_class(int bits) const { return bits != 0 && (m_classes & bits) == bits; }
    // The component it is attached to; null for none.
    SV_KIM_component* ask_component() const { return m_component.get(); }

    char* m_name;
    tag_t m_csys;
    int m_classes;
    VORN::OM::Ref<SV_KIM_component> m_component;
};

// An axis (degree of freedom): direction 1 to 6, a type, numbered flags (1 to 32), initial value, limits and
// whether they apply, maximum velocity, and the junction it moves with that junction's coordinate system.
class HOST_API SV_KIM_degof : public VORN::OM::TaggedObject {
public:
    SV_KIM_degof(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_directionAttId, m_typeAttId, m_flagsAttId, m_initValueAttId,
        m_limitsAttId, m_upperLimitAttId, m_lowerLimitAttId, m_velocityAttId, m_junctionAttId, m_csysAttId,
        m_componentAttId;

    const char* ask_name() const { return m_name ? m_name : ""; }
    void set_name(const char* name);
    int ask_direction() const { return m_direction; }
    void set_direction(int direction);
    int ask_type() const { return m_type; }
    void set_type(int type);
    // Flag n (1 to 32); others read false and are not kept.
    bool ask_flag(int n) const { return n >= 1 && n <= 32 && (static_cast<unsigned>(m_flags) >> (n - 1) & 1u) != 0; }
    void set_flag(int n, bool on);
    double ask_init_value() const { return m_initValue; }
    void set_init_value(double value);
    bool ask_limits() const { return m_limits; }
    void set_limits(bool on);
    double ask_upper_limit() const { return m_upperLimit; }
    void set_upper_limit(double value);
    double ask_lower_limit() const { return m_lowerLimit; }
    void set_lower_limit(double value);
    double ask_velocity() const { return m_velocity; }
    void set_velocity(double value);
    SV_KIM_junction* ask_junction() const { return m_junction.get(); }
    tag_t ask_csys() const { return m_csys; }
    // The junction it moves and that junction's coordinate system, as the caller gives them.
    void set_junction(SV_KIM_junction* junction, tag_t csys);
    SV_KIM_component* ask_component() const { return m_component.get(); }

    char* m_name;
    int m_direction;
    int m_type;
    int m_flags;
    double m_initValue;
    bool m_limits;
    double m_upperLimit;
    double m_lowerLimit;
    double m_velocity;
    VORN::OM::Ref<SV_KIM_junction> m_junction;
    tag_t m_csys;
    VORN::OM::Ref<SV_KIM_component> m_component;
};

// New objects of the work part, attached nowhere, class bits 0 (null name: ""). A pocket starts with registers
// and angle 0, no holding systems; a new axis with direction, type, flags and values 0.
HOST_API SV_KIM_component* SV_KIM_component_create(const char* name);
HOST_API SIM_KIM_tool* SIM_KIM_tool_create(const char* name);
HOST_API SIM_KIM_pocket* SIM_KIM_pocket_create(const char* name);
HOST_API SV_KIM_junction* SV_KIM_junction_create(const char* name);
HOST_API SV_KIM_degof* SV_KIM_degof_create(const char* name);

// Deletion: the object is taken out of where it is attached and deleted, a component with its children,
// junctions and axes (not its geometry, nor the junctions' coordinate systems). Null does nothing. Undoable.
HOST_API void SV_KIM_component_delete(SV_KIM_component* component);
HOST_API void SV_KIM_junction_delete(SV_KIM_junction* junction);
HOST_API void SV_KIM_degof_delete(SV_KIM_degof* axis);

// The model's top: its components in the order added. Adding takes the component out of where it was (null
// model or component: nothing); removing only takes it out.
HOST_API std::vector<SV_KIM_component*> SV_KIM_ask_components(SV_KIM* model);
HOST_API void SV_KIM_add_component(SV_KIM* model, SV_KIM_component* component);
HOST_API void SV_KIM_remove_component(SV_KIM* model, SV_KIM_component* component);
// Every component of the model, depth first (a parent before its children); empty for null.
HOST_API std::vector<SV_KIM_component*> SV_KIM_ask_all_components(SV_KIM* model);

// By exact name, depth first through the model: the first component; the first object of any kind (component,
// then its junctions, then its axes, then its children). Null for none, a null model or a null name.
HOST_API SV_KIM_component* SV_KIM_find_component_by_name(SV_KIM* model, const char* name);
HOST_API VORN::OM::Object* SV_KIM_find_object_by_name(SV_KIM* model, const char* name);
// The object as an axis; null when it is none.
HOST_API SV_KIM_degof* SV_KIM_ask_degof_of_object(VORN::OM::Object* object);

// The simulation's check of a component name: 0 accepts it; 1 empty, 3 an illegal character, 4 a bad first
// character, 5 too long. Answers what a test scripted (HOST_set_kim_name_validate), 0 by default. Journal
// "SV_KIM_name_validate(<name>)", a traced read (it changes nothing).
HOST_API int SV_KIM_name_validate(const char* name);
// Test surface, forgotten at the host reset: the answer of every later SV_KIM_name_validate.
HOST_API void HOST_set_kim_name_validate(int answer);
