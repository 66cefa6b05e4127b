#pragma once
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int LatheUserDefinedBuilderClassId;

// A lathe operation whose tool path a user program makes.
class MERROW_API LatheUserDefinedBuilder : public UserDefinedOprBuilder {
    MERROW_OM_CLASS(LatheUserDefinedBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;

protected:
    LatheUserDefinedBuilder(int a, void* b) : UserDefinedOprBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API LatheUserDefinedBuilderFactory {
public:
    static LatheUserDefinedBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
