/*
 * Keeps the settings of one test cut as attributes of a builder that is created for a PARAM and
 * for either the primary or the secondary cut. The accessors work on the attributes alone, so a
 * value set here reaches the PARAM only through a commit. ReadItems and CommitToImpl are the two
 * ends of that path, and Entry tells which half of the shared arrays belongs to this object. Seven
 * post-event builders are held as owned child objects beside the plain values. The attribute list
 * near the end of the class supplies the members and attribute ids that the accessors use.
 */
#pragma once
#include "dostrel/om.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

// Declared at global scope on purpose: inside the namespace the same line would introduce a
// different class, and the PARAM pointers below would no longer name the global one.
class PARAM;

namespace VORN::CamBuilder {

// A forward declaration is enough for the pointers in this header. A source that needs the
// complete type must include its header as well, as the schema registrant does before it includes
// this one.
class PostEventsCiBuilder;
extern MERROW_API int TurnRoughFinishTestCutClassId;

// One test cut of a finish pass. Its items are two-entry arrays shared with the other test cut (entry 0 the
// primary's, entry 1 the secondary's): a commit rewrites its own entry and keeps the other.
class MERROW_API TurnRoughFinishTestCut : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnRoughFinishTestCut);

public:
    char* ask_journal_class_name() override;
    // Then what the event sets it commits would refuse after its first write.
    int validate_nothrow() override;
    void CommitToImpl() override;

    int GetSequence() const { return m_sequence; }
    // Plain values are changed through Store, which receives the object as well as the member. A
    // direct assignment to the member would leave out whatever Store does for the object, so new
    // setters should follow the same pattern.
    void SetSequence(int value) { merrow::glue::Store(this, m_sequence, value); }
    int GetSecondarySequence() const { return m_secondarySequence; }
    void SetSecondarySequence(int value) { merrow::glue::Store(this, m_secondarySequence, value); }
    int GetCutType() const { return m_cutType; }
    void SetCutType(int value) { merrow::glue::Store(this, m_cutType, value); }
    int GetDirection() const { return m_direction; }
    void SetDirection(int value) { merrow::glue::Store(this, m_direction, value); }
    // Position and point are separate attributes. Setting one leaves the other as it was, so a
    // caller that changes the position has to deal with the point itself.
    int GetMeasuringPosition() const { return m_measuringPosition; }
    void SetMeasuringPosition(int value) { merrow::glue::Store(this, m_measuringPosition, value); }
    tag_t GetMeasuringPoint() const { return m_measuringPoint; }
    // Tag attributes of this class are set by attribute id, not through the member. The id, like
    // the member, comes from the name in the attribute list.
    void SetMeasuringPoint(tag_t tag) { OM_set_tag(this, m_measuringPointAttId, tag); }
    int GetNumberOfPasses() const { return m_numberOfPasses; }
    void SetNumberOfPasses(int value) { merrow::glue::Store(this, m_numberOfPasses, value); }
    int GetStockMode() const { return m_stockMode; }
    void SetStockMode(int value) { merrow::glue::Store(this, m_stockMode, value); }
    double GetStock() const { return m_stock; }
    void SetStock(double value) { merrow::glue::Store(this, m_stock, value); }
    // Stop position, point, distance and percentage are four independent values. Choosing another
    // position does not clear the values that belonged to the previous choice.
    int GetStopPosition() const { return m_stopPosition; }
    void SetStopPosition(int value) { merrow::glue::Store(this, m_stopPosition, value); }
    tag_t GetStopPoint() const { return m_stopPoint; }
    void SetStopPoint(tag_t tag) { OM_set_tag(this, m_stopPointAttId, tag); }
    double GetStopDistance() const { return m_stopDistance; }
    void SetStopDistance(double value) { merrow::glue::Store(this, m_stopDistance, value); }
    double GetStopPercentage() const { return m_stopPercentage; }
    void SetStopPercentage(double value) { merrow::glue::Store(this, m_stopPercentage, value); }
    int GetFeedIn() const { return m_feedIn; }
    void SetFeedIn(int value) { merrow::glue::Store(this, m_feedIn, value); }
    double GetFeedInAngle() const { return m_feedInAngle; }
    // Angles and lengths are passed on exactly as given; the accessors convert no units and apply
    // no limits.
    void SetFeedInAngle(double value) { merrow::glue::Store(this, m_feedInAngle, value); }
    double GetFeedInLength() const { return m_feedInLength; }
    void SetFeedInLength(double value) { merrow::glue::Store(this, m_feedInLength, value); }
    int GetFeedOut() const { return m_feedOut; }
    void SetFeedOut(int value) { merrow::glue::Store(this, m_feedOut, value); }
    double GetFeedOutAngle() const { return m_feedOutAngle; }
    void SetFeedOutAngle(double value) { merrow::glue::Store(this, m_feedOutAngle, value); }
    double GetFeedOutLength() const { return m_feedOutLength; }
    void SetFeedOutLength(double value) { merrow::glue::Store(this, m_feedOutLength, value); }
    int GetReturnMove() const { return m_returnMove; }
    void SetReturnMove(int value) { merrow::glue::Store(this, m_returnMove, value); }
    tag_t GetReturnMovePoint() const { return m_returnMovePoint; }
    void SetReturnMovePoint(tag_t tag) { OM_set_tag(this, m_returnMovePointAttId, tag); }
    bool GetIsSecondaryTestCut() const { return m_isSecondaryTestCut; }
    // Changing the flag redirects Entry from 0 to 1 or back, but leaves every other attribute
    // alone. Values loaded for one test cut would then be treated as those of the other, so the
    // flag belongs with the choice made at creation.
    void SetIsSecondaryTestCut(bool secondary) { merrow::glue::Store(this, m_isSecondaryTestCut, secondary); }
    // The event-set accessors are only declared here because PostEventsCiBuilder is incomplete in
    // this header. The child objects are held through OwnedRef attributes, so a caller must not
    // delete a builder it gets from here.
    PostEventsCiBuilder* GetStartOfTestCut() const;
    void SetStartOfTestCut(PostEventsCiBuilder* builder);
    PostEventsCiBuilder* GetEndOfTestCut() const;
    void SetEndOfTestCut(PostEventsCiBuilder* builder);
    PostEventsCiBuilder* GetMeasuringStop() const;
    void SetMeasuringStop(PostEventsCiBuilder* builder);
    PostEventsCiBuilder* GetStartOfFinishPass() const;
    void SetStartOfFinishPass(PostEventsCiBuilder* builder);
    // The secondary cut has its own start, end and measuring stop. There is no secondary
    // counterpart for the start of the finish pass.
    PostEventsCiBuilder* GetSecondaryStartOfTestCut() const;
    void SetSecondaryStartOfTestCut(PostEventsCiBuilder* builder);
    PostEventsCiBuilder* GetSecondaryEndOfTestCut() const;
    void SetSecondaryEndOfTestCut(PostEventsCiBuilder* builder);
    PostEventsCiBuilder* GetSecondaryMeasuringStop() const;
    void SetSecondaryMeasuringStop(PostEventsCiBuilder* builder);

protected:
    // Only forwards its arguments to the base class and sets no attribute. Being protected, it
    // leaves the factory as the way for client code to obtain a test cut.
    TurnRoughFinishTestCut(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, bool isSecondaryTestCut);
    // The event sets this test cut commits, in their order, each under this builder's skip flag.
    int AskCommitRefusal(bool raise) override;

private:
    // Gives the helper access to the private attributes and to Entry without widening the public
    // interface. The declaration names a struct of this namespace; one defined in an unnamed
    // namespace would be another type and would not have the access.
    friend struct TurnRoughFinishTestCutItems;
    // The entry of the two-entry arrays that belongs to this test cut.
    int Entry() const { return m_isSecondaryTestCut ? 1 : 0; }
    // Takes a reference, so the null check has to be done before the call; InitCreate is where a
    // null pointer is refused.
    void ReadItems(PARAM& param);

// One entry per attribute: the type, the name and, for child objects, the class allowed in it. An
// entry named stock stands behind m_stock, and measuringPoint also behind m_measuringPointAttId,
// so renaming an entry means changing the accessors too. Each entry but the last ends in a
// backslash; one appended at the end needs a backslash added to the line before it. A line comment
// between entries would swallow the entries after it, because lines are joined before comments are
// removed.
#define TurnRoughFinishTestCut_ATTRIBUTES(A)                                                                         \
    A(int, sequence)                                                                                                 \
    A(int, secondarySequence)                                                                                        \
    A(int, cutType)                                                                                                  \
    A(int, direction)                                                                                                \
    A(int, measuringPosition)                                                                                        \
    A(tag_t, measuringPoint)                                                                                         \
    A(int, numberOfPasses)                                                                                           \
    A(int, stockMode)                                                                                                \
    A(double, stock)                                                                                                 \
    A(int, stopPosition)                                                                                             \
    A(tag_t, stopPoint)                                                                                              \
    A(double, stopDistance)                                                                                          \
    A(double, stopPercentage)                                                                                        \
    A(int, feedIn)                                                                                                   \
    A(double, feedInAngle)                                                                                           \
    A(double, feedInLength)                                                                                          \
    A(int, feedOut)                                                                                                  \
    A(double, feedOutAngle)                                                                                          \
    A(double, feedOutLength)                                                                                         \
    A(int, returnMove)                                                                                               \
    A(tag_t, returnMovePoint)                                                                                        \
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, startOfTestCutEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, endOfTestCutEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, measuringStopEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, startOfFinishPassEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, secondaryStartOfTestCutEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, secondaryEndOfTestCutEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(merrow::glue::OwnedRef<PostEventsCiBuilder>, secondaryMeasuringStopEvents, MERROW_ALLOWED("VORN::CamBuilder::PostEventsCiBuilder"))\
    A(bool, isSecondaryTestCut)
    MERROW_ATTRIBUTES(TurnRoughFinishTestCut_ATTRIBUTES);
};

class MERROW_API TurnRoughFinishTestCutFactory {
public:
    // The parameter list is repeated in the MERROW_FACTORY line of the schema registrant, so a
    // change to the signature must be made in both places and in InitCreate.
    static TurnRoughFinishTestCut* Create(PARAM* param, bool isSecondaryTestCut);
};

} // namespace VORN::CamBuilder
