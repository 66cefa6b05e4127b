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
    int GetTlaxisType() const { return m_tlaxisType; }
    void SetTlaxisType(int type) { merrow::glue::Store(this, m_tlaxisType, type); }
    CamBuilder* GetParentBuilder() const { return m_parentBuilder.get(); }
    void SetParentBuilder(CamBuilder* builder);
    // The point and direction objects, 0 for none.
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::Store(this, m_point, point); }
    tag_t GetVector() const { return m_vector; }
    void SetVector(tag_t vector) { merrow::glue::Store(this, m_vector, vector); }

protected:
    ToolAxisBase(int a, void* b) : CamCiBaseBuilder(a, b) {}

private:
#define ToolAxisBase_ATTRIBUTES(A)                                                                                   \
    A(int, tlaxisType)                                                                                               \
    A(OM::Ref<CamBuilder>, parentBuilder, MERROW_ALLOWED("VORN::CamBuilder::CamBuilder"))                            \
    A(tag_t, point)                                                                                                  \
    A(tag_t, vector)
    MERROW_ATTRIBUTES(ToolAxisBase_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
