#pragma once
// The blade-feature record of a surface-contouring operation (SCOPR, corvane/operations.hpp) that machines a
// multi-blade part: the core rebuilds the parts of the feature whose changed flag is set.
#include "corvane/operations.hpp"

#include <cstddef>

namespace Cam {
struct HOST_API BladeFeature {
    unsigned char coreData[102]; // the core's own
    bool hubChanged;             // byte 102
    bool bladeChanged;           // byte 103
    bool bladeBlendChanged;      // byte 104
    bool shroudChanged;          // byte 105
};
static_assert(offsetof(BladeFeature, hubChanged) == 102 && offsetof(BladeFeature, shroudChanged) == 105);
} // namespace Cam

// The operation's record; null when it has none (a new operation). A PARAM that is none raises
// PARAM_ERROR_BAD_ARGUMENT (null) or PARAM_ERROR_BAD_CLASS.
HOST_API Cam::BladeFeature* SCOPR_ask_blade_feature_ptr(PARAM* param);

// Test surface: gives the operation a record with every byte 0 (kept until the reset), and answers it.
HOST_API Cam::BladeFeature* HOST_give_blade_feature(SCOPR* operation);
