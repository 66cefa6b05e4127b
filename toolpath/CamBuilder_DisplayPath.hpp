#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplayPathClassId;

enum JA_DISPLAY_PATH_path_display_types : int {};

// How a method's or an operation's path is displayed, and how fast: fields of the path display record (item 5).
class MERROW_API DisplayPath : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplayPath);

public:
    // The base's code, 3775002 without a PARAM, then 3779103 for a speed outside 1 to 10.
    int validate_nothrow() override;
    // Writes type and speed into the record (shared records copied first); nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    int GetDisplaySpeed() const { return m_displaySpeed; }
    void SetDisplaySpeed(int speed) { merrow::glue::Store(this, m_displaySpeed, speed); }
    JA_DISPLAY_PATH_path_display_types GetDisplayType() const { return m_displayType; }
    void SetDisplayType(JA_DISPLAY_PATH_path_display_types type) { merrow::glue::Store(this, m_displayType, type); }

protected:
    DisplayPath(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; reads the record (0 without one; a speed outside 1 to 9 reads 10).
    void InitCreate(PARAM* param);

private:
#define DisplayPath_ATTRIBUTES(A) A(int, displaySpeed) A(JA_DISPLAY_PATH_path_display_types, displayType)
    MERROW_ATTRIBUTES(DisplayPath_ATTRIBUTES);
};

class MERROW_API DisplayPathFactory {
public:
    static DisplayPath* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
