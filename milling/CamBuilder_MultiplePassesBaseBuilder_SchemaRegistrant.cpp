/*
 * Registers the base class of the multiple-passes builders and gives its three name queries bodies
 * that hold nothing but the framework's abstract-method macro with the object's class id, so a
 * concrete class supplies the names by overriding them.
 */
#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"

namespace VORN::CamBuilder {

MERROW_CLASS_RECORD(MultiplePassesBaseBuilder);
#if !MERROW_OLDER_BUILD // the older release registers it in the parameter-item group
MERROW_CLASS_SCHEMA(MultiplePassesBaseBuilder, "VORN::CamBuilder::CamCiBaseBuilder");
#endif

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
