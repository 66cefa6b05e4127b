#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

class PARAM;

// Move type of a teach-mode linear move, 0 to 4.
enum JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types : int {};
// Where the move ends: 0 at the point, 1 at the curve or curves.
enum JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types : int {};
// The tool's position on an end curve, 0 to 2.
enum JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types : int {};
// The initial retract, 0 to 2.
enum JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TeachmodeLinearMoveClassId;

// A straight move of the lathe tool in a teach-mode operation, to a point or to one or two curves. Its PARAM is the
// operation's linear item, made at once when none is given; the builder reads and writes all of its items.
class MERROW_API TeachmodeLinearMove : public MoveBuilder {
    MERROW_OM_CLASS(TeachmodeLinearMove);

public:
    char* ask_journal_class_name() override;
    // 3775903 ending at a point without one, 3775924 ending at a curve without a first curve.
    int validate_nothrow() override;
    tag_t CommitImpl() override;

    JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types GetMoveType() { return m_moveType; }
    void SetMoveType(JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types type) { merrow::glue::StoreValue(this, m_moveType, type); }
    JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types GetEndPositionType() { return m_endPosition; }
    void SetEndPositionType(JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types type)
    {
        merrow::glue::StoreValue(this, m_endPosition, type);
    }
    tag_t GetPoint() const { return m_point; }
    void SetPoint(tag_t point) { merrow::glue::StoreValue(this, m_point, point); }
    tag_t GetFirstCurve() const { return m_firstCurve; }
    void SetFirstCurve(tag_t curve) { merrow::glue::StoreValue(this, m_firstCurve, curve); }
    JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types GetFirstCurveToolPosition()
    {
        return m_firstCurveToolPosition;
    }
    void SetFirstCurveToolPosition(JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types position)
    {
        merrow::glue::StoreValue(this, m_firstCurveToolPosition, position);
    }
    double GetFirstCurveStock() const { return m_firstCurveStock; }
    void SetFirstCurveStock(double stock) { merrow::glue::StoreValue(this, m_firstCurveStock, stock); }
    tag_t GetSecondCurve() const { return m_secondCurve; }
    void SetSecondCurve(tag_t curve) { merrow::glue::StoreValue(this, m_secondCurve, curve); }
    JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types GetSecondCurveToolPosition()
    {
        return m_secondCurveToolPosition;
    }
    void SetSecondCurveToolPosition(JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types position)
    {
        merrow::glue::StoreValue(this, m_secondCurveToolPosition, position);
    }
    double GetSecondCurveStock() const { return m_secondCurveStock; }
    void SetSecondCurveStock(double stock) { merrow::glue::StoreValue(this, m_secondCurveStock, stock); }
    JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types GetInitialRetractType() { return m_initialRetractType; }
    void SetInitialRetractType(JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types type)
    {
        merrow::glue::StoreValue(this, m_initialRetractType, type);
    }
    // In work coordinates; the item holds it in spindle coordinates.
    double GetInitialRetractAngle() const { return m_initialRetractAngle; }
    void SetInitialRetractAngle(double angle) { merrow::glue::StoreValue(this, m_initialRetractAngle, angle); }
    double GetInitialRetractDistance() const { return m_initialRetractDistance; }
    void SetInitialRetractDistance(double distance) { merrow::glue::StoreValue(this, m_initialRetractDistance, distance); }
    JA_CAM_MOVE_BUILDER_motion GetLinearMotionType() { return m_linearMotionType; }
    void SetLinearMotionType(JA_CAM_MOVE_BUILDER_motion type) { merrow::glue::StoreValue(this, m_linearMotionType, type); }

protected:
    TeachmodeLinearMove(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(PARAM* item, PARAM* operation);

private:
    void MoveSecondCurveAttributesToFirst();

#define TeachmodeLinearMove_ATTRIBUTES(A)                                                                            \
    A(JA_TEACHMODE_LINEAR_MOVE_BUILDER_move_types, moveType)                                                         \
    A(JA_TEACHMODE_LINEAR_MOVE_BUILDER_end_position_types, endPosition)                                              \
    A(tag_t, point)                                                                                                  \
    A(tag_t, firstCurve)                                                                                             \
    A(JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types, firstCurveToolPosition)                            \
    A(double, firstCurveStock)                                                                                       \
    A(tag_t, secondCurve)                                                                                            \
    A(JA_TEACHMODE_LINEAR_MOVE_BUILDER_curve_tool_position_types, secondCurveToolPosition)                           \
    A(double, secondCurveStock)                                                                                      \
    A(JA_TEACHMODE_LINEAR_MOVE_BUILDER_initial_retract_types, initialRetractType)                                    \
    A(double, initialRetractAngle)                                                                                   \
    A(double, initialRetractDistance)                                                                                \
    A(JA_CAM_MOVE_BUILDER_motion, linearMotionType)
    MERROW_ATTRIBUTES(TeachmodeLinearMove_ATTRIBUTES);
};

class MERROW_API TeachmodeLinearMoveFactory {
public:
    // Without an item the builder makes one in the operation, deleted with the builder unless committed.
    static TeachmodeLinearMove* Create(PARAM* item, PARAM* operation);
};

} // namespace VORN::CamBuilder
