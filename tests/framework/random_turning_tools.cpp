// Rows of the random program (tests/framework/test_random_program.cpp) for the turning tool base, its tracking
// points and the lathe tool kinds. A plain turning tool over the base runs the base's converters on their own.
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "corvane/turn_trackpoint.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "dostrel/memory.hpp"
#include "groups_tools/CamBuilder_FormEdgesBuilder.hpp"
#include "groups_tools/CamBuilder_FormToolBuilder.hpp"
#include "groups_tools/CamBuilder_GrooveToolBuilder.hpp"
#include "groups_tools/CamBuilder_ThreadToolBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "groups_tools/CamBuilder_TurnToolBuilder.hpp"
#include "groups_tools/CamBuilder_TurningToolBuilder.hpp"
#include "support/random_program.hpp"

#include <cstdio>
#include <iterator>

namespace VORN::CamBuilder {

// Feeds the random program with rows for the lathe tool builders, their tracking points and the
// form tool's edge table. A row ties a class name and class id to operations that draw their
// arguments from a Program, and most rows also carry a function that makes a fresh object over a
// randomly prepared cutter. Three calls to Register hand the rows over while this file's
// namespace-scope variables are initialised, so nothing here is called by name from outside.
// RandomTurningTool is a thin concrete class over the turning base. Cutter preparation and edge
// editing sit in helpers shared by several rows.
extern int RandomTurningToolClassId;

// A lathe tool with an orient angle and nothing else of its own.
class RandomTurningTool : public TurningToolBuilder {
    // The constructor below is protected, so the row for this class gets its objects through
    // RandomTurningToolFactory::Create rather than by constructing them.
    MERROW_OM_CLASS(RandomTurningTool);

public:
    // Adds no check of its own: the result is 0 whatever state the tool is in.
    int ToolValidation() override { return 0; }
    int validate_nothrow() override { return ValidateTool(); }

protected:
    RandomTurningTool(int a, void* b) : TurningToolBuilder(a, b) {}
    // Runs the base first, because the test that follows reads the param object and the orient
    // angle builder through base getters. The orient angle builder is made only when there is a
    // param object and none is set yet, so one that the base or an earlier call installed is kept.
    // The two converters go in as a pair, one for each direction between object and UI values.
    void InitCreate(PARAM* param)
    {
        TurningToolBuilder::InitCreate(param);
        if (GetParamObject() && !GetOrientAngleBuilder())
            SetOrientAngleBuilder(InheritableDoubleBuilderFactory::Create(
                param, 1025, ConvertOrientAngleFromObjectToUI, ConvertOrientAngleFromUIToObject,
                static_cast<TurningToolBuilder*>(this)));
    }
};

class RandomTurningToolFactory {
public:
    static RandomTurningTool* Create(PARAM* param);
};

MERROW_CLASS_RECORD(RandomTurningTool);
MERROW_FACTORY(RandomTurningTool, (PARAM * param), (param));
// The base class is named by a string the compiler does not check against the class declaration,
// so a change of base or namespace has to be repeated here.
MERROW_CLASS_SCHEMA(RandomTurningTool, "VORN::CamBuilder::TurningToolBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::random::Object;
using mtest::random::On;
using mtest::random::Program;

// A lathe tool of a kind that tracks the nose centre or not, mirrored or not.
PARAM* TurningToolParam(Program& p)
{
    // The cast below guards against a null param or one that is not a CUTTER; either is returned
    // as it came. The chance is drawn only after the cast succeeds.
    PARAM* param = p.Param(CUTTER::ClassId);
    if (auto* tool = dynamic_cast<CUTTER*>(param); tool && p.Chance(60)) {
        // Type and subtype are drawn independently. Pick(3) yields 0 to 2, so the type is 3, 4 or
        // 5 and the subtype 0, 1 or 2, nine pairs in all. For example, picks of 2 and 0 give type
        // 5, subtype 0.
        HOST_set_tool_type(tool, 3 + p.Pick(3), p.Pick(3));
        // Nested in the branch above, so a cutter that kept its original type also keeps its
        // original workspace.
        if (p.Chance(30))
            HOST_set_tool_workspace(tool, HOST_MIRRORED_WORKSPACE);
    }
    return param;
}

// Picks out turn trackpoints by class id. Rows with a maker function pass this as their last
// entry; the TurningToolBuilder row has neither. The object is dereferenced unchecked, so callers
// must pass a non-null one.
bool RandomTurningToolsMadeByTheEditors(const VORN::OM::Object* o)
{
    return VORN::OM::IsSubClass(o->GetClassId(), TURN_TRACKPOINT::ClassId);
}

using Setter = void (CB::TurningToolBuilder::*)(CB::InheritableDoubleBuilder*);
// Setters that share one signature, so a single operation can reach them through an index.
// SetTrackingBuilder and SetTurnOrientGroup take other types and have operations of their own.
// SetOrientAngleBuilder is absent, so the swap operation leaves the orient angle builder alone. A
// setter added here is picked up through std::size.
constexpr Setter kBuilderSetters[] = {
    &CB::TurningToolBuilder::SetInsertLengthBuilder,      &CB::TurningToolBuilder::SetInsertWidthBuilder,
    &CB::TurningToolBuilder::SetLeftAngleBuilder,         &CB::TurningToolBuilder::SetRightAngleBuilder,
    &CB::TurningToolBuilder::SetNoseRadiusBuilder,        &CB::TurningToolBuilder::SetNoseWidthBuilder,
    &CB::TurningToolBuilder::SetThicknessBuilder,         &CB::TurningToolBuilder::SetMinFacingDiameterBuilder,
    &CB::TurningToolBuilder::SetMaxFacingDiameterBuilder, &CB::TurningToolBuilder::SetMaxDepthBuilder,
    &CB::TurningToolBuilder::SetMaxToolReachBuilder,      &CB::TurningToolBuilder::SetMinBoringDiameterBuilder,
    &CB::TurningToolBuilder::SetXMountBuilder,            &CB::TurningToolBuilder::SetYMountBuilder,
    &CB::TurningToolBuilder::SetHolderAngleBuilder,       &CB::TurningToolBuilder::SetHolderLengthBuilder,
    &CB::TurningToolBuilder::SetHolderWidthBuilder,       &CB::TurningToolBuilder::SetHolderShankWidthBuilder,
    &CB::TurningToolBuilder::SetHolderShankLineBuilder,
};

// The initialiser does the work; the bool only gives the Register call a place to run. Class ids
// are passed by address, so a row refers to the id variable itself and not to the value it holds
// at this moment. The setter table is constexpr and thus ready before this runs.
const bool g_turningTools = mtest::random::Register({
    {"TurningToolBuilder", &CB::TurningToolBuilderClassId, {},
     {
         On<CB::TurningToolBuilder>("SetToggles", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetMinFacingDiameterToggle(p.Bool());
             b->SetMaxFacingDiameterToggle(p.Bool());
             b->SetMaxDepthToggle(p.Bool());
             b->SetMaxToolReachToggle(p.Bool());
             b->SetMinBoringDiameterToggle(p.Bool());
             b->SetHolderUse(p.Bool());
             b->SetMapMirrored(p.Bool());
             b->SetHolderLock(p.Bool());
         }),
         On<CB::TurningToolBuilder>("SetEnums", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetInsertPosition(p.Enum<CB::JA_TURNING_TOOL_BUILDER_insert_positions>(2));
             b->SetHolderShankType(p.Enum<CB::JA_TURNING_TOOL_BUILDER_holder_shank_types>(2));
         }),
         On<CB::TurningToolBuilder>("SetBuilder", [](Program& p, CB::TurningToolBuilder* b) {
             // With 19 entries the index runs from 0 to 18: 0 selects SetInsertLengthBuilder and
             // 18 SetHolderShankLineBuilder. The builder passed is whichever one Live returns,
             // with no regard to which dimension it was made for.
             const Setter set = kBuilderSetters[p.Pick(static_cast<int>(std::size(kBuilderSetters)))];
             (b->*set)(p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
         }),
         On<CB::TurningToolBuilder>("SetTrackingBuilder", [](Program& p, CB::TurningToolBuilder* b) {
             b->SetTrackingBuilder(p.Live<CB::TrackingBuilder>(CB::TrackingBuilderClassId));
         }),
         On<CB::TurningToolBuilder>("SetTurnOrientGroup", [](Program& p, CB::TurningToolBuilder* b) {
             // Live is asked for a plain Object by class id, so the cast is what gives the setter
             // its type; an object of another type arrives as null.
             b->SetTurnOrientGroup(dynamic_cast<TURN_orient*>(p.Live<Object>(TURN_orient::ClassId)));
         }),
         On<CB::TurningToolBuilder>("SetValues", [](Program& p, CB::TurningToolBuilder* b) {
             // Builders are fetched afresh on each run, since SetBuilder may have replaced them. A
             // missing builder is skipped before Bool is called, so it uses up no draw.
             for (CB::InheritableDoubleBuilder* value :
                  {b->GetOrientAngleBuilder(), b->GetThicknessBuilder(), b->GetHolderAngleBuilder()})
                 if (value && p.Bool())
                     value->SetValue(p.Double());
         }),
         On<CB::TurningToolBuilder>("Getters", [](Program&, CB::TurningToolBuilder* b) {
             // One comma expression: the getters run from left to right and their results are
             // dropped. No random value is drawn.
             b->GetInsertPosition(), b->GetHolderShankType(), b->GetMinFacingDiameterToggle(),
                 b->GetMaxFacingDiameterToggle(), b->GetMaxDepthToggle(), b->GetMaxToolReachToggle(),
                 b->GetMinBoringDiameterToggle(), b->GetHolderUse(), b->GetMapMirrored(), b->GetHolderLock(),
                 b->GetOrientAngleBuilder(), b->GetInsertLengthBuilder(), b->GetInsertWidthBuilder(),
                 b->GetLeftAngleBuilder(), b->GetRightAngleBuilder(), b->GetNoseRadiusBuilder(),
                 b->GetNoseWidthBuilder(), b->GetThicknessBuilder(), b->GetMinFacingDiameterBuilder(),
                 b->GetMaxFacingDiameterBuilder(), b->GetMaxDepthBuilder(), b->GetMaxToolReachBuilder(),
                 b->GetMinBoringDiameterBuilder(), b->GetXMountBuilder(), b->GetYMountBuilder(),
                 b->GetTrackingBuilder(), b->GetHolderAngleBuilder(), b->GetHolderLengthBuilder(),
                 b->GetHolderWidthBuilder(), b->GetHolderShankWidthBuilder(), b->GetHolderShankLineBuilder(),
                 b->GetTurnOrientGroup();
         }),
     },
     {"m_insertPosition", "m_holderShankType"}},
    {"RandomTurningTool", &CB::RandomTurningToolClassId,
     [](Program& p) -> Object* { return CB::RandomTurningToolFactory::Create(TurningToolParam(p)); },
     {},
     {},
     RandomTurningToolsMadeByTheEditors},
    {"TrackingBuilder", &CB::TrackingBuilderClassId,
     [](Program& p) -> Object* { return CB::TrackingBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::TrackingBuilder>("Create", [](Program& p, CB::TrackingBuilder* b) {
             // The refusal is a host-wide switch, so it is set just before Create and cleared
             // right after. Left on, it would carry over into later operations on other builders.
             HOST_refuse_turn_trackpoints(p.Chance(10));
             b->Create(p.Text(), p.Int(), p.Index(9), p.Double(), p.Double(), p.Double(), p.Double(), p.Int(),
                       p.Int());
             HOST_refuse_turn_trackpoints(false);
         }),
         On<CB::TrackingBuilder>("Modify", [](Program& p, CB::TrackingBuilder* b) {
             const int i = p.Index(b->GetTrackpointNumber());
             // An index inside the table gives the tag of an existing point; any other index falls
             // back to a tag from the program. With three points, index 1 reads the second point's
             // tag, while -1 or 3 never reaches GetPointTag.
             const tag_t tag = i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag();
             // The third argument is 0 whenever Chance(50) holds, so that value turns up far more
             // often than a plain Int draw would give it.
             b->Modify(tag, p.Text(), p.Chance(50) ? 0 : p.Int(), p.Index(9), p.Double(), p.Double(), p.Double(),
                       p.Double(), p.Int(), p.Int());
         }),
         On<CB::TrackingBuilder>("Edit", [](Program& p, CB::TrackingBuilder* b) {
             // The two branches treat the index differently. Delete gets a tag and applies the
             // range test first, while SetPointTag receives the index as drawn, so out-of-range
             // values reach the builder.
             const int i = p.Index(b->GetTrackpointNumber());
             if (p.Bool())
                 b->Delete(i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag());
             else
                 b->SetPointTag(i, p.Tag());
         }),
         On<CB::TrackingBuilder>("InitData", [](Program&, CB::TrackingBuilder* b) { b->InitData(); }),
         On<CB::TrackingBuilder>("Names", [](Program& p, CB::TrackingBuilder* b) {
             // The last argument is 1 or 2, never 0.
             b->IsNameNotUnique(p.Text(), p.Tag(), 1 + p.Pick(2));
             // The buffer holds 32 characters and a terminator, and snprintf cuts longer text to
             // fit: a 40-character text keeps its first 32. NonNullText is used because %s needs a
             // real string.
             char name[33] = {};
             char base[33];
             std::snprintf(name, sizeof name, "%s", p.NonNullText());
             b->GetBaseName(name, base);
         }),
         On<CB::TrackingBuilder>("Getters", [](Program& p, CB::TrackingBuilder* b) {
             const int i = p.Index(b->GetTrackpointNumber());
             // Same choice as in Modify, so lookups run with tags of existing points as well as
             // with tags from the program.
             const tag_t tag = i >= 0 && i < b->GetTrackpointNumber() ? b->GetPointTag(i) : p.Tag();
             char name[33];
             int number = 0;
             double angle = 0;
             // Most output pointers are null on purpose, and the name buffer is passed only on
             // some runs, so the call is made with differing sets of wanted outputs. Number and
             // angle are requested each time.
             b->GetTrackpoint(tag, p.Bool() ? name : nullptr, nullptr, &number, &angle, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
             b->IsPrimaryRadiusIdChanged(tag, p.Int());
             // Either the mirrored workspace or the identity matrix. It is a local copy, so the
             // pointer handed over does not refer to the shared constant.
             MTX3_s workspace = p.Bool() ? HOST_MIRRORED_WORKSPACE : MTX3_s{1, 0, 0, 0, 1, 0, 0, 0, 1};
             b->ToolTpMapCutter2Uif(&workspace, p.Int());
             // Both setters take unrestricted integers, not tied to the number of points; the
             // getters then run on whatever state that leaves.
             b->SetSelectedTrackpoint(p.Int());
             b->SetMaximumRadiusIDNumber(p.Int());
             b->GetSelectedTrackpoint(), b->GetMaximumRadiusIDNumber();
         }),
     },
     {},
     RandomTurningToolsMadeByTheEditors},
});

// The standard turning tool and the threading tool.
using TurnSetter = void (CB::TurnToolBuilder::*)(CB::InheritableDoubleBuilder*);
// Same scheme as kBuilderSetters, for setters declared through TurnToolBuilder. The nose radius
// setter is in the other table.
constexpr TurnSetter kTurnBuilderSetters[] = {
    &CB::TurnToolBuilder::SetNoseAngleBuilder,          &CB::TurnToolBuilder::SetSizeBuilder,
    &CB::TurnToolBuilder::SetButtonDiameterBuilder,     &CB::TurnToolBuilder::SetHolderControlWidthBuilder,
    &CB::TurnToolBuilder::SetHolderControlAngleBuilder, &CB::TurnToolBuilder::SetReliefAngleBuilder,
};

// These rows have their own maker functions, each wrapping a cutter from TurningToolParam, so tool
// type and mirroring vary for them too.
const bool g_latheTools = mtest::random::Register({
    {"TurnToolBuilder", &CB::TurnToolBuilderClassId,
     [](Program& p) -> Object* { return CB::TurnToolBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::TurnToolBuilder>("SetEnums", [](Program& p, CB::TurnToolBuilder* b) {
             b->SetInsertShape(p.Enum<CB::JA_TURN_TOOL_BUILDER_insert_shapes>(18));
             b->SetSizeOption(p.Enum<CB::JA_TURN_TOOL_BUILDER_size_options>(3));
             b->SetReliefAngleType(p.Enum<CB::JA_TURN_TOOL_BUILDER_relief_angle_types>(10));
             b->SetThicknessType(p.Enum<CB::JA_TURN_TOOL_BUILDER_thickness_types>(14));
             b->SetHolderStyle(p.Enum<CB::JA_TURN_TOOL_BUILDER_holder_styles>(23));
             b->SetHolderHand(p.Enum<CB::JA_TURN_TOOL_BUILDER_holder_hands>(3));
         }),
         On<CB::TurnToolBuilder>("Tables", [](Program& p, CB::TurnToolBuilder* b) {
             // The lookups take freshly drawn enum values, not the ones stored by SetEnums, so
             // entries are reached whatever the tool's current settings are.
             b->GetNoseAngleValue(p.Enum<CB::JA_TURN_TOOL_BUILDER_insert_shapes>(18));
             b->GetReliefAngleValue(p.Enum<CB::JA_TURN_TOOL_BUILDER_relief_angle_types>(10));
             b->GetThicknessValue(p.Enum<CB::JA_TURN_TOOL_BUILDER_thickness_types>(14));
         }),
         On<CB::TurnToolBuilder>("SetBuilder", [](Program& p, CB::TurnToolBuilder* b) {
             // Six entries, so the index runs from 0 to 5.
             const TurnSetter set = kTurnBuilderSetters[p.Pick(static_cast<int>(std::size(kTurnBuilderSetters)))];
             (b->*set)(p.Live<CB::InheritableDoubleBuilder>(CB::InheritableDoubleBuilderClassId));
         }),
         On<CB::TurnToolBuilder>("SetValues", [](Program& p, CB::TurnToolBuilder* b) {
             // Each present builder gets its own coin toss, so one run may change none, some or
             // all of the seven values.
             for (CB::InheritableDoubleBuilder* value :
                  {b->GetNoseAngleBuilder(), b->GetSizeBuilder(), b->GetButtonDiameterBuilder(),
                   b->GetHolderControlWidthBuilder(), b->GetHolderControlAngleBuilder(), b->GetReliefAngleBuilder(),
                   b->GetNoseRadiusBuilder()})
                 if (value && p.Bool())
                     value->SetValue(p.Double());
         }),
         On<CB::TurnToolBuilder>("Getters", [](Program&, CB::TurnToolBuilder* b) {
             b->GetInsertShape(), b->GetSizeOption(), b->GetReliefAngleType(), b->GetThicknessType(),
                 b->GetHolderStyle(), b->GetHolderHand(), b->GetNoseAngleBuilder(), b->GetSizeBuilder(),
                 b->GetButtonDiameterBuilder(), b->GetHolderControlWidthBuilder(), b->GetHolderControlAngleBuilder(),
                 b->GetReliefAngleBuilder();
         }),
     },
     {"m_insertShape", "m_sizeOption", "m_reliefAngleType", "m_thicknessType", "m_holderHand", "m_holderStyle"},
     RandomTurningToolsMadeByTheEditors},
    {"ThreadToolBuilder", &CB::ThreadToolBuilderClassId,
     [](Program& p) -> Object* { return CB::ThreadToolBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::ThreadToolBuilder>("SetInsertShape", [](Program& p, CB::ThreadToolBuilder* b) {
             b->SetInsertShape(p.Enum<CB::JA_THREAD_TOOL_BUILDER_insert_shapes>(2));
         }),
         On<CB::ThreadToolBuilder>("SetValues", [](Program& p, CB::ThreadToolBuilder* b) {
             // Values are drawn independently of one another, so the lengths, angles and nose
             // sizes need not describe an insert that could exist.
             for (CB::InheritableDoubleBuilder* value :
                  {b->GetInsertLengthBuilder(), b->GetInsertWidthBuilder(), b->GetLeftAngleBuilder(),
                   b->GetRightAngleBuilder(), b->GetNoseRadiusBuilder(), b->GetNoseWidthBuilder(),
                   b->GetTipOffsetBuilder()})
                 if (value && p.Bool())
                     value->SetValue(p.Double());
         }),
         On<CB::ThreadToolBuilder>("Getters", [](Program&, CB::ThreadToolBuilder* b) {
             b->GetInsertShape(), b->GetTipOffsetBuilder();
         }),
     },
     {"m_insertShape"},
     RandomTurningToolsMadeByTheEditors},
    {"GrooveToolBuilder", &CB::GrooveToolBuilderClassId,
     [](Program& p) -> Object* { return CB::GrooveToolBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::GrooveToolBuilder>("SetEnums", [](Program& p, CB::GrooveToolBuilder* b) {
             b->SetInsertShape(p.Enum<CB::JA_GROOVE_TOOL_BUILDER_insert_shapes>(5));
             b->SetHolderHand(p.Enum<CB::JA_GROOVE_TOOL_BUILDER_holder_groove_hands>(2));
             b->SetHolderStyle(p.Enum<CB::JA_GROOVE_TOOL_BUILDER_holder_styles>(4));
         }),
         On<CB::GrooveToolBuilder>("SetValues", [](Program& p, CB::GrooveToolBuilder* b) {
             // The single radius and the left and right radii are all offered here, whatever
             // insert shape is set; a shape that lacks one of these builders is covered by the
             // null test.
             for (CB::InheritableDoubleBuilder* value :
                  {b->GetInsertLengthBuilder(), b->GetInsertWidthBuilder(), b->GetRadiusBuilder(),
                   b->GetLeftRadiusBuilder(), b->GetRightRadiusBuilder(), b->GetLeftAngleBuilder(),
                   b->GetRightAngleBuilder(), b->GetSideAngleBuilder(), b->GetTipAngleBuilder(),
                   b->GetNoseWidthBuilder(), b->GetHolderInsertExtensionBuilder()})
                 if (value && p.Bool())
                     value->SetValue(p.Double());
         }),
         On<CB::GrooveToolBuilder>("Getters", [](Program&, CB::GrooveToolBuilder* b) {
             b->GetInsertShape(), b->GetHolderHand(), b->GetHolderStyle();
         }),
     },
     {"m_insertShape", "m_holderHand", "m_holderStyle"},
     RandomTurningToolsMadeByTheEditors},
});

// The form tool and its edges; a table takes rows up to one past its maximum.
void EditFormEdges(Program& p, CB::FormEdgesBuilder* e)
{
    // The row count is read once, before the edit, and each call makes one kind of edit. Pick(5)
    // yields 0 to 4, and 4 lands in the default branch.
    const int n = e->GetDisplayFormEdgesNum();
    switch (p.Pick(5)) {
    case 0:
        // Using <= lets Create be called on a table that is exactly full. With a maximum of 10, a
        // table of 10 rows still gets one more call, while a table of 11 is left alone.
        if (n <= e->GetMaxFormEdgeNumer())
            e->Create(p.Double(), p.Double(), p.Double());
        break;
    case 1:
        // The index covers -1 to n, so both ends lie outside the rows 0 to n-1. For three rows
        // that is -1 to 3; for an empty table, -1 or 0.
        e->Modify(p.Pick(n + 2) - 1, p.Double(), p.Double(), p.Double());
        break;
    case 2:
        // Same range as for Modify, so deletion is also tried on an empty table and just past
        // either end.
        e->Delete(p.Pick(n + 2) - 1);
        break;
    case 3:
        // Never negative here: 0 to n, which for an empty table leaves only 0.
        e->SetSelectedFormEdge(p.Pick(n + 1));
        break;
    default: {
        double* radii = nullptr;
        double* angles = nullptr;
        double* lengths = nullptr;
        // A positive result means the three arrays were handed to the caller, who releases each
        // with SM_free. On zero or less nothing is freed.
        if (e->GetAllFormEdges(&radii, &angles, &lengths) > 0) {
            SM_free(radii);
            SM_free(angles);
            SM_free(lengths);
        }
        double a = 0;
        // Asks for the middle output only, with null for the other two. The row may be n, one past
        // the last.
        e->GetFormEdges(p.Pick(n + 1), nullptr, &a, nullptr);
    }
    }
}

// Both rows end in EditFormEdges: the form tool reaches the table through its own edges builder,
// the other row edits a standalone one.
const bool g_formTools = mtest::random::Register({
    {"FormToolBuilder", &CB::FormToolBuilderClassId,
     [](Program& p) -> Object* { return CB::FormToolBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::FormToolBuilder>("EditEdges", [](Program& p, CB::FormToolBuilder* b) {
             // The tool may have no edges builder, in which case the operation does nothing and
             // draws nothing.
             if (CB::FormEdgesBuilder* e = b->GetFormEdgesBuilder())
                 EditFormEdges(p, e);
         }),
     },
     {},
     RandomTurningToolsMadeByTheEditors},
    {"FormEdgesBuilder", &CB::FormEdgesBuilderClassId,
     [](Program& p) -> Object* { return CB::FormEdgesBuilderFactory::Create(TurningToolParam(p)); },
     {
         On<CB::FormEdgesBuilder>("Edit", [](Program& p, CB::FormEdgesBuilder* e) { EditFormEdges(p, e); }),
     },
     {},
     RandomTurningToolsMadeByTheEditors},
});

} // namespace
