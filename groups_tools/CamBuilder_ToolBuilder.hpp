#pragma once
#include "dostrel/text.hpp"
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ToolBuilderClassId;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class ManageToolPartBuilder;

// The base of every tool: numbers, manual tool change, catalogue number, descriptions, library reference,
// channel and holder strings, and the tool part. A tool taken from the tool library keeps its library
// reference only while the values the library defined stay as they were: the subclasses check theirs at
// commit with CheckDoubleLibraryLink and CheckIntLibraryLink.
class MERROW_API ToolBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(ToolBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        NCGroupBuilder::post_copy();
        m_channelTexts.OwnCopies({&m_channelNames});
    }
    // The check of the tool kind; every tool has its own.
    virtual int ToolValidation();
    // Break the link when the library tool's stored value differs from the builder's by more than 0.001.
    virtual void CheckDoubleLibraryLink(InheritableDoubleBuilder* builder, int item);
    // Break the link when the library tool's stored value differs from the builder's at all.
    virtual void CheckIntLibraryLink(InheritableIntBuilder* builder, int item);
    // The tool is no library tool any more: no library reference, no catalogue number.
    virtual void BreakLibraryLink();
    virtual const TEXT_s* GetChannel() const;
    virtual void SetChannel(const TEXT_s* channel);

    char* ask_journal_class_name() override;
    void destroy() override { cascade_destroy(); }
    void cascade_destroy() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override { return ValidateGroup(); }
    tag_t CommitImpl() override;

    // Writes the tool's material (item 4001) at once; nothing over a PARAM that is no tool. A tag naming no object
    // raises 580105 before the write, unless the item holds it already.
    void SetMaterialValue(tag_t material) const;

    InheritableIntBuilder* GetTLNumberBuilder() const;
    InheritableIntBuilder* GetTLHolderNumberBuilder() const;
    bool GetTLManualToolChange() const { return m_tlManualToolChange; }
    void SetTLManualToolChange(bool on) { merrow::glue::Store(this, m_tlManualToolChange, on); }
    const char* GetTLCtlgNum() const { return merrow::glue::Text(m_tlCtlgNum); }
    void SetTLCtlgNum(const char* text) { merrow::glue::StoreText(this, m_tlCtlgNum, text); }
    const char* GetTLDescription() const { return merrow::glue::Text(m_tlDescription); }
    void SetTLDescription(const char* text) { merrow::glue::StoreText(this, m_tlDescription, text); }
    const char* GetTLText() const { return merrow::glue::Text(m_tlText); }
    void SetTLText(const char* text) { merrow::glue::StoreText(this, m_tlText, text); }
    const char* GetTLLibref() const { return merrow::glue::Text(m_tlLibref); }
    void SetTLLibref(const char* text) { merrow::glue::StoreText(this, m_tlLibref, text); }
    const char* GetHolderDescription() const { return merrow::glue::Text(m_holderDescription); }
    void SetHolderDescription(const char* text) { merrow::glue::StoreText(this, m_holderDescription, text); }
    const char* GetHolderLibref() const { return merrow::glue::Text(m_holderLibref); }
    void SetHolderLibref(const char* text) { merrow::glue::StoreText(this, m_holderLibref, text); }
    bool IsHolderSupported() const { return m_holderSupported; }
    bool GetUnloadOnDestroy() const { return m_unloadOnDestroy; }
    void SetUnloadOnDestroy(bool unload);
    int GetOriginalSubtype() const { return m_originalSubtype; }
    void SetOriginalSubtype(int subtype) { merrow::glue::Store(this, m_originalSubtype, subtype); }
    int GetChannelNameIndex() const { return m_channelNameIndex; }
    void SetChannelNameIndex(int index) { merrow::glue::Store(this, m_channelNameIndex, index); }
    int GetNumberOfChannels() const { return m_channelNames.size(); }
    void SetNumberOfChannels(int count) { UdeTextArray::SetLength(this, m_channelNamesAttId, count); }
    // "" without names; an index outside them raises the object manager's index error.
    const char* GetChannelNames(int i) const { return UdeTextArray::Get(m_channelNames, i); }
    // Index equal to the count appends; beyond it raises.
    void SetChannelNames(int i, const char* name) { m_channelTexts.Set(this, m_channelNamesAttId, m_channelNames, i, name); }
    ManageToolPartBuilder* GetManageToolPartBuilder() const;
    // The manager replaced goes with the builder, unless an undo puts it back.
    void SetManageToolPartBuilder(ManageToolPartBuilder* manager);

protected:
    ToolBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises -1. Loads the tool; reads its items; the sub-builders are made only where missing.
    void InitCreate(PARAM* param);
    // Tool kinds without holder strings clear it before InitCreate.
    void SetHolderSupported(bool supported) { merrow::glue::Store(this, m_holderSupported, supported); }
    // The library link of the value (CheckDoubleLibraryLink), then its CommitTo; nothing when absent.
    void CheckAndCommit(InheritableDoubleBuilder* builder, int item);

private:
    void implement_destroy();
    void ReadChannels(PARAM* param);
    void CommitLibref(PARAM* param);
    void CommitChannel(PARAM* param);
    // The library reference and catalogue number of the builder go, and the tool's library reference.
    void UnlinkFromLibrary();

#define ToolBuilder_ATTRIBUTES(A)                                                                                    \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlNumberBuilder,                                               \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, tlManualToolChange)                                                                                      \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, tlHolderNumberBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(char*, tlCtlgNum)                                                                                              \
    A(char*, tlDescription)                                                                                          \
    A(char*, tlText)                                                                                                 \
    A(char*, tlLibref)                                                                                               \
    A(int, originalSubtype)                                                                                          \
    A(merrow::glue::OwnedRef<ManageToolPartBuilder>, manageToolPartBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::ManageToolPartBuilder"))                                                     \
    A(bool, unloadOnDestroy)                                                                                         \
    A(merrow::glue::WideText, channel)                                                                               \
    A(int, channelNameIndex)                                                                                         \
    A(OM::Vla<char*>, channelNames)                                                                                  \
    A(bool, holderSupported, MERROW_INITIAL(true))                                                                   \
    A(char*, holderDescription)                                                                                      \
    A(char*, holderLibref)
    MERROW_ATTRIBUTES(ToolBuilder_ATTRIBUTES);
#define ToolBuilder_KEPT(K) K(owned, channelTexts) K(retired, retiredManagers)
    MERROW_KEPT(ToolBuilder_KEPT);

    // Not an attribute: the texts of the channel names.
    UdeTextArray m_channelTexts;
    // Not an attribute: tool-part managers SetManageToolPartBuilder replaced, by tag.
    std::vector<tag_t> m_retiredManagers;
};

} // namespace VORN::CamBuilder
