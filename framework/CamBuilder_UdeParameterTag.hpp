#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

extern int UdeParameterTagClassId;

class UdeParameterTag : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterTag);

public:
    tag_t GetTagValue() const { return m_tagValue; }
    void SetTagValue(tag_t value) { merrow::glue::StoreValue(this, m_tagValue, value); }

protected:
    UdeParameterTag(int a, void* b) : UdeParameter(a, b) {}
    void InitCreate(Ude* owner, const char* name, const UString& label, bool optional, bool active, tag_t value);
    void InitCreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                             tag_t value);

private:
#define UdeParameterTag_ATTRIBUTES(A) A(tag_t, tagValue)
    MERROW_ATTRIBUTES(UdeParameterTag_ATTRIBUTES);
};

class UdeParameterTagFactory {
public:
    static UdeParameterTag* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active, tag_t value);
    static UdeParameterTag* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                               tag_t value);
};

} // namespace VORN::CamBuilder
