#pragma once
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#endif
#include "motion/CamBuilder_MoveBuilder.hpp"

// How a move normal to the tool axis is oriented: 0 by its vector, 1 towards its point.
enum JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation : int {};

namespace VORN::CamBuilder {

extern MERROW_API int NormalToToolAxisMoveBuilderClassId;
class RoundPointBuilder;
class SmartVectorCompBuilder;

// A move of a distance (item 6101) normal to the tool axis, at an angle in degrees (6107), oriented by a vector
// (6104) or towards a point (7009) as item 7014 says.
class MERROW_API NormalToToolAxisMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(NormalToToolAxisMoveBuilder);

public:
    virtual JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation GetMoveType();
    // 0 and 1 only; any other value changes nothing.
    virtual void SetMoveType(JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation type);
#if !MERROW_OLDER_BUILD
    virtual tag_t GetVector() const;
    virtual void SetVector(tag_t vector);
#endif

    char* ask_journal_class_name() override;
    // 3775904 for no distance; then 3775903 without the point (type 1) or 3775905 without the vector (type 0).
    int validate_nothrow() override;
    // Makes the move when there is none; the item of the other orientation is removed.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
    void cascade_destroy() override;
#endif

    double GetAngle() const { return m_angle; }
    void SetAngle(double degrees) { merrow::glue::StoreValue(this, m_angle, degrees); }
    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { merrow::glue::StoreValue(this, m_distance, distance); }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
#if MERROW_OLDER_BUILD
    // The older release holds the vector as its tag.
    tag_t GetVector() const { return m_vector; }
    void SetVector(tag_t vector) { merrow::glue::StoreValue(this, m_vector, vector); }
#else
    SmartVectorCompBuilder* GetVectorBuilder() const;
    // The builder replaced stays alive until this one goes: a caller may still hold it.
    void SetVectorBuilder(SmartVectorCompBuilder* builder);
#endif
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    NormalToToolAxisMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    void SetRoundPointBuilder(RoundPointBuilder* builder);

#define NormalToToolAxisMoveBuilder_ATTRIBUTES(A)                                                                    \
    A(JA_CAM_NORMAL_TO_TOOL_AXIS_MOVE_BUILDER_orientation, moveType)                                                 \
    MERROW_MOVE_VECTOR(A, vector, vectorBuilder)                                                                     \
    A(tag_t, point)                                                                                                  \
    A(double, angle)                                                                                                 \
    A(double, distance)                                                                                              \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(NormalToToolAxisMoveBuilder_ATTRIBUTES);

#if !MERROW_OLDER_BUILD
#define NormalToToolAxisMoveBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(NormalToToolAxisMoveBuilder_KEPT);
    // Not an attribute: the vector builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
#endif
};

class MERROW_API NormalToToolAxisMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static NormalToToolAxisMoveBuilder* Create(PARAM* move);
#else
    static NormalToToolAxisMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
