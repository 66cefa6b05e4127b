/*
 * Sets up a turning operation builder for teach mode by putting its own non-cutting moves and item
 * tree on top of what the base builds. InitCreate does this and ResetData runs it again on the
 * same PARAM, so replaced builders collect in m_retired until cascade_destroy. Commit validates
 * first, then leaves the writing to the base.
 */
#include "motion/CamBuilder_TeachmodeTurning.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_TeachmodeRoot.hpp"
#include "turning/CamBuilder_NcmTurningBuilder.hpp"

namespace VORN::CamBuilder {

void TeachmodeTurning::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TeachmodeTurning class received no PARAM object.");
    TurningOperationBuilder::InitCreate(param);
    // The base run above may have filled the slot. Its builder is kept before the next line
    // overwrites the slot, so that cascade_destroy can still reach it.
    m_retired.Keep(GetNonCuttingBuilder());
    SetNonCuttingBuilder(NcmTurningBuilderFactory::Create(param));
    auto* operation = dynamic_cast<TTMOPR*>(param);
    SetTeachmodeRoot(TeachmodeRootFactory::Create(TTMOPR__ask_path_entity(operation), operation,
                                                  operation ? operation->ask_cutter() : nullptr));
}

void TeachmodeTurning::ResetData() { InitCreate(GetParamObject()); }

char* TeachmodeTurning::ask_journal_class_name() { return SM_string_copy("TeachmodeTurningBuilder"); }

int TeachmodeTurning::validate_nothrow()
{
    if (int code = TurningOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // The non-cutting moves validate in their commit, under this builder's skip flag, after the operation's items
    // are written: asked here, so that a commit refuses them before its first write.
    return ValidateIfAny(GetNonCuttingBuilder());
}

tag_t TeachmodeTurning::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    TurningOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // With validation skipped, a missing PARAM is not refused above, hence the test here.
    return param ? param->ask_object_tag() : NULL_TAG;
}

void TeachmodeTurning::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The retired builders go first, before the base takes down what the slots still hold.
        m_retired.DestroyAll();
        TurningOperationBuilder::cascade_destroy();
    });
}

TeachmodeRoot* TeachmodeTurning::GetTeachmodeRoot() const { return m_teachmodeRoot.get(); }

// The root replaced here goes to m_retired and stays usable for a caller who still holds it.
void TeachmodeTurning::SetTeachmodeRoot(TeachmodeRoot* root) { m_retired.Replace(this, m_teachmodeRootAttId, root); }

} // namespace VORN::CamBuilder
