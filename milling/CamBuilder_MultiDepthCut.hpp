/*
 * Declares a builder that groups the settings for cutting in several depths. The increment and the
 * number of passes sit in owned sub-builders, which callers reach through getters and edit in
 * place. The method and type are plain integers stored in the object itself. Instances come from
 * the factory, since the constructor is protected.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
class InheritableIntBuilder;
extern MERROW_API int MultiDepthCutClassId;

// Multiple depths of cut: the increment (item 414) and the number of passes (item 408), and the method
// and type, which the operation reads and writes.
class MERROW_API MultiDepthCut : public CamCiBaseBuilder {
    MERROW_OM_CLASS(MultiDepthCut);

public:
    char* ask_journal_class_name() override;

    InheritableDoubleBuilder* GetCutMultiDepthIncrBuilder() const;
    InheritableIntBuilder* GetCutMultiDepthPassesBuilder() const;
    // InitCreate does not load this value or the type below.
    int GetCutMultiDepthMethod() const { return m_cutMultiDepthMethod; }
    void SetCutMultiDepthMethod(int value) { merrow::glue::Store(this, m_cutMultiDepthMethod, value); }
    int GetMcutty() const { return m_mcutty; }
    void SetMcutty(int value) { merrow::glue::Store(this, m_mcutty, value); }

protected:
    MultiDepthCut(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
    // Private, so that callers can change a value inside a builder but not swap the builder
    // itself.
    void SetCutMultiDepthIncrBuilder(InheritableDoubleBuilder* builder);
    void SetCutMultiDepthPassesBuilder(InheritableIntBuilder* builder);

// The names in this list give the m_ members and the AttId identifiers used in the setters, so
// renaming an entry means changing those too. OwnedRef marks the two sub-builders as belonging to
// this object.
#define MultiDepthCut_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutMultiDepthIncrBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, cutMultiDepthPassesBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(int, cutMultiDepthMethod)                                                                                      \
    A(int, mcutty)
    MERROW_ATTRIBUTES(MultiDepthCut_ATTRIBUTES);
};

class MERROW_API MultiDepthCutFactory {
public:
    static MultiDepthCut* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
