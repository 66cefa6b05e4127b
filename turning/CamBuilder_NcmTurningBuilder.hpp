#pragma once
#include "milling/CamBuilder_NcmSubopBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmTurningBuilderClassId;

// The non-cutting moves of a lathe operation. So far it holds only the operation: it reads and writes nothing.
class MERROW_API NcmTurningBuilder : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmTurningBuilder);

public:
    char* ask_journal_class_name() override;

protected:
    NcmTurningBuilder(int a, void* b) : NcmSubopBuilder(a, b) {}
    // A null operation raises -1.
    void InitCreate(PARAM* operation);
};

class MERROW_API NcmTurningBuilderFactory {
public:
    static NcmTurningBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
