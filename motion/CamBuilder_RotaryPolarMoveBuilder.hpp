#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

// The axis a polar rotary move locks: 0, 1 or 2.
enum JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction : int {};
// The plane a polar rotary move locks: 0, 1 or 2.
enum JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type : int {};

namespace VORN::CamBuilder {

extern MERROW_API int RotaryPolarMoveBuilderClassId;
class OffsetDataBuilder;
class RoundPointBuilder;

// A polar rotary move to a point (kind 811) with a lock axis, a lock position and a lock plane, the point's
// offset and rounding.
class MERROW_API RotaryPolarMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(RotaryPolarMoveBuilder);

public:
    // A stored 0 or 2; 1 for anything else.
    virtual JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction GetLockAxis();
    // Stores 0, 1 or 2 and ignores anything else.
    virtual void SetLockAxis(JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_axis_direction axis);
    // A stored 1 or 2; 0 for anything else.
    virtual JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type GetLockPlane();
    // Stores 0, 1 or 2 and ignores anything else.
    virtual void SetLockPlane(JA_CAM_ROTARY_POLAR_MOVE_BUILDER_lock_plane_type plane);

    char* ask_journal_class_name() override;
    // 3775903 without a point, 3775911 for a lock position below 0, the move's checks, then 580105 for a point
    // naming no object that the move's item does not hold already, which the commit raises before its first write.
    int validate_nothrow() override;
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    double GetLockPos() const { return m_lockPos; }
    void SetLockPos(double position) { merrow::glue::StoreValue(this, m_lockPos, position); }
    OffsetDataBuilder* GetOffsetDataBuilder() const;
    RoundPointBuilder* GetRoundPointBuilder() const;

protected:
    RotaryPolarMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    void SetOffsetDataBuilder(OffsetDataBuilder* builder);
    void SetRoundPointBuilder(RoundPointBuilder* builder);

    // The lock axis starts at 1, which an ignored value read from a move leaves.
#define RotaryPolarMoveBuilder_ATTRIBUTES(A)                                                                          \
    A(tag_t, point)                                                                                                  \
    A(merrow::glue::OwnedRef<OffsetDataBuilder>, offsetDataBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::OffsetDataBuilder"))                                                         \
    A(int, lockAxis, MERROW_INITIAL(1))                                                                              \
    A(double, lockPos)                                                                                               \
    A(int, lockPlane)                                                                                                \
    A(merrow::glue::OwnedRef<RoundPointBuilder>, roundPointBuilder, MERROW_ALLOWED("VORN::CamBuilder::RoundPointBuilder"))
    MERROW_ATTRIBUTES(RotaryPolarMoveBuilder_ATTRIBUTES);
};

class MERROW_API RotaryPolarMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static RotaryPolarMoveBuilder* Create(PARAM* move);
#else
    static RotaryPolarMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
