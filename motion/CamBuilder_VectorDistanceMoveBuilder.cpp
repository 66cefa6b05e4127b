#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kVectorDistanceKind = 110;
enum VectorDistanceItem : int { kVdDistance = 6101, kVdVector = 6104, kVdPoint = 7009, kVdEnd = 7014 };
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void VectorDistanceMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void VectorDistanceMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kVectorDistanceKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    Cam::MoveData* data = manualmove::DataOf(move);
    if (!move) {
        SetDistance(0);
        merrow::glue::StoreValue(this, m_moveEnd, 0);
        SetEndPoint(NULL_TAG);
    } else if (data) {
        SetDistance(data->GetLength(kVdDistance));
        SetMoveEnd(static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(data->ask_int(kVdEnd)));
        SetEndPoint(data->ask_tag_value(kVdPoint));
    }
#if MERROW_OLDER_BUILD
    // The older release holds the vector's tag.
    if (!move)
        SetVector(NULL_TAG);
    else if (data)
        SetVector(data->ask_tag_value(kVdVector));
#else
    OM::SetReferencedObject(this, m_vectorBuilderAttId, SmartVectorCompBuilderFactory::Create(data, kVdVector));
#endif
}

JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type VectorDistanceMoveBuilder::GetMoveEnd()
{
    return static_cast<JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type>(m_moveEnd == 1 ? 1 : 0);
}

void VectorDistanceMoveBuilder::SetMoveEnd(JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type end)
{
    if (end == 0 || end == 1)
        merrow::glue::StoreValue(this, m_moveEnd, end);
}

#if !MERROW_OLDER_BUILD
SmartVectorCompBuilder* VectorDistanceMoveBuilder::GetVectorBuilder() const { return m_vectorBuilder.get(); }

void VectorDistanceMoveBuilder::SetVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_vectorBuilderAttId, builder);
}

tag_t VectorDistanceMoveBuilder::GetVector() const { return manualmove::VectorOf(GetVectorBuilder()); }

void VectorDistanceMoveBuilder::SetVector(tag_t vector) { manualmove::SetVectorOf(GetVectorBuilder(), vector); }
#endif

RoundPointBuilder* VectorDistanceMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void VectorDistanceMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* VectorDistanceMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.VectorDistanceMoveBuilder"); }

int VectorDistanceMoveBuilder::validate_nothrow()
{
    if (GetMoveEnd() == 1) {
        if (GetEndPoint() == NULL_TAG)
            return 3775903;
    } else if (manualmove::IsZero(GetDistance())) {
        return 3775904;
    }
    if (GetVector() == NULL_TAG)
        return 3775905;
    return MoveBuilder::validate_nothrow();
}

tag_t VectorDistanceMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (Cam::ManualMove* made = MakeMoveIfNone(kVectorDistanceKind, true)) {
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
#if !MERROW_OLDER_BUILD
        if (SmartVectorCompBuilder* vector = GetVectorBuilder())
            vector->SetParamObject(made->GetManualMoveData());
#endif
    }
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_int(kVdEnd, GetMoveEnd());
#if MERROW_OLDER_BUILD
        data->set_tag_value(kVdVector, GetVector());
#else
        CommitIfAny(GetVectorBuilder());
#endif
        if (GetMoveEnd() == 1) {
            data->set_tag_value(kVdPoint, GetEndPoint());
            data->RemoveValue(kVdDistance);
        } else {
            data->SetLength(kVdDistance, GetDistance());
            data->RemoveValue(kVdPoint);
        }
    }
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* VectorDistanceMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<VectorDistanceMoveBuilder*>(this);
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeMoveAlongVector(self->GetMoveEnd(), GetVector(), GetEndPoint(), GetDistance(),
                                                           round ? round->GetRounding() : 0,
                                                           round ? round->GetDecimals() : 0, self->GetMotionType(),
                                                           nullptr);
}

#if !MERROW_OLDER_BUILD
void VectorDistanceMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}

void VectorDistanceMoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        MoveBuilder::cascade_destroy();
    });
}
#endif

} // namespace VORN::CamBuilder
