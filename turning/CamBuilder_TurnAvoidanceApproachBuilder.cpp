/*
 * Loads, checks and commits the approach path's mode and its path points. InitCreate fills both
 * from the PARAM, edits stay in the builder, and CommitToImpl writes the mode and then lets the
 * path points write themselves. Because the points come second, validation and AskCommitRefusal
 * ask them beforehand whether they would refuse.
 */
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_TurnAvoidancePathPointsBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTaaModeItem = 2524;
constexpr int kTaaApproachPath = 0;
} // namespace

char* TurnAvoidanceApproachBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.TurnAvoidanceApproachBuilder");
}

void TurnAvoidanceApproachBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnAvoidanceApproachBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Path type 0 selects the approach side; the departure builder creates the same component with
    // 1.
    OM::SetReferencedObject(this, m_approachPathPointsBuilderAttId,
                            TurnAvoidancePathPointsBuilderFactory::Create(param, kTaaApproachPath));
    merrow::glue::Store(this, m_approachPathMode, param->ask_int(kTaaModeItem));
}

TurnAvoidancePathPointsBuilder* TurnAvoidanceApproachBuilder::GetApproachPathPointsBuilder() const
{
    return m_approachPathPointsBuilder.get();
}

int TurnAvoidanceApproachBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (int code = ValidateIfAny(GetApproachPathPointsBuilder()))
        return code;
    return CommitRefusal();
}

int TurnAvoidanceApproachBuilder::AskCommitRefusal(bool raise)
{
    // Without a PARAM the commit writes nothing, so there is nothing to refuse.
    return GetParamObject() ? CommitRefusalOf(raise, GetApproachPathPointsBuilder()) : 0;
}

void TurnAvoidanceApproachBuilder::CommitToImpl()
{
    // Must stay ahead of the first set_int, so that a refusal comes before the mode is written.
    // The result is held in a named local and so lives until the commit ends.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    param->set_int(kTaaModeItem, m_approachPathMode);
    CommitIfAny(GetApproachPathPointsBuilder());
}

} // namespace VORN::CamBuilder
