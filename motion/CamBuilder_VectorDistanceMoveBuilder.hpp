#pragma once
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#endif
#include "motion/CamBuilder_MoveBuilder.hpp"

// Where a move along a vector ends: 0 after its distance, 1 at its point.
enum JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type : int {};

namespace VORN::CamBuilder {

extern MERROW_API int VectorDistanceMoveBuilderClassId;
class RoundPointBuilder;
class SmartVectorCompBuilder;

// A move along a vector (item 6104), either a distance (6101) or up to a point (7009); item 7014 says which.
class MERROW_API VectorDistanceMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(VectorDistanceMoveBuilder);

public:
    virtual JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type GetMoveEnd();
    // 0 and 1 only; any other value changes nothing.
    virtual void SetMoveEnd(JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type end);
#if !MERROW_OLDER_BUILD
    virtual tag_t GetVector() const;
    virtual void SetVector(tag_t vector);
#endif

    char* ask_journal_class_name() override;
    // 3775903 without the end point, 3775904 for no distance, 3775905 without a vector.
    int validate_nothrow() override;
    // Makes the move when there is none; the item of the other end is removed.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
    void cascade_destroy() override;
#endif

    double GetDistance() const { return m_distance; }
    void SetDistance(double distance) { merrow::glue::StoreValue(this, m_distance, distance); }
    tag_t GetEndPoint() const { return m_point; }
    void SetEndPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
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
    VectorDistanceMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    void SetRoundPointBuilder(RoundPointBuilder* builder);

#define VectorDistanceMoveBuilder_ATTRIBUTES(A)                                                                      \
    A(JA_CAM_VECTOR_DISTANCE_MOVE_BUILDER_end_type, moveEnd)                                                         \
    MERROW_MOVE_VECTOR(A, vector, vectorBuilder)                                                                     \
    A(tag_t, point)                                                                                                  \
    A(double, distance)                                                                                              \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(VectorDistanceMoveBuilder_ATTRIBUTES);

#if !MERROW_OLDER_BUILD
#define VectorDistanceMoveBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(VectorDistanceMoveBuilder_KEPT);
    // Not an attribute: the vector builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
#endif
};

class MERROW_API VectorDistanceMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static VectorDistanceMoveBuilder* Create(PARAM* move);
#else
    static VectorDistanceMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
