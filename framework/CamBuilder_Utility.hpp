#pragma once
#include "corvane/sgrid.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Export.hpp"

class PARAM;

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

// What writing a value of the type into the item would raise (1630001 for an index that names no item, 1630002 for
// an item of another type), raised when `raise` is set; 0 without an object or an index, or when it can write.
MERROW_API int ItemWriteRefusal(bool raise, const PARAM* object, int index, int type);
// The same for an item written only while it applies: one of another type that does not apply refuses nothing.
MERROW_API int ApplyingItemWriteRefusal(bool raise, const PARAM* object, int index, int type);

// A tag a commit would store into the item (a tag or a list of tags) that names no object, unless the item holds it
// already: an undo or a deletion may leave such a tag, which goes back as it is. Answers that tag, else none.
MERROW_API tag_t DeadTagToStore(const PARAM* object, int index, tag_t tag);
// 580105 for such a tag, raised with the host's text when `raise` is set; 0 for none.
MERROW_API int DeadTagRefusal(bool raise, tag_t dead);
// The tag when it names no live object (an object handed over and deleted since), else none.
inline tag_t GoneTag(tag_t tag) { return tag != NULL_TAG && !TAG_ask_pointer_of_tag(tag) ? tag : NULL_TAG; }

} // namespace VORN::CamBuilder

// Turns a cut-direction choice (1 to 8) of a drive-surface area into the two grid directions, reorders the
// grid list and remaps the six surface fractions and the stepover side; only when *mode is 3.
MERROW_API void CAM_BUILDER_set_cut_dir(int cutDirection, RING_header_s** gridList, int* side, double* fractions,
                                        int*, double* const, CUT_DIRECTION_t* firstDirection,
                                        CUT_DIRECTION_t* secondDirection, int* mode);
