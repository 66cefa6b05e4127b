#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int PostEventsCiBuilderClassId;
class UdeSet;

// The event entity and status of one event slot of an operation, with the slot's events.
class MERROW_API PostEventsCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(PostEventsCiBuilder);

public:
    // Given by the creator and kept; wire EDM passes 2.
    enum PostEventType : int { PostEventTypeDefault = 0, PostEventTypeInPath = 2 };

    char* ask_journal_class_name() override;
    // What the commit would refuse halfway: its event set's refusal.
    int validate_nothrow() override;
    // The set's refusal is raised before anything is written, whatever the skip flag says.
    void CommitToImpl() override;
    // 0 for tag 0, else the number of events of that entity.
    virtual int GetEventCount(tag_t entity);
    virtual void GetEventTagAndStatusFromParam(tag_t* tag, int* status);
    // A tag that names no object raises 580105 before anything is written.
    virtual void SetEventTagAndStatusToParam(tag_t tag, int status);

    // Null for slots 114 and 115.
    UdeSet* GetUdeSet() const;
    tag_t GetUdeEvents() const { return m_postEvents; }
    // A tag that names no object raises 580105. The commit writes none for an entity deleted since.
    void SetUdeEvents(tag_t entity);
    int GetUdeEventsStatus() const { return m_postEventsStatus; }
    void SetUdeEventsStatus(int status) { merrow::glue::Store(this, m_postEventsStatus, status); }
    int GetParamIndex() const { return m_paramIndex; }
    PostEventType GetEventType() const { return m_eventType; }

protected:
    PostEventsCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // The event set's.
    int AskCommitRefusal(bool raise) override;
    void InitCreate(PARAM* param, int slot);
    void InitCreate(PARAM* param, int slot, PostEventType type);

private:
    void SetParamIndex(int slot) { merrow::glue::Store(this, m_paramIndex, slot); }
    void SetEventType(PostEventType type) { merrow::glue::Store(this, m_eventType, type); }

#define PostEventsCiBuilder_ATTRIBUTES(A)                                                                            \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                            \
    A(tag_t, postEvents)                                                                                             \
    A(int, postEventsStatus)                                                                                         \
    A(int, paramIndex)                                                                                               \
    A(PostEventType, eventType)
    MERROW_ATTRIBUTES(PostEventsCiBuilder_ATTRIBUTES);
};

class MERROW_API PostEventsCiBuilderFactory {
public:
    static PostEventsCiBuilder* Create(PARAM* param, int slot);
    static PostEventsCiBuilder* Create(PARAM* param, int slot, PostEventsCiBuilder::PostEventType type);
};

} // namespace VORN::CamBuilder
