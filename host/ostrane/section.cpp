/*
 * Registers the section class with the object manager and gives tests sections to work with.
 * HOST_create_section builds an object whose member tags sit in m_members, and AskMemberTags hands
 * them out as a heap copy. OrderLoops changes nothing in the section: it counts the call in a
 * table keyed by object tag, which HOST_section_loop_orders reads and the host reset empties.
 */
#include "section.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <unordered_map>

namespace OM = VORN::OM;

int SC_section::ClassId = 0;
OM::AttributeId SC_section::m_membersAttId, SC_section::m_unusableAttId;

namespace {
OM::ClassAttributeStruct g_sectionRows[] = {
    OM::HostRow(&SC_section::ClassId, &SC_section::m_membersAttId, "m_members", HOST_OFFSET(SC_section, m_members),
                OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
    OM::HostRow(&SC_section::ClassId, &SC_section::m_unusableAttId, "m_unusable",
                HOST_OFFSET(SC_section, m_unusable), OM::TypeBool, OM::FlagPlain),
};
OM::ClassRegistrant* const g_sectionClass = new OM::ClassRegistrant(
    "VORN::SC_section", 0, nullptr, &SC_section::ClassId, 0, 4096, 2, g_sectionRows, "VORN::OM::TaggedObject",
    "VORN::SC", 0, nullptr, 0, OM::HostCreate<SC_section>, OM::HostSizeOf<SC_section>, nullptr, nullptr);

std::unordered_map<tag_t, int> g_loopOrders;
HOST_RESET_HOOK([] { g_loopOrders.clear(); });
} // namespace

int SC_section::AskMemberTags(tag_t** tags) const
{
    const int n = m_members.size();
    *tags = nullptr;
    // *tags is already null here, so an empty section costs no allocation and leaves the caller
    // nothing to free.
    if (n == 0)
        return 0;
    *tags = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * static_cast<std::size_t>(n)));
    for (int i = 0; i < n; ++i)
        (*tags)[i] = m_members[i];
    return n;
}

void SC_section::OrderLoops() { ++g_loopOrders[GetObjectTag()]; }

SC_section* HOST_create_section(const std::vector<tag_t>& members)
{
    auto* section = static_cast<SC_section*>(OM::ObjectFactory::CreateObject(SC_section::ClassId, 1, nullptr));
    HOST_set_part_of_object(section->GetObjectTag(), CONTEXT_ask_work_part());
    // The length has to be set first: the loop below writes straight into the array's storage,
    // which must hold every element by then.
    OM_set_array_length(section, SC_section::m_membersAttId, static_cast<int>(members.size()));
    for (std::size_t i = 0; i < members.size(); ++i)
        static_cast<tag_t*>(section->m_members.data)[i] = members[i];
    OM::NoteHeldAttributes(section);
    return section;
}

void HOST_set_section_valid(SC_section* section, bool valid)
{
    OM_set_logical(section, SC_section::m_unusableAttId, !valid);
}

int HOST_section_loop_orders(tag_t section)
{
    // A lookup that adds no entry; a section never ordered answers 0.
    auto it = g_loopOrders.find(section);
    return it == g_loopOrders.end() ? 0 : it->second;
}
