#pragma once
#include "corvane/subop.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int PageClassId;
class ISubopRootContainer;

// One page of a long tool path: a container spliced into the chain of the path's events just before its first
// event, whose children run from its first to its last event.
class MERROW_API Page : public merrow::glue::Forgets<OM::TaggedObject>, public Cam::ISubop, public Cam::ISubopContainer {
    MERROW_OM_CLASS(Page);

public:
    ISubopRootContainer* GetContainer() const;
    int GetNumber() const { return m_number; }
    void SetNumber(int number) { merrow::glue::StoreValue(this, m_number, number); }

    // The node.
    void GetSubopName(char* name) const override;
    void GetSmallIconName(char* name) const override;
    Cam::ISubop* GetNextSubop() const override;
    // A node that is no page also becomes the page's first event.
    void SetNextSubop(Cam::ISubop* next) override;
    Cam::ISubop* GetPreviousSubop() const override;
    void SetPreviousSubop(Cam::ISubop* previous) override;
    void* GetTlItem() const override { return m_treeItem; }
    void SetTlItem(void* item) override { merrow::glue::Store(this, m_treeItem, item); }
    bool IsContainer() const override { return true; }
    bool CanAnimate() const override { return false; }
    bool CanBeDeleted() const override { return false; }
    void DeleteSubop() override {}

    // The container.
    Cam::ISubop* GetFirstSubop() override;
    void SetFirstSubop(Cam::ISubop* subop) override;
    Cam::ISubop* GetLastSubop() override;
    void SetLastSubop(Cam::ISubop* subop) override;
    // Counts along the chain from the first event to the last, stopping early at a following page; stores it.
    int GetSubopCount() override;
    void SetSubopCount(int count) override { merrow::glue::StoreValue(this, m_subopCount, count); }
    // *subops := the events from the first to the last (stopping early at a following page) in an array the
    // caller frees with SM_free; null and 0 for an empty page.
    int GetSubops(Cam::ISubop*** subops) override;
    void SetSubops(int, Cam::ISubop**) override {}
    // The node becomes the last event (and the first of an empty page); the new count.
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop*, Cam::ISubop*) override { return 0; }
    // The page's next becomes the node after its last event.
    void PrepareToRemove(int count, Cam::ISubop** subops) override;

protected:
    Page(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    void InitCreate(ISubopRootContainer* container, int number);

private:
    // The page's count of events as the chain shows it, without storing it.
    int CountEvents() const;

#define Page_ATTRIBUTES(A)                                                                                           \
    A(OM::Ref<OM::TaggedObject>, container, MERROW_ALLOWED("VORN::CamBuilder::SubopRootContainer"))                  \
    A(int, number)                                                                                                   \
    A(OM::Ref<OM::MethodicObject>, nextSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                            \
    A(OM::Ref<OM::MethodicObject>, previousSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                        \
    A(void*, treeItem)                                                                                               \
    A(OM::Ref<OM::MethodicObject>, first, MERROW_ALLOWED("VORN::OM::MethodicObject"))                                \
    A(OM::Ref<OM::MethodicObject>, last, MERROW_ALLOWED("VORN::OM::MethodicObject"))                                 \
    A(int, subopCount)
    MERROW_ATTRIBUTES(Page_ATTRIBUTES);
};

class MERROW_API PageFactory {
public:
    static Page* Create(ISubopRootContainer* container, int number);
};

} // namespace VORN::CamBuilder
