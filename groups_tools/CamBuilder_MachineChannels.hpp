#pragma once
// The NC channel of a pocket or turret group: item 2033, chosen from the channel names of item 2034.
#include "corvane/param.hpp"
#include "dostrel/text.hpp"

#include <cstring>

namespace VORN::CamBuilder {

// The channel item and the item of its names.
constexpr int kMachineChannel = 2033;
constexpr int kMachineChannelNames = 2034;
// Names of channels are read into buffers of this size.
constexpr int kMachineChannelBufsize = 32;

// The channel names of a group: its own item 2034, or its parent's when its channel (2033) is inherited.
class MachineChannelNames {
public:
    explicit MachineChannelNames(PARAM* param);
    ~MachineChannelNames();
    MachineChannelNames(const MachineChannelNames&) = delete;
    MachineChannelNames& operator=(const MachineChannelNames&) = delete;
    int count() const { return m_count; }
    const char* operator[](int i) const { return m_names[i] ? m_names[i] : ""; }

private:
    void Release();
    char** m_names = nullptr;
    int m_count = 0;
};

// The channel at commit: nothing when the selected one is no name of the group or is the one stored; inherited
// again when the parent holds it; else written.
void CommitMachineChannel(PARAM* param, const char* selected);

// Reads the channel and the names into a group builder (SetChannel, SetNumberOfChannels, SetChannelNames,
// SetChannelNameIndex: the last name equal to the channel).
template <class Group>
void ReadMachineChannels(Group* group, PARAM* param)
{
    group->SetChannelNameIndex(0);
    char channel[kMachineChannelBufsize];
    param->ask_string(kMachineChannel, channel, kMachineChannelBufsize);
    TEXT_s text;
    TEXT_init_string(&text, channel);
    group->SetChannel(&text);
    TEXT_free(&text);
    const MachineChannelNames names(param);
    group->SetNumberOfChannels(names.count());
    int index = 0;
    for (int i = 0; i < names.count(); ++i) {
        group->SetChannelNames(i, names[i]);
        if (std::strcmp(names[i], channel) == 0)
            index = i;
    }
    group->SetChannelNameIndex(index);
}

// Writes the selected channel when it is one of the group's names.
template <class Group>
void WriteMachineChannel(Group* group, PARAM* param)
{
    const int n = group->GetNumberOfChannels();
    const char* selected = TEXT_ask_utf8(group->GetChannel());
    for (int i = 0; i < n; ++i)
        if (std::strcmp(group->GetChannelNames(i), selected) == 0) {
            CommitMachineChannel(param, selected);
            return;
        }
}

} // namespace VORN::CamBuilder
