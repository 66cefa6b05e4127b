#pragma once
#include "framework/CamBuilder_CamListBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int SolidTrackpointListBuilderClassId;

// The tracking points of a solid tool, for the caller's list views.
class MERROW_API SolidTrackpointListBuilder : public CamListBuilder {
    MERROW_OM_CLASS(SolidTrackpointListBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    SolidTrackpointListBuilder(int a, void* b) : CamListBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API SolidTrackpointListBuilderFactory {
public:
    static SolidTrackpointListBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
