#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmUserExitCiBuilderClassId;

// The name of the environment variable that locates the user function of a user-function drive
// (item 1792, at most 44 characters).
class MERROW_API DmUserExitCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DmUserExitCiBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Writes the name only while the operation has user-function drive data.
    void CommitToImpl() override;
    // Reads the name again; a PARAM deleted since raises 3775002.
    void UpdateData() override;

    const char* GetDpmudEnvVarName() const { return merrow::glue::Text(m_dpmudEnvVarName); }
    void SetDpmudEnvVarName(const char* name) { merrow::glue::StoreText(this, m_dpmudEnvVarName, name); }

protected:
    DmUserExitCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    // The operation's drive type is 90, it has drive data and item 1792 applies.
    bool HasUserFunctionData();

#define DmUserExitCiBuilder_ATTRIBUTES(A) A(char*, dpmudEnvVarName)
    MERROW_ATTRIBUTES(DmUserExitCiBuilder_ATTRIBUTES);
};

class MERROW_API DmUserExitCiBuilderFactory {
public:
    static DmUserExitCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
