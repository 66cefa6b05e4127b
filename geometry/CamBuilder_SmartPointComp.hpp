#pragma once
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int SmartPointCompClassId;

// The point of a tag item. A point that belongs to the parent is edited as a copy, written at commit only when
// it moved by more than 1e-10; a copy never written goes with the builder.
class MERROW_API SmartPointComp : public SmartObjectCompBuilder {
    MERROW_OM_CLASS(SmartPointComp);

public:
    void CommitToImpl() override;
    void cascade_destroy() override;
    // A point the original would delete with itself: the copy takes one of its own, where it is.
    void post_copy() override;

    // Drops an unsaved copy and reads the item again.
    virtual void UpdateData();

protected:
    SmartPointComp(int a, void* b) : SmartObjectCompBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    void InitCreate(PARAM* param, int index, bool read);

    // A new point where the given one is: a copy of a smart object, else an extracted point; 0 for 0.
    virtual tag_t SingleCopy(tag_t point);
    // True when both are 0, the same point, or points no coordinate of which differs by more than 1e-10.
    virtual bool SingleCompare(tag_t a, tag_t b);
    // Copies the item's point when it belongs to the parent (status 3 or 1).
    virtual void Copy();
    // True when the builder's point equals the item's, or without an item.
    virtual bool Compare();
    virtual void Save();
    // The points the item holds now; a save replaces them.
    virtual std::vector<tag_t> Held();
    // The type of item the builder writes.
    virtual int HeldType() const;
    // An unsaved copy that another object replaces is given up; the object that replaces it is the caller's.
    void Dropping(int index) override;
    // Whether the point at the index goes with the builder: an unsaved copy, or a copy made here that the item
    // gave up.
    virtual bool Gives(int index);
    int KindClassId() const override;
    const char* KindName() const override { return "point"; }
    // Also what the comparison with the item's object would raise: a copy is compared with an object that must be
    // a point.
    int AskCommitRefusal(bool raise) override;

    bool IsInParent() const { return m_isInParent; }
    bool IsDeleteObject() const { return m_isDeleteObject; }
    void SetFlags(bool inParent, bool deleteObject);
    // Whether the item's object belongs to the parent, so that it is edited as a copy.
    bool ItemInParent() const;
    // Every copy this builder made is recorded, so that a commit can give up one that an earlier commit wrote.
    void Made(tag_t copy);
    bool MadeHere(tag_t point) const;
    // A copy made here that the item does not hold: a parent wrote the item past this builder.
    bool Unheld(tag_t point);

private:
    void implement_destroy();

#define SmartPointComp_ATTRIBUTES(A) A(bool, isDeleteObject) A(bool, isInParent)
    MERROW_ATTRIBUTES(SmartPointComp_ATTRIBUTES);
#define SmartPointComp_KEPT(K) K(owned, copies)
    MERROW_KEPT(SmartPointComp_KEPT);
    // Not an attribute: every copy this builder made, which stays made whatever is undone.
    std::vector<tag_t> m_copies;
};

class MERROW_API SmartPointCompFactory {
public:
    static SmartPointComp* Create(PARAM* param, int index);
    static SmartPointComp* Create(PARAM* param, int index, bool read);
};

} // namespace VORN::CamBuilder
