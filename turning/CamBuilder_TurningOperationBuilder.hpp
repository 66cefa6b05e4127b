#pragma once
#include "framework/CamBuilder_OperationBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurningOperationBuilderClassId;

// The base of the lathe operations. So far it keeps the use-machine switch (item 2694).
class MERROW_API TurningOperationBuilder : public OperationBuilder {
    MERROW_OM_CLASS(TurningOperationBuilder);

public:
    int validate_nothrow() override;
    // Writes only the items that apply.
    tag_t commit() override;
    void ResetData() override;

    bool GetMachUseMachine() const { return m_machUseMachine; }
    void SetMachUseMachine(bool use) { merrow::glue::Store(this, m_machUseMachine, use); }

protected:
    TurningOperationBuilder(int a, void* b) : OperationBuilder(a, b) {}
    // A null PARAM raises 3775002. Reads only the items that apply.
    void InitCreate(PARAM* param);

private:
#define TurningOperationBuilder_ATTRIBUTES(A) A(bool, machUseMachine)
    MERROW_ATTRIBUTES(TurningOperationBuilder_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
