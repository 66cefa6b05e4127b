// Geometry groups: the offsets that apply, the milling groups' editable geometries with their topology
// tolerances, the commits, the feature-based parent text, and the drilling group with the point-to-point record.
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_CamGeometry.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "geometry/CamBuilder_GeometryGroup.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "groups_tools/CamBuilder_DrillGeomBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureBasedGeomBuilder.hpp"
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "groups_tools/CamBuilder_MillAreaGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillBoundaryGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillTextGeomBuilder.hpp"
#include "groups_tools/CamBuilder_MillVolumeGeomBuilder.hpp"
#include "hambry/pt2ptp.hpp"
#include "holes/CamBuilder_DrillSurfaceBuilder.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "lurrin/point.hpp"
#include "ostrane/collector.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeMillGeomBuilderClassId;

// A milling group whose geometry array a test reaches.
class ProbeMillGeomBuilder : public MillGeomBuilder {
    MERROW_OM_CLASS(ProbeMillGeomBuilder);

public:
    using MillGeomBuilder::CreateSingleGeometryBuilder;
    using MillGeomBuilder::GetGeomElement;
    using MillGeomBuilder::GetGeomLength;
    using MillGeomBuilder::SetGeomElement;
    using MillGeomBuilder::SetGeomLength;

protected:
    ProbeMillGeomBuilder(int a, void* b) : MillGeomBuilder(a, b) {}
    // Passes straight on to the base, so a probe starts out exactly as a MillGeomBuilder does.
    void InitCreate(PARAM* param) { MillGeomBuilder::InitCreate(param); }
};

class ProbeMillGeomBuilderFactory {
public:
    static ProbeMillGeomBuilder* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeMillGeomBuilder);
MERROW_FACTORY(ProbeMillGeomBuilder, (PARAM * param), (param));
// The parent is given by its qualified name and has to agree with the C++ base above.
MERROW_CLASS_SCHEMA(ProbeMillGeomBuilder, "VORN::CamBuilder::MillGeomBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

using mtest::JournalName;

// The lines that name one of the items of the group, in order.
Lines Writes(const Lines& lines, std::initializer_list<int> items, const std::string& object = "G")
{
    // An item matches only with the object's name before it and a comma or bracket after it. Item
    // 301 is therefore not found in "(G, 3011, 0)", and a line about group H is not taken for G.
    Lines kept;
    for (const std::string& line : lines)
        for (int item : items)
            if (line.find("(" + object + ", " + std::to_string(item) + ",") != std::string::npos ||
                line.find("(" + object + ", " + std::to_string(item) + ")") != std::string::npos) {
                kept.push_back(line);
                // A line is kept once, even if it matches more than one of the items.
                break;
            }
    return kept;
}

// Puts all attributes of an object into one text, so that two states can be compared in a single
// step, as the undo test does.
std::string GeometryGroupsAttributes(const VORN::OM::Object* o)
{
    std::string text;
    for (const HOST_Attribute& a : HOST_attributes(o))
        text += a.name + "=" + a.value + "\n";
    return text;
}

// Answers null when the geometry's builder is of another kind. The geometry itself must not be
// null.
CB::CamGeometry* Adapter(CB::Geometry* g) { return dynamic_cast<CB::CamGeometry*>(g->GetCamGeomBuilder()); }

// Takes the PARAM away from a builder already made, a state the factories do not allow because
// they refuse a null PARAM. The attribute is looked up by name, so renaming m_paramObject breaks
// this helper.
void GeometryGroupsDropParam(CB::ParamBuilder* b)
{
    VORN::OM::SetReferencedObject(b, *HOST_attribute_row(CB::ParamBuilderClassId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
}

// Each test gets its own group. Its name G matters: it is the default object of Writes and part of
// the expected journal lines.
class GeometryGroupTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    NCGRP* g = f.geometry("G");
};

TEST_F(GeometryGroupTest, NullParamRaisesEachClassesTextAndLeavesNothing)
{
    const struct {
        const char* text;
        // Kept as a function so that the create runs inside Raised, where its exception is caught.
        std::function<void()> create;
    } cases[] = {
        {"FeatureGeomBuilder class received no PARAM object.", [] { CB::FeatureGeomBuilderFactory::Create(nullptr); }},
        {"MillGeomBuilder class received no PARAM object.", [] { CB::MillGeomBuilderFactory::Create(nullptr); }},
        {"MillAreaGeomBuilder class received no PARAM object.",
         [] { CB::MillAreaGeomBuilderFactory::Create(nullptr); }},
        {"MillVolumeGeomBuilder class received no PARAM object.",
         [] { CB::MillVolumeGeomBuilderFactory::Create(nullptr); }},
        {"MillBoundaryGeomBuilder class received no PARAM object.",
         [] { CB::MillBoundaryGeomBuilderFactory::Create(nullptr); }},
        {"MillTextGeomBuilder class received no PARAM object.",
         [] { CB::MillTextGeomBuilderFactory::Create(nullptr); }},
        {"FeatureBasedGeomBuilder class received no PARAM object.",
         [] { CB::FeatureBasedGeomBuilderFactory::Create(nullptr); }},
        {"DrillGeomBuilder class received no PARAM object.", [] { CB::DrillGeomBuilderFactory::Create(nullptr); }},
    };
    // Counted once before the loop: after each refusal the number must be back at this value, so
    // nothing may pile up from class to class.
    const int live = HOST_live_object_count();
    for (const auto& c : cases) {
        VORN::ERROR::Exception e = mtest::Raised(c.create);
        EXPECT_EQ(e.Number(), 3775002) << c.text;
        EXPECT_EQ(e.Message(), c.text);
        EXPECT_EQ(HOST_live_object_count(), live) << c.text;
    }
}

TEST_F(GeometryGroupTest, CreationReadsTheGroupAndNamesEachClass)
{
    // A point serves as the material, as only its tag is compared.
    const tag_t material = HOST_create_point(0, 0, 0);
    // Set before the builders are made, because they take the material at creation.
    g->set_tag(4000, material);
    const struct {
        std::function<CB::FeatureGeomBuilder*()> create;
        const char* journal;
        int geometries; // editable geometries made
    } cases[] = {
        {[&] { return CB::FeatureGeomBuilderFactory::Create(g); }, "CAM.FeatureGeomBuilder", 0},
        {[&] { return CB::MillGeomBuilderFactory::Create(g); }, "CAM.MillGeomBuilder", 3},
        {[&] { return CB::MillAreaGeomBuilderFactory::Create(g); }, "CAM.MillAreaGeomBuilder", 4},
        {[&] { return CB::MillVolumeGeomBuilderFactory::Create(g); }, "CAM.MillVolumeGeomBuilder", 3},
        {[&] { return CB::MillBoundaryGeomBuilderFactory::Create(g); }, "CAM.MillBoundaryGeomBuilder", 0},
        {[&] { return CB::MillTextGeomBuilderFactory::Create(g); }, "CAM.MillTextGeomBuilder", 0},
        {[&] { return CB::FeatureBasedGeomBuilderFactory::Create(g); }, "CAM.FeatureBasedGeomBuilder", 0},
        {[&] { return CB::DrillGeomBuilderFactory::Create(g); }, "CAM.DrillGeomBuilder", 0},
    };
    for (const auto& c : cases) {
        // Live geometries are counted for the whole process, so the number before the create is
        // subtracted to get those this builder made.
        const int geometries = static_cast<int>(HOST_live_objects(CB::GeometryClassId).size());
        // All eight classes are handled through FeatureGeomBuilder, so the checks below cover what
        // they share.
        CB::FeatureGeomBuilder* b = c.create();
        EXPECT_EQ(JournalName(b), c.journal);
        EXPECT_EQ(b->GetPartMaterialBuilder(), material) << c.journal;
        EXPECT_NE(b->GetGeometryCiBuilder(), nullptr);
        EXPECT_NE(b->GetLayoutCiBuilder(), nullptr);
#if !MERROW_OLDER_BUILD // the older geometry-group base makes no event sets
        EXPECT_NE(b->GetStartUdeSet(), nullptr);
#endif
        EXPECT_EQ(b->validate_nothrow(), 0);
        EXPECT_EQ(static_cast<int>(HOST_live_objects(CB::GeometryClassId).size()) - geometries, c.geometries)
            << c.journal;
        b->destroy();
    }
    // A material item that does not apply reads as none.
    mtest::Fixture::not_applicable(g, {4000});
    // The item still holds the tag set above, yet the builder answers NULL_TAG, because
    // applicability is asked before the value counts.
    EXPECT_EQ(CB::FeatureGeomBuilderFactory::Create(g)->GetPartMaterialBuilder(), NULL_TAG);
}

// The collectors the rows of a group's geometries make go with the group builder, also with rows that selected
// another entity since, and also after an undo brought the destroyed builder back.
TEST_F(GeometryGroupTest, TheRowsCollectorsGoWithTheGroupBuilder)
{
    const struct {
        std::function<CB::FeatureGeomBuilder*()> create;
        const char* name;
    } cases[] = {
        {[&] { return CB::MillGeomBuilderFactory::Create(g); }, "mill"},
        {[&] { return CB::MillAreaGeomBuilderFactory::Create(g); }, "area"},
        {[&] { return CB::MillVolumeGeomBuilderFactory::Create(g); }, "volume"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t collectors = HOST_live_objects(SC_collectorClassId).size();
        // Remembered so that the loop below touches only the geometries the new builder brings.
        const std::vector<VORN::OM::Object*> before = HOST_live_objects(CB::GeometryClassId);
        CB::FeatureGeomBuilder* b = c.create();
        // The list is asked for by the Geometry class id, which is what makes the static_cast
        // valid. Geometries without a row are passed over, since GetSet(0) needs one.
        for (VORN::OM::Object* o : HOST_live_objects(CB::GeometryClassId))
            if (auto* geometry = static_cast<CB::Geometry*>(o);
                std::find(before.begin(), before.end(), o) == before.end() && geometry->GetSetCount() > 0)
                geometry->GetSet(0)->ReplaceSelectionWithEntity(HOST_create_point(0, 0, 0));
        // The mark is set after the rows changed their selection, so the undo brings the builder
        // back with the replaced entities and not with the rows as first made.
        UNDO_PYX_mark_t mark = f.mark();
        b->destroy();
        UPDATE_do_update();
        f.undo_to(mark);
        // The second destroy goes through the old pointer, so the undo must have restored the
        // builder at the same address.
        ASSERT_EQ(TAG_ask_pointer_of_tag(b->GetObjectTag()), b);
        b->destroy();
        UPDATE_do_update();
        // Compared after the second destroy and its update: neither the first selection's
        // collectors nor those the undo brought back may remain.
        EXPECT_EQ(HOST_live_objects(SC_collectorClassId).size(), collectors);
    }
}

TEST_F(GeometryGroupTest, AnOffsetExistsOnlyWhereItAndItsGeometryApply)
{
    const struct {
        std::initializer_list<int> notApplicable;
        // An offset needs its own item and at least one of its geometry items to apply. For the
        // part these are 3009 and either 3000 or 3003: marking 3000 alone changes nothing, marking
        // both removes the offset. The trim depends on 3016 and on the single item 3006.
        bool part, blank, check, trim;
    } cases[] = {
        {{}, true, true, true, true},
        {{3000, 3003}, false, true, true, true},
        {{3000}, true, true, true, true},
        {{3003}, true, true, true, true},
        {{3009}, false, true, true, true},
        {{3001, 3004}, true, false, true, true},
        {{3004}, true, true, true, true},
        {{3014}, true, false, true, true},
        {{3002, 3005}, true, true, false, true},
        {{3015}, true, true, false, true},
        {{3016}, true, true, true, false},
        {{3006}, true, true, true, false},
    };
    for (const auto& c : cases) {
        // A new group for each row, so that the marks of one row do not carry over to the next.
        // The name stays G, which Writes looks for.
        NCGRP* group = f.geometry("G");
        mtest::Fixture::not_applicable(group, c.notApplicable);
        CB::FeatureGeomBuilder* b = CB::FeatureGeomBuilderFactory::Create(group);
        const std::string where = ::testing::PrintToString(std::vector<int>(c.notApplicable));
        EXPECT_EQ(b->GetPartOffsetBuilder() != nullptr, c.part) << where;
        EXPECT_EQ(b->GetBlankOffsetBuilder() != nullptr, c.blank) << where;
        EXPECT_EQ(b->GetCheckOffsetBuilder() != nullptr, c.check) << where;
        EXPECT_EQ(b->GetTrimOffsetBuilder() != nullptr, c.trim) << where;
        // The commit writes the offsets there are, and only those.
        Lines written;
        // There is a separate commit for each item, so every offset also has to be written again
        // by a repeated commit with no change in between.
        for (int item : {3009, 3014, 3015, 3016})
            if (!Writes(mtest::Fixture::journal_of([&] { b->commit(); }), {item}).empty())
                written.push_back(std::to_string(item));
        Lines expected;
        // Listed in the same order as the items above, so the two vectors can be compared
        // directly.
        for (auto [on, item] : {std::pair{c.part, "3009"}, {c.blank, "3014"}, {c.check, "3015"}, {c.trim, "3016"}})
            if (on)
                expected.push_back(item);
        EXPECT_EQ(written, expected) << where;
        b->destroy();
    }
}

TEST_F(GeometryGroupTest, MillGroupMakesBlankPartAndCheckWithTheGroupsTopology)
{
    // Item 269 is read as the distance and 268 as the angle of the topology data. Two different
    // values would show a swap.
    g->set_real(269, 0.25);
    g->set_real(268, 0.5);
    CB::ProbeMillGeomBuilder* b = CB::ProbeMillGeomBuilderFactory::Create(g);
    ASSERT_EQ(b->GetGeomLength(), 3);
    const struct {
        int type;
        // The custom options differ by geometry, so each one is checked against its own value.
        int options;
    } expected[] = {{3001, 0x10800}, {3000, 0x8800}, {3002, 0x800}};
    // The array order is blank, part, check. An element can be reached by its index or by its
    // type, and both ways must give the same object.
    for (int i = 0; i < 3; ++i) {
        CB::Geometry* geometry = b->GetGeomElement(i);
        ASSERT_NE(geometry, nullptr);
        EXPECT_EQ(geometry->GetParamIndex(), expected[i].type);
        EXPECT_EQ(b->GetGeometry(expected[i].type), geometry);
        // Only the blank is made as a GeometryGroup. The other two are plain geometries.
        EXPECT_EQ(dynamic_cast<CB::GeometryGroup*>(geometry) != nullptr, expected[i].type == 3001);
        CB::CamGeometry* adapter = Adapter(geometry);
        ASSERT_NE(adapter, nullptr);
        EXPECT_EQ(adapter->GetCustomOptions(), expected[i].options);
        double distance = 0, angle = 0;
        adapter->GetTopologyData(&distance, &angle);
        EXPECT_EQ(distance, 0.25);
        EXPECT_EQ(angle, 0.5);
    }
    // Asking for a type the group did not make answers null and does not raise.
    EXPECT_EQ(b->GetGeometry(3008), nullptr);

    // The adapter's callback writes the tolerances back to the group, but where an item does not apply.
    Lines lines = mtest::Fixture::journal_of([&] { Adapter(b->GetGeomElement(1))->StoreTopologyData(1.5, 2.5); });
    // Element 1 is the part, but the tolerances belong to the group: one geometry's callback
    // changes the two items all three were filled from.
    EXPECT_EQ(Writes(lines, {269, 268}), (Lines{"set_real(G, 269, 1.5)", "set_real(G, 268, 2.5)"}));
    mtest::Fixture::not_applicable(g, {269});
    lines = mtest::Fixture::journal_of([&] { Adapter(b->GetGeomElement(0))->StoreTopologyData(3, 4); });
    // This call goes through the blank. With 269 marked as not applicable its 3 is dropped, and
    // the 4 for 268 is still written.
    EXPECT_EQ(Writes(lines, {269, 268}), (Lines{"set_real(G, 268, 4)"}));

    // The volume group makes the same.
    CB::MillVolumeGeomBuilder* volume = CB::MillVolumeGeomBuilderFactory::Create(g);
    // Item 269 is still marked as not applicable here, and the volume group makes its three
    // geometries all the same.
    EXPECT_NE(dynamic_cast<CB::GeometryGroup*>(volume->GetGeometry(3001)), nullptr);
    EXPECT_NE(volume->GetGeometry(3000), nullptr);
    EXPECT_NE(volume->GetGeometry(3002), nullptr);
}

TEST_F(GeometryGroupTest, AreaGroupMakesPartCheckCutAreaAndWallWithoutBlank)
{
    g->set_real(269, 0.25);
    g->set_real(268, 0.5);
    CB::MillAreaGeomBuilder* b = CB::MillAreaGeomBuilderFactory::Create(g);
    EXPECT_EQ(b->GetGeometry(3001), nullptr);
    const struct {
        int type;
        int options;
        // Part and check take the group's tolerances. Cut area and wall answer 0 for both and
        // write nothing back through their callback.
        bool topology;
    } expected[] = {{3000, 0x8800, true}, {3002, 0x800, true}, {3008, 0x8000, false}, {3017, 0, false}};
    tag_t previous = NULL_TAG;
    for (const auto& e : expected) {
        CB::Geometry* geometry = b->GetGeometry(e.type);
        ASSERT_NE(geometry, nullptr) << e.type;
        // The area group gives no access to its array here, so the order is read from the tags: a
        // geometry made later has the greater one.
        EXPECT_GT(geometry->GetObjectTag(), previous) << "made in order";
        previous = geometry->GetObjectTag();
        EXPECT_EQ(dynamic_cast<CB::GeometryGroup*>(geometry), nullptr);
        CB::CamGeometry* adapter = Adapter(geometry);
        EXPECT_EQ(adapter->GetCustomOptions(), e.options) << e.type;
        double distance = 0, angle = 0;
        adapter->GetTopologyData(&distance, &angle);
        EXPECT_EQ(distance, e.topology ? 0.25 : 0) << e.type;
        EXPECT_EQ(angle, e.topology ? 0.5 : 0) << e.type;
        const Lines lines = mtest::Fixture::journal_of([&] { adapter->StoreTopologyData(7, 8); });
        // Two lines, one per tolerance item, for part and check, and none for the other two.
        EXPECT_EQ(Writes(lines, {269, 268}).size(), e.topology ? 2u : 0u) << e.type;
    }
}

TEST_F(GeometryGroupTest, GeometryArrayIndexErrorsAndTheFirstOfATypeWins)
{
    CB::ProbeMillGeomBuilder* b = CB::ProbeMillGeomBuilderFactory::Create(g);
    CB::Geometry* part = b->GetGeometry(3000);
    // Three for this group. An element can be set at 0 to 3, where 3 appends, and read at 0 to 2.
    const int length = b->GetGeomLength();

    // Making a geometry does not put it into the array. It becomes an element only through
    // SetGeomElement.
    CB::Geometry* another = b->CreateSingleGeometryBuilder(3000);
    const VORN::ERROR::Exception beyond = mtest::Raised([&] { b->SetGeomElement(length + 1, another); });
    // The expected text is taken from the function that raises index errors, so the test does not
    // depend on its wording.
    const VORN::ERROR::Exception expected = mtest::Raised([&] { VORN::OM::ThrowIndexOutOfRange(length + 1, 0, -1); });
    EXPECT_EQ(beyond.Number(), 580100);
    EXPECT_EQ(beyond.Message(), expected.Message());
    // The refused set at length + 1 leaves the array as it was, with no gap filled in.
    EXPECT_EQ(b->GetGeomLength(), length);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetGeomElement(length); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetGeomElement(-1); }), 580100);

    // At the length it appends; the part made first still answers for its type.
    b->SetGeomElement(length, another);
    EXPECT_EQ(b->GetGeomLength(), length + 1);
    EXPECT_EQ(b->GetGeomElement(length), another);
    // The array now holds two geometries of type 3000, and the search by type answers the first.
    EXPECT_EQ(b->GetGeometry(3000), part);

    // What the array holds goes with the group.
    const tag_t tag = another->GetObjectTag();
    b->destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(tag), nullptr);
}

TEST_F(GeometryGroupTest, CommitWritesInOrderAndLeavesTheLayoutName)
{
    // Events in both slots, and a row in each geometry, so that each has something to write.
    for (int slot : {121, 122}) {
        PATH_ud_entity* e = PATH_ud_entityFactory::object(f.part(), 3, false);
        HOST_create_event(e, mtest::EventDef("A", {}));
        // The events must be on the group before the builder is made, so that it finds something
        // in both slots.
        g->set_tag_value(slot, e->GetObjectTag());
    }
    CB::ProbeMillGeomBuilder* b = CB::ProbeMillGeomBuilderFactory::Create(g);
    // Changed on purpose without a commit of the layout builder: at the end item 3105 must still
    // have no value.
    b->GetLayoutCiBuilder()->SetLayoutName("MINE");
    for (int i = 0; i < b->GetGeomLength(); ++i) {
        CB::Geometry* geometry = b->GetGeomElement(i);
        CB::GeometrySet* row = geometry->GetSet(0);
        // A row needs tolerances to pass: the refusal test below uses 0 for both to make the part
        // stop the commit.
        row->SetIntol(0.01);
        row->SetOuttol(0.01);
        const tag_t point = HOST_create_point(i, 0, 0);
        row->GetSelection()->add_object_tags(1, &point);
        // The point was added through the selection object, so the row is told about the change
        // afterwards.
        row->NotifyCustomDataChanged();
    }

    // Unchanged, the material is not written; the offsets are, in order, after the events and before the page.
    Lines lines = mtest::Fixture::journal_of([&] { EXPECT_EQ(b->commit(), g->ask_object_tag()); });
    EXPECT_TRUE(Writes(lines, {4000, 3105}).empty());
    EXPECT_EQ(Writes(lines, {3009, 3014, 3015, 3016}).size(), 4u);
    // Holds, for each expected prefix, the position of the first journal line that starts with it.
    // Sorted positions prove the order: geometry lists for blank, part and check, then events,
    // then offsets, then item 1786. Other lines may stand between them.
    std::vector<std::size_t> at;
    for (const char* prefix :
         {"NCGEOM_write_camgeom_list_of_type(G, 3001", "NCGEOM_write_camgeom_list_of_type(G, 3000",
          "NCGEOM_write_camgeom_list_of_type(G, 3002", "set_tag_value(G, 121", "set_tag_value(G, 122",
          "commit_real(G, 3009", "commit_real(G, 3014", "commit_real(G, 3015", "commit_real(G, 3016",
          "set_logical(G, 1786"}) {
        // The older geometry-group base neither reads nor writes the event slots.
        if (MERROW_OLDER_BUILD && std::string(prefix).rfind("set_tag_value(G, 12", 0) == 0)
            continue;
        const auto found = std::find_if(lines.begin(), lines.end(),
                                        [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        // Stops before the subtraction: a prefix that is missing would otherwise be entered as the
        // end of the journal and could pass as sorted.
        ASSERT_NE(found, lines.end()) << prefix << ::testing::PrintToString(lines);
        at.push_back(static_cast<std::size_t>(found - lines.begin()));
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << ::testing::PrintToString(lines);
    EXPECT_FALSE(g->has_value(3105));

    // A material of its own is written once it differs from the item's.
    const tag_t material = HOST_create_point(0, 0, 0);
    b->SetPartMaterialBuilder(material);
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(Writes(lines, {4000}), (Lines{"set_tag_value(G, 4000, " + std::to_string(material) + ")"}));
    // After the write the item equals the builder's tag, so the next commit finds no difference
    // and leaves it alone.
    EXPECT_TRUE(Writes(mtest::Fixture::journal_of([&] { b->commit(); }), {4000}).empty());
}

// The blank is committed first: a part row the rebuild of its list would stop at is answered by the group's
// validation and refused before the blank writes its method, under the skip flag too.
TEST_F(GeometryGroupTest, AGeometryThatWouldRefuseStopsTheMillGroupBeforeTheBlankWrites)
{
    // The refusal has to be the same with and without the skip flag.
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skip flag" : "validating");
        CB::ProbeMillGeomBuilder* b = CB::ProbeMillGeomBuilderFactory::Create(g);
        auto* blank = dynamic_cast<CB::GeometryGroup*>(b->GetGeometry(3001));
        ASSERT_NE(blank, nullptr);
        // Gives the blank a method to write. Item 380 is read before and after the commit to show
        // that it did not get there.
        blank->SetBlankDefinitionType(JA_CAM_GEOMETRY_GROUP_BLANK_GEOMETRY);
        for (int type : {3001, 3000}) {
            CB::GeometrySet* row = b->GetGeometry(type)->GetSet(0);
            // Only the part row is left with tolerances of 0. The blank could be committed, and as
            // it comes first it would write before the part refused.
            row->SetIntol(type == 3001 ? 0.01 : 0);
            row->SetOuttol(type == 3001 ? 0.01 : 0);
            const tag_t point = HOST_create_point(type, 0, 0);
            row->GetSelection()->add_object_tags(1, &point);
            row->NotifyCustomDataChanged();
        }
        b->SetSkipValidationOnCommit(skip);
        EXPECT_EQ(b->validate_nothrow(), 3775005);
        const int method = g->ask_int(380);
        // The error is caught inside the recorded call, so lines written before it was raised
        // would still show up in the journal.
        const Lines lines = mtest::Fixture::journal_of(
            [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 3775005); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
        EXPECT_EQ(g->ask_int(380), method);
        b->destroy();
    }
}

TEST_F(GeometryGroupTest, MillingGroupsValidateWhateverTheSkipFlagSays)
{
    const struct {
        std::function<CB::FeatureGeomBuilder*()> create;
        // True for FeatureGeomBuilder alone: the seven classes derived from it validate on commit
        // even when told to skip.
        bool honoursSkip;
    } cases[] = {
        {[&] { return CB::FeatureGeomBuilderFactory::Create(g); }, true},
        {[&] { return CB::MillGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::MillAreaGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::MillVolumeGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::MillBoundaryGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::MillTextGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::FeatureBasedGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::DrillGeomBuilderFactory::Create(g); }, false},
    };
    for (const auto& c : cases) {
        CB::FeatureGeomBuilder* b = c.create();
        const std::string name = JournalName(b);
        // Without its PARAM every one of the builders fails validation with 3775002, which gives
        // one condition to test them all by.
        GeometryGroupsDropParam(b);
        EXPECT_EQ(b->validate_nothrow(), 3775002) << name;
        b->SetSkipValidationOnCommit(true);
        const Lines lines = mtest::Fixture::journal_of([&] {
            // With the flag honoured the commit returns NULL_TAG and no error is seen, so 0 is
            // expected. Otherwise it raises before the inner check is reached, and 3775002 is
            // expected.
            EXPECT_EQ(mtest::ErrorNumber([&] { EXPECT_EQ(b->commit(), NULL_TAG); }), c.honoursSkip ? 0 : 3775002)
                << name;
        });
        // Neither way writes anything: the skipped validation does not lead to a commit without a
        // PARAM.
        EXPECT_TRUE(lines.empty()) << name;
        b->destroy();
    }
}

TEST_F(GeometryGroupTest, FeatureBasedGroupWritesItsParentTextAndNeverTheCount)
{
    const char* types[] = {"HOLE", "POCKET"};
    // Two types are stored, and the builder's count is read from the length of this array.
    g->set_string_array(5226, 2, types);
    CB::FeatureBasedGeomBuilder* b = CB::FeatureBasedGeomBuilderFactory::Create(g);
    EXPECT_STREQ(b->GetGeomParentStringValue(), "");
    EXPECT_EQ(b->GetFeatureTypesStringArrayCount(), 2);
    b->SetFeatureTypesStringArrayCount(5);
    Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // The parent text is written although nobody changed it, while the count of 5 set above leaves
    // 5226 unwritten.
    EXPECT_EQ(Writes(lines, {5225, 5226}), (Lines{"set_string(G, 5225, \"\")"}));

    g->set_string(5225, "WORKPIECE");
    // A second builder is needed because the text is read at creation, before which item 5225 was
    // set here.
    b = CB::FeatureBasedGeomBuilderFactory::Create(g);
    EXPECT_STREQ(b->GetGeomParentStringValue(), "WORKPIECE");
    b->SetGeomParentStringValue("OTHER");
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(Writes(lines, {5225, 5226}), (Lines{"set_string(G, 5225, \"OTHER\")"}));
    // The stored array still has its two entries, whatever count either builder held.
    EXPECT_EQ(g->ask_array_length(5226), 2);
}

// Adds nothing to the fixture. It only lists these tests under a name of their own.
class DrillGroupTest : public GeometryGroupTest {};

TEST_F(DrillGroupTest, CreationReadsTheItemsAndFillsThePointToPointRecord)
{
    // The axis vector must be a direction: the last test shows that a point in its place is
    // refused.
    const tag_t vector = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    g->set_int(280, 2);
    g->set_int(3013, 1);
    g->set_tag(1202, vector);
    g->set_real(855, 3.5);
    g->set_real(854, 1.25);
    const Lines lines = mtest::Fixture::journal_of([&] {
        CB::DrillGeomBuilder* b = CB::DrillGeomBuilderFactory::Create(g);
        EXPECT_EQ(b->GetToolAxisType(), 2);
        EXPECT_EQ(b->GetToolAxisAsArcAxis(), 1);
        EXPECT_EQ(b->GetToolAxisVector(), vector);
        ASSERT_NE(b->GetTopSurfaceBuilder(), nullptr);
        ASSERT_NE(b->GetBottomSurfaceBuilder(), nullptr);
        EXPECT_EQ(b->GetTopSurfaceBuilder()->GetSurfaceIndex(), 856);
        EXPECT_EQ(b->GetBottomSurfaceBuilder()->GetSurfaceIndex(), 857);
    });
    // pt2ptp is a global record outside the builder. Creation copies items 855 and 854 into it,
    // where the caller can edit them before the commit.
    EXPECT_EQ(pt2ptp.item855, 3.5);
    EXPECT_EQ(pt2ptp.item854, 1.25);
    // The reset is the only line recorded, so creating the builder and its surface builders writes
    // nothing to the group.
    EXPECT_EQ(lines, (Lines{"ptpmem_reset()"}));

    // Items that do not apply are not read.
    mtest::Fixture::not_applicable(g, {280, 3013});
    CB::DrillGeomBuilder* b = CB::DrillGeomBuilderFactory::Create(g);
    // The group still holds 2 and 1 for these items, but once marked they read as 0.
    EXPECT_EQ(b->GetToolAxisType(), 0);
    EXPECT_EQ(b->GetToolAxisAsArcAxis(), 0);
}

TEST_F(DrillGroupTest, CommitWritesTheAxisWhenChangedAndTheRecordAlways)
{
    g->set_int(280, 1);
    g->set_real(855, 3.5);
    g->set_real(854, 1.25);
    CB::DrillGeomBuilder* b = CB::DrillGeomBuilderFactory::Create(g);
    // The caller edits the record after creation; the commit takes what it holds then.
    pt2ptp.item855 = 9;
    Lines lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // Item 855 goes out as the 9 from the record and not as the group's 3.5. The axis items 280
    // and 3013 are absent because they are unchanged, while the two surfaces are written although
    // none was chosen.
    EXPECT_EQ(Writes(lines, {280, 3013, 855, 854, 3011, 856, 3012, 857}),
              (Lines{"set_real(G, 855, 9)", "set_real(G, 854, 1.25)", "set_int(G, 3011, 0)", "set_tag_value(G, 856, 0)",
                     "set_int(G, 3012, 0)", "set_tag_value(G, 857, 0)"}));

    const tag_t vector = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    // Each of these differs from what was read, 1 to 0 for the type and 0 to 1 for the arc axis,
    // so all of them are written now.
    b->SetToolAxisType(0);
    b->SetToolAxisAsArcAxis(1);
    b->SetToolAxisVector(vector);
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // The record still holds 9, and item 855 is written again although nothing touched it since
    // the last commit.
    EXPECT_EQ(Writes(lines, {280, 3013, 1202, 855}),
              (Lines{"set_int(G, 280, 0)", "set_int(G, 3013, 1)", "set_tag_value(G, 1202, " + std::to_string(vector) + ")",
                     "set_real(G, 855, 9)"}));
    EXPECT_EQ(g->ask_tag(1202), vector);
}

TEST_F(DrillGroupTest, TwoGroupsCreatedBeforeEitherCommitsBothWriteTheSecondsValues)
{
    NCGRP* other = f.geometry("H");
    g->set_real(855, 1);
    g->set_real(854, 2);
    other->set_real(855, 10);
    other->set_real(854, 20);
    // Both builders share the one record. Creating the first fills it with 1 and 2, and creating
    // the second replaces these with 10 and 20 before anything is written.
    CB::DrillGeomBuilder* first = CB::DrillGeomBuilderFactory::Create(g);
    CB::DrillGeomBuilder* second = CB::DrillGeomBuilderFactory::Create(other);
    first->commit();
    second->commit();
    // The first commit writes what the record holds at that time, so G loses its own 1 and 2. To
    // keep a group's values, commit its builder before creating the next drill builder.
    EXPECT_EQ(g->ask_real(855), 10);
    EXPECT_EQ(g->ask_real(854), 20);
    EXPECT_EQ(other->ask_real(855), 10);
    EXPECT_EQ(other->ask_real(854), 20);
}

TEST_F(GeometryGroupTest, EverySetterUndoes)
{
    const tag_t tag = HOST_create_point(0, 0, 0);
    CB::FeatureBasedGeomBuilder* based = CB::FeatureBasedGeomBuilderFactory::Create(g);
    CB::DrillGeomBuilder* drill = CB::DrillGeomBuilderFactory::Create(g);
    // Made before the mark, so that the undo takes back only its assignment and not the object
    // itself.
    CB::InheritableDoubleBuilder* offset = CB::InheritableDoubleBuilderFactory::Create(g, 3009);
    const std::vector<const VORN::OM::Object*> objects = {based, drill};
    std::vector<std::string> before;
    for (const VORN::OM::Object* o : objects)
        before.push_back(GeometryGroupsAttributes(o));

    // Set after all objects exist and their attributes were noted. An earlier mark would let the
    // undo remove the builders, and the comparison would have nothing to read.
    const UNDO_PYX_mark_t mark = f.mark();
    // The setters of the shared base are called on the feature-based builder, and the drill
    // builder adds those for its tool axis.
    based->SetPartMaterialBuilder(tag);
    based->SetPartOffsetBuilder(offset);
    based->SetBlankOffsetBuilder(nullptr);
    based->SetCheckOffsetBuilder(nullptr);
    based->SetTrimOffsetBuilder(nullptr);
    based->SetGeomParentStringValue("PARENT");
    based->SetFeatureTypesStringArrayCount(4);
    drill->SetToolAxisType(3);
    drill->SetToolAxisAsArcAxis(1);
    // Makes sure that both objects did change. Otherwise the equality after the undo would also
    // hold for setters that do nothing.
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_NE(GeometryGroupsAttributes(objects[i]), before[i]);
    f.undo_to(mark);
    for (std::size_t i = 0; i < objects.size(); ++i)
        EXPECT_EQ(GeometryGroupsAttributes(objects[i]), before[i]);
}

// A tool axis holding an object that is no direction: the vector's commit would raise after the group's writes,
// so validation answers it and the commit writes nothing.
TEST_F(GeometryGroupTest, ADrillToolAxisOfAnotherKindIsRefusedBeforeTheGroupWrites)
{
    CB::DrillGeomBuilder* b = CB::DrillGeomBuilderFactory::Create(g);
    // One minus the type can never equal the type, as 0 gives 1 and 1 gives 0. A change to item
    // 280 is therefore waiting to be written when the commit is refused.
    b->SetToolAxisType(1 - b->GetToolAxisType());
    b->SetToolAxisVector(HOST_create_point(1, 2, 3));
    // Validation already answers the number that the commit raises below, so a caller can find out
    // beforehand.
    EXPECT_EQ(b->validate_nothrow(), 580106);
    mtest::Fixture::start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580106);
    // Not even the waiting axis type was written, so the refusal comes before the first write of
    // the group.
    EXPECT_EQ(mtest::Fixture::journal_lines(), Lines{});
    b->destroy();
}

} // namespace
