#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MinCutDepthClassId;

// The minimum cut depth of turning: toggle and depth. The owning operation reads and writes the items (2625,
// 2624); the item itself only binds the PARAM.
class MERROW_API MinCutDepth : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MinCutDepth);

public:
    char* ask_journal_class_name() override;

    double GetMinDepth() const { return m_minDepth; }
    void SetMinDepth(double depth) { merrow::glue::Store(this, m_minDepth, depth); }
    int GetMinDepthTog() const { return m_minDepthTog; }
    void SetMinDepthTog(int toggle) { merrow::glue::Store(this, m_minDepthTog, toggle); }

protected:
    MinCutDepth(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1; nothing is read.
    void InitCreate(PARAM* param);

private:
#define MinCutDepth_ATTRIBUTES(A)                                                                                    \
    A(int, minDepthTog)                                                                                              \
    A(double, minDepth)
    MERROW_ATTRIBUTES(MinCutDepth_ATTRIBUTES);
};

class MERROW_API MinCutDepthFactory {
public:
    static MinCutDepth* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
