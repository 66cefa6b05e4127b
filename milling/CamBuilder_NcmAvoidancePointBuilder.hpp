#pragma once
#include "milling/CamBuilder_NcmCompBuilder.hpp"

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int NcmAvoidancePointBuilderClassId;
class SmartPointComp;
class SmartVectorCompBuilder;

// Point states of the automation layer; the status item holds 2 or 0, 3, 4, and 1 or 0 for them.
enum JA_NCM_AVOIDANCE_POINT_BUILDER_point_states : int {
    JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_none = 0,
    JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status1 = 1,
    JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_status2 = 2,
    JA_NCM_AVOIDANCE_POINT_BUILDER_point_states_specify = 3,
};

// Tool-axis usages of the automation layer.
enum JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages : int {
    JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_none = 0,
    JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages_specify = 1,
};

// One avoidance point of an operation (from, start, return, go-home): a point, its status, and a tool axis and its
// usage, each in the item given at creation (0: the point has no such item).
class MERROW_API NcmAvoidancePointBuilder : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmAvoidancePointBuilder);

public:
    char* ask_journal_class_name() override;
    // 3875190 for the status specified without a point, which the owner reports as its own code; then what the
    // commit refuses (a point or tool axis of another kind, an item that cannot take its value).
    int validate_nothrow() override;
    // Never validates, but refuses before its first write what it could not write whole; each item only where the
    // point has it.
    void CommitToImpl() override;
    void cascade_destroy() override;

    virtual JA_NCM_AVOIDANCE_POINT_BUILDER_point_states GetPointStatus() { return m_pointStatus; }
    virtual void SetPointStatus(JA_NCM_AVOIDANCE_POINT_BUILDER_point_states status)
    {
        merrow::glue::StoreValue(this, m_pointStatus, status);
    }
    virtual JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages GetToolAxisUsage() { return m_toolAxisUsage; }
    virtual void SetToolAxisUsage(JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages usage)
    {
        merrow::glue::StoreValue(this, m_toolAxisUsage, usage);
    }
    // The tool-axis builder's direction.
    virtual tag_t GetToolAxis() const;
    virtual void SetToolAxis(tag_t direction);
    // The point builder's point.
    virtual tag_t GetPoint() const;
    virtual void SetPoint(tag_t point);

    // The usage again, as an int.
    int GetToolAxisStatus() const { return m_toolAxisUsage; }
    void SetToolAxisStatus(int usage) { merrow::glue::StoreValue(this, m_toolAxisUsage, usage); }
    bool GetAllowToolAxis() const { return m_allowToolAxis; }
    SmartVectorCompBuilder* GetToolAxisBuilder() const;
    // The builder owns the given one; the one it replaces goes with the builder.
    void SetToolAxisBuilder(SmartVectorCompBuilder* builder);

protected:
    NcmAvoidancePointBuilder(int a, void* b) : NcmCompBuilder(a, b) {}
    int AskCommitRefusal(bool raise) override;
    // Reads nothing without an object.
    void InitCreate(PARAM* object, int pointIndex, int statusIndex, int toolAxisIndex, int usageIndex);

private:
    SmartPointComp* GetPointBuilder() const;
    void SetPointBuilder(SmartPointComp* builder);
    void implement_destroy();

#define NcmAvoidancePointBuilder_ATTRIBUTES(A)                                                                        \
    A(int, pointIndex)                                                                                                \
    A(int, pointStatusIndex)                                                                                          \
    A(int, toolAxisIndex)                                                                                             \
    A(int, toolAxisUsageIndex)                                                                                        \
    A(bool, allowToolAxis)                                                                                            \
    A(merrow::glue::OwnedRef<SmartPointComp>, pointBuilder, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))      \
    A(JA_NCM_AVOIDANCE_POINT_BUILDER_point_states, pointStatus)                                                       \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, toolAxisBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                     \
    A(JA_NCM_AVOIDANCE_POINT_BUILDER_tool_axis_usages, toolAxisUsage)
    MERROW_ATTRIBUTES(NcmAvoidancePointBuilder_ATTRIBUTES);
#define NcmAvoidancePointBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(NcmAvoidancePointBuilder_KEPT);

    // Not an attribute: the tool-axis builders a caller's builder replaced, by tag. Each goes with this builder
    // unless an undo has put it back in its slot.
    std::vector<tag_t> m_retired;
};

class MERROW_API NcmAvoidancePointBuilderFactory {
public:
    static NcmAvoidancePointBuilder* Create(PARAM* object, int pointIndex, int statusIndex, int toolAxisIndex,
                                            int usageIndex);
};

} // namespace VORN::CamBuilder
