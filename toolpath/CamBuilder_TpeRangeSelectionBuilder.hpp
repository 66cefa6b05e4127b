#pragma once
#include "corvane/path.hpp"
#include "framework/CamBuilder_CamBuilder.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"

struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int TpeRangeSelectionBuilderClassId;

// Ranges of the path events of one tool path, and the ways to select one: from one event to another, between rapid
// moves, one cut level. A range is a list in path order whose entries are path events (PATH_event*) or
// sub-operations (Cam::ISubop*: an event's face, or a move made from an event); the lists the selections return
// (sub-operations) can be added as they are. An entry that is neither stands for no event.
class MERROW_API TpeRangeSelectionBuilder : public CamBuilder {
    MERROW_OM_CLASS(TpeRangeSelectionBuilder);

public:
    // Stored and returned only.
    enum SelectionMethods : int {};

    // Releases the list of ranges (not the ranges: they stay their makers').
    ~TpeRangeSelectionBuilder() override;
    // The list of ranges is the original's: a copy makes its own, naming the same ranges.
    void post_copy() override;

    // The builder's own tag; nothing is written.
    tag_t CommitImpl() override { return GetObjectTag(); }
    int validate_nothrow() override { return 0; }

    // Slots added after the base's; their order is fixed.
    virtual void SetNumEvents(int count) { merrow::glue::SetLength(this, m_startEventAttId, count); }
    virtual int GetNumEvents() { return m_startEvent.size(); }
    // A new list (the caller's) of the entries of every range, range after range.
    virtual RING_header_s* GetFlattenedRange();
    // Appends the range as it is; it stays the caller's. Nothing for null.
    virtual void AddRange(RING_header_s* range);
    virtual void DeleteRange();
    // Whether some range, by the t-values of the events its first and last entries stand for, holds the event.
    virtual bool IsEventInRange(PATH_event* event);

    // Each a new list (the caller's) of the events as sub-operations, in path order; empty without a path.
    RING_header_s* SelectRangeFromTo(PATH_event* from, PATH_event* to);
    RING_header_s* SelectRangeBetweenRapids(PATH_event* event);
    RING_header_s* SelectRangeCutLevel(PATH_event* event);

    ISubopRootContainer* GetPathOwner() const { return m_pathOwner.get(); }
    void SetPathOwner(ISubopRootContainer* owner);
    // Null without start events; an index outside them raises the object manager's index error.
    PATH_event* GetStartEvent(int index) const;
    // Index n (the number of events) appends; beyond it raises.
    void SetStartEvent(int index, PATH_event* event);
    PATH_event* GetEndEvent() const { return m_endEvent.get(); }
    void SetEndEvent(PATH_event* event);
    SelectionMethods GetSelectionMethod() const { return m_method; }
    void SetSelectionMethod(SelectionMethods method) { merrow::glue::StoreValue(this, m_method, method); }
    RING_header_s* GetRanges() const { return m_range; }

protected:
    TpeRangeSelectionBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null owner is the internal error "Invalid Operation".
    void InitCreate(ISubopRootContainer* owner);

private:
    PATH_entity* OwnerPath() const;

#define TpeRangeSelectionBuilder_ATTRIBUTES(A)                                                                       \
    A(OM::Ref<SubopRootContainer>, pathOwner, MERROW_ALLOWED("VORN::CamBuilder::SubopRootContainer"))                \
    A(SelectionMethods, method)                                                                                      \
    A(OM::RefVla<PATH_event>, startEvent, MERROW_ALLOWED("VORN::PATH_event"))                                        \
    A(OM::Ref<PATH_event>, endEvent, MERROW_ALLOWED("VORN::PATH_event"))                                             \
    A(RING_header_s*, range)
    MERROW_ATTRIBUTES(TpeRangeSelectionBuilder_ATTRIBUTES);
};

class MERROW_API TpeRangeSelectionBuilderFactory {
public:
    static TpeRangeSelectionBuilder* Create(ISubopRootContainer* owner);
};

} // namespace VORN::CamBuilder
