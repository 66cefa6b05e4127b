/*
 * Keeps a turret group's carrier name and NC channel in step, together with the tag and type of
 * items 2012 and 2011. An ISV machine decides the path. With one, the shared channel code reads
 * the channels and the commit hands the carrier name to the device's kinematic component. Without
 * one, a single channel is derived from the carrier name or, if that is empty, from the group's
 * name. The commit writes the carrier, tag, type and channel after the base commit.
 */
#include "groups_tools/CamBuilder_MachineTurretGroupBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableTextBuilder.hpp"
#include "groups_tools/CamBuilder_MachineChannels.hpp"
#include "kelmora/part.hpp"
#include "vetrix/kim.hpp"
#include "zarric/name.hpp"

#include <cstring>
#include <string>

namespace VORN::CamBuilder {

namespace {
constexpr int kTurretCarrier = 2010;
constexpr int kTurretWplType = 2011;
constexpr int kTurretWplTag = 2012;
// A group's name stands for its channel cut to this many characters.
constexpr int kTurretNameLength = 30;

// The group's name cut for a channel.
std::string TurretChannelOfName(const PARAM* param)
{
    // Room for four bytes per character and the terminator: 4 * 30 + 1 = 121.
    char name[4 * kTurretNameLength + 1];
    TemporaryNameString(param->ask_name(), name, kTurretNameLength);
    return name;
}

std::string TurretItem(const PARAM* param, int item)
{
    char text[kMachineChannelBufsize];
    param->ask_string(item, text, kMachineChannelBufsize);
    return text;
}
} // namespace

char* MachineTurretGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MachineTurretGroupBuilder"); }

void MachineTurretGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MachineTurretGroupBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);

    if (InheritableTextBuilder* carrier = GetCarrierNameBuilder())
        carrier->UpdateData();
    else
        OM::SetReferencedObject(this, m_carrierNameBuilderAttId, InheritableTextBuilderFactory::Create(param, kTurretCarrier));
    SetMctTurrentWplTag(param->ask_tag(kTurretWplTag));
    // Stored as read, not through SetMctTurrentWplType, which turns every value but 1 into 0.
    merrow::glue::StoreValue(this, m_mctTurrentWplType, param->ask_int(kTurretWplType));
    SetChannelNameIndex(0);

    if (NCMCT_has_machine_for_isv()) {
        ReadMachineChannels(this, param);
        return;
    }
    std::string channel = param->has_value(kMachineChannel) ? TurretItem(param, kMachineChannel) : std::string();
    const std::string carrier = param->has_value(kTurretCarrier) ? TurretItem(param, kTurretCarrier) : std::string();
    // A carrier name wins over a stored channel: channel "2" with carrier "T1" gives "T1". The
    // group's name counts only when both are empty.
    if (!carrier.empty() && carrier != channel)
        channel = carrier;
    if (channel.empty())
        channel = TurretChannelOfName(param);
    SetSingleChannel(channel.c_str());
}

InheritableTextBuilder* MachineTurretGroupBuilder::GetCarrierNameBuilder() const { return m_carrierNameBuilder.get(); }

// Every value but 1 is held as 0, so 5 becomes 0.
void MachineTurretGroupBuilder::SetMctTurrentWplType(JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types type)
{
    m_mctTurrentWplType = static_cast<JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types>(type == 1 ? 1 : 0);
}

const TEXT_s* MachineTurretGroupBuilder::GetChannel() { return OM_ask_text(this, m_channelAttId); }
void MachineTurretGroupBuilder::SetChannel(const TEXT_s* channel) { OM_set_text(this, m_channelAttId, channel); }

// The channel is held twice, as the channel text and as the only entry of the name list. Both are
// set here so that they agree.
void MachineTurretGroupBuilder::SetSingleChannel(const char* channel)
{
    TEXT_s text;
    TEXT_init_string(&text, channel);
    SetChannel(&text);
    TEXT_free(&text);
    SetNumberOfChannels(1);
    SetChannelNames(0, channel);
}

// A refusal of the base class comes first; the tag meant for item 2012 is checked only when the
// base returns 0.
int MachineTurretGroupBuilder::AskCommitRefusal(bool raise)
{
    if (int code = NCGroupBuilder::AskCommitRefusal(raise))
        return code;
    return DeadTagRefusal(raise, DeadTagToStore(GetParamObject(), kTurretWplTag, m_mctTurrentWplTag));
}

tag_t MachineTurretGroupBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    InheritableTextBuilder* carrierBuilder = GetCarrierNameBuilder();
    const char* carrierText = carrierBuilder ? carrierBuilder->GetValue() : nullptr;
    // A missing builder and a null value both count as an empty carrier name.
    const std::string carrier = carrierText ? carrierText : "";

    if (NCMCT_has_machine_for_isv()) {
        if (SIM_KIM_model* model = SIM_KIM_ask_model(PART_ask_sim_module_root(CONTEXT_ask_work_part()))) {
            if (SIM_KIM_component* device = SIM_KIM_find_k_comp_of_pyx_device(model, param))
                device->set_text_identifier(carrier.c_str());
            SIM_KIM_update_param_item(param);
        }
    } else {
        // Whatever item 2010 holds, the channel ends as the builder's carrier name, or as the cut
        // group name when that is empty.
        std::string channel = TurretItem(param, kTurretCarrier);
        if (carrier.empty())
            channel = TurretChannelOfName(param);
        else if (carrier != channel)
            channel = carrier;
        SetSingleChannel(channel.c_str());
        const char* names[] = {channel.c_str()};
        param->set_string_array(kMachineChannelNames, 1, names);
    }

    if (carrierBuilder)
        carrierBuilder->CommitTo();
    param->set_tag(kTurretWplTag, m_mctTurrentWplTag);
    param->set_int(kTurretWplType, m_mctTurrentWplType);
    // This takes the builder itself, so it has to follow SetSingleChannel, which settles the
    // channel there when no ISV machine is present.
    WriteMachineChannel(this, param);
    return tag;
}

} // namespace VORN::CamBuilder
