#include "milling/CamBuilder_OutputUncutRegions.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kOurNoParamLine = 33; // callers' logs know this error by its line
} // namespace

void OutputUncutRegions::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kOurNoParamLine, -1, "Output Uncut Region class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* OutputUncutRegions::ask_journal_class_name() { return SM_string_copy("CAM.OutputUncutRegions"); }

} // namespace VORN::CamBuilder
