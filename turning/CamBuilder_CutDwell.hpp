#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

// 0 no dwell, 1 dwell in seconds (unit 0), 2 dwell in revolutions (unit 1).
enum JA_CUT_DWELL_types : int {};

extern MERROW_API int CutDwellClassId;

// The dwell of rough turning: flag, unit and dwell. The owning operation reads and writes the items (2500,
// 2502, 2501); the item itself only binds the PARAM.
class MERROW_API CutDwell : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutDwell);

public:
    char* ask_journal_class_name() override;

    // The mode that flag and unit make: 0 for flag 0 or a unit other than 0 and 1.
    virtual JA_CUT_DWELL_types GetDwellModes();
    // 0 clears the flag and keeps the unit; 1 and 2 set unit 0 or 1 and the flag; others change nothing.
    virtual void SetDwellModes(JA_CUT_DWELL_types mode);

    double GetDwell() const { return m_dwell; }
    void SetDwell(double dwell) { merrow::glue::Store(this, m_dwell, dwell); }
    int GetDwellFlag() const { return m_dwellFlag; }
    void SetDwellFlag(int flag) { merrow::glue::Store(this, m_dwellFlag, flag); }
    int GetDwellUnit() const { return m_dwellUnit; }
    void SetDwellUnit(int unit) { merrow::glue::Store(this, m_dwellUnit, unit); }

protected:
    CutDwell(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1; nothing is read.
    void InitCreate(PARAM* param);

private:
#define CutDwell_ATTRIBUTES(A)                                                                                       \
    A(int, dwellFlag)                                                                                                \
    A(int, dwellUnit)                                                                                                \
    A(int, dwellModes) /* kept in the layout; the mode is derived from flag and unit */                              \
    A(double, dwell)
    MERROW_ATTRIBUTES(CutDwell_ATTRIBUTES);
};

class MERROW_API CutDwellFactory {
public:
    static CutDwell* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
