#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int AvoidCiBuilderClassId;

// One avoidance-point tag item of a PARAM.
class MERROW_API AvoidCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(AvoidCiBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override;
    // Writes the point into the tag item.
    void CommitToImpl() override;
    // Reads the point of the tag item again.
    void UpdateData() override;

    int GetParamIndex() const { return m_paramIndex; }
    void SetParamIndex(int index) { merrow::glue::Store(this, m_paramIndex, index); }
    tag_t GetPointTag() const { return m_pointTag.tag(); }
    void SetPointTag(tag_t point);

protected:
    AvoidCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* object, int tagItem);

private:
#define AvoidCiBuilder_ATTRIBUTES(A)                                                                                  \
    A(int, paramIndex)                                                                                                \
    A(OM::Ref<OM::Object>, pointTag)
    MERROW_ATTRIBUTES(AvoidCiBuilder_ATTRIBUTES);
};

class MERROW_API AvoidCiBuilderFactory {
public:
    static AvoidCiBuilder* Create(PARAM* object, int tagItem);
};

} // namespace VORN::CamBuilder
