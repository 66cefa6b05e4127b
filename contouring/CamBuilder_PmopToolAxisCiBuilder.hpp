#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class ToolAxisFixed;

extern MERROW_API int PmopToolAxisCiBuilderClassId;

// The tool-axis page of a planar-type operation, over its fixed tool axis. It writes nothing itself: the
// operation commits the axis.
class MERROW_API PmopToolAxisCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(PmopToolAxisCiBuilder);

public:
    char* ask_journal_class_name() override;
    ToolAxisFixed* GetToolAxisFixed() const;

protected:
    PmopToolAxisCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param, ToolAxisFixed* toolAxisFixed);

private:
#define PmopToolAxisCiBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<ToolAxisFixed>, toolAxisFixed, MERROW_ALLOWED("VORN::CamBuilder::ToolAxisFixed"))
    MERROW_ATTRIBUTES(PmopToolAxisCiBuilder_ATTRIBUTES);
};

class MERROW_API PmopToolAxisCiBuilderFactory {
public:
    static PmopToolAxisCiBuilder* Create(PARAM* param, ToolAxisFixed* toolAxisFixed);
};

} // namespace VORN::CamBuilder
