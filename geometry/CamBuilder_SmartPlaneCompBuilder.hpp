#pragma once
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"

#include <vector>

class SO;

namespace VORN::CamBuilder {

extern MERROW_API int SmartPlaneCompBuilderClassId;

// The plane of a tag item. A plane that belongs to the parent is edited as a copy, written at commit only when
// it moved away from the parent's plane; a copy never written goes with the builder.
class MERROW_API SmartPlaneCompBuilder : public SmartObjectCompBuilder {
    MERROW_OM_CLASS(SmartPlaneCompBuilder);

public:
    char* ask_journal_class_name() override;
    // What the commit would refuse: an index set to an item it cannot write.
    int validate_nothrow() override { return CommitRefusal(); }
    // A plane deleted since it was given or read is written as none.
    void CommitToImpl() override;
    void cascade_destroy() override;
    // A plane the original would delete with itself: the copy takes one of its own, where it is; a plane that
    // cannot be copied refuses the copy.
    void post_copy() override;

    // Drops an unsaved copy and reads the item again.
    virtual void UpdateData();
    // The plane the item showed, or the one the owner gave; 0 when it is gone.
    tag_t GetOldPlane() const;

protected:
    SmartPlaneCompBuilder(int a, void* b) : SmartObjectCompBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    void InitCreate(PARAM* param, int index, bool read);
    // With an old plane other than 0, the item is read but the copy is made of the given plane.
    void InitCreate(PARAM* param, int index, tag_t oldPlane);

    // A copy of the old plane when the item's plane belongs to the parent (status 3 or 1).
    virtual void Copy(int index);
    // Writes the plane into the item.
    virtual void Save(tag_t plane);
    // The plane the item holds now; a save replaces it.
    virtual tag_t Held();
    bool Holds(tag_t plane) { return Held() == plane; }
    // The type of the item that Save writes at the index; 0 where it writes elsewhere.
    virtual int WrittenType() const;
    // An index set to an item of another type than Save writes: the commit's write raises.
    int AskCommitRefusal(bool raise) override;
    // Whether the commit leaves the item to inherit: a copy of the parent's plane that did not move.
    bool KeepsParentPlane();
    void SetOldPlane(tag_t plane);
    // An unsaved copy that another plane replaces is given up; the plane that replaces it is the caller's.
    void Dropping(int index) override;
    bool IsInParent() const { return m_isInParent; }
    bool IsDeleteObject() const { return m_isDeleteObject; }

private:
    void implement_destroy();
    void SetFlags(bool inParent, bool deleteObject);
    bool MadeHere(tag_t plane) const;
    // Whether the current plane goes with the builder: an unsaved copy, or a written copy the item gave up since.
    bool Gives();

#define SmartPlaneCompBuilder_ATTRIBUTES(A) A(OM::Ref<SO>, oldPlane) A(bool, isDeleteObject) A(bool, isInParent)
    MERROW_ATTRIBUTES(SmartPlaneCompBuilder_ATTRIBUTES);
#define SmartPlaneCompBuilder_KEPT(K) K(owned, copies)
    MERROW_KEPT(SmartPlaneCompBuilder_KEPT);
    // Not an attribute: every copy this builder made, which stays made whatever is undone.
    std::vector<tag_t> m_copies;
};

class MERROW_API SmartPlaneCompBuilderFactory {
public:
    static SmartPlaneCompBuilder* Create(PARAM* param, int index);
    static SmartPlaneCompBuilder* Create(PARAM* param, int index, bool read);
    static SmartPlaneCompBuilder* Create(PARAM* param, int index, tag_t oldPlane);
};

} // namespace VORN::CamBuilder
