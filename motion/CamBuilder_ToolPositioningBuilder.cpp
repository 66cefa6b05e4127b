/*
 * Finds where a tool can stand for a given point and tool axis, and picks one of the places by its
 * distance to a reference. InitCreate reads the settings from a manual move's data and, if the
 * operation has parts, makes an offset engine, which FindPositions asks later. The builder owns
 * that engine through m_engine, while the attribute m_geomOffsetEngine merely names it; the engine
 * is used when both agree. Commit writes the positioning mode back to the move data.
 */
#include "motion/CamBuilder_ToolPositioningBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "trevalt/processor_data.hpp"
#include "zarric/offset_engine.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {

enum ToolPositioningItem : int { kTpPoint = 7009, kTpPositioning = 7356, kTpToolAxis = 6104 };

// The move data of a manual move; null for any other PARAM.
PARAM* ToolPositioningData(PARAM* param)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning ToolPositioningOf(int value)
{
    // Values outside 0 to 2 fall back to 0: 2 stays 2, while 3 and -1 both become 0.
    return static_cast<JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning>(value >= 0 && value <= 2 ? value : 0);
}

double ToolPositioningDistance(const Math::Point3& a, const Math::Point3& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

} // namespace

// m_engine is the owning pointer; the attribute that names the same engine deletes nothing here.
ToolPositioningBuilder::~ToolPositioningBuilder() { delete m_engine; }

void ToolPositioningBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    init_object(PART_ask_part_of_object_p(move));
    SetParamObject(move);
    SetSkipValidationOnCommit(false);
    PARAM* data = ToolPositioningData(move);
    if (data) {
        SetPoint(data->ask_tag_value(kTpPoint));
        // Stored as read, without the range check: a 5 in the data reads as 0 through
        // GetToolPositioning, yet a commit writes the 5 back unless the mode has been set in
        // between.
        merrow::glue::StoreValue(this, m_eToolPositioning, data->ask_int(kTpPositioning));
    } else if (!move) {
        // Reached just for a null move. A PARAM of another kind has no move data either, but
        // leaves point and mode as they are.
        SetPoint(NULL_TAG);
        SetToolPositioning(ToolPositioningOf(0));
    }
    // Made without move data too, since GetToolAxis and SetToolAxis work through this builder.
    SetToolAxisBuilder(SmartVectorCompBuilderFactory::Create(data, kTpToolAxis));

    auto* opr = dynamic_cast<OPR*>(operation);
    // Without an operation or parts there is no engine: mode 0 can still answer the point itself,
    // modes 1 and 2 find nothing.
    if (!opr)
        return;
    Cam::ProcessorData processor(opr, nullptr, true);
    const std::vector<tag_t>& parts = processor.GetPartList();
    if (parts.empty())
        return;
    const Cam::ToolRecord* tool = processor.GetTool();
    // The engine works with the mean of the two tolerances: 0.02 and 0.04 give 0.03. Without a
    // tool the offset is 0.
    MakeEngine(parts, (processor.GetOprIntol() + processor.GetOprOutol()) * 0.5, tool ? tool->offset : 0.0);
    SetGeomOffsetEngine(m_engine);
}

void ToolPositioningBuilder::MakeEngine(const std::vector<tag_t>& parts, double tolerance, double toolValue)
{
    m_engine = Cam::IGeomOffsetEngine::GeomOffsetEngineFactory(parts, tolerance, toolValue);
    // The inputs are kept beside the engine so that post_copy can make an equal one for a copy.
    m_engineParts = parts;
    m_engineTolerance = tolerance;
    m_engineToolValue = toolValue;
}

const ToolPositioningBuilder* ToolPositioningBuilder::EngineOwner(const Cam::IGeomOffsetEngine* engine) const
{
    // The attribute may name an engine the original no longer holds (an undo brought it back): that one is gone.
    const ToolPositioningBuilder* original = merrow::glue::CopiedFrom(this);
    // Compares the pointers without touching the engine, so a pointer to a deleted one does no
    // harm here.
    return original && original->m_engine == engine ? original : nullptr;
}

void ToolPositioningBuilder::post_copy()
{
    CamBaseBuilder::post_copy();
    Cam::IGeomOffsetEngine* shared = m_geomOffsetEngine;
    if (!shared)
        return;
    // Cleared before the owner is looked up: if the original no longer holds the engine, the copy
    // ends up with none instead of naming a foreign one. Otherwise it gets its own from the
    // original's inputs, so each builder deletes just what it made.
    m_geomOffsetEngine = nullptr;
    if (const ToolPositioningBuilder* original = EngineOwner(shared)) {
        MakeEngine(original->m_engineParts, original->m_engineTolerance, original->m_engineToolValue);
        m_geomOffsetEngine = m_engine;
    }
}

JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning ToolPositioningBuilder::GetToolPositioning()
{
    return ToolPositioningOf(m_eToolPositioning);
}

void ToolPositioningBuilder::SetToolPositioning(JA_CAM_TOOL_POSITIONING_BUILDER_tool_positioning positioning)
{
    merrow::glue::StoreValue(this, m_eToolPositioning, ToolPositioningOf(positioning));
}

tag_t ToolPositioningBuilder::GetToolAxis() const
{
    SmartVectorCompBuilder* axis = GetToolAxisBuilder();
    return axis ? axis->GetObjectTag() : NULL_TAG;
}

void ToolPositioningBuilder::SetToolAxis(tag_t axis)
{
    if (SmartVectorCompBuilder* builder = GetToolAxisBuilder())
        builder->SetObjectTag(axis);
}

PARAM* ToolPositioningBuilder::GetParamObject() const { return m_paramObject.get(); }

void ToolPositioningBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

SmartVectorCompBuilder* ToolPositioningBuilder::GetToolAxisBuilder() const { return m_toolAxisBuilder.get(); }

void ToolPositioningBuilder::SetToolAxisBuilder(SmartVectorCompBuilder* builder)
{
    // The replaced axis builder is kept in m_retired until cascade_destroy, as a caller may still
    // hold it.
    m_retired.Replace(this, m_toolAxisBuilderAttId, builder);
}

// Both callers have already refused a null point or axis, so the tags are used here without a
// test.
bool ToolPositioningBuilder::FindPositions(std::vector<Math::Point3>& positions) const
{
    double point[3];
    ES_ask_coordinates_of_point(m_point, point);
    double direction[3];
    DIRR_ask_direction(GetToolAxis(), direction);
    // Only the engine made here: a copy of the builder or a stale value is never asked.
    if (!m_engine || m_geomOffsetEngine != m_engine)
        return false;
    std::vector<Math::Point3> others;
    // An answer without positions counts as failure, so after true a caller may read the first
    // element. The second list is required by the call and dropped.
    return m_engine->GetToolPositions({point[0], point[1], point[2]}, {direction[0], direction[1], direction[2]},
                                      true, positions, others) &&
           !positions.empty();
}

bool ToolPositioningBuilder::GetMultiplePositions(std::vector<Math::Point3>& positions) const
{
    if (m_point == NULL_TAG || GetToolAxis() == NULL_TAG)
        return false;
    return FindPositions(positions);
}

bool ToolPositioningBuilder::HasMultiplePositions() const
{
    // True from a single position on, because GetMultiplePositions fails just when there is none.
    std::vector<Math::Point3> positions;
    return GetMultiplePositions(positions);
}

bool ToolPositioningBuilder::GetToolPosition(const Math::Point3& reference, Math::Point3& position)
{
    if (m_point == NULL_TAG || GetToolAxis() == NULL_TAG)
        return false;
    double point[3];
    ES_ask_coordinates_of_point(m_point, point);
    const int positioning = GetToolPositioning();
    // Mode 0 takes the point as it is and needs no engine, though the check above still asks for a
    // tool axis.
    if (positioning == 0) {
        position = {point[0], point[1], point[2]};
        return true;
    }
    std::vector<Math::Point3> found;
    if (!FindPositions(found))
        return false;
    if (found.size() == 1) {
        // With one position, nearest and farthest are the same. Mode 1 is changed to 2 in the
        // builder itself, so a later commit writes 2.
        if (positioning != 2)
            SetToolPositioning(ToolPositioningOf(2));
        position = found.front();
        return true;
    }
    // Of equal distances the later position stands for that distance.
    std::size_t chosen = 0;
    double best = ToolPositioningDistance(found[0], reference);
    for (std::size_t i = 1; i < found.size(); ++i) {
        const double distance = ToolPositioningDistance(found[i], reference);
        // Mode 1 looks for the nearest position, mode 2 for the farthest. With distances 5, 3, 3,
        // 8, mode 1 moves to index 1 and then, on the tie, to index 2; mode 2 stays at index 0
        // until the 8 at index 3.
        if (positioning == 1 ? distance <= best : distance >= best) {
            best = distance;
            chosen = i;
        }
    }
    position = found[chosen];
    return true;
}

void ToolPositioningBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    // A PARAM that is not a manual move has no data here, and nothing is written.
    if (PARAM* data = ToolPositioningData(GetParamObject()))
        data->set_int(kTpPositioning, m_eToolPositioning);
}

void ToolPositioningBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The attribute lets go of the engine here; the engine itself lives on until the
        // destructor deletes it.
        if (m_geomOffsetEngine)
            SetGeomOffsetEngine(nullptr);
        m_retired.DestroyAll();
    });
}

char* ToolPositioningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolPositioningBuilder"); }

} // namespace VORN::CamBuilder
