/*
 * Moves four tolerances and their toggles between PARAM items 7052 to 7059 and the builder.
 * Creation loads them from the target or, without one, from the operation's live tolerance
 * builder. Validation looks at a value only while its toggle is on, and the commit writes all
 * eight items. A value and its toggle are four numbers apart: 7052 goes with 7056, 7055 with 7059.
 */
#include "motion/CamBuilder_ProbeToleranceParametersBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_ProbeParametersCommon.hpp"

namespace VORN::CamBuilder {

namespace {

// A tolerance that counts as below zero; NaN too. Strictly below: unlike the other groups' distances, a tolerance
// has no margin of 1e-10.
bool ProbeToleranceNegative(bool on, double value) { return on && !(value >= 0); }

} // namespace

void ProbeToleranceParametersBuilder::InitCreate(PARAM* target, PARAM* operation)
{
    probe::BindGroup(*this, target);
    if (target) {
        bool isMoveData = false;
        PARAM* source = probe::ReadSource(target, false, &isMoveData);
        // With no source the fields keep their values, and the operation is not asked instead.
        if (!source)
            return;
        // Only a stored 1 turns a toggle on. A stored 2 loads as off, and the next commit writes
        // it back as 0.
        SetOutputTolerance(source->ask_int(7056) == 1);
        SetTolerance(source->ask_real(7052));
        SetOutputCylTolerance(source->ask_int(7057) == 1);
        SetCylTolerance(source->ask_real(7053));
        SetOutputUpperTolerance(source->ask_int(7058) == 1);
        SetUpperTolerance(source->ask_real(7054));
        SetOutputNullBandTolerance(source->ask_int(7059) == 1);
        SetNullBandTolerance(source->ask_real(7055));
        return;
    }
    ProbeParamsBuilder* holder = probe::OperationHolder(operation);
    if (ProbeToleranceParametersBuilder* from = holder ? holder->GetProbeToleranceParametersBuilder() : nullptr) {
        // Reads the live builder's fields, not the operation's stored items, so values set there
        // but not yet committed reach the new move.
        SetOutputTolerance(from->m_outputTolerance);
        SetTolerance(from->m_tolerance);
        SetOutputCylTolerance(from->m_outputCylTolerance);
        SetCylTolerance(from->m_cylTolerance);
        SetOutputUpperTolerance(from->m_outputUpperTolerance);
        SetUpperTolerance(from->m_upperTolerance);
        SetOutputNullBandTolerance(from->m_outputNullBandTolerance);
        SetNullBandTolerance(from->m_nullBandTolerance);
    }
}

char* ProbeToleranceParametersBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeToleranceParametersBuilder");
}

PARAM* ProbeToleranceParametersBuilder::GetParamObject() const { return m_paramObject.get(); }

void ProbeToleranceParametersBuilder::SetParamObject(PARAM* param)
{
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
}

int ProbeToleranceParametersBuilder::validate_nothrow()
{
    // The first failure wins. With the null band and the upper tolerance both on at -0.1 the
    // result is 3775916; with both toggles off the same values pass.
    if (ProbeToleranceNegative(m_outputTolerance, m_tolerance))
        return 3775914;
    if (ProbeToleranceNegative(m_outputCylTolerance, m_cylTolerance))
        return 3775915;
    if (ProbeToleranceNegative(m_outputNullBandTolerance, m_nullBandTolerance))
        return 3775916;
    if (ProbeToleranceNegative(m_outputUpperTolerance, m_upperTolerance))
        return 3775917;
    return CamBaseBuilder::validate_nothrow();
}

void ProbeToleranceParametersBuilder::CommitToImpl()
{
    bool twice = false;
    PARAM* target = probe::BeginCommit(*this, &twice);
    if (!target)
        return;
    // Each value is written even while its toggle is off, so a switched-off tolerance keeps its
    // number for the next load, a negative one included.
    probe::WriteInt(target, twice, 7056, m_outputTolerance ? 1 : 0);
    probe::WriteReal(target, twice, 7052, m_tolerance);
    probe::WriteInt(target, twice, 7057, m_outputCylTolerance ? 1 : 0);
    probe::WriteReal(target, twice, 7053, m_cylTolerance);
    probe::WriteInt(target, twice, 7058, m_outputUpperTolerance ? 1 : 0);
    probe::WriteReal(target, twice, 7054, m_upperTolerance);
    probe::WriteInt(target, twice, 7059, m_outputNullBandTolerance ? 1 : 0);
    probe::WriteReal(target, twice, 7055, m_nullBandTolerance);
}

} // namespace VORN::CamBuilder
