#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeedsBaseBuilderClassId;

// Base of the feeds-and-speeds items of one PARAM.
class MERROW_API FeedsBaseBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(FeedsBaseBuilder);

public:
    int validate_nothrow() override { return 0; }
    // Reads the PARAM's settings into the builder; owners run it again to re-read.
    virtual void InitFrom() {}
    char* ask_journal_class_name() override;

    PARAM* GetParamObject() const { return m_paramObject.get(); }

protected:
    FeedsBaseBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);
    void SetParamObject(PARAM* param);

private:
#define FeedsBaseBuilder_ATTRIBUTES(A) A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))
    MERROW_ATTRIBUTES(FeedsBaseBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
