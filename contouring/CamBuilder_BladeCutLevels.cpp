/*
 * Holds the cut level settings of a surface contour operation between creation, when they are read
 * from the owner's PARAM, and commit, when they are written back. An item that does not apply is
 * skipped in both directions. Validation works on the held values and the two distance builders,
 * not on the items. The target geometry is the exception: it has no attribute here and is read
 * from the PARAM at each call.
 */
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
enum BladeCutLevelsItem : int {
    kBclDepthMode = 7111,
    kBclHubExtensions = 7112,
    kBclDepthPerCut = 7113,
    kBclDistance = 7114,
    kBclRangeDepth = 7115,
    kBclNumberOfCuts = 7116,
    kBclStartPercent = 7117,
    kBclEndPercent = 7118,
    kBclTargetGeometry = 7133,
};
// Slightly under zero, so that rounding noise such as -1e-12 does not count as negative while
// -0.001 does.
constexpr double kBclSmallest = -1e-10;
constexpr int kBclRangeInCuts = 1;

bool BclNegative(InheritableDoubleBuilder* value) { return value && merrow::bounds::Below(value->GetValue(), kBclSmallest); }
} // namespace

void BladeCutLevels::InitCreate(SurfaceContourBuilder* owner)
{
    // A null owner also ends as a null PARAM, so one test covers both failures.
    PARAM* param = owner ? owner->GetParamObject() : nullptr;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeCutLevels class received no PARAM object.");
    SetOwningBuilder(owner);
    CamCiBaseBuilder::InitCreate(param);
    auto applies = [&](int index) { return AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE; };
    if (applies(kBclDepthMode))
        SetDepthMode(static_cast<JA_BLADE_CUT_LEVELS_depth_mode_types>(param->ask_int(kBclDepthMode)));
    if (applies(kBclHubExtensions))
        SetHubExtensions(static_cast<JA_BLADE_CUT_LEVELS_hub_extensions_types>(param->ask_int(kBclHubExtensions)));
    if (applies(kBclDepthPerCut))
        SetDepthPerCut(static_cast<JA_BLADE_CUT_LEVELS_depth_per_cut_types>(param->ask_int(kBclDepthPerCut)));
    if (applies(kBclDistance)) {
        // Two builders share item 7114, so that the depth per cut can be switched later without
        // making a new builder. CommitToImpl picks between them.
        OM::SetReferencedObject(this, m_distanceAttId, InheritableToolDepBuilderFactory::Create(param, kBclDistance));
        OM::SetReferencedObject(this, m_scallopDistanceAttId,
                                InheritableDoubleBuilderFactory::Create(param, kBclDistance));
    }
    if (applies(kBclRangeDepth))
        SetRangeDepth(static_cast<JA_BLADE_CUT_LEVELS_range_depth_types>(param->ask_int(kBclRangeDepth)));
    if (applies(kBclNumberOfCuts))
        SetNumberOfCuts(param->ask_int(kBclNumberOfCuts));
    if (applies(kBclStartPercent))
        SetStartPercent(param->ask_double(kBclStartPercent));
    if (applies(kBclEndPercent))
        SetEndPercent(param->ask_double(kBclEndPercent));
}

void BladeCutLevels::SetOwningBuilder(OM::TaggedObject* owner)
{
    // The owner is held through a plain OM::Ref, unlike the distance builders, which are held as
    // OwnedRef.
    OM::SetReferencedObject(this, m_owningBuilderAttId, owner);
}

InheritableToolDepBuilder* BladeCutLevels::GetDistance() const { return m_distance.get(); }
InheritableDoubleBuilder* BladeCutLevels::GetScallopDistance() const { return m_scallopDistance.get(); }

int BladeCutLevels::GetTargetGeomIndex()
{
    PARAM* param = GetParamObject();
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BladeCutLevels class received no PARAM object.");
    return param->ask_int(kBclTargetGeometry);
}

int BladeCutLevels::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Both distances are checked, whichever the depth per cut uses; a builder the item never had is not.
    if (BclNegative(GetDistance()) || BclNegative(GetScallopDistance()))
        return 3779219;
    if (!GetParamObject())
        return 3775002;
    // Written as a negated comparison so that a NaN fails too; start >= 0 is false for it. The end
    // percent is tested the same way, which leaves real numbers for the plain comparison that
    // follows.
    if (!(m_startPercent >= 0))
        return 3779201;
    if (!(m_endPercent <= 100))
        return 3779202;
    // Also catches a start above 100, which passes the first test: start 120 with end 100 gives
    // 3779203. Equal percents pass.
    if (m_startPercent > m_endPercent)
        return 3779203;
    // The count matters in range mode 1 alone: 0 cuts gives 3779230 there and passes in another
    // mode.
    if (m_rangeDepth == kBclRangeInCuts && m_numberOfCuts <= 0)
        return 3779230;
    return 0;
}

void BladeCutLevels::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    auto applies = [&](int index) { return AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE; };
    if (applies(kBclDepthMode))
        param->set_int(kBclDepthMode, m_depthMode);
    if (applies(kBclHubExtensions))
        param->set_int(kBclHubExtensions, m_hubExtensions);
    if (applies(kBclDepthPerCut))
        param->set_int(kBclDepthPerCut, m_depthPerCut);
    if (applies(kBclDistance)) {
        // Depth per cut 0 takes the distance, 2 takes the scallop builder. Committing both would
        // let the second overwrite the first, since they write the same item.
        InheritableDoubleBuilder* chosen = m_depthPerCut != 0 ? GetScallopDistance() : GetDistance();
        if (chosen) {
            chosen->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
            chosen->CommitTo();
        }
    }
    if (applies(kBclRangeDepth))
        param->set_int(kBclRangeDepth, m_rangeDepth);
    if (applies(kBclNumberOfCuts))
        param->set_int(kBclNumberOfCuts, m_numberOfCuts);
    if (applies(kBclStartPercent))
        param->set_double(kBclStartPercent, m_startPercent);
    if (applies(kBclEndPercent))
        param->set_double(kBclEndPercent, m_endPercent);
}

char* BladeCutLevels::ask_journal_class_name() { return SM_string_copy("CAM.BladeCutLevels"); }

} // namespace VORN::CamBuilder
