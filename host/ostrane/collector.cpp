#include "collector.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int SC_collector::ClassId = 0;
int& SC_collectorClassId = SC_collector::ClassId;
OM::AttributeId SC_collector::m_membersAttId;

namespace {
OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&SC_collector::ClassId, &SC_collector::m_membersAttId, "m_members",
                HOST_OFFSET(SC_collector, m_members), OM::VarArrayType(OM::TypeTag), OM::FlagTextOrArray),
};
OM::ClassRegistrant* const g_class = new OM::ClassRegistrant(
    "VORN::SC_collector", 0, nullptr, &SC_collector::ClassId, 0, 4096, 1, g_rows, "VORN::OM::TaggedObject",
    "VORN::SC", 0, nullptr, 0, OM::HostCreate<SC_collector>, OM::HostSizeOf<SC_collector>, nullptr, nullptr);
} // namespace

void SC_collector::ask_members(std::vector<tag_t>& members) const
{
    members.assign(static_cast<const tag_t*>(m_members.data), static_cast<const tag_t*>(m_members.data) + m_members.size());
}

void SC_collector::set_members(int count, const tag_t* members)
{
    if (count < 0 || (count > 0 && !members))
        count = 0;
    OM_set_array_length(this, m_membersAttId, count);
    for (int i = 0; i < count; ++i)
        static_cast<tag_t*>(m_members.data)[i] = members[i];
}

SC_collector* HOST_create_collector(std::vector<tag_t> members)
{
    auto* c = static_cast<SC_collector*>(OM::ObjectFactory::CreateObject(SC_collector::ClassId, 1, nullptr));
    c->set_members(static_cast<int>(members.size()), members.data());
    return c;
}
