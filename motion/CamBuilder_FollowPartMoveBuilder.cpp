/*
 * Builds a move that follows the operation's part geometry, and owns the offset engine that yields
 * the section at the start point. The engine is made in InitCreate from the part list, the
 * tolerances and the tool offset, and is not remade when the operation changes later. Two pointers
 * name it: m_engine owns it, while the attribute m_geomOffsetEngine is what callers read.
 * Destroying the builder clears only the attribute, and the destructor deletes the engine. A copy
 * must never share the engine, so post_copy makes a second one from the remembered inputs.
 */
#include "motion/CamBuilder_FollowPartMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/mill_geom.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "trevalt/move_proc.hpp"
#include "trevalt/processor_data.hpp"
#include "zarric/offset_engine.hpp"

#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kFollowPartMoveKind = 822;
constexpr int kFollowPartEndPoint = 7350;
constexpr int kFollowPartDirection = 7355;
constexpr int kFollowPartGeometry = 3000;
constexpr int kFollowPartBodyType = 70;
} // namespace

// Deletes through m_engine because the attribute is already null after cascade_destroy. Without an
// engine the pointer is null and the delete does nothing.
FollowPartMoveBuilder::~FollowPartMoveBuilder() { delete m_engine; }

void FollowPartMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    FollowGeometryMoveBuilder::InitCreate(move, operation, kFollowPartMoveKind);
    // Relies on the base's InitCreate having stored the operation. Without an operation, or with
    // an empty part list, no engine is made and GetOffsetSection returns null.
    if (OPR* opr = GetOperation()) {
        Cam::ProcessorData processor(opr, nullptr, true);
        const std::vector<tag_t>& parts = processor.GetPartList();
        if (!parts.empty()) {
            const Cam::ToolRecord* tool = processor.GetTool();
            // The tolerance is the mean of the inner and outer ones: 0.03 and 0.05 give 0.04.
            // Without a tool the offset is 0.
            MakeEngine(parts, (processor.GetOprIntol() + processor.GetOprOutol()) * 0.5, tool ? tool->offset : 0.0);
            SetGeomOffsetEngine(m_engine);
        }
    }
    Cam::MoveData* data = manualmove::DataOf(GetParamObject());
    if (!data)
        return;
    SetEndPoint(data->ask_tag_value(kFollowPartEndPoint));
    // The setter maps the stored number, so a 7 in the data arrives as 1.
    SetMoveDirection(static_cast<JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types>(
        data->ask_int(kFollowPartDirection)));
}

// Does not free an earlier engine, so it may be called only while m_engine holds none. The inputs
// are remembered for post_copy, which builds a copy's engine from them.
void FollowPartMoveBuilder::MakeEngine(const std::vector<tag_t>& parts, double tolerance, double toolValue)
{
    m_engine = Cam::IGeomOffsetEngine::GeomOffsetEngineFactory(parts, tolerance, toolValue);
    m_engineParts = parts;
    m_engineTolerance = tolerance;
    m_engineToolValue = toolValue;
}

const FollowPartMoveBuilder* FollowPartMoveBuilder::EngineOwner(const Cam::IGeomOffsetEngine* engine) const
{
    // The attribute may name an engine the original no longer holds (an undo brought it back): that one is gone.
    const FollowPartMoveBuilder* original = merrow::glue::CopiedFrom(this);
    return original && original->m_engine == engine ? original : nullptr;
}

void FollowPartMoveBuilder::post_copy()
{
    FollowGeometryMoveBuilder::post_copy();
    Cam::IGeomOffsetEngine* shared = m_geomOffsetEngine;
    if (!shared)
        return;
    // The copied attribute still names the original's engine, which is deleted with the original.
    // It is cleared first, so the copy is left without an engine when the original no longer holds
    // that one.
    m_geomOffsetEngine = nullptr;
    if (const FollowPartMoveBuilder* original = EngineOwner(shared)) {
        MakeEngine(original->m_engineParts, original->m_engineTolerance, original->m_engineToolValue);
        m_geomOffsetEngine = m_engine;
    }
}

int FollowPartMoveBuilder::GetParamMoveDirection(JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types direction) const
{
    // The enum names no values and can hold any int, so the range is checked on the plain number.
    const int value = direction;
    return value == 0 || value == 1 || value == 2 ? value : 1;
}

JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types FollowPartMoveBuilder::GetMoveDirection()
{
    // Maps again on reading, so a value that reached the field without the setter still comes out
    // as 0, 1 or 2.
    return static_cast<JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types>(GetParamMoveDirection(m_moveDirection));
}

void FollowPartMoveBuilder::SetMoveDirection(JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types direction)
{
    merrow::glue::StoreValue(this, m_moveDirection,
                             static_cast<JA_CAM_FOLLOW_PART_MOVE_BUILDER_move_direction_types>(
                                 GetParamMoveDirection(direction)));
}

char* FollowPartMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FollowPartMoveBuilder"); }

bool FollowPartMoveBuilder::HasOperation() const
{
    if (GetOperation())
        return true;
    if (MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "this->GetOperation() != NULL",
                               "FollowPartMoveBuilder::GetOperation not defined.");
    return false;
}

int FollowPartMoveBuilder::validate_nothrow()
{
    if (HasOperation()) {
        std::vector<tag_t> parts;
        // Only the count matters here; the collected list is dropped.
        if (OPR_ask_geometry_objects(GetOperation(), kFollowPartGeometry, kFollowPartBodyType, parts) == 0)
            return 3776601;
    }
    if (GetEndPoint() == NULL_TAG)
        return 3775931;
    return FollowGeometryMoveBuilder::validate_nothrow();
}

tag_t FollowPartMoveBuilder::CommitImpl()
{
    const tag_t tag = FollowGeometryMoveBuilder::CommitImpl();
    CommitManualMove(dynamic_cast<Cam::ManualMove*>(GetParamObject()));
    // From here on the move outlasts the builder. The flag is cleared after the writes, so a
    // commit that raises earlier does not reach this line.
    SetBuilderCanDestroyParamObject(false);
    return tag;
}

void FollowPartMoveBuilder::CommitManualMove(Cam::ManualMove* move)
{
    Cam::MoveData* data = move ? move->GetManualMoveData() : nullptr;
    if (!data)
        return;
    data->set_tag_value(kFollowPartEndPoint, GetEndPoint());
    // Written through the mapping getter, so the data receives only 0, 1 or 2.
    data->set_int(kFollowPartDirection, GetMoveDirection());
}

Cam::INCMove* FollowPartMoveBuilder::InitProcessor() const
{
    auto* self = const_cast<FollowPartMoveBuilder*>(this);
    // Called for its report alone: the result is ignored, and the factory is given the operation
    // pointer even when it is null.
    HasOperation();
    return Cam::ManualMoveProcFactory::MakeFollowPartMove(
        GetOperation(), manualmove::PointOf(GetStartPoint()), manualmove::DirectionOf(GetStartToolAxis()),
        manualmove::PointOf(GetEndPoint()), GetParamMoveDirection(), GetStartExtensionDistance(),
        GetEndExtensionDistance(), self->GetMotionType(), nullptr);
}

RING_header_s* FollowPartMoveBuilder::GetOffsetSection() const
{
    Cam::IGeomOffsetEngine* engine = GetGeomOffsetEngine();
    if (!engine) {
        if (MACH__checking_level > 0)
            ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s\n%s", "this->GetGeomOffsetEngine() != NULL",
                                   "FollowPartMoveBuilder::GetGeomOffsetEngine is not created.");
        return nullptr;
    }
    return engine->GetOffsetSection(manualmove::PointOf(GetStartPoint()), manualmove::DirectionOf(GetStartToolAxis()),
                                    GetParamMoveDirection());
}

void FollowPartMoveBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // Drops the attribute before the base's teardown starts.
        implement_destroy();
        FollowGeometryMoveBuilder::cascade_destroy();
    });
}

void FollowPartMoveBuilder::implement_destroy()
{
    // The engine itself goes with the object, so that an undo that brings the builder back finds it.
    if (m_geomOffsetEngine)
        SetGeomOffsetEngine(nullptr);
}

} // namespace VORN::CamBuilder
