#include "framework/CamBuilder_InferredDouble.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(InferredDouble);
MERROW_ROWS(InferredDouble, MERROW_ROW(inferredValue), MERROW_ROW(userDefinedValue),
            MERROW_ROW(paramObject, MERROW_ALLOWED("VORN::PARAM")), MERROW_ROW(isInferred),
            MERROW_ROW(hasInferredValue), MERROW_ROW(hasUserDefinedValue));
MERROW_FACTORY(InferredDouble, (PARAM * param), (param));
MERROW_FACTORY(InferredDouble,
               (PARAM * param, bool isInferred, bool hasInferredValue, double inferredValue, bool hasUserDefinedValue,
                double userDefinedValue),
               (param, isInferred, hasInferredValue, inferredValue, hasUserDefinedValue, userDefinedValue));
MERROW_CLASS_SCHEMA(InferredDouble, "VORN::CamBuilder::CamBaseBuilder");

} // namespace VORN::CamBuilder
