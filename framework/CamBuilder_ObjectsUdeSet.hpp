#pragma once
#include "framework/CamBuilder_ObjectsBuilder.hpp"

class NCFEAT;

namespace VORN::CamBuilder {

extern MERROW_API int ObjectsUdeSetClassId;
class UdeSet;

// The start or end events of several operations, groups or machining features: one event set,
// copied to every object on commit.
class MERROW_API ObjectsUdeSet : public ObjectsBuilder {
    MERROW_OM_CLASS(ObjectsUdeSet);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // 0, or 1304002 when a start or end of path meets an object that is not an operation. The entity each
    // written slot held before goes with the commit, unless something still holds it; the set then works on
    // the entity the first object holds.
    tag_t CommitImpl() override;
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
    // The set's own refusal, and a group's slot that takes no event list: the copies are written after the set's
    // commit wrote the first object.
    int AskCommitRefusal(bool raise) override;

private:
    void SetFeatureIndex(int index) { merrow::glue::Store(this, m_featureIndex, index); }
    tag_t CommitFeatures(UdeSet* set);
    tag_t CommitObjects(UdeSet* set);
    tag_t CopyToObjects(UdeSet* set, int slot);
    void ReleaseReplaced(UdeSet* set, tag_t replaced);
    void Rebind(UdeSet* set, PARAM* first, int slot);

#define ObjectsUdeSet_ATTRIBUTES(A)                                                                                  \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))                            \
    A(OM::RefVla<NCFEAT>, featureList, MERROW_ALLOWED("VORN::NCFEAT"))                                               \
    A(int, featureIndex)
    MERROW_ATTRIBUTES(ObjectsUdeSet_ATTRIBUTES);
};

class MERROW_API ObjectsUdeSetFactory {
public:
    static ObjectsUdeSet* Create(PARAM** objects, int count, int slot);
};

} // namespace VORN::CamBuilder
