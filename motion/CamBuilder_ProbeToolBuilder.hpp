#pragma once
#include "groups_tools/CamBuilder_SolidToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeToolBuilderClassId;

// A probe: a solid tool that also keeps its library reference.
class MERROW_API ProbeToolBuilder : public SolidToolBuilder {
    MERROW_OM_CLASS(ProbeToolBuilder);

public:
    // 1 when the PARAM is no tool; validate_nothrow does not ask it.
    int ToolValidation() override;
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The library reference is written last, an unset one as "".
    tag_t CommitImpl() override;

protected:
    ProbeToolBuilder(int a, void* b) : SolidToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
};

class MERROW_API ProbeToolBuilderFactory {
public:
    static ProbeToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
