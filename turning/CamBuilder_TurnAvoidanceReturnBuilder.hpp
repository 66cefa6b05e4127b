#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

class PARAM;

// Shown values; their meanings beyond the stored pairs are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_RETURN_BUILDER_return_point_motion_types : int {};
enum JA_TURN_AVOIDANCE_RETURN_BUILDER_return_point_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceReturnBuilderClassId;
class SmartPointComp;
class SmartVectorCompBuilder;

// The return point of a turning operation: the motion to it (items 32 and 30), how it is given (items 2509 and
// 2518: a point, 1204, or a distance, angle, offset or vector, 2519, from the cut) and those values.
// Angles are held in degrees and offsets in the work frame; the items hold them in the spindle frame.
class MERROW_API TurnAvoidanceReturnBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceReturnBuilder);

public:
    using return_point_motion_types = JA_TURN_AVOIDANCE_RETURN_BUILDER_return_point_motion_types;
    using return_point_modes = JA_TURN_AVOIDANCE_RETURN_BUILDER_return_point_modes;

    char* ask_journal_class_name() override;
    // 1630001 or 1630002 when a point or vector component's item cannot take it (the commit would raise there).
    int validate_nothrow() override;
    void CommitToImpl() override;
    void cascade_destroy() override;

    virtual return_point_motion_types GetReturnPointMotionType()
    {
        return static_cast<return_point_motion_types>(m_returnPointMotionType);
    }
    virtual void SetReturnPointMotionType(return_point_motion_types motion)
    {
        merrow::glue::StoreValue(this, m_returnPointMotionType, motion);
    }
    virtual return_point_modes GetReturnPointMode() { return static_cast<return_point_modes>(m_returnPointMode); }
    virtual void SetReturnPointMode(return_point_modes mode)
    {
        merrow::glue::StoreValue(this, m_returnPointMode, mode);
    }
    // The components' objects; 0 for none.
    virtual tag_t GetReturnDeltaVector();
    virtual void SetReturnDeltaVector(tag_t vector);
    virtual tag_t GetReturnPoint();
    virtual void SetReturnPoint(tag_t point);

    double GetReturnDeltaAngle() const { return m_returnDeltaAngle; }
    void SetReturnDeltaAngle(double degrees) { merrow::glue::Store(this, m_returnDeltaAngle, degrees); }
    double GetReturnDeltaDistance() const { return m_returnDeltaDistance; }
    void SetReturnDeltaDistance(double distance) { merrow::glue::Store(this, m_returnDeltaDistance, distance); }
    double GetReturnDeltaX() const { return m_returnDeltaX; }
    void SetReturnDeltaX(double x) { merrow::glue::Store(this, m_returnDeltaX, x); }
    double GetReturnDeltaY() const { return m_returnDeltaY; }
    void SetReturnDeltaY(double y) { merrow::glue::Store(this, m_returnDeltaY, y); }
    SmartPointComp* GetReturnPointBuilder() const;
    SmartVectorCompBuilder* GetReturnDeltaVectorBuilder() const;
    // The builder owns the given one; the one it replaces goes with the builder.
    void SetReturnDeltaVectorBuilder(SmartVectorCompBuilder* builder);

protected:
    TurnAvoidanceReturnBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status.
    void InitCreate(PARAM* param);

private:
    void SetReturnPointBuilder(SmartPointComp* builder);
    void implement_destroy();

#define TurnAvoidanceReturnBuilder_ATTRIBUTES(A)                                                                       \
    A(double, returnDeltaAngle)                                                                                        \
    A(double, returnDeltaDistance)                                                                                     \
    A(double, returnDeltaX)                                                                                            \
    A(double, returnDeltaY)                                                                                            \
    A(merrow::glue::OwnedRef<SmartPointComp>, returnPoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))         \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, returnDeltaVectorBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                      \
    A(int, returnPointMotionType)                                                                                      \
    A(int, returnPointMode)                                                                                            \
    A(int, originalMotionType)                                                                                         \
    A(int, originalMode)
    MERROW_ATTRIBUTES(TurnAvoidanceReturnBuilder_ATTRIBUTES);
#define TurnAvoidanceReturnBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(TurnAvoidanceReturnBuilder_KEPT);

    // Not an attribute: the vector builders a caller's builder replaced, by tag. Each goes with this builder
    // unless an undo has put it back in its slot.
    std::vector<tag_t> m_retired;
};

class MERROW_API TurnAvoidanceReturnBuilderFactory {
public:
    static TurnAvoidanceReturnBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
