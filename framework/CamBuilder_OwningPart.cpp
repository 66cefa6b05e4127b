/*
 * Links live scopes innermost first, so a part lookup can skip the host query.
 */
#include "framework/CamBuilder_OwningPart.hpp"

namespace VORN::CamBuilder {

namespace {
const OwningPartScope* g_owningPartScope = nullptr; // the innermost
} // namespace

OwningPartScope::OwningPartScope(const OM::Object* object, PART_part* part)
    : m_object(object), m_part(part), m_outer(g_owningPartScope)
{
    g_owningPartScope = this;
}

// Scopes must end in reverse order of construction, or the head dangles.
OwningPartScope::~OwningPartScope() { g_owningPartScope = m_outer; }

PART_part* OwningPartScope::PartOf(const OM::Object* object)
{
    // Outer scopes are not searched: with B's scope inside A's, A goes to the host.
    if (const OwningPartScope* scope = g_owningPartScope; scope && scope->m_object == object && object)
        return scope->m_part;
    return PART_ask_part_of_object_p(object);
}

} // namespace VORN::CamBuilder
