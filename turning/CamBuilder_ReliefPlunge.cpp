/*
 * Creates a relief plunge around a PARAM, which must exist before the base class binds it to the
 * builder.
 */
#include "turning/CamBuilder_ReliefPlunge.hpp"

namespace VORN::CamBuilder {

void ReliefPlunge::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Relief Plunge class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
}

char* ReliefPlunge::ask_journal_class_name() { return SM_string_copy("CAM.ReliefPlunge"); }

} // namespace VORN::CamBuilder
