#pragma once
// Object-manager stubs: objects that stand in for an object not loaded (of a part not loaded, or of a class whose
// library is missing). A stub answers to its tag but is not the object.
#include "dostrel/om.hpp"

namespace VORN::OM {
HOST_API extern int StubClassId; // "VORN::OM::Stub"
}

// Test surface: a new stub of the work part.
HOST_API tag_t HOST_create_stub();
