// The surface-area drive: what it reads with and without its surface-area data, the coding of tool position and
// material side, the cut-direction choice and how it re-orients the grid, its checks, what it writes and in which
// order, the callbacks of its drive geometry, and its three items.
#include "contouring/CamBuilder_DmSurfBuilder.hpp"
#include "contouring/CamBuilder_DmSurfSelectCutDirCiBuilder.hpp"
#include "contouring/CamBuilder_DmSurfStepoverCiBuilder.hpp"
#include "contouring/CamBuilder_DriveGeometry.hpp"
#include "contouring/CamBuilder_FlipMaterialCiBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/CamBuilder_SurfaceDriveGeometry.hpp"
#include "contouring/support.hpp"
#include "corvane/geomlist.hpp"
#include "corvane/sgrid.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableFeedBuilder.hpp"
#include "kelmora/builder.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_FeedsBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "pellarn/scopr.hpp"
#include "pellarn/scopr_area.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpmsa.hpp"
#include "wendal/acom.hpp"
#include "wendal/eq.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Matches at position 0 only, so a caller may stop before the values it does not care about, as in
// "set_int(S, 1713, ".
bool SurfaceAreaDriveHas(const Lines& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

// Takes the first line that matches each prefix and wants its index above that of the prefix
// before. A write that occurs twice therefore counts by its first place, and two prefixes that hit
// the same line fail. Other lines may stand between the matches.
void SurfaceAreaDriveExpectInOrder(const Lines& lines, const std::vector<std::string>& prefixes)
{
    // Starts below index 0, so that the first prefix may match the very first line.
    long previous = -1;
    for (const std::string& prefix : prefixes) {
        auto it = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        // A missing line ends this helper, not the test that called it; the iterator must not be
        // used once it is the end.
        ASSERT_NE(it, lines.end()) << prefix;
        EXPECT_LT(previous, it - lines.begin()) << prefix;
        previous = it - lines.begin();
    }
}

using mtest::JournalName;

// The drive fills a buffer of the caller, so the vector needs its six entries before the call. The
// builder counts in percent where the operation holds fractions: 90 here is 0.9 there.
std::vector<double> Percentages(CB::DmSurfBuilder* b)
{
    std::vector<double> out(6);
    b->GetCutPerc(out.data());
    return out;
}

// Five counts, again written into a buffer sized beforehand.
std::vector<int> StepPoints(CB::DmSurfBuilder* b)
{
    std::vector<int> out(5);
    b->GetStepPoints(out.data());
    return out;
}

// A surface-contouring operation of a drive code, its drive data and operation builder; the step tolerances are
// above the length tolerance, so that drive surfaces can be selected.
struct Surf {
    // Declared first because the operation is made in it; members are destroyed in reverse order,
    // so the fixture goes last.
    Fixture f;
    SCOPR* s;
    // Stays null when the drive's data are not of the surface-area class, so Surfaces and the
    // direct calls on the data need a drive that has them.
    DPMSA* d = nullptr;
    CB::SurfaceContourBuilder* operation = nullptr;

    // The operation starts with drive 0 and is then switched to the code wanted, and its data are
    // asked for after the switch. The tolerances are stored before the operation builder is made,
    // and they differ so that a swap of the two would show.
    explicit Surf(int code = 30)
    {
        s = ctest::Contouring(f, 0);
        SCOPR_change_dpm(s, code);
        // The class is checked before the static cast, which does no check of its own.
        if (DPM* dpm = SCOPR_ask_dpm(s); dpm && VORN::OM::IsSubClass(dpm->GetClassId(), DPMSA::ClassId))
            d = static_cast<DPMSA*>(dpm);
        s->set_real(1761, 0.01);
        s->set_real(1762, 0.02);
        operation = CB::SurfaceContourBuilderFactory::Create(s);
    }
    // Each call makes another builder on the same operation. Stored values that a test wants read
    // go in before this call, or need UpdateData after it.
    CB::DmSurfBuilder* Make() { return CB::DmSurfBuilderFactory::Create(s, operation); }
    // Surfaces of the data's grid.
    RING_header_s* Surfaces(int count)
    {
        // All the faces belong to one new body. The list returned is the one the data hold, so
        // tests can compare it by address after a re-ordering.
        std::vector<tag_t> faces;
        tag_t body = HOST_create_body();
        for (int i = 0; i < count; ++i)
            faces.push_back(HOST_add_face(body));
        HOST_dpmsa_set_surfaces(d, faces, nullptr, 0);
        return DPMSA_ask_surface_list(d);
    }
    // Needs a drive that has its geometry: without surface-area data GetDriveGeometry is null and
    // must not be followed. The cast gives null for another kind of geometry builder, which
    // callers can check.
    CB::DriveGeometry* Adapter(CB::DmSurfBuilder* b)
    {
        return dynamic_cast<CB::DriveGeometry*>(b->GetDriveGeometry()->GetCamGeomBuilder());
    }
};

TEST(DmSurf, WithoutItsDataTheDriveKeepsToItself)
{
    // Boundary data: another drive is the operation's.
    Surf t(40);
    CB::DmSurfBuilder* b = t.Make();
    // Without data the drive falls back to defaults: steps by points, ten of each, and the whole
    // area from 0 to 100 percent in the three pairs.
    EXPECT_EQ(b->GetStepMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_1);
    EXPECT_EQ(StepPoints(b), (std::vector<int>{10, 10, 10, 10, 10}));
    EXPECT_EQ(Percentages(b), (std::vector<double>{0, 100, 0, 100, 0, 100}));
    EXPECT_EQ(b->GetBndMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0);
    EXPECT_EQ(b->GetDriveAvoidance(), CB::JA_DM_SURF_BUILDER_gouge_action_type_0);
    EXPECT_EQ(b->GetDriveGeometry(), nullptr);
    EXPECT_EQ(b->GetGeomList(), nullptr);
    EXPECT_EQ(b->GetParamObj(), t.s);
    EXPECT_EQ(JournalName(b), "CAM.DmSurfBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);

    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The raw tool position, the pattern and the step method still go to items of the operation
    // itself; 10 is the stored code of steps by points.
    SurfaceAreaDriveExpectInOrder(lines, {"set_int(S, 1763, 1)", "set_int(S, 1713, ", "set_int(S, 1759, 10)"});
    // No line may touch the data through any of the three ways they show in the journal, or this
    // drive would overwrite settings of the one that owns them.
    for (const std::string& l : lines)
        EXPECT_TRUE(l.find("SCOPR_") == std::string::npos && l.find("DPMSA_") == std::string::npos &&
                    l.find("S.dpm") == std::string::npos)
            << l;

    // Code 35: only the cut area comes from and goes to the surface-area data.
    Surf other(35);
    // Boundary method 10 is read as cut area type 1; its counterpart 20 is written for type 0 in
    // the commit test.
    SCOPR_set_boundary_method(other.s, 10);
    // Read as percent and written back as fractions: 0.9 becomes 90 in the builder and 0.9 again
    // in the journal.
    const double fractions[6] = {0.1, 0.9, 0.2, 0.8, 0.3, 0.7};
    SCOPR_set_cut_percentages(other.s, fractions);
    CB::DmSurfBuilder* b35 = other.Make();
    EXPECT_EQ(b35->GetBndMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1);
    EXPECT_DOUBLE_EQ(Percentages(b35)[1], 90);
    EXPECT_EQ(b35->GetDriveGeometry(), nullptr);
    const Lines lines35 = Fixture::journal_of([&] { b35->CommitTo(); });
    EXPECT_TRUE(SurfaceAreaDriveHas(lines35, "SCOPR_set_boundary_method(S, 10)"));
    EXPECT_TRUE(SurfaceAreaDriveHas(lines35, "SCOPR_set_cut_percentages(S, [0.1, 0.9, 0.2, 0.8, 0.3, 0.7])"));
    // The gouge action and step points are left out, which separates this drive from a full
    // surface-area drive.
    EXPECT_FALSE(SurfaceAreaDriveHas(lines35, "SCOPR_set_gouge_action"));
    EXPECT_FALSE(SurfaceAreaDriveHas(lines35, "SCOPR_set_step_points"));
}

TEST(DmSurf, ReadsItsSurfaceAreaData)
{
    Surf t;
    SCOPR_set_gouge_action(t.s, 2);
    const int points[5] = {1, 2, 3, 4, 5};
    SCOPR_set_step_points(t.s, points);
    // The step method is stored in the data and the tool position in the operation. Code 20 is
    // read as step type 0, by tolerance, against the default of type 1.
    t.d->set_int(1759, 20);
    t.s->set_int(1763, 4);
    CB::DmSurfBuilder* b = t.Make();
    EXPECT_EQ(b->GetDriveAvoidance(), CB::JA_DM_SURF_BUILDER_gouge_action_type_2);
    EXPECT_EQ(StepPoints(b), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(b->GetStepMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0);
    EXPECT_EQ(b->GetBndMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0);
    EXPECT_EQ(b->GetToolPositionValue(), 4);
    ASSERT_NE(b->GetDriveGeometry(), nullptr);
    EXPECT_EQ(b->GetDpm(), t.d);

    // UpdateData reads again and keeps the items and the geometry.
    CB::DmSurfStepoverCiBuilder* stepover = b->GetStepoverCiBuilder();
    // The addresses are kept from before the update, so that items made anew would be noticed; a
    // holder of the old ones would be left with stale pointers.
    CB::SurfaceDriveGeometry* geometry = b->GetDriveGeometry();
    SCOPR_set_gouge_action(t.s, 3);
    b->UpdateData();
    EXPECT_EQ(b->GetDriveAvoidance(), CB::JA_DM_SURF_BUILDER_gouge_action_type_3);
    EXPECT_EQ(b->GetStepoverCiBuilder(), stepover);
    EXPECT_EQ(b->GetDriveGeometry(), geometry);
}

TEST(DmSurf, ToolPositionAndMaterialSideShareOneValue)
{
    Surf t;
    // Not applicable, or 0: the raw value is 1.
    t.f.not_applicable(t.s, {1763});
    EXPECT_EQ(t.Make()->GetToolPositionValue(), 1);
    HOST_set_item_status(t.s, 1763, -1);
    t.s->set_int(1763, 0);
    CB::DmSurfBuilder* b = t.Make();
    EXPECT_EQ(b->GetToolPositionValue(), 1);

    struct Row {
        int raw;
        int toolPosition; // -1: SetMatSide instead
        int matSide;
        int after;
    };
    // The raw value is 1 + 2 x tool position + material side. Raw 2 is position 0 with side 1;
    // setting position 1 keeps the side and gives 1 + 2 + 1 = 4. Raw 4 with side 0 becomes 3, with
    // the position kept. Setting what is already there changes nothing, and 5, which is outside
    // the coding, stays 5.
    const Row rows[] = {
        {3, 1, -1, 3}, {2, 1, -1, 4}, {1, 1, -1, 3}, {3, 0, -1, 1}, {4, 0, -1, 2}, {1, 0, -1, 1},
        {1, -1, 1, 2}, {3, -1, 1, 4}, {2, -1, 1, 2}, {2, -1, 0, 1}, {4, -1, 0, 3}, {5, 1, -1, 5},
    };
    for (const Row& r : rows) {
        b->SetToolPositionValue(r.raw);
        // One setter per row: a row with -1 as its tool position tests the material side instead.
        if (r.toolPosition >= 0)
            b->SetToolPosition(static_cast<CB::JA_DM_SURF_BUILDER_tool_position_type>(r.toolPosition));
        else
            b->SetMatSide(static_cast<CB::JA_DM_SURF_BUILDER_mat_side_type>(r.matSide));
        EXPECT_EQ(b->GetToolPositionValue(), r.after) << r.raw << " " << r.toolPosition << " " << r.matSide;
    }
    b->SetToolPositionValue(4);
    EXPECT_EQ(b->GetToolPosition(), CB::JA_DM_SURF_BUILDER_tool_position_type_1);
    EXPECT_EQ(b->GetMatSide(), CB::JA_DM_SURF_BUILDER_mat_side_type_1);
    EXPECT_EQ(b->GetMaterialSide(), 1);
    // Starting from 4, the refused side leaves 4, while side 0 below gives 3: the side goes and
    // the tool position stays.
    b->SetMaterialSide(2); // not a side
    EXPECT_EQ(b->GetToolPositionValue(), 4);
    b->SetMaterialSide(0);
    EXPECT_EQ(b->GetToolPositionValue(), 3);

    // Enumerations: values outside them are ignored.
    b->SetDriveAvoidance(CB::JA_DM_SURF_BUILDER_gouge_action_type_3);
    // A valid value other than the refused one is set first in each of the three cases, so that
    // the refused one must leave that value standing.
    b->SetDriveAvoidance(static_cast<CB::JA_DM_SURF_BUILDER_gouge_action_type>(5));
    EXPECT_EQ(b->GetDriveAvoidance(), CB::JA_DM_SURF_BUILDER_gouge_action_type_3);
    b->SetStepMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0);
    b->SetStepMethod(static_cast<CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type>(7));
    EXPECT_EQ(b->GetStepMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0);
    b->SetBndMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1);
    b->SetBndMethod(static_cast<CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type>(-1));
    EXPECT_EQ(b->GetBndMethod(), CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1);
}

TEST(DmSurf, CutDirectionPairsTheTwoItems)
{
    Surf t;
    CB::DmSurfBuilder* b = t.Make();
    // Indexed by choice: the cut direction of item 1758, then the stepover direction of item 1765.
    // Row 0 is a pair that names no choice, so it answers 0. The items are changed under a living
    // builder, so the answer has to come from them and not from a copy.
    const int pairs[9][2] = {{1, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}, {1, 4}, {4, 1}, {2, 4}, {4, 2}};
    for (int choice = 0; choice <= 8; ++choice) {
        t.s->set_int(1758, pairs[choice][0]);
        t.s->set_int(1765, pairs[choice][1]);
        EXPECT_EQ(b->GetCutDirection(), choice);
    }
    // Done last because the operation is gone afterwards. The builder outlives it and must answer
    // choice 0 and error 3775002.
    t.s->cascade_destroy();
    EXPECT_EQ(b->GetCutDirection(), 0);
    EXPECT_EQ(b->validate_nothrow(), 3775002);
}

TEST(DmSurf, SetCutDirectionReorientsTheGrid)
{
    Surf t;
    RING_header_s* list = t.Surfaces(3);
    CB::DmSurfBuilder* b = t.Make();
    // Six different values, so the result shows which pair went where.
    double percentages[6] = {10, 20, 30, 40, 50, 60};
    b->SetCutPerc(percentages);

    // Choice 2: directions (3, 1), the corner 1 becomes 2 and so the material side flips, the fractions re-mapped.
    const Lines lines = Fixture::journal_of([&] { b->SetCutDirection(2); });
    // The grid is re-ordered and handed to the data before the two directions are stored. This
    // happens in the setter itself, without a commit.
    SurfaceAreaDriveExpectInOrder(lines, {"SGRID_rearrange_list(3, 1)", "DPMSA_set_surface_list(S.dpm, 3)",
                          "SCOPR_set_cut_direction(S, 3)", "SCOPR_set_stepover_direction(S, 1)"});
    EXPECT_EQ(b->GetToolPositionValue(), 2);
    EXPECT_EQ(b->GetMaterialSide(), 1);
    // From the pairs 10-20, 30-40 and 50-60, the first two pairs both take the old third, and the
    // third takes the old second. The old first pair is not used by this choice.
    const std::vector<double> expected = {50, 60, 50, 60, 30, 40};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(Percentages(b)[i], expected[i], 1e-9) << i;
    EXPECT_EQ(b->GetCutDirection(), 2);
    // Written through the operation and read from the data: both must tell of the same directions.
    EXPECT_EQ(DPMSA_ask_cut_direction(t.d), 3);
    EXPECT_EQ(DPMSA_ask_stepover_direction(t.d), 1);
    EXPECT_FALSE(b->GetSurfCutDirCiBuilder()->GetReverseRacetrack()); // three surfaces

    // Choice 1 keeps the corner of a raw value 3 (tool position on, material side 0).
    b->SetToolPositionValue(3);
    b->SetCutDirection(1);
    EXPECT_EQ(b->GetToolPositionValue(), 3);
    // Choice 5 swaps it with 4: the side flips, the tool position stays.
    b->SetCutDirection(5);
    EXPECT_EQ(b->GetToolPositionValue(), 4);
    EXPECT_EQ(b->GetToolPosition(), CB::JA_DM_SURF_BUILDER_tool_position_type_1);

    // A new head from the re-ordering becomes the data's list.
    RING_header_s* other = SGRID_create_init_list(0.001, 0, DPM_ask_pool(t.d));
    CAMGEOM_create_item(other);
    CAMGEOM_create_item(other);
    // Makes the re-ordering answer this head, so the drive has to store what it gets back and not
    // go on with the list it passed in.
    HOST_set_rearranged_list(other);
    b->SetCutDirection(3); // (2, 3), and the new list has two surfaces
    EXPECT_EQ(DPMSA_ask_surface_list(t.d), other);
    EXPECT_NE(other, list);
    EXPECT_TRUE(b->GetSurfCutDirCiBuilder()->GetReverseRacetrack());
    // The same choice again turns the flag back: with two surfaces, a pair that holds direction 2
    // flips the flag instead of setting it. Repeating the call is therefore not without effect.
    b->SetCutDirection(3);
    EXPECT_FALSE(b->GetSurfCutDirCiBuilder()->GetReverseRacetrack());
    b->SetCutDirection(8); // (4, 2)
    EXPECT_TRUE(b->GetSurfCutDirCiBuilder()->GetReverseRacetrack());
    b->SetCutDirection(1); // no direction 2
    EXPECT_TRUE(b->GetSurfCutDirCiBuilder()->GetReverseRacetrack());
    // Ends the substitution, so that the calls below work without the planted head.
    HOST_set_rearranged_list(nullptr);

    // An empty list, or a choice that is none, changes nothing.
    const std::string before = ctest::Attributes(b);
    b->SetCutDirection(0);
    b->SetCutDirection(9);
    CAMGEOM_delete_all_items_in_list(other);
    // With checking on, the refusal of the empty list has to leave one assertion while it writes
    // no journal line.
    MACH__checking_level = 1;
    EXPECT_TRUE(Fixture::journal_of([&] { b->SetCutDirection(2); }).empty());
    EXPECT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(ctest::Attributes(b), before);
}

TEST(DmSurf, ValidationNumbersAtTheirBoundaries)
{
    Surf t;
    CB::DmSurfBuilder* b = t.Make();
    ASSERT_EQ(b->validate_nothrow(), 0);

    struct Row {
        double intol, outtol;
        int first, second, third;
        int stepMethod; // JA value
        int pattern;    // core code of item 1713
        int error;
    };
    // Tolerances may be below zero by a hair: -1e-11 passes, -1e-9 is refused, even with steps by
    // points. The first and second counts are checked even with steps by tolerance. The third
    // count matters only when both conditions hold: -1 passes with method 1 and pattern 2, and
    // with method 0 and pattern 4, but is refused with method 1 and pattern 4.
    const Row rows[] = {
        {0, 0, 0, 0, 0, 1, 2, 0},
        {-1e-9, 0, 0, 0, 0, 1, 2, 3775718},
        {-1e-11, 0, 0, 0, 0, 1, 2, 0},
        {0, -1e-9, 0, 0, 0, 1, 2, 3775718},
        {0, 0, -1, 0, 0, 0, 2, 3775718},
        {0, 0, 0, -1, 0, 0, 2, 3775718},
        {0, 0, 0, 0, -1, 1, 2, 0},
        {0, 0, 0, 0, -1, 0, 4, 0},
        {0, 0, 0, 0, -1, 1, 4, 3775718},
    };
    for (const Row& r : rows) {
        // Each row sets all the inputs, because the same builder carries its state from one row to
        // the next.
        b->GetStepIntolBuilder()->SetValue(r.intol);
        b->GetStepOuttolBuilder()->SetValue(r.outtol);
        int points[5] = {r.first, r.second, r.third, 0, 0};
        b->SetStepPoints(points);
        b->SetStepMethod(static_cast<CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type>(r.stepMethod));
        b->SetDpmCutPattern(r.pattern);
        EXPECT_EQ(b->validate_nothrow(), r.error) << r.intol << " " << r.outtol << " " << r.first << " " << r.second
                                                  << " " << r.third << " " << r.stepMethod << " " << r.pattern;
    }
    // The last row leaves a third count of -1 that is refused by itself. Zeros clear it, so that
    // the next error can come from the scallop stepover.
    int points[5] = {0, 0, 0, 0, 0};
    b->SetStepPoints(points);

    // A scallop stepover does not go with pattern option 2 (core code 4).
    b->GetDpmStepoverBuilder()->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    EXPECT_EQ(b->validate_nothrow(), 3775743);
    // The scallop type stays as it is; changing the pattern alone lifts the refusal.
    b->SetDpmCutPattern(2);
    EXPECT_EQ(b->validate_nothrow(), 0);

    // The items' numbers come back as numbers, not raised.
    HOST_set_base_validation(b->GetSurfCutDirCiBuilder(), 3775999);
    EXPECT_EQ(b->validate_nothrow(), 3775999);
    HOST_set_base_validation(b->GetSurfCutDirCiBuilder(), 0);
    // The flip item gets an operation of its own, so that destroying it leaves the drive's
    // operation alive and the error can only concern the item's own operation.
    OPR* other = t.f.operation("O", t.f.group("H"));
    CB::FlipMaterialCiBuilder* flip = CB::FlipMaterialCiBuilderFactory::Create(other, b);
    EXPECT_EQ(flip->GetISurfBuilder(), static_cast<CB::ISurfBuilder*>(b));
    other->cascade_destroy();
    EXPECT_EQ(flip->validate_nothrow(), 3775002);
}

TEST(DmSurf, CommitWritesInOrder)
{
    Surf t;
    RING_header_s* list = t.Surfaces(2);
    // The first item has its cut data already, the second gets new ones.
    CUTAPP_data_s* held = CUTAPP_create_data_pool(list->pool);
    RING_put_node_app_data(list->first, CUTAPP_KEY, held);
    const int dataPoints[5] = {1, 2, 3, 4, 5};
    // Stored counts that differ from those set in the builder below. The pattern is not 4 at the
    // first commit, so the third count stays that of the data: 6, 7, 3, 9, 10 is written, with 3
    // in place of the builder's 8.
    SCOPR_set_step_points(t.s, dataPoints);
    CB::DmSurfBuilder* b = t.Make();
    b->GetStockDriveBuilder()->SetValue(0.5);
    // Raw 3 is tool position 1 with material side 0, so the surfaces must have their tool-position
    // flag on after the commit.
    b->SetToolPositionValue(3);
    b->SetDriveAvoidance(CB::JA_DM_SURF_BUILDER_gouge_action_type_1);
    int points[5] = {6, 7, 8, 9, 10};
    b->SetStepPoints(points);
    b->SetBndMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1);
    double percentages[6] = {10, 90, 20, 80, 30, 70};
    b->SetCutPerc(percentages);
    b->GetSurfCutDirCiBuilder()->SetReverseRacetrack(true);
    // An edit of the drive geometry, which makes the first commit write the grid. The later
    // commits have no such edit and must not.
    ASSERT_EQ(b->GetDriveGeometry()->AppendGeometrySet(HOST_add_face(HOST_create_body()), nullptr), 0);
    // Set on the drive alone; the checks after the commit look for it on its items.
    b->SetSkipValidationOnCommit(true);
    // Taken before the commit, so that the checks look at the surfaces the grid had when it began.
    auto* first = static_cast<CAMGEOM_item_s*>(list->first->data);
    auto* second = static_cast<CAMGEOM_item_s*>(list->last->data);

    Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The stock and tool position come first, then the surface-area data, the stepover, the
    // racetrack flag of the cut-direction item, and last the geometry. Code 10 stands both for
    // steps by points and for cut area type 1, in different settings.
    SurfaceAreaDriveExpectInOrder(lines, {"commit_real(S, 54, changed, 0.5)", "set_int(S, 1763, 3)", "set_int(S, 1713, ",
                          "SCOPR_set_gouge_action(S, 1)", "set_int(S, 1759, 10)",
                          "SCOPR_set_step_points(S, [6, 7, 3, 9, 10])", "SCOPR_set_boundary_method(S, 10)",
                          "SCOPR_set_cut_percentages(S, [0.1, 0.9, 0.2, 0.8, 0.3, 0.7])", "set_int(S, 270, ",
                          "DPMSA_set_reverse_racetrack(S.dpm, 1)", "CAMGEOM_write(1)"});
    // With steps by points the tolerances are not written; further down, with steps by tolerance,
    // the point counts are left out in turn.
    EXPECT_FALSE(SurfaceAreaDriveHas(lines, "commit_real(S, 1761"));
    // The tool-position flag on both items, the second's data made and cached.
    EXPECT_EQ(first->cutapp, held);
    EXPECT_TRUE(held->toolPosition);
    ASSERT_NE(second->cutapp, nullptr);
    EXPECT_TRUE(second->cutapp->toolPosition);
    // The skip flag went to the items.
#if !MERROW_OLDER_BUILD // the older drive base keeps the cut pattern as a value
    EXPECT_TRUE(b->GetDpmCutPatternBuilder()->CanSkipValidationOnCommit());
#endif
    EXPECT_TRUE(b->GetDpmStepoverBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(b->GetFlipMaterialCiBuilder()->CanSkipValidationOnCommit());
    EXPECT_TRUE(b->GetSurfCutDirCiBuilder()->CanSkipValidationOnCommit());

    // Pattern 4 writes all five counts; by tolerance writes the tolerances instead.
    b->SetDpmCutPattern(4);
    lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(SurfaceAreaDriveHas(lines, "SCOPR_set_step_points(S, [6, 7, 8, 9, 10])"));
    // Both methods are moved to their other value, so that each stored code goes from 10 to 20.
    b->SetStepMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0);
    b->SetBndMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_0);
    b->GetStepIntolBuilder()->SetValue(0.03);
    lines = Fixture::journal_of([&] { b->CommitTo(); });
    SurfaceAreaDriveExpectInOrder(lines, {"set_int(S, 1759, 20)", "commit_real(S, 1761, changed, 0.03)", "commit_real(S, 1762, ",
                          "SCOPR_set_boundary_method(S, 20)"});
    EXPECT_FALSE(SurfaceAreaDriveHas(lines, "SCOPR_set_step_points"));
    // A commit without edits of the geometry leaves the grid alone.
    EXPECT_FALSE(SurfaceAreaDriveHas(lines, "CAMGEOM_write"));
}

TEST(DmSurf, DefaultsCallbackGivesTheAdapterTheDrivesValues)
{
    Surf t;
    // Different values in items 54 and 42 show that the drive stock and the safe clearance are not
    // exchanged on their way to the adapter.
    t.s->set_real(54, 0.25);
    t.s->set_real(42, 1.5);
    CPARAM_feed_value* feed = CPARAM_feed_valueFactory::create(300, 1, 0, 300);
    t.s->set_feed_value(17, feed);
    const double axis[3] = {1, 0, 0};
    HOST_set_scopr_fixed_taxis(t.s, axis);
    HOST_set_scopr_ctp_tols(t.s, 0.05, 0.5);
    // The operation builder was made before the feed was stored in item 17, so its feed builder
    // has to read again to hold 300.
    t.operation->GetFeedsBuilder()->GetFeedCutBuilder()->UpdateData();
    CB::DmSurfBuilder* b = t.Make();
    CB::DriveGeometry* adapter = t.Adapter(b);
    // Fatal, since the rest of the test works through the adapter.
    ASSERT_NE(adapter, nullptr);

    double intol = 0, outtol = 0;
    adapter->GetTolerances(&intol, &outtol);
    EXPECT_EQ(intol, 0.01);
    EXPECT_EQ(outtol, 0.02);
    EXPECT_DOUBLE_EQ(adapter->GetGridTolerance(), 100 * EQ_ask_length_tolerance()); // by points
    EXPECT_EQ(adapter->GetCustomStock(CB::ICamGeometry::InitialStock), 0);
    EXPECT_EQ(adapter->GetCustomStock(CB::ICamGeometry::DriveStock), 0.25);
    EXPECT_EQ(adapter->GetCustomStock(CB::ICamGeometry::SafeClearance), 1.5);
    EXPECT_EQ(adapter->GetCustomStockOptions(), 24);
    FEED_content_s rate{};
    adapter->GetFeedRate(&rate);
    EXPECT_EQ(rate.value, 300);
    EXPECT_EQ(rate.unit, 1);
    VORN::Math::Vector3 toolAxis;
    adapter->GetToolAxis(&toolAxis);
    EXPECT_EQ(toolAxis.x, 1);
    EXPECT_EQ(toolAxis.z, 0);
    double distance = 0, angle = 0;
    adapter->GetTopologyData(&distance, &angle);
    EXPECT_EQ(distance, 0.05);
    EXPECT_EQ(angle, 0.5);
    // The sets take the step tolerances.
    ASSERT_EQ(b->GetDriveGeometry()->AppendGeometrySet(HOST_add_face(HOST_create_body()), nullptr), 0);

    // By tolerance: the mean of the two. The feed of the operation's feeds builder, else the operation's own.
    b->SetStepMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0);
    // Set in the feed builder and not committed: item 17 still holds 300. The adapter must answer
    // 250 from the builder, while the drive made below without an operation builder answers 300
    // from the operation.
    t.operation->GetFeedsBuilder()->GetFeedCutBuilder()->SetValue(250);
    // The adapter holds values it was given, so changes in the drive reach it when the callback
    // runs again. The mean of 0.01 and 0.02 gives the 0.015 expected.
    adapter->ApplyApplicationFunc(CB::ICamGeometry::AfterInitialization);
    EXPECT_DOUBLE_EQ(adapter->GetGridTolerance(), 0.015);
    adapter->GetFeedRate(&rate);
    EXPECT_EQ(rate.value, 250);
    // A drive without operation builder: the operation's own cut feed.
    CB::DriveGeometry* alone = CB::DriveGeometryFactory::Create(CB::DmSurfBuilderFactory::Create(t.s, nullptr), 3019, 1050);
    // Calls the callback directly, because this adapter was made by hand and not by the drive.
    CB::DmSurfBuilder::InitializeDriveGeometryDefaults(alone);
    alone->GetFeedRate(&rate);
    EXPECT_EQ(rate.value, 300);
    EXPECT_EQ(rate.unit, 1);

    // An adapter of no surface-area drive takes nothing.
    CB::DmSurfBuilder::InitializeDriveGeometryDefaults(nullptr);
    CB::DmSurfBuilder::ResetDriveSurfaceList(nullptr);
}

TEST(DmSurf, ResetCallbackStartsTheSurfaceListAgain)
{
    Surf t;
    CB::DmSurfBuilder* b = t.Make();
    CB::DriveGeometry* adapter = t.Adapter(b);
    // Set in the data before the callback, which has to carry it over to the list it makes.
    DPMSA_set_reverse_racetrack(t.d, true);
    // The tolerance is held squared: the root of 4e-6 is 0.002, the first argument expected in the
    // new list.
    acom.distanceToleranceSquared = 4e-6;

    // No list: a new one of 1 row and 1 column, with the data's racetrack flag.
    Lines lines = Fixture::journal_of([&] { adapter->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit); });
    SurfaceAreaDriveExpectInOrder(lines, {"SGRID_create_init_list(0.002, 0)", "DPMSA_set_surface_list(S.dpm, 0)",
                          "DPMSA_set_num_row(S.dpm, 1)", "DPMSA_set_num_col(S.dpm, 1)"});
    EXPECT_FALSE(SurfaceAreaDriveHas(lines, "SGRID_rearrange_list")); // not ready
    RING_header_s* list = DPMSA_ask_surface_list(t.d);
    ASSERT_NE(list, nullptr);
    // The grid's own data hang on the list under a key, so a list without them would have no place
    // for the flag or the rows and columns.
    auto* grid = static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(list->app, SGRID_DATA_KEY));
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->reverseRacetrack);
    EXPECT_EQ(DPMSA_ask_num_row(t.d), 1);
    EXPECT_EQ(DPMSA_ask_num_col(t.d), 1);

    // Ready: the list emptied and re-ordered (a new head of two surfaces, no rows yet, three columns), the counts
    // raised to 1 where 0, the directions and the material side applied.
    CAMGEOM_create_item(list);
    RING_header_s* other = SGRID_create_init_list(0.001, 0, DPM_ask_pool(t.d));
    CAMGEOM_create_item(other);
    CAMGEOM_create_item(other);
    // The columns are set and the rows are left at 0, so one count has to be raised to 1 while the
    // other keeps its 3.
    static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(other->app, SGRID_DATA_KEY))->numCols = 3;
    HOST_set_rearranged_list(other);
    // Until the data are ready, the callback stops short of re-ordering, as the first run showed.
    HOST_dpmsa_set_ready(t.d, true);
    // Both directions are stored before the run: the first re-ordering takes them as they stand, 2
    // and 4.
    SCOPR_set_cut_direction(t.s, 2);
    SCOPR_set_stepover_direction(t.s, 4);
    b->SetToolPositionValue(2);
    // Interpolated tool axis: its definition emptied and given again.
    HOST_set_taxds_type(t.d, 60);
    HOST_dpmsa_set_intp_points(t.d, {HOST_create_point(0, 0, 0), HOST_create_point(1, 0, 0)});

    lines = Fixture::journal_of([&] { adapter->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit); });
    // Looks at the old head: its surface is removed there, although the data go on to hold another
    // list.
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(DPMSA_ask_surface_list(t.d), other);
    auto* arranged = static_cast<SGRID_data_s*>(APP_DATA__ask_app_data(other->app, SGRID_DATA_KEY));
    EXPECT_EQ(arranged->numRows, 1);
    EXPECT_EQ(arranged->numCols, 3);
    EXPECT_EQ(DPMSA_ask_num_row(t.d), 1);
    EXPECT_EQ(DPMSA_ask_num_col(t.d), 3);
    // The data's cut direction 2 taken as choice 2: directions (3, 1); then the data's stepover direction 4.
    SurfaceAreaDriveExpectInOrder(lines, {"SGRID_rearrange_list(2, 4)", "DPMSA_set_surface_list(S.dpm, 2)", "DPMSA_set_num_row(S.dpm, 1)",
                          "DPMSA_set_num_col(S.dpm, 3)", "SGRID_rearrange_list(3, 1)", "SCOPR_set_cut_direction(S, 3)",
                          "SCOPR_set_stepover_direction(S, 1)", "SCOPR_set_stepover_direction(S, 4)",
                          "SGRID_set_material_side(", "DPMSA_add_taxds_intp_def(S.dpm, 0)"});
    // Compared with the drive's present raw value and not with the 2 set above, since applying a
    // cut direction can change the corner and with it the material side.
    EXPECT_EQ(arranged->materialSide, b->GetToolPositionValue());
    EXPECT_TRUE(HOST_dpmsa_intp_points(t.d).empty());

    // Another tool axis keeps its definition.
    HOST_set_taxds_type(t.d, 11);
    // A single point, so that the count of 1 below shows it was kept and not given again.
    HOST_dpmsa_set_intp_points(t.d, {HOST_create_point(0, 0, 0)});
    HOST_set_rearranged_list(nullptr);
    lines = Fixture::journal_of([&] { adapter->ApplyApplicationFunc(CB::ICamGeometry::AfterCommit); });
    EXPECT_FALSE(SurfaceAreaDriveHas(lines, "DPMSA_add_taxds_intp_def"));
    EXPECT_EQ(HOST_dpmsa_intp_points(t.d).size(), 1u);
    lines = Fixture::journal_of([&] { b->UpdateIntp(); });
    EXPECT_TRUE(SurfaceAreaDriveHas(lines, "DPMSA_update_taxds_intp(S.dpm, 1)"));
}

TEST(DmSurf, ItemsAndTheirMessages)
{
    Surf t;
    CB::DmSurfBuilder* b = t.Make();
    // Runs the call, catches what it raises and copies the text, so the comparison is between
    // strings and not between pointers.
    auto message = [](auto call) { return std::string(mtest::Raised(call).Message()); };
    EXPECT_EQ(message([&] { CB::DmSurfBuilderFactory::Create(nullptr, t.operation); }),
              "DmSurfBuilder class received no PARAM object.");
    // Here a builder is given, but the operation's and not a surface-area drive. That is refused
    // by number, while a null builder below is refused with a message of its own.
    EXPECT_EQ(mtest::Raised([&] { CB::DmSurfSelectCutDirCiBuilderFactory::Create(t.operation); }).Number(), 3775002);
    EXPECT_EQ(message([&] { CB::DmSurfSelectCutDirCiBuilderFactory::Create(nullptr); }),
              "DmSurfSelectCutDirCiBuilder class received no InterfaceBuilder object.");
    EXPECT_EQ(message([&] { CB::DmSurfStepoverCiBuilderFactory::Create(nullptr, b->GetDpmStepoverBuilder()); }),
              "DmSurfStepoverCiBuilder class received no PARAM object.");
    EXPECT_EQ(message([&] { CB::DmSurfStepoverCiBuilderFactory::Create(t.s, nullptr); }),
              "DmSurfStepoverCiBuilder class received no StepoverBuilder object.");
    EXPECT_EQ(message([&] { CB::FlipMaterialCiBuilderFactory::Create(nullptr, b); }),
              "FlipMaterialCiBuilder class received no PARAM object.");

    // The items share the drive's own builder and point back to the drive, so an edit made through
    // an item reaches the same objects.
    EXPECT_EQ(b->GetStepoverCiBuilder()->GetStepoverBuilder(), b->GetDpmStepoverBuilder());
    EXPECT_EQ(b->GetFlipMaterialCiBuilder()->GetISurfBuilder(), static_cast<CB::ISurfBuilder*>(b));
    EXPECT_EQ(b->GetSurfCutDirCiBuilder()->GetInterfaceBuilder(), b);
    EXPECT_EQ(b->GetSurfCutDirCiBuilder()->GetDpmsaObject(), t.d);
    EXPECT_EQ(JournalName(b->GetStepoverCiBuilder()), "CAM.DmSurfStepoverCiBuilder");
    EXPECT_EQ(JournalName(b->GetFlipMaterialCiBuilder()), "CAM.FlipMaterialCiBuilder");
    EXPECT_EQ(JournalName(b->GetSurfCutDirCiBuilder()), "CAM.DmSurfSelectCutDirCiBuilder");

    // The racetrack flag comes from the data and goes back to them.
    DPMSA_set_reverse_racetrack(t.d, true);
    b->GetSurfCutDirCiBuilder()->UpdateData();
    EXPECT_TRUE(b->GetSurfCutDirCiBuilder()->GetReverseRacetrack());
    b->GetSurfCutDirCiBuilder()->SetReverseRacetrack(false);
    // Commits the item alone; the flag must reach the data without a commit of the whole drive.
    b->GetSurfCutDirCiBuilder()->CommitTo();
    EXPECT_FALSE(DPMSA_ask_reverse_racetrack(t.d));
    // The flip item keeps its drive when it reads again.
    b->GetFlipMaterialCiBuilder()->UpdateData();
    EXPECT_EQ(b->GetFlipMaterialCiBuilder()->GetISurfBuilder(), static_cast<CB::ISurfBuilder*>(b));
}

TEST(DmSurf, UndoTakesBackEverySetter)
{
    Surf t;
    // The cut direction acts only on a list that holds surfaces; with an empty one, the call below
    // would have nothing to undo.
    t.Surfaces(2);
    CB::DmSurfBuilder* b = t.Make();
    // Four texts are kept because the setters reach four objects: SetCutDirection changes the
    // drive, its cut-direction item, the data and the operation at once.
    const std::string before = ctest::Attributes(b);
    const std::string items = ctest::Attributes(b->GetSurfCutDirCiBuilder());
    const std::string data = HOST_param_text(t.d);
    const std::string operation = HOST_param_text(t.s);
    // Placed after the texts are taken and before the first setter, so that the undo covers
    // exactly the edits compared.
    const UNDO_PYX_mark_t mark = t.f.mark();
    b->SetToolPosition(CB::JA_DM_SURF_BUILDER_tool_position_type_1);
    b->SetMatSide(CB::JA_DM_SURF_BUILDER_mat_side_type_1);
    b->SetDriveAvoidance(CB::JA_DM_SURF_BUILDER_gouge_action_type_2);
    b->SetStepMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_step_type_0);
    b->SetBndMethod(CB::JA_DM_SURF_BUILDER_dm_surf_cut_area_type_1);
    double percentages[6] = {1, 2, 3, 4, 5, 6};
    b->SetCutPerc(percentages);
    int points[5] = {5, 4, 3, 2, 1};
    b->SetStepPoints(points);
    b->SetDmSurfCutAreaSingleFace(true);
    // Choice 4 is the pair 3, 2. It holds direction 2 and the grid has two surfaces, so the
    // racetrack flag of the item turns as well and has to be taken back.
    b->SetCutDirection(4);
    b->GetFlipMaterialCiBuilder()->SetISurfBuilder(nullptr);
    // Makes sure that there is something to undo; without it, setters that did nothing would pass
    // the checks below.
    EXPECT_NE(ctest::Attributes(b), before);
    t.f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(b), before);
    EXPECT_EQ(ctest::Attributes(b->GetSurfCutDirCiBuilder()), items);
    EXPECT_EQ(HOST_param_text(t.d), data);
    EXPECT_EQ(HOST_param_text(t.s), operation);
    // The link to the drive, cleared above, is a pointer of the flip item, which none of the four
    // texts covers, so it is checked by itself.
    EXPECT_EQ(b->GetFlipMaterialCiBuilder()->GetISurfBuilder(), static_cast<CB::ISurfBuilder*>(b));
}

} // namespace
