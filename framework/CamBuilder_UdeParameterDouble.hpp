/*
 * Adds a double to the common fields of an event parameter. Objects come from the factory, whose
 * two functions lead to InitCreate with an event or InitCreateFromParam with a PARAM; the value is
 * handled alike in both.
 */
#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterDoubleClassId;

class MERROW_API UdeParameterDouble : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterDouble);

public:
    double GetDoubleValue() const { return m_doubleValue; }
    // Stores the number as given, with no rounding or range check; the object goes to Store with
    // it.
    void SetDoubleValue(double value) { merrow::glue::Store(this, m_doubleValue, value); }

protected:
    UdeParameterDouble(int a, void* b) : UdeParameter(a, b) {}
    void InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, double value);
    void InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             double value);

private:
// The entry doubleValue yields the member m_doubleValue.
#define UdeParameterDouble_ATTRIBUTES(A) A(double, doubleValue)
    MERROW_ATTRIBUTES(UdeParameterDouble_ATTRIBUTES);
};

class MERROW_API UdeParameterDoubleFactory {
public:
    static UdeParameterDouble* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active, double value);
    static UdeParameterDouble* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                               double value);
};

} // namespace VORN::CamBuilder
