/*
 * Translates int item 55 of a PARAM into an arc output type at creation and back at commit, zero
 * standing for type 1 and other numbers for type 0.
 */
#include "wedm/CamBuilder_WedmArcOutputTypeCiBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kWedmArcOutputItem = 55;
} // namespace

void WedmArcOutputTypeCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmArcOutputTypeCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetMotionOutputType(static_cast<JA_WEDM_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(
        param->ask_int(kWedmArcOutputItem) == 0 ? 1 : 0));
}

void WedmArcOutputTypeCiBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    CamCiBaseBuilder::CommitToImpl();
    // The exact non-zero number is not kept: an item read as 7 becomes type 0 and is written back
    // as -1.
    param->set_int(kWedmArcOutputItem, m_motionOutputType == 1 ? 0 : -1);
}

char* WedmArcOutputTypeCiBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.WedmArcOutputTypeCiBuilder");
}

} // namespace VORN::CamBuilder
