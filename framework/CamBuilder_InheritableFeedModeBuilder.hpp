#pragma once
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableFeedModeBuilderClassId;

// How rapid moves are output.
enum JA_CAM_TYPEDEFS_feed_rapid_output_mode : int {
    JA_CAM_TYPEDEFS_feed_rapid_output_mode_g0 = 0,
    JA_CAM_TYPEDEFS_feed_rapid_output_mode_g1 = 1,
};

// The rapid output mode of an operation: an int item of which only 0 and 1 are ever written.
class MERROW_API InheritableFeedModeBuilder : public InheritableBaseBuilder {
    MERROW_OM_CLASS(InheritableFeedModeBuilder);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // The inherited mode while inherited, else the local one.
    virtual JA_CAM_TYPEDEFS_feed_rapid_output_mode GetValue();
    virtual void SetValue(JA_CAM_TYPEDEFS_feed_rapid_output_mode value);
    // The inherited flag as read at initialisation.
    bool GetInitInheritStatus() const { return m_initInheritStatus; }

protected:
    InheritableFeedModeBuilder(int a, void* b) : InheritableBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);

private:
    void InitParameters() override;

#define InheritableFeedModeBuilder_ATTRIBUTES(A)                                                                     \
    A(JA_CAM_TYPEDEFS_feed_rapid_output_mode, value)                                                                 \
    A(JA_CAM_TYPEDEFS_feed_rapid_output_mode, inheritedValue)                                                        \
    A(bool, initInheritStatus)
    MERROW_ATTRIBUTES(InheritableFeedModeBuilder_ATTRIBUTES);
};

class MERROW_API InheritableFeedModeBuilderFactory {
public:
    static InheritableFeedModeBuilder* Create(PARAM* param, int index);
};

} // namespace VORN::CamBuilder
