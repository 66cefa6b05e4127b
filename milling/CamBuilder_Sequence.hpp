#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int SequenceClassId;

// The six cut sequences as the dialog numbers them; item 421 numbers them 3, 2, 1, 4, 6, 5.
enum JA_SEQUENCE_types : int {
    JA_SEQUENCE_types_0 = 0,
    JA_SEQUENCE_types_1 = 1,
    JA_SEQUENCE_types_2 = 2,
    JA_SEQUENCE_types_3 = 3, // also what any other number shows
    JA_SEQUENCE_types_4 = 4,
    JA_SEQUENCE_types_5 = 5,
};

// The cut sequence of flow-cut cleanup (item 421). A stored sequence outside 1 to 6 reads as 4.
class MERROW_API Sequence : public CamCiBaseBuilder {
    MERROW_OM_CLASS(Sequence);

public:
    // Validates, runs the base commit and writes item 421.
    void CommitToImpl() override;
    // Reads item 421 again.
    void UpdateData() override;
    char* ask_journal_class_name() override;

    virtual JA_SEQUENCE_types GetType() const;
    // Not logged for undo: the choice stays through an undo of the step.
    virtual void SetType(JA_SEQUENCE_types type);

protected:
    Sequence(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    // Not logged for undo either.
    void Initialize() override;

#define Sequence_ATTRIBUTES(A) A(int, type)
    MERROW_ATTRIBUTES(Sequence_ATTRIBUTES);
};

class MERROW_API SequenceFactory {
public:
    static Sequence* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
