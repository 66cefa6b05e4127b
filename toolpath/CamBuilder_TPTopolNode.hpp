#pragma once
#include "corvane/subop.hpp"
#include "framework/CamBuilder_Glue.hpp"

namespace Cam {
class ITPNode;
} // namespace Cam

namespace VORN::CamBuilder {

extern MERROW_API int TPTopolNodeClassId;

// One node of a topology in the navigator: a container for a region, contour, pattern or containment root, a leaf
// for a move. Read-only: it names and displays its topology node.
class MERROW_API TPTopolNode : public merrow::glue::Forgets<OM::TaggedObject>, public Cam::ISubop, public Cam::ISubopContainer {
    MERROW_OM_CLASS(TPTopolNode);

public:
    // Slot after the base's.
    virtual void Display();

    Cam::ITPNode* GetTPNode() const { return static_cast<Cam::ITPNode*>(m_tpNode); }
    int GetNumber() const { return m_number; }

    // The node.
    Cam::ISubop* GetNextSubop() const override;
    void SetNextSubop(Cam::ISubop* next) override;
    Cam::ISubop* GetPreviousSubop() const override;
    void SetPreviousSubop(Cam::ISubop* previous) override;
    void* GetTlItem() const override { return m_treeItem; }
    void SetTlItem(void* item) override { merrow::glue::Store(this, m_treeItem, item); }
    // False for a move.
    bool IsContainer() const override;
    bool CanAnimate() const override { return false; }
    bool CanBeDeleted() const override { return false; }
    void GetSmallIconName(char* name) const override;
    // The topology's name alone at depth 0, else "<name>_<depth>_<number>".
    void GetSubopName(char* name) const override;
    // A container's children first, last to first; then the node goes at the next update.
    void DeleteSubop() override;

    // The container: the setters store only on a container.
    int GetSubopCount() override { return m_subopCount; }
    void SetSubopCount(int count) override;
    Cam::ISubop* GetFirstSubop() override;
    void SetFirstSubop(Cam::ISubop* subop) override;
    Cam::ISubop* GetLastSubop() override;
    void SetLastSubop(Cam::ISubop* subop) override;
    // *subops := the children from the first along the next links (count entries, fewer where the chain ends) in
    // an array the caller frees with SM_free; null below a count of 1.
    int GetSubops(Cam::ISubop*** subops) override;
    void SetSubops(int, Cam::ISubop**) override {}
    // The node becomes the last child (and the first of an empty container); the new count.
    int AppendSubop(Cam::ISubop* subop) override;
    int InsertSubop(Cam::ISubop*, Cam::ISubop*) override { return 0; }
    // The node's next becomes its last child's next.
    void PrepareToRemove(int count, Cam::ISubop** subops) override;

protected:
    TPTopolNode(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    void InitCreate(Cam::ITPNode* node, int number);

private:
    friend class TPTopolRoot;
    // Each child from the last to the first by its DeleteSubop.
    void DeleteChildren();

#define TPTopolNode_ATTRIBUTES(A)                                                                                    \
    A(OM::Ref<OM::MethodicObject>, nextSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                            \
    A(OM::Ref<OM::MethodicObject>, previousSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                        \
    A(void*, treeItem)                                                                                               \
    A(OM::Ref<OM::MethodicObject>, firstSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                           \
    A(OM::Ref<OM::MethodicObject>, lastSubop, MERROW_ALLOWED("VORN::OM::MethodicObject"))                            \
    A(int, subopCount)                                                                                               \
    A(void*, tpNode)                                                                                                 \
    A(int, number)
    MERROW_ATTRIBUTES(TPTopolNode_ATTRIBUTES);
#define TPTopolNode_KEPT(K) K(transient, deleting)
    MERROW_KEPT(TPTopolNode_KEPT);

    // Not an attribute: set while the node deletes its children.
    bool m_deleting = false;
};

class MERROW_API TPTopolNodeFactory {
public:
    static TPTopolNode* Create(Cam::ITPNode* node, int number);
};

} // namespace VORN::CamBuilder
