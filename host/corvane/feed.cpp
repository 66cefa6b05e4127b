/*
 * Creates, copies, reads and frees feed values on the host heap. A value from the factory has no
 * owner and must be freed with destroy unless a PARAM takes it over.
 */
#include "feed.hpp"
#include "items.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

void CPARAM_feed_value::ask_value_and_unit(double* value, int* unit) const
{
    if (value)
        *value = m_data.value;
    if (unit)
        *unit = m_data.unit;
}

void* CPARAM_feed_value::operator new(std::size_t size) { return VORN::Memory::CppMemory::allocate(size); }

void CPARAM_feed_value::operator delete(void* p) { VORN::Memory::CppMemory::free(p); }

CPARAM_feed_value* CPARAM_feed_valueFactory::dup(const CPARAM_feed_value* from)
{
    auto* copy = new CPARAM_feed_value;
    // Copies the data but not m_owner, so a copy of a held value is free.
    if (from)
        copy->m_data = from->m_data;
    return copy;
}

CPARAM_feed_value* CPARAM_feed_valueFactory::create(double value, int unit, int mode, double modeValue)
{
    auto* v = new CPARAM_feed_value;
    v->m_data = CPARAM_feed_data{value, unit, mode, modeValue};
    return v;
}

CPARAM_feed_value* CPARAM_feed_valueFactory::object() { return new CPARAM_feed_value; }

void CPARAM_feed_valueFactory::destroy(CPARAM_feed_value* value)
{
    // Deleting a held value would leave its PARAM with a dangling pointer; null passes through
    // harmlessly.
    if (value && value->m_owner)
        ERROR_raise("feed", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "A feed value held by a PARAM item cannot be destroyed.");
    delete value;
}
