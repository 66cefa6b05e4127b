#include "milling/CamBuilder_MinCutVolume.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kMcvNoParamLine = 33; // callers' logs know this error by its line
} // namespace

void MinCutVolume::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kMcvNoParamLine, -1, "Min Cut Volume class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* MinCutVolume::ask_journal_class_name() { return SM_string_copy("CAM.MinCutVolume"); }

} // namespace VORN::CamBuilder
