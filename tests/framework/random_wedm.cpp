// Rows of the random program (tests/framework/test_random_program.cpp) for the wire-EDM builders.
#include "corvane/wire_boundary.hpp"
#include "framework/CamBuilder_InPathEventDataBuilder.hpp"
#include "geometry/CamBuilder_GeometrySelectionDataUtils.hpp"
#include "kelmora/list.hpp"
#include "support/random_program.hpp"
#include "wedm/CamBuilder_WedmCustomBoundaryDataBuilder.hpp"
#include "wedm/CamBuilder_WedmCutOrderBuilder.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

const bool g_wedm = mtest::random::Register({
    {"WedmCutOrderBuilder", &CB::WedmCutOrderBuilderClassId,
     [](Program& p) -> Object* {
         return CB::WedmCutOrderBuilderFactory::Create(p.Param(), p.Chance(80) ? 933 : p.Item());
     },
     {
         On<CB::WedmCutOrderBuilder>("SetWedmCutOrder", [](Program& p, CB::WedmCutOrderBuilder* b) {
             b->SetWedmCutOrder(p.Enum<CB::JA_WEDM_CUT_ORDER_type>(2));
         }),
         On<CB::WedmCutOrderBuilder>("SetParamIndex", [](Program& p, CB::WedmCutOrderBuilder* b) {
             b->SetParamIndex(p.Chance(80) ? 933 : p.Item());
         }),
         On<CB::WedmCutOrderBuilder>("SetParamObject", [](Program& p, CB::WedmCutOrderBuilder* b) {
             b->SetParamObject(p.Param());
         }),
         On<CB::WedmCutOrderBuilder>("CommitTo", [](Program&, CB::WedmCutOrderBuilder* b) { b->CommitTo(); }),
     }},
    {"WedmCustomBoundaryDataBuilder", &CB::WedmCustomBoundaryDataBuilderClassId,
     [](Program& p) -> Object* {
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
                                                   UICOMPJA_list* events = b->GetInPathEventList();
                                                   if (events)
                                                       events->append(
                                                           CB::InPathEventDataBuilderFactory::Create(p.Param()));
                                               }),
         // The boundary alone in a list that leaves it to its owner, as a wire-EDM commit hands it over.
         On<CB::WedmCustomBoundaryDataBuilder>("SetCustomBoundaryDataToCgapList",
                                               [](Program& p, CB::WedmCustomBoundaryDataBuilder* b) {
                                                   UICOMPJA_list* list = UICOMPJA_listFactory::object(nullptr);
                                                   list->SetDeleteListItemsInDestructor(false);
                                                   list->append(b);
                                                   struct Gone {
                                                       UICOMPJA_list* list;
                                                       ~Gone() { list->cascade_destroy(); }
                                                   } gone{list};
                                                   CB::SetCustomBoundaryDataToCgapList(p.Param(), list);
                                               }),
     }},
});

} // namespace
