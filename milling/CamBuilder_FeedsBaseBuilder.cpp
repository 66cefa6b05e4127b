#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr const char* kFeedsBaseNoParam = "FeedsBaseBuilder class requires PARAM object.";
}

void FeedsBaseBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "%s", kFeedsBaseNoParam);
    SetParamObject(param);
    merrow::glue::Store(this, m_availableMotion, PARAM_ask_available_motion(param));
    init_object(PART_ask_part_of_object_p(param));
}

void FeedsBaseBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

PARAM* FeedsBaseBuilder::BoundParam() const
{
    PARAM* param = GetParamObject();
    if (!param) [[unlikely]]
        ERROR_raise(MERROW_FILE, __LINE__, -1, "%s", kFeedsBaseNoParam);
    return param;
}

void FeedsBaseBuilder::implement_destroy()
{
    PARAM* param = GetParamObject();
    if (m_unloadOnDestroy && param && param->is_param_loaded())
        param->unload_param();
}

void FeedsBaseBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* FeedsBaseBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeedsBaseBuilder"); }

} // namespace VORN::CamBuilder
