// The surface-contouring operation end to end: its drive options and what they change in the core at once, the
// tool axis it chooses, what it reads, validates and commits, and its operation geometry with the callbacks.
#include "contouring/CamBuilder_BladeCutLevels.hpp"
#include "contouring/CamBuilder_BladeFinish.hpp"
#include "contouring/CamBuilder_BladeRough.hpp"
#include "contouring/CamBuilder_BlendFinish.hpp"
#include "contouring/CamBuilder_DmAmBuilder.hpp"
#include "contouring/CamBuilder_DmBndBuilder.hpp"
#include "contouring/CamBuilder_DmCmBuilder.hpp"
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "contouring/CamBuilder_DmUserExitCiBuilder.hpp"
#include "contouring/CamBuilder_EdgeFinish.hpp"
#include "contouring/CamBuilder_FlowBuilder.hpp"
#include "contouring/CamBuilder_HubFinish.hpp"
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ProjVecCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/CamBuilder_ToolAxisVariable.hpp"
#include "contouring/support.hpp"
#include "corvane/geomlist.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "hambry/cmem.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillOperationBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_area.hpp"
#include "pellarn/scopr_geometry.hpp"
#include "support/fixtures.hpp"
#include "trevalt/dpm.hpp"
#include "trevalt/dpmam.hpp"
#include "trevalt/dpmcm.hpp"
#include "trevalt/dpmcv.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Option = CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types;

// An operation with drive data of the code (none for 0) and the contouring method, and its builder.
struct Op {
    // Both pointers are plain and the struct frees nothing, so copies of an Op refer to the same
    // core operation and the same builder.
    SCOPR* s;
    CB::SurfaceContourBuilder* b;
};
// Everything the builder reads when it is made is put into the core first: the drive data, then
// item 373 and the subtype, then Create. A value set on the operation after that needs a ResetData
// before the builder shows it. The name is what the journal prints as the first argument, as in
// "set_int(S, 373, 0)", so operations that share a fixture get different names and their lines can
// be told apart.
Op SurfaceContourContour(Fixture& f, int code, int method = 0, int subtype = 0, const char* name = "S")
{
    SCOPR* s = ctest::Contouring(f, 0, name);
    ctest::CheckedCutValues(s);
    SCOPR_change_dpm(s, code);
    s->set_int(373, method);
    // Subtype 0 means "leave it": the operation then keeps the subtype that ctest::Contouring gave
    // it.
    if (subtype)
        HOST_set_subtype(s, subtype);
    return {s, CB::SurfaceContourBuilderFactory::Create(s)};
}

// A multi-blade operation whose drive starts valid (a cut start of 1).
Op Blade(Fixture& f, int code, const char* name)
{
    SCOPR* s = ctest::Contouring(f, 0, name);
    ctest::CheckedCutValues(s);
    SCOPR_change_dpm(s, code);
    // Item 7090 has to be in place before Create so that the drive builder reads the 1. The commit
    // test below looks for the same item in the journal to find where the drive was written.
    s->set_int(7090, 1);
    return {s, CB::SurfaceContourBuilderFactory::Create(s)};
}

// Index of the first journal line that starts with the prefix, or -1 if there is none. Only the
// start of a line is compared, so "set_int(S, 373" matches whatever value was written. The result
// is signed so that -1 can be compared with real positions.
long Position(const std::vector<std::string>& lines, const std::string& prefix)
{
    const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    return at == lines.end() ? -1 : static_cast<long>(at - lines.begin());
}

// Each prefix starts a line, after the line of the one before.
void SurfaceContourExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& prefixes)
{
    long last = -1;
    for (const std::string& prefix : prefixes) {
        const auto at = std::find_if(lines.begin() + (last + 1), lines.end(),
                                     [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        // A failed ASSERT leaves this helper only. The calling test carries on, and the remaining
        // prefixes of this list are not looked for.
        ASSERT_NE(at, lines.end()) << prefix << " after line " << last;
        last = static_cast<long>(at - lines.begin());
    }
}

// The operation's geometry callbacks, to call with adapters of other owners.
struct Callbacks : CB::SurfaceContourBuilder {
    using CB::SurfaceContourBuilder::InitializeCamGeometry;
    using CB::SurfaceContourBuilder::NotifyGeometryChange;
    using CB::SurfaceContourBuilder::StoreTopologyData;
};

// Geometry lists of the operation's core, as the core keeps them.
struct SurfaceContourLists {
    // Lists from Make live in this pool and go with it, so pointers to them must not be used once
    // this object is gone.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test lists");
    ~SurfaceContourLists() { CMEM_private_delete_pool(pool); }
    RING_header_s* Make() { return CAMGEOM_create_list_in_pool(pool, pool); }
};

// Walks the option table on one operation, and for each row compares the builder's method and
// code, the option read back, the type of the core's drive data and the drive builder in force.
// The two blocks after the loop cover what the table can't: an option without a row, and a
// multi-blade option chosen while flow cut is in force.
TEST(SurfaceContourOption, EachOptionSetsItsMethodAndCodeAndReadsBack)
{
    // A null builder function means that no drive builder is expected for the option. The lambdas
    // spell out their return type because each getter returns a different derived pointer and all
    // have to fit one function pointer type.
    struct Row {
        int option, method, code;
        CB::SCDriveMethodBuilder* (*builder)(CB::SurfaceContourBuilder*);
    };
    const Row rows[] = {
        {1, 0, 20, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmCurveBuilder(); }},
        {2, 0, 70, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmSpiralBuilder(); }},
        {3, 0, 40, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmBndBuilder(); }},
        {4, 0, 100, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmAmBuilder(); }},
        {5, 0, 30, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmSurfBuilder(); }},
        {6, 0, 35, nullptr},
        {7, 0, 50, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmTpBuilder(); }},
        {8, 0, 60, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmRadBuilder(); }},
        {9, 0, 120, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetDmCmBuilder(); }},
        {10, 10, 0, [](CB::SurfaceContourBuilder* b) -> CB::SCDriveMethodBuilder* { return b->GetFlowBuilder(); }},
        {11, 0, 110, nullptr},
        {12, 0, 90, nullptr},
        // No multi-blade drive builder: the operation's data were of none of their codes.
        {13, 0, 130, nullptr},
        {14, 0, 150, nullptr},
        {15, 0, 140, nullptr},
        {16, 0, 160, nullptr},
        {17, 0, 170, nullptr},
    };
    Fixture f;
    Op o = SurfaceContourContour(f, 20);
    for (const Row& row : rows) {
        // Puts the method back before each row. Row 10 leaves method 10 behind, and a multi-blade
        // option does not clear it, as the end of this test shows, so without this line the rows
        // from 13 on would read back as flow cut.
        o.b->SetScMethod(0);
        o.b->SetDriveMethodOption(static_cast<Option>(row.option));
        EXPECT_EQ(o.b->GetScMethod(), row.method) << row.option;
        EXPECT_EQ(o.b->GetDriveMethod(), row.code) << row.option;
        EXPECT_EQ(o.b->GetDriveMethodOption(), row.option);
        EXPECT_EQ(SCOPR_ask_dpm_type(o.s), row.code) << row.option;
        EXPECT_EQ(o.b->GetDpmBuilder(), row.builder ? row.builder(o.b) : nullptr) << row.option;
        if (row.builder) {
            // The comparison above also holds when both sides are null, so a row with a builder
            // has to show separately that one exists.
            EXPECT_NE(o.b->GetDpmBuilder(), nullptr) << row.option;
        }
    }
    // Any other option: neither method nor drive, which reads as the boundary, so the core gets boundary data.
    o.b->SetDriveMethodOption(static_cast<Option>(18));
    // The builder and the core differ here on purpose: the builder keeps method 0 and code 0,
    // while the core's data are of type 40.
    EXPECT_EQ(o.b->GetScMethod(), 0);
    EXPECT_EQ(o.b->GetDriveMethod(), 0);
    EXPECT_EQ(SCOPR_ask_dpm_type(o.s), 40);
    EXPECT_EQ(o.b->GetDriveMethodOption(), CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary);
    EXPECT_EQ(o.b->GetDpmBuilder(), o.b->GetDmBndBuilder());

    // A multi-blade option leaves flow cut in force: the option reads 10 and the core gets flow-cut data again.
    o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut);
    const std::vector<std::string> lines =
        Fixture::journal_of([&] { o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough); });
    // Method 10 outranks the drive code when the option is read: the code is 130, yet the option
    // is flow cut. The core follows the option and not the code, hence the change to 0 and the new
    // flow-cut data in the journal.
    EXPECT_EQ(o.b->GetScMethod(), 10);
    EXPECT_EQ(o.b->GetDriveMethod(), 130);
    EXPECT_EQ(o.b->GetDriveMethodOption(), CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut);
    SurfaceContourExpectInOrder(lines, {"set_int(S, 373, 10)", "SCOPR_change_dpm(S, 0)", "SCOPR_create_fcut(S)"});
}

TEST(SurfaceContourOption, TheCoreChangesWithTheOptionAtOnce)
{
    Fixture f;
    // Declared after the fixture, so it is destroyed before it: the pool with the lists goes while
    // the fixture still exists.
    SurfaceContourLists lists;
    Op o = SurfaceContourContour(f, 100);
    RING_header_s* part = lists.Make();
    RING_header_s* check = lists.Make();
    RING_header_s* cutArea = lists.Make();
    RING_header_s* wall = lists.Make();
    RING_header_s* floor = lists.Make();
    RING_header_s* boundary = lists.Make();
    RING_header_s* loop = lists.Make();
    // Every list is a distinct object, so the pointer comparisons below show exactly which lists a
    // link call was given, and in which order.
    for (auto [which, list] : {std::pair{3000, part}, {3002, check}, {3008, cutArea}, {3017, wall}, {3020, floor},
                               {HOST_SCOPR_CONTAIN_BND, boundary}, {HOST_SCOPR_CONTAIN_EXT_LOOP, loop}})
        HOST_set_scopr_list(o.s, which, list);

    // Area milling: the area builder reads the new data (no finish pass) after their link.
    SCOPR_set_finish_pass(o.s, true);
    // The finish pass is set in the core and read into the area builder first. If it then reads
    // false after the option is set, the builder must have read the new drive data and not kept
    // its old value.
    o.b->ResetData();
    ASSERT_TRUE(o.b->GetDmAmBuilder()->IsFinishPass());
    std::vector<std::string> lines = Fixture::journal_of([&] { o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling); });
    SurfaceContourExpectInOrder(lines, {"set_int(S, 373, 0)", "SCOPR_change_dpm(S, 100)", "set_int(S, 291, 100)",
                          "DPMAM_update_geom_link(S.dpm)"});
    ASSERT_FALSE(HOST_geom_link_calls().empty());
    // The link has to be made on the drive data now in force. The operation had data of code 100
    // already, but SCOPR_change_dpm(S, 100) is called all the same and the finish pass is gone
    // afterwards.
    EXPECT_EQ(HOST_geom_link_calls().back().dpm, SCOPR_ask_dpm(o.s)->GetObjectTag());
    EXPECT_EQ(HOST_geom_link_calls().back().lists, (std::vector<const RING_header_s*>{part, check, cutArea}));
    EXPECT_FALSE(o.b->GetDmAmBuilder()->IsFinishPass());

    // An empty link name stands for a drive that makes no link call at all, in which case the
    // lists are not looked at.
    struct Case {
        Option option;
        std::vector<std::string> lines;
        std::string link;
        std::vector<const RING_header_s*> lists;
    };
    // The cases run one after another on the same operation, so each starts from the drive of the
    // one before. The lists differ by drive: the boundary takes the part with the two containment
    // lists, drive 35 the part and the cut area, and the contour profile adds wall and floor to
    // those two. None of these three is given the check list, unlike area milling above.
    const Case cases[] = {
        {CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_boundary,
         {"SCOPR_change_dpm(S, 40)", "DPMBD_update_geom_link(S.dpm)"}, "DPMBD_update_geom_link", {part, boundary, loop}},
        {CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35,
         {"SCOPR_change_dpm(S, 35)", "DPM::update_geom_link(S.dpm)"}, "DPM::update_geom_link", {part, cutArea}},
        {CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_contour_profile,
         {"SCOPR_change_dpm(S, 120)", "DPMCM_update_geom_link(S.dpm)"}, "DPMCM_update_geom_link",
         {part, cutArea, wall, floor}},
        {CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_spiral,
         {"set_int(S, 373, 0)", "SCOPR_set_method(S, 0)", "set_int(S, 373, 0)", "SCOPR_change_dpm(S, 70)"}, "", {}},
        {CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_flow_cut,
         {"set_int(S, 373, 10)", "SCOPR_change_dpm(S, 0)", "SCOPR_create_fcut(S)"}, "", {}},
    };
    for (const Case& c : cases) {
        // The record of link calls keeps growing, so the count before the change tells whether
        // this option added exactly one call or none.
        const std::size_t links = HOST_geom_link_calls().size();
        lines = Fixture::journal_of([&] { o.b->SetDriveMethodOption(c.option); });
        SurfaceContourExpectInOrder(lines, c.lines);
        if (c.link.empty()) {
            EXPECT_EQ(HOST_geom_link_calls().size(), links) << c.option;
            continue;
        }
        ASSERT_EQ(HOST_geom_link_calls().size(), links + 1) << c.option;
        EXPECT_EQ(HOST_geom_link_calls().back().call, c.link);
        EXPECT_EQ(HOST_geom_link_calls().back().lists, c.lists) << c.option;
    }
    // Drive 35 has no builder: nothing to refresh, and its cut pattern is the stored one.
    o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_drive_35);
    EXPECT_EQ(o.b->GetDpmBuilder(), nullptr);
    // Without a drive builder the cut pattern comes from item 1713, so the 7 written here is read
    // back directly, with no ResetData. Once the item does not apply, the answer is 0.
    o.s->set_int(1713, 7);
    EXPECT_EQ(o.b->GetDpmCutPattern(), 7);
    Fixture::not_applicable(o.s, {1713});
    EXPECT_EQ(o.b->GetDpmCutPattern(), 0);
    // The surface-area drive's geometry only while it is chosen.
    EXPECT_EQ(o.b->GetDriveGeometry(), nullptr);
    o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_surface_area);
    EXPECT_EQ(o.b->GetDriveGeometry(), o.b->GetDmSurfBuilder()->GetDriveGeometry());

    // Without item 373 the method is not written.
    Fixture::not_applicable(o.s, {373});
    lines = Fixture::journal_of([&] { o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_tool_path); });
    // The prefix stops before the value, so this rules out a write of item 373 with any value. The
    // drive data still change to 50, which shows that the two writes do not depend on each other.
    EXPECT_EQ(Position(lines, "set_int(S, 373"), -1);
    EXPECT_NE(Position(lines, "SCOPR_change_dpm(S, 50)"), -1);
}

// One operation per case, each looking at which of the three axis builders was made. The builder
// from GetToolAxisCiBuilder must hand out the same fixed and variable axes as the operation, null
// included, so the two never work on different objects.
TEST(SurfaceContourToolAxis, OneAxisByTheSubtypeMethodAndCode)
{
    enum Made { Fixed, Advanced, Variable };
    struct Case {
        int code, method, subtype;
        Made made;
    };
    // The cases show which condition wins. Subtype 200 gives a fixed axis even with code 130,
    // which otherwise gets the advanced one, and method 10 gives a fixed axis with subtype 0.
    // Subtype 211 has no such effect: with code 120 the axis is variable.
    const Case cases[] = {
        {20, 0, 200, Fixed}, {20, 0, 210, Fixed}, {0, 10, 0, Fixed},     {130, 0, 200, Fixed},
        {130, 0, 0, Advanced}, {140, 0, 0, Advanced}, {150, 0, 0, Advanced}, {160, 0, 0, Advanced},
        {170, 0, 0, Advanced}, {20, 0, 0, Variable}, {120, 0, 211, Variable}, {0, 0, 0, Variable},
    };
    Fixture f;
    for (const Case& c : cases) {
        // The distance of the case from the start of the array makes the names S0 to S11, one for
        // each operation in the shared fixture.
        SCOPR* s = ctest::Contouring(f, 0, ("S" + std::to_string(&c - cases)).c_str());
        // The code goes into item 291 without a call to SCOPR_change_dpm here, so the choice of
        // axis is tested against the items and the subtype alone.
        s->set_int(291, c.code);
        s->set_int(373, c.method);
        HOST_set_subtype(s, c.subtype);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
        EXPECT_EQ(b->GetToolAxisFixed() != nullptr, c.made == Fixed) << c.code << " " << c.method << " " << c.subtype;
        EXPECT_EQ(b->GetToolAxisAdvanced() != nullptr, c.made == Advanced) << c.code;
        EXPECT_EQ(b->GetToolAxisVariable() != nullptr, c.made == Variable) << c.code;
        ASSERT_NE(b->GetToolAxisCiBuilder(), nullptr);
        EXPECT_EQ(b->GetToolAxisCiBuilder()->GetToolAxisFixed(), b->GetToolAxisFixed());
        EXPECT_EQ(b->GetToolAxisCiBuilder()->GetToolAxisVariable(), b->GetToolAxisVariable());
        if (b->GetToolAxisFixed()) {
            EXPECT_EQ(b->GetToolAxisFixed()->GetParentBuilder(), b);
        }
    }
}

TEST(SurfaceContourRead, ItemsOfTheOperationAndTheAccessVector)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, 120);
    // The operation's own cut flag is 2 while the contour-profile data below say 1. The differing
    // values show which of the two the builder took.
    s->set_int(405, 2);
    s->set_logical(3024, true);
    s->set_real(3023, 2.5);
    s->set_int(3026, 2);
    s->set_int(364, 3);
    const double none[3] = {0, 0, 0};
    // A zero vector stands for "not given". The builder then falls back to a default, which is (0,
    // 0, 1) as long as no machine coordinate system is set.
    s->set_vector(3025, none);
    // Contour-profile data decide the cut direction.
    HOST_dpmcm_set_cut_direction(static_cast<DPMCM*>(SCOPR_ask_dpm(s)), 1);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
    EXPECT_EQ(b->GetCutDirType(), 1);
    EXPECT_TRUE(b->GetApplyAutoAuxFloor());
    EXPECT_EQ(b->GetAutoAuxFloorDis(), 2.5);
    EXPECT_EQ(b->GetAccessVectorMethod(), 2);
    EXPECT_EQ(b->GetCleanupType(), 3);
    double v[3];
    b->GetAccessVector(v);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{0, 0, 1}));
    ASSERT_NE(b->GetProjVecBuilder(), nullptr);
    EXPECT_EQ(b->GetProjVecBuilder()->GetDriveMethod(), 120);
    EXPECT_NE(b->GetNonCuttingBuilder(), nullptr);

    // A machine coordinate system gives its Z; other data take the operation's cut flag.
    s->set_tag_value(59, HOST_create_csys({0, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    SCOPR_change_dpm(s, 30);
    b->ResetData();
    b->GetAccessVector(v);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(b->GetCutDirType(), 2);
    // A vector that is not zero is taken as it stands, ahead of the Z axis of the coordinate
    // system that is still set.
    const double given[3] = {0, 1, 0};
    s->set_vector(3025, given);
    b->ResetData();
    b->GetAccessVector(v);
    EXPECT_EQ(std::vector<double>(v, v + 3), (std::vector<double>{0, 1, 0}));

    // Items that do not apply keep the builder's values.
    Fixture::not_applicable(s, {405, 3024, 3023, 3026, 3025, 364});
    // 7 and 9 differ from the stored 2 and 3, so a ResetData that still read the items would be
    // noticed.
    b->SetCutDirType(7);
    b->SetCleanupType(9);
    b->ResetData();
    EXPECT_EQ(b->GetCutDirType(), 7);
    EXPECT_EQ(b->GetCleanupType(), 9);
}

TEST(SurfaceContourCommit, JournalInOrder)
{
    Fixture f;
    Op o = SurfaceContourContour(f, 40);
    // The stored cut direction is 1 and has been read before 2 is set, so the 2 in the journal can
    // only come from the builder's edit.
    o.s->set_int(405, 1);
    o.b->ResetData();
    o.b->SetCutDirType(2);
    o.b->SetApplyAutoAuxFloor(true);
    o.b->SetAutoAuxFloorDis(1.5);
    o.b->SetCleanupType(2);
    // Set although drive 40 does not write it. The missing items 3026 and 3025 below are therefore
    // due to the drive code and not to a builder left without a value.
    o.b->SetAccessVectorMethod(CB::JA_SURFACE_CONTOUR_BUILDER_access_vector_method_type_1);
    const std::vector<std::string> lines = Fixture::journal_of([&] { o.b->commit(); });
    // Prefixes that end after the item number, such as "set_int(S, 278, ", fix the place of the
    // write but not its value. The others also fix the value: cut direction 2 appears as cut flag
    // 2, as item 405 and as side spec 3. The drive data come before the tool axis, and
    // finish_commit comes last.
    SurfaceContourExpectInOrder(lines, {"set_int(S, 278, ", "SCOPR_change_dpm(S, 40)", "set_int(S, 1700, ", "SCOPR_set_cut_flag(S, 2)",
                          "set_int(S, 405, 2)", "SCOPR_set_side_spec(S, 3)", "set_logical(S, 3024, true)",
                          "set_real(S, 3023, 1.5)", "set_int(S, 364, 2)", "TAXPS_s::", "set_2d(S, 1715",
                          "finish_commit(S)"});
    // The access vector goes with the contour profile only.
    EXPECT_EQ(Position(lines, "set_int(S, 3026"), -1);
    EXPECT_EQ(Position(lines, "set_vector(S, 3025"), -1);
    EXPECT_EQ(SCOPR_ask_side_spec(o.s), 3);
}

// Builds up errors one at a time to show the order of the checks. With only the axis wrong the
// result is 3775805. With the spiral radius wrong as well it is 3775735, although the axis error
// still stands, so the drive is checked first and its error ends the validation.
TEST(SurfaceContourValidate, DriveFirstThenTheAxisInForce)
{
    Fixture f;
    Op o = SurfaceContourContour(f, 70);
    // Gives the spiral drive a value to pass with, read in by ResetData, so that validation starts
    // from 0 and each later result comes from the edit just before it.
    o.s->set_real(1795, 5);
    o.b->ResetData();
    ASSERT_EQ(o.b->validate_nothrow(), 0);
    CB::ToolAxisVariable* axis = o.b->GetToolAxisVariable();
    axis->SetToolAxisType(static_cast<CB::JA_TOOL_AXIS_VARIABLE_types>(6));
    axis->SetMinimumLeadAngle(10);
    EXPECT_EQ(o.b->validate_nothrow(), 3775805);
    o.b->GetDmSpiralBuilder()->GetSpiralRadiusBuilder()->SetValue(0);
    EXPECT_EQ(o.b->validate_nothrow(), 3775735);
    // Another method than 0 and 10: no drive is checked.
    o.b->SetScMethod(5);
    // The radius is still 0, but with method 5 its error is no longer reported and the axis error
    // shows again.
    EXPECT_EQ(o.b->validate_nothrow(), 3775805);

    // The multi-blade axis is checked for blade roughing only; the cut levels never are.
    for (auto [code, expected] : {std::pair{130, 3779224}, {140, 0}, {150, 0}, {160, 0}, {170, 0}}) {
        Op blade = Blade(f, code, ("B" + std::to_string(code)).c_str());
        // Both values are put out of range for every code. Only 130 reports anything, the tilt
        // angle's 3779224. The end percent of 150 goes unreported in all five cases.
        blade.b->GetToolAxisAdvanced()->SetTiltAngle(100);
        blade.b->GetCutLevels()->SetEndPercent(150);
        ASSERT_NE(blade.b->GetDpmBuilder(), nullptr) << code;
        // The drive builder passes by itself, so a result other than 0 from the operation has to
        // come from somewhere else than the drive.
        EXPECT_EQ(blade.b->GetDpmBuilder()->validate_nothrow(), 0) << code;
        EXPECT_EQ(blade.b->validate_nothrow(), expected) << code;
    }
    // The fixed axis of subtype 210 is the one checked; the variable one would fail.
    Op fixed = SurfaceContourContour(f, 70, 0, 210, "F");
    ASSERT_EQ(fixed.b->GetToolAxisVariable(), nullptr);
    // Compared with the fixed axis's own result and not with a number, so the test holds whatever
    // that axis reports for its present values.
    EXPECT_EQ(fixed.b->validate_nothrow(), fixed.b->GetToolAxisFixed()->validate_nothrow());
}

TEST(SurfaceContourCommit, UserFunctionAndNumberOfBlades)
{
    Fixture f;
    Op o = SurfaceContourContour(f, 90);
    o.s->set_int(7102, 4);
    o.b->ResetData();
    ASSERT_NE(o.b->GetNumberOfBlades(), nullptr);
    const std::vector<std::string> lines = Fixture::journal_of([&] { o.b->commit(); });
    // The user function's exit after the tool axis; the number of blades of the operation's own after the drive.
    SurfaceContourExpectInOrder(lines, {"SCOPR_change_dpm(S, 90)", "TAXPS_s::", "set_string(S, 1792", "commit_int(S, 7102",
                          "finish_commit(S)"});

    // Inherited and unchanged: not written; changed: written.
    SCOPR* inherited = ctest::Contouring(f, 90, "I");
    ctest::CheckedCutValues(inherited);
    SCOPR_change_dpm(inherited, 90);
    // The 6 is put on the group and not on the operation, and before Create, so the builder finds
    // an inherited number of blades.
    f.group("G")->set_int(7102, 6);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(inherited);
    EXPECT_EQ(Position(Fixture::journal_of([&] { b->commit(); }), "commit_int(I, 7102"), -1);
    // Setting a value ends the inheritance, so the second commit writes item 7102 to the operation
    // itself where the first one left it out.
    b->GetNumberOfBlades()->SetValue(7);
    EXPECT_NE(Position(Fixture::journal_of([&] { b->commit(); }), "commit_int(I, 7102"), -1);
    // Code 120 writes the access vector and its method.
    Op profile = SurfaceContourContour(f, 120, 0, 0, "P");
    const std::vector<std::string> written = Fixture::journal_of([&] { profile.b->commit(); });
    // Nothing was edited, so these are the defaults: method 0 and the vector (0, 0, 1). The commit
    // test with drive 40 shows the other side, where neither item is written.
    SurfaceContourExpectInOrder(written, {"set_int(P, 3026, 0)", "set_vector(P, 3025, (0, 0, 1))"});
}

TEST(SurfaceContourCommit, BladeDrivesAndTheirCutLevels)
{
    Fixture f;
    for (int code : {130, 140, 150, 160, 170}) {
        const std::string name = "B" + std::to_string(code);
        Op o = Blade(f, code, name.c_str());
        // Made for its own code only.
        EXPECT_EQ(o.b->GetBladeRough() != nullptr, code == 130);
        EXPECT_EQ(o.b->GetHubFinish() != nullptr, code == 140);
        EXPECT_EQ(o.b->GetBladeFinish() != nullptr, code == 150);
        EXPECT_EQ(o.b->GetBlendFinish() != nullptr, code == 160);
        EXPECT_EQ(o.b->GetEdgeFinish() != nullptr, code == 170);
        // Changes the cut levels for every code, so that a missing item 7111 means that the drive
        // does not commit them and not that there was nothing to write.
        o.b->GetCutLevels()->SetDepthMode(static_cast<CB::JA_BLADE_CUT_LEVELS_depth_mode_types>(1));
        const std::vector<std::string> lines = Fixture::journal_of([&] { o.b->commit(); });
        const long drive = Position(lines, "set_int(" + name + ", 7090, 1)");
        const long levels = Position(lines, "set_int(" + name + ", 7111, 1)");
        EXPECT_NE(drive, -1) << code;
        if (code == 130 || code == 150) {
            // This also proves that the levels were written: the drive's position is 0 or more,
            // and a missing line would give -1, which is not greater.
            EXPECT_LT(drive, levels) << code;
        } else {
            EXPECT_EQ(levels, -1) << code;
        }
    }
}

TEST(SurfaceContourReferenceTool, FlowCutWithTheVariableExactlyOne)
{
    Fixture f;
    Op o = SurfaceContourContour(f, 0, 10);
    CUTTER* tool = f.tool("T1");
    struct Case {
        const char* value; // null: unset
        int option;
        bool set;
    };
    // The variable's whole text has to be "1". Both "1 " and "10" begin with it and must still
    // count as off, so a comparison of the first character or a conversion to a number would fail
    // here. The last case has the right text but a curve drive, which does not set the tool
    // either.
    const Case cases[] = {{"1", 10, true}, {"1 ", 10, false}, {"10", 10, false}, {"", 10, false},
                          {nullptr, 10, false}, {"1", 1, false}};
    for (const Case& c : cases) {
        if (c.value)
            setenv("TESKA_CAM_USE_TRUE_REF_TOOL", c.value, 1);
        else
            unsetenv("TESKA_CAM_USE_TRUE_REF_TOOL");
        // Method and code are set one by one and outside the recorded call. The journal then holds
        // what SetReferenceTool itself does, and it is compared as a whole: one line or none.
        o.b->SetScMethod(c.option == 10 ? 10 : 0);
        o.b->SetDriveMethod(c.option == 10 ? 0 : 20);
        const std::vector<std::string> lines = Fixture::journal_of([&] { o.b->SetReferenceTool(tool); });
        EXPECT_EQ(lines, c.set ? std::vector<std::string>{"set_reference_tool(S, T1)"} : std::vector<std::string>{})
            << (c.value ? c.value : "unset") << " " << c.option;
    }
    // The environment belongs to the whole process, so the variable is removed for the tests that
    // run after this one.
    unsetenv("TESKA_CAM_USE_TRUE_REF_TOOL");
}

TEST(SurfaceContourDriveGeometry, InterpolationFollowsTheDrive)
{
    Fixture f;
    // Fixed axis: nothing.
    Op fixed = SurfaceContourContour(f, 30, 0, 200, "F");
    EXPECT_EQ(Fixture::journal_of([&] { fixed.b->UpdateDriveGeometry(); }), std::vector<std::string>{});

    // Surface area, interpolated vector: kept while the drive geometry carries it, else the drive's default.
    Op area = SurfaceContourContour(f, 30, 0, 0, "A");
    area.b->GetToolAxisVariable()->SetToolAxisType(static_cast<CB::JA_TOOL_AXIS_VARIABLE_types>(10));
    area.b->UpdateDriveGeometry();
    EXPECT_EQ(area.b->GetToolAxisVariable()->GetToolAxisType(), 10);
    // From here on the drive geometry no longer carries interpolation. The same update that kept
    // type 10 above now replaces it with 14.
    HOST_set_interpolate_drive_geometry(false);
    area.b->UpdateDriveGeometry();
    EXPECT_EQ(area.b->GetToolAxisVariable()->GetToolAxisType(), 14);
    // Another type is left alone.
    area.b->GetToolAxisVariable()->SetToolAxisType(static_cast<CB::JA_TOOL_AXIS_VARIABLE_types>(11));
    // Type 11 stays under code 50, while the curve drive below, code 20, turns the same type into
    // 5. What happens to a type therefore depends on the drive as well.
    area.b->SetDriveMethod(50);
    area.b->UpdateDriveGeometry();
    EXPECT_EQ(area.b->GetToolAxisVariable()->GetToolAxisType(), 11);

    // Curve drive with curve data but no sections: type 5.
    Op curve = SurfaceContourContour(f, 20, 0, 0, "C");
    curve.b->GetToolAxisVariable()->SetToolAxisType(static_cast<CB::JA_TOOL_AXIS_VARIABLE_types>(11));
    curve.b->UpdateDriveGeometry();
    EXPECT_EQ(curve.b->GetToolAxisVariable()->GetToolAxisType(), 5);

    // Blade roughing: the multi-blade axis's interpolation starts again from the drive's defaults.
    HOST_set_interpolate_drive_geometry(true);
    Op blade = SurfaceContourContour(f, 130, 0, 0, "B");
    CB::ToolAxisAdvanced* advanced = blade.b->GetToolAxisAdvanced();
    blade.b->UpdateDriveGeometry(); // without an interpolation builder: nothing
    advanced->CreateInterpolateBuilder();
    // Starts from an empty builder. The default point is supplied only after this, so the one item
    // counted at the end must have been fetched by UpdateDriveGeometry.
    ASSERT_EQ(advanced->GetInterpolateVectorBuilder()->GetItemNumber(), 0);
    HOST_InterpolateItem point;
    point.point = HOST_create_point(1, 2, 3);
    HOST_set_interpolate_defaults({point});
    blade.b->UpdateDriveGeometry();
    EXPECT_EQ(advanced->GetInterpolateVectorBuilder()->GetItemNumber(), 1);
}

TEST(SurfaceContourGeometry, FiveTypesWithTheirOptionsAndTopology)
{
    Fixture f;
    for (int code : {40, 120}) {
        SCOPR* s = ctest::Contouring(f, 0, code == 40 ? "S" : "P");
        SCOPR_change_dpm(s, code);
        // Set before Create, because the adapters are expected to hold the operation's tolerances,
        // 0.02 and 0.3, as soon as the builder exists.
        HOST_set_scopr_ctp_tols(s, 0.02, 0.3);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
        ASSERT_EQ(b->GetGeomLength(), 5);
        const int types[] = {3000, 3002, 3008, 3020, 3017};
        // Runs parallel to the types above, so both arrays must keep the same order. For the part
        // and the cut area, code 120 lowers the value by 10, that is, it drops the bits 8 and 2:
        // 2202 becomes 2192 and 154 becomes 144. The check value, 2058, is the same for both
        // codes.
        const int options[] = {code == 120 ? 2192 : 2202, 2058, code == 120 ? 144 : 154, 0, 0};
        for (int k = 0; k < 5; ++k) {
            CB::Geometry* geometry = b->GetGeomElement(k);
            EXPECT_EQ(geometry->GetParamIndex(), types[k]);
            EXPECT_NE(ctest::Attributes(geometry).find("m_deleteCamGeomBuilderInDestroy=true;"), std::string::npos);
            auto* adapter = dynamic_cast<CB::CamGeometry*>(geometry->GetCamGeomBuilder());
            ASSERT_NE(adapter, nullptr);
            EXPECT_EQ(adapter->GetCustomOptions(), options[k]) << types[k];
            // Neither expected value is negative, so an adapter that left these untouched would
            // fail the checks.
            double distance = -1, angle = -1;
            adapter->GetTopologyData(&distance, &angle);
            EXPECT_EQ(distance, 0.02) << types[k];
            EXPECT_EQ(angle, 0.3) << types[k];
        }
    }
}

TEST(SurfaceContourGeometry, DefaultsFromTheOperation)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, 40);
    s->set_real(42, 0.75);
    const double axis[3] = {1, 0, 0};
    HOST_set_scopr_fixed_taxis(s, axis);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
    CB::MillCutParameters* cut = dynamic_cast<CB::MillCutParameters*>(b->GetCutParameters());
    ASSERT_NE(cut, nullptr);
    cut->GetPartStock()->SetValue(1);
    cut->GetPartStockOffset()->SetValue(0.5);
    cut->GetCheckStock()->SetValue(0.25);
    cut->GetCheckSafeClearance()->SetValue(2);
    CB::InheritableFeedBuilder* feed = b->GetFeedsBuilder()->GetFeedCutBuilder();
    ASSERT_NE(feed, nullptr);
    feed->SetValue(300);

    struct Stocks {
        int type;
        std::vector<double> stocks;
        int options;
    };
    // The stocks follow from the values set above. For part and cut area the first is part stock
    // plus offset, 1 + 0.5 = 1.5, the second the part stock alone, and the fifth the 0.75 of item
    // 42. The check geometry takes its stock of 0.25 third and its safe clearance of 2 fifth. Its
    // options are 20, the 16 of the others plus 4.
    const Stocks expected[] = {{3000, {1.5, 1, 0, 0, 0.75}, 16}, {3008, {1.5, 1, 0, 0, 0.75}, 16},
                               {3002, {0, 0, 0.25, 0, 2}, 20}};
    for (int unit : {1, 2, 3}) {
        feed->SetUnit(static_cast<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(unit));
        for (const Stocks& e : expected) {
            auto* adapter = dynamic_cast<CB::CamGeometry*>(b->GetGeometry(e.type)->GetCamGeomBuilder());
            // Runs the defaults again in each round, since the feed unit has changed in the
            // meantime and the adapter has to pick up the new one.
            adapter->ApplyApplicationFunc(CB::ICamGeometry::AfterInitialization);
            std::vector<double> stocks;
            for (int k = 0; k < 5; ++k)
                stocks.push_back(adapter->GetCustomStock(static_cast<CB::ICamGeometry::StockType>(k)));
            EXPECT_EQ(stocks, e.stocks) << e.type;
            EXPECT_EQ(adapter->GetCustomStockOptions(), e.options);
            FEED_content_s rate{};
            adapter->GetFeedRate(&rate);
            EXPECT_EQ(rate.value, 300);
            // Units 1 and 2 pass through unchanged, and unit 3 arrives as 0.
            EXPECT_EQ(rate.unit, unit == 3 ? 0 : unit);
            VORN::Math::Vector3 toolAxis{};
            adapter->GetToolAxis(&toolAxis);
            EXPECT_EQ(toolAxis.x, 1);
        }
    }
    // The wall takes no default stocks.
    auto* wall = dynamic_cast<CB::CamGeometry*>(b->GetGeometry(3017)->GetCamGeomBuilder());
    EXPECT_EQ(wall->GetCustomStockOptions(), 0);
}

TEST(SurfaceContourGeometry, CallbacksReachTheCoreOfTheirOwnOperationOnly)
{
    Fixture f;
    SurfaceContourLists lists;
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, 40);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
    RING_header_s* part = lists.Make();
    RING_header_s* wall = lists.Make();
    // One item in each list, both marked as loaded below, so that an emptied list can be told from
    // one that was left alone.
    CAMGEOM_create_item(part);
    CAMGEOM_create_item(wall);
    HOST_set_scopr_list(s, 3000, part);
    HOST_set_scopr_list(s, 3017, wall);
    SCOPR__set_geom_is_loaded(s, 3000, true);
    SCOPR__set_geom_is_loaded(s, 3017, true);

    auto* partGeometry = dynamic_cast<CB::CamGeometry*>(b->GetGeometry(3000)->GetCamGeomBuilder());
    std::vector<std::string> lines =
        Fixture::journal_of([&] { partGeometry->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit); });
    // The whole journal is compared: the core is told of the change, then the loaded flag is
    // cleared, and nothing else is logged.
    EXPECT_EQ(lines, (std::vector<std::string>{"notify_item_changed(S, 3000, 3)", "SCOPR__set_geom_is_loaded(S, 3000, false)"}));
    EXPECT_EQ(part->count, 0);
    const auto* data = static_cast<const CAMGEOM_list_data_s*>(part->data);
    EXPECT_TRUE(data->custom);
    EXPECT_EQ(data->flag, 1);
    EXPECT_FALSE(SCOPR_ask_geom_is_loaded(s, 3000));
    // Not loaded: only the note and the flag.
    CAMGEOM_create_item(part);
    // The first call cleared the loaded flag, so this second one must leave the new item in the
    // list. Only a loaded list is emptied.
    partGeometry->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit);
    EXPECT_EQ(part->count, 1);

    // Other lists are no custom lists; contour-profile data keep flag 0.
    SCOPR_change_dpm(s, 120);
    auto* wallGeometry = dynamic_cast<CB::CamGeometry*>(b->GetGeometry(3017)->GetCamGeomBuilder());
    wallGeometry->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit);
    EXPECT_EQ(wall->count, 0);
    const auto* wallData = static_cast<const CAMGEOM_list_data_s*>(wall->data);
    EXPECT_FALSE(wallData->custom);
    EXPECT_TRUE(wallData->appData);
    EXPECT_EQ(wallData->flag, 0);

    // Topology of part and check goes to the operation.
    lines = Fixture::journal_of([&] { partGeometry->SetTopologyTols(0.05, 0.6); partGeometry->ApplyApplicationFunc(CB::ICamGeometry::TopologyDataStored); });
    SurfaceContourExpectInOrder(lines, {"SCOPR_set_ctp_tol(S, 0.05)", "SCOPR_set_ctp_ang_tol(S, 0.6)"});
    EXPECT_EQ(SCOPR_ask_ctp_tol(s), 0.05);

    // Geometry of another operation, or of one that is no SCOPR: the callbacks do nothing.
    OPR* plain = f.operation("O", f.group("G2"));
    CB::MillOperationBuilder* mill = CB::MillOperationBuilderFactory::Create(plain);
    CB::SurfaceContourBuilder* notContour = CB::SurfaceContourBuilderFactory::Create(plain);
    // The casts to the common base give the list a single element type. One owner is a builder of
    // another class, the other a surface-contour builder on an operation that is not an SCOPR, so
    // both the type of the owner and that of its operation are tried.
    for (CB::ParamBuilder* owner : {static_cast<CB::ParamBuilder*>(mill), static_cast<CB::ParamBuilder*>(notContour)}) {
        CB::CamGeometry* foreign = CB::CamGeometryFactory::Create(owner, 3000, 0);
        double values[2] = {1, 2};
        lines = Fixture::journal_of([&] {
            // Called without a builder object, so each callback has to find the operation through
            // the adapter or the owner it is given.
            Callbacks::NotifyGeometryChange(foreign);
            Callbacks::InitializeCamGeometry(foreign);
            Callbacks::StoreTopologyData(owner, values);
        });
        EXPECT_EQ(lines, std::vector<std::string>{});
        EXPECT_EQ(foreign->GetCustomStockOptions(), 0);
        // This adapter was created directly and not through an operation's geometry list, so each
        // round destroys its own.
        foreign->cascade_destroy();
    }
}

// ResetData runs twice more after creation. The geometry must keep its five elements and the very
// same first object, since callers may hold pointers to it.
TEST(SurfaceContourReset, GeometryMadeOnceAndRefreshed)
{
    Fixture f;
    Op o = SurfaceContourContour(f, 40);
    CB::Geometry* first = o.b->GetGeomElement(0);
    o.b->ResetData();
    o.b->ResetData();
    EXPECT_EQ(o.b->GetGeomLength(), 5);
    EXPECT_EQ(o.b->GetGeomElement(0), first);
    // One builder per drive and per axis, however often it re-reads.
    EXPECT_EQ(HOST_live_objects(CB::DmBndBuilderClassId).size(), 1u);
    EXPECT_EQ(HOST_live_objects(CB::ToolAxisVariableClassId).size(), 1u);
}

TEST(SurfaceContourCommit, WithoutADriveBuilderOrAnScopr)
{
    Fixture f;
    // Drive data of another code at creation: no blade roughing builder, nothing of it validated or committed.
    Op o = SurfaceContourContour(f, 40);
    // The drive changes after creation, when the builder for code 130 was not made. The option is
    // still accepted, and the commit writes the core's drive data from the code alone.
    o.b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_blade_rough);
    EXPECT_EQ(o.b->GetDpmBuilder(), nullptr);
    EXPECT_EQ(o.b->validate_nothrow(), 0);
    const std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_EQ(o.b->commit(), o.s->GetObjectTag()); });
    EXPECT_NE(Position(lines, "SCOPR_change_dpm(S, 130)"), -1);
    EXPECT_EQ(Position(lines, "set_int(S, 7111"), -1);

    // Not an SCOPR: the milling operation alone.
    OPR* plain = f.operation("O", f.group("G2"));
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(plain);
    EXPECT_EQ(b->GetGeomLength(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // With no SCOPR behind the builder these two calls have no drive data to work on and must
    // simply return. The commit still gives back the operation's tag.
    b->SetDriveMethodOption(CB::JA_SURFACE_CONTOUR_BUILDER_drive_method_types_area_milling);
    b->UpdateDriveGeometry();
    EXPECT_EQ(b->commit(), plain->GetObjectTag());
}


// A new operation passes the checks as it is: create, commit.
TEST(SurfaceContourCommit, ANewOperationCommitsAsItIs)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 0);
    SCOPR_change_dpm(s, 40);
    CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(b->commit(), s->GetObjectTag());
}

// Drive data the option table has no row for are the core's: a commit without edits keeps the very objects and
// their values; a row's pair is written as before.
TEST(SurfaceContourCommit, WithoutEditsKeepsDriveDataOutsideTheTable)
{
    Fixture f;
    struct Case {
        int method, code;
        bool rewritten;
    };
    // Neither 80 nor the pair 0/0 belongs to an option, and method 5 has no row even with the
    // curve drive's code 20. Only 0/20 is a row of the table, option 1, so only there may the
    // commit change the drive data.
    const Case cases[] = {{0, 80, false}, {0, 0, false}, {5, 20, false}, {0, 20, true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.method) + "/" + std::to_string(c.code));
        const std::string name = "S" + std::to_string(n++);
        SCOPR* s = ctest::Contouring(f, 0, name.c_str());
        SCOPR_change_dpm(s, c.code);
        s->set_int(373, c.method);
        // A mark on the drive data: the point still being there after the commit shows that the
        // values were kept along with the object.
        const double point[3] = {1, 2, 3};
        SCOPR_set_proj_point(s, point);
        DPM* before = SCOPR_ask_dpm(s);
        CB::SurfaceContourBuilder* b = CB::SurfaceContourBuilderFactory::Create(s);
        const std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), s->GetObjectTag()); });
        const long rewrite = Position(lines, "SCOPR_change_dpm(" + name + ", 20)");
        // The general prefix finds the first change of drive data for whatever operation and code.
        // In the rewritten case that has to be the change to 20 on this operation, and in the
        // others there must be no such line at all.
        EXPECT_EQ(Position(lines, "SCOPR_change_dpm("), c.rewritten ? rewrite : -1);
        EXPECT_EQ(s->ask_int(291), c.code);
        EXPECT_EQ(s->ask_int(373), c.method);
        // The rewrite may put other drive data in place, so the object and its point are compared
        // only where no rewrite is expected.
        if (c.rewritten)
            continue;
        EXPECT_EQ(SCOPR_ask_dpm(s), before);
        // There may be no drive data, as for code 0, and then only the pointer comparison above
        // applies.
        if (before) {
            double kept[3] = {};
            DPM_ask_proj_point(before, kept);
            EXPECT_EQ(std::vector<double>(kept, kept + 3), std::vector<double>(point, point + 3));
        }
    }
}

} // namespace
