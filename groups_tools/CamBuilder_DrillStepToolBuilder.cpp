/*
 * Loads, checks, commits and destroys a step drill, which adds a shoulder distance and a list of
 * steps to the drill. Validation goes from the drill to the kind check, the steps and the tip, and
 * stops at the first failure. The step list can be replaced during the builder's life; each
 * replaced list is remembered by tag and destroyed along with the builder.
 */
#include "groups_tools/CamBuilder_DrillStepToolBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "groups_tools/CamBuilder_StepParamsBuilder.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

// Helpers of this file, named apart from those of the files built with it.
namespace step_drill {
constexpr int kShoulderDistance = 1195;
constexpr int kCutcomRegister = 1041;
} // namespace step_drill

char* DrillStepToolBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DrillStepToolBuilder"); }

void DrillStepToolBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "DrillStepToolBuilder class received no PARAM object.");
    DrillToolBuilder::InitCreate(param);
    ReadDoubleBuilder(m_tlShoulderDistBuilderAttId, GetTlShoulderDistBuilder(), param, step_drill::kShoulderDistance);
    // The list knows its drill as an object of the object manager.
    SetStepParamsBuilder(StepParamsBuilderFactory::Create(param, static_cast<OM::Object*>(this)));
}

// Notes the tag of the held list before the reference changes, as it could not be found
// afterwards. Each tag is kept once: setting A, B, A and B in turn leaves A and B in
// m_retiredSteps, although B is also the current list.
void DrillStepToolBuilder::SetStepParamsBuilder(StepParamsBuilder* steps)
{
    const tag_t held = m_stepParamsBuilder.tag();
    if (held != NULL_TAG && std::find(m_retiredSteps.begin(), m_retiredSteps.end(), held) == m_retiredSteps.end())
        m_retiredSteps.push_back(held);
    OM::SetReferencedObject(this, m_stepParamsBuilderAttId, steps);
}

tag_t DrillStepToolBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    // Both the shoulder distance and the steps wait for this commit; if no PARAM is there
    // afterwards, neither is written.
    const tag_t tag = DrillToolBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return tag;
    CommitIfAny(GetTlShoulderDistBuilder());
    CommitIfAny(GetStepParamsBuilder(), CanSkipValidationOnCommit());
    return param->ask_object_tag();
}

int DrillStepToolBuilder::validate_nothrow()
{
    if (int code = DrillToolBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    // Positive results are offset into an error code, so 12 becomes 3776012; zero and negative
    // results let validation go on.
    if (int result = ToolValidation(); result > 0)
        return 3776000 + result;
    // The list's positive codes go back without an offset, and a builder without a list skips this
    // step.
    if (StepParamsBuilder* steps = GetStepParamsBuilder())
        if (int code = steps->validate_nothrow(); code > 0)
            return code;
    const int tip = CutterValidateTip();
    return tip > 0 ? 3776000 + tip : 0;
}

int DrillStepToolBuilder::ToolValidation() { return CheckKind(CheckedKind::StepDrill, KindValuesOf()); }

// Answers 1 when the PARAM is not a CUTTER, which validate_nothrow turns into 3776001. Only the
// integer record reaches CheckTip.
int DrillStepToolBuilder::CutterValidateTip()
{
    if (!dynamic_cast<CUTTER*>(GetParamObject()))
        return 1;
    CutterRecords records;
    CutterAskToolData(records.ints, records.reals);
    return CheckTip(records.ints);
}

// Later writes win: the CUTTER's stored records, then the common entries, then the flute count in
// entry 7, which is 0 without a flutes builder.
void DrillStepToolBuilder::CutterAskToolData(int* const intRecord, double* const realRecord)
{
    const CutterRecords records = CutterRecordsOf(dynamic_cast<CUTTER*>(GetParamObject()));
    for (int k = 0; k < CutterRecords::kSize; ++k) {
        intRecord[k] = records.ints[k];
        realRecord[k] = records.reals[k];
    }
    CutterAskCommonMillData(intRecord, realRecord);
    intRecord[7] = GetTLNumFlutesBuilder() ? GetTLNumFlutesBuilder()->GetValue() : 0;
}

void DrillStepToolBuilder::CutterAskCommonMillData(int* const intRecord, double* const realRecord)
{
    DrillToolBuilder::GetCommonToolDate(intRecord, realRecord);
    const PARAM* param = GetParamObject();
    // Entry 3 is replaced only when the PARAM holds a value for it; otherwise it keeps what the
    // steps before left there. This must stay after GetCommonToolDate, which receives the same
    // record.
    if (param && param->has_value(step_drill::kCutcomRegister))
        intRecord[3] = param->ask_int(step_drill::kCutcomRegister);
}

// Destroys the step lists that were replaced earlier. They are looked up by tag at this moment,
// and a tag that does not lead to a StepParamsBuilder is passed over.
void DrillStepToolBuilder::implement_destroy()
{
    // A list an undo put back in its slot goes here too; the destruction takes each once. The list of tags is kept,
    // for an undo that brings this builder back.
    for (tag_t retired : m_retiredSteps)
        if (auto* steps = dynamic_cast<StepParamsBuilder*>(TAG_ask_pointer_of_tag(retired)))
            steps->cascade_destroy();
}

// The replaced lists go before the base's cascade, while this builder's own part is still to be
// taken down.
void DrillStepToolBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        implement_destroy();
        DrillToolBuilder::cascade_destroy();
    });
}

InheritableDoubleBuilder* DrillStepToolBuilder::GetTlShoulderDistBuilder() const
{
    return m_tlShoulderDistBuilder.get();
}
StepParamsBuilder* DrillStepToolBuilder::GetStepParamsBuilder() const { return m_stepParamsBuilder.get(); }

} // namespace VORN::CamBuilder
