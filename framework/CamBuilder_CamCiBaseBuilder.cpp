/*
 * Ties a sub-builder to one PARAM and answers status questions from it, with a fixed answer when
 * there is none. Its commit step validates and leaves the writing to derived classes.
 */
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void CamCiBaseBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CamCiBaseBuilder class received no PARAM object.");
    // The builder is initialized in the PARAM's own part before the reference to the PARAM is set
    // on it.
    init_object(OwningPartScope::PartOf(param));
    SetParamObject(param);
}

void CamCiBaseBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

void CamCiBaseBuilder::CommitToImpl()
{
    if (ValidatesOnCommit())
        JAX_BASE_BUILDER::validate();
}

int CamCiBaseBuilder::AskParamStatus(int index)
{
    PARAM* param = GetParamObject();
    return param ? param->ask_status(index) : 2;
}

int CamCiBaseBuilder::AskUpdateStatus()
{
    PARAM* param = GetParamObject();
    return param ? param->ask_update_status() : 0;
}

char* CamCiBaseBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CamCiBaseBuilder"); }

} // namespace VORN::CamBuilder
