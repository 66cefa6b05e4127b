/*
 * Loads a wire operation from its PARAM, checks it and writes it back. Creation and commit run in
 * a similar order: the operation base, the wire values through WedmWireParameterSet, the
 * sub-builders, and last the in-path events. The event list holds two sets per pass, told apart by
 * pass and method. PopulateInPathEventData makes them from the stored pass count and fills them
 * from the core's pass list; CommitInPathEventData turns them back into records for that list. The
 * refusal check asks the same sets before the commit writes.
 */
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
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"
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
#include "wedm/CamBuilder_WedmWireParameterSet.hpp"
#include "wendal/acom.hpp"
#include "wendal/eq.hpp"

#include <algorithm>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kCutPatternItem = 300;
constexpr int kInPathEventSlot = 0;
// Two sets per pass, each with its event set: a stored pass count gone wrong (INT_MAX) would make them without
// bound. No wire operation cuts more passes than this.
constexpr int kInPathMostPasses = 1000;
using WireSet = WedmWireParameterSet;

template <class T>
T* OperationListItemAs(UICOMPJA_list* list, int index, int classId)
{
    return WireSet::ItemAs<T>(list, index, classId);
}

// Deleted on every way out, so that an error leaves no pool behind.
class PassPool {
public:
    explicit PassPool(const char* name) : m_pool(CMEM_private_create_pool(8, name)) {}
    ~PassPool() { CMEM_private_delete_pool(m_pool); }
    // Copying is barred because two owners would each delete the same pool.
    PassPool(const PassPool&) = delete;
    PassPool& operator=(const PassPool&) = delete;
    // The memory lasts until the PassPool goes out of scope; nothing allocated here is freed
    // singly.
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
    WireSet::ReadBoundaries(this, param, true);
    WireSet::Read(this, param, kInPathEventSlot, false);

    auto ref = [this](const OM::AttributeId& att, OM::Object* object) { OM::SetReferencedObject(this, att, object); };
    ref(m_wedmArcOutputTypeCiBuilderAttId, WedmArcOutputTypeCiBuilderFactory::Create(param));
    ref(m_wedmStatusControlCiBuilderAttId, WedmStatusControlCiBuilderFactory::Create(param));
    SetCutParameters(WedmCutParametersFactory::Create(param));
    SetNonCuttingBuilder(NcmWedmBuilderFactory::Create(param));
    ref(m_cutPatternBuilderAttId, CutPatternBuilderFactory::Create(param, kCutPatternItem));
    // A display option builder that is already present is kept.
    if (!GetDisplayOptionBuilder())
        SetDisplayOptionBuilder(OperationDisplayOptionsBuilderFactory::Create(param));

    UICOMPJA_list* events = WireSet::NewList(this);
    ref(m_inPathEventListAttId, events);
    // Both lists are set to delete their items along with themselves, so the boundaries and event
    // sets need no other cleanup when the lists go.
    GetCustomBoundaryData()->SetDeleteListItemsInDestructor(true);
    events->SetDeleteListItemsInDestructor(true);
    // Must follow the attachment of the list above: without a list to fill, the call returns at
    // once.
    PopulateInPathEventData();
}

int WedmOperationBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 3775002;
    // The cut parameters are checked too, where the geometry group passes null in their place.
    return WireSet::Validate(this, param, GetCutParameters());
}

tag_t WedmOperationBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    OperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // gone under the builder, and validation skipped: nothing to write

    WireSet::CommitPassesStopAndTabs(this, param);
    WireSet::CommitCutoffAndBackburn(this, param);

    WEOP__set_corner_control_mode(param, WireSet::CornerControlMode(m_covexCornerBuilder));
    // Only the value 1 turns filleting on, as with the smooth lead-in and lead-out flags below.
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
    // The first boundary gets its flag before the list is handed to the PARAM further down. An
    // empty list has no item 0, hence the count test.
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
    // Comes after the wire values and sub-builders, and writes nothing when the PARAM is no wire
    // operation.
    CommitInPathEventData();
    return param->ask_object_tag();
}

// Picks the stored count that applies to the cut type. For type 0 with the cutoff flag set, 3
// rough passes give 3; with the flag clear, the num_passes value is used instead. Types 4 and 6
// count as a single pass while the kBackburnOn item is 0. The result is at least 1 but has no
// upper limit here, so the caller caps it.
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
    case 6: n = param->ask_int(WireSet::kBackburnOn) == 0 ? 1 : WEOP__ask_rough_passes(param); break;
    case 5: n = WEOP__ask_rough_passes(param); break;
    default: n = WEOP__ask_num_passes(param); break;
    }
    // A negative count is taken as one pass, like 0.
    return n < 1 ? 1 : n;
}

// Rebuilds the whole list: the sets it held are dropped, new ones are made for each pass, and the
// records the core keeps are then laid over them. The list stays empty when the PARAM is no wire
// operation.
void WedmOperationBuilder::PopulateInPathEventData()
{
    UICOMPJA_list* list = GetInPathEventList();
    if (!list)
        return;
    WireSet::Empty(list);
    PARAM* param = GetParamObject();
    // The cast of a null pointer is null, so this also covers a missing PARAM.
    WEOP* operation = WireOperation(param);
    if (!operation)
        return;
    // A stored count of 5000 is cut to 1000 passes, which makes 2000 sets.
    const int n = std::min(PassCount(param), kInPathMostPasses);
    {
        PassPool pool("Populate Data in WedmOperationBuilder");
        auto* sets = static_cast<tag_t*>(pool.Alloc(sizeof(tag_t) * 2 * static_cast<std::size_t>(n)));
        for (int i = 1; i <= n; ++i) {
            // Pass numbers start at 1 and array slots at 0: pass 3 fills slots 4 and 5, method 1
            // before method 2.
            sets[2 * (i - 1)] = InPathEventSetDataFactory::Create(param, i, 1, 0, 0)->GetObjectTag();
            sets[2 * (i - 1) + 1] = InPathEventSetDataFactory::Create(param, i, 2, 0, 0)->GetObjectTag();
        }
        // The list service takes all 2n tags in one call; without it the sets are appended one at
        // a time, in the same order.
        if (IObjectList* lists = WireSet::ObjectLists()) {
            lists->SetObjects(list->GetObjectTag(), 2 * n, sets);
        } else {
            for (int i = 0; i < 2 * n; ++i)
                list->append(TAG_ask_pointer_of_tag(sets[i]));
        }
        // The ring stays in the operation's pool, which the core owns.
        RING_header_s* ring = hambry::NewRing(OPRGetOperationMemoryPool());
        WE_UDE_read_pass_list(ring, operation->ask_operation_tag());
        int seen = 0;
        // Bounded by the count as well as by null, so the walk ends whether the last node links to
        // nothing or back to the first.
        for (RING_node_s* node = ring->first; node && seen < ring->count; node = node->next, ++seen) {
            const auto* record = static_cast<const WE_UDE_pass_record_s*>(node->data);
            SetInPathEvent(record->pass, record->kind, record->pathTag, record->status);
        }
    }
}

// Loads a stored event path and status into the sets whose pass and method both match. The scan
// runs on after a match. A record for pass 7 in a list of 5 passes finds no set and changes
// nothing.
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
        // The status is stored even when the set has no event builder to load.
        set->SetStatus(status);
    }
}

// Returns the first set that matches both values, or null when the list is missing or nothing
// matches. Pass 0 finds none of the sets made above, since they are numbered from 1.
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

// Lets the commit be turned down before it writes: the base is asked first, then the wire points,
// then each in-path event set, and the first nonzero code ends the search.
int WedmOperationBuilder::AskCommitRefusal(bool raise)
{
    if (int code = OperationBuilder::AskCommitRefusal(raise))
        return code;
    // The commit also stops after the base when there is no PARAM, so nothing further can refuse.
    if (!GetParamObject())
        return 0;
    if (int code = WireSet::PointsRefusal(this, raise))
        return code;
    // The same sets, in the same order, as CommitInPathEventData commits.
    if (!WireOperation(GetParamObject()))
        return 0;
    UICOMPJA_list* list = GetInPathEventList();
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i) {
        auto* set = OperationListItemAs<InPathEventSetData>(list, i, InPathEventSetDataClassId);
        if (int code = CommitRefusalOf(raise, set ? set->GetUdeSetBuilder() : nullptr))
            return code;
    }
    return 0;
}

// Commits the events of each set, then gives the core one ring of records, each naming an event
// path with its status, pass and method. Sets without events or without a tagged path are left
// out. The ring is handed over even when it is empty.
void WedmOperationBuilder::CommitInPathEventData() const
{
    WEOP* operation = WireOperation(GetParamObject());
    if (!operation)
        return;
    // The ring and its records both live in this pool, so it has to last until the update call at
    // the end has read them.
    PassPool pool("Commit Data in WedmOperationBuilder");
    RING_header_s* ring = hambry::NewRing(pool.Get());
    UICOMPJA_list* list = GetInPathEventList();
    for (int i = 0, n = list ? list->count() : 0; i < n; ++i) {
        auto* set = OperationListItemAs<InPathEventSetData>(list, i, InPathEventSetDataClassId);
        UdeSet* events = set ? set->GetUdeSetBuilder() : nullptr;
        if (!events)
            continue;
        events->CommitTo();
        // The path is asked for only after the events have committed; one without an object tag
        // could not be named in a record.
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
        WireSet::Empty(list);
        // Emptied and about to be unreachable, the list goes with its owner now.
        list->cascade_destroy();
        // Clears the reference so that the base's destruction below does not meet a list that is
        // already destroyed.
        OM::SetReferencedObject(this, m_customBoundaryDataAttId, static_cast<OM::Object*>(nullptr));
    }
    // The qualified name matters: a plain virtual call would come back to this class's
    // cascade_destroy, which runs this method.
    OperationBuilder::cascade_destroy();
}

void WedmOperationBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

MERROW_WEDM_WIRE_GETTERS(WedmOperationBuilder)
CutPatternBuilder* WedmOperationBuilder::GetCutPatternBuilder() const { return m_cutPatternBuilder.get(); }
UICOMPJA_list* WedmOperationBuilder::GetInPathEventList() const { return m_inPathEventList.get(); }

} // namespace VORN::CamBuilder
