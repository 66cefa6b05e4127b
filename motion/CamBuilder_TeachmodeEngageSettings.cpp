/*
 * Edits the engage settings of a teach-mode item by pairing a MoveBuilder with a nested turning
 * engage builder on the same PARAM. InitCreate makes the item if none is given, and CommitImpl
 * commits the outer builder before the nested one.
 */
#include "motion/CamBuilder_TeachmodeEngageSettings.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_TeachmodeItemCommon.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTeachmodeEngageMotion = 2;
} // namespace

void TeachmodeEngageSettings::InitCreate(PARAM* item, PARAM* operation)
{
    if (!item) {
        item = teachmodeitem::NewSettingsItem(operation, teachmodeitem::kEngageItemType);
        SetParamObject(item);
        // An item made here belongs to the builder until it is committed, so an abandoned builder
        // may destroy it. An item passed in does not get this flag.
        SetBuilderCanDestroyParamObject(true);
    }
    MoveBuilder::InitCreate(item);
    SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(kTeachmodeEngageMotion));
    SetEngageBuilder(TurnEngageRetractBuilderFactory::Engage(item, 0, 0));
}

char* TeachmodeEngageSettings::ask_journal_class_name()
{
    return SM_string_copy("CAM.TeachmodeEngageSettingsBuilder");
}

int TeachmodeEngageSettings::validate_nothrow()
{
    TurnEngageRetractBuilder* engage = GetEngageBuilder();
    // Without a nested builder there is nothing to check, which counts as valid.
    return engage ? engage->validate_nothrow() : 0;
}

tag_t TeachmodeEngageSettings::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    MoveBuilder::CommitImpl();
    teachmodeitem::CommitSub(GetEngageBuilder(), CanSkipValidationOnCommit());
    // Reached only when both commits have returned; from then on the item must outlive the
    // builder.
    SetBuilderCanDestroyParamObject(false);
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

TurnEngageRetractBuilder* TeachmodeEngageSettings::GetEngageBuilder() const { return m_engageBuilder.get(); }

void TeachmodeEngageSettings::SetEngageBuilder(TurnEngageRetractBuilder* builder)
{
    OM::SetReferencedObject(this, m_engageBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
