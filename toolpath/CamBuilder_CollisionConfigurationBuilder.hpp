#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

class SIM_KIM_model;
class UICOMPJA_list;
namespace Sim {
struct SIM_coll_opt_data_t;
}

namespace VORN::CamBuilder {

extern MERROW_API int CollisionConfigurationBuilderClassId;

// The pairs of objects the machine simulation checks for collisions, one CollisionPairBuilder each in its list
// (the dialog fills the list). The commit gives the kinematic model a new collision object and rebuilds the
// collision options' list of pairs from the list, without incomplete or repeated pairs.
class MERROW_API CollisionConfigurationBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(CollisionConfigurationBuilder);

public:
    // Returns 0.
    tag_t CommitImpl() override;
    char* ask_journal_class_name() override;

    UICOMPJA_list* GetList() const;
    // Null once the model is gone.
    SIM_KIM_model* GetSimKimMain() const;
    Sim::SIM_coll_opt_data_t* GetCollisionOptData() const { return m_collOptData; }
    void SetCollisionOptData(Sim::SIM_coll_opt_data_t* options) { merrow::glue::Store(this, m_collOptData, options); }

protected:
    CollisionConfigurationBuilder(int a, void* b) : CommitEntry(a, b) {}
    // The model of the tag (none for a tag that names no model), the builder in the model's part (the work part
    // without one), a new list on that part's component part. The options stay the caller's.
    void InitCreate(unsigned int kimMain, Sim::SIM_coll_opt_data_t* options);

private:
#define CollisionConfigurationBuilder_ATTRIBUTES(A)                                                                  \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, list, MERROW_ALLOWED("VORN::UICOMPJA_list"))                            \
    A(OM::Ref<SIM_KIM_model>, simKimMain, MERROW_ALLOWED("VORN::SIM_KIM_model"))                                     \
    A(Sim::SIM_coll_opt_data_t*, collOptData)
    MERROW_ATTRIBUTES(CollisionConfigurationBuilder_ATTRIBUTES);
};

class MERROW_API CollisionConfigurationBuilderFactory {
public:
    static CollisionConfigurationBuilder* Create(unsigned int kimMain, Sim::SIM_coll_opt_data_t* options);
};

} // namespace VORN::CamBuilder
