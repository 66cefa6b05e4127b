/*
 * Moves the settings of a rough or finish turning operation between PARAM items and this builder,
 * its owned trim, size and angle builders, and the turning cut parameter page. InitCreate reads
 * the operation's own items and ends with CutParamsInit for the page; CommitImpl writes in the
 * same pattern and ends with CutParamsCommit. Validation and AskCommitRefusal look for the reasons
 * a commit could fail before anything is written. Item access is guarded by Applies, so a field
 * whose item does not apply keeps its value on reading and is left out on writing.
 */
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "turning/CamBuilder_TurnStock.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"
#include "turning/CamBuilder_TurningStepover.hpp"
#include "wendal/eq.hpp"

#include <array>
#include <cmath>
#include <initializer_list>

namespace VORN::CamBuilder {

namespace RoughFinishTurningLocal {
constexpr int kRftIgnoreMinBoringDia = 1125;
constexpr int kRftSurfaceSensitivityMode = 2616;
constexpr int kRftSurfaceSensitivityTolerance = 2617;
constexpr int kRftToleranceOffset = 2648;
constexpr int kRftRegionSelectionMode = 2585;
constexpr int kRftRegionSelectionPoint = 2586;
constexpr int kRftMultipleRegionsTog = 2618;
constexpr int kRftMultipleRegions = 2619;
constexpr int kRftMinimumAreaActive = 2608;
constexpr int kRftMinimumArea = 2567;
constexpr int kRftMinimumAreaUnit = 3828;
constexpr int kRftMaximumAreaMode = 3816;
constexpr int kRftMaximumArea = 3817;
constexpr int kRftMaximumAreaUnit = 3829;
constexpr int kRftMinimumSizeMode = 3818;
constexpr int kRftMinimumSizeAxial = 3819;
constexpr int kRftMinimumSizeRadial = 3821;
constexpr int kRftMaximumSizeMode = 3823;
constexpr int kRftMaximumSizeAxial = 3824;
constexpr int kRftMaximumSizeRadial = 3826;
constexpr int kRftStartOffset = 2568;
constexpr int kRftEndOffset = 2569;
constexpr int kRftStartAngle = 2570;
constexpr int kRftEndAngle = 2571;
constexpr int kRftTangentialExtension = 2589;
// The page's values.
constexpr int kRftUndercut = 2628;
constexpr int kRftMinDepthTog = 2625;
constexpr int kRftMinDepth = 2624;
constexpr int kRftMinLengthTog = 2627;
constexpr int kRftMinLength = 2626;
constexpr int kRftFillets = 2910;
constexpr int kRftCutDepthAlternate = 2934;
constexpr int kRftOverlapMode = 2919;
constexpr int kRftOverlapDistance = 2920;
constexpr int kRftOverlapPercentage = 2921;
// Highest count of cut regions the builder takes from item 2619, which holds the count less one:
// stored 0 to 3 stand for 1 to 4.
constexpr int kRftMaxRegions = 4;
// Fixed slack for the part tolerance checks alone. The minimum depth and length use the length
// tolerance asked from EQ instead.
constexpr double kRftTolerance = 1e-10;

// The trim planes (mode, point, value) and trim points on their items.
constexpr std::array<int, 3> kRftRadialPlane1 = {2555, 2556, 2557};
constexpr std::array<int, 3> kRftRadialPlane2 = {2558, 2559, 2560};
constexpr std::array<int, 3> kRftAxialPlane1 = {2561, 2562, 2563};
constexpr std::array<int, 3> kRftAxialPlane2 = {2564, 2565, 2566};
// Slot by slot this list pairs with the one for point 2, for example 2576 with 2581 and 3808 with
// 3812. Neither is in numeric order, so keep the sequence the same in both when changing one.
constexpr std::array<int, 12> kRftTrimPoint1 = {2604, 2576, 2605, 2577, 2578, 2579,
                                                2587, 2575, 3808, 3809, 3810, 3811};
constexpr std::array<int, 12> kRftTrimPoint2 = {2606, 2581, 2607, 2582, 2583, 2584,
                                                2588, 2580, 3812, 3813, 3814, 3815};

// Overlap modes of the page against the values of item 2919.
constexpr int kRftOverlapNone = 0;
// The page counts one higher than the item: page 1 is stored as 0 and page 2 as 1. Page 0, no
// overlap, is stored as 2. CutParamsInit and CutParamsCommit each hold one direction of this
// mapping and must change together.
constexpr int kRftOverlapDistanceMode = 1;
constexpr int kRftOverlapPercentageMode = 2;

// Whether the tolerance offset goes before containment where item 2648 leaves it to the site: the variable is
// defined, with any value. Read once per process.
bool RftToleranceOffsetBeforeContainment()
{
    // The static is set up on the first call, so a change of the variable later in the process has
    // no effect on operations read afterwards.
    static const VORN::System::EnvironmentVariable variable("TESKA_TURN_TOLERANCE_OFFSET_BEFORE_CONTAINMENT");
    return variable.Value() != nullptr;
}

// Validation of an owned item unless it skips it; a missing item passes.
int RftValidated(CamBaseBuilder* builder)
{
    return builder && !builder->CanSkipValidationOnCommit() ? builder->validate_nothrow() : 0;
}

// Not at least the limit; NaN is not either.
bool RftBelow(double value, double limit) { return !(value >= limit); }
} // namespace RoughFinishTurningLocal

// The kind of each entry in the member table is pasted onto the macro name and picks one of the
// two forms below. An entry of kind SUB gets an out-of-line getter that returns the raw pointer of
// its owned reference, and ownership stays with the builder.
#define MERROW_ROUGH_FINISH_DEFINE_GETTER(kind, Type, name, Accessor)                                                \
    MERROW_ROUGH_FINISH_DEFINE_GETTER_##kind(Type, name, Accessor)
#define MERROW_ROUGH_FINISH_DEFINE_GETTER_SUB(Type, name, Accessor)                                                  \
    Type* RoughFinishTurningBuilder::Get##Accessor() const { return m_##name.get(); }
// Entries of kind VALUE expand to nothing, so the table can be run whole without defining getters
// for them here.
#define MERROW_ROUGH_FINISH_DEFINE_GETTER_VALUE(Type, name, Accessor)
MERROW_ROUGH_FINISH_TURNING(MERROW_ROUGH_FINISH_DEFINE_GETTER)
#undef MERROW_ROUGH_FINISH_DEFINE_GETTER
#undef MERROW_ROUGH_FINISH_DEFINE_GETTER_SUB
#undef MERROW_ROUGH_FINISH_DEFINE_GETTER_VALUE

char* RoughFinishTurningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RoughFinishTurningBuilder"); }

// Null when there is no page or when the page is of another type. Each caller here tests for that
// and then falls back to the base class or does nothing for the page.
TurnCutParameters* RoughFinishTurningBuilder::TurnPage() const
{
    return dynamic_cast<TurnCutParameters*>(GetCutParameters());
}

// Fills the builder from the PARAM. Plain values are read anew on each call, size builders are
// created or refreshed, and the trim and angle builders are created only while their slots are
// empty.
void RoughFinishTurningBuilder::InitCreate(PARAM* param)
{
    using namespace RoughFinishTurningLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "RoughFinishTurningBuilder class received no PARAM object.");
    TurningOperationBuilder::InitCreate(param);
    // The page has to exist before CutParamsInit runs at the end, since that method skips the
    // turning values without one. A page already set is kept.
    if (!GetCutParameters())
        SetCutParameters(TurnCutParametersFactory::Create(param));

    auto askInt = [&](int item, auto set) {
        if (Applies(item))
            set(param->ask_int(item));
    };
    // A non-zero value counts as on. CommitImpl writes back 1 or 0, so a stored 5 returns as 1.
    if (Applies(kRftIgnoreMinBoringDia))
        SetIgnoreMinBoringDia(param->ask_int(kRftIgnoreMinBoringDia) != 0);

    // An existing plane builder is left as it is, without a refresh. The item array is a copy that
    // lives only for this call, so its pointer is good only while Create runs.
    auto plane = [&](const OM::AttributeId& att, TurnTrimPlaneBuilder* existing, std::array<int, 3> items) {
        if (!existing)
            OM::SetReferencedObject(this, att, TurnTrimPlaneBuilderFactory::Create(param, items.data(), 3));
    };
    plane(m_radialTrimPlane1BuilderAttId, GetRadialTrimPlane1Builder(), kRftRadialPlane1);
    plane(m_radialTrimPlane2BuilderAttId, GetRadialTrimPlane2Builder(), kRftRadialPlane2);
    plane(m_axialTrimPlane1BuilderAttId, GetAxialTrimPlane1Builder(), kRftAxialPlane1);
    plane(m_axialTrimPlane2BuilderAttId, GetAxialTrimPlane2Builder(), kRftAxialPlane2);
    auto point = [&](const OM::AttributeId& att, TurnTrimPointBuilder* existing, std::array<int, 12> items) {
        if (!existing)
            OM::SetReferencedObject(this, att, TurnTrimPointBuilderFactory::Create(param, items.data(), 12));
    };
    point(m_trimPoint1BuilderAttId, GetTrimPoint1Builder(), kRftTrimPoint1);
    point(m_trimPoint2BuilderAttId, GetTrimPoint2Builder(), kRftTrimPoint2);

    askInt(kRftSurfaceSensitivityMode, [&](int v) {
        SetSurfaceSensitivityMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_custom_member_data_types>(v));
    });
    if (Applies(kRftSurfaceSensitivityTolerance))
        SetSurfaceSensitivityTolerance(param->ask_double(kRftSurfaceSensitivityTolerance));
    askInt(kRftToleranceOffset, [&](int v) {
        // -1 leaves the order to the site's variable.
        if (v == -1)
            v = RftToleranceOffsetBeforeContainment() ? 1 : 0;
        // The field holds the resolved order and not the -1. With the variable defined, a stored
        // -1 becomes 1 here, and CommitImpl then writes 1 to the item if it applies.
        SetToleranceOffsetMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_tolerance_offset_types>(v));
    });
    askInt(kRftRegionSelectionMode, [&](int v) {
        SetCutRegionSelectionMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_region_selection_types>(v));
    });
    if (Applies(kRftRegionSelectionPoint))
        SetCutRegionSelectionPoint(param->ask_tag(kRftRegionSelectionPoint));
    askInt(kRftMultipleRegionsTog, [&](int v) {
        SetTurnMultipleCutRegionsTog(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_region_machining_types>(v));
    });
    askInt(kRftMultipleRegions, [&](int v) {
        // The limit is tested before one is added, so a very large stored value cannot overflow.
        // Stored 0 gives 1, 3 gives 4, and 7 is also held at 4.
        const int regions = v >= kRftMaxRegions ? kRftMaxRegions : v + 1; // stored one lower
        SetTurnMultipleCutRegions(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_cut_regions_types>(regions));
    });
    askInt(kRftMinimumAreaActive, [&](int v) { SetMinimumAreaActive(v); });
    if (Applies(kRftMinimumArea))
        SetMinimumArea(param->ask_real_value(kRftMinimumArea));
    askInt(kRftMinimumAreaUnit, [&](int v) {
        SetMinimumAreaUnit(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units>(v));
    });
    askInt(kRftMaximumAreaMode, [&](int v) {
        SetMaximumAreaMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_maximum_area_modes>(v));
    });
    if (Applies(kRftMaximumArea))
        SetMaximumArea(param->ask_real_value(kRftMaximumArea));
    askInt(kRftMaximumAreaUnit, [&](int v) {
        SetMaximumAreaUnit(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_area_units>(v));
    });
    askInt(kRftMinimumSizeMode, [&](int v) {
        SetMinimumSizeMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes>(v));
    });

    // Unlike the trim builders, a size builder that already exists is refreshed from the PARAM.
    // While its item does not apply, the slot stays as it was and may be empty, so users of these
    // getters must expect null.
    auto size = [&](const OM::AttributeId& att, InheritableToolDepBuilder* existing, int item) {
        if (!Applies(item))
            return;
        if (existing)
            existing->UpdateData();
        else
            OM::SetReferencedObject(this, att, InheritableToolDepBuilderFactory::Create(param, item));
    };
    size(m_minimumSizeAxialAttId, GetMinimumSizeAxial(), kRftMinimumSizeAxial);
    size(m_minimumSizeRadialAttId, GetMinimumSizeRadial(), kRftMinimumSizeRadial);
    askInt(kRftMaximumSizeMode, [&](int v) {
        SetMaximumSizeMode(static_cast<JA_ROUGH_FINISH_TURNING_BUILDER_minmax_size_modes>(v));
    });
    size(m_maximumSizeAxialAttId, GetMaximumSizeAxial(), kRftMaximumSizeAxial);
    size(m_maximumSizeRadialAttId, GetMaximumSizeRadial(), kRftMaximumSizeRadial);

    // The offsets go through the real value calls and the angles through the double calls.
    // CommitImpl uses the matching setter for each, and the two sides must stay paired.
    if (Applies(kRftStartOffset))
        SetStartOffset(param->ask_real_value(kRftStartOffset));
    if (Applies(kRftEndOffset))
        SetEndOffset(param->ask_real_value(kRftEndOffset));
    if (Applies(kRftStartAngle))
        SetStartAngle(param->ask_double(kRftStartAngle));
    if (Applies(kRftEndAngle))
        SetEndAngle(param->ask_double(kRftEndAngle));
    askInt(kRftTangentialExtension, [&](int v) { SetTangentialStartEndExtension(v); });

    if (!GetLevelOrStepAngleBuilder())
        OM::SetReferencedObject(this, m_levelOrStepAngleBuilderAttId, TurningCutAngleFactory::Create(param));
    // Comes last because it fills the page made or found above and works on the PARAM bound by the
    // base class.
    CutParamsInit();
}

// Reads the turning values of the page after the base class has done its own part. Sub-items the
// page lacks are passed over one by one.
void RoughFinishTurningBuilder::CutParamsInit()
{
    using namespace RoughFinishTurningLocal;
    OperationBuilder::CutParamsInit();
    TurnCutParameters* page = TurnPage();
    PARAM* param = GetParamObject();
    // With no turning page or no PARAM, only the base part above has run.
    if (!page || !param)
        return;
    if (Applies(kRftUndercut))
        page->SetUndercutTog(param->ask_int(kRftUndercut));
    // The toggle and the value are read independently, so a depth is loaded even when its toggle
    // is off.
    if (MinCutDepth* depth = page->GetMinCutDepth()) {
        if (Applies(kRftMinDepthTog))
            depth->SetMinDepthTog(param->ask_int(kRftMinDepthTog));
        if (Applies(kRftMinDepth))
            depth->SetMinDepth(param->ask_real_value(kRftMinDepth));
    }
    if (MinCutLength* length = page->GetMinCutLength()) {
        if (Applies(kRftMinLengthTog))
            length->SetMinLengthTog(param->ask_int(kRftMinLengthTog));
        if (Applies(kRftMinLength))
            length->SetMinLength(param->ask_real_value(kRftMinLength));
    }
    if (Applies(kRftFillets))
        page->SetFillets(static_cast<JA_CUT_PARAMETERS_fillets_types>(param->ask_int(kRftFillets)));
    if (Applies(kRftCutDepthAlternate))
        page->SetCutDepthAlternate(
            static_cast<JA_CUT_PARAMETERS_finish_passes_types>(param->ask_int(kRftCutDepthAlternate)));
    TurnOverlap* overlap = page->GetTurnOverlap();
    if (overlap && Applies(kRftOverlapMode)) {
        // Turns the stored mode into the page's and reads only the value that belongs to it. A
        // stored 1 with a percentage of 50 gives page mode 2 and 50, while the distance in the
        // page stays as it was.
        const int stored = param->ask_int(kRftOverlapMode);
        if (stored == 0) {
            overlap->SetOverlapMode(kRftOverlapDistanceMode);
            if (Applies(kRftOverlapDistance))
                overlap->SetOverlapDistance(param->ask_real_value(kRftOverlapDistance));
        } else if (stored == 1) {
            overlap->SetOverlapMode(kRftOverlapPercentageMode);
            if (Applies(kRftOverlapPercentage))
                overlap->SetOverlapPercentage(param->ask_double(kRftOverlapPercentage));
        } else {
            // A stored value other than 0 or 1 ends up as no overlap, and neither the distance nor
            // the percentage is read.
            overlap->SetOverlapMode(kRftOverlapNone);
        }
    }
}

// Returns the first non-zero code and stops there; 0 means that no check objected. The order is
// base class, PARAM, page, angle and then the trims, so it decides which code is reported when
// several apply.
int RoughFinishTurningBuilder::validate_nothrow()
{
    if (int code = TurningOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (int code = CutParamsValidateNoThrow())
        return code;
    // The angle is asked directly and its own skip flag is not looked at, because CommitImpl
    // replaces that flag with the operation's before committing it.
    if (TurningCutAngle* angle = GetLevelOrStepAngleBuilder())
        if (int code = angle->validate_nothrow())
            return code;
    // The commit checks each trim builder itself after the operation's items are written: a trim that would
    // refuse is refused here, before anything is written, in the order they are committed.
    JAX_BASE_BUILDER* const trims[] = {GetRadialTrimPlane1Builder(), GetRadialTrimPlane2Builder(),
                                       GetAxialTrimPlane1Builder(),  GetAxialTrimPlane2Builder(),
                                       GetTrimPoint1Builder(),       GetTrimPoint2Builder()};
    for (JAX_BASE_BUILDER* trim : trims)
        if (int code = ValidateIfAny(trim))
            return code;
    return 0;
}

// Looks for refusals that a commit would meet even where validation is skipped, and returns the
// first code found or 0. The raise argument is passed on unchanged to the base class and to each
// helper.
int RoughFinishTurningBuilder::AskCommitRefusal(bool raise)
{
    // Without a PARAM the code returned here is 0: there is nothing to write, so no sub-builder
    // can refuse.
    if (int code = TurningOperationBuilder::AskCommitRefusal(raise); code || !GetParamObject())
        return code;
    // The trims commit under the operation's flag: with it set only what they refuse themselves is asked here,
    // their checks being the operation's validation.
    if (CanSkipValidationOnCommit())
        if (int code = CommitRefusalOf(raise, GetRadialTrimPlane1Builder(), GetRadialTrimPlane2Builder(),
                                       GetAxialTrimPlane1Builder(), GetAxialTrimPlane2Builder(),
                                       GetTrimPoint1Builder(), GetTrimPoint2Builder()))
            return code;
    // The contour angles and the test cuts commit with the page, under their own flags.
    if (TurnCutParameters* page = TurnPage()) {
        for (ContourAngle* angle : {page->GetContourFaceAngle(), page->GetContourDiameterAngle()})
            if (int code = SelfCheckedRefusalOf(raise, angle))
                return code;
        for (TurnRoughFinishTestCut* cut : {page->GetTestCut(), page->GetSecondaryTestCut()})
            if (int code = SelfCheckedRefusalOf(raise, cut))
                return code;
    }
    // The plunge, the stop position and the cut depth commit with the page and refuse whatever their flag.
    if (TurnCutParameters* page = TurnPage())
        return CommitRefusalOf(raise, page->GetInitialProfilePlunge(), page->GetTurnRoughFinishStopAtBuilder(),
                               page->GetCutDepthBuilder());
    // Reached only when the operation has no turning page, and so has no page items to ask.
    return 0;
}

// Checks the turning values of the page and returns the first code found. The base class is asked
// last, so its codes show only once the turning checks have passed; without a turning page it is
// the only one asked.
int RoughFinishTurningBuilder::CutParamsValidateNoThrow()
{
    using namespace RoughFinishTurningLocal;
    TurnCutParameters* page = TurnPage();
    if (!page)
        return OperationBuilder::CutParamsValidateNoThrow();
    // A braced list needs a single element type, so the three different pointers are cast to their
    // common base. Each item's own skip flag is respected, and an absent item passes.
    for (CamBaseBuilder* item : {static_cast<CamBaseBuilder*>(page->GetInitialProfilePlunge()),
                                 static_cast<CamBaseBuilder*>(page->GetTurnRoughFinishStopAtBuilder()),
                                 static_cast<CamBaseBuilder*>(page->GetTurnRoughFinishSpringPassesBuilder())})
        if (int code = RftValidated(item))
            return code;
    // Slack for the two minimum checks, which run only while their toggles are on. With a
    // tolerance of 0.001, a depth of -0.0005 still passes as zero, while -0.002 or NaN gives
    // 3778201.
    const double t = EQ_ask_length_tolerance();
    if (MinCutDepth* depth = page->GetMinCutDepth(); depth && depth->GetMinDepthTog() != 0 &&
                                                      RftBelow(depth->GetMinDepth(), -t))
        return 3778201;
    if (MinCutLength* length = page->GetMinCutLength(); length && length->GetMinLengthTog() != 0 &&
                                                        RftBelow(length->GetMinLength(), -t))
        return 3778202;
    if (int code = RftValidated(page->GetCutDepthBuilder()))
        return code;
    // Committed even when its checks are skipped: a type it cannot write would raise halfway through.
    if (auto* depth = dynamic_cast<TurningStepover*>(page->GetCutDepthBuilder()))
        if (int code = depth->UnwritableType())
            return code;
    const double intol = page->GetPartInTol();
    const double outtol = page->GetPartOutTol();
    // Each part tolerance must be non-negative within the slack, and this test also stops NaN
    // before the sum below is formed. An inner -0.01 with an outer 0.01 is refused here with
    // 3775003, although the two add up to zero.
    if (RftBelow(intol, -kRftTolerance))
        return 3775003;
    if (RftBelow(outtol, -kRftTolerance))
        return 3775004;
    // One of the two tolerances may be zero, but not both: 0.03 and 0 pass, 0 and 0 give 3775005.
    if (std::fabs(intol + outtol) <= kRftTolerance)
        return 3775005;
    return OperationBuilder::CutParamsValidateNoThrow();
}

// Writes the operation's items, its owned builders and then the page, and returns the tag of the
// PARAM object, or NULL_TAG when there is no PARAM to write to.
tag_t RoughFinishTurningBuilder::CommitImpl()
{
    using namespace RoughFinishTurningLocal;
    const bool skip = CanSkipValidationOnCommit();
    // The base commit is handed over as a callback, so it is StartCommit that runs it. A null
    // result ends the commit before any of the items below is written.
    PARAM* param = StartCommit([this] { TurningOperationBuilder::CommitImpl(); });
    if (!param)
        return NULL_TAG;

    auto setInt = [&](int item, int value) {
        if (Applies(item))
            param->set_int(item, value);
    };
    auto setLength = [&](int item, double value) {
        if (Applies(item))
            param->set_real_value(item, value);
    };
    auto setDouble = [&](int item, double value) {
        if (Applies(item))
            param->set_double(item, value);
    };
    // The operation's skip flag is set on the builder before its commit, which would otherwise go
    // by whatever flag it held. The trims and the angle go through here; the size builders and the
    // page items do not.
    auto commitOwned = [skip](CamBaseBuilder* builder) {
        if (!builder)
            return;
        builder->SetSkipValidationOnCommit(skip);
        builder->CommitTo();
    };
    // Applies is asked again on writing, because a size builder made while its item applied is
    // kept after the item has stopped applying.
    auto commitSize = [&](InheritableToolDepBuilder* builder, int item) {
        if (builder && Applies(item))
            builder->CommitTo();
    };

    setInt(kRftIgnoreMinBoringDia, m_ignoreMinBoringDia ? 1 : 0);
    commitOwned(GetRadialTrimPlane1Builder());
    commitOwned(GetRadialTrimPlane2Builder());
    commitOwned(GetAxialTrimPlane1Builder());
    commitOwned(GetAxialTrimPlane2Builder());
    commitOwned(GetTrimPoint1Builder());
    commitOwned(GetTrimPoint2Builder());
    setInt(kRftSurfaceSensitivityMode, m_surfaceSensitivityMode);
    setDouble(kRftSurfaceSensitivityTolerance, m_surfaceSensitivityTolerance);
    setInt(kRftToleranceOffset, m_toleranceOffsetMode);
    setInt(kRftRegionSelectionMode, m_cutRegionSelectionMode);
    if (Applies(kRftRegionSelectionPoint))
        param->set_tag(kRftRegionSelectionPoint, m_cutRegionSelectionPoint);
    setInt(kRftMultipleRegionsTog, m_turnMultipleCutRegionsTog);
    // Undoes the shift made on reading: 4 regions are stored as 3 and 1 as 0.
    setInt(kRftMultipleRegions, m_turnMultipleCutRegions - 1);
    setInt(kRftMinimumAreaActive, m_minimumAreaActive);
    // The areas share the real value call with the offsets, matching the ask_real_value used for
    // them in InitCreate.
    setLength(kRftMinimumArea, m_minimumArea);
    setInt(kRftMinimumAreaUnit, m_minimumAreaUnit);
    setInt(kRftMaximumAreaMode, m_maximumAreaMode);
    setLength(kRftMaximumArea, m_maximumArea);
    setInt(kRftMaximumAreaUnit, m_maximumAreaUnit);
    setInt(kRftMinimumSizeMode, m_minimumSizeMode);
    commitSize(GetMinimumSizeAxial(), kRftMinimumSizeAxial);
    commitSize(GetMinimumSizeRadial(), kRftMinimumSizeRadial);
    setInt(kRftMaximumSizeMode, m_maximumSizeMode);
    commitSize(GetMaximumSizeAxial(), kRftMaximumSizeAxial);
    commitSize(GetMaximumSizeRadial(), kRftMaximumSizeRadial);
    setLength(kRftStartOffset, m_startOffset);
    setLength(kRftEndOffset, m_endOffset);
    setDouble(kRftStartAngle, m_startAngle);
    setDouble(kRftEndAngle, m_endAngle);
    setInt(kRftTangentialExtension, m_tangentialStartEndExtension);
    commitOwned(GetLevelOrStepAngleBuilder());
    // The page is written after the operation's own items, the same order in which InitCreate
    // reads them.
    CutParamsCommit();
    return param->ask_object_tag();
}

// Writes the turning values of the page, then lets the base class write its part. CutParamsInit
// takes the opposite order, base class first.
void RoughFinishTurningBuilder::CutParamsCommit()
{
    using namespace RoughFinishTurningLocal;
    TurnCutParameters* page = TurnPage();
    PARAM* param = GetParamObject();
    if (page && param) {
        auto setInt = [&](int item, int value) {
            if (Applies(item))
                param->set_int(item, value);
        };
        auto setLength = [&](int item, double value) {
            if (Applies(item))
                param->set_real_value(item, value);
        };
        // Does not touch the builder's skip flag, unlike commitOwned in CommitImpl. The page's
        // items therefore commit under their own flags, which is why AskCommitRefusal has to ask
        // some of them separately.
        auto commit = [](CamBaseBuilder* builder) {
            if (builder)
                builder->CommitTo();
        };
        setInt(kRftUndercut, page->GetUndercutTog());
        // The value is written along with the toggle even when that is off, so a depth set earlier
        // is still there when the toggle is turned on again.
        if (MinCutDepth* depth = page->GetMinCutDepth()) {
            setInt(kRftMinDepthTog, depth->GetMinDepthTog());
            setLength(kRftMinDepth, depth->GetMinDepth());
        }
        if (MinCutLength* length = page->GetMinCutLength()) {
            setInt(kRftMinLengthTog, length->GetMinLengthTog());
            setLength(kRftMinLength, length->GetMinLength());
        }
        commit(page->GetTurnPartStock());
        commit(page->GetTurnBlankStock());
        commit(page->GetCornerNormal());
        commit(page->GetCornerShallow());
        commit(page->GetCornerConcave());
        commit(page->GetContourFaceAngle());
        commit(page->GetContourDiameterAngle());
        commit(page->GetTestCut());
        commit(page->GetSecondaryTestCut());
        commit(page->GetTrfoperCutMethodBuilder());
        commit(page->GetTrfoprDirectionBuilder());
        setInt(kRftFillets, page->GetFillets());
        commit(page->GetInitialProfilePlunge());
        commit(page->GetTurnRoughFinishStopAtBuilder());
        commit(page->GetCutDepthBuilder());
        setInt(kRftCutDepthAlternate, page->GetCutDepthAlternate());
        commit(page->GetTurnRoughFinishSpringPassesBuilder());
        // Mirror of the overlap reading in CutParamsInit. The mode item is tested once here, so
        // the cases set it directly, while the distance and percentage items are still tested on
        // their own.
        if (TurnOverlap* overlap = page->GetTurnOverlap(); overlap && Applies(kRftOverlapMode)) {
            switch (overlap->GetOverlapMode()) {
            case kRftOverlapDistanceMode:
                param->set_int(kRftOverlapMode, 0);
                // Only the value of the chosen mode is written; the percentage item keeps what it
                // held, and the other case does the same for the distance.
                setLength(kRftOverlapDistance, overlap->GetOverlapDistance());
                break;
            case kRftOverlapPercentageMode:
                param->set_int(kRftOverlapMode, 1);
                if (Applies(kRftOverlapPercentage))
                    param->set_double(kRftOverlapPercentage, overlap->GetOverlapPercentage());
                break;
            default:
                // Page modes other than 1 and 2 are stored as 2, which CutParamsInit reads back as
                // no overlap. Both value items stay untouched.
                param->set_int(kRftOverlapMode, 2);
                break;
            }
        }
        commit(page->GetTurnRoughFinishDwellBuilder());
        commit(page->GetTolerances());
        commit(page->GetTurnRoughFinishMachiningSequenceBuilder());
        commit(page->GetTurnCutterClearance());
    }
    // Stands outside the test above, so the base part is committed even without a turning page.
    OperationBuilder::CutParamsCommit();
}

} // namespace VORN::CamBuilder
