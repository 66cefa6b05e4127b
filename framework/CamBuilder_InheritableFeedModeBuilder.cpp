/*
 * Binds the rapid output mode to an int item, with a local and an inherited copy of the mode.
 * Initialize fills both, GetValue picks one by the inherited flag, and SetValue changes the local
 * copy and clears the flag. CommitToImpl either removes the item's local value or writes the local
 * mode.
 */
#include "framework/CamBuilder_InheritableFeedModeBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

char* InheritableFeedModeBuilder::ask_journal_class_name() { return SM_string_copy("InheritableFeedModeBuilder"); }

void InheritableFeedModeBuilder::InitCreate(PARAM* param, int index)
{
    InheritableBaseBuilder::InitCreate(param, index);
}

void InheritableFeedModeBuilder::Initialize(PARAM* param, int index)
{
    InheritableBaseBuilder::Initialize(param, index);
    ReadOrUnbind([&] { InitParameters(); });
}

void InheritableFeedModeBuilder::InitParameters()
{
    using Mode = JA_CAM_TYPEDEFS_feed_rapid_output_mode;
    const int index = GetParamIndex();
    // Stored before the check for index 0, so that an empty builder has its initial flag set as
    // well.
    merrow::glue::Store(this, m_initInheritStatus, IsInherited());
    if (index == 0) {
        // No item: an empty builder that commits nothing.
        merrow::glue::Store(this, m_value, JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
        merrow::glue::Store(this, m_inheritedValue, JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0);
        return;
    }
    // The cast accepts whatever int the item holds, so m_value can lie outside the enum;
    // CommitToImpl filters such values out.
    merrow::glue::Store(this, m_value, static_cast<Mode>(BoundParam()->ask_int(index)));
    if (IsInherited())
        merrow::glue::Store(this, m_inheritedValue, m_value);
    else if (const PARAM* source = InheritedSource())
        merrow::glue::Store(this, m_inheritedValue, static_cast<Mode>(source->ask_int(index)));
}

JA_CAM_TYPEDEFS_feed_rapid_output_mode InheritableFeedModeBuilder::GetValue()
{
    return IsInherited() ? m_inheritedValue : m_value;
}

void InheritableFeedModeBuilder::SetValue(JA_CAM_TYPEDEFS_feed_rapid_output_mode value)
{
    merrow::glue::Store(this, m_value, value);
    StoreInheritedFlag(false);
}

void InheritableFeedModeBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableBaseBuilder::CopyAttributeValues(other);
    // The inherited mode is not copied, as it depends on this builder's own item.
    if (other && other->GetClassId() == GetClassId())
        merrow::glue::Store(this, m_value, static_cast<InheritableFeedModeBuilder*>(other)->m_value);
}

void InheritableFeedModeBuilder::CommitToImpl()
{
    const int index = GetParamIndex();
    PARAM* param = GetParamObject();
    if (index == 0 || !param)
        return;
    if (IsInherited()) {
        param->remove_local_value(index);
        // Read inherited and untouched, the item is as the builder shows it; where it cannot inherit, the builder keeps
        // showing inherited, so that its next commit writes nothing.
        if (IsInheritable() && (!m_initInheritStatus || m_value != m_inheritedValue))
            ReadAgainAfterCommit();
        return;
    }
    // A mode other than 0 or 1, read from the item or passed to SetValue, leaves the item
    // untouched.
    if (m_value != JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0 && m_value != JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1)
        return;
    // The second argument says whether the stored int already equals the mode: g1 over a stored 0
    // gives false and the value 1.
    param->commit_int(index, m_value == param->ask_int_stored(index), m_value != 0);
}

} // namespace VORN::CamBuilder
