#pragma once
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BarrelToolBuilderClassId;
class InheritableDoubleBuilder;

// The barrel cutter: the milling tool's values and the barrel, a radius with the Y of its centre.
class MERROW_API BarrelToolBuilder : public MillingToolBuilder {
    MERROW_OM_CLASS(BarrelToolBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return ValidateToolKind(); }
    tag_t CommitImpl() override;
    // The core's barrel check, with the barrel as the tool stores it; 1 without a CUTTER.
    int ToolValidation() override;
    void GetCommonToolDate(int* const intRecord, double* const realRecord) override
    {
        FillCommonToolData(intRecord, realRecord);
    }

    InheritableDoubleBuilder* GetTLBarrelRadBuilder() const;
    InheritableDoubleBuilder* GetTLYcenBarrelBuilder() const;

protected:
    BarrelToolBuilder(int a, void* b) : MillingToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define BarrelToolBuilder_ATTRIBUTES(A)                                                                              \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlBarrelRadBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, tlYcenBarrelBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(BarrelToolBuilder_ATTRIBUTES);
};

class MERROW_API BarrelToolBuilderFactory {
public:
    static BarrelToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
