#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnRoughFinishMachiningSequenceBuilderClassId;

// The order in which faces and diameters are finished (item 2923).
class MERROW_API TurnRoughFinishMachiningSequenceBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishMachiningSequenceBuilder);

public:
    char* ask_journal_class_name() override;
    // Validates unless the skip flag is set, then writes the item when it applies.
    void CommitToImpl() override;

    int GetMachiningSequence() const { return m_machiningSequence; }
    void SetMachiningSequence(int sequence) { merrow::glue::Store(this, m_machiningSequence, sequence); }

protected:
    TurnRoughFinishMachiningSequenceBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define TurnRoughFinishMachiningSequenceBuilder_ATTRIBUTES(A) A(int, machiningSequence)
    MERROW_ATTRIBUTES(TurnRoughFinishMachiningSequenceBuilder_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishMachiningSequenceBuilderFactory {
public:
    static TurnRoughFinishMachiningSequenceBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
