/*
 * Sets up the void-crossing settings on a PARAM. Creation refuses a null PARAM, lets the base take
 * it, and then attaches a tool-dependent child builder for item 348. The motion type is not filled
 * here. The setter replaces the child through the object model, by attribute id.
 */
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kAvMinTraverseDistanceanceItem = 348;
constexpr int kAvNoParamLine = 35; // callers' logs know this error by its line
} // namespace

void AcrossVoids::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, kAvNoParamLine, -1, "Across Voids Builder class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    SetMinTraverseDistance(InheritableToolDepBuilderFactory::Create(param, kAvMinTraverseDistanceanceItem));
}

char* AcrossVoids::ask_journal_class_name() { return SM_string_copy("CAM.AcrossVoids"); }

InheritableToolDepBuilder* AcrossVoids::GetMinTraverseDistance() const { return m_minTraverseDistance.get(); }

void AcrossVoids::SetMinTraverseDistance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_minTraverseDistanceAttId, builder);
}

} // namespace VORN::CamBuilder
