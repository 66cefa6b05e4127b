#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TemplateSettingBuilderClassId;

// The template flags of a list of CAM objects, as the first one has them. Writes nothing back: the caller
// applies the flags to the objects itself.
class MERROW_API TemplateSettingBuilder : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(TemplateSettingBuilder);

public:
    // Object i; an index outside the list raises the object manager's index error.
    PARAM* GetParamObject(int i) const;
    int GetParamObjectListLength() const { return m_paramList.size(); }
    bool GetTemplateStatus() const { return m_templateStatus; }
    void SetTemplateStatus(bool status) { merrow::glue::Store(this, m_templateStatus, status); }
    bool GetPropagateTemplate() const { return m_propagateTemplate; }
    void SetPropagateTemplate(bool propagate) { merrow::glue::Store(this, m_propagateTemplate, propagate); }

protected:
    TemplateSettingBuilder(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    void InitCreate(PARAM** objects, int count);
    // Index equal to the length appends; beyond it raises.
    void SetParamObject(int i, PARAM* param);
    void SetParamObjectListLength(int length) { merrow::glue::SetLength(this, m_paramListAttId, length); }

private:
#define TemplateSettingBuilder_ATTRIBUTES(A)                                                                         \
    A(OM::RefVla<PARAM>, paramList, MERROW_ALLOWED("VORN::PARAM"))                                                   \
    A(bool, templateStatus)                                                                                          \
    A(bool, propagateTemplate)
    MERROW_ATTRIBUTES(TemplateSettingBuilder_ATTRIBUTES);
};

class MERROW_API TemplateSettingBuilderFactory {
public:
    static TemplateSettingBuilder* Create(PARAM** objects, int count);
};

} // namespace VORN::CamBuilder
