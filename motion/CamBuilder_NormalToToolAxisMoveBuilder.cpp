#include "motion/CamBuilder_NormalToToolAxisMoveBuilder.hpp"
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
constexpr int kNormalMoveKind = 112;
enum NormalMoveItem : int {
    kNmDistance = 6101,
    kNmVector = 6104,
    kNmAngle = 6107,
    kNmPoint = 7009,
    kNmType = 7014,
};
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void NormalToToolAxisMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void NormalToToolAxisMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kNormalMoveKind);
#endif
    SetRoundPointBuilder(RoundPointBuilderFactory::Create(move));
    Cam::MoveData* data = manualmove::DataOf(move);
    if (!move) {
        merrow::glue::StoreValue(this, m_moveType, 0);
        SetPoint(NULL_TAG);
        SetAngle(0);
        SetDistance(0);
    } else if (data) {
        SetMoveType(static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(data->ask_int(kNmType)));
        SetPoint(data->ask_tag_value(kNmPoint));
        SetAngle(data->GetDouble(kNmAngle));
        SetDistance(data->GetLength(kNmDistance));
    }
#if MERROW_OLDER_BUILD
    // The older release holds the vector's tag.
    if (!move)
        SetVector(NULL_TAG);
    else if (data)
        SetVector(data->ask_tag_value(kNmVector));
#else
    OM::SetReferencedObject(this, m_vectorBuilderAttId, SmartVectorCompBuilderFactory::Create(data, kNmVector));
#endif
}

JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation NormalToToolAxisMoveBuilder::GetMoveType()
{
    return static_cast<JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation>(m_moveType == 1 ? 1 : 0);
}

void NormalToToolAxisMoveBuilder::SetMoveType(JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation type)
{
    if (type == 0 || type == 1)
        merrow::glue::StoreValue(this, m_moveType, type);
}

#if !MERROW_OLDER_BUILD
SmartVectorCompBuilder* NormalToToolAxisMoveBuilder::GetVectorBuilder() const { return m_vectorBuilder.get(); }

void NormalToToolAxisMoveBuilder::SetVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_vectorBuilderAttId, builder);
}

tag_t NormalToToolAxisMoveBuilder::GetVector() const { return manualmove::VectorOf(GetVectorBuilder()); }

void NormalToToolAxisMoveBuilder::SetVector(tag_t vector) { manualmove::SetVectorOf(GetVectorBuilder(), vector); }
#endif

RoundPointBuilder* NormalToToolAxisMoveBuilder::GetRoundPointBuilder() const { return m_roundPointBuilder.get(); }

void NormalToToolAxisMoveBuilder::SetRoundPointBuilder(RoundPointBuilder* builder)
{
    OM::SetReferencedObject(this, m_roundPointBuilderAttId, builder);
}

char* NormalToToolAxisMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.NormalToToolAxisMoveBuilder");
}

int NormalToToolAxisMoveBuilder::validate_nothrow()
{
    if (manualmove::IsZero(GetDistance()))
        return 3775904;
    if (GetMoveType() == 1) {
        if (GetPoint() == NULL_TAG)
            return 3775903;
    } else if (GetVector() == NULL_TAG) {
        return 3775905;
    }
    return MoveBuilder::validate_nothrow();
}

tag_t NormalToToolAxisMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    if (Cam::ManualMove* made = MakeMoveIfNone(kNormalMoveKind, true)) {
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
        data->set_int(kNmType, GetMoveType());
        if (GetMoveType() == 1) {
            data->RemoveValue(kNmVector);
            data->set_tag_value(kNmPoint, GetPoint());
        } else {
#if MERROW_OLDER_BUILD
            data->set_tag_value(kNmVector, GetVector());
#else
            CommitIfAny(GetVectorBuilder());
#endif
            data->RemoveValue(kNmPoint);
        }
        data->SetDouble(kNmAngle, GetAngle());
        data->SetLength(kNmDistance, GetDistance());
    }
    if (RoundPointBuilder* round = GetRoundPointBuilder())
        round->CommitTo();
    return param->ask_tag();
}

Cam::INCMove* NormalToToolAxisMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<NormalToToolAxisMoveBuilder*>(this);
    RoundPointBuilder* round = GetRoundPointBuilder();
    return Cam::ManualMoveProcFactory::MakeMovePerpToToolAxis(
        self->GetMoveType(), GetVector(), GetPoint(), GetAngle() * manualmove::kDegreesToRadians, GetDistance(),
        round ? round->GetRounding() : 0, round ? round->GetDecimals() : 0, self->GetMotionType(), nullptr);
}

#if !MERROW_OLDER_BUILD
void NormalToToolAxisMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    manualmove::AppendCustomItems(items, 3);
    GetCustomParameterItems(items);
}

void NormalToToolAxisMoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        MoveBuilder::cascade_destroy();
    });
}
#endif

} // namespace VORN::CamBuilder
