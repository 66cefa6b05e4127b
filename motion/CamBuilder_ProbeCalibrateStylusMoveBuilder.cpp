/*
 * Creates and edits the probe move of kind 951, set up either from a selected cylinder (geometry
 * type 0) or from an explicit point, direction and diameter (type 1). InitCreate loads the move
 * data, letting values derived from the cylinder replace the stored direction, and CommitImpl
 * passes CommitProbeMove a callback that writes the items back. In the newer build the direction
 * belongs to a child SmartVectorCompBuilder, which has to exist before a direction can be set and
 * which writes its own item. The older build keeps a plain tag instead.
 */
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "yandor/face_geometry.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

namespace VORN::CamBuilder {

namespace {
constexpr int kCalibrateStylusKind = 951;
constexpr int kCalibrateStylusFace = 6117;
constexpr int kCalibrateStylusPoint = 7009;
constexpr int kCalibrateStylusArcVector = 6104;
constexpr int kCalibrateStylusDiameter = 6108;
constexpr int kCalibrateStylusGeometry = 7071;
constexpr int kCalibrateStylusDepthType = 7074;
constexpr int kCalibrateStylusDepth = 6101;
constexpr int kCalibrateStylusType = 7072;
constexpr int kCalibrateStylusOutputWorkOffset = 7082;
constexpr int kCalibrateStylusWorkOffset = 7050;

// Types 1 and 2 are the core's; anything else is 0.
int StylusCalibrationType(int value) { return value == 1 || value == 2 ? value : 0; }

// The move's own items, written into its data by the probe-move commit, then the cylinder's. The older release
// derives the cylinder's items only when a move is opened.
std::function<void(PARAM*)> CalibrateStylusItems(ProbeCalibrateStylusMoveBuilder* b)
{
    // Holds the bare builder pointer and reads the values when called, so the builder must outlive
    // the function.
    return [b](PARAM* data) {
        data->set_tag_value(kCalibrateStylusFace, b->GetCylinder());
        data->set_tag_value(kCalibrateStylusPoint, b->GetPoint());
#if MERROW_OLDER_BUILD
        data->set_tag_value(kCalibrateStylusArcVector, b->GetArcVector());
#else
        // The direction builder writes item 6104 itself, so the tag is not set here.
        CommitIfAny(b->GetArcVectorBuilder());
#endif
        data->set_real(kCalibrateStylusDiameter, b->GetDiameter());
        // Stored the other way round: type 1 becomes 0 and type 0 becomes 1. The sphere move
        // stores 2 in the same item for its selected face, so the two mappings cannot be shared.
        data->set_int(kCalibrateStylusGeometry, b->GetGeometryType() == 1 ? 0 : 1);
        // Also inverted: depth type 0 is stored as 1, any other as 0.
        data->set_int(kCalibrateStylusDepthType, b->GetDepthType() == 0 ? 1 : 0);
        data->set_real(kCalibrateStylusDepth, b->GetCalibrationDepth());
        data->set_int(kCalibrateStylusType, StylusCalibrationType(b->GetCalibrationType()));
        data->set_int(kCalibrateStylusOutputWorkOffset, b->GetOutputWorkOffset() ? 1 : 0);
        // Written even when the output is switched off, in which case validate_nothrow has not
        // checked its range.
        data->set_int(kCalibrateStylusWorkOffset, b->GetWorkOffset());
#if !MERROW_OLDER_BUILD
        // Has to stay last, so that the values derived from the cylinder are not overwritten by
        // the builder's own above. It receives plain values and not the builder, whose fields
        // therefore keep what they held, unlike in the sphere move.
        probecal::WriteDerivedCylinder(data, b->GetGeometryType(), b->GetCylinder(), b->GetDepthType());
#endif
    };
}
} // namespace

char* ProbeCalibrateStylusMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeCalibrateStylusMoveBuilder");
}

void ProbeCalibrateStylusMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's probe moves are not customizable and keep the move's event set.
    ProbeMoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kCalibrateStylusKind);
#endif
    SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilderFactory::Create(move, operation));
    if (!move) {
#if MERROW_OLDER_BUILD
        SetArcVector(NULL_TAG);
#else
        // A new move has no data to bind to, but needs the builder all the same: without it
        // SetArcVector would drop the direction.
        SetArcVectorBuilder(SmartVectorCompBuilderFactory::Create(nullptr, kCalibrateStylusArcVector));
#endif
        SetCylinder(NULL_TAG);
        SetPoint(NULL_TAG);
        SetDiameter(probecal::NewDiameter());
        SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(0));
        SetDepthType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth>(0));
        SetCalibrationDepth(0);
        SetCalibrationType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type>(0));
        SetOutputWorkOffset(false);
        SetWorkOffset(0);
        return;
    }
    PARAM* data = manualmove::DataOf(move);
#if !MERROW_OLDER_BUILD
    // Created before the test for data, so a move without data still gets a direction builder, and
    // before SetArcVector below, which relies on it.
    SetArcVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kCalibrateStylusArcVector));
#endif
    if (!data)
        return;
#if MERROW_OLDER_BUILD
    SetArcVector(data->ask_tag_value(kCalibrateStylusArcVector));
#endif
    const probecal::CylinderItems read = probecal::ReadCylinderItems(data);
    // The stored direction is already loaded at this point; an axis derived from the cylinder
    // takes its place, otherwise it stands.
    if (read.derived)
        SetArcVector(read.axis);
    SetCylinder(read.cylinder);
    SetPoint(read.point);
    SetDiameter(read.diameter);
    SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(read.geometryType));
    SetDepthType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth>(read.depthType));
    SetCalibrationDepth(read.depth);
    SetCalibrationType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type>(
        StylusCalibrationType(data->ask_int(kCalibrateStylusType))));
    // Just 1 counts as on; a stored 2 would open as false.
    SetOutputWorkOffset(data->ask_int(kCalibrateStylusOutputWorkOffset) == 1);
    SetWorkOffset(data->ask_int(kCalibrateStylusWorkOffset));
}

#if !MERROW_OLDER_BUILD
SmartVectorCompBuilder* ProbeCalibrateStylusMoveBuilder::GetArcVectorBuilder() const
{
    return m_arcVectorBuilder.get();
}

void ProbeCalibrateStylusMoveBuilder::SetArcVectorBuilder(SmartVectorCompBuilder* builder)
{
    OM::SetReferencedObject(this, m_arcVectorBuilderAttId, builder);
}

tag_t ProbeCalibrateStylusMoveBuilder::GetArcVector()
{
    SmartVectorCompBuilder* vector = GetArcVectorBuilder();
    // A missing builder reads as no direction, which validate_nothrow reports as 3775905 for an
    // explicit circle.
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

void ProbeCalibrateStylusMoveBuilder::SetArcVector(tag_t vector)
{
    if (SmartVectorCompBuilder* builder = GetArcVectorBuilder())
        builder->SetObjectTag(vector);
}
#endif

int ProbeCalibrateStylusMoveBuilder::validate_nothrow()
{
    const bool explicitCircle = m_geometryType == 1;
    if (m_geometryType == 0 && m_cylinder == NULL_TAG)
        return 3775924;
    // Reached with a cylinder set, because the check above has already returned for a null one.
    if (m_geometryType == 0 && CONSTRAINT_is_face_solid(m_cylinder))
        return 3775929;
    if (explicitCircle && m_point == NULL_TAG)
        return 3775903;
    // Goes through the getter, since the newer build keeps the tag in the direction builder and
    // not in a field of its own.
    if (explicitCircle && GetArcVector() == NULL_TAG)
        return 3775905;
    if (explicitCircle && m_diameter < manualmove::kZero)
        return 3775925;
    // Allows 0 to 99 and, beyond that, 1000 alone: 99 and 1000 pass, while -1, 100 and 999 are
    // refused. With the output off any number passes.
    if (m_outputWorkOffset && (m_workOffset < 0 || (m_workOffset >= 100 && m_workOffset != 1000)))
        return 3775918;
    return ProbeMoveBuilder::validate_nothrow();
}

ProbeMoveBuilder::StoredTags ProbeCalibrateStylusMoveBuilder::TagsToStore()
{
    StoredTags stored;
    stored.Add(kCalibrateStylusFace, m_cylinder);
    stored.Add(kCalibrateStylusPoint, m_point);
#if MERROW_OLDER_BUILD
    // Listed in the older build alone, where the commit writes this tag directly; in the newer one
    // the direction builder holds it.
    stored.Add(kCalibrateStylusArcVector, m_arcVector);
#endif
    return stored;
}

tag_t ProbeCalibrateStylusMoveBuilder::CommitImpl()
{
#if MERROW_OLDER_BUILD
    return CommitProbeMove(kCalibrateStylusKind, nullptr, CalibrateStylusItems(this));
#else
    // The direction builder is handed over here and also committed inside the callback, so both
    // places must use the same one.
    return CommitProbeMove(kCalibrateStylusKind, GetArcVectorBuilder(), CalibrateStylusItems(this));
#endif
}

#if !MERROW_OLDER_BUILD
void ProbeCalibrateStylusMoveBuilder::GetCustomItems(std::vector<int>& items) { probecal::CustomItems(this, items); }
#endif

} // namespace VORN::CamBuilder
