#pragma once
#include "milling/CamBuilder_MultiplePassesBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MultiplePassesBuilderClassId;

// Multiple passes of planar milling of 3-D curve profiles: it owns the depth builders and the depth step method
// (items 376, 407, 414, 408) and hands them to its base.
class MERROW_API MultiplePassesBuilder : public MultiplePassesBaseBuilder {
    MERROW_OM_CLASS(MultiplePassesBuilder);

public:
    // The base's items, then item 407 and the depth builders.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;
    const char* GetJaNameForDoSidePasses() override { return "do_side_passes"; }
    const char* GetJaNameForSideStepMethod() override { return "side_step_method"; }
    const char* GetJaNameForDoDepthPasses() override { return "do_depth_passes"; }

    int GetDepthStepMethod() const { return m_depthStepMethod; }
    void SetDepthStepMethod(int method) { merrow::glue::StoreValue(this, m_depthStepMethod, method); }

protected:
    MultiplePassesBuilder(int a, void* b) : MultiplePassesBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define MultiplePassesBuilder_ATTRIBUTES(A)                                                                          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, ownedTotalDepthBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, depthStepMethod)                                                                                          \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, ownedDepthIncrementBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, ownedNumDepthPassesBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))
    MERROW_ATTRIBUTES(MultiplePassesBuilder_ATTRIBUTES);
};

class MERROW_API MultiplePassesBuilderFactory {
public:
    static MultiplePassesBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
