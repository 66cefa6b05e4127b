#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int TurnCutterClearanceClassId;

// The clearance angles of the tool's first and last cutting edge (items 2620, 2621).
class MERROW_API TurnCutterClearance : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnCutterClearance);

public:
    char* ask_journal_class_name() override;
    // Writes only the items that apply.
    void CommitToImpl() override;

    double GetFirstEdgeAngle() const { return m_firstEdgeAngle; }
    void SetFirstEdgeAngle(double angle) { merrow::glue::Store(this, m_firstEdgeAngle, angle); }
    double GetLastEdgeAngle() const { return m_lastEdgeAngle; }
    void SetLastEdgeAngle(double angle) { merrow::glue::Store(this, m_lastEdgeAngle, angle); }

protected:
    TurnCutterClearance(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002. Both items are read whatever their status.
    void InitCreate(PARAM* param);

private:
#define TurnCutterClearance_ATTRIBUTES(A)                                                                            \
    A(double, firstEdgeAngle)                                                                                        \
    A(double, lastEdgeAngle)
    MERROW_ATTRIBUTES(TurnCutterClearance_ATTRIBUTES);
};

class MERROW_API TurnCutterClearanceFactory {
public:
    static TurnCutterClearance* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
