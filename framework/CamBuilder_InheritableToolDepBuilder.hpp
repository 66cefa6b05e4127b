#pragma once
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableToolDepBuilderClassId;

// Values of the intent of a tool-dependent value.
enum JA_CAM_TYPEDEFS_param_value_intent : int {
    JA_CAM_TYPEDEFS_param_value_intent_absolute = 0,
    JA_CAM_TYPEDEFS_param_value_intent_percent_tool = 1,
};

// A double or length that may be a percentage of the tool diameter (its intent).
class MERROW_API InheritableToolDepBuilder : public InheritableDoubleBuilder {
    MERROW_OM_CLASS(InheritableToolDepBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void UpdateData() override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // The inherited intent while inherited, else the local one.
    virtual JA_CAM_TYPEDEFS_param_value_intent GetIntent();
    virtual void SetIntent(JA_CAM_TYPEDEFS_param_value_intent intent);

protected:
    InheritableToolDepBuilder(int a, void* b) : InheritableDoubleBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);

private:
    void ReadIntent();

#define InheritableToolDepBuilder_ATTRIBUTES(A)                                                                      \
    A(JA_CAM_TYPEDEFS_param_value_intent, intent)                                                                    \
    A(JA_CAM_TYPEDEFS_param_value_intent, inheritedIntent)                                                           \
    A(JA_CAM_TYPEDEFS_param_value_intent, originalIntent)
    MERROW_ATTRIBUTES(InheritableToolDepBuilder_ATTRIBUTES);
};

class MERROW_API InheritableToolDepBuilderFactory {
public:
    static InheritableToolDepBuilder* Create(PARAM* param, int index);
};

} // namespace VORN::CamBuilder
