#pragma once
#include "framework/CamBuilder_ParamBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmCuttingBuilderClassId;

// The cutting page of a wire geometry: no values of its own yet.
class MERROW_API WedmCuttingBuilder : public ParamBuilder {
    MERROW_OM_CLASS(WedmCuttingBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;

protected:
    WedmCuttingBuilder(int a, void* b) : ParamBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmCuttingBuilderFactory {
public:
    static WedmCuttingBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
