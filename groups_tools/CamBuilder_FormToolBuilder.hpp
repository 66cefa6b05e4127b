#pragma once
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FormToolBuilderClassId;
class FormEdgesBuilder;

// A lathe form tool: an insert outlined by the rows of its edges builder, without holder description. Its check
// has the core build the outline from the edges and rejects one that intersects itself.
class MERROW_API FormToolBuilder : public TurningToolBuilder {
    MERROW_OM_CLASS(FormToolBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateTool(); }
    // Over a PARAM that is no tool: writes nothing and returns 0.
    tag_t CommitImpl() override;
    // The cutting edge length, the rows in use, then the outline. The tool's edge items are as they were
    // afterwards: only a commit writes them.
    int ToolValidation() override;

    FormEdgesBuilder* GetFormEdgesBuilder() const;

protected:
    FormToolBuilder(int a, void* b) : TurningToolBuilder(a, b) {}
    // A null PARAM raises -1. The orient angle is refreshed, the edges builder kept as it is.
    void InitCreate(PARAM* param);

private:
#define FormToolBuilder_ATTRIBUTES(A)                                                                                \
    A(merrow::glue::OwnedRef<FormEdgesBuilder>, formEdgesBuilder, MERROW_ALLOWED("VORN::CamBuilder::FormEdgesBuilder"))
    MERROW_ATTRIBUTES(FormToolBuilder_ATTRIBUTES);
};

class MERROW_API FormToolBuilderFactory {
public:
    static FormToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
