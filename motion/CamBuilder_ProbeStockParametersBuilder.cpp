/*
 * Carries one real, item 501, between a PARAM and the builder's stock allowance. Creation fills it
 * from the target or, without a target, from the operation's own stock builder. The commit writes
 * it back to the PARAM that BeginCommit yields and writes nothing when that is null.
 */
#include "motion/CamBuilder_ProbeStockParametersBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_ProbeParametersCommon.hpp"

namespace VORN::CamBuilder {

void ProbeStockParametersBuilder::InitCreate(PARAM* target, PARAM* operation)
{
    probe::BindGroup(*this, target);
    if (target) {
        bool isMoveData = false;
        if (PARAM* source = probe::ReadSource(target, false, &isMoveData))
            SetStockAllowance(source->ask_real(501));
        // A target with no readable source leaves the allowance as it was; the operation is not
        // asked as a fallback.
        return;
    }
    ProbeParamsBuilder* holder = probe::OperationHolder(operation);
    if (ProbeStockParametersBuilder* from = holder ? holder->GetProbeStockParametersBuilder() : nullptr)
        SetStockAllowance(from->m_stockAllowance);
}

char* ProbeStockParametersBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ProbeStockParametersBuilder"); }

PARAM* ProbeStockParametersBuilder::GetParamObject() const { return m_paramObject.get(); }

void ProbeStockParametersBuilder::SetParamObject(PARAM* param)
{
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
}

void ProbeStockParametersBuilder::CommitToImpl()
{
    bool twice = false;
    if (PARAM* target = probe::BeginCommit(*this, &twice))
        probe::WriteReal(target, twice, 501, m_stockAllowance);
}

} // namespace VORN::CamBuilder
