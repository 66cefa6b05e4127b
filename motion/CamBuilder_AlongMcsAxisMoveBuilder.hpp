#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int AlongMcsAxisMoveBuilderClassId;

// A move to a point edited in machine coordinates and held by the move as an absolute point (items 7011 to
// 7013). Not customizable.
class MERROW_API AlongMcsAxisMoveBuilder : public MoveBuilder {
    MERROW_OM_CLASS(AlongMcsAxisMoveBuilder);

public:
    char* ask_journal_class_name() override;
    // Makes the move when there is none.
    tag_t CommitImpl() override;
    Cam::INCMove* InitProcessor() const override;

    double GetXAxis() const { return m_xAxis; }
    void SetXAxis(double x) { merrow::glue::StoreValue(this, m_xAxis, x); }
    double GetYAxis() const { return m_yAxis; }
    void SetYAxis(double y) { merrow::glue::StoreValue(this, m_yAxis, y); }
    double GetZAxis() const { return m_zAxis; }
    void SetZAxis(double z) { merrow::glue::StoreValue(this, m_zAxis, z); }

protected:
    AlongMcsAxisMoveBuilder(int a, void* b) : MoveBuilder(a, b) {}
    // The operation is not read: the move has no custom parameters.
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
    // o + M·(x, y, z).
    void AbsolutePoint(double absolute[3]) const;

#define AlongMcsAxisMoveBuilder_ATTRIBUTES(A) A(double, xAxis) A(double, yAxis) A(double, zAxis)
    MERROW_ATTRIBUTES(AlongMcsAxisMoveBuilder_ATTRIBUTES);
};

class MERROW_API AlongMcsAxisMoveBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static AlongMcsAxisMoveBuilder* Create(PARAM* move);
#else
    static AlongMcsAxisMoveBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
