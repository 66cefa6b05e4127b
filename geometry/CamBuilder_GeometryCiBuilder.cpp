#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace GeometryCiBuilderLocal {
constexpr int kAutoWallSelection = 1786;
}
using GeometryCiBuilderLocal::kAutoWallSelection;

void GeometryCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "GeometryCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    bool on = param->ask_status(kAutoWallSelection) != PARAM_STATUS_NOT_APPLICABLE &&
              param->ask_logical(kAutoWallSelection);
    merrow::glue::StoreValue(this, m_autoWallSelection, on);
}

int GeometryCiBuilder::validate_nothrow() { return GetParamObject() ? 0 : 3775002; }

void GeometryCiBuilder::CommitTo()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* param = GetParamObject();
    if (param && param->ask_status(kAutoWallSelection) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_logical(kAutoWallSelection, m_autoWallSelection);
}

char* GeometryCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.GeometryCiBuilder"); }

} // namespace VORN::CamBuilder
