/*
 * Moves wire settings between a PARAM and a builder, in templates over the builder class B. Read
 * and ReadBoundaries fill the builder's members with plain values and newly created child
 * builders, and the two commit steps write the passes, stop point, tabs, cutoff and backburn
 * settings back. Validate returns 0 or the first error code it meets, so the order of its checks
 * decides which code a caller sees. No state is kept here: it all lives in the builder and the
 * PARAM. Corner, loop and lead settings are read and partly checked here, but their writing is
 * left to the calling builder.
 */
#pragma once
// The wire parameter set that a wire EDM operation and a wire EDM geometry group both carry: the same attributes
// under the same names, read, partly written and validated alike. For the sources of those two builders only;
// each of them befriends WedmWireParameterSet.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/wire_boundary.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsWedmBuilder.hpp"
#include "ulmark/interfaces.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#include "wendal/acom.hpp"
#include "wendal/eq.hpp"

#include <type_traits>

namespace VORN::CamBuilder {

struct WedmWireParameterSet {
    // These are item numbers in the PARAM. The inheritable builders are created on them, and the
    // backburn and boundary list items are also read directly.
    static constexpr int kBackburnOn = 964, kBackburnBoth = 966, kRoughPasses = 930, kFinishPasses = 931;
    static constexpr int kCutoffStock = 922, kCutoffDistance = 916, kCutoffFlag = 927, kBackburnDistance = 915;
    static constexpr int kNocoreStock = 923, kCornerRadius = 203, kCornerMaxAngle = 205, kCornerMinAngle = 206;
    static constexpr int kLoopRadius = 919, kMaxLoopAngle = 920, kMinLoopAngle = 921;
    static constexpr int kSmoothLeadInDistance = 972, kSmoothLeadOutDistance = 973;
    static constexpr int kLeadInRadius = 907, kLeadInCircleAngle = 908, kLeadOutRadius = 912,
                         kLeadOutCircleAngle = 913;
    static constexpr int kStopPointDistance = 917, kBoundaryList = 962;
    static constexpr int kWireAxisTypeWithoutAxis = 2;

    // Lists of owned builders are edited through the unjournalled "ObjectList" when the host offers it.
    static IObjectList* ObjectLists()
    {
        // The result may be null when the host offers no such interface, so each caller tests it
        // and falls back to the list's own methods.
        return static_cast<IObjectList*>(ZELTA::ClassInitializer::GetUnjournalledInterface("ObjectList"));
    }
    static void Append(UICOMPJA_list* list, OM::Object* item)
    {
        // The host interface works on tags, while the list's own append takes the object pointer.
        if (IObjectList* lists = ObjectLists())
            lists->AppendObject(list->GetObjectTag(), item->GetObjectTag());
        else
            list->append(item);
    }
    static void Empty(UICOMPJA_list* list)
    {
        // The clear flag is the opposite of m_keepItems: a list that keeps its items is cleared
        // with false.
        if (IObjectList* lists = ObjectLists())
            lists->Empty(list->GetObjectTag());
        else
            list->clear(!list->m_keepItems);
    }
    template <class T>
    static T* ItemAs(UICOMPJA_list* list, int index, int classId)
    {
        OM::Object* object = nullptr;
        if (IObjectList* lists = ObjectLists())
            object = TAG_ask_pointer_of_tag(lists->GetObject(list->GetObjectTag(), index));
        else
            object = list->element(index);
        // The class is checked before the cast, so an empty slot or an object of another class
        // gives null instead of a wrongly typed pointer.
        return object && OM::IsSubClass(object->GetClassId(), classId) ? static_cast<T*>(object) : nullptr;
    }
    static UICOMPJA_list* NewList(OM::Object* owner)
    {
        // The list is created in the part that holds its owner, not in whichever part happens to
        // be current.
        return UICOMPJA_listFactory::object(PART_ask_cm_part_of_part_p(PART_ask_part_of_object_p(owner)));
    }

    // One boundary builder per record of the parent wire geometry's boundary list, or one for item 0 without
    // records. Only an operation binds its first boundary to its own points.
    template <class B>
    static void ReadBoundaries(B* b, PARAM* param, bool flagFirst)
    {
        UICOMPJA_list* list = NewList(b);
        OM::SetReferencedObject(b, b->m_customBoundaryDataAttId, list);
        // Without flagFirst the list itself is told to delete its boundary builders when it is
        // destroyed.
        if (!flagFirst)
            list->SetDeleteListItemsInDestructor(true);
        tag_t boundaries = NULL_TAG;
        if (PARAM* geometry = WEOP__ask_parent_w_geom(param))
            boundaries = geometry->ask_tag(kBoundaryList);
        // A missing parent geometry and a geometry without a boundary list both end up as a count
        // of 0.
        const int n = boundaries ? OPER_ask_count_geom_list_recs(boundaries) : 0;
        if (n < 1) {
            // The list thus never stays empty after reading: a builder on item 0 stands in, with
            // its tab points initialised.
            WedmCustomBoundaryDataBuilder* only = WedmCustomBoundaryDataBuilderFactory::Create(param, 0, nullptr);
            Append(list, only);
            only->InitFirstBndTabPointsData();
            if (flagFirst)
                only->FlagAsFirstBnd();
            return;
        }
        // Records are numbered from 1, so 3 records are read as 1, 2 and 3.
        for (int i = 1; i <= n; ++i) {
            tag_t item = NULL_TAG;
            int type = 0;
            OPER_read_geom_list_record(boundaries, i, &item, &type);
            WedmCustomBoundaryDataBuilder* boundary = WedmCustomBoundaryDataBuilderFactory::Create(param, item, nullptr);
            if (i == 1) {
                UICOMPJA_list* tabs = boundary->GetTabPointList();
                // Tab points the first boundary already has are kept; they are initialised only
                // when it has none. Later boundaries get neither this nor the first-boundary flag.
                if (!tabs || tabs->count() == 0)
                    boundary->InitFirstBndTabPointsData();
                if (flagFirst)
                    boundary->FlagAsFirstBnd();
            }
            Append(list, boundary);
        }
    }

    // Attributes 1 to 37 in their reading order. A group reads region method 1 without tabs and keeps its
    // events on the end-of-path slot.
    template <class B>
    static void Read(B* b, PARAM* param, int eventSlot, bool groupRegion)
    {
        auto ref = [b](const OM::AttributeId& att, OM::Object* object) { OM::SetReferencedObject(b, att, object); };
        auto intItem = [&](const OM::AttributeId& att, int item) {
            ref(att, InheritableIntBuilderFactory::Create(param, item));
        };
        auto doubleItem = [&](const OM::AttributeId& att, int item) {
            ref(att, InheritableDoubleBuilderFactory::Create(param, item));
        };
        auto store = [b](auto& member, int value) {
            // The int is cast to the member's own type, because the option members are
            // enumerations that do not convert from int implicitly.
            merrow::glue::StoreValue(b, member, static_cast<std::remove_reference_t<decltype(member)>>(value));
        };

        int passes = 0;
        // Two items fold into one value: switched on with a nonzero second item gives 2, switched
        // on with 0 gives 1. When the first item is not 1 the second is not even looked at, and
        // the value is 0.
        if (param->ask_int(kBackburnOn) == 1)
            passes = param->ask_int(kBackburnBoth) != 0 ? 2 : 1;
        store(b->m_backburnPasses, passes);
        intItem(b->m_roughPassesBuilderAttId, kRoughPasses);
        intItem(b->m_finishPassesBuilderAttId, kFinishPasses);
        // The comparison turns the stored code into 0 or 1, so a code other than 1 reads as 0.
        store(b->m_stopPointFlag, WEOP__ask_stop_flag(param) == 1);
        store(b->m_stopPointType, WEOP__ask_stop_type(param) == 1);
        doubleItem(b->m_stopPointDistanceBuilderAttId, kStopPointDistance);
        const int tabs = WEOP__ask_num_tabs(param);
        store(b->m_numTabs, tabs);
        // For a group with 0 tabs the stored region method is ignored and 1 is used; with 3 tabs,
        // or for an operation, the stored method is read.
        store(b->m_regionMethod, groupRegion && tabs == 0 ? 1 : WEOP__ask_region_method(param));
        doubleItem(b->m_cutoffStockBuilderAttId, kCutoffStock);
        ref(b->m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
        ref(b->m_feedsWedmBuilderAttId, FeedsWedmBuilderFactory::Create(param));
        // The slot comes from the caller, so the same member can hold events of a different place
        // in the path for each kind of builder.
        ref(b->m_inPathEventsBuilderAttId,
            PostEventsCiBuilderFactory::Create(param, eventSlot, static_cast<PostEventsCiBuilder::PostEventType>(2)));
        doubleItem(b->m_cutoffDistanceBuilderAttId, kCutoffDistance);
        intItem(b->m_cutoffFlagBuilderAttId, kCutoffFlag);
        store(b->m_backburnFlag, WEOP__ask_backburn_flag(param));
        doubleItem(b->m_backburnDistanceBuilderAttId, kBackburnDistance);
        doubleItem(b->m_nocoreStockBuilderAttId, kNocoreStock);
        doubleItem(b->m_cornerRadiusBuilderAttId, kCornerRadius);
        doubleItem(b->m_cornerMinimumAngleBuilderAttId, kCornerMinAngle);
        doubleItem(b->m_cornerMaximumAngleBuilderAttId, kCornerMaxAngle);
        store(b->m_cornerSmoothing, WEOP__ask_do_filleting(param) == 1);
        doubleItem(b->m_loopRadiusAttId, kLoopRadius);
        doubleItem(b->m_minimumLoopAngleAttId, kMinLoopAngle);
        doubleItem(b->m_maximumLoopAngleAttId, kMaxLoopAngle);
        // Axis type 2 passes 0 as the last argument for the retract and thread-hole points; other
        // types pass 959 and 958. The lead-in and lead-out points get 0 either way.
        const bool withAxis = WEOP__ask_axis_type(param) != kWireAxisTypeWithoutAxis;
        ref(b->m_retractPointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 32, 1204, withAxis ? 959 : 0));
        ref(b->m_threadHolePointBuilderAttId,
            WedmPointDefinitionBuilderFactory::Create(param, 47, 1203, withAxis ? 958 : 0));
        ref(b->m_leadInPointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 935, 952, 0));
        ref(b->m_leadOutPointBuilderAttId, WedmPointDefinitionBuilderFactory::Create(param, 936, 953, 0));
        store(b->m_smoothLeadInOption, WEOP__ask_smooth_lead_in_flag(param) == 1);
        doubleItem(b->m_smoothLeadInDistanceAttId, kSmoothLeadInDistance);
        store(b->m_smoothLeadOutOption, WEOP__ask_smooth_lead_out_flag(param) == 1);
        doubleItem(b->m_smoothLeadOutDistanceAttId, kSmoothLeadOutDistance);
        doubleItem(b->m_leadInRadiusAttId, kLeadInRadius);
        doubleItem(b->m_leadInCircleAngleAttId, kLeadInCircleAngle);
        doubleItem(b->m_leadOutRadiusAttId, kLeadOutRadius);
        doubleItem(b->m_leadOutCircleAngleAttId, kLeadOutCircleAngle);
        // This has to follow the store of the lead-out option above, as it overrides it: a
        // lead-out that copies the lead-in reads as 0 even if its own flag is 1.
        if (WEOP__ask_leadout_sameas_leadin(param) == 1)
            store(b->m_smoothLeadOutOption, 0);
        const int mode = WEOP__ask_corner_control_mode(param);
        // The reverse of CornerControlMode. Modes 1 and 3 become 0 and 1, and any other mode
        // becomes 2, the choice for which Validate checks the loop values.
        store(b->m_covexCornerBuilder, mode == 1 ? 0 : mode == 3 ? 1 : 2);
    }

    // Backburn passes, rough and finish passes, the stop point, the tabs and region method.
    template <class B>
    static void CommitPassesStopAndTabs(B* b, PARAM* param)
    {
        const int passes = b->m_backburnPasses;
        // Reverses the folding done in Read: 2 writes 1 and 1, 1 writes 0 and 1, and anything
        // else, such as 5, writes 0 and 0.
        param->set_int(kBackburnBoth, passes == 2 ? 1 : 0);
        param->set_int(kBackburnOn, passes == 1 || passes == 2 ? 1 : 0);
        CommitIfAny(b->GetRoughPassesBuilder());
        CommitIfAny(b->GetFinishPassesBuilder());

        const int flag = b->m_stopPointFlag, type = b->m_stopPointType;
        // The flag is written only when it differs from what the PARAM already answers.
        if (WEOP__ask_stop_flag(param) != flag)
            WEOP__set_stop_flag(param, flag);
        if (flag != 0 && WEOP__ask_stop_type(param) != type)
            WEOP__set_stop_type(param, type);
        WEOP__set_stop_type(param, type == 1);
        CommitIfAny(b->GetStopPointDistanceBuilder());

        WEOP__set_num_tabs(param, b->m_numTabs);
        WEOP__set_region_method(param, b->m_regionMethod);
    }

    // Cutoff stock, the events builder, cutoff distance and flag; the backburn flag, distance and no-core stock.
    template <class B>
    static void CommitCutoffAndBackburn(B* b, PARAM* param)
    {
        CommitIfAny(b->GetCutoffStockBuilder());
        CommitIfAny(b->GetInPathEventsBuilder());
        CommitIfAny(b->GetCutoffDistanceBuilder());
        CommitIfAny(b->GetCutoffFlagBuilder());
        WEOP__set_backburn_flag(param, b->m_backburnFlag);
        // One member drives two settings, so the rough pass flag follows the backburn flag on each
        // commit.
        WEOP__set_roughpass_flag(param, b->m_backburnFlag);
        CommitIfAny(b->GetBackburnDistanceBuilder());
        CommitIfAny(b->GetNocoreStockBuilder());
    }

    // Choice 1 gives mode 3, which Read turns back into 1. A value outside 0 to 2 gives mode 2 and
    // is therefore read back as 2.
    static int CornerControlMode(int convex) { return convex == 0 ? 1 : convex == 1 ? 3 : 2; }

    // What the commit of the cut parameters refuses after they wrote their first items: a group, which has no
    // cut-parameter step, reports it at that step's place.
    static int StepoverCommitCode(CutParameters* cut)
    {
        // A null pointer or cut parameters of another class make the cast null, which counts as
        // nothing refused.
        auto* wire = dynamic_cast<WedmCutParameters*>(cut);
        return wire ? wire->StepoverCommitCode() : 0;
    }

    // What the four points would refuse after the owner's first writes, in the order the owners commit them.
    template <class B>
    static int PointsRefusal(B* b, bool raise)
    {
        return CommitRefusalOf(raise, b->GetThreadHolePointBuilder(), b->GetRetractPointBuilder(),
                               b->GetLeadInPointBuilder(), b->GetLeadOutPointBuilder());
    }

    // The checks after the base's and the PARAM's; the cut parameters' code where the builder has that step.
    template <class B>
    static int Validate(B* b, PARAM* param, CutParameters* cut)
    {
        const double tol = EQ_ask_length_tolerance();
        // Each check holds its condition, so that a NaN fails it.
        auto below = [](InheritableDoubleBuilder* v, double limit) { return !(ValueOf(v) >= limit); };
        // The length tolerance lets a distance just below zero pass: with a tolerance of 0.001,
        // -0.0005 is accepted and -0.002 is refused.
        if (below(b->GetSmoothLeadInDistanceBuilder(), -tol))
            return 3777459;
        if (below(b->GetSmoothLeadOutDistanceBuilder(), -tol))
            return 3777460;
        // No tolerance here, unlike the smooth lead distances: 0 passes and -0.0001 is refused.
        if (below(b->GetCutoffDistanceBuilder(), 0.0))
            return 3777462;
        if (below(b->GetCutoffStockBuilder(), 0.0))
            return 3777463;
        if (below(b->GetBackburnDistanceBuilder(), -tol))
            return 3777454;
        if (below(b->GetNocoreStockBuilder(), 0.0))
            return 3777456;
        // For cut type 2 the rough count is left out of the checks, so 0 finish passes are
        // accepted there; a negative finish count is refused for each cut type.
        const bool bothPassKinds = WEOP__ask_cut_type(param) != 2;
        const int rough = ValueOf(b->GetRoughPassesBuilder()), finish = ValueOf(b->GetFinishPassesBuilder());
        if (bothPassKinds && rough < 0)
            return 3777474;
        if (finish < 0)
            return 3777475;
        if (bothPassKinds && rough == 0 && finish == 0) // both counted from 0 by now; no sum to overflow
            return 3777473;
        // A caller that passes its cut parameters gets their full validation; one that passes null
        // gets only the code their commit would report.
        if (int code = cut ? cut->validate_nothrow() : StepoverCommitCode(b->GetCutParameters()))
            return code;
        // The loop values matter only for choice 2, so bad values left behind under another choice
        // do not block the builder.
        if (b->m_covexCornerBuilder == 2) {
            if (below(b->GetLoopRadius(), 1e-10))
                return 3777477;
            if (below(b->GetMinimumLoopAngle(), 1e-10))
                return 3777478;
            // A NaN slips past this comparison, but the next check on the same value refuses it.
            if (ValueOf(b->GetMaximumLoopAngle()) > 179.9999999999)
                return 3777479;
            // The maximum must exceed the minimum: 30 and 30 is refused, 30 and 31 passes.
            if (below(b->GetMaximumLoopAngle(), ValueOf(b->GetMinimumLoopAngle()) + 1e-10))
                return 3777480;
        }
        if (b->m_cornerSmoothing == 1) {
            const bool unitsOne = acom.units == 1;
            // The least radius depends on the part units, 0.001 for units 1 and 0.0001 otherwise,
            // and so does the code returned. The 1e-10 slack keeps a radius set exactly to the
            // minimum from failing by rounding.
            const double minimum = unitsOne ? 0.001 : 0.0001;
            if (below(b->GetCornerRadiusBuilder(), minimum - 1e-10))
                return unitsOne ? 3777481 : 3777482;
            // A minimum angle of 0 is allowed here, where the loop's minimum angle has to be
            // positive.
            if (below(b->GetCornerMinimumAngleBuilder(), -1e-10))
                return 3777483;
            if (below(b->GetCornerMaximumAngleBuilder(), ValueOf(b->GetCornerMinimumAngleBuilder()) + 1e-10))
                return 3777484;
        }
        return 0;
    }
};

} // namespace VORN::CamBuilder
