/*
 * Carries the variable name of a user-function drive between item 1792 and the builder. Creation
 * and UpdateData read it and commit writes it back, in each case only while HasUserFunctionData
 * holds.
 */
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "pellarn/scopr.hpp"

#include <cstring>

namespace VORN::CamBuilder {

namespace {
constexpr int kUserExitItem = 1792;
constexpr int kUserFunctionDrive = 90;
constexpr int kUserExitBufferSize = 144;
constexpr std::size_t kUserExitLongest = 44;
} // namespace

void DmUserExitCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmUserExitCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // Cleared first, so that a second run through UpdateData leaves no old name behind when the
    // item no longer applies.
    SetDpmudEnvVarName("");
    if (HasUserFunctionData()) {
        char buffer[kUserExitBufferSize];
        param->ask_string(kUserExitItem, buffer, kUserExitBufferSize);
        SetDpmudEnvVarName(buffer);
    }
}

bool DmUserExitCiBuilder::HasUserFunctionData()
{
    PARAM* param = GetParamObject();
    // The order matters: the SCOPR calls come only after the class test has passed.
    return param && OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) &&
           SCOPR_ask_dpm_type(param) == kUserFunctionDrive && SCOPR_ask_dpm(param) &&
           AskParamStatus(kUserExitItem) != PARAM_STATUS_NOT_APPLICABLE;
}

char* DmUserExitCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmUserExitCiBuilder"); }

void DmUserExitCiBuilder::UpdateData() { InitCreate(GetParamObject()); }

void DmUserExitCiBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (HasUserFunctionData())
        GetParamObject()->set_string(kUserExitItem, GetDpmudEnvVarName());
}

int DmUserExitCiBuilder::validate_nothrow()
{
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // 44 characters pass and 45 give 3775742.
    return std::strlen(GetDpmudEnvVarName()) > kUserExitLongest ? 3775742 : 0;
}

} // namespace VORN::CamBuilder
