/*
 * Adds a bool to the common fields of an event parameter. The factory builds the object and runs
 * InitCreate for an event or InitCreateFromParam for a PARAM; the two differ only in whose part
 * they bind to.
 */
#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterBooleanClassId;

class MERROW_API UdeParameterBoolean : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterBoolean);

public:
    bool GetBooleanValue() const { return m_booleanValue; }
    // Change the value through this setter: Store needs the object together with the member.
    void SetBooleanValue(bool value) { merrow::glue::Store(this, m_booleanValue, value); }

protected:
    UdeParameterBoolean(int a, void* b) : UdeParameter(a, b) {}
    void InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, bool value);
    void InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             bool value);

private:
// The entry booleanValue yields the member m_booleanValue.
#define UdeParameterBoolean_ATTRIBUTES(A) A(bool, booleanValue)
    MERROW_ATTRIBUTES(UdeParameterBoolean_ATTRIBUTES);
};

class MERROW_API UdeParameterBooleanFactory {
public:
    static UdeParameterBoolean* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active, bool value);
    static UdeParameterBoolean* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                               bool value);
};

} // namespace VORN::CamBuilder
