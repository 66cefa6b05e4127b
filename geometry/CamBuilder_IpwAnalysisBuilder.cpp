/*
 * Builds the colour control of a fringe plot from options data and keeps it as an attribute of the
 * builder. Creation copies the value in from the options; commit validates, stores the value again
 * through its setter and returns the builder's tag.
 */
#include "geometry/CamBuilder_IpwAnalysisBuilder.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

void IpwAnalysisBuilder::InitCreate(Cam::FringePlotOptionsData* data)
{
    init_object(ask_owning_part());
    SetFringePlotOptionsData(data);
    if (!data)
        return;
    Cam::FringePlotOptions* options = data->GetOptions();
    // Refreshing comes first, so that the colour control read on the next line is the refreshed
    // one.
    options->Refresh();
    SetColorControlType(static_cast<JA_IPW_ANALYSIS_BUILDER_color_control>(options->GetColorControlType()));
}

JA_IPW_ANALYSIS_BUILDER_color_control IpwAnalysisBuilder::GetColorControlType()
{
    return static_cast<JA_IPW_ANALYSIS_BUILDER_color_control>(OM_ask_int(this, m_colorControlTypeAttId));
}

void IpwAnalysisBuilder::SetColorControlType(JA_IPW_ANALYSIS_BUILDER_color_control type)
{
    OM_set_int(this, m_colorControlTypeAttId, type);
}

tag_t IpwAnalysisBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    // The plot takes the colour control from the builder itself.
    SetColorControlType(m_colorControlType);
    return GetObjectTag();
}

char* IpwAnalysisBuilder::ask_journal_class_name() { return SM_string_copy("CAM.IpwAnalysisBuilder"); }

} // namespace VORN::CamBuilder
