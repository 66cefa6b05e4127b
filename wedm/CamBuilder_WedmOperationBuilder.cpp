#include "wedm/CamBuilder_WedmOperationBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "hambry/cmem.hpp"
#include "hambry/ring.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "toolpath/CamBuilder_OperationDisplayOptionsBuilder.hpp"
#include "ulmark/interfaces.hpp"
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"
#include "wendal/acom.hpp"
#include "wendal/eq.hpp"

#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kBackburnOn = 964, kBackburnBoth = 966, kRoughPasses = 930, kFinishPasses = 931;
constexpr int kCutoffStock = 922, kCutoffDistance = 916, kCutoffFlag = 927, kBackburnDistance = 915;
constexpr int kNocoreStock = 923, kCornerRadius = 203, kCornerMaxAngle = 205, kCornerMinAngle = 206;
constexpr int kLoopRadius = 919, kMaxLoopAngle = 920, kMinLoopAngle = 921;
constexpr int kSmoothLeadInDistance = 972, kSmoothLeadOutDistance = 973;
constexpr int kLeadInRadius = 907, kLeadInCircleAngle = 908, kLeadOutRadius = 912, kLeadOutCircleAngle = 913;
constexpr int kStopPointDistance = 917, kBoundaryList = 962, kCutPatternItem = 300;
constexpr int kWireAxisTypeWithoutAxis = 2;
constexpr int kInPathEventSlot = 0;

IObjectList* OperationObjectLists()
{
    return static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
}

void AppendToOperationList(UICOMPJA_list* list, OM::Object* item)
{
    if (IObjectList* lists = OperationObjectLists())
        lists->AppendObject(list->GetObjectTag(), item->GetObjectTag());
    else
        list->append(item);
}

void EmptyOperationList(UICOMPJA_list* list)
{
    if (IObjectList* lists = OperationObjectLists())
        lists->Empty(list->GetObjectTag());
    else
        list->clear(!list->m_keepItems);
}

OM::Object* OperationListItem(UICOMPJA_list* list, int index)
{
    if (IObjectList* lists = OperationObjectLists())
        return TAG_ask_pointer_of_tag(lists->GetObject(list->GetObjectTag(), index));
    return list->element(index);
}

template <class T>
T* OperationListItemAs(UICOMPJA_list* list, int index, int classId)
{
    OM::Object* object = OperationListItem(list, index);
    return object && OM::IsSubClass(object->GetClassId(), classId) ? static_cast<T*>(object) : nullptr;
}

// Deleted on every way out, so that an error leaves no pool behind.
class PassPool {
public:
    explicit PassPool(const char* name) : m_pool(CMEM_private_create_pool(8, name)) {}
    ~PassPool() { CMEM_private_delete_pool(m_pool); }
    PassPool(const PassPool&) = delete;
    PassPool& operator=(const PassPool&) = delete;
    void* Alloc(std::size_t bytes) { return CMEM_private_alloc_in_pool(m_pool, bytes); }
    CMEM_pool_t Get() const { return m_pool; }

private:
    CMEM_pool_t m_pool;
};

// The operation whose pass list the core keeps; null for a PARAM that is no wire operation.
WEOP* WireOperation(PARAM* param) { return dynamic_cast<WEOP*>(param); }
} // namespace

void WedmOperationBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmOperationBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    ReadBoundaries(param);

    auto ref = [this](const OM::AttributeId& att, OM::Object* object) { OM::SetReferencedObject(this, att, object); };
    auto intItem = [&](const OM::AttributeId& att, int item) { ref(att, InheritableIntBuilderFactory::Create(param, item)); };
    auto doubleItem = [&](const OM::AttributeId& att, int item) {
        ref(att, InheritableDoubleBuilderFactory::Create(param, item));
    };

    int passes = 0;
    if (param->ask_int(kBackburnOn) == 1)
        passes = param->ask_int(kBackburnBoth) != 0 ? 2 : 1;
    SetBackburnPasses(static_cast<JA_WEDM_OPERATION_BUILDER_backburn_passes_types>(passes));
    intItem(m_roughPassesBuilderAttId, kRoughPasses);
    intItem(m_finishPassesBuilderAttId, kFinishPasses);
    SetStopPointFlag(static_cast<JA_WEDM_OPERATION_BUILDER_stop_point_flag_types>(WEOP__ask_stop_flag(param) == 1));
    SetStopPointType(static_cast<JA_WEDM_OPERATION_BUILDER_stop_point_types>(WEOP__ask_stop_type(param) == 1));
    doubleItem(m_stopPointDistanceBuilderAttId, kStopPointDistance);
    SetNumTabs(WEOP__ask_num_tabs(param));
    SetRegionMethod(WEOP__ask_region_method(param));
    doubleItem(m_cutoffStockBuilderAttId, kCutoffStock);
    ref(m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
    ref(m_feedsWedmBuilderAttId, FeedsWedmBuilderFactory::Create(param));
    ref(m_inPathEventsBuilderAttId,
        PostEventsCiBuilderFactory::Create(param, kInPathEventSlot, static_cast<PostEventsCiBuilder::PostEventType>(2)));
    doubleItem(m_cutoffDistanceBuilderAttId, kCutoffDistance);
    intItem(m_cutoffFlagBuilderAttId, kCutoffFlag);
    SetBackburnFlag(WEOP__ask_backburn_flag(param));
    doubleItem(m_backburnDistanceBuilderAttId, kBackburnDistance);
    doubleItem(m_nocoreStockBuilderAttId, kNocoreStock);
    doubleItem(m_cornerRadiusBuilderAttId, kCornerRadius);
    doubleItem(m_cornerMinimumAngleBuilderAttId, kCornerMinAngle);
    doubleItem(m_cornerMaximumAngleBuilderAttId, kCornerMaxAngle);
    SetCornerSmoothing(static_cast<JA_WEDM_OPERATION_BUILDER_corner_smoothing_type>(WEOP__ask_do_filleting(param) == 1));
    doubleItem(m_loopRadiusAttId, kLoopRadius);
    doubleItem(m_minimumLoopAngleAttId, kMinLoopAngle);
    doubleItem(m_maximumLoopAngleAttId, kMaxLoopAngle);
    const bool withAxis = WEOP__ask_axis_type(param) != kWireAxisTypeWithoutAxis;
    ref(m_retractPointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 32, 1204, withAxis ? 959 : 0));
    ref(m_threadHolePointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 47, 1203, withAxis ? 958 : 0));
    ref(m_leadInPointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 935, 952, 0));
    ref(m_leadOutPointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 936, 953, 0));
    SetSmoothLeadInOption(
        static_cast<JA_WEDM_OPERATION_BUILDER_smooth_lead_in_types>(WEOP__ask_smooth_lead_in_flag(param) == 1));
    doubleItem(m_smoothLeadInDistanceAttId, kSmoothLeadInDistance);
    SetSmoothLeadOutOption(
        static_cast<JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types>(WEOP__ask_smooth_lead_out_flag(param) == 1));
    doubleItem(m_smoothLeadOutDistanceAttId, kSmoothLeadOutDistance);
    doubleItem(m_leadInRadiusAttId, kLeadInRadius);
    doubleItem(m_leadInCircleAngleAttId, kLeadInCircleAngle);
    doubleItem(m_leadOutRadiusAttId, kLeadOutRadius);
    doubleItem(m_leadOutCircleAngleAttId, kLeadOutCircleAngle);
    if (WEOP__ask_leadout_sameas_leadin(param) == 1)
        SetSmoothLeadOutOption(static_cast<JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types>(0));
    const int mode = WEOP__ask_corner_control_mode(param);
    SetConvexCorner(static_cast<JA_WEDM_OPERATION_BUILDER_convex_corner_types>(mode == 1 ? 0 : mode == 3 ? 1 : 2));

    ref(m_wedmArcOutputTypeCiBuilderAttId, WedmArcOutputTypeCiBuilderFactory::Create(param));
    ref(m_wedmStatusControlCiBuilderAttId, WedmStatusControlCiBuilderFactory::Create(param));
    SetCutParameters(WedmCutParametersFactory::Create(param));
    SetNonCuttingBuilder(NcmWedmBuilderFactory::Create(param));
    ref(m_cutPatternBuilderAttId, CutPatternBuilderFactory::Create(param, kCutPatternItem));
    if (!GetDisplayOptionBuilder())
        SetDisplayOptionBuilder(OperationDisplayOptionsBuilderFactory::Create(param));

    UICOMPJA_list* events = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(PART_ask_part_of_object_p(this)));
    ref(m_inPathEventListAttId, events);
    GetCustomBoundaryData()->SetDeleteListItemsInDestructor(true);
    events->SetDeleteListItemsInDestructor(true);
    PopulateInPathEventData();
}

void WedmOperationBuilder::ReadBoundaries(PARAM* param)
{
    UICOMPJA_list* list = UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(PART_ask_part_of_object_p(this)));
    OM::SetReferencedObject(this, m_customBoundaryDataAttId, list);
    tag_t boundaries = NULL_TAG;
    if (PARAM* geometry = WEOP__ask_parent_w_geom(param))
        boundaries = geometry->ask_tag(kBoundaryList);
    const int n = boundaries ? OPER_ask_count_geom_list_recs(boundaries) : 0;
    if (n < 1) {
        WedmCustomBoundaryDataBuilder* only = WedmCustomBoundaryDataBuilderFactory::Create(param, 0, nullptr);
        AppendToOperationList(list, only);
        only->InitFirstBndTabPointsData();
        only->FlagAsFirstBnd();
        return;
    }
    for (int i = 1; i <= n; ++i) {
        tag_t item = NULL_TAG;
        int type = 0;
        OPER_read_geom_list_record(boundaries, i, &item, &type);
        WedmCustomBoundaryDataBuilder* boundary = WedmCustomBoundaryDataBuilderFactory::Create(param, item, nullptr);
        if (i == 1) {
            UICOMPJA_list* tabs = boundary->GetTabPointList();
            if (!tabs || tabs->count() == 0)
                boundary->InitFirstBndTabPointsData();
            boundary->FlagAsFirstBnd();
        }
        AppendToOperationList(list, boundary);
    }
}

int WedmOperationBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    const double tol = EQ_ask_length_tolerance();
    // Each check holds its condition, so that a NaN fails it.
    auto below = [](InheritableDoubleBuilder* b, double limit) { return !(ValueOf(b) >= limit); };
    if (below(GetSmoothLeadInDistanceBuilder(), -tol))
        return 3777459;
    if (below(GetSmoothLeadOutDistanceBuilder(), -tol))
        return 3777460;
    if (below(GetCutoffDistanceBuilder(), 0.0))
        return 3777462;
    if (below(GetCutoffStockBuilder(), 0.0))
        return 3777463;
    if (below(GetBackburnDistanceBuilder(), -tol))
        return 3777454;
    if (below(GetNocoreStockBuilder(), 0.0))
        return 3777456;
    const bool bothPassKinds = WEOP__ask_cut_type(param) != 2;
    const int rough = ValueOf(GetRoughPassesBuilder()), finish = ValueOf(GetFinishPassesBuilder());
    if (bothPassKinds && rough < 0)
        return 3777474;
    if (finish < 0)
        return 3777475;
    if (bothPassKinds && rough + finish < 1)
        return 3777473;
    if (CutParameters* cut = GetCutParameters())
        if (int code = cut->validate_nothrow())
            return code;
    if (m_covexCornerBuilder == 2) {
        if (below(GetLoopRadius(), 1e-10))
            return 3777477;
        if (below(GetMinimumLoopAngle(), 1e-10))
            return 3777478;
        if (ValueOf(GetMaximumLoopAngle()) > 179.9999999999)
            return 3777479;
        if (below(GetMaximumLoopAngle(), ValueOf(GetMinimumLoopAngle()) + 1e-10))
            return 3777480;
    }
    if (m_cornerSmoothing == 1) {
        const bool unitsOne = acom.units == 1;
        const double minimum = unitsOne ? 0.001 : 0.0001;
        if (below(GetCornerRadiusBuilder(), minimum - 1e-10))
            return unitsOne ? 3777481 : 3777482;
        if (below(GetCornerMinimumAngleBuilder(), -1e-10))
            return 3777483;
        if (below(GetCornerMaximumAngleBuilder(), ValueOf(GetCornerMinimumAngleBuilder()) + 1e-10))
            return 3777484;
    }
    return 0;
}

tag_t WedmOperationBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    OperationBuilder::commit();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // gone under the builder, and validation skipped: nothing to write

    const int passes = m_backburnPasses;
    param->set_int(kBackburnBoth, passes == 2 ? 1 : 0);
    param->set_int(kBackburnOn, passes == 1 || passes == 2 ? 1 : 0);
    CommitIfAny(GetRoughPassesBuilder());
    CommitIfAny(GetFinishPassesBuilder());

    if (WEOP__ask_stop_flag(param) != m_stopPointFlag)
        WEOP__set_stop_flag(param, m_stopPointFlag);
    if (m_stopPointFlag != 0 && WEOP__ask_stop_type(param) != m_stopPointType)
        WEOP__set_stop_type(param, m_stopPointType);
    WEOP__set_stop_type(param, m_stopPointType == 1);
    CommitIfAny(GetStopPointDistanceBuilder());

    WEOP__set_num_tabs(param, m_numTabs);
    WEOP__set_region_method(param, m_regionMethod);
    CommitIfAny(GetCutoffStockBuilder());
    CommitIfAny(GetInPathEventsBuilder());
    CommitIfAny(GetCutoffDistanceBuilder());
    CommitIfAny(GetCutoffFlagBuilder());

    WEOP__set_backburn_flag(param, m_backburnFlag);
    WEOP__set_roughpass_flag(param, m_backburnFlag);
    CommitIfAny(GetBackburnDistanceBuilder());
    CommitIfAny(GetNocoreStockBuilder());

    const int convex = m_covexCornerBuilder;
    WEOP__set_corner_control_mode(param, convex == 0 ? 1 : convex == 1 ? 3 : 2);
    WEOP__set_do_filleting(param, m_cornerSmoothing == 1);
    for (InheritableDoubleBuilder* value : {GetCornerRadiusBuilder(), GetCornerMinimumAngleBuilder(),
                                            GetCornerMaximumAngleBuilder(), GetLoopRadius(), GetMinimumLoopAngle(),
                                            GetMaximumLoopAngle()})
        CommitIfAny(value);
    CommitIfAny(GetFeedsWedmBuilder());

    CommitIfAny(GetThreadHolePointBuilder());
    CommitIfAny(GetRetractPointBuilder());
    CommitIfAny(GetLeadInPointBuilder());
    CommitIfAny(GetLeadOutPointBuilder());
    UICOMPJA_list* boundaries = GetCustomBoundaryData();
    if (boundaries && boundaries->count() > 0)
        if (auto* first = OperationListItemAs<WedmCustomBoundaryDataBuilder>(boundaries, 0, WedmCustomBoundaryDataBuilderClassId))
            first->FlagAsFirstBnd();

    WEOP__set_smooth_lead_in_flag(param, m_smoothLeadInOption == 1);
    CommitIfAny(GetSmoothLeadInDistanceBuilder());
    WEOP__set_smooth_lead_out_flag(param, m_smoothLeadOutOption == 1);
    for (InheritableDoubleBuilder* value : {GetSmoothLeadOutDistanceBuilder(), GetLeadInRadiusBuilder(),
                                            GetLeadInCircleAngleBuilder(), GetLeadOutRadiusBuilder(),
                                            GetLeadOutCircleAngleBuilder()})
        CommitIfAny(value);

    SetCustomBoundaryDataToCgapList(param, boundaries);

    CommitIfAny(GetWedmArcOutputTypeCiBuilder());
    CommitIfAny(GetWedmStatusControlCiBuilder());
    CommitIfAny(GetCutParameters());
    CommitIfAny(GetNonCuttingBuilder());
    CommitIfAny(GetCutPatternBuilder());
    CommitIfAny(GetDisplayOptionBuilder());
    CommitInPathEventData();
    return param->ask_object_tag();
}

int WedmOperationBuilder::PassCount(PARAM* param) const
{
    int n = 0;
    switch (WEOP__ask_cut_type(param)) {
    case 0:
        n = WEOP__ask_cutoff_flag(param) != 0 ? WEOP__ask_rough_passes(param) : WEOP__ask_num_passes(param);
        break;
    case 1:
        n = WEOP__ask_backburn_flag(param) != 0 ? WEOP__ask_finish_passes(param) : WEOP__ask_num_passes(param);
        break;
    case 2:
    case 8: n = WEOP__ask_finish_passes(param); break;
    case 4:
    case 6: n = param->ask_int(kBackburnOn) == 0 ? 1 : WEOP__ask_rough_passes(param); break;
    case 5: n = WEOP__ask_rough_passes(param); break;
    default: n = WEOP__ask_num_passes(param); break;
    }
    // A negative count is taken as one pass, like 0.
    return n < 1 ? 1 : n;
}

void WedmOperationBuilder::PopulateInPathEventData()
{
    UICOMPJA_list* list = GetInPathEventList();
    if (!list)
        return;
    EmptyOperationList(list);
    PARAM* param = GetParamObject();
    WEOP* operation = WireOperation(param);
    if (!operation)
        return;
    const int n = PassCount(param);
    {
        PassPool pool("Populate Data in WedmOperationBuilder");
        auto* sets = static_cast<tag_t*>(pool.Alloc(sizeof(tag_t) * 2 * static_cast<std::size_t>(n)));
        for (int i = 1; i <= n; ++i) {
            sets[2 * (i - 1)] = InPathEventSetDataFactory::Create(param, i, 1, 0, 0)->GetObjectTag();
            sets[2 * (i - 1) + 1] = InPathEventSetDataFactory::Create(param, i, 2, 0, 0)->GetObjectTag();
        }
        if (IObjectList* lists = OperationObjectLists()) {
            lists->SetObjects(list->GetObjectTag(), 2 * n, sets);
        } else {
            for (int i = 0; i < 2 * n; ++i)
                list->append(TAG_ask_pointer_of_tag(sets[i]));
        }
        // The ring stays in the operation's pool, which the core owns.
        RING_header_s* ring = hambry::NewRing(OPRGetOperationMemoryPool());
        WE_UDE_read_pass_list(ring, operation->ask_operation_tag());
        int seen = 0;
        for (RING_node_s* node = ring->first; node && seen < ring->count; node = node->next, ++seen) {
            const auto* record = static_cast<const WE_UDE_pass_record_s*>(node->data);
            SetInPathEvent(record->pass, record->kind, record->pathTag, record->status);
        }
    }
}

void WedmOperationBuilder::SetInPathEvent(int pass, int kind, unsigned int eventTag, int status)
{
    UICOMPJA_list* list = GetInPathEventList();
    if (!list)
        return;
    for (int i = 0, n = list->count(); i < n; ++i) {
        auto* set = OperationListItemAs<InPathEventSetData>(list, i, InPathEventSetDataClassId);
        if (!set || set->GetPass() != pass || set->GetMethod() != kind)
            continue;
        if (UdeSet* events = set->GetUdeSetBuilder())
            events->SyncBuiderToPath(eventTag);
        set->SetStatus(status);
    }
}

InPathEventSetData* WedmOperationBuilder::GetInPathEventSetData(int pass, int kind) const
{
    UICOMPJA_list* list = GetInPathEventList();
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i) {
        auto* set = OperationListItemAs<InPathEventSetData>(list, i, InPathEventSetDataClassId);
        if (set && set->GetPass() == pass && set->GetMethod() == kind)
            return set;
    }
    return nullptr;
}

void WedmOperationBuilder::CommitInPathEventData() const
{
    WEOP* operation = WireOperation(GetParamObject());
    if (!operation)
        return;
    PassPool pool("Commit Data in WedmOperationBuilder");
    RING_header_s* ring = hambry::NewRing(pool.Get());
    UICOMPJA_list* list = GetInPathEventList();
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i) {
        auto* set = OperationListItemAs<InPathEventSetData>(list, i, InPathEventSetDataClassId);
        UdeSet* events = set ? set->GetUdeSetBuilder() : nullptr;
        if (!events)
            continue;
        events->CommitTo();
        PATH_ud_entity* path = events->GetUdePath();
        if (!path || path->GetObjectTag() == NULL_TAG)
            continue;
        auto* record = static_cast<WE_UDE_pass_record_s*>(pool.Alloc(sizeof(WE_UDE_pass_record_s)));
        *record = {static_cast<unsigned int>(path->GetObjectTag()), set->GetStatus(), -1, set->GetPass(), set->GetMethod()};
        RING_append(ring, record);
    }
    WE_UDE_update_pass_list(operation->ask_operation_tag(), ring);
}

char* WedmOperationBuilder::ask_journal_class_name() { return SM_string_copy("CAM.WedmOperationBuilder"); }

void WedmOperationBuilder::implement_destroy()
{
    if (UICOMPJA_list* list = GetCustomBoundaryData()) {
        EmptyOperationList(list);
        // Emptied and about to be unreachable, the list goes with its owner now.
        list->cascade_destroy();
        OM::SetReferencedObject(this, m_customBoundaryDataAttId, static_cast<OM::Object*>(nullptr));
    }
    OperationBuilder::cascade_destroy();
}

void WedmOperationBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

InheritableIntBuilder* WedmOperationBuilder::GetRoughPassesBuilder() const { return m_roughPassesBuilder.get(); }
InheritableIntBuilder* WedmOperationBuilder::GetFinishPassesBuilder() const { return m_finishPassesBuilder.get(); }
InheritableIntBuilder* WedmOperationBuilder::GetCutoffFlagBuilder() const { return m_cutoffFlagBuilder.get(); }
#define WEDM_GETTER(Type, Name, member)                                                                              \
    Type* WedmOperationBuilder::Name() const { return member.get(); }
WEDM_GETTER(InheritableDoubleBuilder, GetCutoffStockBuilder, m_cutoffStockBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetCutoffDistanceBuilder, m_cutoffDistanceBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetBackburnDistanceBuilder, m_backburnDistanceBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetNocoreStockBuilder, m_nocoreStockBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetCornerRadiusBuilder, m_cornerRadiusBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetCornerMinimumAngleBuilder, m_cornerMinimumAngleBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetCornerMaximumAngleBuilder, m_cornerMaximumAngleBuilder)
WEDM_GETTER(InheritableDoubleBuilder, GetLoopRadius, m_loopRadius)
WEDM_GETTER(InheritableDoubleBuilder, GetMinimumLoopAngle, m_minimumLoopAngle)
WEDM_GETTER(InheritableDoubleBuilder, GetMaximumLoopAngle, m_maximumLoopAngle)
WEDM_GETTER(InheritableDoubleBuilder, GetSmoothLeadInDistanceBuilder, m_smoothLeadInDistance)
WEDM_GETTER(InheritableDoubleBuilder, GetSmoothLeadOutDistanceBuilder, m_smoothLeadOutDistance)
WEDM_GETTER(InheritableDoubleBuilder, GetLeadInRadiusBuilder, m_leadInRadius)
WEDM_GETTER(InheritableDoubleBuilder, GetLeadInCircleAngleBuilder, m_leadInCircleAngle)
WEDM_GETTER(InheritableDoubleBuilder, GetLeadOutRadiusBuilder, m_leadOutRadius)
WEDM_GETTER(InheritableDoubleBuilder, GetLeadOutCircleAngleBuilder, m_leadOutCircleAngle)
WEDM_GETTER(InheritableDoubleBuilder, GetStopPointDistanceBuilder, m_stopPointDistanceBuilder)
WEDM_GETTER(WedmPointDefinitionBuilder, GetRetractPointBuilder, m_retractPointBuilder)
WEDM_GETTER(WedmPointDefinitionBuilder, GetThreadHolePointBuilder, m_threadHolePointBuilder)
WEDM_GETTER(WedmPointDefinitionBuilder, GetLeadInPointBuilder, m_leadInPointBuilder)
WEDM_GETTER(WedmPointDefinitionBuilder, GetLeadOutPointBuilder, m_leadOutPointBuilder)
WEDM_GETTER(LayoutCiBuilder, GetLayoutCiBuilder, m_layoutCiBuilder)
WEDM_GETTER(FeedsWedmBuilder, GetFeedsWedmBuilder, m_feedsWedmBuilder)
WEDM_GETTER(PostEventsCiBuilder, GetInPathEventsBuilder, m_inPathEventsBuilder)
WEDM_GETTER(WedmArcOutputTypeCiBuilder, GetWedmArcOutputTypeCiBuilder, m_wedmArcOutputTypeCiBuilder)
WEDM_GETTER(WedmStatusControlCiBuilder, GetWedmStatusControlCiBuilder, m_wedmStatusControlCiBuilder)
WEDM_GETTER(CutPatternBuilder, GetCutPatternBuilder, m_cutPatternBuilder)
WEDM_GETTER(UICOMPJA_list, GetCustomBoundaryData, m_customBoundaryData)
WEDM_GETTER(UICOMPJA_list, GetInPathEventList, m_inPathEventList)
#undef WEDM_GETTER

} // namespace VORN::CamBuilder
