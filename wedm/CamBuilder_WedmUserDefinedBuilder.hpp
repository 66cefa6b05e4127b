#pragma once
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmUserDefinedBuilderClassId;

// A wire operation whose path a user program makes.
class MERROW_API WedmUserDefinedBuilder : public UserDefinedOprBuilder {
    MERROW_OM_CLASS(WedmUserDefinedBuilder);

public:
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;

protected:
    WedmUserDefinedBuilder(int a, void* b) : UserDefinedOprBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API WedmUserDefinedBuilderFactory {
public:
    static WedmUserDefinedBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
