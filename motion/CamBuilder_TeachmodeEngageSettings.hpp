#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeEngageSettingsClassId;
class TurnEngageRetractBuilder;

// The engage settings item of a teach-mode turning operation, which the moves after it use: the item's own
// engage items through a turning engage builder. A new builder makes its item at once; destroyed before its
// first commit, it deletes the item again.
class MERROW_API TeachmodeEngageSettings : public MoveBuilder {
    MERROW_OM_CLASS(TeachmodeEngageSettings);

public:
    Cam::INCMove* InitProcessor() const override { return nullptr; }
    char* ask_journal_class_name() override;
    // The engage builder's code.
    int validate_nothrow() override;
    // Validates unless told to skip; commits the move base, then the engage builder; the item stays.
    tag_t CommitImpl() override;

    TurnEngageRetractBuilder* GetEngageBuilder() const;
    void SetEngageBuilder(TurnEngageRetractBuilder* builder);

protected:
    TeachmodeEngageSettings(int a, void* b) : MoveBuilder(a, b) {}
    // Without an item, a new settings item in the operation, to which the builder stays bound.
    void InitCreate(PARAM* item, PARAM* operation);

private:
#define TeachmodeEngageSettings_ATTRIBUTES(A)                                                                        \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engageBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))
    MERROW_ATTRIBUTES(TeachmodeEngageSettings_ATTRIBUTES);
};

class MERROW_API TeachmodeEngageSettingsFactory {
public:
    static TeachmodeEngageSettings* Create(PARAM* item, PARAM* operation);
};

} // namespace VORN::CamBuilder
