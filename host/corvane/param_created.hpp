#pragma once
// What HOST_create_param does besides making the PARAM: a kind that makes what belongs to it together with it (the
// generic-motion operation its data) registers here.
#include "dostrel/host_export.hpp"

class PARAM;

namespace corvane {
// Called by HOST_create_param with each new PARAM of the class (at the slot, read when called) or a class derived
// from it. Registered at static initialisation.
HOST_API void OnParamCreated(const int* classId, void (*made)(PARAM*));
} // namespace corvane
