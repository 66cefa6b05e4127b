#pragma once
// Sections of the outside section model: an ordered chain of curves or points (its member entities).
#include "dostrel/om.hpp"

#include <vector>

class HOST_API SC_section : public VORN::OM::TaggedObject {
public:
    SC_section(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_membersAttId, m_unusableAttId;

    // Whether the section can still be used (false once a test says so: HOST_set_section_valid).
    bool IsValid() const { return !m_unusable; }
    // The member entities in order: their count, and a host-heap array in *tags (SM_free it; null for none).
    int AskMemberTags(tag_t** tags) const;
    // Orders the section's loops; counted (HOST_section_loop_orders).
    void OrderLoops();

    // Attributes, public for the registration rows.
    VORN::OM::Vla<tag_t> m_members;
    bool m_unusable;
};

// Test surface.
// A section of these member entities on the work part.
HOST_API SC_section* HOST_create_section(const std::vector<tag_t>& members);
// Undoable.
HOST_API void HOST_set_section_valid(SC_section* section, bool valid);
// How often OrderLoops ran on the section since the reset.
HOST_API int HOST_section_loop_orders(tag_t section);
