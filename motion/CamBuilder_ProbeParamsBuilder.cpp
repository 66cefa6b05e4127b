/*
 * Keeps four probe parameter groups over one operation and handles them as a unit. InitCreate
 * makes each group with the operation as its target; validation and commit then visit them in one
 * order: control, protected, stock, tolerance. A protected group made without a target finds this
 * holder through probe::OperationHolder and copies its values from the group kept here.
 */
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeProtectedParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"

namespace VORN::CamBuilder {

void ProbeParamsBuilder::InitCreate(PARAM* operation)
{
    // Tested first because the part lookup and the stored reference below both use the operation.
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ProbeParamsBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(operation));
    OM::SetReferencedObject(this, m_paramObjectAttId, operation);
    SetSkipValidationOnCommit(false);
    // Each group over the operation reads the operation's own items.
    if (!m_probeControlParametersBuilder)
        OM::SetReferencedObject(this, m_probeControlParametersBuilderAttId,
                                ProbeControlParametersBuilderFactory::Create(operation, nullptr));
    // A group already stored is kept. The null second argument fits a group that has a target: the
    // protected group looks at its operation argument only when the target is null.
    if (!m_probeProtectedParametersBuilder)
        OM::SetReferencedObject(this, m_probeProtectedParametersBuilderAttId,
                                ProbeProtectedParametersBuilderFactory::Create(operation, nullptr));
    if (!m_probeStockParametersBuilder)
        OM::SetReferencedObject(this, m_probeStockParametersBuilderAttId,
                                ProbeStockParametersBuilderFactory::Create(operation, nullptr));
    if (!m_probeToleranceParametersBuilder)
        OM::SetReferencedObject(this, m_probeToleranceParametersBuilderAttId,
                                ProbeToleranceParametersBuilderFactory::Create(operation, nullptr));
}

char* ProbeParamsBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeParamsBuilder"); }

int ProbeParamsBuilder::validate_nothrow()
{
    // The first code that is not 0 ends the check, so with faults in two groups only the earlier
    // one is reported.
    if (int code = ValidateIfAny(GetProbeControlParametersBuilder()))
        return code;
    if (int code = ValidateIfAny(GetProbeProtectedParametersBuilder()))
        return code;
    if (int code = ValidateIfAny(GetProbeStockParametersBuilder()))
        return code;
    return ValidateIfAny(GetProbeToleranceParametersBuilder());
}

void ProbeParamsBuilder::CommitToImpl()
{
    // All four groups are checked before the first one writes, so a bad tolerance value stops the
    // commit while the control items are still untouched. Skipping here does not silence the
    // groups: each still follows its own skip flag in its own commit.
    if (!CanSkipValidationOnCommit())
        validate();
    CommitIfAny(GetProbeControlParametersBuilder());
    CommitIfAny(GetProbeProtectedParametersBuilder());
    CommitIfAny(GetProbeStockParametersBuilder());
    CommitIfAny(GetProbeToleranceParametersBuilder());
}

PARAM* ProbeParamsBuilder::GetParamObject() const { return m_paramObject.get(); }

ProbeControlParametersBuilder* ProbeParamsBuilder::GetProbeControlParametersBuilder() const
{
    return m_probeControlParametersBuilder.get();
}

ProbeProtectedParametersBuilder* ProbeParamsBuilder::GetProbeProtectedParametersBuilder() const
{
    // The holder keeps ownership; callers get a plain pointer, null when no group is stored.
    return m_probeProtectedParametersBuilder.get();
}

ProbeStockParametersBuilder* ProbeParamsBuilder::GetProbeStockParametersBuilder() const
{
    return m_probeStockParametersBuilder.get();
}

ProbeToleranceParametersBuilder* ProbeParamsBuilder::GetProbeToleranceParametersBuilder() const
{
    return m_probeToleranceParametersBuilder.get();
}

} // namespace VORN::CamBuilder
