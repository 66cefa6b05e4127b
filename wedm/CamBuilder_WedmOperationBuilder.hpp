#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "wedm/CamBuilder_WedmWireParameters.hpp"

class PARAM;

MERROW_WEDM_WIRE_ENUMS(JA_WEDM_OPERATION_BUILDER_);

namespace VORN::CamBuilder {

extern MERROW_API int WedmOperationBuilderClassId;
class CutPatternBuilder;
class InPathEventSetData;

// One wire EDM operation: its wire parameter set, the boundaries of its parent wire geometry with their custom
// data, and the in-path events of every pass.
class MERROW_API WedmOperationBuilder : public OperationBuilder {
    MERROW_OM_CLASS(WedmOperationBuilder);

public:
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;
    // The boundary list goes first, emptied and then destroyed; the pass-event list goes with the base's cascade.
    void cascade_destroy() override;
    // Rebuilds the pass-event list from the core's pass list, for at most the first 1000 passes.
    virtual void PopulateInPathEventData();

    // The first set of that pass and kind, or null.
    InPathEventSetData* GetInPathEventSetData(int pass, int kind) const;

    MERROW_WEDM_WIRE_ACCESSORS(JA_WEDM_OPERATION_BUILDER_);
    CutPatternBuilder* GetCutPatternBuilder() const;
    UICOMPJA_list* GetInPathEventList() const;

protected:
    WedmOperationBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The base's, then the wire points', then the pass-event sets', which the commit writes last.
    int AskCommitRefusal(bool raise) override;

private:
    void SetInPathEvent(int pass, int kind, unsigned int eventTag, int status);
    void CommitInPathEventData() const;
    friend struct WedmWireParameterSet;
    // The number of passes the core's pass list is kept for.
    int PassCount(PARAM* param) const;
    void implement_destroy();

#define WedmOperationBuilder_ATTRIBUTES(A)                                                                           \
    MERROW_WEDM_WIRE_ATTRIBUTES(A, JA_WEDM_OPERATION_BUILDER_)                                                       \
    A(merrow::glue::OwnedRef<WedmArcOutputTypeCiBuilder>, wedmArcOutputTypeCiBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::WedmArcOutputTypeCiBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmStatusControlCiBuilder>, wedmStatusControlCiBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::WedmStatusControlCiBuilder"))                                                \
    A(merrow::glue::OwnedRef<CutPatternBuilder>, cutPatternBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::CutPatternBuilder"))                                                         \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, inPathEventList, MERROW_ALLOWED("VORN::UICOMPJA_list"))
    MERROW_ATTRIBUTES(WedmOperationBuilder_ATTRIBUTES);
};

class MERROW_API WedmOperationBuilderFactory {
public:
    static WedmOperationBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
