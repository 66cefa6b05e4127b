/*
 * Ties a point, its status, a tool axis and its usage to up to four items of one parameter object,
 * where an item index of 0 means that part is absent. Creation reads the items into two child
 * builders and two enums. Commit first asks whether any write would be refused, then writes point,
 * status, axis and usage in that order. Tool-axis builders that get replaced are remembered by tag
 * and destroyed together with this one.
 */
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "corvane/items.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
using PointState = JA_NCM_AVOIDANCE_POINT_BUILDER_point_states;

// Status from the status item: 3, 4 and 1 are states 1, 2 and 3; anything else 0.
PointState StateOfItem(int value)
{
    switch (value) {
    case 3:
        return JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status1;
    case 4:
        return JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status2;
    case 1:
        return JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify;
    // Item values 0 and 2 both land here: they are the two that ItemOfState writes for the none
    // state, without and with a point.
    default:
        return JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_none;
    }
}

// The reverse of StateOfItem, except that the item also records whether a point exists. None gives
// 2 with a point and 0 without; specify gives 1 with a point but 0 without, which reads back as
// none. States 1 and 2 give 3 and 4 whether or not there is a point.
int ItemOfState(PointState state, bool hasPoint)
{
    switch (state) {
    case JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_none:
        return hasPoint ? 2 : 0;
    case JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status1:
        return 3;
    case JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status2:
        return 4;
    case JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify:
        return hasPoint ? 1 : 0;
    }
    return 0;
}
} // namespace

char* NcmAvoidancePointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmAvoidancePointBuilder"); }

void NcmAvoidancePointBuilder::InitCreate(PARAM* object, int pointIndex, int statusIndex, int toolAxisIndex,
                                          int usageIndex)
{
    NcmCompBuilder::InitCreate(object);
    merrow::glue::Store(this, m_allowToolAxis, toolAxisIndex != 0);
    merrow::glue::Store(this, m_pointIndex, pointIndex);
    merrow::glue::Store(this, m_pointStatusIndex, statusIndex);
    merrow::glue::Store(this, m_toolAxisIndex, toolAxisIndex);
    merrow::glue::Store(this, m_toolAxisUsageIndex, usageIndex);
    SetPointBuilder(SmartPointCompFactory::Create(object, pointIndex));
    // With no status item or no object the status keeps its initial value.
    if (statusIndex && object)
        SetPointStatus(StateOfItem(object->ask_int(statusIndex)));
    // Made also for a point without a tool axis, which never writes it.
    OM::SetReferencedObject(this, m_toolAxisBuilderAttId, SmartVectorCompBuilderFactory::Create(object, toolAxisIndex));
    // Any value above 0 means specified: an item holding 5 is read as 1, and the next commit
    // writes 1.
    if (usageIndex && object)
        SetToolAxisUsage(object->ask_int(usageIndex) > 0 ? JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_specify
                                                         : JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_none);
}

SmartPointComp* NcmAvoidancePointBuilder::GetPointBuilder() const { return m_pointBuilder.get(); }

SmartVectorCompBuilder* NcmAvoidancePointBuilder::GetToolAxisBuilder() const { return m_toolAxisBuilder.get(); }

void NcmAvoidancePointBuilder::SetPointBuilder(SmartPointComp* builder)
{
    OM::SetReferencedObject(this, m_pointBuilderAttId, builder);
}

void NcmAvoidancePointBuilder::SetToolAxisBuilder(SmartVectorCompBuilder* builder)
{
    // Read before the slot changes, since afterwards the slot gives only the new builder's tag.
    const tag_t replaced = m_toolAxisBuilder.tag();
    OM::SetReferencedObject(this, m_toolAxisBuilderAttId, builder);
    // Passing the current builder again retires nothing, and a tag is listed once. If B replaces A
    // and then A replaces B, both tags are in the list while A is back in the slot;
    // implement_destroy skips A there and destroys only B.
    if (replaced != NULL_TAG && replaced != m_toolAxisBuilder.tag() &&
        std::find(m_retired.begin(), m_retired.end(), replaced) == m_retired.end())
        m_retired.push_back(replaced);
}

tag_t NcmAvoidancePointBuilder::GetPoint() const
{
    SmartPointComp* point = GetPointBuilder();
    return point ? point->GetObjectTag() : NULL_TAG;
}

void NcmAvoidancePointBuilder::SetPoint(tag_t point)
{
    if (SmartPointComp* builder = GetPointBuilder())
        builder->SetObjectTag(point);
}

tag_t NcmAvoidancePointBuilder::GetToolAxis() const
{
    SmartVectorCompBuilder* axis = GetToolAxisBuilder();
    return axis ? axis->GetObjectTag() : NULL_TAG;
}

void NcmAvoidancePointBuilder::SetToolAxis(tag_t direction)
{
    if (SmartVectorCompBuilder* builder = GetToolAxisBuilder())
        builder->SetObjectTag(direction);
}

int NcmAvoidancePointBuilder::validate_nothrow()
{
    if (int code = NcmCompBuilder::validate_nothrow())
        return code;
    // Only the specify state needs a point; the other states pass with or without one.
    if (m_pointStatus == JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify && !GetPoint())
        return 3875190;
    return CommitRefusal();
}

// In the commit's order, each item as the commit reaches it: the tool axis is written after the point's status, so
// an axis of another kind, or an item that holds no axis, is refused before either. A caller's axis builder writes
// its own object's item.
int NcmAvoidancePointBuilder::AskCommitRefusal(bool raise)
{
    PARAM* object = GetParamObject();
    if (!object)
        return 0;
    SmartPointComp* point = m_pointIndex ? GetPointBuilder() : nullptr;
    SmartVectorCompBuilder* axis = m_toolAxisIndex ? GetToolAxisBuilder() : nullptr;
    // Checks the item the child itself points at, through the child's own object and index,
    // because that is where its commit writes. An absent child gives 0.
    auto tagItem = [raise](const SmartObjectCompBuilder* c) {
        return c ? ItemWriteRefusal(raise, c->GetParamObject(), c->GetObjectIndex(), PARAM_TYPE_TAG) : 0;
    };
    // The first nonzero code ends the chain, as each later check runs only while the code is still
    // 0. A step added to CommitToImpl needs its check at the same place here, or the commit could
    // stop after some items are already written.
    int code = tagItem(point);
    if (!code)
        code = CommitRefusalOf(raise, point);
    if (!code)
        code = ItemWriteRefusal(raise, object, m_pointStatusIndex, PARAM_TYPE_INT);
    if (!code)
        code = tagItem(axis);
    if (!code)
        code = CommitRefusalOf(raise, axis);
    if (!code)
        code = ItemWriteRefusal(raise, object, m_toolAxisUsageIndex, PARAM_TYPE_INT);
    return code;
}

void NcmAvoidancePointBuilder::CommitToImpl()
{
    PARAM* object = GetParamObject();
    if (!object)
        return;
    // Has to stay ahead of the first write: a refusal found later would leave the point changed
    // and its status old.
    RefuseCommit();
    if (m_pointIndex)
        if (SmartPointComp* point = GetPointBuilder())
            point->CommitTo();
    // Whether a point exists is asked now, not when the status was set. A specify status whose
    // point has since been cleared is written as 0, since commit does not run the check that gives
    // 3875190.
    if (m_pointStatusIndex)
        object->set_int(m_pointStatusIndex, ItemOfState(m_pointStatus, GetPoint() != NULL_TAG));
    if (m_toolAxisIndex)
        if (SmartVectorCompBuilder* axis = GetToolAxisBuilder())
            axis->CommitTo();
    if (m_toolAxisUsageIndex) {
        // The item reads as specified when above 0: a usage out of range is written, and kept, as it reads.
        const auto usage = m_toolAxisUsage > 0 ? JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_specify
                                               : JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_none;
        object->set_int(m_toolAxisUsageIndex, usage);
        // Stored back so that the member matches the item: a usage of 7 set through
        // SetToolAxisStatus becomes 1 in both, and -2 becomes 0.
        merrow::glue::StoreValue(this, m_toolAxisUsage, usage);
    }
}

void NcmAvoidancePointBuilder::implement_destroy()
{
    // A builder an undo put back in its slot goes with the slot; one gone already reads as null.
    for (tag_t retired : m_retired)
        if (retired != m_toolAxisBuilder.tag())
            if (auto* builder = dynamic_cast<SmartVectorCompBuilder*>(TAG_ask_pointer_of_tag(retired)))
                builder->cascade_destroy();
}

void NcmAvoidancePointBuilder::cascade_destroy()
{
    // The retired builders are destroyed in the callback, which still reads this object's axis
    // slot and retired list.
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
