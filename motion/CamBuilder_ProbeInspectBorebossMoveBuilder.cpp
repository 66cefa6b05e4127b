/*
 * Edits a probe move that inspects a bore or boss, given by a cylindrical face or by an explicit
 * point, arc vector and diameter. InitCreate sets defaults for a new move or loads the items of an
 * existing one, where a derived cylinder overrides the stored circle. CommitImpl passes
 * CommitProbeMove a function that writes the builder's values back to the move's data. Geometry
 * and depth types are stored inverted, so the reading and writing code must be changed together.
 * The arc vector is a plain tag in the older release and lives in an owned vector builder
 * otherwise.
 */
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "motion/CamBuilder_ProbeInspectionCommon.hpp"
#endif

namespace VORN::CamBuilder {

namespace {
constexpr int kInspectBoreKind = 955;
constexpr int kInspectBoreFace = 6117;
constexpr int kInspectBorePoint = 7009;
constexpr int kInspectBoreArcVector = 6104;
constexpr int kInspectBoreGeometry = 7071;
constexpr int kInspectBoreCycle = 7072;
constexpr int kInspectBoreDepthType = 7074;
constexpr int kInspectBoreDepth = 6101;
constexpr int kInspectBoreDiameter = 6108;
constexpr int kInspectBoreAngleType = 7077;
constexpr int kInspectBoreAngles = 7078;
constexpr int kInspectBoreBossDimension = 7079;
// Angles within a full turn, short of it by this margin.
constexpr double kInspectBoreAngleLimit = 359.9999999999;

// Any value other than 1 collapses to 0, so a stored 2 reads as 0.
int BoreOneOrZero(int value) { return value == 1 ? 1 : 0; }

// The move's own items, written into its data by the probe-move commit, then the cylinder's. The older release
// derives the cylinder's items only when a move is opened.
std::function<void(PARAM*)> InspectBoreItems(ProbeInspectBorebossMoveBuilder* b)
{
    // The lambda holds the bare builder pointer and calls the getters when it runs, so the builder
    // must outlive it and the values written are those current at that time.
    return [b](PARAM* data) {
        data->set_tag_value(kInspectBoreFace, b->GetCylinder());
        data->set_tag_value(kInspectBorePoint, b->GetPoint());
#if MERROW_OLDER_BUILD
        data->set_tag_value(kInspectBoreArcVector, b->GetArcVector());
#else
        // The vector builder writes the arc vector itself, so no tag is set here.
        CommitIfAny(b->GetArcVectorBuilder());
#endif
        // Stored inverted: explicit type 1 becomes 0 and face type 0 becomes 1, which
        // GeometryTypeOf turns back on opening.
        data->set_int(kInspectBoreGeometry, b->GetGeometryType() == 1 ? 0 : 1);
        data->set_int(kInspectBoreCycle, BoreOneOrZero(b->GetCycleType()));
        // Depth type 0 is stored as 1 and anything else as 0, the reverse of the mapping in
        // ReadCylinderItems.
        data->set_int(kInspectBoreDepthType, b->GetDepthType() == 0 ? 1 : 0);
        data->set_real(kInspectBoreDepth, b->GetMeasurementDepth());
        data->set_real(kInspectBoreDiameter, b->GetDiameter());
#if !MERROW_OLDER_BUILD
        // This has to follow the face, point and diameter above. If it ran first, the builder's
        // own values would overwrite the derived ones.
        probecal::WriteDerivedCylinder(data, b->GetGeometryType(), b->GetCylinder(), b->GetDepthType());
#endif
        data->set_int(kInspectBoreAngleType, BoreOneOrZero(b->GetAngleType()));
        const double angles[3] = {b->GetAngle1(), b->GetAngle2(), b->GetAngle3()};
        data->set_real_array(kInspectBoreAngles, 3, angles);
        data->set_real(kInspectBoreBossDimension, b->GetBossDimension());
    };
}
} // namespace

char* ProbeInspectBorebossMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeInspectBorebossMoveBuilder");
}

void ProbeInspectBorebossMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's probe moves are not customizable and keep the move's event set.
    ProbeMoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kInspectBoreKind);
#endif
    CreateAllGroups(move, operation);
    // A new move has no data to read, so every member gets a default and the function ends here.
    if (!move) {
#if MERROW_OLDER_BUILD
        SetArcVector(NULL_TAG);
#else
        SetArcVectorBuilder(SmartVectorCompBuilderFactory::Create(nullptr, kInspectBoreArcVector));
#endif
        SetCylinder(NULL_TAG);
        SetPoint(NULL_TAG);
        SetDiameter(probecal::NewDiameter());
        SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(0));
        SetCycleType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle>(0));
        SetDepthType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth>(0));
        SetMeasurementDepth(0);
        SetAngleType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle>(0));
        SetAngle1(0);
        // Together with angle 1 at 0, the defaults 120 and -120 space the three directions evenly,
        // 120 degrees apart.
        SetAngle2(120);
        SetAngle3(-120);
        SetBossDimension(0);
        return;
    }
    PARAM* data = manualmove::DataOf(move);
#if !MERROW_OLDER_BUILD
    // Created before the null check, so the vector builder exists even when the move has no data.
    SetArcVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kInspectBoreArcVector));
#endif
    if (!data)
        return;
#if MERROW_OLDER_BUILD
    SetArcVector(data->ask_tag_value(kInspectBoreArcVector));
#endif
    const probecal::CylinderItems read = probecal::ReadCylinderItems(data);
    // The derived axis replaces the stored arc vector. The assignment must come after the vector
    // builder is set, or after the stored tag is read in the older release, or the axis would be
    // lost.
    if (read.derived)
        SetArcVector(read.axis);
    SetCylinder(read.cylinder);
    SetPoint(read.point);
    SetDiameter(read.diameter);
    SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(read.geometryType));
    SetCycleType(
        static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle>(BoreOneOrZero(data->ask_int(kInspectBoreCycle))));
    SetDepthType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth>(read.depthType));
    SetMeasurementDepth(read.depth);
    SetAngleType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle>(
        BoreOneOrZero(data->ask_int(kInspectBoreAngleType))));
    // Elements the item lacks read as 0.
    double angles[3] = {0, 0, 0};
    data->ask_double_array(kInspectBoreAngles, 3, angles);
    SetAngle1(angles[0]);
    SetAngle2(angles[1]);
    SetAngle3(angles[2]);
    SetBossDimension(data->ask_real(kInspectBoreBossDimension));
}

#if !MERROW_OLDER_BUILD
SmartVectorCompBuilder* ProbeInspectBorebossMoveBuilder::GetArcVectorBuilder() const
{
    return m_arcVectorBuilder.get();
}

void ProbeInspectBorebossMoveBuilder::SetArcVectorBuilder(SmartVectorCompBuilder* builder)
{
    OM::SetReferencedObject(this, m_arcVectorBuilderAttId, builder);
}

// Goes through the vector builder, so the direction is held there and not in a member of this
// class.
tag_t ProbeInspectBorebossMoveBuilder::GetArcVector() { return manualmove::VectorOf(GetArcVectorBuilder()); }

void ProbeInspectBorebossMoveBuilder::SetArcVector(tag_t vector)
{
    manualmove::SetVectorOf(GetArcVectorBuilder(), vector);
}
#endif

int ProbeInspectBorebossMoveBuilder::validate_nothrow()
{
    const bool explicitCircle = m_geometryType == 1;
    // The two geometry types are checked for different inputs: type 0 needs only the face, while
    // type 1 needs point, arc vector and diameter, tested in that order.
    if (m_geometryType == 0 && m_cylinder == NULL_TAG)
        return 3775924;
    if (explicitCircle && m_point == NULL_TAG)
        return 3775903;
    if (explicitCircle && GetArcVector() == NULL_TAG)
        return 3775905;
    if (explicitCircle && m_diameter < manualmove::kZero)
        return 3775925;
    // The angles are checked only for angle type 1, and either sign is allowed: -359 passes, while
    // 360 and -360 return 3775928.
    if (m_angleType == 1) {
        for (double angle : {m_angle1, m_angle2, m_angle3})
            if (angle < -kInspectBoreAngleLimit || angle > kInspectBoreAngleLimit)
                return 3775928;
    }
    return ProbeMoveBuilder::validate_nothrow();
}

ProbeMoveBuilder::StoredTags ProbeInspectBorebossMoveBuilder::TagsToStore()
{
    StoredTags stored;
    stored.Add(kInspectBoreFace, m_cylinder);
    stored.Add(kInspectBorePoint, m_point);
#if MERROW_OLDER_BUILD
    // Listed only where the arc vector is a plain tag member; otherwise the vector builder holds
    // it.
    stored.Add(kInspectBoreArcVector, m_arcVector);
#endif
    return stored;
}

tag_t ProbeInspectBorebossMoveBuilder::CommitImpl()
{
#if MERROW_OLDER_BUILD
    // There is no vector builder to hand over here, and the item function writes the arc vector as
    // a tag.
    return CommitProbeMove(kInspectBoreKind, nullptr, InspectBoreItems(this));
#else
    return CommitProbeMove(kInspectBoreKind, GetArcVectorBuilder(), InspectBoreItems(this));
#endif
}

#if !MERROW_OLDER_BUILD
void ProbeInspectBorebossMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    probeinspect::CustomItems(this, true, items);
}
#endif

} // namespace VORN::CamBuilder
