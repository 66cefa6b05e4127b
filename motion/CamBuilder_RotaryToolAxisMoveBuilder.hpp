#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int RotaryToolAxisMoveBuilderClassId;

// A rotary move by an angle about the tool axis (kind 812).
class MERROW_API RotaryToolAxisMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(RotaryToolAxisMoveBuilder);

public:
    // "Cam.RotaryToolAxisMoveBuilder", unlike the other moves.
    char* ask_journal_class_name() override;
    // Checks nothing of its own: the base's result.
    int validate_nothrow() override { return MoveBuilder::validate_nothrow(); }
    tag_t CommitImpl() override;
    // The angle as stored, in degrees.
    Cam::INCMove* InitProcessor() const override;

    double GetAngle() const { return m_angle; }
    void SetAngle(double angle) { merrow::glue::StoreValue(this, m_angle, angle); }

protected:
    RotaryToolAxisMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    void InitCreate(PARAM* move);

private:
#define RotaryToolAxisMoveBuilder_ATTRIBUTES(A) A(double, angle)
    MERROW_ATTRIBUTES(RotaryToolAxisMoveBuilder_ATTRIBUTES);
};

class MERROW_API RotaryToolAxisMoveBuilderFactory {
public:
    static RotaryToolAxisMoveBuilder* Create(PARAM* move);
};

} // namespace VORN::CamBuilder
