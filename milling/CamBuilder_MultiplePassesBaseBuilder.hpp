#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableIntBuilder;
extern MERROW_API int MultiplePassesBaseBuilderClassId;

// Side and depth passes of an operation. The side values are its own; the depth values live in builders a
// deriving class hands over ("shared builders"), which it keeps owning and commits itself.
class MERROW_API MultiplePassesBaseBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiplePassesBaseBuilder);

public:
    // Items 1827, 1829, 1833 and 1832 where they apply, and the side builders; not the shared ones.
    void CommitToImpl() override;
    // The names under which the concrete class offers these values. Abstract: here they raise 580203.
    virtual const char* GetJaNameForDoSidePasses();
    virtual const char* GetJaNameForSideStepMethod();
    virtual const char* GetJaNameForDoDepthPasses();

    bool GetDoSidePasses() const { return m_doSidePasses; }
    void SetDoSidePasses(bool on) { merrow::glue::StoreValue(this, m_doSidePasses, on); }
    int GetSideStepMethod() const { return m_sideStepMethod; }
    void SetSideStepMethod(int method) { merrow::glue::StoreValue(this, m_sideStepMethod, method); }
    bool GetDoDepthPasses() const { return m_doDepthPasses; }
    void SetDoDepthPasses(bool on) { merrow::glue::StoreValue(this, m_doDepthPasses, on); }
    int GetMultipassOrder() const { return m_multipassOrder; }
    void SetMultipassOrder(int order) { merrow::glue::StoreValue(this, m_multipassOrder, order); }

    InheritableDoubleBuilder* GetTotalThicknessBuilder() const;
    void SetTotalThicknessBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetSideIncrementBuilder() const;
    void SetSideIncrementBuilder(InheritableDoubleBuilder* builder);
    InheritableIntBuilder* GetNumSidePassesBuilder() const;
    void SetNumSidePassesBuilder(InheritableIntBuilder* builder);
    InheritableDoubleBuilder* GetTotalDepthBuilder() const;
    InheritableDoubleBuilder* GetDepthIncrementBuilder() const;
    InheritableIntBuilder* GetNumDepthPassesBuilder() const;
    // Where the depth step method lives, and under which name ("" when none was handed over).
    JAX_BASE_BUILDER* GetDepthStepMethodBuilder() const;
    const char* GetJaNameForDepthStepMethod() const { return merrow::glue::Text(m_jaNameForDepthStepMethod); }

protected:
    MultiplePassesBaseBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002. Null shared builders leave their references as they are.
    void InitCreate(PARAM* param, InheritableDoubleBuilder* totalDepth, InheritableDoubleBuilder* depthIncrement,
                    InheritableIntBuilder* numDepthPasses, JAX_BASE_BUILDER* depthStepMethodBuilder,
                    const char* jaName);
    // Each non-null argument replaces its reference; the name goes with the depth-step-method builder.
    virtual void SetSharedBuilders(InheritableDoubleBuilder* totalDepth, InheritableDoubleBuilder* depthIncrement,
                                   InheritableIntBuilder* numDepthPasses, JAX_BASE_BUILDER* depthStepMethodBuilder,
                                   const char* jaName);

private:
#define MultiplePassesBaseBuilder_ATTRIBUTES(A)                                                                      \
    A(bool, doSidePasses)                                                                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, totalThicknessBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, sideStepMethod)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, sideIncrementBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, numSidePassesBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, doDepthPasses)                                                                                           \
    A(OM::Ref<InheritableDoubleBuilder>, totalDepthBuilder,                                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(OM::Ref<JAX_BASE_BUILDER>, depthStepMethodBuilder, MERROW_ALLOWED("VORN::JAX_BASE_BUILDER"))                   \
    A(char*, jaNameForDepthStepMethod)                                                                               \
    A(OM::Ref<InheritableDoubleBuilder>, depthIncrementBuilder,                                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(OM::Ref<InheritableIntBuilder>, numDepthPassesBuilder,                                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, multipassOrder)
    MERROW_ATTRIBUTES(MultiplePassesBaseBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
