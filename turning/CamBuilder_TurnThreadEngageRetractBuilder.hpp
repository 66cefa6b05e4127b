#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnThreadEngageRetractBuilderClassId;

enum JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types : int {};
enum JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types : int {};

// The engage or retract of thread turning: a type, a direction and a move type. The direction is stored in the
// spindle frame and shown in the work frame.
class MERROW_API TurnThreadEngageRetractBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnThreadEngageRetractBuilder);

public:
    static constexpr int TOPR_ENG_RET_VECTOR_DIMENSION = 2;

    char* ask_journal_class_name() override;
    // 3778610 (engage) or 3778611 (retract) for type 1 with a zero direction.
    int validate_nothrow() override;
    // A direction of fewer than two entries raises the object manager's index error.
    void CommitToImpl() override;

    // A component of the direction in the work frame: 0 or 1; any other index answers 0.
    virtual double GetVectorValue(int index);
    // Changes nothing for an index other than 0 or 1.
    virtual void SetVectorValue(int index, double value);
    // Degrees from the work frame's X axis, 0 to 360; 0 for a zero direction.
    virtual double GetAngle();
    virtual void SetAngle(double degrees);

    JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types GetEngageRetractType() const { return m_engageRetractType; }
    void SetEngageRetractType(JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types v)
    {
        merrow::glue::Store(this, m_engageRetractType, v);
    }
    JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types GetMoveType() const { return m_moveType; }
    void SetMoveType(JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types v) { merrow::glue::Store(this, m_moveType, v); }
    bool GetIsEngage() const { return m_isEngage; }

protected:
    TurnThreadEngageRetractBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, bool isEngage);
    void InitEngage(PARAM* param) { InitCreate(param, true); }
    void InitRetract(PARAM* param) { InitCreate(param, false); }

    int GetVectorCount() const { return m_vector.size(); }
    void SetVectorCount(int count) { merrow::glue::SetLength(this, m_vectorAttId, count); }
    // Past the length raises the object manager's index error.
    double GetVectorElement(int index) const;
    // The length appends; past it raises.
    void SetVectorElement(int index, double value) { merrow::glue::SetRealElement(this, m_vectorAttId, index, value); }

private:
    void SetIsEngage(bool v) { merrow::glue::Store(this, m_isEngage, v); }
    // The direction in the work frame, (x, y); a missing entry counts as 0.
    void WorkVector(double out[2]);
    void StoreWorkVector(double x, double y);

#define TurnThreadEngageRetractBuilder_ATTRIBUTES(A)                                                                 \
    A(OM::Vla<double>, vector)                                                                                       \
    A(JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types, engageRetractType)                                 \
    A(JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types, moveType)                                                    \
    A(bool, isEngage)
    MERROW_ATTRIBUTES(TurnThreadEngageRetractBuilder_ATTRIBUTES);
};

class MERROW_API TurnThreadEngageRetractBuilderFactory {
public:
    static TurnThreadEngageRetractBuilder* Engage(PARAM* param);
    static TurnThreadEngageRetractBuilder* Retract(PARAM* param);
    static TurnThreadEngageRetractBuilder* Create(PARAM* param, bool isEngage);
};

} // namespace VORN::CamBuilder
