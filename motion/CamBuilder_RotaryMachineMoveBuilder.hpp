#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int RotaryMachineMoveBuilderClassId;

// A move of the rotary machine axes A, B and C (kind 813) with its intent (item 7014).
class MERROW_API RotaryMachineMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(RotaryMachineMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775907 for intent 1 with A, B and C all zero.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    // A, B, C and the motion; the intent is not the preview's.
    Cam::INCMove* InitProcessor() const override;

    double GetAAxis() const { return m_aAxis; }
    void SetAAxis(double value) { merrow::glue::StoreValue(this, m_aAxis, value); }
    double GetBAxis() const { return m_bAxis; }
    void SetBAxis(double value) { merrow::glue::StoreValue(this, m_bAxis, value); }
    double GetCAxis() const { return m_cAxis; }
    void SetCAxis(double value) { merrow::glue::StoreValue(this, m_cAxis, value); }
    int GetIntent() const { return m_intent; }
    // Any value is stored.
    void SetIntent(int intent) { merrow::glue::StoreValue(this, m_intent, intent); }

protected:
    RotaryMachineMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(PARAM* move);

private:
#define RotaryMachineMoveBuilder_ATTRIBUTES(A) A(double, aAxis) A(double, bAxis) A(double, cAxis) A(int, intent)
    MERROW_ATTRIBUTES(RotaryMachineMoveBuilder_ATTRIBUTES);
};

class MERROW_API RotaryMachineMoveBuilderFactory {
public:
    static RotaryMachineMoveBuilder* Create(PARAM* move);
};

} // namespace VORN::CamBuilder
