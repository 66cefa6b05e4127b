#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmLeadInOutBuilderClassId;

// The lead in and lead out page of a wire geometry: no values of its own yet.
class MERROW_API WedmLeadInOutBuilder : public ParamBuilder {
    MERROW_OM_CLASS(WedmLeadInOutBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;

protected:
    WedmLeadInOutBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmLeadInOutBuilderFactory {
public:
    static WedmLeadInOutBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
