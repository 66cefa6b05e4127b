/*
 * Sets up the cleanup settings on a PARAM. Creation refuses a null PARAM, lets the base take it,
 * and then attaches a child builder bound to item 366. The plain switches are not read here.
 */
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCsValleySteepAngleItem = 366;
constexpr int kCsNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void CleanupSettings::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kCsNoParamLine, -1, "Cleanup Settings Builder class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetValleySteepAngleBuilder(InheritableDoubleBuilderFactory::Create(param, kCsValleySteepAngleItem));
}

char* CleanupSettings::ask_journal_class_name() { return SM_string_copy("CAM.CleanupSettings"); }

InheritableDoubleBuilder* CleanupSettings::GetValleySteepAngleBuilder() const
{
    return m_valleySteepAngleBuilder.get();
}

// Attaches the child through the object model by attribute id instead of assigning the member.
void CleanupSettings::SetValleySteepAngleBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_valleySteepAngleBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
