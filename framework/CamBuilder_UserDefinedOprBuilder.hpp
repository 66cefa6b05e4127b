#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UserDefinedOprBuilderClassId;

// An operation whose tool path a user program makes.
class MERROW_API UserDefinedOprBuilder : public OperationBuilder {
    MERROW_OM_CLASS(UserDefinedOprBuilder);

public:
    // Validates whatever the skip flag says.
    tag_t CommitImpl() override;
    void ResetData() override;
    char* ask_journal_class_name() override;

    // Name of the environment variable that locates the program; empty when unset.
    const char* GetEnvVarName() const { return merrow::glue::Text(m_envVarName); }
    void SetEnvVarName(const char* name) { merrow::glue::StoreText(this, m_envVarName, name); }

protected:
    UserDefinedOprBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002; the PARAM must be a user-defined operation.
    void InitCreate(PARAM* param);

private:
#define UserDefinedOprBuilder_ATTRIBUTES(A) A(char*, envVarName)
    MERROW_ATTRIBUTES(UserDefinedOprBuilder_ATTRIBUTES);
};

class MERROW_API UserDefinedOprBuilderFactory {
public:
    static UserDefinedOprBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
