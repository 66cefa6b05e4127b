#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"
#include "framework/CamBuilder_IParam.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int CamCiBaseBuilderClassId;

// A sub-builder of parameter items bound to one PARAM.
class MERROW_API CamCiBaseBuilder : public CamBaseBuilder, public IParam {
    MERROW_OM_CLASS(CamCiBaseBuilder);

public:
    // Validates unless the skip flag is set; writes nothing.
    void CommitToImpl() override;
    virtual void UpdateData() {}
    virtual void Initialize() {}

    // 2 (does not apply) without a PARAM.
    int AskParamStatus(int index) override;
    // 0 without a PARAM.
    int AskUpdateStatus() override;
    char* ask_journal_class_name() override;

protected:
    CamCiBaseBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // Binds the builder to the PARAM and its part; a null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    PARAM* GetParamObject() const { return m_paramObject.get(); }
    void SetParamObject(PARAM* param);

private:
#define CamCiBaseBuilder_ATTRIBUTES(A) A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))
    MERROW_ATTRIBUTES(CamCiBaseBuilder_ATTRIBUTES);
};

class MERROW_API CamCiBaseBuilderFactory {
public:
    static CamCiBaseBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
