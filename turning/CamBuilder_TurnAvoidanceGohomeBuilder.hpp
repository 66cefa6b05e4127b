#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown values; their meanings beyond the stored pairs are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_GOHOME_BUILDER_gohome_point_motion_types : int {};
enum JA_TURN_AVOIDANCE_GOHOME_BUILDER_gohome_point_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceGohomeBuilderClassId;
class SmartPointComp;

// The go-home point of a turning operation: the motion to it (items 34 and 49), its mode (item 2510) and its
// point (item 1206).
class MERROW_API TurnAvoidanceGohomeBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceGohomeBuilder);

public:
    using gohome_point_motion_types = JA_TURN_AVOIDANCE_GOHOME_BUILDER_gohome_point_motion_types;
    using gohome_point_modes = JA_TURN_AVOIDANCE_GOHOME_BUILDER_gohome_point_modes;

    char* ask_journal_class_name() override;
    // 1630001 or 1630002 when the point component's item cannot take it (the commit would raise there); then
    // 3775351 for a motion with mode 0 and no point.
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual gohome_point_motion_types GetGohomePointMotionType()
    {
        return static_cast<gohome_point_motion_types>(m_gohomePointMotionType);
    }
    virtual void SetGohomePointMotionType(gohome_point_motion_types motion)
    {
        merrow::glue::StoreValue(this, m_gohomePointMotionType, motion);
    }
    virtual gohome_point_modes GetGohomePointMode() { return static_cast<gohome_point_modes>(m_gohomePointMode); }
    virtual void SetGohomePointMode(gohome_point_modes mode)
    {
        merrow::glue::StoreValue(this, m_gohomePointMode, mode);
    }
    // The component's point; 0 for none.
    virtual tag_t GetGohomePoint();
    virtual void SetGohomePoint(tag_t point);

    SmartPointComp* GetGohomePointBuilder() const;

protected:
    TurnAvoidanceGohomeBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status.
    void InitCreate(PARAM* param);

private:
    void SetGohomePointBuilder(SmartPointComp* builder);

#define TurnAvoidanceGohomeBuilder_ATTRIBUTES(A)                                                                       \
    A(merrow::glue::OwnedRef<SmartPointComp>, gohomePoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))         \
    A(int, gohomePointMotionType)                                                                                      \
    A(int, gohomePointMode)                                                                                            \
    A(int, originalMotionType)
    MERROW_ATTRIBUTES(TurnAvoidanceGohomeBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceGohomeBuilderFactory {
public:
    static TurnAvoidanceGohomeBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
