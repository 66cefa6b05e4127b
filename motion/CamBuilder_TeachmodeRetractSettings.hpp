#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeRetractSettingsClassId;
class TurnEngageRetractBuilder;

// The retract settings item of a teach-mode turning operation, which the moves after it use: the item's own
// retract items through a turning retract builder. A new builder makes its item at once; destroyed before its
// first commit, it deletes the item again.
class MERROW_API TeachmodeRetractSettings : public MoveBuilder {
    MERROW_OM_CLASS(TeachmodeRetractSettings);

public:
    Cam::INCMove* InitProcessor() const override { return nullptr; }
    char* ask_journal_class_name() override;
    // The retract builder's code.
    int validate_nothrow() override;
    // Validates unless told to skip; commits the move base, then the retract builder; the item stays.
    tag_t CommitImpl() override;

    TurnEngageRetractBuilder* GetRetractBuilder() const;
    void SetRetractBuilder(TurnEngageRetractBuilder* builder);

protected:
    TeachmodeRetractSettings(int a, void* b) : MoveBuilder(a, b) {}
    // Without an item, a new settings item in the operation, to which the builder stays bound.
    void InitCreate(PARAM* item, PARAM* operation);

private:
#define TeachmodeRetractSettings_ATTRIBUTES(A)                                                                        \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, retractBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))
    MERROW_ATTRIBUTES(TeachmodeRetractSettings_ATTRIBUTES);
};

class MERROW_API TeachmodeRetractSettingsFactory {
public:
    static TeachmodeRetractSettings* Create(PARAM* item, PARAM* operation);
};

} // namespace VORN::CamBuilder
