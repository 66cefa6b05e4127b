#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmCornerControlBuilderClassId;

// The corner control page of a wire geometry: no values of its own yet.
class MERROW_API WedmCornerControlBuilder : public ParamBuilder {
    MERROW_OM_CLASS(WedmCornerControlBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;

protected:
    WedmCornerControlBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmCornerControlBuilderFactory {
public:
    static WedmCornerControlBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
