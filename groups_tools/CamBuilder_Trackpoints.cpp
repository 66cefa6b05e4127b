/*
 * Tells operations that a tracking point changed, and takes point names apart. The notification
 * climbs the references in two steps, from the point to operation data and from there to the
 * operation. The two name functions keep no state and need non-null text.
 */
#include "groups_tools/CamBuilder_Trackpoints.hpp"
#include "corvane/param.hpp"
#include "corvane/ncm.hpp"
#include "corvane/record_manager.hpp"

#include <algorithm>
#include <climits>
#include <cstring>

namespace VORN::CamBuilder {

namespace trackpoints {
constexpr int kPointItemOfOperations = 1061;
constexpr int kUpdateKind = 2;
} // namespace trackpoints

void NotifyTrackpointUsers(tag_t point)
{
    const int count = rm503(point, RM__record_type_count, RM__record_type_codes);
    for (int i = 0; i < count; ++i) {
        const tag_t user = rm407(point, RM__record_type_count, RM__record_type_codes, i);
        OM::Object* o = TAG_ask_pointer_of_tag(user);
        if (!o || !OM::IsSubClass(o->GetClassId(), OPR_data::ClassId) || static_cast<OPR_data*>(o)->ask_count() <= 0)
            continue;
        // Only the first referrer of the data, index 0, is considered as its operation.
        OM::Object* operation = TAG_ask_pointer_of_tag(rm407(user, RM__record_type_count, RM__record_type_codes, 0));
        if (operation && OM::IsSubClass(operation->GetClassId(), OPR::ClassId))
            static_cast<OPR*>(operation)->OprInsertToUpdateList(trackpoints::kUpdateKind,
                                                                trackpoints::kPointItemOfOperations, point);
    }
}

std::size_t TrackpointNameCut(const char* text, std::size_t max)
{
    std::size_t n = std::strlen(text);
    if (n <= max)
        return n;
    n = max;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to a first
    // byte: with a two-byte character at offsets 1 and 2, a max of 2 gives 1.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

int SplitTrackpointName(const char* name, std::size_t* baseLength)
{
    const char* last = std::strrchr(name, '_');
    const char* end = name + std::strlen(name);
    // all_of holds for an empty range, so a trailing "_" gives 0. "A_1_07" splits at its last "_"
    // into length 3 and number 7.
    if (!last || !std::all_of(last + 1, end, [](char c) { return c >= '0' && c <= '9'; })) {
        *baseLength = static_cast<std::size_t>(end - name);
        return -1;
    }
    // atoi's overflow is undefined: the number stops growing at INT_MAX.
    long long number = 0;
    for (const char* c = last + 1; c < end; ++c)
        number = std::min<long long>(number * 10 + (*c - '0'), INT_MAX);
    *baseLength = static_cast<std::size_t>(last - name);
    return static_cast<int>(number);
}

} // namespace VORN::CamBuilder
