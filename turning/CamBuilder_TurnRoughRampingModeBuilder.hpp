#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughRampingModeBuilderClassId;

// The ramping mode as the automation layer numbers it; the values are the core's, stored as they are.
enum JA_RAMPING_MODE_types : int {};

// The ramping mode of rough turning on item 2860.
class MERROW_API TurnRoughRampingModeBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughRampingModeBuilder);

public:
    char* ask_journal_class_name() override;
    // Writes the item when it applies.
    void CommitToImpl() override;

    virtual JA_RAMPING_MODE_types GetRampingMode();
    virtual void SetRampingMode(JA_RAMPING_MODE_types mode);

protected:
    TurnRoughRampingModeBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughRampingModeBuilder_ATTRIBUTES(A) A(int, rampingMode)
    MERROW_ATTRIBUTES(TurnRoughRampingModeBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughRampingModeBuilderFactory {
public:
    static TurnRoughRampingModeBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
