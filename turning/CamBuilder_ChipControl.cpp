/*
 * Holds the chip control settings of a PARAM together with three sub-builders that it owns.
 * InitCreate binds the PARAM and then creates or refreshes the sub-builders, so the getters for
 * them have objects to return only after it. The type functions fold toggle and mode into one
 * value and work on the attributes alone, without touching the PARAM.
 */
#include "turning/CamBuilder_ChipControl.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCcConstIncrementItem = 2855;
constexpr int kCcDistanceItem = 2632;
} // namespace

void ChipControl::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Chip Control class requires PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // A sub-builder that is present is updated in place rather than replaced, so pointers to it
    // stay good when InitCreate runs again. The two below follow the same pattern.
    if (InheritableDoubleBuilder* increment = GetChipctrlConstIncrementBuilder())
        increment->UpdateData();
    else
        SetChipctrlConstIncrementBuilder(InheritableDoubleBuilderFactory::Create(param, kCcConstIncrementItem));
    if (TurnRoughVariableIncrementBuilder* list = GetVariableIncrementBuilder())
        list->UpdateData();
    else
        SetVariableIncrementBuilder(TurnRoughVariableIncrementBuilderFactory::Create(param));
    if (InheritableDoubleBuilder* distance = GetDistanceBuilder())
        distance->UpdateData();
    else
        SetDistanceBuilder(InheritableDoubleBuilderFactory::Create(param, kCcDistanceItem));
}

char* ChipControl::ask_journal_class_name() { return SM_string_copy("CAM.ChipControl"); }

JA_CHIP_CONTROL_types ChipControl::GetChipControlType()
{
    // The range is tested before 1 is added, so a stray mode such as 7 reads as off instead of as
    // type 8. Toggle 1 with mode 2 gives 3.
    if (m_chipcrtlTog == 0 || m_chipctrlMode < 0 || m_chipctrlMode > 3)
        return JA_CHIP_CONTROL_types{0};
    return JA_CHIP_CONTROL_types{m_chipctrlMode + 1};
}

void ChipControl::SetChipControlType(JA_CHIP_CONTROL_types type)
{
    if (type == 0) {
        SetChipcrtlTog(0);
    } else if (type >= 1 && type <= 4) {
        // The mode is stored before the toggle goes on, so the toggle never turns on over the old
        // mode. Type 3 stores mode 2 and toggle 1.
        SetChipctrlMode(type - 1);
        SetChipcrtlTog(1);
    }
}

InheritableDoubleBuilder* ChipControl::GetChipctrlConstIncrementBuilder() const
{
    return m_chipctrlConstIncrementBuilder.get();
}

void ChipControl::SetChipctrlConstIncrementBuilder(InheritableDoubleBuilder* builder)
{
    // The reference is set by attribute id through the object manager, not by assigning the
    // member.
    OM::SetReferencedObject(this, m_chipctrlConstIncrementBuilderAttId, builder);
}

TurnRoughVariableIncrementBuilder* ChipControl::GetVariableIncrementBuilder() const
{
    return m_chipControlVariableIncrementBuilder.get();
}

void ChipControl::SetVariableIncrementBuilder(TurnRoughVariableIncrementBuilder* builder)
{
    OM::SetReferencedObject(this, m_chipControlVariableIncrementBuilderAttId, builder);
}

InheritableDoubleBuilder* ChipControl::GetDistanceBuilder() const { return m_distanceBuilder.get(); }

void ChipControl::SetDistanceBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_distanceBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
