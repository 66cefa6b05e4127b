/*
 * Loads the non-cutting moves of a planar milling operation into an editable object and writes
 * them back on commit. InitFrom reads four sets of moves (default, initial, final, within levels)
 * into plain values and owned components. Setters then change only this object, validate_nothrow
 * returns the first error code found, and CommitToImpl writes values and components back in a
 * fixed order. The code tables translate between stored move codes and the enum values, so
 * reading, checking and writing all depend on the order of their entries.
 */
#include "milling/CamBuilder_NcmPlanarBuilder.hpp"
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "corvane/region_points.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmEngRetCommon.hpp"
#include "milling/CamBuilder_NcmPlanarEngRetBuilder.hpp"

#include <iterator>
#include <span>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::planar_subop {
// Item numbers in the data of the operation or of its moves. The length items are only handed to a
// component, which does its own reading and writing; the two points flags, 320 and 321, are
// derived from the point counts at commit.
constexpr int kMoveTypeItem = 6100;
constexpr int kMaxFollowDistanceItem = 6103;
constexpr int kHeightItem = 6102;
constexpr int kSafeDistanceItem = 6119;
constexpr int kLimitToCutRegionItem = 6126;
constexpr int kCollisionCheckItem = 5550;
constexpr int kOverlapDistanceItem = 215;
constexpr int kPredrillPointsFlagItem = 320;
constexpr int kRegionStartPointsFlagItem = 321;
constexpr int kDefaultRegionStartItem = 322;
constexpr int kPredrillOutputItem = 247;
constexpr int kStartPointsEffectDistItem = 3041;
constexpr int kStartPointsUseEffectDistItem = 3042;
constexpr int kPredrillEffectDistItem = 3051;
constexpr int kPredrillUseEffectDistItem = 3052;
constexpr int kCutcomMinimumMoveItem = 232;
// From here on the numbers are values, not items: an argument of PMOP_read_custom_points, then
// move type codes for item 6100, with the two types compared in ValidateInheritedMoves between
// them.
constexpr int kRegionStartCustomPoints = 1;
constexpr int kClearanceCode = 710;
constexpr int kSameAsOpenArea = 1; // the engage/retract move types that take their move from the other area
constexpr int kSameAsEngage = 2;
constexpr int kEngageFollow = 740;
constexpr int kEngageSameAsOpen = 2010;
constexpr int kRetractSameAsEngage = 2000;
constexpr int kEngageClosedPlunge = 111;

// One transfer's values: the code of item 6100 each writes (-1: the traverse data back to inherited values) and
// whether it commits its safe distance. A code read that no value writes reads as the fallback.
struct TransferCode {
    int code;
    bool safeDistance;
};
// The position in a table is the enum value, so entries must not be reordered: here value 1 writes
// 720 and commits the safe distance, and a stored 720 reads back as 1. The lists of values in
// validate_nothrow rest on the same positions.
const TransferCode kWithinLevels[] = {{730, true}, {720, true}, {700, false}, {710, false},
                                      {750, true}, {134, true}, {770, true}};
// The same seven codes as kWithinLevels, but with 710 and 730 exchanged: value 0 is 710 here and
// 730 there. The read fallbacks, 0 here and 3 for within levels, therefore both mean 710.
const TransferCode kBetweenRegions[] = {{710, false}, {720, true}, {700, false}, {730, true},
                                        {750, true},  {134, true}, {770, true}};
// Unlike the tables above, 134 commits no safe distance for the initial and final moves.
const TransferCode kInitial[] = {{710, false}, {111, true}, {0, false}, {750, true}, {134, false}, {770, false}};
// There is no 750 here, so the later values shift: 3 means 134 for the final move but 750 for the
// initial one.
const TransferCode kFinal[] = {{710, false}, {111, true}, {0, false}, {134, false}, {770, false}};

// Searches the table for the stored code and returns its position. In kWithinLevels with fallback
// 3, code 750 gives 4; code 710 sits at 3 itself, is passed over and still comes out as 3; an
// unknown code such as 999 gives 3 as well.
template <std::size_t N>
int ValueOfCode(const TransferCode (&table)[N], int code, int fallback)
{
    for (std::size_t value = 0; value < N; ++value)
        if (table[value].code == code && static_cast<int>(value) != fallback)
            return static_cast<int>(value);
    return fallback;
}

// The code a value writes, or none (-1) for a value outside the table.
template <std::size_t N>
const TransferCode* CodeOfValue(const TransferCode (&table)[N], int value)
{
    // The value may come from a cast or a caller, so both ends are tested before it is used as an
    // index. On null, WriteTransfer writes its fallback code and leaves the safe distance alone.
    return value >= 0 && value < static_cast<int>(N) ? &table[value] : nullptr;
}

// Initial and final moves: an inherited code reads as 0.
template <std::size_t N>
int ReadEndType(const TransferCode (&table)[N], const PARAM* traverse)
{
    // The inherited state is asked before the code: an inherited 111 would otherwise read as 1.
    // Missing data gives 0 too, and 0 stands for 710 in both end tables, which is what a commit of
    // the unchanged value writes.
    if (!traverse || traverse->is_inherited(kMoveTypeItem))
        return 0;
    return ValueOfCode(table, traverse->ask_int(kMoveTypeItem), 0);
}

// Recovers one choice from the codes of two data, the reverse of the switch in WriteTransfers.
// Engage code 2010 needs the closed-area code to tell lift (111) from no lift (0), while 740 means
// follow whatever the closed area holds. Other combinations, such as 2010 with 730, count as
// inherited.
int ReadWithinWith(const PARAM* engage, const PARAM* engageClosed)
{
    if (!engage || engage->is_inherited(kMoveTypeItem))
        return JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_inherited;
    const int code = engage->ask_int(kMoveTypeItem);
    // Missing closed-area data reads as -1, which matches neither 111 nor 0, so 2010 without it
    // ends as inherited.
    const int closed = engageClosed ? engageClosed->ask_int(kMoveTypeItem) : -1;
    if (code == kEngageSameAsOpen && closed == kEngageClosedPlunge)
        return JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_lift;
    if (code == kEngageSameAsOpen && closed == 0)
        return JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_no_lift;
    if (code == kEngageFollow)
        return JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_follow;
    return JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_inherited;
}

void ResetToInherited(PARAM* data)
{
    if (data)
        data->reset_to_inherited();
}

// A traverse code in the data, and then the safe distance where the value commits it.
template <std::size_t N>
void WriteTransfer(const TransferCode (&table)[N], int value, int fallbackCode, PARAM* traverse,
                   InheritableToolDepBuilder* safeDistance)
{
    if (!traverse)
        return;
    const TransferCode* code = CodeOfValue(table, value);
    // For kBetweenRegions, value 3 writes 730 and commits the distance, value 2 writes 700 without
    // it, and value 7 lies past the table and writes only the fallback code.
    traverse->set_int(kMoveTypeItem, code ? code->code : fallbackCode);
    if (code && code->safeDistance)
        CommitIfAny(safeDistance);
}

// Initial and final moves: an inherited code first becomes the clearance code without asking the core for an
// update; a value outside the table takes the whole traverse data back to inherited values.
// One body for both tables: as a template per table size, the optimiser folds the two and then finds the smaller
// table read past its end.
void WriteEndType(std::span<const TransferCode> table, int value, PARAM* traverse,
                  InheritableToolDepBuilder* safeDistance)
{
    if (!traverse)
        return;
    if (traverse->is_inherited(kMoveTypeItem)) {
        // The flag is put back to what it was, not simply switched on, so a caller that had
        // already turned updates off keeps them off.
        const bool saved = PARAM_ask_need_update();
        PARAM_set_need_update(false);
        traverse->set_int(kMoveTypeItem, kClearanceCode);
        PARAM_set_need_update(saved);
    }
    // The span carries the length of the table it was given, so the bound is right for both: value
    // 5 is 770 in kInitial and outside kFinal.
    const TransferCode* code = value >= 0 && value < static_cast<int>(table.size()) ? &table[value] : nullptr;
    if (!code) {
        // Returns without committing the safe distance, which would put a value of its own into
        // the data just reset.
        traverse->reset_to_inherited();
        return;
    }
    traverse->set_int(kMoveTypeItem, code->code);
    if (code->safeDistance)
        CommitIfAny(safeDistance);
}

int CheckPositive(InheritableToolDepBuilder* builder, int code)
{
    return ncm::engret::CheckPositive(builder, code);
}

// Safe distance checks of the within-levels and between-regions transfers: the values that commit a safe
// distance (but 134) check it, 770 only where the operation allows a transfer to the clearance plane.
int CheckLevelsOrRegions(int value, const int (&checked)[3], const int (&passing)[3], bool canCutToClearance,
                         InheritableToolDepBuilder* safeDistance)
{
    // The lists hold enum values, not codes, and the two transfers number their codes differently,
    // so each caller passes its own lists.
    for (int v : checked)
        if (value == v)
            return CheckPositive(safeDistance, 3875273);
    for (int v : passing)
        if (value == v)
            return 0;
    // Value 6 (770) passes without a look at its distance if the operation allows it. Where it
    // does not, or for a value in no list such as -1 or 7, the result is 3875271.
    return value == 6 && canCutToClearance ? 0 : 3875271;
}

// The class is tested before the static_cast, which does no check itself. Null or an object of
// another class gives null; InitFrom raises an error on that, while CommitToImpl and
// AskCommitRefusal simply return.
PMOP* AsPmop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

int ReadPoints(PMOP* operation, int (*read)(PMOP*, tag_t**), OM::Object* owner, const OM::AttributeId& att)
{
    // The read function hands over an array that is released below with SM_free, so StorePoints
    // must be done with it when it returns. A count of zero or less is stored as an empty list,
    // yet is returned as it came.
    tag_t* tags = nullptr;
    const int count = read(operation, &tags);
    ncm::engret::StorePoints(owner, att, count < 1 ? 0 : count, count < 1 ? nullptr : tags);
    SM_free(tags);
    return count;
}
} // namespace ncm::planar_subop

char* NcmPlanarBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NcmPlanarBuilder"); }

void NcmPlanarBuilder::InitCreate(PARAM* operation)
{
    // Has to come first: InitFrom fetches the operation through GetParamObject, not from this
    // argument.
    NcmSubopBuilder::InitCreate(operation);
    InitFrom();
}

void NcmPlanarBuilder::ReadCapabilities(PARAM* operation)
{
    // Read once, at creation: nothing to undo.
    m_canOutputTracking = m_canSwitchTracking = false;
    // The first group can both output and switch tracking, the second can only output it, and
    // other operations keep the two false set above. The first test wins if an operation meets
    // both.
    if (PMOP_is_3d_curve_profile(operation) || PMOP_is_2d_single_profile(operation) ||
        PMOP_is_profile_drive_point(operation))
        m_canOutputTracking = m_canSwitchTracking = true;
    else if (PMOP_is_planar_milling(operation) || PMOP_is_face_milling(operation) ||
             PMOP_is_cavity_milling(operation) || PMOP_is_zlevel_milling(operation))
        m_canOutputTracking = true;
    // Guards item 6126 on both sides: InitFrom does not read it and CommitToImpl does not write it
    // for plunge and z-level milling, so whatever their data holds there stays as it is.
    m_canLimitEngRetToCutRegion = !PMOP_is_plunge_milling(operation) && !PMOP_is_zlevel_milling(operation);
}

void NcmPlanarBuilder::InitFrom()
{
    using namespace ncm::planar_subop;
    // The base part is read before the operation is asked for, and nothing of this class is filled
    // until the operation and its four sets of moves have been found.
    NcmSubopBuilder::InitFrom();
    PMOP* operation = AsPmop(GetParamObject());
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Planar Builder class requires Planar Milling object.");
    // The index picks the kind of move: 0 the default moves, 1 initial, 2 final, 4 within levels.
    // CommitToImpl and AskCommitRefusal use the same indexes.
    Cam::Ncm* moves = operation->ask_ncm(0);
    Cam::Ncm* initial = operation->ask_ncm(1);
    Cam::Ncm* final = operation->ask_ncm(2);
    Cam::Ncm* within = operation->ask_ncm(4);
    // The builder reads the initial, final and within-levels moves as well: without any of them it has no
    // settings to stand for.
    if (!moves || !initial || !final || !within)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Planar Builder class has no default settings for Non-Cutting Moves.");
    // Needed before the limit to the cut region is read below, because that read depends on a flag
    // set here.
    ReadCapabilities(operation);

    using Context = NcmPlanarEngRetBuilder::NcmPlanarEngRetContext;
    // The context tells the shared engage/retract component which role its data plays; the data
    // alone would not distinguish, say, the open-area engage from the initial one.
    auto engRet = [](PARAM* data, Context context) { return NcmPlanarEngRetBuilderFactory::Create(data, context); };
    auto length = [](PARAM* object, int item) { return InheritableToolDepBuilderFactory::Create(object, item); };
    OM::SetReferencedObject(this, m_engageClosedAreaBuilderAttId,
                            engRet(moves->GetEngageClosed(), NcmPlanarEngRetBuilder::ClosedAreaEngage));
    OM::SetReferencedObject(this, m_engageOpenAreaBuilderAttId,
                            engRet(moves->GetEngage(), NcmPlanarEngRetBuilder::OpenAreaEngage));
    if (m_canLimitEngRetToCutRegion)
        SetLimitEngRetToCutRegion(moves->ask_int(kLimitToCutRegionItem) != 0);
    OM::SetReferencedObject(this, m_retractAreaBuilderAttId,
                            engRet(moves->GetRetract(), NcmPlanarEngRetBuilder::Retract));
    OM::SetReferencedObject(this, m_overlapDistanceBuilderAttId, length(operation, kOverlapDistanceItem));

    // Only zero is told apart. A stored 5 reads as item 1 and is written back as 1.
    SetDefaultRegionStartType(operation->ask_int(kDefaultRegionStartItem) == 0
                                  ? JA_NCM_PLANAR_BUILDER_default_region_start_types_item_0
                                  : JA_NCM_PLANAR_BUILDER_default_region_start_types_item_1);
    ReadPoints(operation, PMOP_read_reg_start_points, this, m_regionStartPointsAttId);
    SetStartPointsUseEffectDist(operation->ask_int(kStartPointsUseEffectDistItem) != 0);
    OM::SetReferencedObject(this, m_startPointsEffectDistBuilderAttId, length(operation, kStartPointsEffectDistItem));

    ReadPoints(operation, PMOP_read_predrill_points, this, m_predrillPointsAttId);
    SetPredrillPointsUseEffectDist(operation->ask_int(kPredrillUseEffectDistItem) != 0);
    OM::SetReferencedObject(this, m_predrillPointsEffectDistBuilderAttId, length(operation, kPredrillEffectDistItem));
    // Codes 2 and 4 have options of their own; another code, 1 or 7 alike, becomes item 1.
    const int output = operation->ask_int(kPredrillOutputItem);
    SetPredrillPointsOutput(output == 2   ? JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_2
                            : output == 4 ? JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_4
                                          : JA_NCM_PLANAR_BUILDER_predrill_points_output_options_item_1);

    NcmClearanceBuilder* clearance = NcmClearanceBuilderFactory::Create(moves);
    OM::SetReferencedObject(this, m_clearanceBuilderAttId, clearance);
    clearance->SetPlanar(false);
    clearance->SetUsePlanarIcon(true);

    ReadTransfers(moves, within);
    OM::SetReferencedObject(this, m_engageInitialClosedBuilderAttId,
                            engRet(initial->GetEngageClosed(), NcmPlanarEngRetBuilder::InitialClosedAreaEngage));
    OM::SetReferencedObject(this, m_engageInitialOpenBuilderAttId,
                            engRet(initial->GetEngage(), NcmPlanarEngRetBuilder::InitialOpenAreaEngage));
    SetInitialType(static_cast<JA_NCM_PLANAR_BUILDER_initial_types>(ReadEndType(kInitial, initial->GetTraverse())));
    OM::SetReferencedObject(this, m_initialSafeDistanceBuilderAttId,
                            length(initial->GetTraverse(), kSafeDistanceItem));
    OM::SetReferencedObject(this, m_retractFinalBuilderAttId,
                            engRet(final->GetRetract(), NcmPlanarEngRetBuilder::FinalRetract));
    SetFinalType(static_cast<JA_NCM_PLANAR_BUILDER_final_types>(ReadEndType(kFinal, final->GetTraverse())));
    SetCutPlaneFromToClearance(PMOP_is_planar_milling(operation) || PMOP_is_face_milling(operation) ||
                               PMOP_is_cavity_milling(operation) || PMOP_is_zlevel_milling(operation) ||
                               PMOP_is_vazl_milling(operation));
    OM::SetReferencedObject(this, m_finalSafeDistanceBuilderAttId, length(final->GetTraverse(), kSafeDistanceItem));

    // The order must match ncm::kAvoidancePoints and AvoidancePoint: the same index picks the
    // attribute here and the items of the point there. Swapping two entries would bind a component
    // to another point's data.
    const OM::AttributeId* points[] = {&m_transferAvoidanceFromBuilderAttId, &m_transferAvoidanceStartBuilderAttId,
                                       &m_transferAvoidanceReturnBuilderAttId,
                                       &m_transferAvoidanceGohomeBuilderAttId};
    for (std::size_t k = 0; k < std::size(points); ++k) {
        const ncm::AvoidancePointItems& items = ncm::kAvoidancePoints[k];
        OM::SetReferencedObject(this, *points[k],
                                NcmAvoidancePointBuilderFactory::Create(operation, items.point, items.status,
                                                                        items.toolAxis, items.toolAxisUsage));
    }

    // Reading gives the collision check a value of its own.
    bool collisionCheck = true;
    // Only a local value is taken over. Without one the builder starts at true, even if the value
    // the moves would inherit is false, and true is written to the moves at once, before any
    // commit.
    if (moves->has_local_value(kCollisionCheckItem))
        collisionCheck = moves->ask_logical(kCollisionCheckItem);
    else
        moves->set_logical(kCollisionCheckItem, true);
    SetCollisionCheck(collisionCheck);

    // The cutcom settings are read singly here but go back together, through the CutcomValues that
    // CommitToImpl fills, so a new setting needs a line in both places.
    SetCutcomType(static_cast<JA_NCM_PLANAR_BUILDER_cutcom_types>(ncm::ReadCutcomType(operation)));
    OM::SetReferencedObject(this, m_cutcomMinimumMoveBuilderAttId, length(operation, kCutcomMinimumMoveItem));
    SetCutcomMinimumAngle(operation->ask_real(231));
    SetCutcomOutputPlane(operation->ask_int(235) != 0);
    SetSuppressCutcom(operation->ask_int(386) != 0);
    SetCutcomOutputContactPoint(operation->ask_int(2401) != 0);
    SetCutcomTrackingPointType(ncm::ReadTrackingPoint(operation));
}

// The transfers within levels (kind 4) and between regions (the default moves).
void NcmPlanarBuilder::ReadTransfers(Cam::Ncm* moves, Cam::Ncm* within)
{
    using namespace ncm::planar_subop;
    SetTransferWithinLevelsWith(static_cast<JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs>(
        ReadWithinWith(within->GetEngage(), within->GetEngageClosed())));
    const PARAM* withinTraverse = within->GetTraverse();
    // Unlike ReadEndType, this does not ask whether the code is inherited: an inherited 720 reads
    // as 1. Missing traverse data gives 3, the value that writes 710.
    SetTransferWithinLevelsType(static_cast<JA_NCM_PLANAR_BUILDER_transfer_within_levels_types>(
        withinTraverse ? ValueOfCode(kWithinLevels, withinTraverse->ask_int(kMoveTypeItem), 3) : 3));
    auto length = [](PARAM* object, int item) { return InheritableToolDepBuilderFactory::Create(object, item); };
    // The three lengths belong to three different data: the safe distance to the traverse, the
    // follow distance to the engage and the height to the closed-area engage. WriteTransfers
    // commits each only after the code in the same data has been settled.
    OM::SetReferencedObject(this, m_transferWithinLevelsSafeDistanceBuilderAttId,
                            length(within->GetTraverse(), kSafeDistanceItem));
    OM::SetReferencedObject(this, m_transferWithinLevelsMaxFollowDistanceBuilderAttId,
                            length(within->GetEngage(), kMaxFollowDistanceItem));
    OM::SetReferencedObject(this, m_transferWithinLevelsHeightBuilderAttId,
                            length(within->GetEngageClosed(), kHeightItem));

    const PARAM* betweenTraverse = moves->GetTraverse();
    SetTransferBetweenRegionsType(static_cast<JA_NCM_PLANAR_BUILDER_transfer_between_regions_types>(
        betweenTraverse ? ValueOfCode(kBetweenRegions, betweenTraverse->ask_int(kMoveTypeItem), 0) : 0));
    OM::SetReferencedObject(this, m_transferBetweenRegionsSafeDistanceBuilderAttId,
                            length(moves->GetTraverse(), kSafeDistanceItem));
}

void NcmPlanarBuilder::CommitToImpl()
{
    using namespace ncm::planar_subop;
    NcmSubopBuilder::CommitToImpl();
    // InitFrom insists on all four sets of moves, but the commit needs only the default ones.
    // Without the operation or those moves it ends here, with no error and just the base part
    // committed.
    PMOP* operation = AsPmop(GetParamObject());
    Cam::Ncm* moves = operation ? operation->ask_ncm(0) : nullptr;
    if (!moves)
        return;
    // Stands ahead of this class's own writes, because a component that refused halfway through
    // would leave the operation partly changed.
    RefuseCommit();
    CommitIfAny(GetEngageClosedAreaBuilder());
    CommitIfAny(GetEngageOpenAreaBuilder());
    if (m_canLimitEngRetToCutRegion)
        moves->set_int(kLimitToCutRegionItem, m_limitEngRetToCutRegion ? 1 : 0);
    CommitIfAny(GetRetractAreaBuilder());
    CommitIfAny(GetOverlapDistanceBuilder());
    operation->set_int(kDefaultRegionStartItem,
                       m_defaultRegionStartType == JA_NCM_PLANAR_BUILDER_default_region_start_types_item_0 ? 0 : 1);

    // GetRegionStartPoints hands out an array that this method must free once it is written. Both
    // variables serve again for the predrill points below.
    int count = 0;
    tag_t* tags = nullptr;
    GetRegionStartPoints(&count, &tags);
    PMOP_write_reg_start_points(operation, count, tags);
    SM_free(tags);
    // The flag follows the list instead of being a setting of its own: three points write 1, an
    // empty list writes 0.
    operation->set_int(kRegionStartPointsFlagItem, count > 0 ? 1 : 0);
    operation->set_int(kStartPointsUseEffectDistItem, m_startPointsUseEffectDist ? 1 : 0);
    CommitIfAny(GetStartPointsEffectDistBuilder());
    // The core's list of region start points follows the points just written.
    if (RING_header_s* list = PMOP_ask_region_start_pt_list(operation)) {
        // The old list is deleted, created anew and filled from the custom points, in that order,
        // so no point of the former list survives. An operation that has no list yet is left
        // without one.
        RING_delete(list);
        PMOP_create_region_start_pt_list(operation);
        PMOP_read_custom_points(operation, kRegionStartCustomPoints);
    }

    // SM_free has left this pointer dangling, so it is cleared before its address goes to the next
    // getter.
    tags = nullptr;
    GetPredrillPoints(&count, &tags);
    PMOP_write_predrill_points(operation, count, tags);
    SM_free(tags);
    operation->set_int(kPredrillPointsFlagItem, count > 0 ? 1 : 0);
    // The option's number is not the stored code: 1 writes 2, 2 writes 4, and everything else, 0
    // included, writes 1.
    operation->set_int(kPredrillOutputItem, m_predrillPointsOutput == 1 ? 2 : m_predrillPointsOutput == 2 ? 4 : 1);
    operation->set_int(kPredrillUseEffectDistItem, m_predrillPointsUseEffectDist ? 1 : 0);
    CommitIfAny(GetPredrillPointsEffectDistBuilder());

    // The arguments follow the parameter order within, initial, final, hence the kinds 4, 1, 2.
    // All three have the same pointer type, so the compiler would not notice a swap.
    WriteTransfers(moves, operation->ask_ncm(4), operation->ask_ncm(1), operation->ask_ncm(2));

    for (std::size_t k = 0; k < std::size(ncm::kAvoidancePoints); ++k)
        CommitIfAny(AvoidancePoint(static_cast<int>(k)));
    moves->set_logical(kCollisionCheckItem, GetCollisionCheck());
    // WriteCutcom receives the minimum-move component along with the values, which is why that
    // component has no CommitIfAny call of its own here.
    ncm::CutcomValues values;
    values.type = m_cutcomType;
    values.minimumAngle = m_cutcomMinimumAngle;
    values.outputPlane = m_cutcomOutputPlane;
    values.suppress = m_suppressCutcom;
    values.outputContact = m_cutcomOutputContactPoint;
    values.trackingPoint = m_cutcomTrackingPointType;
    ncm::WriteCutcom(operation, values, GetCutcomMinimumMoveBuilder());
}

// The moves of a kind the operation no longer has are skipped; the clearance is the default moves'.
void NcmPlanarBuilder::WriteTransfers(Cam::Ncm* moves, Cam::Ncm* within, Cam::Ncm* initial, Cam::Ncm* final)
{
    using namespace ncm::planar_subop;
    CommitIfAny(GetClearanceBuilder());
    if (within) {
        PARAM* engage = within->GetEngage();
        PARAM* engageClosed = within->GetEngageClosed();
        PARAM* retract = within->GetRetract();
        // Each choice settles the codes of engage, retract and closed-area engage together, since
        // ReadWithinWith derives the choice from such a combination. A code left over from an
        // earlier choice could make it read back as something else.
        switch (m_transferWithinLevelsWith) {
        case JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_inherited:
            ResetToInherited(engage);
            ResetToInherited(retract);
            ResetToInherited(engageClosed);
            break;
        case JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_follow:
            if (retract)
                retract->set_int(kMoveTypeItem, kRetractSameAsEngage);
            if (engage)
                engage->set_int(kMoveTypeItem, kEngageFollow);
            // Clears a closed-area code that an earlier lift choice may have left, for instance
            // 111. The follow distance belongs to the engage data, so this reset does not touch
            // it.
            ResetToInherited(engageClosed);
            CommitIfAny(GetTransferWithinLevelsMaxFollowDistanceBuilder());
            break;
        // Lift stores 2000, 2010 and 111 in retract, engage and closed area, no lift stores 2000,
        // 2010 and 0. On the next read, 2010 with 111 or with 0 gives the same choice back.
        case JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_lift:
        case JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_no_lift: {
            const bool lift = m_transferWithinLevelsWith == JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_lift;
            NCM_set_local_int(retract, kMoveTypeItem, kRetractSameAsEngage);
            NCM_set_local_int(engage, kMoveTypeItem, kEngageSameAsOpen);
            NCM_set_local_int(engageClosed, kMoveTypeItem, lift ? kEngageClosedPlunge : 0);
            // Without lift the height item keeps whatever it held.
            if (lift)
                CommitIfAny(GetTransferWithinLevelsHeightBuilder());
            break;
        }
        }
        // The traverse is written whichever branch ran, the inherited one included: that choice
        // covers the engage and retract data, not the traverse.
        WriteTransfer(kWithinLevels, m_transferWithinLevelsType, kClearanceCode, within->GetTraverse(),
                      GetTransferWithinLevelsSafeDistanceBuilder());
    }
    // Stands outside the test above because this traverse belongs to the default moves, which the
    // caller has already found to exist.
    WriteTransfer(kBetweenRegions, m_transferBetweenRegionsType, kClearanceCode, moves->GetTraverse(),
                  GetTransferBetweenRegionsSafeDistanceBuilder());
    if (initial) {
        CommitIfAny(GetEngageInitialClosedBuilder());
        CommitIfAny(GetEngageInitialOpenBuilder());
        WriteEndType(kInitial, m_initialType, initial->GetTraverse(), GetInitialSafeDistanceBuilder());
    }
    if (final) {
        CommitIfAny(GetRetractFinalBuilder());
        WriteEndType(kFinal, m_finalType, final->GetTraverse(), GetFinalSafeDistanceBuilder());
    }
}

int NcmPlanarBuilder::validate_nothrow()
{
    using namespace ncm::planar_subop;
    // The first failure ends the method, so the order of the checks decides which code a caller
    // sees when several settings are wrong.
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // The flag selects the check: true runs ValidateEngage, false ValidateRetract. A missing
    // component counts as valid.
    const std::pair<NcmPlanarEngRetBuilder*, bool> moves[] = {
        {GetEngageClosedAreaBuilder(), true},    {GetEngageOpenAreaBuilder(), true},
        {GetRetractAreaBuilder(), false},        {GetEngageInitialClosedBuilder(), true},
        {GetEngageInitialOpenBuilder(), true},   {GetRetractFinalBuilder(), false}};
    for (auto [move, engage] : moves)
        if (int code = !move ? 0 : engage ? move->ValidateEngage() : move->ValidateRetract())
            return code;
    if (int code = ValidateInheritedMoves())
        return code;
    if (int code = CheckPositive(GetOverlapDistanceBuilder(), 3875250))
        return code;
    // SetDefaultRegionStartType stores what it is given, so a number outside the enum is caught
    // only here; the commit would turn it into 1.
    if (m_defaultRegionStartType != 0 && m_defaultRegionStartType != 1)
        return 3875260;
    // An effect distance is checked only while its switch is on; with the switch off, this step
    // passes whatever the distance holds. The predrill distance below follows the same rule.
    if (m_startPointsUseEffectDist)
        if (int code = CheckPositive(GetStartPointsEffectDistBuilder(), 3875261))
            return code;
    if (m_predrillPointsUseEffectDist)
        if (int code = CheckPositive(GetPredrillPointsEffectDistBuilder(), 3875262))
            return code;
    if (NcmClearanceBuilder* clearance = GetClearanceBuilder())
        if (int code = clearance->validate_nothrow())
            return code;
    // Follow fails here whatever its distance holds, so an operation read with engage code 740
    // does not validate until another choice is set.
    if (m_transferWithinLevelsWith == JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_follow)
        return 3875270;
    // The height's own error code is replaced by 3875272, which tells the caller which setting
    // failed.
    if (m_transferWithinLevelsWith == JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs_lift)
        if (InheritableToolDepBuilder* height = GetTransferWithinLevelsHeightBuilder();
            height && height->validate_nothrow())
            return 3875272;
    // In kWithinLevels the values 0, 1 and 4 are 730, 720 and 750, which need a distance; 2, 3 and
    // 5 are 700, 710 and 134, which pass without one.
    if (int code = CheckLevelsOrRegions(m_transferWithinLevelsType, {0, 1, 4}, {2, 3, 5}, m_canCutPlaneFromToClearance,
                                        GetTransferWithinLevelsSafeDistanceBuilder()))
        return code;
    // The same codes under the numbers of kBetweenRegions: 1, 3 and 4 are 720, 730 and 750, while
    // 0, 2 and 5 are 710, 700 and 134.
    if (int code = CheckLevelsOrRegions(m_transferBetweenRegionsType, {1, 3, 4}, {0, 2, 5},
                                        m_canCutPlaneFromToClearance, GetTransferBetweenRegionsSafeDistanceBuilder()))
        return code;
    // The values whose entries in kInitial commit a safe distance: 1 is 111 and 3 is 750. For the
    // final move below that is 1 alone. A change to either table has to be repeated in these
    // conditions.
    if (m_initialType == 1 || m_initialType == 3)
        if (int code = CheckPositive(GetInitialSafeDistanceBuilder(), 3875273))
            return code;
    if (m_finalType == 1)
        if (int code = CheckPositive(GetFinalSafeDistanceBuilder(), 3875273))
            return code;
    // The component does not know which of the points it stands for, so the index is combined with
    // its code to give the one returned.
    for (std::size_t k = 0; k < std::size(ncm::kAvoidancePointFailures); ++k)
        if (NcmAvoidancePointBuilder* point = AvoidancePoint(static_cast<int>(k)))
            if (int code = point->validate_nothrow())
                return ncm::AvoidancePointCode(code, static_cast<int>(k));
    if (int code = ncm::ValidateCutcom(m_cutcomType, GetCutcomMinimumMoveBuilder()))
        return code;
    // Asked last, so that validation also reports what the commit would refuse, once the settings
    // themselves have passed.
    return CommitRefusal();
}

// The components that refuse what they cannot write whole, in the order the commit reaches them.
int NcmPlanarBuilder::AskCommitRefusal(bool raise)
{
    PMOP* operation = ncm::planar_subop::AsPmop(GetParamObject());
    // The same condition under which CommitToImpl returns early: where it writes nothing of this
    // class, there is nothing to refuse. The two tests have to stay alike.
    if (!operation || !operation->ask_ncm(0))
        return 0;
    if (int code = CommitRefusalOf(raise, GetEngageClosedAreaBuilder(), GetEngageOpenAreaBuilder(),
                                   GetRetractAreaBuilder()))
        return code;
    // Initial and final components count only while the operation has moves of that kind, because
    // WriteTransfers skips their commit otherwise. A refusal from them would block a commit that
    // never reaches them.
    if (operation->ask_ncm(1))
        if (int code = CommitRefusalOf(raise, GetEngageInitialClosedBuilder(), GetEngageInitialOpenBuilder()))
            return code;
    if (operation->ask_ncm(2))
        if (int code = CommitRefusalOf(raise, GetRetractFinalBuilder()))
            return code;
    if (int code =
            CommitRefusalOf(raise, AvoidancePoint(0), AvoidancePoint(1), AvoidancePoint(2), AvoidancePoint(3)))
        return code;
    // Comes last because the cutcom values are the last thing the commit writes.
    return ncm::CutcomTrackingPointRefusal(raise, operation, m_cutcomTrackingPointType);
}

int NcmPlanarBuilder::ValidateInheritedMoves()
{
    using namespace ncm::planar_subop;
    // Finds a circle in which each area takes its move from the other, so that neither defines
    // one. Both halves are needed: open type 1 with closed type 2 fails, open type 1 with closed
    // type 0 passes. A missing component cannot close the circle.
    auto eachFromTheOther = [](NcmPlanarEngRetBuilder* open, NcmPlanarEngRetBuilder* closed) {
        return open && closed && open->GetEngRetType() == kSameAsOpenArea && closed->GetEngRetType() == kSameAsEngage;
    };
    // The default and the initial moves are compared each within their own pair; a default open
    // area never pairs with an initial closed one.
    if (eachFromTheOther(GetEngageOpenAreaBuilder(), GetEngageClosedAreaBuilder()) ||
        eachFromTheOther(GetEngageInitialOpenBuilder(), GetEngageInitialClosedBuilder()))
        return 3875113;
    return 0;
}

// The count and names obtained here are meant to go back through FreeCutcomTrackingOptions, which
// takes the same two pointers.
void NcmPlanarBuilder::AskCutcomTrackingOptions(int* count, char*** names)
{
    ncm::AskTrackingOptions(GetParamObject(), count, names);
}

void NcmPlanarBuilder::FreeCutcomTrackingOptions(int* count, char*** names) { ncm::FreeTrackingOptions(count, names); }

// ---- values

JA_NCM_PLANAR_BUILDER_default_region_start_types NcmPlanarBuilder::GetDefaultRegionStartType() const
{
    return m_defaultRegionStartType;
}
// Like the other setters, this changes only the builder; the operation sees the value at commit.
// It stores through StoreValue, whereas ReadCapabilities may assign directly because its flags
// have nothing to undo.
void NcmPlanarBuilder::SetDefaultRegionStartType(JA_NCM_PLANAR_BUILDER_default_region_start_types type)
{
    merrow::glue::StoreValue(this, m_defaultRegionStartType, type);
}
// The caller gets an array of its own and releases it with SM_free, as CommitToImpl does.
void NcmPlanarBuilder::GetRegionStartPoints(int* count, tag_t** tags) const
{
    ncm::engret::CopyPoints(m_regionStartPoints, count, tags);
}
// Takes the same route as ReadPoints does on loading. The flag item and the core's list of start
// points catch up only at commit.
void NcmPlanarBuilder::SetRegionStartPoints(int count, const tag_t* tags)
{
    ncm::engret::StorePoints(this, m_regionStartPointsAttId, count, tags);
}
JA_NCM_PLANAR_BUILDER_predrill_points_output_options NcmPlanarBuilder::GetPredrillPointsOutput() const
{
    return m_predrillPointsOutput;
}
void NcmPlanarBuilder::SetPredrillPointsOutput(JA_NCM_PLANAR_BUILDER_predrill_points_output_options option)
{
    merrow::glue::StoreValue(this, m_predrillPointsOutput, option);
}
void NcmPlanarBuilder::GetPredrillPoints(int* count, tag_t** tags) const
{
    ncm::engret::CopyPoints(m_predrillPoints, count, tags);
}
void NcmPlanarBuilder::SetPredrillPoints(int count, const tag_t* tags)
{
    ncm::engret::StorePoints(this, m_predrillPointsAttId, count, tags);
}
JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs NcmPlanarBuilder::GetTransferWithinLevelsWith() const
{
    return m_transferWithinLevelsWith;
}
// Choosing a value here leaves the related engage, retract and closed-area codes alone until
// WriteTransfers settles them together.
void NcmPlanarBuilder::SetTransferWithinLevelsWith(JA_NCM_PLANAR_BUILDER_transfer_within_levels_withs with)
{
    merrow::glue::StoreValue(this, m_transferWithinLevelsWith, with);
}
JA_NCM_PLANAR_BUILDER_transfer_within_levels_types NcmPlanarBuilder::GetTransferWithinLevelsType() const
{
    return m_transferWithinLevelsType;
}
// The value is a position in kWithinLevels. One outside the table is stored all the same;
// validation then answers 3875271, and a commit would write 710.
void NcmPlanarBuilder::SetTransferWithinLevelsType(JA_NCM_PLANAR_BUILDER_transfer_within_levels_types type)
{
    merrow::glue::StoreValue(this, m_transferWithinLevelsType, type);
}
JA_NCM_PLANAR_BUILDER_transfer_between_levels_types NcmPlanarBuilder::GetTransferBetweenLevelsType() const
{
    return m_transferBetweenLevelsType;
}
void NcmPlanarBuilder::SetTransferBetweenLevelsType(JA_NCM_PLANAR_BUILDER_transfer_between_levels_types type)
{
    merrow::glue::StoreValue(this, m_transferBetweenLevelsType, type);
}
JA_NCM_PLANAR_BUILDER_transfer_between_regions_types NcmPlanarBuilder::GetTransferBetweenRegionsType() const
{
    return m_transferBetweenRegionsType;
}
// A position in kBetweenRegions, so a number cannot be carried over from the within-levels type: 0
// is 710 here and 730 there.
void NcmPlanarBuilder::SetTransferBetweenRegionsType(JA_NCM_PLANAR_BUILDER_transfer_between_regions_types type)
{
    merrow::glue::StoreValue(this, m_transferBetweenRegionsType, type);
}
JA_NCM_PLANAR_BUILDER_initial_types NcmPlanarBuilder::GetInitialType() const { return m_initialType; }
// A value outside kInitial, such as -1, has a use: the commit then returns the traverse data to
// inherited values. Reading never yields it, since inherited data reads as 0.
void NcmPlanarBuilder::SetInitialType(JA_NCM_PLANAR_BUILDER_initial_types type)
{
    merrow::glue::StoreValue(this, m_initialType, type);
}
JA_NCM_PLANAR_BUILDER_final_types NcmPlanarBuilder::GetFinalType() const { return m_finalType; }
// Takes positions in kFinal, which has five entries against six in kInitial; 5 therefore resets
// the traverse data here but writes 770 for the initial move.
void NcmPlanarBuilder::SetFinalType(JA_NCM_PLANAR_BUILDER_final_types type)
{
    merrow::glue::StoreValue(this, m_finalType, type);
}
JA_NCM_PLANAR_BUILDER_cutcom_types NcmPlanarBuilder::GetCutcomType() const { return m_cutcomType; }
void NcmPlanarBuilder::SetCutcomType(JA_NCM_PLANAR_BUILDER_cutcom_types type)
{
    merrow::glue::StoreValue(this, m_cutcomType, type);
}

// ---- components

NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageClosedAreaBuilder() const { return m_engageClosedAreaBuilder.get(); }
// The component getters lend a pointer that the builder keeps owning. It can be null, for example
// before InitFrom has attached the component, so users in this code test it or go through
// CommitIfAny.
NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageOpenAreaBuilder() const { return m_engageOpenAreaBuilder.get(); }
NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageInitialClosedBuilder() const
{
    return m_engageInitialClosedBuilder.get();
}
NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetEngageInitialOpenBuilder() const
{
    return m_engageInitialOpenBuilder.get();
}
NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetRetractAreaBuilder() const { return m_retractAreaBuilder.get(); }
NcmPlanarEngRetBuilder* NcmPlanarBuilder::GetRetractFinalBuilder() const { return m_retractFinalBuilder.get(); }
InheritableToolDepBuilder* NcmPlanarBuilder::GetOverlapDistanceBuilder() const
{
    return m_overlapDistanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetStartPointsEffectDistBuilder() const
{
    return m_startPointsEffectDistBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetPredrillPointsEffectDistBuilder() const
{
    return m_predrillPointsEffectDistBuilder.get();
}
NcmClearanceBuilder* NcmPlanarBuilder::GetClearanceBuilder() const { return m_clearanceBuilder.get(); }
InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferWithinLevelsMaxFollowDistanceBuilder() const
{
    return m_transferWithinLevelsMaxFollowDistanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferWithinLevelsHeightBuilder() const
{
    return m_transferWithinLevelsHeightBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferWithinLevelsSafeDistanceBuilder() const
{
    return m_transferWithinLevelsSafeDistanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferBetweenLevelsSafeDistanceBuilder() const
{
    return m_transferBetweenLevelsSafeDistanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetTransferBetweenRegionsSafeDistanceBuilder() const
{
    return m_transferBetweenRegionsSafeDistanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetInitialSafeDistanceBuilder() const
{
    return m_initialSafeDistanceBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetFinalSafeDistanceBuilder() const
{
    return m_finalSafeDistanceBuilder.get();
}
NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceFromBuilder() const
{
    return m_transferAvoidanceFromBuilder.get();
}
NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceStartBuilder() const
{
    return m_transferAvoidanceStartBuilder.get();
}
NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceReturnBuilder() const
{
    return m_transferAvoidanceReturnBuilder.get();
}
NcmAvoidancePointBuilder* NcmPlanarBuilder::GetTransferAvoidanceGohomeBuilder() const
{
    return m_transferAvoidanceGohomeBuilder.get();
}
InheritableToolDepBuilder* NcmPlanarBuilder::GetCutcomMinimumMoveBuilder() const
{
    return m_cutcomMinimumMoveBuilder.get();
}

// From, start, return, go-home.
NcmAvoidancePointBuilder* NcmPlanarBuilder::AvoidancePoint(int k) const
{
    // These numbers must agree with the array of attributes in InitFrom, since validation and
    // commit reach the points by index. The default branch takes every other number, so an index
    // beyond 3 would yield the go-home point again instead of null.
    switch (k) {
    case 0: return GetTransferAvoidanceFromBuilder();
    case 1: return GetTransferAvoidanceStartBuilder();
    case 2: return GetTransferAvoidanceReturnBuilder();
    default: return GetTransferAvoidanceGohomeBuilder();
    }
}

} // namespace VORN::CamBuilder
