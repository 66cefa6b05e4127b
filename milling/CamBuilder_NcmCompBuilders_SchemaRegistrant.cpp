/*
 * Registers the non-cutting-move component classes with the object model: a record for each class,
 * factories for the concrete ones, and one schema that ties them to their base classes. The base
 * component derives from CamBaseBuilder, and the other six derive directly from the base
 * component. A new component needs its entries in each of these groups, and its place in the
 * layout matters because class numbers follow from it.
 */
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmClearancePlane.hpp"
#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "milling/CamBuilder_NcmEngRetPlane.hpp"
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmScEngRetBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"

namespace VORN::CamBuilder {

// No factory follows this record: the class leaves CommitTo abstract, so it serves only as the
// base of the others.
MERROW_CLASS_RECORD(NcmCompBuilder);
MERROW_CLASS_RECORD(NcmClearanceBuilder);
MERROW_FACTORY(NcmClearanceBuilder, (PARAM * param), (param));
// A second way to create the same class, with another clearance builder passed along beside the
// object.
MERROW_FACTORY(NcmClearanceBuilder, (PARAM * param, NcmClearanceBuilder* commonClear), (param, commonClear));
MERROW_CLASS_RECORD(NcmAvoidancePointBuilder);
MERROW_FACTORY(NcmAvoidancePointBuilder,
               (PARAM * param, int pointIndex, int statusIndex, int toolAxisIndex, int usageIndex),
               (param, pointIndex, statusIndex, toolAxisIndex, usageIndex));
MERROW_CLASS_RECORD(NcmTransferBuilder);
// This form takes separate approach, departure and traverse objects, the one below a single
// object. The last group names the parameters of the group before it, in the same order.
MERROW_FACTORY(NcmTransferBuilder,
               (PARAM * approachObject, PARAM* departureObject, PARAM* traverseObject, bool allowSame,
                bool allowToolAxis, NcmClearanceBuilder* defaultClearance),
               (approachObject, departureObject, traverseObject, allowSame, allowToolAxis, defaultClearance));
MERROW_FACTORY(NcmTransferBuilder,
               (PARAM * param, bool allowSame, bool allowToolAxis, NcmClearanceBuilder* defaultClearance),
               (param, allowSame, allowToolAxis, defaultClearance));
MERROW_CLASS_RECORD(NcmPlanarEngRetBuilder);
MERROW_FACTORY(NcmPlanarEngRetBuilder, (PARAM * param, NcmPlanarEngRetBuilder::NcmPlanarEngRetContext context),
               (param, context));
MERROW_CLASS_RECORD(NcmScEngRetBuilder);
MERROW_FACTORY(NcmScEngRetBuilder, (PARAM * param), (param));
MERROW_CLASS_RECORD(NcmHoleMachiningEngRet);
MERROW_FACTORY(NcmHoleMachiningEngRet, (PARAM * param), (param));

// Every class of the schema in registration order; a class built later takes the number its place gives.
MERROW_LAYOUT(NcmCompBuilders, {"NcmCompBuilder", 1}, {"NcmClearanceBuilder", 11}, {"NcmTransferBuilder", 28},
              {"NcmPlanarEngRetBuilder", 22}, {"NcmScEngRetBuilder", 16}, {"NcmHoleMachiningEngRet", 6},
              {"NcmAvoidancePointBuilder", 9});
// These checks need not follow the layout's order: NcmAvoidancePointBuilder is checked third but
// stands seventh in the layout.
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmCompBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmClearanceBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmAvoidancePointBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmTransferBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmPlanarEngRetBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmScEngRetBuilder);
MERROW_CHECK_LAYOUT(NcmCompBuilders, NcmHoleMachiningEngRet);
// The entries keep the layout's order, base first, each with the full name of its parent class.
MERROW_GROUP_SCHEMA(NcmCompBuilders, MERROW_ENTRY(NcmCompBuilder, "VORN::CamBuilder::CamBaseBuilder"),
                    MERROW_ENTRY(NcmClearanceBuilder, "VORN::CamBuilder::NcmCompBuilder"),
                    MERROW_ENTRY(NcmTransferBuilder, "VORN::CamBuilder::NcmCompBuilder"),
                    MERROW_ENTRY(NcmPlanarEngRetBuilder, "VORN::CamBuilder::NcmCompBuilder"),
                    MERROW_ENTRY(NcmScEngRetBuilder, "VORN::CamBuilder::NcmCompBuilder"),
                    MERROW_ENTRY(NcmHoleMachiningEngRet, "VORN::CamBuilder::NcmCompBuilder"),
                    MERROW_ENTRY(NcmAvoidancePointBuilder, "VORN::CamBuilder::NcmCompBuilder"));

} // namespace VORN::CamBuilder
