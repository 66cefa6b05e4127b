#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown as stored; the meanings are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_FROM_BUILDER_from_point_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceFromBuilderClassId;
class SmartPointComp;

// The from point of a turning operation: its mode (item 27) and its point (item 1205).
class MERROW_API TurnAvoidanceFromBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceFromBuilder);

public:
    using from_point_modes = JA_TURN_AVOIDANCE_FROM_BUILDER_from_point_modes;

    char* ask_journal_class_name() override;
    // 1630001 or 1630002 when the point component's item cannot take it (the commit would raise there); then
    // 3775301 for a mode other than 0 without a point.
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual from_point_modes GetFromPointMode() { return static_cast<from_point_modes>(m_fromPointMode); }
    virtual void SetFromPointMode(from_point_modes mode) { merrow::glue::StoreValue(this, m_fromPointMode, mode); }
    // The component's point; 0 for none.
    virtual tag_t GetFromPoint();
    virtual void SetFromPoint(tag_t point);

    SmartPointComp* GetFromPointBuilder() const;

protected:
    TurnAvoidanceFromBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status.
    void InitCreate(PARAM* param);

private:
    void SetFromPointBuilder(SmartPointComp* builder);

#define TurnAvoidanceFromBuilder_ATTRIBUTES(A)                                                                         \
    A(merrow::glue::OwnedRef<SmartPointComp>, fromPoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))           \
    A(int, fromPointMode)
    MERROW_ATTRIBUTES(TurnAvoidanceFromBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceFromBuilderFactory {
public:
    static TurnAvoidanceFromBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
