#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmUserParmsCiBuilderClassId;

// The user-function drive (code 90): the drive-method base alone; the function's name is
// DmUserExitCiBuilder's.
class MERROW_API DmUserParmsCiBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmUserParmsCiBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // Binds its PARAM again; one deleted since raises 3775002.
    void UpdateData() override;

protected:
    DmUserParmsCiBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
};

class MERROW_API DmUserParmsCiBuilderFactory {
public:
    static DmUserParmsCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
