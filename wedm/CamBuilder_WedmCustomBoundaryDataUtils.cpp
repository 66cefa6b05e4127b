/*
 * Flattens one boundary builder into three arrays of plain records allocated in the caller's pool.
 * The tag is resolved and checked for class first, then the avoidance points are copied, then the
 * tab and event lists are walked. Elements that are missing, of another class or invalid are
 * dropped, so a count can be lower than the length of its list.
 */
#include "wedm/CamBuilder_WedmCustomBoundaryDataUtils.hpp"
#include "corvane/wire_boundary.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "kelmora/list.hpp"
#include "ulmark/interfaces.hpp"
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
template <class Record>
Record* WedmBoundaryRecords(CMEM_pool_s* pool, int count)
{
    // An empty list gets a null array rather than a zero-sized block.
    if (count <= 0)
        return nullptr;
    return static_cast<Record*>(CMEM_private_alloc_in_pool(pool, sizeof(Record) * static_cast<std::size_t>(count)));
}
} // namespace

void WEDM_CUSTOM_BOUNDARY_DATA_to_lists(unsigned int boundaryBuilderTag, CMEM_pool_s* pool, int* pointCount,
                                        char** pointRecords, int* tabCount, char** tabRecords, int* eventCount,
                                        char** eventRecords)
{
    OM::Object* object = TAG_ask_pointer_of_tag(boundaryBuilderTag);
    // This return leaves the outputs untouched, so the caller must set them beforehand.
    if (!object || !OM::IsSubClass(object->GetClassId(), WedmCustomBoundaryDataBuilderClassId))
        return;
    auto* boundary = static_cast<WedmCustomBoundaryDataBuilder*>(object);

    auto* points = WedmBoundaryRecords<WE_APP_BND_avd_point_data_s>(pool, 4);
    // The enumerator doubles as the index of the record, so the order of the array follows
    // AvoidancePointType.
    for (int t = WedmCustomBoundaryDataBuilder::ThreadHole; t <= WedmCustomBoundaryDataBuilder::LeadOut; ++t)
        boundary->GetAvoidancePointData(static_cast<WedmCustomBoundaryDataBuilder::AvoidancePointType>(t), points + t);
    *pointCount = 4;
    *pointRecords = reinterpret_cast<char*>(points);

    UICOMPJA_list* tabList = boundary->GetTabPointList();
    UICOMPJA_list* eventList = boundary->GetInPathEventList();
    // Sized for the whole list before validation: five tabs of which two are invalid get room for
    // five records and a count of three.
    auto* tabs = WedmBoundaryRecords<WE_APP_BND_tab_point_data_s>(pool, tabList ? tabList->count() : 0);
    auto* events = WedmBoundaryRecords<WE_APP_BND_ude_point_data_s>(pool, eventList ? eventList->count() : 0);
    *tabRecords = reinterpret_cast<char*>(tabs);
    *tabCount = 0;
    *eventRecords = reinterpret_cast<char*>(events);
    *eventCount = 0;

    auto* objectList = static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
    // Goes through the ObjectList interface when there is one, else reads the list directly. The
    // class check comes before the casts below, which rely on it.
    auto elementOf = [&](UICOMPJA_list* list, int i, int classId) -> OM::Object* {
        tag_t tag = objectList ? objectList->GetObject(list->GetObjectTag(), i) : list->element(i)->GetObjectTag();
        OM::Object* element = TAG_ask_pointer_of_tag(tag);
        return element && OM::IsSubClass(element->GetClassId(), classId) ? element : nullptr;
    };
    for (int i = 0, n = tabList ? tabList->count() : 0; i < n; ++i) {
        auto* tab = static_cast<TabPointDataBuilder*>(elementOf(tabList, i, TabPointDataBuilderClassId));
        if (!tab || tab->validate_nothrow() != 0)
            continue;
        // The count is also the write index, which keeps the records packed when an element is
        // skipped.
        WE_APP_BND_tab_point_data_s& record = tabs[(*tabCount)++];
        record.start = tab->GetStartPoint();
        record.method = tab->GetTabMethod();
        record.width = tab->GetTabWidth();
        record.end = tab->GetEndPoint();
        record.threadMethod = tab->GetTabThreadMethod();
        record.threadPoint = tab->GetTabThreadPoint();
    }
    for (int i = 0, n = eventList ? eventList->count() : 0; i < n; ++i) {
        auto* event = static_cast<InPathEventDataBuilder*>(elementOf(eventList, i, InPathEventDataBuilderClassId));
        if (!event)
            continue;
        // Validation runs while the event still has its point. The point is cleared even when the
        // code is nonzero, and before the record below reads it.
        int rc = event->validate_nothrow();
        // An event placed by its method has no point of its own.
        if (event->GetMethod() != 0)
            event->SetPoint(NULL_TAG);
        if (rc != 0)
            continue;
        WE_APP_BND_ude_point_data_s& record = events[(*eventCount)++];
        record.point = event->GetPoint();
        record.pass = event->GetPass();
        record.method = event->GetMethod();
        record.distance = event->GetDistance();
        record.udeSet = event->GetUdeSet();
    }
}

} // namespace VORN::CamBuilder
