/*
 * Builds a manual move that runs along a curve section to an end point with its own tool axis.
 * InitCreate has the base builder find or make the move, then loads the section, the end point and
 * the end axis from the move's data. Setters for the section and the end point change only the
 * builder until CommitImpl writes them back, base items first. InitProcessor passes the builder's
 * present values on, committed or not. The closest-point methods stand apart from this cycle: they
 * work on curve tags given by the caller and use no builder state.
 */
#include "motion/CamBuilder_FollowCurveMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "ostrane/section.hpp"
#include "trevalt/move_proc.hpp"
#include "wendal/vec3.hpp"
#include "wystral/evaluator.hpp"

#include <cmath>
#include <memory>

namespace VORN::CamBuilder {

namespace {
constexpr int kFollowCurveMoveKind = 821;
constexpr int kFollowCurveSection = 6117;
constexpr int kFollowCurveEndPoint = 7350;
constexpr int kFollowCurveEndToolAxis = 7352;
constexpr double kFollowCurveFarAway = 10000000;

// Lets a unique_ptr hold the evaluator, so that each return path of FindClosestPointOnSegment
// frees it.
struct FollowCurveEvcFree {
    void operator()(EVC_s* evaluator) const { EVC_free(evaluator); }
};

// The section a tag names; 0 names none, a tag of another class or of a deleted object raises.
SC_section* FollowCurveSectionOf(tag_t tag)
{
    if (tag == NULL_TAG)
        return nullptr;
    OM::Object* object = TAG_ask_pointer_of_tag(tag);
    if (!object)
        OM::ThrowDeletedTagError(tag);
    // Has to come before the static_cast below, which checks nothing at run time.
    if (!OM::IsSubClass(object->GetClassId(), SC_section::ClassId))
        OM::ThrowBadObjectError(object, SC_section::ClassId);
    return static_cast<SC_section*>(object);
}
} // namespace

void FollowCurveMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
    // The base stores the move it was given or has made. The data is then read through
    // GetParamObject, because the local pointer is still null when a null move was passed in.
    FollowGeometryMoveBuilder::InitCreate(move, operation, kFollowCurveMoveKind);
    Cam::MoveData* data = manualmove::DataOf(GetParamObject());
    if (!data)
        return;
    SetGeometry(FollowCurveSectionOf(data->ask_tag_value(kFollowCurveSection)));
    SetEndPoint(data->ask_tag_value(kFollowCurveEndPoint));
    SetEndToolAxisBuilder(SmartVectorCompBuilderFactory::Create(data, kFollowCurveEndToolAxis));
}

SC_section* FollowCurveMoveBuilder::GetGeometry() const { return m_geometry.get(); }

void FollowCurveMoveBuilder::SetGeometry(SC_section* section)
{
    OM::SetReferencedObject(this, m_geometryAttId, section);
}

SmartVectorCompBuilder* FollowCurveMoveBuilder::GetEndToolAxisBuilder() const { return m_endToolAxisBuilder.get(); }

void FollowCurveMoveBuilder::SetEndToolAxisBuilder(SmartVectorCompBuilder* builder)
{
    // The axis builder is owned, unlike the section, which is only referenced. The replaced one
    // goes to the base's retired list and is destroyed with this builder, not at the moment of
    // replacement.
    Retire(this, m_endToolAxisBuilderAttId, builder);
}

tag_t FollowCurveMoveBuilder::GetEndToolAxis() const { return manualmove::VectorOf(GetEndToolAxisBuilder()); }

void FollowCurveMoveBuilder::SetEndToolAxis(tag_t axis) { manualmove::SetVectorOf(GetEndToolAxisBuilder(), axis); }

char* FollowCurveMoveBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FollowCurveMoveBuilder"); }

int FollowCurveMoveBuilder::validate_nothrow()
{
    // The first failing check decides the code, and this class's checks run before the base's:
    // with both the section and the start point missing the result is 3775924, not 3775930.
    SC_section* section = GetGeometry();
    if (!section || !section->IsValid())
        return 3775924;
    if (GetEndPoint() == NULL_TAG)
        return 3775931;
    if (GetEndToolAxis() == NULL_TAG)
        return 3775933;
    return FollowGeometryMoveBuilder::validate_nothrow();
}

tag_t FollowCurveMoveBuilder::CommitImpl()
{
    // The base's CommitManualMove is private and not virtual, so the method of the same name here
    // does not override it. Both have to run: the base call writes the start items and extensions,
    // the next line the items of this class.
    const tag_t tag = FollowGeometryMoveBuilder::CommitImpl();
    CommitManualMove(dynamic_cast<Cam::ManualMove*>(GetParamObject()));
    return tag;
}

void FollowCurveMoveBuilder::CommitManualMove(Cam::ManualMove* move)
{
    Cam::MoveData* data = move ? move->GetManualMoveData() : nullptr;
    if (!data)
        return;
    SC_section* section = GetGeometry();
    // A missing section is written as 0, which clears one stored by an earlier commit.
    data->set_tag_value(kFollowCurveSection, section ? section->GetObjectTag() : NULL_TAG);
    data->set_tag_value(kFollowCurveEndPoint, GetEndPoint());
    // CommitTo takes no target, since InitCreate made the axis builder on the move's data and item
    // 7352.
    if (SmartVectorCompBuilder* axis = GetEndToolAxisBuilder())
        axis->CommitTo();
}

Cam::INCMove* FollowCurveMoveBuilder::InitProcessor() const
{
    // The cast serves only the GetMotionType call below; the other getters are called on the const
    // object.
    auto* self = const_cast<FollowCurveMoveBuilder*>(this);
    return Cam::ManualMoveProcFactory::MakeFollowCurveMove(
        GetGeometry(), manualmove::PointOf(GetStartPoint()), manualmove::DirectionOf(GetStartToolAxis()),
        manualmove::PointOf(GetEndPoint()), manualmove::DirectionOf(GetEndToolAxis()), GetStartExtensionDistance(),
        GetEndExtensionDistance(), self->GetMotionType(), nullptr);
}

bool FollowCurveMoveBuilder::FindClosestPointOnSegment(tag_t curve, const Math::Point3& point, Math::Point3& closest,
                                                       Math::Vector3& direction) const
{
    const std::unique_ptr<EVC_s, FollowCurveEvcFree> evaluator(EVC_initialize(curve));
    if (!evaluator)
        return false;
    const double at[3] = {point.x, point.y, point.z};
    int option1 = 0;
    double option2 = 0.0;
    int option3 = 1;
    double option4 = 0.0;
    double result[6] = {0, 0, 0, 0, 0, 0};
    int status = 0;
    // Only status 1 counts as an answer. The result then holds the point in entries 0 to 2 and the
    // derivative in entries 3 to 5.
    em015c(at, evaluator.get(), &option1, &option2, &option3, &option4, result, &status);
    if (status != 1)
        return false;
    closest = {result[0], result[1], result[2]};
    double unit[3];
    // The derivative's length depends on how the curve is parametrised, so it is scaled to leave
    // only the direction.
    VEC3_unitize(result + 3, 1e-10, nullptr, unit);
    direction = {unit[0], unit[1], unit[2]};
    return true;
}

bool FollowCurveMoveBuilder::FindClosestPointOnCurve(const std::vector<tag_t>& curves, const Math::Point3& point,
                                                     Math::Point3& closest, Math::Vector3& direction) const
{
    double best = kFollowCurveFarAway;
    bool found = false;
    for (tag_t curve : curves) {
        Math::Point3 onCurve;
        Math::Vector3 derivative;
        if (!FindClosestPointOnSegment(curve, point, onCurve, derivative))
            continue;
        found = true;
        const double d =
            std::sqrt((onCurve.x - point.x) * (onCurve.x - point.x) + (onCurve.y - point.y) * (onCurve.y - point.y) +
                      (onCurve.z - point.z) * (onCurve.z - point.z));
        // The margin keeps the earlier curve on a tie, so the order of the list matters. With
        // distances 5, 3 and 3 the second curve replaces the first, and the third is passed over
        // because 3 is not below 3 less the margin.
        if (d < best - manualmove::kZero) {
            closest = onCurve;
            direction = derivative;
            // No later curve could be nearer by the margin, so the remaining curves need no
            // evaluator.
            if (manualmove::IsZero(d))
                return true;
            best = d;
        }
    }
    return found;
}

Math::Vector3 FollowCurveMoveBuilder::GetReferenceDirection(const std::vector<tag_t>& curves,
                                                            const Math::Point3& point)
{
    Math::Point3 closest;
    Math::Vector3 direction;
    if (!FindClosestPointOnCurve(curves, point, closest, direction))
        return {0, 0, 0};
    return direction;
}

} // namespace VORN::CamBuilder
