/*
 * Moves the settings of a boundary drive between an operation's PARAM and a builder that callers
 * edit. Initialize reads the values into members and creates or refreshes the sub-builders for cut
 * angle and stepover; it runs on creation and again on UpdateData. Setters then change members
 * alone, and CommitToImpl writes them back item by item, each behind a test that the item applies.
 * BoundaryData decides which values count: without boundary drive data many fall back to zero or
 * false and are not written. validate_nothrow and AskCommitRefusal report the first problem as a
 * code, zero meaning none.
 */
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "contouring/CamBuilder_BndStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "kelmora/part.hpp"
#if MERROW_OLDER_BUILD
#include "legacy/CamBuilder_ScopBndCutAngleCiBuilder.hpp"
#include "legacy/CamBuilder_ScopBndStepoverCiBuilder.hpp"
#endif
#include "kelmora/part_services.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_MillCutParameters.hpp"
#endif
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpmam.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
// Item indices, handed as they are to the ask and set calls. Initialize and CommitToImpl have to
// use the same index for a value, or it is read from one item and written to another.
enum BoundaryItem : int {
    kBndCornerControl = 24,
    kBndCornerFiller = 202,
    kBndPatternDirection = 277,
    kBndScallopRemoval = 278,
    kBndSideStock = 334,
    kBndBoundaryApproximation = 337,
    kBndFinishStock = 600,
    kBndStepoverNumber = 1712,
    kBndRegionTols = 1715,
    kBndRegionConnect = 1724,
    kBndIslandClean = 1725,
    kBndFinishPass = 1728,
    kBndEntirePart = 1729,
    kBndCustomStart = 1730,
    kBndDispToolEnd = 1731,
    kBndDispToolEndProj = 1732,
    kBndDispContact = 1733,
    kBndDispContactNormal = 1734,
    kBndPatternCenter = 1736,
    kBndAutoPatternCenter = 1737,
};
constexpr int kBndDrive = 40;
constexpr int kBndOtherDirection = 2;
constexpr double kBndDefaultTolerance = 0.001;
// Slack below zero for the tolerance check: -5e-11 still passes, while -1e-9 is refused.
constexpr double kBndSmallest = 1e-10;
constexpr int kBndPointEntityType = 2;

// The null test comes first, so the entity type is not asked of a null tag. A tag of another
// entity type counts as no point.
bool BndPointLives(tag_t point) { return point != NULL_TAG && RM_ask_entity_type(point) == kBndPointEntityType; }

// Scallop removal of the drive data and the operation's cut-wall clean-up status: 1 and 2 the other way round.
int BndCleanupStatus(int value) { return value == 1 ? 2 : value == 2 ? 1 : 0; }

bool BndDataApplies(PARAM* data, int index) { return data->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }
} // namespace

// The parent is set before Initialize runs, because Initialize looks the parent up to pass on the
// clean-up status and, in the older build, to create the cut-angle item. Swapping the two would
// leave both without an operation.
void DmBndBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmBndBuilder class received no PARAM object.");
    SCDriveMethodBuilder::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
}

char* DmBndBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmBndBuilder"); }

// Each test protects the next step: the class is checked before SCOPR_ask_dpm gets the PARAM, and
// the dpm's class before the static_cast, which checks nothing itself. Callers take null as a
// normal case, not as an error.
DPMBD* DmBndBuilder::BoundaryData()
{
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) || GetDriveMethod() != kBndDrive)
        return nullptr;
    DPM* dpm = SCOPR_ask_dpm(param);
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMBD::ClassId) ? static_cast<DPMBD*>(dpm) : nullptr;
}

void DmBndBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

// Must work on a fresh builder and on one in use. Some members fall back to zero or false when
// their item does not apply, while others, such as the stepover number and the corner settings,
// keep what they held.
void DmBndBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    DPMBD* data = BoundaryData();

    // Logged like every other value, so that an undo after UpdateData gives back what the caller had set.
    double tolerances[2] = {kBndDefaultTolerance, kBndDefaultTolerance};
    if (data && BndDataApplies(data, kBndRegionTols))
        DPMBD_ask_region_tols(data, tolerances);
    SetRegionTols(tolerances);
    SetSideStock(data && BndDataApplies(data, kBndSideStock) ? DPMBD_ask_side_stock(data) : 0.0);

    // Stored raw instead of through SetEntirePart: an item value of 5 stays 5 here and goes back
    // as 5 on commit, although GetEntirePart reports it as 0. The setter would have turned it into
    // 2.
    if (Applies(kBndEntirePart))
        merrow::glue::Store(this, m_entirePart, param->ask_int(kBndEntirePart));
    SetAutoPatCenter(data && Applies(kBndAutoPatternCenter) && param->ask_logical(kBndAutoPatternCenter));
    if (data && Applies(kBndPatternCenter)) {
        double center[3];
        param->ask_point(kBndPatternCenter, center);
        // A point that still lives is kept, so a repeated UpdateData does not pile up new points
        // in the work part.
        if (!BndPointLives(m_patternCenterPoint)) {
            SetPatternCenterPoint(ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), center));
            merrow::glue::KeepMade(this, &DmBndBuilder::m_madePoints, m_patternCenterPoint);
        }
    }

#if MERROW_OLDER_BUILD
    // The cut-angle item asks its parent, the operation builder, which drive is in force.
    if (BndCutAngleCiBuilder* angle = GetBndCutAngCiBuilder())
        angle->UpdateData();
    else
        OM::SetReferencedObject(
            this, m_bndCutAngleCiBuilderAttId,
            ScopBndCutAngleCiBuilderFactory::Create(
                param, static_cast<void*>(dynamic_cast<SurfaceContourBuilder*>(GetParentBuilder()))));
#else
    if (MillingCutAngle* angle = GetCutAngBuilder())
        angle->UpdateData();
    else
        OM::SetReferencedObject(this, m_cutAngleBuilderAttId, MillingCutAngleFactory::Create(param));
    // Comes after the cut angle builder exists, because the factory takes it as an argument; it is
    // created once and left alone on later calls.
    if (!GetBndCutAngCiBuilder())
        OM::SetReferencedObject(this, m_bndCutAngleCiBuilderAttId,
                                BndCutAngleCiBuilderFactory::Create(param, GetCutAngBuilder()));
#endif
    if (Applies(kBndPatternDirection))
        SetCutFollowProgression(param->ask_int(kBndPatternDirection));
#if MERROW_OLDER_BUILD
    if (BndStepoverCiBuilder* stepover = GetBndStepoverCiBuilder())
        stepover->UpdateData();
    else
        OM::SetReferencedObject(this, m_bndStepoverCiBuilderAttId, ScopBndStepoverCiBuilderFactory::Create(param));
#else
    InitStepover();
    if (!GetBndStepoverCiBuilder())
        OM::SetReferencedObject(this, m_bndStepoverCiBuilderAttId,
                                BndStepoverCiBuilderFactory::Create(param, GetDpmStepoverBuilder()));
#endif
    if (Applies(kBndStepoverNumber))
        SetDpmStepovernum(param->ask_int(kBndStepoverNumber));
    SetRegionConnect(data && Applies(kBndRegionConnect) && param->ask_logical(kBndRegionConnect));

    // Only boundary data say what the clean-up is: without them the operation keeps the status it read.
    if (auto* owner = dynamic_cast<MillOperationBuilder*>(GetParentBuilder()); owner && data)
        owner->SetCutWallCleanupStatus(
            BndDataApplies(data, kBndScallopRemoval) ? BndCleanupStatus(DPMBD_ask_scallop_removal(data)) : 0);

    SetDpmbdIslandClean(data && Applies(kBndIslandClean) ? data->ask_int(kBndIslandClean) : 0);
    SetFinishPass(data && Applies(kBndFinishPass) && param->ask_logical(kBndFinishPass));
    SetFinishStock(data && Applies(kBndFinishStock) ? param->ask_real(kBndFinishStock) : 0.0);
    if (Applies(kBndCornerFiller))
        SetCornerFillerType(param->ask_int(kBndCornerFiller));
    if (Applies(kBndCornerControl))
        SetCornerControlMethod(param->ask_int(kBndCornerControl));
    // Derived from the two corner members, so it has to follow their reading. With filler type 1,
    // control method 0 gives boundary only, 1 gives part surface only, and 2 gives both; filler
    // type 0 or missing boundary data gives neither.
    SetApplyBoundary(data && m_cornerFillerType > 0 && m_cornerControlMethod != 1);
    SetApplyPartSurface(data && m_cornerFillerType > 0 && m_cornerControlMethod != 0);
    if (data && Applies(kBndCustomStart))
        SetCustomStart(param->ask_logical(kBndCustomStart));

    for (auto [flag, index] : DisplayFlags())
        merrow::glue::Store(this, *flag, data && Applies(index) && param->ask_logical(index));
}

// The pairs hold addresses of members, so writing through one changes this builder. Initialize and
// CommitToImpl both walk this table, which keeps reading and writing on the same items. A fifth
// flag also needs a larger array size.
std::array<std::pair<bool*, int>, 4> DmBndBuilder::DisplayFlags()
{
    return {{{&m_dispToolEnd, kBndDispToolEnd},
             {&m_dispContact, kBndDispContact},
             {&m_dispContactNormal, kBndDispContactNormal},
             {&m_dispToolEndProj, kBndDispToolEndProj}}};
}

void DmBndBuilder::GetRegionTols(double* tolerances)
{
    if (tolerances)
        std::copy(m_regionTols, m_regionTols + 2, tolerances);
}

void DmBndBuilder::SetRegionTols(double* tolerances)
{
    if (!tolerances)
        return;
    // Logging comes before the copy: done afterwards, an undo would find the new tolerances in
    // place of the old. An object already flagged as logged is not logged again.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(tolerances, tolerances + 2, m_regionTols);
}

JA_DM_BND_BUILDER_use_part_types DmBndBuilder::GetEntirePart()
{
    return m_entirePart == 1 || m_entirePart == 2 ? static_cast<JA_DM_BND_BUILDER_use_part_types>(m_entirePart)
                                                  : JA_DM_BND_BUILDER_use_part_types_0;
}

void DmBndBuilder::SetEntirePart(JA_DM_BND_BUILDER_use_part_types use)
{
    merrow::glue::Store(this, m_entirePart, use == 0 || use == 1 ? static_cast<int>(use) : 2);
}

JA_DM_BND_BUILDER_bnd_pocket_dir_types DmBndBuilder::GetBndPocketDir()
{
    return m_cutFollowProgression == 1 ? JA_DM_BND_BUILDER_bnd_pocket_dir_types_1
                                       : JA_DM_BND_BUILDER_bnd_pocket_dir_types_0;
}

void DmBndBuilder::SetBndPocketDir(JA_DM_BND_BUILDER_bnd_pocket_dir_types direction)
{
    if (direction == JA_DM_BND_BUILDER_bnd_pocket_dir_types_1)
        SetCutFollowProgression(1);
    else if (direction == JA_DM_BND_BUILDER_bnd_pocket_dir_types_0)
        SetCutFollowProgression(kBndOtherDirection);
}

// Asks the parts in the order in which CommitToImpl commits them and returns the first non-zero
// code. Without a PARAM there is nothing to write and the answer is 0.
int DmBndBuilder::AskCommitRefusal(bool raise)
{
    if (!GetParamObject())
        return 0;
    const bool skip = CanSkipValidationOnCommit();
    const bool data = BoundaryData() != nullptr;
    // A centre point handed over and gone since: nothing to write for it.
    if (data && Applies(kBndPatternCenter))
        if (int code = DeadTagRefusal(raise, GoneTag(m_patternCenterPoint)))
            return code;
#if MERROW_OLDER_BUILD
    if (int code = OwnerCheckedRefusalOf(raise, skip, data ? GetBndCutAngCiBuilder() : nullptr))
        return code;
    return OwnerCheckedRefusalOf(raise, skip, GetBndStepoverCiBuilder());
#else
    if (int code = OwnerCheckedRefusalOf(raise, skip, GetDpmCutPatternBuilder()))
        return code;
    if (int code = OwnerCheckedRefusalOf(raise, skip, data ? GetCutAngBuilder() : nullptr))
        return code;
    return OwnerCheckedRefusalOf(raise, skip, GetDpmStepoverBuilder());
#endif
}

void DmBndBuilder::CommitToImpl()
{
    // Taken before anything else and kept in a local to the end of the method, so that its
    // lifetime spans every write below.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const bool skip = CanSkipValidationOnCommit();
    DPMBD* data = BoundaryData();
    auto* owner = dynamic_cast<MillOperationBuilder*>(GetParentBuilder());

    if (data && Applies(kBndRegionTols))
        param->set_double_pair(kBndRegionTols, m_regionTols);
    if (data && Applies(kBndSideStock))
        param->set_real_value(kBndSideStock, m_sideStock);
    if (Applies(kBndEntirePart))
        param->set_int(kBndEntirePart, m_entirePart);
#if MERROW_OLDER_BUILD
    CommitDpmCutPattern();
#else
    CommitIfAny(GetDpmCutPatternBuilder(), skip);
#endif
    if (data) {
        if (Applies(kBndAutoPatternCenter))
            param->set_logical(kBndAutoPatternCenter, m_autoPatCenter);
        // Coordinates are written, not the tag, so moving the point later changes nothing in the
        // operation until the next commit. With no living point the stored centre stays as it is.
        if (Applies(kBndPatternCenter) && BndPointLives(m_patternCenterPoint)) {
            double center[3];
            ES_ask_coordinates_of_point(m_patternCenterPoint, center);
            param->set_point(kBndPatternCenter, center);
        }
#if MERROW_OLDER_BUILD
        CommitIfAny(GetBndCutAngCiBuilder(), skip);
#else
        CommitIfAny(GetCutAngBuilder(), skip);
#endif
    }
    if (Applies(kBndPatternDirection))
        param->set_int(kBndPatternDirection, m_cutFollowProgression);
#if MERROW_OLDER_BUILD
    CommitIfAny(GetBndStepoverCiBuilder(), skip);
#else
    CommitIfAny(GetDpmStepoverBuilder(), skip);
#endif
    if (Applies(kBndStepoverNumber))
        param->set_int(kBndStepoverNumber, m_dpmStepovernum);
    // Written even without boundary data, and then as false, whatever the member holds.
    if (Applies(kBndRegionConnect))
        param->set_logical(kBndRegionConnect, data && m_regionConnect);
    // The approximation and the clean-up status are the operation's: without it there is nothing to write.
    if (owner && Applies(kBndBoundaryApproximation)) {
#if MERROW_OLDER_BUILD
        // The older operation keeps the approximation switch itself.
        param->set_int(kBndBoundaryApproximation, owner->GetBndApproxToggle() ? 1 : 0);
#else
        // The cast gives null for cut parameters of another kind, and the switch is then written
        // as 0.
        auto* cut = dynamic_cast<MillCutParameters*>(owner->GetCutParameters());
        param->set_int(kBndBoundaryApproximation, cut && cut->IsBoundaryApproximation() ? 1 : 0);
#endif
    }
    // BndCleanupStatus is its own inverse for 1 and 2, so the same function serves both
    // directions: status 1 goes out as 2 and is read back as 1. Other numbers go out as 0.
    if (owner && Applies(kBndScallopRemoval))
        param->set_int(kBndScallopRemoval, BndCleanupStatus(owner->GetCutWallCleanupStatus()));
    if (Applies(kBndIslandClean))
        param->set_int(kBndIslandClean, m_dpmbdIslandClean);
    if (data && Applies(kBndFinishPass))
        param->set_logical(kBndFinishPass, m_finishPass);
    if (data && Applies(kBndFinishStock))
        param->set_real_value(kBndFinishStock, m_finishStock);
    if (Applies(kBndCustomStart))
        param->set_logical(kBndCustomStart, m_customStart);
    if (data)
        for (auto [flag, index] : DisplayFlags())
            if (Applies(index))
                param->set_logical(index, *flag);
}

// Runs from the base class through the own values to the sub-builders and stops at the first
// non-zero code, so a caller sees one problem at a time. CommitRefusal comes last, once the other
// checks have passed.
int DmBndBuilder::validate_nothrow()
{
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // NaN is no tolerance either.
    if (!(m_regionTols[0] >= -kBndSmallest))
        return 3775736;
    if (!(m_regionTols[1] >= -kBndSmallest))
        return 3775737;
    if (m_dpmStepovernum < 0)
        return 3775731;
#if MERROW_OLDER_BUILD
    if (BndCutAngleCiBuilder* angle = GetBndCutAngCiBuilder())
        if (int code = angle->validate_nothrow())
            return code;
    if (BndStepoverCiBuilder* stepover = GetBndStepoverCiBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    return CommitRefusal();
#else
    if (MillingCutAngle* angle = GetCutAngBuilder())
        if (int code = angle->validate_nothrow())
            return code;
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        if (int code = pattern->validate_nothrow())
            return code;
    return CommitRefusal();
#endif
}

#if !MERROW_OLDER_BUILD
// The reference member keeps ownership; callers get a plain pointer that they must not delete,
// null until Initialize has filled it.
MillingCutAngle* DmBndBuilder::GetCutAngBuilder() const { return m_cutAngleBuilder.get(); }
#endif
BndCutAngleCiBuilder* DmBndBuilder::GetBndCutAngCiBuilder() const { return m_bndCutAngleCiBuilder.get(); }
BndStepoverCiBuilder* DmBndBuilder::GetBndStepoverCiBuilder() const { return m_bndStepoverCiBuilder.get(); }

} // namespace VORN::CamBuilder
