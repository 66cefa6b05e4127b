#pragma once
#include "framework/CamBuilder_CamListBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeTrackpointListBuilderClassId;

// The tracking points of a probe, for the caller's list views.
class MERROW_API ProbeTrackpointListBuilder : public CamListBuilder {
    MERROW_OM_CLASS(ProbeTrackpointListBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    ProbeTrackpointListBuilder(int a, void* b) : CamListBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API ProbeTrackpointListBuilderFactory {
public:
    static ProbeTrackpointListBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
