/*
 * Keeps one number from 0 to 7 in step with item 7134 of a PARAM: Initialize loads it on creation
 * and on each UpdateData, and CommitToImpl writes it back.
 */
#include "contouring/CamBuilder_CutSides.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCutSidesItem = 7134;
constexpr int kCutSidesLargest = 7;
} // namespace

void CutSides::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutSides class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* CutSides::ask_journal_class_name() { return SM_string_copy("CAM.CutSides"); }

void CutSides::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CutSides class received no PARAM object.");
    // Where the item does not apply, the member keeps the value it had, and that value is what a
    // later commit writes.
    if (AskParamStatus(kCutSidesItem) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_sidesToCut, param->ask_int(kCutSidesItem));
}

void CutSides::UpdateData()
{
    CamCiBaseBuilder::UpdateData();
    Initialize();
}

// Only the returned value is narrowed, the member is not: 9 gives 0 here while m_sidesToCut stays
// 9.
JA_CUT_SIDES_side_type CutSides::GetType() { return JA_CUT_SIDES_side_type{m_sidesToCut >= 1 && m_sidesToCut <= kCutSidesLargest ? m_sidesToCut : 0}; }

void CutSides::SetType(JA_CUT_SIDES_side_type type)
{
    if (type >= 0 && type <= kCutSidesLargest)
        merrow::glue::Store(this, m_sidesToCut, static_cast<int>(type));
}

void CutSides::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    // Without a PARAM nothing is written and no error is raised.
    if (PARAM* param = GetParamObject())
        param->set_int(kCutSidesItem, m_sidesToCut);
}

} // namespace VORN::CamBuilder
