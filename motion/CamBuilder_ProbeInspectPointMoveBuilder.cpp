#include "motion/CamBuilder_ProbeInspectPointMoveBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeInspectionCommon.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "trevalt/move_proc.hpp"
#include "wendal/globat.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kInspectPointKind = 953;
constexpr int kInspectPointPoint = 7009;
constexpr int kInspectPointDirection = 7075;
constexpr int kInspectPointVector = 6104;
constexpr int kInspectPointMinusZ = 6;

// Types 1 to 6 are the axis directions; anything else is automatic, 0.
int InspectPointDirectionItem(int type) { return type >= 1 && type <= 6 ? type : 0; }

// The absolute axis direction of a type; -Z for any type that names none.
void InspectPointAxis(int type, double axis[3])
{
    axis[0] = axis[1] = axis[2] = 0;
    switch (type) {
    case 1: axis[0] = 1; break;
    case 2: axis[0] = -1; break;
    case 3: axis[1] = 1; break;
    case 4: axis[1] = -1; break;
    case 5: axis[2] = 1; break;
    default: axis[2] = -1; break;
    }
}

// The move's own items, written into its data by the probe-move commit.
std::function<void(PARAM*)> InspectPointItems(ProbeInspectPointMoveBuilder* b)
{
    return [b](PARAM* data) {
        data->set_tag_value(kInspectPointPoint, b->GetPoint());
        data->set_int(kInspectPointDirection, InspectPointDirectionItem(b->GetDirectionType()));
        double axis[3];
        InspectPointAxis(b->GetDirTypeToUse(), axis);
        // A point is there unless validation was skipped; then the direction starts at the origin.
        double at[3] = {0, 0, 0};
        if (b->GetPoint() != NULL_TAG)
            ES_ask_coordinates_of_point(b->GetPoint(), at);
        data->set_tag_value(kInspectPointVector, DIRR_create_doubles(CONTEXT_ask_work_part(), 2, at, axis));
    };
}
} // namespace

char* ProbeInspectPointMoveBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeInspectPointMoveBuilder");
}

void ProbeInspectPointMoveBuilder::InitCreate(PARAM* move, PARAM* operation)
{
#if MERROW_OLDER_BUILD
    // The older release's moves are not customized; the probe moves read the event set of an existing move.
    ProbeMoveBuilder::InitCreate(move);
#else
    InitCreateWithCustomization(move, operation, kInspectPointKind);
#endif
    CreateAllGroups(move, operation);
    if (!move) {
        SetPoint(NULL_TAG);
        SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(0));
    } else if (PARAM* data = manualmove::DataOf(move)) {
        SetPoint(data->ask_tag_value(kInspectPointPoint));
        SetDirectionType(static_cast<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(
            InspectPointDirectionItem(data->ask_int(kInspectPointDirection))));
    }
}

tag_t ProbeInspectPointMoveBuilder::GetNormalToFace(tag_t point) { return probeinspect::NormalToFace(point); }

bool ProbeInspectPointMoveBuilder::IsPointOnFace() { return probeinspect::IsPointOnFace(m_point); }

int ProbeInspectPointMoveBuilder::GetDirTypeToUse()
{
    if (m_directionType != 0)
        return m_directionType;
    if (!IsPointOnFace()) {
        m_directionType = static_cast<JA_CAM_PROBE_INSPECT_POINT_MOVE_BUILDER_direction>(kInspectPointMinusZ);
        return kInspectPointMinusZ;
    }
    double n[3];
    const tag_t normal = GetNormalToFace(m_point);
    DIRR_ask_direction(normal, n);
    // Only its vector is wanted: the direction made for it would stay in the user's part.
    if (OM::Object* made = TAG_ask_pointer_of_tag(normal); made && OM::IsSubClass(made->GetClassId(), DIRR::ClassId))
        OM_delete_object(made);
    // The normal in the work system: its components along the work axes, the columns of the stored matrix.
    const double* m = globat.wcsMatrix;
    const double a = n[0] * m[0] + n[1] * m[3] + n[2] * m[6];
    const double b = n[0] * m[1] + n[1] * m[4] + n[2] * m[7];
    const double c = n[0] * m[2] + n[1] * m[5] + n[2] * m[8];
    // The probe moves against the normal; a tie goes to Z.
    if (std::fabs(a) > std::fabs(b) && std::fabs(a) > std::fabs(c))
        return a >= 0 ? 2 : 1;
    if (std::fabs(b) > std::fabs(a) && std::fabs(b) > std::fabs(c))
        return b >= 0 ? 4 : 3;
    return c >= 0 ? 6 : 5;
}

int ProbeInspectPointMoveBuilder::validate_nothrow()
{
    if (m_point == NULL_TAG)
        return 3775903;
    if (m_directionType == 0 && !IsPointOnFace())
        return 3775927;
    return ProbeMoveBuilder::validate_nothrow();
}

ProbeMoveBuilder::StoredTags ProbeInspectPointMoveBuilder::TagsToStore()
{
    StoredTags stored;
    // Its coordinates start the direction.
    stored.Add(kInspectPointPoint, m_point, true);
    return stored;
}

tag_t ProbeInspectPointMoveBuilder::CommitImpl()
{
    return CommitProbeMove(kInspectPointKind, nullptr, InspectPointItems(this));
}

#if !MERROW_OLDER_BUILD
void ProbeInspectPointMoveBuilder::GetCustomItems(std::vector<int>& items)
{
    probeinspect::CustomItems(this, false, items);
}
#endif

Cam::INCMove* ProbeInspectPointMoveBuilder::InitProcessor() const
{
    const ProbeProtectedParametersBuilder* prot = GetProbeProtectedParametersBuilder();
    const ProbeStockParametersBuilder* stock = GetProbeStockParametersBuilder();
    auto* move = dynamic_cast<Cam::ManualMove*>(GetParamObject());
    // The flag getters are the group's virtual ones; they answer 0 for a value out of range.
    auto* flags = const_cast<ProbeProtectedParametersBuilder*>(prot);
#if MERROW_OLDER_BUILD
    // The older preview takes neither the move's double nor the vector.
    (void)move;
    return Cam::ManualMoveProcFactory::MakeProbeInspectPointMove(
        m_point, 0, GetProbeUdes(), prot ? prot->GetStandoffDistance() : 0.0, stock ? stock->GetStockAllowance() : 0.0,
        m_directionType, nullptr, flags && flags->GetApproachFlag() != 0, flags && flags->GetReturnFlag() != 0);
#else
    return Cam::ManualMoveProcFactory::MakeProbeInspectPointMove(
        m_point, 0, GetProbeUdes(), prot ? prot->GetStandoffDistance() : 0.0,
        move ? move->AskReportedDouble() : 0.0, Math::Vector3{0, 0, 1}, stock ? stock->GetStockAllowance() : 0.0,
        m_directionType, nullptr, flags && flags->GetApproachFlag() != 0, flags && flags->GetReturnFlag() != 0);
#endif
}

} // namespace VORN::CamBuilder
