// Rows of the random program (tests/framework/test_random_program.cpp) for the wire-EDM builders.
#include "corvane/operations.hpp"
#include "merrow_carries.hpp"
#include "corvane/bnd_custom_data.hpp"
#if MERROW_CARRIES(WedmBasedGeomBuilder)
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmCornerControlBuilder)
#include "wedm/CamBuilder_WedmCornerControlBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmCuttingBuilder)
#include "wedm/CamBuilder_WedmCuttingBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmExtGeomBuilder)
#include "wedm/CamBuilder_WedmExtGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmFeatureGeomBuilder)
#include "wedm/CamBuilder_WedmFeatureGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmGeomBuilder)
#include "wedm/CamBuilder_WedmGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmIntGeomBuilder)
#include "wedm/CamBuilder_WedmIntGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmLeadInOutBuilder)
#include "wedm/CamBuilder_WedmLeadInOutBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmMoveControlBuilder)
#include "wedm/CamBuilder_WedmMoveControlBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmNocoreGeomBuilder)
#include "wedm/CamBuilder_WedmNocoreGeomBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmOpenGeomBuilder)
#include "wedm/CamBuilder_WedmOpenGeomBuilder.hpp"
#endif
#include "corvane/wire_boundary.hpp"
#if MERROW_CARRIES(InPathEventDataBuilder)
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#endif
#if MERROW_CARRIES(SetCustomBoundaryDataToCgapList)
#include "geometry/CamBuilder_SetCustomBoundaryDataToCgapList.hpp"
#endif
#include "kelmora/list.hpp"
#include "corvane/udop.hpp"
#include "support/random_program.hpp"
#if MERROW_CARRIES(NcmWedmBuilder)
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#endif
#if MERROW_CARRIES(TabPointDataBuilder)
#include "wedm/CamBuilder_TabPointDataBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmCustomBoundaryDataBuilder)
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmCutOrderBuilder)
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmPointDefinitionBuilder)
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmOperationBuilder)
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmArcOutputTypeCiBuilder)
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmCutParameters)
#include "wedm/CamBuilder_WedmCutParameters.hpp"
#endif
#if MERROW_CARRIES(WedmMultipleStepoverBuilder)
#include "wedm/CamBuilder_WedmMultipleStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmStepoverBuilder)
#include "wedm/CamBuilder_WedmStepoverBuilder.hpp"
#endif
#if MERROW_CARRIES(InheritableDoubleBuilder)
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmMachineControlBuilder)
#include "wedm/CamBuilder_WedmMachineControlBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmStatusControlCiBuilder)
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"
#endif
#if MERROW_CARRIES(WedmUserDefinedBuilder)
#include "wedm/CamBuilder_WedmUserDefinedBuilder.hpp"
#endif

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

#if MERROW_CARRIES(WedmPointDefinitionBuilder) || MERROW_CARRIES(WedmCustomBoundaryDataBuilder)
// A triple of a wire operation's point items most of the time, else any items.
struct PointItems {
    // An axis of 0 is a normal value here: two of the fixed triples carry it, and so do about half
    // of the arbitrary ones. Option and point have no such special case.
    int option, point, axis;
};
// The three numbers travel together in one struct because they only fit each other as a set. A
// caller should draw once and pass the three members on. Calling this once per argument would mix
// members of different triples.
PointItems PointItemsOf(Program& p)
{
    // The row count is repeated as the 6 in the pick below, so a row added here is not drawn until
    // that number grows with it, and a row removed without lowering it would let the index run
    // past the end.
    static const PointItems kTriples[] = {{32, 1204, 959}, {47, 1203, 958}, {935, 952, 0},
                                          {936, 953, 0},   {27, 1205, 1215}, {34, 1206, 1216}};
    // Pick(n) yields 0 to n - 1, so Pick(6) covers exactly rows 0 to 5. A pick of 2, for example,
    // returns {935, 952, 0}.
    if (p.Chance(80))
        return kTriples[p.Pick(6)];
    // The remaining fifth of the draws takes items that need not belong together, so the builders
    // also meet combinations outside the table. A braced list is evaluated from left to right,
    // which keeps the order of the draws fixed: option, then point, then axis.
    return {p.Item(), p.Item(), p.Chance(50) ? 0 : p.Item()};
}
// Makes one avoidance point record of random content. It serves the point definition rows as a
// single record and the boundary row below as an element of a whole vector of them.
WE_APP_BND_avd_point_data_s RecordOf(Program& p)
{
    // The values are assigned by position, so they depend on the member order of the struct. The
    // two picks give 0 to 3 and 0 to 2, the second tag is NULL_TAG about half the time, and the
    // trailing {} leaves the last member value-initialised rather than random.
    return {p.Tag(), p.Pick(4), p.Chance(50) ? NULL_TAG : p.Tag(), p.Pick(3), {}};
}
#endif

// Registration happens as a side effect of initialising this constant, since a call needs an
// initialiser to stand at namespace scope. A row holds a display name, the address of the class
// id, a lambda that creates the object and the steps that may be run on it. The tables in this
// file are initialised in the order they are written. A row whose builder is not carried drops out
// of its table at compile time, together with its steps.
const bool g_wedm = mtest::random::Register({
#if MERROW_CARRIES(WedmCutOrderBuilder)
    {"WedmCutOrderBuilder", &CB::WedmCutOrderBuilderClassId,
     [](Program& p) -> Object* {
         // Item 933 is used about four times in five, and any other item for the rest, so creation
         // is also run on an index that was not chosen for this builder.
         return CB::WedmCutOrderBuilderFactory::Create(p.Param(), p.Chance(80) ? 933 : p.Item());
     },
     {
         On<CB::WedmCutOrderBuilder>("SetWedmCutOrder", [](Program& p, CB::WedmCutOrderBuilder* b) {
             b->SetWedmCutOrder(p.Enum<CB::JA_WEDM_CUT_ORDER_type>(2));
         }),
         On<CB::WedmCutOrderBuilder>("SetParamIndex", [](Program& p, CB::WedmCutOrderBuilder* b) {
             // This is the same weighting as at creation. Both draws land on the 80 percent side
             // in about 0.8 x 0.8 = 64 percent of the cases, and then the step leaves the index as
             // it was created.
             b->SetParamIndex(p.Chance(80) ? 933 : p.Item());
         }),
         On<CB::WedmCutOrderBuilder>("SetParamObject", [](Program& p, CB::WedmCutOrderBuilder* b) {
             // Puts a newly drawn PARAM under a live builder, so the steps that follow, CommitTo
             // among them, may run with another object than the one given at creation.
             b->SetParamObject(p.Param());
         }),
         On<CB::WedmCutOrderBuilder>("CommitTo", [](Program&, CB::WedmCutOrderBuilder* b) { b->CommitTo(); }),
     }},
#endif
#if MERROW_CARRIES(WedmPointDefinitionBuilder)
    {"WedmPointDefinitionBuilder", &CB::WedmPointDefinitionBuilderClassId,
     [](Program& p) -> Object* {
         // About three in ten builders start from a point record and the others from three param
         // items, so both factory functions are covered by one row.
         if (p.Chance(30)) {
             // The record is a local of this block, so its address holds only for the duration of
             // the factory call. It is drawn before the choice between record and null, which
             // means the null case uses up the same draws.
             WE_APP_BND_avd_point_data_s record = RecordOf(p);
             // About half of these calls pass null instead of the record, so creation without a
             // point is exercised too.
             return CB::WedmPointDefinitionBuilderFactory::CreateFromPoint(p.Param(), p.Bool() ? &record : nullptr);
         }
         // Drawn into a local first so that option, point and axis come from the same triple.
         PointItems items = PointItemsOf(p);
         // This path asks for a PARAM of the wire operation class, whereas the record path above
         // takes one without naming a class. The fixed triples are items of a wire operation, so
         // they go with this class.
         return CB::WedmPointDefinitionBuilderFactory::Create(p.Param(WEOP::ClassId), items.option, items.point,
                                                              items.axis);
     },
     {
         On<CB::WedmPointDefinitionBuilder>("SetPointOption", [](Program& p, CB::WedmPointDefinitionBuilder* b) {
             b->SetPointOption(p.Enum<CB::JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(2));
         }),
         On<CB::WedmPointDefinitionBuilder>("SetAxisOption", [](Program& p, CB::WedmPointDefinitionBuilder* b) {
             b->SetAxisOption(p.Enum<CB::JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(2));
         }),
         On<CB::WedmPointDefinitionBuilder>("SetDataFromParam", [](Program& p, CB::WedmPointDefinitionBuilder* b) {
             // One draw supplies all three item numbers, as at creation. The boolean that follows
             // is independent of which triple was chosen.
             PointItems items = PointItemsOf(p);
             b->SetDataFromParam(items.option, items.point, items.axis, p.Bool());
         }),
         On<CB::WedmPointDefinitionBuilder>("SetDataFromPoint", [](Program& p, CB::WedmPointDefinitionBuilder* b) {
             WE_APP_BND_avd_point_data_s record = RecordOf(p);
             // Null is passed about half the time. The record ends with this lambda, so the
             // pointer is good for this call only.
             b->SetDataFromPoint(p.Bool() ? &record : nullptr);
         }),
         On<CB::WedmPointDefinitionBuilder>("GetPoint", [](Program&, CB::WedmPointDefinitionBuilder* b) {
             // The returned value is dropped, so the step matters only for the call itself, at
             // whatever point of the program it falls.
             b->GetPoint();
         }),
         On<CB::WedmPointDefinitionBuilder>("SetPoint", [](Program& p, CB::WedmPointDefinitionBuilder* b) {
             b->SetPoint(p.Tag());
         }),
         On<CB::WedmPointDefinitionBuilder>("SetAxis", [](Program& p, CB::WedmPointDefinitionBuilder* b) {
             b->SetAxis(p.Tag());
         }),
     }},
#endif
#if MERROW_CARRIES(NcmWedmBuilder)
    {"NcmWedmBuilder", &CB::NcmWedmBuilderClassId,
     [](Program& p) -> Object* {
         // Held in a local because the fields below have to be written before Create reads them.
         // The draw may give null: the loop is then skipped, and the short-circuit also skips the
         // 50 percent draw. Otherwise, about half the time, each field from 0 up to
         // HOST_WIRE_FIELD_COUNT - 1 gets its own value from Pick(5) - 1, that is -1 to 3.
         PARAM* param = p.Param(WEOP::ClassId);
         // The core's settings of the wire operation, any value, read at creation.
         if (param && p.Chance(50))
             for (int field = 0; field < HOST_WIRE_FIELD_COUNT; ++field)
                 HOST_set_wire_field(param, static_cast<HOST_wire_field_t>(field), p.Pick(5) - 1);
         // Reached with a null PARAM as well, and with one whose fields were left untouched, so
         // the builder is created from default and altered settings alike.
         return CB::NcmWedmBuilderFactory::Create(param);
     },
     {
         On<CB::NcmWedmBuilder>("SetNonTiltLeadIn", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetNonTiltLeadIn(p.Enum<CB::JA_NCM_WEDM_BUILDER_non_tilt_lead_in_types>(2));
         }),
         On<CB::NcmWedmBuilder>("SetLeadInMethod", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetLeadInMethod(p.Enum<CB::JA_NCM_WEDM_BUILDER_lead_in_method_types>(3));
         }),
         On<CB::NcmWedmBuilder>("SetLeadOutMethod", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetLeadOutMethod(p.Enum<CB::JA_NCM_WEDM_BUILDER_lead_out_method_types>(4));
         }),
         On<CB::NcmWedmBuilder>("SetLeadOutSameAsLeadIn", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetLeadOutSameAsLeadIn(p.Enum<CB::JA_NCM_WEDM_BUILDER_lead_out_same_as_lead_in_types>(2));
         }),
         On<CB::NcmWedmBuilder>("SetCutcomOn", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetCutcomOn(p.Enum<CB::JA_NCM_WEDM_BUILDER_cutcom_on_types>(3));
         }),
         On<CB::NcmWedmBuilder>("SetCutcomOff", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetCutcomOff(p.Enum<CB::JA_NCM_WEDM_BUILDER_cutcom_off_types>(3));
         }),
         On<CB::NcmWedmBuilder>("SetCutcomRegFlag",
                                [](Program& p, CB::NcmWedmBuilder* b) { b->SetCutcomRegFlag(p.Int()); }),
         On<CB::NcmWedmBuilder>("SetGlobalStopPointMethod", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetGlobalStopPointMethod(p.Enum<CB::JA_NCM_WEDM_BUILDER_global_stop_point_method_types>(2));
         }),
         On<CB::NcmWedmBuilder>("SetGlobalStopPointType", [](Program& p, CB::NcmWedmBuilder* b) {
             b->SetGlobalStopPointType(p.Enum<CB::JA_NCM_WEDM_BUILDER_global_stop_point_types>(2));
         }),
     }},
#endif
#if MERROW_CARRIES(WedmCustomBoundaryDataBuilder)
    {"WedmCustomBoundaryDataBuilder", &CB::WedmCustomBoundaryDataBuilderClassId,
     [](Program& p) -> Object* {
         // Here the builder starts over a PARAM for which this row stores no boundary records. A
         // second row for the same class, in g_wedmBoundaryData, stores points, tabs and events
         // first, so the two rows cover an unprepared and a prepared start.
         return CB::WedmCustomBoundaryDataBuilderFactory::Create(p.Param(), p.Tag(), nullptr);
     },
     {
         On<CB::WedmCustomBoundaryDataBuilder>("commit", [](Program&, CB::WedmCustomBoundaryDataBuilder* b) {
             b->commit();
         }),
         On<CB::WedmCustomBoundaryDataBuilder>("SaveFirstBndTabPointsData",
                                               [](Program&, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   b->SaveFirstBndTabPointsData();
                                               }),
         On<CB::WedmCustomBoundaryDataBuilder>("GetAvoidancePointData",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   // Value-initialised so that its content is defined
                                                   // even if the call writes nothing into it. The
                                                   // record is thrown away afterwards, and about half
                                                   // the calls get null in its place.
                                                   WE_APP_BND_avd_point_data_s record{};
                                                   b->GetAvoidancePointData(
                                                       p.Enum<CB::WedmCustomBoundaryDataBuilder::AvoidancePointType>(4),
                                                       p.Bool() ? &record : nullptr);
                                               }),
         On<CB::WedmCustomBoundaryDataBuilder>("SetBndItem", [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
             b->SetBndItem(p.Tag());
         }),
         On<CB::WedmCustomBoundaryDataBuilder>("SetParamObject",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   b->SetParamObject(p.Param());
                                               }),
         On<CB::WedmCustomBoundaryDataBuilder>("AddInPathEvent",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   // The list belongs to the boundary builder and is
                                                   // changed in place, so the new event is there for
                                                   // later steps on the same builder.
                                                   UICOMPJA_list* events = b->GetInPathEventList();
                                                   // Without a list no event builder is created at all,
                                                   // so none is left without a holder. The event is
                                                   // made over a PARAM of its own draw, which need not
                                                   // be the one of the boundary.
                                                   if (events)
                                                       events->append(
                                                           CB::InPathEventDataBuilderFactory::Create(p.Param()));
                                               }),
         // The boundary alone in a list that leaves it to its owner, as a wire-EDM commit hands it over.
         On<CB::WedmCustomBoundaryDataBuilder>("SetCustomBoundaryDataToCgapList",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   // A list made for this one step and torn down at its
                                                   // end. It is not a list the builder keeps, unlike
                                                   // those used by the steps that add an event or a
                                                   // tab.
                                                   UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
                                                   // This has to be set before the list is destroyed.
                                                   // The boundary belongs to the running program, which
                                                   // may go on using it, so the list must not delete it
                                                   // on its way out.
                                                   list->SetDeleteListItemsInDestructor(false);
                                                   list->append(b);
                                                   // A scope guard: the list is destroyed when the
                                                   // lambda is left, whether the call below returns or
                                                   // throws. Keep it to the single instance, because a
                                                   // copy would destroy the same list a second time.
                                                   struct Gone {
                                                       UICOMPJA_list* list;
                                                       // Destroys the list only. The boundary in it
                                                       // survives because item deletion was switched off
                                                       // above.
                                                       ~Gone() { list->cascade_destroy(); }
                                                   } gone{list};
                                                   // The target PARAM is a fresh draw, so the boundary
                                                   // may be handed to another object than the one it
                                                   // was created over. The guard runs after this call,
                                                   // so the list stays valid throughout it.
                                                   CB::SetCustomBoundaryDataToCgapList(p.Param(), list);
                                               }),
     }},
#endif
});

// Machine control, user-defined wire operations and the two items of a wire operation.
const bool g_wedmMachineControl = mtest::random::Register({
#if MERROW_CARRIES(WedmMachineControlBuilder)
    {"WedmMachineControlBuilder", &CB::WedmMachineControlBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmMachineControlBuilderFactory::Create(p.Param()); },
     {
#if MERROW_OLDER_BUILD
         On<CB::WedmMachineControlBuilder>("GetEventSets", [](Program&, CB::WedmMachineControlBuilder* b) {
             // The older build has separate sets for start and end. The comma operator calls the
             // two getters in this order, and both results are dropped.
             b->GetStartUdeSet(), b->GetEndUdeSet();
         }),
#else
         On<CB::WedmMachineControlBuilder>("GetUdeSet", [](Program&, CB::WedmMachineControlBuilder* b) {
             // Outside the older build a single set takes the place of the start and end pair, so
             // the step has a different name and its own call.
             b->GetUdeSet();
         }),
#endif
     }},
#endif
#if MERROW_CARRIES(WedmUserDefinedBuilder)
    {"WedmUserDefinedBuilder", &CB::WedmUserDefinedBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmUserDefinedBuilderFactory::Create(p.Param(UDOP::ClassId)); }, {}},
#endif
#if MERROW_CARRIES(WedmArcOutputTypeCiBuilder)
    {"WedmArcOutputTypeCiBuilder", &CB::WedmArcOutputTypeCiBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmArcOutputTypeCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::WedmArcOutputTypeCiBuilder>("SetMotionOutputType", [](Program& p, CB::WedmArcOutputTypeCiBuilder* b) {
             b->SetMotionOutputType(p.Enum<CB::JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(2));
         }),
     }},
#endif
#if MERROW_CARRIES(WedmStatusControlCiBuilder)
    {"WedmStatusControlCiBuilder", &CB::WedmStatusControlCiBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmStatusControlCiBuilderFactory::Create(p.Param()); },
     {
         On<CB::WedmStatusControlCiBuilder>("SetWedmStatusControl", [](Program& p, CB::WedmStatusControlCiBuilder* b) {
             b->SetWedmStatusControl(p.Enum<CB::JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types>(5));
         }),
     }},
#endif
});

// The cut parameters of a wire operation, its stepover and its list of passes; the core's wire position and cut
// direction, any value, read at creation.
const bool g_wedmCutParameters = mtest::random::Register({
#if MERROW_CARRIES(WedmCutParameters)
    {"WedmCutParameters", &CB::WedmCutParametersClassId,
     [](Program& p) -> Object* {
         // Kept in a local so that the two core fields can be written before Create reads them. A
         // change made to them after creation would not be part of what the builder started from.
         PARAM* param = p.Param(WEOP::ClassId);
         // Testing the pointer first guards the writes and also means that a null PARAM takes no
         // draws for the choice or the values.
         if (param && p.Chance(50)) {
             // Only the wire position, 0 to 2, and the cut direction, 0 to 3, are altered here.
             // The row of NcmWedmBuilder goes over the whole range of fields instead.
             HOST_set_wire_field(param, HOST_WIRE_WIRE_POS, p.Pick(3));
             HOST_set_wire_field(param, HOST_WIRE_CUT_DIRECTION, p.Pick(4));
         }
         // Null is passed on unchanged, so the factory has to cope with it.
         return CB::WedmCutParametersFactory::Create(param);
     },
     {
         On<CB::WedmCutParameters>("SetCutDirection", [](Program& p, CB::WedmCutParameters* b) {
             b->SetCutDirection(p.Enum<CB::JA_WEDM_CUT_PARAMETERS_cut_direction_types>(3));
         }),
         On<CB::WedmCutParameters>("SetWirePosition", [](Program& p, CB::WedmCutParameters* b) {
             b->SetWirePosition(p.Enum<CB::JA_WEDM_CUT_PARAMETERS_wire_position_types>(2));
         }),
         On<CB::WedmCutParameters>("Getters", [](Program&, CB::WedmCutParameters* b) {
             // The commas make the getters run from left to right, with every result dropped.
             // Fetching the inner builders without editing them is a step of its own, separate
             // from SetWireDiameter, which fetches one and changes it.
             b->GetUpperPlaneBuilder(), b->GetLowerPlaneBuilder(), b->GetOverlapDistanceBuilder();
             b->GetWireDiameterBuilder(), b->GetWedmStepoverBuilder(), b->GetCutDirection(), b->GetWirePosition();
         }),
         On<CB::WedmCutParameters>("SetWireDiameter", [](Program& p, CB::WedmCutParameters* b) {
             // The diameter is edited through the inner builder that the cut parameters hand out,
             // not through a setter of their own. If there is none, the step does nothing and
             // draws no value.
             if (CB::InheritableDoubleBuilder* wire = b->GetWireDiameterBuilder())
                 wire->SetValue(p.Double());
         }),
     }},
#endif
#if MERROW_CARRIES(WedmStepoverBuilder)
    {"WedmStepoverBuilder", &CB::WedmStepoverBuilderClassId,
     [](Program& p) -> Object* {
         // Fetched ahead of Create so that item 270 can be given a value first. The row has no
         // steps, so the variety comes from what is in the PARAM at creation.
         PARAM* param = p.Param(WEOP::ClassId);
         // About half of the non-null PARAMs get a value from -1 to 5 in item 270, and the others
         // keep what they hold.
         if (param && p.Chance(50))
             param->set_int(270, p.Pick(7) - 1);
         // Runs for a null PARAM too, since only the write above is guarded.
         return CB::WedmStepoverBuilderFactory::Create(param);
     },
     {}},
#endif
#if MERROW_CARRIES(WedmMultipleStepoverBuilder)
    {"WedmMultipleStepoverBuilder", &CB::WedmMultipleStepoverBuilderClassId,
     [](Program& p) -> Object* {
         // The two items are drawn independently, so the pair 275 and 1690 comes up in at least
         // 0.8 x 0.8 = 64 percent of the cases. In the others one or both may be an arbitrary
         // item, which also tests a mismatched pair.
         return CB::WedmMultipleStepoverBuilderFactory::Create(p.Param(WEOP::ClassId), p.Chance(80) ? 275 : p.Item(),
                                                               p.Chance(80) ? 1690 : p.Item());
     },
     {}},
#endif
});

// Tabs, and boundaries made from the core's extended data, with their first-boundary operations.
#if MERROW_CARRIES(WedmCustomBoundaryDataBuilder)
std::vector<WE_APP_BND_tab_point_data_s> TabRecordsOf(Program& p)
{
    // The size is 0 to 3, so an empty vector is a regular result, and callers that pass a raw
    // pointer have to allow for it.
    std::vector<WE_APP_BND_tab_point_data_s> tabs(static_cast<std::size_t>(p.Pick(4)));
    // Iterates by reference because the assignment fills the elements in place; a copy would leave
    // the vector with its value-initialised records. The values go in by position and are drawn in
    // the written order, and the fourth member is NULL_TAG about half the time.
    for (WE_APP_BND_tab_point_data_s& t : tabs)
        t = {p.Tag(), p.Pick(3), p.Double(), p.Chance(50) ? NULL_TAG : p.Tag(), p.Pick(3), p.Tag(), {}};
    return tabs;
}
// The counterpart of TabRecordsOf for in-path events. It feeds both the records stored before a
// boundary is created and the step that populates an existing boundary.
std::vector<WE_APP_BND_ude_point_data_s> EventRecordsOf(Program& p)
{
    // Yields 0 to 2 events, so about one call in three returns an empty vector.
    std::vector<WE_APP_BND_ude_point_data_s> events(static_cast<std::size_t>(p.Pick(3)));
    // Filled in place and by position, like the tabs. Here it is the first member that is NULL_TAG
    // about half the time, while the tag near the end is drawn without that choice.
    for (WE_APP_BND_ude_point_data_s& e : events)
        e = {p.Chance(50) ? NULL_TAG : p.Tag(), p.Int(), p.Pick(3), p.Double(), p.Tag(), {}};
    return events;
}
#endif

// The boundary row below goes with the one in g_wedm for the same class, and its display name
// tells the two apart. The tab builder has a row of its own here, and the boundary row also
// creates tab builders for its AddTab step.
const bool g_wedmBoundaryData = mtest::random::Register({
#if MERROW_CARRIES(TabPointDataBuilder)
    {"TabPointDataBuilder", &CB::TabPointDataBuilderClassId,
     [](Program& p) -> Object* { return CB::TabPointDataBuilderFactory::Create(p.Param()); },
     {
         On<CB::TabPointDataBuilder>("SetStartPoint",
                                     [](Program& p, CB::TabPointDataBuilder* b) { b->SetStartPoint(p.Tag()); }),
         On<CB::TabPointDataBuilder>("SetEndPoint",
                                     [](Program& p, CB::TabPointDataBuilder* b) { b->SetEndPoint(p.Tag()); }),
         On<CB::TabPointDataBuilder>("SetTabThreadPoint",
                                     [](Program& p, CB::TabPointDataBuilder* b) { b->SetTabThreadPoint(p.Tag()); }),
         On<CB::TabPointDataBuilder>("SetTabMethod",
                                     [](Program& p, CB::TabPointDataBuilder* b) { b->SetTabMethod(p.Pick(4) - 1); }),
         On<CB::TabPointDataBuilder>("SetTabThreadMethod", [](Program& p, CB::TabPointDataBuilder* b) {
             // A plain integer from -1 to 2, the same range as for SetTabMethod. The setter thus
             // also sees a negative value.
             b->SetTabThreadMethod(p.Pick(4) - 1);
         }),
         On<CB::TabPointDataBuilder>("SetTabWidth",
                                     [](Program& p, CB::TabPointDataBuilder* b) { b->SetTabWidth(p.Double()); }),
         On<CB::TabPointDataBuilder>("SetParamObject",
                                     [](Program& p, CB::TabPointDataBuilder* b) { b->SetParamObject(p.Param()); }),
         On<CB::TabPointDataBuilder>("IsValidPointDefined",
                                     [](Program&, CB::TabPointDataBuilder* b) { b->IsValidPointDefined(); }),
         On<CB::TabPointDataBuilder>("CommitTo", [](Program&, CB::TabPointDataBuilder* b) { b->CommitTo(); }),
     }},
#endif
#if MERROW_CARRIES(WedmCustomBoundaryDataBuilder)
    {"WedmCustomBoundaryDataBuilder from the core's records", &CB::WedmCustomBoundaryDataBuilderClassId,
     [](Program& p) -> Object* {
         // The order matters in this lambda: the records are stored for the PARAM and the item
         // first, and the builder is then created over the same two.
         PARAM* param = p.Param(WEOP::ClassId);
         // Drawn once and used for both storing and creating, because the records are kept under
         // this item. NULL_TAG, about three times in ten, takes the same path.
         tag_t item = p.Chance(30) ? NULL_TAG : p.Tag();
         // Records need a PARAM to be kept on, so null skips the block. About 30 percent of the
         // valid ones skip it too, and the builder then starts without records from this row.
         if (param && p.Chance(70)) {
             // Four points are the favoured count, and otherwise it is 0 to 5. As that second draw
             // can give 4 as well, four points come up in about 70 + 30 / 6 = 75 percent of the
             // cases.
             std::vector<WE_APP_BND_avd_point_data_s> points(static_cast<std::size_t>(p.Chance(70) ? 4 : p.Pick(6)));
             for (WE_APP_BND_avd_point_data_s& point : points)
                 point = RecordOf(p);
             // The three kinds of record are stored in one call, with independent counts: up to
             // five points, three tabs and two events. Any of them may be empty.
             HOST_keep_boundary_points(param, item, points, TabRecordsOf(p), EventRecordsOf(p));
         }
         // Passes the same PARAM and item as the call above, so that the stored records are the
         // ones that apply to this builder.
         return CB::WedmCustomBoundaryDataBuilderFactory::Create(param, item, nullptr);
     },
     {
         On<CB::WedmCustomBoundaryDataBuilder>("FlagAsFirstBnd",
                                               [](Program&, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   // Separate from the initialising step below, so the
                                                   // tab data can be initialised with or without the
                                                   // flag being set first.
                                                   b->FlagAsFirstBnd();
                                               }),
         On<CB::WedmCustomBoundaryDataBuilder>("InitFirstBndTabPointsData",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   // Changes the tab count on the PARAM the builder
                                                   // holds at this moment, which SetParamObject may
                                                   // have replaced since creation. The count is -1 to
                                                   // 3, and about half the time the existing one is
                                                   // left alone.
                                                   if (PARAM* param = b->GetParamObject(); param && p.Chance(50))
                                                       WEOP__set_num_tabs(param, p.Pick(5) - 1);
                                                   // Stands outside the condition, so it runs with an
                                                   // altered count, with an untouched one and with no
                                                   // PARAM at all.
                                                   b->InitFirstBndTabPointsData();
                                               }),
         On<CB::WedmCustomBoundaryDataBuilder>("PopulateTabData",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   // The vector has to outlive the call below, which
                                                   // receives a pointer into it, so it is a named
                                                   // local.
                                                   std::vector<WE_APP_BND_tab_point_data_s> tabs = TabRecordsOf(p);
                                                   // About one call in ten reports -1 whatever the real
                                                   // size. Three tabs, for example, give either 3 or -1
                                                   // with a valid pointer. An empty vector is passed as
                                                   // an explicit null, since data() of an empty vector
                                                   // may or may not be null.
                                                   b->PopulateTabData(p.Chance(10) ? -1 : static_cast<int>(tabs.size()),
                                                                      tabs.empty() ? nullptr : tabs.data());
                                               }),
         On<CB::WedmCustomBoundaryDataBuilder>(
             "PopulateInPathEventData",
             [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                 std::vector<WE_APP_BND_ude_point_data_s> events = EventRecordsOf(p);
                 // Unlike the tab step, the count here matches the vector in every call: no events
                 // give 0 and null, and two events give 2 and a valid pointer.
                 b->PopulateInPathEventData(static_cast<int>(events.size()), events.empty() ? nullptr : events.data());
             }),
         On<CB::WedmCustomBoundaryDataBuilder>("AddTab", [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
             // The tab builder is created only when there is a list to take it. It gets a PARAM of
             // its own draw, and nothing here keeps a pointer to it apart from the list.
             if (UICOMPJA_list* tabs = b->GetTabPointList())
                 tabs->append(CB::TabPointDataBuilderFactory::Create(p.Param()));
         }),
     }},
#endif
});

// The steps of this row edit the operation and commit it separately, so a commit can meet any mix
// of earlier edits, including none.
const bool g_wedmOperation = mtest::random::Register({
#if MERROW_CARRIES(WedmOperationBuilder)
    {"WedmOperationBuilder", &CB::WedmOperationBuilderClassId,
     [](Program& p) -> Object* {
         // As in the other rows over a wire operation, the core's state is altered through this
         // pointer before the builder is created from it.
         PARAM* param = p.Param(WEOP::ClassId);
         if (param && p.Chance(50)) {
             // Gives -1 to 9, a wider range than the -1 to 2 that WireGeometryParamOf writes to
             // the same field.
             HOST_set_wire_field(param, HOST_WIRE_CUT_TYPE, p.Pick(11) - 1);
             // The pass count is -1 to 3 and is drawn apart from the pass list below, which has
             // one entry whatever the count says. The two may therefore disagree, for example 3
             // passes beside a single entry.
             HOST_set_wire_field(param, HOST_WIRE_NUM_PASSES, p.Pick(5) - 1);
             // The outer braces are the list and the inner ones its only entry. The entry starts
             // with 0 and has -1 in the middle, and the drawn values are 0 to 2, 0 to 3 and 1 to
             // 2. The list is set by the object's tag rather than through the pointer, so the
             // PARAM must be known to be non-null here.
             HOST_set_pass_list(param->GetObjectTag(), {{0, p.Pick(3), -1, p.Pick(4), 1 + p.Pick(2)}});
         }
         return CB::WedmOperationBuilderFactory::Create(param);
     },
     {
         On<CB::WedmOperationBuilder>("SetBackburnPasses", [](Program& p, CB::WedmOperationBuilder* b) {
             b->SetBackburnPasses(p.Enum<JA_WEDM_OPERATION_BUILDER_backburn_passes_types>(4));
         }),
         On<CB::WedmOperationBuilder>("SetConvexCorner", [](Program& p, CB::WedmOperationBuilder* b) {
             b->SetConvexCorner(p.Enum<JA_WEDM_OPERATION_BUILDER_convex_corner_types>(4));
         }),
         On<CB::WedmOperationBuilder>("SetCornerSmoothing", [](Program& p, CB::WedmOperationBuilder* b) {
             b->SetCornerSmoothing(p.Enum<JA_WEDM_OPERATION_BUILDER_corner_smoothing_type>(3));
         }),
         On<CB::WedmOperationBuilder>("SetStopPoint", [](Program& p, CB::WedmOperationBuilder* b) {
             // Flag and type are set in one step and in this order, so no commit falls between the
             // two.
             b->SetStopPointFlag(p.Enum<JA_WEDM_OPERATION_BUILDER_stop_point_flag_types>(2));
             b->SetStopPointType(p.Enum<JA_WEDM_OPERATION_BUILDER_stop_point_types>(3));
         }),
         On<CB::WedmOperationBuilder>("SetSmoothLeads", [](Program& p, CB::WedmOperationBuilder* b) {
             b->SetSmoothLeadInOption(p.Enum<JA_WEDM_OPERATION_BUILDER_smooth_lead_in_types>(2));
             b->SetSmoothLeadOutOption(p.Enum<JA_WEDM_OPERATION_BUILDER_smooth_lead_out_types>(2));
         }),
         On<CB::WedmOperationBuilder>("SetCounts", [](Program& p, CB::WedmOperationBuilder* b) {
             // Plain integers from zero up: 0 to 3 tabs, 0 to 2 for the region method and 0 or 1
             // for the flag. Negative values reach the core's fields at creation but are not given
             // to these setters.
             b->SetNumTabs(p.Pick(4));
             b->SetRegionMethod(p.Pick(3));
             b->SetBackburnFlag(p.Pick(2));
         }),
         On<CB::WedmOperationBuilder>("PopulateInPathEventData",
                                      [](Program&, CB::WedmOperationBuilder* b) { b->PopulateInPathEventData(); }),
         // Apart from the commit: the commit check compares what the commit alone changed.
         On<CB::WedmOperationBuilder>("SetSkipValidationOnCommit",
                   [](Program& p, CB::WedmOperationBuilder* b) { b->SetSkipValidationOnCommit(p.Bool()); }),
         On<CB::WedmOperationBuilder>("commit", [](Program&, CB::WedmOperationBuilder* b) { b->commit(); }),
     }},
#endif
});


// The wire EDM geometry group and the wire geometry family, over a wire operation or any PARAM; the core's cut
// type and tab count, any value, read at creation.
#if MERROW_CARRIES(WedmGeomBuilder) || MERROW_CARRIES(WedmBasedGeomBuilder) || MERROW_CARRIES(WedmOpenGeomBuilder) || \
    MERROW_CARRIES(WedmNocoreGeomBuilder) || MERROW_CARRIES(WedmFeatureGeomBuilder)
PARAM* WireGeometryParamOf(Program& p)
{
    // Shared by the geometry rows that read the core's fields, so the preparation is the same for
    // each of them. It must be called before the factory, as it is when used as the factory's
    // argument.
    PARAM* param = p.Param(WEOP::ClassId);
    if (param && p.Chance(50)) {
        // Ranges from -1 to 2, so one draw in four is negative.
        HOST_set_wire_field(param, HOST_WIRE_CUT_TYPE, p.Pick(4) - 1);
        // The tab count is 0 to 2, without the negative value that the boundary row uses.
        WEOP__set_num_tabs(param, p.Pick(3));
    }
    // May be null, in which case nothing was written. The callers hand it straight to their
    // factories.
    return param;
}

#endif

// The older common builder keeps the stepover, backburn, no-core and lead-out values as well.
#if MERROW_OLDER_BUILD
constexpr int kWireFamilyEdits = 9;
#else
// Must agree with the switch in EditWireGeometryFamily: 0 to 6 have labels of their own and 7
// falls to the default. Case 8 exists only in the older build, so a count of 9 here would send 8
// to the default as well and double its share.
constexpr int kWireFamilyEdits = 8;
#endif

// A template rather than a function over a common base, so a builder only needs setters with these
// names. They are looked up when a row uses the template, and the ones in case 8 are required in
// the older build only.
template <class B>
void EditWireGeometryFamily(Program& p, B* b)
{
    // One call edits one group of values, each with a chance of one in eight, or one in nine in
    // the older build. Covering the whole family therefore takes several SetValues steps on the
    // same builder.
    switch (p.Pick(kWireFamilyEdits)) {
    // Passes -1 to 4 as a plain integer, while the geometry group below sets its backburn passes
    // through an enum.
    case 0: b->SetBackburnPasses(p.Pick(6) - 1); break;
    // Each count is -1 to 2 and drawn separately. The comma operator fixes the order, rough before
    // finish, and keeps both calls ahead of the break.
    case 1: b->SetRoughPasses(p.Pick(4) - 1), b->SetFinishPasses(p.Pick(4) - 1); break;
    case 2: b->SetWireDiameter(p.Double()); break;
    // Both values are 0 to 2 and independent, so a type is also set while the flag is 0.
    case 3: b->SetStopPointFlag(p.Pick(3)), b->SetStopPointType(p.Pick(3)); break;
    case 4: b->SetFromPoint(p.Tag()), b->SetThreadHolePointToolAxis(p.Tag()); break;
    // The distance is set whatever the flag turned out to be, so a builder can hold a distance
    // together with a flag of 0.
    case 5: b->SetCutoffFlag(p.Pick(3)), b->SetCutoffDistance(p.Double()); break;
    case 6: b->SetRegionMethod(p.Pick(3)), b->SetCutDirection(p.Pick(3)); break;
#if MERROW_OLDER_BUILD
    // Reachable only because the older build raises the number of edits to 9. The label and that
    // constant have to be changed together.
    case 8:
        // The type runs from -1 to 5, and percent and distance are both set regardless of it, so
        // values that may not go with the chosen type are present at the same time.
        b->SetStepoverType(p.Pick(7) - 1), b->SetStepoverPercent(p.Double()), b->SetStepoverDistance(p.Double());
        b->SetBackburnFlag(p.Pick(3)), b->SetBackburnDistance(p.Double()), b->SetNocoreStock(p.Double());
        b->SetLeadOutPoint(p.Tag());
        break;
#endif
    // Takes the place of case 7, the one number below the count without a label. A new case has to
    // raise the count, otherwise its number is not drawn.
    default: b->SetSmoothLeadInDistance(p.Double()), b->SetCutoffStock(p.Double()); break;
    }
}

// The first rows prepare their PARAM with WireGeometryParamOf, while the cutting, lead, corner and
// move control rows at the end take one as drawn. Rows with an empty step list test creation only.
const bool g_wedmGeometry = mtest::random::Register({
#if MERROW_CARRIES(WedmGeomBuilder)
    {"WedmGeomBuilder", &CB::WedmGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmGeomBuilderFactory::Create(WireGeometryParamOf(p)); },
     {
         On<CB::WedmGeomBuilder>("SetValues", [](Program& p, CB::WedmGeomBuilder* b) {
             // The seven setters run as one step, so a commit sees all of these values changed or
             // none of them by this step, unless a setter throws partway.
             b->SetBackburnPasses(p.Enum<JA_WEDM_GEOM_BUILDER_backburn_passes_types>(4));
             b->SetConvexCorner(p.Enum<JA_WEDM_GEOM_BUILDER_convex_corner_types>(4));
             b->SetCornerSmoothing(p.Enum<JA_WEDM_GEOM_BUILDER_corner_smoothing_type>(3));
             b->SetStopPointFlag(p.Enum<JA_WEDM_GEOM_BUILDER_stop_point_flag_types>(2));
             b->SetStopPointType(p.Enum<JA_WEDM_GEOM_BUILDER_stop_point_types>(3));
             b->SetNumTabs(p.Pick(4));
             b->SetRegionMethod(p.Pick(3));
         }),
         // Apart from the commit: the commit check compares what the commit alone changed.
         On<CB::WedmGeomBuilder>("SetSkipValidationOnCommit",
                   [](Program& p, CB::WedmGeomBuilder* b) { b->SetSkipValidationOnCommit(p.Bool()); }),
         On<CB::WedmGeomBuilder>("commit", [](Program&, CB::WedmGeomBuilder* b) { b->commit(); }),
     }},
#endif
#if MERROW_CARRIES(WedmBasedGeomBuilder)
    {"WedmBasedGeomBuilder", &CB::WedmBasedGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmBasedGeomBuilderFactory::Create(WireGeometryParamOf(p)); },
     {
         On<CB::WedmBasedGeomBuilder>("SetValues",
                                      [](Program& p, CB::WedmBasedGeomBuilder* b) { EditWireGeometryFamily(p, b); }),
         On<CB::WedmBasedGeomBuilder>("commit", [](Program&, CB::WedmBasedGeomBuilder* b) { b->commit(); }),
     }},
#endif
#if MERROW_CARRIES(WedmExtGeomBuilder)
    {"WedmExtGeomBuilder", &CB::WedmExtGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmExtGeomBuilderFactory::Create(WireGeometryParamOf(p)); },
     {
         On<CB::WedmExtGeomBuilder>("SetValues",
                                    [](Program& p, CB::WedmExtGeomBuilder* b) { EditWireGeometryFamily(p, b); }),
     }},
#endif
#if MERROW_CARRIES(WedmIntGeomBuilder)
    {"WedmIntGeomBuilder", &CB::WedmIntGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmIntGeomBuilderFactory::Create(WireGeometryParamOf(p)); },
     {
         On<CB::WedmIntGeomBuilder>("SetBackburn", [](Program& p, CB::WedmIntGeomBuilder* b) {
             // This row sets flag and distance directly instead of using EditWireGeometryFamily,
             // where the same pair appears only in the older build. The flag is 0 to 2, and the
             // distance is set whichever value it takes.
             b->SetBackburnFlag(p.Pick(3));
             b->SetBackburnDistance(p.Double());
         }),
     }},
#endif
#if MERROW_CARRIES(WedmOpenGeomBuilder)
    {"WedmOpenGeomBuilder", &CB::WedmOpenGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmOpenGeomBuilderFactory::Create(WireGeometryParamOf(p)); },
     {
#if MERROW_OLDER_BUILD
         // Apart from the commit: the commit check compares what the commit alone changed.
         On<CB::WedmOpenGeomBuilder>("SetSkipValidationOnCommit",
                   [](Program& p, CB::WedmOpenGeomBuilder* b) { b->SetSkipValidationOnCommit(p.Bool()); }),
         On<CB::WedmOpenGeomBuilder>("commit", [](Program&, CB::WedmOpenGeomBuilder* b) { b->commit(); }),
#else
         On<CB::WedmOpenGeomBuilder>("SetLeadOutPoint",
                                     [](Program& p, CB::WedmOpenGeomBuilder* b) { b->SetLeadOutPoint(p.Tag()); }),
#endif
     }},
#endif
#if MERROW_CARRIES(WedmNocoreGeomBuilder)
    {"WedmNocoreGeomBuilder", &CB::WedmNocoreGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmNocoreGeomBuilderFactory::Create(WireGeometryParamOf(p)); },
     {
#if !MERROW_OLDER_BUILD
         On<CB::WedmNocoreGeomBuilder>("SetNocoreStock",
                                       [](Program& p, CB::WedmNocoreGeomBuilder* b) { b->SetNocoreStock(p.Double()); }),
#endif
     }},
#endif
#if MERROW_CARRIES(WedmFeatureGeomBuilder)
    {"WedmFeatureGeomBuilder", &CB::WedmFeatureGeomBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmFeatureGeomBuilderFactory::Create(WireGeometryParamOf(p)); }, {}},
#endif
#if MERROW_CARRIES(WedmCuttingBuilder)
    {"WedmCuttingBuilder", &CB::WedmCuttingBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmCuttingBuilderFactory::Create(p.Param()); }, {}},
#endif
#if MERROW_CARRIES(WedmLeadInOutBuilder)
    {"WedmLeadInOutBuilder", &CB::WedmLeadInOutBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmLeadInOutBuilderFactory::Create(p.Param()); }, {}},
#endif
#if MERROW_CARRIES(WedmCornerControlBuilder)
    {"WedmCornerControlBuilder", &CB::WedmCornerControlBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmCornerControlBuilderFactory::Create(p.Param()); }, {}},
#endif
#if MERROW_CARRIES(WedmMoveControlBuilder)
    {"WedmMoveControlBuilder", &CB::WedmMoveControlBuilderClassId,
     [](Program& p) -> Object* { return CB::WedmMoveControlBuilderFactory::Create(p.Param()); }, {}},
#endif
});

} // namespace
