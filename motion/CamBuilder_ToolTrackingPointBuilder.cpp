#include "motion/CamBuilder_ToolTrackingPointBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_TrackPointData.hpp"
#include "trevalt/move_proc.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTrackingPointMoveKind = 902;
} // namespace

#if MERROW_OLDER_BUILD
// The older release's moves are not customizable.
void ToolTrackingPointBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
#else
void ToolTrackingPointBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    InitCreateWithCustomization(move, operation, kTrackingPointMoveKind);
#endif
    int index = -1;
    double deltas[3] = {0, 0, 0};
    manualmove::TrackPointData values;
    bool turnTool = false;
    if (move) {
        Cam::MoveData* data = manualmove::DataOf(move);
        if (!data)
            return;
        index = data->ask_int(manualmove::kTrackPointIndexItem);
        // The commit writes the deltas in every case, so an existing move keeps its own.
        for (int k = 0; k < 3; ++k)
            deltas[k] = data->GetLength(manualmove::kTrackPointDeltaItems[k]);
        values = manualmove::ReadTrackPointData(data);
        turnTool = data->ask_logical(manualmove::kTrackPointTurnToolItem);
    }
    SetTrackingPointIndex(index);
    SetXDelta(deltas[0]);
    SetYDelta(deltas[1]);
    SetZDelta(deltas[2]);
    manualmove::StoreTrackPointData(*this, values);
    SetTurnTool(turnTool);
}

#if MERROW_OLDER_BUILD
char* ToolTrackingPointBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolTrackingPointBuilder"); }
#endif

int ToolTrackingPointBuilder::validate_nothrow() { return GetTrackingPointIndex() < 0 ? 3775903 : 0; }

tag_t ToolTrackingPointBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MakeMoveIfNone(kTrackingPointMoveKind, true);
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_int(manualmove::kTrackPointIndexItem, GetTrackingPointIndex());
        const double deltas[3] = {GetXDelta(), GetYDelta(), GetZDelta()};
        manualmove::WriteDeltas(data, deltas);
        const manualmove::TrackPointData values = manualmove::TrackPointDataOfBuilder(*this);
        manualmove::WriteOffsets(data, values);
        manualmove::WriteAdjustRegister(data, values);
        data->set_logical(manualmove::kTrackPointTurnToolItem, IsTurnTool());
    }
    return param->ask_tag();
}

Cam::INCMove* ToolTrackingPointBuilder::InitProcessor() const
{
    return Cam::ManualMoveProcFactory::MakeTrackPointChange(
        GetTrackingPointIndex(), {GetXDelta(), GetYDelta(), GetZDelta()}, {GetXOffset(), GetYOffset(), GetZOffset()},
        GetAdjustRegister(), IsTurnTool(), GetXoffsetToggleStatus(), GetYoffsetToggleStatus(),
        GetZoffsetToggleStatus(), GetAdjustRegisterToggleStatus());
}

#if !MERROW_OLDER_BUILD
void ToolTrackingPointBuilder::GetCustomItems(std::vector<int>& items)
{
    items.push_back(manualmove::kCustomItems[0]); // 4293
    items.push_back(manualmove::kCustomItems[2]); // 4294
    GetCustomParameterItems(items);
}
#endif

} // namespace VORN::CamBuilder
