/*
 * Creates and hands out the four angle builders of the tool-axis change limits. Creation makes one
 * builder for each of four PARAM items and places it through its setter. The setters go through
 * the object manager by attribute id instead of assigning the member, and the getters return the
 * pointer held, which is null until a builder has been set.
 */
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"

namespace VORN::CamBuilder {

void ToolAxisChange::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Tool Axis Change class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // One lambda gives all four builders the same pair of conversions. Their order matters: to
    // degrees for showing, then to radians for storing, so 90 shown is about 1.5708 stored.
    auto angleOn = [&](int index) {
        return InheritableDoubleBuilderFactory::Create(param, index, Utility::ToDegrees, Utility::ToRadians, this);
    };
    SetMaxToolAxisChange(angleOn(284));
    SetMaxCornerAngle(angleOn(298));
    SetMinToolAxisChange(angleOn(299));
    SetTiltAngle(angleOn(1799));
}

InheritableDoubleBuilder* ToolAxisChange::GetMaxToolAxisChange() const { return m_maxToolAxisChange.get(); }
void ToolAxisChange::SetMaxToolAxisChange(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_maxToolAxisChangeAttId, builder);
}
InheritableDoubleBuilder* ToolAxisChange::GetMaxCornerAngle() const { return m_maxCornerAngle.get(); }
void ToolAxisChange::SetMaxCornerAngle(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_maxCornerAngleAttId, builder);
}
InheritableDoubleBuilder* ToolAxisChange::GetMinToolAxisChange() const { return m_minToolAxisChange.get(); }
void ToolAxisChange::SetMinToolAxisChange(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_minToolAxisChangeAttId, builder);
}
InheritableDoubleBuilder* ToolAxisChange::GetTiltAngle() const { return m_tiltAngle.get(); }
void ToolAxisChange::SetTiltAngle(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_tiltAngleAttId, builder);
}

char* ToolAxisChange::ask_journal_class_name() { return SM_string_copy("CAM.ToolAxisChange"); }

} // namespace VORN::CamBuilder
