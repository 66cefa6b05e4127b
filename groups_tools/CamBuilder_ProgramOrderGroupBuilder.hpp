#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProgramOrderGroupBuilderClassId;

// A program group.
class MERROW_API ProgramOrderGroupBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(ProgramOrderGroupBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override { return ValidateGroup(); }
    // Validates whatever the skip flag says, then commits the group.
    tag_t CommitImpl() override;

protected:
    ProgramOrderGroupBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API ProgramOrderGroupBuilderFactory {
public:
    static ProgramOrderGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
