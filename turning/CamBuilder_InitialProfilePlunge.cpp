/*
 * Loads, checks and stores the first plunge of the profile pass. Mode and point are plain
 * attributes copied from and to their items, while the axial, radial, extension and stop values
 * live in owned builders that are each bound to an item and commit themselves. Creation fills both
 * groups, and commit runs its check first, then writes the plain items, then commits the builders.
 * Validation ends with the same refusal test that guards a plunge point tag.
 */
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "turning/CamBuilder_TurnItemAccess.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

using TurnItem::Kind;

namespace {
constexpr int kIppModeItem = 2937;
constexpr int kIppAxialItem = 2938;
constexpr int kIppRadialItem = 2939;
constexpr int kIppPointItem = 2940;
constexpr int kIppExtendItem = 2941;
constexpr int kIppStopItem = 2942;

// A missing builder counts as not negative. The tolerance leaves room for rounding: at a tolerance
// of 0.001, -0.0005 passes and -0.002 does not.
bool BelowZero(InheritableDoubleBuilder* distance)
{
    return distance && distance->GetValue() < -EQ_ask_length_tolerance();
}
} // namespace

void InitialProfilePlunge::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "InitialProfilePlunge class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    TurnItem::ReadIf<Kind::Int>(*this, *param, kIppModeItem, [&](int v) {
        SetInitialProfilePlungeMode(static_cast<JA_INITIAL_PROFILE_PLUNGE_modes>(v));
    });
    TurnItem::ReadIf<Kind::Tag>(*this, *param, kIppPointItem, [&](tag_t t) { SetInitialProfilePlungePoint(t); });
    // Each row pairs an item with the attribute that owns its builder and the builder held now, so
    // one loop serves all four values. The rows must keep item and attribute matched, or a value
    // would be stored under the wrong item.
    const struct {
        int index;
        OM::AttributeId id;
        InheritableDoubleBuilder* existing;
    } values[] = {{kIppAxialItem, m_initialProfilePlungeAxialAttId, GetAxialBuilder()},
                  {kIppRadialItem, m_initialProfilePlungeRadialAttId, GetRadialBuilder()},
                  {kIppExtendItem, m_extendDistanceAttId, GetExtendDistanceBuilder()},
                  {kIppStopItem, m_stopDistanceAttId, GetStopDistanceBuilder()}};
    for (const auto& v : values)
        TurnItem::BindValue(*this, v.index, v.existing, [&] {
            // Storing through the attribute id lets the same lambda fill whichever slot the row
            // names.
            OM::SetReferencedObject(this, v.id, InheritableDoubleBuilderFactory::Create(param, v.index));
        });
}

char* InitialProfilePlunge::ask_journal_class_name() { return SM_string_copy("CAM.InitialProfilePlunge"); }

InheritableDoubleBuilder* InitialProfilePlunge::GetAxialBuilder() const { return m_initialProfilePlungeAxial.get(); }
InheritableDoubleBuilder* InitialProfilePlunge::GetRadialBuilder() const
{
    return m_initialProfilePlungeRadial.get();
}
InheritableDoubleBuilder* InitialProfilePlunge::GetExtendDistanceBuilder() const { return m_extendDistance.get(); }
InheritableDoubleBuilder* InitialProfilePlunge::GetStopDistanceBuilder() const { return m_stopDistance.get(); }

int InitialProfilePlunge::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Only mode 3 needs a point; in other modes a null tag passes this test.
    if (m_initialProfilePlungeMode == JA_INITIAL_PROFILE_PLUNGE_modes_point && !m_initialProfilePlungePoint)
        return 3778405;
    if (BelowZero(GetExtendDistanceBuilder()))
        return 3778406;
    if (BelowZero(GetStopDistanceBuilder()))
        return 3778407;
    return CommitRefusal();
}

int InitialProfilePlunge::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    // With no PARAM or no applicable point item the commit does not write the point, so there is
    // nothing to refuse.
    if (!param || !TurnItem::Applies(*this, kIppPointItem))
        return 0;
    return DeadTagRefusal(raise, DeadTagToStore(param, kIppPointItem, m_initialProfilePlungePoint));
}

void InitialProfilePlunge::CommitToImpl()
{
    // Comes ahead of the first write, and the local holds the result until the method returns.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    TurnItem::WriteIf<Kind::Int>(*this, *param, kIppModeItem, m_initialProfilePlungeMode);
    TurnItem::WriteIf<Kind::Tag>(*this, *param, kIppPointItem, m_initialProfilePlungePoint);
    CommitIfAny(GetAxialBuilder());
    CommitIfAny(GetRadialBuilder());
    CommitIfAny(GetExtendDistanceBuilder());
    CommitIfAny(GetStopDistanceBuilder());
}

} // namespace VORN::CamBuilder
