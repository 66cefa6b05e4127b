#pragma once
#include "geometry/CamBuilder_SmartObjectCompBuilder.hpp"
#include "wendal/vector3.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SmartVectorCompBuilderClassId;

// The direction of a tag item. A direction inherited from the parent is edited as a copy, written at commit
// only when it moved; any direction that is not the item's goes with the builder.
class MERROW_API SmartVectorCompBuilder : public SmartObjectCompBuilder {
    MERROW_OM_CLASS(SmartVectorCompBuilder);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void cascade_destroy() override;
    // A direction the original would delete with itself: the copy takes one of its own, at the same place.
    void post_copy() override;

    // The direction's vector as the builder was created.
    void GetVector(Math::Vector3& vector) const { vector = {m_vector[0], m_vector[1], m_vector[2]}; }

protected:
    SmartVectorCompBuilder(int a, void* b) : SmartObjectCompBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    // As above; when the direction cannot be copied, the builder keeps the item's own.
    void InitCreate(PARAM* param, int index, bool read);
    // A direction that another replaces goes as it would at destroy: when it is not the item's.
    void Dropping(int index) override;
    int KindClassId() const override;
    const char* KindName() const override { return "direction"; }
    // Also what the comparison with the item's object would raise: a copy is compared with an object that must be
    // a direction.
    int AskCommitRefusal(bool raise) override;

private:
    // Copies an inherited direction (without a copy of it, a new one when fallBack is set) and keeps its vector.
    void CopyInherited(PARAM* param, int index, bool fallBack);
    void SetVector(Math::Vector3 vector);
    // Whether the object goes with the builder when the item does not hold it: the copy made here, or a
    // direction given to it. Another object given in a direction's place stays its owner's.
    bool Owns(tag_t object) const;
    void implement_destroy();

#define SmartVectorCompBuilder_ATTRIBUTES(A) A(double[3], vector) A(bool, isInParent)
    MERROW_ATTRIBUTES(SmartVectorCompBuilder_ATTRIBUTES);
#define SmartVectorCompBuilder_KEPT(K) K(owned, copy)
    MERROW_KEPT(SmartVectorCompBuilder_KEPT);
    // Not an attribute: the copy made at creation (or by a copy of the builder), which stays made whatever is
    // undone.
    tag_t m_copy = NULL_TAG;
};

class MERROW_API SmartVectorCompBuilderFactory {
public:
    static SmartVectorCompBuilder* Create(PARAM* param, int index);
    static SmartVectorCompBuilder* Create(PARAM* param, int index, bool read);
};

} // namespace VORN::CamBuilder
