/*
 * Carries the reverse-racetrack flag between this item and the surface-area data of the drive's
 * operation. InitCreate ties the item to the drive and loads the flag, and CommitToImpl writes it
 * back. Both directions look the data up afresh through GetDpmsaObject, so a change of drive code
 * takes effect at the next call.
 */
#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"
#include "contouring/CamBuilder_ISurfBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "trevalt/dpmsa.hpp"

namespace VORN::CamBuilder {

void DmSurfSelectCutDirCiBuilder::InitCreate(JAX_BASE_BUILDER* drive)
{
    auto* surf = dynamic_cast<ISurfBuilder*>(drive);
    if (!surf)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002,
                    "DmSurfSelectCutDirCiBuilder class received no InterfaceBuilder object.");
    // The drive reference and the PARAM must be in place before UpdateData, because GetDpmsaObject
    // needs both.
    OM::SetReferencedObject(this, m_interfaceBuilderAttId, drive);
    CamCiBaseBuilder::InitCreate(surf->GetParamObj());
    UpdateData();
}

char* DmSurfSelectCutDirCiBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.DmSurfSelectCutDirCiBuilder");
}

JAX_BASE_BUILDER* DmSurfSelectCutDirCiBuilder::GetInterfaceBuilder() const { return m_interfaceBuilder.get(); }

DPMSA* DmSurfSelectCutDirCiBuilder::GetDpmsaObject()
{
    auto* surf = dynamic_cast<ISurfBuilder*>(GetInterfaceBuilder());
    if (!surf)
        return nullptr;
    const int code = surf->GetDmDriveMethod();
    PARAM* param = GetParamObject();
    // Code 35 with a SCOPR PARAM goes on; code 31 gives null, and then neither the flag nor the
    // data change.
    if ((code != 30 && code != 35) || !param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return nullptr;
    DPM* dpm = SCOPR_ask_dpm(param);
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId) ? static_cast<DPMSA*>(dpm) : nullptr;
}

void DmSurfSelectCutDirCiBuilder::UpdateData()
{
    if (DPMSA* dpm = GetDpmsaObject())
        SetReverseRacetrack(DPMSA_ask_reverse_racetrack(dpm));
}

void DmSurfSelectCutDirCiBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    if (DPMSA* dpm = GetDpmsaObject())
        DPMSA_set_reverse_racetrack(dpm, m_reverseRacetrack);
}

} // namespace VORN::CamBuilder
