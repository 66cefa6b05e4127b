/*
 * Carries what the follow moves share between the move's data and builder attributes: the start
 * point, its tool axis and the two extensions. A subclass calls InitCreate with its own kind,
 * which makes a move when none is given and then fills the attributes. The subclasses' commits and
 * checks call the ones here and add their own items. Extension lengths are worked out on each
 * call, not stored, so a percent value follows the tool the operation has at that time.
 */
#include "motion/CamBuilder_FollowGeometryMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/part.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/processor_data.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kFollowStartPoint = 7009;
constexpr int kFollowStartToolAxis = 6104;
constexpr int kFollowStartExtension = 7353;
constexpr int kFollowEndExtension = 7354;
} // namespace

void FollowGeometryMoveBuilder::InitCreate(PARAM* move, PARAM* operation, int kind)
{
    // Stays false for a move passed in, and also when the factory returns none.
    bool made = false;
    if (!move) {
        // The move is made at once, customized when the operation has maps for the kind.
        Cam::CustomParameterMaps* maps = Cam::GetCustomParameterMaps(operation, kind);
        move = maps ? Cam::ManualMoveFactory::CreateWithCustomization(CONTEXT_ask_work_part(), kind, maps)
                    : Cam::ManualMoveFactory::Create(CONTEXT_ask_work_part(), kind);
        made = move != nullptr;
    }
    SetParamObject(move);
    // Only a move made here may be destroyed with the builder; one that was passed in has to
    // outlive it. The same flag is what needs_defaults reports.
    if (made)
        SetBuilderCanDestroyParamObject(true);
    // The cast gives null for an object that is not an OPR, and extensions in percent then come
    // out as 0.
    SetOperation(dynamic_cast<OPR*>(operation));
    InitCreateWithCustomization(move, operation, kind);
    Cam::MoveData* data = manualmove::DataOf(move);
    if (!data)
        return;
    SetStartPoint(data->ask_tag_value(kFollowStartPoint));
    SetStartToolAxisBuilder(SmartVectorCompBuilderFactory::Create(data, kFollowStartToolAxis));
    SetStartExtensionBuilder(InheritableToolDepBuilderFactory::Create(data, kFollowStartExtension));
    SetEndExtensionBuilder(InheritableToolDepBuilderFactory::Create(data, kFollowEndExtension));
}

SmartVectorCompBuilder* FollowGeometryMoveBuilder::GetStartToolAxisBuilder() const
{
    return m_startToolAxisBuilder.get();
}

void FollowGeometryMoveBuilder::SetStartToolAxisBuilder(SmartVectorCompBuilder* builder)
{
    // The three sub-builder setters all go through the retired list, so a replaced sub-builder
    // lives on until cascade_destroy.
    m_retired.Replace(this, m_startToolAxisBuilderAttId, builder);
}

tag_t FollowGeometryMoveBuilder::GetStartToolAxis() const { return manualmove::VectorOf(GetStartToolAxisBuilder()); }

void FollowGeometryMoveBuilder::SetStartToolAxis(tag_t axis)
{
    manualmove::SetVectorOf(GetStartToolAxisBuilder(), axis);
}

InheritableToolDepBuilder* FollowGeometryMoveBuilder::GetStartExtensionBuilder() const
{
    return m_startExtensionBuilder.get();
}

void FollowGeometryMoveBuilder::SetStartExtensionBuilder(InheritableToolDepBuilder* builder)
{
    m_retired.Replace(this, m_startExtensionBuilderAttId, builder);
}

InheritableToolDepBuilder* FollowGeometryMoveBuilder::GetEndExtensionBuilder() const
{
    return m_endExtensionBuilder.get();
}

void FollowGeometryMoveBuilder::SetEndExtensionBuilder(InheritableToolDepBuilder* builder)
{
    m_retired.Replace(this, m_endExtensionBuilderAttId, builder);
}

double FollowGeometryMoveBuilder::GetStartExtensionDistance() const
{
    return GetExtensionDistance(GetStartExtensionBuilder());
}

double FollowGeometryMoveBuilder::GetEndExtensionDistance() const
{
    return GetExtensionDistance(GetEndExtensionBuilder());
}

// A plain value is returned as it is, without needing an operation. A percent value is taken of
// the tool diameter: 50 with a diameter of 12 gives 50 * 12 * 0.01 = 6. No builder gives 0, and so
// does a percent value without an operation or a tool.
double FollowGeometryMoveBuilder::GetExtensionDistance(InheritableToolDepBuilder* builder) const
{
    if (!builder)
        return 0.0;
    const double value = builder->GetValue();
    if (builder->GetIntent() != JA_CAM_TYPEDEFS_param_value_intent_percent_tool)
        return value;
    OPR* operation = GetOperation();
    if (!operation)
        return 0.0;
    Cam::ProcessorData processor(operation, nullptr, true);
    const Cam::ToolRecord* tool = processor.GetTool();
    return value * (tool ? tool->diameter : 0.0) * 0.01;
}

int FollowGeometryMoveBuilder::validate_nothrow()
{
    if (GetStartPoint() == NULL_TAG)
        return 3775930;
    if (GetStartToolAxis() == NULL_TAG)
        return 3775932;
    // Tests the resolved lengths, not the raw values: -50 percent of a diameter of 12 is -6 and is
    // refused, while 0 passes.
    if (GetStartExtensionDistance() < 0 || GetEndExtensionDistance() < 0)
        return 3775934;
    return 0;
}

tag_t FollowGeometryMoveBuilder::CommitImpl()
{
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // For an object that is not a manual move the cast gives null and no items are written, but
    // the tag is still returned.
    CommitManualMove(dynamic_cast<Cam::ManualMove*>(param));
    return param->ask_tag();
}

void FollowGeometryMoveBuilder::CommitManualMove(Cam::ManualMove* move) const
{
    Cam::MoveData* data = move ? move->GetManualMoveData() : nullptr;
    if (!data)
        return;
    data->set_tag_value(kFollowStartPoint, GetStartPoint());
    // Each sub-builder was created on its own item of the move's data and writes itself back
    // there. An absent one is skipped, which leaves its item as it was.
    if (SmartVectorCompBuilder* axis = GetStartToolAxisBuilder())
        axis->CommitTo();
    if (InheritableToolDepBuilder* start = GetStartExtensionBuilder())
        start->CommitTo();
    if (InheritableToolDepBuilder* end = GetEndExtensionBuilder())
        end->CommitTo();
}

void FollowGeometryMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}

void FollowGeometryMoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The list is private to this class, so the base's teardown cannot reach it; it has to be
        // emptied here.
        m_retired.DestroyAll();
        MoveBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
