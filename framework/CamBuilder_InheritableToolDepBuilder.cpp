/*
 * Adds an intent, absolute or percent of the tool, to the double builder, and keeps it in the unit
 * of the same item. The base class reads, copies, validates and commits the value, and each
 * override here calls it first and then handles the intent. ReadIntent also notes the intent it
 * read, which CommitToImpl later compares with the current one to detect a change.
 */
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "corvane/param.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
constexpr int kToolDepUnitRelativeToTool = 4;

// Only unit 4 reads as percent; any other unit counts as absolute.
JA_CAM_TYPEDEFS_param_value_intent ToolDepIntentOfUnit(int unit)
{
    return unit == kToolDepUnitRelativeToTool ? JA_CAM_TYPEDEFS_param_value_intent_percent_tool
                                       : JA_CAM_TYPEDEFS_param_value_intent_absolute;
}
} // namespace

char* InheritableToolDepBuilder::ask_journal_class_name() { return SM_string_copy("InheritableToolDepBuilder"); }

void InheritableToolDepBuilder::InitCreate(PARAM* param, int index)
{
    InheritableDoubleBuilder::InitCreate(param, index);
}

void InheritableToolDepBuilder::Initialize(PARAM* param, int index)
{
    InheritableDoubleBuilder::Initialize(param, index);
    ReadOrUnbind([&] { ReadIntent(); });
}

// A refresh reads the intent with the value, so that a stale intent is never written with a fresh value.
void InheritableToolDepBuilder::UpdateData()
{
    InheritableDoubleBuilder::UpdateData();
    ReadIntent();
}

void InheritableToolDepBuilder::ReadIntent()
{
    JA_CAM_TYPEDEFS_param_value_intent intent = JA_CAM_TYPEDEFS_param_value_intent_absolute;
    JA_CAM_TYPEDEFS_param_value_intent inheritedIntent = JA_CAM_TYPEDEFS_param_value_intent_absolute;
    const int index = GetParamIndex();
    if (index != 0) {
        const int unit = BoundParam()->ask_unit(index);
        const PARAM* source = InheritedSource();
        // Without a source the item's own unit stands in, so both intents come out equal.
        const int inheritedUnit = source ? source->ask_unit(index) : unit;
        // While inherited, the local intent follows the source, so that CommitToImpl finds no
        // difference in an untouched builder. With unit 0 on the item and 4 on the source, an
        // inherited builder gets percent for both; a local one gets absolute, with percent as the
        // inherited intent.
        intent = ToolDepIntentOfUnit(IsInherited() ? inheritedUnit : unit);
        inheritedIntent = ToolDepIntentOfUnit(inheritedUnit);
    }
    merrow::glue::Store(this, m_intent, intent);
    merrow::glue::Store(this, m_inheritedIntent, inheritedIntent);
    // The baseline for CommitToImpl; SetIntent leaves it alone.
    merrow::glue::Store(this, m_originalIntent, intent);
}

JA_CAM_TYPEDEFS_param_value_intent InheritableToolDepBuilder::GetIntent()
{
    return IsInherited() ? m_inheritedIntent : m_intent;
}

void InheritableToolDepBuilder::SetIntent(JA_CAM_TYPEDEFS_param_value_intent intent)
{
    merrow::glue::Store(this, m_intent, intent);
    StoreInheritedFlag(false);
}

void InheritableToolDepBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableDoubleBuilder::CopyAttributeValues(other);
    if (other && other->GetClassId() == GetClassId())
        merrow::glue::Store(this, m_intent, static_cast<InheritableToolDepBuilder*>(other)->m_intent);
}

int InheritableToolDepBuilder::validate_nothrow()
{
    if (int code = InheritableDoubleBuilder::validate_nothrow())
        return code;
    // An inherited builder skips this check, as its local intent is not written.
    if (!IsInherited() && m_intent != JA_CAM_TYPEDEFS_param_value_intent_absolute &&
        m_intent != JA_CAM_TYPEDEFS_param_value_intent_percent_tool)
        return 3776481;
    return 0;
}

void InheritableToolDepBuilder::CommitToImpl()
{
    InheritableDoubleBuilder::CommitToImpl();
    const int index = GetParamIndex();
    if (index == 0 || !GetParamObject())
        return;
    if (IsInherited()) {
        if (m_intent != m_inheritedIntent)
            ReadAgainAfterCommit(); // an intent set aside: the item shows the inherited one
        return;
    }
    // A value within 1e-10 of zero counts as unchanged whatever the intent, since 0 percent and an
    // absolute 0 are the same amount. Switching the intent of 50 gives false, switching that of 0
    // gives true.
    const bool unchanged = std::fabs(GetValue()) <= 1e-10 || m_originalIntent == m_intent;
    // The unit written is what a builder opened over the item reads as its intent.
    if (m_originalIntent != m_intent || (m_intent != JA_CAM_TYPEDEFS_param_value_intent_absolute &&
                                         m_intent != JA_CAM_TYPEDEFS_param_value_intent_percent_tool))
        ReadAgainAfterCommit();
    // An intent outside the two known ones is written as unit 0, which reads back as absolute; the
    // condition above has the builder read again in that case.
    GetParamObject()->commit_unit(index, unchanged,
                                  m_intent == JA_CAM_TYPEDEFS_param_value_intent_percent_tool ? kToolDepUnitRelativeToTool : 0);
}

} // namespace VORN::CamBuilder
