#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "corvane/path.hpp"
#include "dostrel/ustring.hpp"

#include <vector>

class PARAM;
class PATH_ud_entity;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int UdeSetClassId;
class Ude;
class FeedsBaseBuilder;

// The ordered events of one event slot of a PARAM (slot 0: a list held only by the builder).
class MERROW_API UdeSet : public CamCiBaseBuilder {
    MERROW_OM_CLASS(UdeSet);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        CamCiBaseBuilder::post_copy();
        m_texts.OwnCopies({&m_availableEvents, &m_availableLabels});
    }
    char* ask_journal_class_name() override;
    void destroy() override { cascade_destroy(); }
    void cascade_destroy() override;
    // What the commit would raise (a slot that takes no tag, an event whose parameter list holds something else);
    // 0 when it can write.
    int validate_nothrow() override;
    // Writes the list into the entity, then the entity's tag into the slot; what validation refuses is raised
    // before anything is written.
    void CommitToImpl() override;

    // A new event of that name in the set's entity (made when there is none); the caller appends the
    // Ude to the list. Null for a postprocessor event without a postprocessor.
    Ude* CreateUde(const char* name);
    // Rebuilds the list from the entity of that tag (0: none).
    void SyncBuiderToPath(tag_t tag);
    // Makes the entity hold exactly the list's events, in the list's order.
    void SyncPathToBuilder();
    // The events that may be added, for one mode and kind, or for several modes; returns their number.
    int ReinitAvailableSet(UdeSet* unused, int mode, int kind);
    int ReinitAvailableSet(UdeSet* unused, CAM_machining_mode_t* modes, int count);
    // Tells every PARAM that holds the entity in an item that the item changed.
    void UpdateObject();

    UICOMPJA_list* GetUdeJaList() const;
    PATH_ud_entity* GetUdePath() const;
    int GetUdeIndex() const { return m_udeIndex; }
    // Kept for a caller; the set does not use it.
    template <class F = FeedsBaseBuilder>
    F* GetFeeds() const
    {
        return static_cast<F*>(m_feedsBuilder.get());
    }
    template <class F>
    void SetFeeds(F* feeds)
    {
        OM::SetReferencedObject(this, m_feedsBuilderAttId, static_cast<OM::Object*>(feeds));
    }

    int GetAvailableEventCount() const { return m_availableEvents.size(); }
    const char* GetAvailableEvent(int i) const { return UdeTextArray::Get(m_availableEvents, i); }
    int GetAvailableLabelCount() const { return m_availableLabels.size(); }
    UString GetAvailableLabel(int i) const { return UString(UdeTextArray::Get(m_availableLabels, i)); }
    void SetAvailableEventCount(int count) { UdeTextArray::SetLength(this, m_availableEventsAttId, count); }
    void SetAvailableLabelCount(int count) { UdeTextArray::SetLength(this, m_availableLabelsAttId, count); }
    void SetAvailableEvent(int i, const char* name)
    {
        m_texts.Set(this, m_availableEventsAttId, m_availableEvents, i, name);
    }
    void SetAvailableLabel(int i, const UString& label)
    {
        m_texts.Set(this, m_availableLabelsAttId, m_availableLabels, i, label.GetText());
    }

    // Slot kind: 1 start of path, 2 end of path, 3 other.
    static int KindOfSlot(int slot);

protected:
    // What CommitTo would raise halfway, as validate_nothrow answers it.
    int AskCommitRefusal(bool raise) override;
    UdeSet(int a, void* b) : CamCiBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int slot, int kind, int mode);

private:
    void SetUdePath(PATH_ud_entity* entity);
    void SetUdeIndex(int slot) { merrow::glue::Store(this, m_udeIndex, slot); }
    void InitAvailable(const int* modes, int kind, int* count);
    void implement_destroy();

#define UdeSet_ATTRIBUTES(A)                                                                                         \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, udeJaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                       \
    A(OM::Ref<PATH_ud_entity>, udePath, MERROW_ALLOWED("VORN::PATH_ud_entity"))                                      \
    A(int, udeIndex)                                                                                                 \
    A(OM::Vla<char*>, availableLabels)                                                                               \
    A(OM::Vla<char*>, availableEvents)                                                                               \
    A(OM::Ref<OM::Object>, feedsBuilder, MERROW_ALLOWED("VORN::CamBuilder::FeedsBaseBuilder"))
    MERROW_ATTRIBUTES(UdeSet_ATTRIBUTES);
#define UdeSet_KEPT(K) K(owned, texts) K(owned, madeEntities)
    MERROW_KEPT(UdeSet_KEPT);

    // Not an attribute: the texts of both available arrays, which are always replaced together.
    UdeTextArray m_texts;
    // Not an attribute: every entity CreateUde made, which stays made whatever is undone; it only grows.
    std::vector<tag_t> m_madeEntities;
};

class MERROW_API UdeSetFactory {
public:
    // The machining mode is that of the operation the PARAM belongs to (0 without one).
    static UdeSet* Create(PARAM* param, int slot, int kind);
    static UdeSet* Create(PARAM* param, int slot, int kind, int mode);
};

} // namespace VORN::CamBuilder
