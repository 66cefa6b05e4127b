/*
 * Carries the Z-axis smoothing settings between a PARAM and an editable builder. InitCreate loads
 * the option and binds two sub-builders to their items; edits then stay in the builder until
 * CommitToImpl writes the option and lets each sub-builder write itself. InitCreate must run
 * first, because it binds the sub-builders.
 */
#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kZsOptionItem = 5791;
constexpr int kZsRadiusItem = 5792;
constexpr int kZsRampAngleItem = 5793;
// A fixed number instead of __LINE__, so that edits above the raise do not change it.
constexpr int kZsNoParamLine = 48; // callers' logs know this error by its line
} // namespace

void ZAxisSmoothingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kZsNoParamLine, -1, "ZAxisSmoothingBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    merrow::glue::Store(this, m_option, param->ask_int(kZsOptionItem));
    InheritableToolDepBuilder* radius = InheritableToolDepBuilderFactory::Create(param, kZsRadiusItem);
    SetRadius(radius);
    // An item without a value would leave the radius undefined, so it starts as an absolute 0 and
    // not as a percentage of the tool.
    if (param->ask_status(kZsRadiusItem) == PARAM_STATUS_NO_VALUE) {
        radius->SetValue(0.0);
        radius->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
    }
    SetRampAngle(InheritableDoubleBuilderFactory::Create(param, kZsRampAngleItem));
}

char* ZAxisSmoothingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ZAxisSmoothing"); }

JA_ZAXIS_SMOOTHING_options ZAxisSmoothingBuilder::GetZAxisSmoothingOption() const
{
    // The item is stored as read, so a stored 3 reads as on and is committed as 3; once the setter
    // has run, 1 or 0 is committed.
    return m_option != 0 ? JA_ZAXIS_SMOOTHING_options_on : JA_ZAXIS_SMOOTHING_options_off;
}

void ZAxisSmoothingBuilder::SetZAxisSmoothingOption(JA_ZAXIS_SMOOTHING_options option)
{
    merrow::glue::Store(this, m_option,
                        option != JA_ZAXIS_SMOOTHING_options_off ? JA_ZAXIS_SMOOTHING_options_on
                                                                 : JA_ZAXIS_SMOOTHING_options_off);
}

InheritableToolDepBuilder* ZAxisSmoothingBuilder::GetRadius() const { return m_radius.get(); }

void ZAxisSmoothingBuilder::SetRadius(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_radiusAttId, builder);
}

InheritableDoubleBuilder* ZAxisSmoothingBuilder::GetRampAngle() const { return m_rampAngle.get(); }

void ZAxisSmoothingBuilder::SetRampAngle(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_rampAngleAttId, builder);
}

int ZAxisSmoothingBuilder::validate_nothrow()
{
    // A code from the base class wins over the missing PARAM.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void ZAxisSmoothingBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    // Without a PARAM the commit ends silently; validate_nothrow is what reports it.
    if (!param)
        return;
    param->set_int(kZsOptionItem, m_option);
    if (InheritableToolDepBuilder* radius = GetRadius())
        radius->CommitTo();
    if (InheritableDoubleBuilder* rampAngle = GetRampAngle())
        rampAngle->CommitTo();
}

} // namespace VORN::CamBuilder
