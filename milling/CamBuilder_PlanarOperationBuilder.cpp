/*
 * Moves the settings of a planar milling operation between its PARAM and the builder objects that
 * edit them. InitCreate and CutParamsInit load fields and sub-builders, the validation methods
 * return the first error code they meet or 0, and CommitImpl and CutParamsCommit write the values
 * back. The cut pattern, pattern direction and cut trace method are shared state: they decide
 * which checks run and which items are written. Geometry builders made here carry callbacks that
 * fill in defaults from the cut parameters and report committed changes back to the operation.
 */
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/machining_data.hpp"
#include "corvane/milling.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "lurrin/direction.hpp"
#include "milling/CamBuilder_AcrossVoids.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_DepthPerCut.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_MaxCutTraverse.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MinCutVolume.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "milling/CamBuilder_SteepContainment.hpp"
#include "milling/CamBuilder_TrochoidalSettings.hpp"
#include "milling/CamBuilder_ZAxisSmoothingBuilder.hpp"
#include "wendal/eq.hpp"

#include <cmath>
#include <initializer_list>

namespace VORN::CamBuilder {

namespace PlanarOperationBuilderLocal {

// Indices under which PARAM items are asked, set and committed. kPobToolDiameter is asked of the
// cutter rather than of the operation.
enum Item : int {
    kPobRegionConnection = 21,
    kPobIslandCleanup = 260,
    kPobBlankOverhang = 267,
    kPobPatternDirection = 277,
    kPobCutPattern = 300,
    kPobTraverseOpenPasses = 302,
    kPobExtraProfilePasses = 319,
    kPobCutTraceMethod = 327,
    kPobUndercutting = 329,
    kPobFollowCheck = 332,
    kPobRegionSequencing = 335,
    kPobDepthPerCut = 336,
    kPobSteepContainment = 343,
    kPobFloorSameAsPartStock = 346,
    kPobAcrossVoidsMotion = 347,
    kPobMinTraverseDistance = 348,
    kPobIpwType = 351,
    kPobMinimizeEngages = 352,
    kPobUseToolHolder = 375,
    kPobCutWallsOnly = 383,
    kPobCornerLoops = 394,
    kPobMaxCutTraverseType = 397,
    kPobToolDiameter = 1000,
    kPobGougeChecking = 1825,
    kPobAutomaticPartBoundary = 3021,
    kPobMinCutVolumeUsage = 5705,
    kPobMinCutVolumeThreshold = 5706,
    kPobCutVolumeActual = 5707,
    kPobToolMinLengthUsage = 5708,
    kPobToolMinLength = 5709,
    kPobCutBetweenMethod = 5721,
    kPobSimplifyShapes = 5766,
    kPobMaxTraverseBetweenRoughRegions = 6132,
};

// Values of the cut pattern option that the code tells apart. CutParamsValidateNoThrow also tests
// for 1 and 2, which have no name here.
enum Pattern : int { kPobProfile = 7, kPobTrochoidal = 9, kPobZig = 10, kPobZigZag = 11, kPobZigWithContour = 15 };

// Geometry types whose custom data the planar family sets.
enum GeometryType : int { kPobPart = 3000, kPobBlank = 3001, kPobCheck = 3002, kPobCutArea = 3008 };

// Slack for comparisons with limits, so that rounding does not reject a value on the limit: -1e-11
// still passes as zero. Where a value must be positive, this is the least one accepted.
constexpr double kPobSmallest = 1e-10;
// 100 percent plus the slack. The two stepover limits below widen the range of 100 to 300 percent
// by the same 1e-10 at each end.
constexpr double kPobMostPercent = 100.0000000001;
constexpr double kPobLeastStepoverLimit = 99.9999999999;
constexpr double kPobMostStepoverLimit = 300.0000000001;
constexpr int kPobTraceWithinTolerances = 1;
constexpr int kPobTrochoidOutwards = 2;
constexpr int kPobIpwReferenceOperation = 2;
constexpr int kPobIpw3d = 1;
constexpr int kPobSubtypeWithoutFillets = 210;

// Only the not-applicable status gives false. An item that applies but holds no value still gives
// true, which the blank overhang commit relies on when it tests for PARAM_STATUS_NO_VALUE
// separately.
bool PobApplies(const PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }

// Gives null for a null param and for one that is not a PMOP, so a single test guards the PMOP_
// calls. The class id check is what makes the static_cast valid.
PMOP* PobPmop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

// Subclasses of a listed kind match too. The param must not be null.
bool PobIsKind(const PARAM* param, std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        if (OM::IsSubClass(param->GetClassId(), kind))
            return true;
    return false;
}

// The cut pattern's option, 0 without a cut pattern.
int PobPattern(const CutPatternBuilder* pattern) { return pattern ? pattern->GetJaCutPattern() : 0; }

// These are the patterns for which the cut angle is both validated and committed; under other
// patterns it is left alone.
bool PobIsZig(int pattern) { return pattern == kPobZig || pattern == kPobZigZag || pattern == kPobZigWithContour; }

// The operation's tool and whether it reports a diameter; percentages of a tool without one take 1.0.
struct PobTool {
    // With 1.0 a percentage still yields a number: 50 percent becomes 0.5.
    double diameter = 1.0;
    bool reported = false;
};

PobTool PobToolOf(PARAM* param)
{
    // Only an OPR can be asked for a cutter. A null or other param, a missing tool and a tool to
    // which the diameter does not apply all end in the defaults, 1.0 and not reported.
    const OPR* operation =
        param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
    const CUTTER* tool = operation ? operation->ask_cutter() : nullptr;
    if (!tool || !PobApplies(tool, kPobToolDiameter))
        return {};
    return {tool->ask_length(kPobToolDiameter), true};
}

// A value in the model's units: a percentage of the tool when its intent says so.
double PobLength(InheritableToolDepBuilder* value, double diameter)
{
    // For example, 50 percent with a diameter of 12 gives 50 * 12 * 0.01 = 6. With another intent
    // the value is returned unscaled.
    const double v = value->GetValue();
    return value->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool ? v * diameter * 0.01 : v;
}

// A local value below -tolerance; NaN fails too.
bool PobLocalBelow(InheritableDoubleBuilder* value, double tolerance)
{
    // Missing and inherited values pass. With a tolerance of 0.001, a local -0.0005 passes and
    // -0.002 is caught.
    return value && !value->IsInherited() && merrow::bounds::Below(value->GetValue(), -tolerance);
}

bool PobLocalNotPositive(InheritableDoubleBuilder* value)
{
    // The code from ValidatePositive is reduced to yes or no, because each caller returns the code
    // of its own item.
    return value && !value->IsInherited() && value->ValidatePositive() != 0;
}

// Integer options go through here as well; a double holds them exactly.
bool PobOutside(double value, double least, double most) { return merrow::bounds::Outside(value, least, most); }

void PobCommit(CamBaseBuilder* builder)
{
    // Lets callers pass a getter's result straight in: a missing sub-builder is not written.
    if (builder)
        builder->CommitTo();
}


// The boundary stepover's width for the trochoidal checks: constant, or a percentage of the tool's flat.
double PobBoundaryStepover(MillingStepoverBuilder* stepover, double diameter)
{
    if (!stepover)
        return 0.0;
    // Types other than these two have no width here and count as 0.0, so PobTrochoidalCode then
    // measures the path stepover against a zero width.
    switch (stepover->GetStepoverType()) {
    case JA_STEPOVER_BUILDER_stepover_types_constant:
        if (InheritableToolDepBuilder* distance = stepover->GetDistanceBuilder())
            return PobLength(distance, diameter);
        return 0.0;
    case JA_STEPOVER_BUILDER_stepover_types_tool_flat_percent:
        if (InheritableDoubleBuilder* flat = stepover->GetPercentToolFlatBuilder())
            return flat->GetValue() * diameter * 0.01;
        return 0.0;
    default: return 0.0;
    }
}

// The checks of the trochoidal pattern, with g the pattern direction.
int PobTrochoidalCode(MillCutParameters* cut, MillingStepoverBuilder* boundary, double diameter)
{
    // The order of the checks decides which code is reported when several fail: path width, then
    // stepover limit, then path stepover. Lengths go through PobLength first, so that percentages
    // and absolute values can be compared with each other.
    TrochoidalSettings* trochoidal = cut->GetTrochoidalSettings();
    if (!trochoidal)
        return 0;
    const int direction = cut->GetPatternDirection();
    const double l = PobBoundaryStepover(boundary, diameter);
    InheritableToolDepBuilder* width = trochoidal->GetPathWidthDistance();
    InheritableToolDepBuilder* minWidth = trochoidal->GetPathMinWidthDistance();
    const double w = width ? PobLength(width, diameter) : 0.0;
    // Outwards, the path width is held against the minimum path width. In the other directions it
    // only has to be positive, and a missing width counts as 0.0 and fails.
    if (direction == kPobTrochoidOutwards) {
        if (minWidth && merrow::bounds::Below(w, PobLength(minWidth, diameter) - kPobSmallest))
            return 3775205;
    } else {
        // Written as a negated >= so that NaN is rejected together with zero and negative widths.
        // The same form is used for the path stepover below.
        if (!(w >= kPobSmallest))
            return 3775206;
        // Direction 1 needs no more than the width, so the limit and path stepover checks are for
        // the remaining directions.
        if (direction == 1)
            return 0;
    }
    if (InheritableDoubleBuilder* limit = cut->GetStepoverLimit()) {
        const double s = limit->GetValue();
        if (PobOutside(s, kPobLeastStepoverLimit, kPobMostStepoverLimit))
            return 3775201;
        // The limit scales the boundary stepover, and the result may not exceed the tool. With s =
        // 150 and l = 8 the product is 12, which fails for a diameter of 10 and passes for one of
        // 12.
        if (merrow::bounds::Above(s * 0.01 * l, diameter + kPobSmallest))
            return 3775202;
    }
    if (InheritableToolDepBuilder* stepover = trochoidal->GetPathStepoverDistance()) {
        const double f = PobLength(stepover, diameter);
        if (!(f >= kPobSmallest))
            return 3775203;
        // The path stepover may equal the boundary stepover but not exceed it: with l = 5, 5
        // passes and 5.1 fails.
        if (merrow::bounds::Above(f, l + kPobSmallest))
            return 3775204;
    }
    return 0;
}

// The blank overhang's two rows: out of range below (first) or above. An absolute value is bounded only by a
// tool that reports its diameter.
int PobBlankOverhangCode(InheritableToolDepBuilder* overhang, PobTool tool, bool zig)
{
    // An inherited overhang is not checked here, in line with the other checks that look at local
    // values only.
    if (!overhang || overhang->IsInherited())
        return 0;
    const double v = overhang->GetValue();
    const bool percent = overhang->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool;
    // The zig flag only picks which pair of codes is reported; the limits are the same for both.
    // NaN ends here, so the test for the upper limit never sees it when the value is bounded.
    if ((percent || tool.reported) && !(v >= -kPobSmallest))
        return zig ? 3775210 : 3779755;
    // The upper limit is 100 percent, or the diameter for an absolute value: with a reported
    // diameter of 10, an absolute 10 passes and 10.5 is refused.
    if ((percent && v > kPobMostPercent) || (!percent && tool.reported && v > tool.diameter + kPobSmallest))
        return zig ? 3775211 : 3779756;
    return 0;
}

} // namespace PlanarOperationBuilderLocal

// Loads the operation's own fields and sub-builders from param. ResetData runs it again on the
// same object, which is why sub-builders that already exist are kept, refreshed or replaced
// instead of simply being created.
void PlanarOperationBuilder::InitCreate(PARAM* param)
{
    using namespace PlanarOperationBuilderLocal;
    // Tested before the base class call, because everything from there on works with param.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PlanarOperationBuilder class received no PARAM object.");
    MillOperationBuilder::InitCreate(param);

    // A non-cutting builder that is already set is kept. For PMOP_pl, PMOP_fb and their subclasses
    // none is made here.
    if (!GetNonCuttingBuilder() && !PobIsKind(param, {PMOP_pl::ClassId, PMOP_fb::ClassId}))
        SetNonCuttingBuilder(NcmPlanarBuilderFactory::Create(param));
    merrow::glue::StoreValue(this, m_gougeCheckingFlag, param->ask_int(kPobGougeChecking) != 0);
    if (MillingStepoverBuilder* stepover = GetBndStepoverBuilder())
        stepover->UpdateData();
    else
        OM::SetReferencedObject(this, m_bndStepoverBuilderAttId, MillingStepoverBuilderFactory::Create(param));

    // In the PARAM 2 stands for on; CommitImpl writes 2 for on and 1 for off, so both places must
    // change together.
    merrow::glue::StoreValue(this, m_cutIslandCleanupStatus, param->ask_int(kPobIslandCleanup) == 2);
    merrow::glue::StoreValue(this, m_cutExtraProfilePasses, param->ask_int(kPobExtraProfilePasses));
    merrow::glue::StoreValue(this, m_cornerLoops, param->ask_int(kPobCornerLoops));
    if (PMOP* pmop = PobPmop(param))
        merrow::glue::StoreValue(this, m_deferCuttingStatus, PMOP_ask_defer_cutting_status(pmop));

    // The factory's result is tested, so the operation can end up without a cut pattern;
    // PobPattern then reports 0 and the checks tied to a pattern are passed over.
    if (CutPatternBuilder* pattern = GetCutPatternBuilder())
        pattern->UpdateData();
    else if (CutPatternBuilder* made = CutPatternBuilderFactory::Create(param, kPobCutPattern))
        SetCutPatternBuilder(made);

    // Made anew on every load, unlike the stepover and pattern builders, which are refreshed in
    // place. After a reset, a pointer taken earlier from GetCutlevDepthPerCutBuilder is no longer
    // the current one.
    m_retired.Replace(this, m_cutlevDepthPerCutBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kPobDepthPerCut));

    double volume[2];
    param->ask_2d(kPobCutVolumeActual, volume);
    SetCutVolumeActual(volume);
    merrow::glue::StoreValue(this, m_tlMinLengthUsage, param->ask_int(kPobToolMinLengthUsage));
    merrow::glue::StoreValue(this, m_tlMinLength, param->ask_length(kPobToolMinLength));

    // The axis has to be in place before the cut angle and the PmopToolAxisCiBuilder below, since
    // both are given this object.
    ToolAxisFixed* axis = GetToolAxisFixed();
    if (axis) {
        axis->UpdateData();
    } else {
        axis = ToolAxisFixedFactory::Create(param);
        OM::SetReferencedObject(this, m_toolAxisFixedAttId, axis);
        axis->SetParentBuilder(this);
    }
    // Handed over on every load, so the cut angle refers to the current axis object even when it
    // was just created.
    if (MillCutParameters* cut = GetMillCutParameters())
        if (MillingCutAngle* angle = cut->GetCutAngle())
            angle->SetToolAxis(axis);

    m_retired.Replace(this, m_tlAxisCiBuilderAttId, PmopToolAxisCiBuilderFactory::Create(param, axis));

    // Where the item does not apply, the field keeps the value it had.
    if (PobApplies(param, kPobAutomaticPartBoundary))
        merrow::glue::StoreValue(this, m_automaticPartBoundaryMethod, param->ask_logical(kPobAutomaticPartBoundary));
}

// Reloads from the builder's own PARAM, so edits not yet committed to the fields read by
// InitCreate are lost. Without a PARAM it raises 3775002, as InitCreate does.
void PlanarOperationBuilder::ResetData() { InitCreate(GetParamObject()); }

// Fills the cut parameters from the PARAM once the base class has done its part. CutParamsCommit
// is the way back, so the encodings used in the two must agree. Without cut parameters or a PARAM
// only the base part runs.
void PlanarOperationBuilder::CutParamsInit()
{
    using namespace PlanarOperationBuilderLocal;
    MillOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    if (AcrossVoids* voids = cut->GetAcrossVoids()) {
        voids->SetMotionType(param->ask_int(kPobAcrossVoidsMotion));
        // Where the distance item does not apply, the distance is set to 0.0 instead of keeping
        // whatever its builder held.
        if (InheritableToolDepBuilder* distance = voids->GetMinTraverseDistance();
            distance && !PobApplies(param, kPobMinTraverseDistance))
            distance->SetValue(0.0);
    }
    if (MaxCutTraverse* traverse = cut->GetMaxCutTraverse()) {
        // Only a local value counts: an inherited type is taken as 0, which also switches the feed
        // on short moves off in the next line.
        traverse->SetType(param->has_local_value(kPobMaxCutTraverseType) ? param->ask_int(kPobMaxCutTraverseType) : 0);
        traverse->SetFeedOnShortMoves(traverse->GetType() != 0);
    }
    if (MinCutVolume* volume = cut->GetMinCutVolume()) {
        volume->SetSuppressBasedOnVolume(param->ask_int(kPobMinCutVolumeUsage));
        double threshold = param->ask_real(kPobMinCutVolumeThreshold);
        // Brings a stored threshold into the range that CutParamsValidateNoThrow accepts: -5 and
        // NaN become 0, 130 becomes 100, and a value within the slack of either limit stays as it
        // is.
        if (!(threshold >= -kPobSmallest))
            threshold = 0.0;
        else if (threshold > kPobMostPercent)
            threshold = 100.0;
        volume->SetVolumeThreshold(threshold);
    }
    if (SteepContainment* steep = cut->GetSteepContainment())
        steep->SetType(param->ask_int(kPobSteepContainment));
    // The item is inverted: 1 means not allowed. It is also the default where the item does not
    // apply, so undercutting is then off.
    const int undercutting = PobApplies(param, kPobUndercutting) ? param->ask_int(kPobUndercutting) : 1;
    cut->SetAllowUndercutting(undercutting != 1);

    cut->SetFollowCheck(param->ask_int(kPobFollowCheck) != 0);
    cut->SetMinimizeNumberOfEngages(param->ask_int(kPobMinimizeEngages) != 0);
    cut->SetCutTraceMethod(param->ask_int(kPobCutTraceMethod));
    cut->SetSimplifyShapes(param->ask_int(kPobSimplifyShapes));
    cut->SetTraverseOpenPasses(param->ask_int(kPobTraverseOpenPasses));
    cut->SetRegionSequencing(param->ask_int(kPobRegionSequencing));
    PMOP* pmop = PobPmop(param);
    if (pmop) {
        cut->SetCutOrder(PMOP_ask_cutord(pmop));
        cut->SetTrimControl(PMOP_ask_extedg(pmop));
    }
    cut->SetFloorSameAsPartStock(param->ask_int(kPobFloorSameAsPartStock));
    // Set for these three classes and their subclasses. CutParamsCommit writes the
    // kPobFloorSameAsPartStock item only while this status is set.
    cut->SetStockFloorStatus(PobIsKind(param, {PMOP_pl::ClassId, PMOP_cv::ClassId, PMOP_zl::ClassId}));

    cut->SetCutWallsOnly(param->ask_int(kPobCutWallsOnly) != 0);
    // Values above 2 count as on. The commit writes 4 for on and 1 for off, so a stored 3 comes
    // back as 4 and a stored 2 as 1.
    cut->SetRegionConnection(param->ask_int(kPobRegionConnection) > 2 ? 1 : 0);
    cut->SetPatternDirection(param->ask_int(kPobPatternDirection));
    if (pmop) {
        cut->SetCutBetweenMethod(PMOP_ask_cut_between_method(pmop));
        cut->SetCutBelowToolContact(PMOP_ask_gbuff_region_crossing(pmop) != 0);
    }
}

// Writes the cut parameters to the PARAM after the base class has written its part. Sub-builders
// write themselves through CommitTo, while plain options go through the PARAM's setters.
void PlanarOperationBuilder::CutParamsCommit()
{
    using namespace PlanarOperationBuilderLocal;
    MillOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    PMOP* pmop = PobPmop(param);
    SteepContainment* steep = cut->GetSteepContainment();
    // These items are written only with the tolerant trace method, or where that item does not
    // apply. Under another method the PARAM keeps what it holds for them. The trace method tested
    // is the edited one, not yet written at this point.
    if (IsTolerantMachiningActive()) {
        PobCommit(steep ? steep->GetAngle() : nullptr);
        PobCommit(cut->GetMinMaterialThickness());
        param->set_int(kPobToolMinLengthUsage, m_tlMinLengthUsage);
        PobCommit(cut->GetValleyOverlapDistance());
    }
    param->set_logical(kPobUseToolHolder, cut->GetUseToolHolder());
    if (steep)
        param->set_int(kPobSteepContainment, steep->GetType());
    if (MinCutVolume* volume = cut->GetMinCutVolume()) {
        param->set_int(kPobMinCutVolumeUsage, volume->GetSuppressBasedOnVolume());
        // With the usage at 0 the stored threshold is left untouched, so an edit made to a
        // switched-off setting does not reach the PARAM.
        if (volume->GetSuppressBasedOnVolume() > 0)
            param->set_real(kPobMinCutVolumeThreshold, volume->GetVolumeThreshold());
    }
    if (AcrossVoids* voids = cut->GetAcrossVoids()) {
        param->set_int(kPobAcrossVoidsMotion, voids->GetMotionType());
        PobCommit(voids->GetMinTraverseDistance());
    }
    if (MaxCutTraverse* traverse = cut->GetMaxCutTraverse()) {
        PobCommit(traverse->GetDistance());
        // With the feed off the type becomes 0 whatever it was. With the feed on it becomes 1,
        // unless it is 2.
        const bool feed = traverse->GetFeedOnShortMoves();
        // Type 2 is the core's own and stays as it is.
        if (!feed)
            param->set_int(kPobMaxCutTraverseType, 0);
        else if (traverse->GetType() != 2)
            param->commit_int(kPobMaxCutTraverseType, false, 1);
        if (pmop && PMOPAllowMaxTravDistBtwRoughRegions(pmop))
            param->commit_int(kPobMaxTraverseBetweenRoughRegions, true, feed);
    }
    PobCommit(cut->GetFinishPasses());
    PobCommit(cut->GetSmallAreaAvoidance());

    // Passed on to CommitIfAny so that the cut direction and cut angle follow the operation's own
    // choice about validation.
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(cut->GetCutDirection(), skip);
    if (PobIsZig(PobPattern(GetCutPatternBuilder())))
        CommitIfAny(cut->GetCutAngle(), skip);
    // The casts give the braced list one element type, which the loop needs in order to deduce it.
    for (CamBaseBuilder* stock : {static_cast<CamBaseBuilder*>(cut->GetWallStock()), static_cast<CamBaseBuilder*>(cut->GetTrimStock()),
                                  static_cast<CamBaseBuilder*>(cut->GetBlankDistance()),
                                  static_cast<CamBaseBuilder*>(cut->GetBlankStock())})
        PobCommit(stock);
    if (cut->GetStockFloorStatus())
        param->set_int(kPobFloorSameAsPartStock, cut->GetFloorSameAsPartStock());
    PobCommit(cut->GetPartStock());
    PobCommit(cut->GetFloorStock());

    param->set_int(kPobCutWallsOnly, cut->GetCutWallsOnly() ? 1 : 0);
    param->set_int(kPobRegionConnection, cut->GetRegionConnection() != 0 ? 4 : 1);
    param->set_int(kPobUndercutting, cut->IsAllowUndercutting() ? 0 : 1);
    param->set_int(kPobFollowCheck, cut->IsFollowCheck() ? 1 : 0);
    param->set_int(kPobMinimizeEngages, cut->IsMinimizeNumberOfEngages());
    param->set_int(kPobCutTraceMethod, cut->GetCutTraceMethod());
    param->set_int(kPobSimplifyShapes, cut->GetSimplifyShapes());
    param->set_int(kPobTraverseOpenPasses, cut->GetTraverseOpenPasses());
    param->set_int(kPobRegionSequencing, cut->GetRegionSequencing());
    if (pmop) {
        PMOP_set_extedg(pmop, cut->GetTrimControl());
        PMOP_set_cutord(pmop, cut->GetCutOrder());
    }

    PobCommit(cut->GetTolerances());
    param->set_int(kPobPatternDirection, cut->GetPatternDirection());
    // CutParamsInit reads this value through the PMOP, but it is written by item, so the guard
    // here is whether the item applies and not the class.
    if (PobApplies(param, kPobCutBetweenMethod))
        param->set_int(kPobCutBetweenMethod, cut->GetCutBetweenMethod());

    // An overhang that tracing forced to a whole tool stays unwritten while the item holds no value.
    if (InheritableToolDepBuilder* overhang = cut->GetBlankOverhang()) {
        // All four conditions must hold for the write to be held back. An overhang of 80 percent
        // is committed even when the item is empty, and one of 100 percent is committed once the
        // item holds a value. The comparison with 100.0 is exact, so 99.999 is written.
        const bool forced = CAM_apply_blank_overhang_to_tracing() &&
                            param->ask_status(kPobBlankOverhang) == PARAM_STATUS_NO_VALUE &&
                            overhang->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool &&
                            overhang->GetValue() == 100.0;
        if (!forced)
            overhang->CommitTo();
    }

    // Decides which of two places may write the stepover limit: here for the outward trochoidal
    // pattern, further down for corner fillets. The two exclude each other, so the limit is
    // committed once at most.
    const bool trochoidalOut = PmopIsTrochoidalOut();
    if (TrochoidalSettings* trochoidal = cut->GetTrochoidalSettings()) {
        PobCommit(trochoidal->GetPathWidthDistance());
        PobCommit(trochoidal->GetPathMinWidthDistance());
        if (trochoidalOut)
            PobCommit(cut->GetStepoverLimit());
        PobCommit(trochoidal->GetPathStepoverDistance());
    }
    if (pmop)
        PMOP_set_gbuff_region_crossing(pmop, cut->GetCutBelowToolContact() ? 1 : 0);
    // Outside the outward trochoidal pattern the limit is written only when fillets are supported
    // and a fillet type other than 0 is chosen.
    if (!trochoidalOut)
        if (CornerControlBuilder* corner = cut->GetCornerControlBuilder();
            corner && corner->GetFilletSupported() && corner->GetCornerFilletType() != 0)
            PobCommit(cut->GetStepoverLimit());
    PobCommit(cut->GetZAxisSmoothing());
}

// Returns the code of the first rule broken. The planar checks come first and the base class's
// checks last, or alone when there are no cut parameters. Moving a check therefore changes which
// code is reported when several values are wrong.
int PlanarOperationBuilder::CutParamsValidateNoThrow()
{
    using namespace PlanarOperationBuilderLocal;
    MillCutParameters* cut = GetMillCutParameters();
    if (!cut)
        return MillOperationBuilder::CutParamsValidateNoThrow();
    const double tolerance = EQ_ask_length_tolerance();
    const PobTool tool = PobToolOf(GetParamObject());
    const int pattern = PobPattern(GetCutPatternBuilder());

    if (MinCutVolume* volume = cut->GetMinCutVolume();
        volume && volume->GetSuppressBasedOnVolume() == 1 &&
        PobOutside(volume->GetVolumeThreshold(), -kPobSmallest, kPobMostPercent))
        return 3775239;
    // The angle counts only for containment type 1 and only when set locally. Its range of 0 to 90
    // is widened by the length tolerance: with 0.001, 90.0005 passes and 90.01 returns 3775241.
    if (SteepContainment* steep = cut->GetSteepContainment(); steep && steep->GetType() == 1) {
        if (InheritableDoubleBuilder* angle = steep->GetAngle(); angle && !angle->IsInherited()) {
            if (!(angle->GetValue() >= -tolerance))
                return 3775240;
            if (merrow::bounds::Above(angle->GetValue(), tolerance + 90))
                return 3775241;
        }
    }
    // Finish passes are looked at only under these patterns, so a value left over in them does not
    // block an operation that uses another pattern.
    if (pattern == 1 || pattern == 2 || pattern == kPobTrochoidal || PobIsZig(pattern))
        if (int code = ValidateIfAny(cut->GetFinishPasses()))
            return code;
    if (int code = ValidateIfAny(cut->GetSmallAreaAvoidance()))
        return code;
    if (PobLocalBelow(cut->GetMinMaterialThickness(), tolerance))
        return 3775237;
    if (PobLocalNotPositive(cut->GetTrimStock()))
        return 3775104;
    if (PobLocalNotPositive(cut->GetBlankDistance()))
        return 3775209;
    // Options held as integers are checked as ranges: 0 to 2 here and for the open passes, 0 to 3
    // for the region sequencing.
    if (PobOutside(cut->GetSimplifyShapes(), 0, 2))
        return 3775055;
    if (PobOutside(cut->GetTraverseOpenPasses(), 0, 2))
        return 3775036;
    if (PobOutside(cut->GetRegionSequencing(), 0, 3))
        return 3775052;
    // Either tolerance may be zero, but not both, since the part would then have no tolerance
    // band. 0 and 0.03 pass; 0 and 0 return 3775005.
    const double intol = cut->GetPartInTol();
    const double outtol = cut->GetPartOutTol();
    if (!(intol >= -kPobSmallest))
        return 3775003;
    if (!(outtol >= -kPobSmallest))
        return 3775004;
    if (!(std::fabs(intol + outtol) > kPobSmallest))
        return 3775005;
    if (AcrossVoids* voids = cut->GetAcrossVoids(); voids && PobLocalBelow(voids->GetMinTraverseDistance(), tolerance))
        return 3775053;
    if (PobLocalBelow(cut->GetValleyOverlapDistance(), tolerance))
        return 3775238;
    // Here IsUsingZigTopology, not PobIsZig, chooses between the two pairs of codes.
    if (int code = PobBlankOverhangCode(cut->GetBlankOverhang(), tool,
                                        IsUsingZigTopology(static_cast<JA_CUT_PATTERN_BUILDER_types>(pattern))))
        return code;
    if (pattern == kPobTrochoidal)
        if (int code = PobTrochoidalCode(cut, GetBndStepoverBuilder(), tool.diameter))
            return code;
    // The outward trochoidal pattern is left out because PobTrochoidalCode applies the same range
    // to it and reports a code of its own.
    if (InheritableDoubleBuilder* limit = cut->GetStepoverLimit();
        limit && !PmopIsTrochoidalOut() && PobOutside(limit->GetValue(), kPobLeastStepoverLimit, kPobMostStepoverLimit))
        return 3775226;
    if (PobIsZig(pattern))
        if (int code = ValidateIfAny(cut->GetCutAngle()))
            return code;
    if (int code = ValidateIfAny(cut->GetZAxisSmoothing()))
        return code;
    return MillOperationBuilder::CutParamsValidateNoThrow();
}

// Checks the operation's own fields after the base class has passed, then the tool axis and
// non-cutting builders. The first code that is not 0 ends it.
int PlanarOperationBuilder::validate_nothrow()
{
    using namespace PlanarOperationBuilderLocal;
    if (int code = MillOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (GetExtraProfilePasses() < 0)
        return 3775054;
    // Corner loops are stored as an integer but used as a flag, so only 0 and 1 pass.
    if (m_cornerLoops != 0 && m_cornerLoops != 1)
        return 3775028;
    // Zero and inherited depths pass; only a local depth below zero by more than the length
    // tolerance is refused.
    if (PobLocalBelow(GetCutlevDepthPerCutBuilder(), EQ_ask_length_tolerance()))
        return 3775212;
    if (int code = ValidateIfAny(GetToolAxisCiBuilder()))
        return code;
    return ValidateIfAny(GetNonCuttingBuilder());
}

// Asks the base class first and then the cut level, with the same raise flag for both. Without a
// PARAM the cut level is not asked and the base class's 0 stands.
int PlanarOperationBuilder::AskCommitRefusal(bool raise)
{
    if (int code = MillOperationBuilder::AskCommitRefusal(raise))
        return code;
    return GetParamObject() ? CommitRefusalOf(raise, GetCutLevel()) : 0;
}

// Writes the base class's part first, then the operation's own items, and returns the PARAM's tag.
// The encodings mirror those read in InitCreate.
tag_t PlanarOperationBuilder::CommitImpl()
{
    using namespace PlanarOperationBuilderLocal;
    // Runs before the first write, so wrong values are met while the PARAM is still unchanged.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    MillOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    param->set_int(kPobGougeChecking, m_gougeCheckingFlag ? 1 : 0);
    param->set_int(kPobIslandCleanup, m_cutIslandCleanupStatus ? 2 : 1);
    param->set_int(kPobExtraProfilePasses, m_cutExtraProfilePasses);
    param->set_int(kPobCornerLoops, m_cornerLoops);
    if (PMOP* pmop = PobPmop(param))
        PMOP_set_defer_cutting_status(pmop, m_deferCuttingStatus);
    CommitIfAny(GetCutPatternBuilder(), CanSkipValidationOnCommit());
    PobCommit(GetCutlevDepthPerCutBuilder());
    PobCommit(GetToolAxisFixed());
    param->set_logical(kPobAutomaticPartBoundary, m_automaticPartBoundaryMethod);
    return param->ask_tag();
}

// Writes the IPW type on its own, apart from CutParamsCommit, which does not touch that item.
void PlanarOperationBuilder::CommitIpwType()
{
    using namespace PlanarOperationBuilderLocal;
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    const int classId = param->GetClassId();
    // Where the trace method applies, the type is written only under method 1; under another
    // method the stored type stays. PMOP_pm is exempt and gets its type written under every
    // method.
    if (PobApplies(param, kPobCutTraceMethod) && classId != PMOP_pm::ClassId &&
        cut->GetCutTraceMethod() != kPobTraceWithinTolerances)
        return;
    param->set_int(kPobIpwType, cut->GetIpwType());
    // An operation working from a reference operation gives up its reference tool. The comparison
    // is with PMOP_cv itself, so subclasses of it keep theirs.
    if (IsUsingRefOper() && classId == PMOP_cv::ClassId)
        static_cast<OPR*>(param)->set_reference_tool(nullptr);
}

// Gives the boundary stepover and the cut parameters' stepover the same distance from the
// machining data. Null data changes nothing.
void PlanarOperationBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    if (!data)
        return;
    MillCutParameters* cut = GetMillCutParameters();
    for (StepoverBuilder* stepover : {static_cast<StepoverBuilder*>(GetBndStepoverBuilder()),
                                      static_cast<StepoverBuilder*>(cut ? cut->GetStepover() : nullptr)}) {
        if (!stepover)
            continue;
        // Type and intent are set together with the value, so that data->stepover is taken as a
        // length. With a percent intent left in place, 5 would be read as 5 percent of the tool.
        stepover->SetStepoverType(JA_STEPOVER_BUILDER_stepover_types_constant);
        if (InheritableToolDepBuilder* distance = stepover->GetDistanceBuilder()) {
            distance->SetValue(data->stepover);
            distance->SetIntent(JA_CAM_TYPEDEFS_param_value_intent_absolute);
        }
    }
}

// Queries.

int PlanarOperationBuilder::GetFilletingStatus()
{
    using namespace PlanarOperationBuilderLocal;
    // The answer is the corner control's fillet type, or 0 without such a builder. The SCOPR case
    // below gives 0 whatever type is set.
    MillCutParameters* cut = GetMillCutParameters();
    CornerControlBuilder* corner = cut ? cut->GetCornerControlBuilder() : nullptr;
    PARAM* param = GetParamObject();
    // The class test has to stay first in this chain: the cast and the SCOPR calls after it depend
    // on it.
    if (param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) &&
        static_cast<OPR*>(param)->ask_subtype() == kPobSubtypeWithoutFillets && SCOPR_ask_dpm_type(param) == 100 &&
        SCOPR_ask_stepover_method(param) == 1)
        return 0;
    return corner ? corner->GetCornerFilletType() : 0;
}

// The flag counts only with the trochoidal pattern. It is not cleared under other patterns, so it
// takes effect again when the pattern returns to trochoidal.
bool PlanarOperationBuilder::GetCornerLoopsStatus()
{
    using namespace PlanarOperationBuilderLocal;
    return m_cornerLoops != 0 && PobPattern(GetCutPatternBuilder()) == kPobTrochoidal;
}

// Needs both the trochoidal pattern and pattern direction 2. The validation and the commit of the
// stepover limit both branch on this answer, so they must keep using the same test.
bool PlanarOperationBuilder::PmopIsTrochoidalOut()
{
    using namespace PlanarOperationBuilderLocal;
    const MillCutParameters* cut = GetMillCutParameters();
    return cut && PobPattern(GetCutPatternBuilder()) == kPobTrochoidal &&
           cut->GetPatternDirection() == kPobTrochoidOutwards;
}

// The IPW type alone is not enough: the item must apply to this operation and the cut trace method
// must not be 0.
bool PlanarOperationBuilder::IsUsingRefOper()
{
    using namespace PlanarOperationBuilderLocal;
    const MillCutParameters* cut = GetMillCutParameters();
    const PARAM* param = GetParamObject();
    return cut && param && PobApplies(param, kPobIpwType) && cut->GetIpwType() == kPobIpwReferenceOperation &&
           cut->GetCutTraceMethod() != 0;
}

// Plunge milling with the profile pattern. IsUsing3dIpw rules this case out.
bool PlanarOperationBuilder::IsPlungeFinishing()
{
    using namespace PlanarOperationBuilderLocal;
    return PMOP_is_plunge_milling(GetParamObject()) && PobPattern(GetCutPatternBuilder()) == kPobProfile;
}

// Does not look at the IPW type, so it can be true at the same time as IsUsingRefOper or
// IsUsing3dIpw.
bool PlanarOperationBuilder::IsUsingRefTool()
{
    const MillCutParameters* cut = GetMillCutParameters();
    return cut && cut->GetCutTraceMethod() != 0 && GetReferenceTool();
}

// Asks the same as IsUsingRefOper but for IPW type 1, so the two are never true together. Plunge
// finishing does not count as using the 3D IPW.
bool PlanarOperationBuilder::IsUsing3dIpw()
{
    using namespace PlanarOperationBuilderLocal;
    const MillCutParameters* cut = GetMillCutParameters();
    const PARAM* param = GetParamObject();
    return cut && param && PobApplies(param, kPobIpwType) && cut->GetIpwType() == kPobIpw3d &&
           cut->GetCutTraceMethod() != 0 && !IsPlungeFinishing();
}

// Answers true when in doubt: without cut parameters, without a PARAM, or where the trace method
// does not apply. Otherwise the method must be 1. The answer steers both the items written by
// CutParamsCommit and the geometry options.
bool PlanarOperationBuilder::IsTolerantMachiningActive()
{
    using namespace PlanarOperationBuilderLocal;
    const MillCutParameters* cut = GetMillCutParameters();
    if (!cut)
        return true;
    // The PARAM asked is the one held by the cut parameters, not the one of this builder.
    const PARAM* param = cut->GetParamObject();
    return !param || !PobApplies(param, kPobCutTraceMethod) || cut->GetCutTraceMethod() == kPobTraceWithinTolerances;
}

// The enum runs opposite to the flag: true is method 0 and false is method 1. The setter below
// uses the same mapping.
JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types PlanarOperationBuilder::GetAutomaticPartBoundaryMethod()
{
    return static_cast<JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types>(m_automaticPartBoundaryMethod ? 0 : 1);
}

void PlanarOperationBuilder::SetAutomaticPartBoundaryMethod(
    JA_PLANAR_OPERATION_BUILDER_automatic_part_boundary_method_types m)
{
    // Any method other than 0 stores false.
    merrow::glue::StoreValue(this, m_automaticPartBoundaryMethod, m == 0);
}

// Geometry.

Geometry* PlanarOperationBuilder::CreateGeometryBuilder(int type)
{
    using namespace PlanarOperationBuilderLocal;
    // The assertion is active only with a checking level above 0. Without cut parameters the
    // options can still be worked out, because IsTolerantMachiningActive then answers true.
    if (MACH__checking_level > 0 && !GetMillCutParameters())
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "millCutParams != NULL");
    CamGeometry* adapter =
        CamGeometryFactory::Create(this, type, GetGeometryCustomOptions(type, IsTolerantMachiningActive()));
    // Callbacks are passed as void*, so the compiler cannot check their signatures.
    // InitializeCamGeometry and NotifyGeometryChangeCB take the adapter, while StoreTopologyData
    // takes the owner and an array; changing a parameter list means checking how its event calls
    // it.
    adapter->SetCallBack(reinterpret_cast<void*>(&InitializeCamGeometry), ICamGeometry::AfterInitialization);
    // Covers types 3000 to 3002: part, blank and check. The cut area, 3008, falls outside and gets
    // no topology callback.
    if (type >= kPobPart && type <= kPobCheck)
        adapter->SetCallBack(reinterpret_cast<void*>(&StoreTopologyData), ICamGeometry::TopologyDataStored);
    adapter->SetCallBack(reinterpret_cast<void*>(&NotifyGeometryChangeCB), ICamGeometry::AfterCommit);
    return AdoptCamGeometry(adapter, &GeometryFactory::CreateFrom);
}

// Only part and blank depend on the tolerant flag. Creation and initialization both take the
// options from here, which keeps them consistent.
int PlanarOperationBuilder::GetGeometryCustomOptions(int type, bool tolerant)
{
    using namespace PlanarOperationBuilderLocal;
    switch (type) {
    case kPobPart:
    case kPobBlank: return tolerant ? 2442 : 2986;
    case kPobCheck: return 2304;
    case kPobCutArea: return 138;
    default: return 0;
    }
}

// Called without a builder object, so it finds the owner through the geometry. The class id is
// checked before the downcast, and a geometry of another kind of owner is left as it is.
void PlanarOperationBuilder::InitializeCamGeometry(ICamGeometry* adapter)
{
    using namespace PlanarOperationBuilderLocal;
    auto* geometry = dynamic_cast<CamGeometry*>(adapter);
    ParamBuilder* ownerBuilder = geometry ? geometry->GetParamBuilder() : nullptr;
    if (!ownerBuilder || !OM::IsSubClass(ownerBuilder->GetClassId(), PlanarOperationBuilderClassId))
        return;
    auto* owner = static_cast<PlanarOperationBuilder*>(ownerBuilder);
    const int type = geometry->GetParamIndex();
    // Asked again here so that the options follow the trace method in force at initialization, not
    // the one at creation.
    geometry->SetCustomOption(owner->GetGeometryCustomOptions(type, owner->IsTolerantMachiningActive()));
    if (MillCutParameters* cut = owner->GetMillCutParameters()) {
        geometry->SetDefaultInOutTols(cut->GetPartInTol(), cut->GetPartOutTol());
        // Part and cut area share the part stock and the blank has its own. Other types, such as
        // check, get no default stock.
        InheritableDoubleBuilder* stock = type == kPobPart || type == kPobCutArea ? cut->GetPartStock()
                                          : type == kPobBlank                    ? cut->GetBlankStock()
                                                                                 : nullptr;
        if (stock) {
            double stocks[5] = {0, stock->GetValue(), 0, 0, 0};
            geometry->SetDefaultStocks(stocks, 2);
        }
    }
    // StoreTopologyData writes this same pair back, in the same order.
    if (PMOP* pmop = PobPmop(owner->GetParamObject()))
        geometry->SetTopologyTols(PMOP_ask_ctpdtl(pmop), PMOP_ask_ctpatl(pmop));
    if (ToolAxisFixed* axis = owner->GetToolAxisFixed()) {
        const tag_t vector = axis->GetVector();
        const OM::Object* object = TAG_ask_pointer_of_tag(vector);
        // The vector's tag may give no object, or one that is not a DIRR and so has no direction
        // to ask for. The tool axis is then not set.
        if (object && OM::IsSubClass(object->GetClassId(), DIRR::ClassId)) {
            double v[3];
            DIRR_ask_direction(vector, v);
            Math::Vector3 direction{v[0], v[1], v[2]};
            geometry->SetToolAxis(&direction);
        }
    }
}

// Takes tolerances stored in the geometry back to the PMOP, the reverse of what
// InitializeCamGeometry hands out. The array must hold at least two values; a null array, a null
// owner or a PARAM that is not a PMOP is ignored.
void PlanarOperationBuilder::StoreTopologyData(ParamBuilder* owner, double* tolerances)
{
    using namespace PlanarOperationBuilderLocal;
    if (PMOP* pmop = PobPmop(owner ? owner->GetParamObject() : nullptr); pmop && tolerances) {
        PMOP_set_ctpdtl(pmop, tolerances[0]);
        PMOP_set_ctpatl(pmop, tolerances[1]);
    }
}

// The entry point registered for AfterCommit. It checks the owner as InitializeCamGeometry does
// and passes the adapter on to the owner's NotifyGeometryChange.
void PlanarOperationBuilder::NotifyGeometryChangeCB(ICamGeometry* adapter)
{
    auto* geometry = dynamic_cast<CamGeometry*>(adapter);
    ParamBuilder* owner = geometry ? geometry->GetParamBuilder() : nullptr;
    if (owner && OM::IsSubClass(owner->GetClassId(), PlanarOperationBuilderClassId))
        static_cast<PlanarOperationBuilder*>(owner)->NotifyGeometryChange(adapter);
}

// Works on the adapter's PARAM, not on the builder's own. Besides marking the feature as changed
// it names the geometry type concerned, for example 3001 after a blank was committed.
void PlanarOperationBuilder::NotifyGeometryChange(ICamGeometry* adapter)
{
    using namespace PlanarOperationBuilderLocal;
    if (PMOP* pmop = PobPmop(adapter ? adapter->GetParamObject() : nullptr)) {
        PMOP_set_feature_changed(pmop);
        PMOP_notify_geom_change_of_type(pmop, adapter->GetParamIndex());
    }
}

// Sub-builders.

MillingStepoverBuilder* PlanarOperationBuilder::GetBndStepoverBuilder() const { return m_bndStepoverBuilder.get(); }
CutPatternBuilder* PlanarOperationBuilder::GetCutPatternBuilder() const { return m_cutPatternBuilder.get(); }
InheritableDoubleBuilder* PlanarOperationBuilder::GetCutlevDepthPerCutBuilder() const
{
    return m_cutlevDepthPerCutBuilder.get();
}
PmopToolAxisCiBuilder* PlanarOperationBuilder::GetToolAxisCiBuilder() const { return m_tlAxisCiBuilder.get(); }
ToolAxisFixed* PlanarOperationBuilder::GetToolAxisFixed() const { return m_toolAxisFixed.get(); }
// InitCreate does not make the cut level, InitCutLevel does, so this can be null and callers test
// for it.
CutLevel* PlanarOperationBuilder::GetCutLevel() const { return m_cutLevel.get(); }

void PlanarOperationBuilder::SetCutPatternBuilder(CutPatternBuilder* builder)
{
    OM::SetReferencedObject(this, m_cutPatternBuilderAttId, builder);
}

void PlanarOperationBuilder::SetCutlevDepthPerCutBuilder(InheritableDoubleBuilder* builder)
{
    OM::SetReferencedObject(this, m_cutlevDepthPerCutBuilderAttId, builder);
}

void PlanarOperationBuilder::SetCutLevel(CutLevel* cutLevel) { OM::SetReferencedObject(this, m_cutLevelAttId, cutLevel); }

// Steps of the subclasses.

void PlanarOperationBuilder::InitCutLevel(PARAM* param)
{
    // An existing cut level is refreshed in place, so pointers to it stay current when this step
    // runs again.
    if (CutLevel* levels = GetCutLevel())
        levels->UpdateData();
    else
        SetCutLevel(CutLevelFactory::Create(param));
}

void PlanarOperationBuilder::AppendGeometryTypes(std::initializer_list<int> types)
{
    // The old length is kept as the first free slot before the list grows. With 2 entries and 3
    // types the length becomes 5 and slots 2 to 4 are filled, in the order given; the existing
    // entries are not touched.
    int index = GetGeomLength();
    SetGeomLength(index + static_cast<int>(types.size()));
    for (int type : types)
        SetGeomElement(index++, CreateGeometryBuilder(type));
}

void PlanarOperationBuilder::CommitGeometry()
{
    // The elements are committed without the operation's skip flag, unlike those that go through
    // CommitUnderOwnFlag.
    for (int k = 0; k < GetGeomLength(); ++k)
        CommitIfAny(GetGeomElement(k));
}

// Gives subclasses the same treatment for their own sub-builders that CommitImpl gives the cut
// pattern.
void PlanarOperationBuilder::CommitUnderOwnFlag(CamBaseBuilder* builder)
{
    CommitIfAny(builder, CanSkipValidationOnCommit());
}

// Goes directly to the PARAM without waiting for a commit, and does nothing when that is not an
// OPR. The tool is passed on as it is, null included.
void PlanarOperationBuilder::SetOperationReferenceTool(CUTTER* tool)
{
    PARAM* param = GetParamObject();
    if (param && OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        static_cast<OPR*>(param)->set_reference_tool(tool);
}

// Takes only the depth per cut from the machining data; the stepover is handled by
// SetMachiningData. Without data, a cut level or its depth builder, nothing changes.
void PlanarOperationBuilder::SetCutLevelDepthPerCut(PARAM_set_machining_data_s* data)
{
    CutLevel* levels = GetCutLevel();
    DepthPerCut* depth = levels ? levels->GetDepthPerCutBuilder() : nullptr;
    if (data && depth)
        depth->SetConstant(data->depthPerCut);
}

} // namespace VORN::CamBuilder
