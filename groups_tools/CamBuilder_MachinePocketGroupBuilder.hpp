#pragma once
#include "dostrel/text.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

class PARAM;
class UICOMPJA_list;

// How a register of a pocket is numbered: 1 its own number, 0 the pocket number.
enum JA_MACHINE_POCKET_GROUP_BUILDER_register_type : int {};

namespace VORN::CamBuilder {

extern MERROW_API int MachinePocketGroupBuilderClassId;
class InheritableIntBuilder;

// A pocket of the tool magazine: pocket number, adjust and cutter-compensation registers, the holding systems it
// accepts and its NC channel. With a kinematic machine the commit updates the pocket's kinematic component.
class MERROW_API MachinePocketGroupBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(MachinePocketGroupBuilder);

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
    // Validates whatever the skip flag says; registers, pocket identifier, kinematic pocket, holding systems, channel.
    tag_t CommitImpl() override;

    virtual JA_MACHINE_POCKET_GROUP_BUILDER_register_type GetAdjustRegisterType() { return m_adjustRegisterType; }
    virtual void SetAdjustRegisterType(JA_MACHINE_POCKET_GROUP_BUILDER_register_type type)
    {
        merrow::glue::Store(this, m_adjustRegisterType, type);
    }
    virtual JA_MACHINE_POCKET_GROUP_BUILDER_register_type GetCutcomRegisterType() { return m_cutcomRegisterType; }
    virtual void SetCutcomRegisterType(JA_MACHINE_POCKET_GROUP_BUILDER_register_type type)
    {
        merrow::glue::Store(this, m_cutcomRegisterType, type);
    }
    virtual const TEXT_s* GetChannel();
    virtual void SetChannel(const TEXT_s* channel);

    InheritableIntBuilder* GetPocketIdBuilder() const;
    InheritableIntBuilder* GetAdjustIdBuilder() const;
    InheritableIntBuilder* GetCutcomIdBuilder() const;
    // The HoldingSystemBuilders of the pocket, in order.
    UICOMPJA_list* GetHoldingSystemsList() const;
    int GetChannelNameIndex() const { return m_channelNameIndex; }
    void SetChannelNameIndex(int index) { merrow::glue::Store(this, m_channelNameIndex, index); }
    int GetNumberOfChannels() const { return m_channelNames.size(); }
    void SetNumberOfChannels(int count) { UdeTextArray::SetLength(this, m_channelNamesAttId, count); }
    // "" without names; an index outside them raises the object manager's index error.
    const char* GetChannelNames(int i) const { return UdeTextArray::Get(m_channelNames, i); }
    // Index equal to the count appends; beyond it raises.
    void SetChannelNames(int i, const char* name) { m_channelTexts.Set(this, m_channelNamesAttId, m_channelNames, i, name); }

protected:
    MachinePocketGroupBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002. A register of type 0 takes the pocket number here already.
    void InitCreate(PARAM* param);

private:
    // False for no name, the empty one, or one of the first n names.
    virtual bool IsNameValid(char* name, int n, char** names);
    void CommitRegister(PARAM* param, JA_MACHINE_POCKET_GROUP_BUILDER_register_type type, int typeItem,
                        InheritableIntBuilder* builder, int item, int pocket);
    void CommitKinematicPocket(PARAM* param);
    void CommitHoldingSystems(PARAM* param);

#define MachinePocketGroupBuilder_ATTRIBUTES(A)                                                                      \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, pocketIdBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(JA_MACHINE_POCKET_GROUP_BUILDER_register_type, adjustRegisterType)                                             \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, adjustIdBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(JA_MACHINE_POCKET_GROUP_BUILDER_register_type, cutcomRegisterType)                                             \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, cutcomIdBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, holdingSystemsList, MERROW_ALLOWED("VORN::UICOMPJA_list"))             \
    A(merrow::glue::WideText, channel)                                                                               \
    A(int, channelNameIndex)                                                                                         \
    A(OM::Vla<char*>, channelNames)
    MERROW_ATTRIBUTES(MachinePocketGroupBuilder_ATTRIBUTES);
#define MachinePocketGroupBuilder_KEPT(K) K(owned, channelTexts)
    MERROW_KEPT(MachinePocketGroupBuilder_KEPT);

    // Not an attribute: the texts of the channel names.
    UdeTextArray m_channelTexts;
};

class MERROW_API MachinePocketGroupBuilderFactory {
public:
    static MachinePocketGroupBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
