#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeParamsBuilderClassId;
class ProbeControlParametersBuilder;
class ProbeProtectedParametersBuilder;
class ProbeStockParametersBuilder;
class ProbeToleranceParametersBuilder;

// The probing defaults of a generic-motion operation: one group of each kind over the operation's items. New probe
// moves start from these groups.
class MERROW_API ProbeParamsBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ProbeParamsBuilder);

public:
    char* ask_journal_class_name() override;
    // The first code of the control, protected, stock and tolerance groups that is not 0; raises nothing.
    int validate_nothrow() override;
    // Raises that code unless told to skip validation, then commits the four groups in that order.
    void CommitToImpl() override;

    PARAM* GetParamObject() const;
    ProbeControlParametersBuilder* GetProbeControlParametersBuilder() const;
    ProbeProtectedParametersBuilder* GetProbeProtectedParametersBuilder() const;
    ProbeStockParametersBuilder* GetProbeStockParametersBuilder() const;
    ProbeToleranceParametersBuilder* GetProbeToleranceParametersBuilder() const;

protected:
    ProbeParamsBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* operation);

private:
#define ProbeParamsBuilder_ATTRIBUTES(A)                                                                             \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(merrow::glue::OwnedRef<ProbeControlParametersBuilder>, probeControlParametersBuilder,                          \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeControlParametersBuilder"))                                             \
    A(merrow::glue::OwnedRef<ProbeProtectedParametersBuilder>, probeProtectedParametersBuilder,                      \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeProtectedParametersBuilder"))                                           \
    A(merrow::glue::OwnedRef<ProbeStockParametersBuilder>, probeStockParametersBuilder,                              \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeStockParametersBuilder"))                                               \
    A(merrow::glue::OwnedRef<ProbeToleranceParametersBuilder>, probeToleranceParametersBuilder,                      \
      MERROW_ALLOWED("VORN::CamBuilder::ProbeToleranceParametersBuilder"))
    MERROW_ATTRIBUTES(ProbeParamsBuilder_ATTRIBUTES);
};

class MERROW_API ProbeParamsBuilderFactory {
public:
    static ProbeParamsBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
