/*
 * Declares a settings object that groups three child builders, each bound to one item of a shared
 * PARAM. The children live in owned references generated from the attribute list, and the public
 * getters and setters pass them as raw pointers. Construction alone creates no child; that happens
 * in InitCreate.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

// Declared at global scope on purpose: inside the namespace this would name a different class.
class PARAM;

namespace VORN::CamBuilder {

class InheritableToolDepBuilder;
extern MERROW_API int TrochoidalSettingsClassId;

// Trochoidal cutting: the path width (item 391), the smallest path width (item 455) and the stepover
// (item 451).
class MERROW_API TrochoidalSettings : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TrochoidalSettings);

public:
    char* ask_journal_class_name() override;

    InheritableToolDepBuilder* GetPathWidthDistance() const;
    void SetPathWidthDistance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetPathMinWidthDistance() const;
    void SetPathMinWidthDistance(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetPathStepoverDistance() const;
    void SetPathStepoverDistance(InheritableToolDepBuilder* builder);

protected:
    // Only forwards to the base; the children are set later by InitCreate.
    TrochoidalSettings(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
// Each entry gives a type, a name and the class allowed in the reference. The source file relies
// on the members m_<name> and m_<name>AttId, so renaming an entry means changing its accessors
// too. The allowed class is a string, which the compiler does not check against the type beside
// it.
#define TrochoidalSettings_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, pathWidthDistance,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, pathMinWidthDistance,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, pathStepoverDistance,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(TrochoidalSettings_ATTRIBUTES);
};

class MERROW_API TrochoidalSettingsFactory {
public:
    static TrochoidalSettings* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
