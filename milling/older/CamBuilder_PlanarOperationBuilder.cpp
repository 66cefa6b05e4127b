/*
 * Moves the settings of a planar milling operation between its PARAM and an editable builder.
 * Plain values go through one table, whose rows pair an attribute with an item and a rule that
 * Read and Write both follow; settings that can be inherited or need their own logic live in
 * sub-builders. InitCreate sets up the sub-builders and then reads the table. CommitImpl validates
 * unless told to skip, commits the base class, then the sub-builders, then the table. The fixed
 * tool axis is held by tag outside the sub-builder references, so making, committing and copying
 * it take extra steps.
 */
#include "milling/CamBuilder_PlanarOperationBuilder.hpp"
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/cut_levels.hpp"
#include "corvane/items.hpp"
#include "corvane/milling.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/planar.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "legacy/CamBuilder_PmopAmStepoverCiBuilder.hpp"
#include "legacy/CamBuilder_PmopCutMethodCiBuilder.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_FinishPassesBuilder.hpp"
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "milling/CamBuilder_SmallAreaBuilder.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "wendal/eq.hpp"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace VORN::CamBuilder {

namespace PlanarOperationBuilderOlderLocal {

// Items that the code names outside the table or in more than one place; the others appear as
// plain numbers in kRows and InitItems.
enum Item : int {
    kPoboTolerances = 109,
    kPoboCutTraceMethod = 327,
    kPoboToolDiameter = 1000,
    kPoboMaxCutTraverseType = 397,
    kPoboCutBetweenMethod = 5721,
    kPoboMaxTraverseBetweenRoughRegions = 6132,
};

enum Pattern : int { kPoboTrochoidal = 9 };

// Slack for rounding. The limits below are moved by the same 1e-10: 100 and 200 themselves pass as
// stepover limits and 100 passes as a percentage, while an angle of exactly 180 is refused.
constexpr double kPoboSmallest = 1e-10;
constexpr double kPoboMostPercent = 100.0000000001;
constexpr double kPoboLeastStepoverLimit = 99.9999999999;
constexpr double kPoboMostStepoverLimit = 200.0000000001;
constexpr double kPoboMostAngle = 179.9999999999;
constexpr int kPoboSubtypeWithoutFillets = 210;

// How a plain value meets the operation: the item or accessor the current build reads and writes for the same
// setting, and how it is read and written there.
enum class PoboRule {
    // A new rule needs a case in both Read and Write. Neither switch has a default, so a rule
    // without a case would silently do nothing.
    Int,                // ask_int, set_int
    Flag,               // not 0; written 1 or 0
    IslandCleanup,      // 2 is on; written 2 or 1
    RegionConnection,   // above 2 is on; written 4 or 1
    Real,               // read by the item's type; written where it has a value of its own or another value
    RealRead,           // read only
    Pair,               // a two-component item, as Real
    PairRead,           // read only
    VolumeThreshold,    // clamped to 0 to 100 on reading; written while the volume usage is above 0
    CutBetween,         // PMOP_ask_cut_between_method; written to its item where that applies
    DeferCutting,       // PMOP_ask_defer_cutting_status / PMOP_set_defer_cutting_status
    RangeSubdivision,   // PMOP_ask_clv_range_subdiv_type / PMOP_set_clv_range_subdiv_type
    CutOrder,           // PMOP_ask_cutord / PMOP_set_cutord
    TrimControl,        // PMOP_ask_extedg / PMOP_set_extedg
    MaxTraverseType,    // read from a value of its own only, else 0; written through the switch
    MaxTraverseSwitch,  // on when the type is not 0; writes the type's item and the rough-region item
    ToolMinLengthUsage, // written under tolerant machining only
    StockFloorStatus,   // the operation's class; never written
};

} // namespace PlanarOperationBuilderOlderLocal

using PlanarOperationBuilderOlderLocal::kPoboCutBetweenMethod;
using PlanarOperationBuilderOlderLocal::kPoboMaxCutTraverseType;
using PlanarOperationBuilderOlderLocal::kPoboTolerances;
using PlanarOperationBuilderOlderLocal::PoboRule;

// The plain values with a counterpart, in attribute order. The rest (m_stockFloor, m_maxCutTraversPercent,
// m_stockPartUse, m_cutUndercutToggle, m_filletSupported) are the builder's own.
struct PlanarOperationBuilderValues {
    // One plain value. The item is 0 where the rule goes through a PMOP accessor or the
    // operation's class and so does not use it.
    struct Row {
        const OM::AttributeId* att;
        int item;
        PoboRule rule;
    };
    using B = PlanarOperationBuilder;
    // Order matters in one place: the row of m_maxCutTraverseType must stay before that of
    // m_maxCutTrasverseStatus, because Read derives the switch from the type it has just stored.
    static constexpr Row kRows[] = {
        {&B::m_tolInOutAttId, kPoboTolerances, PoboRule::Pair},
        {&B::m_stockCheckAttId, 330, PoboRule::Real},
        {&B::m_cornerFeedAdjustPercentAttId, 212, PoboRule::Real},
        {&B::m_cornerPrevTlDiamAttId, 211, PoboRule::Real},
        {&B::m_cornerTlDiamPercentAttId, 209, PoboRule::Real},
        {&B::m_cutVolumeMinAttId, 5706, PoboRule::VolumeThreshold},
        {&B::m_tlMinLengthAttId, 5709, PoboRule::RealRead},
        {&B::m_cutVolumeActualAttId, 5707, PoboRule::PairRead},
        {&B::m_cutlevMethodAttId, 236, PoboRule::Int},
        {&B::m_patternSecondaryAttId, 302, PoboRule::Int},
        {&B::m_cutBetweenMethodAttId, kPoboCutBetweenMethod, PoboRule::CutBetween},
        {&B::m_cutReseqRegionMethodAttId, 335, PoboRule::Int},
        {&B::m_acrossVoidsMethodAttId, 347, PoboRule::Int},
        {&B::m_cuttingRegionConnectionAttId, 21, PoboRule::RegionConnection},
        {&B::m_cutExtraProfilePassesAttId, 319, PoboRule::Int},
        {&B::m_cutFollowProgressionAttId, 277, PoboRule::Int},
        {&B::m_cornerLoopsAttId, 394, PoboRule::Int},
        {&B::m_cornerSlowdownStatusAttId, 207, PoboRule::Int},
        {&B::m_cornerNumStepsAttId, 210, PoboRule::Int},
        {&B::m_cornerSlowdownLengthMethodAttId, 208, PoboRule::Int},
        {&B::m_deferCuttingStatusAttId, 0, PoboRule::DeferCutting},
        {&B::m_maxCutTraverseTypeAttId, kPoboMaxCutTraverseType, PoboRule::MaxTraverseType},
        {&B::m_cornerCirFeedCompAttId, 201, PoboRule::Int},
        {&B::m_cornerFilletTypeAttId, 202, PoboRule::Int},
        {&B::m_cutlevRangeSubdivTypeAttId, 0, PoboRule::RangeSubdivision},
        {&B::m_cutLevelOrderAttId, 0, PoboRule::CutOrder},
        {&B::m_cutCtrlTrimMethodAttId, 0, PoboRule::TrimControl},
        {&B::m_cutVolumeUsageAttId, 5705, PoboRule::Int},
        {&B::m_tlMinLengthUsageAttId, 5708, PoboRule::ToolMinLengthUsage},
        {&B::m_geomSteepMethodAttId, 343, PoboRule::Int},
        {&B::m_simplifyShapesMethodAttId, 5766, PoboRule::Int},
        {&B::m_gougeCheckingFlagAttId, 1825, PoboRule::Flag},
        {&B::m_cutFollowCheckStatusAttId, 332, PoboRule::Flag},
        {&B::m_cutWallsOnlyAttId, 383, PoboRule::Flag},
        {&B::m_cutIslandCleanupStatusAttId, 260, PoboRule::IslandCleanup},
        {&B::m_cutMinimizeNumberOfEngagesAttId, 352, PoboRule::Flag},
        {&B::m_maxCutTrasverseStatusAttId, kPoboMaxCutTraverseType, PoboRule::MaxTraverseSwitch},
        {&B::m_stockFloorStatusAttId, 0, PoboRule::StockFloorStatus},
    };

    static void Read(B* b, PARAM* param);
    static void Write(B* b, PARAM* param);
};

namespace PlanarOperationBuilderOlderLocal {

// An inherited item, or one without a value, still applies; only the not-applicable status is
// ruled out.
bool PoboApplies(const PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }

// Gives null for a null PARAM or one that is not a PMOP, so callers test the result before they
// use a PMOP accessor.
PMOP* PoboPmop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

// True when the PARAM's class is, or derives from, one of the given classes. The PARAM must not be
// null.
bool PoboIsKind(const PARAM* param, std::initializer_list<int> kinds)
{
    for (int kind : kinds)
        if (OM::IsSubClass(param->GetClassId(), kind))
            return true;
    return false;
}

// Asks the item's description for its type, so that one Real rule can serve both lengths and plain
// numbers, which have separate accessors.
bool PoboIsLength(int index)
{
    param_index_att_s description;
    PARAM_ask_att_by_index(index, &description);
    return description.type == PARAM_TYPE_LENGTH;
}

double PoboAskReal(const PARAM* param, int index)
{
    return PoboIsLength(index) ? param->ask_length(index) : param->ask_real(index);
}

// Written where the item holds a value of its own or another one: an inherited item left as it was stays so.
void PoboCommitReal(PARAM* param, int index, double value)
{
    // With an inherited 0.5, committing 0.5 writes nothing and the item stays inherited, while 0.6
    // is written. An item with its own value is written in either case. NaN fails the comparison
    // and so counts as a change.
    const double held = PoboAskReal(param, index);
    const bool unchanged = std::fabs(value - held) <= kPoboSmallest;
    if (!unchanged || param->has_local_value(index)) {
        if (PoboIsLength(index))
            param->set_length(index, value);
        else
            param->set_real(index, value);
    }
}

// Tolerant machining as the current build decides it: item 327 does not apply, or the cut follows the part
// within tolerances (trace 1).
bool PoboTolerant(const PARAM* param)
{
    return !PoboApplies(param, kPoboCutTraceMethod) || param->ask_int(kPoboCutTraceMethod) == 1;
}

// The tool's diameter (item 1000), 1.0 without a tool or where the tool has none.
double PoboDiameter(PARAM* param)
{
    // The fallback of 1.0 keeps percentages usable without a tool: 50 percent then gives 0.5, not
    // 0, which the checks for positive lengths would refuse.
    const OPR* operation =
        param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
    const CUTTER* tool = operation ? operation->ask_cutter() : nullptr;
    if (!tool || !PoboApplies(tool, kPoboToolDiameter))
        return 1.0;
    return tool->ask_length(kPoboToolDiameter);
}

// A value in the model's units: a percentage of the tool when its intent says so.
double PoboLength(InheritableToolDepBuilder* value, double diameter)
{
    // With a diameter of 12, a value of 50 becomes 6 when its intent is percent of tool and stays
    // 50 otherwise.
    const double v = value->GetValue();
    return value->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool ? v * diameter * 0.01 : v;
}

double PoboLengthOr0(InheritableToolDepBuilder* value, double diameter)
{
    // A missing builder counts as 0, which fails the checks that ask for a positive length.
    return value ? PoboLength(value, diameter) : 0.0;
}

// A local value below -tolerance; NaN fails too.
bool PoboLocalBelow(InheritableDoubleBuilder* value, double tolerance)
{
    // The tolerance is negated here, so a tolerance of 0.001 refuses values under -0.001. Missing
    // and inherited values pass, as the operation does not hold them itself.
    return value && !value->IsInherited() && merrow::bounds::Below(value->GetValue(), -tolerance);
}

bool PoboLocalAbove(InheritableDoubleBuilder* value, double limit)
{
    // Unlike PoboLocalBelow, takes the limit itself and not a tolerance; callers add their slack
    // before the call.
    return value && !value->IsInherited() && merrow::bounds::Above(value->GetValue(), limit);
}

// Rebound to its item when the builder has one already, else made.
template <class Factory, class Builder>
Builder* PoboRefresh(Builder* builder, PARAM* param, int index)
{
    // The index is used only to make the builder. One that exists is refreshed through UpdateData
    // and stays with the item it was made for.
    if (!builder)
        return Factory::Create(param, index);
    builder->UpdateData();
    return builder;
}

// For sub-builders whose factory needs no item index; otherwise works like the overload above.
template <class Factory, class Builder>
Builder* PoboRefresh(Builder* builder, PARAM* param)
{
    if (!builder)
        return Factory::Create(param);
    builder->UpdateData();
    return builder;
}

// Commits one sub-builder and passes on the owner's choice to skip validation. The flag is only
// ever turned on here and stays on after the commit; without skip, the sub-builder keeps its own
// setting. A null builder is ignored.
void PoboCommitItem(CamBaseBuilder* builder, bool skip)
{
    if (!builder)
        return;
    if (skip && !builder->CanSkipValidationOnCommit())
        builder->SetSkipValidationOnCommit(true);
    builder->CommitTo();
}

} // namespace PlanarOperationBuilderOlderLocal

// Fills the attributes from the PARAM, row by row. Rules that need a PMOP leave the attribute as
// it was when the PARAM is of another class.
void PlanarOperationBuilderValues::Read(B* b, PARAM* param)
{
    using namespace PlanarOperationBuilderOlderLocal;
    PMOP* pmop = PoboPmop(param);
    for (const Row& row : kRows) {
        const OM::AttributeId& att = *row.att;
        switch (row.rule) {
        case PoboRule::Int: OM_set_int(b, att, param->ask_int(row.item)); break;
        case PoboRule::Flag: OM_set_logical(b, att, param->ask_int(row.item) != 0); break;
        case PoboRule::IslandCleanup: OM_set_logical(b, att, param->ask_int(row.item) == 2); break;
        // Four stored values become two: 3 and 4 read as 1, while 1 and 2 read as 0. Write gives
        // back only 4 or 1, so a stored 3 becomes 4 on commit.
        case PoboRule::RegionConnection: OM_set_int(b, att, param->ask_int(row.item) > 2 ? 1 : 0); break;
        case PoboRule::Real:
        case PoboRule::RealRead: OM_set_real(b, att, PoboAskReal(param, row.item)); break;
        case PoboRule::Pair:
        case PoboRule::PairRead: {
            double pair[2];
            param->ask_2d(row.item, pair);
            // The two-component attributes are arrays and are reached by member, not by attribute
            // id. A further pair row would need its own member chosen here, or it would land in
            // m_cutVolumeActual.
            double* member = row.item == kPoboTolerances ? b->m_tolInOut : b->m_cutVolumeActual;
            merrow::glue::Store(b, member[0], pair[0]);
            merrow::glue::Store(b, member[1], pair[1]);
            break;
        }
        case PoboRule::VolumeThreshold: {
            double threshold = param->ask_real(row.item);
            // Written as a negated comparison so that NaN becomes 0 as well. A stored -5 gives 0
            // and 150 gives 100; values within 1e-10 of either end are kept as they are.
            if (!(threshold >= -kPoboSmallest))
                threshold = 0.0;
            else if (threshold > kPoboMostPercent)
                threshold = 100.0;
            OM_set_real(b, att, threshold);
            break;
        }
        case PoboRule::CutBetween:
            // Reading needs a PMOP, while writing asks only whether the item applies, so the two
            // cases are guarded differently.
            if (pmop)
                OM_set_int(b, att, PMOP_ask_cut_between_method(pmop));
            break;
        case PoboRule::DeferCutting:
            if (pmop)
                OM_set_int(b, att, PMOP_ask_defer_cutting_status(pmop));
            break;
        case PoboRule::RangeSubdivision:
            if (pmop)
                OM_set_int(b, att, PMOP_ask_clv_range_subdiv_type(pmop));
            break;
        case PoboRule::CutOrder:
            if (pmop)
                OM_set_int(b, att, PMOP_ask_cutord(pmop));
            break;
        case PoboRule::TrimControl:
            if (pmop)
                OM_set_int(b, att, PMOP_ask_extedg(pmop));
            break;
        case PoboRule::MaxTraverseType:
            OM_set_int(b, att, param->has_local_value(row.item) ? param->ask_int(row.item) : 0);
            break;
        // Uses the type stored by an earlier row in the same pass. An inherited type was read as
        // 0, so the switch is off for it.
        case PoboRule::MaxTraverseSwitch: OM_set_logical(b, att, b->m_maxCutTraverseType != 0); break;
        case PoboRule::ToolMinLengthUsage: OM_set_int(b, att, param->ask_int(row.item)); break;
        case PoboRule::StockFloorStatus:
            OM_set_logical(b, att, PoboIsKind(param, {PMOP_pl::ClassId, PMOP_cv::ClassId, PMOP_zl::ClassId}));
            break;
        }
    }
}

// Writes the attributes back under the same rules. It takes the values as they are, so range
// checks have to come before it, in ValidateValues.
void PlanarOperationBuilderValues::Write(B* b, PARAM* param)
{
    using namespace PlanarOperationBuilderOlderLocal;
    PMOP* pmop = PoboPmop(param);
    for (const Row& row : kRows) {
        const OM::AttributeId& att = *row.att;
        switch (row.rule) {
        case PoboRule::Int: param->set_int(row.item, OM_ask_int(b, att)); break;
        case PoboRule::Flag: param->set_int(row.item, OM_ask_logical(b, att) ? 1 : 0); break;
        case PoboRule::IslandCleanup: param->set_int(row.item, OM_ask_logical(b, att) ? 2 : 1); break;
        case PoboRule::RegionConnection: param->set_int(row.item, OM_ask_int(b, att) != 0 ? 4 : 1); break;
        case PoboRule::Real: PoboCommitReal(param, row.item, OM_ask_real(b, att)); break;
        case PoboRule::Pair: {
            // Both components are written together when either one has changed or the item already
            // has its own value; an untouched inherited pair stays inherited.
            double held[2];
            param->ask_2d(row.item, held);
            const double* values = b->m_tolInOut;
            if (param->has_local_value(row.item) || std::fabs(values[0] - held[0]) > kPoboSmallest ||
                std::fabs(values[1] - held[1]) > kPoboSmallest)
                param->set_2d(row.item, values);
            break;
        }
        case PoboRule::VolumeThreshold:
            // Tests the member, not the item, so the usage set in the builder decides even though
            // its own row is written later in the table.
            if (b->m_cutVolumeUsage > 0)
                param->set_real(row.item, OM_ask_real(b, att));
            break;
        case PoboRule::CutBetween:
            if (PoboApplies(param, row.item))
                param->set_int(row.item, OM_ask_int(b, att));
            break;
        case PoboRule::DeferCutting:
            if (pmop)
                PMOP_set_defer_cutting_status(pmop, OM_ask_int(b, att));
            break;
        case PoboRule::RangeSubdivision:
            if (pmop)
                PMOP_set_clv_range_subdiv_type(pmop, OM_ask_int(b, att));
            break;
        case PoboRule::CutOrder:
            if (pmop)
                PMOP_set_cutord(pmop, OM_ask_int(b, att));
            break;
        case PoboRule::TrimControl:
            if (pmop)
                PMOP_set_extedg(pmop, OM_ask_int(b, att));
            break;
        case PoboRule::MaxTraverseSwitch: {
            // Type 2 keeps the item as it is; any other type on writes 1.
            const bool on = OM_ask_logical(b, att);
            // Off writes an own 0, which Read later takes as type 0 and so as off again.
            if (!on)
                param->set_int(row.item, 0);
            else if (b->m_maxCutTraverseType != 2)
                param->commit_int(row.item, false, 1);
            // The rough-region item follows the same switch, but only in operations that allow
            // that distance.
            if (pmop && PMOPAllowMaxTravDistBtwRoughRegions(pmop))
                param->commit_int(kPoboMaxTraverseBetweenRoughRegions, true, on ? 1 : 0);
            break;
        }
        case PoboRule::ToolMinLengthUsage:
            // Read takes the usage in every case, but the item is left alone when the cut is not
            // under tolerant machining.
            if (PoboTolerant(param))
                param->set_int(row.item, OM_ask_int(b, att));
            break;
        // Nothing is written for these: they are results or facts about the operation, or, for the
        // traverse type, are written by the switch's rule.
        case PoboRule::RealRead:
        case PoboRule::PairRead:
        case PoboRule::MaxTraverseType:
        case PoboRule::StockFloorStatus: break;
        }
    }
}

// Runs on first creation and again on each reset, so every step has to cope with sub-builders that
// already exist. The base class goes first, then the sub-builders, then the plain values.
void PlanarOperationBuilder::InitCreate(PARAM* param)
{
    using namespace PlanarOperationBuilderOlderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PlanarOperationBuilder class received no PARAM object.");
    MillOperationBuilder::InitCreate(param);
    // Made once, and not for PMOP_pl or PMOP_fb operations; for those the getter can return null,
    // which validation allows for.
    if (!GetNonCuttingBuilder() && !PoboIsKind(param, {PMOP_pl::ClassId, PMOP_fb::ClassId}))
        SetNonCuttingBuilder(NcmPlanarBuilderFactory::Create(param));
    InitItems(param);
    InitValues(param);
}

// Sets up the sub-builders in three ways. Most are made once and refreshed on later calls; the
// round point and arc output builders are made once and then left alone; the depth per cut and the
// tool-axis item are made anew each time. A pointer taken from a getter may therefore no longer be
// the current one after a reset.
void PlanarOperationBuilder::InitItems(PARAM* param)
{
    using namespace PlanarOperationBuilderOlderLocal;
    // A refreshed builder comes back as the same pointer and its reference is left untouched; only
    // a newly made one is attached.
    auto own = [this](const OM::AttributeId& att, OM::Object* current, OM::Object* bound) {
        if (bound != current)
            OM::SetReferencedObject(this, att, bound);
    };
    using IDB = InheritableDoubleBuilderFactory;
    using ITD = InheritableToolDepBuilderFactory;
    own(m_bndCutAngleCiBuilderAttId, GetBndCutAngleCiBuilder(),
        PoboRefresh<BndCutAngleCiBuilderFactory>(GetBndCutAngleCiBuilder(), param));
    own(m_bndStepoverCiBuilderAttId, GetBndStepoverCiBuilder(),
        PoboRefresh<BndStepoverCiBuilderFactory>(GetBndStepoverCiBuilder(), param));
    own(m_bndCutDirCiBuilderAttId, GetBndCutDirCiBuilder(),
        PoboRefresh<BndCutDirCiBuilderFactory>(GetBndCutDirCiBuilder(), param));
    own(m_minTraversalDistBuilderAttId, GetMinTraversalDistBuilder(),
        PoboRefresh<ITD>(GetMinTraversalDistBuilder(), param, 348));
    own(m_pmopCutMethodCiBuilderAttId, GetPmopCutMethodCiBuilder(),
        PoboRefresh<PmopCutMethodCiBuilderFactory>(GetPmopCutMethodCiBuilder(), param));
    own(m_stockWallBuilderAttId, GetStockWallBuilder(), PoboRefresh<IDB>(GetStockWallBuilder(), param, 3018));
    if (!GetRoundPointBuilder())
        OM::SetReferencedObject(this, m_roundPointBuilderAttId, RoundPointBuilderFactory::Create(param));
    own(m_trochoidPathWidthDistBuilderAttId, GetTrochoidPathWidthDistBuilder(),
        PoboRefresh<ITD>(GetTrochoidPathWidthDistBuilder(), param, 391));
    own(m_trochoidPathMinWidthDistBuilderAttId, GetTrochoidPathMinWidthDistBuilder(),
        PoboRefresh<ITD>(GetTrochoidPathMinWidthDistBuilder(), param, 455));
    own(m_trochoidStepoverLimitBuilderAttId, GetTrochoidStepoverLimitBuilder(),
        PoboRefresh<IDB>(GetTrochoidStepoverLimitBuilder(), param, 453));
    own(m_trochoidPathStepoverDistBuilderAttId, GetTrochoidPathStepoverDistBuilder(),
        PoboRefresh<ITD>(GetTrochoidPathStepoverDistBuilder(), param, 451));
    own(m_maxCutTraverseDistanceBuilderAttId, GetMaxCutTraverseDistanceBuilder(),
        PoboRefresh<ITD>(GetMaxCutTraverseDistanceBuilder(), param, 398));
    own(m_stockBlankBuilderAttId, GetStockBlankBuilder(), PoboRefresh<IDB>(GetStockBlankBuilder(), param, 318));
    own(m_blankDistBuilderAttId, GetBlankDistBuilder(), PoboRefresh<IDB>(GetBlankDistBuilder(), param, 266));
    own(m_blankOverhangBuilderAttId, GetBlankOverhangBuilder(), PoboRefresh<ITD>(GetBlankOverhangBuilder(), param, 267));
    // New on every initialisation, as in the current build; the one replaced stays usable until this goes.
    m_retired.Replace(this, m_cutlevDepthPerCutBuilderAttId, IDB::Create(param, 336));
    own(m_cornerCirFeedCompMaxCutBuilderAttId, GetCornerCirFeedCompMaxCutBuilder(),
        PoboRefresh<IDB>(GetCornerCirFeedCompMaxCutBuilder(), param, 5650));
    own(m_cornerCirFeedCompMinCutBuilderAttId, GetCornerCirFeedCompMinCutBuilder(),
        PoboRefresh<IDB>(GetCornerCirFeedCompMinCutBuilder(), param, 5651));
    own(m_cornerFilletPathRadiusBuilderAttId, GetCornerFilletPathRadiusBuilder(),
        PoboRefresh<IDB>(GetCornerFilletPathRadiusBuilder(), param, 203));
    own(m_minimunCornerFilletRadiusBuilderAttId, GetMinimunCornerFilletRadiusBuilder(),
        PoboRefresh<IDB>(GetMinimunCornerFilletRadiusBuilder(), param, 1824));
    own(m_cornerMinAngleBuilderAttId, GetCornerMinAngleBuilder(), PoboRefresh<IDB>(GetCornerMinAngleBuilder(), param, 206));
    own(m_cornerMaxAngleBuilderAttId, GetCornerMaxAngleBuilder(), PoboRefresh<IDB>(GetCornerMaxAngleBuilder(), param, 205));
    own(m_stockPartBuilderAttId, GetStockPartBuilder(), PoboRefresh<IDB>(GetStockPartBuilder(), param, 265));
    own(m_stockFloorBuilderAttId, GetStockFloorBuilder(), PoboRefresh<IDB>(GetStockFloorBuilder(), param, 264));
    own(m_stockTrimBuilderAttId, GetStockTrimBuilder(), PoboRefresh<IDB>(GetStockTrimBuilder(), param, 331));
    own(m_minimumThicknessBuilderAttId, GetMinimumThicknessBuilder(),
        PoboRefresh<IDB>(GetMinimumThicknessBuilder(), param, 355));
    own(m_valleyOverlapDistBuilderAttId, GetValleyOverlapDistBuilder(),
        PoboRefresh<IDB>(GetValleyOverlapDistBuilder(), param, 367));
    own(m_valleySteepAngleBuilderAttId, GetValleySteepAngleBuilder(),
        PoboRefresh<IDB>(GetValleySteepAngleBuilder(), param, 366));
    own(m_stepoverCiBuilderAttId, GetStepoverCiBuilder(),
        PoboRefresh<PmopAmStepoverCiBuilderFactory>(GetStepoverCiBuilder(), param));

    // The fixed axis the tool-axis item edits: made once, refreshed after.
    ToolAxisFixed* axis = GetToolAxisFixed();
    // Has to be settled before the tool-axis item is made below, because that item is given the
    // axis it will edit.
    if (axis) {
        axis->UpdateData();
    } else {
        axis = ToolAxisFixedFactory::Create(param);
        axis->SetParentBuilder(this);
        // The builder remembers the axis by tag, and GetToolAxisFixed turns the tag back into a
        // pointer.
        m_toolAxisFixedTag = axis->GetObjectTag();
        // No sub-builder attribute refers to the axis, so it is handed to m_retired, which keeps
        // it with this builder.
        m_retired.Keep(axis);
    }
    // Made again even when the axis was only refreshed; the item it replaces goes through
    // m_retired, like the depth per cut.
    m_retired.Replace(this, m_tlAxisCiBuilderAttId, PmopToolAxisCiBuilderFactory::Create(param, axis));

    // The list of valid types and the default are taken only when the builder is made; a reset
    // does not ask for them again.
    if (!GetArcOutputTypeCiBuilder()) {
        const int defaultType = GetDefaultMotionOutputType();
        // One list per thread, kept: the types (-1 to 3) fit its first allocation, so a builder's making allocates none.
        static thread_local std::vector<int> types;
        // The list outlives the call, so without this it would still hold the types of the builder
        // made before on the same thread.
        types.clear();
        // The values -1 to 3 are five types, hence room for five.
        types.reserve(5);
        GetValidMotionOutputTypes(types);
        OM::SetReferencedObject(this, m_arcOutputTypeCiBuilderAttId,
                                ArcOutputTypeCiBuilderFactory::Create(param, types, defaultType));
    }
    own(m_finishPassesBuilderAttId, GetFinishPassesBuilder(),
        PoboRefresh<FinishPassesBuilderFactory>(GetFinishPassesBuilder(), param));
    own(m_smallAreaBuilderAttId, GetSmallAreaBuilder(), PoboRefresh<SmallAreaBuilderFactory>(GetSmallAreaBuilder(), param));
}

void PlanarOperationBuilder::InitValues(PARAM* param) { PlanarOperationBuilderValues::Read(this, param); }

// Reloads everything through InitCreate, so uncommitted plain values are lost and a missing PARAM
// raises 3775002.
void PlanarOperationBuilder::ResetData() { InitCreate(GetParamObject()); }

// Returns the first failure found: the base class, the missing PARAM, the plain values, then the
// sub-builders. Despite the name it can raise, because the tool-axis and arc output builders
// report their faults that way; a caller that needs a code must catch that.
int PlanarOperationBuilder::validate_nothrow()
{
    using namespace PlanarOperationBuilderOlderLocal;
    if (int code = MillOperationBuilder::validate_nothrow())
        return code;
    // Must come before ValidateValues, which uses the PARAM without testing it.
    if (!GetParamObject())
        return 3775002;
    if (int code = ValidateValues())
        return code;
    if (int code = ValidateIfAny(GetRoundPointBuilder()))
        return code;
    // These two raise what they find.
    if (PmopToolAxisCiBuilder* axis = GetToolAxisCiBuilder())
        axis->validate();
    if (ArcOutputTypeCiBuilder* arc = GetArcOutputTypeCiBuilder())
        arc->validate();
    if (int code = ValidateIfAny(GetNonCuttingBuilder()))
        return code;
    const int pattern = GetCutPattern();
    // Finish passes are checked for these patterns only; with another pattern, unusable finish
    // settings do not stop the commit.
    if (pattern == 1 || pattern == 2 || pattern == 3 || pattern == 4 || pattern == 7 || pattern == kPoboTrochoidal)
        if (int code = ValidateIfAny(GetFinishPassesBuilder()))
            return code;
    return ValidateIfAny(GetSmallAreaBuilder());
}

// Checks the plain values together with the sub-builder values that depend on them, and returns
// the code of the first rule broken, or 0. Tests written as a negated comparison, such as !(x >=
// limit), are meant to refuse NaN too, so turning them round would let it through. Many
// sub-builder limits look at the operation's own values only, while comparisons between two values
// take inherited ones as well.
int PlanarOperationBuilder::ValidateValues()
{
    using namespace PlanarOperationBuilderOlderLocal;
    const double tol = EQ_ask_length_tolerance();
    PARAM* param = GetParamObject();
    // Needed to turn percentages of the tool into lengths below; it is 1.0 without a tool.
    const double diameter = PoboDiameter(param);
    if (m_patternSecondary < 0 || m_patternSecondary > 2)
        return 3775036;
    if (m_cutReseqRegionMethod < 0 || m_cutReseqRegionMethod > 3)
        return 3775052;
    if (PoboLocalBelow(GetMinTraversalDistBuilder(), tol))
        return 3775053;
    if (GetExtraProfilePasses() < 0)
        return 3775054;
    const double intol = m_tolInOut[0];
    const double outtol = m_tolInOut[1];
    if (!(intol >= -kPoboSmallest))
        return 3775003;
    if (!(outtol >= -kPoboSmallest))
        return 3775004;
    // Each tolerance may be 0, but not both: 0 and 0.01 pass, 0 and 0 give 3775005.
    if (!(std::fabs(intol + outtol) > kPoboSmallest))
        return 3775005;
    if (!(m_stockCheck >= -kPoboSmallest))
        return 3775027;
    if (m_cornerLoops != 0 && m_cornerLoops != 1)
        return 3775028;
    // The slowdown values count only while slowdown is on. Method 0 needs the previous tool
    // diameter and method 1 the percentage; the feed adjustment and the number of steps are needed
    // with both. Another method passes the first two tests and is caught by the last one.
    if (m_cornerSlowdownStatus != 0) {
        if (m_cornerSlowdownLengthMethod == 0 && !(m_cornerPrevTlDiam >= kPoboSmallest))
            return 3775029;
        if (m_cornerSlowdownLengthMethod == 1 && !(m_cornerTlDiamPercent >= kPoboSmallest))
            return 3775030;
        if (!(m_cornerFeedAdjustPercent >= kPoboSmallest))
            return 3775031;
        if (m_cornerNumSteps < 1)
            return 3775032;
        if (m_cornerSlowdownLengthMethod != 0 && m_cornerSlowdownLengthMethod != 1)
            return 3775033;
    }

    // The trochoidal widths, for every cut pattern.
    bool trochoidal = GetCutPattern() == kPoboTrochoidal;
    const double w = PoboLengthOr0(GetTrochoidPathWidthDistBuilder(), diameter);
    // With progression 2 the width is compared to the minimum width instead of to zero: with a 12
    // tool, 50 percent gives 6, which passes against a minimum of 5 and fails against 8.
    if (m_cutFollowProgression == 2) {
        const double m = PoboLengthOr0(GetTrochoidPathMinWidthDistBuilder(), diameter);
        if (merrow::bounds::Below(w, m - kPoboSmallest))
            return 3775205;
    } else {
        if (!(w >= kPoboSmallest))
            return 3775206;
        // Progression 1 needs a positive width but leaves out the stepover checks below, even for
        // the trochoidal pattern.
        if (m_cutFollowProgression == 1)
            trochoidal = false;
    }
    if (trochoidal) {
        // The stepover as a length: type 1 gives it directly, and type 4 as a percentage of the
        // tool, so 40 percent of a 12 tool is 4.8.
        double l = 0.0;
        if (BndStepoverCiBuilder* stepover = GetBndStepoverCiBuilder()) {
            if (stepover->GetStepoverType() == 1)
                l = stepover->GetStepoverDist();
            else if (stepover->GetStepoverType() == 4)
                l = stepover->GetStepoverPercent() * diameter * 0.01;
        }
        const double s = ValueOf(GetTrochoidStepoverLimitBuilder());
        if (merrow::bounds::Outside(s, kPoboLeastStepoverLimit, kPoboMostStepoverLimit))
            return 3775201;
        // The stepover raised by its limit may not exceed the tool. With a 12 tool and a limit of
        // 150, a stepover of 4.8 gives 7.2 and passes; a stepover of 10 gives 15 and fails.
        if (merrow::bounds::Above(s * l * 0.01, diameter + kPoboSmallest))
            return 3775202;
        const double f = PoboLengthOr0(GetTrochoidPathStepoverDistBuilder(), diameter);
        if (!(f >= kPoboSmallest))
            return 3775203;
        // The step along the trochoidal path may not be larger than the stepover: 5 against 4.8
        // gives 3775204.
        if (merrow::bounds::Above(f, l + kPoboSmallest))
            return 3775204;
    }

    if (PoboLocalBelow(GetBlankDistBuilder(), tol))
        return 3775209;
    if (InheritableToolDepBuilder* overhang = GetBlankOverhangBuilder(); overhang && !overhang->IsInherited()) {
        if (merrow::bounds::Below(overhang->GetValue(), -tol))
            return 3775210;
        // Only a percentage has an upper limit; an overhang given as a length may be as large as
        // wanted.
        if (overhang->GetIntent() == JA_CAM_TYPEDEFS_param_value_intent_percent_tool &&
            merrow::bounds::Above(overhang->GetValue(), 100 + tol))
            return 3775211;
    }
    if (PoboLocalBelow(GetCutlevDepthPerCutBuilder(), tol))
        return 3775212;
    // The largest factor must be at least 1 and the smallest above 0 and at most 1, within the
    // tolerance. They must also differ, so 1 and 1 gives 3775224. Inherited factors are checked
    // too.
    if (m_cornerCirFeedComp == 1) {
        const double most = ValueOf(GetCornerCirFeedCompMaxCutBuilder());
        const double least = ValueOf(GetCornerCirFeedCompMinCutBuilder());
        if (merrow::bounds::Below(most, 1 - tol))
            return 3775221;
        if (merrow::bounds::Below(least, tol))
            return 3775222;
        if (merrow::bounds::Above(least, 1 + tol))
            return 3775223;
        if (!(std::fabs(most - least) > tol))
            return 3775224;
    }
    if (GetFilletSupported() && GetCornerFilletType() != 0) {
        // The path radius has to be positive, while the minimum radius may be 0. The last
        // comparison uses both values even when inherited, since an own radius can clash with an
        // inherited one.
        InheritableDoubleBuilder* path = GetCornerFilletPathRadiusBuilder();
        InheritableDoubleBuilder* least = GetMinimunCornerFilletRadiusBuilder();
        if (path && !path->IsInherited() && merrow::bounds::Below(path->GetValue(), tol))
            return 3775225;
        if (PoboLocalBelow(least, tol))
            return 3775226;
        if (merrow::bounds::Above(ValueOf(least), ValueOf(path) + tol))
            return 3775227;
    }
    // Not the plain fillet type: GetFilletingStatus gives 0 for operations that make no fillets,
    // and the angle checks are then dropped unless loops or slowdown need them.
    const int filleting = GetFilletingStatus();
    if (filleting != 0 || m_cornerLoops != 0 || m_cornerSlowdownStatus != 0) {
        InheritableDoubleBuilder* most = GetCornerMaxAngleBuilder();
        if (most && !most->IsInherited() && merrow::bounds::Below(most->GetValue(), kPoboSmallest))
            return 3775228;
        if (PoboLocalAbove(most, kPoboMostAngle))
            return 3775229;
    }
    // Corner loops alone use just the largest angle, so they are not part of this condition.
    if (filleting != 0 || m_cornerSlowdownStatus != 0) {
        InheritableDoubleBuilder* least = GetCornerMinAngleBuilder();
        if (PoboLocalBelow(least, kPoboSmallest))
            return 3775230;
        if (PoboLocalAbove(least, kPoboMostAngle))
            return 3775231;
        // The smallest angle must be truly below the largest: 90 and 90 gives 3775232.
        if (merrow::bounds::Above(ValueOf(least), ValueOf(GetCornerMaxAngleBuilder()) - kPoboSmallest))
            return 3775232;
    }
    if (PoboLocalBelow(GetStockTrimBuilder(), tol))
        return 3775104;
    // Subdivision type 2 is accepted for PMOP_zl operations only.
    if (!OM::IsSubClass(param->GetClassId(), PMOP_zl::ClassId) && m_cutlevRangeSubdivType == 2)
        return 3775234;
    if (PoboLocalBelow(GetMinimumThicknessBuilder(), tol))
        return 3775237;
    if (PoboLocalBelow(GetValleyOverlapDistBuilder(), tol))
        return 3775238;
    if (m_cutVolumeUsage == 1 && merrow::bounds::Outside(m_cutVolumeMin, -kPoboSmallest, kPoboMostPercent))
        return 3775239;
    // The steep angle matters only with method 1, and must then lie between 0 and 90 within the
    // tolerance.
    if (m_geomSteepMethod == 1) {
        InheritableDoubleBuilder* angle = GetValleySteepAngleBuilder();
        if (PoboLocalBelow(angle, tol))
            return 3775240;
        if (PoboLocalAbove(angle, 90 + tol))
            return 3775241;
    }
    if (m_simplifyShapesMethod < 0 || m_simplifyShapesMethod > 2)
        return 3775055;
    return 0;
}

tag_t PlanarOperationBuilder::CommitImpl()
{
    using namespace PlanarOperationBuilderOlderLocal;
    // Read once, before the base commit, and used both for the check here and for each sub-builder
    // below.
    const bool skip = CanSkipValidationOnCommit();
    if (!skip)
        JAX_BASE_BUILDER::validate();
    MillOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    for (CamBaseBuilder* item : std::initializer_list<CamBaseBuilder*>{
             GetBndCutAngleCiBuilder(), GetBndStepoverCiBuilder(), GetBndCutDirCiBuilder(),
             GetMinTraversalDistBuilder(), GetPmopCutMethodCiBuilder(), GetStockWallBuilder(), GetRoundPointBuilder(),
             GetTrochoidPathWidthDistBuilder(), GetTrochoidPathMinWidthDistBuilder(),
             GetTrochoidStepoverLimitBuilder(), GetTrochoidPathStepoverDistBuilder(),
             GetMaxCutTraverseDistanceBuilder(), GetStockBlankBuilder(), GetBlankDistBuilder(),
             GetBlankOverhangBuilder(), GetCutlevDepthPerCutBuilder(), GetCornerCirFeedCompMaxCutBuilder(),
             GetCornerCirFeedCompMinCutBuilder(), GetCornerFilletPathRadiusBuilder(),
             GetMinimunCornerFilletRadiusBuilder(), GetCornerMinAngleBuilder(), GetCornerMaxAngleBuilder(),
             GetStockPartBuilder(), GetStockFloorBuilder(), GetStockTrimBuilder(), GetMinimumThicknessBuilder(),
             GetValleyOverlapDistBuilder(), GetValleySteepAngleBuilder(), GetStepoverCiBuilder(),
             GetToolAxisCiBuilder(), GetArcOutputTypeCiBuilder(), GetFinishPassesBuilder(), GetSmallAreaBuilder()}) {
        // The list can hold null entries, which this call ignores, so a sub-builder that was not
        // made needs no test of its own.
        PoboCommitItem(item, skip);
        // The tool-axis item writes nothing itself: the axis it edits is written after it.
        if (item && item == GetToolAxisCiBuilder())
            CommitIfAny(GetToolAxisFixed());
    }
    CommitValues(param);
    return param->ask_tag();
}

void PlanarOperationBuilder::CommitValues(PARAM* param) { PlanarOperationBuilderValues::Write(this, param); }

// The corner fillet type, except that one combination of subtype, dpm type and stepover method
// counts as having no fillets whatever type is set. The class test comes first because the calls
// after it need an SCOPR.
int PlanarOperationBuilder::GetFilletingStatus()
{
    using namespace PlanarOperationBuilderOlderLocal;
    PARAM* param = GetParamObject();
    if (param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) &&
        static_cast<OPR*>(param)->ask_subtype() == kPoboSubtypeWithoutFillets && SCOPR_ask_dpm_type(param) == 100 &&
        SCOPR_ask_stepover_method(param) == 1)
        return 0;
    return GetCornerFilletType();
}

void PlanarOperationBuilder::GetTolInOut(double* intol, double* outtol) const
{
    // Both pointers are needed: if either is null, neither value is written.
    if (!intol || !outtol)
        return;
    *intol = m_tolInOut[0];
    *outtol = m_tolInOut[1];
}

void PlanarOperationBuilder::SetTolInOut(double intol, double outtol)
{
    // Stored unchecked; a negative value or a zero pair is refused only later, by ValidateValues.
    merrow::glue::Store(this, m_tolInOut[0], intol);
    merrow::glue::Store(this, m_tolInOut[1], outtol);
}

int PlanarOperationBuilder::GetCutPattern() const
{
    const PmopCutMethodCiBuilder* method = GetPmopCutMethodCiBuilder();
    // Without a cut-method builder the pattern is 0, which is neither trochoidal nor one of the
    // patterns whose finish passes are checked.
    return method ? method->GetCutMethod() : 0;
}

// Sub-builders.

#define MERROW_PLANAR_ITEM(type, name, member)                                                                      \
    type* PlanarOperationBuilder::Get##name() const { return member.get(); }
// Each line defines one getter, which returns null where no sub-builder is set. The names must
// match the header letter by letter, Minimun included.
MERROW_PLANAR_ITEM(BndCutAngleCiBuilder, BndCutAngleCiBuilder, m_bndCutAngleCiBuilder)
MERROW_PLANAR_ITEM(BndStepoverCiBuilder, BndStepoverCiBuilder, m_bndStepoverCiBuilder)
MERROW_PLANAR_ITEM(BndCutDirCiBuilder, BndCutDirCiBuilder, m_bndCutDirCiBuilder)
MERROW_PLANAR_ITEM(InheritableToolDepBuilder, MinTraversalDistBuilder, m_minTraversalDistBuilder)
MERROW_PLANAR_ITEM(PmopCutMethodCiBuilder, PmopCutMethodCiBuilder, m_pmopCutMethodCiBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, StockWallBuilder, m_stockWallBuilder)
MERROW_PLANAR_ITEM(RoundPointBuilder, RoundPointBuilder, m_roundPointBuilder)
MERROW_PLANAR_ITEM(InheritableToolDepBuilder, TrochoidPathWidthDistBuilder, m_trochoidPathWidthDistBuilder)
MERROW_PLANAR_ITEM(InheritableToolDepBuilder, TrochoidPathMinWidthDistBuilder, m_trochoidPathMinWidthDistBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, TrochoidStepoverLimitBuilder, m_trochoidStepoverLimitBuilder)
MERROW_PLANAR_ITEM(InheritableToolDepBuilder, TrochoidPathStepoverDistBuilder, m_trochoidPathStepoverDistBuilder)
MERROW_PLANAR_ITEM(InheritableToolDepBuilder, MaxCutTraverseDistanceBuilder, m_maxCutTraverseDistanceBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, StockBlankBuilder, m_stockBlankBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, BlankDistBuilder, m_blankDistBuilder)
MERROW_PLANAR_ITEM(InheritableToolDepBuilder, BlankOverhangBuilder, m_blankOverhangBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, CutlevDepthPerCutBuilder, m_cutlevDepthPerCutBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, CornerCirFeedCompMaxCutBuilder, m_cornerCirFeedCompMaxCutBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, CornerCirFeedCompMinCutBuilder, m_cornerCirFeedCompMinCutBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, CornerFilletPathRadiusBuilder, m_cornerFilletPathRadiusBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, MinimunCornerFilletRadiusBuilder, m_minimunCornerFilletRadiusBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, CornerMinAngleBuilder, m_cornerMinAngleBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, CornerMaxAngleBuilder, m_cornerMaxAngleBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, StockPartBuilder, m_stockPartBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, StockFloorBuilder, m_stockFloorBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, StockTrimBuilder, m_stockTrimBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, MinimumThicknessBuilder, m_minimumThicknessBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, ValleyOverlapDistBuilder, m_valleyOverlapDistBuilder)
MERROW_PLANAR_ITEM(InheritableDoubleBuilder, ValleySteepAngleBuilder, m_valleySteepAngleBuilder)
MERROW_PLANAR_ITEM(PmopAmStepoverCiBuilder, StepoverCiBuilder, m_stepoverCiBuilder)
MERROW_PLANAR_ITEM(PmopToolAxisCiBuilder, ToolAxisCiBuilder, m_tlAxisCiBuilder)
MERROW_PLANAR_ITEM(ArcOutputTypeCiBuilder, ArcOutputTypeCiBuilder, m_arcOutputTypeCiBuilder)
MERROW_PLANAR_ITEM(FinishPassesBuilder, FinishPassesBuilder, m_finishPassesBuilder)
MERROW_PLANAR_ITEM(SmallAreaBuilder, SmallAreaBuilder, m_smallAreaBuilder)
#undef MERROW_PLANAR_ITEM

void PlanarOperationBuilder::post_copy()
{
    MillOperationBuilder::post_copy();
    // The copied tag still names the original's axis. It is cleared first, so that a copy without
    // an axis of its own does not share that one.
    m_toolAxisFixedTag = NULL_TAG;
    const PlanarOperationBuilder* original = merrow::glue::CopiedFrom(this);
    ToolAxisFixed* axis = original ? original->GetToolAxisFixed() : nullptr;
    if (!axis)
        return;
    // The original's destroy deletes its axis; the copied tool-axis item names this one instead.
    auto* own = static_cast<ToolAxisFixed*>(OM_deep_copy_object(axis, this));
    merrow::glue::NoteCopy(this, axis, own);
    // The copied axis still has to be told its new parent, and is then kept by m_retired just as
    // in InitItems.
    own->SetParentBuilder(this);
    m_toolAxisFixedTag = own->GetObjectTag();
    m_retired.Keep(own);
}

ToolAxisFixed* PlanarOperationBuilder::GetToolAxisFixed() const
{
    // The tag is looked up on every call. The class test guards the cast, and the result is null
    // when there is no axis, so callers must test it.
    OM::Object* axis = m_toolAxisFixedTag != NULL_TAG ? TAG_ask_pointer_of_tag(m_toolAxisFixedTag) : nullptr;
    return axis && OM::IsSubClass(axis->GetClassId(), ToolAxisFixedClassId) ? static_cast<ToolAxisFixed*>(axis)
                                                                              : nullptr;
}

} // namespace VORN::CamBuilder
