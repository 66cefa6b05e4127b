/*
 * Registers InferredDouble under the schema parent CamBaseBuilder with two factories, one for each
 * InitCreate: from the PARAM alone, or with both values and their flags.
 */
#include "framework/CamBuilder_InferredDouble.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InferredDouble);
MERROW_FACTORY(InferredDouble, (PARAM * param), (param));
MERROW_FACTORY(InferredDouble,
               (PARAM * param, bool isInferred, bool hasInferredValue, double inferredValue, bool hasUserDefinedValue,
                double userDefinedValue),
               (param, isInferred, hasInferredValue, inferredValue, hasUserDefinedValue, userDefinedValue));
MERROW_CLASS_SCHEMA(InferredDouble, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
