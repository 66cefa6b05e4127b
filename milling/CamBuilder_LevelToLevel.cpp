/*
 * Ties one inheritable ramp angle to item 384 of a PARAM: InitCreate raises -1 without a PARAM,
 * runs the base initialisation, then makes the angle's builder and stores it through the setter,
 * so GetRampAngle has that builder to return only afterwards.
 */
#include "milling/CamBuilder_LevelToLevel.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kLtlRampAngleItem = 384;
constexpr int kLtlNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void LevelToLevel::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kLtlNoParamLine, -1, "Level to Level Builder class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetRampAngle(InheritableDoubleBuilderFactory::Create(param, kLtlRampAngleItem));
}

char* LevelToLevel::ask_journal_class_name() { return SM_string_copy("CAM.LevelToLevel"); }

InheritableDoubleBuilder* LevelToLevel::GetRampAngle() const { return m_rampAngle.get(); }

void LevelToLevel::SetRampAngle(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_rampAngleAttId, builder);
}

} // namespace VORN::CamBuilder
