/*
 * Reads and writes the settings of a contour profile drive: how the cut starts and ends, the tool
 * position offset, wall and floor stock, and multiple passes. Initialize fills members and
 * sub-builders from the PARAM, on creation and on each UpdateData; accessors work on those
 * members, and CommitToImpl writes them back. Start and end are handled alike by one lambda per
 * direction, fed with a table of item indices for each end. Multiple passes draw on the parent
 * operation's cut parameters, so the parent has to be set first.
 */
#include "contouring/CamBuilder_DmCmBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_DmCmMultiplePassesCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_MillCutParameters.hpp"
#endif
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_flow.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace DmCmBuilderLocal {

enum Item : int {
    kCmFloorStock = 264,
    kCmWallStock = 265,
    kCmSameStock = 346,
    kCmCustomStart = 1730,
    kCmCustomEnd = 1826,
    kCmFollowWallBottom = 3021,
    kCmToolPositionOffset = 3022,
};
constexpr int kCmContourProfile = 120;
// Margin under zero for the tool position offset: -1e-9 lies below it, -5e-11 does not.
constexpr double kCmSmallest = 1e-10;

// The items of one end of the profile.
struct CmSide {
    // Every field is an item index, not a value. The tables below fill the fields by position, so
    // a change of order here would swap items without any compile error.
    int type, value, usage, guide, face, uv;
};
constexpr CmSide kCmStart{1834, 1835, 1839, 3032, 1787, 1788};
constexpr CmSide kCmEnd{1836, 1837, 1840, 3033, 1797, 1798};

bool CmApplies(PARAM* param, int index) { return param->ask_status(index) != PARAM_STATUS_NOT_APPLICABLE; }

// Creates the value builder on first use and refreshes it afterwards. It returns the same object
// in the second case, so callers can assign the result in both.
InheritableDoubleBuilder* CmValue(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}

} // namespace DmCmBuilderLocal

// The parent is set before Initialize, because InitMultiplePasses finds the operation's cut
// parameters through it. Set later, the floor passes would be created without builders to follow.
void DmCmBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmCmBuilder class received no PARAM object.");
    SetParentBuilder(owner);
    SCDriveMethodBuilder::InitCreate(param);
    Initialize();
}

char* DmCmBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmCmBuilder"); }

void DmCmBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

void DmCmBuilder::Initialize()
{
    using namespace DmCmBuilderLocal;
    PARAM* param = GetParamObject();
    if (!param) // deleted under the builder: nothing to read
        return;
    const bool scopr = OM::IsSubClass(param->GetClassId(), SCOPR::ClassId);
    if (scopr && GetDriveMethod() == kCmContourProfile && SCOPR_ask_dpm(param) && CmApplies(param, kCmCustomStart))
        m_customStart = param->ask_logical(kCmCustomStart);

    // Takes the members by reference and fills them in place; an item that does not apply leaves
    // its member unchanged. The uv parameter accepts an array of exactly two, so another size does
    // not compile.
    auto readSide = [&](const CmSide& side, int& type, const OM::AttributeId& valueAtt, InheritableDoubleBuilder* value,
                        int& usage, int& guide, tag_t& face, double (&uv)[2]) {
        if (CmApplies(param, side.type))
            type = param->ask_int(side.type);
        // Done whatever the item's status, so that the value accessor has a builder to return
        // after Initialize.
        OM::SetReferencedObject(this, valueAtt, CmValue(value, param, side.value));
        if (CmApplies(param, side.usage))
            usage = param->ask_int(side.usage);
        if (CmApplies(param, side.guide))
            guide = param->ask_int(side.guide);
        if (CmApplies(param, side.face))
            face = param->ask_tag(side.face);
        if (CmApplies(param, side.uv))
            param->ask_uv(side.uv, uv);
    };
    readSide(kCmStart, m_startExtDistType, m_startExtDistSpecValueBuilderAttId, GetStartExtDistSpecValueBuilder(),
             m_startExtDistUsage, m_startToolAxisGuideVecMethod, m_startCutFace, m_startCutUv);
    if (CmApplies(param, kCmCustomEnd))
        m_customEnd = param->ask_logical(kCmCustomEnd);
    readSide(kCmEnd, m_endExtDistType, m_endExtDistSpecValueBuilderAttId, GetEndExtDistSpecValueBuilder(),
             m_endExtDistUsage, m_endToolAxisGuideVecMethod, m_endCutFace, m_endCutUv);
    if (scopr && CmApplies(param, kCmFollowWallBottom))
        m_followWallBottom = SCOPR_ask_follow_wall_bottom(param);

    OM::SetReferencedObject(this, m_toolPositionOffsetBuilderAttId,
                            CmValue(GetToolPositionOffsetBuilder(), param, kCmToolPositionOffset));
    OM::SetReferencedObject(this, m_stockFloorBuilderAttId, CmValue(GetStockFloorBuilder(), param, kCmFloorStock));
    OM::SetReferencedObject(this, m_stockWallBuilderAttId, CmValue(GetStockWallBuilder(), param, kCmWallStock));
    // Becomes 1 only when the item applies and the operation answers exactly 1; in all other cases
    // it is reset to 0 and does not keep its old value.
    m_stockPartUse = scopr && CmApplies(param, kCmSameStock) && SCOPR_ask_use_same_stock(param) == 1 ? 1 : 0;
    InitMultiplePasses(param);
}

void DmCmBuilder::InitMultiplePasses(PARAM* param)
{
    // On later calls the existing builder is refreshed, and the links to the floor builders stay
    // those given at creation.
    if (DmCmMultiplePassesCiBuilder* passes = GetMultiplePassesBuilder()) {
        passes->UpdateData();
        return;
    }
    // The floor passes are the operation's multi-depth cuts; the wall passes are the drive's own.
    InheritableDoubleBuilder* partStockOffset = nullptr;
    // This and the two below stay null unless the parent has milling cut parameters with a
    // multi-depth cut, and then go to the factory as null.
    InheritableDoubleBuilder* depthIncrement = nullptr;
    InheritableIntBuilder* depthPasses = nullptr;
    MultiDepthCut* depth = nullptr;
#if !MERROW_OLDER_BUILD
    // The older operation has no cut parameters: the floor passes then have no builders to follow.
    if (auto* operation = dynamic_cast<ParamBuilder*>(GetParentBuilder()))
        if (auto* cut = dynamic_cast<MillCutParameters*>(operation->GetCutParameters())) {
            partStockOffset = cut->GetPartStockOffset();
            if ((depth = cut->GetMultiDepthCut())) {
                depthIncrement = depth->GetCutMultiDepthIncrBuilder();
                depthPasses = depth->GetCutMultiDepthPassesBuilder();
            }
        }
#endif
    OM::SetReferencedObject(this, m_multiplePassesBuilderAttId,
                            DmCmMultiplePassesCiBuilderFactory::Create(param, partStockOffset, depthIncrement,
                                                                       depthPasses, depth, "step_method"));
}

// Looks at the two faces, whose tags this class stores itself. The end face is asked about only if
// the start face raised nothing, so one dead tag is reported at a time.
int DmCmBuilder::AskCommitRefusal(bool raise)
{
    using namespace DmCmBuilderLocal;
    PARAM* param = GetParamObject();
    tag_t dead = DeadTagToStore(param, kCmStart.face, m_startCutFace);
    if (!dead)
        dead = DeadTagToStore(param, kCmEnd.face, m_endCutFace);
    return DeadTagRefusal(raise, dead);
}

void DmCmBuilder::CommitToImpl()
{
    using namespace DmCmBuilderLocal;
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const bool scopr = OM::IsSubClass(param->GetClassId(), SCOPR::ClassId);
    // The counterpart of readSide: same items in the same order, so a new item for each end has to
    // be added to CmSide and to both lambdas.
    auto writeSide = [&](const CmSide& side, int type, InheritableDoubleBuilder* value, int usage, int guide,
                         tag_t face, const double (&uv)[2]) {
        if (CmApplies(param, side.type))
            param->set_int(side.type, type);
        CommitIfAny(value);
        if (CmApplies(param, side.usage))
            param->set_int(side.usage, usage);
        if (CmApplies(param, side.guide))
            param->set_int(side.guide, guide);
        if (CmApplies(param, side.face))
            param->set_tag(side.face, face);
        if (CmApplies(param, side.uv))
            param->set_uv(side.uv, uv);
    };
    if (CmApplies(param, kCmCustomStart))
        param->set_logical(kCmCustomStart, m_customStart);
    writeSide(kCmStart, m_startExtDistType, GetStartExtDistSpecValueBuilder(), m_startExtDistUsage,
              m_startToolAxisGuideVecMethod, m_startCutFace, m_startCutUv);
    if (CmApplies(param, kCmCustomEnd))
        param->set_logical(kCmCustomEnd, m_customEnd);
    writeSide(kCmEnd, m_endExtDistType, GetEndExtDistSpecValueBuilder(), m_endExtDistUsage,
              m_endToolAxisGuideVecMethod, m_endCutFace, m_endCutUv);
    if (scopr && CmApplies(param, kCmFollowWallBottom))
        SCOPR_set_follow_wall_bottom(param, m_followWallBottom);
    CommitIfAny(GetToolPositionOffsetBuilder());
    CommitIfAny(GetStockWallBuilder());
    // With m_stockPartUse at 1 the switch goes out as 1 and the floor stock is skipped; with 0 it
    // goes out as 0 and the floor stock is committed after it.
    if (scopr && CmApplies(param, kCmSameStock)) {
        // A floor of the part's stock has no stock of its own to write.
        SCOPR_set_use_same_stock(param, m_stockPartUse == 1 ? 1 : 0);
        if (m_stockPartUse != 1)
            CommitIfAny(GetStockFloorBuilder());
    }
    CommitIfAny(GetMultiplePassesBuilder(), CanSkipValidationOnCommit());
}

int DmCmBuilder::validate_nothrow()
{
    using namespace DmCmBuilderLocal;
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // A missing offset builder raises no objection. The limit is a little under zero, so an offset
    // of 0 passes.
    if (InheritableDoubleBuilder* offset = GetToolPositionOffsetBuilder();
        offset && merrow::bounds::Below(offset->GetValue(), -kCmSmallest))
        return 3775712;
    return CommitRefusal();
}

// The flag and the enum run opposite ways: true is 0 and false is 1.
JA_DM_CM_BUILDER_dm_cm_cut_point_type DmCmBuilder::GetCustomStartCut()
{
    return m_customStart ? JA_DM_CM_BUILDER_dm_cm_cut_point_type_0 : JA_DM_CM_BUILDER_dm_cm_cut_point_type_1;
}

void DmCmBuilder::SetCustomStartCut(JA_DM_CM_BUILDER_dm_cm_cut_point_type cut) { SetCustomStart(cut == 0); }

// Two stored numbers make one choice. Usage 0 gives 0 whatever the type; with usage on, a stored
// type of 1 gives 2 and any other gives 1.
JA_DM_CM_BUILDER_ext_dis_type DmCmBuilder::GetStartExtDistType()
{
    if (!m_startExtDistUsage)
        return JA_DM_CM_BUILDER_ext_dis_type_0;
    return m_startExtDistType == 1 ? JA_DM_CM_BUILDER_ext_dis_type_2 : JA_DM_CM_BUILDER_ext_dis_type_1;
}

// Setting 2 stores type 1 and usage 1, setting 1 stores type 0 and usage 1. Setting 0, or an
// unknown value, switches usage off and leaves the stored type as it was.
void DmCmBuilder::SetStartExtDistType(JA_DM_CM_BUILDER_ext_dis_type type)
{
    if (type == 1 || type == 2)
        merrow::glue::Store(this, m_startExtDistType, type == 2 ? 1 : 0);
    SetStartExtDistUsage(type == 1 || type == 2 ? 1 : 0);
}

void DmCmBuilder::GetStartCutUv(double* uv)
{
    if (uv)
        std::copy(m_startCutUv, m_startCutUv + 2, uv);
}

void DmCmBuilder::SetStartCutUv(double* uv)
{
    if (!uv)
        return;
    // Logs the old state before it is overwritten, as an undo needs it.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(uv, uv + 2, m_startCutUv);
}

JA_DM_CM_BUILDER_ext_dis_type DmCmBuilder::GetEndExtDistType()
{
    if (!m_endExtDistUsage)
        return JA_DM_CM_BUILDER_ext_dis_type_0;
    return m_endExtDistType == 1 ? JA_DM_CM_BUILDER_ext_dis_type_2 : JA_DM_CM_BUILDER_ext_dis_type_1;
}

// Works like the start: setting 2 ends up as 1 in item 1836 and 1 in item 1840 on commit, if those
// items apply.
void DmCmBuilder::SetEndExtDistType(JA_DM_CM_BUILDER_ext_dis_type type)
{
    if (type == 1 || type == 2)
        merrow::glue::Store(this, m_endExtDistType, type == 2 ? 1 : 0);
    SetEndExtDistUsage(type == 1 || type == 2 ? 1 : 0);
}

JA_DM_CM_BUILDER_dm_cm_cut_point_type DmCmBuilder::GetCustomEndCut()
{
    return m_customEnd ? JA_DM_CM_BUILDER_dm_cm_cut_point_type_0 : JA_DM_CM_BUILDER_dm_cm_cut_point_type_1;
}

void DmCmBuilder::SetCustomEndCut(JA_DM_CM_BUILDER_dm_cm_cut_point_type cut) { SetCustomEnd(cut == 0); }

void DmCmBuilder::GetEndCutUv(double* uv)
{
    if (uv)
        std::copy(m_endCutUv, m_endCutUv + 2, uv);
}

void DmCmBuilder::SetEndCutUv(double* uv)
{
    if (!uv)
        return;
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    std::copy(uv, uv + 2, m_endCutUv);
}

// This accessor and those after it lend the pointer; the owned reference keeps the object, and it
// is null until Initialize has run with a PARAM.
InheritableDoubleBuilder* DmCmBuilder::GetStartExtDistSpecValueBuilder() const
{
    return m_startExtDistSpecValueBuilder.get();
}
InheritableDoubleBuilder* DmCmBuilder::GetEndExtDistSpecValueBuilder() const
{
    return m_endExtDistSpecValueBuilder.get();
}
InheritableDoubleBuilder* DmCmBuilder::GetToolPositionOffsetBuilder() const { return m_toolPositionOffsetBuilder.get(); }
InheritableDoubleBuilder* DmCmBuilder::GetStockWallBuilder() const { return m_stockWallBuilder.get(); }
InheritableDoubleBuilder* DmCmBuilder::GetStockFloorBuilder() const { return m_stockFloorBuilder.get(); }
DmCmMultiplePassesCiBuilder* DmCmBuilder::GetMultiplePassesBuilder() const { return m_multiplePassesBuilder.get(); }

} // namespace VORN::CamBuilder
