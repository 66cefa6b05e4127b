/*
 * Edits the tool change entries of an operation, most of which pair a switch item with a value
 * item. InitCreate reads each switch through ReadToggle and makes a value builder over the
 * matching item. CommitToImpl writes the switches back through CommitToggle and the values through
 * their builders, all with this builder's skip flag. The machining mode decides which entries are
 * written, so an entry can be read and shown yet left untouched by the commit.
 */
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"

namespace VORN::CamBuilder {

namespace {

// Switch items and value items of the entries.
constexpr int kTcNumberOn = 1159, kTcNumber = 1038;
// Has no separate switch: the item is itself the logical value.
constexpr int kTcManual = 1155;
constexpr int kTcTextOn = 1162, kTcText = 1158;
constexpr int kTcXoffsetOn = 1104, kTcXoffset = 1035;
constexpr int kTcYoffsetOn = 1105, kTcYoffset = 1036;
constexpr int kTcZoffsetOn = 1160, kTcZoffset = 1034;
constexpr int kTcAdjRegOn = 1107, kTcAdjReg = 1040;
constexpr int kTcCutcomRegOn = 1108, kTcCutcomReg = 1041;
constexpr int kTcHolderOn = 1161, kTcHolder = 1156;
constexpr int kTcAngleOn = 2765, kTcAngle = 2764;
constexpr int kTcRadiusOn = 2767, kTcRadius = 2766;
// Has no switch either; it is read as 0 when not set, and written only in the two turret modes.
constexpr int kTcHead = 1157;

// Machining modes whose operations have a turret: offsets in X and Y, angle, radius and head.
constexpr int kTcModeTurret = 2;
// In this mode only angle, radius and head are written from the mode-dependent entries; the X and
// Y offsets belong to mode 2 alone.
constexpr int kTcModeTurretOnly = 5;

// Whether the value item holds something other than 0 (an empty text for a text item).
bool TcValueIsNotZero(PARAM* param, int item)
{
    // The item's type decides how it is read. Types other than text, double and length are read as
    // integers, so a new pair needs a value item that fits one of these cases.
    param_index_att_s att;
    PARAM_ask_att_by_index(item, &att);
    switch (att.type) {
    case PARAM_TYPE_TEXT: {
        char text[PARAM_STRING_BUFSIZE];
        param->ask_string(item, text);
        return text[0] != '\0';
    }
    case PARAM_TYPE_DOUBLE:
    case PARAM_TYPE_LENGTH:
        return param->ask_real_value(item) != 0.0;
    default:
        return param->ask_int(item) != 0;
    }
}

// Commits a value builder with the owner's skip flag; a builder the caller destroyed is passed over.
void TcCommitValue(bool skip, CamBaseBuilder* value)
{
    if (!value)
        return;
    // The flag is passed on before CommitTo, so the value builder skips validation exactly when
    // its owner does.
    value->SetSkipValidationOnCommit(skip);
    value->CommitTo();
}

} // namespace

char* ToolChangeCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolChangeCiBuilder"); }

// A switch that is set decides alone; otherwise the entry counts as on when its value item is set
// and not zero. Example: 1159 not set and 1038 set to 5 gives on, 1038 set to 0 gives off, and
// 1159 set to 0 gives off whatever 1038 holds.
bool ToolChangeCiBuilder::ReadToggle(PARAM* param, int toggle, int value)
{
    if (param->is_set(toggle))
        return param->ask_int(toggle) != 0;
    return TcValueIsNotZero(param, value) && param->is_set(value);
}

void ToolChangeCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolChangeCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);

    merrow::glue::Store(this, m_toolNumberToggle, ReadToggle(param, kTcNumberOn, kTcNumber));
    OM::SetReferencedObject(this, m_tlNumberBuilderAttId, InheritableIntBuilderFactory::Create(param, kTcNumber));
    // A logical switch without a value item.
    merrow::glue::Store(this, m_manualToolChange, param->is_set(kTcManual) && param->ask_logical(kTcManual));
    merrow::glue::Store(this, m_toolTextToggle, ReadToggle(param, kTcTextOn, kTcText));
    // Without a value only the first byte is read: zeroing the whole buffer cost more than the reads around it.
    char text[PARAM_STRING_BUFSIZE];
    text[0] = '\0';
    if (param->is_set(kTcText))
        param->ask_string(kTcText, text);
    // A text item that is not set gives an empty text.
    SetToolTextValue(text);

    merrow::glue::Store(this, m_toolXoffsetToggle, ReadToggle(param, kTcXoffsetOn, kTcXoffset));
    OM::SetReferencedObject(this, m_tlXoffsetBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kTcXoffset));
    merrow::glue::Store(this, m_toolYoffsetToggle, ReadToggle(param, kTcYoffsetOn, kTcYoffset));
    OM::SetReferencedObject(this, m_tlYoffsetBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kTcYoffset));
    merrow::glue::Store(this, m_toolAdjRegToggle, ReadToggle(param, kTcAdjRegOn, kTcAdjReg));
    OM::SetReferencedObject(this, m_tlAdjRegBuilderAttId, InheritableIntBuilderFactory::Create(param, kTcAdjReg));
    // The item keeps radians; the builder shows degrees.
    merrow::glue::Store(this, m_toolAngleToggle, ReadToggle(param, kTcAngleOn, kTcAngle));
    OM::SetReferencedObject(this, m_turnMachTlAngleBuilderAttId,
                            InheritableDoubleBuilderFactory::Create(param, kTcAngle, Utility::ToDegrees, Utility::ToRadians));
    merrow::glue::Store(this, m_toolRadiusToggle, ReadToggle(param, kTcRadiusOn, kTcRadius));
    OM::SetReferencedObject(this, m_turnMachTlRadiusBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kTcRadius));
    merrow::glue::Store(this, m_headDesignation, param->is_set(kTcHead) ? param->ask_int(kTcHead) : 0);
    merrow::glue::Store(this, m_toolCutcomRegToggle, ReadToggle(param, kTcCutcomRegOn, kTcCutcomReg));
    OM::SetReferencedObject(this, m_tlCutcomRegBuilderAttId, InheritableIntBuilderFactory::Create(param, kTcCutcomReg));
    merrow::glue::Store(this, m_toolHolderToggle, ReadToggle(param, kTcHolderOn, kTcHolder));
    OM::SetReferencedObject(this, m_tlHolderNumberBuilderAttId, InheritableIntBuilderFactory::Create(param, kTcHolder));
    merrow::glue::Store(this, m_toolZoffsetToggle, ReadToggle(param, kTcZoffsetOn, kTcZoffset));
    OM::SetReferencedObject(this, m_tlZoffsetBuilderAttId, InheritableDoubleBuilderFactory::Create(param, kTcZoffset));
}

int ToolChangeCiBuilder::validate_nothrow()
{
    // The base's error code takes precedence; the missing PARAM is reported only if the base finds
    // nothing.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

// On: 1 where the switch applies. Off: 0, except that a switch that inherits 0 stays inherited
// while its value item holds a value of its own.
void ToolChangeCiBuilder::CommitToggle(PARAM* param, int toggle, int value, bool on)
{
    if (on) {
        // A switch that does not apply to this operation is passed over silently, even though the
        // builder has it on.
        if (param->ask_status(toggle) != PARAM_STATUS_NOT_APPLICABLE)
            param->set_int(toggle, 1);
    } else if (param->is_set(toggle)) {
        param->set_int(toggle, 0);
    } else if (param->is_set(value)) {
        // The second argument tells whether the switch may go on inheriting. If it inherits 0 it
        // is off already and stays inherited; if it inherits 1 it needs a 0 of its own, or the
        // entry would remain on.
        param->set_int_inheritable(toggle, param->ask_int(toggle) == 0, 0);
    } else {
        param->set_int(toggle, 0);
    }
}

void ToolChangeCiBuilder::CommitToImpl()
{
    // The base commits first, then each switch is written ahead of its value. Values are committed
    // even when their switch is off, so a number entered earlier is kept.
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return; // gone under the builder, and validation skipped: nothing to write
    const bool skip = CanSkipValidationOnCommit();

    CommitToggle(param, kTcNumberOn, kTcNumber, m_toolNumberToggle);
    TcCommitValue(skip, GetToolNumberBuilder());
    if (param->ask_status(kTcManual) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_logical(kTcManual, m_manualToolChange);
    CommitToggle(param, kTcTextOn, kTcText, m_toolTextToggle);
    param->set_string(kTcText, GetToolTextValue());

    // Number, manual change and text above are written in every mode. From here mode 2 writes X, Y
    // and adjust register, then angle, radius and head; mode 5 writes only angle, radius and head;
    // any other mode writes adjust register, cutcom register, Z offset and holder.
    const int mode = param->ask_machining_mode();
    if (mode == kTcModeTurret) {
        CommitToggle(param, kTcXoffsetOn, kTcXoffset, m_toolXoffsetToggle);
        TcCommitValue(skip, GetToolXoffsetBuilder());
        CommitToggle(param, kTcYoffsetOn, kTcYoffset, m_toolYoffsetToggle);
        TcCommitValue(skip, GetToolYoffsetBuilder());
        CommitToggle(param, kTcAdjRegOn, kTcAdjReg, m_toolAdjRegToggle);
        TcCommitValue(skip, GetToolAdjustRegBuilder());
    } else if (mode != kTcModeTurretOnly) {
        CommitToggle(param, kTcAdjRegOn, kTcAdjReg, m_toolAdjRegToggle);
        TcCommitValue(skip, GetToolAdjustRegBuilder());
        CommitToggle(param, kTcCutcomRegOn, kTcCutcomReg, m_toolCutcomRegToggle);
        TcCommitValue(skip, GetToolCutcomRegBuilder());
        CommitToggle(param, kTcZoffsetOn, kTcZoffset, m_toolZoffsetToggle);
        TcCommitValue(skip, GetToolZoffsetBuilder());
        CommitToggle(param, kTcHolderOn, kTcHolder, m_toolHolderToggle);
        TcCommitValue(skip, GetToolHolderBuilder());
        // Leaves before the turret entries, whose items keep what they held.
        return;
    }
    // Reached only in modes 2 and 5.
    CommitToggle(param, kTcAngleOn, kTcAngle, m_toolAngleToggle);
    TcCommitValue(skip, GetToolAngleBuilder());
    CommitToggle(param, kTcRadiusOn, kTcRadius, m_toolRadiusToggle);
    TcCommitValue(skip, GetToolRadiusBuilder());
    param->set_int(kTcHead, m_headDesignation);
}

} // namespace VORN::CamBuilder
