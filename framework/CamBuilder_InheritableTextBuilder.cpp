/*
 * Binds a text item to a local and an inherited text. ReadText fills both, on Initialize as well
 * as on each refresh, and GetValue picks one by the inherited flag. CommitToImpl writes the local
 * text, or removes the local value when the builder is inherited or the text is empty.
 */
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "corvane/param.hpp"

#include <cstring>

namespace VORN::CamBuilder {

char* InheritableTextBuilder::ask_journal_class_name() { return SM_string_copy("InheritableTextBuilder"); }

void InheritableTextBuilder::InitCreate(PARAM* param, int index) { InheritableBaseBuilder::InitCreate(param, index); }

void InheritableTextBuilder::Initialize(PARAM* param, int index)
{
    InheritableBaseBuilder::Initialize(param, index);
    ReadOrUnbind([&] { ReadText(); });
}

// A refresh reads the text too, so that a commit after it never writes back a stale text.
void InheritableTextBuilder::UpdateData()
{
    InheritableBaseBuilder::UpdateData();
    ReadText();
}

void InheritableTextBuilder::ReadText()
{
    if (GetParamType() != PARAM_TYPE_TEXT)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "InheritableTextBuilder class received invalid parameter type.");
    const int index = GetParamIndex();
    char buffer[PARAM_STRING_BUFSIZE];
    BoundParam()->ask_string(index, buffer);
    // The buffer is used again for the source's text below, so the item's own text has to be
    // stored first.
    merrow::glue::StoreText(this, m_value, buffer);
    if (IsInherited()) {
        merrow::glue::StoreText(this, m_inheritedValue, buffer);
    } else if (const PARAM* source = InheritedSource()) {
        source->ask_string(index, buffer);
        merrow::glue::StoreText(this, m_inheritedValue, buffer);
    }
}

const char* InheritableTextBuilder::GetValue()
{
    return merrow::glue::Text(IsInherited() ? m_inheritedValue : m_value);
}

void InheritableTextBuilder::SetValue(const char* value)
{
    merrow::glue::StoreText(this, m_value, value);
    StoreInheritedFlag(false);
}

void InheritableTextBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableBaseBuilder::CopyAttributeValues(other);
    // Without the self check, StoreText would be handed the text of the very field it is
    // replacing.
    if (other && other != this && other->GetClassId() == GetClassId())
        merrow::glue::StoreText(this, m_value, merrow::glue::Text(static_cast<InheritableTextBuilder*>(other)->m_value));
}

void InheritableTextBuilder::CommitToImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    const int index = GetParamIndex();
    const char* value = merrow::glue::Text(m_value);
    // An empty text counts as a wish to inherit even with the flag cleared. After SetValue("") the
    // local value is removed and, where the item can inherit, the builder reads again to show the
    // inherited text.
    if (IsInherited() || !*value) {
        param->remove_local_value(index);
        // Inherited with the inherited text, the item is as the builder shows it; where it cannot inherit, the builder
        // keeps showing inherited, so that its next commit writes nothing.
        if (IsInheritable() && (!IsInherited() || std::strcmp(value, merrow::glue::Text(m_inheritedValue)) != 0))
            ReadAgainAfterCommit();
        return;
    }
    // Compared with the stored text, so that commit_string learns whether the text is unchanged.
    char stored[PARAM_STRING_BUFSIZE];
    param->ask_string_stored(index, stored);
    param->commit_string(index, std::strcmp(stored, value) == 0, value);
}

} // namespace VORN::CamBuilder
