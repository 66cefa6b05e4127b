/*
 * Loads and commits the lathe work plane type and the lathe WCS of an orientation group.
 * InitCreate turns a stored type of 2 into 0 or 1 by comparing the MCS with the current WCS, so
 * the member holds the resolved type. CommitImpl writes the base, then the WCS child, then the
 * type, and remounts the turning tools last, when the PARAM holds the new values.
 */
#include "groups_tools/CamBuilder_TurnOrientGeomBuilder.hpp"
#include "corvane/ncmct.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_TurnOrientWcs.hpp"
#include "lurrin/csys.hpp"
#include "quorra/mcs.hpp"
#include "vetrix/kim.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kTurnOrientMcs = 59;
constexpr int kTurnOrientWorkPlane = 63;
constexpr int kTurnOrientWorkPlaneType = 64;
constexpr int kTurnOrientComputedType = 2;

// 1 when the Z axes of the MCS and the WCS are not parallel, else 0.
int ComputedWorkPlaneType(tag_t mcs)
{
    double mcsMatrix[9];
    double mcsOrigin[3];
    CSYS_ask_csys_info(&mcs, mcsMatrix, mcsOrigin);
    double wcsMatrix[9];
    WCS_ask_matrix(wcsMatrix);
    // The Z axis is the third row of the matrix, elements 6 to 8.
    const double* z1 = mcsMatrix + 6;
    const double* z2 = wcsMatrix + 6;
    const double cross[3] = {z1[1] * z2[2] - z1[2] * z2[1], z1[2] * z2[0] - z1[0] * z2[2],
                             z1[0] * z2[1] - z1[1] * z2[0]};
    const double tolerance = EQ_ask_length_tolerance();
    // For unit axes the squared length of the cross product is the squared sine of the angle
    // between them, so no root is needed. Axes that point in opposite directions also give 0; axes
    // at 90 degrees give 1 and so type 1.
    return cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2] > tolerance * tolerance ? 1 : 0;
}
} // namespace

char* TurnOrientGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.TurnOrientGeomBuilder"); }

void TurnOrientGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "TurnOrientGeomBuilder class received no PARAM object.");
    OrientGeomBuilder::InitCreate(param);
    // With a status of 2 the item is not read and the member keeps the value it had.
    if (param->ask_status(kTurnOrientWorkPlaneType) != 2) {
        int type = param->ask_int(kTurnOrientWorkPlaneType);
        if (type == kTurnOrientComputedType)
            type = ComputedWorkPlaneType(param->ask_tag(kTurnOrientMcs));
        SetLatheWorkPlaneType(static_cast<JA_TURN_ORIENT_GEOM_BUILDER_lathe_work_plane_types>(type));
    }
    // A WCS item that is already there survives a second InitCreate.
    if (!GetTurnOrientWcs())
        OM::SetReferencedObject(this, m_turnOrientWcsAttId, TurnOrientWcsFactory::Create(param));
}

TurnOrientWcs* TurnOrientGeomBuilder::GetTurnOrientWcs() const { return m_turnOrientWcs.get(); }
void TurnOrientGeomBuilder::SetTurnOrientWcs(TurnOrientWcs* wcs) { ReplaceOwned(m_turnOrientWcsAttId, wcs); }

bool TurnOrientGeomBuilder::ComputeWcsToMcsMapping(MTX3_s* matrix, Math::Point3* origin) const
{
    const TurnOrientWcs* wcs = GetTurnOrientWcs();
    if (GetMcs() == NULL_TAG || !wcs)
        return false;
    return MCS_compute_wcs_orientation_and_origin(GetMcs(), m_latheWorkPlaneType, wcs->GetXcMapping(),
                                                  wcs->GetYcMapping(), wcs->GetWcsOffset(), matrix, origin);
}

tag_t TurnOrientGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = OrientGeomBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    CommitIfAny(GetTurnOrientWcs(), CanSkipValidationOnCommit());
    // A stored 2 that InitCreate resolved to 1 differs here, so a commit without edits still
    // replaces it: the item goes 2, -1, 1.
    if (param->ask_int(kTurnOrientWorkPlaneType) != m_latheWorkPlaneType) {
        // Through -1, so that the core sees the type change whatever it held.
        param->set_int(kTurnOrientWorkPlaneType, -1);
        param->set_int(kTurnOrientWorkPlaneType, m_latheWorkPlaneType);
        // The local work plane belongs to the old type, so it is dropped only when the type
        // changes.
        param->remove_local_value(kTurnOrientWorkPlane);
    }
    // Other PARAM classes skip the remount.
    if (OM::IsSubClass(param->GetClassId(), TURN_orient::ClassId))
        SIM_KIM_remount_parametric_turning_tools(NCMCT_ask_initial_kim_of_setup(), param);
    return tag;
}

} // namespace VORN::CamBuilder
