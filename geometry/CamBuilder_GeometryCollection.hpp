#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PART_part;
class SELECT_OBJECT;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int GeometryCollectionClassId;
class GeometrySeed;

// A parameter item that holds an ordered list of seeds; derived classes make the seeds and write them.
class MERROW_API GeometryCollection : public CamCiBaseBuilder {
    MERROW_OM_CLASS(GeometryCollection);

public:
    // Abstract.
    virtual GeometrySeed* CreateSeed();
    // 0 without seed list.
    virtual int GetCollectionSize();

    void cascade_destroy() override;

    UICOMPJA_list* GetGeometry() const;
    SELECT_OBJECT* GetSelection() const;

protected:
    GeometryCollection(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Bound to the part with a seed list of its own; again, the list is emptied and its seeds deleted.
    void InitCreate(PART_part* part);

private:
#define GeometryCollection_ATTRIBUTES(A)                                                                              \
    A(merrow::glue::OwnedRef<SELECT_OBJECT>, selection, MERROW_ALLOWED("VORN::SELECT_OBJECT"))                        \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, geometry, MERROW_ALLOWED("VORN::UICOMPJA_list"))
    MERROW_ATTRIBUTES(GeometryCollection_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
