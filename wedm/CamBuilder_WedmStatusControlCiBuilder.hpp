#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int WedmStatusControlCiBuilderClassId;

// Two bits: 1 the first status item, 2 the second, 3 both, 0 neither.
enum JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types : int {};

// The status control of a wire operation or group, two int items read as two bits.
class MERROW_API WedmStatusControlCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(WedmStatusControlCiBuilder);

public:
    // Writes each bit as 1 or 0; a status beyond the two bits writes 0 to both. Nothing once the PARAM is gone.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types GetWedmStatusControl() const { return m_wedmStatusControl; }
    void SetWedmStatusControl(JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types status)
    {
        merrow::glue::Store(this, m_wedmStatusControl, status);
    }

protected:
    WedmStatusControlCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define WedmStatusControlCiBuilder_ATTRIBUTES(A) A(JA_WEDM_STATUS_CONTROL_CI_BUILDER_status_types, wedmStatusControl)
    MERROW_ATTRIBUTES(WedmStatusControlCiBuilder_ATTRIBUTES);
};

class MERROW_API WedmStatusControlCiBuilderFactory {
public:
    static WedmStatusControlCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
