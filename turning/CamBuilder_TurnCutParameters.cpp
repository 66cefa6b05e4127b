/*
 * Builds the turning cut-parameter page by creating one builder per group of PARAM items and
 * storing each in its owned reference. The accessors of these references are generated from the
 * row list in the header, so list and definitions cannot drift apart. InitCreate prepares the base
 * page first and then fills the slots, replacing most of them but keeping corner and cut-depth
 * builders that already exist. Values that are not builders are left alone here, since the owning
 * operation fills them.
 */
#include "turning/CamBuilder_TurnCutParameters.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "turning/CamBuilder_ChipControl.hpp"
#include "turning/CamBuilder_ContourAngle.hpp"
#include "turning/CamBuilder_CutDwell.hpp"
#include "turning/CamBuilder_FinishTurningStepoverBuilder.hpp"
#include "turning/CamBuilder_InitialProfilePlunge.hpp"
#include "turning/CamBuilder_MinCutDepth.hpp"
#include "turning/CamBuilder_MinCutLength.hpp"
#include "turning/CamBuilder_MultiRamp.hpp"
#include "turning/CamBuilder_ReliefCut.hpp"
#include "turning/CamBuilder_ReliefPlunge.hpp"
#include "turning/CamBuilder_TurnConcaveCornerControl.hpp"
#include "turning/CamBuilder_TurnCornerControlBuilder.hpp"
#include "turning/CamBuilder_TurnCutterClearance.hpp"
#include "turning/CamBuilder_TurnOverlap.hpp"
#include "turning/CamBuilder_TurnRoughFinishCutMethodBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDirectionBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishDwellBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishMachiningSequenceBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishSpringPassesBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishStopAtBuilder.hpp"
#include "turning/CamBuilder_TurnRoughFinishTestCut.hpp"
#include "turning/CamBuilder_TurnRoughRampingModeBuilder.hpp"
#include "turning/CamBuilder_TurnStock.hpp"

namespace VORN::CamBuilder {

namespace TurnCutParametersLocal {
constexpr int kTcpDirection = 2913;
// Two indices select the normal corner in TurnCornerControlBuilder; the order is type, then value.
constexpr int kTcpNormalCorner[] = {2640, 2641};
// The third index makes the same builder class treat the corner as shallow and read item 2644 as
// its angle.
constexpr int kTcpShallowCorner[] = {2642, 2643, 2644};
constexpr int kTcpConcaveCorner[] = {2645, 2646, 2647};
} // namespace TurnCutParametersLocal

// Pastes the row's kind onto the macro name, so a SUB row reaches the version that writes bodies
// and a VALUE row the empty one.
#define MERROW_TURN_CUT_DEFINE_ACCESSORS(kind, Type, name, Accessor)                                                 \
    MERROW_TURN_CUT_DEFINE_ACCESSORS_##kind(Type, name, Accessor)
// The setter goes through the attribute id rather than assigning the member, so the object
// framework handles the change of reference.
#define MERROW_TURN_CUT_DEFINE_ACCESSORS_SUB(Type, name, Accessor)                                                   \
    Type* TurnCutParameters::Get##Accessor() const { return m_##name.get(); }                                        \
    void TurnCutParameters::Set##Accessor(Type* builder) { OM::SetReferencedObject(this, m_##name##AttId, builder); }
// Empty because the header already defines the accessors of plain values inline; a body here would
// define them twice.
#define MERROW_TURN_CUT_DEFINE_ACCESSORS_VALUE(Type, name, Accessor)
MERROW_TURN_CUT_PARAMETERS(MERROW_TURN_CUT_DEFINE_ACCESSORS)
#undef MERROW_TURN_CUT_DEFINE_ACCESSORS
#undef MERROW_TURN_CUT_DEFINE_ACCESSORS_SUB
#undef MERROW_TURN_CUT_DEFINE_ACCESSORS_VALUE

char* TurnCutParameters::ask_journal_class_name() { return SM_string_copy("CAM.TurnCutParameters"); }

// The order matters: null check, PARAM and part, base class, then the item builders. The corner
// and cut-depth steps look at what their slots hold once the base class has run.
void TurnCutParameters::InitCreate(PARAM* param)
{
    using namespace TurnCutParametersLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "Cutting Parameters Builder class requires PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
    CutParameters::InitCreate(param);

    SetReliefPlunge(ReliefPlungeFactory::Create(param));
    SetReliefCut(ReliefCutFactory::Create(param));
    SetCutDwell(CutDwellFactory::Create(param));
    SetTrfoperCutMethodBuilder(TurnRoughFinishCutMethodBuilderFactory::Create(param));
    SetTrfoprDirectionBuilder(TurnRoughFinishDirectionBuilderFactory::Create(param, kTcpDirection));
    SetInitialProfilePlunge(InitialProfilePlungeFactory::Create(param));
    SetTurnRoughFinishStopAtBuilder(TurnRoughFinishStopAtBuilderFactory::Create(param));
    SetTurnRoughFinishSpringPassesBuilder(TurnRoughFinishSpringPassesBuilderFactory::Create(param));
    SetMinCutDepth(MinCutDepthFactory::Create(param));
    SetMinCutLength(MinCutLengthFactory::Create(param));
    SetChipControl(ChipControlFactory::Create(param));
    // Three stock builders share one class and differ only in the three item numbers passed.
    SetTurnPartStock(TurnStockFactory::Create(param, 265, 502, 503));
    SetTurnProfileStock(TurnStockFactory::Create(param, 2650, 2651, 2652));
    SetTurnBlankStock(TurnStockFactory::Create(param, 2656, 2657, 2658));
    // The corner slots are filled only while they are null, so a builder already in place keeps
    // its identity and values.
    if (!GetCornerNormal())
        SetCornerNormal(TurnCornerControlBuilderFactory::Create(param, kTcpNormalCorner, 2));
    if (!GetCornerShallow())
        SetCornerShallow(TurnCornerControlBuilderFactory::Create(param, kTcpShallowCorner, 3));
    if (!GetCornerConcave())
        SetCornerConcave(TurnConcaveCornerControlFactory::Create(param, kTcpConcaveCorner, 3));
    SetContourFaceAngle(ContourAngleFactory::Create(param, 2740, 2741));
    SetContourDiameterAngle(ContourAngleFactory::Create(param, 2742, 2743));
    SetContourSteepAngle(ContourAngleFactory::Create(param, 2744, 2745));
    SetContourLevelAngle(ContourAngleFactory::Create(param, 2746, 2747));
    SetRampingMode(TurnRoughRampingModeBuilderFactory::Create(param));
    SetMultiRamp(MultiRampFactory::Create(param));
    // An existing cut-depth builder is refreshed in place rather than replaced. The slot has the
    // base type StepoverBuilder, so it need not hold a FinishTurningStepoverBuilder; that type is
    // only what gets created for an empty slot.
    if (StepoverBuilder* cutDepth = GetCutDepthBuilder())
        cutDepth->UpdateData();
    else
        SetCutDepthBuilder(FinishTurningStepoverBuilderFactory::Create(param));
    SetTurnOverlap(TurnOverlapFactory::Create(param));
    SetTurnRoughFinishDwellBuilder(TurnRoughFinishDwellBuilderFactory::Create(param));
    SetTurnRoughFinishMachiningSequenceBuilder(TurnRoughFinishMachiningSequenceBuilderFactory::Create(param));
    SetTurnCutterClearance(TurnCutterClearanceFactory::Create(param));
    // The flag is the only difference between the two test-cut builders: false for the first, true
    // for the secondary.
    SetTestCut(TurnRoughFinishTestCutFactory::Create(param, false));
    SetSecondaryTestCut(TurnRoughFinishTestCutFactory::Create(param, true));
}

} // namespace VORN::CamBuilder
