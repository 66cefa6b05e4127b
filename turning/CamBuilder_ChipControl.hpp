#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// 0 off; 1 to 4 for modes 0 to 3.
enum JA_CHIP_CONTROL_types : int {};

class InheritableDoubleBuilder;
class TurnRoughVariableIncrementBuilder;
extern MERROW_API int ChipControlClassId;

// Chip control of rough turning: toggle, mode and flag, which the owning operation reads and writes (items
// 2851, 2850, 2852), the constant increment (2855), the variable increment list and the distance (2632).
class MERROW_API ChipControl : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ChipControl);

public:
    char* ask_journal_class_name() override;

    // 0 while the toggle is 0 or for a mode outside 0 to 3; else the mode plus 1.
    virtual JA_CHIP_CONTROL_types GetChipControlType();
    // 0 clears the toggle and keeps the mode; 1 to 4 set the mode to type - 1, then the toggle; others change
    // nothing.
    virtual void SetChipControlType(JA_CHIP_CONTROL_types type);

    InheritableDoubleBuilder* GetChipctrlConstIncrementBuilder() const;
    void SetChipctrlConstIncrementBuilder(InheritableDoubleBuilder* builder);
    TurnRoughVariableIncrementBuilder* GetVariableIncrementBuilder() const;
    void SetVariableIncrementBuilder(TurnRoughVariableIncrementBuilder* builder);
    InheritableDoubleBuilder* GetDistanceBuilder() const;
    void SetDistanceBuilder(InheritableDoubleBuilder* builder);
    int GetChipcrtlTog() const { return m_chipcrtlTog; }
    void SetChipcrtlTog(int toggle) { merrow::glue::Store(this, m_chipcrtlTog, toggle); }
    int GetChipctrlMode() const { return m_chipctrlMode; }
    void SetChipctrlMode(int mode) { merrow::glue::Store(this, m_chipctrlMode, mode); }
    bool GetChipctrlFpoTog() const { return m_chipctrlFpoTog; }
    void SetChipctrlFpoTog(bool toggle) { merrow::glue::Store(this, m_chipctrlFpoTog, toggle); }

protected:
    ChipControl(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1. The three sub-builders are made, or refreshed when present, whatever the status
    // of their items.
    void InitCreate(PARAM* param);

private:
#define ChipControl_ATTRIBUTES(A)                                                                                    \
    A(int, chipcrtlTog)                                                                                              \
    A(int, chipctrlMode)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, chipctrlConstIncrementBuilder,                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<TurnRoughVariableIncrementBuilder>, chipControlVariableIncrementBuilder,                \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughVariableIncrementBuilder"))                                         \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, distanceBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(bool, chipctrlFpoTog)
    MERROW_ATTRIBUTES(ChipControl_ATTRIBUTES);
};

class MERROW_API ChipControlFactory {
public:
    static ChipControl* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
