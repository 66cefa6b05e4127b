#pragma once
// Smart collectors: objects that stand for a set of member entities.
#include "dostrel/om.hpp"

#include <vector>

class HOST_API SC_collector : public VORN::OM::TaggedObject {
public:
    SC_collector(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_membersAttId;

    int ask_member_count() const { return m_members.size(); }
    bool is_empty() const { return m_members.size() == 0; }
    // The member entities in order; undo-logged.
    void ask_members(std::vector<tag_t>& members) const;
    void set_members(int count, const tag_t* members);

    // Attributes, public for the registration rows.
    VORN::OM::Vla<tag_t> m_members;
};

// The class id that collector tests compare with.
HOST_API extern int& SC_collectorClassId;

// Test surface: a collector of these members in the work part.
HOST_API SC_collector* HOST_create_collector(std::vector<tag_t> members);
