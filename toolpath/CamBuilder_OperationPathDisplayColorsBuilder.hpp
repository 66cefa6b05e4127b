#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int OperationPathDisplayColorsBuilderClassId;
class PathDisplayColors;

// An operation's path display colours as the display options hand them on: refers to the colours, which it does
// not own, and commits them.
class MERROW_API OperationPathDisplayColorsBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(OperationPathDisplayColorsBuilder);

public:
    // Validates unless the skip flag is set, then commits the colours it refers to.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    PathDisplayColors* GetPathDisplayColorsBuilder() const;

protected:
    OperationPathDisplayColorsBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // No colours raise 3775002; binds to their PARAM.
    void InitCreate(PathDisplayColors* colors);

private:
#define OperationPathDisplayColorsBuilder_ATTRIBUTES(A)                                                               \
    A(OM::Ref<PathDisplayColors>, pathDisplayColorsBuilder, MERROW_ALLOWED("VORN::CamBuilder::PathDisplayColors"))
    MERROW_ATTRIBUTES(OperationPathDisplayColorsBuilder_ATTRIBUTES);
};

class MERROW_API OperationPathDisplayColorsBuilderFactory {
public:
    static OperationPathDisplayColorsBuilder* Create(PathDisplayColors* colors);
};

} // namespace VORN::CamBuilder
