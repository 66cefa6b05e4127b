#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Values of items 3302, 754 and 756, stored as they are.
enum JA_PITCH_SETTING_option_types : int {};
enum JA_PITCH_SETTING_variance_types : int {};
enum JA_PITCH_SETTING_output_unit_types : int {};

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;
extern MERROW_API int PitchSettingClassId;

// The pitch of a thread: options 0 and 1 take it from the distance (3300), option 2 from the thread count
// (3303); the variable variances 1 and 2 add the end increment (3301). The thread operation reads and writes
// the option, variance and output unit.
class MERROW_API PitchSetting : public CamCiBaseBuilder {
    MERROW_OM_CLASS(PitchSetting);

public:
    char* ask_journal_class_name() override;

    JA_PITCH_SETTING_option_types GetPitchOption() const { return m_pitchOption; }
    void SetPitchOption(JA_PITCH_SETTING_option_types option) { merrow::glue::Store(this, m_pitchOption, option); }
    JA_PITCH_SETTING_variance_types GetPitchVariance() const { return m_pitchVariance; }
    void SetPitchVariance(JA_PITCH_SETTING_variance_types variance)
    {
        merrow::glue::Store(this, m_pitchVariance, variance);
    }
    JA_PITCH_SETTING_output_unit_types GetOutputUnit() const { return m_outputUnit; }
    void SetOutputUnit(JA_PITCH_SETTING_output_unit_types unit) { merrow::glue::Store(this, m_outputUnit, unit); }
    InheritableDoubleBuilder* GetDistanceBuilder() const;
    void SetDistanceBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetThreadBuilder() const;
    void SetThreadBuilder(InheritableDoubleBuilder* builder);
    InheritableDoubleBuilder* GetEndIncrementBuilder() const;
    void SetEndIncrementBuilder(InheritableDoubleBuilder* builder);

protected:
    PitchSetting(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1. The value builders are refreshed when present, whatever their items' status.
    void InitCreate(PARAM* param);

private:
#define PitchSetting_ATTRIBUTES(A)                                                                                   \
    A(JA_PITCH_SETTING_option_types, pitchOption)                                                                    \
    A(JA_PITCH_SETTING_variance_types, pitchVariance)                                                                \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, distanceBuilder,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, threadBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, endIncrementBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_PITCH_SETTING_output_unit_types, outputUnit)
    MERROW_ATTRIBUTES(PitchSetting_ATTRIBUTES);
};

class MERROW_API PitchSettingFactory {
public:
    static PitchSetting* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
