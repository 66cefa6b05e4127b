/*
 * Carries one logical, item 5550, between a PARAM and a builder: creation and UpdateData read it
 * into the attribute, CommitToImpl writes it back.
 */
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCheckCollisionItem = 5550;
} // namespace

void CheckCollisionCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CheckCollisionCiBuilder class received no PARAM object.");
    // Comes before UpdateData, which reads nothing while GetParamObject gives null.
    CamCiBaseBuilder::InitCreate(param);
    UpdateData();
}

void CheckCollisionCiBuilder::UpdateData()
{
    if (PARAM* param = GetParamObject())
        SetCheckCollision(param->ask_logical(kCheckCollisionItem));
}

int CheckCollisionCiBuilder::validate_nothrow() { return GetParamObject() ? 0 : 3775002; }

void CheckCollisionCiBuilder::CommitToImpl()
{
    // Runs first, so if it throws, the item keeps its old value.
    CamCiBaseBuilder::CommitToImpl();
    if (PARAM* param = GetParamObject())
        param->set_logical(kCheckCollisionItem, m_checkCollision);
}

char* CheckCollisionCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CheckCollisionCiBuilder"); }

} // namespace VORN::CamBuilder
