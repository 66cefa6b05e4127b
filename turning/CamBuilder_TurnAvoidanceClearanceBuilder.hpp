#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

// Shown as stored; their meanings are the CAM core's and the dialog's.
enum JA_TURN_AVOIDANCE_CLEARANCE_BUILDER_radial_plane_modes : int {};
enum JA_TURN_AVOIDANCE_CLEARANCE_BUILDER_axial_plane_modes : int {};

namespace VORN::CamBuilder {

extern MERROW_API int TurnAvoidanceClearanceBuilderClassId;
class SmartPointComp;

// The radial (items 2610 to 2612) and axial (2613 to 2615) clearance planes of a turning operation: a mode, a
// point and a value each.
class MERROW_API TurnAvoidanceClearanceBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(TurnAvoidanceClearanceBuilder);

public:
    using radial_plane_modes = JA_TURN_AVOIDANCE_CLEARANCE_BUILDER_radial_plane_modes;
    using axial_plane_modes = JA_TURN_AVOIDANCE_CLEARANCE_BUILDER_axial_plane_modes;

    char* ask_journal_class_name() override;
    // 1630001 or 1630002 when a point component's item cannot take it (the commit would raise there); then
    // 3775360 (radial) or 3775365 (axial) for mode 1 without a point.
    int validate_nothrow() override;
    void CommitToImpl() override;

    virtual radial_plane_modes GetRadialPlaneMode() { return static_cast<radial_plane_modes>(m_radialPlaneMode); }
    virtual void SetRadialPlaneMode(radial_plane_modes mode)
    {
        merrow::glue::StoreValue(this, m_radialPlaneMode, mode);
    }
    // The components' points; 0 for none.
    virtual tag_t GetRadialPlanePoint();
    virtual void SetRadialPlanePoint(tag_t point);
    virtual axial_plane_modes GetAxialPlaneMode() { return static_cast<axial_plane_modes>(m_axialPlaneMode); }
    virtual void SetAxialPlaneMode(axial_plane_modes mode) { merrow::glue::StoreValue(this, m_axialPlaneMode, mode); }
    virtual tag_t GetAxialPlanePoint();
    virtual void SetAxialPlanePoint(tag_t point);

    double GetRadialPlaneValue() const { return m_radialPlaneValue; }
    void SetRadialPlaneValue(double value) { merrow::glue::Store(this, m_radialPlaneValue, value); }
    double GetAxialPlaneValue() const { return m_axialPlaneValue; }
    void SetAxialPlaneValue(double value) { merrow::glue::Store(this, m_axialPlaneValue, value); }
    SmartPointComp* GetRadialPlanePointBuilder() const;
    SmartPointComp* GetAxialPlanePointBuilder() const;

protected:
    TurnAvoidanceClearanceBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; the items are read whatever their status. A mode other than 0 whose point is
    // missing is read as 2.
    void InitCreate(PARAM* param);

private:
    void SetRadialPlanePointBuilder(SmartPointComp* builder);
    void SetAxialPlanePointBuilder(SmartPointComp* builder);

#define TurnAvoidanceClearanceBuilder_ATTRIBUTES(A)                                                                    \
    A(double, radialPlaneValue)                                                                                        \
    A(double, axialPlaneValue)                                                                                         \
    A(merrow::glue::OwnedRef<SmartPointComp>, radialPlanePoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))    \
    A(merrow::glue::OwnedRef<SmartPointComp>, axialPlanePoint, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))     \
    A(int, radialPlaneMode)                                                                                            \
    A(int, axialPlaneMode)
    MERROW_ATTRIBUTES(TurnAvoidanceClearanceBuilder_ATTRIBUTES);
};

class MERROW_API TurnAvoidanceClearanceBuilderFactory {
public:
    static TurnAvoidanceClearanceBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
