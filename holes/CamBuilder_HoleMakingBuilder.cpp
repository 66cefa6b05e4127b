/*
 * Moves the hole-making settings of one operation between its PARAM and the builder's attributes.
 * InitCreate reads the items into plain members and owned sub-builders, validate_nothrow checks
 * the two feed rates and the cut parameters, and CommitImpl writes the values back under the same
 * items. The feed rates are the exception: they travel through the host's globals instead of the
 * PARAM. ResetData runs InitCreate again, so that method has to work on a new builder and on a
 * filled one.
 */
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "hambry/globap.hpp"
#include "holes/CamBuilder_HelicalCommon.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "wendal/eq.hpp"

#include <iterator>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace HoleMakingBuilderLocal {
// The scalar items among these are read in InitCreate and written in CommitImpl under the same
// constant; the others are handed to the factories of the sub-builders that hold them.
constexpr int kClrVertItem = 259;
constexpr int kClrDistItem = 5202;
constexpr int kAllowOversizeItem = 1822;
constexpr int kOversizePercItem = 1823;
constexpr int kControlPointItem = 5216;
constexpr int kRaptoToggleItem = 5223;
constexpr int kRaptoOffsetItem = 5224;
constexpr int kUserToolPathItem = 5228;
constexpr int kCheckFluteItem = 5220;
constexpr int kCheckToolItem = 5221;
constexpr int kUseQueryItem = 5230;
constexpr int kModelDepthItem = 5219;
constexpr int kBlindStockItem = 852;
constexpr int kThruClearItem = 851;
constexpr int kHoleToolAxisItem = 280;
constexpr int kToolAxisVectorItem = 1202;

// Item 280 by tool-axis type.
constexpr int kToolAxisValues[] = {0, 1, 29};

// The inheritable double on the item made, or the one there read again.
void MakeOrRefresh(OM::Object* owner, const OM::AttributeId& att, InheritableDoubleBuilder* existing, PARAM* param,
                   int item)
{
    // A second InitCreate, from ResetData, takes this branch: the object stays the same, so
    // pointers the getters gave out still refer to the builder in use.
    if (existing)
        existing->UpdateData();
    else
        OM::SetReferencedObject(owner, att, InheritableDoubleBuilderFactory::Create(param, item));
}
} // namespace HoleMakingBuilderLocal

void HoleMakingBuilder::InitCreate(PARAM* param)
{
    using namespace HoleMakingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "HoleMakingBuilder class received no PARAM object.");
    // Made before the base initialises, so the base already finds cut parameters in place; those
    // present at a reset are kept.
    if (!GetCutParameters())
        SetCutParameters(CutParametersFactory::Create(param));
    OperationBuilder::InitCreate(param);

    MakeOrRefresh(this, m_clrVertBuilderAttId, GetClrVertBuilder(), param, kClrVertItem);
    MakeOrRefresh(this, m_clrDistBuilderAttId, GetClrDistBuilder(), param, kClrDistItem);
    SetAllowOversizeTool(param->ask_logical(kAllowOversizeItem));
    MakeOrRefresh(this, m_oversizeToolPercBuilderAttId, GetOversizeToolPercBuilder(), param, kOversizePercItem);
    // The raw item goes in without the setter's folding to 0 or 1. An item holding 5 stays 5 here
    // and is written back as 5, while GetControlPointType reports 0.
    merrow::glue::StoreValue(this, m_controlPointType, param->ask_int(kControlPointItem));
    SetRaptoOffsetToggle(param->ask_int(kRaptoToggleItem));
    MakeOrRefresh(this, m_raptoOffsetBuilderAttId, GetRaptoOffsetBuilder(), param, kRaptoOffsetItem);
    SetUseUserDefinedToolPath(param->ask_logical(kUserToolPathItem));
    SetCheckFluteLength(param->ask_logical(kCheckFluteItem));
    SetCheckToolLength(param->ask_logical(kCheckToolItem));
    SetUseQuery(param->ask_logical(kUseQueryItem));
    merrow::glue::StoreValue(this, m_modelDepthType, param->ask_int(kModelDepthItem));
    MakeOrRefresh(this, m_blindHoleStockBuilderAttId, GetBlindHoleStockBuilder(), param, kBlindStockItem);
    MakeOrRefresh(this, m_thruClearBuilderAttId, GetThruClearBuilder(), param, kThruClearItem);

    // Taken from the globals, so a reset picks up rates that another hole-making operation has
    // committed meanwhile.
    SetEngageFeed(globap.engageFeed);
    SetRapidFeed(globap.rapidFeed);
    if (!GetFeedsBuilder())
        SetFeedsBuilder(FeedsBuilderFactory::Create(param));

    // Inverse of kToolAxisValues: 1 gives type 1 and 29 gives type 2. Other values fall to type 0,
    // which CommitImpl writes as 0.
    switch (param->ask_int(kHoleToolAxisItem)) {
    case 1: SetToolAxisType(1); break;
    case 29: SetToolAxisType(2); break;
    default: SetToolAxisType(0); break;
    }
    if (!GetToolAxisVectorBuilder())
        OM::SetReferencedObject(this, m_toolAxisVectorBuilderAttId,
                                SmartVectorCompBuilderFactory::Create(param, kToolAxisVectorItem));
    CutParamsInit();
}

JA_HOLE_MAKING_BUILDER_control_point_types HoleMakingBuilder::GetControlPointType() const
{
    return static_cast<JA_HOLE_MAKING_BUILDER_control_point_types>(m_controlPointType == 1 ? 1 : 0);
}

void HoleMakingBuilder::SetControlPointType(JA_HOLE_MAKING_BUILDER_control_point_types type)
{
    merrow::glue::StoreValue(this, m_controlPointType, type == 1 ? 1 : 0);
}

JA_HOLE_MAKING_BUILDER_model_depth_types HoleMakingBuilder::GetModelDepthType() const
{
    return static_cast<JA_HOLE_MAKING_BUILDER_model_depth_types>(m_modelDepthType == 1 ? 1 : 0);
}

void HoleMakingBuilder::SetModelDepthType(JA_HOLE_MAKING_BUILDER_model_depth_types type)
{
    merrow::glue::StoreValue(this, m_modelDepthType, type == 1 ? 1 : 0);
}

tag_t HoleMakingBuilder::GetToolAxisVector() const
{
    SmartVectorCompBuilder* vector = GetToolAxisVectorBuilder();
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

void HoleMakingBuilder::SetToolAxisVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = GetToolAxisVectorBuilder())
        builder->SetObjectTag(vector);
}

// Returns the first failing code, or 0 when all passes, so the order decides which of several
// problems is reported: base, missing PARAM, engage rate, rapid rate, cut parameters.
int HoleMakingBuilder::validate_nothrow()
{
    if (int code = OperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The feed limits are minus the length tolerance rather than zero, so a rate that rounding has
    // pushed a hair below zero is still accepted.
    const double tolerance = EQ_ask_length_tolerance();
    if (merrow::bounds::Below(m_engageFeedRate, -tolerance))
        return 3775110;
    if (merrow::bounds::Below(m_rapidFeedRate, -tolerance))
        return 3775111;
    return CutParamsValidateNoThrow();
}

tag_t HoleMakingBuilder::CommitImpl()
{
    using namespace HoleMakingBuilderLocal;
    // The feeds and the class's own items go first: what the base would refuse is raised before them.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    // With no PARAM there are no items to write, so the base alone commits and its tag is
    // returned.
    if (!param)
        return OperationBuilder::CommitImpl();
    auto commitOwned = [this](CamBaseBuilder* builder) { helical::CommitOwned(this, builder); };
    commitOwned(GetFeedsBuilder());
    OperationBuilder::CommitImpl();
    commitOwned(GetClrVertBuilder());
    commitOwned(GetClrDistBuilder());
    param->set_logical(kAllowOversizeItem, m_allowOversizeTool);
    commitOwned(GetOversizeToolPercBuilder());
    param->set_int(kControlPointItem, m_controlPointType);
    param->set_int(kRaptoToggleItem, m_raptoOffsetToggle);
    commitOwned(GetRaptoOffsetBuilder());
    param->set_logical(kUserToolPathItem, m_useUserDefinedToolPath);
    param->set_logical(kCheckFluteItem, m_checkFluteLength);
    param->set_logical(kCheckToolItem, m_checkToolLength);
    param->set_logical(kUseQueryItem, m_useQuery);
    param->set_int(kModelDepthItem, m_modelDepthType);
    commitOwned(GetBlindHoleStockBuilder());
    commitOwned(GetThruClearBuilder());
    // From here the rates are shared: after a commit with an engage feed of 250, the next
    // InitCreate of a hole-making builder starts at 250.
    globap.engageFeed = m_engageFeedRate;
    globap.rapidFeed = m_rapidFeedRate;
    // SetToolAxisType takes any int, so the index is checked before the table is read: type 2
    // gives 29, while 3 or -1 gives 0.
    const int axis = m_toolAxisType >= 0 && m_toolAxisType < static_cast<int>(std::size(kToolAxisValues))
                         ? kToolAxisValues[m_toolAxisType]
                         : 0;
    // Written only on a difference, so committing an unchanged axis leaves the item alone.
    if (axis != param->ask_int(kHoleToolAxisItem))
        param->set_int(kHoleToolAxisItem, axis);
    commitOwned(GetToolAxisVectorBuilder());
    CutParamsCommit();
    // The tag is the PARAM's, not this builder's.
    return param->ask_object_tag();
}

char* HoleMakingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.HoleMakingBuilder"); }

InheritableDoubleBuilder* HoleMakingBuilder::GetClrVertBuilder() const { return m_clrVertBuilder.get(); }
InheritableDoubleBuilder* HoleMakingBuilder::GetClrDistBuilder() const { return m_clrDistBuilder.get(); }
InheritableDoubleBuilder* HoleMakingBuilder::GetOversizeToolPercBuilder() const
{
    return m_oversizeToolPercBuilder.get();
}
InheritableDoubleBuilder* HoleMakingBuilder::GetRaptoOffsetBuilder() const { return m_raptoOffsetBuilder.get(); }
InheritableDoubleBuilder* HoleMakingBuilder::GetBlindHoleStockBuilder() const { return m_blindHoleStockBuilder.get(); }
InheritableDoubleBuilder* HoleMakingBuilder::GetThruClearBuilder() const { return m_thruClearBuilder.get(); }
SmartVectorCompBuilder* HoleMakingBuilder::GetToolAxisVectorBuilder() const { return m_toolAxisVectorBuilder.get(); }

// Overwrites the plain members with the PARAM's items and the globals' feeds; without a PARAM it
// raises 3775002, as creation does.
void HoleMakingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
