/*
 * Gives a thread pitch its three value builders and hands them out through getters and setters.
 * InitCreate first binds the PARAM through the base class, then goes through the distance, the
 * thread count and the end increment in turn. Pitch option, variance and output unit are not
 * touched here.
 */
#include "turning/CamBuilder_PitchSetting.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kPsDistanceItem = 3300;
constexpr int kPsEndIncrementItem = 3301;
constexpr int kPsThreadItem = 3303;
} // namespace

void PitchSetting::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "PitchSetting class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Creates the builder on its item when the slot is empty. A builder already there is refreshed
    // in place, so a repeated InitCreate keeps the same object; the item number plays no part in
    // that case.
    auto bind = [param](InheritableDoubleBuilder* existing, int item, auto set) {
        if (existing)
            existing->UpdateData();
        else
            set(InheritableDoubleBuilderFactory::Create(param, item));
    };
    bind(GetDistanceBuilder(), kPsDistanceItem, [this](auto* b) { SetDistanceBuilder(b); });
    bind(GetThreadBuilder(), kPsThreadItem, [this](auto* b) { SetThreadBuilder(b); });
    bind(GetEndIncrementBuilder(), kPsEndIncrementItem, [this](auto* b) { SetEndIncrementBuilder(b); });
}

char* PitchSetting::ask_journal_class_name() { return SM_string_copy("CAM.PitchSetting"); }

InheritableDoubleBuilder* PitchSetting::GetDistanceBuilder() const { return m_distanceBuilder.get(); }
void PitchSetting::SetDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_distanceBuilderAttId, builder);
}
InheritableDoubleBuilder* PitchSetting::GetThreadBuilder() const { return m_threadBuilder.get(); }
void PitchSetting::SetThreadBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_threadBuilderAttId, builder);
}
InheritableDoubleBuilder* PitchSetting::GetEndIncrementBuilder() const { return m_endIncrementBuilder.get(); }
void PitchSetting::SetEndIncrementBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_endIncrementBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
