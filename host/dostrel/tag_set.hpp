#pragma once
// Tag sets of the object manager: an ordered set of tags (each once) kept as an object of a part.
#include "dostrel/om.hpp"

class PART_part;

namespace VORN::OM {
class HOST_API TagSet : public TaggedObject {
public:
    TagSet(int a, void* b) : TaggedObject(a, b) {}
    static int ClassId;
    static AttributeId m_tagsAttId;

    int count() const { return m_tags.size(); }
    // The member at a place in insertion order; 0 outside.
    tag_t at(int i) const { return i >= 0 && i < m_tags.size() ? m_tags[i] : NULL_TAG; }
    bool contains(tag_t tag) const;
    // Appends a tag not yet there (0 is skipped). Undo-logged.
    void insert(tag_t tag);
    // Takes the tag out; false when it was not there. Undo-logged.
    bool remove(tag_t tag);
    // The parameterless reset: empties the set. Undo-logged.
    void reset();

    // Attribute, public for the registration row.
    Vla<tag_t> m_tags;
};

struct HOST_API TagSetFactory {
    // An empty set on the part (null: unassigned).
    static TagSet* object(PART_part* part);
};
} // namespace VORN::OM

// Takes the tag out of the set: false when it was not there (or no set).
HOST_API bool OM_delete_from_tag_set(VORN::OM::TagSet* set, tag_t tag);
