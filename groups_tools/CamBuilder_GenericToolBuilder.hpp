#pragma once
#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int GenericToolBuilderClassId;

// The generic solid tool.
class MERROW_API GenericToolBuilder : public SolidToolBuilder {
    MERROW_OM_CLASS(GenericToolBuilder);

public:
    // 1 when the PARAM is no tool; validate_nothrow does not ask it.
    int ToolValidation() override;
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The library reference is written last, an empty one too: it is then stored as "" of the tool's own.
    tag_t CommitImpl() override;

protected:
    GenericToolBuilder(int a, void* b) : SolidToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API GenericToolBuilderFactory {
public:
    static GenericToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
