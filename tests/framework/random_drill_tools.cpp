// Rows of the random program (tests/framework/test_random_program.cpp) for the drill base and its thirteen kinds.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/drill_checks.hpp"
#include "groups_tools/CamBuilder_DrillBackSpotfacingToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillBoreToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillBurnishingToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCenterBellToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCounterboreToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillCtskToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillReamerToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillSpotdrillToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillSpotfaceToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillStdToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillStepToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillTapToolBuilder.hpp"
#include "groups_tools/CamBuilder_DrillThreadMillToolBuilder.hpp"
#include "support/random_program.hpp"

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A drill of any subtype (0, the older records, often), now and then of the unchecked type 15 or a library tool.
// The core's checks answer their fault numbers, 0 or a negative "cannot judge".
PARAM* DrillParam(Program& p)
{
    PARAM* param = p.Param(CUTTER::ClassId);
    // The cast gives null both for a null PARAM and for one that is not a CUTTER, so neither is
    // touched. Three cutters in ten are left as they are.
    if (auto* tool = dynamic_cast<CUTTER*>(param); tool && p.Chance(70)) {
        // Pick(15) can give 0 as well, so subtype 0 comes up in 44 of 100 draws: 40 directly and
        // 60 / 15 = 4 by the pick. The subtype does not depend on the factory that follows, so a
        // builder may be created over a drill of another kind.
        HOST_set_tool_type(tool, p.Chance(10) ? 15 : CUTTER_TYPE_DRILL, p.Chance(40) ? 0 : p.Pick(15));
        if (p.Chance(20))
            HOST_set_library_tool(tool, p.Bool());
    }
    // Pick(40) - 8 runs from -8 to 31, so a scripted answer can be negative, 0 or a fault number;
    // a pick of 5 gives -3 and a pick of 20 gives 12. Four times in five the answer is plain 0.
    const int answer = p.Chance(20) ? p.Pick(40) - 8 : 0;
    // Both answers are set on every call, also when the PARAM is null or no cutter, so that an
    // answer scripted for an earlier tool does not carry over to this one.
    HOST_script_drill_check(answer);
    // Has its own draw, so one check may report a fault while the other reports none.
    HOST_script_um025r(p.Chance(20) ? p.Pick(40) - 8 : 0);
    return param;
}

// InitCreate once more, as the factory's caller cannot.
struct StepReinit : CB::DrillStepToolBuilder {
    // Naming the method through the derived class gives access to a protected member, while the
    // pointer keeps the type of the class that declares it. It can therefore be applied to an
    // ordinary DrillStepToolBuilder, and no StepReinit object is needed.
    static void Run(CB::DrillStepToolBuilder* b, PARAM* p) { (b->*(&StepReinit::InitCreate))(p); }
};

// Builds the maker for one factory. DrillParam runs inside the returned function, not here, so
// each new builder gets a fresh tool and fresh scripted answers, set before Create is called.
template <class Factory>
std::function<Object*(Program&)> RandomDrillToolsMake()
{
    return [](Program& p) -> Object* { return Factory::Create(DrillParam(p)); };
}

// The base row has an empty maker: its operations work on the drills that the rows below make.
// Rows with an empty operation list add nothing of their own but still supply such objects.
const bool g_drillTools = mtest::random::Register({
    {"DrillToolBuilder", &CB::DrillToolBuilderClassId, {},
     {
         On<CB::DrillToolBuilder>("SetTLDesignation",
                                  [](Program& p, CB::DrillToolBuilder* b) { b->SetTLDesignation(p.Text()); }),
         On<CB::DrillToolBuilder>("ToolValidation", [](Program& p, CB::DrillToolBuilder* b) {
             // Replaces the answer left by DrillParam with -1, 0, 1 or 2, so "cannot judge", no
             // fault and two fault numbers have equal chances right before the validation.
             HOST_script_drill_check(p.Pick(4) - 1);
             b->ToolValidation();
             // The qualified name bypasses virtual dispatch, so the base version runs even on a
             // kind that overrides it. Both calls are made under the same scripted answer.
             b->CB::DrillToolBuilder::ToolValidation();
         }),
         On<CB::DrillToolBuilder>("Getters", [](Program&, CB::DrillToolBuilder* b) {
             b->GetTLDesignation(), b->GetTLPointAngBuilder(), b->GetTLCor1RadBuilder(), b->GetTLXOffsetBuilder(),
                 b->GetTLYZOffsetBuilder(), b->GetTLPilotDiaBuilder(), b->GetTLPilotLengthBuilder(),
                 b->GetTLTipLengthBuilder(), b->GetTLIncludedAngBuilder(), b->GetTLTipDiameterBuilder(),
                 b->GetTLTaperDiaDistBuilder(), b->GetTLPitchBuilder();
         }),
     }},
    {"DrillStdToolBuilder", &CB::DrillStdToolBuilderClassId, RandomDrillToolsMake<CB::DrillStdToolBuilderFactory>(), {}},
    {"DrillStepToolBuilder", &CB::DrillStepToolBuilderClassId, RandomDrillToolsMake<CB::DrillStepToolBuilderFactory>(),
     {
         On<CB::DrillStepToolBuilder>("ReadAgain", [](Program&, CB::DrillStepToolBuilder* b) {
             // Reading again needs a PARAM, so a builder without one is skipped. The builder
             // already holds its members from creation at this point, which a first InitCreate
             // does not meet.
             if (PARAM* param = b->GetParamObject())
                 StepReinit::Run(b, param);
         }),
         On<CB::DrillStepToolBuilder>("Getters", [](Program&, CB::DrillStepToolBuilder* b) {
             b->GetTlShoulderDistBuilder(), b->GetStepParamsBuilder();
         }),
     }},
    {"DrillCenterBellToolBuilder", &CB::DrillCenterBellToolBuilderClassId,
     RandomDrillToolsMake<CB::DrillCenterBellToolBuilderFactory>(),
     {
         On<CB::DrillCenterBellToolBuilder>("Getters", [](Program&, CB::DrillCenterBellToolBuilder* b) {
             b->GetTLBellAngBuilder(), b->GetTLBellDiameterBuilder();
         }),
     }},
    {"DrillCtskToolBuilder", &CB::DrillCtskToolBuilderClassId, RandomDrillToolsMake<CB::DrillCtskToolBuilderFactory>(), {}},
    {"DrillCounterboreToolBuilder", &CB::DrillCounterboreToolBuilderClassId,
     RandomDrillToolsMake<CB::DrillCounterboreToolBuilderFactory>(), {}},
    {"DrillSpotdrillToolBuilder", &CB::DrillSpotdrillToolBuilderClassId, RandomDrillToolsMake<CB::DrillSpotdrillToolBuilderFactory>(),
     {}},
    {"DrillSpotfaceToolBuilder", &CB::DrillSpotfaceToolBuilderClassId, RandomDrillToolsMake<CB::DrillSpotfaceToolBuilderFactory>(),
     {}},
    {"DrillReamerToolBuilder", &CB::DrillReamerToolBuilderClassId, RandomDrillToolsMake<CB::DrillReamerToolBuilderFactory>(), {}},
    {"DrillTapToolBuilder", &CB::DrillTapToolBuilderClassId, RandomDrillToolsMake<CB::DrillTapToolBuilderFactory>(),
     {
         On<CB::DrillTapToolBuilder>("SetChoices", [](Program& p, CB::DrillTapToolBuilder* b) {
             // Both choices change in one step, each with its own draw, so their four combinations
             // can come up if each draw has two values.
             b->SetTLThreadFormMethod(p.Enum<CB::JA_DRILL_TAP_TOOL_BUILDER_tool_thread_form_method_types>(2));
             b->SetTLTapHolderType(p.Enum<CB::JA_DRILL_TAP_TOOL_BUILDER_tool_tap_holder_type_types>(2));
         }),
         On<CB::DrillTapToolBuilder>("Getters", [](Program&, CB::DrillTapToolBuilder* b) {
             b->GetTLThreadFormMethod(), b->GetTLTapHolderType();
         }),
     },
     {"m_tlThreadFormMethod", "m_tlTapHolderType"}},
    {"DrillThreadMillToolBuilder", &CB::DrillThreadMillToolBuilderClassId,
     RandomDrillToolsMake<CB::DrillThreadMillToolBuilderFactory>(),
     {
         On<CB::DrillThreadMillToolBuilder>("SetTLFormType", [](Program& p, CB::DrillThreadMillToolBuilder* b) {
             b->SetTLFormType(p.Enum<CB::JA_DRILL_THREAD_MILL_TOOL_BUILDER_tool_form_type_types>(17));
         }),
         On<CB::DrillThreadMillToolBuilder>("SetFormName",
                                            [](Program& p, CB::DrillThreadMillToolBuilder* b) { b->SetFormName(p.Text()); }),
         On<CB::DrillThreadMillToolBuilder>("Getters", [](Program&, CB::DrillThreadMillToolBuilder* b) {
             // Reads the form type and the form name together. Their setters are separate
             // operations, so the pair may come from different steps and need not match.
             b->GetTLFormType(), b->GetFormName();
         }),
     },
     {"m_tlFormType"}},
    {"DrillBoreToolBuilder", &CB::DrillBoreToolBuilderClassId, RandomDrillToolsMake<CB::DrillBoreToolBuilderFactory>(), {}},
    {"DrillBackSpotfacingToolBuilder", &CB::DrillBackSpotfacingToolBuilderClassId,
     RandomDrillToolsMake<CB::DrillBackSpotfacingToolBuilderFactory>(), {}},
    {"DrillBurnishingToolBuilder", &CB::DrillBurnishingToolBuilderClassId,
     RandomDrillToolsMake<CB::DrillBurnishingToolBuilderFactory>(), {}},
});

} // namespace
