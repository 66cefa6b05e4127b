/*
 * Presents an int item in converted form: ConvertFrom is applied to each int read from the item,
 * ConvertTo to the one written back. Initialize fills the local and the inherited value, and
 * GetValue picks one by the inherited flag. Both setters change the local value and clear the
 * flag, after which CommitToImpl writes it; while the flag is set, CommitToImpl gives the item
 * back to inheritance instead.
 */
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

char* InheritableIntBuilder::ask_journal_class_name() { return SM_string_copy("InheritableIntBuilder"); }

void InheritableIntBuilder::InitCreate(PARAM* param, int index) { InheritableBaseBuilder::InitCreate(param, index); }

void InheritableIntBuilder::InitCreate(PARAM* param, int index, InheritableIntConvertFn convertFrom,
                                       InheritableIntConvertFn convertTo)
{
    using namespace InheritableConvertNames;
    // Each conversion function goes to the base together with a name, one for the reading and one
    // for the writing direction.
    InitCreateConverting(param, index, IntFrom(), convertFrom, IntTo(), convertTo);
}

void InheritableIntBuilder::InitCreate(PARAM* param, int index, InheritableIntConvertFn convertFrom,
                                       InheritableIntConvertFn convertTo, void* clientData)
{
    using namespace InheritableConvertNames;
    InitCreateConverting(param, index, IntFrom(), convertFrom, IntTo(), convertTo, clientData);
}

void InheritableIntBuilder::Initialize(PARAM* param, int index)
{
    InheritableBaseBuilder::Initialize(param, index);
    ReadOrUnbind([&] { InitParameters(); });
}

void InheritableIntBuilder::InitParameters()
{
    merrow::glue::Log(this);
    const int index = GetParamIndex();
    if (index == 0) {
        m_value = 0;
        m_inheritedValue = 0;
        return;
    }
    // Index 0 has already returned, so an empty builder is not checked for its type.
    if (GetParamType() != PARAM_TYPE_INT)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "InheritableIntBuilder class received invalid parameter type.");
    // The PARAM is looked up once: the read and the inherited source are on it.
    const PARAM* param = BoundParam();
    m_value = ConvertFrom(param->ask_int(index));
    if (IsInherited()) {
        m_inheritedValue = m_value;
        return;
    }
    // Starts as null, so that an item without a source is recognised below.
    PARAM* source = nullptr;
    param->ask_inherited_source(index, &source);
    if (source)
        m_inheritedValue = ConvertFrom(source->ask_int(index));
    // Without a source the inherited value stays as it was.
}

int InheritableIntBuilder::GetValue() { return IsInherited() ? m_inheritedValue : m_value; }

void InheritableIntBuilder::SetValue(int value)
{
    merrow::glue::Store(this, m_value, value);
    StoreInheritedFlag(false);
}

// Converts the value in effect, so while inherited this is the inherited value in the item's form.
int InheritableIntBuilder::GetUnconvertedValue() { return ConvertTo(GetValue()); }

void InheritableIntBuilder::SetUnconvertedValue(int value)
{
    // m_value is held in converted form, so a raw int must pass through ConvertFrom before it is
    // stored.
    merrow::glue::Store(this, m_value, ConvertFrom(value));
    StoreInheritedFlag(false);
}

void InheritableIntBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableBaseBuilder::CopyAttributeValues(other);
    if (other && other->GetClassId() == GetClassId())
        merrow::glue::Store(this, m_value, static_cast<InheritableIntBuilder*>(other)->m_value);
}

void InheritableIntBuilder::CommitToImpl()
{
    const int index = GetParamIndex();
    PARAM* param = GetParamObject();
    if (index == 0 || !param)
        return;
    if (IsInherited()) {
        // The local value is removed only when the item does not show inheritance already; an item
        // that does is left alone.
        if (!ShowsInheritance()) {
            param->remove_local_value(index);
            // Where it cannot inherit, the builder keeps showing inherited, so that its next commit writes nothing.
            if (IsInheritable())
                ReadAgainAfterCommit();
        } else if (m_value != m_inheritedValue) {
            ReadAgainAfterCommit(); // a local value set aside: the item shows the inherited one
        }
        return;
    }
    // The comparison needs the item's form, as ask_int_stored is not converted. With functions
    // that add and subtract 1, a stored 4 is shown as 5 and turned back into 4 here, so it counts
    // as unchanged.
    const int value = ConvertTo(m_value);
    param->commit_int(index, value == param->ask_int_stored(index), value);
}

} // namespace VORN::CamBuilder
