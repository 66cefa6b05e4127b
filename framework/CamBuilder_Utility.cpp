/*
 * Holds angle conversion, checks to make before an item of a PARAM is written, and the remapping
 * of a cut pattern to another direction. The checks share one convention: 0 or NULL_TAG means no
 * objection, and a raise flag, where there is one, chooses between throwing and returning the
 * error code. DeadTagToStore picks out a tag that names no object, and DeadTagRefusal turns such a
 * tag into the error.
 */
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_Glue.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

// The constants are the ones stored values were always converted with; computing them would shift results.
double Utility::ToDegrees(double value, void*, void*) { return value * 57.29577951308235; }

double Utility::ToRadians(double value, void*, void*) { return value * 0.01745329251994328; }

int ItemWriteRefusal(bool raise, const PARAM* object, int index, int type)
{
    if (!object || !index)
        return 0;
    param_index_att_s att;
    try {
        PARAM_ask_att_by_index(index, &att);
    } catch (const ERROR::Exception& e) {
        // Quiet mode answers just the unknown-item error with a code; other errors are thrown on
        // even when raise is false.
        if (raise || e.Number() != PARAM_ERROR_UNKNOWN_ITEM)
            throw;
        return PARAM_ERROR_UNKNOWN_ITEM;
    }
    if (att.type == type)
        return 0;
    if (raise)
        ERROR_raise(MERROW_FILE, __LINE__, PARAM_ERROR_WRONG_TYPE,
                    "Item %d (%s) cannot be written here: its type is %d.", index, att.name, att.type);
    return PARAM_ERROR_WRONG_TYPE;
}

int ApplyingItemWriteRefusal(bool raise, const PARAM* object, int index, int type)
{
    // Asked quietly first, so that a wrong type on an item that does not apply can be let through.
    // An unknown item stays refused, and its status is not asked because the code is compared
    // first. The second call repeats the check to raise or return as the caller wants.
    const int code = ItemWriteRefusal(false, object, index, type);
    if (!code || (code == PARAM_ERROR_WRONG_TYPE && object->ask_status(index) == PARAM_STATUS_NOT_APPLICABLE))
        return 0;
    return ItemWriteRefusal(raise, object, index, type);
}

tag_t DeadTagToStore(const PARAM* object, int index, tag_t tag)
{
    if (tag == NULL_TAG || TAG_ask_pointer_of_tag(tag) || !object)
        return NULL_TAG;
    if (object->ask_status(index) == PARAM_STATUS_NOT_APPLICABLE)
        return NULL_TAG;
    param_index_att_s att;
    PARAM_ask_att_by_index(index, &att);
    // A dead tag the item already holds is no objection, so an unchanged value can be written
    // again. A single-tag item is compared directly, an array item is searched.
    if (att.type != PARAM_TYPE_TAG_ARRAY)
        return object->ask_tag(index) == tag ? NULL_TAG : tag;
    // Asked only for a tag that names no object: the list is read then alone.
    int count = object->ask_tag_array_count(index);
    std::vector<tag_t> held(static_cast<std::size_t>(std::max(count, 0)));
    if (count > 0)
        object->ask_tag_array(index, &count, held.data());
    held.resize(static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(held.size()))));
    return std::find(held.begin(), held.end(), tag) == held.end() ? tag : NULL_TAG;
}

int DeadTagRefusal(bool raise, tag_t dead)
{
    if (!dead)
        return 0;
    if (raise)
        OM::ThrowDeletedTagError(dead);
    return OM::ErrorBadReference;
}

} // namespace VORN::CamBuilder

void CAM_BUILDER_set_cut_dir(int cutDirection, RING_header_s** gridList, int* side, double* fractions, int*,
                             double* const, CUT_DIRECTION_t* firstDirection, CUT_DIRECTION_t* secondDirection,
                             int* mode)
{
    if (!mode || *mode != 3)
        return;
    static constexpr int kDirections[9][2] = {{0, 0}, {1, 3}, {3, 1}, {2, 3}, {3, 2},
                                              {1, 4}, {4, 1}, {2, 4}, {4, 2}};
    const bool known = cutDirection >= 1 && cutDirection <= 8;
    int d1 = known ? kDirections[cutDirection][0] : 0;
    int d2 = known ? kDirections[cutDirection][1] : 0;

    // Swaps 1 with 2 and 3 with 4 for these directions; side 4 takes the last branch and becomes
    // 3.
    if (side && (cutDirection == 2 || cutDirection == 3 || cutDirection == 5 || cutDirection == 8))
        *side = *side == 1 ? 2 : *side == 3 ? 4 : *side - 1;

    if (fractions && known && cutDirection != 1) {
        const double a = fractions[0], b = fractions[1], c = fractions[2], d = fractions[3], e = fractions[4],
                     f = fractions[5];
        // First pair, last pair, step pair.
        double out[6];
        auto set = [&out](double f0, double f1, double l0, double l1, double s0, double s1) {
            const double v[6] = {f0, f1, l0, l1, s0, s1};
            for (int k = 0; k < 6; ++k)
                out[k] = v[k];
        };
        // A pair is mirrored as one minus each value with the two exchanged, which keeps the
        // smaller first: in direction 3, a first pair of 0.2 and 0.5 becomes 0.5 and 0.8.
        switch (cutDirection) {
        case 2:
            set(e, f, e, f, c, d);
            break;
        case 3:
            set(1 - b, 1 - a, 1 - d, 1 - c, e, f);
            break;
        case 4:
            set(e, f, e, f, 1 - d, 1 - c);
            break;
        case 5:
            set(c, d, a, b, 1 - f, 1 - e);
            break;
        case 6:
            set(1 - f, 1 - e, 1 - f, 1 - e, c, d);
            break;
        case 7:
            set(1 - d, 1 - c, 1 - b, 1 - a, 1 - f, 1 - e);
            break;
        default: // 8
            set(1 - f, 1 - e, 1 - f, 1 - e, 1 - d, 1 - c);
            break;
        }
        for (int k = 0; k < 6; ++k)
            fractions[k] = out[k];
    }

    // Reached for an unknown direction too, then with 0 and 0. Both values go by address and can
    // come back changed, so they are range-checked before the casts below.
    SGRID_rearrange_list(gridList, &d1, &d2);

    if (firstDirection && d1 >= 1 && d1 <= 4)
        *firstDirection = static_cast<CUT_DIRECTION_t>(d1);
    if (secondDirection && d2 >= 1 && d2 <= 4)
        *secondDirection = static_cast<CUT_DIRECTION_t>(d2);
}
