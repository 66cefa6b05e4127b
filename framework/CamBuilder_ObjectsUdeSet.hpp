#pragma once
#include "framework/CamBuilder_ObjectsBuilder.hpp"

class NCFEAT;

namespace VORN::CamBuilder {

extern MERROW_API int ObjectsUdeSetClassId;
class UdeSet;
class ObjectsUdeSetHeldUndo;

// The start or end events of several operations, groups or machining features: one event set,
// copied to every object on commit.
class MERROW_API ObjectsUdeSet : public ObjectsBuilder {
    MERROW_OM_CLASS(ObjectsUdeSet);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // 0, or 1304002 when a start or end of path meets an object that is not an operation. The entity each
    // written slot held before goes with the commit, unless something still holds it.
    tag_t commit() override;
    // Also deletes the entity a commit took out of the first object's slot while the set worked on it.
    void cascade_destroy() override;
    // Edits the features' start (slot 5) or end (slot 6) events instead.
    void SetFeatures(NCFEAT** features, int count);

    UdeSet* GetUdeSet() const;
    NCFEAT* GetFeatureObject(int i) const;
    int GetFeatureListLength() const { return m_featureList.size(); }
    int GetFeatureIndex() const { return m_featureIndex; }

protected:
    ObjectsUdeSet(int a, void* b) : ObjectsBuilder(a, b) {}
    void InitCreate(PARAM** objects, int count, int slot);
    void SetUdeSet(UdeSet* set);
    void SetFeatureObject(int i, NCFEAT* feature);
    void SetFeatureListLength(int length) { merrow::glue::SetLength(this, m_featureListAttId, length); }

private:
    friend class ObjectsUdeSetHeldUndo;

    void SetFeatureIndex(int index) { merrow::glue::Store(this, m_featureIndex, index); }
    tag_t CommitFeatures(UdeSet* set);
    tag_t CommitObjects(UdeSet* set);
    void ReleaseReplaced(tag_t replaced);
    void ReleaseHeld();
    void SetHeldEntity(tag_t entity);

#define ObjectsUdeSet_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                            \
    A(OM::RefVla<NCFEAT>, featureList, MERROW_ALLOWED("VORN::NCFEAT"))                                               \
    A(int, featureIndex)
    MERROW_ATTRIBUTES(ObjectsUdeSet_ATTRIBUTES);
    // The entity a commit took out of a slot while the event set still works on it; not an attribute:
    // its own undo entry restores it.
    tag_t m_heldEntity = NULL_TAG;
};

class MERROW_API ObjectsUdeSetFactory {
public:
    static ObjectsUdeSet* Create(PARAM** objects, int count, int slot);
};

} // namespace VORN::CamBuilder
