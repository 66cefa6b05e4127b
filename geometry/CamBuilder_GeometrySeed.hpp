#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class SC_collector;
class SELECT_OBJECT_list;

namespace VORN::CamBuilder {

extern MERROW_API int GeometrySeedClassId;

// One selection of a geometry collection, usually one smart collector. Derived classes make it concrete.
class MERROW_API GeometrySeed : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(GeometrySeed);

public:
    // No entity, collectors expanded.
    virtual bool IsEmptySelection();
    // Appends the selected entities in order, each collector's members in its place; tag 0 is skipped.
    virtual void GetAllEntities(std::vector<unsigned int>& entities) const;
    virtual int GetNumberOfItems() const;
    // The first selected smart collector; null when none.
    virtual SC_collector* GetCollector() const;
    virtual void AddEntity(unsigned int tag);

    // With the flag, the collector leaves the selection, to be deleted, when the seed is logged for deletion.
    bool on_logged_to_delete() override;
    void cascade_destroy() override;
    // A copy selects a copy of the collector its original deletes with itself, which it deletes in turn.
    void post_copy() override;

    SELECT_OBJECT_list* GetSelection() const;
    void SetDeleteCollectorInDestroy(bool on) { merrow::glue::Store(this, m_deleteCollectorInDestroy, on); }

protected:
    GeometrySeed(int a, void* b) : CommitEntry(a, b) {}
    // Bound to the work part with an empty selection that it observes.
    void InitCreate();

private:
    bool GetDeleteCollectorInDestroy() const { return m_deleteCollectorInDestroy; }

#define GeometrySeed_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, selection, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))              \
    A(bool, deleteCollectorInDestroy)
    MERROW_ATTRIBUTES(GeometrySeed_ATTRIBUTES);
};

} // namespace VORN::CamBuilder
