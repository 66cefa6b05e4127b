/*
 * Carries the cut start between item 7090 and the dialog. The member may hold a number outside 1
 * to 6, taken from the PARAM or set through SetCutDirection; GetSpecifiedCutDir masks it, and
 * validate_nothrow reports it.
 */
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kBladeCutStartItem = 7090;

bool IsBladeCutStart(int v) { return v >= 1 && v <= 6; }
} // namespace

void BladeRoughSelectCutDir::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeRoughSelectCutDir class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Stored without a range check, so that validation can still see a bad value. The class has no
    // Initialize or UpdateData of its own, so this is its only read of the item.
    SetCutDirection(param->ask_int(kBladeCutStartItem));
}

char* BladeRoughSelectCutDir::ask_journal_class_name() { return SM_string_copy("CAM.BladeCutStart"); }

JA_BLADE_cut_start_type BladeRoughSelectCutDir::GetSpecifiedCutDir()
{
    return JA_BLADE_cut_start_type{IsBladeCutStart(m_cutDirection) ? m_cutDirection : 1};
}

void BladeRoughSelectCutDir::SetSpecifiedCutDir(JA_BLADE_cut_start_type cutStart)
{
    if (IsBladeCutStart(cutStart))
        SetCutDirection(cutStart);
}

int BladeRoughSelectCutDir::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Tests the raw member, not the getter's result: a stored 0 reads as 1 but gives 3779205 until
    // a value from 1 to 6 is set.
    return IsBladeCutStart(m_cutDirection) ? 0 : 3779205;
}

void BladeRoughSelectCutDir::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        param->set_int(kBladeCutStartItem, m_cutDirection);
}

} // namespace VORN::CamBuilder
