#pragma once
#include "dostrel/text.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

class PARAM;

// The work-plane reference of a turret: 1 or 0.
enum JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int MachineTurretGroupBuilderClassId;
class InheritableTextBuilder;

// A turret of the machine: its carrier, work-plane object and type, and its NC channel. Without a kinematic
// machine the turret is its own single channel, named after the carrier or the group.
class MERROW_API MachineTurretGroupBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(MachineTurretGroupBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        NCGroupBuilder::post_copy();
        m_channelTexts.OwnCopies({&m_channelNames});
    }
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override { return ValidateGroup(); }
    // Validates whatever the skip flag says; kinematic device or single channel, carrier, work plane, channel.
    tag_t CommitImpl() override;

    virtual JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types GetMctTurrentWplType() { return m_mctTurrentWplType; }
    // Stores 1 for 1 and 0 for anything else, without undo logging.
    virtual void SetMctTurrentWplType(JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types type);
    virtual const TEXT_s* GetChannel();
    virtual void SetChannel(const TEXT_s* channel);

    InheritableTextBuilder* GetCarrierNameBuilder() const;
    tag_t GetMctTurrentWplTag() const { return m_mctTurrentWplTag; }
    void SetMctTurrentWplTag(tag_t plane) { merrow::glue::Store(this, m_mctTurrentWplTag, plane); }
    int GetChannelNameIndex() const { return m_channelNameIndex; }
    void SetChannelNameIndex(int index) { merrow::glue::Store(this, m_channelNameIndex, index); }
    int GetNumberOfChannels() const { return m_channelNames.size(); }
    void SetNumberOfChannels(int count) { UdeTextArray::SetLength(this, m_channelNamesAttId, count); }
    // "" without names; an index outside them raises the object manager's index error.
    const char* GetChannelNames(int i) const { return UdeTextArray::Get(m_channelNames, i); }
    // Index equal to the count appends; beyond it raises.
    void SetChannelNames(int i, const char* name) { m_channelTexts.Set(this, m_channelNamesAttId, m_channelNames, i, name); }

protected:
    MachineTurretGroupBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // 580105 for a work plane naming no object that item 2012 does not hold.
    int AskCommitRefusal(bool raise) override;

private:
    // The turret as its only channel.
    void SetSingleChannel(const char* channel);

#define MachineTurretGroupBuilder_ATTRIBUTES(A)                                                                      \
    A(merrow::glue::OwnedRef<InheritableTextBuilder>, carrierNameBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableTextBuilder"))                                                    \
    A(tag_t, mctTurrentWplTag)                                                                                       \
    A(JA_MACHINE_TURRET_GROUP_BUILDER_mct_turrent_wpl_types, mctTurrentWplType)                                      \
    A(merrow::glue::WideText, channel)                                                                               \
    A(int, channelNameIndex)                                                                                         \
    A(OM::Vla<char*>, channelNames)
    MERROW_ATTRIBUTES(MachineTurretGroupBuilder_ATTRIBUTES);
#define MachineTurretGroupBuilder_KEPT(K) K(owned, channelTexts)
    MERROW_KEPT(MachineTurretGroupBuilder_KEPT);

    // Not an attribute: the texts of the channel names.
    UdeTextArray m_channelTexts;
};

class MERROW_API MachineTurretGroupBuilderFactory {
public:
    static MachineTurretGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
