/*
 * Binds a finish turning operation to its PARAM: creation reads the switch on item 2922 and
 * installs new non-cutting moves, validation asks the moves last, and commit writes the switch and
 * then the moves. The rough and finish base runs first in creation, validation and commit, while
 * destruction takes the replaced moves before the base.
 */
#include "turning/CamBuilder_FinishTurningBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"

namespace VORN::CamBuilder {

namespace FinishTurningLocal {
constexpr int kFtOmitReversals = 2922;
} // namespace FinishTurningLocal

using FinishTurningLocal::kFtOmitReversals;

char* FinishTurningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FinishTurningBuilder"); }

void FinishTurningBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FinishTurningBuilder class received no PARAM object.");
    RoughFinishTurningBuilder::InitCreate(param);
    if (Applies(kFtOmitReversals))
        SetOmitReversals(param->ask_int(kFtOmitReversals) != 0);
    // Keep has to come before the setter: afterwards GetNonCuttingBuilder returns the new moves
    // and the old ones would go unrecorded.
    m_retired.Keep(GetNonCuttingBuilder());
    SetNonCuttingBuilder(NcmTurnRoughFinishBuilderFactory::Create(param));
}

int FinishTurningBuilder::validate_nothrow()
{
    if (int code = RoughFinishTurningBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (NcmSubopBuilder* moves = GetNonCuttingBuilder())
        return moves->validate_nothrow();
    return 0;
}

tag_t FinishTurningBuilder::CommitImpl()
{
    // Taken before StartCommit runs the base commit, so the moves get the flag as it stood on
    // entry.
    const bool skip = CanSkipValidationOnCommit();
    PARAM* param = StartCommit([this] { RoughFinishTurningBuilder::CommitImpl(); });
    if (!param)
        return NULL_TAG;
    if (Applies(kFtOmitReversals))
        param->set_int(kFtOmitReversals, GetOmitReversals() ? 1 : 0);
    if (NcmSubopBuilder* moves = GetNonCuttingBuilder()) {
        moves->SetSkipValidationOnCommit(skip);
        moves->CommitTo();
    }
    return param->ask_object_tag();
}

void FinishTurningBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        m_retired.DestroyAll();
        RoughFinishTurningBuilder::cascade_destroy();
    });
}

bool FinishTurningBuilder::HasPart()
{
    PARAM* param = GetParamObject();
    return param && param->has_part();
}

} // namespace VORN::CamBuilder
