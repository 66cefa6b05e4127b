/*
 * Ties a move builder to a retract settings item and hands the retract values to one sub-builder
 * made on that item. InitCreate makes the item if none is given, and validation and commit then go
 * through to the sub-builder. Until the first commit is through, a new item belongs to the
 * builder.
 */
#include "motion/CamBuilder_TeachmodeRetractSettings.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_TeachmodeItemCommon.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTeachmodeRetractMotion = 5;
} // namespace

void TeachmodeRetractSettings::InitCreate(PARAM* item, PARAM* operation)
{
    if (!item) {
        item = teachmodeitem::NewSettingsItem(operation, teachmodeitem::kRetractItemType);
        SetParamObject(item);
        // Set just for an item made here; one passed in by the caller is not marked for deletion.
        SetBuilderCanDestroyParamObject(true);
    }
    MoveBuilder::InitCreate(item);
    SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(kTeachmodeRetractMotion));
    SetRetractBuilder(TurnEngageRetractBuilderFactory::Retract(item, 0, 0));
}

char* TeachmodeRetractSettings::ask_journal_class_name()
{
    return SM_string_copy("CAM.TeachmodeRetractSettingsBuilder");
}

int TeachmodeRetractSettings::validate_nothrow()
{
    TurnEngageRetractBuilder* retract = GetRetractBuilder();
    return retract ? retract->validate_nothrow() : 0;
}

tag_t TeachmodeRetractSettings::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MoveBuilder::CommitImpl();
    teachmodeitem::CommitSub(GetRetractBuilder(), CanSkipValidationOnCommit());
    // Cleared after both commits, so one that raises earlier leaves a new item to be deleted with
    // the builder.
    SetBuilderCanDestroyParamObject(false);
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

TurnEngageRetractBuilder* TeachmodeRetractSettings::GetRetractBuilder() const { return m_retractBuilder.get(); }

void TeachmodeRetractSettings::SetRetractBuilder(TurnEngageRetractBuilder* builder)
{
    OM::SetReferencedObject(this, m_retractBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
