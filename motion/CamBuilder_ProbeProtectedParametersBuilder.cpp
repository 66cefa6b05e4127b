/*
 * Holds two distances and three flags between the moment they are read and the commit that writes
 * them back. InitCreate fills them from the target's items or, without a target, from the
 * operation's live group or fixed defaults. CommitToImpl writes the same five items to whatever
 * PARAM is bound by then, which may be a move made after the group.
 */
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_ProbeParametersCommon.hpp"

namespace VORN::CamBuilder {

namespace {

// Only 1 gives 1; values such as 2 or -1 become 0.
template <class Flag>
Flag ProbeProtectedFlag(int value)
{
    return static_cast<Flag>(value == 1 ? 1 : 0);
}

} // namespace

void ProbeProtectedParametersBuilder::InitCreate(PARAM* target, PARAM* operation)
{
    using App = JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types;
    using Dep = JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types;
    using Collision = JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types;
    probe::BindGroup(*this, target);
    if (target) {
        bool isMoveData = false;
        // With false, a manual move without data gives null. The group then stays bound with its
        // fields untouched, and neither the operation nor the defaults below are tried.
        PARAM* source = probe::ReadSource(target, false, &isMoveData);
        if (!source)
            return;
        SetStandoffDistance(source->ask_real(7051));
        SetClearanceDistance(source->ask_real(374));
        m_approachFlag = ProbeProtectedFlag<App>(source->ask_int(7061));
        m_returnFlag = ProbeProtectedFlag<Dep>(source->ask_int(7062));
        // Unlike the two flags above, anything but 0 counts as set: a stored 2 gives 1 here but 0
        // for approach or return.
        m_collisionFlag = static_cast<Collision>(source->ask_int(7060) != 0 ? 1 : 0);
        return;
    }
    // Reached only with a null target. The values come from the live group's fields, not from the
    // operation's items, so edits not yet committed there carry over.
    ProbeParamsBuilder* holder = probe::OperationHolder(operation);
    if (ProbeProtectedParametersBuilder* from = holder ? holder->GetProbeProtectedParametersBuilder() : nullptr) {
        SetStandoffDistance(from->m_standoffDistance);
        SetClearanceDistance(from->m_clearanceDistance);
        m_approachFlag = from->m_approachFlag;
        m_returnFlag = from->m_returnFlag;
        m_collisionFlag = from->m_collisionFlag;
        return;
    }
    // Without a holder, approach and return start at 1 and collision at 0; the distances are not
    // set here.
    m_approachFlag = static_cast<App>(1);
    m_returnFlag = static_cast<Dep>(1);
    m_collisionFlag = {};
}

char* ProbeProtectedParametersBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeProtectedParametersBuilder");
}

PARAM* ProbeProtectedParametersBuilder::GetParamObject() const { return m_paramObject.get(); }

void ProbeProtectedParametersBuilder::SetParamObject(PARAM* param)
{
    // Only the binding changes; the fields are not read again. Values entered before the move
    // existed are therefore the ones committed to it.
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
}

JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types ProbeProtectedParametersBuilder::GetCollisionFlag()
{
    return ProbeProtectedFlag<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types>(m_collisionFlag);
}

void ProbeProtectedParametersBuilder::SetCollisionFlag(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_collision_flag_types flag)
{
    // Any other value is dropped without an error and the earlier flag stays.
    if (flag == 0 || flag == 1)
        m_collisionFlag = flag;
}

JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types ProbeProtectedParametersBuilder::GetApproachFlag()
{
    return ProbeProtectedFlag<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types>(m_approachFlag);
}

void ProbeProtectedParametersBuilder::SetApproachFlag(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_app_method_types flag)
{
    if (flag == 0 || flag == 1)
        m_approachFlag = flag;
}

JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types ProbeProtectedParametersBuilder::GetReturnFlag()
{
    return ProbeProtectedFlag<JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types>(m_returnFlag);
}

void ProbeProtectedParametersBuilder::SetReturnFlag(JA_CAM_PROBE_PROTECTED_PARAMETERS_BUILDER_dep_method_types flag)
{
    if (flag == 0 || flag == 1)
        m_returnFlag = flag;
}

int ProbeProtectedParametersBuilder::validate_nothrow()
{
    // The standoff is tested first, so when both distances are negative the answer is 3775923.
    if (probe::BelowZero(m_standoffDistance))
        return 3775923;
    if (probe::BelowZero(m_clearanceDistance))
        return 3775926;
    return CamBaseBuilder::validate_nothrow();
}

void ProbeProtectedParametersBuilder::CommitToImpl()
{
    bool twice = false;
    // Validation, unless skipped, happens inside this call, before the first write.
    PARAM* target = probe::BeginCommit(*this, &twice);
    // An unbound group or a move without data ends here quietly, with nothing written.
    if (!target)
        return;
    // A standoff of 5 reaches move data as 6, then 5; an operation gets just the 5.
    probe::WriteReal(target, twice, 7051, m_standoffDistance);
    probe::WriteReal(target, twice, 374, m_clearanceDistance);
    probe::WriteInt(target, twice, 7061, m_approachFlag);
    probe::WriteInt(target, twice, 7062, m_returnFlag);
    probe::WriteInt(target, twice, 7060, m_collisionFlag);
}

} // namespace VORN::CamBuilder
