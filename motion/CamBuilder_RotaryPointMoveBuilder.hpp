#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int RotaryPointMoveBuilderClassId;
class OffsetDataBuilder;
class RoundPointBuilder;
class SmartVectorCompBuilder;
class ToolPositioningBuilder;

// A rotary move to a point (kind 810), oriented by a vector (item 6104), with the point's offset, the tool's
// positioning and the point's rounding.
class MERROW_API RotaryPointMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(RotaryPointMoveBuilder);

public:
    // The vector builder's object; 0 without the builder.
    virtual tag_t GetVector() const;
    virtual void SetVector(tag_t vector);

    char* ask_journal_class_name() override;
    // 3775903 without a point, 3775905 without a vector.
    int validate_nothrow() override;
    // A new move is made at the first commit and handed to the sub-builders before the base commit.
    tag_t commit() override;
    Cam::INCMove* InitProcessor() const override;
    void GetCustomItems(std::vector<int>& items) override;
    // Also destroys the builders a caller replaced.
    void cascade_destroy() override;

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    SmartVectorCompBuilder* GetVectorBuilder() const;
    // The builder owns the one given; the one it replaces goes with the builder.
    void SetVectorBuilder(SmartVectorCompBuilder* builder);
    OffsetDataBuilder* GetOffsetDataBuilder() const;
    ToolPositioningBuilder* GetToolPositioningBuilder() const;
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    RotaryPointMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation);

private:
    void SetOffsetDataBuilder(OffsetDataBuilder* builder);
    void SetToolPositioningBuilder(ToolPositioningBuilder* builder);
    void SetRoundPointBuilder(RoundPointBuilder* builder);

#define RotaryPointMoveBuilder_ATTRIBUTES(A)                                                                          \
    A(tag_t, point)                                                                                                  \
    A(merrow::glue::OwnedRef<OffsetDataBuilder>, offsetDataBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::OffsetDataBuilder"))                                                         \
    A(merrow::glue::OwnedRef<ToolPositioningBuilder>, toolPositioningBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::ToolPositioningBuilder"))                                                    \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, vectorBuilder,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(RotaryPointMoveBuilder_ATTRIBUTES);

    // Not an attribute: the vector builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API RotaryPointMoveBuilderFactory {
public:
    static RotaryPointMoveBuilder* Create(PARAM* move, PARAM* operation);
};

} // namespace VORN::CamBuilder
