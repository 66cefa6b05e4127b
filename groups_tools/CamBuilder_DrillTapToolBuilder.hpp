#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillTapToolBuilderClassId;

// The tap's thread form method and holder type: 0 or 1.
enum JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types : int {};
enum JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types : int {};

// The tap: the drill with its thread form method and holder type. Its designation is read and written once more
// after the drill's.
class MERROW_API DrillTapToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillTapToolBuilder);

public:
    // 1 for a stored 1, else 0.
    virtual JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types GetTLThreadFormMethod();
    // Stores 1 for 1, else 0; not logged for undo.
    virtual void SetTLThreadFormMethod(JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types method);
    // 1 for a stored 1, else 0.
    virtual JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types GetTLTapHolderType();
    // Stores 1 for 1, else 0; not logged for undo.
    virtual void SetTLTapHolderType(JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types type);

    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check, whose negative answers are kept.
    int validate_nothrow() override { return ValidateDrillKind(true); }
    // The drill's items, then the form method, the designation and the holder type.
    tag_t CommitImpl() override;
    // A pitch, diameter, length and flute length, then the reamer's checks from the flute length on.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillTapToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define DrillTapToolBuilder_ATTRIBUTES(A)                                                                            \
    A(int, tlThreadFormMethod)                                                                                       \
    A(int, tlTapHolderType)
    MERROW_ATTRIBUTES(DrillTapToolBuilder_ATTRIBUTES);
};

class MERROW_API DrillTapToolBuilderFactory {
public:
    static DrillTapToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
