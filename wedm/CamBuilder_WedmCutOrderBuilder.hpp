#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmCutOrderBuilderClassId;

// Cut order of a wire-EDM boundary.
enum JA_WEDM_CUT_ORDER_type : int {};

// The cut order flag of a wire-EDM operation: one int item, 0 or 1.
class MERROW_API WedmCutOrderBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(WedmCutOrderBuilder);

public:
    char* ask_journal_class_name() override;
    // Writes 1 into the item for cut order 1, else 0; nothing without PARAM or item.
    void CommitTo() { merrow::glue::CommittingTo(this); }
    // Its own steps; callers commit through CommitTo(), which runs them under the glue's commit mark.
    virtual void CommitToImpl();

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    int GetParamIndex() const { return m_paramIndex; }
    void SetParamIndex(int index) { merrow::glue::Store(this, m_paramIndex, index); }
    JA_WEDM_CUT_ORDER_type GetWedmCutOrder() const { return m_wedmCutOrder; }
    void SetWedmCutOrder(JA_WEDM_CUT_ORDER_type order) { merrow::glue::Store(this, m_wedmCutOrder, order); }

protected:
    WedmCutOrderBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    // Nothing for a null PARAM or item 0.
    void InitCreate(PARAM* param, int item);

private:
#define WedmCutOrderBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(int, paramIndex)                                                                                               \
    A(JA_WEDM_CUT_ORDER_type, wedmCutOrder)
    MERROW_ATTRIBUTES(WedmCutOrderBuilder_ATTRIBUTES);
};

class MERROW_API WedmCutOrderBuilderFactory {
public:
    static WedmCutOrderBuilder* Create(PARAM* param, int item);
};

} // namespace VORN::CamBuilder
