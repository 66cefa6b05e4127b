/*
 * Adds to the common fields a chosen text and the list of texts to choose from. The choices sit in
 * two parts: the attribute array optionValues holds the pointers and m_optionTexts the texts
 * behind them, so the two have to change together. The factory's two functions build the object
 * and run the InitCreate variant for an event or a PARAM.
 */
#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterOptionClassId;

// A parameter whose value is one of a list of texts.
class MERROW_API UdeParameterOption : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterOption);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        // The base step runs first; OwnCopies then gives the copied array texts of its own, so
        // that it does not depend on the original's.
        UdeParameter::post_copy();
        m_optionTexts.OwnCopies({&m_optionValues});
    }
    using Choices = std::vector<UString>;

    UString GetStringValue() const { return UString(m_stringValue); }
    void SetStringValue(const UString& value) { merrow::glue::StoreText(this, m_stringValue, value.GetText()); }
    int GetOptionValuesCount() const { return m_optionValues.size(); }
    // Choice i; an index outside the choices raises the object manager's index error.
    UString GetOptionValues(int i) const { return UString(UdeTextArray::Get(m_optionValues, i)); }

protected:
    UdeParameterOption(int a, void* b) : UdeParameter(a, b) {}
    // A count above the number of choices is cut down to it, and a negative one counts as 0.
    void InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, int count,
                    const Choices& choices, const UString& value);
    void InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             int count, const Choices& choices, const UString& value);

private:
    void SetOptionValues(int i, const UString& value);
    void SetOptionValuesCount(int count);
    void StoreChoices(int count, const Choices& choices, const UString& value);

// stringValue holds the chosen text itself, not its index among the choices.
#define UdeParameterOption_ATTRIBUTES(A)                                                                             \
    A(char*, stringValue)                                                                                            \
    A(OM::Vla<char*>, optionValues)
    MERROW_ATTRIBUTES(UdeParameterOption_ATTRIBUTES);
// Listed apart from the attributes because optionTexts is not one; it is the member declared
// below.
#define UdeParameterOption_KEPT(K) K(owned, optionTexts)
    MERROW_KEPT(UdeParameterOption_KEPT);

    // Not an attribute: the texts the choices array points to.
    UdeTextArray m_optionTexts;
};

class MERROW_API UdeParameterOptionFactory {
public:
    static UdeParameterOption* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active,
                                      int count, const UdeParameterOption::Choices& choices, const UString& value);
    static UdeParameterOption* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional,
                                               bool active, int count, const UdeParameterOption::Choices& choices,
                                               const UString& value);
};

} // namespace VORN::CamBuilder
