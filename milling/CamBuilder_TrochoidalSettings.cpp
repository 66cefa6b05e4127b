/*
 * Builds the three tool-dependent distances of a trochoidal cut on one PARAM and holds them as
 * referenced objects. InitCreate creates one child builder per item number and stores it through
 * the matching setter; the getters then hand out those same children, so callers edit the values
 * on the child and not here.
 */
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTrPathWidthDistanceanceItem = 391;
constexpr int kTrPathMinWidthDistanceanceItem = 455;
constexpr int kTrPathStepoverDistanceanceItem = 451;
constexpr int kTrNoParamLine = 36; // callers' logs know this error by its line
} // namespace

void TrochoidalSettings::InitCreate(PARAM* param)
{
    // The test comes before the base call, so a null PARAM raises before the base class or a child
    // builder sees it.
    if (!param)
        ERROR_raise(MERROW_FILE, kTrNoParamLine, -1, "Trochoidal Settings class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Each setter points its attribute at the child just created, so a second run replaces the
    // references instead of adding to them.
    SetPathWidthDistance(InheritableToolDepBuilderFactory::Create(param, kTrPathWidthDistanceanceItem));
    SetPathMinWidthDistance(InheritableToolDepBuilderFactory::Create(param, kTrPathMinWidthDistanceanceItem));
    SetPathStepoverDistance(InheritableToolDepBuilderFactory::Create(param, kTrPathStepoverDistanceanceItem));
}

char* TrochoidalSettings::ask_journal_class_name() { return SM_string_copy("CAM.TrochoidalSettings"); }

// The raw pointer is borrowed: the owned reference keeps the child, so callers must not delete it.
InheritableToolDepBuilder* TrochoidalSettings::GetPathWidthDistance() const { return m_pathWidthDistance.get(); }

void TrochoidalSettings::SetPathWidthDistance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_pathWidthDistanceAttId, builder);
}

InheritableToolDepBuilder* TrochoidalSettings::GetPathMinWidthDistance() const { return m_pathMinWidthDistance.get(); }

void TrochoidalSettings::SetPathMinWidthDistance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_pathMinWidthDistanceAttId, builder);
}

InheritableToolDepBuilder* TrochoidalSettings::GetPathStepoverDistance() const { return m_pathStepoverDistance.get(); }

void TrochoidalSettings::SetPathStepoverDistance(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_pathStepoverDistanceAttId, builder);
}

} // namespace VORN::CamBuilder
