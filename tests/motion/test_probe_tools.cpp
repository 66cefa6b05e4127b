// Probes: the tool with its library reference, its tracking points with axis, stem top and the tip diameter taken
// from the location's geometry, and the list of its tracking points.
#include "corvane/solid_trackpoint.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "lurrin/arc.hpp"
#include "lurrin/csys.hpp"
#include "motion/CamBuilder_ProbeToolBuilder.hpp"
#include "motion/CamBuilder_ProbeTrackingBuilder.hpp"
#include "motion/CamBuilder_ProbeTrackpointListBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "yandor/brep.hpp"
#include "yandor/face_geometry.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;
using mtest::JournalName;

// The tests drive the probe tool, tracking and trackpoint-list builders over one fixture tool,
// mostly along the path create, set, validate, commit, destroy. Each result is checked from two
// sides: what the builder reports, and what the tool's items, the point or the call journal show
// afterwards. These two item numbers serve that second side, so the tool can be filled and read
// without going through a builder. Undo marks show that builder state and committed data go back
// together.
constexpr int kProbeToolsTrackpoints = 1060;
constexpr int kProbeToolsLibref = 1067;

// ask_string is given no length, so the buffer must have the full PARAM_STRING_BUFSIZE. The return
// copies the text into a std::string before the local array goes out of scope.
std::string ProbeToolsText(const PARAM* p, int item)
{
    char text[PARAM_STRING_BUFSIZE];
    p->ask_string(item, text);
    return text;
}

// Asks for the count first, sizes the vector to it and then lets the tool fill it, so the tags
// come back in the order in which the tool holds them.
std::vector<tag_t> ProbeToolsList(const PARAM* tool)
{
    int count = tool->ask_tag_array_count(kProbeToolsTrackpoints);
    std::vector<tag_t> tags(static_cast<std::size_t>(count));
    // With a count of zero the read is skipped, because data() of an empty vector may be null; the
    // caller then gets an empty list.
    if (count)
        tool->ask_tag_array(kProbeToolsTrackpoints, &count, tags.data());
    return tags;
}

// Turns each attribute into one "name=value" text, so that two states of a builder can be compared
// with a single vector equality, and a mismatch names the attribute that differs.
Lines ProbeToolsSnapshot(const VORN::OM::Object* object)
{
    Lines lines;
    for (const HOST_Attribute& a : HOST_attributes(object))
        lines.push_back(a.name + "=" + a.value);
    return lines;
}

// Create refuses a null PARAM, so a builder without one is produced by clearing the reference
// after creation. The attribute is looked up by its registered name on ParamBuilder, which also
// works for derived builders.
void ProbeToolsDropParam(CB::ParamBuilder* b)
{
    VORN::OM::SetReferencedObject(b, *HOST_attribute_row(CB::ParamBuilderClassId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
}

class ProbeToolsTest : public ::testing::Test {
protected:
    // The fixture must stay declared before the tool: members are initialized in declaration
    // order, and the tool's initializer already calls it.
    Fixture f;
    CUTTER* tool = f.tool("P1");
    tag_t Tool() const { return tool->GetObjectTag(); }
};

TEST_F(ProbeToolsTest, RegistrationsJournalNamesAndNullParams)
{
    // The attribute count covers a class's own attributes only. ProbeToolBuilder inherits
    // m_paramObject from ParamBuilder and still has 0 here, so adding an attribute to a parent
    // does not change these rows.
    struct Case {
        int* classId;
        const char* parent;
        int attributes;
    } cases[] = {
        {&CB::ProbeToolBuilderClassId, "VORN::CamBuilder::SolidToolBuilder", 0},
        {&CB::ProbeTrackingBuilderClassId, "VORN::CamBuilder::SolidTrackingBuilder", 2},
        {&CB::ProbeTrackpointListBuilderClassId, "VORN::CamBuilder::CamListBuilder", 0},
    };
    for (const Case& c : cases) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*c.classId, &info));
        SCOPED_TRACE(info.name);
        EXPECT_EQ(info.parent, c.parent);
        EXPECT_EQ(info.attributeCount, c.attributes);
    }

    // Both baselines are taken before the refused creations, so a half-built object or a block of
    // host memory left behind by the error path shows up as a difference.
    const int live = HOST_live_object_count();
    const long outstanding = HOST_memory_outstanding();
    const auto toolError = mtest::Raised([] { CB::ProbeToolBuilderFactory::Create(nullptr); });
    EXPECT_EQ(toolError.Number(), -1);
    EXPECT_EQ(toolError.Message(), "ProbeToolBuilder class received no PARAM object.");
    const auto listError = mtest::Raised([] { CB::ProbeTrackpointListBuilderFactory::Create(nullptr); });
    EXPECT_EQ(listError.Number(), -1);
    // The text names the parent class, CamListBuilder, and not the probe list builder: the null
    // check reports under the base class's name, unlike that of the tool builder above.
    EXPECT_EQ(listError.Message(), "CamListBuilder class received no PARAM object.");
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(HOST_memory_outstanding(), outstanding);

    CB::ProbeToolBuilder* probe = CB::ProbeToolBuilderFactory::Create(tool);
    // A null point is accepted here, unlike a null PARAM for the other two: it stands for a point
    // still to be made, and the tool comes separately as a tag.
    CB::ProbeTrackingBuilder* tracking = CB::ProbeTrackingBuilderFactory::Create(nullptr, Tool());
    CB::ProbeTrackpointListBuilder* list = CB::ProbeTrackpointListBuilderFactory::Create(tool);
    EXPECT_EQ(JournalName(probe), "CAM.ProbeToolBuilder");
    EXPECT_EQ(JournalName(tracking), "CAM.ProbeTrackingBuilder");
    EXPECT_EQ(JournalName(list), "CAM.ProbeTrackpointListBuilder");
    EXPECT_EQ(list->GetParamObject(), tool);
    probe->destroy();
    tracking->destroy();
    list->destroy();
    EXPECT_EQ(HOST_live_object_count(), live);
}

TEST_F(ProbeToolsTest, LibraryReferenceIsReadUndoableAndWrittenLastAlsoWhenUnset)
{
    // The item is filled before the builder exists, so the getter can only return this text if the
    // builder takes it from the tool.
    tool->set_string(kProbeToolsLibref, "PRB_01");
    CB::ProbeToolBuilder* b = CB::ProbeToolBuilderFactory::Create(tool);
    EXPECT_STREQ(b->GetTLLibref(), "PRB_01");
    // No commit lies between the mark and the undo, so this covers the builder's own stored value
    // and not the tool's item.
    const UNDO_PYX_mark_t mark = f.mark();
    b->SetTLLibref("PRB_02");
    f.undo_to(mark);
    EXPECT_STREQ(b->GetTLLibref(), "PRB_01");
    b->destroy();

    CUTTER* fresh = f.tool("P2");
    CB::ProbeToolBuilder* unset = CB::ProbeToolBuilderFactory::Create(fresh);
    EXPECT_STREQ(unset->GetTLLibref(), "");
    // Only the last journal line is compared, which fixes the position of the library reference
    // and leaves the other writes of the commit open.
    const Lines lines = Fixture::journal_of([&] { EXPECT_EQ(unset->commit(), fresh->GetObjectTag()); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "set_string(P2, 1067, \"\")");
    // A commit turns an item that was not set into one that is set to empty text. Code that asks
    // is_set therefore gets a different answer after a commit, even if nobody edited the builder.
    EXPECT_TRUE(fresh->is_set(kProbeToolsLibref));
    EXPECT_EQ(ProbeToolsText(fresh, kProbeToolsLibref), "");
    unset->destroy();
}

TEST_F(ProbeToolsTest, ToolKindAndMissingParamValidation)
{
    // Create takes any PARAM, so a group gets through. The wrong kind shows only in
    // ToolValidation, which gives 1, while validate_nothrow stays at 0: the kind check is not part
    // of the validation that a commit depends on.
    NCGRP* g = f.group("G");
    CB::ProbeToolBuilder* overGroup = CB::ProbeToolBuilderFactory::Create(g);
    EXPECT_EQ(overGroup->ToolValidation(), 1);
    EXPECT_EQ(overGroup->validate_nothrow(), 0);
    overGroup->destroy();

    CB::ProbeToolBuilder* b = CB::ProbeToolBuilderFactory::Create(tool);
    EXPECT_EQ(b->ToolValidation(), 0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    ProbeToolsDropParam(b);
    // The same builder passed a moment ago, so 3775002 comes from the missing PARAM alone.
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    // The journal starts after the reference was cleared, since that step is preparation; an empty
    // journal then means that the commit stopped before its first write.
    Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775002);
    EXPECT_TRUE(Fixture::journal_lines().empty());
    b->destroy();
}

// A mounting junction that names no object is refused before anything is written, skip flag or not. One the item
// already holds is no refusal: the tool-part manager reads it as none and writes none, and the builder leaves that.
TEST_F(ProbeToolsTest, MountingJunctionNamingNoObjectIsRefusedBeforeAnyWrite)
{
    constexpr int kMounting = 1197;
    // Creating and deleting an object gives a tag that was valid once, a different case from the
    // two plain numbers in the loop below, which are never handed out here.
    const tag_t deleted = HOST_create_csys({0, 0, 0});
    OM_delete_object(TAG_ask_pointer_of_tag(deleted));
    for (const tag_t dead : {tag_t{0xffffffffu}, tag_t{12345}, deleted})
        for (const bool skip : {false, true}) {
            SCOPED_TRACE(std::to_string(dead) + (skip ? " skipping validation" : ""));
            CB::ProbeToolBuilder* b = CB::ProbeToolBuilderFactory::Create(tool);
            // A second, valid edit is pending beside the bad junction. If the commit wrote its
            // items before checking the junction, this text would appear in the journal.
            b->SetTLLibref("PRB_09");
            b->SetTLMountingJunction(dead);
            b->SetSkipValidationOnCommit(skip);
            // validate_nothrow gives the same number with the skip flag on, so the flag affects
            // neither this call nor the junction check inside the commit.
            EXPECT_EQ(b->validate_nothrow(), 580105);
            Fixture::start_journal();
            EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580105);
            EXPECT_EQ(Fixture::journal_lines(), Lines{});
            EXPECT_EQ(tool->ask_tag(kMounting), NULL_TAG);
            b->destroy();
        }

    const tag_t gone = HOST_create_csys({0, 0, 0});
    // The junction is stored while its object still lives and the object is deleted afterwards, so
    // the builder meets a dead tag that came from the tool and not from a setter.
    tool->set_tag(kMounting, gone);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    CB::ProbeToolBuilder* b = CB::ProbeToolBuilderFactory::Create(tool);
    // The getter still hands out the dead tag as stored; callers must not take a non-null result
    // as proof that the object exists.
    EXPECT_EQ(b->GetTLMountingJunction(), gone);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0);
    EXPECT_EQ(tool->ask_tag(kMounting), NULL_TAG);
    b->destroy();
}

// The location's geometry gives the tip diameter; one row per kind of location.
TEST_F(ProbeToolsTest, DiameterFollowsTheLocationGeometry)
{
    // The locations are functions so that the geometry is made when a row runs, inside its trace
    // scope, and not for all rows while the table is built.
    struct Case {
        const char* name;
        std::function<tag_t()> location;
        double diameter; // 7 is the diameter the point had
    } cases[] = {
        {"arc", [] { return HOST_create_arc(2.5); }, 5},
        {"circular edge",
         [] {
             // The edge itself is the location here, so its own circle counts: radius 2 gives
             // diameter 4, and the face needs no form.
             const tag_t body = HOST_create_body();
             const tag_t edge = HOST_add_edge(body, {HOST_add_face(body)});
             HOST_set_edge_circle(edge, 2);
             return edge;
         },
         4},
        {"face bounded by one circle",
         [] {
             // The face has a single edge, which is a circle of radius 1, and form 21, so the
             // diameter becomes 2. The following two rows each break one of these conditions.
             const tag_t body = HOST_create_body();
             const tag_t face = HOST_add_face(body);
             HOST_set_edge_circle(HOST_add_edge(body, {face}), 1);
             HOST_set_solid_entity_form(face, 21);
             return face;
         },
         2},
        {"face bounded by two circles",
         [] {
             // Both circles have the same radius, yet the diameter stays at 7: the number of edges
             // decides, not whether their radii agree.
             const tag_t body = HOST_create_body();
             const tag_t face = HOST_add_face(body);
             HOST_set_edge_circle(HOST_add_edge(body, {face}), 1);
             HOST_set_edge_circle(HOST_add_edge(body, {face}), 1);
             HOST_set_solid_entity_form(face, 21);
             return face;
         },
         7},
        {"face bounded by one line",
         [] {
             // One edge is not enough either; without a circle on it there is no radius to take,
             // and 7 remains.
             const tag_t body = HOST_create_body();
             const tag_t face = HOST_add_face(body);
             HOST_add_edge(body, {face});
             HOST_set_solid_entity_form(face, 21);
             return face;
         },
         7},
        {"face with a radius",
         [] {
             // With form 24 the radius comes from the face itself and no edge is needed: 3 gives
             // 6.
             const tag_t body = HOST_create_body();
             const tag_t face = HOST_add_face(body);
             HOST_set_face_radius(face, 3);
             HOST_set_solid_entity_form(face, 24);
             return face;
         },
         6},
        {"solid entity of another form",
         [] {
             // The radius is the same 3 as in the row above, but no form is set, so it is ignored.
             // The form is what selects the source of the radius.
             const tag_t body = HOST_create_body();
             const tag_t face = HOST_add_face(body);
             HOST_set_face_radius(face, 3);
             return face;
         },
         7},
        {"any other entity", [this] { return f.tool("OTHER")->GetObjectTag(); }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Cam::ProbeTrackpoint* point = Cam::ProbeTrackpointFactory::Object(Tool());
        // Every point starts at 7, a value that none of the geometries yields, so an untouched
        // diameter can be told from a computed one.
        point->SetDiameter(7);
        PARAM_append_tag_to_vla(tool, kProbeToolsTrackpoints, point->GetObjectTag());
        CB::ProbeTrackingBuilder* b = CB::ProbeTrackingBuilderFactory::Create(point, Tool());
        // Only the location is set; the diameter is never given to the builder and has to be
        // worked out during the commit.
        b->SetTPLocationTag(c.location());
        EXPECT_EQ(b->commit(), point->GetObjectTag());
        EXPECT_EQ(point->GetDiameter(), c.diameter);
        b->destroy();
    }
}

TEST_F(ProbeToolsTest, NewPointIsMadeOnceWithAxisStemTopAndDiameterAndListedOnce)
{
    const tag_t axis = f.tool("AXIS")->GetObjectTag(); // any objects stand for the axis and stem top
    const tag_t stem = f.tool("STEM")->GetObjectTag();
    const tag_t arc = HOST_create_arc(2.5);
    CB::ProbeTrackingBuilder* b = CB::ProbeTrackingBuilderFactory::Create(nullptr, Tool());
    // A new point without a location fails with 1. The location alone makes it valid, as the next
    // check shows before axis and stem top are set, so those two are optional.
    EXPECT_EQ(b->validate_nothrow(), 1);
    b->SetTPLocationTag(arc);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetTPAxisTag(axis);
    b->SetTPStemTopTag(stem);

    tag_t point = NULL_TAG;
    Lines lines = Fixture::journal_of([&] { point = b->commit(); });
    ASSERT_NE(point, NULL_TAG);
    auto* made = dynamic_cast<Cam::ProbeTrackpoint*>(TAG_ask_pointer_of_tag(point));
    ASSERT_NE(made, nullptr);
    const std::string t = std::to_string(point);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Cam::ProbeTrackpointFactory::Object(P1)");
    // The creation must come first and these four calls last. The point joins the tool's list only
    // once axis, stem top and diameter are on it, with 5 being twice the arc's radius of 2.5.
    const Lines tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (Lines{"Cam::ProbeTrackpoint::SetAxis(" + t + ", " + std::to_string(axis) + ")",
                           "Cam::ProbeTrackpoint::SetStemTop(" + t + ", " + std::to_string(stem) + ")",
                           "Cam::ProbeTrackpoint::SetDiameter(" + t + ", 5)",
                           "PARAM_append_tag_to_vla(P1, 1060, " + t + ")"}));
    EXPECT_EQ(made->GetAxis(), axis);
    EXPECT_EQ(made->GetStemTop(), stem);
    EXPECT_EQ(made->GetLocation(), arc);
    EXPECT_EQ(ProbeToolsList(tool), std::vector<tag_t>{point});

    // After the first commit the builder holds the point it made. A second commit must reuse it:
    // no factory call in the journal, and no second entry in the tool's list.
    lines = Fixture::journal_of([&] { EXPECT_EQ(b->commit(), point); });
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("Object("), std::string::npos) << line;
    EXPECT_EQ(ProbeToolsList(tool), std::vector<tag_t>{point});
    b->destroy();

    // Opened again on the probe point, the builder reads axis and stem top.
    CB::ProbeTrackingBuilder* again = CB::ProbeTrackingBuilderFactory::Create(made, Tool());
    // The factory takes the existing point as it is, which works only for a real probe point; the
    // next test shows what happens with another kind.
    EXPECT_EQ(again->GetCsoObject(), made);
    EXPECT_EQ(again->GetTPAxisTag(), axis);
    EXPECT_EQ(again->GetTPStemTopTag(), stem);
    again->destroy();
}

TEST_F(ProbeToolsTest, SolidPointThatIsNoProbePointGivesANewProbePoint)
{
    Cam::SolidTrackpoint* solid = Cam::SolidTrackpointFactory::Object(Tool());
    PARAM_append_tag_to_vla(tool, kProbeToolsTrackpoints, solid->GetObjectTag());
    CB::ProbeTrackingBuilder* b = CB::ProbeTrackingBuilderFactory::Create(solid, Tool());
    // The solid point is not adopted: the builder behaves as if it had been given null and will
    // make its own point at commit.
    EXPECT_EQ(b->GetCsoObject(), nullptr);
    b->SetTPLocationTag(HOST_create_arc(1));
    const tag_t point = b->commit();
    EXPECT_NE(point, solid->GetObjectTag());
    auto* made = dynamic_cast<Cam::ProbeTrackpoint*>(TAG_ask_pointer_of_tag(point));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDiameter(), 2);
    // The old point keeps its place and the new one is appended behind it, so committing does not
    // replace the point that the builder was opened on.
    EXPECT_EQ(ProbeToolsList(tool), (std::vector<tag_t>{solid->GetObjectTag(), point}));
    b->destroy();
}

TEST_F(ProbeToolsTest, UndoToAMarkPutsBuildersPointAndToolBack)
{
    CB::ProbeTrackingBuilder* b = CB::ProbeTrackingBuilderFactory::Create(nullptr, Tool());
    b->SetTPLocationTag(HOST_create_arc(1));
    const tag_t point = b->commit();
    auto* made = dynamic_cast<Cam::ProbeTrackpoint*>(TAG_ask_pointer_of_tag(point));
    ASSERT_NE(made, nullptr);
    CB::ProbeToolBuilder* probe = CB::ProbeToolBuilderFactory::Create(tool);
    // This commit already sets the library reference item, so that change lies before the mark and
    // belongs to the state the undo must return to.
    probe->commit();
    const Lines builder = ProbeToolsSnapshot(b);
    const Lines probeBuilder = ProbeToolsSnapshot(probe);
    const std::string toolText = HOST_param_text(tool);

    const UNDO_PYX_mark_t mark = f.mark();
    b->SetTPAxisTag(f.tool("AXIS")->GetObjectTag());
    // The point's own tag is used as stem top simply because it is a live, non-null tag that
    // differs from the value before the mark.
    b->SetTPStemTopTag(point);
    b->SetTPLocationTag(HOST_create_arc(4));
    b->commit();
    probe->SetTLLibref("NEW");
    probe->commit();
    // Radius 4 gives 8, which proves that the edits reached the point. Without this check the
    // comparisons after the undo could pass because nothing had changed.
    EXPECT_EQ(made->GetDiameter(), 8);
    f.undo_to(mark);
    // The undo has to restore three places: the attributes of both builders, the tool's parameters
    // and the tracking point. The diameter returns to 2 from the first arc, and the axis to null.
    EXPECT_EQ(ProbeToolsSnapshot(b), builder);
    EXPECT_EQ(ProbeToolsSnapshot(probe), probeBuilder);
    EXPECT_EQ(HOST_param_text(tool), toolText);
    EXPECT_EQ(made->GetDiameter(), 2);
    EXPECT_EQ(made->GetAxis(), NULL_TAG);
    b->destroy();
    probe->destroy();
}

} // namespace
