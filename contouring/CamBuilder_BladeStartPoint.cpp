/*
 * Keeps the start point choice of item 7135 in a member, filled by Initialize at creation and
 * again on each UpdateData, which drops a choice not yet committed. The number is loaded and
 * written as it is, and GetType narrows it to 0 or 1 for callers.
 */
#include "contouring/CamBuilder_BladeStartPoint.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kBladeStartPointItem = 7135;
} // namespace

void BladeStartPoint::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeStartPoint class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

char* BladeStartPoint::ask_journal_class_name() { return SM_string_copy("CAM.BladeStartPoint"); }

void BladeStartPoint::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeStartPoint class received no PARAM object.");
    merrow::glue::Store(this, m_type, param->ask_int(kBladeStartPointItem));
}

void BladeStartPoint::UpdateData()
{
    CamCiBaseBuilder::UpdateData();
    Initialize();
}

JA_BLADE_START_POINT_types BladeStartPoint::GetType() { return JA_BLADE_START_POINT_types{m_type == 1 ? 1 : 0}; }

void BladeStartPoint::SetType(JA_BLADE_START_POINT_types type) { m_type = type == 1 ? 1 : 0; }

void BladeStartPoint::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    // Writes the member, not GetType's result: a loaded 3 reads as 0 yet goes back as 3, while
    // after SetType with 0 a 0 is written.
    if (PARAM* param = GetParamObject())
        param->set_int(kBladeStartPointItem, m_type);
}

} // namespace VORN::CamBuilder
