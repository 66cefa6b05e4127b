/*
 * Holds the two object names and filters of one collision pair as attributes, read and written
 * through the object model by attribute id. The setters only store what they are given; joining,
 * checking and shortening the names is left to the commit of CollisionConfigurationBuilder, which
 * reads the pair through these getters.
 */
#include "toolpath/CamBuilder_CollisionPairBuilder.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"

namespace VORN::CamBuilder {

void CollisionPairBuilder::InitCreate()
{
    // The new pair belongs to whatever part is the work part at this moment.
    init_object(static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part())));
}

char* CollisionPairBuilder::ask_journal_class_name() { return SM_string_copy("CAM.CollisionPairBuilder"); }

JA_COLLISION_PAIR_BUILDER_filter CollisionPairBuilder::GetFirstObjectFilter()
{
    return static_cast<JA_COLLISION_PAIR_BUILDER_filter>(OM_ask_int(this, m_firstObjectFilterAttId));
}

void CollisionPairBuilder::SetFirstObjectFilter(JA_COLLISION_PAIR_BUILDER_filter filter)
{
    OM_set_int(this, m_firstObjectFilterAttId, filter);
}

JA_COLLISION_PAIR_BUILDER_filter CollisionPairBuilder::GetSecondObjectFilter()
{
    return static_cast<JA_COLLISION_PAIR_BUILDER_filter>(OM_ask_int(this, m_secondObjectFilterAttId));
}

void CollisionPairBuilder::SetSecondObjectFilter(JA_COLLISION_PAIR_BUILDER_filter filter)
{
    OM_set_int(this, m_secondObjectFilterAttId, filter);
}

const char* CollisionPairBuilder::GetFirstObjectName()
{
    const char* name = OM_ask_string(this, m_firstObjectNameAttId);
    // An unset name comes back as an empty string, so callers can pass the result straight to
    // strcmp or strlen; the configuration's commit does so.
    return name ? name : "";
}

void CollisionPairBuilder::SetFirstObjectName(const char* name) { OM_set_string(this, m_firstObjectNameAttId, name); }

const char* CollisionPairBuilder::GetSecondObjectName()
{
    const char* name = OM_ask_string(this, m_secondObjectNameAttId);
    return name ? name : "";
}

void CollisionPairBuilder::SetSecondObjectName(const char* name) { OM_set_string(this, m_secondObjectNameAttId, name); }

} // namespace VORN::CamBuilder
