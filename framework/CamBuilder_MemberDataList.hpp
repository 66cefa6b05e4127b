#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "framework/CamBuilder_SingleMemberData.hpp"

class OM_tag_object_map;

namespace VORN::CamBuilder {

extern MERROW_API int MemberDataListClassId;

// The per-member values of a geometry set's smart collector: one entry per member entity that has any,
// in insertion order, found by the entity's tag.
class MERROW_API MemberDataList : public merrow::glue::Forgets<OM::TaggedObject> {
    MERROW_OM_CLASS(MemberDataList);

public:
    // Null for tag 0 and for an entity without an entry.
    virtual SingleMemberData* FindMemberData(unsigned int entity);
    // Appends a new entry when the entity has none; null for tag 0.
    virtual SingleMemberData* GetOrCreateMemberData(unsigned int entity);
    // The entries in order as a host-heap array the caller frees with SM_free; null (count 0) when none.
    virtual SingleMemberData** AskMemberDataArray(int* count);
    // A new collector drops every entry; otherwise (also for tag 0) the entries of former members go.
    virtual void EvaluateMemberList(unsigned int collector);
    virtual void ClearMemberData();
    // false when the entity has no entry.
    virtual bool RemoveMemberData(unsigned int entity);

    tag_t GetAssociatedSc() const { return m_associatedSc; }

protected:
    MemberDataList(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    void InitCreate(unsigned int collector);

private:
    OM_tag_object_map* Map() const;
    // Removes the entries of the given entities, keeping the order of the rest; one pass over the array.
    void RemoveEntries(const tag_t* entities, int count);

#define MemberDataList_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRefVla<SingleMemberData>, memberDataList,                                                   \
      MERROW_ALLOWED("VORN::CamBuilder::SingleMemberData"))                                                          \
    A(merrow::glue::OwnedRef<OM_tag_object_map>, memberDataMap, MERROW_ALLOWED("VORN::OM_tag_object_map"))           \
    A(tag_t, associatedSc)
    MERROW_ATTRIBUTES(MemberDataList_ATTRIBUTES);
};

// Internal: a geometry set makes its list on first request.
class MERROW_API MemberDataListFactory {
public:
    static MemberDataList* Create(unsigned int collector);
};

} // namespace VORN::CamBuilder
