#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DisplayPaintClassId;

// Feed and arrow painting of a method's or an operation's path: fields of the path display record (item 5).
class MERROW_API DisplayPaint : public CamCiBaseBuilder {
    MERROW_OM_CLASS(DisplayPaint);

public:
    // The base's code, then 3775002 without a PARAM.
    int validate_nothrow() override;
    // Writes both flags into the record (shared records copied first); nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    bool GetFeedDisplay() const { return m_feedDisplay; }
    void SetFeedDisplay(bool on) { merrow::glue::Store(this, m_feedDisplay, on); }
    bool GetArrowDisplay() const { return m_arrowDisplay; }
    void SetArrowDisplay(bool on) { merrow::glue::Store(this, m_arrowDisplay, on); }

protected:
    DisplayPaint(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002; reads the record (false without one).
    void InitCreate(PARAM* param);

private:
#define DisplayPaint_ATTRIBUTES(A) A(bool, feedDisplay) A(bool, arrowDisplay)
    MERROW_ATTRIBUTES(DisplayPaint_ATTRIBUTES);
};

class MERROW_API DisplayPaintFactory {
public:
    static DisplayPaint* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
