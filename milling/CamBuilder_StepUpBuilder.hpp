/*
 * Wraps a single owned distance builder with its own validation and commit. InitCreate must run
 * first, since it is what attaches the distance; after that, callers edit the distance builder and
 * commit through this class.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int StepUpBuilderClassId;

// The step-up distance of plunge milling (item 425, 25 % of the tool where the operation has none).
class MERROW_API StepUpBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(StepUpBuilder);

public:
    // Returns 0 when all is well, the base's code, or 3775002 once the PARAM is gone.
    int validate_nothrow() override;
    // Does nothing without a PARAM or a distance builder.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    InheritableToolDepBuilder* GetStepUpDistanceBuilder() const;
    void SetStepUpDistanceBuilder(InheritableToolDepBuilder* builder);

protected:
    StepUpBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define StepUpBuilder_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, stepUpDistance,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(StepUpBuilder_ATTRIBUTES);
};

class MERROW_API StepUpBuilderFactory {
public:
    static StepUpBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
