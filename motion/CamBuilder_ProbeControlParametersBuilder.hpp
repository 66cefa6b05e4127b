#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

// Print of the probe cycle, 0 to 2.
enum JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type : int {};
// Adjustment of the probe cycle, 0 to 3.
enum JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ProbeControlParametersBuilderClassId;

// What a probe cycle outputs and how it adjusts: work and tool offsets, percent feedback, overtravel, experience,
// each with its output toggle, over a probe move's data or the operation.
class MERROW_API ProbeControlParametersBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ProbeControlParametersBuilder);

public:
    // The stored value when in range, else 0.
    virtual JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type GetPrint();
    // Stores 0 to 2 without undo logging; ignores other values.
    virtual void SetPrint(JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type print);
    virtual JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types GetAdjustment();
    // Stores 0 to 3 without undo logging; ignores other values.
    virtual void SetAdjustment(JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types adjustment);

    char* ask_journal_class_name() override;
    // 3775918 work offset, 3775919 tool offset, 3775920 experience, 3775921 percent feedback, 3775922 overtravel,
    // each only while its output is on; then the base's.
    int validate_nothrow() override;
    // Validates unless told to skip; writes the items into the move's data (twice each) or the operation.
    void CommitToImpl() override;

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    bool GetOutputWorkOffset() const { return m_outputWorkOffset; }
    void SetOutputWorkOffset(bool on) { merrow::glue::StoreValue(this, m_outputWorkOffset, on); }
    int GetWorkOffset() const { return m_workOffset; }
    void SetWorkOffset(int offset) { merrow::glue::StoreValue(this, m_workOffset, offset); }
    bool GetOutputToolOffset() const { return m_outputToolOffset; }
    void SetOutputToolOffset(bool on) { merrow::glue::StoreValue(this, m_outputToolOffset, on); }
    int GetToolOffset() const { return m_toolOffset; }
    void SetToolOffset(int offset) { merrow::glue::StoreValue(this, m_toolOffset, offset); }
    bool GetOutputPercentFeedback() const { return m_outputPercentFeedback; }
    void SetOutputPercentFeedback(bool on) { merrow::glue::StoreValue(this, m_outputPercentFeedback, on); }
    double GetPercentFeedback() const { return m_percentFeedback; }
    void SetPercentFeedback(double percent) { merrow::glue::StoreValue(this, m_percentFeedback, percent); }
    bool GetOutputOvertravel() const { return m_outputOvertravel; }
    void SetOutputOvertravel(bool on) { merrow::glue::StoreValue(this, m_outputOvertravel, on); }
    double GetOvertravel() const { return m_overtravel; }
    void SetOvertravel(double distance) { merrow::glue::StoreValue(this, m_overtravel, distance); }
    bool GetOutputExperience() const { return m_outputExperience; }
    void SetOutputExperience(bool on) { merrow::glue::StoreValue(this, m_outputExperience, on); }
    int GetExperience() const { return m_experience; }
    void SetExperience(int experience) { merrow::glue::StoreValue(this, m_experience, experience); }

protected:
    ProbeControlParametersBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The target's items, or for a new move (null target) the operation's live group and adjust register.
    void InitCreate(PARAM* target, PARAM* operation);

private:
#define ProbeControlParametersBuilder_ATTRIBUTES(A)                                                                  \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type, print)                                                     \
    A(bool, outputWorkOffset)                                                                                        \
    A(int, workOffset)                                                                                               \
    A(bool, outputToolOffset)                                                                                        \
    A(int, toolOffset)                                                                                               \
    A(bool, outputPercentFeedback)                                                                                   \
    A(double, percentFeedback)                                                                                       \
    A(bool, outputOvertravel)                                                                                        \
    A(double, overtravel)                                                                                            \
    A(bool, outputExperience)                                                                                        \
    A(int, experience)                                                                                               \
    A(JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types, adjustment)
    MERROW_ATTRIBUTES(ProbeControlParametersBuilder_ATTRIBUTES);
};

class MERROW_API ProbeControlParametersBuilderFactory {
public:
    static ProbeControlParametersBuilder* Create(PARAM* target, PARAM* operation);
};

} // namespace VORN::CamBuilder
