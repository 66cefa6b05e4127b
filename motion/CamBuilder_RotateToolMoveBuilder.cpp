/*
 * Builds a move that turns the tool to an angle and carries tracking-point data along. InitCreate
 * fills the builder from an existing move, or for a new one from a search back through the
 * operation's list and then from the tool. Setters may change the values until CommitImpl writes
 * them to the move's data, while InitProcessor passes the builder's current values on without
 * writing anything.
 */
#include "motion/CamBuilder_RotateToolMoveBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/subop_list.hpp"
#include "dostrel/memory.hpp"
#include "hambry/cmem.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_TrackPointData.hpp"
#include "trevalt/move_proc.hpp"

#include <memory>

namespace VORN::CamBuilder {

namespace {
constexpr int kRotateToolMoveKind = 903;
// The kind the backward search looks for, not the kind this builder makes.
constexpr int kRotateToolTrackingMoveKind = 902;
constexpr int kRotateToolMoveKindItem = 6100;
constexpr int kRotateToolAngle = 7049;
constexpr int kRotateToolTrackingPoints = 1060;
constexpr const char* kRotateToolPoolName = "Private Pool for Tool Tracking Point ";

bool RotateToolReadsTrackingPoints(int toolType)
{
    // Tools of any other type count as having no tracking points, so a new move falls back to
    // empty data.
    return toolType == 3 || toolType == 4 || toolType == 5 || toolType == 9 || toolType == 11;
}

// Lets a unique_ptr release the list with SM_free on every way out of the search.
struct RotateToolSmFree {
    void operator()(Cam::Subop** subops) const { SM_free(subops); }
};
struct RotateToolPoolDelete {
    void operator()(CMEM_pool_s* pool) const { CMEM_private_delete_pool(pool); }
};
} // namespace

void RotateToolMoveBuilder::InitCreate(PARAM* move, PARAM* operation, PARAM* index)
{
    MoveBuilder::InitCreate(move);
    // Set before any search, which reads it back through GetIndex; an object that is no Subop
    // becomes null, and the search then gives -1.
    SetIndex(dynamic_cast<Cam::Subop*>(index));
    if (!move) {
        const int found = GetActiveTrackPointData(operation, nullptr);
        SetOrientAngle(0);
        SetXDelta(0);
        SetYDelta(0);
        SetZDelta(0);
        // Stored before the tool is read, because a successful read replaces the -1 with index 0.
        // If the tool gives nothing either, the index stays -1 and the tracking-point data is
        // cleared.
        SetTrackingPointIndex(found);
        if (found == -1 && ReadToolTrackingPoints(operation) == 0)
            manualmove::StoreTrackPointData(*this, {});
        SetTurnTool(false);
        return;
    }
    Cam::MoveData* data = manualmove::DataOf(move);
    if (!data)
        return;
    // Passing the move makes the search return an index only; the offsets and adjust register come
    // from the move's own data below.
    const int found = GetActiveTrackPointData(operation, move);
    SetTrackingPointIndex(found != -1 ? found : data->ask_int(manualmove::kTrackPointIndexItem));
    SetOrientAngle(data->GetDouble(kRotateToolAngle));
    // The commit writes the deltas in every case, so an existing move keeps its own.
    SetXDelta(data->GetLength(manualmove::kTrackPointDeltaItems[0]));
    SetYDelta(data->GetLength(manualmove::kTrackPointDeltaItems[1]));
    SetZDelta(data->GetLength(manualmove::kTrackPointDeltaItems[2]));
    manualmove::StoreTrackPointData(*this, manualmove::ReadTrackPointData(data));
    SetTurnTool(data->ask_logical(manualmove::kTrackPointTurnToolItem));
}

int RotateToolMoveBuilder::GetActiveTrackPointData(PARAM* operation, PARAM* move)
{
    Cam::Subop* index = GetIndex();
    if (!operation || !index)
        return -1;
    Cam::Subop** array = nullptr;
    const int count = OPR_ask_subops(operation, &array);
    const std::unique_ptr<Cam::Subop*, RotateToolSmFree> owned(array);
    // With 5 entries and the index at position 2 the search starts at 2; if the index is not in
    // the list it starts at 4. An empty list gives -1, and the loop below never runs.
    int last = count - 1;
    for (int i = 0; i < count; ++i)
        if (array[i] == index) {
            last = i;
            break;
        }
    // Walks backwards from the start position itself, so the nearest match wins.
    for (int i = last; i >= 0; --i) {
        Cam::MoveData* data = manualmove::DataOf(array[i]);
        // A tracking-point move that stores no index is passed over, and the search goes on to
        // earlier entries.
        if (!data || data->ask_int(kRotateToolMoveKindItem) != kRotateToolTrackingMoveKind ||
            !data->has_value(manualmove::kTrackPointIndexItem))
            continue;
        if (!move)
            manualmove::StoreTrackPointData(*this, manualmove::ReadTrackPointData(data));
        return data->ask_int(manualmove::kTrackPointIndexItem);
    }
    return -1;
}

int RotateToolMoveBuilder::ReadToolTrackingPoints(PARAM* operation)
{
    auto* opr = dynamic_cast<OPR*>(operation);
    CUTTER* tool = opr ? opr->ask_cutter() : nullptr;
    if (!tool || !RotateToolReadsTrackingPoints(CUTTER_ask_type(tool)))
        return 0;
    const int count = tool->ask_tag_array_count(kRotateToolTrackingPoints);
    if (count <= 0)
        return 0;
    // The tag array lives in this pool and goes with it on return, so nothing may keep a pointer
    // into it.
    const std::unique_ptr<CMEM_pool_s, RotateToolPoolDelete> pool(CMEM_private_create_pool(8, kRotateToolPoolName));
    if (!pool)
        return 0;
    auto* points = static_cast<tag_t*>(CMEM_private_alloc_in_pool(pool.get(), count * sizeof(tag_t)));
    tool->ask_tag_array(kRotateToolTrackingPoints, count, points);
    // Only the first entry is used: a tool with 3 points returns 3, yet the builder holds the
    // first one's data and index 0.
    auto* first = dynamic_cast<TRACKPOINT*>(TAG_ask_pointer_of_tag(points[0]));
    if (!first)
        return 0; // a first entry that is no tracking point gives nothing to take
    manualmove::StoreTrackPointData(*this, manualmove::TrackPointDataOf(first));
    SetTrackingPointIndex(0);
    return count;
}

Cam::Subop* RotateToolMoveBuilder::GetIndex() const { return m_index.get(); }

void RotateToolMoveBuilder::SetIndex(Cam::Subop* index) { OM::SetReferencedObject(this, m_indexAttId, index); }

char* RotateToolMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.RotateToolMoveBuilder"); }

tag_t RotateToolMoveBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // Must precede the base commit and the item writes, so that a new builder has a move to write
    // to.
    MakeMoveIfNone(kRotateToolMoveKind, false);
    MoveBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // Without data the item writes are skipped, but the move's tag is still returned.
    if (Cam::MoveData* data = manualmove::DataOf(param)) {
        data->set_int(manualmove::kTrackPointIndexItem, GetTrackingPointIndex());
        data->SetDouble(kRotateToolAngle, GetOrientAngle());
        const double deltas[3] = {GetXDelta(), GetYDelta(), GetZDelta()};
        manualmove::WriteDeltas(data, deltas);
        const manualmove::TrackPointData values = manualmove::TrackPointDataOfBuilder(*this);
        manualmove::WriteAdjustRegister(data, values);
        manualmove::WriteOffsets(data, values);
        data->set_logical(manualmove::kTrackPointTurnToolItem, IsTurnTool());
    }
    return param->ask_tag();
}

Cam::INCMove* RotateToolMoveBuilder::InitProcessor() const
{
    return Cam::ManualMoveProcFactory::MakeMoveRotateTool(
        GetTrackingPointIndex(), GetOrientAngle(), {GetXDelta(), GetYDelta(), GetZDelta()},
        {GetXOffset(), GetYOffset(), GetZOffset()}, GetXoffsetToggleStatus(), GetYoffsetToggleStatus(),
        GetZoffsetToggleStatus(), GetAdjustRegister(), GetAdjustRegisterToggleStatus(), 0, IsTurnTool());
}

} // namespace VORN::CamBuilder
