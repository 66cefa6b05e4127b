#pragma once
#include "corvane/sgrid.hpp"
#include "framework/CamBuilder_Export.hpp"

namespace VORN::CamBuilder {

// Angle converters for value builders over items stored in radians.
class MERROW_API Utility {
public:
    Utility() = delete;
    ~Utility() {}
    // Stored radians to degrees shown (a convert-from function).
    static double ToDegrees(double value, void*, void*);
    // Degrees shown to radians stored (a convert-to function).
    static double ToRadians(double value, void*, void*);
};

} // namespace VORN::CamBuilder

// Turns a cut-direction choice (1 to 8) of a drive-surface area into the two grid directions, reorders the
// grid list and remaps the six surface fractions and the stepover side; only when *mode is 3.
MERROW_API void CAM_BUILDER_set_cut_dir(int cutDirection, RING_header_s** gridList, int* side, double* fractions,
                                        int*, double* const, CUT_DIRECTION_t* firstDirection,
                                        CUT_DIRECTION_t* secondDirection, int* mode);
