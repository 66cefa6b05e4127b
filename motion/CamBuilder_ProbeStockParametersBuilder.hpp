#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeStockParametersBuilderClassId;

// The stock allowance a probe cycle measures against.
class MERROW_API ProbeStockParametersBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ProbeStockParametersBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override { return CamBaseBuilder::validate_nothrow(); }
    // Validates unless told to skip; writes the item into the move's data (twice) or the operation.
    void CommitToImpl() override;

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    double GetStockAllowance() const { return m_stockAllowance; }
    void SetStockAllowance(double stock) { merrow::glue::StoreValue(this, m_stockAllowance, stock); }

protected:
    ProbeStockParametersBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The target's item, or for a new move (null target) the operation's live group.
    void InitCreate(PARAM* target, PARAM* operation);

private:
#define ProbeStockParametersBuilder_ATTRIBUTES(A)                                                                    \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(double, stockAllowance)
    MERROW_ATTRIBUTES(ProbeStockParametersBuilder_ATTRIBUTES);
};

class MERROW_API ProbeStockParametersBuilderFactory {
public:
    static ProbeStockParametersBuilder* Create(PARAM* target, PARAM* operation);
};

} // namespace VORN::CamBuilder
