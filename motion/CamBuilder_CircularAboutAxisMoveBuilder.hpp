#pragma once
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"
#endif
#include "motion/CamBuilder_MoveBuilder.hpp"

// The axis of the arc: 0 the tool axis, 1 the arc axis vector.
enum JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type : int {};
// Where the arc ends: 0 after the sweep angle, 1 at the end point.
enum JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type : int {};
// How the arc is extended: 0 by an angle, 1 by a distance.
enum JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type : int {};

namespace VORN::CamBuilder {

extern MERROW_API int CircularAboutAxisMoveBuilderClassId;
class SmartVectorCompBuilder;

// A move on an arc about an axis (kind 814) around a center point, ending after a sweep angle or at an end point,
// extended by an angle or a distance. Angles are kept in degrees. Over a PARAM that is no manual move it has an
// arc axis builder without a PARAM, as a new move has. The older release holds the arc axis as its tag.
class MERROW_API CircularAboutAxisMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(CircularAboutAxisMoveBuilder);

public:
    // A stored 1; 0 for anything else. The setter stores 0 or 1 and ignores anything else.
    virtual JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type GetArcAxisType();
    virtual void SetArcAxisType(JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_axis_type type);
    // A stored 1; 0 for anything else. The setter stores 0 or 1 and ignores anything else.
    virtual JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type GetMotionEndType();
    virtual void SetMotionEndType(JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_end_type type);
    // 1 for any non-zero stored value. The setter stores 0 or 1 and ignores anything else.
    virtual JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type GetArcExtendMethod();
    virtual void SetArcExtendMethod(JA_CAM_CIRCULAR_ABOUT_AXIS_MOVE_BUILDER_extension_type method);
#if !MERROW_OLDER_BUILD
    // The arc axis builder's object; 0 without the builder.
    virtual tag_t GetArcAxis() const;
    virtual void SetArcAxis(tag_t axis);
#endif

    char* ask_journal_class_name() override;
    // 3775903 without a center, 3775905 for the arc axis vector without one, 3775903 for an end point missing,
    // 3775908 for a zero sweep angle.
    int validate_nothrow() override;
    // A new move is made without the operation's parameter maps. Writes the items of the types chosen and removes
    // those of the others.
    tag_t CommitImpl() override;
    // The angles in radians.
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
    // Also destroys the builders a caller replaced.
    void cascade_destroy() override;
#endif

    tag_t GetCenterPoint() const { return m_centerPoint; }
    void SetCenterPoint(tag_t point) { merrow::glue::StoreValue(this, m_centerPoint, point); }
    tag_t GetEndPoint() const { return m_endPoint; }
    void SetEndPoint(tag_t point) { merrow::glue::StoreValue(this, m_endPoint, point); }
    double GetSweepAngle() const { return m_sweepAngle; }
    void SetSweepAngle(double angle) { merrow::glue::StoreValue(this, m_sweepAngle, angle); }
    double GetExtendAngle() const { return m_extendAngle; }
    void SetExtendAngle(double angle) { merrow::glue::StoreValue(this, m_extendAngle, angle); }
    double GetExtendDistance() const { return m_extendDistance; }
    void SetExtendDistance(double distance) { merrow::glue::StoreValue(this, m_extendDistance, distance); }
#if MERROW_OLDER_BUILD
    tag_t GetArcAxis() const { return m_arcAxis; }
    void SetArcAxis(tag_t axis) { merrow::glue::StoreValue(this, m_arcAxis, axis); }
#else
    SmartVectorCompBuilder* GetArcAxisVectorBuilder() const;
    // The builder owns the one given; the one it replaces goes with the builder.
    void SetArcAxisVectorBuilder(SmartVectorCompBuilder* builder);
#endif

protected:
    CircularAboutAxisMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
#define CircularAboutAxisMoveBuilder_ATTRIBUTES(A)                                                                   \
    A(tag_t, centerPoint)                                                                                            \
    MERROW_MOVE_VECTOR(A, arcAxis, arcAxisVectorBuilder)                                                             \
    A(int, motionEndType)                                                                                            \
    A(tag_t, endPoint)                                                                                               \
    A(double, sweepAngle)                                                                                            \
    A(int, extendMethod)                                                                                             \
    A(double, extendAngle)                                                                                           \
    A(double, extendDistance)                                                                                        \
    A(int, arcAxisType)
    MERROW_ATTRIBUTES(CircularAboutAxisMoveBuilder_ATTRIBUTES);

#if !MERROW_OLDER_BUILD
#define CircularAboutAxisMoveBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(CircularAboutAxisMoveBuilder_KEPT);
    // Not an attribute: the arc axis builders a caller replaced; each goes with this builder.
    FeedsRetiredBuilders m_retired;
#endif
};

class MERROW_API CircularAboutAxisMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static CircularAboutAxisMoveBuilder* Create(PARAM* move);
#else
    static CircularAboutAxisMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
