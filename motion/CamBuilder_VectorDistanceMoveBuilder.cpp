#include "motion/CamBuilder_VectorDistanceMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_RoundPointBuilder.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kVectorDistanceKind = 110;
enum VectorDistanceItem : int { kVdDistance = 6101, kVdVector = 6104, kVdPoint = 7009, kVdEnd = 7014 };
} // namespace

void VectorDistanceMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kVectorDistanceKind);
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
    OM::SetReferencedObject(this, m_vectorBuilderAttId, SmartVectorCompBuilderFactory::Create(data, kVdVector));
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

SmartVectorCompBuilder* VectorDistanceMoveBuilder::GetVectorBuilder() const { return m_vectorBuilder.get(); }

void VectorDistanceMoveBuilder::SetVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_vectorBuilderAttId, builder);
}

tag_t VectorDistanceMoveBuilder::GetVector() const { return manualmove::VectorOf(GetVectorBuilder()); }

void VectorDistanceMoveBuilder::SetVector(tag_t vector) { manualmove::SetVectorOf(GetVectorBuilder(), vector); }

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
    return 0;
}

tag_t VectorDistanceMoveBuilder::commit()
{
    if (!CanSkipValidationOnCommit())
        validate();
    Cam::ManualMove* made = GetParamObject() ? nullptr
                                             : manualmove::MakeMove(kVectorDistanceKind, GetParameterMaps(),
                                                                    GetNumParameters());
    if (made) {
        SetParamObject(made);
        if (RoundPointBuilder* round = GetRoundPointBuilder())
            round->SetParamObject(made);
        if (SmartVectorCompBuilder* vector = GetVectorBuilder())
            vector->SetParamObject(made->GetManualMoveData());
    }
    MoveBuilder::commit();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_int(kVdEnd, GetMoveEnd());
        if (SmartVectorCompBuilder* vector = GetVectorBuilder())
            vector->CommitTo();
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

} // namespace VORN::CamBuilder
