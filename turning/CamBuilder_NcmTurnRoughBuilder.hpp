#pragma once
#include "turning/CamBuilder_NcmTurnRoughFinishBuilder.hpp"

#include <array>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmTurnRoughBuilderClassId;

// The non-cutting moves of rough turning: besides the profile pass, the engage and retract of the level and
// plunge cuts, and a local return for roughing.
class MERROW_API NcmTurnRoughBuilder : public NcmTurnRoughFinishBuilder {
    MERROW_OM_CLASS(NcmTurnRoughBuilder);

public:
    // The engage and retract builders in their order: engage level blank, level part, level safe, plunge, first
    // plunge; retract level blank, level part, plunge, first plunge.
    static constexpr int kMoveCount = 9;

    char* ask_journal_class_name() override;
    // The base's codes, then the nine engage and retract builders and the rough local return.
    int validate_nothrow() override;
    // Several of the builders write one item (the engages' safe distance, both local returns' frequency): where
    // some of a group were changed, only those write it, so that an edit is not written over by a value read.
    void CommitToImpl() override;
    void InitFrom() override;

    TurnEngageRetractBuilder* GetEngageLevelBlankBuilder() const;
    TurnEngageRetractBuilder* GetEngageLevelPartBuilder() const;
    TurnEngageRetractBuilder* GetEngageLevelSafeBuilder() const;
    TurnEngageRetractBuilder* GetEngagePlungeBuilder() const;
    TurnEngageRetractBuilder* GetEngageFirstPlungeBuilder() const;
    TurnEngageRetractBuilder* GetRetractLevelBlankBuilder() const;
    TurnEngageRetractBuilder* GetRetractLevelPartBuilder() const;
    TurnEngageRetractBuilder* GetRetractPlungeBuilder() const;
    TurnEngageRetractBuilder* GetRetractFirstPlungeBuilder() const;
    TurnRoughFinishLocalReturnBuilder* GetRoughLocalReturnBuilder() const;

protected:
    // The base's, then the rough local return's.
    int AskCommitRefusal(bool raise) override;
    NcmTurnRoughBuilder(int a, void* b) : NcmTurnRoughFinishBuilder(a, b) {}

private:
    std::array<TurnEngageRetractBuilder*, kMoveCount> Moves() const;
    std::array<const OM::AttributeId*, kMoveCount> MoveSlots() const;
    // Tells the builders of each shared item which of them leave it in the coming commit; false: none does.
    void ShareItems(bool decide);
    // After the commit: every builder of a shared item takes what the item now holds.
    void ReadSharedItems();

#define NcmTurnRoughBuilder_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engageLevelBlankBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engageLevelPartBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engageLevelSafeBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engagePlungeBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, engageFirstPlungeBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, retractLevelBlankBuilder,                                     \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, retractLevelPartBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, retractPlungeBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnEngageRetractBuilder>, retractFirstPlungeBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::TurnEngageRetractBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnRoughFinishLocalReturnBuilder>, roughLocalReturnBuilder,                             \
      MERROW_ALLOWED("VORN::CamBuilder::TurnRoughFinishLocalReturnBuilder"))
    MERROW_ATTRIBUTES(NcmTurnRoughBuilder_ATTRIBUTES);
};

class MERROW_API NcmTurnRoughBuilderFactory {
public:
    static NcmTurnRoughBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
