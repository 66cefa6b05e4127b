/*
 * Adds one string, item 1067, to the solid tool builder. Creation reads it into the library
 * reference after the base has loaded, and the commit writes it back after the base has committed.
 */
#include "motion/CamBuilder_ProbeToolBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kProbeToolLibref = 1067;
} // namespace

char* ProbeToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeToolBuilder"); }

void ProbeToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "ProbeToolBuilder class received no PARAM object.");
    SolidToolBuilder::InitCreate(param);
    char libref[PARAM_STRING_BUFSIZE];
    param->ask_string(kProbeToolLibref, libref);
    SetTLLibref(libref);
}

// The cast gives null for a null PARAM too, so a missing one also returns 1.
int ProbeToolBuilder::ToolValidation() { return dynamic_cast<CUTTER*>(GetParamObject()) ? 0 : 1; }

int ProbeToolBuilder::validate_nothrow()
{
    // The base's code wins; 3775002 appears only when the base accepts the builder and there is no
    // PARAM.
    if (int code = SolidToolBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t ProbeToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    const tag_t tag = SolidToolBuilder::CommitImpl();
    if (PARAM* param = GetParamObject())
        param->set_string(kProbeToolLibref, GetTLLibref());
    return tag;
}

} // namespace VORN::CamBuilder
