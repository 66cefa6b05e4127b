#pragma once
#include "turning/CamBuilder_NcmTurningBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int NcmTurnThreadBuilderClassId;
class InheritableDoubleBuilder;
class TurnThreadEngageRetractBuilder;

// The local return of thread turning as one value: 0 off, 1 to 10 on with moves 0 to 9.
enum JA_NCM_TURN_THREAD_BUILDER_local_return_types : int {};

// The non-cutting moves of thread turning: thread engage and retract, minimum clearance, the local return and
// the passes between stops.
class MERROW_API NcmTurnThreadBuilder : public NcmTurningBuilder {
    MERROW_OM_CLASS(NcmTurnThreadBuilder);

public:
    char* ask_journal_class_name() override;
    // The base's codes, then the engage and the retract; the minimum clearance is not checked. Then the refusal.
    int validate_nothrow() override;
    void CommitToImpl() override;
    void InitFrom() override;

    // 0 while the switch is off; the move + 1 for moves 0 to 9; 0 for any other move.
    virtual JA_NCM_TURN_THREAD_BUILDER_local_return_types GetReturnMove();
    // 0 turns the switch off, 1 to 10 store the move (value - 1) and turn it on; any other value only turns it on.
    virtual void SetReturnMove(JA_NCM_TURN_THREAD_BUILDER_local_return_types value);

    InheritableDoubleBuilder* GetMinimumClearanceBuilder() const;
    TurnThreadEngageRetractBuilder* GetTurnThreadEngageBuilder() const;
    TurnThreadEngageRetractBuilder* GetTurnThreadRetractBuilder() const;

    int GetLocalLocalRetPt() const { return m_localLocalRetPt; }
    void SetLocalLocalRetPt(int on) { merrow::glue::Store(this, m_localLocalRetPt, on); }
    int GetLocalReturnMove() const { return m_locRtnMv; }
    void SetLocalReturnMove(int move) { merrow::glue::Store(this, m_locRtnMv, move); }
    tag_t GetLocalReturnPoint() const { return m_localRtnPt; }
    void SetLocalReturnPoint(tag_t point) { merrow::glue::Store(this, m_localRtnPt, point); }
    int GetNopstops() const { return m_nopstops; }
    void SetNopstops(int passes) { merrow::glue::Store(this, m_nopstops, passes); }

protected:
    NcmTurnThreadBuilder(int a, void* b) : NcmTurningBuilder(a, b) {}
    // 580105 for a return point that names no object (deleted since it was given) and that the item does not hold.
    int AskCommitRefusal(bool raise) override;

private:
#define NcmTurnThreadBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minClearanceBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                   \
    A(merrow::glue::OwnedRef<TurnThreadEngageRetractBuilder>, engageBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::TurnThreadEngageRetractBuilder"))                                             \
    A(merrow::glue::OwnedRef<TurnThreadEngageRetractBuilder>, retractBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::TurnThreadEngageRetractBuilder"))                                             \
    A(int, localLocalRetPt)                                                                                           \
    A(int, locRtnMv)                                                                                                  \
    A(tag_t, localRtnPt)                                                                                              \
    A(int, nopstops)
    MERROW_ATTRIBUTES(NcmTurnThreadBuilder_ATTRIBUTES);
};

class MERROW_API NcmTurnThreadBuilderFactory {
public:
    static NcmTurnThreadBuilder* Create(PARAM* operation);
};

} // namespace VORN::CamBuilder
