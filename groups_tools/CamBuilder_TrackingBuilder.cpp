/*
 * Keeps an ordered list of point tags and translates between two descriptions of a point: the
 * caller's grid index, degrees and offsets as shown, and the stored number, radians and offsets of
 * the tool's workspace. InitData fills the list from the PARAM or makes one default point. Create
 * and Modify write the point objects straight away, while a changed list reaches the PARAM only in
 * CommitToImpl. GetTrackpoint, Modify and Delete refuse a tag that the list lacks. The first entry
 * matters most, since validation checks its radius.
 */
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/user_name.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_Trackpoints.hpp"
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"
#include "kelmora/part.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace tracking_points {
// Item numbers of the PARAM. The list is read from and written to kPoints; the other items are
// only read, for the default point and for the rule of the nose centre.
constexpr int kPoints = 1060;
constexpr int kXOffset = 1035;
constexpr int kYOffset = 1036;
constexpr int kAdjustRegister = 1040;
constexpr int kCutcomRegister = 1041;
constexpr int kInsertShape = 1110;
constexpr int kToolTrackpoint = 1117;
// A name has at most this many bytes; buffers of names hold one more.
constexpr std::size_t kNameMax = 32;
// The point numbers of the caller's indices: the points of a nose laid out as the rows of a 3 × 3 grid.
constexpr int kNumberOfIndex[9] = {2, 6, 1, 7, 9, 5, 3, 8, 4};
// The index of number 9, the centre of the nose.
constexpr int kCentreIndex = 4;
// Must stay equal to kNumberOfIndex[kCentreIndex]: NumberOf falls back on this number and
// ToolTpMapCutter2Uif on that index, and the two have to mean the same point.
constexpr int kCentreNumber = 9;
// Points store their angle in radians. Create and Modify multiply by this factor and GetTrackpoint
// by the next one, so 90 degrees is stored as about 1.5708 and read back as 90.
constexpr double kRadiansPerDegree = 0.017453292519943285;
constexpr double kDegreesPerRadian = 57.29577951308232;
// The first point of a tool of this type stays on the primary radius.
constexpr int kTypeWithPrimaryRadius = 3;
// Tools that track the centre of the nose whatever point is asked: type 5 with insert shape 1, type 4 of
// subtype 2.
constexpr int kCentreShapeType = 5;
constexpr int kCentreShape = 1;
constexpr int kCentreSubtypeType = 4;
constexpr int kCentreSubtype = 2;

CUTTER* CutterOf(PARAM* param) { return dynamic_cast<CUTTER*>(param); }

TURN_TRACKPOINT* PointOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    // The class check makes the static_cast valid: a tag that names no object, or one of another
    // class, gives null, which callers have to test for.
    return o && OM::IsSubClass(o->GetClassId(), TURN_TRACKPOINT::ClassId) ? static_cast<TURN_TRACKPOINT*>(o) : nullptr;
}

// An index outside the grid counts as its centre.
int NumberOf(int index) { return index >= 0 && index < 9 ? kNumberOfIndex[index] : kCentreNumber; }

// A PARAM that is no tool has no workspace of its own: nothing is mapped.
MTX3_s WorkspaceOf(PARAM* param)
{
    MTX3_s workspace = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (CUTTER* cutter = CutterOf(param))
        CUTTER_ask_tool_workspace(cutter, &workspace);
    return workspace;
}

// "R<radius>_P<point>_<adjust register>", radii counted from 1, within the name length.
std::string StandardName(int radiusId, int pointNumber, int adjustRegister)
{
    char text[64];
    // Radius id 0 with point 3 and register 5 gives "R1_P3_5". The addition is done in long long
    // so that the largest int does not overflow. Three long numbers fit the buffer but can pass 32
    // bytes, hence the cut below.
    std::snprintf(text, sizeof text, "R%lld_P%d_%d", radiusId + 1LL, pointNumber, adjustRegister);
    return std::string(text, TrackpointNameCut(text, kNameMax));
}
} // namespace tracking_points

// Returns a copy because the result is a writable char*, which a string literal must not be handed
// out as.
char* TrackingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TrackingBuilder"); }

void TrackingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "TrackingBuilder class received no PARAM object.");
    // The builder is set up in the part that owns the PARAM, which is why the null test stands
    // before it. InitData comes last because it takes the PARAM from GetParamObject and not as an
    // argument.
    init_object(PART_ask_part_of_object_p(param));
    CamCiBaseBuilder::InitCreate(param);
    InitData();
}

void TrackingBuilder::InitData()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TrackingBuilder class received no PARAM object.");
    const int count = param->ask_array_length(tracking_points::kPoints);
    if (count < 1) {
        // Read again, a list of the builder's own stays: it would get a second default point.
        if (GetTrackpointNumber() == 0)
            CreateDefaultTrackpoint();
        return;
    }
    // Sizing the list first also drops surplus entries of an earlier reading: a list of 5 read
    // again from an item of 3 ends with 3.
    SetArrayLength(count);
    for (int i = 0; i < count; ++i)
        SetPointTag(i, PARAM_ask_tag_vla_nth(param, tracking_points::kPoints, i));
}

void TrackingBuilder::CreateDefaultTrackpoint()
{
    PARAM* param = GetParamObject();
    MTX3_s workspace = tracking_points::WorkspaceOf(param);
    // Create expects index and offsets as a caller would give them and maps them to the stored
    // side itself. The stored values are therefore turned into the shown form first; passed on as
    // they are, they would be mapped twice.
    const int index = ToolTpMapCutter2Uif(&workspace, param->ask_int(tracking_points::kToolTrackpoint));
    double x = param->ask_real_value(tracking_points::kXOffset);
    double y = param->ask_real_value(tracking_points::kYOffset);
    TURN_map_toolOffset_s_w(&workspace, &x, &y);
    const int adjust = param->ask_int(tracking_points::kAdjustRegister);
    const int cutcom = param->ask_int(tracking_points::kCutcomRegister);
    const std::string name = tracking_points::StandardName(0, tracking_points::NumberOf(index), adjust);
    Create(name.c_str(), 0, index, 0, 0, x, y, adjust, cutcom);
}

// Works in place: on return pointIndex holds a stored point number and no longer an index. The
// centre rule runs first, so that a forced centre goes through the same table and workspace
// mapping as an index the caller gave. Index 6, for example, becomes number 3 and is then mapped.
void TrackingBuilder::RecaculateParameterValues(int* pointIndex, double* xOffset, double* yOffset)
{
    PARAM* param = GetParamObject();
    if (CUTTER* cutter = tracking_points::CutterOf(param)) {
        const int type = CUTTER_ask_type(cutter);
        if ((type == tracking_points::kCentreShapeType &&
             param->ask_int(tracking_points::kInsertShape) == tracking_points::kCentreShape) ||
            (type == tracking_points::kCentreSubtypeType && CUTTER_ask_subtype(cutter) == tracking_points::kCentreSubtype))
            *pointIndex = tracking_points::kCentreIndex;
    }
    MTX3_s workspace = tracking_points::WorkspaceOf(param);
    *pointIndex = TURN_map_toolTP_w_s(&workspace, tracking_points::NumberOf(*pointIndex));
    TURN_map_toolOffset_w_s(&workspace, xOffset, yOffset);
}

tag_t TrackingBuilder::Create(const char* name, int radiusId, int pointIndex, double angle, double value,
                              double xOffset, double yOffset, int adjustRegister, int cutcomRegister)
{
    RecaculateParameterValues(&pointIndex, &xOffset, &yOffset);
    const int number = pointIndex;
    std::string given = name ? name : "";
    // Any code other than 0 counts, so an empty name enters this branch as well as a taken one.
    // NULL_TAG and mode 1 compare with the whole list, since the new point is not in it yet.
    if (IsNameNotUnique(given.c_str(), NULL_TAG, 1)) {
        const std::string standard = tracking_points::StandardName(radiusId, number, adjustRegister);
        std::string base = standard;
        long long counter = 0;
        // A standard name keeps its full text as the base, because its last number is the adjust
        // register and no counter. A taken "R1_P3_0" becomes "R1_P3_0_1"; split like other names
        // it would turn into "R1_P3_1" and seem to name register 1.
        if (given != standard) {
            // GetBaseName shortens the string it is given, so it gets a writable copy with its own
            // terminator.
            std::vector<char> work(given.begin(), given.end());
            work.push_back('\0');
            char parsed[tracking_points::kNameMax + 1];
            counter = GetBaseName(work.data(), parsed);
            base = parsed;
        }
        // Each try ends in another number, so at most one try more than there are points; the base gives way
        // to the number, so that the name stays within its length.
        do {
            // A taken "DRILL_7" arrives here as base "DRILL" and counter 7, so "DRILL_8" is tried
            // first. That suffix takes 2 bytes and leaves at most 30 for the base.
            const std::string suffix = "_" + std::to_string(++counter);
            given.assign(base, 0, TrackpointNameCut(base.c_str(), tracking_points::kNameMax - suffix.size()));
            given += suffix;
        } while (IsNameNotUnique(given.c_str(), NULL_TAG, 1));
    }
    PARAM* param = GetParamObject();
    TURN_TRACKPOINT* point = TURN_TRACKPOINTFactory::object(param ? param->ask_object_tag() : NULL_TAG);
    if (!point)
        return NULL_TAG;
    OM::UserObjectName::Set(point, given.c_str());
    point->set_data({radiusId, number, angle * tracking_points::kRadiansPerDegree, value, xOffset, yOffset,
                     adjustRegister, cutcomRegister});
    const tag_t tag = point->GetObjectTag();
    // The index equals the current count, which appends. Name and data are set by now, so the list
    // never shows a half-filled point.
    SetPointTag(GetTrackpointNumber(), tag);
    return tag;
}

bool TrackingBuilder::Modify(tag_t tag, const char* name, int radiusId, int pointIndex, double angle, double value,
                             double xOffset, double yOffset, int adjustRegister, int cutcomRegister)
{
    // Only points of this list may be changed; a foreign tag is refused before anything is
    // written.
    if (!Holds(tag))
        return false;
    PARAM* param = GetParamObject();
    MTX3_s workspace = tracking_points::WorkspaceOf(param);
    const int number = TURN_map_toolTP_w_s(&workspace, tracking_points::NumberOf(pointIndex));
    TURN_map_toolOffset_w_s(&workspace, &xOffset, &yOffset);
    TURN_TRACKPOINT* point = tracking_points::PointOf(tag);
    if (!point)
        return false;
    if (radiusId == 0)
        AdjustR1ToolTipJunction(number);
    OM::UserObjectName::Set(point, name);
    point->set_data({radiusId, number, angle * tracking_points::kRadiansPerDegree, value, xOffset, yOffset,
                     adjustRegister, cutcomRegister});
    if (CUTTER* cutter = tracking_points::CutterOf(param))
        cutter->note_trackpoints_changed(1);
    NotifyUsers(tag);
    // The item still holds the same tags after a change inside a point, so the PARAM has to be
    // told explicitly that its content is different.
    if (param)
        param->note_item_change(2, tracking_points::kPoints);
    return true;
}

void TrackingBuilder::NotifyUsers(tag_t tag) { NotifyTrackpointUsers(tag); }

void TrackingBuilder::AdjustR1ToolTipJunction(int pointNumber)
{
    // The cast gives null both when no such builder refers to this one and when the object is of
    // another type. In either case there is no junction to move, and the point is still changed.
    auto* tool = dynamic_cast<TurningToolBuilder*>(GetReferencingBuilderOfClass(TurningToolBuilderClassId));
    if (!tool)
        return;
    if (ManageToolPartBuilder* manager = tool->GetManageToolPartBuilder())
        manager->AdjustR1ToolTipJunctionTag(pointNumber);
}

OM::Object* TrackingBuilder::GetReferencingBuilderOfClass(int classId) const
{
    OM::Object** objects = nullptr;
    const int n = OM_ask_referencing_top_objects(this, classId, &objects);
    // The pointer is taken out before the array is freed; only the array is released, not the
    // objects it lists. With several referencing builders the first one wins.
    OM::Object* first = n > 0 ? objects[0] : nullptr;
    SM_free(objects);
    return first;
}

bool TrackingBuilder::Holds(tag_t tag) const
{
    const tag_t* tags = GetPointTags();
    return std::find(tags, tags + GetTrackpointNumber(), tag) != tags + GetTrackpointNumber();
}

bool TrackingBuilder::Delete(tag_t tag)
{
    const tag_t* tags = GetPointTags();
    const int count = GetTrackpointNumber();
    // A search without a hit ends at count, which is no valid position and therefore means that
    // the tag is absent.
    const int index = static_cast<int>(std::find(tags, tags + count, tag) - tags);
    if (index == count)
        return false;
    OM_remove_elems(this, m_pointTagAttId, index, 1);
    return true;
}

bool TrackingBuilder::GetTrackpoint(tag_t tag, char* name, int* radiusId, int* pointNumber, double* angle,
                                    double* value, double* xOffset, double* yOffset, int* adjustRegister,
                                    int* cutcomRegister) const
{
    // The outputs are written only after this test, so on false the caller's variables keep their
    // old values.
    const TURN_TRACKPOINT* point = Holds(tag) ? tracking_points::PointOf(tag) : nullptr;
    if (!point)
        return false;
    if (name) {
        const char* own = OM::UserObjectName::Get(point);
        // At most 32 bytes are copied and the terminator follows them, which is why the buffer
        // needs 33.
        const std::size_t n = TrackpointNameCut(own, tracking_points::kNameMax);
        std::memcpy(name, own, n);
        name[n] = '\0';
    }
    const TURN_TRACKPOINT_data_s d = point->ask_data();
    if (radiusId)
        *radiusId = d.radiusId;
    if (pointNumber)
        *pointNumber = d.pointNumber;
    if (angle)
        *angle = d.angle * tracking_points::kDegreesPerRadian;
    if (value)
        *value = d.value;
    if (xOffset)
        *xOffset = d.xOffset;
    if (yOffset)
        *yOffset = d.yOffset;
    if (adjustRegister)
        *adjustRegister = d.adjustRegister;
    if (cutcomRegister)
        *cutcomRegister = d.cutcomRegister;
    return true;
}

int TrackingBuilder::IsNameNotUnique(const char* name, tag_t tag, int mode) const
{
    if (!name || !*name)
        return 3776420;
    for (int i = 0; i < m_pointTag.size(); ++i) {
        // Lets a point keep its own name when it is edited. In other modes its own entry would
        // count as a clash.
        if (mode == 2 && m_pointTag[i] == tag)
            continue;
        if (std::strcmp(OM::UserObjectName::Get(TAG_ask_pointer_of_tag(m_pointTag[i])), name) == 0)
            return 3776421;
    }
    return 0;
}

int TrackingBuilder::GetBaseName(char* name, char* base)
{
    std::size_t length = 0;
    // "DRILL_7" gives 7 and is cut to "DRILL" in the caller's own buffer. Without a number the
    // result is negative, the buffer stays whole and 0 is returned.
    const int number = SplitTrackpointName(name, &length);
    if (number >= 0)
        name[length] = '\0';
    const std::size_t n = TrackpointNameCut(name, tracking_points::kNameMax);
    std::memcpy(base, name, n);
    base[n] = '\0';
    return number < 0 ? 0 : number;
}

int TrackingBuilder::IsPrimaryRadiusIdChanged(tag_t tag, int radiusId) const
{
    // Only the first entry of the list is bound to radius id 0; later points may use any radius,
    // and an empty list has nothing to check.
    if (radiusId == 0 || GetTrackpointNumber() == 0 || m_pointTag[0] != tag)
        return 0;
    CUTTER* cutter = tracking_points::CutterOf(GetParamObject());
    return cutter && CUTTER_ask_type(cutter) == tracking_points::kTypeWithPrimaryRadius ? 3776422 : 0;
}

int TrackingBuilder::ToolTpMapCutter2Uif(void* workspace, int pointNumber) const
{
    if (pointNumber < 1 || pointNumber > 9)
        return tracking_points::kCentreIndex;
    // Runs the table backwards. The stored number is first mapped to the one shown, then looked
    // up: a shown 3 stands at position 6, so the caller gets index 6.
    const int shown = TURN_map_toolTP_s_w(static_cast<const MTX3_s*>(workspace), pointNumber);
    const int* table = tracking_points::kNumberOfIndex;
    const int* found = std::find(table, table + 9, shown);
    return found == table + 9 ? tracking_points::kCentreIndex : static_cast<int>(found - table);
}

int TrackingBuilder::validate_nothrow()
{
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (GetTrackpointNumber() == 0)
        return 3776423;
    // A first tag that resolves to no point is passed over here; CommitRefusal below looks at the
    // tags themselves.
    if (const TURN_TRACKPOINT* first = tracking_points::PointOf(m_pointTag[0]))
        if (int code = IsPrimaryRadiusIdChanged(m_pointTag[0], first->ask_data().radiusId))
            return code;
    return CommitRefusal();
}

int TrackingBuilder::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    if (!param)
        return 0;
    // The count comes from a virtual method that a subclass may override, so the smaller of the
    // two keeps the loop inside the array. The first dead tag found ends the search.
    const int count = std::min(GetTrackpointNumber(), m_pointTag.size());
    for (int i = 0; i < count; ++i)
        if (const tag_t dead = DeadTagToStore(param, tracking_points::kPoints, m_pointTag[i]))
            return DeadTagRefusal(raise, dead);
    return 0;
}

void TrackingBuilder::CommitToImpl()
{
    // The returned object is kept in a local so that it lives until the function ends and spans
    // the write below.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int count = GetTrackpointNumber();
    param->set_tag_array(tracking_points::kPoints, count, count > 0 ? GetPointTags() : nullptr);
}

tag_t TrackingBuilder::GetPointTag(int index) const
{
    // As unsigned, a negative index becomes a very large number, so one comparison catches both
    // ends. An empty list refuses every index.
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(m_pointTag.size()))
        OM::ThrowIndexOutOfRange(index, 0, m_pointTag.size() - 1);
    return m_pointTag[index];
}

void TrackingBuilder::SetPointTag(int index, tag_t tag)
{
    merrow::glue::SetTwoWayTagElement(this, m_pointTagAttId, index, tag);
}

void TrackingBuilder::SetArrayLength(int length) { merrow::glue::SetLength(this, m_pointTagAttId, length); }

} // namespace VORN::CamBuilder
