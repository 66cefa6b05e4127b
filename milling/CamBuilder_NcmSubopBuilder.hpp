#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmSubopBuilderClassId;

// All non-cutting moves of one operation; concrete kinds read and write them.
class MERROW_API NcmSubopBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(NcmSubopBuilder);

public:
    char* ask_journal_class_name() override;
    // Never validates: the operation validates the moves as part of its own checks.
    void CommitToImpl() override {}
    // Reads the operation's settings and creates the components.
    virtual void InitFrom() {}

    PARAM* GetParamObject() const { return m_paramObject.get(); }
    bool GetCollisionCheck() const { return m_collisionCheck; }
    void SetCollisionCheck(bool on) { merrow::glue::StoreValue(this, m_collisionCheck, on); }

protected:
    NcmSubopBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null operation raises -1.
    void InitCreate(PARAM* operation);

private:
#define NcmSubopBuilder_ATTRIBUTES(A)                                                                                \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, collisionCheck)
    MERROW_ATTRIBUTES(NcmSubopBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
