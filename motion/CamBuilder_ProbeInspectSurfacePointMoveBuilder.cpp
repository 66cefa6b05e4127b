#include "motion/CamBuilder_ProbeInspectSurfacePointMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "lurrin/direction.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeInspectionCommon.hpp"
#include "wendal/eq.hpp"
#include "wendal/vec3.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

#include <cmath>
#include <numbers>

namespace VORN::CamBuilder {

namespace {
constexpr int kInspectSurfaceKind = 954;
constexpr int kInspectSurfacePoint = 7009;
constexpr int kInspectSurfaceVector = 6104;
constexpr int kInspectSurfaceDirection = 7075;
constexpr int kInspectSurfaceMeasurement = 7076;
#if !MERROW_OLDER_BUILD
constexpr int kInspectSurfaceToolAxis = 7301;
#endif
constexpr int kInspectSurfaceAzimuth = 7049;
constexpr int kInspectSurfaceGivenVector = 7;

// Any direction type but the face normal is the given vector.
int SurfaceDirectionItem(int type) { return type != 0 ? kInspectSurfaceGivenVector : 0; }
#if !MERROW_OLDER_BUILD
// Tool-axis types 1 and 2 are the core's; anything else is 0.
int SurfaceToolAxisItem(int type) { return type == 1 || type == 2 ? type : 0; }
#endif
int SurfaceMeasurementItem(int type) { return type == 1 ? 1 : 0; }

// The angle in radians between the vector's XY part and X, 0 to π; the side of X is not kept. The host answers
// a vector without XY part, or none, with a zero unit vector, so the angle is then π/2.
double SurfaceAzimuth(tag_t vector)
{
    double v[3];
    DIRR_ask_direction(vector, v);
    v[2] = 0;
    double unit[3] = {0, 0, 0};
    VEC3_unitize(v, EQ_ask_length_tolerance(), nullptr, unit);
    const double dot = unit[0];
    if (dot > 1)
        return 0;
    if (dot < -1)
        return std::numbers::pi;
    return std::acos(dot);
}

// The move's own items, written into its data by the probe-move commit.
std::function<void(PARAM*)> InspectSurfaceItems(ProbeInspectSurfacePointMoveBuilder* b)
{
    return [b](PARAM* data) {
        data->set_tag_value(kInspectSurfacePoint, b->GetPoint());
        if (b->IsPointOnFace() && b->GetVector() == NULL_TAG && b->GetDirectionType() == 0) {
            // Without a normal from the host the vector stays unset.
            if (const tag_t normal = b->GetNormalToFace(b->GetPoint()); normal != NULL_TAG) {
                const tag_t reversed = DIRR_flip_direction(normal);
                // Only the reversed one is kept: the normal would stay in the user's part.
                if (OM::Object* made = TAG_ask_pointer_of_tag(normal);
                    made && OM::IsSubClass(made->GetClassId(), DIRR::ClassId))
                    OM_delete_object(made);
                b->SetVector(reversed);
            }
        }
#if MERROW_OLDER_BUILD
        data->set_tag_value(kInspectSurfaceVector, b->GetVector());
#else
        CommitIfAny(b->GetVectorBuilder());
#endif
        data->set_int(kInspectSurfaceDirection, SurfaceDirectionItem(b->GetDirectionType()));
        data->set_int(kInspectSurfaceMeasurement, SurfaceMeasurementItem(b->GetMeasurementType()));
#if !MERROW_OLDER_BUILD
        data->set_int(kInspectSurfaceToolAxis, SurfaceToolAxisItem(b->GetToolAxisType()));
#endif
        data->set_real(kInspectSurfaceAzimuth, SurfaceAzimuth(b->GetVector()));
    };
}
} // namespace

char* ProbeInspectSurfacePointMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeInspectSurfacePointMoveBuilder");
}

void ProbeInspectSurfacePointMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's probe moves are not customizable and keep the move's event set.
    ProbeMoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kInspectSurfaceKind);
#endif
    CreateAllGroups(move, operation);
    PARAM* data = manualmove::DataOf(move);
    if (!move) {
        SetPoint(NULL_TAG);
#if MERROW_OLDER_BUILD
        SetVector(NULL_TAG);
#endif
        SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction>(0));
#if MERROW_OLDER_BUILD
        // A new move of the older release measures with type 0 and has no tool-axis type.
        SetMeasurementType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement>(0));
#else
        SetMeasurementType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement>(1));
        SetToolAxisType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis>(1));
#endif
    } else if (data) {
        SetPoint(data->ask_tag_value(kInspectSurfacePoint));
        SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_direction>(
            SurfaceDirectionItem(data->ask_int(kInspectSurfaceDirection))));
        SetMeasurementType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_measurement>(
            SurfaceMeasurementItem(data->ask_int(kInspectSurfaceMeasurement))));
#if MERROW_OLDER_BUILD
        SetVector(data->ask_tag_value(kInspectSurfaceVector));
#else
        SetToolAxisType(static_cast<JA_CAM_PROBE_INSPECT_SURFACE_POINT_MOVE_BUILDER_tool_axis>(
            SurfaceToolAxisItem(data->ask_int(kInspectSurfaceToolAxis))));
#endif
    }
#if !MERROW_OLDER_BUILD
    SetVectorBuilder(SmartVectorCompBuilderFactory::Create(data, kInspectSurfaceVector));
#endif
}

tag_t ProbeInspectSurfacePointMoveBuilder::GetNormalToFace(tag_t point) { return probeinspect::NormalToFace(point); }

bool ProbeInspectSurfacePointMoveBuilder::IsPointOnFace() { return probeinspect::IsPointOnFace(m_point); }

#if !MERROW_OLDER_BUILD
SmartVectorCompBuilder* ProbeInspectSurfacePointMoveBuilder::GetVectorBuilder() const { return m_vectorBuilder.get(); }

void ProbeInspectSurfacePointMoveBuilder::SetVectorBuilder(SmartVectorCompBuilder* builder)
{
    OM::SetReferencedObject(this, m_vectorBuilderAttId, builder);
}

tag_t ProbeInspectSurfacePointMoveBuilder::GetVector() { return manualmove::VectorOf(GetVectorBuilder()); }

void ProbeInspectSurfacePointMoveBuilder::SetVector(tag_t vector) { manualmove::SetVectorOf(GetVectorBuilder(), vector); }
#endif

int ProbeInspectSurfacePointMoveBuilder::validate_nothrow()
{
    if (m_point == NULL_TAG)
        return 3775903;
    if (m_directionType == kInspectSurfaceGivenVector && GetVector() == NULL_TAG)
        return 3775905;
    return ProbeMoveBuilder::validate_nothrow();
}

ProbeMoveBuilder::StoredTags ProbeInspectSurfacePointMoveBuilder::TagsToStore()
{
    StoredTags stored;
    stored.Add(kInspectSurfacePoint, m_point);
#if MERROW_OLDER_BUILD
    // Its direction gives the azimuth.
    stored.Add(kInspectSurfaceVector, m_vector, true);
#endif
    return stored;
}

tag_t ProbeInspectSurfacePointMoveBuilder::CommitImpl()
{
#if MERROW_OLDER_BUILD
    return CommitProbeMove(kInspectSurfaceKind, nullptr, InspectSurfaceItems(this));
#else
    return CommitProbeMove(kInspectSurfaceKind, GetVectorBuilder(), InspectSurfaceItems(this));
#endif
}

#if !MERROW_OLDER_BUILD
void ProbeInspectSurfacePointMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    probeinspect::CustomItems(this, false, items);
}
#endif

} // namespace VORN::CamBuilder
