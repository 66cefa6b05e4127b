/*
 * Edits a probe move that calibrates the stylus in the older release, either on a picked cylinder
 * (geometry 0) or on a circle given by point, vector and diameter (geometry 1). InitCreate loads
 * the items and, for a cylinder, derives the circle's values from it. validate_nothrow checks only
 * the inputs of the chosen geometry. commit passes the kind and a function that writes the items
 * to the shared probe-move commit.
 */
#include "motion/CamBuilder_ProbeCalibrateStylusMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "yandor/face_geometry.hpp"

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

// The move's own items, written into its data by the probe-move commit. The older release derives the cylinder's
// items only when a move is opened.
std::function<void(PARAM*)> CalibrateStylusItems(ProbeCalibrateStylusMoveBuilder* b)
{
    // The function holds a bare pointer to the builder and reads the values when it runs, so it
    // must not be kept beyond the builder's life.
    return [b](PARAM* data) {
        data->set_tag_value(kCalibrateStylusFace, b->GetCylinder());
        data->set_tag_value(kCalibrateStylusPoint, b->GetPoint());
        data->set_tag_value(kCalibrateStylusArcVector, b->GetArcVector());
        data->set_real(kCalibrateStylusDiameter, b->GetDiameter());
        // Stored the other way round: geometry 1 is written as 0, anything else as 1. The depth
        // type below is inverted too.
        data->set_int(kCalibrateStylusGeometry, b->GetGeometryType() == 1 ? 0 : 1);
        data->set_int(kCalibrateStylusDepthType, b->GetDepthType() == 0 ? 1 : 0);
        data->set_real(kCalibrateStylusDepth, b->GetCalibrationDepth());
        // Normalised on writing as well as on loading, so a held value of 5 is stored as 0.
        data->set_int(kCalibrateStylusType, StylusCalibrationType(b->GetCalibrationType()));
        data->set_int(kCalibrateStylusOutputWorkOffset, b->GetOutputWorkOffset() ? 1 : 0);
        data->set_int(kCalibrateStylusWorkOffset, b->GetWorkOffset());
    };
}
} // namespace

char* ProbeCalibrateStylusMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeCalibrateStylusMoveBuilder");
}

void ProbeCalibrateStylusMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    ProbeMoveBuilder::InitCreate(move);
    // Created for a null move too. This is the only use of the operation here; the base gets the
    // move alone.
    SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilderFactory::Create(move, operation));
    if (!move) {
        SetArcVector(NULL_TAG);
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
    // Without move data only the base and the protected parameters are set up; the attributes
    // below are not assigned.
    PARAM* data = manualmove::DataOf(move);
    if (!data)
        return;
    SetArcVector(data->ask_tag_value(kCalibrateStylusArcVector));
    const int geometryType = probecal::GeometryTypeOf(data->ask_int(kCalibrateStylusGeometry));
    const tag_t cylinder = data->ask_tag_value(kCalibrateStylusFace);
    tag_t point = data->ask_tag_value(kCalibrateStylusPoint);
    double diameter = data->ask_real(kCalibrateStylusDiameter);
    // Undoes the inversion made on commit: a stored 1 is type 0, and any other value is type 1.
    const int depthType = data->ask_int(kCalibrateStylusDepthType) == 1 ? 0 : 1;
    const double depth = data->ask_real(kCalibrateStylusDepth);
    // Used only if the derivation succeeds; otherwise the stored arc vector set above stays. Point
    // and diameter start from their stored values and are passed by address, so derived ones
    // replace them before they are set.
    tag_t direction = NULL_TAG;
    // Opening is enough to write the derived items: the derivation writes the move data itself.
    if (geometryType == 0 && cylinder != NULL_TAG &&
        DeriveCylinder(cylinder, data, depthType, &point, &direction, &diameter, nullptr))
        SetArcVector(direction);
    SetCylinder(cylinder);
    SetPoint(point);
    SetDiameter(diameter);
    SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_geometry>(geometryType));
    SetDepthType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_depth>(depthType));
    SetCalibrationDepth(depth);
    SetCalibrationType(static_cast<JA_CAM_PROBE_CALIBRATE_STYLUS_MOVE_BUILDER_calibrate_stylus_type>(
        StylusCalibrationType(data->ask_int(kCalibrateStylusType))));
    // Only a stored 1 counts as true, which matches the 0 or 1 written on commit.
    SetOutputWorkOffset(data->ask_int(kCalibrateStylusOutputWorkOffset) == 1);
    SetWorkOffset(data->ask_int(kCalibrateStylusWorkOffset));
}

int ProbeCalibrateStylusMoveBuilder::validate_nothrow()
{
    // A cylinder needs no point, vector or diameter from the user, so those are demanded only for
    // geometry 1.
    const bool explicitCircle = m_geometryType == 1;
    if (m_geometryType == 0 && m_cylinder == NULL_TAG)
        return 3775924;
    // Comes after the null check, so the face query is not called with NULL_TAG.
    if (m_geometryType == 0 && CONSTRAINT_is_face_solid(m_cylinder))
        return 3775929;
    if (explicitCircle && m_point == NULL_TAG)
        return 3775903;
    if (explicitCircle && GetArcVector() == NULL_TAG)
        return 3775905;
    // Refuses negative diameters as well as those too close to zero.
    if (explicitCircle && m_diameter < manualmove::kZero)
        return 3775925;
    // Checked only when the offset is output. Allowed are 0 to 99 and the single value 1000: 99
    // passes, 100 and -1 are refused.
    if (m_outputWorkOffset && (m_workOffset < 0 || (m_workOffset >= 100 && m_workOffset != 1000)))
        return 3775918;
    return ProbeMoveBuilder::validate_nothrow();
}

tag_t ProbeCalibrateStylusMoveBuilder::commit()
{
    // Writes nothing itself: the item function has to run inside CommitProbeMove, which supplies
    // the data it fills.
    return CommitProbeMove(kCalibrateStylusKind, nullptr, CalibrateStylusItems(this));
}

} // namespace VORN::CamBuilder
