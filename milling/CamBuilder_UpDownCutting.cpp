/*
 * Creates the two ramp angle builders on one PARAM and keeps them as referenced objects, each with
 * a pair of functions converting between the item's unit and the unit shown. The integer options
 * are not touched here; they are plain attributes with accessors in the header.
 */
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"

namespace VORN::CamBuilder {

namespace {
// The numbers run against the order of creation: up is 402 and down is 401.
constexpr int kUdcRampUpAngleItem = 402;
constexpr int kUdcRampDownAngleItem = 401;
constexpr int kUdcNoParamLine = 41; // callers' logs know this error by its line
} // namespace

void UpDownCutting::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kUdcNoParamLine, -1, "Up Down Cutting class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // The conversion to degrees is passed first and the one back to radians second. A stored
    // 0.5236 shows as about 30, and 30 goes back as about 0.5236; swapping the two would convert
    // in the wrong direction.
    SetRampUpAngle(InheritableDoubleBuilderFactory::Create(param, kUdcRampUpAngleItem, Utility::ToDegrees,
                                                           Utility::ToRadians, this));
    SetRampDownAngle(InheritableDoubleBuilderFactory::Create(param, kUdcRampDownAngleItem, Utility::ToDegrees,
                                                             Utility::ToRadians, this));
}

char* UpDownCutting::ask_journal_class_name() { return SM_string_copy("CAM.UpDownCutting"); }

InheritableDoubleBuilder* UpDownCutting::GetRampUpAngle() const { return m_rampUpAngle.get(); }

void UpDownCutting::SetRampUpAngle(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_rampUpAngleAttId, builder);
}

InheritableDoubleBuilder* UpDownCutting::GetRampDownAngle() const { return m_rampDownAngle.get(); }

void UpDownCutting::SetRampDownAngle(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_rampDownAngleAttId, builder);
}

} // namespace VORN::CamBuilder
