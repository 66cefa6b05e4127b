#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class ToolAxisFixed;
class ToolAxisVariable;

extern MERROW_API int ToolAxisCiBuilderClassId;

// The tool-axis page of a surface-contouring operation: the type of its fixed axis for the fixed-axis subtype,
// else of its variable axis. It writes nothing itself: the operation commits the axes.
class MERROW_API ToolAxisCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolAxisCiBuilder);

public:
    char* ask_journal_class_name() override;

    // 0 when the axis asked is missing; a set then does nothing.
    virtual int GetToolAxisType();
    virtual void SetToolAxisType(int type);

    ToolAxisFixed* GetToolAxisFixed() const;
    ToolAxisVariable* GetToolAxisVariable() const;

protected:
    ToolAxisCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, ToolAxisFixed* toolAxisFixed, ToolAxisVariable* toolAxisVariable);

private:
    bool IsFixedAxisContour();

#define ToolAxisCiBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Ref<ToolAxisFixed>, toolAxisFixed, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisFixed"))                      \
    A(OM::Ref<ToolAxisVariable>, toolAxisVariable, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisVariable"))
    MERROW_ATTRIBUTES(ToolAxisCiBuilder_ATTRIBUTES);
};

class MERROW_API ToolAxisCiBuilderFactory {
public:
    static ToolAxisCiBuilder* Create(PARAM* param, ToolAxisFixed* toolAxisFixed, ToolAxisVariable* toolAxisVariable);
};

} // namespace VORN::CamBuilder
