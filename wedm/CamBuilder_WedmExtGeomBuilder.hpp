/*
 * Declares a wire geometry builder that adds an inheritable cutoff distance and flag to the values
 * of WedmBasedGeomBuilder. Instances come from the factory, since the constructor and InitCreate
 * are protected. Under MERROW_OLDER_BUILD the accessors and the attribute list drop out together,
 * leaving the overrides.
 */
#pragma once
#include "wedm/CamBuilder_WedmBasedGeomBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmExtGeomBuilderClassId;
// Forward declarations are enough here because only pointers and references to these types appear;
// sources that use their members include the full headers.
class InheritableDoubleBuilder;
class InheritableIntBuilder;

// An external wire geometry: the common values with its own cutoff distance and flag (the older release: the
// common values only).
class MERROW_API WedmExtGeomBuilder : public WedmBasedGeomBuilder {
    MERROW_OM_CLASS(WedmExtGeomBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    tag_t CommitImpl() override;
#if !MERROW_OLDER_BUILD
    InheritableDoubleBuilder* GetCutoffDistanceBuilder() const;
    void SetCutoffDistanceBuilder(InheritableDoubleBuilder* builder);
    InheritableIntBuilder* GetCutoffFlagBuilder() const;
    void SetCutoffFlagBuilder(InheritableIntBuilder* builder);
#endif

protected:
    WedmExtGeomBuilder(int a, void* b) : WedmBasedGeomBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

#if !MERROW_OLDER_BUILD
private:
// A new sub-builder needs an entry here, as the setters pass the AttId of the attribute to the
// object manager.
#define WedmExtGeomBuilder_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, cutoffDistanceBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, cutoffFlagBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))
    MERROW_ATTRIBUTES(WedmExtGeomBuilder_ATTRIBUTES);
#endif
};

class MERROW_API WedmExtGeomBuilderFactory {
public:
    static WedmExtGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
