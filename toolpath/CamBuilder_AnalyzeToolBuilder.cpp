#include "toolpath/CamBuilder_AnalyzeToolBuilder.hpp"
#include "corvane/param.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void AnalyzeToolBuilder::InitCreate(PARAM* param)
{
    if (!param || !OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "AnalyzeToolBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(param));
}

} // namespace VORN::CamBuilder
