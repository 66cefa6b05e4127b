#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

struct RING_header_s;
struct RING_node_s;
class UICOMPJA_list;

namespace VORN::CamBuilder {

extern MERROW_API int CustomLoopsClassId;
class CustomLoopSet;

// Which inner loops of a row's faces the CAM core ignores: none, all, or the loops listed as ignored.
enum JA_CAM_GEOMETRY_SET_loops_ignore_types : int {
    JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_NONE = 0,
    JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_ALL = 1,
    JA_CAM_GEOMETRY_SET_LOOPS_IGNORE_LISTED = 2,
};

// The inner loops of the faces of one geometry row, one CustomLoopSet each, built from the hole lists of the
// CAM core and written back into them.
class MERROW_API CustomLoops : public merrow::glue::Forgets<JAX_BASE_BUILDER> {
    MERROW_OM_CLASS(CustomLoops);

public:
    char* ask_journal_class_name() override;
    // A notification of its own loop list passes on the element the list reports, when it reports one.
    void Notify(void* data) override;

    // For the listed loops only: a set per hole item of each entry of the item data, faces numbered in order.
    virtual void CreateLoopSetsFromItemDataList(RING_header_s* itemData);
    // The loop tag, surface edge and ignored flag of each set into the hole list of its face's entry.
    virtual void StoreLoopSetsToItemDataList(RING_header_s* itemData, RING_node_s* geomItem);
    // The ignored flag of each set into the hole item of its loop.
    virtual void MapToHoleList(RING_header_s* holes);
    // The sets follow the faces' loops in geomList: kept by loop tag, made for new loops, dropped for loops gone.
    // Without any loop the status becomes none.
    virtual void UpdateLoopSets(unsigned int* faces, int count, RING_header_s* geomList);
    virtual bool HasLoopSet();
    // Made on first use; it deletes its sets with itself.
    virtual UICOMPJA_list* GetLoopsList();

    JA_CAM_GEOMETRY_SET_loops_ignore_types GetIgnoreLoopsStatus() const { return m_ignoreLoopsStatus; }
    void SetIgnoreLoopsStatus(JA_CAM_GEOMETRY_SET_loops_ignore_types status)
    {
        merrow::glue::Store(this, m_ignoreLoopsStatus, status);
    }

protected:
    CustomLoops(int a, void* b) : merrow::glue::Forgets<JAX_BASE_BUILDER>(a, b) {}
    void InitCreate(PART_part* part);

private:
    // Null for a null hole, a hole without its loop, or face 0.
    virtual CustomLoopSet* CreateLoopSetFromHoleItem(RING_node_s* hole, unsigned int face);
    // The first set from *start on with the loop; one found under another face takes this face. *start becomes
    // its index.
    virtual CustomLoopSet* FindLoopSetFromTags(unsigned int face, unsigned int loop, int* start);
    virtual bool GetLoopSetInfoFromHoleItem(RING_node_s* hole, unsigned int* loop);
    UICOMPJA_list* GetLoopsListPrivate() const;
    // The set at index of the list; null for an element of another class.
    static CustomLoopSet* SetAt(UICOMPJA_list* list, int index);
    // Takes the elements from first on out of the list, deleting the sets.
    static void RemoveFrom(UICOMPJA_list* list, int first);

#define CustomLoops_ATTRIBUTES(A)                                                                                     \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, loopsList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                        \
    A(JA_CAM_GEOMETRY_SET_loops_ignore_types, ignoreLoopsStatus)
    MERROW_ATTRIBUTES(CustomLoops_ATTRIBUTES);
};

class MERROW_API CustomLoopsFactory {
public:
    static CustomLoops* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
