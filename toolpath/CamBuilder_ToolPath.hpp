#pragma once
#include "corvane/feed_data.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "kelmora/list.hpp"
#include "motion/CamBuilder_ISubopSelectionFilter.hpp"
#include "motion/CamBuilder_SubopRootContainer.hpp"

class PATH_entity;
class PATH_event;
class OPR;
class CUTTER;

namespace Cam {
class IMotionPath;
class Subop;
} // namespace Cam

namespace VORN::CamBuilder {

extern MERROW_API int ToolPathClassId;

// The generated path of one operation as an editable tree of its path events. Leading and trailing events the
// navigator has no use for are hidden; a long path is split into pages spliced into the chain of its events.
class MERROW_API ToolPath : public SubopRootContainer, public ISubopSelectionFilter, public Cam::IPathData {
    MERROW_OM_CLASS(ToolPath);

public:
    enum SubopSelectionFilterTypes {
        SubopSelectionFilterTypesExtendable = 1,
        SubopSelectionFilterTypesEdited = 2,
        SubopSelectionFilterTypesPlungeOrSpike = 3,
        SubopSelectionFilterTypesAll = 7,
    };

    // Slots added after the base's; their order is fixed.
    virtual bool IsPagingActive() { return m_usePaging; }
    // A new feed record for the sub-operation, which replaces (and deletes) the one handed out before.
    virtual Cam::FeedData* GetFeedData(Cam::Subop* subop);
    virtual bool MassEditFeeds(int count, Cam::ISubop** subops, Cam::FeedData* data);
    virtual void PopulateMotionPath(Cam::IMotionPath* motionPath, Cam::ISubop* from, Cam::ISubop* to);
    // Splices the pages out of the chain and lets the page list go at the next update.
    virtual void RemovePages();
    virtual void UpdatePagesBeforeDeleteSubop(Cam::ISubop* subop);
    // Hidden ends, paging and pages, and the tool path as path data of every shown event. Pages of an earlier run
    // stay where they are: RemovePages takes them out.
    virtual void PreparePath();

    // Base slots.
    Cam::ISubop* GetNthSubop(int) override { return nullptr; }
    void SetModified() override;
    bool GetPosition(Cam::ISubop* subop, Math::Point3* point, Math::Vector3* axis) override;
    std::vector<int> GetAvailableSubopTypes() override;
    void cascade_destroy() override;

    // The root container.
    int GetSubopCount() override;
    Cam::ISubop* GetFirstSubop() override;
    Cam::ISubop* GetLastSubop() override;
    void SetFirstSubop(Cam::ISubop*) override {}
    void SetLastSubop(Cam::ISubop*) override {}
    void SetSubopCount(int) override {}
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop* subop, Cam::ISubop* after) override;
    bool RemoveSubop(Cam::ISubop* subop) override;
    bool DeleteSubops(int count, Cam::ISubop** subops) override;
    bool NeedToRebuildTree() override { return m_isNeedToRebuildTree; }
    int AdjustSubop(Cam::ISubop* subop, bool extend, Math::Point3 point) override;
    Cam::ISubop* CopySubop(Cam::ISubop* subop) override;
    bool SupportRounding() override { return false; }

    // The selection filter.
    bool ValidateSubop(Cam::ISubop* subop) const override;
    // Stored without undo logging: the navigator's filter is no edit of the path.
    void SetSubopFilterType(int type) override { m_selectionType = type; }
    int GetSubopFilterType() const { return m_selectionType; }

    // What the path's events ask.
    bool GetFeedForMotionType(int motionType, FEED_content_s* feed) override;
    Math::Vector3 GetToolAxis() override;
    PATH_entity* GetPathObject() override { return GetPath(); }

    UICOMPJA_list* GetPages() const { return m_pages.get(); }
    Cam::FeedData* GetFeedDataRecord() const { return m_feedData.get(); }
    // Stores the record; one it made and replaces is deleted at once.
    void SetFeedData(Cam::FeedData* data);

protected:
    ToolPath(int a, void* b) : SubopRootContainer(a, b) {}
    // The tree hangs from the path.
    void InitCreate(PATH_entity* path, OPR* operation, CUTTER* cutter);

private:
    void SetPaging(bool on) { merrow::glue::StoreValue(this, m_usePaging, on); }
    int GetStartOffset() const { return m_startOffset; }
    void SetStartOffset(int offset) { merrow::glue::StoreValue(this, m_startOffset, offset); }
    int GetEndOffset() const { return m_endOffset; }
    void SetEndOffset(int offset) { merrow::glue::StoreValue(this, m_endOffset, offset); }
    int GetPageSize() const { return m_pageSize; }
    void SetPageSize(int size) { merrow::glue::StoreValue(this, m_pageSize, size); }
    void SetPages(UICOMPJA_list* pages);
    void SetNeedToRebuildTree(bool on) { merrow::glue::StoreValue(this, m_isNeedToRebuildTree, on); }
    // The path places the event after the anchor (at its start for none); the event gets its link data.
    void InsertPathEvent(PATH_event* anchor, PATH_event* event);
    // Link data of an event just placed or made by an adjustment.
    void CreateLinkData(PATH_event* event);
    // The path event a sub-operation is, of this tool path's path; null otherwise.
    PATH_event* EventOf(Cam::ISubop* subop) const;
    // Clears path data and API moves of every event of the path (tool path going).
    void DetachPath(PATH_entity* path);

#define ToolPath_ATTRIBUTES(A)                                                                                       \
    A(int, selectionType)                                                                                            \
    A(int, startOffset)                                                                                              \
    A(int, endOffset)                                                                                                \
    A(int, pageSize)                                                                                                 \
    A(bool, isNeedToRebuildTree)                                                                                     \
    A(OM::Ref<UICOMPJA_list>, pages, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                          \
    A(bool, usePaging)                                                                                               \
    A(OM::Ref<Cam::FeedData>, feedData, MERROW_ALLOWED("VORN::Cam::FeedData"))
    MERROW_ATTRIBUTES(ToolPath_ATTRIBUTES);
#define ToolPath_KEPT(K) K(made, madeFeedData)
    MERROW_KEPT(ToolPath_KEPT);
    // Not an attribute: the feed record GetFeedData made for one dialog; a copy owns a copy of its own.
    tag_t m_madeFeedData = NULL_TAG;
};

class MERROW_API ToolPathFactory {
public:
    static ToolPath* Create(PATH_entity* path, OPR* operation, CUTTER* cutter);
};

} // namespace VORN::CamBuilder
