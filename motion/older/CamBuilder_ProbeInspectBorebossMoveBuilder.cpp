/*
 * Loads, checks and commits the settings of a probe move that inspects a bore or boss. InitCreate
 * fills the builder with defaults when there is no move and otherwise reads the move's data,
 * letting a cylinder face replace the stored point, vector and diameter. Validation then asks for
 * the inputs that the chosen geometry type needs. On commit the base class does the work and calls
 * back into this code to write the same items, so the reading and the writing have to agree on
 * item numbers and on how values are converted.
 */
#include "motion/CamBuilder_ProbeInspectBorebossMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kInspectBoreKind = 955;
// These numbers address items in the move's data and are used for both reading and writing. With a
// changed number, moves already stored would be read from a different item.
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

// Folds whatever is not 1 to 0, so a stored 2 reads as 0 and a builder value of 2 is written as 0.
int BoreOneOrZero(int value) { return value == 1 ? 1 : 0; }

// The move's own items, written into its data by the probe-move commit. The older release derives the cylinder's
// items only when a move is opened.
std::function<void(PARAM*)> InspectBoreItems(ProbeInspectBorebossMoveBuilder* b)
{
    // The callback keeps the bare builder pointer and reads the getters when it runs, so the
    // builder has to be alive then, and the values written are those of that moment.
    return [b](PARAM* data) {
        data->set_tag_value(kInspectBoreFace, b->GetCylinder());
        data->set_tag_value(kInspectBorePoint, b->GetPoint());
        data->set_tag_value(kInspectBoreArcVector, b->GetArcVector());
        // The stored geometry runs opposite to the builder's: 1 is written as 0, other values as
        // 1.
        data->set_int(kInspectBoreGeometry, b->GetGeometryType() == 1 ? 0 : 1);
        data->set_int(kInspectBoreCycle, BoreOneOrZero(b->GetCycleType()));
        // Depth type is stored with 0 and 1 exchanged, and InitCreate exchanges them back: 0 is
        // written as 1 and read as 0 again. Change one side alone and each reopening flips the
        // type.
        data->set_int(kInspectBoreDepthType, b->GetDepthType() == 0 ? 1 : 0);
        data->set_real(kInspectBoreDepth, b->GetMeasurementDepth());
        data->set_real(kInspectBoreDiameter, b->GetDiameter());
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
    ProbeMoveBuilder::InitCreate(move);
    CreateAllGroups(move, operation);
    if (!move) {
        SetArcVector(NULL_TAG);
        SetCylinder(NULL_TAG);
        SetPoint(NULL_TAG);
        SetDiameter(probecal::NewDiameter());
        SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(0));
        SetCycleType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle>(0));
        SetDepthType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth>(0));
        SetMeasurementDepth(0);
        SetAngleType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_angle>(0));
        SetAngle1(0);
        // With the first angle at 0, the defaults 0, 120 and -120 put the three directions evenly,
        // 120 degrees apart.
        SetAngle2(120);
        SetAngle3(-120);
        SetBossDimension(0);
        return;
    }
    PARAM* data = manualmove::DataOf(move);
    if (!data)
        return;
    SetArcVector(data->ask_tag_value(kInspectBoreArcVector));
    const int geometryType = probecal::GeometryTypeOf(data->ask_int(kInspectBoreGeometry));
    const tag_t cylinder = data->ask_tag_value(kInspectBoreFace);
    // Point and diameter are not const because the derivation below gets their addresses and can
    // replace what was read here.
    tag_t point = data->ask_tag_value(kInspectBorePoint);
    double diameter = data->ask_real(kInspectBoreDiameter);
    const int depthType = data->ask_int(kInspectBoreDepthType) == 1 ? 0 : 1;
    const double depth = data->ask_real(kInspectBoreDepth);
    tag_t direction = NULL_TAG;
    // Opening is enough to write the derived items: the derivation writes the move data itself.
    if (geometryType == 0 && cylinder != NULL_TAG &&
        DeriveCylinder(cylinder, data, depthType, &point, &direction, &diameter, nullptr))
        SetArcVector(direction);
    // The setters run after the derivation so that the builder takes the derived point and
    // diameter.
    SetCylinder(cylinder);
    SetPoint(point);
    SetDiameter(diameter);
    SetGeometryType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_geometry>(geometryType));
    SetCycleType(
        static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_cycle>(BoreOneOrZero(data->ask_int(kInspectBoreCycle))));
    SetDepthType(static_cast<JA_CAM_PROBE_INSPECT_BOREBOSS_MOVE_BUILDER_depth>(depthType));
    SetMeasurementDepth(depth);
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

// The first check that fails decides the code. Geometry type 0 needs the cylinder, type 1 needs
// point, vector and diameter, and the base class's checks come last.
int ProbeInspectBorebossMoveBuilder::validate_nothrow()
{
    const bool explicitCircle = m_geometryType == 1;
    if (m_geometryType == 0 && m_cylinder == NULL_TAG)
        return 3775924;
    if (explicitCircle && m_point == NULL_TAG)
        return 3775903;
    if (explicitCircle && GetArcVector() == NULL_TAG)
        return 3775905;
    if (explicitCircle && m_diameter < manualmove::kZero)
        return 3775925;
    // The angles count only with angle type 1. The limit itself still passes, while 360 and -360
    // are refused with 3775928.
    if (m_angleType == 1) {
        for (double angle : {m_angle1, m_angle2, m_angle3})
            if (angle < -kInspectBoreAngleLimit || angle > kInspectBoreAngleLimit)
                return 3775928;
    }
    return ProbeMoveBuilder::validate_nothrow();
}

tag_t ProbeInspectBorebossMoveBuilder::commit()
{
    return CommitProbeMove(kInspectBoreKind, nullptr, InspectBoreItems(this));
}

} // namespace VORN::CamBuilder
