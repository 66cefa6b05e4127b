/*
 * Seeds a containment curves builder from the fringe plot options of an analysis builder and gives
 * access to its attributes. Creation keeps a reference to the options data and copies the single
 * settings into the builder, so later edits here stay in the builder. The position comes from the
 * caller, not from the options.
 */
#include "geometry/CamBuilder_IpwContainmentCurvesBuilder.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_IpwAnalysisBuilder.hpp"

namespace VORN::CamBuilder {

void IpwContainmentCurvesBuilder::InitCreate(OM::MethodicObject* analysis, int position)
{
    // Only an analysis builder has options to start from.
    if (!analysis || !OM::IsSubClass(analysis->GetClassId(), IpwAnalysisBuilderClassId))
        return;
    init_object(ask_owning_part());
    // The class check above is what makes this downcast valid.
    Cam::FringePlotOptionsData* data = static_cast<IpwAnalysisBuilder*>(analysis)->GetFringePlotOptionsData();
    SetFringePlotOptionsData(data);
    // Without data or options, only the specify point and the position are set below; the other
    // settings are not touched.
    Cam::FringePlotOptions* options = data ? data->GetOptions() : nullptr;
    if (options)
        SetThicknessMode(
            static_cast<JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value>(options->GetThicknessMode()));
    SetSpecifyPoint(NULL_TAG);
    if (options) {
        SetSpecifyDistance(options->GetSpecifyDistance());
        TEXT_s name;
        TEXT_init_string(&name, options->GetFeatureName());
        SetFeatureName(&name);
        // Freed only after the setter has run, since the setter reads the name through this local
        // text.
        TEXT_free(&name);
        SetSmoothingTolerance(options->GetSmoothingTolerance());
    }
    SetPosition(position);
    if (options)
        SetFringePlotTopology(options->GetTopology());
}

char* IpwContainmentCurvesBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.IpwContainmentCurvesBuilder");
}

JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value IpwContainmentCurvesBuilder::GetThicknessMode()
{
    return static_cast<JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value>(OM_ask_int(this, m_thicknessModeAttId));
}

void IpwContainmentCurvesBuilder::SetThicknessMode(JA_IPW_CONTAINMENT_CURVES_BUILDER_thickness_mode_value mode)
{
    OM_set_int(this, m_thicknessModeAttId, mode);
}

const TEXT_s* IpwContainmentCurvesBuilder::GetFeatureName() const { return OM_ask_text(this, m_featureNameAttId); }

void IpwContainmentCurvesBuilder::SetFeatureName(const TEXT_s* name) { OM_set_text(this, m_featureNameAttId, name); }

tag_t IpwContainmentCurvesBuilder::GetContainmentCurves(int index) const
{
    // Reading stops one short of the length: with three curves, index 2 is returned and index 3
    // raises the error.
    if (index < 0 || index >= m_containmentCurves.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_containmentCurves, index);
    return m_containmentCurves[index];
}

void IpwContainmentCurvesBuilder::SetContainmentCurves(int index, tag_t curve)
{
    merrow::glue::SetTwoWayTagElement(this, m_containmentCurvesAttId, index, curve);
}

} // namespace VORN::CamBuilder
