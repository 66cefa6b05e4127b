/*
 * Carries a cut angle method, an angle and a zig direction between a PARAM and this builder's
 * fields. InitCreate and UpdateData load the fields through ReadItems, and CommitToImpl writes
 * them back. Getters and setters touch the fields alone, so an edit reaches the PARAM at commit,
 * and an UpdateData before that overwrites it. An item whose status is not applicable is skipped
 * in both directions, leaving its field as it was.
 */
#include "contouring/CamBuilder_BndCutAngleCiBuilder.hpp"
#include "corvane/param.hpp"

namespace VORN::CamBuilder {

namespace {
// ReadItems and CommitToImpl share these item numbers, so each field is written back to the item
// it was read from.
enum BndCutAngleItem : int { kBndCutAngleZig = 261, kBndCutAngleType = 316, kBndCutAngleValue = 317 };
} // namespace

void BndCutAngleCiBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "BndCutAngleCiBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    ReadItems();
}

// Without a PARAM no item applies and the values stay.
void BndCutAngleCiBuilder::ReadItems()
{
    // May be null: the status test ahead of each use is what guards it, so don't use param outside
    // those tests.
    PARAM* param = GetParamObject();
    if (AskParamStatus(kBndCutAngleType) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_cutAngleMethod, param->ask_int(kBndCutAngleType));
    if (AskParamStatus(kBndCutAngleValue) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_cutAngle, param->ask_real(kBndCutAngleValue));
    if (AskParamStatus(kBndCutAngleZig) != PARAM_STATUS_NOT_APPLICABLE) {
        double zig[3];
        param->ask_vector(kBndCutAngleZig, zig);
        // Goes through the setter because that logs the object before the array elements change.
        SetCutZigDir(zig);
    }
}

void BndCutAngleCiBuilder::UpdateData()
{
    ReadItems();
    InitData();
}

void BndCutAngleCiBuilder::CommitToImpl()
{
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (AskParamStatus(kBndCutAngleType) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_int(kBndCutAngleType, m_cutAngleMethod);
    if (AskParamStatus(kBndCutAngleValue) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_real(kBndCutAngleValue, m_cutAngle);
    if (AskParamStatus(kBndCutAngleZig) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_vector(kBndCutAngleZig, m_cutZigDir);
}

// A failure in the base takes precedence. After that a missing PARAM gives 3775002, the code
// InitCreate raises for the same condition.
int BndCutAngleCiBuilder::validate_nothrow()
{
    if (const int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

// Reads any method other than 0 and 2 as automatic. The field itself is not normalised: a loaded 7
// shows as automatic, yet commits as 7 unless SetCutAngleType has stored 1 in its place.
JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types BndCutAngleCiBuilder::GetCutAngleType() const
{
    switch (m_cutAngleMethod) {
    case 0: return JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify;
    case 2: return JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge;
    default: return JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_automatic;
    }
}

void BndCutAngleCiBuilder::SetCutAngleType(JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types type)
{
    switch (type) {
    case JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_specify: merrow::glue::Store(this, m_cutAngleMethod, 0); break;
    case JA_BND_CUT_ANGLE_CI_BUILDER_cut_angle_types_longest_edge:
        merrow::glue::Store(this, m_cutAngleMethod, 2);
        break;
    default: merrow::glue::Store(this, m_cutAngleMethod, 1); break;
    }
}

void BndCutAngleCiBuilder::SetCutAngle(double angle) { merrow::glue::Store(this, m_cutAngle, angle); }

void BndCutAngleCiBuilder::GetCutZigDir(double direction[3]) const
{
    if (!direction)
        return;
    for (int i = 0; i < 3; ++i)
        direction[i] = m_cutZigDir[i];
}

void BndCutAngleCiBuilder::SetCutZigDir(const double direction[3])
{
    if (!direction)
        return;
    // The elements are assigned directly rather than through merrow::glue::Store, so the object is
    // logged here, unless its flag shows that this has already happened. Keep this ahead of the
    // loop, so that logging precedes the change.
    if (!(GetOmFlags() & OM::Object::FlagLogged))
        OM::OM__log(this);
    for (int i = 0; i < 3; ++i)
        m_cutZigDir[i] = direction[i];
}

char* BndCutAngleCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.BndCutAngleCiBuilder"); }

} // namespace VORN::CamBuilder
