/*
 * Registers InPathEventSetData under the schema parent CamBuilder, with one factory whose five
 * arguments go to InitCreate in the same order.
 */
#include "framework/CamBuilder_InPathEventSetData.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "corvane/param.hpp"
#include "kelmora/list.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InPathEventSetData);
MERROW_FACTORY(InPathEventSetData, (PARAM * param, int pass, int method, tag_t entity, int status),
               (param, pass, method, entity, status));
MERROW_CLASS_SCHEMA(InPathEventSetData, "VORN::CamBuilder::CamBuilder");

} // namespace VORN::CamBuilder
