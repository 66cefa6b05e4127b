/*
 * Keeps a set of tags as one array attribute in insertion order, found by linear search. insert
 * refuses 0 and duplicates, which lets remove stop at the first match. Both change the length
 * through the object manager and then write the elements directly.
 */
#include "tag_set.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

namespace VORN::OM {

int TagSet::ClassId = 0;
AttributeId TagSet::m_tagsAttId;

namespace {
// Stands before g_class because initialization follows the order of declaration, and the
// registrant is given these rows.
ClassAttributeStruct g_rows[] = {
    HostRow(&TagSet::ClassId, &TagSet::m_tagsAttId, "m_tags", HOST_OFFSET(TagSet, m_tags), VarArrayType(TypeTag),
            FlagTextOrArray),
};
ClassRegistrant* const g_class =
    new ClassRegistrant("VORN::OM::TagSet", 0, nullptr, &TagSet::ClassId, 0, 4096, 1, g_rows, "VORN::OM::TaggedObject",
                        "VORN::OM", 0, nullptr, 0, HostCreate<TagSet>, HostSizeOf<TagSet>, nullptr, nullptr);
} // namespace

bool TagSet::contains(tag_t tag) const
{
    for (int i = 0; i < m_tags.size(); ++i)
        if (m_tags[i] == tag)
            return true;
    return false;
}

void TagSet::insert(tag_t tag)
{
    if (tag == NULL_TAG || contains(tag))
        return;
    const int n = m_tags.size();
    OM_set_array_length(this, m_tagsAttId, n + 1);
    // m_tags.data is read after the length change, which may have moved the array.
    static_cast<tag_t*>(m_tags.data)[n] = tag;
    OM::NoteStoredReference(this, tag); // written past the setters: the holder count must see it
}

bool TagSet::remove(tag_t tag)
{
    int at = -1;
    for (int i = 0; i < m_tags.size() && at < 0; ++i)
        if (m_tags[i] == tag)
            at = i;
    if (at < 0)
        return false;
    // The survivors are copied out before the array is shortened, then written back in order:
    // taking 7 from 5, 7, 9 leaves 5, 9.
    std::vector<tag_t> kept;
    for (int i = 0; i < m_tags.size(); ++i)
        if (i != at)
            kept.push_back(m_tags[i]);
    OM_set_array_length(this, m_tagsAttId, static_cast<int>(kept.size()));
    for (std::size_t i = 0; i < kept.size(); ++i)
        static_cast<tag_t*>(m_tags.data)[i] = kept[i];
    return true;
}

void TagSet::reset() { OM_set_array_length(this, m_tagsAttId, 0); }

TagSet* TagSetFactory::object(PART_part* part)
{
    auto* set = static_cast<TagSet*>(ObjectFactory::CreateObject(TagSet::ClassId, 1, nullptr));
    if (part)
        HOST_set_part_of_object(set->GetObjectTag(), part->GetObjectTag());
    return set;
}

} // namespace VORN::OM

bool OM_delete_from_tag_set(VORN::OM::TagSet* set, tag_t tag) { return set && set->remove(tag); }
