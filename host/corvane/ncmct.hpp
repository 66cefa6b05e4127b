#pragma once
// The machine tool of the CAM setup (the NCMCT calls), shared by the machine groups and the tools.
#include "dostrel/om.hpp"

class PARAM;
class SIM_KIM_model;

// Data of one component of the machine tool; the core owns it.
struct NCMCT_comp_data_s;

// Whether the machine of a machine group is the generic one (true for every group until a test says otherwise;
// false for null).
HOST_API bool NCMCT_is_generic_machine(PARAM* group);
// Whether the setup has a kinematic machine for simulation (false until a test says otherwise).
HOST_API bool NCMCT_has_machine_for_isv();

// The kinematics model of the current setup's machine as it starts: the model of the work part's simulation
// module (vetrix), null while it has none.
HOST_API SIM_KIM_model* NCMCT_ask_initial_kim_of_setup();

// Test surface, forgotten at the host reset.
HOST_API void HOST_set_generic_machine(PARAM* group, bool generic);
HOST_API void HOST_set_machine_for_isv(bool has);

class CUTTER;
// The core takes over (false: lets go of) the junctions of the tool's tool part. Recorded only: journal
// "NCMCT_ManageToolJunctions(T1, true)".
HOST_API void NCMCT_ManageToolJunctions(CUTTER* tool, bool manage);

// ---- Machine-tool libraries of a part and the setup-replace record of part mounting.
#include <vector>

class PART_part;
class NCMCT;

// A machine-tool library of a part, by name, with its machine tool (which goes with it).
class HOST_API NCMCT_lib : public VORN::OM::TaggedObject {
public:
    NCMCT_lib(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_ncmctAttId;
    const char* ask_name() const { return m_name ? m_name : ""; }
    NCMCT* ask_ncmct() const { return m_ncmct.get(); }

    // Attributes, public for the registration rows.
    char* m_name;
    VORN::OM::Ref<NCMCT> m_ncmct;
};

// A machine tool of a library. It refers to the kinematic model that simulates it (none until set).
class HOST_API NCMCT : public VORN::OM::TaggedObject {
public:
    NCMCT(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int& ClassId; // NCMCTClassId
    static VORN::OM::AttributeId m_kinematicModelAttId;
    tag_t ask_kinematic_model() const { return m_kinematicModel.tag(); }

    // Attribute, public for the registration row.
    VORN::OM::Ref<VORN::OM::Object> m_kinematicModel;
};
// The class id of the machine tool ("VORN::NCMCT"), for the referrers of a kinematic model
// (OM_ask_referencing_top_objects(model, NCMCTClassId, ...)).
HOST_API extern int NCMCTClassId;
// Test surface: the machine tool refers to that kinematic model (0: to none), undo-logged as any reference; a tag
// that names no object raises 580105.
HOST_API void HOST_set_ncmct_kinematic_model(NCMCT* ncmct, tag_t model);

// The library of that name in the part (null: the work part) and its machine tool, made when the part has none
// of the name. Journal "NCMCT_lib_crea_and_rtrv_in_part(<part>, "<name>", made|found)".
HOST_API NCMCT_lib* NCMCT_lib_crea_and_rtrv_in_part(PART_part* part, const char* name, NCMCT** ncmct);

// How the parts of a setup are to be mounted on the machine, for the core's replacement of the setup.
struct NCMCT_setup_replace_s {
    int positioning;
    tag_t csys;                 // the mounting coordinate system
    std::vector<tag_t> parts;
    int layer;
    double matrix[16];          // the mounting transformation, row by row
};
// A new record: positioning 0, no coordinate system, no parts, layer -2, the identity matrix.
HOST_API NCMCT_setup_replace_s* NCMCT_setup_replace_create();
// Null, and a record that is not alive (freed already, or by the host reset), are left alone.
HOST_API void NCMCT_setup_replace_free(NCMCT_setup_replace_s* record);
// Test surface: records made and not freed yet (the host reset frees them).
HOST_API int HOST_setup_replace_live_count();

// The machine tool of the current setup, found through the CAM session: the root of its machine-tool
// description, null when the session or the setup has none. Present until a test says otherwise.
struct NCMCT_mct_root_s;
HOST_API NCMCT_mct_root_s* NCMCT_find_in_current_setup();
// Test surface, forgotten at the host reset: false gives none.
HOST_API void HOST_set_machine_tool_in_setup(bool present);
