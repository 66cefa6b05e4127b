/*
 * Loads, checks and writes back the cut depths of a planar-type operation. InitCreate() and
 * UpdateData() both end in Initialize(), which copies the depth type and top-off switch out of the
 * PARAM and makes or refreshes five depth sub-builders. Callers then edit the members and
 * sub-builders, validate_nothrow() judges the depths by the chosen type, and CommitToImpl() sends
 * the values to the operation.
 */
#include "milling/CamBuilder_CutLevelPlanar.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/operations.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "wendal/eq.hpp"

namespace VORN::CamBuilder {

namespace {
// Item indices whose status decides whether Initialize() reads the value. The depth type itself is
// read through PMOP_ask_cdepty(), the top-off switch directly from its item.
constexpr int kCutLevelDepthType = 236;
constexpr int kCutLevelTopOff = 315;

// A depth that is not there passes.
bool CutLevelBelow(InheritableDoubleBuilder* depth, double bound)
{
    return depth && merrow::bounds::Below(depth->GetValue(), bound);
}
} // namespace

void CutLevelPlanar::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "CamBuilder::CutLevelPlanar class received no PARAM object.");
    // Initialize() takes the PARAM from GetParamObject(), not from this argument, so the base
    // class must receive it first.
    CamCiBaseBuilder::InitCreate(param);
    Initialize();
}

void CutLevelPlanar::UpdateData() { Initialize(); }

// These getters return null while no sub-builder is held, so callers must test the result.
InheritableDoubleBuilder* CutLevelPlanar::GetCommonDepth() const { return m_commonDepth.get(); }
InheritableDoubleBuilder* CutLevelPlanar::GetMinimumDepth() const { return m_minimumDepth.get(); }
InheritableDoubleBuilder* CutLevelPlanar::GetDistFromTop() const { return m_distanceFromTop.get(); }
InheritableDoubleBuilder* CutLevelPlanar::GetDistFromFloor() const { return m_distanceFromFloor.get(); }
InheritableDoubleBuilder* CutLevelPlanar::GetIncSideStock() const { return m_incrementalSideStock.get(); }

char* CutLevelPlanar::ask_journal_class_name() { return SM_string_copy("CAM.CutLevelPlanar"); }

void CutLevelPlanar::Initialize()
{
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), PMOP::ClassId))
        return;
    auto* pmop = static_cast<PMOP*>(param);
    // An item that is not applicable is skipped, and the member keeps the value it had.
    if (AskParamStatus(kCutLevelDepthType) != PARAM_STATUS_NOT_APPLICABLE)
        SetCutLevelType(static_cast<JA_CUT_LEVEL_PLANAR_types>(PMOP_ask_cdepty(pmop)));
    if (AskParamStatus(kCutLevelTopOff) != PARAM_STATUS_NOT_APPLICABLE)
        SetTopOff(param->ask_int(kCutLevelTopOff) != 0);
    // In this order: each builder reads its item when it is made.
    struct Depth {
        // References, not copies: the loop reads the live member and passes its own attribute id
        // when storing a new builder.
        OM::AttributeId& att;
        merrow::glue::OwnedRef<InheritableDoubleBuilder>& member;
        int item;
    } const depths[] = {{m_incrementalSideStockAttId, m_incrementalSideStock, 314},
                        {m_distanceFromFloorAttId, m_distanceFromFloor, 311},
                        {m_distanceFromTopAttId, m_distanceFromTop, 310},
                        {m_minimumDepthAttId, m_minimumDepth, 313},
                        {m_commonDepthAttId, m_commonDepth, 312}};
    for (const Depth& d : depths) {
        // An existing sub-builder is refreshed in place, so pointers obtained from the getters
        // stay valid across UpdateData().
        if (InheritableDoubleBuilder* builder = d.member.get())
            builder->UpdateData();
        else
            OM::SetReferencedObject(this, d.att, InheritableDoubleBuilderFactory::Create(pmop, d.item));
    }
}

void CutLevelPlanar::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), PMOP::ClassId))
        return;
    for (InheritableDoubleBuilder* depth :
         {GetCommonDepth(), GetMinimumDepth(), GetDistFromTop(), GetDistFromFloor(), GetIncSideStock()})
        if (depth)
            depth->CommitTo();
    auto* pmop = static_cast<PMOP*>(param);
    PMOP_set_topoff(pmop, m_topOffCriticalDepths ? 1 : 0);
    PMOP_set_cdepty(pmop, m_cutLevelType);
}

int CutLevelPlanar::validate_nothrow()
{
    // A base class error wins; the depths are looked at only when it returns 0.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    // Depths may fall short of a bound by up to this tolerance, so rounding noise around zero is
    // accepted.
    const double t = EQ_ask_length_tolerance();
    switch (m_cutLevelType) {
    case JA_CUT_LEVEL_PLANAR_types_fixed_depth:
        return CutLevelBelow(GetCommonDepth(), -t) ? 3776530 : 0;
    case JA_CUT_LEVEL_PLANAR_types_user_defined:
        if (CutLevelBelow(GetCommonDepth(), -t))
            return 3776530;
        if (CutLevelBelow(GetMinimumDepth(), -t))
            return 3776532;
        // The minimum supplies the bound, so it is tested for null first. With t = 0.001 and a
        // minimum of 6, the bound is 5.999: a common depth of 5 gives 3776531, while 5.9995
        // passes.
        if (GetMinimumDepth() && CutLevelBelow(GetCommonDepth(), GetMinimumDepth()->GetValue() - t))
            return 3776531;
        if (CutLevelBelow(GetDistFromTop(), -t))
            return 3776533;
        if (CutLevelBelow(GetDistFromFloor(), -t))
            return 3776534;
        return 0;
    default:
        return 0;
    }
}

} // namespace VORN::CamBuilder
