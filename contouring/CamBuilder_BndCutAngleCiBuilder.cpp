/*
 * Wraps a cut angle that belongs to the boundary drive, so the dialog can reach it through
 * GetCutAngleBuilder; no parameter item is read or written here.
 */
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"

namespace VORN::CamBuilder {

void BndCutAngleCiBuilder::InitCreate(PARAM* param, MillingCutAngle* cutAngle)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndCutAngleCiBuilder class received no PARAM object.");
    if (!cutAngle)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndCutAngleCiBuilder class received no CutAngle object.");
    // The reference is a plain Ref, not an OwnedRef, because the drive keeps ownership.
    OM::SetReferencedObject(this, m_cutAngleBuilderAttId, cutAngle);
    CamCiBaseBuilder::InitCreate(param);
}

char* BndCutAngleCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.BndCutAngleCiBuilder"); }

MillingCutAngle* BndCutAngleCiBuilder::GetCutAngleBuilder() const { return m_cutAngleBuilder.get(); }

} // namespace VORN::CamBuilder
