#pragma once
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#endif
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int RotaryPointMoveBuilderClassId;
class OffsetDataBuilder;
class RoundPointBuilder;
class SmartVectorCompBuilder;
class ToolPositioningBuilder;

// A rotary move to a point (kind 810), oriented by a vector (item 6104), with the point's offset, the tool's
// positioning and the point's rounding. The older release has no tool positioning and holds the vector as its tag.
class MERROW_API RotaryPointMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(RotaryPointMoveBuilder);

public:
#if !MERROW_OLDER_BUILD
    // The vector builder's object; 0 without the builder.
    virtual tag_t GetVector() const;
    virtual void SetVector(tag_t vector);
#endif

    char* ask_journal_class_name() override;
    // 3775903 without a point, 3775905 without a vector.
    int validate_nothrow() override;
    // A new move is made at the first commit and handed to the sub-builders before the base commit.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
    // Also destroys the builders a caller replaced.
    void cascade_destroy() override;
#endif

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
#if MERROW_OLDER_BUILD
    tag_t GetVector() const { return m_vector; }
    void SetVector(tag_t vector) { merrow::glue::StoreValue(this, m_vector, vector); }
#else
    SmartVectorCompBuilder* GetVectorBuilder() const;
    // The builder owns the one given; the one it replaces goes with the builder.
    void SetVectorBuilder(SmartVectorCompBuilder* builder);
    ToolPositioningBuilder* GetToolPositioningBuilder() const;
#endif
    OffsetDataBuilder* GetOffsetDataBuilder() const;
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    RotaryPointMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    void SetOffsetDataBuilder(OffsetDataBuilder* builder);
    void SetRoundPointBuilder(RoundPointBuilder* builder);

#if MERROW_OLDER_BUILD
#define RotaryPointMoveBuilder_TOOL_POSITIONING(A)
#else
    void SetToolPositioningBuilder(ToolPositioningBuilder* builder);

    // The older release has no tool positioning.
#define RotaryPointMoveBuilder_TOOL_POSITIONING(A)                                                                    \
    A(merrow::glue::OwnedRef<ToolPositioningBuilder>, toolPositioningBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::ToolPositioningBuilder"))
#endif
#define RotaryPointMoveBuilder_ATTRIBUTES(A)                                                                         \
    A(tag_t, point)                                                                                                  \
    A(merrow::glue::OwnedRef<OffsetDataBuilder>, offsetDataBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::OffsetDataBuilder"))                                                         \
    RotaryPointMoveBuilder_TOOL_POSITIONING(A)                                                                       \
    MERROW_MOVE_VECTOR(A, vector, vectorBuilder)                                                                     \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(RotaryPointMoveBuilder_ATTRIBUTES);

#if !MERROW_OLDER_BUILD
#define RotaryPointMoveBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(RotaryPointMoveBuilder_KEPT);
    // Not an attribute: the vector builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
#endif
};

class MERROW_API RotaryPointMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static RotaryPointMoveBuilder* Create(PARAM* move);
#else
    static RotaryPointMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
