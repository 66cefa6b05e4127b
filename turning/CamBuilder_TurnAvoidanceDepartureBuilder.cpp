/*
 * Loads, checks and commits the departure path's mode and its path points. The one mode shown to
 * callers is stored as a pair of items, and the TurnAvoidance helpers convert between the two
 * forms. The builder also remembers the mode last known to be stored, so the commit can tell an
 * edit from an untouched value. After writing the pair, the commit reads it back and brings both
 * fields in line, then commits the path points.
 */
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnAvoidanceItems.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
namespace TA = TurnAvoidance;
constexpr int kTadOnItem = 2525;
constexpr int kTadKindItem = 2511;
constexpr int kTadDeparturePath = 1;
} // namespace

char* TurnAvoidanceDepartureBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnAvoidanceDepartureBuilder");
}

void TurnAvoidanceDepartureBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceDepartureBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    OM::SetReferencedObject(this, m_departurePathPointsBuilderAttId,
                            TurnAvoidancePathPointsBuilderFactory::Create(param, kTadDeparturePath));
    // Both fields start equal, which marks the mode as unedited; SetDeparturePathMode changes only
    // the first of them.
    const int mode = TA::Shown(TA::kDepartureMode, TA::ReadPair(*param, kTadOnItem, kTadKindItem));
    merrow::glue::Store(this, m_departurePathMode, mode);
    merrow::glue::Store(this, m_originalMode, mode);
}

TurnAvoidancePathPointsBuilder* TurnAvoidanceDepartureBuilder::GetDeparturePathPointsBuilder() const
{
    return m_departurePathPointsBuilder.get();
}

int TurnAvoidanceDepartureBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (int code = ValidateIfAny(GetDeparturePathPointsBuilder()))
        return code;
    return CommitRefusal();
}

int TurnAvoidanceDepartureBuilder::AskCommitRefusal(bool raise)
{
    return GetParamObject() ? CommitRefusalOf(raise, GetDeparturePathPointsBuilder()) : 0;
}

void TurnAvoidanceDepartureBuilder::CommitToImpl()
{
    // Comes before the first write so that a refusal by the path points leaves the mode items
    // untouched.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const TA::Pair mode = TA::Stored(TA::kDepartureMode, m_departurePathMode);
    param->set_int(kTadOnItem, mode.on);
    // The last argument tells WriteKind whether the mode was edited, so m_originalMode must keep
    // its old value until this call is done.
    TA::WriteKind(*param, kTadKindItem, mode.kind, m_departurePathMode != m_originalMode);
    // A value the pair cannot hold went in as another: answer what is stored, and tell the next edit from it.
    const int storedMode = TA::Shown(TA::kDepartureMode, TA::ReadPair(*param, kTadOnItem, kTadKindItem));
    // The second test covers an ordinary edit: with 1 loaded, 3 set and 3 read back, the mode
    // already matches but m_originalMode is still 1. Moving it to 3 makes the next commit count as
    // unedited. When both already match, nothing is stored.
    if (storedMode != m_departurePathMode || storedMode != m_originalMode) {
        merrow::glue::Store(this, m_departurePathMode, storedMode);
        merrow::glue::Store(this, m_originalMode, storedMode);
    }
    CommitIfAny(GetDeparturePathPointsBuilder());
}

} // namespace VORN::CamBuilder
