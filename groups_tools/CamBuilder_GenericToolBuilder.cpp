/*
 * Adds a library reference to the solid tool: InitCreate reads it from the PARAM after the base
 * has read its part, and CommitImpl writes it back after the base commit.
 */
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kGenericToolLibref = 1067;
} // namespace

char* GenericToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.GenericToolBuilder"); }

void GenericToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "GenericToolBuilder class received no PARAM object.");
    SolidToolBuilder::InitCreate(param);
    char libref[PARAM_STRING_BUFSIZE];
    param->ask_string(kGenericToolLibref, libref);
    SetTLLibref(libref);
}

int GenericToolBuilder::ToolValidation() { return dynamic_cast<CUTTER*>(GetParamObject()) ? 0 : 1; }

int GenericToolBuilder::validate_nothrow()
{
    // A base failure wins; 3775002 then reports a builder without a PARAM object.
    if (int code = SolidToolBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t GenericToolBuilder::CommitImpl()
{
    // Validation runs ahead of the base commit and of the library reference write.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = SolidToolBuilder::CommitImpl();
    if (PARAM* param = GetParamObject())
        param->set_string(kGenericToolLibref, GetTLLibref());
    return tag;
}

} // namespace VORN::CamBuilder
