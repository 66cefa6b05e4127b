// The cut parameters of a surface-contouring operation: the contouring items read after the milling ones, checked
// in their order, written back in theirs; the machining data the host sets in one call; the in-process-workpiece
// type of blade roughing.
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_FlowCutSteepContainment.hpp"
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisChange.hpp"
#include "contouring/support.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/machining_data.hpp"
#include "hambry/cmem.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "milling/CamBuilder_CleanupOutput.hpp"
#include "milling/CamBuilder_CleanupSettings.hpp"
#include "milling/CamBuilder_CornerControlBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_MultiDepthCut.hpp"
#include "milling/CamBuilder_UpDownCutting.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_cut.hpp"
#include "pellarn/scopr_geometry.hpp"
#include "support/fixtures.hpp"
#include "trevalt/dpm.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
namespace OM = VORN::OM;
using mtest::Fixture;

// One degree in radians. The operation stores a tilt angle in radians while its builder shows
// degrees, so a test that seeds the stored value multiplies by this: 30 degrees goes in as about
// 0.5236.
constexpr double kRadian = 0.017453292519943285;

// An operation whose own values pass every check.
SCOPR* Checked(Fixture& f, int drive, const char* name = "S")
{
    // The name ends up in the journal text, as in "set_int(S, 403, 1)". The journal tests below
    // search for "(S, " literally, so an operation made under another name needs its own search
    // strings.
    SCOPR* s = ctest::Contouring(f, drive, name);
    // Gives the operation values that validation accepts, so a check that later reports a code
    // does so because of the one value the test spoiled.
    ctest::CheckedCutValues(s);
    return s;
}

// Gives the cut parameters as their milling type. The cast has no run-time check, so it holds only
// for a builder whose cut parameters really are MillCutParameters, as the tests here expect of a
// surface-contour builder.
CB::MillCutParameters* Cut(CB::SurfaceContourBuilder* b)
{
    return static_cast<CB::MillCutParameters*>(b->GetCutParameters());
}

// The sub-builder the operation holds in that attribute; made by make and handed to it when it holds none.
template <class T, class Make>
T* Held(CB::SurfaceContourBuilder* b, const char* attribute, Make make)
{
    // The row is looked up by class and attribute name and dereferenced at once, so the name must
    // be an attribute of the surface-contour builder class, spelt exactly.
    const OM::AttributeId& att = *HOST_attribute_row(CB::SurfaceContourBuilderClassId, attribute)->attributeId;
    // An object already held wins and make is not run. The cast to T is unchecked, so the caller
    // has to pair the attribute name with a type the held object has.
    if (OM::Object* held = OM_ask_referenced_object(b, att))
        return static_cast<T*>(held);
    T* made = make();
    // Storing the new object in the builder's own attribute is what lets the builder find it
    // afterwards. Settings made on an object that was merely created, and not handed over, would
    // have no effect on a commit or a check.
    OM::SetReferencedObject(b, att, made);
    return made;
}

// The journal lines from the first that starts with from.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& from)
{
    // rfind with position 0 can match only at the start of the line, so this is a prefix test and
    // a line that has the text further on does not count.
    auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(from, 0) == 0; });
    // When no line starts with the text, both iterators are the end and the result is empty. A
    // comparison with the expected lines then fails plainly instead of showing unrelated lines.
    return {it, lines.end()};
}

// Geometry lists of the operation's core, given and loaded as the core keeps them.
struct SurfaceContourCutLists {
    // The lists made by Loaded live in this pool and go when it is deleted, so the pointers it
    // returns are good only while this object exists. Tests keep it in scope until their last look
    // at a list.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test lists");
    ~SurfaceContourCutLists() { CMEM_private_delete_pool(pool); }
    RING_header_s* Loaded(SCOPR* operation, int type)
    {
        // The list is both given to the operation and flagged as loaded, since the time-stamp test
        // depends on lists the operation regards as loaded. The returned pointer is the same list,
        // so a test can stamp and check it directly.
        RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
        HOST_set_scopr_list(operation, type, list);
        SCOPR__set_geom_is_loaded(operation, type, true);
        return list;
    }
};

// Common ground of most tests: one operation with drive 20 that passes the checks. Members are
// initialised in the order declared, so f has to stay above s, which is built from it. Create
// reads whatever s points to at the time of the call; two tests put another operation in s first
// and then call it.
struct ContourCut : ::testing::Test {
    Fixture f;
    SCOPR* s = Checked(f, 20);
    CB::SurfaceContourBuilder* Create() { return CB::SurfaceContourBuilderFactory::Create(s); }
};

// --- Reading ---

TEST_F(ContourCut, ReadsTheContouringItemsThatApply)
{
    // The builder takes its values from the operation when it is created, so everything is set
    // before Create. The integer items that are not flags get different numbers, 403 to 1, 404 to
    // 2, 362 to 3, 360 to 4, 297 to 5, 372 to 6 and 436 to 7, so two of them read into each
    // other's place would show.
    s->set_int(403, 1);
    s->set_int(404, 2);
    s->set_int(362, 3);
    s->set_int(360, 4);
    s->set_int(361, 1);
    s->set_int(363, 1);
    s->set_int(297, 5);
    s->set_logical(389, true);
    s->set_logical(387, true);
    s->set_logical(388, true);
    s->set_real(7103, 12.5);
    s->set_real(7104, 25);
    s->set_int(372, 6);
    s->set_real(331, 0.75);
    // Item 37 carries both trim tolerances as a pair: the first number becomes the inner
    // tolerance, 0.01, and the second the outer, 0.02. Swapping them would swap the two getters
    // below.
    const double tolerances[2] = {0.01, 0.02};
    s->set_2d(37, tolerances);
    s->set_int(436, 7);
    CB::MillCutParameters* cut = Cut(Create());
    EXPECT_EQ(cut->GetUpDownCutting()->GetApplyAtStepover(), 1);
    EXPECT_EQ(cut->GetUpDownCutting()->GetOptimizePath(), 2);
    EXPECT_EQ(cut->GetUpDownCutting()->GetExtendToBoundary(), 3);
    EXPECT_EQ(cut->GetToolAxisChange()->GetMethod(), 4);
    EXPECT_TRUE(cut->GetToolAxisChange()->GetExtendAtConvexCorner());
    EXPECT_TRUE(cut->GetToolAxisChange()->GetLiftAtConvexCorner());
    EXPECT_EQ(cut->GetActionWhenGouging(), 5);
    EXPECT_TRUE(cut->IsIncludeBodySurfaceRegion());
    EXPECT_TRUE(cut->GetGlobalOpt());
    EXPECT_TRUE(cut->GetBsfLastPass());
    EXPECT_EQ(cut->GetToolpathSmoothing(), 12.5);
    EXPECT_EQ(cut->GetToolAxisSmoothing(), 25);
    EXPECT_EQ(cut->GetCleanupSettings()->GetCleanupDiredSteep(), 6);
    EXPECT_EQ(cut->GetBoundaryStock(), 0.75);
    EXPECT_EQ(cut->GetBoundaryInTol(), 0.01);
    EXPECT_EQ(cut->GetBoundaryOutTol(), 0.02);
    EXPECT_EQ(cut->GetCornerFindingOptions(), 7);

    // Items that do not apply are not read.
    SCOPR* quiet = Checked(f, 20, "Q");
    // The same values go into a second operation, so the zeros expected further down come from the
    // items' status and not from an operation that held nothing.
    quiet->set_int(403, 1);
    quiet->set_real(7103, 12.5);
    quiet->set_real(331, 0.75);
    quiet->set_2d(37, tolerances);
    quiet->set_int(436, 7);
    Fixture::not_applicable(quiet, {403, 7103, 331, 37, 436});
    CB::MillCutParameters* unread = Cut(CB::SurfaceContourBuilderFactory::Create(quiet));
    EXPECT_EQ(unread->GetUpDownCutting()->GetApplyAtStepover(), 0);
    EXPECT_EQ(unread->GetToolpathSmoothing(), 0);
    EXPECT_EQ(unread->GetBoundaryStock(), 0);
    EXPECT_EQ(unread->GetBoundaryInTol(), 0);
    EXPECT_EQ(unread->GetCornerFindingOptions(), 0);
}

// The flag is stored the other way round from how the builder shows it: edge trace on means
// rolling over edges 0, edge trace off means 1. The second Create reads the operation again, so it
// picks up the changed flag. Writing inverts it back, as the commit test shows with item 400.
TEST_F(ContourCut, EdgeTraceTurnsRollingOverEdgesOff)
{
    EXPECT_EQ(Cut(Create())->GetRollToolOverEdges(), 1);
    SCOPR_set_edge_trace(s, true);
    EXPECT_EQ(Cut(Create())->GetRollToolOverEdges(), 0);
}

TEST_F(ContourCut, CleanupFlagsFollowTheMethodAndTheCleanupType)
{
    // The first two fields are what the operation holds, the last two what the builder must show
    // for that pair.
    struct Case {
        int method, type;
        bool doubleContacts, steepAreas;
    };
    // The same cleanup type means different things under different methods. With method 10, types
    // 4 and 6 turn on double contacts and 1 and 3 turn on nothing. With method 0 the type acts
    // like two bits: 1 gives double contacts, 2 gives steep areas, 3 is 1 + 2 and gives both, and
    // 4 has neither bit and gives none.
    const Case cases[] = {
        {10, 4, true, false}, {10, 6, true, false}, {10, 1, false, false}, {10, 3, false, false},
        {0, 1, true, false},  {0, 2, false, true},  {0, 3, true, true},    {0, 4, false, false},
    };
    // Extra cross is on in the operation for every row, so when the builder shows it off under
    // method 10 the method must be the cause. Auto save and geometry type 2 should come through
    // unchanged whatever the method.
    SCOPR_set_cleanup_extra_cross(s, true);
    SCOPR_set_cleanup_auto_save(s, true);
    SCOPR_set_cleanup_geom_type(s, 2);
    for (const Case& c : cases) {
        s->set_int(373, c.method);
        s->set_int(364, c.type);
        CB::MillCutParameters* cut = Cut(Create());
        CB::CleanupSettings* cleanup = cut->GetCleanupSettings();
        EXPECT_EQ(cleanup->GetCleanupDoubleContacts(), c.doubleContacts) << c.method << " " << c.type;
        EXPECT_EQ(cleanup->GetCleanupSteepAreas(), c.steepAreas) << c.method << " " << c.type;
        // A flow cut has no extra cross method; the others take it from the operation.
        EXPECT_EQ(cleanup->GetExtraCrossMethod(), c.method != 10) << c.method << " " << c.type;
        EXPECT_TRUE(cleanup->GetCleanupAutoSave());
        EXPECT_EQ(cut->GetCleanupOutput()->GetCleanupGeomType(), 2);
    }
}

TEST_F(ContourCut, MultipleCutTypeZeroOrOneIsCopiedAnyOtherLeavesPasses)
{
    // applies tells whether item 406 keeps its status; on and type go into the operation; method
    // and mcutty are what the builder must show.
    struct Case {
        bool applies;
        int on, type;
        int method, mcutty;
    };
    // Types 0 and 1 are copied, and type 0 is copied even with multiple cut off, as the fourth row
    // shows. Type 2 is not copied and leaves mcutty at 1. When item 406 does not apply, neither
    // value is read: the method stays 0 and mcutty is 1 although the operation holds type 0.
    const Case cases[] = {
        {true, 1, 0, 1, 0}, {true, 1, 1, 1, 1}, {true, 1, 2, 1, 1}, {true, 0, 0, 0, 0}, {false, 1, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPR* o = Checked(f, 20, "M");
        SCOPR_set_is_multiple_cut(o, c.on);
        SCOPR_set_multiple_cut_type(o, c.type);
        if (!c.applies)
            Fixture::not_applicable(o, {406});
        CB::MultiDepthCut* depths = Cut(CB::SurfaceContourBuilderFactory::Create(o))->GetMultiDepthCut();
        EXPECT_EQ(depths->GetCutMultiDepthMethod(), c.method) << c.applies << c.on << c.type;
        EXPECT_EQ(depths->GetMcutty(), c.mcutty) << c.applies << c.on << c.type;
    }
}

TEST(SurfaceContourCutOther, AnotherOperationReadsOnlyTheMillingItems)
{
    Fixture f;
    // This is a plain operation, not a surface-contouring one, yet it gets the same builder class.
    // The expectations are therefore the values the builder has when the contouring read is left
    // out: rolling over edges is 0 and mcutty is 0, where a contouring operation from Checked
    // reads 1 for rolling, and 1 for mcutty when item 406 does not apply.
    OPR* o = f.operation("O", f.group("G"));
    o->set_int(403, 1);
    o->set_int(297, 5);
    o->set_int(351, 2);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
    CB::MillCutParameters* cut = Cut(b);
    EXPECT_EQ(cut->GetUpDownCutting()->GetApplyAtStepover(), 0);
    EXPECT_EQ(cut->GetActionWhenGouging(), 0);
    EXPECT_EQ(cut->GetRollToolOverEdges(), 0);
    EXPECT_EQ(cut->GetMultiDepthCut()->GetMcutty(), 0);
    // Its in-process-workpiece type is read, so that a commit gives back what it holds; nothing of the contouring
    // items is written.
    EXPECT_EQ(cut->GetIpwType(), 2);
    // Validation is skipped for this commit, so the journal that follows is about what gets
    // written and not about whether the plain operation would pass. The check is called by itself
    // at the end and returns 0.
    b->SetSkipValidationOnCommit(true);
    const std::vector<std::string> lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(o->ask_int(351), 2);
    // The closing comma in "(O, 403," keeps the search from hitting a longer item number. "SCOPR_"
    // catches any core call of the contouring kind by its name, whichever item it concerns.
    for (const char* absent : {"(O, 403,", "(O, 297,", "(O, 387,", "(O, 400,", "SCOPR_"})
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(absent) != std::string::npos;
        })) << absent;
    EXPECT_EQ(b->CutParamsValidateNoThrow(), 0);
}

// --- Writing ---

TEST_F(ContourCut, CommitWritesInItsOrder)
{
    // Multiple cut is on before the builder is made, so the method is read as 1 and the commit
    // goes on to write the depth items. With the method off, a drive 20 operation would stop after
    // item 406.
    s->set_int(406, 1);
    // Subtype 211 would leave out the up and down cutting items, so the full sequence needs
    // another subtype.
    HOST_set_subtype(s, 0);
    CB::SurfaceContourBuilder* b = Create();
    CB::MillCutParameters* cut = Cut(b);
    cut->GetMinMaterialThickness()->SetValue(0.5);
    cut->SetGlobalOpt(true);
    cut->SetBsfLastPass(true);
    // Angles are given in degrees here and appear in radians in the journal: 30 becomes
    // 0.5235987756 and 60 becomes 1.047197551. The down angle is item 401 but is written after
    // 402, the up angle.
    cut->GetUpDownCutting()->GetRampUpAngle()->SetValue(30);
    cut->GetUpDownCutting()->GetRampDownAngle()->SetValue(60);
    cut->GetUpDownCutting()->SetApplyAtStepover(1);
    cut->GetUpDownCutting()->SetOptimizePath(2);
    cut->GetUpDownCutting()->SetExtendToBoundary(3);
    CB::ToolAxisChange* change = cut->GetToolAxisChange();
    change->SetMethod(4);
    cut->GetFromLeadingEdge()->SetValue(1);
    cut->GetFromTrailingEdge()->SetValue(2);
    // These three are plain numbers on the cut parameters and not sub-builders, so they reach the
    // journal as set_real instead of commit_real. They are converted as well: 90 degrees to
    // 1.570796327, 180 to 3.141592654 and 45 to 0.7853981634.
    cut->SetTlaxisBladeRollAngle(90);
    cut->SetRotaryMaxAngleLimit(180);
    cut->SetRotaryMinAngleLimit(45);
    change->GetMaxToolAxisChange()->SetValue(10);
    change->SetExtendAtConvexCorner(true);
    change->GetMaxCornerAngle()->SetValue(20);
    change->SetLiftAtConvexCorner(true);
    change->GetMinToolAxisChange()->SetValue(5);
    // A tilt angle is set although this drive does not write one. As the expected list has no line
    // for item 1799, the comparison also proves that the value is held back.
    change->GetTiltAngle()->SetValue(15);
    // This offset serves twice: it is written as item 376 and it is the depth that the increment
    // set below is divided into.
    cut->GetPartStockOffset()->SetValue(5);
    cut->GetBlankStock()->SetValue(0.1);
    cut->GetShroudStock()->SetValue(0.2);
    cut->GetBladeStock()->SetValue(0.3);
    cut->GetBlendStock()->SetValue(0.4);
    cut->GetHubStock()->SetValue(0.6);
    cut->GetCheckSafeClearance()->SetValue(0.7);
    cut->GetMaxCutStep()->SetValue(0.8);
    // Rolling over edges 0 comes out as edge trace 1 in item 400, the inverse of the reading side.
    cut->SetRollToolOverEdges(0);
    cut->SetToolpathSmoothing(50);
    cut->SetToolAxisSmoothing(60);
    cut->SetActionWhenGouging(2);
    cut->SetIncludeBodySurfaceRegion(true);
    // Only the inner tolerance is set; the outer stays 0. The first write of item 109 has both
    // lowered by 1, 0.01 to -0.99 and 0 to -1, and the second has the real pair. The order
    // matters, since the last write is the one that stays.
    cut->SetPartInTol(0.01);
    cut->GetPartStock()->SetValue(1.5);
    CB::CleanupSettings* cleanup = cut->GetCleanupSettings();
    cleanup->SetCleanupAutoSave(true);
    cleanup->GetValleySteepAngleBuilder()->SetValue(65);
    cleanup->SetExtraCrossMethod(true);
    cleanup->SetCleanupDiredSteep(3);
    CB::CleanupOutput* output = cut->GetCleanupOutput();
    output->SetCleanupGeomType(1);
    output->GetSteepOverlapDistBuilder()->SetValue(1.1);
    output->GetSteepMergeDistBuilder()->SetValue(1.2);
    output->GetValleyOverlapDistBuilder()->SetValue(1.3);
    output->GetValleyMergeDistBuilder()->SetValue(1.4);
    cut->GetMultiDepthCut()->GetCutMultiDepthIncrBuilder()->SetValue(2);
    cut->SetBoundaryStock(0.25);
    cut->SetBoundaryInTol(0.03);
    cut->SetBoundaryOutTol(0.04);
    cut->GetCornerControlBuilder()->SetCornerFilletType(CB::JA_CORNER_CONTROL_BUILDER_smoothing_options_fillet);
    cut->GetCornerControlBuilder()->GetCornerFilletPathRadiusBuilder()->SetValue(1);
    // 150 lies inside the range the check accepts, where 300 still passes and 99.99 and 300.01 are
    // refused.
    cut->GetStepoverLimit()->SetValue(150);
    cut->SetCornerFindingOptions(JA_CUT_PARAMETERS_corner_finding_types{3});

    // The milling base writes its own items first; cutting the journal at item 355 drops them and
    // leaves the contouring part. The cut parameters are committed directly, with no call to the
    // check. Since the whole list is compared, an extra line after item 436 fails the test just as
    // a missing or moved one does.
    const std::vector<std::string> lines =
        From(Fixture::journal_of([&] { b->CutParamsCommit(); }), "commit_real(S, 355");
    const std::vector<std::string> expected = {
        // After the milling base: the minimum material thickness; 387 and 388 without a status test.
        "commit_real(S, 355, changed, 0.5)",
        "set_logical(S, 387, true)",
        "set_logical(S, 388, true)",
        // Up and down cutting.
        "commit_real(S, 402, changed, 0.5235987756)",
        "commit_real(S, 401, changed, 1.047197551)",
        "set_int(S, 403, 1)",
        "set_int(S, 404, 2)",
        "set_int(S, 362, 3)",
        // Axis change type and edges; the angles in radians.
        "set_int(S, 360, 4)",
        "commit_real(S, 7105, changed, 1)",
        "commit_unit(S, 7105, unchanged, 0)",
        "commit_real(S, 7106, changed, 2)",
        "commit_unit(S, 7106, unchanged, 0)",
        "set_real(S, 7132, 1.570796327)",
        "set_real(S, 7363, 3.141592654)",
        "set_real(S, 7364, 0.7853981634)",
        // Tool-axis change (no tilt angle but for contour profile).
        "commit_real(S, 284, changed, 0.1745329252)",
        "set_int(S, 361, 1)",
        "commit_real(S, 298, changed, 0.3490658504)",
        "set_int(S, 363, 1)",
        "commit_real(S, 299, changed, 0.0872664626)",
        // Stocks.
        "commit_real(S, 376, changed, 5)",
        "commit_real(S, 318, changed, 0.1)",
        "commit_real(S, 7084, changed, 0.2)",
        "commit_real(S, 7085, changed, 0.3)",
        "commit_real(S, 7086, changed, 0.4)",
        "commit_real(S, 7083, changed, 0.6)",
        "commit_real(S, 374, changed, 0.7)",
        "commit_unit(S, 374, unchanged, 0)",
        "commit_real(S, 283, changed, 0.8)",
        "commit_unit(S, 283, unchanged, 0)",
        // Edge trace (no rolling over edges), smoothing, gouging, body surface region.
        "set_int(S, 400, 1)",
        "set_real(S, 7103, 50)",
        "set_real(S, 7104, 60)",
        "set_int(S, 297, 2)",
        "set_logical(S, 389, true)",
        // Tolerances (written twice, as that builder does), part stock.
        "set_2d(S, 109, (-0.99, -1))",
        "set_2d(S, 109, (0.01, 0))",
        "commit_real(S, 265, changed, 1.5)",
        // Cleanup.
        "SCOPR_set_cleanup_auto_save(S, true)",
        "commit_real(S, 366, changed, 65)",
        "SCOPR_set_cleanup_extra_cross(S, true)",
        "set_int(S, 372, 3)",
        "set_int(S, 365, 1)",
        "commit_real(S, 369, changed, 1.1)",
        "commit_real(S, 370, changed, 1.2)",
        "commit_real(S, 367, changed, 1.3)",
        "commit_real(S, 368, changed, 1.4)",
        // Multiple depths by increment: 5 at 2 takes 3 passes.
        "set_int(S, 406, 1)",
        "set_int(S, 407, 0)",
        "commit_real(S, 414, changed, 2)",
        "commit_int(S, 408, changed, 3)",
        // Trim boundary, stepover limit (the corner is filleted), corner finding.
        "set_real(S, 331, 0.25)",
        "set_2d(S, 37, (0.03, 0.04))",
        "commit_real(S, 453, changed, 150)",
        "set_int(S, 436, 3)",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(ContourCut, Subtype211AndContourProfileLeaveOutTheirParts)
{
    // Subtype 211 writes no up and down cutting; contour profile writes the tilt angle and leaves the part
    // stock, which it keeps apart, and writes the multiple depths whatever the method.
    struct Case {
        // present and absent hold pieces of journal lines and not whole lines. A piece such as
        // "(S, 265," matches whichever call wrote the item, so an absent entry rules out every
        // form of writing it.
        int subtype, drive;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {211,
         20,
         {"set_int(S, 360,", "commit_real(S, 265,"},
         {"(S, 402,", "(S, 401,", "(S, 403,", "(S, 404,", "(S, 362,", "(S, 1799,"}},
        {0,
         120,
         {"set_int(S, 403,", "commit_real(S, 1799,", "set_int(S, 407, 0)", "commit_int(S, 408, changed, 3)"},
         {"(S, 265,"}},
    };
    for (const Case& c : cases) {
        Fixture g;
        SCOPR* o = Checked(g, c.drive);
        HOST_set_subtype(o, c.subtype);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        CB::MillCutParameters* cut = Cut(b);
        // The values are changed in both cases, so an item missing from the journal was left out
        // by subtype or drive and not because nobody touched it.
        cut->GetUpDownCutting()->GetRampUpAngle()->SetValue(30);
        cut->GetToolAxisChange()->GetTiltAngle()->SetValue(15);
        cut->GetPartStock()->SetValue(1.5);
        cut->GetPartStockOffset()->SetValue(5);
        cut->GetMultiDepthCut()->GetCutMultiDepthIncrBuilder()->SetValue(2);
        // The increment of 2 is chosen as the way to divide, but the method is not set here.
        // Contour profile still writes items 407 and 408, and an offset of 5 at 2 a pass gives
        // 2.5, rounded up to 3 passes.
        cut->GetMultiDepthCut()->SetMcutty(0);
        const std::vector<std::string> lines = Fixture::journal_of([&] { b->CutParamsCommit(); });
        auto has = [&](const std::string& part) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(part) != std::string::npos; });
        };
        for (const std::string& p : c.present)
            EXPECT_TRUE(has(p)) << c.subtype << " " << c.drive << " " << p;
        for (const std::string& a : c.absent)
            EXPECT_FALSE(has(a)) << c.subtype << " " << c.drive << " " << a;
    }
}

TEST_F(ContourCut, ItemsThatDoNotApplyAreWrittenOnlyWhereTheStatusIsNotTested)
{
    // The same nineteen items are stripped of their status here and looked for in the journal
    // below; an item added to one list has to be added to the other.
    Fixture::not_applicable(
        s, {387, 388, 403, 360, 361, 363, 372, 7132, 7363, 7364, 7103, 7104, 297, 389, 365, 406, 331, 37, 436});
    CB::SurfaceContourBuilder* b = Create();
    std::vector<std::string> written;
    // Each journal line is compared with each item. The comma after the number matters, since
    // without it 37 would also match lines for item 372. Matches are gathered in journal order, so
    // the expectation fixes the order as well.
    for (const std::string& l : Fixture::journal_of([&] { b->CutParamsCommit(); }))
        for (int item :
             {387, 388, 403, 360, 361, 363, 372, 7132, 7363, 7364, 7103, 7104, 297, 389, 365, 406, 331, 37, 436})
            if (l.find("(S, " + std::to_string(item) + ",") != std::string::npos)
                written.push_back(std::to_string(item));
    // These five are written whatever their status. For 403 reading and writing differ: the
    // builder does not read it when it does not apply, but the commit still writes what the
    // builder shows.
    EXPECT_EQ(written, (std::vector<std::string>{"387", "388", "403", "360", "372"}));
}

TEST_F(ContourCut, MultipleDepthsFromThePartStockOffset)
{
    // increment and passes are both put into the builder in every row, though only the one that
    // mcutty selects is used. appliedOption1 has an effect for drive 100 alone. lines is the
    // expected journal for items 406, 407, 408 and 414.
    struct Case {
        const char* name;
        int drive, method, mcutty;
        double increment;
        int passes;
        bool appliedOption1;
        std::vector<std::string> lines;
    };
    // With an offset of 5, the chosen value is written first and the other is derived from it. By
    // increment, 5 / 2 = 2.5 gives 3 passes and an increment of 0 gives 1. By passes, 5 / 4 gives
    // an increment of 1.25 and 0 passes gives the whole 5. 5 / 1e-300 is far beyond an int, hence
    // the cap. Other types, and applied option 1 in area milling, end after item 406.
    const Case cases[] = {
        {"increment 2",
         20,
         1,
         0,
         2,
         0,
         false,
         {"set_int(S, 406, 1)", "set_int(S, 407, 0)", "commit_real(S, 414, changed, 2)",
          "commit_int(S, 408, changed, 3)"}},
        {"increment 0",
         20,
         1,
         0,
         0,
         0,
         false,
         {"set_int(S, 406, 1)", "set_int(S, 407, 0)", "commit_real(S, 414, unchanged, 0)",
          "commit_int(S, 408, changed, 1)"}},
        {"4 passes",
         20,
         1,
         1,
         0,
         4,
         false,
         {"set_int(S, 406, 1)", "set_int(S, 407, 1)", "commit_int(S, 408, changed, 4)",
          "commit_real(S, 414, changed, 1.25)"}},
        {"0 passes",
         20,
         1,
         1,
         0,
         0,
         false,
         {"set_int(S, 406, 1)", "set_int(S, 407, 1)", "commit_int(S, 408, unchanged, 0)",
          "commit_real(S, 414, changed, 5)"}},
        // Beyond an int the count stops at the largest.
        {"tiny increment",
         20,
         1,
         0,
         1e-300,
         0,
         false,
         {"set_int(S, 406, 1)", "set_int(S, 407, 0)", "commit_real(S, 414, unchanged, 1e-300)",
          "commit_int(S, 408, changed, " + std::to_string(INT_MAX) + ")"}},
        {"multiple depths off", 20, 0, 0, 2, 0, false, {"set_int(S, 406, 0)"}},
        {"other type", 20, 1, 2, 2, 4, false, {"set_int(S, 406, 1)"}},
        {"area milling, applied option 1", 100, 1, 0, 2, 0, true, {"set_int(S, 406, 1)"}},
        {"area milling, other option",
         100,
         1,
         0,
         2,
         0,
         false,
         {"set_int(S, 406, 1)", "set_int(S, 407, 0)", "commit_real(S, 414, changed, 2)",
          "commit_int(S, 408, changed, 3)"}},
        {"contour profile, whatever the method",
         120,
         0,
         1,
         0,
         4,
         false,
         {"set_int(S, 406, 0)", "set_int(S, 407, 1)", "commit_int(S, 408, changed, 4)",
          "commit_real(S, 414, changed, 1.25)"}},
    };
    for (const Case& c : cases) {
        Fixture g;
        SCOPR* o = Checked(g, c.drive);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        CB::MillCutParameters* cut = Cut(b);
        CB::MultiDepthCut* depths = cut->GetMultiDepthCut();
        // The offset is the depth to be divided and is 5 in every row, so the pass counts and
        // increments in the table can be worked out by hand from it.
        cut->GetPartStockOffset()->SetValue(5);
        depths->SetCutMultiDepthMethod(c.method);
        depths->SetMcutty(c.mcutty);
        depths->GetCutMultiDepthIncrBuilder()->SetValue(c.increment);
        depths->GetCutMultiDepthPassesBuilder()->SetValue(c.passes);
        // Area milling takes the applied option from the stepover of its drive builder, so that
        // builder has to be held by the operation's builder before the commit. Both area rows set
        // the option explicitly, to 1 or to 0.
        if (c.drive == 100)
            Held<CB::DmAmBuilder>(b, "m_areaMillingBuilder", [&] { return CB::DmAmBuilderFactory::Create(o, b); })
                ->GetDpmStepoverBuilder()
                ->SetAppliedOption(CB::JA_STEPOVER_BUILDER_apply_types{c.appliedOption1 ? 1 : 0});
        // Keeps only the lines of the four depth items, in journal order. The commas on both sides
        // of the number stop it from matching part of a longer number or a value at the end of a
        // line.
        std::vector<std::string> lines;
        for (const std::string& l : Fixture::journal_of([&] { b->CutParamsCommit(); }))
            for (const char* item : {", 406,", ", 407,", ", 408,", ", 414,"})
                if (l.find(item) != std::string::npos)
                    lines.push_back(l);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(ContourCut, TimeStampsRenewedWhenALoadedListsValuesChange)
{
    // The four numbers are what the builder is given before the commit; the two flags tell which
    // list's time stamp must no longer hold afterwards.
    struct Case {
        const char* name;
        int drive;
        double partStock, trimStock, trimIntol, trimOuttol;
        bool partRenewed, trimRenewed;
    };
    // The operation holds part stock 1, trim stock 0.5, trim tolerances 0.01 and 0.02.
    const Case cases[] = {
        {"nothing changed", 20, 1, 0.5, 0.01, 0.02, false, false},
        {"part stock", 20, 1.5, 0.5, 0.01, 0.02, true, false},
        {"part stock within 1e-10", 20, 1 + 0.5e-10, 0.5, 0.01, 0.02, false, false},
        {"contour profile part stock", 120, 1.5, 0.5, 0.01, 0.02, false, false},
        {"trim stock", 20, 1, 0.25, 0.01, 0.02, false, true},
        {"trim intol", 20, 1, 0.5, 0.03, 0.02, false, true},
        {"trim outtol", 20, 1, 0.5, 0.01, 0.03, false, true},
    };
    for (const Case& c : cases) {
        Fixture g;
        SurfaceContourCutLists lists;
        SCOPR* o = Checked(g, c.drive);
        // These go in before the builder is created, so it starts from the same numbers and a row
        // that repeats them counts as no change.
        o->set_real(265, 1);
        o->set_real(331, 0.5);
        const double tolerances[2] = {0.01, 0.02};
        o->set_2d(37, tolerances);
        // Each list has its own concern: the part list follows the part stock, the trim list
        // follows the trim stock and both trim tolerances. Having both loaded shows that a change
        // to one leaves the other's stamp alone.
        RING_header_s* part = lists.Loaded(o, 3000);
        RING_header_s* trim = lists.Loaded(o, 3006);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        CB::MillCutParameters* cut = Cut(b);
        cut->GetPartStock()->SetValue(c.partStock);
        cut->SetBoundaryStock(c.trimStock);
        cut->SetBoundaryInTol(c.trimIntol);
        cut->SetBoundaryOutTol(c.trimOuttol);
        // Both lists are stamped as current right before the commit, so a check that fails
        // afterwards can only be due to the commit. Stamping any earlier would let the edits above
        // blur the result.
        CAMGEOM_update_time_stamp(part, nullptr, nullptr);
        CAMGEOM_update_time_stamp(trim, nullptr, nullptr);
        b->CutParamsCommit();
        // A failed check means the stamp was renewed. In the row that moves the part stock by
        // 0.5e-10 the stamp still holds, yet the stored value is expected to be the new one: the
        // tolerance governs the stamp and not the writing.
        EXPECT_EQ(!CAMGEOM_check_time_stamp(part, nullptr, nullptr), c.partRenewed) << c.name;
        EXPECT_EQ(!CAMGEOM_check_time_stamp(trim, nullptr, nullptr), c.trimRenewed) << c.name;
        // Contour profile leaves the part stock as the operation holds it.
        EXPECT_EQ(o->ask_real(265), c.drive == 120 ? 1 : c.partStock) << c.name;
        EXPECT_EQ(o->ask_real(331), c.trimStock) << c.name;
    }
}

// --- Checking ---

TEST_F(ContourCut, ChecksInTheirOrder)
{
    using Setup = std::function<void(CB::SurfaceContourBuilder*, CB::MillCutParameters*)>;
    // setup spoils the builder after it has read a valid operation; code is what the check must
    // return, 0 meaning that nothing was found.
    struct Case {
        const char* name;
        int subtype, drive;
        Setup setup;
        int code;
    };
    auto up = [](CB::MillCutParameters* c) { return c->GetUpDownCutting()->GetRampUpAngle(); };
    auto down = [](CB::MillCutParameters* c) { return c->GetUpDownCutting()->GetRampDownAngle(); };
    auto change = [](CB::MillCutParameters* c) { return c->GetToolAxisChange(); };
    auto output = [](CB::MillCutParameters* c) { return c->GetCleanupOutput(); };
    auto depths = [](CB::MillCutParameters* c) { return c->GetMultiDepthCut(); };
    // Subtype 211 needs tool-axis changes of its own.
    auto limited = [=](CB::MillCutParameters* c) {
        // With a maximum of 10 and a minimum of 1 a subtype 211 operation passes. Rows for that
        // subtype start from here, since a maximum change of 0 would be reported before the later
        // checks they are after.
        change(c)->GetMaxToolAxisChange()->SetValue(10);
        change(c)->GetMinToolAxisChange()->SetValue(1);
    };
    auto cleanup = [=](CB::SurfaceContourBuilder* b, CB::MillCutParameters* c) {
        // The cleanup distances are checked only when three things hold: a cleanup type other than
        // 0, geometry type 1 and a method other than 10. This sets the first two, and the rows
        // below undo one condition at a time to show that the check then falls away.
        b->SetCleanupType(1);
        output(c)->SetCleanupGeomType(1);
    };
    // Only the first failure is reported, so rows that break two values pin the order: both ramps
    // at 91 give the ramp up code, and both smoothings at 101 give the toolpath one. Values just
    // off a limit show the tolerance: -0.5e-10 still counts as 0 while -1e-10 is refused as
    // negative, and a maximum change of 1e-10 already counts as more than 0.
    const Case cases[] = {
        {"valid", 0, 20, [](auto, auto) {}, 0},
        // 1: ramp angles, but for subtype 211.
        {"ramp up 91", 0, 20, [=](auto, auto c) { up(c)->SetValue(91); }, 3775720},
        {"ramp down 91", 0, 20, [=](auto, auto c) { down(c)->SetValue(91); }, 3775721},
        {"ramp up and down 91", 0, 20, [=](auto, auto c) { up(c)->SetValue(91), down(c)->SetValue(91); }, 3775720},
        {"both ramps 0", 0, 20, [=](auto, auto c) { up(c)->SetValue(0), down(c)->SetValue(0); }, 3775722},
        {"ramp up -0.5e-10", 0, 20, [=](auto, auto c) { up(c)->SetValue(-0.5e-10); }, 0},
        // 2: subtype 211 skips them and needs a maximum change.
        {"211, ramps 0 and 91", 211, 20, [=](auto, auto c) { limited(c), up(c)->SetValue(0), down(c)->SetValue(91); },
         0},
        {"211, maximum change 0", 211, 20,
         [=](auto, auto c) { limited(c), change(c)->GetMaxToolAxisChange()->SetValue(0); }, 3775723},
        {"211, maximum change 1e-10", 211, 20,
         [=](auto, auto c) { limited(c), change(c)->GetMaxToolAxisChange()->SetValue(1e-10); }, 0},
        // 3: the corner angle of an extended convex corner.
        {"210, extend, corner 181", 210, 20,
         [=](auto, auto c) { change(c)->SetExtendAtConvexCorner(true), change(c)->GetMaxCornerAngle()->SetValue(181); },
         3775724},
        {"210, corner 181", 210, 20, [=](auto, auto c) { change(c)->GetMaxCornerAngle()->SetValue(181); }, 0},
        // 4: subtype 211's minimum change, then the tilt angle of contour profile.
        {"211, minimum change 181", 211, 20,
         [=](auto, auto c) { limited(c), change(c)->GetMinToolAxisChange()->SetValue(181); }, 3775725},
        {"211, minimum change 0 and maximum 0", 211, 20,
         [=](auto, auto c) {
             // With both changes at 0 the code is the maximum's, which shows that its check runs
             // before the minimum's.
             limited(c), change(c)->GetMaxToolAxisChange()->SetValue(0), change(c)->GetMinToolAxisChange()->SetValue(0);
         },
         3775723},
        {"211 contour profile, tilt 180", 211, 120,
         [=](auto, auto c) { limited(c), change(c)->GetTiltAngle()->SetValue(180); }, 3775726},
        {"contour profile, tilt 180", 0, 120, [=](auto, auto c) { change(c)->GetTiltAngle()->SetValue(180); }, 0},
        // 5, 6: stocks, clearance, step, part tolerances.
        {"part stock offset -1", 0, 20, [](auto, auto c) { c->GetPartStockOffset()->SetValue(-1); }, 3775708},
        {"offset and clearance -1", 0, 20,
         [](auto, auto c) { c->GetPartStockOffset()->SetValue(-1), c->GetCheckSafeClearance()->SetValue(-1); },
         3775708},
        {"check clearance -1", 0, 20, [](auto, auto c) { c->GetCheckSafeClearance()->SetValue(-1); }, 3775707},
        {"maximum cut step 0", 0, 20, [](auto, auto c) { c->GetMaxCutStep()->SetValue(0); }, 3775711},
        {"part intol -1", 0, 20, [](auto, auto c) { c->SetPartInTol(-1); }, 3775732},
        {"part outtol -1", 0, 20, [](auto, auto c) { c->SetPartOutTol(-1); }, 3775733},
        // 7: cleanup distances, for geometry type 1 of a cleanup that is no flow cut.
        {"valley overlap -1", 0, 20,
         [=](auto b, auto c) { cleanup(b, c), output(c)->GetValleyOverlapDistBuilder()->SetValue(-1); }, 3775728},
        {"valley merge -1", 0, 20,
         [=](auto b, auto c) { cleanup(b, c), output(c)->GetValleyMergeDistBuilder()->SetValue(-1); }, 3775729},
        {"steep overlap -1", 0, 20,
         [=](auto b, auto c) { cleanup(b, c), output(c)->GetSteepOverlapDistBuilder()->SetValue(-1); }, 3775728},
        {"steep merge -1", 0, 20,
         [=](auto b, auto c) { cleanup(b, c), output(c)->GetSteepMergeDistBuilder()->SetValue(-1); }, 3775729},
        {"valley merge -1, flow cut", 0, 20,
         [=](auto b, auto c) {
             // Same bad distance as the row that gives 3775729, but method 10 makes the cleanup a
             // flow cut and the distance is no longer looked at.
             cleanup(b, c), b->SetScMethod(10), output(c)->GetValleyMergeDistBuilder()->SetValue(-1);
         },
         0},
        {"valley merge -1, geometry type 0", 0, 20,
         [=](auto b, auto c) {
             // The helper has just set geometry type 1, so the 0 must come after it. The comma
             // operator runs its parts from left to right, which these rows depend on.
             cleanup(b, c), output(c)->SetCleanupGeomType(0), output(c)->GetValleyMergeDistBuilder()->SetValue(-1);
         },
         0},
        {"valley merge -1, cleanup type 0", 0, 20,
         [=](auto b, auto c) {
             cleanup(b, c), b->SetCleanupType(0), output(c)->GetValleyMergeDistBuilder()->SetValue(-1);
         },
         0},
        // 8: multiple depths.
        {"increment -1", 0, 20,
         [=](auto, auto c) {
             // The method has to be 1 and mcutty 0 for the increment to be checked; a passes value
             // would be ignored in this setting.
             depths(c)->SetCutMultiDepthMethod(1), depths(c)->SetMcutty(0),
                 depths(c)->GetCutMultiDepthIncrBuilder()->SetValue(-1);
         },
         3775713},
        {"passes 0", 0, 20,
         [=](auto, auto c) {
             // The check refuses 0 passes, whereas the commit by itself takes them and writes the
             // whole offset as the increment. Committing the cut parameters directly therefore
             // does not stand in for checking them.
             depths(c)->SetCutMultiDepthMethod(1), depths(c)->SetMcutty(1),
                 depths(c)->GetCutMultiDepthPassesBuilder()->SetValue(0);
         },
         3775714},
        {"passes 0, multiple depths off", 0, 20,
         [=](auto, auto c) { depths(c)->SetMcutty(1), depths(c)->GetCutMultiDepthPassesBuilder()->SetValue(0); }, 0},
        // 9, 10: trim tolerances, stepover limit.
        {"boundary intol -1e-10", 0, 20, [](auto, auto c) { c->SetBoundaryInTol(-1e-10); }, 3775701},
        {"boundary outtol -1e-10", 0, 20, [](auto, auto c) { c->SetBoundaryOutTol(-1e-10); }, 3775702},
        {"boundary intol -0.5e-10", 0, 20, [](auto, auto c) { c->SetBoundaryInTol(-0.5e-10); }, 0},
        {"stepover limit 300", 0, 20, [](auto, auto c) { c->GetStepoverLimit()->SetValue(300); }, 0},
        {"stepover limit 99.99", 0, 20, [](auto, auto c) { c->GetStepoverLimit()->SetValue(99.99); }, 3775226},
        {"stepover limit 300.01", 0, 20, [](auto, auto c) { c->GetStepoverLimit()->SetValue(300.01); }, 3775226},
        // 11 to 13: smoothing, blank stock, edges, roll angle, rotary limits.
        {"smoothing 101", 0, 20, [](auto, auto c) { c->SetToolpathSmoothing(101), c->SetToolAxisSmoothing(101); },
         3779206},
        {"blank stock -1", 0, 20, [](auto, auto c) { c->GetBlankStock()->SetValue(-1); }, 3779207},
        {"tool axis smoothing 101", 0, 20, [](auto, auto c) { c->SetToolAxisSmoothing(101); }, 3779213},
        {"leading edge -1", 0, 20, [](auto, auto c) { c->GetFromLeadingEdge()->SetValue(-1); }, 3779214},
        {"trailing edge -1", 0, 20, [](auto, auto c) { c->GetFromTrailingEdge()->SetValue(-1); }, 3779215},
        {"roll angle 91", 0, 20, [](auto, auto c) { c->SetTlaxisBladeRollAngle(91); }, 3779216},
        {"rotary 0 and 0", 0, 20, [](auto, auto c) { c->SetRotaryMaxAngleLimit(0), c->SetRotaryMinAngleLimit(0); },
         3779231},
        {"rotary minimum 181", 0, 20, [](auto, auto c) { c->SetRotaryMinAngleLimit(181); }, 3779232},
        // 14: then the milling base.
        {"text depth -1", 0, 20, [](auto, auto c) { c->GetTextDepth()->SetValue(-1); }, 3775715},
    };
    for (const Case& c : cases) {
        Fixture g;
        SCOPR* o = Checked(g, c.drive);
        // Subtype and drive are in place before the builder is made; the row's setup then edits
        // the builder, not the operation.
        HOST_set_subtype(o, c.subtype);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        c.setup(b, Cut(b));
        EXPECT_EQ(b->CutParamsValidateNoThrow(), c.code) << c.name;
    }
}

TEST_F(ContourCut, SuppressedMultipleDepthsAreNotChecked)
{
    // Replaces the fixture's operation with an area-milling one, the drive whose stepover can
    // suppress multiple depths. It has to happen before Create, which uses whatever s holds.
    s = Checked(f, 100, "A");
    CB::SurfaceContourBuilder* b = Create();
    CB::MultiDepthCut* depths = Cut(b)->GetMultiDepthCut();
    depths->SetCutMultiDepthMethod(1);
    depths->SetMcutty(0);
    depths->GetCutMultiDepthIncrBuilder()->SetValue(-1);
    // First the bad increment is reported, which proves that the multiple depths are active. Then
    // the same builder, with nothing changed but the applied option set to 1, passes; the commit
    // test shows the matching effect, where items 407, 408 and 414 are not written.
    EXPECT_EQ(b->CutParamsValidateNoThrow(), 3775713);
    Held<CB::DmAmBuilder>(b, "m_areaMillingBuilder", [&] { return CB::DmAmBuilderFactory::Create(s, b); })
        ->GetDpmStepoverBuilder()
        ->SetAppliedOption(CB::JA_STEPOVER_BUILDER_apply_types{1});
    EXPECT_EQ(b->CutParamsValidateNoThrow(), 0);
}

TEST_F(ContourCut, TiltAngleRepairedToTheOperationsOwnBeforeReporting)
{
    // storedDegrees is what the operation holds, in degrees for ease of reading; repaired is what
    // the builder must show after a failed check.
    struct Case {
        double storedDegrees, repaired;
    };
    // The operation keeps radians; the builder shows degrees.
    for (const Case& c : {Case{30, 30}, Case{200, 0}}) {
        Fixture g;
        SCOPR* o = Checked(g, 120);
        // The tilt angle is checked only for subtype 211 together with contour profile, drive 120.
        // With either one missing, 180 would pass and nothing would be repaired.
        HOST_set_subtype(o, 211);
        o->set_real(1799, c.storedDegrees * kRadian);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        CB::ToolAxisChange* change = Cut(b)->GetToolAxisChange();
        // Subtype 211 needs these limits as well. With the maximum left at 0, its own code would
        // be reported before the tilt angle's.
        change->GetMaxToolAxisChange()->SetValue(10);
        change->GetMinToolAxisChange()->SetValue(1);
        change->GetTiltAngle()->SetValue(180);
        // The check changes the builder: it reports the bad 180 and puts back the operation's own
        // angle, so the same error is not reported twice and the second call returns 0. A stored
        // 30 comes back as 30, while a stored 200 is itself out of range and gives 0. The small
        // tolerance allows for the trip through radians.
        EXPECT_EQ(b->CutParamsValidateNoThrow(), 3775726);
        EXPECT_NEAR(change->GetTiltAngle()->GetValue(), c.repaired, 1e-9) << c.storedDegrees;
        EXPECT_EQ(b->CutParamsValidateNoThrow(), 0) << c.storedDegrees;
    }
}

// Ties the cut parameters into the builder's overall check: a roll angle of 91 gives the same
// 3779216 there as when the cut parameters are checked on their own.
TEST_F(ContourCut, TheOperationsCheckReportsTheCutParameters)
{
    CB::SurfaceContourBuilder* b = Create();
    EXPECT_EQ(b->validate_nothrow(), 0);
    Cut(b)->SetTlaxisBladeRollAngle(91);
    EXPECT_EQ(b->validate_nothrow(), 3779216);
}

// --- Machining data ---

TEST_F(ContourCut, NoMachiningDataChangesNothing)
{
    CB::SurfaceContourBuilder* b = Create();
    CB::MultiDepthCut* depths = Cut(b)->GetMultiDepthCut();
    // These two objects are the ones a depth of cut would alter for drive 20: the way of dividing
    // and the increment. Comparing their full attribute text catches any change, not just a change
    // in the values themselves.
    const std::string before = ctest::Attributes(depths) + ctest::Attributes(depths->GetCutMultiDepthIncrBuilder());
    b->SetMachiningData(nullptr);
    EXPECT_EQ(ctest::Attributes(depths) + ctest::Attributes(depths->GetCutMultiDepthIncrBuilder()), before);
}

TEST_F(ContourCut, DepthOfCutGoesToTheBladeCutLevelsOrTheMultipleDepths)
{
    // Drives 130 and 150 send the depth to the blade cut levels, drive 20 to the multiple depths.
    // Both targets exist in every round, so each round also shows that the other one stays as it
    // was.
    for (int drive : {130, 150, 20}) {
        Fixture g;
        SCOPR* o = Checked(g, drive);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        auto* levels = Held<CB::BladeCutLevels>(b, "m_cutLevels", [&] { return CB::BladeCutLevelsFactory::Create(b); });
        // The starting values differ from the expected results on purpose of the comparison: 50
        // percent of the tool and type 1 here, increment 7 and mcutty 1 below. A target that
        // should be left alone must still show them.
        levels->GetDistance()->SetValue(50);
        levels->GetDistance()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
        levels->SetDepthPerCut(CB::JA_BLADE_CUT_LEVELS_depth_per_cut_types{1});
        CB::MultiDepthCut* depths = Cut(b)->GetMultiDepthCut();
        depths->GetCutMultiDepthIncrBuilder()->SetValue(7);
        depths->SetMcutty(1);

        // The first number is the depth of cut and the second the stepover, which stays 0 here;
        // the stepover tests fill them the other way round.
        PARAM_set_machining_data_s data{2.5, 0, nullptr};
        b->SetMachiningData(&data);
        const bool blade = drive != 20;
        EXPECT_EQ(levels->GetDistance()->GetValue(), blade ? 2.5 : 50) << drive;
        // The intent has to change along with the value. Were it left at percent of tool, the 2.5
        // would be taken as 2.5 percent instead of a length.
        EXPECT_EQ(levels->GetDistance()->GetIntent(), blade ? CB::JA_CAM_TYPEDEFS_param_value_intent_absolute
                                                            : CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool)
            << drive;
        EXPECT_EQ(levels->GetDepthPerCut(), blade ? 0 : 1) << drive;
        EXPECT_EQ(depths->GetCutMultiDepthIncrBuilder()->GetValue(), blade ? 7 : 2.5) << drive;
        // The data give a depth per pass, so the multiple depths switch from passes, 1, to
        // increment, 0. Otherwise the new increment would be overwritten by one derived from the
        // number of passes at commit.
        EXPECT_EQ(depths->GetMcutty(), blade ? 1 : 0) << drive;
    }
}

TEST_F(ContourCut, StepoverGoesToTheDriveInUse)
{
    using Make = std::function<CB::SCDriveMethodBuilder*(SCOPR*, CB::SurfaceContourBuilder*)>;
    // drive and method together select the drive in use; attribute and make tell where the builder
    // keeps that drive's sub-builder and how to create one.
    struct Case {
        const char* name;
        int drive, method;
        const char* attribute;
        Make make;
    };
    // Flow cut is the odd one out: it is selected by method 10 with drive 0, the others by their
    // drive number with method 0.
    const Case cases[] = {
        {"spiral", 70, 0, "m_spiralBuilder", [](auto o, auto b) { return CB::DmSpiralBuilderFactory::Create(o, b); }},
        {"boundary", 40, 0, "m_boundaryBuilder", [](auto o, auto b) { return CB::DmBndBuilderFactory::Create(o, b); }},
        {"area milling", 100, 0, "m_areaMillingBuilder",
         [](auto o, auto b) { return CB::DmAmBuilderFactory::Create(o, b); }},
        {"radial cut", 60, 0, "m_dmRadBuilder", [](auto o, auto b) { return CB::DmRadBuilderFactory::Create(o, b); }},
        {"flow cut", 0, 10, "m_dmFlowBuilder", [](auto o, auto b) { return CB::FlowBuilderFactory::Create(o, b); }},
        {"blade roughing", 130, 0, "m_bladeRough",
         [](auto o, auto b) { return CB::BladeRoughFactory::Create(o, b); }},
        {"hub finishing", 140, 0, "m_hubFinish", [](auto o, auto b) { return CB::HubFinishFactory::Create(o, b); }},
        {"blend finishing", 160, 0, "m_blendFinish",
         [](auto o, auto b) { return CB::BlendFinishFactory::Create(o, b); }},
    };
    for (const Case& c : cases)
        for (bool inUse : {true, false}) {
            Fixture g;
            // In the second round the operation uses drive 20 while the builder still holds the
            // sub-builder of the row. The stepover must then stay untouched: what counts is the
            // drive in use, not which sub-builders happen to exist.
            SCOPR* o = Checked(g, inUse ? c.drive : 20);
            o->set_int(373, inUse ? c.method : 0);
            CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
            auto* drive = Held<CB::SCDriveMethodBuilder>(b, c.attribute, [&] { return c.make(o, b); });
            CB::MillingStepoverBuilder* stepover = drive->GetDpmStepoverBuilder();
            // The pointer is used on the next lines, so this is an assertion that ends the test at
            // once instead of an expectation that would let it run on.
            ASSERT_NE(stepover, nullptr) << c.name;
            stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
            stepover->GetDistanceBuilder()->SetValue(50);
            stepover->GetDistanceBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);

            // A stepover of 1.5 arrives as a constant stepover with an absolute distance. Type,
            // value and intent are all changed, since a scallop type or a percent intent left
            // behind would give the 1.5 another meaning.
            PARAM_set_machining_data_s data{0, 1.5, nullptr};
            b->SetMachiningData(&data);
            EXPECT_EQ(stepover->GetStepoverType(), inUse ? CB::JA_STEPOVER_BUILDER_stepover_types_constant
                                                         : CB::JA_STEPOVER_BUILDER_stepover_types_scallop)
                << c.name << inUse;
            EXPECT_EQ(stepover->GetDistanceBuilder()->GetValue(), inUse ? 1.5 : 50) << c.name << inUse;
            EXPECT_EQ(stepover->GetDistanceBuilder()->GetIntent(),
                      inUse ? CB::JA_CAM_TYPEDEFS_param_value_intent_absolute
                            : CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool)
                << c.name << inUse;
        }
}

TEST_F(ContourCut, FlowCutStepoverGoesToItsSteepCuttingToo)
{
    s->set_int(373, 10);
    CB::SurfaceContourBuilder* b = Create();
    auto* flow = Held<CB::FlowBuilder>(b, "m_dmFlowBuilder", [&] { return CB::FlowBuilderFactory::Create(s, b); });
    // A flow cut has a second stepover for its steep region, reached through the steep cutting
    // settings. It takes the value and the absolute intent, but unlike the main stepover it does
    // not become constant.
    CB::MillingStepoverBuilder* steep = flow->GetSteepCutting()->GetStepoverBuilder();
    steep->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    steep->GetDistanceBuilder()->SetIntent(CB::JA_CAM_TYPEDEFS_param_value_intent_percent_tool);
    PARAM_set_machining_data_s data{0, 1.5, nullptr};
    b->SetMachiningData(&data);
    EXPECT_EQ(steep->GetDistanceBuilder()->GetValue(), 1.5);
    EXPECT_EQ(steep->GetDistanceBuilder()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    // Its type stays the steep region's own.
    EXPECT_EQ(steep->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
}

TEST_F(ContourCut, Drive35StepoverGoesToTheDriveData)
{
    s = Checked(f, 0, "D");
    // The operation is made with drive 0 and then switched, so the builder created next reads it
    // as drive 35.
    SCOPR_change_dpm(s, 35);
    CB::SurfaceContourBuilder* b = Create();
    PARAM_set_machining_data_s data{0, 1.5, nullptr};
    // No commit is involved. For this drive the call writes straight into the operation's drive
    // data, shown as "D.dpm" in the journal: the value, then its mode 0, then item 270. For the
    // drives above, the value goes into a builder object instead.
    const std::vector<std::string> lines = Fixture::journal_of([&] { b->SetMachiningData(&data); });
    EXPECT_EQ(From(lines, "set_real(D.dpm"),
              (std::vector<std::string>{"set_real(D.dpm, 272, 1.5)", "set_value_mode(D.dpm, 272, 0)",
                                        "set_int(D.dpm, 270, 1)"}));
}

// --- In-process workpiece ---

TEST_F(ContourCut, BladeRoughingMarksAChangedIpwTypeEditedFirst)
{
    struct Case {
        int drive, ipwType;
        std::vector<std::string> lines;
    };
    // The edited mark is set only when both conditions hold: blade roughing, drive 130, and a type
    // that differs from the stored 1. It comes before the new value is written. The type itself is
    // written in every row, even when it is the same.
    const Case cases[] = {
        {130, 2, {"SCOPR_set_geom_is_edited(S, 351, 1)", "set_int(S, 351, 2)"}},
        {130, 1, {"set_int(S, 351, 1)"}},
        {20, 2, {"set_int(S, 351, 2)"}},
    };
    for (const Case& c : cases) {
        Fixture g;
        SCOPR* o = Checked(g, c.drive);
        o->set_int(351, 1);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(o);
        b->GetCutParameters()->SetIpwType(c.ipwType);
        CB::OperationBuilder* operation = b;
        EXPECT_EQ(Fixture::journal_of([&] { operation->CommitIpwType(); }), c.lines) << c.drive << " " << c.ipwType;
        // The expectation comes from the row: two journal lines mean that the mark was set, one
        // line that it was not.
        EXPECT_EQ(SCOPR_ask_geom_is_edited(o, 351), c.lines.size() == 2 ? 1 : 0);
    }
}

// --- End to end ---

// Every live object's attributes, in a set order.
std::vector<std::string> Everything()
{
    std::vector<std::string> all;
    // Objects come in whatever order the host lists them, so the texts are sorted; two snapshots
    // are then equal when the same attributes exist, with an object too many or too few showing as
    // a difference.
    for (OM::Object* o : HOST_live_objects(0))
        all.push_back(ctest::Attributes(o));
    std::sort(all.begin(), all.end());
    return all;
}

TEST_F(ContourCut, AnUndoneCommitLeavesBuildersAndOperationAsBefore)
{
    s->set_int(406, 1);
    CB::SurfaceContourBuilder* b = Create();
    SurfaceContourCutLists lists;
    lists.Loaded(s, 3000);
    // Both snapshots are taken after the builder and the list exist and right before the mark, so
    // they describe exactly the state that the undo has to bring back.
    const std::string param = HOST_param_text(s);
    const std::vector<std::string> builders = Everything();
    UNDO_PYX_mark_t mark = f.mark();

    // Switch the drive to contour profile, edit, commit.
    b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile);
    ASSERT_EQ(SCOPR_ask_dpm_type(s), 120);
    CB::MillCutParameters* cut = Cut(b);
    cut->GetUpDownCutting()->SetApplyAtStepover(1);
    cut->GetToolAxisChange()->GetTiltAngle()->SetValue(20);
    cut->GetCleanupSettings()->SetCleanupAutoSave(true);
    cut->GetCleanupSettings()->SetExtraCrossMethod(true);
    // Four passes on the offset of 5 set below give the increment of 1.25 that is expected in item
    // 414 after the commit. Contour profile writes it whatever the method.
    cut->GetMultiDepthCut()->SetMcutty(1);
    cut->GetMultiDepthCut()->GetCutMultiDepthPassesBuilder()->SetValue(4);
    cut->GetPartStockOffset()->SetValue(5);
    cut->SetBoundaryStock(0.5);
    cut->SetRollToolOverEdges(0);
    b->GetCutParameters()->SetIpwType(3);
    b->commit();
    // These show that the commit really reached the operation. Without them, a commit that did
    // nothing would pass the comparison after the undo.
    EXPECT_EQ(s->ask_int(403), 1);
    EXPECT_EQ(s->ask_int(400), 1);
    EXPECT_TRUE(SCOPR_ask_cleanup_auto_save(s));
    EXPECT_EQ(s->ask_real(414), 1.25);

    f.undo_to(mark);
    // The operation and the builders are compared separately. Objects made since the mark must be
    // gone as well, since a leftover one would add an entry to the second list. The two cleanup
    // flags are then asked for directly, on top of the parameter text.
    EXPECT_EQ(HOST_param_text(s), param);
    EXPECT_EQ(Everything(), builders);
    EXPECT_FALSE(SCOPR_ask_cleanup_auto_save(s));
    EXPECT_FALSE(SCOPR_ask_cleanup_extra_cross(s));
}

} // namespace
