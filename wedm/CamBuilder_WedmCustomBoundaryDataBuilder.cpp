#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "corvane/param.hpp"
#include "corvane/wire_boundary.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
// The operation's tab items: one entry per tab.
constexpr int kTabStartPoints = 954, kTabEndPoints = 955, kTabWidths = 956, kTabThreadPoints = 963,
              kTabThreadMethods = 967, kTabMethods = 968;
constexpr int kCutOrderItem = 933;
} // namespace

char* WedmCustomBoundaryDataBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.WedmCustomBoundaryDataBuilder");
}

PARAM* WedmCustomBoundaryDataBuilder::GetParamObject() const { return m_paramObject.get(); }
void WedmCustomBoundaryDataBuilder::SetParamObject(PARAM* param)
{
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
}
UICOMPJA_list* WedmCustomBoundaryDataBuilder::GetTabPointList() const { return m_tabPointList.get(); }
UICOMPJA_list* WedmCustomBoundaryDataBuilder::GetInPathEventList() const { return m_inPathEventList.get(); }
WedmCutOrderBuilder* WedmCustomBoundaryDataBuilder::GetWedmCutOrderBuilder() const
{
    return m_wedmCutOrderBuilder.get();
}

void WedmCustomBoundaryDataBuilder::InitCreate(PARAM* param, unsigned int bndItem, RING_header_s* boundary)
{
    PART_part* part = PART_ask_part_of_object_p(param);
    init_object(part);
    if (!param)
        return;
    SetParamObject(param);
    SetBndItem(bndItem);
    SetBoundary(boundary);
    OM::SetReferencedObject(this, m_tabPointListAttId, UICOMPJA_listFactory::object(part));
    OM::SetReferencedObject(this, m_inPathEventListAttId, UICOMPJA_listFactory::object(part));
    OM::SetReferencedObject(this, m_wedmCutOrderBuilderAttId, WedmCutOrderBuilderFactory::Create(param, kCutOrderItem));
}

tag_t WedmCustomBoundaryDataBuilder::commit()
{
    if (WedmCutOrderBuilder* cutOrder = GetWedmCutOrderBuilder())
        cutOrder->CommitTo();
    return NULL_TAG;
}

void WedmCustomBoundaryDataBuilder::SaveFirstBndTabPointsData()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The tabs that define their points; the tab list holds none that this build can read yet.
    const int kept = 0;
    WEOP__set_num_tabs(param, kept);
    param->set_tag_array(kTabStartPoints, kept, nullptr);
    param->set_tag_array(kTabEndPoints, kept, nullptr);
    param->set_tag_array(kTabThreadPoints, kept, nullptr);
    param->set_int_array(kTabThreadMethods, kept, nullptr);
    param->set_real_array(kTabWidths, kept, nullptr);
    param->set_int_array(kTabMethods, kept, nullptr);
}

void WedmCustomBoundaryDataBuilder::GetAvoidancePointData(AvoidancePointType type, WE_APP_BND_avd_point_data_s* record)
{
    // The point definitions of the boundary come with the wire points; until then the record stays as it is.
    if (!record || type < ThreadHole || type > LeadOut)
        return;
}

} // namespace VORN::CamBuilder
