/*
 * Loads, checks and writes the output and adjustment settings of a probe cycle. InitCreate fills
 * the members from one of three sources: the target's items, the probe group of the operation's
 * holder, or plain defaults. Each value has its own on/off toggle, and validation looks at a value
 * only while its toggle is on. CommitToImpl writes toggles and values alike through the probe
 * helpers, under the item numbers that InitCreate reads from move data.
 */
#include "motion/CamBuilder_ProbeControlParametersBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "motion/CamBuilder_ProbeParamsBuilder.hpp"
#include "motion/CamBuilder_ProbeParametersCommon.hpp"

namespace VORN::CamBuilder {

namespace {

bool ProbeControlInRange(int value, int last) { return value >= 0 && value <= last; }

} // namespace

void ProbeControlParametersBuilder::InitCreate(PARAM* target, PARAM* operation)
{
    // The binding is made even for a null target, before a source is chosen.
    probe::BindGroup(*this, target);
    if (target) {
        bool isMoveData = false;
        PARAM* source = probe::ReadSource(target, true, &isMoveData);
        const int print = source->ask_int(7063);
        // Only 1 and 2 are kept, so a stored 3 or -1 opens as 0.
        m_print = static_cast<JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type>(print == 1 || print == 2 ? print : 0);
        SetOutputWorkOffset(source->ask_int(7082) == 1);
        SetWorkOffset(source->ask_int(7050));
        SetOutputToolOffset(source->ask_int(7048) == 1);
        // Move data holds the tool offset in 7043, while any other source is asked for 1040.
        SetToolOffset(source->ask_int(isMoveData ? 7043 : 1040));
        SetOutputPercentFeedback(source->ask_int(7066) == 1);
        SetPercentFeedback(source->ask_real(7065));
        SetOutputOvertravel(source->ask_int(7068) == 1);
        SetOvertravel(source->ask_real(7067));
        SetOutputExperience(source->ask_int(7070) == 1);
        SetExperience(source->ask_int(7069));
        const int adjustment = source->ask_int(7064);
        m_adjustment = static_cast<JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types>(
            ProbeControlInRange(adjustment, 3) ? adjustment : 0);
        return;
    }
    // Without a target the settings come from the operation's holder, and a missing holder or
    // group falls through to the defaults below.
    ProbeParamsBuilder* holder = probe::OperationHolder(operation);
    if (ProbeControlParametersBuilder* from = holder ? holder->GetProbeControlParametersBuilder() : nullptr) {
        m_print = from->m_print;
        SetOutputWorkOffset(from->m_outputWorkOffset);
        SetWorkOffset(from->m_workOffset);
        SetOutputToolOffset(from->m_outputToolOffset);
        // Unlike the other values, the tool offset comes from the operation's adjust register and
        // not from the group being copied.
        SetToolOffset(probe::OperationAdjustRegister(operation));
        SetOutputPercentFeedback(from->m_outputPercentFeedback);
        SetPercentFeedback(from->m_percentFeedback);
        SetOutputOvertravel(from->m_outputOvertravel);
        SetOvertravel(from->m_overtravel);
        SetOutputExperience(from->m_outputExperience);
        SetExperience(from->m_experience);
        m_adjustment = from->m_adjustment;
        return;
    }
    // With neither a target nor an operation group, print and adjustment start at 0 and feedback
    // at 100 percent.
    m_print = {};
    m_adjustment = {};
    SetPercentFeedback(100);
}

char* ProbeControlParametersBuilder::ask_journal_class_name()
{
    return SM_string_copy("CAM.ProbeControlParametersBuilder");
}

PARAM* ProbeControlParametersBuilder::GetParamObject() const { return m_paramObject.get(); }

void ProbeControlParametersBuilder::SetParamObject(PARAM* param)
{
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
}

JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type ProbeControlParametersBuilder::GetPrint()
{
    // Checked again on reading because InitCreate copies m_print from another builder without a
    // range check.
    return ProbeControlInRange(m_print, 2) ? m_print : JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type{};
}

void ProbeControlParametersBuilder::SetPrint(JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_print_type print)
{
    if (ProbeControlInRange(print, 2))
        m_print = print;
}

JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types ProbeControlParametersBuilder::GetAdjustment()
{
    return ProbeControlInRange(m_adjustment, 3) ? m_adjustment
                                                : JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types{};
}

void ProbeControlParametersBuilder::SetAdjustment(JA_CAM_PROBE_CONTROL_PARAMETERS_BUILDER_adjustment_types adjustment)
{
    if (ProbeControlInRange(adjustment, 3))
        m_adjustment = adjustment;
}

int ProbeControlParametersBuilder::validate_nothrow()
{
    // Offsets 0 to 99 pass, and 1000 is accepted as a single extra value: 99 and 1000 are valid,
    // 100 and 999 are not.
    if (m_outputWorkOffset && (m_workOffset < 0 || m_workOffset > 99) && m_workOffset != 1000)
        return 3775918;
    if (m_outputToolOffset && m_toolOffset < 0)
        return 3775919;
    if (m_outputExperience && m_experience < 0)
        return 3775920;
    // NaN fails as out of range.
    if (m_outputPercentFeedback && (probe::BelowZero(m_percentFeedback) || !(m_percentFeedback <= 100.0000000001)))
        return 3775921;
    if (m_outputOvertravel && probe::BelowZero(m_overtravel))
        return 3775922;
    return CamBaseBuilder::validate_nothrow();
}

void ProbeControlParametersBuilder::CommitToImpl()
{
    bool twice = false;
    PARAM* target = probe::BeginCommit(*this, &twice);
    // Without a target from BeginCommit nothing is written and no error is returned from here.
    if (!target)
        return;
    probe::WriteInt(target, twice, 7063, m_print);
    // Toggles are stored as 1 or 0 because InitCreate takes only 1 as on. The values are written
    // even when their toggle is off, so a disabled setting keeps its number for the next opening.
    probe::WriteInt(target, twice, 7082, m_outputWorkOffset ? 1 : 0);
    probe::WriteInt(target, twice, 7050, m_workOffset);
    probe::WriteInt(target, twice, 7048, m_outputToolOffset ? 1 : 0);
    probe::WriteInt(target, twice, 7043, m_toolOffset);
    probe::WriteInt(target, twice, 7066, m_outputPercentFeedback ? 1 : 0);
    probe::WriteReal(target, twice, 7065, m_percentFeedback);
    probe::WriteInt(target, twice, 7068, m_outputOvertravel ? 1 : 0);
    probe::WriteReal(target, twice, 7067, m_overtravel);
    probe::WriteInt(target, twice, 7070, m_outputExperience ? 1 : 0);
    probe::WriteInt(target, twice, 7069, m_experience);
    probe::WriteInt(target, twice, 7064, m_adjustment);
}

} // namespace VORN::CamBuilder
