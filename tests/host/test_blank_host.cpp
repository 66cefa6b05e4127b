// The host pieces blanks stand on: loaded parts and setups, occurrences in a part, references to an object,
// coordinate systems, the data manager, milling geometry groups with their in-process-workpiece features and
// body references, flows and the blank shapes of the core.
#include "corvane/bounding.hpp"
#include "corvane/geomstore.hpp"
#include "corvane/ipw_flow.hpp"
#include "corvane/mill_geom.hpp"
#include "corvane/preferences.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "hestor/ipw.hpp"
#include "kelmora/data_manager.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "ostrane/collector.hpp"
#include "saltra/feature_record.hpp"
#include "support/fixtures.hpp"
#include "varsk/occurrence.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies a returned C string and frees it, so the caller's pointer is dangling afterwards and must
// not be read or freed again. A null becomes "<null>", which lets a comparison fail with a
// readable message instead of crashing on the string's construction.
std::string take(char* text)
{
    std::string s = text ? text : "<null>";
    SM_free(text);
    return s;
}

TEST(LoadedParts, CycleInOrderWithFileNamesAndSetups)
{
    mtest::Fixture f;
    tag_t second = HOST_create_part(1);
    tag_t third = HOST_create_part(0);
    std::vector<tag_t> cycled;
    // NULL_TAG starts the cycle, the part just returned asks for the next one, and a zero tag ends
    // the loop.
    for (tag_t p = PART_cycle_parts_in_world(NULL_TAG); p; p = PART_cycle_parts_in_world(p))
        cycled.push_back(p);
    // The fixture's own part leads, then the two created here in the order they were made.
    EXPECT_EQ(cycled, (std::vector<tag_t>{f.part(), second, third}));

    char* text = nullptr;
    PART_ask_filename_of_part(second, &text);
    // Until a file is set, the name is built from the tag: a part with tag 12 would answer
    // "part12.prt".
    EXPECT_EQ(take(text), "part" + std::to_string(second) + ".prt");
    HOST_set_part_file(second, "a.prt", "/x/a.prt");
    PART_ask_filename_of_part(second, &text);
    EXPECT_EQ(take(text), "a.prt");
    // The output before the full path may be null when it is not wanted.
    PART_get_part_file_spec(second, nullptr, &text);
    EXPECT_EQ(take(text), "/x/a.prt");

    NCGRP* g = f.group("G");
    HOST_set_part_of_object(g->GetObjectTag(), third);
    EXPECT_EQ(PART_ask_part_of_object(g->GetObjectTag()), third);
    EXPECT_EQ(PART_ask_part_of_object(NULL_TAG), NULL_TAG);

    // The work part has a setup, others only when given one.
    ASSERT_NE(SETUP_ask_current_setup(), nullptr);
    EXPECT_EQ(SETUP_ask_current_setup()->ask_part(), f.part());
    EXPECT_EQ(SETUP__ask_setup_of_part_tag(second), nullptr);
    HOST_set_part_setup(second, true);
    EXPECT_EQ(SETUP__ask_setup_of_part_tag(second)->ask_part(), second);
    // The current setup follows the work part, so taking it from the fixture's part leaves none,
    // even though the second part still has its own.
    HOST_set_part_setup(f.part(), false);
    EXPECT_EQ(SETUP_ask_current_setup(), nullptr);
}

TEST(LoadedParts, TheGeometryViewLinksOperationsToTheirGeometryGroup)
{
    mtest::Fixture f;
    NCGRP* root = f.geometry("GEOMETRY");
    NCGRP* g = f.geometry("G", root);
    NCGRP* program = f.program("P");
    // The operation sits under the program and is linked to its geometry group separately, which
    // is why its geometry parent below is G and not P.
    OPR* o = f.operation("O", program, {.geometry = g});
    SETUP* s = SETUP_ask_current_setup();
    EXPECT_EQ(s->ask_geometry_parent(o), g);
    EXPECT_EQ(s->ask_geometry_parent(g), root);
    EXPECT_EQ(s->ask_geometry_parent(root), nullptr);
    // The view's root is not worked out from the tree: although GEOMETRY has no parent, the answer
    // stays null until the root is set for the part.
    EXPECT_EQ(s->ask_geometry_root(), nullptr);
    HOST_set_geometry_view_root(f.part(), root);
    EXPECT_EQ(s->ask_geometry_root(), root);
}

TEST(Occurrences, OfAnEntityInOnePart)
{
    mtest::Fixture f;
    tag_t body = HOST_create_body();
    tag_t other = HOST_create_part(0);
    tag_t o1 = HOST_create_occurrence(body, NULL_TAG);
    tag_t elsewhere = HOST_create_occurrence(body, NULL_TAG);
    // This occurrence moves to the other part, so of the three made for the body it is the one
    // left out of the count.
    HOST_set_part_of_object(elsewhere, other);
    tag_t o2 = HOST_create_occurrence(body, NULL_TAG);
    // An occurrence of a different body in the same part must not be counted either.
    HOST_create_occurrence(HOST_create_body(), NULL_TAG);
    tag_t* occs = nullptr;
    ASSERT_EQ(OCC_ask_occs_of_entity_in_part(body, f.part(), &occs), 2);
    EXPECT_EQ(std::vector<tag_t>(occs, occs + 2), (std::vector<tag_t>{o1, o2}));
    // The array is handed over to the caller, who frees it with SM_free.
    SM_free(occs);
    EXPECT_EQ(OCC_ask_occs_of_entity_in_part(HOST_create_body(), f.part(), &occs), 0);
    // The pointer still held the array freed above, so a null here shows that the call writes its
    // output even when it finds nothing.
    EXPECT_EQ(occs, nullptr);
}

TEST(References, ItemsThatHoldAnObjectCountAsReferences)
{
    mtest::Fixture f;
    // The root class serves as a filter that lets holders of different classes through.
    int any = OM_ask_class_id("VORN::OM::Object");
    VORN::OM::Object* csys = TAG_ask_pointer_of_tag(HOST_create_csys({0, 0, 0}));
    EXPECT_EQ(OM_count_referencing_top_objects(csys, any), 0);
    NCGRP* g = f.group("G");
    g->set_tag_value(7387, csys->GetObjectTag());
    EXPECT_EQ(OM_count_referencing_top_objects(csys, any), 1);
    // The filter applies to the class of the holder, not of the object held: the group matches
    // NCGRP, while CSYS, the class of the target itself, counts nothing.
    EXPECT_EQ(OM_count_referencing_top_objects(csys, NCGRP::ClassId), 1);
    EXPECT_EQ(OM_count_referencing_top_objects(csys, CSYS::ClassId), 0);
    // An inherited value is the parent's, not the child's.
    f.group("H", g);
    EXPECT_EQ(OM_count_referencing_top_objects(csys, any), 1);
    g->set_tag_value(7387, NULL_TAG);
    EXPECT_EQ(OM_count_referencing_top_objects(csys, any), 0);
}

TEST(CoordinateSystems, AskedByPointerToTheTag)
{
    mtest::Fixture f;
    // Only the X and Y axes are given; Z is their cross product, (0, 1, 0) x (-1, 0, 0) = (0, 0,
    // 1), which shows up below as the third row of the matrix.
    tag_t csys = HOST_create_csys({1, 2, 3}, {0, 1, 0}, {-1, 0, 0});
    double matrix[9], origin[3];
    CSYS_ask_csys_info(&csys, matrix, origin);
    EXPECT_EQ(std::vector<double>(origin, origin + 3), std::vector<double>({1, 2, 3}));
    EXPECT_EQ(std::vector<double>(matrix, matrix + 9), std::vector<double>({0, 1, 0, -1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(RM_ask_entity_type(csys), 45);
    tag_t body = HOST_create_body();
    try {
        CSYS_ask_csys_info(&body, matrix, origin);
        // Reached only when the call returns normally. Without it the test would pass if a body
        // were accepted as a coordinate system.
        FAIL() << "nothing raised";
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 580106);
    }
}

TEST(Update, ObjectsLoggedAsChanged)
{
    mtest::Fixture f;
    NCGRP* g = f.group("G");
    // The journal writes the object as its decimal tag and the flags in hexadecimal, so the
    // expected text is put together from the tag at run time.
    auto lines = mtest::Fixture::journal_of([&] { UPDATE_log_object_changed(g, 0x40000); });
    EXPECT_EQ(lines, std::vector<std::string>{"UPDATE_log_object_changed(" + std::to_string(g->GetObjectTag()) +
                                              ", 0x40000)"});
    ASSERT_EQ(HOST_objects_changed().size(), 1u);
    EXPECT_EQ(HOST_objects_changed()[0].object, g->GetObjectTag());
    EXPECT_EQ(HOST_objects_changed()[0].flags, 0x40000);
}

TEST(DataManager, PredecessorsPartsAndManagedNames)
{
    mtest::Fixture f;
    EXPECT_FALSE(RTENV_ask_pyxmanager_active());
    std::vector<VORN::UString> parts;
    // Starts as true so that the false below must have been written by the call.
    bool found = true;
    PYXMGR_cam_getPredecessors(f.part(), &found, parts);
    EXPECT_FALSE(found);
    EXPECT_TRUE(parts.empty());

    tag_t other = HOST_create_part(0);
    HOST_set_pyxmanager_active(true);
    HOST_set_pyx_predecessors({"P1"});
    // Ties the identifier P1 to a tag, a file name and a process. The lookups below go both ways:
    // from P1 to the tag and process, and from p1.prt back to P1.
    HOST_set_pyx_part("P1", other, "p1.prt", "PROC");
    PYXMGR_cam_getPredecessors(f.part(), &found, parts);
    EXPECT_TRUE(found);
    ASSERT_EQ(parts.size(), 1u);
    char process[PYXMGR_PROCESS_BUFSIZE] = {};
    EXPECT_EQ(PYXMGR_cam_getValidPartTag(VORN::UString("P1"), process), other);
    EXPECT_STREQ(process, "PROC");
    EXPECT_EQ(PYXMGR_cam_getValidPartTag(VORN::UString("P2"), process), NULL_TAG);
    char* name = nullptr;
    PYXMGR_cam_convert_name_to_cli("p1.prt", &name);
    EXPECT_EQ(take(name), "P1");
    PYXMGR_cam_convert_name_to_cli("p2.prt", &name);
    // The pointer was freed by take() above, so the call has to overwrite it with null for an
    // unknown file name; otherwise a caller would be left with a dangling pointer.
    EXPECT_EQ(name, nullptr);
}

TEST(MillGeom, BodiesOfThePartGeometryAndTheInProcessWorkpieceFeature)
{
    mtest::Fixture f;
    auto* g = f.make<MILL_geom>("G");
    auto* area = f.make<MILL_area>("A", g);
    // A MILL_area passes as a MILL_geom and comes back itself, not its parent G. A plain group or
    // a null gives null without raising.
    EXPECT_EQ(MILL_geom_of(area), area);
    EXPECT_EQ(MILL_geom_of(f.group("N")), nullptr);
    EXPECT_EQ(MILL_geom_of(nullptr), nullptr);

    tag_t b1 = HOST_create_body(), b2 = HOST_create_body();
    tag_t face = HOST_add_face(b2);
    // The collector names b2 twice over, once through its face and once directly.
    tag_t collector = HOST_create_collector({face, b2})->GetObjectTag();
    HOST_store_geometry(g, 3000, {{.entity = b1}, {.entity = collector}, {.entity = face}});
    std::vector<tag_t> bodies;
    // Three stored entries give two bodies: b1 stands for itself, while the collector and the
    // loose face both lead to b2, which is listed once, in the order first met.
    EXPECT_EQ(MILL_geom_ask_geometry_entities(g, 3000, 70, 0, bodies), 2);
    EXPECT_EQ(bodies, (std::vector<tag_t>{b1, b2}));

    EXPECT_EQ(MILL_geom_ask_ipw_feature(g), nullptr);
    FEATURE_RECORD* feature = Cam::InProcessWorkpieceParms::CreateIPW(g, b1);
    ASSERT_NE(feature, nullptr);
    EXPECT_EQ(MILL_geom_ask_ipw_feature(g), feature);
    BREF** brefs = nullptr;
    ASSERT_EQ(FREC_ask_brefs(feature, &brefs), 1);
    EXPECT_EQ(es0017(BREF_ask_body(brefs[0])), ES_KIND_BODY);
    EXPECT_EQ(BREF_of_tag(brefs[0]->GetObjectTag()), brefs[0]);
    // Frees the array alone. The reference in it still belongs to the feature and is counted among
    // the live objects below.
    SM_free(brefs);

    // The feature's references go with it.
    int before = HOST_live_object_count();
    feature->cascade_destroy();
    // Two objects go: the feature and its single body reference.
    EXPECT_EQ(HOST_live_object_count(), before - 2);
    EXPECT_EQ(MILL_geom_ask_ipw_feature(g), nullptr);
}

TEST(MillGeom, CreateIpwFormsAreRecordedAndFailOnDemand)
{
    mtest::Fixture f;
    auto* g = f.make<MILL_geom>("G");
    tag_t body = HOST_create_body();
    CSYS_s csys{{1, 2, 3}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    double offsets[6] = {1, 2, 3, 4, 5, 6};
    // Features made from here on have no body references, where the test above got one without
    // this setting.
    HOST_set_ipw_feature_brefs(0);
    FEATURE_RECORD* block = Cam::InProcessWorkpieceParms::CreateIPW(g, body, &csys, offsets);
    // The array output may be null when just the count is wanted.
    EXPECT_EQ(FREC_ask_brefs(block, nullptr), 0);
    // A forced failure returns null, yet the call is still recorded, with NULL_TAG as its feature.
    HOST_fail_create_ipw(true);
    EXPECT_EQ(Cam::InProcessWorkpieceParms::CreateIPW(g, body, 1, 2, 3), nullptr);
    std::vector<HOST_CreateIpwCall> calls = HOST_create_ipw_calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].form, 2);
    // The coordinate system is recorded flat: three numbers of origin, then the nine of the
    // matrix.
    EXPECT_EQ(calls[0].csys, (std::vector<double>{1, 2, 3, 1, 0, 0, 0, 1, 0, 0, 0, 1}));
    EXPECT_EQ(calls[0].values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(calls[0].feature, block->GetObjectTag());
    EXPECT_EQ(calls[1].form, 3);
    EXPECT_EQ(calls[1].values, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(calls[1].feature, NULL_TAG);
    // The feature of a failed call is not the group's.
    EXPECT_EQ(MILL_geom_ask_ipw_feature(g), block);
}

TEST(IpwFlow, SourceUpdateAndScriptedAnswers)
{
    mtest::Fixture f;
    auto* g = f.make<MILL_geom>("G");
    auto* s = f.make<MILL_geom>("S");
    Cam::IpwFlow* flow = Cam::IpwFlowFactory::Create(g, s);
    EXPECT_EQ(flow->GetSource(), s);
    // The result tells whether the source changed: S is already the source, so setting it again
    // gives false, while G gives true.
    EXPECT_FALSE(flow->SetSource(s));
    EXPECT_TRUE(flow->SetSource(g));
    EXPECT_STREQ(flow->GetSourceName().GetText(), "G");
    Cam::IpwFlow::Status status{};
    // An unscripted flow reports no update; the script below changes that answer and supplies the
    // status.
    EXPECT_FALSE(flow->Update(&status));
    HOST_script_ipw_flow(flow, {.status = 4, .hasWorkpiece = true, .updates = true, .sourcePartText = "t"});
    EXPECT_TRUE(flow->Update(&status));
    EXPECT_EQ(status, 4);
    EXPECT_TRUE(flow->HasWorkpiece());
    EXPECT_EQ(es0017(flow->CreateFacetBody()), ES_KIND_BODY);
    flow->SetQZProcess(VORN::UString("Q"));
    EXPECT_STREQ(flow->GetQZProcess().GetText(), "Q");
    EXPECT_EQ(HOST_ipw_flows_made(), std::vector<tag_t>{flow->GetObjectTag()});
}

TEST(BlankShapes, CallsAreRecordedAndDataObjectsCounted)
{
    mtest::Fixture f;
    auto* g = f.make<MILL_geom>("G");
    // The caller owns the returned object, and the count of live ones falls back to 0 only after
    // the delete below.
    Cam::IParametricGeometryData* data = Cam::ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(g, nullptr);
    EXPECT_EQ(HOST_parametric_data_alive(), 1);
    data->SetOffsets(1, 2, 3);
    EXPECT_EQ(data->CreateBodies(Cam::IParametricGeometryData::BlankType2).size(), 1u);
    // From here CreateBodies returns an empty list, but the call still reaches the log, as
    // "CreateBodies(0)" below shows.
    HOST_fail_blank_bodies(true);
    EXPECT_TRUE(data->CreateBodies(Cam::IParametricGeometryData::BlankType0).empty());
    delete data;
    EXPECT_EQ(HOST_parametric_data_alive(), 0);
    // This direction answers when the second argument is true; with false the result is the Z axis
    // whatever was set here.
    HOST_set_automatic_direction({1, 0, 0});
    VORN::Math::Vector3 d = Cam::BoundingGeometry::CalculateDirection(g, true, NULL_TAG);
    EXPECT_EQ(d.x, 1);
    EXPECT_EQ(Cam::BoundingGeometry::CalculateDirection(g, false, NULL_TAG).z, 1);
    // The log keeps the order of the calls, writes blank types as numbers and a null tag as 0, and
    // shortens the factory's name.
    EXPECT_EQ(HOST_blank_calls(),
              (std::vector<std::string>{"MakeParametricGeometryData(G)", "SetOffsets(1, 2, 3)", "CreateBodies(2)",
                                        "CreateBodies(0)", "CalculateDirection(G, true, 0)",
                                        "CalculateDirection(G, false, 0)"}));
}

TEST(Preferences, BlankOffsetDefaultsComeBackAtTheReset)
{
    CP_set_visualize_part_offset(2.5);
    EXPECT_EQ(CP_ask_visualize_part_offset(), 2.5);
    // Resets by hand, which both proves the return to zero and keeps the 2.5 from reaching later
    // tests.
    HOST_reset_preferences();
    EXPECT_EQ(CP_ask_visualize_part_offset(), 0.0);
    EXPECT_EQ(CP_ask_visualize_auto_block_zc_minus_offset(), 0.0);
}

} // namespace
