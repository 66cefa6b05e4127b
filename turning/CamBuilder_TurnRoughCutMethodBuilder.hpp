#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughCutMethodBuilderClassId;

// The rough cut strategy as the automation layer numbers it; 0 is none. The meaning of each value is the core's.
enum JA_CUT_STRATEGY_types : int {};

// The rough cut strategy on item 2800, which numbers the strategies otherwise than the automation layer.
class MERROW_API TurnRoughCutMethodBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughCutMethodBuilder);

public:
    char* ask_journal_class_name() override;
    // Writes the item when it applies.
    void CommitToImpl() override;

    // A stored value outside 1 to 9 reads as 0.
    virtual JA_CUT_STRATEGY_types GetCutStrategy();
    // A strategy outside 1 to 9 stores 0.
    virtual void SetCutStrategy(JA_CUT_STRATEGY_types strategy);

    int GetTroprCutStrategy() const { return m_troprCutStrategy; }
    void SetTroprCutStrategy(int value) { merrow::glue::Store(this, m_troprCutStrategy, value); }

protected:
    TurnRoughCutMethodBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughCutMethodBuilder_ATTRIBUTES(A) A(int, troprCutStrategy)
    MERROW_ATTRIBUTES(TurnRoughCutMethodBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughCutMethodBuilderFactory {
public:
    static TurnRoughCutMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
