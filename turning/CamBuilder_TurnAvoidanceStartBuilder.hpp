#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown values; their meanings beyond the stored pairs are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_START_BUILDER_start_point_motion_types : int {};
enum JA_TURN_AVOIDANCE_START_BUILDER_start_point_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceStartBuilderClassId;
class SmartPointComp;
class SmartVectorCompBuilder;

// The start point of a turning operation: the motion to it (items 47 and 45), how it is given (items 2508 and
// 2512: a point, 1203, or a distance, angle, offset or vector, 2513, from the cut) and those values.
// Angles are held in degrees and offsets in the work frame; the items hold them in the spindle frame.
class MERROW_API TurnAvoidanceStartBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceStartBuilder);

public:
    using start_point_motion_types = JA_TURN_AVOIDANCE_START_BUILDER_start_point_motion_types;
    using start_point_modes = JA_TURN_AVOIDANCE_START_BUILDER_start_point_modes;

    char* ask_journal_class_name() override;
    // 1630001 or 1630002 when a point or vector component's item cannot take it (the commit would raise there).
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual start_point_motion_types GetStartPointMotionType()
    {
        return static_cast<start_point_motion_types>(m_startPointMotionType);
    }
    virtual void SetStartPointMotionType(start_point_motion_types motion)
    {
        merrow::glue::StoreValue(this, m_startPointMotionType, motion);
    }
    virtual start_point_modes GetStartPointMode() { return static_cast<start_point_modes>(m_startPointMode); }
    virtual void SetStartPointMode(start_point_modes mode) { merrow::glue::StoreValue(this, m_startPointMode, mode); }
    // The components' objects; 0 for none.
    virtual tag_t GetStartDeltaVector();
    virtual void SetStartDeltaVector(tag_t vector);
    virtual tag_t GetStartPoint();
    virtual void SetStartPoint(tag_t point);

    double GetStartDeltaAngle() const { return m_startDeltaAngle; }
    void SetStartDeltaAngle(double degrees) { merrow::glue::Store(this, m_startDeltaAngle, degrees); }
    double GetStartDeltaDistance() const { return m_startDeltaDistance; }
    void SetStartDeltaDistance(double distance) { merrow::glue::Store(this, m_startDeltaDistance, distance); }
    double GetStartDeltaX() const { return m_startDeltaX; }
    void SetStartDeltaX(double x) { merrow::glue::Store(this, m_startDeltaX, x); }
    double GetStartDeltaY() const { return m_startDeltaY; }
    void SetStartDeltaY(double y) { merrow::glue::Store(this, m_startDeltaY, y); }
    SmartPointComp* GetStartPointBuilder() const;
    SmartVectorCompBuilder* GetStartDeltaVectorBuilder() const;

protected:
    TurnAvoidanceStartBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status.
    void InitCreate(PARAM* param);

private:
    void SetStartPointBuilder(SmartPointComp* builder);
    void SetStartDeltaVectorBuilder(SmartVectorCompBuilder* builder);

#define TurnAvoidanceStartBuilder_ATTRIBUTES(A)                                                                        \
    A(double, startDeltaAngle)                                                                                         \
    A(double, startDeltaDistance)                                                                                      \
    A(double, startDeltaX)                                                                                             \
    A(double, startDeltaY)                                                                                             \
    A(merrow::glue::OwnedRef<SmartPointComp>, startPoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))          \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, startDeltaVectorBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                      \
    A(int, startPointMotionType)                                                                                       \
    A(int, startPointMode)                                                                                             \
    A(int, originalMotionType)                                                                                         \
    A(int, originalMode)
    MERROW_ATTRIBUTES(TurnAvoidanceStartBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceStartBuilderFactory {
public:
    static TurnAvoidanceStartBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
