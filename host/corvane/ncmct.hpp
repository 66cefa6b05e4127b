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

// The machine tool of the current setup, found through the CAM session: the root of its machine-tool
// description, null when the session or the setup has none. Present until a test says otherwise.
struct NCMCT_mct_root_s;
HOST_API NCMCT_mct_root_s* NCMCT_find_in_current_setup();
// Test surface, forgotten at the host reset: false gives none.
HOST_API void HOST_set_machine_tool_in_setup(bool present);
