/*
 * Decides which PARAM a probe parameter group reads and writes. For a manual move that is its
 * data, otherwise the object itself, and the isMoveData flag set on the way tells WriteInt and
 * WriteReal whether to write twice. OperationHolder and OperationAdjustRegister instead go from an
 * operation to the live builder registered on its data.
 */
#include "motion/CamBuilder_ProbeParametersCommon.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/gmc_op.hpp"
#include "corvane/manual_move.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_ToolChangeCiBuilder.hpp"
#include "kelmora/part.hpp"
#include "motion/CamBuilder_GmcOpBuilder.hpp"

namespace VORN::CamBuilder::probe {

namespace {

GmcOpBuilder* ProbeCommonOperationBuilder(PARAM* operation)
{
    // A null operation also fails this cast, so callers need no null test of their own.
    auto* gmc = dynamic_cast<Cam::GmcOp*>(operation);
    return gmc ? dynamic_cast<GmcOpBuilder*>(Cam::GmcOpData::GetBuilder(gmc->GetGmcOpData())) : nullptr;
}

} // namespace

PART_part* PartFor(PARAM* target) { return OwningPart(target); }

PARAM* ReadSource(PARAM* target, bool moveWithoutData, bool* isMoveData)
{
    *isMoveData = false;
    if (!target)
        return nullptr;
    if (auto* move = dynamic_cast<Cam::ManualMove*>(target)) {
        if (PARAM* data = move->GetManualMoveData()) {
            *isMoveData = true;
            return data;
        }
        return moveWithoutData ? target : nullptr;
    }
    return target;
}

PARAM* WriteTarget(PARAM* param, bool* isMoveData)
{
    *isMoveData = false;
    // A null param fails the cast and is returned as null below, which a group's commit takes as
    // nothing to write.
    if (auto* move = dynamic_cast<Cam::ManualMove*>(param)) {
        PARAM* data = move->GetManualMoveData();
        *isMoveData = data != nullptr;
        return data;
    }
    return param;
}

// Written as a negated comparison so that NaN counts as below zero. A value of -1e-11 passes,
// -1e-9 does not.
bool BelowZero(double value) { return !(value >= -1e-10); }

void WriteInt(PARAM* target, bool isMoveData, int item, int value)
{
    // Plus one wraps at the largest int, as the host's own arithmetic does, rather than overflow.
    if (isMoveData)
        target->set_int(item, static_cast<int>(static_cast<unsigned>(value) + 1u));
    // Comes last so that the true value stays: on move data a 1 is written as 2, then 1.
    target->set_int(item, value);
}

void WriteReal(PARAM* target, bool isMoveData, int item, double value)
{
    if (isMoveData)
        target->set_real(item, value + 1.0);
    target->set_real(item, value);
}

ProbeParamsBuilder* OperationHolder(PARAM* operation)
{
    GmcOpBuilder* builder = ProbeCommonOperationBuilder(operation);
    return builder ? builder->GetProbeParamsBuilder() : nullptr;
}

int OperationAdjustRegister(PARAM* operation)
{
    GmcOpBuilder* builder = ProbeCommonOperationBuilder(operation);
    ToolChangeCiBuilder* toolChange = builder ? builder->GetToolChangeBuilder() : nullptr;
    return ValueOf(toolChange ? toolChange->GetToolAdjustRegBuilder() : nullptr);
}

} // namespace VORN::CamBuilder::probe
