/*
 * Fills a parameter that offers a list of texts. StoreChoices runs as the value step of InitTyped,
 * so the choices and then the chosen text are stored after binding and before the common fields.
 */
#include "framework/CamBuilder_UdeParameterOption.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

void UdeParameterOption::SetOptionValues(int i, const UString& value)
{
    m_optionTexts.Set(this, m_optionValuesAttId, m_optionValues, i, value.GetText());
}

void UdeParameterOption::SetOptionValuesCount(int count) { UdeTextArray::SetLength(this, m_optionValuesAttId, count); }

void UdeParameterOption::StoreChoices(int count, const Choices& choices, const UString& value)
{
    // The count never reaches past the choices given.
    int n = std::clamp(count, 0, static_cast<int>(choices.size()));
    // Borrowed pointers to the texts of choices, used only within this call.
    std::vector<const char*> texts;
    // A count of 5 with 3 choices has become 3 and a count of -1 has become 0, so the unsigned
    // cast cannot wrap and the loop stays inside the choices.
    texts.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        texts.push_back(choices[static_cast<std::size_t>(i)].GetText());
    m_optionTexts.Assign(this, m_optionValuesAttId, m_optionValues, texts.data(), n);
    SetStringValue(value);
}

void UdeParameterOption::InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active,
                                    int count, const Choices& choices, const UString& value)
{
    InitTyped(owner, [&] { StoreChoices(count, choices, value); }, name, label, optional, active);
}

void UdeParameterOption::InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional,
                                             bool active, int count, const Choices& choices, const UString& value)
{
    InitTyped(param, [&] { StoreChoices(count, choices, value); }, name, label, optional, active);
}

} // namespace VORN::CamBuilder
