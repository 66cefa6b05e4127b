#pragma once
#include "motion/CamBuilder_SubopRootContainer.hpp"
#include "toolpath/CamBuilder_TPTopolNode.hpp"

namespace Cam {
class ITPTopol;
} // namespace Cam

namespace VORN::CamBuilder {

extern MERROW_API int TPTopolRootClassId;

// A tool-path topology in the sub-operation navigator: a read-only tree of TPTopolNode objects, one for each
// container node and each move, built once when the root is made.
class MERROW_API TPTopolRoot : public SubopRootContainer {
    MERROW_OM_CLASS(TPTopolRoot);

public:
    TPTopolNode* GetRootSubop() const { return m_rootSubop.get(); }
    void SetRootSubop(TPTopolNode* node);

    // The root node's container and name.
    int GetSubopCount() override;
    void SetSubopCount(int count) override;
    Cam::ISubop* GetFirstSubop() override;
    void SetFirstSubop(Cam::ISubop* subop) override;
    Cam::ISubop* GetLastSubop() override;
    void SetLastSubop(Cam::ISubop* subop) override;
    void GetSubopName(char* name) const override;
    void* GetTlItem() const override { return m_treeItem; }
    void SetTlItem(void* item) override { merrow::glue::Store(this, m_treeItem, item); }
    // Each child of the root node from last to first by its DeleteSubop, then the root node, then the root.
    void cascade_destroy() override;
    // The tree is the original's to delete: a copy holds copies of the nodes its destroy deletes.
    void post_copy() override;

protected:
    TPTopolRoot(int a, void* b) : SubopRootContainer(a, b) {}
    void InitCreate(Cam::ITPTopol* topol);

private:
#define TPTopolRoot_ATTRIBUTES(A)                                                                                    \
    A(void*, treeItem)                                                                                               \
    A(OM::Ref<TPTopolNode>, rootSubop, MERROW_ALLOWED("VORN::CamBuilder::TPTopolNode"))
    MERROW_ATTRIBUTES(TPTopolRoot_ATTRIBUTES);
};

class MERROW_API TPTopolRootFactory {
public:
    static TPTopolRoot* Create(Cam::ITPTopol* topol);
};

} // namespace VORN::CamBuilder
