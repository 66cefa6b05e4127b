#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ToolAxisBaseClassId;

// The base of an operation's tool-axis items: a type whose meaning is the subclass's, the operation
// builder that owns the item, and a point and a direction object.
class MERROW_API ToolAxisBase : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ToolAxisBase);

public:
    CamBuilder* GetParentBuilder() const { return m_parentBuilder.get(); }
    void SetParentBuilder(CamBuilder* builder);
    // The direction object, 0 for none.
    tag_t GetVector() const { return m_vector; }

protected:
    ToolAxisBase(int a, void* b) : CamCiBaseBuilder(a, b) {}

    int GetTlaxisType() const { return m_tlaxisType; }
    void SetTlaxisType(int type) { merrow::glue::Store(this, m_tlaxisType, type); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::Store(this, m_point, point); }
    void SetVector(tag_t vector) { merrow::glue::Store(this, m_vector, vector); }

private:
#define ToolAxisBase_ATTRIBUTES(A)                                                                                   \
    A(int, tlaxisType)                                                                                               \
    A(OM::Ref<CamBuilder>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::CamBuilder"))                            \
    A(tag_t, point)                                                                                                  \
    A(tag_t, vector)
    MERROW_ATTRIBUTES(ToolAxisBase_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
