/*
 * Adds an int to the common fields of an event parameter. The factory's Create takes the part from
 * an event and CreateFromParam from a PARAM; after that both store the value and the common fields
 * in the same order.
 */
#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterIntegerClassId;

class MERROW_API UdeParameterInteger : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterInteger);

public:
    int GetIntegerValue() const { return m_integerValue; }
    // Stores the number as given, with no range check; the object goes to Store with it.
    void SetIntegerValue(int value) { merrow::glue::Store(this, m_integerValue, value); }

protected:
    UdeParameterInteger(int a, void* b) : UdeParameter(a, b) {}
    void InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, int value);
    void InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             int value);

private:
// The entry integerValue yields the member m_integerValue.
#define UdeParameterInteger_ATTRIBUTES(A) A(int, integerValue)
    MERROW_ATTRIBUTES(UdeParameterInteger_ATTRIBUTES);
};

class MERROW_API UdeParameterIntegerFactory {
public:
    static UdeParameterInteger* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active, int value);
    static UdeParameterInteger* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                               int value);
};

} // namespace VORN::CamBuilder
