/*
 * Puts a null check in front of the base class creation and a validation in front of its commit.
 */
#include "groups_tools/CamBuilder_ProgramOrderGroupBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

char* ProgramOrderGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProgramOrderGroupBuilder"); }

void ProgramOrderGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ProgramOrderGroupBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);
}

tag_t ProgramOrderGroupBuilder::CommitImpl()
{
    // Comes first so that validation precedes the base class's writes.
    JAX_BASE_BUILDER::validate();
    return NCGroupBuilder::CommitImpl();
}

} // namespace VORN::CamBuilder
