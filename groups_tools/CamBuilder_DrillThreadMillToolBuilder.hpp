#pragma once
#include "groups_tools/CamBuilder_DrillToolBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DrillThreadMillToolBuilderClassId;

// The thread form of a thread mill, 0 to 16 (item 1187 stores the core's number of each).
enum JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types : int {};

// The thread mill: the drill with its thread form and form name. Its designation is read and written once more
// after the drill's.
class MERROW_API DrillThreadMillToolBuilder : public DrillToolBuilder {
    MERROW_OM_CLASS(DrillThreadMillToolBuilder);

public:
    // The form of the stored number; 17 for a number no form has.
    virtual JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types GetTLFormType();
    // Stores the number of the form (20 for a value that is no form); not logged for undo.
    virtual void SetTLFormType(JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types form);
    const char* GetFormName() const { return merrow::glue::Text(m_formName); }
    void SetFormName(const char* name) { merrow::glue::StoreText(this, m_formName, name); }

    char* ask_journal_class_name() override;
    // The drill's validation, then this kind's check, whose negative answers are kept.
    int validate_nothrow() override { return ValidateDrillKind(true); }
    // The drill's items, then the form, the designation and the form name (also when empty).
    tag_t CommitImpl() override;
    // A pitch.
    int ToolValidation() override;
    // The common entries of the drill check stay unset.
    void GetCommonToolDate(int* const, double* const) override {}

protected:
    DrillThreadMillToolBuilder(int a, void* b) : DrillToolBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param);

private:
#define DrillThreadMillToolBuilder_ATTRIBUTES(A)                                                                     \
    A(int, tlFormType)                                                                                               \
    A(char*, formName)
    MERROW_ATTRIBUTES(DrillThreadMillToolBuilder_ATTRIBUTES);
};

class MERROW_API DrillThreadMillToolBuilderFactory {
public:
    static DrillThreadMillToolBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
