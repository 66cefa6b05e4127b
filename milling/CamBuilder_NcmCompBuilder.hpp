#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int NcmCompBuilderClassId;

// One component of the non-cutting moves, bound to one non-cutting-move object or to none. Its CommitTo stays
// abstract: every component writes its own items.
class MERROW_API NcmCompBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(NcmCompBuilder);

public:
    char* ask_journal_class_name() override;
    // The components' own checks follow; the host base's are not run.
    int validate_nothrow() override { return 0; }

    PARAM* GetParamObject() const { return m_paramObject.get(); }

protected:
    NcmCompBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The object may be null: the component then lives in the work part.
    void InitCreate(PARAM* object);
    void StoreParamObject(PARAM* object);

private:
#define NcmCompBuilder_ATTRIBUTES(A) A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))
    MERROW_ATTRIBUTES(NcmCompBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
