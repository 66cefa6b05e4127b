/*
 * Holds one double or length item of a PARAM as a pair of values, the local one and the inherited
 * one, both already converted for display. Initialize binds the item and fills the pair, the
 * getters and setters work on the pair and the inherited flag alone, and CommitToImpl converts
 * back and writes to the PARAM. Index 0 stands for a builder with no item: it reads as zeros and
 * commits nothing.
 */
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "corvane/param.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

char* InheritableDoubleBuilder::ask_journal_class_name() { return SM_string_copy("InheritableDoubleBuilder"); }

void InheritableDoubleBuilder::InitCreate(PARAM* param, int index) { InheritableBaseBuilder::InitCreate(param, index); }

void InheritableDoubleBuilder::InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                          InheritableDoubleConvertFn convertTo)
{
    using namespace InheritableConvertNames;
    InitCreateConverting(param, index, DoubleFrom(), convertFrom, DoubleTo(), convertTo);
}

void InheritableDoubleBuilder::InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                          InheritableDoubleConvertFn convertTo, void* clientData)
{
    using namespace InheritableConvertNames;
    InitCreateConverting(param, index, DoubleFrom(), convertFrom, DoubleTo(), convertTo, clientData);
}

void InheritableDoubleBuilder::Initialize(PARAM* param, int index)
{
    InheritableBaseBuilder::Initialize(param, index);
    // The base call has to come first, because InitParameters relies on the index, the parameter
    // type and the PARAM.
    ReadOrUnbind([&] { InitParameters(); });
}

double InheritableDoubleBuilder::ReadItem(const PARAM* object) const
{
    // Anything that is not a length is read as a real; InitParameters checks the type before it
    // calls this.
    return GetParamType() == PARAM_TYPE_LENGTH ? object->ask_length(GetParamIndex()) : object->ask_real(GetParamIndex());
}

void InheritableDoubleBuilder::InitParameters()
{
    merrow::glue::Log(this);
    const int index = GetParamIndex();
    // Leaves before the type check and the PARAM lookup, neither of which applies without an item.
    if (index == 0) {
        m_value = 0.0;
        m_inheritedValue = 0.0;
        return;
    }
    if (GetParamType() != PARAM_TYPE_DOUBLE && GetParamType() != PARAM_TYPE_LENGTH)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "InheritableDoubleBuilder class received invalid parameter type.");
    // The PARAM is looked up once: both reads and the inherited source are on it.
    const PARAM* param = BoundParam();
    const double local = ReadItem(param);
    PARAM* source = nullptr;
    param->ask_inherited_source(index, &source);
    // Without a source the local value doubles as the inherited one. With no conversion, local 2.5
    // and source 4.0 give the pair 2.5 and 4.0 for an item with its own value, but 4.0 and 4.0 for
    // an inherited one.
    const double inherited = source ? ReadItem(source) : local;
    m_value = ConvertFrom(IsInherited() ? inherited : local);
    m_inheritedValue = ConvertFrom(inherited);
}

// Both values are kept, so switching the inherited flag changes the result without another read of
// the PARAM.
double InheritableDoubleBuilder::GetValue() { return IsInherited() ? m_inheritedValue : m_value; }

void InheritableDoubleBuilder::SetValue(double value)
{
    StoreLocalValue(value);
    StoreInheritedFlag(false);
    // Comes last, so that whoever is notified sees the new value and the cleared flag together.
    NotifyToSync();
}

double InheritableDoubleBuilder::GetUnconvertedValue() { return ConvertTo(GetValue()); }

void InheritableDoubleBuilder::SetUnconvertedValue(double value)
{
    StoreLocalValue(ConvertFrom(value));
    StoreInheritedFlag(false);
}

void InheritableDoubleBuilder::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableBaseBuilder::CopyAttributeValues(other);
    // The matching class id is what makes the cast valid; a builder of another class passes on its
    // base attributes only. The local value is copied, even while the other builder shows its
    // inherited one.
    if (other && other->GetClassId() == GetClassId())
        StoreLocalValue(static_cast<InheritableDoubleBuilder*>(other)->m_value);
}

int InheritableDoubleBuilder::validate_nothrow()
{
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // A NaN is as unusable as a value out of range.
    if (!IsInherited() && !(std::fabs(m_value) < 1e19))
        return 3776480;
    return 0;
}

int InheritableDoubleBuilder::ValidatePositive()
{
    if (int code = validate_nothrow())
        return code;
    // Zero and slightly negative lengths pass: with a tolerance of 0.01, -0.005 is accepted and
    // -0.01 is refused.
    if (!IsInherited() && m_value <= -EQ_ask_length_tolerance())
        return 3776482;
    return 0;
}

void InheritableDoubleBuilder::CommitToImpl()
{
    const int index = GetParamIndex();
    PARAM* param = GetParamObject();
    if (index == 0 || !param)
        return;
    if (IsInherited()) {
        // The builder is set to inherited while the item still has a value of its own, so that
        // value is removed.
        if (!ShowsInheritance()) {
            param->remove_local_value(index);
            // Where it cannot inherit, the builder keeps showing inherited, so that its next commit writes nothing.
            if (IsInheritable())
                ReadAgainAfterCommit();
        } else if (!(m_value == m_inheritedValue)) {
            ReadAgainAfterCommit(); // a local value set aside: the item shows the inherited one
        }
        return;
    }
    const double value = ConvertTo(m_value);
    // The comparison is made in the item's own form, after ConvertTo, against the stored value. A
    // difference of 1e-11 counts as unchanged, one of 1e-9 as a change.
    const double stored =
        GetParamType() == PARAM_TYPE_LENGTH ? param->ask_length_stored(index) : param->ask_real_stored(index);
    param->commit_real(index, std::fabs(value - stored) <= 1e-10, value);
}

} // namespace VORN::CamBuilder
