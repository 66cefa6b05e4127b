#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiplePassesBaseBuilder);
MERROW_CLASS_SCHEMA(MultiplePassesBaseBuilder, "VORN::CamBuilder::CamCiBaseBuilder");

const char* MultiplePassesBaseBuilder::GetJaNameForDoSidePasses()
{
    MERROW_ABSTRACT(MultiplePassesBaseBuilder, GetJaNameForDoSidePasses, GetClassId());
}
const char* MultiplePassesBaseBuilder::GetJaNameForSideStepMethod()
{
    MERROW_ABSTRACT(MultiplePassesBaseBuilder, GetJaNameForSideStepMethod, GetClassId());
}
const char* MultiplePassesBaseBuilder::GetJaNameForDoDepthPasses()
{
    MERROW_ABSTRACT(MultiplePassesBaseBuilder, GetJaNameForDoDepthPasses, GetClassId());
}

} // namespace VORN::CamBuilder
