/*
 * Reads and writes the non-cutting moves of a hole-milling operation: engage and retract, initial
 * and final moves, overlap, avoidance points and cutcom. InitFrom makes sure the operation has its
 * move records and builds the components over them, validate_nothrow checks them, and CommitToImpl
 * asks for refusals first and then writes. Some values are items of the operation; others sit in
 * the traverse data of records 1 and 2, which hold the initial and final moves. A builder whose
 * PARAM is not an OPR gets no components from InitFrom, and its commit writes nothing.
 */
#include "holes/CamBuilder_NcmHoleMachining.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/ncm.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "holes/CamBuilder_NcmHoleMachiningEngRet.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmEngRetCommon.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"
#include "wendal/eq.hpp"

#include <iterator>

namespace VORN::CamBuilder {

// Helpers of this file only.
namespace ncm::hole_subop {
constexpr int kOverlapTypeItem = 7229;
constexpr int kOverlapValueItem = 7230;
constexpr int kStartAngleItem = 7231;
constexpr int kStartFromCenterItem = 6110;
// Lives on the traverse data of records 1 and 2, not on the operation like the items around it.
constexpr int kSafeDistanceItem = 6119;
constexpr int kCutcomTypeItem = 230;
constexpr int kCutcomMinimumAngleItem = 231;
constexpr int kCutcomMinimumMoveItem = 232;
constexpr int kCutcomOutputPlaneItem = 235;
constexpr int kSuppressCutcomItem = 386;
constexpr int kOutputContactPointItem = 2401;
// Size of the record array. The slots used here are 0 for the main moves, 1, 2 and 4.
constexpr int kRecords = 5;
constexpr int kInitialRecord = 1;
constexpr int kFinalRecord = 2;

// The traverse codes of the initial and final types, by type; -1: the item goes back to its inherited value.
constexpr int kInitialCodes[] = {710, 111, 0, 750};
// The length sets the valid range: type 3 finds 750 in the table above but is out of range here,
// so WriteCode reverts the item.
constexpr int kFinalCodes[] = {710, 111, 0};
constexpr int kPlungeType = 1;
constexpr int kSafeDistanceInitialType = 3; // initial only

// Null for a null PARAM or one of another class. The class check makes the cast valid, and callers
// take null as nothing to do.
OPR* AsOperation(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(param) : nullptr;
}

// The type of a traverse code; 0 while it is inherited or for a code no type writes.
template <std::size_t N>
int TypeOfCode(const PARAM* traverse, const int (&codes)[N])
{
    if (!traverse)
        return 0;
    std::optional<int> code = ncm::engret::ReadMoveCode(traverse);
    // The search starts at 1 because 0 is the fallback anyway: in the initial table 111 gives type
    // 1 and 750 gives type 3, while 710 matches nothing and ends as 0.
    for (std::size_t type = 1; code && type < N; ++type)
        if (codes[type] == *code)
            return static_cast<int>(type);
    return 0;
}

// Opposite of TypeOfCode: type 1 writes 111, and a type outside the table, such as -1, gives the
// item back to its inherited value.
template <std::size_t N>
void WriteCode(PARAM* traverse, int type, const int (&codes)[N])
{
    if (type >= 0 && type < static_cast<int>(N))
        traverse->set_int(engret::kMoveTypeItem, codes[type]);
    else
        traverse->revert_to_inherited(engret::kMoveTypeItem);
}

// Only these two types bring further cutcom values with them; validation and commit look at the
// minimum move just for them.
bool Compensates(int type) { return type == 1 || type == 2; }

// Which data a record made here holds.
enum Data : unsigned { kEngage = 1, kRetract = 2, kApproach = 4, kDeparture = 8, kTraverse = 16 };

// Creates only the parts whose bit is set. For kEngage | kApproach | kTraverse, 1 + 4 + 16 = 21,
// no retract or departure is set here.
Cam::Ncm* MakeRecord(tag_t operation, unsigned data, tag_t owner)
{
    Cam::Ncm* record = Cam::NcmFactory::Create(operation);
    if (data & kEngage)
        record->SetEngage(Cam::EngRetDataFactory::Create(operation));
    if (data & kRetract)
        record->SetRetract(Cam::EngRetDataFactory::Create(operation));
    if (data & kApproach)
        record->SetApproach(Cam::AppDepDataFactory::Create(operation));
    if (data & kDeparture)
        record->SetDeparture(Cam::AppDepDataFactory::Create(operation));
    if (data & kTraverse)
        record->SetTraverse(Cam::TravDataFactory::Create(operation));
    record->SetOwner(owner);
    return record;
}

// The operation's records 0, 1, 2 and 4, each made when missing. The records made go to the operation with those
// it has: a record it was not given would hold the moves for no operation.
void EnsureRecords(OPR* operation, Cam::Ncm* (&records)[kRecords])
{
    // Slot 3 is not filled here, so the caller must pass an array that starts as nulls.
    for (int k : {0, 1, 2, 4})
        records[k] = operation->ask_ncm_record(k);
    bool made = false;
    const tag_t tag = operation->GetObjectTag();
    // Record 0 has to exist first, because its tag becomes the owner of the other records made
    // below; its own owner is the operation.
    if (!records[0]) {
        records[0] = MakeRecord(tag, kEngage | kRetract | kApproach | kDeparture | kTraverse, tag);
        made = true;
    }
    const tag_t main = records[0]->GetObjectTag();
    // Record 1 gets no retract and record 2 no engage; InitFrom fits this by taking the engage
    // from 1 and the retract from 2.
    const struct {
        int index;
        unsigned data;
    } others[] = {{4, kEngage | kRetract | kApproach | kDeparture | kTraverse},
                  {1, kEngage | kApproach | kTraverse},
                  {2, kRetract | kDeparture | kTraverse}};
    for (const auto& other : others)
        if (!records[other.index]) {
            records[other.index] = MakeRecord(tag, other.data, main);
            made = true;
        }
    // Skipped when all four were there, so opening a complete operation does not set its records
    // again.
    if (made)
        operation->set_ncm_records(kRecords, records);
}

} // namespace ncm::hole_subop

char* NcmHoleMachining::ask_journal_class_name() { return SM_string_copy("CAM.NcmHoleMachining"); }

void NcmHoleMachining::InitCreate(PARAM* operation)
{
    NcmSubopBuilder::InitCreate(operation);
    InitFrom();
}

// May run on a filled builder: the components are replaced through m_retired, on which
// implement_destroy later calls DestroyAll.
void NcmHoleMachining::InitFrom()
{
    using namespace ncm::hole_subop;
    NcmSubopBuilder::InitFrom();
    OPR* operation = AsOperation(GetParamObject());
    if (!operation)
        return;
    Cam::Ncm* records[kRecords] = {};
    EnsureRecords(operation, records);
    Cam::Ncm* moves = records[0];
    Cam::Ncm* initial = records[kInitialRecord];
    Cam::Ncm* final = records[kFinalRecord];

    m_retired.Replace(this, m_engageAttId, NcmHoleMachiningEngRetFactory::Create(moves->GetEngage()));
    m_retired.Replace(this, m_initialEngageAttId, NcmHoleMachiningEngRetFactory::Create(initial->GetEngage()));
    m_retired.Replace(this, m_retractAttId, NcmHoleMachiningEngRetFactory::Create(moves->GetRetract()));
    m_retired.Replace(this, m_finalRetractAttId, NcmHoleMachiningEngRetFactory::Create(final->GetRetract()));
    m_retired.Replace(this, m_transferClearanceAttId, NcmClearanceBuilderFactory::Create(moves));
    m_retired.Replace(this, m_transferInitialFinalAttId,
                      NcmTransferBuilderFactory::Create(initial, final, nullptr, true, true, nullptr));

    PARAM* initialTraverse = initial->GetTraverse();
    SetInitialType(static_cast<JA_NCM_HOLE_MACHINING_initial_types>(TypeOfCode(initialTraverse, kInitialCodes)));
    m_retired.Replace(this, m_initialSafeDistanceAttId,
                      InheritableToolDepBuilderFactory::Create(initialTraverse, kSafeDistanceItem));
    PARAM* finalTraverse = final->GetTraverse();
    SetFinalType(static_cast<JA_NCM_HOLE_MACHINING_final_types>(TypeOfCode(finalTraverse, kFinalCodes)));
    m_retired.Replace(this, m_finalSafeDistanceAttId,
                      InheritableToolDepBuilderFactory::Create(finalTraverse, kSafeDistanceItem));

    SetOverlapTypeValue(operation->ask_int(kOverlapTypeItem));
    // One item holds the overlap whatever its type, so all three members get it. With type 1 and a
    // value of 2.5 each becomes 2.5, and commit writes back only the distance.
    const double overlap = operation->ask_real(kOverlapValueItem);
    SetNumberOfThreads(overlap);
    SetOverlapDistance(overlap);
    SetOverlapAngle(overlap);
    SetStartAngle(operation->ask_real(kStartAngleItem));
    SetStartFromCenter(operation->ask_int(kStartFromCenterItem) != 0);

    // Same order as AvoidancePoint(k), and it must match ncm::kAvoidancePoints: a point out of
    // place would be built on another point's items.
    const OM::AttributeId* points[] = {&m_transferAvoidanceFromAttId, &m_transferAvoidanceStartAttId,
                                       &m_transferAvoidanceReturnAttId, &m_transferAvoidanceGohomeAttId};
    for (std::size_t k = 0; k < std::size(points); ++k) {
        const ncm::AvoidancePointItems& items = ncm::kAvoidancePoints[k];
        m_retired.Replace(this, *points[k],
                          NcmAvoidancePointBuilderFactory::Create(operation, items.point, items.status,
                                                                  items.toolAxis, items.toolAxisUsage));
    }

    SetCutcomType(static_cast<JA_NCM_HOLE_MACHINING_cutcom_types>(ncm::ReadCutcomType(operation)));
    m_retired.Replace(this, m_cutcomMinimumMoveAttId,
                      InheritableToolDepBuilderFactory::Create(operation, kCutcomMinimumMoveItem));
    SetCutcomMinimumAngle(operation->ask_real(kCutcomMinimumAngleItem));
    SetSuppressCutcom(operation->ask_int(kSuppressCutcomItem) != 0);
    SetCutcomOutputPlane(operation->ask_int(kCutcomOutputPlaneItem) != 0);
    SetCutcomOutputContactPoint(operation->ask_int(kOutputContactPointItem) != 0);
}

// Any stored type other than 1 and 2 shows as 0, the thread count; CommitToImpl writes the stored
// value, not this one.
JA_NCM_HOLE_MACHINING_overlap_types NcmHoleMachining::GetOverlapType() const
{
    return static_cast<JA_NCM_HOLE_MACHINING_overlap_types>(m_overlapType == 1 || m_overlapType == 2 ? m_overlapType
                                                                                                     : 0);
}

// Folds before storing, so a type such as 5 is lost and commits as 0.
void NcmHoleMachining::SetOverlapType(JA_NCM_HOLE_MACHINING_overlap_types type)
{
    SetOverlapTypeValue(type == 1 || type == 2 ? type : 0);
}

// Stops at the first failing code. The safe distances and the cutcom minimum move are checked only
// for the types under which CommitToImpl writes them, whereas thread count and overlap distance
// are checked under every overlap type.
int NcmHoleMachining::validate_nothrow()
{
    using namespace ncm::hole_subop;
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // A builder over no operation has none of its components: nothing of them to check.
    for (NcmHoleMachiningEngRet* engage : {GetEngage(), GetInitialEngage()})
        if (int code = engage ? engage->ValidateEngage() : 0)
            return code;
    for (NcmHoleMachiningEngRet* retract : {GetRetract(), GetFinalRetract()})
        if (int code = retract ? retract->ValidateRetract() : 0)
            return code;
    const double tolerance = EQ_ask_length_tolerance();
    if (merrow::bounds::NotOver(m_numberOfThreads, -tolerance))
        return 3875253;
    if (merrow::bounds::NotOver(m_overlapDistance, -tolerance))
        return 3875250;
    if (NcmClearanceBuilder* clearance = GetTransferClearance())
        if (int code = clearance->validate_nothrow())
            return code;
    // A missing distance builder does not count as failing.
    auto fails = [](InheritableToolDepBuilder* distance) { return distance && distance->ValidatePositive() != 0; };
    if (((m_initialType == kPlungeType || m_initialType == kSafeDistanceInitialType) &&
         fails(GetInitialSafeDistance())) ||
        (m_finalType == kPlungeType && fails(GetFinalSafeDistance())))
        return 3875273;
    for (int k = 0; k < static_cast<int>(std::size(ncm::kAvoidancePointFailures)); ++k)
        if (NcmAvoidancePointBuilder* point = AvoidancePoint(k))
            if (int code = point->validate_nothrow())
                return ncm::AvoidancePointCode(code, k);
    if (Compensates(m_cutcomType) && fails(GetCutcomMinimumMove()))
        return 3875291;
    // Asks last what a commit would refuse, so a refusal shows up here before anything is written.
    return CommitRefusal();
}

// The avoidance points are written last: one that refuses is refused before the first write.
int NcmHoleMachining::AskCommitRefusal(bool raise)
{
    // Without an operation CommitToImpl writes nothing, so there is nothing to refuse.
    if (!ncm::hole_subop::AsOperation(GetParamObject()))
        return 0;
    return CommitRefusalOf(raise, AvoidancePoint(0), AvoidancePoint(1), AvoidancePoint(2), AvoidancePoint(3));
}

void NcmHoleMachining::CommitToImpl()
{
    using namespace ncm::hole_subop;
    OPR* operation = AsOperation(GetParamObject());
    if (!operation)
        return;
    // A refusal after this point would leave the operation half written, with new engages and
    // overlap but old avoidance points.
    RefuseCommit();
    NcmSubopBuilder::CommitToImpl();
    for (NcmHoleMachiningEngRet* move : {GetEngage(), GetInitialEngage(), GetRetract(), GetFinalRetract()})
        CommitIfAny(move);

    operation->set_int(kOverlapTypeItem, m_overlapType);
    const double overlap[] = {m_numberOfThreads, m_overlapDistance, m_overlapAngle};
    // The type picks the one member that goes to the shared item: 0 threads, 1 distance, 2 angle.
    // For any other type the item is not written.
    if (m_overlapType >= 0 && m_overlapType < static_cast<int>(std::size(overlap)))
        operation->set_real(kOverlapValueItem, overlap[m_overlapType]);
    operation->set_real(kStartAngleItem, m_startAngle);
    operation->set_int(kStartFromCenterItem, m_startFromCenter ? 1 : 0);
    CommitIfAny(GetTransferClearance());

    // Asked from the operation again instead of being kept since InitFrom; a record or traverse
    // that is missing now is skipped.
    Cam::Ncm* initial = operation->ask_ncm_record(kInitialRecord);
    if (PARAM* traverse = initial ? initial->GetTraverse() : nullptr) {
        WriteCode(traverse, m_initialType, kInitialCodes);
        // Under the other types the distance builder is not committed, so an edit to it stays in
        // the builder.
        if (m_initialType == kPlungeType || m_initialType == kSafeDistanceInitialType)
            CommitIfAny(GetInitialSafeDistance());
    }
    Cam::Ncm* final = operation->ask_ncm_record(kFinalRecord);
    if (PARAM* traverse = final ? final->GetTraverse() : nullptr) {
        WriteCode(traverse, m_finalType, kFinalCodes);
        if (m_finalType == kPlungeType)
            CommitIfAny(GetFinalSafeDistance());
    }
    for (int k = 0; k < static_cast<int>(std::size(ncm::kAvoidancePoints)); ++k)
        CommitIfAny(AvoidancePoint(k));

    // Without compensation only the type is written, as 0; the minimum move, angle, output plane
    // and suppress items are not touched.
    if (Compensates(m_cutcomType)) {
        operation->set_int(kCutcomTypeItem, m_cutcomType);
        CommitIfAny(GetCutcomMinimumMove());
        operation->set_real(kCutcomMinimumAngleItem, m_cutcomMinimumAngle);
        operation->set_int(kCutcomOutputPlaneItem, m_cutcomOutputPlane ? 1 : 0);
        operation->set_int(kSuppressCutcomItem, m_suppressCutcom ? 1 : 0);
    } else {
        operation->set_int(kCutcomTypeItem, 0);
    }
    // Written for every cutcom type. On is stored as 2, and InitFrom reads any nonzero value as
    // on.
    operation->set_int(kOutputContactPointItem, m_cutcomOutputContactPoint ? 2 : 0);
}

// ---- components

NcmHoleMachiningEngRet* NcmHoleMachining::GetEngage() const { return m_engage.get(); }
NcmHoleMachiningEngRet* NcmHoleMachining::GetInitialEngage() const { return m_initialEngage.get(); }
NcmHoleMachiningEngRet* NcmHoleMachining::GetRetract() const { return m_retract.get(); }
NcmHoleMachiningEngRet* NcmHoleMachining::GetFinalRetract() const { return m_finalRetract.get(); }
NcmClearanceBuilder* NcmHoleMachining::GetTransferClearance() const { return m_transferClearance.get(); }
NcmTransferBuilder* NcmHoleMachining::GetTransferInitialFinal() const { return m_transferInitialFinal.get(); }
NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceFrom() const { return m_transferAvoidanceFrom.get(); }
NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceStart() const
{
    return m_transferAvoidanceStart.get();
}
NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceReturn() const
{
    return m_transferAvoidanceReturn.get();
}
NcmAvoidancePointBuilder* NcmHoleMachining::GetTransferAvoidanceGohome() const
{
    return m_transferAvoidanceGohome.get();
}
InheritableToolDepBuilder* NcmHoleMachining::GetInitialSafeDistance() const { return m_initialSafeDistance.get(); }
InheritableToolDepBuilder* NcmHoleMachining::GetFinalSafeDistance() const { return m_finalSafeDistance.get(); }
InheritableToolDepBuilder* NcmHoleMachining::GetCutcomMinimumMove() const { return m_cutcomMinimumMove.get(); }

// From, start, return, go-home.
NcmAvoidancePointBuilder* NcmHoleMachining::AvoidancePoint(int k) const
{
    // Every k outside 0 to 2 gives the go-home point, so a loop that runs past 3 would visit it
    // again instead of getting null.
    switch (k) {
    case 0: return GetTransferAvoidanceFrom();
    case 1: return GetTransferAvoidanceStart();
    case 2: return GetTransferAvoidanceReturn();
    default: return GetTransferAvoidanceGohome();
    }
}

void NcmHoleMachining::implement_destroy() { m_retired.DestroyAll(); }

void NcmHoleMachining::cascade_destroy()
{
    // The work is handed over as a callable, so merrow::glue::Destroy sets its moment within the
    // destruction.
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
