/*
 * Edits a move from a point's tag, an offset builder and a rounding builder, the last two made in
 * InitCreate for the same move. When a commit has to make the move, it binds both to it before the
 * base commit runs; the point is stored next, and then the two write their own parts.
 */
#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int MoveToPointBuilderClassId;
class OffsetDataBuilder;
class RoundPointBuilder;

// A move to a point (item 7009), with an offset that applies when the point lies on a face.
class MERROW_API MoveToPointBuilder : public MoveBuilder {
    MERROW_OM_CLASS(MoveToPointBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775903 without a point.
    int validate_nothrow() override;
    // Makes the move when there is none; the offset commits before the rounding.
    tag_t CommitImpl() override;
    // Takes the values the builder holds now, committed or not; a missing offset or rounding
    // builder counts as a null vector and zeros.
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetPoint() const { return m_point; }
    // Changes the builder alone; item 7009 gets the point at commit.
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    OffsetDataBuilder* GetOffsetDataBuilder() const;
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    MoveToPointBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    // A null move starts with a null point; a move without data returns early, before any point is
    // set.
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    void SetOffsetDataBuilder(OffsetDataBuilder* builder);
    void SetRoundPointBuilder(RoundPointBuilder* builder);

#define MoveToPointBuilder_ATTRIBUTES(A)                                                                             \
    A(tag_t, point)                                                                                                  \
    A(merrow::glue::OwnedRef<OffsetDataBuilder>, offsetDataBuilder, MERROW_ALLOWED("VORN::CamBuilder::OffsetDataBuilder")) \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(MoveToPointBuilder_ATTRIBUTES);
};

class MERROW_API MoveToPointBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static MoveToPointBuilder* Create(PARAM* move);
#else
    static MoveToPointBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
