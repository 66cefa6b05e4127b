#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int UdeMoveBuilderClassId;
class UdeSet;

// A move that only outputs the user-defined events of its slot (item 1600); in a teach-mode operation the
// operation's machine-control event item. The older release keeps only the tag of the move's events.
class MERROW_API UdeMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(UdeMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775909 without an event entity; else what the event set would refuse halfway.
    int validate_nothrow() override;
    // Validates unless skipping, and raises what the cycle event or the event set would refuse whatever the skip
    // flag says, before a new move is made or anything written.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;

    tag_t GetUdes() const { return m_udes; }
    void SetUdes(tag_t udes) { merrow::glue::StoreValue(this, m_udes, udes); }
#if !MERROW_OLDER_BUILD
    UdeSet* GetUdeSet() const;
#endif

protected:
    UdeMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
    // The cycle event's, then the event set's.
    int AskCommitRefusal(bool raise) override;
#endif

private:
#if MERROW_OLDER_BUILD
#define UdeMoveBuilder_ATTRIBUTES(A) A(tag_t, udes)
#else
#define UdeMoveBuilder_ATTRIBUTES(A)                                                                                 \
    A(tag_t, udes)                                                                                                   \
    A(merrow::glue::OwnedRef<UdeSet>, udeSet, MERROW_ALLOWED("VORN::CamBuilder::UdeSet"))
#endif
    MERROW_ATTRIBUTES(UdeMoveBuilder_ATTRIBUTES);
};

class MERROW_API UdeMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static UdeMoveBuilder* Create(PARAM* move);
#else
    static UdeMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
