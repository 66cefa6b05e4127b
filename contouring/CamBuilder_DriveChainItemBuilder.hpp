#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

#include <vector>

class PARAM;
class SC_section;

namespace VORN::CamBuilder {

extern MERROW_API int DriveChainItemBuilderClassId;
class InheritableFeedBuilder;

// One drive chain of the curve drive: its section, its own cut feed (item 69), cut direction and direction change.
class MERROW_API DriveChainItemBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(DriveChainItemBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The feed builder.
    void CommitToImpl() override;
    void cascade_destroy() override;

    // The feed builder of an attribute of this class that is bound to the item; null for none.
    virtual InheritableFeedBuilder* GetFeedBuilder(int itemIndex);

    SC_section* GetScSection() const;
    InheritableFeedBuilder* GetFeedCutBuilder() const;
    PARAM* GetParamObject() const;
    int GetCutDir() const { return m_cutDir; }
    bool GetFeedRateFlag() const { return m_feedRateFlag; }
    bool GetChangeDir() const { return m_changeDir; }
    void SetScSection(SC_section* section);
    void SetFeedCutBuilder(InheritableFeedBuilder* builder);
    void SetParamObject(PARAM* param);
    void SetCutDir(int direction) { merrow::glue::Store(this, m_cutDir, direction); }
    void SetFeedRateFlag(bool own) { merrow::glue::Store(this, m_feedRateFlag, own); }
    void SetChangeDir(bool change) { merrow::glue::Store(this, m_changeDir, change); }

protected:
    DriveChainItemBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the section may be null.
    void InitCreate(PARAM* param, SC_section* section);

private:
    void implement_destroy();

#define DriveChainItemBuilder_ATTRIBUTES(A)                                                                          \
    A(OM::Ref<SC_section>, scSection, MERROW_ALLOWED("VORN::SC_section"))                                            \
    A(OM::Ref<InheritableFeedBuilder>, feedCutBuilder, MERROW_ALLOWED("VORN::CamBuilder::InheritableFeedBuilder"))   \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, feedRateFlag)                                                                                            \
    A(bool, changeDir)                                                                                               \
    A(int, cutDir)
    MERROW_ATTRIBUTES(DriveChainItemBuilder_ATTRIBUTES);
#define DriveChainItemBuilder_KEPT(K) K(made, madeFeed) K(taken, takenFeeds)
    MERROW_KEPT(DriveChainItemBuilder_KEPT);
    // Not an attribute: the feed builder made at creation. It goes with the next update after the builder, so that
    // a caller that still holds it can finish, unless another builder names it.
    tag_t m_madeFeed = NULL_TAG;
    // Not an attribute: every feed builder given to it (SetFeedCutBuilder), which goes as the made one does.
    std::vector<tag_t> m_takenFeeds;
};

class MERROW_API DriveChainItemBuilderFactory {
public:
    static DriveChainItemBuilder* Create(PARAM* param, SC_section* section);
};

} // namespace VORN::CamBuilder
