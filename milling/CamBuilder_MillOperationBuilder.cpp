/*
 * Moves the values shared by milling operations between a PARAM and the builder objects that edit
 * them. InitCreate loads the base operation first, then fills the empty child slots and ends in
 * CutParamsInit, which reads the cut-parameter items. Validation goes from the base operation to
 * the cut parameters and returns the first nonzero code. CommitImpl checks before it writes, then
 * commits the feeds, the base operation, the items held here and last the cut parameters. The
 * integer items are read and written only where MobApplies says that they apply.
 */
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_ExtendAtEdges.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_LowerLimit.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillOperationItems.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace MillOperationBuilderLocal {

enum Item : int {
    kMobMinCutLength = 344,
    kMobUsePrevious2DIpw = 377,
    kMobExtendAtEdges = 5700,
};

// Below -tolerance; NaN is no value either.
bool MobBelowZero(InheritableDoubleBuilder* value, double tolerance)
{
    return value && merrow::bounds::Below(value->GetValue(), -tolerance);
}

// An inherited value is not judged, so a negative one from a parent does not stop this operation.
bool MobLocalBelowZero(InheritableDoubleBuilder* value, double tolerance)
{
    return value && !value->IsInherited() && MobBelowZero(value, tolerance);
}

// A null child passes. The code from ValidatePositive is dropped, and the callers return their own
// code for the value concerned.
bool MobNotPositive(InheritableDoubleBuilder* value) { return value && value->ValidatePositive() != 0; }

} // namespace MillOperationBuilderLocal

void MillOperationBuilder::InitCreate(PARAM* param)
{
    using namespace MillOperationBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillOperationBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    // Only an empty slot is filled. Cut parameters of another class that already sit there stay,
    // and GetMillCutParameters then answers null.
    if (!GetCutParameters())
        SetCutParameters(MillCutParametersFactory::Create(param));
    // A stored 2 becomes 1 in the builder, and CommitImpl turns it back into 2. Where the item
    // does not apply, the status keeps its present value.
    if (MobApplies(param, kMobCutWallCleanup))
        SetCutWallCleanupStatus(MobCleanupStatus(param->ask_int(kMobCutWallCleanup)));
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param, this));
    // ResetData comes through here again, so an existing child is initialized anew instead of
    // being replaced.
    if (InheritableToolDepBuilder* length = GetMinCutLengthBuilder())
        length->Initialize(param, kMobMinCutLength);
    else
        SetMinCutLengthBuilder(InheritableToolDepBuilderFactory::Create(param, kMobMinCutLength));
    // Has to come last: it fills the cut parameters that were put in place above.
    CutParamsInit();
}

void MillOperationBuilder::CutParamsInit()
{
    using namespace MillOperationBuilderLocal;
    OperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    // Where the item does not apply the value goes back to 0, while the boundary approximation
    // below then keeps what it had.
    cut->SetUsePrevious2DIpw(MobApplies(param, kMobUsePrevious2DIpw) ? param->ask_int(kMobUsePrevious2DIpw) : 0);
    if (MobApplies(param, kMobBoundaryApproximation))
        cut->SetBoundaryApproximation(param->ask_int(kMobBoundaryApproximation) != 0);
    if (ExtendAtEdges* extend = cut->GetExtendAtEdges()) {
        if (MobApplies(param, kMobExtendAtEdges))
            extend->SetType(param->ask_int(kMobExtendAtEdges));
        // The status follows the type even where the item does not apply: type 0 switches the
        // extension off, type 1 switches it on.
        extend->SetStatus(extend->GetType() > 0);
    }
}

// The base part is committed first and in any case; the milling part needs both the milling cut
// parameters and a PARAM.
void MillOperationBuilder::CutParamsCommit()
{
    using namespace MillOperationBuilderLocal;
    OperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    if (LowerLimit* limit = cut->GetLowerLimit())
        limit->CommitTo();
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (InheritableDoubleBuilder* value : {static_cast<InheritableDoubleBuilder*>(cut->GetTextDepth()),
                                            static_cast<InheritableDoubleBuilder*>(cut->GetCheckStock()),
                                            static_cast<InheritableDoubleBuilder*>(cut->GetHolderClearance()),
                                            static_cast<InheritableDoubleBuilder*>(cut->GetShankClearance()),
                                            static_cast<InheritableDoubleBuilder*>(cut->GetNeckClearance())})
        if (value)
            value->CommitTo();

    if (MobApplies(param, kMobUsePrevious2DIpw))
        param->set_int(kMobUsePrevious2DIpw, cut->GetUsePrevious2DIpw());
    const int approximation = cut->IsBoundaryApproximation() ? 1 : 0;
    // Written only on a difference, so a stored 1 with the flag on is left untouched. A stored 2
    // reads as on and is rewritten as 1.
    if (MobApplies(param, kMobBoundaryApproximation) && param->ask_int(kMobBoundaryApproximation) != approximation)
        param->set_int(kMobBoundaryApproximation, approximation);
    if (ExtendAtEdges* extend = cut->GetExtendAtEdges()) {
        if (MobApplies(param, kMobExtendAtEdges))
            param->set_int(kMobExtendAtEdges, extend->GetStatus() ? 1 : 0);
        // With the extension off its distance is not committed, which is why validation does not
        // look at it either.
        if (InheritableToolDepBuilder* distance = extend->GetDistance(); distance && extend->GetStatus())
            distance->CommitTo();
    }
    if (CornerControlBuilder* corner = cut->GetCornerControlBuilder()) {
        // Passed on before the commit, so that the corner control commits under the same skip
        // setting as the operation.
        corner->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        corner->CommitTo();
    }
    if (InheritableToolDepBuilder* merge = cut->GetMergeDistanceBuilder())
        merge->CommitTo();
}

// The milling checks come before the base ones, so a milling code hides a base code. Without
// milling cut parameters only the base check runs.
int MillOperationBuilder::CutParamsValidateNoThrow()
{
    using namespace MillOperationBuilderLocal;
    if (MillCutParameters* cut = GetMillCutParameters()) {
        const double tolerance = EQ_ask_length_tolerance();
        // Rounding below zero is allowed: with a tolerance of 0.001, a depth of -0.0005 passes and
        // -0.002 gives 3775715.
        if (MobBelowZero(cut->GetTextDepth(), tolerance))
            return 3775715;
        if (MobNotPositive(cut->GetCheckStock()))
            return 3775027;
        if (ExtendAtEdges* extend = cut->GetExtendAtEdges(); extend && extend->GetStatus()) {
            if (InheritableToolDepBuilder* distance = extend->GetDistance()) {
                const double value = distance->GetValue();
                // The negated comparison also refuses NaN, for which every ordered comparison is
                // false. A distance of 0 fails here as well.
                if (!(value >= kMobSmallest))
                    return 3775716;
                // The upper limit holds for percentages of the tool only: 1000 percent passes,
                // 1001 gives 3775717, and a plain length of 1001 is accepted.
                if (distance->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool &&
                    !(value <= kMobMostPercentOfTool))
                    return 3775717;
            }
        }
        if (CornerControlBuilder* corner = cut->GetCornerControlBuilder())
            if (int code = corner->validate_nothrow())
                return code;
        if (MobLocalBelowZero(cut->GetMergeDistanceBuilder(), tolerance))
            return 3775242;
        if (MobNotPositive(cut->GetHolderClearance()))
            return 3776406;
        if (MobNotPositive(cut->GetShankClearance()))
            return 3776408;
        if (MobNotPositive(cut->GetNeckClearance()))
            return 3776409;
    }
    return OperationBuilder::CutParamsValidateNoThrow();
}

int MillOperationBuilder::validate_nothrow()
{
    using namespace MillOperationBuilderLocal;
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (MobLocalBelowZero(GetMinCutLengthBuilder(), EQ_ask_length_tolerance()))
        return 3775704;
    // A virtual call, so the cut-parameter checks of a derived class run here too.
    return CutParamsValidateNoThrow();
}

int MillOperationBuilder::AskCommitRefusal(bool raise)
{
    if (int code = OperationBuilder::AskCommitRefusal(raise))
        return code;
    // Without a PARAM, CutParamsCommit returns before it reaches the lower limit, so there is
    // nothing to ask it.
    MillCutParameters* cut = GetParamObject() ? GetMillCutParameters() : nullptr;
    return cut ? CommitRefusalOf(raise, cut->GetLowerLimit()) : 0;
}

tag_t MillOperationBuilder::CommitImpl()
{
    using namespace MillOperationBuilderLocal;
    // The feeds are written before the base commit: what it would refuse is raised first.
    const auto writing = CheckBeforeWriting();
    if (FeedsBuilder* feeds = GetFeedsBuilder())
        feeds->CommitTo();
    OperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    // The mapping is its own inverse, so the same function serves both ways. A status outside 1 to
    // 3 is stored as 0.
    if (MobApplies(param, kMobCutWallCleanup))
        param->set_int(kMobCutWallCleanup, MobCleanupStatus(m_cutWallCleanupStatus));
    if (InheritableToolDepBuilder* length = GetMinCutLengthBuilder())
        length->CommitTo();
    CutParamsCommit();
    return param->ask_tag();
}

CUTTER* MillOperationBuilder::GetReferenceTool()
{
    PARAM* param = GetParamObject();
    // The class check is what makes the cast below valid, since the PARAM need not be an OPR.
    if (!param || !OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        return nullptr;
    return static_cast<OPR*>(param)->ask_reference_tool();
}

// The base keeps the cut parameters under their general type. Callers have to handle null, which
// stands for none at all as well as for another class.
MillCutParameters* MillOperationBuilder::GetMillCutParameters() const
{
    CutParameters* cut = GetCutParameters();
    return cut && OM::IsSubClass(cut->GetClassId(), MillCutParametersClassId) ? static_cast<MillCutParameters*>(cut)
                                                                              : nullptr;
}

InheritableToolDepBuilder* MillOperationBuilder::GetMinCutLengthBuilder() const { return m_minCutLengthBuilder.get(); }
void MillOperationBuilder::SetMinCutLengthBuilder(InheritableToolDepBuilder* builder)
{
    OM::SetReferencedObject(this, m_minCutLengthBuilderAttId, builder);
}

char* MillOperationBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillOperationBuilder"); }

// Loads from the builder's own PARAM again; without one InitCreate raises 3775002.
void MillOperationBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
