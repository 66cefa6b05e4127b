#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishCutMethodBuilderClassId;

// The profile strategy as the automation layer numbers it, 1 to 7; 0 is none.
enum JA_PROFILE_STRATEGY_types : int {};

// The profile strategy on item 2900.
class MERROW_API TurnRoughFinishCutMethodBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishCutMethodBuilder);

public:
    char* ask_journal_class_name() override;
    // Writes the item when it applies.
    void CommitToImpl() override;

    // A value outside 1 to 7 reads, and stores, as 0.
    virtual JA_PROFILE_STRATEGY_types GetCutStrategy();
    virtual void SetCutStrategy(JA_PROFILE_STRATEGY_types strategy);

    int GetTrfoprCutStrategy() const { return m_trfoprCutStrategy; }
    void SetTrfoprCutStrategy(int value) { merrow::glue::Store(this, m_trfoprCutStrategy, value); }

protected:
    TurnRoughFinishCutMethodBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughFinishCutMethodBuilder_ATTRIBUTES(A) A(int, trfoprCutStrategy)
    MERROW_ATTRIBUTES(TurnRoughFinishCutMethodBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishCutMethodBuilderFactory {
public:
    static TurnRoughFinishCutMethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
