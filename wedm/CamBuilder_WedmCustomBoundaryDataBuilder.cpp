/*
 * Loads the tabs, in-path events, four points and cut order of one wire boundary into child
 * builders, and writes the tabs, points and cut order back to the operation's items. Creation
 * fills the lists from the boundary's extended record and the points from the same record, or from
 * the operation's items when it does not bring exactly four. Committing covers the points and the
 * cut order, while the tabs are written by SaveFirstBndTabPointsData. One table of point items
 * drives both reading and committing, and list changes go through the ObjectList interface when
 * there is one.
 */
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/param.hpp"
#include "corvane/operations.hpp"
#include "corvane/wire_boundary.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "ulmark/interfaces.hpp"
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataUtils.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

#include <utility>
#include <vector>

namespace VORN::CamBuilder {

namespace {
// The operation's tab items: one entry per tab.
constexpr int kTabStartPoints = 954, kTabEndPoints = 955, kTabWidths = 956, kTabThreadPoints = 963,
              kTabThreadMethods = 967, kTabMethods = 968;
constexpr int kCutOrderItem = 933;
constexpr int kAxisTypeWithoutAxis = 2;

// The operation's status, point and axis items of each point of the boundary.
struct PointItems {
    WedmCustomBoundaryDataBuilder::AvoidancePointType type;
    int option, point, axis;
};
// The row order is the order in which the points are committed. AskCommitRefusal lists the points
// by hand in the same order, so a change here has to be made there too. The 0 in the lead-in and
// lead-out rows stands for no axis item: a lead-in is read with 935, 952 and 0 whatever the axis
// type.
constexpr PointItems kPointItems[] = {{WedmCustomBoundaryDataBuilder::ThreadHole, 47, 1203, 958},
                                      {WedmCustomBoundaryDataBuilder::Retract, 32, 1204, 959},
                                      {WedmCustomBoundaryDataBuilder::LeadIn, 935, 952, 0},
                                      {WedmCustomBoundaryDataBuilder::LeadOut, 936, 953, 0}};

// The result can be null, so the callers each keep a second path that works on the list directly.
IObjectList* ObjectList()
{
    return static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
}

// Deleted on every way out, so that an error leaves no pool behind.
class BoundaryPool {
public:
    BoundaryPool(int alignment, const char* name) : m_pool(CMEM_private_create_pool(alignment, name)) {}
    ~BoundaryPool() { CMEM_private_delete_pool(m_pool); }
    // A copy would delete the same pool a second time.
    BoundaryPool(const BoundaryPool&) = delete;
    BoundaryPool& operator=(const BoundaryPool&) = delete;
    template <class T>
    T* Alloc(int count)
    {
        // The count is widened before the multiplication, so the size is computed in size_t. A
        // negative count would turn into a huge size, which is why the callers return on counts
        // below 1 first. The memory is raw: no constructor runs, which suits the plain tags stored
        // here.
        return static_cast<T*>(CMEM_private_alloc_in_pool(m_pool, sizeof(T) * static_cast<std::size_t>(count)));
    }
    CMEM_pool_t Get() const { return m_pool; }

private:
    CMEM_pool_t m_pool;
};

constexpr const char* kPopulatePool = "populate Data in CamBuilder_CustomBoundaryDataBuilder";

// The list's elements become the objects of the tags, in one call.
void SetListObjects(UICOMPJA_list* list, int count, const tag_t* objects)
{
    if (IObjectList* lists = ObjectList()) {
        lists->SetObjects(list->GetObjectTag(), count, objects);
        return;
    }
    // Appending only adds, so the old elements have to go first for the result to match the
    // replacing call above. The flag passed to clear is the inverse of the list's m_keepItems, as
    // in EmptyList.
    list->clear(!list->m_keepItems);
    for (int i = 0; i < count; ++i)
        list->append(TAG_ask_pointer_of_tag(objects[i]));
}

void EmptyList(UICOMPJA_list* list)
{
    if (IObjectList* lists = ObjectList())
        lists->Empty(list->GetObjectTag());
    else
        list->clear(!list->m_keepItems);
}

// The three points share one type and the two methods another, so swapped arguments would still
// compile. The order here is start, method, width, end, thread method, thread point.
TabPointDataBuilder* NewTab(PARAM* param, tag_t start, int method, double width, tag_t end, int threadMethod,
                            tag_t threadPoint)
{
    TabPointDataBuilder* tab = TabPointDataBuilderFactory::Create(param);
    tab->SetStartPoint(start);
    tab->SetTabMethod(method);
    tab->SetTabWidth(width);
    tab->SetEndPoint(end);
    tab->SetTabThreadMethod(threadMethod);
    tab->SetTabThreadPoint(threadPoint);
    return tab;
}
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
WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetRetractPointBuilder() const
{
    return m_retractPointBuilder.get();
}
WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetThreadHolePointBuilder() const
{
    return m_threadHolePointBuilder.get();
}
WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetLeadInPointBuilder() const
{
    return m_leadInPointBuilder.get();
}
WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::GetLeadOutPointBuilder() const
{
    return m_leadOutPointBuilder.get();
}
WedmCutOrderBuilder* WedmCustomBoundaryDataBuilder::GetWedmCutOrderBuilder() const
{
    return m_wedmCutOrderBuilder.get();
}

// Gives null for a value outside the enum, and also while the point has not been created, as after
// InitCreate with a null PARAM.
WedmPointDefinitionBuilder* WedmCustomBoundaryDataBuilder::PointOf(AvoidancePointType type) const
{
    switch (type) {
    case ThreadHole: return GetThreadHolePointBuilder();
    case Retract: return GetRetractPointBuilder();
    case LeadIn: return GetLeadInPointBuilder();
    case LeadOut: return GetLeadOutPointBuilder();
    }
    return nullptr;
}

void WedmCustomBoundaryDataBuilder::InitCreate(PARAM* param, unsigned int bndItem, RING_header_s* boundary)
{
    PART_part* part = PART_ask_part_of_object_p(param);
    init_object(part);
    if (!param)
        return;
    // The PARAM and both lists have to be in place before the populate calls below, which take
    // them from the members: new tabs and events are created on GetParamObject(), and a missing
    // list makes the call return without doing anything.
    SetParamObject(param);
    SetBndItem(bndItem);
    SetBoundary(boundary);
    OM::SetReferencedObject(this, m_tabPointListAttId, UICOMPJA_listFactory::object(part));
    OM::SetReferencedObject(this, m_inPathEventListAttId, UICOMPJA_listFactory::object(part));

    GM_APP_machine_data_s block;
    GM_APP_init_machine_data(&block, nullptr, true);
    WE_BND_ask_points_data_extended(bndItem, param, &block);
    const auto* record = static_cast<const WedmBoundaryPointsRecord*>(block.boundaryPoints);
    // Without a record both lists stay empty and the points come from the operation's items.
    if (record) {
        PopulateTabData(record->tabCount, reinterpret_cast<WE_APP_BND_tab_point_data_s*>(record->tabs));
        PopulateInPathEventData(record->eventCount, reinterpret_cast<WE_APP_BND_ude_point_data_s*>(record->events));
    }

    // All four points are created blank before any is filled, because the loop below uses PointOf
    // without a null check.
    OM::SetReferencedObject(this, m_retractPointBuilderAttId,
                            WedmPointDefinitionBuilderFactory::CreateFromPoint(param, nullptr));
    OM::SetReferencedObject(this, m_threadHolePointBuilderAttId,
                            WedmPointDefinitionBuilderFactory::CreateFromPoint(param, nullptr));
    OM::SetReferencedObject(this, m_leadInPointBuilderAttId,
                            WedmPointDefinitionBuilderFactory::CreateFromPoint(param, nullptr));
    OM::SetReferencedObject(this, m_leadOutPointBuilderAttId,
                            WedmPointDefinitionBuilderFactory::CreateFromPoint(param, nullptr));
    if (record && record->avoidanceCount == 4 && record->avoidance) {
        auto* points = reinterpret_cast<WE_APP_BND_avd_point_data_s*>(record->avoidance);
        // The enum value is the index into the records, not the row's position in the table:
        // LeadIn is 2 and takes the third record. The enum values therefore have to keep matching
        // the record order.
        for (const PointItems& items : kPointItems)
            PointOf(items.type)->SetDataFromPoint(points + items.type);
    } else {
        ReadPointsFromParam(param, false);
    }

    OM::SetReferencedObject(this, m_wedmCutOrderBuilderAttId, WedmCutOrderBuilderFactory::Create(param, kCutOrderItem));
}

void WedmCustomBoundaryDataBuilder::ReadPointsFromParam(PARAM* param, bool remember)
{
    // For an axis type of 2 each point is read without an axis item. The thread hole then gets 47,
    // 1203 and 0 instead of 47, 1203 and 958.
    const bool withAxis = WEOP__ask_axis_type(param) != kAxisTypeWithoutAxis;
    for (const PointItems& items : kPointItems)
        if (WedmPointDefinitionBuilder* point = PointOf(items.type))
            point->SetDataFromParam(items.option, items.point, withAxis ? items.axis : 0, remember);
}

int WedmCustomBoundaryDataBuilder::AskCommitRefusal(bool raise)
{
    // The first non-zero code ends the check, so the cut order is looked at only when the points
    // raise no objection. A missing cut order counts as no refusal.
    if (int code = CommitRefusalOf(raise, PointOf(ThreadHole), PointOf(Retract), PointOf(LeadIn), PointOf(LeadOut)))
        return code;
    WedmCutOrderBuilder* cutOrder = GetWedmCutOrderBuilder();
    return cutOrder ? ItemWriteRefusal(raise, cutOrder->GetParamObject(), cutOrder->GetParamIndex(), PARAM_TYPE_INT)
                    : 0;
}

tag_t WedmCustomBoundaryDataBuilder::CommitImpl()
{
    // Kept in a local so that it lasts until the points and the cut order have been committed.
    const auto writing = CheckBeforeWriting();
    for (const PointItems& items : kPointItems)
        CommitIfAny(PointOf(items.type));
    if (WedmCutOrderBuilder* cutOrder = GetWedmCutOrderBuilder())
        cutOrder->CommitTo();
    return NULL_TAG;
}

void WedmCustomBoundaryDataBuilder::FlagAsFirstBnd()
{
    // Without PARAM there are no operation items to bind to.
    if (PARAM* param = GetParamObject())
        ReadPointsFromParam(param, true);
}

void WedmCustomBoundaryDataBuilder::PopulateTabData(int count, WE_APP_BND_tab_point_data_s* records)
{
    UICOMPJA_list* list = GetTabPointList();
    if (count < 1 || !records || !list)
        return;
    // The pool holds just the temporary tag array and goes away on return, after SetListObjects
    // has used it. The list is not touched until all tabs exist, so an error while creating one
    // leaves the old contents in place.
    BoundaryPool pool(8, kPopulatePool);
    auto* tabs = pool.Alloc<tag_t>(count);
    for (int i = 0; i < count; ++i) {
        const WE_APP_BND_tab_point_data_s& r = records[i];
        tabs[i] = NewTab(GetParamObject(), r.start, r.method, r.width, r.end, r.threadMethod, r.threadPoint)
                      ->GetObjectTag();
    }
    SetListObjects(list, count, tabs);
}

void WedmCustomBoundaryDataBuilder::PopulateInPathEventData(int count, WE_APP_BND_ude_point_data_s* records)
{
    UICOMPJA_list* list = GetInPathEventList();
    if (count < 1 || !records || !list)
        return;
    // Same pattern as in PopulateTabData: the events are built completely first, then replace the
    // list's contents in one step.
    BoundaryPool pool(8, kPopulatePool);
    auto* events = pool.Alloc<tag_t>(count);
    for (int i = 0; i < count; ++i) {
        const WE_APP_BND_ude_point_data_s& r = records[i];
        InPathEventDataBuilder* event = InPathEventDataBuilderFactory::Create(GetParamObject());
        event->SetPass(r.pass);
        event->SetMethod(r.method);
        event->SetDistance(r.distance);
        event->SetPoint(r.point);
        event->SetUdeSet(r.udeSet);
        events[i] = event->GetObjectTag();
    }
    SetListObjects(list, count, events);
}

void WedmCustomBoundaryDataBuilder::InitFirstBndTabPointsData()
{
    UICOMPJA_list* list = GetTabPointList();
    PARAM* param = GetParamObject();
    if (!list || !param)
        return;
    // Emptied before the count is asked, so an operation without tabs ends with an empty list and
    // not with the tabs of an earlier fill.
    EmptyList(list);
    int n = WEOP__ask_num_tabs(param);
    if (n < 1)
        return;
    BoundaryPool pool(16, nullptr);
    tag_t *starts = nullptr, *ends = nullptr, *threadPoints = nullptr;
    int *threadMethods = nullptr, *methods = nullptr;
    double* widths = nullptr;
    // The count is passed by address and may come back changed, hence the second test of n below.
    // The arrays are requested with this pool and not freed one by one, so the tabs have to be
    // built from them before the pool goes out of scope.
    WEOP__ask_tab_arrays(param, pool.Get(), &n, &starts, &ends, &threadPoints, &threadMethods, &widths, &methods);
    if (n < 1 || !starts || !ends || !threadPoints || !threadMethods || !widths || !methods)
        return;
    auto* tabs = pool.Alloc<tag_t>(n);
    for (int i = 0; i < n; ++i)
        tabs[i] = NewTab(param, starts[i], methods[i], widths[i], ends[i], threadMethods[i], threadPoints[i])
                      ->GetObjectTag();
    SetListObjects(list, n, tabs);
}

void WedmCustomBoundaryDataBuilder::SaveFirstBndTabPointsData()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Parallel arrays: the same index in all six belongs to the same tab, so each kept tab has to
    // add one value to every array.
    std::vector<tag_t> starts, ends, threadPoints;
    std::vector<int> threadMethods, methods;
    std::vector<double> widths;
    // Without a list the arrays stay empty, and the operation is written with zero tabs.
    if (UICOMPJA_list* list = GetTabPointList()) {
        IObjectList* lists = ObjectList();
        for (int i = 0, n = list->count(); i < n; ++i) {
            tag_t tag = lists ? lists->GetObject(list->GetObjectTag(), i) : list->element(i)->GetObjectTag();
            OM::Object* object = TAG_ask_pointer_of_tag(tag);
            if (!object || !OM::IsSubClass(object->GetClassId(), TabPointDataBuilderClassId))
                continue;
            auto* tab = static_cast<TabPointDataBuilder*>(object);
            // Skipped tabs leave no gap. With three tabs of which the second defines no valid
            // point, kept is 2 and the third tab is stored at index 1 of each item.
            if (!tab->IsValidPointDefined())
                continue;
            starts.push_back(tab->GetStartPoint());
            ends.push_back(tab->GetEndPoint());
            threadPoints.push_back(tab->GetTabThreadPoint());
            widths.push_back(tab->GetTabWidth());
            threadMethods.push_back(tab->GetTabThreadMethod());
            methods.push_back(tab->GetTabMethod());
        }
    }
    const int kept = static_cast<int>(starts.size());
    // A point naming no object is refused before the first write, unless the item holds it there already.
    for (const auto& [item, points] : {std::pair{kTabStartPoints, &starts}, std::pair{kTabEndPoints, &ends},
                                       std::pair{kTabThreadPoints, &threadPoints}})
        for (int i = 0; i < kept; ++i)
            DeadTagRefusal(true, DeadTagToStore(param, item, (*points)[static_cast<std::size_t>(i)]));
    // The tab count and the six items are written with the same number, so that they keep
    // describing the same tabs.
    WEOP__set_num_tabs(param, kept);
    param->set_tag_array(kTabStartPoints, kept, starts.data());
    param->set_tag_array(kTabEndPoints, kept, ends.data());
    param->set_tag_array(kTabThreadPoints, kept, threadPoints.data());
    param->set_int_array(kTabThreadMethods, kept, threadMethods.data());
    param->set_real_array(kTabWidths, kept, widths.data());
    param->set_int_array(kTabMethods, kept, methods.data());
}

void WedmCustomBoundaryDataBuilder::GetAvoidancePointData(AvoidancePointType type, WE_APP_BND_avd_point_data_s* record)
{
    // On each early return the caller's record stays as it was, so it has to hold usable values
    // beforehand if the type may be out of range or the point missing.
    if (!record || type < ThreadHole || type > LeadOut)
        return;
    WedmPointDefinitionBuilder* point = PointOf(type);
    if (!point)
        return;
    record->type = type;
    record->option = point->GetPointOption();
    record->point = point->GetPoint();
    record->axis = point->GetAxis();
}

void WedmCustomBoundaryDataBuilder::DestroyList(UICOMPJA_list* list, const OM::AttributeId& att)
{
    if (!list)
        return;
    EmptyList(list);
    // Emptied and no longer reachable from here, the list goes now or never.
    list->cascade_destroy();
    // Clearing the reference keeps the attribute from pointing at the destroyed list, and makes a
    // repeated call stop at the null check above.
    OM::SetReferencedObject(this, att, static_cast<OM::Object*>(nullptr));
}

// Only the two lists are taken down by hand. The points and the cut order are not handled here;
// they sit in OwnedRef attributes of the builder.
void WedmCustomBoundaryDataBuilder::implement_destroy()
{
    DestroyList(GetTabPointList(), m_tabPointListAttId);
    DestroyList(GetInPathEventList(), m_inPathEventListAttId);
}

void WedmCustomBoundaryDataBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
