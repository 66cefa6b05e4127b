#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ObjectsBuilderClassId;

// A stand-alone builder that edits one setting of several PARAM objects at once.
class MERROW_API ObjectsBuilder : public CamBuilder {
    MERROW_OM_CLASS(ObjectsBuilder);

public:
    tag_t CommitImpl() override { return 0; }
    // Object i; an index outside the list raises the object manager's index error.
    PARAM* GetParamObject(int i) const;
    int GetParamObjectListLength() const { return m_paramList.size(); }

protected:
    ObjectsBuilder(int a, void* b) : CamBuilder(a, b) {}
    // Index equal to the length appends; beyond it raises.
    void SetParamObject(int i, PARAM* param);
    void SetParamObjectListLength(int length) { merrow::glue::SetLength(this, m_paramListAttId, length); }

private:
#define ObjectsBuilder_ATTRIBUTES(A) A(OM::RefVla<PARAM>, paramList, MERROW_ALLOWED("VORN::PARAM"))
    MERROW_ATTRIBUTES(ObjectsBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
