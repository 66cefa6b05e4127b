/*
 * Loads, checks and writes the settings shared by milling operations: wall cleanup, boundary
 * approximation, edge extension, text depth, clearance, previous IPW use and the lower limit.
 * InitCreate copies plain items into members and binds sub-builders to the others, and CommitImpl
 * takes the same values back to the PARAM. Several settings use other numbers in the builder than
 * in the PARAM, so the translations on the reading and writing sides must be changed together.
 * ResetData runs InitCreate again on the same builder, which is why existing sub-builders are
 * rebound and not replaced.
 */
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillOperationItems.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace MillOperationBuilderLocal {

enum Item : int {
    kMobPartSafeClearance = 42,
    kMobLowerLimitMode = 226,
    kMobLowerLimitActions = 229,
    kMobUsePreviousIpw = 377,
    kMobLowerLimitPlane = 1201,
    kMobTextDepth = 3031,
    kMobEdgextType = 5700,
    kMobEdgextSpecify = 5701,
    kMobEdgextPercent = 5702,
};

// Narrower than MobApplies: an inherited value can apply to the operation but is not its own.
bool MobOwnValue(const PARAM* param, int index) { return param->ask_status(index) == PARAM_STATUS_LOCAL; }

// The lower limit as items 226 and 229 store it.
int MobLowerLimitModeOf(int stored) { return stored == 0 || stored == 2 ? 1 : stored == 1 ? 2 : 0; }
// Inverse of kMobStoredActions: action 0 is stored as 1, and a stored 1 reads back as 0. An
// unknown stored number reads as 2.
int MobLowerLimitActionsOf(int stored) { return stored == 0 ? 2 : stored == 1 ? 0 : stored == 2 ? 1 : 2; }
constexpr int kMobStoredActions[] = {1, 2, 0}; // by actions

// Rebound to the item when the builder has one already, else made.
template <class Factory, class Builder>
Builder* MobBind(Builder* builder, PARAM* param, int index)
{
    if (!builder)
        return Factory::Create(param, index);
    builder->Initialize(param, index);
    return builder;
}

} // namespace MillOperationBuilderLocal

void MillOperationBuilder::InitCreate(PARAM* param)
{
    using namespace MillOperationBuilderLocal;
    // The code below uses param without another test, so it relies on this raise not returning.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MillOperationBuilder class received no PARAM object.");
    OperationBuilder::InitCreate(param);
    if (MobApplies(param, kMobCutWallCleanup))
        merrow::glue::StoreValue(this, m_cutWallCleanupStatus, param->ask_int(kMobCutWallCleanup));
    if (MobApplies(param, kMobBoundaryApproximation))
        SetBndApproxToggle(param->ask_int(kMobBoundaryApproximation) != 0);
    // Made on the first initialisation only; a reset keeps the feeds builder that is already
    // there.
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));
    if (MobApplies(param, kMobEdgextType))
        merrow::glue::StoreValue(this, m_edgextType, param->ask_int(kMobEdgextType));
    // The toggle has no item of its own: any type but 0 means on. It must follow the read of the
    // type above.
    SetEdgextToggle(m_edgextType != 0);

    // MobBind returns the same pointer for a builder that was only rebound, so the reference is
    // set just for a newly made one.
    auto own = [this](const OM::AttributeId& att, InheritableDoubleBuilder* current, InheritableDoubleBuilder* bound) {
        if (bound != current)
            OM::SetReferencedObject(this, att, bound);
    };
    own(m_edgextSpecifyBuilderAttId, GetEdgextSpecifyBuilder(),
        MobBind<InheritableToolDepBuilderFactory>(GetEdgextSpecifyBuilder(), param, kMobEdgextSpecify));
    own(m_edgextPercBuilderAttId, GetEdgextPercBuilder(),
        MobBind<InheritableToolDepBuilderFactory>(GetEdgextPercBuilder(), param, kMobEdgextPercent));
    own(m_textDepthBuilderAttId, GetTextDepthBuilder(),
        MobBind<InheritableDoubleBuilderFactory>(GetTextDepthBuilder(), param, kMobTextDepth));
    own(m_partSafeClearanceBuilderAttId, GetPartSafeClearanceBuilder(),
        MobBind<InheritableToolDepBuilderFactory>(GetPartSafeClearanceBuilder(), param, kMobPartSafeClearance));

    SetUsePreviousIpw(MobApplies(param, kMobUsePreviousIpw) ? param->ask_int(kMobUsePreviousIpw) : 0);
    ReadLowerLimit(param);
}

void MillOperationBuilder::ReadLowerLimit(PARAM* param)
{
    using namespace MillOperationBuilderLocal;
    // Defaults go in first, so a reset does not keep an earlier limit when the item does not apply
    // or is inherited.
    SetLowerLimitMode(0);
    SetLowerLimitActions(2);
    SetLowerLimitPlane(NULL_TAG);
    if (!MobApplies(param, kMobLowerLimitMode))
        return;
    // An inherited mode is left at 0. An own 1 gives mode 2, the mode that keeps a plane on
    // commit, and an own 0 or 2 gives mode 1.
    if (MobOwnValue(param, kMobLowerLimitMode))
        SetLowerLimitMode(MobLowerLimitModeOf(param->ask_int(kMobLowerLimitMode)));
    if (MobOwnValue(param, kMobLowerLimitActions))
        SetLowerLimitActions(MobLowerLimitActionsOf(param->ask_int(kMobLowerLimitActions)));
    SetLowerLimitPlane(param->ask_tag_value(kMobLowerLimitPlane));
}

int MillOperationBuilder::validate_nothrow()
{
    using namespace MillOperationBuilderLocal;
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // With edge extension off, its distance and percentage are not looked at, so unusable values
    // left in them do not block a commit.
    if (m_edgextToggle) {
        // NaN is no distance either.
        const double specified = ValueOf(GetEdgextSpecifyBuilder());
        const double percent = ValueOf(GetEdgextPercBuilder());
        if (!(specified >= kMobSmallest) || !(percent >= kMobSmallest))
            return 3775716;
        // The upper limit on the percentage holds for stored type 1 only; type 2 has just the
        // lower limit.
        if (m_edgextType == 1 && !(percent <= kMobMostPercentOfTool))
            return 3775717;
    }
    // A depth that is negative by no more than the length tolerance still passes as zero.
    if (InheritableDoubleBuilder* depth = GetTextDepthBuilder();
        depth && merrow::bounds::Below(depth->GetValue(), -EQ_ask_length_tolerance()))
        return 3775715;
    return 0;
}

tag_t MillOperationBuilder::CommitImpl()
{
    using namespace MillOperationBuilderLocal;
    // The feeds are written before the base commit: what it would refuse is raised first.
    const auto writing = CheckBeforeWriting();
    // Feeds are written even when there turns out to be no PARAM, as that is tested only after the
    // base commit.
    if (FeedsBuilder* feeds = GetFeedsBuilder())
        feeds->CommitTo();
    OperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    if (MobApplies(param, kMobCutWallCleanup))
        param->set_int(kMobCutWallCleanup, m_cutWallCleanupStatus);
    const int approximation = m_bndApproxToggle ? 1 : 0;
    // Compared first, so that an unchanged setting is not written again over the value the item
    // already has.
    if (MobApplies(param, kMobBoundaryApproximation) && param->ask_int(kMobBoundaryApproximation) != approximation)
        param->set_int(kMobBoundaryApproximation, approximation);
    if (MobApplies(param, kMobEdgextType))
        param->set_int(kMobEdgextType, m_edgextToggle ? 1 : 0);
    if (InheritableToolDepBuilder* specified = GetEdgextSpecifyBuilder(); specified && m_edgextToggle)
        specified->CommitTo();
    if (InheritableDoubleBuilder* depth = GetTextDepthBuilder())
        depth->CommitTo();
    if (MobApplies(param, kMobUsePreviousIpw))
        param->set_int(kMobUsePreviousIpw, m_usePreviousIpw);
    if (InheritableToolDepBuilder* clearance = GetPartSafeClearanceBuilder())
        clearance->CommitTo();
    CommitLowerLimit(param);
    return param->ask_tag();
}

void MillOperationBuilder::CommitLowerLimit(PARAM* param)
{
    using namespace MillOperationBuilderLocal;
    if (!MobApplies(param, kMobLowerLimitMode))
        return;
    // Modes 0 and 1 have no plane, so both the member and the operation's own item are cleared;
    // otherwise the old plane would be read back by ReadLowerLimit.
    if (m_lowerLimitMode == 0 || m_lowerLimitMode == 1) {
        SetLowerLimitPlane(NULL_TAG);
        param->remove_local_value(kMobLowerLimitPlane);
    } else {
        param->set_tag_value(kMobLowerLimitPlane, m_lowerLimitPlane);
    }
    if (m_lowerLimitMode == 0) {
        // Mode 0 is stored as the absence of an own value, which ReadLowerLimit turns into 0
        // again.
        param->remove_local_value(kMobLowerLimitMode);
    } else if (m_lowerLimitMode == 1) {
        // An own 0 or 2 already reads as this mode.
        if (!MobOwnValue(param, kMobLowerLimitMode) ||
            MobLowerLimitModeOf(param->ask_int(kMobLowerLimitMode)) != 1)
            param->set_int(kMobLowerLimitMode, 0);
    } else if (m_lowerLimitMode == 2) {
        param->set_int(kMobLowerLimitMode, 1);
    }
    // The range test also guards the table index. Action 2, for example, is written as 0; a number
    // outside 0 to 2 leaves the item as it is.
    if (m_lowerLimitActions >= 0 && m_lowerLimitActions <= 2)
        param->set_int(kMobLowerLimitActions, kMobStoredActions[m_lowerLimitActions]);
}

int MillOperationBuilder::GetCutWallCleanupStatus() const
{
    return MillOperationBuilderLocal::MobCleanupStatus(m_cutWallCleanupStatus);
}
void MillOperationBuilder::SetCutWallCleanupStatus(int status)
{
    using namespace MillOperationBuilderLocal;
    merrow::glue::StoreValue(this, m_cutWallCleanupStatus, MobCleanupStatus(status));
}

// Callers see 0 and 1 for the stored types 1 and 2. A stored 0, meaning off, also reads as 0, so
// the toggle is needed to tell them apart.
int MillOperationBuilder::GetEdgextType() const { return m_edgextType == 2 ? 1 : 0; }
void MillOperationBuilder::SetEdgextType(int type)
{
    // Other numbers are ignored and the held type stays; the toggle is not changed either.
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_edgextType, type + 1);
}

void MillOperationBuilder::GetCutZigDir(double* dir) const
{
    // A null pointer is ignored; otherwise dir must have room for three doubles.
    if (!dir)
        return;
    for (int i = 0; i < 3; ++i)
        dir[i] = m_cutZigDir[i];
}

void MillOperationBuilder::SetCutZigDir(const double* dir)
{
    if (!dir)
        return;
    // Logged once per step like any direct store.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    // The elements are assigned directly, without the glue store used for other members, so the
    // logging above has to come before this loop.
    for (int i = 0; i < 3; ++i)
        m_cutZigDir[i] = dir[i];
}

InheritableToolDepBuilder* MillOperationBuilder::GetEdgextSpecifyBuilder() const { return m_edgextSpecifyBuilder.get(); }
InheritableToolDepBuilder* MillOperationBuilder::GetEdgextPercBuilder() const { return m_edgextPercBuilder.get(); }
InheritableDoubleBuilder* MillOperationBuilder::GetTextDepthBuilder() const { return m_textDepthBuilder.get(); }
InheritableToolDepBuilder* MillOperationBuilder::GetPartSafeClearanceBuilder() const
{
    return m_partSafeClearanceBuilder.get();
}

CUTTER* MillOperationBuilder::GetReferenceTool()
{
    PARAM* param = GetParamObject();
    // The class test makes the cast below valid: a PARAM that is not an OPR has no reference tool
    // to ask for and gives null.
    if (!param || !OM::IsSubClass(param->GetClassId(), OPR::ClassId))
        return nullptr;
    return static_cast<OPR*>(param)->ask_reference_tool();
}

char* MillOperationBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MillOperationBuilder"); }

void MillOperationBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
