/*
 * Adds a tag_t to the common fields of an event parameter. The factory's two functions bind to the
 * part of an event or of a PARAM and then store the tag and the common fields. The value is held
 * as a plain tag, not as an object reference.
 */
#pragma once
#include "framework/CamBuilder_UdeParameter.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UdeParameterTagClassId;

class MERROW_API UdeParameterTag : public UdeParameter {
    MERROW_OM_CLASS(UdeParameterTag);

public:
    tag_t GetTagValue() const { return m_tagValue; }
    // Uses StoreValue, where the bool, int and double parameters use Store.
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

class MERROW_API UdeParameterTagFactory {
public:
    static UdeParameterTag* Create(Ude* owner, const char* name, const UString& label, bool optional, bool active, tag_t value);
    static UdeParameterTag* CreateFromParam(PARAM* param, const char* name, const UString& label, bool optional, bool active,
                               tag_t value);
};

} // namespace VORN::CamBuilder
