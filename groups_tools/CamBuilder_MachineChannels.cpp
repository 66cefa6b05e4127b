/*
 * Loads a group's channel names into an array the object owns, and stores a chosen channel with as
 * few local values as possible. Both parts look to the parent group: for the names when the
 * channel is inherited, and at commit to see whether a local value is needed. The PARAM must not
 * be null.
 */
#include "groups_tools/CamBuilder_MachineChannels.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

MachineChannelNames::MachineChannelNames(PARAM* param)
{
    // An inherited channel is one of the parent's names; a group without parent has only its own.
    PARAM* source = param;
    if (param->ask_status(kMachineChannel) == PARAM_STATUS_INHERITED)
        if (PARAM* parent = param->ask_parent())
            source = parent;
    const int n = source->ask_array_length(kMachineChannelNames);
    if (n <= 0)
        return;
    m_names = static_cast<char**>(SM_alloc(sizeof(char*) * static_cast<std::size_t>(n)));
    // Zeroed entries and a count set before the read let Release clean up after a partial one.
    std::memset(m_names, 0, sizeof(char*) * static_cast<std::size_t>(n));
    m_count = n;
    try {
        source->ask_string_array(kMachineChannelNames, n, m_names);
    } catch (...) {
        // A constructor that throws gets no destructor call, so the names are released here.
        Release();
        throw;
    }
}

MachineChannelNames::~MachineChannelNames() { Release(); }

void MachineChannelNames::Release()
{
    for (int i = 0; i < m_count; ++i)
        SM_free(m_names[i]);
    SM_free(m_names);
    m_names = nullptr;
    m_count = 0;
}

void CommitMachineChannel(PARAM* param, const char* selected)
{
    char stored[kMachineChannelBufsize];
    param->ask_string(kMachineChannel, stored, kMachineChannelBufsize);
    if (std::strcmp(stored, selected) == 0)
        return;
    if (PARAM* parent = param->ask_parent()) {
        char inherited[kMachineChannelBufsize];
        parent->ask_string(kMachineChannel, inherited, kMachineChannelBufsize);
        if (std::strcmp(inherited, selected) == 0) {
            param->remove_local_value(kMachineChannel);
            return;
        }
    }
    param->set_string(kMachineChannel, selected);
}

} // namespace VORN::CamBuilder
