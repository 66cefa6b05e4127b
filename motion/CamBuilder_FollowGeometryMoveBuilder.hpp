#pragma once
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int FollowGeometryMoveBuilderClassId;
class InheritableToolDepBuilder;
class SmartVectorCompBuilder;

// What the follow moves share: a start point (item 7009) with its tool axis (6104), and extensions at the start
// (7353) and at the end (7354) that may be given in percent of the tool. The move is made at creation, and goes
// with the builder (the last of it and its copies) unless a commit kept it.
class MERROW_API FollowGeometryMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(FollowGeometryMoveBuilder);

public:
    // True while the builder's own move waits for its first commit.
    bool needs_defaults() override { return GetBuilderCanDestroyParamObject(); }
    // 3775930 without a start point, 3775932 without a start tool axis, 3775934 for an extension below 0.
    int validate_nothrow() override;
    // Writes the start point and the sub-builders; the move exists since creation.
    tag_t CommitImpl() override;
    void GetCustomItems(std::vector<int>& items) override;
    void cascade_destroy() override;

    tag_t GetStartPoint() const { return m_startPoint; }
    void SetStartPoint(tag_t point) { merrow::glue::StoreValue(this, m_startPoint, point); }
    // The start tool axis builder's object; 0 without the builder.
    tag_t GetStartToolAxis() const;
    void SetStartToolAxis(tag_t axis);
    InheritableToolDepBuilder* GetStartExtensionBuilder() const;
    void SetStartExtensionBuilder(InheritableToolDepBuilder* builder);
    InheritableToolDepBuilder* GetEndExtensionBuilder() const;
    void SetEndExtensionBuilder(InheritableToolDepBuilder* builder);
    // The extensions as lengths: a value in percent of the tool taken of the operation's tool diameter.
    double GetStartExtensionDistance() const;
    double GetEndExtensionDistance() const;

protected:
    FollowGeometryMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(PARAM* move, PARAM* operation, int kind);
    SmartVectorCompBuilder* GetStartToolAxisBuilder() const;
    void SetStartToolAxisBuilder(SmartVectorCompBuilder* builder);
    // Keeps a sub-builder a subclass replaces, to go with this builder.
    void Retire(OM::Object* owner, const OM::AttributeId& att, OM::Object* builder)
    {
        m_retired.Replace(owner, att, builder);
    }

private:
    double GetExtensionDistance(InheritableToolDepBuilder* builder) const;
    // The start point and the three sub-builders into the move's data.
    void CommitManualMove(Cam::ManualMove* move) const;

#define FollowGeometryMoveBuilder_ATTRIBUTES(A)                                                                      \
    A(tag_t, startPoint)                                                                                             \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, startToolAxisBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, startExtensionBuilder,                                      \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))                                                 \
    A(merrow::glue::OwnedRef<InheritableToolDepBuilder>, endExtensionBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableToolDepBuilder"))
    MERROW_ATTRIBUTES(FollowGeometryMoveBuilder_ATTRIBUTES);
#define FollowGeometryMoveBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FollowGeometryMoveBuilder_KEPT);

    // Not an attribute: the sub-builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API FollowGeometryMoveBuilderFactory {
public:
    static FollowGeometryMoveBuilder* Create(PARAM* move, PARAM* operation, int kind);
};

} // namespace VORN::CamBuilder
