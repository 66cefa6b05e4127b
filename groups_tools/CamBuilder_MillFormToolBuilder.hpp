#pragma once
#include "groups_tools/CamBuilder_MillingToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MillFormToolBuilderClassId;
class UdtSectionBuilder;

// A milling tool whose side profile the user draws as a chain of segments; the tool length follows the profile.
class MERROW_API MillFormToolBuilder : public MillingToolBuilder {
    MERROW_OM_CLASS(MillFormToolBuilder);

public:
    // The core's form-mill check of the flute length and the profile's height.
    int ToolValidation() override;
    // The form mill has no entries of its own in the cutter records.
    void GetCommonToolDate(int* const, double* const) override {}

    char* ask_journal_class_name() override;
    // The milling tool's validation, 3775002 without PARAM, the form-mill check as 3776000 + its result, the profile.
    int validate_nothrow() override;
    // The milling tool's items, then the profile, which writes the tool length once more.
    tag_t CommitImpl() override;

    UdtSectionBuilder* GetUdtSectionBuilder() const;

protected:
    MillFormToolBuilder(int a, void* b) : MillingToolBuilder(a, b) {}
    // A null PARAM raises -1. The profile is read once; reading again keeps it.
    void InitCreate(PARAM* param);

private:
    void SetUdtSectionBuilder(UdtSectionBuilder* builder);

#define MillFormToolBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<UdtSectionBuilder>, udtSectionBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::UdtSectionBuilder"))
    MERROW_ATTRIBUTES(MillFormToolBuilder_ATTRIBUTES);
};

class MERROW_API MillFormToolBuilderFactory {
public:
    static MillFormToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
