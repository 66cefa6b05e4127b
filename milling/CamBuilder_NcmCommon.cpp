/*
 * Reads, checks and writes an operation's cutter compensation and tracking point items, and lists
 * the tracking point names of its tool. Tracking points are numbered alike throughout: 0 is the
 * contact point and k is the k-th point of the tool, which matches the position in the list
 * AskTrackingOptions returns. WriteCutcom turns that number into a tag and ReadTrackingPoint turns
 * the tag back into a number. A list from AskTrackingOptions is given back through
 * FreeTrackingOptions.
 */
#include "milling/CamBuilder_NcmCommon.hpp"
#include "corvane/cutter.hpp"
#include "corvane/items.hpp"
#include "dostrel/error.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "hambry/cmem.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kCutcomTypeItem = 230;
constexpr int kCutcomMinimumAngleItem = 231;
constexpr int kCutcomOutputPlaneItem = 235;
constexpr int kCutcomSuppressItem = 386;
constexpr int kCutcomOutputContactItem = 2401;
constexpr int kTrackingPointSwitchItem = 2402;
constexpr int kTrackingPointItem = 1061;
constexpr int kToolTrackingPointsItem = 1060;
constexpr const char* kContactPointOption = "Contact Point";

// The two types that compensate; the functions below treat every other value as off or refuse it.
bool CutcomCompensates(int type) { return type == 1 || type == 2; }

// The operation's tool; null for another object.
CUTTER* CutcomToolOf(PARAM* object)
{
    return object && OM::IsSubClass(object->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(object)->ask_cutter()
                                                                          : nullptr;
}

std::vector<tag_t> ToolTrackingPoints(const CUTTER* tool)
{
    int count = tool->ask_tag_array_count(kToolTrackingPointsItem);
    std::vector<tag_t> points(static_cast<std::size_t>(count));
    if (count)
        tool->ask_tag_array(kToolTrackingPointsItem, &count, points.data());
    // The second call may lower the count, so the vector is cut to what was really delivered.
    points.resize(static_cast<std::size_t>(count));
    return points;
}

// The list and its names both come from here, to match the release call in FreeTrackingOptions.
char* TrackingOptionBlock(std::size_t count, std::size_t size)
{
    return static_cast<char*>(CMEM_private_alloc_persistent(count, size, __LINE__, MERROW_FILE));
}
} // namespace

void NCM_set_local_int(PARAM* object, int index, int value)
{
    if (!object)
        return;
    // The -1 makes the next write a change even if the value equals the inherited one: inherited 1
    // and value 1 gives -1, then 1.
    if (object->is_inherited(index))
        object->set_int(index, -1);
    object->set_int(index, value);
}

namespace ncm {

int ReadCutcomType(const PARAM* operation)
{
    // Other stored values read as 0: a 3 comes back as 0, a 2 as 2.
    int type = operation->ask_int(kCutcomTypeItem);
    return CutcomCompensates(type) ? type : 0;
}

int ReadTrackingPoint(PARAM* object)
{
    if (object->ask_int(kTrackingPointSwitchItem) != 1)
        return 0;
    CUTTER* tool = CutcomToolOf(object);
    if (!tool || CUTTER_ask_tracking_point_num(tool) <= 0)
        return 0;
    // An operation without a tracking point of its own follows one that is not the tool's.
    tag_t point = object->ask_tag_array_count(kTrackingPointItem) > 0
                      ? PARAM_ask_tag_vla_nth(object, kTrackingPointItem, 0)
                      : NULL_TAG;
    std::vector<tag_t> points = ToolTrackingPoints(tool);
    auto at = std::find(points.begin(), points.end(), point);
    // With tool points A, B, C, an own point B gives 2; a point not among them gives 1, the tool's
    // first.
    return at == points.end() ? 1 : static_cast<int>(at - points.begin()) + 1;
}

int ValidateCutcom(int type, InheritableToolDepBuilder* minimumMove)
{
    // The minimum move counts only for a compensating type and may be null. Whatever code its own
    // check returns, the result is 3875291.
    if (CutcomCompensates(type))
        return minimumMove && minimumMove->ValidatePositive() ? 3875291 : 0;
    return type == 0 ? 0 : 3875290;
}

void WriteCutcom(PARAM* operation, const CutcomValues& values, InheritableToolDepBuilder* minimumMove)
{
    if (CutcomCompensates(values.type)) {
        operation->set_int(kCutcomTypeItem, values.type);
        if (minimumMove)
            minimumMove->CommitTo();
        operation->set_real(kCutcomMinimumAngleItem, values.minimumAngle);
        operation->set_int(kCutcomOutputPlaneItem, values.outputPlane ? 1 : 0);
        operation->set_int(kCutcomSuppressItem, values.suppress ? 1 : 0);
    } else {
        // Only the type is written when compensation is off; the angle, output plane, suppress and
        // minimum move keep their stored values.
        operation->set_int(kCutcomTypeItem, 0);
    }
    operation->set_int(kCutcomOutputContactItem, values.outputContact ? 1 : 0);
    if (values.trackingPoint < 1) {
        operation->set_int(kTrackingPointSwitchItem, 0);
        return;
    }
    // Set before the tool is looked up, so the switch stays on even if no tag can be stored below.
    operation->set_int(kTrackingPointSwitchItem, 1);
    CUTTER* tool = CutcomToolOf(operation);
    if (!tool)
        return;
    // A tracking point beyond the tool's leaves the operation's as it is.
    std::vector<tag_t> points = ToolTrackingPoints(tool);
    if (values.trackingPoint > static_cast<int>(points.size()))
        return;
    // Numbers start at 1 and the vector at 0: tracking point 2 stores points[1].
    operation->set_tag_array(kTrackingPointItem, 1, &points[static_cast<std::size_t>(values.trackingPoint) - 1]);
}

// Finds the tag WriteCutcom would store and asks whether it may be stored, without writing it. The
// result is 0 wherever WriteCutcom would store no tag: number below 1, no tool, or number beyond
// the tool's points.
int CutcomTrackingPointRefusal(bool raise, PARAM* operation, int trackingPoint)
{
    CUTTER* tool = trackingPoint < 1 || !operation ? nullptr : CutcomToolOf(operation);
    if (!tool)
        return 0;
    std::vector<tag_t> points = ToolTrackingPoints(tool);
    if (trackingPoint > static_cast<int>(points.size()))
        return 0;
    const tag_t point = points[static_cast<std::size_t>(trackingPoint) - 1];
    return DeadTagRefusal(raise, DeadTagToStore(operation, kTrackingPointItem, point));
}

void AskTrackingOptions(PARAM* object, int* count, char*** names)
{
    if (!count || !names)
        return;
    CUTTER* tool = CutcomToolOf(object);
    const int points = tool ? std::max(CUTTER_ask_tracking_point_num(tool), 0) : 0;
    auto** list = reinterpret_cast<char**>(TrackingOptionBlock(static_cast<std::size_t>(points) + 1, sizeof(char*)));
    // There is one name more than the tool has points, so without a tool the list still holds the
    // contact point.
    for (int k = 0; k <= points; ++k)
        list[k] = TrackingOptionBlock(CUTTER_TRACKPOINT_NAME_BUFSIZE, 1);
    std::memcpy(list[0], kContactPointOption, std::strlen(kContactPointOption) + 1);
    if (points > 0) {
        std::vector<int> ids(static_cast<std::size_t>(points));
        std::vector<double> values(static_cast<std::size_t>(points));
        // The names go in from the second place on, behind the contact point. Ids and values are
        // not wanted, so both value outputs share one buffer.
        CUTTER_ask_mill_trackpoint_data(tool, ids.data(), list + 1, values.data(), values.data());
    }
    *count = points + 1;
    *names = list;
}

void FreeTrackingOptions(int* count, char*** names)
{
    if (names && *names) {
        // The count must be the one AskTrackingOptions gave, as it says how many names are
        // released before the list itself. Pointer and count are then cleared, so a second call
        // finds nothing to free.
        for (int k = 0; count && k < *count; ++k)
            if ((*names)[k])
                CMEM_private_delete_object((*names)[k], __LINE__, MERROW_FILE);
        CMEM_private_delete_object(*names, __LINE__, MERROW_FILE);
        *names = nullptr;
    }
    if (count)
        *count = 0;
}

} // namespace ncm

} // namespace VORN::CamBuilder
