#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int GmcOpBuilderClassId;
class GmcRoot;
class ProbeParamsBuilder;

// The generic-motion operation: its feeds, its probing defaults and (in merrow) the tree of its manual moves. It
// registers itself on the operation's data, where new moves find it.
class MERROW_API GmcOpBuilder : public OperationBuilder {
    MERROW_OM_CLASS(GmcOpBuilder);

public:
    char* ask_journal_class_name() override;
    // The base's code; 3775002 without PARAM; 3775999 when the operation holds a move kind not supported.
    int validate_nothrow() override;
    // Validates unless told to skip; commits the feeds, the probing defaults, then the operation.
    tag_t CommitImpl() override;
    // Runs this class's InitCreate again; in merrow a new root, the one it replaces kept until this builder goes.
    void ResetData() override;
#if !MERROW_OLDER_BUILD
    void cascade_destroy() override;

    GmcRoot* GetGmcRoot() const;
#endif
    ProbeParamsBuilder* GetProbeParamsBuilder() const;

protected:
    GmcOpBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM or one that is no generic-motion operation raises 3775002, an unsupported move kind 3775999.
    void InitCreate(PARAM* param);
    void SetProbeParamsBuilder(ProbeParamsBuilder* builder);

private:
#if MERROW_OLDER_BUILD
    // The older release has no sub-operation tree: the operation keeps its moves itself.
#define GmcOpBuilder_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRef<ProbeParamsBuilder>, probeParamsBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeParamsBuilder"))
    MERROW_ATTRIBUTES(GmcOpBuilder_ATTRIBUTES);
#else
    void SetGmcRoot(GmcRoot* root);

#define GmcOpBuilder_ATTRIBUTES(A)                                                                                   \
    A(merrow::glue::OwnedRef<GmcRoot>, gmcRoot, MERROW_ALLOWED("VORN::CamBuilder::GmcRoot"))                         \
    A(merrow::glue::OwnedRef<ProbeParamsBuilder>, probeParamsBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeParamsBuilder"))
    MERROW_ATTRIBUTES(GmcOpBuilder_ATTRIBUTES);
#define GmcOpBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(GmcOpBuilder_KEPT);

    // Not an attribute: the roots a later InitCreate replaced. A caller may still hold one; each goes with this
    // builder, once, also when an undo has put it back in its slot.
    FeedsRetiredBuilders m_retired;
#endif
};

class MERROW_API GmcOpBuilderFactory {
public:
    static GmcOpBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
