/*
 * Holds what the turning builders have in common: eight avoidance builders, the cutter
 * compensation builder and three toggles for direct motion. InitCreate() attaches the operation
 * and then calls InitFrom(), which creates the children and copies the toggles into members.
 * Validation checks each avoidance builder alone before comparing six of them with one another.
 * CommitToImpl() writes children and toggles in the order in which they were loaded. Derived
 * builders call these methods first and add their own part afterwards.
 */
#include "turning/CamBuilder_NcmTurningBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceCrossChecks.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace NcmTurningBuilderLocal {
// Read as ints in InitFrom() and written from the same members in CommitToImpl(); a number changed
// on one side only would move the setting to another item.
constexpr int kDirectToFirstEngageItem = 2990;
constexpr int kDirectBetweenRegionsItem = 2991;
constexpr int kDirectAfterLastRetractItem = 2992;
} // namespace NcmTurningBuilderLocal

// The base must run first: InitFrom() asks for the parameter object and returns at once without
// one. The call to InitFrom() is virtual, so a derived builder loads its own settings here too.
void NcmTurningBuilder::InitCreate(PARAM* operation)
{
    NcmSubopBuilder::InitCreate(operation);
    InitFrom();
}

char* NcmTurningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmTurningBuilder"); }

// Can be called again on a loaded builder. Each child is handed over together with its slot and a
// function that creates it, while the toggles are read anew.
void NcmTurningBuilder::InitFrom()
{
    using namespace NcmTurningBuilderLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    MakeIfMissing(m_avoidanceFromBuilder.get(), m_avoidanceFromBuilderAttId,
                  [&] { return TurnAvoidanceFromBuilderFactory::Create(param); });
    MakeIfMissing(m_avoidanceStartBuilder.get(), m_avoidanceStartBuilderAttId,
                  [&] { return TurnAvoidanceStartBuilderFactory::Create(param); });
    MakeIfMissing(m_avoidanceStartOfEngageBuilder.get(), m_avoidanceStartOfEngageBuilderAttId,
                  [&] { return TurnAvoidanceStartOfEngageBuilderFactory::Create(param); });
    MakeIfMissing(m_avoidanceDepartureBuilder.get(), m_avoidanceDepartureBuilderAttId,
                  [&] { return TurnAvoidanceDepartureBuilderFactory::Create(param); });
    MakeIfMissing(m_avoidanceReturnBuilder.get(), m_avoidanceReturnBuilderAttId,
                  [&] { return TurnAvoidanceReturnBuilderFactory::Create(param); });
    MakeIfMissing(m_avoidanceGohomeBuilder.get(), m_avoidanceGohomeBuilderAttId,
                  [&] { return TurnAvoidanceGohomeBuilderFactory::Create(param); });
    // These overwrite the members each time, so a toggle changed but not committed is lost when
    // the builder is loaded again.
    SetAvoidancePreferDirectMotionToFirstEngageTog(param->ask_int(kDirectToFirstEngageItem));
    SetAvoidancePreferDirectMotionBetweenRegionsTog(param->ask_int(kDirectBetweenRegionsItem));
    SetAvoidancePreferDirectMotionAfterLastRetractTog(param->ask_int(kDirectAfterLastRetractItem));
    MakeIfMissing(m_avoidanceApproachBuilder.get(), m_avoidanceApproachBuilderAttId,
                  [&] { return TurnAvoidanceApproachBuilderFactory::Create(param); });
    MakeIfMissing(m_avoidanceClearanceBuilder.get(), m_avoidanceClearanceBuilderAttId,
                  [&] { return TurnAvoidanceClearanceBuilderFactory::Create(param); });
    MakeIfMissing(m_cutcomBuilder.get(), m_cutcomBuilderAttId, [&] { return CutcomFactory::Create(param); });
}

// This getter and those after it lend the pointer while the slot keeps ownership. The result is
// null until InitFrom() has filled the slot.
TurnAvoidanceFromBuilder* NcmTurningBuilder::GetAvoidanceFromBuilder() const { return m_avoidanceFromBuilder.get(); }
TurnAvoidanceStartBuilder* NcmTurningBuilder::GetAvoidanceStartBuilder() const
{
    return m_avoidanceStartBuilder.get();
}
TurnAvoidanceStartOfEngageBuilder* NcmTurningBuilder::GetAvoidanceStartOfEngageBuilder() const
{
    return m_avoidanceStartOfEngageBuilder.get();
}
TurnAvoidanceDepartureBuilder* NcmTurningBuilder::GetAvoidanceDepartureBuilder() const
{
    return m_avoidanceDepartureBuilder.get();
}
TurnAvoidanceReturnBuilder* NcmTurningBuilder::GetAvoidanceReturnBuilder() const
{
    return m_avoidanceReturnBuilder.get();
}
TurnAvoidanceGohomeBuilder* NcmTurningBuilder::GetAvoidanceGohomeBuilder() const
{
    return m_avoidanceGohomeBuilder.get();
}
TurnAvoidanceApproachBuilder* NcmTurningBuilder::GetAvoidanceApproachBuilder() const
{
    return m_avoidanceApproachBuilder.get();
}
TurnAvoidanceClearanceBuilder* NcmTurningBuilder::GetAvoidanceClearanceBuilder() const
{
    return m_avoidanceClearanceBuilder.get();
}
Cutcom* NcmTurningBuilder::GetCutcomBuilder() const { return m_cutcomBuilder.get(); }

// Stops at the first code other than 0, so the order below decides which problem the caller hears
// of first.
int NcmTurningBuilder::validate_nothrow()
{
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    PARAM* param = GetParamObject();
    // A missing parameter object is an error here, whereas InitFrom() and CommitToImpl() just
    // return.
    if (!param)
        return 3775002;
    // The order sets which code wins: if both the start and the clearance builder would fail, the
    // start builder's code is returned. Cutter compensation is left out and checked last.
    JAX_BASE_BUILDER* const own[] = {GetAvoidanceFromBuilder(),      GetAvoidanceStartBuilder(),
                                     GetAvoidanceStartOfEngageBuilder(), GetAvoidanceDepartureBuilder(),
                                     GetAvoidanceReturnBuilder(),    GetAvoidanceGohomeBuilder(),
                                     GetAvoidanceApproachBuilder(),  GetAvoidanceClearanceBuilder()};
    for (JAX_BASE_BUILDER* b : own)
        if (int code = ValidateIfAny(b))
            return code;
    // Reached only when all eight builders passed on their own. The start of engage and clearance
    // builders take no part in this comparison.
    if (int code = TurnAvoidanceCrossCheck(*param, {GetAvoidanceFromBuilder(), GetAvoidanceStartBuilder(),
                                                    GetAvoidanceApproachBuilder(), GetAvoidanceDepartureBuilder(),
                                                    GetAvoidanceReturnBuilder(), GetAvoidanceGohomeBuilder()}))
        return code;
    // Its code is returned only when the avoidance builders and their comparison gave none.
    return ValidateIfAny(GetCutcomBuilder());
}

// Derived builders call this before writing their own items, so whatever it raises stops them
// before those writes.
void NcmTurningBuilder::CommitToImpl()
{
    using namespace NcmTurningBuilderLocal;
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // Runs ahead of the first write, so a failure raised here leaves the operation's items as they
    // were.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // Asked once and passed to all nine children, so that they commit under the same rule.
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(GetAvoidanceFromBuilder(), skip);
    CommitIfAny(GetAvoidanceStartBuilder(), skip);
    CommitIfAny(GetAvoidanceStartOfEngageBuilder(), skip);
    CommitIfAny(GetAvoidanceDepartureBuilder(), skip);
    CommitIfAny(GetAvoidanceReturnBuilder(), skip);
    CommitIfAny(GetAvoidanceGohomeBuilder(), skip);
    // Written directly, as no child builder holds them. They sit between the go-home and approach
    // builders, as in InitFrom().
    param->set_int(kDirectToFirstEngageItem, m_avoidancePreferDirectMotionToFirstEngageTog);
    param->set_int(kDirectBetweenRegionsItem, m_avoidancePreferDirectMotionBetweenRegionsTog);
    param->set_int(kDirectAfterLastRetractItem, m_avoidancePreferDirectMotionAfterLastRetractTog);
    CommitIfAny(GetAvoidanceApproachBuilder(), skip);
    CommitIfAny(GetAvoidanceClearanceBuilder(), skip);
    CommitIfAny(GetCutcomBuilder(), skip);
}

} // namespace VORN::CamBuilder
