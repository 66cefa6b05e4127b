/*
 * Runs the commit that moves with probe parameter groups share. CommitProbeMove checks first,
 * makes and binds a move when there is none, has CommitImpl store the cycle event set, lets the
 * caller write its own items, and commits the groups last. AskCommitRefusal looks for tags that no
 * longer name an object, using the list a subclass gives in TagsToStore. DeriveCylinder stands
 * apart: it is static and turns a face into a point, a direction and two sizes.
 */
#include "motion/CamBuilder_ProbeMoveBuilder.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "corvane/path.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "kelmora/part.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "motion/CamBuilder_ManualMoveCommon.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"

namespace VORN::CamBuilder {

namespace {

// The item InitCreate reads and CommitImpl tests and fills; both must use the same number, or a
// later commit would not find the set it already stored.
constexpr int kProbeMoveEventSet = 1600;

} // namespace

// A move for which DataOf gives nothing leaves the stored tag as it was; only a null move resets
// it.
void ProbeMoveBuilder::InitCreate(PARAM* move)
{
    MoveBuilder::InitCreate(move);
    if (!move)
        SetProbeUdes(NULL_TAG);
    else if (PARAM* data = manualmove::DataOf(move))
        SetProbeUdes(data->ask_tag_value(kProbeMoveEventSet));
}

tag_t ProbeMoveBuilder::CommitImpl()
{
    // Used again after the base commit, for the data and for the returned tag. That last use has
    // no null test: it relies on the base commit raising when there is no PARAM.
    PARAM* param = GetParamObject();
    MoveBuilder::CommitImpl();
    PARAM* data = manualmove::DataOf(param);
    // Only an empty item gets a set, so committing the same move again adds no second event.
    if (data && data->ask_tag_value(kProbeMoveEventSet) == NULL_TAG) {
        PATH_ud_entity* set = PATH_ud_entityFactory::object(CONTEXT_ask_work_part(), 1, false);
        const tag_t setTag = set->GetObjectTag();
        PATH_ude* cycle = PATH_udeFactory::FromDefinition(setTag, "ProbeCycle", 0, nullptr, nullptr, 0, nullptr);
        // The event goes in before the item is written, so the item does not name the set until
        // the set has its event.
        set->append_event(cycle);
        data->set_tag_value(kProbeMoveEventSet, setTag);
    }
    return param->ask_tag();
}

int ProbeMoveBuilder::validate_nothrow()
{
    if (int code = MoveBuilder::validate_nothrow())
        return code;
    return CommitRefusal();
}

int ProbeMoveBuilder::AskCommitRefusal(bool raise)
{
    if (int code = MoveBuilder::AskCommitRefusal(raise))
        return code;
    const PARAM* data = manualmove::DataOf(GetParamObject());
    // The base list is empty, so the loop does nothing unless a subclass overrides TagsToStore.
    // StoredTags has room for three entries; an override must not add more.
    const StoredTags stored = TagsToStore();
    for (int i = 0; i < stored.count; ++i) {
        const tag_t tag = stored.tags[i];
        // NULL_TAG is not counted as gone, so an item may be cleared. With data, an unasked tag
        // goes to DeadTagToStore together with its item; an asked tag, or any tag without data, is
        // judged by this flag alone.
        const bool gone = tag != NULL_TAG && !TAG_ask_pointer_of_tag(tag);
        // Without data the commit makes a move whose items hold nothing yet.
        const tag_t dead = data && !stored.asked[i] ? DeadTagToStore(data, stored.items[i], tag) : (gone ? tag : NULL_TAG);
        // The first dead tag decides the answer; later entries are not looked at.
        if (dead)
            return DeadTagRefusal(raise, dead);
    }
    return 0;
}

tag_t ProbeMoveBuilder::CommitProbeMove(int kind, SmartVectorCompBuilder* vector,
                                        const std::function<void(PARAM*)>& writeItems)
{
    // A subclass may own only some groups, so each of these may be null and is tested before it is
    // bound.
    ProbeProtectedParametersBuilder* prot = GetProbeProtectedParametersBuilder();
    ProbeStockParametersBuilder* stock = GetProbeStockParametersBuilder();
    ProbeToleranceParametersBuilder* tolerance = GetProbeToleranceParametersBuilder();
    ProbeControlParametersBuilder* control = GetProbeControlParametersBuilder();
    // Before the move is made: a commit refused makes nothing.
    const auto writing = CheckBeforeWriting();
    // Entered only when a move was made here; with an existing move the groups keep the binding
    // they have. The groups take the move itself and find its data when they commit, while the
    // vector is given the data directly.
    if (Cam::ManualMove* move = MakeMoveIfNone(kind, true)) {
        if (prot)
            prot->SetParamObject(move);
        if (stock)
            stock->SetParamObject(move);
        if (tolerance)
            tolerance->SetParamObject(move);
        if (control)
            control->SetParamObject(move);
        if (vector)
            vector->SetParamObject(move->GetManualMoveData());
    }
    // The qualified name switches off virtual dispatch: a subclass whose own CommitImpl calls this
    // method would otherwise call itself without end.
    const tag_t tag = ProbeMoveBuilder::CommitImpl();
    // The data is looked up only now because the move may have been made a few lines above. An
    // empty function is skipped, since calling one throws.
    if (PARAM* data = manualmove::DataOf(GetParamObject()); data && writeItems)
        writeItems(data);
    // The groups write after writeItems, so for an item both write, the group's value comes last.
    CommitIfAny(prot);
    CommitIfAny(stock);
    CommitIfAny(tolerance);
    CommitIfAny(control);
    return tag;
}

bool ProbeMoveBuilder::DeriveCylinder(tag_t face, PARAM* data, int depthType, tag_t* point, tag_t* direction,
                                      double* diameter, double* length)
{
    double size = 0;
    double height = 0;
    double axis[3];
    double ends[2][3];
    // Leaving here comes before the first create call, so a face without cylinder data leaves no
    // stray objects.
    if (CAM_geom_ask_cylinder_data(face, &size, &height, axis, ends[0], ends[1]) != 0)
        return false;
    // The axis never points up: from the far end, reversed, when it does.
    const bool up = axis[2] > 0;
    // With axis (0, 0, 1) and ends (0, 0, 0) and (0, 0, 25), the start is (0, 0, 25) and the
    // direction (0, 0, -1). A level axis, with z exactly 0, is not turned and starts at the first
    // end.
    const double* start = up ? ends[1] : ends[0];
    double along[3];
    for (int i = 0; i < 3; ++i)
        along[i] = up ? -axis[i] : axis[i];
    // The point and direction are made even when data and all outputs are null.
    const tag_t x = SCALAR_create_double(start[0], face, 1, 0);
    const tag_t y = SCALAR_create_double(start[1], face, 1, 0);
    const tag_t z = SCALAR_create_double(start[2], face, 1, 0);
    const tag_t at = POINT_create_three_scalars(face, 1, x, y, z);
    const tag_t toward = DIRR_create_doubles(CONTEXT_ask_work_part(), 2, start, along);
    if (data) {
        data->set_real(6108, size);
        data->set_real(7081, height);
        // A height of 30 gives 15 here; for another depth type the item keeps what it held.
        if (depthType == 0)
            data->set_real(6101, height * 0.5);
        data->set_tag_value(7009, at);
        data->set_tag_value(6104, toward);
    }
    // Each output is optional by itself; a null pointer is passed over.
    if (point)
        *point = at;
    if (direction)
        *direction = toward;
    if (diameter)
        *diameter = size;
    if (length)
        *length = height;
    return true;
}

void ProbeMoveBuilder::CreateAllGroups(PARAM* move, PARAM* operation)
{
    // For the protected group the move takes precedence: the operation is consulted only when the
    // move is null.
    SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilderFactory::Create(move, operation));
    SetProbeControlParametersBuilder(ProbeControlParametersBuilderFactory::Create(move, operation));
    SetProbeStockParametersBuilder(ProbeStockParametersBuilderFactory::Create(move, operation));
    SetProbeToleranceParametersBuilder(ProbeToleranceParametersBuilderFactory::Create(move, operation));
}

const char* ProbeMoveBuilder::GetName() const { return merrow::glue::Text(m_cycleName); }

void ProbeMoveBuilder::SetName(const char* name) { merrow::glue::StoreText(this, m_cycleName, name); }

ProbeProtectedParametersBuilder* ProbeMoveBuilder::GetProbeProtectedParametersBuilder() const
{
    return m_probeProtectedParametersBuilder.get();
}

ProbeControlParametersBuilder* ProbeMoveBuilder::GetProbeControlParametersBuilder() const
{
    return m_probeControlParametersBuilder.get();
}

ProbeStockParametersBuilder* ProbeMoveBuilder::GetProbeStockParametersBuilder() const
{
    return m_probeStockParametersBuilder.get();
}

ProbeToleranceParametersBuilder* ProbeMoveBuilder::GetProbeToleranceParametersBuilder() const
{
    return m_probeToleranceParametersBuilder.get();
}

void ProbeMoveBuilder::SetProbeProtectedParametersBuilder(ProbeProtectedParametersBuilder* builder)
{
    OM::SetReferencedObject(this, m_probeProtectedParametersBuilderAttId, builder);
}

void ProbeMoveBuilder::SetProbeControlParametersBuilder(ProbeControlParametersBuilder* builder)
{
    OM::SetReferencedObject(this, m_probeControlParametersBuilderAttId, builder);
}

void ProbeMoveBuilder::SetProbeStockParametersBuilder(ProbeStockParametersBuilder* builder)
{
    OM::SetReferencedObject(this, m_probeStockParametersBuilderAttId, builder);
}

void ProbeMoveBuilder::SetProbeToleranceParametersBuilder(ProbeToleranceParametersBuilder* builder)
{
    OM::SetReferencedObject(this, m_probeToleranceParametersBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
