// The drive surface interpolated from flow and cross curves: its curves stored or proposed by extraction, the
// values it reads and writes, the preview, and its stepover.
#include "contouring/CamBuilder_DPMItpBuilder.hpp"
#include "contouring/CamBuilder_DPMItpStepoverBuilder.hpp"
#include "dostrel/memory.hpp"
#include "fendrel/undo.hpp"
#include "ferlow/color.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "kelmora/list.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "ostrane/section.hpp"
#include "pellarn/itp.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/acom.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// Compares whole journal lines and says nothing of their order or number; a test that needs the
// order compares the vector itself.
bool DriveSurfaceHas(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Interpolated drive data of a group, with tolerances and a drive code that allows the default cut pattern.
DPMITP* DriveData(Fixture& f, NCGRP* group = nullptr)
{
    DPMITP* d = f.make<DPMITP>("D", group);
    d->set_int(291, 30);
    const double tolerances[2] = {0.03, 0.04};
    // Creation copies these two values to items 1761 and 1762 of the same data, as the creation
    // test checks.
    d->set_2d(109, tolerances);
    return d;
}

// The tags come in list order, so comparing the result checks the count and the order as well as
// the members. The list must not be null.
std::vector<tag_t> Elements(UICOMPJA_list* list)
{
    std::vector<tag_t> tags;
    for (int i = 0; i < list->count(); ++i)
        tags.push_back(list->element(i)->GetObjectTag());
    return tags;
}

TEST(DPMItp, CreationReadsTheDriveData)
{
    Fixture f;
    // A missing object raises an error instead of giving a null builder.
    EXPECT_EQ(mtest::Raised([&] { CB::DPMItpBuilderFactory::Create(nullptr); }).Number(), -1);
    EXPECT_EQ(mtest::Raised([&] { CB::DPMItpBuilderFactory::Create(nullptr); }).Message(),
              std::string("DPMItpBuilder class received no PARAM object."));

    DPMITP* d = DriveData(f);
    d->set_int(285, 2);
    CB::DPMItpBuilder* b = nullptr;
    // Creation also writes to the drive data, so it runs inside the journal.
    std::vector<std::string> lines = Fixture::journal_of([&] { b = CB::DPMItpBuilderFactory::Create(d); });
    EXPECT_TRUE(DriveSurfaceHas(lines, "set_real(D, 1761, 0.03)"));
    EXPECT_TRUE(DriveSurfaceHas(lines, "set_real(D, 1762, 0.04)"));
    // Automatic, and nothing to extract from.
    EXPECT_EQ(b->GetSelectionMethod(), 0);
    EXPECT_EQ(b->GetFromInit(), 2);
    EXPECT_EQ(b->GetAutoFlowCrossFlag(), 1);
    EXPECT_EQ(b->GetFlowList()->count(), 0);
    EXPECT_EQ(b->GetCrossList()->count(), 0);
    // Item 285 was stored as 2 and the side still reads 0, while the commit test writes side 1 to
    // the same item as 1.
    EXPECT_EQ(b->GetMaterialSide(), 0);
    EXPECT_EQ(b->GetStepMethod(), 0);
    EXPECT_FALSE(b->GetUpdated());
    EXPECT_EQ(b->GetCutPatternBuilder()->GetParamIndex(), 1713);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // Filled with ones so that the zeros expected below show that all four entries were written.
    double extensions[4] = {1, 1, 1, 1};
    b->GetExtendValues(extensions);
    EXPECT_EQ(std::vector<double>(extensions, extensions + 4), (std::vector<double>{0, 0, 0, 0}));
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DPMItpBuilder");
    // The name is handed over to the caller, who frees it.
    SM_free(name);

    // Tool position: 3, 1 and 5 are 1, 0 and 2; any other keeps what the builder had.
    for (auto [stored, position] : {std::pair{3, 1}, {1, 0}, {5, 2}}) {
        d->set_int(1763, stored);
        // Each stored value gets a new builder, so what is checked is the reading done at
        // creation.
        EXPECT_EQ(CB::DPMItpBuilderFactory::Create(d)->GetToolPosition(), position) << stored;
    }
    d->set_int(1763, 4);
    EXPECT_EQ(CB::DPMItpBuilderFactory::Create(d)->GetToolPosition(), 0);
    // The setter accepts a position outside 0 to 2, and the refusal comes from validation.
    b->SetToolPosition(3);
    EXPECT_EQ(b->validate_nothrow(), 3775006);

    // Extensions: entries 0, 1, 4 and 5 as percentages.
    const double stored[6] = {0.1, 0.2, 0.9, 0.9, 0.3, 0.4};
    // Six stored fractions become four percentages: 0.1, 0.2, 0.3 and 0.4 give 10, 20, 30 and 40.
    // The two values of 0.9 stand in the entries that are skipped and would show up if the wrong
    // ones were read.
    d->set_double_array(1757, 6, stored);
    CB::DPMItpBuilderFactory::Create(d)->GetExtendValues(extensions);
    EXPECT_EQ(std::vector<double>(extensions, extensions + 4), (std::vector<double>{10, 20, 30, 40}));
}

TEST(DPMItp, CommitWritesTheCurvesThenTheValues)
{
    Fixture f;
    NCGRP* group = f.group("G");
    DPMITP* d = DriveData(f, group);
    SC_section* flow = HOST_create_section({HOST_create_point(0, 0, 0)});
    SC_section* cross = HOST_create_section({HOST_create_point(1, 0, 0)});
    const tag_t stored[1] = {flow->GetObjectTag()};
    d->set_tag_array(3034, 1, stored);
    // With a flow curve stored and this item at 1 the builder starts with selection method 1; the
    // creation test, which stores neither, gets 0.
    d->set_int(3036, 1);
    const tag_t camGeometry = HOST_create_point(5, 5, 5);
    // Gives the data an older CAM geometry, so that the commit has something to delete once the
    // new curves are written.
    HOST_set_dpm_cam_geom_tag(d, camGeometry);

    CB::DPMItpBuilder* b = CB::DPMItpBuilderFactory::Create(d);
    EXPECT_EQ(b->GetSelectionMethod(), 1);
    EXPECT_EQ(Elements(b->GetFlowList()), std::vector<tag_t>{flow->GetObjectTag()});
    EXPECT_EQ(b->GetCrossList()->count(), 0);
    EXPECT_EQ(HOST_section_loop_orders(flow->GetObjectTag()), 1);
    b->GetCrossList()->append(cross);
    // This flag makes the commit drop the local curve values, tell the parent group and break the
    // geometry link. The second commit below runs without it to show the difference.
    b->SetUpdated(true);
    double extensions[4] = {10, 20, 30, 40};
    b->SetExtendValues(extensions);
    b->SetToolPosition(2);
    b->SetMaterialSide(1);

    std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), d->GetObjectTag()); });
    const std::string flowTag = std::to_string(flow->GetObjectTag());
    const std::string crossTag = std::to_string(cross->GetObjectTag());
    // The comparison starts where the link is broken, so lines journalled earlier do not matter;
    // from there to the end both order and content must fit exactly.
    auto from = std::find(lines.begin(), lines.end(), "DPM_break_cam_geom_link(D)");
    ASSERT_NE(from, lines.end());
    // Both local values are removed before either list is written, and the old geometry is deleted
    // after the parent has been told. Among the values, position 2 is written as code 5, and the
    // extensions 10, 20, 30, 40 become six fractions: 0.1 and 0.2, the same pair again in entries
    // 2 and 3, then 0.3 and 0.4.
    EXPECT_EQ(std::vector<std::string>(from, lines.end()),
              (std::vector<std::string>{
                  "DPM_break_cam_geom_link(D)",
                  "remove_local_value(D, 3034)",
                  "remove_local_value(D, 3035)",
                  "NCGEOM_write_flow_cross_camgeom_list(D, 3034, [" + flowTag + "])",
                  "set_tag_array(D, 3034, [" + flowTag + "])",
                  "NCGEOM_write_flow_cross_camgeom_list(D, 3035, [" + crossTag + "])",
                  "set_tag_array(D, 3035, [" + crossTag + "])",
                  "notify_item_changed(G, 3034, 3)",
                  "notify_item_changed(G, 3035, 3)",
                  "DPM_delete_cam_geom_tag(" + std::to_string(camGeometry) + ")",
                  "set_int(D, 3036, 1)",
                  "set_int(D, 1763, 5)",
                  "set_int(D, 1713, 2)",
                  "set_int(D, 1759, 10)",
                  "set_int(D, 270, 5)",
                  "set_int_array(D, 1760, [100, 100, 0, 0, 0])",
                  "PARAM_set_need_update(false)",
                  "PARAM_set_need_update(true)",
                  "set_int(D, 1756, 20)",
                  "set_real_array(D, 1757, [0.1, 0.2, 0.1, 0.2, 0.3, 0.4])",
                  "set_int(D, 285, 1)",
              }));
    EXPECT_EQ(TAG_ask_pointer_of_tag(camGeometry), nullptr);

    // Not updated: the curves are saved as they are, nothing is removed or passed to the parent.
    b->SetUpdated(false);
    lines = Fixture::journal_of([&] { b->commit(); });
    EXPECT_FALSE(DriveSurfaceHas(lines, "remove_local_value(D, 3034)"));
    EXPECT_FALSE(DriveSurfaceHas(lines, "notify_item_changed(G, 3034, 3)"));
    EXPECT_FALSE(DriveSurfaceHas(lines, "DPM_break_cam_geom_link(D)"));
    // The cross curve was appended by hand and still belongs to the builder's list, so it is
    // written again.
    EXPECT_TRUE(DriveSurfaceHas(lines, "set_tag_array(D, 3035, [" + crossTag + "])"));
}

TEST(DPMItp, ExtractionProposesTheCurves)
{
    Fixture f;
    DPMITP* d = DriveData(f);
    std::vector<tag_t> curves;
    for (int i = 0; i < 4; ++i)
        curves.push_back(HOST_create_point(i, 1, 0));
    // Gives the extraction something to start from; without drive geometry the creation test ends
    // with empty lists.
    HOST_dpmitp_set_drive_geometry(d, {curves[0]}, true);
    // Two flow chains, of two curves and one, and one cross chain. The script must be set before
    // the builder is created, because creation runs the extraction.
    HOST_script_curve_mesh({{curves[0], curves[1]}, {curves[2]}}, {{curves[3]}});
    // The session holds the square of the tolerance, and the extraction is handed its root: 0.0004
    // becomes 0.02.
    acom.distanceToleranceSquared = 0.0004;
    CB::DPMItpBuilder* b = CB::DPMItpBuilderFactory::Create(d);
    ASSERT_EQ(HOST_curve_mesh_calls().size(), 1u);
    EXPECT_EQ(HOST_curve_mesh_calls()[0].tolerance, 0.02);
    EXPECT_EQ(HOST_curve_mesh_calls()[0].entities, std::vector<tag_t>{curves[0]});
    // The flag is 0 when curves were proposed, 1 when there was nothing to extract from and 2 when
    // no flow chain was found. For the same three cases GetFromInit answers 1, 2 and 3.
    EXPECT_EQ(b->GetAutoFlowCrossFlag(), 0);
    EXPECT_EQ(b->GetFromInit(), 1);
    int sizes[2] = {};
    b->GetAutoFlowCrossListSizes(sizes);
    EXPECT_EQ(std::vector<int>(sizes, sizes + 2), (std::vector<int>{2, 1}));
    ASSERT_EQ(b->GetFlowList()->count(), 2);
    auto* first = dynamic_cast<SC_section*>(b->GetFlowList()->element(0));
    ASSERT_NE(first, nullptr);
    // The list element and the array entry are the same section, not two copies of it.
    EXPECT_EQ(first->GetObjectTag(), b->GetAutoFlowList()[0]);
    tag_t* members = nullptr;
    // The count is asserted before members[1] is read, and the array belongs to the caller, who
    // frees it below.
    ASSERT_EQ(first->AskMemberTags(&members), 2);
    EXPECT_EQ(members[1], curves[1]);
    SM_free(members);
    EXPECT_EQ(Elements(b->GetCrossList()), std::vector<tag_t>{b->GetAutoCrossList()[0]});

    // Cross chains but no flow chain: no lists, the arrays let go, and the sizes with them.
    HOST_script_curve_mesh({}, {{curves[3]}});
    // Runs the extraction again on a builder that already holds results; the return value is the
    // same 2 the flag then shows.
    EXPECT_EQ(b->AutoFlowCrossFromExtractor(), 2);
    EXPECT_EQ(b->GetAutoFlowCrossFlag(), 2);
    EXPECT_EQ(b->GetAutoFlowList(), nullptr);
    EXPECT_EQ(b->GetAutoCrossList(), nullptr);
    b->GetAutoFlowCrossListSizes(sizes);
    EXPECT_EQ(std::vector<int>(sizes, sizes + 2), (std::vector<int>{0, 0}));
    // A new builder meets the same failed extraction during creation. Its lists are as empty as
    // with no geometry at all, and GetFromInit is what tells the two apart.
    CB::DPMItpBuilder* none = CB::DPMItpBuilderFactory::Create(d);
    EXPECT_EQ(none->GetFromInit(), 3);
    EXPECT_EQ(none->GetFlowList()->count(), 0);
    EXPECT_EQ(none->GetCrossList()->count(), 0);
}

TEST(DPMItp, StepoverTypesAndChecks)
{
    Fixture f;
    DPMITP* d = DriveData(f);
    d->set_int(270, 1);
    d->set_real(272, 0);
    const int numbers[5] = {1, 2, -4, 7, 8};
    d->set_int_array(1760, 5, numbers);
    // The getter returns a more general type, so the cast is checked before the members of this
    // stepover are used.
    auto* stepover =
        dynamic_cast<CB::DPMItpStepoverBuilder*>(CB::DPMItpBuilderFactory::Create(d)->GetDpmStepoverBuilder());
    ASSERT_NE(stepover, nullptr);
    EXPECT_EQ(stepover->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_constant);
    // Item 272 holds 0, but the builder starts with a distance of 1.0, which is why it validates
    // at once.
    EXPECT_EQ(stepover->GetDistanceBuilder()->GetValue(), 1.0);
    EXPECT_EQ(stepover->GetDistanceBuilder()->GetIntent(), CB::JA_CAM_TYPEDEFS_param_value_intent_absolute);
    // The count stands in entry 2 of item 1760, and the negative -4 there is read as 0.
    EXPECT_EQ(stepover->GetNumOfStepovers(), 0);
    EXPECT_EQ(stepover->validate_nothrow(), 0);
    // A zero set by hand is not replaced as a stored one is; it stays, and validation refuses it.
    stepover->GetDistanceBuilder()->SetValue(0);
    EXPECT_EQ(stepover->validate_nothrow(), 3775802);

    stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_number);
    stepover->SetNumOfStepovers(-1);
    EXPECT_EQ(stepover->validate_nothrow(), 3775801);
    stepover->SetNumOfStepovers(6);
    // Entries 4 and 5 keep what the item held.
    std::vector<std::string> lines = Fixture::journal_of([&] { stepover->CommitTo(); });
    // The commit rewrites the whole array: the leading 1 and 2 become 100, the new count 6 takes
    // the place of -4, and 7 and 8 are carried over.
    EXPECT_TRUE(DriveSurfaceHas(lines, "set_int_array(D, 1760, [100, 100, 6, 7, 8])"));
    EXPECT_TRUE(DriveSurfaceHas(lines, "set_int(D, 270, 5)"));
    stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    EXPECT_EQ(stepover->validate_nothrow(), 0);
    // The setter takes the type, but validation refuses it for this drive.
    stepover->SetStepoverType(CB::JA_STEPOVER_BUILDER_stepover_types_multiple);
    EXPECT_EQ(stepover->validate_nothrow(), 3775037);

    d->set_int(270, 2);
    d->set_real(271, -0.5);
    // Reads the items again into the builder that exists. Code 2 stands for scallop, and the
    // stored height of -0.5 comes in as 0.
    stepover->UpdateData();
    EXPECT_EQ(stepover->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_scallop);
    EXPECT_EQ(stepover->GetScallopBuilder()->GetValue(), 0);
    d->set_int(270, 9);
    stepover->UpdateData();
    // Code 9 names none of the types, so the stepover falls to the number type.
    EXPECT_EQ(stepover->GetStepoverType(), CB::JA_STEPOVER_BUILDER_stepover_types_number);
}

TEST(DPMItp, PreviewBuildsTheSurfaceOfTheValidCurves)
{
    Fixture f;
    DPMITP* d = DriveData(f);
    SC_section* flow = HOST_create_section({HOST_create_point(0, 0, 0)});
    SC_section* gone = HOST_create_section({HOST_create_point(1, 0, 0)});
    CB::DPMItpBuilder* b = CB::DPMItpBuilderFactory::Create(d);
    b->GetFlowList()->append(flow);
    b->GetFlowList()->append(gone);
    // Both sections are in the flow list, but this one is no longer valid, so the process call
    // below must receive one flow entity instead of two.
    HOST_set_section_valid(gone, false);

    // A grid that need not be built again: only the parameters.
    EXPECT_TRUE(b->DisplayGridParameterLines());
    EXPECT_TRUE(HOST_itp_process_calls().empty());

    // Without this flag the preview answered true and never called the process; with it the
    // surface is built first.
    b->SetNeedNewSgrid(true);
    // The preview asks for the colour closest to 146; the scripted answer 12 is what must appear
    // in the drawing line.
    HOST_set_closest_color(146, 12);
    std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_TRUE(b->DisplayGridParameterLines()); });
    ASSERT_EQ(HOST_itp_process_calls().size(), 1u);
    // The record is copied, so it does not depend on the list of calls staying unchanged.
    const HOST_ItpProcessCall call = HOST_itp_process_calls()[0];
    ASSERT_EQ(call.flow.size(), 1u);
    EXPECT_EQ(call.flow[0].entity, flow->GetObjectTag());
    EXPECT_EQ(call.flow[0].flag, 1);
    EXPECT_TRUE(call.flow[0].cutapp);
    EXPECT_EQ(call.flow[0].tolerance, 0.0);
    EXPECT_EQ(call.flow[0].holeStatus, CAMGEOM_HOLES_all);
    EXPECT_EQ(call.flow[0].materialSide, MATERIAL_SIDE_none);
    EXPECT_TRUE(call.cross.empty());
    EXPECT_EQ(call.method, 0);
    EXPECT_TRUE(DriveSurfaceHas(lines, "DPMITP::DisplayGridParameterLines(D, 12)"));
    // The pool used for the entity lists must be gone after the preview, or each preview would
    // leave one behind.
    EXPECT_EQ(HOST_cmem_pools_alive("ui_dpmitp_pool"), 0);

    // When the process fails, the parameter lines, the drive path and the choice of cut directions
    // all answer false and raise nothing.
    HOST_script_itp_process(false);
    EXPECT_FALSE(b->DisplayGridParameterLines());
    EXPECT_FALSE(b->DisplayDrivePath());
    RING_header_s* surfaces = nullptr;
    EXPECT_FALSE(b->PrepareForSelectCutDirection(&surfaces, nullptr, nullptr));
}

TEST(DPMItp, DrivePathErrorIsNotedAndAnsweredFalse)
{
    Fixture f;
    DPMITP* d = DriveData(f);
    CB::DPMItpBuilder* b = CB::DPMItpBuilderFactory::Create(d);
    EXPECT_TRUE(DriveSurfaceHas(Fixture::journal_of([&] { EXPECT_TRUE(b->DisplayDrivePath()); }), "DPMITP::DisplayDrivePath(D)"));
    HOST_fail_drive_path(d, 1234);
    // The error 1234 stays inside the builder: the caller sees false, one note is left and no
    // display line is journalled.
    std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_FALSE(b->DisplayDrivePath()); });
    EXPECT_FALSE(DriveSurfaceHas(lines, "DPMITP::DisplayDrivePath(D)"));
    EXPECT_EQ(HOST_notes().size(), 1u);

    // Cut directions, the fixed tool axis and the drive surfaces of the data.
    b->SaveCutAndStepoverDirections(static_cast<CB::CUT_DIRECTION_t>(2), static_cast<CB::CUT_DIRECTION_t>(3));
    CB::CUT_DIRECTION_t cut{}, over{};
    b->GetCutAndStepoverDirections(&cut, &over);
    EXPECT_EQ(cut, 2);
    EXPECT_EQ(over, 3);
    EXPECT_FALSE(b->IsFixedToolAxis());
    HOST_dpmitp_set_fixed_tool_axis(d, true);
    EXPECT_TRUE(b->IsFixedToolAxis());
    // There is no surface until PrepareForSelectCutDirection has run; afterwards the getter and
    // the output pointer give the same list.
    EXPECT_EQ(b->GetSgridSurface(), nullptr);
    const double percentages[6] = {1, 2, 3, 4, 5, 6};
    HOST_dpmsa_set_surfaces(d, {HOST_create_point(9, 9, 9)}, percentages, 5);
    RING_header_s* surfaces = nullptr;
    int corner = 0;
    double out[6] = {};
    ASSERT_TRUE(b->PrepareForSelectCutDirection(&surfaces, &corner, out));
    EXPECT_EQ(surfaces, b->GetSgridSurface());
    // The corner is not the 5 handed in with the surfaces but 3, while the six percentages come
    // through unchanged.
    EXPECT_EQ(corner, 3);
    EXPECT_EQ(std::vector<double>(out, out + 6), std::vector<double>(percentages, percentages + 6));
}

TEST(DPMItp, UndoCleanupAndDestroy)
{
    Fixture f;
    DPMITP* d = DriveData(f);
    SC_section* flow = HOST_create_section({HOST_create_point(0, 0, 0)});
    // The mark must exist before the builder, because creation registers its cleanup under the
    // current mark, with the drive data as the callback's data.
    const UNDO_PYX_mark_t mark = f.mark();
    CB::DPMItpBuilderFactory::Create(d);
    ASSERT_EQ(HOST_misc_callbacks().size(), 1u);
    EXPECT_EQ(HOST_misc_callbacks()[0].kind, 3);
    EXPECT_EQ(HOST_misc_callbacks()[0].mark, mark);
    EXPECT_EQ(HOST_misc_callbacks()[0].visibility, 2);
    EXPECT_EQ(HOST_misc_callbacks()[0].data, static_cast<void*>(d));
    f.undo_to(mark);
    // The undo runs the cleanup exactly once and takes the callback off the list, so a later undo
    // cannot run it again.
    EXPECT_EQ(HOST_dpmitp_undo_cleanups(d->GetObjectTag()), 1);
    EXPECT_TRUE(HOST_misc_callbacks().empty());
    // The mark must go first, since the next part checks what happens when a builder is created
    // without one.
    UNDO_PYX_delete_to_mark(mark, nullptr);

    // Without a mark the builder goes at once with its lists and tag arrays; the model's sections stay.
    HOST_dpmitp_set_drive_geometry(d, {flow->GetObjectTag()});
    HOST_script_curve_mesh({{HOST_create_point(2, 0, 0)}}, {{HOST_create_point(3, 0, 0)}});
    // The three baselines are taken after the geometry and the script are set up, so the
    // differences come from the builder alone.
    const int pools = HOST_cmem_pools_alive();
    const long blocks = HOST_memory_outstanding();
    const std::size_t objects = HOST_live_tags().size();
    CB::DPMItpBuilder* b = CB::DPMItpBuilderFactory::Create(d);
    ASSERT_NE(b->GetAutoFlowList(), nullptr);
    // The tags are copied out here because the arrays go away with the builder.
    const std::vector<tag_t> extracted = {b->GetAutoFlowList()[0], b->GetAutoCrossList()[0]};
    b->GetFlowList()->append(flow);
    // Holds the section the extraction made and the one appended by hand; both must outlive the
    // builder.
    const std::vector<tag_t> made = Elements(b->GetFlowList());
    b->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    for (tag_t section : made)
        EXPECT_NE(TAG_ask_pointer_of_tag(section), nullptr);
    // What stays is the two sections the extraction made for the model.
    EXPECT_EQ(HOST_live_tags().size(), objects + 2);
    // These two sections hold memory of their own, so they must be destroyed before the
    // outstanding blocks can match the baseline.
    for (tag_t section : extracted)
        TAG_ask_pointer_of_tag(section)->AsMethodicObject()->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
}

} // namespace
