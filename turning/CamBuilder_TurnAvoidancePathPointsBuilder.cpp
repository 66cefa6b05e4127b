/*
 * Edits the points of an approach or departure path as parallel lists: a component that holds the
 * points, and twelve arrays with one entry for each point. The path type picks one of two sets of
 * items; InitData reads that set, the list methods insert, change, delete and move entries, and
 * CommitToImpl writes the lists back. A table ties each array to its items and its member, so most
 * work is a loop over the table, with the points handled apart. The number of points is an
 * attribute of its own and must follow each change of length.
 */
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/operations.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_MultipleSmartPointComps.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kTappMcsItem = 59;
constexpr int kTappCscItem = 64;

// The items of each path type: 0 approach, 1 departure.
struct TappPathItems {
    int count;
    int csMode;
    int points;
};
constexpr TappPathItems kTappPaths[2] = {{2527, 2526, 2530}, {2538, 2537, 2541}};

// Marked noreturn, so that code after a null check may rely on the PARAM. The caller passes its
// own line, so the error names the check that failed and not this helper.
[[noreturn]] void TappRaiseNoParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "TurnAvoidancePathPointsBuilder class received no PARAM object.");
}

// The overloads let the templates and the accessor macro below store an element by its type alone.
// They need tag_t to be a type distinct from int, or two of them would be the same function.
void TappStoreElement(OM::Object* self, const OM::AttributeId& att, int index, int value)
{
    merrow::glue::SetIntElement(self, att, index, value);
}
void TappStoreElement(OM::Object* self, const OM::AttributeId& att, int index, double value)
{
    merrow::glue::SetRealElement(self, att, index, value);
}
// Event paths are two-way references.
void TappStoreElement(OM::Object* self, const OM::AttributeId& att, int index, tag_t value)
{
    merrow::glue::SetTwoWayTagElement(self, att, index, value);
}

// Reads an element with a range check: a bad index throws through the object model instead of
// reading past the array.
template <class T>
T TappElement(const OM::Vla<T>& values, int index)
{
    if (index < 0 || index >= values.size())
        OM::VariableObject::ThrowIndexOutOfRange(&values, index);
    return values[index];
}

// The first min(item length, count) entries of the item into the attribute array, which already holds count.
template <Kind K, class T>
void TappRead(OM::Object* self, const OM::AttributeId& att, const PARAM& param, int item, int count)
{
    // An empty item leaves the array as it was sized, with the values it already has.
    const int length = param.ask_array_length(item);
    if (length <= 0)
        return;
    // With an item length of 5 and a count of 3, three entries are read. With a length of 2 and a
    // count of 3, two are read and the third entry keeps its value. The outer max turns a negative
    // count into 0.
    const int wanted = std::max(std::min(length, count), 0);
    // Holds at least one element, so that data() gives a real address even when nothing is wanted.
    std::vector<T> buffer(static_cast<std::size_t>(std::max(wanted, 1)));
    TurnItem::AskArray<K>(param, item, wanted, buffer.data());
    for (int i = 0; i < wanted; ++i)
        TappStoreElement(self, att, i, buffer[static_cast<std::size_t>(i)]);
}

// Exactly count entries: the array's first ones, then zeros.
template <Kind K, class T>
void TappWrite(PARAM& param, int item, int count, const OM::Vla<T>& values)
{
    // The count must not be negative here, since the cast would make it huge; CommitToImpl tests
    // the range first. With a count of 4 and the values 7 and 8, the item gets 7, 8, 0, 0.
    std::vector<T> buffer(static_cast<std::size_t>(count), T{});
    const int kept = std::min(count, values.size());
    for (int i = 0; i < kept; ++i)
        buffer[static_cast<std::size_t>(i)] = values[i];
    TurnItem::PutArray<K>(param, item, count, buffer.data());
}
} // namespace

// One array of the path and its items; exactly one of the members is set.
struct TurnAvoidancePathPointsBuilder::PathArray {
    // Indexed by the path type: the approach item first, then the departure item.
    int item[2];
    const OM::AttributeId* att;
    // The pointer that is set also tells the value type. ReadArray and WriteArray test ints, then
    // reals, and take anything else as tags, so an entry with none set would be used through a
    // null member pointer.
    OM::Vla<int> TurnAvoidancePathPointsBuilder::*ints;
    OM::Vla<double> TurnAvoidancePathPointsBuilder::*reals;
    OM::Vla<tag_t> TurnAvoidancePathPointsBuilder::*tags;
};

// In the order of the items: the status and method arrays, then the ten after the points.
const TurnAvoidancePathPointsBuilder::PathArray* TurnAvoidancePathPointsBuilder::PathArrays()
{
    using B = TurnAvoidancePathPointsBuilder;
    // The positions count. Entries 0 and 1 are handled before the points and the rest after them,
    // and SetListData picks out entry 1 as the methods. A new array belongs behind these two, with
    // kPathArrayCount raised to match.
    static const PathArray arrays[kPathArrayCount] = {
        {{2528, 2539}, &m_avoidancePathFlagsAttId, &B::m_avoidancePathFlags, nullptr, nullptr},
        {{2529, 2540}, &m_avoidancePathMethodsAttId, &B::m_avoidancePathMethods, nullptr, nullptr},
        {{2531, 2542}, &m_avoidancePathFeedrateModesAttId, &B::m_avoidancePathFeedrateModes, nullptr, nullptr},
        {{2532, 2543}, &m_avoidancePathCustomFeedratesAttId, nullptr, &B::m_avoidancePathCustomFeedrates, nullptr},
        {{2533, 2544}, &m_avoidancePathCustomFeedrateUnitsAttId, &B::m_avoidancePathCustomFeedrateUnits, nullptr,
         nullptr},
        {{2750, 2754}, &m_avoidancePathStartEventsFlagsAttId, &B::m_avoidancePathStartEventsFlags, nullptr, nullptr},
        {{2751, 2755}, &m_avoidancePathStartEventsPathsAttId, nullptr, nullptr, &B::m_avoidancePathStartEventsPaths},
        {{2752, 2756}, &m_avoidancePathEndEventsFlagsAttId, &B::m_avoidancePathEndEventsFlags, nullptr, nullptr},
        {{2753, 2757}, &m_avoidancePathEndEventsPathsAttId, nullptr, nullptr, &B::m_avoidancePathEndEventsPaths},
        {{2534, 2545}, &m_avoidancePathAAxisFlagsAttId, &B::m_avoidancePathAAxisFlags, nullptr, nullptr},
        {{2535, 2546}, &m_avoidancePathBAxisFlagsAttId, &B::m_avoidancePathBAxisFlags, nullptr, nullptr},
        {{2536, 2547}, &m_avoidancePathBAxisAnglesAttId, nullptr, &B::m_avoidancePathBAxisAngles, nullptr},
    };
    return arrays;
}

void TurnAvoidancePathPointsBuilder::ReadArray(const PathArray& array, const PARAM& param, int item, int count)
{
    if (array.ints)
        TappRead<Kind::Int, int>(this, *array.att, param, item, count);
    else if (array.reals)
        TappRead<Kind::Real, double>(this, *array.att, param, item, count);
    else
        TappRead<Kind::Tag, tag_t>(this, *array.att, param, item, count);
}

void TurnAvoidancePathPointsBuilder::WriteArray(const PathArray& array, PARAM& param, int item, int count) const
{
    if (array.ints)
        TappWrite<Kind::Int>(param, item, count, this->*array.ints);
    else if (array.reals)
        TappWrite<Kind::Real>(param, item, count, this->*array.reals);
    else
        TappWrite<Kind::Tag>(param, item, count, this->*array.tags);
}

void TurnAvoidancePathPointsBuilder::InitCreate(PARAM* param, int pathType)
{
    if (!param)
        TappRaiseNoParam(__LINE__);
    // The base class goes first, because InitData takes the PARAM from GetParamObject and not as
    // an argument.
    CamCiBaseBuilder::InitCreate(param);
    InitData(pathType);
}

char* TurnAvoidancePathPointsBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnAvoidancePathPointsBuilder");
}

// Loads the attributes from the PARAM for one path type. It does not need a fresh object: the
// arrays are sized again, and ReadPoints turns an existing point component to the new item.
void TurnAvoidancePathPointsBuilder::InitData(int pathType)
{
    PARAM* param = GetParamObject();
    if (!param)
        TappRaiseNoParam(__LINE__);
    SetAvoidancePathDialogMode(pathType);
    merrow::glue::Store(this, m_mcsTag, param->ask_tag(kTappMcsItem));
    const int csc = param->ask_int(kTappCscItem);
    // Values 0 and 1 are kept and any other becomes 2, so a stored 5 is held as 2.
    merrow::glue::Store(this, m_cscType, csc == 0 || csc == 1 ? csc : 2);
    // Another path type has no items in the tables. Its lists stay as they are, and the same test
    // makes the commit write nothing for it.
    if (pathType != 0 && pathType != 1)
        return;
    const TappPathItems& items = kTappPaths[pathType];
    const PathArray* arrays = PathArrays();
    auto readCount = [&] {
        TurnItem::ReadIf<Kind::Int>(*this, *param, items.count, [&](int n) { SetAvoidancePathNoOfPoints(n); });
    };
    // Reads the arrays from first up to, but not including, last. An item that does not apply is
    // passed over, and its array keeps the length it was given.
    auto readArrays = [&](int first, int last) {
        for (int k = first; k < last; ++k)
            if (TurnItem::Applies(*this, arrays[k].item[pathType]))
                ReadArray(arrays[k], *param, arrays[k].item[pathType], m_avoidancePathNoOfPoints);
    };
    // The approach loads its points before the count, so SetArraysLength finds the component and
    // sizes it with the arrays. On the first call for a departure there is no component yet, so
    // its points are sized separately further down.
    if (pathType == 0) {
        ReadPoints(*param, items.points);
        readCount();
        SetArraysLength(m_avoidancePathNoOfPoints);
    } else {
        readCount();
        SetArraysLength(m_avoidancePathNoOfPoints);
    }
    // Any mode other than 0 is held as 1, and the commit folds it the same way.
    TurnItem::ReadIf<Kind::Int>(*this, *param, items.csMode,
                                [&](int mode) { merrow::glue::Store(this, m_avoidancePathCsMode, mode != 0 ? 1 : 0); });
    if (pathType == 0) {
        readArrays(0, kPathArrayCount);
        return;
    }
    // The departure reads its items in the order in which the commit writes them: two arrays, the
    // points, then the other ten.
    readArrays(0, 2);
    ReadPoints(*param, items.points);
    // Made after the arrays were sized, the departure points are sized to the same count: the lists stay
    // parallel whatever number of points the item holds.
    SetAvoidancePathPointsCount(m_avoidancePathNoOfPoints);
    readArrays(2, kPathArrayCount);
}

// Turns an existing component to the item and reloads it, or makes one on first use. When the item
// does not apply nothing happens, so the component can stay null; the point accessors allow for
// that.
void TurnAvoidancePathPointsBuilder::ReadPoints(PARAM& param, int index)
{
    if (!TurnItem::Applies(*this, index))
        return;
    if (MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder()) {
        points->SetObjectIndex(index);
        points->UpdateData();
    } else {
        SetPointsBuilder(MultipleSmartPointCompsFactory::Create(&param, index));
    }
}

// Sizes the points and all twelve arrays together, which keeps the lists parallel. It leaves the
// number of points attribute alone, so a caller that changes the length must set that as well.
void TurnAvoidancePathPointsBuilder::SetArraysLength(int count)
{
    SetAvoidancePathPointsCount(count);
    const PathArray* arrays = PathArrays();
    for (int k = 0; k < kPathArrayCount; ++k)
        merrow::glue::SetLength(this, *arrays[k].att, count);
}

namespace {
constexpr int kTappCountOutOfRange = 3775390;

// What the commit refuses before its first write.
bool TappCountOutOfRange(int pathType, int count)
{
    // Both 0 and OM::MaxArrayLength are accepted, while -1 is not. Other path types pass with any
    // count, since the commit writes nothing for them.
    return (pathType == 0 || pathType == 1) && (count < 0 || count > OM::MaxArrayLength);
}
} // namespace

int TurnAvoidancePathPointsBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    const int pathType = m_avoidancePathDialogMode;
    // CommitToImpl throws over the same bounds; here they give a code, so that the user learns of
    // it before the commit.
    if (TappCountOutOfRange(pathType, m_avoidancePathNoOfPoints))
        return kTappCountOutOfRange;
    // The points are committed amid the arrays: an item they cannot go into must stop the commit first.
    if ((pathType == 0 || pathType == 1) && TurnItem::Applies(*this, kTappPaths[pathType].points))
        if (int code = TurnAvoidanceComponentItemError(GetAvoidancePathPointsBuilder()))
            return code;
    return CommitRefusal();
}

// Searches the event paths, the only tag arrays in the table, for a tag that can no longer be
// stored, and stops at the first. Arrays whose item does not apply are passed over, as the commit
// does not write them.
int TurnAvoidancePathPointsBuilder::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    const int pathType = m_avoidancePathDialogMode;
    if (!param || (pathType != 0 && pathType != 1))
        return 0;
    const PathArray* arrays = PathArrays();
    for (int k = 0; k < kPathArrayCount; ++k) {
        const PathArray& array = arrays[k];
        const int item = array.item[pathType];
        if (!array.tags || !TurnItem::Applies(*this, item))
            continue;
        const OM::Vla<tag_t>& tags = this->*array.tags;
        // Only the entries the commit would write are tested: of 5 tags with 3 points, the first
        // 3. A negative count tests none.
        for (int i = 0; i < std::min(tags.size(), m_avoidancePathNoOfPoints); ++i)
            if (const tag_t dead = DeadTagToStore(param, item, tags[i]))
                return DeadTagRefusal(raise, dead);
    }
    return 0;
}

// Writes the lists into the items of the current path type. Each array goes out with exactly the
// number of points, cut or filled with zeros if its own length differs.
void TurnAvoidancePathPointsBuilder::CommitToImpl()
{
    // Kept in a named variable so that the returned object lives until the commit ends; without a
    // name it would be destroyed before the first write.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    const int pathType = m_avoidancePathDialogMode;
    if (!param || (pathType != 0 && pathType != 1))
        return;
    const int count = m_avoidancePathNoOfPoints;
    // Refused before the first write, so that a bad count leaves the items as they were.
    if (count < 0 || count > OM::MaxArrayLength)
        OM::ThrowIndexOutOfRange(count, 0, OM::MaxArrayLength);
    const TappPathItems& items = kTappPaths[pathType];
    const PathArray* arrays = PathArrays();
    auto writeArrays = [&](int first, int last) {
        for (int k = first; k < last; ++k)
            if (TurnItem::Applies(*this, arrays[k].item[pathType]))
                WriteArray(arrays[k], *param, arrays[k].item[pathType], count);
    };
    TurnItem::WriteIf<Kind::Int>(*this, *param, items.count, count);
    TurnItem::WriteIf<Kind::Int>(*this, *param, items.csMode, m_avoidancePathCsMode != 0 ? 1 : 0);
    writeArrays(0, 2);
    // The points go between the second and third array. The component is given this builder's skip
    // flag, so it follows the same choice about validation.
    if (TurnItem::Applies(*this, items.points))
        CommitIfAny(GetAvoidancePathPointsBuilder(), CanSkipValidationOnCommit());
    writeArrays(2, kPathArrayCount);
}

// Takes the length from the point component, not from the number of points attribute. The list
// methods check their indexes against this value, so an array that is shorter than the points
// would get past those checks. The comparison of the lists runs only at a checking level above 0.
int TurnAvoidancePathPointsBuilder::GetListLength()
{
    if (MACH__checking_level > 0)
        ReportUnparallel();
    return GetAvoidancePathPointsCount();
}

void TurnAvoidancePathPointsBuilder::ReportUnparallel()
{
    const struct {
        const char* name;
        int count;
    } lists[] = {
        {"Flags", GetAvoidancePathFlagsCount()},
        {"Methods", GetAvoidancePathMethodsCount()},
        {"Points", GetAvoidancePathPointsCount()},
        {"FeedrateModes", GetAvoidancePathFeedrateModesCount()},
        {"CustomFeedrates", GetAvoidancePathCustomFeedratesCount()},
        {"CustomFeedrateUnits", GetAvoidancePathCustomFeedrateUnitsCount()},
        {"StartEventsFlags", GetAvoidancePathStartEventsFlagsCount()},
        {"StartEventsPaths", GetAvoidancePathStartEventsPathsCount()},
        {"EndEventsFlags", GetAvoidancePathEndEventsFlagsCount()},
        {"EndEventsPaths", GetAvoidancePathEndEventsPathsCount()},
        {"AAxisFlags", GetAvoidancePathAAxisFlagsCount()},
        {"BAxisFlags", GetAvoidancePathBAxisFlagsCount()},
        {"BAxisAngles", GetAvoidancePathBAxisAnglesCount()},
    };
    // Comparing neighbours is enough: if each list is as long as the one before it, all are equal.
    // A mismatch is named by the two lists between which the count changes.
    for (std::size_t k = 1; k < std::size(lists); ++k)
        if (lists[k - 1].count != lists[k].count)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "GetAvoidancePath%sCount() == GetAvoidancePath%sCount()",
                                   lists[k - 1].name, lists[k].name);
}

// Copies one entry into the outputs the caller gave; a null output is skipped. With an index
// outside the list nothing is written, and in an empty list that holds for every index.
bool TurnAvoidancePathPointsBuilder::GetListData(int index, tag_t* point, motion_types* method,
                                                 feedrate_modes_types* feedrateMode, double* customFeedrate,
                                                 custom_feedrate_unit_types* unit, point_status* status,
                                                 int* startEventsFlag, tag_t* startEventsPath, int* endEventsFlag,
                                                 tag_t* endEventsPath)
{
    if (index < 0 || index > GetListLength() - 1)
        return false;
    if (point)
        *point = GetAvoidancePathPointsElement(index);
    if (method)
        *method = GetAvoidancePathMethodsElement(index);
    if (feedrateMode)
        *feedrateMode = GetAvoidancePathFeedrateModesElement(index);
    if (customFeedrate)
        *customFeedrate = GetAvoidancePathCustomFeedratesElement(index);
    if (unit)
        *unit = GetAvoidancePathCustomFeedrateUnitsElement(index);
    if (status)
        *status = GetAvoidancePathFlagsElement(index);
    if (startEventsFlag)
        *startEventsFlag = GetAvoidancePathStartEventsFlagsElement(index);
    if (startEventsPath)
        *startEventsPath = GetAvoidancePathStartEventsPathsElement(index);
    if (endEventsFlag)
        *endEventsFlag = GetAvoidancePathEndEventsFlagsElement(index);
    if (endEventsPath)
        *endEventsPath = GetAvoidancePathEndEventsPathsElement(index);
    // True only when all five main outputs, from the point to the unit, were asked for. A caller
    // that wants fewer gets false although its outputs have been filled.
    return point && method && feedrateMode && customFeedrate && unit;
}

// Inserts an entry behind the index after; -1 puts it first. The lists grow by one at the end, the
// new last entry is brought into place, and then it is filled. With three entries and after 0,
// entry 3 moves to 1 and the old entries 1 and 2 become 2 and 3.
bool TurnAvoidancePathPointsBuilder::SetListData(int after, tag_t point, motion_types method,
                                                 feedrate_modes_types feedrateMode, double customFeedrate,
                                                 custom_feedrate_unit_types unit, point_status status,
                                                 int startEventsFlag, tag_t startEventsPath, int endEventsFlag,
                                                 tag_t endEventsPath)
{
    const int length = GetListLength();
    if (after < -1 || after > length - 1)
        return false;
    // The length was read before the lists grow, so from here on it is also the index of the new
    // last entry.
    SetArraysLength(length + 1);
    SetAvoidancePathNoOfPoints(length + 1);
    // When the entry is appended, this equals the old length and nothing has to move.
    const int at = after + 1;
    // Methods move through their accessors, so each is coded again.
    for (int k = length; k > at; --k)
        SetAvoidancePathMethodsElement(k, GetAvoidancePathMethodsElement(k - 1));
    // The others rotate the new last entry into place: a point moved by storing it one place up would first be
    // dropped from where it was, and a copy made here dropped is given up while the list still holds it.
    if (at < length) {
        if (MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder())
            points->Move(length, at);
        const PathArray* arrays = PathArrays();
        // Entry 1 of the table is the methods array. The loop above has already shifted it, and
        // rotating it as well would put the methods out of step with the points.
        for (int k = 0; k < kPathArrayCount; ++k)
            if (k != 1)
                OM_reorder_elems(this, *arrays[k].att, length, at);
    }
    SetAvoidancePathPointsElement(at, point);
    SetAvoidancePathMethodsElement(at, method);
    SetAvoidancePathFeedrateModesElement(at, feedrateMode);
    SetAvoidancePathCustomFeedratesElement(at, customFeedrate);
    SetAvoidancePathCustomFeedrateUnitsElement(at, unit);
    SetAvoidancePathFlagsElement(at, status);
    SetAvoidancePathStartEventsFlagsElement(at, startEventsFlag);
    SetAvoidancePathStartEventsPathsElement(at, startEventsPath);
    SetAvoidancePathEndEventsFlagsElement(at, endEventsFlag);
    SetAvoidancePathEndEventsPathsElement(at, endEventsPath);
    // The axis fields are not among the arguments, so a new entry starts with both flags and the
    // angle at 0.
    SetAvoidancePathAAxisFlagsElement(at, 0);
    SetAvoidancePathBAxisFlagsElement(at, 0);
    SetAvoidancePathBAxisAnglesElement(at, 0.0);
    return true;
}

// Overwrites one entry in place and leaves the lengths alone. The axis flags and the angle keep
// their values, whereas SetListData sets them to 0.
bool TurnAvoidancePathPointsBuilder::UpdateListData(int index, tag_t point, motion_types method,
                                                    feedrate_modes_types feedrateMode, double customFeedrate,
                                                    custom_feedrate_unit_types unit, point_status status,
                                                    int startEventsFlag, tag_t startEventsPath, int endEventsFlag,
                                                    tag_t endEventsPath)
{
    if (index < 0 || index > GetListLength() - 1)
        return false;
    SetAvoidancePathPointsElement(index, point);
    SetAvoidancePathMethodsElement(index, method);
    SetAvoidancePathFeedrateModesElement(index, feedrateMode);
    SetAvoidancePathCustomFeedratesElement(index, customFeedrate);
    SetAvoidancePathCustomFeedrateUnitsElement(index, unit);
    SetAvoidancePathFlagsElement(index, status);
    SetAvoidancePathStartEventsFlagsElement(index, startEventsFlag);
    SetAvoidancePathStartEventsPathsElement(index, startEventsPath);
    SetAvoidancePathEndEventsFlagsElement(index, endEventsFlag);
    SetAvoidancePathEndEventsPathsElement(index, endEventsPath);
    return true;
}

// Removes one entry from the points and from all twelve arrays. The index is checked only against
// the point component, so the arrays have to be parallel with it beforehand.
bool TurnAvoidancePathPointsBuilder::DeleteListData(int index)
{
    const int length = GetListLength();
    if (index < 0 || index > length - 1)
        return false;
    // The count has to shrink with the lists: the commit writes this many entries, and an old
    // count would add one of zeros at the end of each array.
    SetAvoidancePathNoOfPoints(length - 1);
    const PathArray* arrays = PathArrays();
    OM_remove_elems(this, *arrays[0].att, index, 1);
    OM_remove_elems(this, *arrays[1].att, index, 1);
    if (MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder())
        points->Delete(index);
    for (int k = 2; k < kPathArrayCount; ++k)
        OM_remove_elems(this, *arrays[k].att, index, 1);
    return true;
}

// Entry 0 has nothing above it, so the lowest accepted index is 1.
bool TurnAvoidancePathPointsBuilder::MoveUpListData(int index)
{
    if (index < 1 || index > GetListLength() - 1)
        return false;
    MoveEntry(index, index - 1);
    return true;
}

// The last entry cannot move further down: with three entries the highest accepted index is 1.
bool TurnAvoidancePathPointsBuilder::MoveDownListData(int index)
{
    if (index < 0 || index > GetListLength() - 2)
        return false;
    MoveEntry(index, index + 1);
    return true;
}

// Moves one entry in all the lists, with the entries between shifting by one. It checks neither
// index; its callers do. The methods move here as stored values, which keep their meaning because
// the path type stays the same.
void TurnAvoidancePathPointsBuilder::MoveEntry(int from, int to)
{
    const PathArray* arrays = PathArrays();
    OM_reorder_elems(this, *arrays[0].att, from, to);
    OM_reorder_elems(this, *arrays[1].att, from, to);
    if (MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder())
        points->Move(from, to);
    for (int k = 2; k < kPathArrayCount; ++k)
        OM_reorder_elems(this, *arrays[k].att, from, to);
}

// Copies the whole list into the caller's arrays and returns its length. Each array must be null
// or have room for that many entries, so a first call with only null arrays can be used to learn
// the size.
int TurnAvoidancePathPointsBuilder::GetAllAvoidancePathPoints(tag_t* points, motion_types* methods,
                                                              feedrate_modes_types* feedrateModes,
                                                              double* customFeedrates,
                                                              custom_feedrate_unit_types* units,
                                                              point_status* statuses, int* startEventsFlags,
                                                              tag_t* startEventsPaths, int* endEventsFlags,
                                                              tag_t* endEventsPaths)
{
    const int length = GetListLength();
    // Keeps a null array null. Adding an index to it would give a pointer that GetListData takes
    // for a real output.
    auto at = [](auto* array, int i) { return array ? array + i : nullptr; };
    // The result of GetListData is ignored, because it is false whenever one of the main arrays
    // was not wanted.
    for (int i = 0; i < length; ++i)
        GetListData(i, at(points, i), at(methods, i), at(feedrateModes, i), at(customFeedrates, i), at(units, i),
                    at(statuses, i), at(startEventsFlags, i), at(startEventsPaths, i), at(endEventsFlags, i),
                    at(endEventsPaths, i));
    return length;
}

// Tells whether a departure method of 0 is kept as 0 instead of being turned into 1. The class ids
// are compared for equality, so a PARAM with any other id does not qualify.
bool TurnAvoidancePathPointsBuilder::KeepsDepartureZero() const
{
    const PARAM* param = GetParamObject();
    return param && (param->GetClassId() == TFOPR::ClassId || param->GetClassId() == TROPR::ClassId);
}

// Turns a stored method into the shown one. For an approach, stored 0, 1 and 2 show as 1, 2 and 3,
// and anything else as 1. For a departure, 2 and 3 stay as they are, 0 stays only where
// KeepsDepartureZero allows it, and the rest show as 1.
TurnAvoidancePathPointsBuilder::motion_types TurnAvoidancePathPointsBuilder::GetAvoidancePathMethodsElement(
    int index) const
{
    const int stored = TappElement(m_avoidancePathMethods, index);
    int shown = 1;
    if (m_avoidancePathDialogMode == 0)
        shown = stored >= 0 && stored <= 2 ? stored + 1 : 1;
    else if (stored == 2 || stored == 3 || (stored == 0 && KeepsDepartureZero()))
        shown = stored;
    return static_cast<motion_types>(shown);
}

// The way back from the getter: for an approach, shown 2 and 3 are stored as 1 and 2 and anything
// else as 0; a departure stores 1 for what it does not know. Reading and setting a method can
// therefore change it: an approach value of 7 shows as 1 and is then stored as 0.
void TurnAvoidancePathPointsBuilder::SetAvoidancePathMethodsElement(int index, motion_types method)
{
    const int shown = method;
    int stored = 1;
    if (m_avoidancePathDialogMode == 0)
        stored = shown == 2 ? 1 : shown == 3 ? 2 : 0;
    else if (shown == 2 || shown == 3 || (shown == 0 && KeepsDepartureZero()))
        stored = shown;
    merrow::glue::SetIntElement(this, m_avoidancePathMethodsAttId, index, stored);
}

// Changes the length of this array alone; SetArraysLength is the way to resize all the lists
// together.
void TurnAvoidancePathPointsBuilder::SetAvoidancePathMethodsCount(int count)
{
    merrow::glue::SetLength(this, m_avoidancePathMethodsAttId, count);
}

// Gives null until ReadPoints has made the component, which does not happen when the points item
// does not apply.
MultipleSmartPointComps* TurnAvoidancePathPointsBuilder::GetAvoidancePathPointsBuilder() const
{
    return m_avoidancePathPoints.get();
}

void TurnAvoidancePathPointsBuilder::SetPointsBuilder(MultipleSmartPointComps* points)
{
    OM::SetReferencedObject(this, m_avoidancePathPointsAttId, points);
}

// Without a component there is no point, so the answer is NULL_TAG whatever the index is.
// Otherwise the index goes to the component unchecked.
tag_t TurnAvoidancePathPointsBuilder::GetAvoidancePathPointsElement(int index) const
{
    const MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder();
    return points ? points->GetObjectsElement(index) : NULL_TAG;
}

void TurnAvoidancePathPointsBuilder::SetAvoidancePathPointsElement(int index, tag_t point)
{
    if (MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder())
        points->SetObjectsElement(index, point);
}

// With no component the count is 0, so GetListLength gives 0 too and the list methods treat the
// list as empty.
int TurnAvoidancePathPointsBuilder::GetAvoidancePathPointsCount() const
{
    const MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder();
    return points ? points->GetObjectsCount() : 0;
}

void TurnAvoidancePathPointsBuilder::SetAvoidancePathPointsCount(int count)
{
    if (MultipleSmartPointComps* points = GetAvoidancePathPointsBuilder())
        points->ChangeObjectsCount(count);
}

// Makes the element getter, the element setter and the count setter of one array. The getter
// checks the index through TappElement and casts the stored value to the shown type; the setter
// casts to the stored type, which also picks the TappStoreElement overload.
#define MERROW_TAPP_DEFINE_ACCESSORS(Name, name, Shown, Stored)                                                      \
    Shown TurnAvoidancePathPointsBuilder::Get##Name##Element(int index) const                                        \
    {                                                                                                                \
        return static_cast<Shown>(TappElement(m_##name, index));                                                     \
    }                                                                                                                \
    void TurnAvoidancePathPointsBuilder::Set##Name##Element(int index, Shown value)                                  \
    {                                                                                                                \
        TappStoreElement(this, m_##name##AttId, index, static_cast<Stored>(value));                                  \
    }                                                                                                                \
    void TurnAvoidancePathPointsBuilder::Set##Name##Count(int count)                                                 \
    {                                                                                                                \
        merrow::glue::SetLength(this, m_##name##AttId, count);                                                       \
    }
// Applies the macro to the arrays that are listed with the class. The methods have handwritten
// accessors above instead, because their stored values differ from the shown ones and a plain cast
// would not do.
TurnAvoidancePathPointsBuilder_ARRAYS(MERROW_TAPP_DEFINE_ACCESSORS)
#undef MERROW_TAPP_DEFINE_ACCESSORS

} // namespace VORN::CamBuilder
