#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"
#include "framework/CamBuilder_CommitEntry.hpp"

namespace Sim {
struct SIM_coll_opt_data_t;
}

// How an object name of a collision pair is meant: 1 a class name ("_TOOL", "_PART", "Tool"); any other value
// the name of a component of the machine.
enum JA_COLLISION_PAIR_BUILDER_filter : int {};

namespace VORN::CamBuilder {

extern MERROW_API int CollisionPairBuilderClassId;

// One pair of objects that the machine simulation checks for collisions. The collision configuration reads it at
// its commit; the pair's own commit writes nothing.
class MERROW_API CollisionPairBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(CollisionPairBuilder);

public:
    // Writes nothing; returns 0.
    tag_t CommitImpl() override { return NULL_TAG; }
    char* ask_journal_class_name() override;

    virtual JA_COLLISION_PAIR_BUILDER_filter GetFirstObjectFilter();
    virtual void SetFirstObjectFilter(JA_COLLISION_PAIR_BUILDER_filter filter);
    virtual JA_COLLISION_PAIR_BUILDER_filter GetSecondObjectFilter();
    virtual void SetSecondObjectFilter(JA_COLLISION_PAIR_BUILDER_filter filter);
    // "None" while not chosen; "" for no name.
    virtual const char* GetFirstObjectName();
    virtual void SetFirstObjectName(const char* name);
    virtual const char* GetSecondObjectName();
    virtual void SetSecondObjectName(const char* name);

    double GetCollisionClearance() const { return m_collisionClearance; }
    void SetCollisionClearance(double clearance) { merrow::glue::Store(this, m_collisionClearance, clearance); }
    bool GetCollisionEnable() const { return m_enableCollisionPair; }
    void SetCollisionEnable(bool enable) { merrow::glue::Store(this, m_enableCollisionPair, enable); }
    int GetPosition() const { return m_position; }
    void SetPosition(int position) { merrow::glue::Store(this, m_position, position); }
    Sim::SIM_coll_opt_data_t* GetCollisionOptData() const { return m_collOptData; }
    void SetCollisionOptData(Sim::SIM_coll_opt_data_t* options) { merrow::glue::Store(this, m_collOptData, options); }

protected:
    CollisionPairBuilder(int a, void* b) : CommitEntry(a, b) {}
    // Initialises the object in the work part.
    void InitCreate();

private:
#define CollisionPairBuilder_ATTRIBUTES(A)                                                                           \
    A(JA_COLLISION_PAIR_BUILDER_filter, firstObjectFilter)                                                           \
    A(int, firstObjectNameIndex)                                                                                     \
    A(char*, firstObjectName)                                                                                        \
    A(JA_COLLISION_PAIR_BUILDER_filter, secondObjectFilter)                                                          \
    A(int, secondObjectNameIndex)                                                                                    \
    A(char*, secondObjectName)                                                                                       \
    A(double, collisionClearance)                                                                                    \
    A(bool, enableCollisionPair)                                                                                     \
    A(int, position)                                                                                                 \
    A(Sim::SIM_coll_opt_data_t*, collOptData)
    MERROW_ATTRIBUTES(CollisionPairBuilder_ATTRIBUTES);
};

class MERROW_API CollisionPairBuilderFactory {
public:
    static CollisionPairBuilder* Create();
};

} // namespace VORN::CamBuilder
