/*
 * Folds two int items of a PARAM into one status on creation and splits it into the same two items
 * on commit.
 */
#include "wedm/CamBuilder_WedmStatusControlCiBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kWedmStatusFirstItem = 940;
constexpr int kWedmStatusSecondItem = 941;
} // namespace

void WedmStatusControlCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "WedmStatusControlCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Any non-zero item counts as set: 5 and 0 give status 1, and a commit then writes back 1 and
    // 0, not 5.
    const int status = (param->ask_int(kWedmStatusFirstItem) != 0 ? 1 : 0) |
                       (param->ask_int(kWedmStatusSecondItem) != 0 ? 2 : 0);
    SetWedmStatusControl(static_cast<JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types>(status));
}

void WedmStatusControlCiBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    CamCiBaseBuilder::CommitToImpl();
    const int status = m_wedmStatusControl;
    // Whole values are compared, not bits, so status 5 writes 0 here although its lowest bit is
    // set.
    param->set_int(kWedmStatusFirstItem, status == 1 || status == 3 ? 1 : 0);
    param->set_int(kWedmStatusSecondItem, status == 2 || status == 3 ? 1 : 0);
}

char* WedmStatusControlCiBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.WedmStatusControlCiBuilder");
}

} // namespace VORN::CamBuilder
