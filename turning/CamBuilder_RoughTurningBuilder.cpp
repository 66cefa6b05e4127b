/*
 * Moves a rough turning operation between the items of its PARAM and a set of builder objects, and
 * checks the values in between. InitCreate makes the missing sub-builders and loads the
 * operation's own items, CutParamsInit loads the cut-parameter page, and CutParamsCommit and
 * CommitImpl write the two groups back. The cut strategy, held by the cut method builder, steers
 * much of this: it changes how cleanup and reversal are stored, is handed to the stepover and
 * decides which checks run. Single items are skipped where Applies turns them down, so the builder
 * then keeps the value it had.
 */
#include "turning/CamBuilder_RoughTurningBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_NcmTurnRoughBuilder.hpp"
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_RoughTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnRoughCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFirstPlungeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurnRoughVariableIncrementBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace RoughTurningLocal {
// Item numbers in the PARAM. 2550 is only passed to the direction builder's factory; the others
// are used behind an Applies test, with 2634 written under the test for 2630.
constexpr int kRtDirection = 2550;
constexpr int kRtReversal = 2820;
constexpr int kRtCleanup = 2825;
constexpr int kRtLevelDepthMode = 2875;
constexpr int kRtLevelDepth = 2876;
constexpr int kRtOmitReversals = 2553;
constexpr int kRtReliefTog = 2629;
constexpr int kRtReliefUnit = 2635;
constexpr int kRtWallDistance = 2630;
constexpr int kRtWallDistanceTool = 2634; // used when the unit is 1
constexpr int kRtDwellFlag = 2500;
constexpr int kRtDwellUnit = 2502;
constexpr int kRtDwell = 2501;
constexpr int kRtContinuousCuts = 2637;
constexpr int kRtCleanupControl = 2638;
constexpr int kRtChipTog = 2851;
constexpr int kRtChipMode = 2850;
constexpr int kRtChipFpo = 2852;
constexpr int kRtMultiRamp = 2865;
constexpr int kRtMultiRampPattern = 2866;
// Not read or written directly here: it only decides whether the ramp length builder commits.
constexpr int kRtMaxRampLength = 2867;
constexpr int kRtOmitLastPass = 2870;
constexpr int kRtProfiling = 2830;
constexpr int kRtProfilingOverride = 2925;

// Strategies 0 and 1 keep cleanup 2 as stored; every other strategy shows it as 6.
bool RtKeepsCleanupTwo(int strategy) { return strategy == 0 || strategy == 1; }

// Turns the stored cleanup into the mode shown. With strategy 4 a stored 2 becomes 6, while with
// strategy 0 it stays 2. Values outside 1 to 7 become 0.
int RtCleanupFromItem(int stored, int strategy)
{
    if (stored == 2)
        return RtKeepsCleanupTwo(strategy) ? 2 : 6;
    return stored >= 1 && stored <= 7 ? stored : 0;
}

// The way back for cleanup: with strategy 4 a mode of 6 is written as 2, so an item that was read
// as 2 returns unchanged. The strategy must be the current one, since the same mode 6 is written
// as 6 under strategies 0 and 1.
int RtCleanupToItem(int mode, int strategy)
{
    if (mode == 6)
        return RtKeepsCleanupTwo(strategy) ? 6 : 2;
    return mode >= 1 && mode <= 7 ? mode : 0;
}

// Under strategies 2 and 3 reversal mode 3 is stored as 4; other modes pass through. Loading does
// no reverse mapping, so a stored 4 comes back as mode 4 and is written as 4 again.
int RtReversalToItem(int mode, int strategy) { return mode == 3 && (strategy == 2 || strategy == 3) ? 4 : mode; }

// Not at least the limit; NaN is not either.
bool RtBelow(double value, double limit) { return !(value >= limit); }
} // namespace RoughTurningLocal

// The literal goes through SM_string_copy because the return type is a mutable char pointer.
char* RoughTurningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RoughTurningBuilder"); }

// This getter and the three after it hand out the held sub-builder without giving up ownership.
// The pointer can be null before InitCreate has filled the attribute.
TurnRoughCutMethodBuilder* RoughTurningBuilder::GetRoughCutMethodBuilder() const { return m_roughCutMethodBuilder.get(); }
TurnRoughFinishDirectionBuilder* RoughTurningBuilder::GetRoughDirectionBuilder() const
{
    return m_roughDirectionBuilder.get();
}
TurnRoughFirstPlungeBuilder* RoughTurningBuilder::GetFirstPlungeBuilder() const { return m_firstPlungeBuilder.get(); }
StepoverBuilder* RoughTurningBuilder::GetRoughStepoverBuilder() const { return m_roughStepoverBuilder.get(); }

// Returns the first nonzero refusal code, asking the base first, then the two contour angles, then
// the stepover. The angles are left out when the page is of another kind or there is no PARAM.
int RoughTurningBuilder::AskCommitRefusal(bool raise)
{
    if (int code = RoughFinishTurningBuilder::AskCommitRefusal(raise))
        return code;
    // The steep and level angles commit with the page, under their own flags.
    if (auto* page = dynamic_cast<TurnCutParameters*>(GetCutParameters()); page && GetParamObject())
        for (ContourAngle* angle : {page->GetContourSteepAngle(), page->GetContourLevelAngle()})
            if (int code = SelfCheckedRefusalOf(raise, angle))
                return code;
    return CommitRefusalOf(raise, GetRoughStepoverBuilder());
}

// Falls back to strategy 0 when there is no cut method builder, which also selects the cleanup
// mapping that keeps 2 as 2.
int RoughTurningBuilder::CutStrategy() const
{
    TurnRoughCutMethodBuilder* method = GetRoughCutMethodBuilder();
    return method ? method->GetCutStrategy() : 0;
}

// Fills the builder from the PARAM. Sub-builders are made only where the attribute is empty, so
// existing ones survive a second call; the non-cutting builder is the exception and is replaced
// each time.
void RoughTurningBuilder::InitCreate(PARAM* param)
{
    using namespace RoughTurningLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "RoughTurningBuilder class received no PARAM object.");
    RoughFinishTurningBuilder::InitCreate(param);
    // Must come before the cleanup item is read and the stepover is made, as both depend on
    // CutStrategy, which would otherwise answer 0.
    if (!GetRoughCutMethodBuilder())
        OM::SetReferencedObject(this, m_roughCutMethodBuilderAttId, TurnRoughCutMethodBuilderFactory::Create(param));
    if (!GetRoughDirectionBuilder())
        OM::SetReferencedObject(this, m_roughDirectionBuilderAttId,
                                TurnRoughFinishDirectionBuilderFactory::Create(param, kRtDirection));

    if (Applies(kRtReversal))
        SetReversalMode(static_cast<JA_ROUGH_TURNING_BUILDER_reversal_mode_types>(param->ask_int(kRtReversal)));
    // The stored value only has a meaning together with the strategy, so it is translated here and
    // translated back in CommitImpl.
    if (Applies(kRtCleanup))
        merrow::glue::Store(this, m_cleanupMode,
                            static_cast<JA_ROUGH_TURNING_BUILDER_cleanup_types>(
                                RtCleanupFromItem(param->ask_int(kRtCleanup), CutStrategy())));
    if (Applies(kRtLevelDepthMode))
        SetLevelDepthMode(
            static_cast<JA_ROUGH_TURNING_BUILDER_level_depth_mode_types>(param->ask_int(kRtLevelDepthMode)));
    if (Applies(kRtLevelDepth))
        SetLevelDepth(param->ask_real_value(kRtLevelDepth));
    if (!GetFirstPlungeBuilder())
        OM::SetReferencedObject(this, m_firstPlungeBuilderAttId, TurnRoughFirstPlungeBuilderFactory::Create(param));
    if (Applies(kRtOmitReversals))
        SetOmitReversals(param->ask_int(kRtOmitReversals) != 0);

    // The builder set so far is put aside in m_retired rather than destroyed on the spot;
    // cascade_destroy disposes of it later. It has to be kept before SetNonCuttingBuilder replaces
    // the reference.
    m_retired.Keep(GetNonCuttingBuilder());
    SetNonCuttingBuilder(NcmTurnRoughBuilderFactory::Create(param));

    const int strategy = CutStrategy();
    // An existing rough turning stepover gets the strategy first and then refreshes its data. A
    // stepover of another kind is left as it is, and only an empty attribute gets a new one.
    if (auto* stepover = dynamic_cast<RoughTurningStepoverBuilder*>(GetRoughStepoverBuilder())) {
        stepover->SetCutStrategy(strategy);
        stepover->UpdateData();
    } else if (!GetRoughStepoverBuilder()) {
        OM::SetReferencedObject(this, m_roughStepoverBuilderAttId,
                                RoughTurningStepoverBuilderFactory::Create(param, strategy));
    }
}

// Loads the page's roughing values after the base has loaded its own. Without a turning page or a
// PARAM only the base part happens.
void RoughTurningBuilder::CutParamsInit()
{
    using namespace RoughTurningLocal;
    RoughFinishTurningBuilder::CutParamsInit();
    auto* page = dynamic_cast<TurnCutParameters*>(GetCutParameters());
    PARAM* param = GetParamObject();
    if (!page || !param)
        return;
    if (ReliefPlunge* relief = page->GetReliefPlunge()) {
        if (Applies(kRtReliefTog))
            relief->SetReliefPlungeTog(param->ask_int(kRtReliefTog));
        if (Applies(kRtReliefUnit))
            relief->SetReliefPlungeUnit(param->ask_int(kRtReliefUnit));
        // The unit must be loaded first because it picks the item for the distance: unit 1 reads
        // 2634, any other unit reads 2630. If the unit item does not apply, the unit already on
        // the page decides.
        const int item = relief->GetReliefPlungeUnit() == 1 ? kRtWallDistanceTool : kRtWallDistance;
        if (Applies(item))
            relief->SetWallDistance(param->ask_real_value(item));
    }
    if (CutDwell* dwell = page->GetCutDwell()) {
        if (Applies(kRtDwellFlag))
            dwell->SetDwellFlag(param->ask_int(kRtDwellFlag));
        if (Applies(kRtDwellUnit))
            dwell->SetDwellUnit(param->ask_int(kRtDwellUnit));
        if (Applies(kRtDwell))
            dwell->SetDwell(param->ask_double(kRtDwell));
    }
    if (Applies(kRtContinuousCuts))
        page->SetContinuousCutsOnly(
            static_cast<JA_CUT_PARAMETERS_cut_connection_types>(param->ask_int(kRtContinuousCuts)));
    if (Applies(kRtCleanupControl))
        page->SetCleanupControl(
            static_cast<JA_CUT_PARAMETERS_cleanup_control_types>(param->ask_int(kRtCleanupControl)));
    if (ChipControl* chip = page->GetChipControl()) {
        if (Applies(kRtChipTog))
            chip->SetChipcrtlTog(param->ask_int(kRtChipTog));
        if (Applies(kRtChipMode))
            chip->SetChipctrlMode(param->ask_int(kRtChipMode));
        if (Applies(kRtChipFpo))
            chip->SetChipctrlFpoTog(param->ask_int(kRtChipFpo) != 0);
    }
    // Only the switch and the pattern are loaded here; the maximum ramp length stays with its own
    // builder.
    if (MultiRamp* ramp = page->GetMultiRamp()) {
        if (Applies(kRtMultiRamp))
            ramp->SetMultiRamp(param->ask_int(kRtMultiRamp));
        if (Applies(kRtMultiRampPattern))
            ramp->SetMultiRampPattern(param->ask_int(kRtMultiRampPattern));
    }
    if (Applies(kRtOmitLastPass))
        page->SetOmitLastPass(param->ask_int(kRtOmitLastPass) != 0);
    if (Applies(kRtProfiling))
        page->SetProfiling(param->ask_int(kRtProfiling) != 0);
    if (Applies(kRtProfilingOverride))
        page->SetProfilingOverrideAutodetect(
            static_cast<JA_CUT_PARAMETERS_profile_cut_regions_types>(param->ask_int(kRtProfilingOverride)));
}

// Writes the roughing values of the page first and lets the base write its part last. The base
// call runs even when the page or the PARAM is absent.
void RoughTurningBuilder::CutParamsCommit()
{
    using namespace RoughTurningLocal;
    auto* page = dynamic_cast<TurnCutParameters*>(GetCutParameters());
    PARAM* param = GetParamObject();
    if (page && param) {
        // Passed on to the chip control and ramp length builders, so that they skip their own
        // validation exactly when this operation does.
        const bool skip = CanSkipValidationOnCommit();
        auto setInt = [&](int item, int value) {
            if (Applies(item))
                param->set_int(item, value);
        };
        auto commitSkipping = [skip](CamBaseBuilder* builder) {
            if (!builder)
                return;
            builder->SetSkipValidationOnCommit(skip);
            builder->CommitTo();
        };
        // Unlike commitSkipping, this leaves the builder's skip flag as it was set elsewhere.
        auto commit = [](CamBaseBuilder* builder) {
            if (builder)
                builder->CommitTo();
        };
        if (ReliefPlunge* relief = page->GetReliefPlunge()) {
            setInt(kRtReliefTog, relief->GetReliefPlungeTog());
            setInt(kRtReliefUnit, relief->GetReliefPlungeUnit());
            // Only 2630 decides, also when the value goes to 2634.
            if (Applies(kRtWallDistance))
                param->set_real_value(relief->GetReliefPlungeUnit() == 1 ? kRtWallDistanceTool : kRtWallDistance,
                                      relief->GetWallDistance());
        }
        if (CutDwell* dwell = page->GetCutDwell()) {
            setInt(kRtDwellFlag, dwell->GetDwellFlag());
            setInt(kRtDwellUnit, dwell->GetDwellUnit());
            if (Applies(kRtDwell))
                param->set_double(kRtDwell, dwell->GetDwell());
        }
        setInt(kRtContinuousCuts, page->GetContinuousCutsOnly());
        setInt(kRtCleanupControl, page->GetCleanupControl());
        if (ChipControl* chip = page->GetChipControl()) {
            setInt(kRtChipTog, chip->GetChipcrtlTog());
            setInt(kRtChipMode, chip->GetChipctrlMode());
            // Types 1 and 3 use the constant increment, types 2 and 4 the variable list. Only the
            // one in use is committed; for any other type neither is, while the distance builder
            // commits regardless of type.
            const int type = chip->GetChipControlType();
            if (type == 1 || type == 3)
                commitSkipping(chip->GetChipctrlConstIncrementBuilder());
            else if (type == 2 || type == 4)
                commitSkipping(chip->GetVariableIncrementBuilder());
            commitSkipping(chip->GetDistanceBuilder());
            setInt(kRtChipFpo, chip->GetChipctrlFpoTog() ? 1 : 0);
        }
        commit(page->GetReliefCut());
        commit(page->GetTurnProfileStock());
        commit(page->GetContourSteepAngle());
        commit(page->GetContourLevelAngle());
        commit(page->GetRampingMode());
        if (MultiRamp* ramp = page->GetMultiRamp()) {
            setInt(kRtMultiRamp, ramp->GetMultiRamp());
            setInt(kRtMultiRampPattern, ramp->GetMultiRampPattern());
            if (Applies(kRtMaxRampLength))
                commitSkipping(ramp->GetMaxRampLengthBuilder());
        }
        setInt(kRtOmitLastPass, page->GetOmitLastPass() ? 1 : 0);
        setInt(kRtProfiling, page->GetProfiling() ? 1 : 0);
        setInt(kRtProfilingOverride, page->GetProfilingOverrideAutodetect());
    }
    RoughFinishTurningBuilder::CutParamsCommit();
}

// Checks the page without raising and returns the first error code found, or else the result of
// the base check. The page is not changed.
int RoughTurningBuilder::CutParamsValidateNoThrow()
{
    using namespace RoughTurningLocal;
    if (auto* page = dynamic_cast<TurnCutParameters*>(GetCutParameters())) {
        const double t = EQ_ask_length_tolerance();
        if (ChipControl* chip = page->GetChipControl()) {
            const int type = chip->GetChipControlType();
            if (type == 1 || type == 3) {
                InheritableDoubleBuilder* increment = chip->GetChipctrlConstIncrementBuilder();
                // The increment must reach the length tolerance, so zero, negative values and NaN
                // are refused.
                if (increment && RtBelow(increment->GetValue(), t))
                    return 3778423;
            } else if (type == 2 || type == 4) {
                if (TurnRoughVariableIncrementBuilder* list = chip->GetVariableIncrementBuilder())
                    if (int code = list->validate_nothrow())
                        return code;
            }
            InheritableDoubleBuilder* distance = chip->GetDistanceBuilder();
            // The distance may be zero or negative by up to the tolerance. With a tolerance of
            // 0.001, -0.0005 passes and -0.01 is refused. The type only selects which of the two
            // codes is returned.
            if (distance && type > 0 && RtBelow(distance->GetValue(), -t)) {
                if (type == 1 || type == 2)
                    return 3778427;
                if (type == 3 || type == 4)
                    return 3778428;
            }
        }
        const int strategy = CutStrategy();
        TurnRoughRampingModeBuilder* ramping = page->GetRampingMode();
        MultiRamp* ramp = page->GetMultiRamp();
        // The ramp length matters only for strategies 2 and 3, in ramping modes 0 and 1, with a
        // pattern type other than 0. In all other cases its value is not looked at.
        if ((strategy == 2 || strategy == 3) && ramping && ramp) {
            const int mode = ramping->GetRampingMode();
            if ((mode == 0 || mode == 1) && ramp->GetMultiRampPatternType() != 0) {
                InheritableDoubleBuilder* length = ramp->GetMaxRampLengthBuilder();
                if (length && RtBelow(length->GetValue(), t))
                    return 3778315;
            }
        }
    }
    return RoughFinishTurningBuilder::CutParamsValidateNoThrow();
}

// Validates in a fixed order and stops at the first nonzero code: base, PARAM, level depth, first
// plunge, stepover, non-cutting moves. It also sets skip flags on page builders, so it is not free
// of side effects.
int RoughTurningBuilder::validate_nothrow()
{
    if (auto* page = dynamic_cast<TurnCutParameters*>(GetCutParameters())) {
        // With profiling off, these four builders are told to skip validation on commit; with it
        // on, the flag is cleared again. This is done before the base validation runs, and the
        // flags stay set afterwards.
        const bool skip = !page->GetProfiling();
        for (CamBaseBuilder* item : {static_cast<CamBaseBuilder*>(page->GetCutDepthBuilder()),
                                     static_cast<CamBaseBuilder*>(page->GetInitialProfilePlunge()),
                                     static_cast<CamBaseBuilder*>(page->GetTurnRoughFinishStopAtBuilder()),
                                     static_cast<CamBaseBuilder*>(page->GetTurnRoughFinishSpringPassesBuilder())})
            if (item)
                item->SetSkipValidationOnCommit(skip);
    }
    if (int code = RoughFinishTurningBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const int strategy = CutStrategy();
    // The level depth counts only for strategies 6 to 9 in mode 1, where it must be at least the
    // length tolerance; a depth equal to it passes.
    if (strategy >= 6 && strategy <= 9 && m_levelDepthMode == 1 && EQ_ask_length_tolerance() > m_levelDepth)
        return 3778320;
    // Strategy 7 leaves the first plunge unchecked. CommitImpl commits that builder with
    // validation skipped, so this is the place where the strategy gets its say.
    if (strategy != 7)
        if (TurnRoughFirstPlungeBuilder* plunge = GetFirstPlungeBuilder())
            if (int code = plunge->validate_nothrow())
                return code;
    if (StepoverBuilder* stepover = GetRoughStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (NcmSubopBuilder* moves = GetNonCuttingBuilder())
        return moves->validate_nothrow();
    return 0;
}

// Writes the operation after the base commit, which runs inside StartCommit. Returns the tag of
// the PARAM object, or NULL_TAG when StartCommit yields no PARAM, in which case none of the items
// below are written.
tag_t RoughTurningBuilder::CommitImpl()
{
    using namespace RoughTurningLocal;
    // Read before the base commit runs, so the setting at the start of the commit governs the
    // sub-builders below.
    const bool skip = CanSkipValidationOnCommit();
    PARAM* param = StartCommit([this] { RoughFinishTurningBuilder::CommitImpl(); });
    if (!param)
        return NULL_TAG;
    auto setInt = [&](int item, int value) {
        if (Applies(item))
            param->set_int(item, value);
    };
    auto commitOwned = [](CamBaseBuilder* builder, bool skipping) {
        if (!builder)
            return;
        builder->SetSkipValidationOnCommit(skipping);
        builder->CommitTo();
    };
    const int strategy = CutStrategy();
    commitOwned(GetRoughCutMethodBuilder(), skip);
    commitOwned(GetRoughDirectionBuilder(), skip);
    setInt(kRtReversal, RtReversalToItem(m_reversalMode, strategy));
    if (StepoverBuilder* stepover = GetRoughStepoverBuilder()) {
        stepover->SetSkipValidationOnCommit(skip);
        // The strategy may have changed since InitCreate handed it over, so the stepover gets the
        // current one before it commits.
        if (auto* rough = dynamic_cast<RoughTurningStepoverBuilder*>(stepover))
            rough->SetCutStrategy(CutStrategy());
        stepover->CommitTo();
    }
    // Uses the same strategy as the reversal item above, so both are stored in the form that
    // belongs to one cut method.
    setInt(kRtCleanup, RtCleanupToItem(m_cleanupMode, strategy));
    setInt(kRtLevelDepthMode, m_levelDepthMode);
    if (Applies(kRtLevelDepth))
        param->set_real_value(kRtLevelDepth, m_levelDepth);
    // Validated in validate_nothrow instead, where the strategy decides.
    commitOwned(GetFirstPlungeBuilder(), true);
    setInt(kRtOmitReversals, GetOmitReversals() ? 1 : 0);
    commitOwned(GetNonCuttingBuilder(), skip);
    return param->ask_object_tag();
}

// Destroys the non-cutting builders that InitCreate put aside, since they are no longer referenced
// as the current one, and then lets the base destroy the rest.
void RoughTurningBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        RoughFinishTurningBuilder::cascade_destroy();
    });
}

// False when there is no PARAM, as well as when the PARAM has no part.
bool RoughTurningBuilder::HasPart()
{
    PARAM* param = GetParamObject();
    return param && param->has_part();
}

// Gives the mode as shown, not the stored item: an item of 2 under strategy 4 reads as 6 here.
JA_ROUGH_TURNING_BUILDER_cleanup_types RoughTurningBuilder::GetCleanupMode() { return m_cleanupMode; }

// Takes any value without a range check; CommitImpl writes a mode outside 1 to 7 as 0, so 9 is
// stored as 0.
void RoughTurningBuilder::SetCleanupMode(JA_ROUGH_TURNING_BUILDER_cleanup_types mode)
{
    merrow::glue::Store(this, m_cleanupMode, mode);
}

// The distance lives on the engage builder of the rough turning moves, not in this class. A result
// of 0.0 can therefore mean a distance of zero, non-cutting moves of another kind, or no engage
// builder.
double RoughTurningBuilder::GetSafeDistance()
{
    auto* moves = dynamic_cast<NcmTurnRoughBuilder*>(GetNonCuttingBuilder());
    TurnEngageRetractBuilder* engage = moves ? moves->GetEngageLevelBlankBuilder() : nullptr;
    return engage ? engage->GetSafeDistance() : 0.0;
}

// Does nothing, and reports nothing, when the engage builder cannot be reached; a caller that
// needs to know must check for it separately.
void RoughTurningBuilder::SetSafeDistance(double distance)
{
    auto* moves = dynamic_cast<NcmTurnRoughBuilder*>(GetNonCuttingBuilder());
    if (TurnEngageRetractBuilder* engage = moves ? moves->GetEngageLevelBlankBuilder() : nullptr)
        engage->SetSafeDistance(distance); // logged on the engage builder
}

} // namespace VORN::CamBuilder
