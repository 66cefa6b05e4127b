/*
 * Moves the surface-area drive's settings between the operation's DPMSA data and this builder, and
 * reworks the surface list when a cut direction is chosen. Initialize loads the fields and child
 * builders and CommitToImpl writes back; much of both depends on drive code 30, with code 35 also
 * admitted to the cut area. Surfaces arrive through an adapter made in CreateSurfaceDriveGeometry,
 * whose two static callbacks supply its defaults and, after its commit, restart the data's own
 * list. The single number m_toolPosition carries both tool position and material side, and
 * percentages here are a hundred times the fractions in the data.
 */
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"
#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DriveGeometry.hpp"
#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/sgrid.hpp"
#include "dostrel/error.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_area.hpp"
#include "trevalt/dpmsa.hpp"
#include "wendal/acom.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
// Item numbers on the PARAM. Items 54, 1761 and 1762 are held through InheritableDoubleBuilders;
// the other four are read or written directly, and only after Applies accepts them.
enum SurfItem : int {
    kSurfDriveStock = 54,
    kSurfCutDirection = 1758,
    kSurfStepMethod = 1759,
    kSurfStepIntol = 1761,
    kSurfStepOuttol = 1762,
    kSurfToolPosition = 1763,
    kSurfStepoverDirection = 1765,
};
constexpr int kSurfDrive = 30;
constexpr int kSurfDriveOther = 35;
// m_stepMethod and m_bndMethod as the data code them.
constexpr int kSurfByTolerance = 20;
// The same codes mean different things in the two fields: 10 is by points in m_stepMethod but by
// percentages in m_bndMethod, and 20 is by tolerance in the first but whole surfaces in the
// second.
constexpr int kSurfByPoints = 10;
constexpr int kSurfWholeSurfaces = 20;
constexpr int kSurfByPercentages = 10;
constexpr int kSurfSpiralPattern = 4;
constexpr int kSurfTaxdsInterpolated = 60;
constexpr int kSurfGeometryIndex = 3019;
constexpr int kSurfGeometryOptions = 1050;
// Drive stock and safe clearance.
constexpr int kSurfStockOptions = 24;
constexpr double kSurfTolerance = 1e-10;
// Used when the drive has no area data; Initialize turns them into the percentages 0, 100, 0, 100,
// 0, 100.
constexpr double kSurfDefaultFractions[6] = {0, 1, 0, 1, 0, 1};

// The (cut, stepover) directions of each choice; index 0 is none.
constexpr int kSurfChoices[9][2] = {{0, 0}, {1, 3}, {3, 1}, {2, 3}, {3, 2}, {1, 4}, {4, 1}, {2, 4}, {4, 2}};

bool IsScopr(const PARAM* param) { return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId); }

// Below -1e-10, or no number at all.
bool Negative(double value) { return !(value > -kSurfTolerance); }

// The surface-area drive an adapter of this drive serves; null for another adapter or drive.
DmSurfBuilder* DriveOf(ICamGeometry* adapter, DriveGeometry** geometry)
{
    // A dynamic_cast of null gives null, so a null adapter ends in a null result as well.
    auto* drive = dynamic_cast<DriveGeometry*>(adapter);
    // Set even when the adapter serves another kind of drive, so callers must test the returned
    // builder and not this pointer.
    if (geometry)
        *geometry = drive;
    return drive ? dynamic_cast<DmSurfBuilder*>(drive->GetDriveBuilder()) : nullptr;
}
} // namespace

void DmSurfBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmSurfBuilder class received no PARAM object.");
    SetParentBuilder(owner);
    SCDriveMethodBuilder::InitCreate(param);
    Initialize();
}

char* DmSurfBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmSurfBuilder"); }

// Accepts whatever drive code is set as long as the data is a DPMSA. ActiveData narrows this to
// code 30, so under code 35 AreaData can answer while ActiveData is null.
DPMSA* DmSurfBuilder::AreaData()
{
    PARAM* param = GetParamObject();
    DPM* dpm = IsScopr(param) ? SCOPR_ask_dpm(param) : nullptr;
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId) ? static_cast<DPMSA*>(dpm) : nullptr;
}

DPMSA* DmSurfBuilder::ActiveData() { return GetDriveMethod() == kSurfDrive ? AreaData() : nullptr; }

void DmSurfBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

void DmSurfBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    DPMSA* active = ActiveData();

    if (InheritableDoubleBuilder* stock = GetStockDriveBuilder())
        stock->UpdateData();
    else
        OM::SetReferencedObject(this, m_stockDriveBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kSurfDriveStock));

    // The data's own value, not an edit.
    if (active)
        m_driveAvoidance = DPMSA_ask_gouge_action(active);
    else
        SetDriveAvoidance(JA_DM_SURF_BUILDER_gouge_action_type_0);

    if (InheritableDoubleBuilder* intol = GetStepIntolBuilder())
        intol->UpdateData();
    else
        OM::SetReferencedObject(this, m_stepIntolBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kSurfStepIntol));
    if (InheritableDoubleBuilder* outtol = GetStepOuttolBuilder())
        outtol->UpdateData();
    else
        OM::SetReferencedObject(this, m_stepOuttolBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, kSurfStepOuttol));

    // Ten for each entry stands when there is no active data; otherwise the stored points
    // overwrite all of them.
    int points[5] = {10, 10, 10, 10, 10};
    if (active) {
        DPMSA_ask_step_points(active, points);
        SetStepPoints(points);
        // Only a stored 20 reads as by tolerance. Every other code becomes by points and is held
        // as 10 from here on.
        SetStepMethod(DPMSA_ask_step_method(active) == kSurfByTolerance ? JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0
                                                                       : JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1);
    } else {
        SetStepMethod(JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1);
        SetStepPoints(points);
    }

    double fractions[6];
    std::copy(kSurfDefaultFractions, kSurfDefaultFractions + 6, fractions);
    // Code 35 shares the cut area with code 30, so this asks AreaData and not the active pointer,
    // which is null for 35.
    const int code = GetDriveMethod();
    DPMSA* area = code == kSurfDrive || code == kSurfDriveOther ? AreaData() : nullptr;
    if (area) {
        SetBndMethod(DPMSA_ask_boundary_method(area) == kSurfWholeSurfaces ? JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0
                                                                           : JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1);
        DPMSA_ask_cut_percentages(area, fractions);
    } else {
        SetBndMethod(JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0);
    }
    double percentages[6];
    // A fraction of 0.25 is held as 25; CommitToImpl multiplies by 0.01 to get 0.25 back.
    for (int i = 0; i < 6; ++i)
        percentages[i] = fractions[i] * 100;
    SetCutPerc(percentages);

    // Where the item does not apply, the present value is kept. Zero becomes 1, because
    // SetToolPosition and SetMatSide only move between 1 and 4 and would do nothing from 0.
    int position = Applies(kSurfToolPosition) ? param->ask_int(kSurfToolPosition) : m_toolPosition;
    SetToolPositionValue(position == 0 ? 1 : position);

    InitStepover();
    // Needs the stepover builder that InitStepover has just set up. It is made once and, unlike
    // the two builders after it, not refreshed here.
    if (!GetStepoverCiBuilder())
        OM::SetReferencedObject(this, m_stepoverCiBuilderAttId,
                                DmSurfStepoverCiBuilderFactory::Create(param, GetDpmStepoverBuilder()));
    if (FlipMaterialCiBuilder* flip = GetFlipMaterialCiBuilder())
        flip->UpdateData();
    else
        OM::SetReferencedObject(this, m_flipMaterialCiBuilderAttId, FlipMaterialCiBuilderFactory::Create(param, this));
    if (DmSurfSelectCutDirCiBuilder* cutDir = GetSurfCutDirCiBuilder())
        cutDir->UpdateData();
    else
        OM::SetReferencedObject(this, m_cutDirCiBuilderAttId, DmSurfSelectCutDirCiBuilderFactory::Create(this));

    // The drive geometry belongs to code 30 alone. It is made by the first Initialize that finds
    // active data, which may be a later UpdateData and not the creation.
    if (!active)
        return;
    if (SurfaceDriveGeometry* geometry = GetDriveGeometry())
        geometry->UpdateData();
    else
        CreateSurfaceDriveGeometry();
}

void DmSurfBuilder::CreateSurfaceDriveGeometry()
{
    PARAM* param = GetParamObject();
    DriveGeometry* adapter = DriveGeometryFactory::Create(this, kSurfGeometryIndex, kSurfGeometryOptions);
    // The callbacks travel as void*, so the compiler cannot check their form: both functions must
    // stay static and keep taking a single ICamGeometry*. They are set before the adapter is
    // adopted below.
    adapter->SetCallBack(reinterpret_cast<void*>(&InitializeDriveGeometryDefaults), ICamGeometry::AfterInitialization);
    adapter->SetCallBack(reinterpret_cast<void*>(&ResetDriveSurfaceList), ICamGeometry::AfterCommit);
    if (IsScopr(param))
        adapter->SetTopologyTols(SCOPR_ask_ctp_tol(param), SCOPR_ask_ctp_ang_tol(param));
    SurfaceDriveGeometry* geometry = AdoptCamGeometry(adapter, &SurfaceDriveGeometryFactory::CreateFrom);
    OM::SetReferencedObject(this, m_driveGeometryAttId, geometry);
}

// The adapter's defaults.
void DmSurfBuilder::InitializeDriveGeometryDefaults(ICamGeometry* camGeometry)
{
    DriveGeometry* adapter = nullptr;
    DmSurfBuilder* drive = DriveOf(camGeometry, &adapter);
    if (!drive)
        return;
    const double intol = ValueOf(drive->GetStepIntolBuilder());
    const double outtol = ValueOf(drive->GetStepOuttolBuilder());
    adapter->SetDefaultInOutTols(intol, outtol);
    // By tolerance the grid gets the mean of the two, so 0.02 and 0.04 give 0.03. Stepping by
    // points does not use them, and the grid takes a hundred times the length tolerance instead.
    adapter->SetGridTolerance(drive->GetStepMethod() == JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1
                                  ? 100 * EQ_ask_length_tolerance()
                                  : (intol + outtol) / 2);

    PARAM* param = drive->GetParamObject();
    const bool scopr = IsScopr(param);
    // Only the entries at index 3 and 4 carry values. The options passed along are 24, which is 8
    // + 16, the bits numbered 3 and 4.
    double stocks[5] = {0, 0, 0, ValueOf(drive->GetStockDriveBuilder()), scopr ? SCOPR_ask_holder_clearance(param) : 0};
    adapter->SetDefaultStocks(stocks, kSurfStockOptions);

    auto* operation = dynamic_cast<OperationBuilder*>(drive->GetParentBuilder());
    auto* feeds = dynamic_cast<FeedsBuilder*>(operation ? operation->GetActualFeedsBuilder() : nullptr);
    // The feeds builder of the owning operation comes first, since it can hold a cut feed not yet
    // committed. The value stored on the PARAM is the fallback.
    if (InheritableFeedBuilder* cut = feeds ? feeds->GetFeedCutBuilder() : nullptr) {
        FEED_content_s feed{cut->GetValue(), static_cast<int>(cut->GetUnit())};
        adapter->SetDefaultFeedRate(&feed);
    } else if (scopr) {
        FEED_content_s feed{SCOPR_ask_cut_feedrate_value(param), SCOPR_ask_cut_feedrate_unit(param)};
        adapter->SetDefaultFeedRate(&feed);
    }
    if (scopr) {
        double axis[3];
        SCOPR_ask_fixed_taxis(param, axis);
        Math::Vector3 vector{axis[0], axis[1], axis[2]};
        adapter->SetToolAxis(&vector);
    }
}

// After the adapter's commit the processor takes the surfaces from the linked CAM geometry: the data's own list
// starts again, oriented as the data say once they are ready.
void DmSurfBuilder::ResetDriveSurfaceList(ICamGeometry* camGeometry)
{
    DmSurfBuilder* drive = DriveOf(camGeometry, nullptr);
    DPMSA* dpm = drive ? drive->ActiveData() : nullptr;
    // The adapter can still call back after the operation has moved to another drive method; then
    // there is no active data and nothing to reset.
    if (!dpm)
        return;
    RING_header_s* list = DPMSA_ask_surface_list(dpm);
    if (list) {
        // Emptied in place, so the drive data keeps the same list header.
        CAMGEOM_delete_all_items_in_list(list);
    } else {
        // The list is allocated from the drive data's own pool. The shared tolerance is stored
        // squared, hence the square root. Row and column counts begin at 1 to go with the new
        // list.
        list = SGRID_create_init_list(std::sqrt(acom.distanceToleranceSquared), 0, DPM_ask_pool(dpm));
        DPMSA_set_surface_list(dpm, list);
        DPMSA_set_num_row(dpm, 1);
        DPMSA_set_num_col(dpm, 1);
        if (auto* grid = static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(list->app, SGRID_DATA_KEY)))
            grid->reverseRacetrack = DPMSA_ask_reverse_racetrack(dpm);
    }

    if (dpm->IsReady()) {
        const int cut = DPMSA_ask_cut_direction(dpm);
        const int stepover = DPMSA_ask_stepover_direction(dpm);
        // Copies, because the rearranging takes both by address and may change them, while the
        // stored directions are still needed afterwards.
        int first = cut;
        int second = stepover;
        RING_header_s* arranged = list;
        SGRID_rearrange_list(&arranged, &first, &second);
        // Rearranging may answer with another list header, and the data must then point to that
        // one.
        if (arranged != list)
            DPMSA_set_surface_list(dpm, arranged);
        // A list without grid data has no rows, columns or directions to set.
        if (auto* grid = arranged ? static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(arranged->app, SGRID_DATA_KEY))
                                  : nullptr) {
            // Zero rows or columns are raised to 1 before being copied to the data, the same
            // minimum a new list starts with.
            if (grid->numRows == 0)
                grid->numRows = 1;
            if (grid->numCols == 0)
                grid->numCols = 1;
            DPMSA_set_num_row(dpm, grid->numRows);
            DPMSA_set_num_col(dpm, grid->numCols);
            drive->SetCutDirection(cut);
            drive->SetStepoverDirection(stepover);
            SGRID_set_material_side(arranged, drive->GetToolPositionValue());
        }
    }

    const TAXDS_s* taxds = DPMSA_ask_taxds(dpm);
    DPMSA_intp_def_s* definition = DPMSA_ask_taxds_intp_def(dpm);
    if (taxds && taxds->type == kSurfTaxdsInterpolated && definition) {
        // The points and their count are cleared together, so the definition never claims points
        // that its ring no longer holds.
        RING_delete_all_nodes(definition->points);
        definition->count = 0;
        // Asked again and not taken from the variable above, because the rearranging may have
        // replaced the list. Without a list, the pool of the drive data serves.
        RING_header_s* surfaces = DPMSA_ask_surface_list(dpm);
        DPMSA_add_taxds_intp_def(surfaces ? surfaces->pool : DPM_ask_pool(dpm), dpm, definition);
    }
}

void DmSurfBuilder::ApplyToolPositionToSurfaceItems(RING_header_s* list, bool toolPosition)
{
    if (!list)
        return;
    int i = 0;
    // Bounded by the count as well as by null, so a ring whose last node leads back to the first
    // is walked only once.
    for (RING_node_s* node = list->first; node && i < list->count; node = node->next, ++i) {
        auto* item = static_cast<CAMGEOM_item_s*>(node->data);
        if (!item)
            continue;
        // The cut data is looked for on the item first, then on the node, and created only if both
        // lack it. A new record comes from the list's pool and is attached to the node too, so a
        // later lookup there finds the same one.
        if (!item->cutapp)
            item->cutapp = static_cast<CUTAPP_data_s*>(APP_DATA__ask_app_data(node->app, CUTAPP_KEY));
        if (!item->cutapp) {
            item->cutapp = CUTAPP_create_data_pool(list->pool);
            RING_put_node_app_data(node, CUTAPP_KEY, item->cutapp);
        }
        item->cutapp->toolPosition = toolPosition;
    }
}

void DmSurfBuilder::CommitToImpl()
{
    SCDriveMethodBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const bool skip = CanSkipValidationOnCommit();
    DPMSA* active = ActiveData();

    CommitIfAny(GetStockDriveBuilder());
    // The raw number goes out, so one item stores tool position and material side together.
    if (Applies(kSurfToolPosition))
        param->set_int(kSurfToolPosition, m_toolPosition);
    // The surfaces take only the tool position half: true for 3 and 4, false for other values.
    if (active)
        ApplyToolPositionToSurfaceItems(DPMSA_ask_surface_list(active),
                                        GetToolPosition() == JA_DM_SURF_BUILDER_tool_position_type_1);
#if MERROW_OLDER_BUILD
    CommitDpmCutPattern();
#else
    CommitIfAny(GetDpmCutPatternBuilder(), skip);
#endif
    if (active)
        SCOPR_set_gouge_action(param, GetDriveAvoidance());
    if (Applies(kSurfStepMethod))
        param->set_int(kSurfStepMethod, m_stepMethod);
    if (active) {
        // Only the settings of the chosen step method are written; those of the other method stay
        // in the data as they were.
        if (GetStepMethod() == JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0) {
            CommitIfAny(GetStepIntolBuilder());
            CommitIfAny(GetStepOuttolBuilder());
        } else {
            int points[5];
            std::copy(m_stepPoints, m_stepPoints + 5, points);
            // The third entry counts only for cut pattern 4. For other patterns the stored one is
            // put back: edits of 5, 6, 7 over a stored third entry of 10 are written as 5, 6, 10.
            if (GetDmCutPattern() != kSurfSpiralPattern) {
                int held[5];
                DPMSA_ask_step_points(active, held);
                points[2] = held[2];
            }
            SCOPR_set_step_points(param, points);
        }
    }
    const int code = GetDriveMethod();
    // The same test as in Initialize, so the percentages are written for the drives they were
    // loaded from.
    if ((code == kSurfDrive || code == kSurfDriveOther) && AreaData()) {
        SCOPR_set_boundary_method(param, GetBndMethod() == JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1
                                             ? kSurfByPercentages
                                             : kSurfWholeSurfaces);
        double fractions[6];
        for (int i = 0; i < 6; ++i)
            fractions[i] = m_cutPerc[i] * 0.01;
        SCOPR_set_cut_percentages(param, fractions);
    }
    CommitIfAny(GetDpmStepoverBuilder(), skip);
    CommitIfAny(GetFlipMaterialCiBuilder(), skip);
    CommitIfAny(GetSurfCutDirCiBuilder(), skip);
    // Comes last, since the adapter's callback after its commit works on the drive data that the
    // steps above have written.
    if (active)
        CommitIfAny(GetDriveGeometry());
}

int DmSurfBuilder::validate_nothrow()
{
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (Negative(ValueOf(GetStepIntolBuilder())))
        return 3775718;
    const bool byPoints = GetStepMethod() == JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1;
    // The first two points are checked under both step methods. The third is checked only by
    // points with cut pattern 4, the case in which the commit would write it.
    if (Negative(ValueOf(GetStepOuttolBuilder())) || m_stepPoints[0] < 0 || m_stepPoints[1] < 0 ||
        (m_stepPoints[2] < 0 && byPoints && GetDmCutPattern() == kSurfSpiralPattern))
        return 3775718;
    // The items' own answers, not their raising validate().
    if (FlipMaterialCiBuilder* flip = GetFlipMaterialCiBuilder())
        if (int code = flip->validate_nothrow())
            return code;
    if (DmSurfSelectCutDirCiBuilder* cutDir = GetSurfCutDirCiBuilder())
        if (int code = cutDir->validate_nothrow())
            return code;
    MillingStepoverBuilder* stepover = GetDpmStepoverBuilder();
    if (stepover)
        if (int code = stepover->validate_nothrow())
            return code;
#if MERROW_OLDER_BUILD
    // Item 1713 holds 4 for following the periphery.
    if (stepover && stepover->GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_scallop &&
        GetDpmCutPattern() == 4)
        return 3775743;
#else
    CutPatternBuilder* pattern = GetDpmCutPatternBuilder();
    if (pattern)
        if (int code = pattern->validate_nothrow())
            return code;
    // Each builder has passed its own check by now; what is refused here is the pairing of a
    // scallop stepover with a follow-periphery pattern.
    if (stepover && pattern && stepover->GetStepoverType() == JA_STEPOVER_BUILDER_stepover_types_scallop &&
        pattern->GetJaCutPattern() == JA_CUT_PATTERN_BUILDER_types_follow_periphery)
        return 3775743;
#endif
    return 0;
}

// Values.

JA_DM_SURF_BUILDER_tool_position_type DmSurfBuilder::GetToolPosition()
{
    // The number packs two choices: 1 and 2 are tool position type 0, 3 and 4 are type 1, while
    // the even values 2 and 4 mean material side 1. So 3 reads as position type 1 with side 0.
    return m_toolPosition == 3 || m_toolPosition == 4 ? JA_DM_SURF_BUILDER_tool_position_type_1
                                                      : JA_DM_SURF_BUILDER_tool_position_type_0;
}

void DmSurfBuilder::SetToolPosition(JA_DM_SURF_BUILDER_tool_position_type position)
{
    // Moving by 2 changes the tool position and keeps the material side, for example 4 to 2.
    // Asking for the position already held matches neither branch and changes nothing.
    if (position == JA_DM_SURF_BUILDER_tool_position_type_0 && (m_toolPosition == 3 || m_toolPosition == 4))
        SetToolPositionValue(m_toolPosition - 2);
    else if (position == JA_DM_SURF_BUILDER_tool_position_type_1 && (m_toolPosition == 1 || m_toolPosition == 2))
        SetToolPositionValue(m_toolPosition + 2);
}

JA_DM_SURF_BUILDER_mat_side_type DmSurfBuilder::GetMatSide()
{
    return m_toolPosition == 2 || m_toolPosition == 4 ? JA_DM_SURF_BUILDER_mat_side_type_1
                                                      : JA_DM_SURF_BUILDER_mat_side_type_0;
}

void DmSurfBuilder::SetMatSide(JA_DM_SURF_BUILDER_mat_side_type side)
{
    // Moving by 1 changes the material side and keeps the tool position, for example 3 to 4.
    if (side == JA_DM_SURF_BUILDER_mat_side_type_0 && (m_toolPosition == 2 || m_toolPosition == 4))
        SetToolPositionValue(m_toolPosition - 1);
    else if (side == JA_DM_SURF_BUILDER_mat_side_type_1 && (m_toolPosition == 1 || m_toolPosition == 3))
        SetToolPositionValue(m_toolPosition + 1);
}

int DmSurfBuilder::GetMaterialSide() { return GetMatSide() == JA_DM_SURF_BUILDER_mat_side_type_1 ? 1 : 0; }

void DmSurfBuilder::SetMaterialSide(int side)
{
    // The range test precedes the cast, so integers other than 0 and 1 are ignored.
    if (side == 0 || side == 1)
        SetMatSide(static_cast<JA_DM_SURF_BUILDER_mat_side_type>(side));
}

void DmSurfBuilder::SetToolPositionValue(int value) { merrow::glue::Store(this, m_toolPosition, value); }

void DmSurfBuilder::GetCutPerc(double* percentages)
{
    // The caller's array must have room for six values; a null pointer is ignored.
    if (percentages)
        std::copy(m_cutPerc, m_cutPerc + 6, percentages);
}

void DmSurfBuilder::SetCutPerc(double* percentages)
{
    // Null is caught by the loop condition, so nothing is stored. Otherwise exactly six values are
    // read from the caller.
    for (int i = 0; percentages && i < 6; ++i)
        merrow::glue::Store(this, m_cutPerc[i], percentages[i]);
}

void DmSurfBuilder::GetStepPoints(int* points)
{
    if (points)
        std::copy(m_stepPoints, m_stepPoints + 5, points);
}

void DmSurfBuilder::SetStepPoints(int* points)
{
    // Reads exactly five values, or none when the pointer is null.
    for (int i = 0; points && i < 5; ++i)
        merrow::glue::Store(this, m_stepPoints[i], points[i]);
}

JA_DM_SURF_BUILDER_gouge_action_type DmSurfBuilder::GetDriveAvoidance()
{
    // Numbers outside 1 to 3 read as type 0, and the commit writes what this returns, so a loaded
    // value of 7 would be written back as 0.
    return m_driveAvoidance >= 1 && m_driveAvoidance <= 3
               ? static_cast<JA_DM_SURF_BUILDER_gouge_action_type>(m_driveAvoidance)
               : JA_DM_SURF_BUILDER_gouge_action_type_0;
}

void DmSurfBuilder::SetDriveAvoidance(JA_DM_SURF_BUILDER_gouge_action_type action)
{
    if (action >= 0 && action <= 3)
        merrow::glue::Store(this, m_driveAvoidance, static_cast<int>(action));
}

JA_DM_SURF_BUILDER_dm_surf_cut_step_type DmSurfBuilder::GetStepMethod()
{
    return m_stepMethod == kSurfByTolerance ? JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0
                                            : JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1;
}

void DmSurfBuilder::SetStepMethod(JA_DM_SURF_BUILDER_dm_surf_cut_step_type method)
{
    if (method == JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0)
        merrow::glue::Store(this, m_stepMethod, kSurfByTolerance);
    else if (method == JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1)
        merrow::glue::Store(this, m_stepMethod, kSurfByPoints);
}

JA_DM_SURF_BUILDER_dm_surf_cut_area_type DmSurfBuilder::GetBndMethod()
{
    return m_bndMethod == kSurfByPercentages ? JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1
                                             : JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0;
}

void DmSurfBuilder::SetBndMethod(JA_DM_SURF_BUILDER_dm_surf_cut_area_type method)
{
    if (method == JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0)
        merrow::glue::Store(this, m_bndMethod, kSurfWholeSurfaces);
    else if (method == JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1)
        merrow::glue::Store(this, m_bndMethod, kSurfByPercentages);
}

int DmSurfBuilder::GetCutDirection()
{
    PARAM* param = GetParamObject();
    if (!param)
        return 0;
    // Read from the PARAM, not from a field here. An item that does not apply counts as 0, which
    // none of the eight choices contains, so the answer is then 0. Cut 3 with stepover 1 gives
    // choice 2.
    const int cut = Applies(kSurfCutDirection) ? param->ask_int(kSurfCutDirection) : 0;
    const int stepover = Applies(kSurfStepoverDirection) ? param->ask_int(kSurfStepoverDirection) : 0;
    for (int choice = 1; choice <= 8; ++choice)
        if (kSurfChoices[choice][0] == cut && kSurfChoices[choice][1] == stepover)
            return choice;
    return 0;
}

SurfaceDriveGeometry* DmSurfBuilder::GetDriveGeometry() { return m_driveGeometry.get(); }

// ISurfBuilder.

void* DmSurfBuilder::GetGeomList()
{
    DPMSA* dpm = ActiveData();
    // The list still belongs to the drive data; callers get a plain pointer to it, or null when
    // code 30 is not active.
    return dpm ? DPMSA_ask_surface_list(dpm) : nullptr;
}

void DmSurfBuilder::SetGeomList(void* list)
{
    if (DPMSA* dpm = ActiveData())
        DPMSA_set_surface_list(dpm, static_cast<RING_header_s*>(list));
}

int DmSurfBuilder::GetDmDriveMethod() { return GetDriveMethod(); }

PARAM* DmSurfBuilder::GetParamObj()
{
    PARAM* param = GetParamObject();
    // Null for a PARAM of another class, so callers can pass a non-null result straight to the
    // SCOPR functions.
    return IsScopr(param) ? param : nullptr;
}

int DmSurfBuilder::GetDmCutPattern() { return GetDpmCutPattern(); }

DPM* DmSurfBuilder::GetDpm()
{
    PARAM* param = GetParamObject();
    return IsScopr(param) ? SCOPR_ask_dpm(param) : nullptr;
}

void DmSurfBuilder::SetCutDirection(int choice)
{
    if (choice < 1 || choice > 8)
        return;
    // Read before the tool position changes, because it is derived from that same number.
    int side = GetMaterialSide();
    auto* list = static_cast<RING_header_s*>(GetGeomList());
    // With no surfaces there is nothing to arrange, so the choice is dropped and no setting
    // changes. The assertion is reported only when checking is switched on.
    if (!list || list->count < 1) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "ringCount > 0");
        return;
    }
    double fractions[6];
    for (int i = 0; i < 6; ++i)
        fractions[i] = m_cutPerc[i] * 0.01;

    // A number outside 1 to 4 is treated as 1, so the odd or even comparison after the call has a
    // valid starting point.
    const int before = m_toolPosition >= 1 && m_toolPosition <= 4 ? m_toolPosition : 1;
    int corner = before;
    int stepDirection = 2;
    int mode = 3;
    ::CUT_DIRECTION_t cut = CUT_DIRECTION_none;
    ::CUT_DIRECTION_t stepover = CUT_DIRECTION_none;
    // The call gets the addresses of local copies, so the tool position, percentages and
    // directions held by the builder and PARAM are not replaced until the mode has been checked.
    CAM_BUILDER_set_cut_dir(choice, &list, &corner, fractions, &stepDirection, nullptr, &cut, &stepover, &mode);
    // Odd and even stand for the two material sides. Going from 1 to 2 changes parity and turns
    // side 0 into 1; going from 1 to 3 keeps side 0.
    if (before % 2 != corner % 2)
        side = 1 - side;
    // Only an unchanged mode of 3 lets the results through; otherwise the steps that store them
    // are left out.
    if (mode != 3)
        return;

    // The call may have pointed the local at another list, so it is handed back to the drive data.
    SetGeomList(list);
    SetToolPositionValue(corner);
    if (PARAM* scopr = GetParamObj())
        SCOPR_set_cut_direction(scopr, cut);
    SetStepoverDirection(stepover);
    // Applies only to a list of exactly two items with direction 2 as cut or stepover. The flag is
    // flipped and not set, so the outcome depends on its former value.
    if ((cut == CUT_DIRECTION_2 || stepover == CUT_DIRECTION_2) && list && list->count == 2)
        if (DmSurfSelectCutDirCiBuilder* cutDir = GetSurfCutDirCiBuilder())
            cutDir->SetReverseRacetrack(!cutDir->GetReverseRacetrack());
    double percentages[6];
    for (int i = 0; i < 6; ++i)
        percentages[i] = fractions[i] * 100;
    SetCutPercentage(percentages);
    // Agrees with the parity of the corner stored above: corner 2 goes with side 1, and SetMatSide
    // then finds nothing to change.
    SetMaterialSide(side);
}

void DmSurfBuilder::SetStepoverDirection(int direction)
{
    // Written straight to the PARAM without waiting for a commit, and skipped when the PARAM is
    // not a SCOPR.
    if (PARAM* scopr = GetParamObj())
        SCOPR_set_stepover_direction(scopr, direction);
}

void DmSurfBuilder::UpdateIntp()
{
    DPMSA* dpm = ActiveData();
    // The interpolation is brought up to date only when the active data has a tool axis record.
    if (dpm && DPMSA_ask_taxds(dpm))
        DPMSA_update_taxds_intp(dpm, DPMSA_ask_taxds_intp_def(dpm));
}

// These six getters lend out child builders that Initialize puts in place, and the builder keeps
// its own references to them. The methods above test for null before using them.
InheritableDoubleBuilder* DmSurfBuilder::GetStockDriveBuilder() const { return m_stockDriveBuilder.get(); }
InheritableDoubleBuilder* DmSurfBuilder::GetStepIntolBuilder() const { return m_stepIntolBuilder.get(); }
InheritableDoubleBuilder* DmSurfBuilder::GetStepOuttolBuilder() const { return m_stepOuttolBuilder.get(); }
DmSurfStepoverCiBuilder* DmSurfBuilder::GetStepoverCiBuilder() const { return m_stepoverCiBuilder.get(); }
FlipMaterialCiBuilder* DmSurfBuilder::GetFlipMaterialCiBuilder() const { return m_flipMaterialCiBuilder.get(); }
DmSurfSelectCutDirCiBuilder* DmSurfBuilder::GetSurfCutDirCiBuilder() const { return m_cutDirCiBuilder.get(); }

} // namespace VORN::CamBuilder
