/*
 * Creates and edits the probe move of kind 952, whose sphere is given in one of two ways. With
 * geometry type 0 the commit derives centre and diameter from the selected face; with type 1 it
 * writes the point and diameter as entered. InitCreate loads the builder, validate_nothrow checks
 * what the chosen type needs, and CommitImpl passes CommitProbeMove a callback that fills the move
 * data.
 */
#include "motion/CamBuilder_ProbeCalibrateSphereMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/assembly.hpp"
#include "kelmora/part.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeCalibrationCommon.hpp"
#include "motion/CamBuilder_ProbeParametersCommon.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/face_geometry.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kCalibrateSphereKind = 952;
constexpr int kCalibrateSphereFace = 6117;
constexpr int kCalibrateSpherePoint = 7009;
constexpr int kCalibrateSphereGeometry = 7071;
constexpr int kCalibrateSphereDiameter = 6108;
constexpr int kCalibrateSphereToolOffset = 7043;
constexpr int kSphericalFace = 4004;
constexpr int kSphereCentreUpdate = 2;

// The centre point and, on a spherical face, the diameter, as the kernel tells them.
void DeriveFromSphere(ProbeCalibrateSphereMoveBuilder* b)
{
    const tag_t selected = b->GetSphere();
    // The centre is asked of the selection itself, occurrence or not. If none comes back, the
    // builder keeps the point it has.
    if (const tag_t centre = POINT_create_sphere_center(CONTEXT_ask_work_part(), selected, kSphereCentreUpdate))
        b->SetPoint(centre);
    // The surface queries below work on the prototype's face, so an occurrence is resolved first.
    const tag_t face = OCC_is_occurrence(selected) ? OCC_ask_prototype_of_occ(selected) : selected;
    double scale[2] = {1, 1};
    PART_ask_modeller_scale_factors(PART_ask_part_of_object(face), scale);
    // For any other face type the new centre stays set but the diameter is left as it was.
    if (PX_face_ask_type(face) != kSphericalFace)
        return;
    tag_t surface = NULL_TAG;
    BX_SPHERE_sf_t sphere{};
    // Turns the modeller's radius into a diameter in the part's scale: radius 0.01 with factor
    // 1000 gives 2 * 0.01 * 1000 = 20. If either query fails, the diameter is not touched.
    if (BX_FACE_ask_surf(face, &surface) == 0 && BX_SPHERE_ask(surface, &sphere) == 0)
        b->SetDiameter(2 * sphere.radius * scale[0]);
}

// The move's own items, written into its data by the probe-move commit.
std::function<void(PARAM*)> CalibrateSphereItems(ProbeCalibrateSphereMoveBuilder* b)
{
    return [b](PARAM* data) {
        const bool selected = b->GetGeometryType() == 0;
        data->set_tag_value(kCalibrateSphereFace, b->GetSphere());
        // The stored value differs from the builder's: type 1 is stored as 0, and type 0 as 2.
        // InitCreate turns it back through probecal::GeometryTypeOf, so the two must stay in step.
        data->set_int(kCalibrateSphereGeometry, b->GetGeometryType() == 1 ? 0 : 2);
        // Must come before point and diameter are written, or the data would get the old ones. It
        // sets them on the builder as well, so the getters return the derived values afterwards.
        if (selected)
            DeriveFromSphere(b);
        data->set_tag_value(kCalibrateSpherePoint, b->GetPoint());
        data->set_real(kCalibrateSphereDiameter, b->GetDiameter());
        data->set_int(kCalibrateSphereToolOffset, b->GetToolOffset());
    };
}
} // namespace

char* ProbeCalibrateSphereMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeCalibrateSphereMoveBuilder");
}

void ProbeCalibrateSphereMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's moves are not customized; the probe moves read the event set of an existing move.
    ProbeMoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kCalibrateSphereKind);
#endif
    SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilderFactory::Create(move, operation));
    // A new move starts on a selected face with nothing selected, so validate_nothrow answers
    // 3775924 until a sphere is set. An existing move without data keeps the values set at
    // construction.
    if (!move) {
        SetSphere(NULL_TAG);
        SetPoint(NULL_TAG);
        SetDiameter(probecal::NewDiameter());
        SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry>(0));
        SetToolOffset(probe::OperationAdjustRegister(operation));
    } else if (PARAM* data = manualmove::DataOf(move)) {
        SetSphere(data->ask_tag_value(kCalibrateSphereFace));
        SetPoint(data->ask_tag_value(kCalibrateSpherePoint));
        SetDiameter(data->ask_real(kCalibrateSphereDiameter));
        SetGeometryType(static_cast<JA_CAM_PROBE_CALIBRATE_SPHERE_MOVE_BUILDER_geometry>(
            probecal::GeometryTypeOf(data->ask_int(kCalibrateSphereGeometry))));
        SetToolOffset(data->ask_int(kCalibrateSphereToolOffset));
    }
}

int ProbeCalibrateSphereMoveBuilder::validate_nothrow()
{
    // Point and diameter are checked for type 1 alone, because with a selected face the commit
    // derives them.
    const bool explicitSphere = m_geometryType == 1;
    if (m_geometryType == 0 && m_sphere == NULL_TAG)
        return 3775924;
    if (explicitSphere && m_point == NULL_TAG)
        return 3775903;
    if (explicitSphere && m_diameter < manualmove::kZero)
        return 3775925;
    if (m_toolOffset < 0)
        return 3775919;
    return ProbeMoveBuilder::validate_nothrow();
}

ProbeMoveBuilder::StoredTags ProbeCalibrateSphereMoveBuilder::TagsToStore()
{
    StoredTags stored;
    // Both tags are listed whatever the geometry type, since the commit writes both items either
    // way.
    stored.Add(kCalibrateSphereFace, m_sphere);
    stored.Add(kCalibrateSpherePoint, m_point);
    return stored;
}

tag_t ProbeCalibrateSphereMoveBuilder::CommitImpl()
{
    // The null stands where a move with a direction passes its vector builder; this one has none.
    return CommitProbeMove(kCalibrateSphereKind, nullptr, CalibrateSphereItems(this));
}

#if !MERROW_OLDER_BUILD
void ProbeCalibrateSphereMoveBuilder::GetCustomItems(std::vector<int>& items) { probecal::CustomItems(this, items); }
#endif

} // namespace VORN::CamBuilder
