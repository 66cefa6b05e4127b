/*
 * Adds a text to the common fields of an event parameter. The factory builds the object and binds
 * it to the part of an event or of a PARAM, then stores the text and the common fields. Callers
 * see a UString, while the attribute is a plain char pointer.
 */
#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterStringClassId;

class MERROW_API UdeParameterString : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterString);

public:
    UString GetStringValue() const { return UString(m_stringValue); }
    // StoreText is used here, not Store as for the numeric values, because the member is a
    // pointer.
    void SetStringValue(const UString& value) { merrow::glue::StoreText(this, m_stringValue, value.GetText()); }

protected:
    UdeParameterString(int a, void* b) : UdeParameter(a, b) {}
    void InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, const UString& value);
    void InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             const UString& value);

private:
#define UdeParameterString_ATTRIBUTES(A) A(char*, stringValue)
    MERROW_ATTRIBUTES(UdeParameterString_ATTRIBUTES);
};

class MERROW_API UdeParameterStringFactory {
public:
    static UdeParameterString* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active, const UString& value);
    static UdeParameterString* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                               const UString& value);
};

} // namespace VORN::CamBuilder
