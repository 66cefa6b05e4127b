/*
 * Loads a thread-turning operation from its PARAM, checks the edited values and writes them back.
 * InitCreate fills the lines, offsets, depth and angle, then CutParamsInit copies the starts,
 * pitch choices and chases into the ThreadCutParameters. The setters here change only the builder;
 * CommitImpl and CutParamsCommit carry the values to the PARAM. An item accessed directly is first
 * tested with Applies, and one that does not apply is neither read nor written. Replaced
 * non-cutting and angle builders wait in m_retired until cascade_destroy.
 */
#include "turning/CamBuilder_ThreadTurningBuilder.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "lurrin/csys.hpp"
#include "milling/CamBuilder_StepoverBuilder.hpp"
#include "turning/CamBuilder_NcmTurnThreadBuilder.hpp"
#include "turning/CamBuilder_PitchSetting.hpp"
#include "turning/CamBuilder_ThreadCutParameters.hpp"
#include "turning/CamBuilder_TurnThreadFinishPassesBuilder.hpp"
#include "turning/CamBuilder_TurningCutAngle.hpp"
#include "wendal/eq.hpp"

#include <cmath>
#include <numbers>

namespace VORN::CamBuilder {

namespace ThreadTurningBuilderLocal {
constexpr int kTtbStartOffset = 2568;
constexpr int kTtbEndOffset = 2569;
constexpr int kTtbCrestOffset = 2602;
constexpr int kTtbRootOffset = 2603;
constexpr int kTtbCrestLine = 3310;
constexpr int kTtbCrestDirection = 3311;
constexpr int kTtbEndLine = 3320;
constexpr int kTtbDepthOption = 3330;
constexpr int kTtbRootLine = 3331;
constexpr int kTtbTotalDepth = 3332;
constexpr int kTtbThreadAngle = 3333;
constexpr int kTtbNumStarts = 750;
constexpr int kTtbPitchVariance = 754;
constexpr int kTtbOutputUnit = 756;
constexpr int kTtbNumChases = 758;
constexpr int kTtbPitchOption = 3302;
// Degrees to radians: 90 becomes about 1.5708.
constexpr double kTtbToRadians = 0.01745329251994328;

// A tag the PARAM holds for an object deleted since reads as none.
tag_t TtbLive(tag_t tag) { return TAG_ask_pointer_of_tag(tag) ? tag : NULL_TAG; }

// The pitch builder of the option: the distance for 0 and 1, the thread count for 2, none otherwise.
InheritableDoubleBuilder* TtbPitchBuilder(const PitchSetting& pitch)
{
    // Compared as a number. An option outside 0 to 2 gives null, for which the pitch check passes
    // and no pitch value is committed.
    switch (static_cast<int>(pitch.GetPitchOption())) {
    case 0:
    case 1: return pitch.GetDistanceBuilder();
    case 2: return pitch.GetThreadBuilder();
    default: return nullptr;
    }
}
} // namespace ThreadTurningBuilderLocal

char* ThreadTurningBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ThreadTurningBuilder"); }

// Refreshes the builder when there is one, so that a pointer held by a caller survives ResetData,
// and creates it otherwise. Both existing and att must belong to the same member: the test uses
// the first, the store the second.
void ThreadTurningBuilder::BindOffset(InheritableDoubleBuilder* existing, const OM::AttributeId& att, PARAM* param,
                                      int item)
{
    if (existing)
        existing->UpdateData();
    else
        OM::SetReferencedObject(this, att, InheritableDoubleBuilderFactory::Create(param, item));
}

void ThreadTurningBuilder::InitCreate(PARAM* param)
{
    using namespace ThreadTurningBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ThreadTurningBuilder class received no PARAM object.");
    TurningOperationBuilder::InitCreate(param);
    // Must come before the setter below. Afterwards the getter returns the new builder, and the
    // old one could no longer be handed to m_retired.
    m_retired.Keep(GetNonCuttingBuilder());
    SetNonCuttingBuilder(NcmTurnThreadBuilderFactory::Create(param));
    // On a reset the same object stays, and CutParamsInit refills its plain values at the end.
    if (!GetCutParameters())
        SetCutParameters(ThreadCutParametersFactory::Create(param));

    // A deleted line is loaded as NULL_TAG, and a later commit writes that in place of the dead
    // tag.
    if (Applies(kTtbCrestLine))
        SetCrestLineTag(TtbLive(param->ask_tag(kTtbCrestLine)));
    if (Applies(kTtbCrestDirection))
        SetCrestLineDirection(param->ask_logical(kTtbCrestDirection));
    BindOffset(GetStartOffsetBuilder(), m_startOffsetBuilderAttId, param, kTtbStartOffset);
    BindOffset(GetEndOffsetBuilder(), m_endOffsetBuilderAttId, param, kTtbEndOffset);
    BindOffset(GetCrestOffsetBuilder(), m_crestOffsetBuilderAttId, param, kTtbCrestOffset);
    BindOffset(GetRootOffsetBuilder(), m_rootOffsetBuilderAttId, param, kTtbRootOffset);
    if (Applies(kTtbDepthOption))
        SetDepthOption(static_cast<JA_THREAD_TURNING_BUILDER_depth_option_types>(param->ask_int(kTtbDepthOption)));
    if (Applies(kTtbRootLine))
        SetRootLineTag(TtbLive(param->ask_tag(kTtbRootLine)));
    BindOffset(GetTotalDepthBuilder(), m_totalDepthBuilderAttId, param, kTtbTotalDepth);
    if (Applies(kTtbThreadAngle))
        m_retired.Replace(this, m_threadAngleBuilderAttId, TurningCutAngleFactory::Create(param));
    if (Applies(kTtbEndLine))
        SetEndLineTag(TtbLive(param->ask_tag(kTtbEndLine)));
    // Comes after the cut parameters are set above, because it fills their plain values.
    CutParamsInit();
}

void ThreadTurningBuilder::CutParamsInit()
{
    using namespace ThreadTurningBuilderLocal;
    OperationBuilder::CutParamsInit();
    ThreadCutParameters* cut = ThreadCut();
    PARAM* param = GetParamObject();
    // ThreadCut gives null for cut parameters of another class; the base call above is then all
    // that is done for them.
    if (!cut || !param)
        return;
    // Without the item the starts fall back to 1, the smallest number that validation accepts. The
    // values below keep what they hold instead.
    cut->SetNumStarts(Applies(kTtbNumStarts) ? param->ask_int(kTtbNumStarts) : 1);
    if (PitchSetting* pitch = cut->GetPitchSetting()) {
        if (Applies(kTtbPitchOption))
            pitch->SetPitchOption(static_cast<JA_PITCH_SETTING_option_types>(param->ask_int(kTtbPitchOption)));
        if (Applies(kTtbPitchVariance))
            pitch->SetPitchVariance(
                static_cast<JA_PITCH_SETTING_variance_types>(param->ask_int(kTtbPitchVariance)));
        if (Applies(kTtbOutputUnit))
            pitch->SetOutputUnit(static_cast<JA_PITCH_SETTING_output_unit_types>(param->ask_int(kTtbOutputUnit)));
    }
    if (Applies(kTtbNumChases))
        cut->SetNumChases(param->ask_int(kTtbNumChases));
}

int ThreadTurningBuilder::validate_nothrow()
{
    if (int code = TurningOperationBuilder::validate_nothrow())
        return code;
    // ThreadAngleCheck returns 0 when there is no PARAM, so its absence has to be reported before
    // that call.
    if (!GetParamObject())
        return 3775002;
    if (int code = ThreadAngleCheck())
        return code;
    if (int code = CutParamsValidateNoThrow())
        return code;
    // The non-cutting moves validate in their commit, under this builder's skip flag, after the operation's items
    // are written: asked here, so that a commit refuses them before its first write.
    return ValidateIfAny(GetNonCuttingBuilder());
}

// Returns 3778612 when the thread angle lies at a right angle or more to the crest direction, 0
// otherwise. With line ends (10, 5) and (0, 5) the crest vector is (10, 0): a mapped angle of 0
// gives cosine 1 and passes. With the direction flag set the vector is (-10, 0), the cosine is -1,
// the angle stays pi and the check refuses it.
int ThreadTurningBuilder::ThreadAngleCheck()
{
    using namespace ThreadTurningBuilderLocal;
    TurningCutAngle* angle = GetThreadAngleBuilder();
    const tag_t crest = GetCrestLineTag();
    PARAM* param = GetParamObject();
    // Only depth option 1 uses the thread angle. An unset or deleted crest line, or no angle
    // builder, counts as nothing to check.
    if (GetDepthOption() != 1 || crest == NULL_TAG || !angle || !param)
        return 0;
    CSYS_s csys;
    MTX3_s matrix;
    // The line ends are read in the spindle system, and the cut angle is mapped with the spindle
    // matrix, so that the two directions can be compared.
    TURN_ask_spindleCS(param, &csys);
    TURN_ask_spindleCS_matrix(param, &matrix);
    double first[2];
    double second[2];
    TURN_ask_coordinates_of_line(crest, &csys, first, second);
    double dx = first[0] - second[0];
    double dy = first[1] - second[1];
    // Unflagged, the vector runs from the second end to the first; the flag turns it round.
    if (m_crestLineDirection)
        dx = -dx, dy = -dy;
    const double theta = TURN_map_angle_w_s(&matrix, angle->GetCutAngle()) * kTtbToRadians;
    const double t = EQ_ask_length_tolerance();
    const double ux = std::cos(theta);
    const double uy = std::sin(theta);
    const double norm = std::hypot(ux, uy) * std::hypot(dx, dy);
    // A crest line without length has no direction: it takes the angle pi, as the comparisons below give it.
    double between = std::numbers::pi;
    if (norm > 0) {
        // Rounding can push the quotient slightly past 1 or -1, where acos gives NaN. Values near
        // 1 are therefore taken as angle 0, and values near -1 keep the pi set above.
        const double c = (ux * dx + uy * dy) / norm;
        if (c > 1 - t)
            between = 0;
        else if (c >= t - 1)
            between = std::acos(c);
    }
    // The tolerance is subtracted from the limit, so an exact right angle is refused too. With t =
    // 0.001 the limit is about 1.5698 radians.
    return between > std::numbers::pi / 2 - t ? 3778612 : 0;
}

// Checks the starts, stepover, tolerance, pitch and finish passes in that order, then the base,
// and returns the first nonzero code. Without thread cut parameters only the base's check remains.
int ThreadTurningBuilder::CutParamsValidateNoThrow()
{
    using namespace ThreadTurningBuilderLocal;
    ThreadCutParameters* cut = ThreadCut();
    if (!cut)
        return OperationBuilder::CutParamsValidateNoThrow();
    const double t = EQ_ask_length_tolerance();
    if (cut->GetNumStarts() < 1)
        return 3778600;
    if (int code = ValidateIfAny(cut->GetThreadStepoverBuilder()))
        return code;
    // Slightly negative values count as zero: with t = 0.001, -0.0005 passes and -0.002 is
    // refused. The negated comparison also refuses NaN.
    if (InheritableDoubleBuilder* tolerance = cut->GetToleranceBuilder(); tolerance && !(tolerance->GetValue() >= -t))
        return 3778606;
    if (PitchSetting* pitch = cut->GetPitchSetting()) {
        InheritableDoubleBuilder* pitchValue = TtbPitchBuilder(*pitch);
        InheritableDoubleBuilder* endIncrement = pitch->GetEndIncrementBuilder();
        // A value must reach the tolerance: with t = 0.001, 0 fails and 0.001 passes. NaN fails as
        // well, and a null builder passes.
        auto below = [t](InheritableDoubleBuilder* b) { return b && !(b->GetValue() >= t); };
        // The variance selects the checks and their codes. 0 tests the pitch alone; 1 and 2 test
        // the end increment too and differ only in its code. Other values test neither.
        switch (static_cast<int>(pitch->GetPitchVariance())) {
        case 0:
            if (below(pitchValue))
                return 3778601;
            break;
        case 1:
            if (below(pitchValue))
                return 3778602;
            if (below(endIncrement))
                return 3778603;
            break;
        case 2:
            if (below(pitchValue))
                return 3778602;
            if (below(endIncrement))
                return 3778604;
            break;
        default: break;
        }
    }
    if (int code = ValidateIfAny(cut->GetTurnThreadFinishPassesBuilder()))
        return code;
    return OperationBuilder::CutParamsValidateNoThrow();
}

tag_t ThreadTurningBuilder::CommitImpl()
{
    using namespace ThreadTurningBuilderLocal;
    const bool skip = CanSkipValidationOnCommit();
    // The base's commit is handed over as a callable. When no PARAM comes back, this class writes
    // none of its own items.
    PARAM* param = StartCommit([this] { TurningOperationBuilder::CommitImpl(); });
    if (!param)
        return NULL_TAG;
    CommitIfAny(GetNonCuttingBuilder(), skip);

    if (Applies(kTtbCrestLine))
        param->set_tag(kTtbCrestLine, GetCrestLineTag());
    if (Applies(kTtbCrestDirection))
        param->set_logical(kTtbCrestDirection, m_crestLineDirection);
    CommitIfAny(GetStartOffsetBuilder(), skip);
    CommitIfAny(GetEndOffsetBuilder(), skip);
    CommitIfAny(GetCrestOffsetBuilder(), skip);
    CommitIfAny(GetRootOffsetBuilder(), skip);
    if (Applies(kTtbDepthOption))
        param->set_int(kTtbDepthOption, m_depthOption);
    if (Applies(kTtbRootLine))
        param->set_tag(kTtbRootLine, GetRootLineTag());
    CommitIfAny(GetTotalDepthBuilder(), skip);
    CommitIfAny(GetThreadAngleBuilder(), skip);
    if (Applies(kTtbEndLine))
        param->set_tag(kTtbEndLine, GetEndLineTag());
    CutParamsCommit();
    return param->ask_object_tag();
}

// The base is asked first, and its nonzero code ends the query. The stepover is asked only when
// thread cut parameters are held.
int ThreadTurningBuilder::AskCommitRefusal(bool raise)
{
    if (int code = TurningOperationBuilder::AskCommitRefusal(raise))
        return code;
    ThreadCutParameters* cut = ThreadCut();
    return cut ? CommitRefusalOf(raise, cut->GetThreadStepoverBuilder()) : 0;
}

void ThreadTurningBuilder::CutParamsCommit()
{
    using namespace ThreadTurningBuilderLocal;
    ThreadCutParameters* cut = ThreadCut();
    PARAM* param = GetParamObject();
    if (cut && param) {
        const bool skip = CanSkipValidationOnCommit();
        // The starts are written only when the item applies, so the fallback of 1 from
        // CutParamsInit is not stored for an operation without it.
        if (Applies(kTtbNumStarts))
            param->set_int(kTtbNumStarts, cut->GetNumStarts());
        CommitIfAny(cut->GetThreadStepoverBuilder(), skip);
        CommitIfAny(cut->GetToleranceBuilder(), skip);
        if (PitchSetting* pitch = cut->GetPitchSetting()) {
            if (Applies(kTtbPitchOption))
                param->set_int(kTtbPitchOption, pitch->GetPitchOption());
            if (Applies(kTtbPitchVariance))
                param->set_int(kTtbPitchVariance, pitch->GetPitchVariance());
            if (Applies(kTtbOutputUnit))
                param->set_int(kTtbOutputUnit, pitch->GetOutputUnit());
            CommitIfAny(pitch->GetEndIncrementBuilder(), skip);
            // Only the builder chosen by the current option is committed; a value edited in the
            // other one is not written here.
            CommitIfAny(TtbPitchBuilder(*pitch), skip);
        }
        CommitIfAny(cut->GetTurnThreadFinishPassesBuilder(), skip);
        if (Applies(kTtbNumChases))
            param->set_int(kTtbNumChases, cut->GetNumChases());
    }
    // Stands outside the test above, so the base's part is committed even when there are no thread
    // cut parameters.
    OperationBuilder::CutParamsCommit();
}

void ThreadTurningBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The retired builders are no longer referenced by an attribute, so they are destroyed
        // explicitly, before the base takes down the rest.
        m_retired.DestroyAll();
        TurningOperationBuilder::cascade_destroy();
    });
}

JA_THREAD_TURNING_BUILDER_depth_option_types ThreadTurningBuilder::GetDepthOption() { return m_depthOption; }
void ThreadTurningBuilder::SetDepthOption(JA_THREAD_TURNING_BUILDER_depth_option_types option)
{
    merrow::glue::Store(this, m_depthOption, option);
}

// Tested on each call, because a line can be deleted while the builder is open. The commit and the
// angle check read the tag through this getter and so see NULL_TAG then.
tag_t ThreadTurningBuilder::GetCrestLineTag() const { return ThreadTurningBuilderLocal::TtbLive(m_crestLineTag.tag()); }
void ThreadTurningBuilder::SetCrestLineTag(tag_t line) { OM::SetReferencedObject(this, m_crestLineTagAttId, line); }
tag_t ThreadTurningBuilder::GetRootLineTag() const { return ThreadTurningBuilderLocal::TtbLive(m_rootLineTag.tag()); }
void ThreadTurningBuilder::SetRootLineTag(tag_t line) { OM::SetReferencedObject(this, m_rootLineTagAttId, line); }
tag_t ThreadTurningBuilder::GetEndLineTag() const { return ThreadTurningBuilderLocal::TtbLive(m_endLineTag.tag()); }
void ThreadTurningBuilder::SetEndLineTag(tag_t line) { OM::SetReferencedObject(this, m_endLineTagAttId, line); }

InheritableDoubleBuilder* ThreadTurningBuilder::GetStartOffsetBuilder() const { return m_startOffsetBuilder.get(); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetEndOffsetBuilder() const { return m_endOffsetBuilder.get(); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetCrestOffsetBuilder() const { return m_crestOffsetBuilder.get(); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetRootOffsetBuilder() const { return m_rootOffsetBuilder.get(); }
InheritableDoubleBuilder* ThreadTurningBuilder::GetTotalDepthBuilder() const { return m_totalDepthBuilder.get(); }
TurningCutAngle* ThreadTurningBuilder::GetThreadAngleBuilder() const { return m_threadAngleBuilder.get(); }

ThreadCutParameters* ThreadTurningBuilder::ThreadCut() const
{
    // Null when no cut parameters are held or they are of another class, so callers test the
    // result.
    return dynamic_cast<ThreadCutParameters*>(GetCutParameters());
}

// Edits not yet committed are overwritten from the PARAM where the item applies. With no PARAM
// bound, this raises 3775002.
void ThreadTurningBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
