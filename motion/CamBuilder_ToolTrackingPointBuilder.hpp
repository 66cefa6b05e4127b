#pragma once
#include "motion/CamBuilder_MoveBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int ToolTrackingPointBuilderClassId;

// A change of the tool's tracking point (kind 902): its index (7042), deltas, X, Y and Z offsets with their
// toggles, the adjust register with its toggle, and whether the tool is a turning tool.
class MERROW_API ToolTrackingPointBuilder : public MoveBuilder {
    MERROW_OM_CLASS(ToolTrackingPointBuilder);

public:
#if MERROW_OLDER_BUILD
    // The older release names the class; the current one reports the base's name.
    char* ask_journal_class_name() override;
#endif
    // 3775903 while no tracking point is named (index below 0).
    int validate_nothrow() override;
    // Makes the move when there is none, customized when the operation has parameters for the kind.
    tag_t commit() override;
    Cam::INCMove* InitProcessor() const override;
#if !MERROW_OLDER_BUILD
    void GetCustomItems(std::vector<int>& items) override;
#endif

    int GetTrackingPointIndex() const { return m_trackingPointIndex; }
    void SetTrackingPointIndex(int index) { merrow::glue::StoreValue(this, m_trackingPointIndex, index); }
    double GetXDelta() const { return m_xDelta; }
    void SetXDelta(double delta) { merrow::glue::StoreValue(this, m_xDelta, delta); }
    double GetYDelta() const { return m_yDelta; }
    void SetYDelta(double delta) { merrow::glue::StoreValue(this, m_yDelta, delta); }
    double GetZDelta() const { return m_zDelta; }
    void SetZDelta(double delta) { merrow::glue::StoreValue(this, m_zDelta, delta); }
    double GetXOffset() const { return m_xOffset; }
    void SetXOffset(double offset) { merrow::glue::StoreValue(this, m_xOffset, offset); }
    double GetYOffset() const { return m_yOffset; }
    void SetYOffset(double offset) { merrow::glue::StoreValue(this, m_yOffset, offset); }
    double GetZOffset() const { return m_zOffset; }
    void SetZOffset(double offset) { merrow::glue::StoreValue(this, m_zOffset, offset); }
    bool GetXoffsetToggleStatus() const { return m_xOffsetToggle; }
    void SetXoffsetToggleStatus(bool on) { merrow::glue::StoreValue(this, m_xOffsetToggle, on); }
    bool GetYoffsetToggleStatus() const { return m_yOffsetToggle; }
    void SetYoffsetToggleStatus(bool on) { merrow::glue::StoreValue(this, m_yOffsetToggle, on); }
    bool GetZoffsetToggleStatus() const { return m_zOffsetToggle; }
    void SetZoffsetToggleStatus(bool on) { merrow::glue::StoreValue(this, m_zOffsetToggle, on); }
    bool GetAdjustRegisterToggleStatus() const { return m_adjustRegisterToggle; }
    void SetAdjustRegisterToggleStatus(bool on) { merrow::glue::StoreValue(this, m_adjustRegisterToggle, on); }
    int GetAdjustRegister() const { return m_adjustRegister; }
    void SetAdjustRegister(int value) { merrow::glue::StoreValue(this, m_adjustRegister, value); }
    bool IsTurnTool() const { return m_isTurnTool; }
    void SetTurnTool(bool on) { merrow::glue::StoreValue(this, m_isTurnTool, on); }

protected:
    ToolTrackingPointBuilder(int a, void* b) : MoveBuilder(a, b) {}
#if MERROW_OLDER_BUILD
    void InitCreate(PARAM* move);
#else
    void InitCreate(PARAM* move, PARAM* operation);
#endif

private:
#define ToolTrackingPointBuilder_ATTRIBUTES(A)                                                                       \
    A(int, trackingPointIndex)                                                                                       \
    A(double, xDelta)                                                                                                \
    A(double, yDelta)                                                                                                \
    A(double, zDelta)                                                                                                \
    A(bool, xOffsetToggle)                                                                                           \
    A(double, xOffset)                                                                                               \
    A(bool, yOffsetToggle)                                                                                           \
    A(double, yOffset)                                                                                               \
    A(bool, zOffsetToggle)                                                                                           \
    A(double, zOffset)                                                                                               \
    A(bool, adjustRegisterToggle)                                                                                    \
    A(int, adjustRegister)                                                                                           \
    A(bool, isTurnTool)
    MERROW_ATTRIBUTES(ToolTrackingPointBuilder_ATTRIBUTES);
};

class MERROW_API ToolTrackingPointBuilderFactory {
public:
#if MERROW_OLDER_BUILD
    static ToolTrackingPointBuilder* Create(PARAM* move);
#else
    static ToolTrackingPointBuilder* Create(PARAM* move, PARAM* operation);
#endif
};

} // namespace VORN::CamBuilder
