/*
 * Edits a manual move's distance along the tool axis, with its rounding left to an owned
 * RoundPointBuilder. InitCreate loads the distance from the move, or 0 without one, and CommitImpl
 * writes it back before committing the rounding. InitProcessor works from the current values, so
 * it needs no commit first.
 */
#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int AlongToolAxisMoveBuilderClassId;
class RoundPointBuilder;

// A move of a distance (item 6101) along the tool axis.
class MERROW_API AlongToolAxisMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(AlongToolAxisMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775904 for no distance.
    int validate_nothrow() override;
    // Makes the move when there is none.
    tag_t CommitImpl() override;
    // Passes 0 for rounding and decimals when there is no round point builder.
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { merrow::glue::StoreValue(this, m_distance, distance); }
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    AlongToolAxisMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    // A move without data leaves the distance unset here.
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    // Called by InitCreate; CommitImpl later points the same builder at a newly made move.
    void SetRoundPointBuilder(RoundPointBuilder* builder);

#define AlongToolAxisMoveBuilder_ATTRIBUTES(A)                                                                       \
    A(double, distance)                                                                                              \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(AlongToolAxisMoveBuilder_ATTRIBUTES);
};

class MERROW_API AlongToolAxisMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static AlongToolAxisMoveBuilder* Create(PARAM* move);
#else
    static AlongToolAxisMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
