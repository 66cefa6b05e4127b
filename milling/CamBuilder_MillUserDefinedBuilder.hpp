#pragma once
#include "framework/CamBuilder_UserDefinedOprBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillUserDefinedBuilderClassId;

// A milling operation whose tool path a user program makes.
class MERROW_API MillUserDefinedBuilder : public UserDefinedOprBuilder {
    MERROW_OM_CLASS(MillUserDefinedBuilder);

public:
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;

protected:
    MillUserDefinedBuilder(int a, void* b) : UserDefinedOprBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API MillUserDefinedBuilderFactory {
public:
    static MillUserDefinedBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
