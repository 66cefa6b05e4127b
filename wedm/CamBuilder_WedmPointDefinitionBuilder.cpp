/*
 * Moves one wire point between its builder and its source. SetDataFromParam loads status, point
 * and axis from PARAM items, and with remember set the same item numbers later steer GetPoint,
 * SetPoint, the refusal check and the commit. SetDataFromPoint loads from a record and leaves the
 * item numbers alone, so a definition made that way holds its point as a bare tag and commits
 * nothing. A commit checks for refusal first, then writes the point, then the axis.
 */
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"

namespace VORN::CamBuilder {

char* WedmPointDefinitionBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmPointDefinitionBuilder"); }

void WedmPointDefinitionBuilder::InitCreate(PARAM* param, int optionItem, int pointItem, int axisItem)
{
    CamCiBaseBuilder::InitCreate(param);
    SetDataFromParam(optionItem, pointItem, axisItem, true);
}

void WedmPointDefinitionBuilder::InitCreateFromPoint(PARAM* param, WE_APP_BND_avd_point_data_s* record)
{
    CamCiBaseBuilder::InitCreate(param);
    SetDataFromPoint(record);
}

SmartPointComp* WedmPointDefinitionBuilder::GetPointBuilder() const { return m_point.get(); }

void WedmPointDefinitionBuilder::SetPointBuilder(SmartPointComp* builder)
{
    // The component replaced stays valid for whoever took it, and goes with this definition.
    m_retired.Replace(this, m_pointAttId, builder);
}

void WedmPointDefinitionBuilder::SetDataFromParam(int optionItem, int pointItem, int axisItem, bool remember)
{
    PARAM* param = GetParamObject();
    if (!param) // deleted under the definition
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmPointDefinitionBuilder class received no PARAM object.");
    // Only 1 turns the point on: an item holding 2 reads as option 0, and so does one that does
    // not apply.
    const int option = Applies(optionItem) ? param->ask_int(optionItem) : 0;
    SetPointOption(static_cast<JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(option == 1 ? 1 : 0));
    if (Applies(pointItem))
        SetPointBuilder(SmartPointCompFactory::Create(param, pointItem));
    else if (remember && m_point.get())
        SetPointBuilder(nullptr); // a remembered item that does not apply has no point
    if (Applies(axisItem))
        SetAxis(param->ask_tag_value(axisItem));
    // The option follows the axis held now, so where the axis item does not apply, an axis from an
    // earlier read or SetAxis still gives 1.
    SetAxisOption(static_cast<JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(m_wireAxis != NULL_TAG ? 1 : 0));
    if (remember) {
        merrow::glue::Store(this, m_pointOptionIndex, optionItem);
        merrow::glue::Store(this, m_pointIndex, pointItem);
        merrow::glue::Store(this, m_axisIndex, axisItem);
    }
}

void WedmPointDefinitionBuilder::SetDataFromPoint(WE_APP_BND_avd_point_data_s* record)
{
    if (!record)
        return;
    SetPointOption(static_cast<JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(record->option == 1 ? 1 : 0));
    SetPoint(record->point);
    SetAxis(record->axis);
    SetAxisOption(static_cast<JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(record->axis != NULL_TAG ? 1 : 0));
}

tag_t WedmPointDefinitionBuilder::GetPoint() const
{
    if (m_pointIndex == 0)
        return GetPointWithoutIndex();
    const SmartPointComp* point = m_point.get();
    return point ? point->GetObjectTag() : NULL_TAG;
}

void WedmPointDefinitionBuilder::SetPoint(tag_t tag)
{
    // The same test as in GetPoint, so a tag set here is read back from the same place; the two
    // have to change together.
    if (m_pointIndex == 0)
        SetPointWithoutIndex(tag);
    else if (SmartPointComp* point = m_point.get())
        point->SetObjectTag(tag);
}

int WedmPointDefinitionBuilder::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    if (!param)
        return 0; // the commit writes nothing
    // These are the conditions under which the commit writes the point, so a point that stays
    // unwritten, as with option 0, cannot block it.
    if (Applies(m_pointOptionIndex) && m_pointOption == 1 && Applies(m_pointIndex))
        if (int code = CommitRefusalOf(raise, m_point.get()))
            return code;
    if (!Applies(m_axisIndex) || m_wireAxisOption != 1 || m_wireAxis == NULL_TAG || TAG_ask_pointer_of_tag(m_wireAxis))
        return 0;
    if (param->ask_tag_value(m_axisIndex) == m_wireAxis)
        return 0; // writing back what the item holds stores nothing new
    if (raise)
        OM::ThrowDeletedTagError(m_wireAxis);
    return OM::ErrorBadReference;
}

void WedmPointDefinitionBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    RefuseCommit();
    if (Applies(m_pointOptionIndex)) {
        // Options other than 0 and 1 leave both items untouched; 0 also clears the point item, so
        // no old point stays behind a status of 0.
        if (m_pointOption == 0) {
            param->set_int(m_pointOptionIndex, 0);
            if (Applies(m_pointIndex))
                param->set_tag_value(m_pointIndex, NULL_TAG);
        } else if (m_pointOption == 1) {
            param->set_int(m_pointOptionIndex, 1);
            if (SmartPointComp* point = m_point.get(); point && Applies(m_pointIndex))
                point->CommitTo();
        }
    }
    if (Applies(m_axisIndex)) {
        // Written whatever the point option is. SetAxis does not change the axis option, so an
        // axis set while that option is 0 is committed as NULL_TAG unless SetAxisOption(1) is
        // called too.
        if (m_wireAxisOption == 0)
            param->set_tag_value(m_axisIndex, NULL_TAG);
        else if (m_wireAxisOption == 1)
            param->set_tag_value(m_axisIndex, m_wireAxis);
    }
}

void WedmPointDefinitionBuilder::implement_destroy() { m_retired.DestroyAll(); }

void WedmPointDefinitionBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
