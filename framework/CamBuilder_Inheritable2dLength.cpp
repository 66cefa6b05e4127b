/*
 * Edits a two-component PARAM item as a local pair and an inherited pair, with the base class's
 * inherited flag choosing which pair is shown. Reading converts stored values to shown ones and
 * fills both pairs; the setters change the local pair, and commit converts it back. Commit either
 * writes the local pair or removes the item's local value so that it inherits again. Base state
 * must be read before the pairs, since their reading depends on the item's index, type and
 * inherited flag.
 */
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "corvane/param.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace {
void Check2dComponent(int component)
{
    if (component != 0 && component != 1)
        OM::ThrowIndexOutOfRange(component, 0, 2);
}
} // namespace

char* Inheritable2dLength::ask_journal_class_name() { return SM_string_copy("CAM.Inheritable2dLength"); }

void Inheritable2dLength::InitCreate(PARAM* param, int index) { InheritableBaseBuilder::InitCreate(param, index); }

void Inheritable2dLength::InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                     InheritableDoubleConvertFn convertTo)
{
    using namespace InheritableConvertNames;
    // The base InitCreate reached from here calls the virtual Initialize, so the override below
    // reads the pairs too.
    InitCreateConverting(param, index, TwoDFrom(), convertFrom, TwoDTo(), convertTo);
}

void Inheritable2dLength::InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                     InheritableDoubleConvertFn convertTo, void* clientData)
{
    using namespace InheritableConvertNames;
    InitCreateConverting(param, index, TwoDFrom(), convertFrom, TwoDTo(), convertTo, clientData);
}

void Inheritable2dLength::Initialize(PARAM* param, int index)
{
    InheritableBaseBuilder::Initialize(param, index);
    // An item of another type raises inside this read; the PARAM reference is then cleared and the
    // error passed on.
    ReadOrUnbind([&] { InitParameters(); });
}

double Inheritable2dLength::GetNthValue(int component) const
{
    Check2dComponent(component);
    return m_values[component];
}

void Inheritable2dLength::SetNthValue(int component, double value)
{
    Check2dComponent(component);
    merrow::glue::Store(this, m_values[component], value);
}

double Inheritable2dLength::GetNthInheritedValue(int component) const
{
    Check2dComponent(component);
    return m_inheritedValues[component];
}

void Inheritable2dLength::SetNthInheritedValue(int component, double value)
{
    Check2dComponent(component);
    merrow::glue::Store(this, m_inheritedValues[component], value);
}

void Inheritable2dLength::InitParameters()
{
    const int index = GetParamIndex();
    // Index 0 names no item: both pairs become 0 and the PARAM is not asked.
    if (index == 0) {
        for (int k = 0; k < 2; ++k) {
            SetNthValue(k, 0.0);
            SetNthInheritedValue(k, 0.0);
        }
        return;
    }
    if (GetParamType() != PARAM_TYPE_2D)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "Inheritable2dLength class received invalid parameter type.");
    double read[2];
    BoundParam()->ask_2d(index, read);
    for (int k = 0; k < 2; ++k)
        SetNthValue(k, ConvertFrom(read[k]));
    // While inherited, the values just read are the inherited ones, so both pairs start equal.
    // Otherwise the source is asked separately; without a source the inherited pair keeps its old
    // values.
    if (IsInherited()) {
        for (int k = 0; k < 2; ++k)
            SetNthInheritedValue(k, GetNthValue(k));
    } else if (const PARAM* source = InheritedSource()) {
        source->ask_2d(index, read);
        for (int k = 0; k < 2; ++k)
            SetNthInheritedValue(k, ConvertFrom(read[k]));
    }
}

double Inheritable2dLength::GetValue(int component)
{
    return IsInherited() ? GetNthInheritedValue(component) : GetNthValue(component);
}

void Inheritable2dLength::SetValue(int component, double value)
{
    // A bad component raises here, before the inherited flag is cleared.
    SetNthValue(component, value);
    StoreInheritedFlag(false);
}

double Inheritable2dLength::GetUnconvertedValue(int component) { return ConvertTo(GetValue(component)); }

void Inheritable2dLength::SetUnconvertedValue(int component, double value)
{
    // Checked ahead of SetNthValue's own check so that the convert function does not run for a bad
    // component.
    Check2dComponent(component);
    SetNthValue(component, ConvertFrom(value));
    StoreInheritedFlag(false);
}

void Inheritable2dLength::CopyAttributeValues(InheritableBaseBuilder* other)
{
    InheritableBaseBuilder::CopyAttributeValues(other);
    // The equal class id is what makes the cast valid. Only the local pair is taken over; the
    // inherited pair still describes this builder's own item.
    if (other && other->GetClassId() == GetClassId()) {
        auto* from = static_cast<Inheritable2dLength*>(other);
        for (int k = 0; k < 2; ++k)
            SetNthValue(k, from->m_values[k]);
    }
}

int Inheritable2dLength::validate_nothrow()
{
    if (int code = JAX_BASE_BUILDER::validate_nothrow())
        return code;
    // A NaN component is as unusable as one out of range.
    if (!IsInherited() && !(std::fabs(m_values[0]) < 1e19 && std::fabs(m_values[1]) < 1e19))
        return 3776480;
    return 0;
}

int Inheritable2dLength::ValidatePositive()
{
    if (int code = validate_nothrow())
        return code;
    // The bound lies just below zero: with a tolerance of 0.01, both 0 and -0.005 pass while -0.01
    // gives 3776482.
    const double limit = -EQ_ask_length_tolerance();
    if (!IsInherited() && (m_values[0] <= limit || m_values[1] <= limit))
        return 3776482;
    return 0;
}

void Inheritable2dLength::CommitToImpl()
{
    const int index = GetParamIndex();
    PARAM* param = GetParamObject();
    if (index == 0 || !param)
        return;
    if (IsInherited()) {
        if (!ShowsInheritance()) {
            param->remove_local_value(index);
            // Where it cannot inherit, the builder keeps showing inherited, so that its next commit writes nothing.
            if (IsInheritable())
                ReadAgainAfterCommit();
        } else if (!(m_values[0] == m_inheritedValues[0] && m_values[1] == m_inheritedValues[1])) {
            ReadAgainAfterCommit(); // local values set aside: the item shows the inherited ones
        }
        return;
    }
    // Back to stored units: if convertFrom doubles and convertTo halves, a stored 3, 4 is shown as
    // 6, 8 and written as 3, 4.
    const double values[2] = {ConvertTo(m_values[0]), ConvertTo(m_values[1])};
    if (ShowsInheritance()) {
        // The object itself supplies the values from now on.
        ReadAgainAfterCommit();
        // Writing other values first makes the core register a change of the local value.
        const double before[2] = {values[0] - 1, values[1] - 1};
        // For values 3 and 4 this writes 2 and 3; the final write below then sets 3 and 4.
        param->set_2d(index, before);
    }
    param->set_2d(index, values);
}

} // namespace VORN::CamBuilder
