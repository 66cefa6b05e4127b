/*
 * Keeps local copies of three integer items of a PARAM and presents them as one cut direction.
 * UpdateData fills the copies, the type getter and setter translate between them and the single
 * choice, and CommitToImpl writes them back. Changes to the choice therefore reach the PARAM at
 * commit.
 */
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
enum BndCutDirItem : int { kCutDirSide = 279, kCutDirClimb = 305, kCutDirForward = 306 };
// The side at which the forward or reverse item tells the direction.
constexpr int kCutDirAlongSide = 2;
constexpr int kCutDirOtherSide = 3;
} // namespace

void BndCutDirCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndCutDirCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Comes after the base call because UpdateData gets the PARAM from GetParamObject.
    UpdateData();
}

char* BndCutDirCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CutDirection"); }

void BndCutDirCiBuilder::UpdateData()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndCutDirCiBuilder class received no PARAM object.");
    SetSidefg(param->ask_int(kCutDirSide));
    SetClimbConvertional(param->ask_int(kCutDirClimb));
    SetForwardReverse(param->ask_int(kCutDirForward));
}

JA_CUT_DIRECTION_types BndCutDirCiBuilder::GetCutDirType()
{
    // Wide enough for the values the items may hold.
    long long type = static_cast<long long>(m_cutClimbConvertional) - 1;
    // The side counts in planar milling alone; elsewhere the climb item decides. There, item 2
    // gives type 1, and item 9 gives 8, which is out of range and becomes 0.
    if (PMOP_is_planar_milling(GetParamObject()) && m_sidefg == kCutDirAlongSide)
        type = static_cast<long long>(m_cutForwardReverse) + 1;
    return static_cast<JA_CUT_DIRECTION_types>(type >= 1 && type <= 4 ? type : 0);
}

void BndCutDirCiBuilder::SetCutDirType(JA_CUT_DIRECTION_types type)
{
    // Types 2 and 3 leave the climb item as it was, and the others leave the forward item. In
    // planar milling, type 3 stores side 2 and forward item 2, read back as 2 + 1 = 3.
    if (type == 2 || type == 3) {
        SetSidefg(kCutDirAlongSide);
        SetForwardReverse(type - 1);
    } else {
        SetSidefg(kCutDirOtherSide);
        // The unsigned sum avoids signed overflow at the largest int. Type 1 stores 2, and type 0
        // stores 1.
        SetClimbConvertional(static_cast<int>(static_cast<unsigned>(type) + 1u));
    }
}

int BndCutDirCiBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void BndCutDirCiBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    param->set_int(kCutDirSide, m_sidefg);
    param->set_int(kCutDirClimb, m_cutClimbConvertional);
    param->set_int(kCutDirForward, m_cutForwardReverse);
}

} // namespace VORN::CamBuilder
