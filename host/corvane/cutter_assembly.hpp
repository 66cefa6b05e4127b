#pragma once
// The tool assembly as the part's attributes describe it: the adapter and normal axes, the tool offsets.
#include "dostrel/om.hpp"

// The direction the part's attribute of that title holds (its first three values), else the default: (1, 0, 0)
// for "ADAPTER_AXIS", (0, 0, 1) for any other title. True when the attribute gave it.
HOST_API bool CUTTER_AskAxisFromPartTag(tag_t part, const char* title, double axis[3]);
// Makes the adapter and normal axes a sound pair: each a unit vector, the normal made square to the adapter.
// A zero axis or two parallel ones give (1, 0, 0) and (0, 0, 1) instead; true when the given pair was sound.
HOST_API bool CUTTER_AssmCheckVectors(double adapter[3], double normal[3]);
// The first count (at most 3) tool offsets of the part's attributes: X, Y and Z from the first value of
// "CAM_TOOL_ATT_X(1)", "CAM_TOOL_ATT_Y(1)" and "CAM_TOOL_ATT_Z(1)", Z from "G4ATT_LQ(1)" when the Z one is
// missing, 0 for any other that is missing.
HOST_API void CUTTER_Assm_AskToolOffsetsFromPartAttributes(tag_t part, int count, double offsets[]);
