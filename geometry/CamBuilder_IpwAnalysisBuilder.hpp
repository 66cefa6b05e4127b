#pragma once
#include "corvane/fringe_plot.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

// How the fringe plot of the in-process workpiece is coloured.
enum JA_IPW_ANALYSIS_BUILDER_color_control : int {};

namespace VORN::CamBuilder {

extern MERROW_API int IpwAnalysisBuilderClassId;

// The colour control of the in-process workpiece's fringe plot, over the core's options data. Its commit keeps
// the choice in the builder: nothing goes back into the options data.
class MERROW_API IpwAnalysisBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(IpwAnalysisBuilder);

public:
    int validate_nothrow() override { return 0; }
    // Returns the builder's own tag.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;

    virtual JA_IPW_ANALYSIS_BUILDER_color_control GetColorControlType();
    virtual void SetColorControlType(JA_IPW_ANALYSIS_BUILDER_color_control type);

    Cam::FringePlotOptionsData* GetFringePlotOptionsData() const { return m_fringePlotOptionsData.get(); }
    void SetFringePlotOptionsData(Cam::FringePlotOptionsData* data)
    {
        OM::SetReferencedObject(this, m_fringePlotOptionsDataAttId, data);
    }

protected:
    IpwAnalysisBuilder(int a, void* b) : CommitEntry(a, b) {}
    // Without options data the colour control stays 0.
    void InitCreate(Cam::FringePlotOptionsData* data);

private:
#define IpwAnalysisBuilder_ATTRIBUTES(A)                                                                             \
    A(OM::Ref<Cam::FringePlotOptionsData>, fringePlotOptionsData, MERROW_ALLOWED("VORN::Cam::FringePlotOptionsData")) \
    A(JA_IPW_ANALYSIS_BUILDER_color_control, colorControlType)
    MERROW_ATTRIBUTES(IpwAnalysisBuilder_ATTRIBUTES);
};

class MERROW_API IpwAnalysisBuilderFactory {
public:
    static IpwAnalysisBuilder* Create(Cam::FringePlotOptionsData* data);
};

} // namespace VORN::CamBuilder
