/*
 * Edits the ordered list of a milling tool's tracking points, held here as tags of core objects.
 * InitCreate loads the tags from the PARAM through InitData. Create and Modify write a point's
 * name and values straight into the core object, while Delete and the moves change only the
 * builder's list, which CommitToImpl stores in the PARAM. Both writing calls first settle the name
 * through NameToGive, which falls back on GetUniqueName when IsNameUnique refuses the one given.
 */
#include "groups_tools/CamBuilder_MillingTrackpointBuilder.hpp"
#include "corvane/mill_trackpoint.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/user_name.hpp"
#include "groups_tools/CamBuilder_Trackpoints.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace milling_trackpoints {
constexpr int kPoints = 1060;
// A name has at most this many bytes; buffers of names hold one more.
constexpr std::size_t kNameMax = 32;

// The class is tested before the cast, so a tag that resolves to nothing or to another kind of
// object gives null instead of a wrongly typed pointer.
MILL_TRACKPOINT* PointOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), MILL_TRACKPOINT::ClassId) ? static_cast<MILL_TRACKPOINT*>(o) : nullptr;
}

// Answers null when the caller does not want this output, and the fill loop tests for that.
// Otherwise the array is stored in the caller's pointer too, and the caller owns it.
template <class T>
T* NewArray(T** out, int count)
{
    if (!out)
        return nullptr;
    *out = static_cast<T*>(SM_alloc(sizeof(T) * static_cast<std::size_t>(count)));
    return *out;
}
} // namespace milling_trackpoints

char* MillingTrackpointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillingTrackpointBuilder"); }

void MillingTrackpointBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "MillingTrackpointBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(param));
    // Has to precede InitData, which takes the PARAM from GetParamObject and not from an argument.
    CamCiBaseBuilder::InitCreate(param);
    InitData();
}

void MillingTrackpointBuilder::InitData()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillingTrackpointBuilder class received no PARAM object.");
    const int count = param->ask_array_length(milling_trackpoints::kPoints);
    // With no stored points the tags already in the builder stay as they are.
    if (count < 1)
        return;
    SetArrayLength(count);
    for (int i = 0; i < count; ++i)
        SetPointTag(i, PARAM_ask_tag_vla_nth(param, milling_trackpoints::kPoints, i));
}

bool MillingTrackpointBuilder::GetTrackpoint(tag_t tag, char* name, double* r1, double* r2, double* r3, int* i1,
                                             int* i2, int* i3, int* i4, int* i5) const
{
    const tag_t* tags = GetPointTags();
    // The tag must be in this builder's list before it is resolved, so an existing point of
    // another tool is refused as well.
    const MILL_TRACKPOINT* point =
        std::find(tags, tags + GetTrackpointNumber(), tag) == tags + GetTrackpointNumber() ? nullptr : milling_trackpoints::PointOf(tag);
    if (!point)
        return false;
    if (name) {
        const char* own = OM::UserObjectName::Get(point);
        // The cut keeps n to 32 at most, so the terminator lands no further than the 33rd byte of
        // the caller's buffer.
        const std::size_t n = TrackpointNameCut(own, milling_trackpoints::kNameMax);
        std::memcpy(name, own, n);
        name[n] = '\0';
    }
    double reals[3];
    int ints[5];
    point->ask_values(reals, ints);
    double* realOut[] = {r1, r2, r3};
    int* intOut[] = {i1, i2, i3, i4, i5};
    for (int k = 0; k < 3; ++k)
        if (realOut[k])
            *realOut[k] = reals[k];
    for (int k = 0; k < 5; ++k)
        if (intOut[k])
            *intOut[k] = ints[k];
    return true;
}

// A null name counts as an empty one. A name that passes is returned unchanged and the caller's
// buffer is not touched.
std::string MillingTrackpointBuilder::NameToGive(char* name, int index, int mode, bool* kept)
{
    const char* given = name ? name : "";
    *kept = IsNameUnique(given, index, mode) != 0;
    if (*kept)
        return given;
    // Room for the longest unique name, whatever the caller's name.
    std::vector<char> work(std::max(std::strlen(given), milling_trackpoints::kNameMax) + 1);
    std::strcpy(work.data(), given);
    GetUniqueName(work.data(), index, mode);
    // The replacement can be longer than the name it replaces, as when a taken "P" becomes "P_0",
    // so the buffer needs its full room whatever name it held.
    if (name)
        std::strcpy(name, work.data());
    return work.data();
}

bool MillingTrackpointBuilder::Create(int index, char* name, double r1, double r2, double r3, int i1, int i2, int i3,
                                      int i4, int i5)
{
    const int count = GetTrackpointNumber();
    // Tested before NameToGive, which may rewrite the caller's buffer, so a refused index leaves
    // the name alone.
    if (count > 0 && (index < 0 || index > count))
        return false;
    bool kept = false;
    // Any index before the first excludes no point from the name check; INT_MIN - 1 would overflow.
    const std::string given = NameToGive(name, index > 0 ? index - 1 : -1, 1, &kept);
    PARAM* param = GetParamObject();
    MILL_TRACKPOINT* point = MILL_TRACKPOINTFactory::object(param ? param->ask_object_tag() : NULL_TAG);
    if (!point)
        return false;
    OM::UserObjectName::Set(point, given.c_str());
    const double reals[3] = {r1, r2, r3};
    const int ints[5] = {i1, i2, i3, i4, i5};
    point->set_values(reals, ints);
    // The new tag is appended first and then moved into place. With 3 points and index 1 it is
    // written at 3 and moved to 1, and the old 1 and 2 become 2 and 3. An index equal to the count
    // needs no move.
    SetPointTag(count, point->GetObjectTag());
    if (index >= 0 && index < count)
        OM_reorder_elems(this, m_pointTagAttId, count, index);
    return true;
}

bool MillingTrackpointBuilder::Modify(int index, char* name, double r1, double r2, double r3, int i1, int i2, int i3,
                                      int i4, int i5, bool* nameKept)
{
    bool kept = false;
    // Mode 2 leaves the point at index out of the comparison, so a point can keep its own name.
    // This runs before the index test, so nameKept and the buffer may be set even when the call
    // returns false.
    const std::string given = NameToGive(name, index, 2, &kept);
    if (nameKept)
        *nameKept = kept;
    if (index < 0 || index >= GetTrackpointNumber())
        return false;
    const tag_t tag = m_pointTag[index];
    MILL_TRACKPOINT* point = milling_trackpoints::PointOf(tag);
    if (!point)
        return false;
    OM::UserObjectName::Set(point, given.c_str());
    const double reals[3] = {r1, r2, r3};
    const int ints[5] = {i1, i2, i3, i4, i5};
    point->set_values(reals, ints);
    NotifyUsers(tag);
    return true;
}

void MillingTrackpointBuilder::NotifyUsers(tag_t tag) { NotifyTrackpointUsers(tag); }

bool MillingTrackpointBuilder::Delete(int index)
{
    if (index < 0 || index >= GetTrackpointNumber())
        return false;
    OM_remove_elems(this, m_pointTagAttId, index, 1);
    return true;
}

bool MillingTrackpointBuilder::MoveUp(int index)
{
    // Index 0 is refused too, as it has no neighbour above.
    if (index <= 0 || index >= GetTrackpointNumber())
        return false;
    OM_reorder_elems(this, m_pointTagAttId, index, index - 1);
    return true;
}

bool MillingTrackpointBuilder::MoveDown(int index)
{
    // The last point has no neighbour below: of 3 points only 0 and 1 can move. An empty list
    // gives the bound -1 and refuses every index.
    if (index < 0 || index >= GetTrackpointNumber() - 1)
        return false;
    OM_reorder_elems(this, m_pointTagAttId, index, index + 1);
    return true;
}

int MillingTrackpointBuilder::GetAllTrackpoints(char*** names, double** r1, double** r2, double** r3, int** i1,
                                                int** i2, int** i3, int** i4, int** i5)
{
    const int count = GetTrackpointNumber();
    // The outputs are nulled before the count is tested, so the early return for an empty list
    // leaves no unset pointer with the caller.
    if (names)
        *names = nullptr;
    double** realOut[] = {r1, r2, r3};
    int** intOut[] = {i1, i2, i3, i4, i5};
    for (double** out : realOut)
        if (out)
            *out = nullptr;
    for (int** out : intOut)
        if (out)
            *out = nullptr;
    if (count <= 0)
        return count;
    char** nameArray = milling_trackpoints::NewArray(names, count);
    double* reals[3];
    int* ints[5];
    for (int k = 0; k < 3; ++k)
        reals[k] = milling_trackpoints::NewArray(realOut[k], count);
    for (int k = 0; k < 5; ++k)
        ints[k] = milling_trackpoints::NewArray(intOut[k], count);
    for (int i = 0; i < count; ++i) {
        // A point gone reads as an unnamed one of zeros.
        const MILL_TRACKPOINT* point = milling_trackpoints::PointOf(m_pointTag[i]);
        // Declared inside the loop so that a missing point reads as zeros and not as the values of
        // the point before it.
        double r[3] = {};
        int n[5] = {};
        if (point)
            point->ask_values(r, n);
        if (nameArray)
            nameArray[i] = SM_string_copy(point ? OM::UserObjectName::Get(point) : "");
        for (int k = 0; k < 3; ++k)
            if (reals[k])
                reals[k][i] = r[k];
        for (int k = 0; k < 5; ++k)
            if (ints[k])
                ints[k][i] = n[k];
    }
    return count;
}

// Live tags are gathered and stored first, then the dead ones leave the builder's own list. That
// last loop runs from the end down, since a removal shifts the later indexes. If the item does not
// apply to the tool, neither step happens.
void MillingTrackpointBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param || param->ask_status(milling_trackpoints::kPoints) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    // A point deleted from the core is no tracking point any more: its tag would dangle in the tool's list.
    std::vector<tag_t> live;
    live.reserve(static_cast<std::size_t>(GetTrackpointNumber()));
    for (int i = 0; i < GetTrackpointNumber(); ++i)
        if (TAG_ask_pointer_of_tag(m_pointTag[i]))
            live.push_back(m_pointTag[i]);
    const int count = static_cast<int>(live.size());
    // When both lists are empty the item is not written at all. When only the builder's is empty,
    // a count of 0 with a null array replaces the stored points.
    if (count > 0 || param->ask_array_length(milling_trackpoints::kPoints) > 0)
        param->set_tag_array(milling_trackpoints::kPoints, count, count > 0 ? live.data() : nullptr);
    // The builder answers the list as stored, as one made over the tool now would.
    for (int i = GetTrackpointNumber() - 1; i >= 0; --i)
        if (!TAG_ask_pointer_of_tag(m_pointTag[i]))
            OM_remove_elems(this, m_pointTagAttId, i, 1);
}

tag_t MillingTrackpointBuilder::GetPointTag(int index) const
{
    // The unsigned comparison covers both ends: -1 turns into a huge value and fails like an index
    // past the end.
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(m_pointTag.size()))
        OM::ThrowIndexOutOfRange(index, 0, m_pointTag.size() - 1);
    return m_pointTag[index];
}

void MillingTrackpointBuilder::SetPointTag(int index, tag_t tag)
{
    merrow::glue::SetTwoWayTagElement(this, m_pointTagAttId, index, tag);
}

void MillingTrackpointBuilder::SetArrayLength(int length) { merrow::glue::SetLength(this, m_pointTagAttId, length); }

int MillingTrackpointBuilder::IsNameUnique(const char* name, int index, int mode) const
{
    for (int i = 0; i < m_pointTag.size(); ++i) {
        // In any other mode index is ignored and every point is compared.
        if (mode == 2 && i == index)
            continue;
        if (std::strcmp(OM::UserObjectName::Get(TAG_ask_pointer_of_tag(m_pointTag[i])), name) == 0)
            return 0;
    }
    return 1;
}

// Cuts name in place as well as filling base: "P_7" returns 7 and leaves "P" in both. The caller's
// base must have room for the whole name, which is copied when there is no number to split off.
int MillingTrackpointBuilder::ParseName(char* name, char* base)
{
    std::size_t length = 0;
    const int number = SplitTrackpointName(name, &length);
    if (number < 0) {
        std::strcpy(base, name);
        return 0;
    }
    name[length] = '\0';
    std::strcpy(base, name);
    return number;
}

char* MillingTrackpointBuilder::GetUniqueName(char* name, int index, int mode)
{
    // Sized before ParseName shortens name, so the uncut name fits too.
    std::vector<char> base(std::strlen(name) + 1);
    // Counted as long long, so that counting on from a number near INT_MAX does not overflow.
    long long number = ParseName(name, base.data());
    // Each try ends in another number, so at most one try more than there are points.
    for (;; ++number) {
        const std::string suffix = "_" + std::to_string(number);
        // The base gives way to the suffix: beside "_9" it keeps at most 30 bytes, beside "_10" at
        // most 29, so the whole stays within 32. A taken "P_7" is tried again as itself, fails,
        // and goes on to "P_8".
        std::string candidate(base.data(), TrackpointNameCut(base.data(), milling_trackpoints::kNameMax - suffix.size()));
        candidate += suffix;
        if (IsNameUnique(candidate.c_str(), index, mode)) {
            std::strcpy(name, candidate.c_str());
            return name;
        }
    }
}

} // namespace VORN::CamBuilder
