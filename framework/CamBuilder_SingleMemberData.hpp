#pragma once
#include "framework/CamBuilder_Glue.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int SingleMemberDataClassId;

// The values one member entity of a geometry set carries for itself: its own material side.
class MERROW_API SingleMemberData : public merrow::glue::Forgets<OM::TaggedObject> {
    MERROW_OM_CLASS(SingleMemberData);

public:
    tag_t GetAssociatedEntity() const { return m_associatedEntity; }
    // The status: 1 when the member has its own side (stored in *side when side is not null), else 0.
    virtual int AskMaterialSide(int* side);
    // 1 or 2 gives the member that side; any other value leaves it without one.
    virtual void SetMaterialSide(int side);
    virtual void ClearMaterialSide();

protected:
    SingleMemberData(int a, void* b) : merrow::glue::Forgets<OM::TaggedObject>(a, b) {}
    void InitCreate(tag_t entity);

private:
#define SingleMemberData_ATTRIBUTES(A)                                                                               \
    A(tag_t, associatedEntity)                                                                                       \
    A(int, materialSideStatus)                                                                                       \
    A(int, materialSide)
    MERROW_ATTRIBUTES(SingleMemberData_ATTRIBUTES);
};

// Internal: entries are made by their list only.
class MERROW_API SingleMemberDataFactory {
public:
    static SingleMemberData* Create(tag_t entity);
};

} // namespace VORN::CamBuilder
