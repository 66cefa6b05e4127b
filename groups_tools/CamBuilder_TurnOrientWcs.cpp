/*
 * Carries the offset and the two axis mappings of a lathe WCS between a PARAM and the builder.
 * InitCreate reads the three items, the setters change only the members, and CommitToImpl writes
 * all three back after the base's commit.
 */
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTurnWcsOffset = 80;
constexpr int kTurnWcsXcMapping = 81;
constexpr int kTurnWcsYcMapping = 82;
constexpr int kTurnWcsMappingChanged = 4711;

void WriteMapping(PARAM* param, int item, int mapping)
{
    // Only 0 takes the detour and is written twice, as 4711 and then 0; a mapping of 1 is written
    // once.
    if (mapping == 0)
        param->set_int(item, kTurnWcsMappingChanged);
    param->set_int(item, mapping);
}
} // namespace

char* TurnOrientWcs::ask_journal_class_name() { return SM_string_copy("CAM.TurnOrientWcs"); }

void TurnOrientWcs::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnOrientWcs class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetWcsOffset(param->ask_real_value(kTurnWcsOffset));
    SetXcMapping(static_cast<JA_TURN_ORIENT_WCS_xc_mapping_types>(param->ask_int(kTurnWcsXcMapping)));
    SetYcMapping(static_cast<JA_TURN_ORIENT_WCS_yc_mapping_types>(param->ask_int(kTurnWcsYcMapping)));
}

int TurnOrientWcs::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // CommitToImpl returns quietly without a PARAM, so the missing object is reported here.
    return GetParamObject() ? 0 : 3775002;
}

void TurnOrientWcs::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    param->set_real_value(kTurnWcsOffset, m_wcsOffset);
    WriteMapping(param, kTurnWcsXcMapping, m_xcMapping);
    WriteMapping(param, kTurnWcsYcMapping, m_ycMapping);
}

} // namespace VORN::CamBuilder
