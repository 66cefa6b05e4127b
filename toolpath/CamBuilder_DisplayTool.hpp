#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplayToolClassId;

enum JA_DISPLAY_TOOL_tool_display_types : int {};

// How the tool of a method's or an operation's path is displayed: the tool display record (item 6).
class MERROW_API DisplayTool : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplayTool);

public:
    // The base's code, 3775002 without a PARAM, then 3779101 for a negative frequency.
    int validate_nothrow() override;
    // Writes type and frequency into the record (shared records copied first); nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    JA_DISPLAY_TOOL_tool_display_types GetToolDisplayType() const { return m_toolDisplayType; }
    void SetToolDisplayType(JA_DISPLAY_TOOL_tool_display_types type) { merrow::glue::Store(this, m_toolDisplayType, type); }
    int GetToolDisplayFrequency() const { return m_toolDisplayFrequency; }
    void SetToolDisplayFrequency(int frequency) { merrow::glue::Store(this, m_toolDisplayFrequency, frequency); }

protected:
    DisplayTool(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; reads the record (0 without one).
    void InitCreate(PARAM* param);

private:
#define DisplayTool_ATTRIBUTES(A) A(JA_DISPLAY_TOOL_tool_display_types, toolDisplayType) A(int, toolDisplayFrequency)
    MERROW_ATTRIBUTES(DisplayTool_ATTRIBUTES);
};

class MERROW_API DisplayToolFactory {
public:
    static DisplayTool* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
