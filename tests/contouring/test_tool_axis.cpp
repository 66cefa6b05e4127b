// The fixed tool axis of planar and surface-contouring operations and the two tool-axis pages: what they read,
// the axis they give and what they write.
#include "contouring/CamBuilder_PmopToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisCiBuilder.hpp"
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "contouring/support.hpp"
#include "corvane/face_normals.hpp"
#include "corvane/planar_axis.hpp"
#include "dostrel/memory.hpp"
#include "ferlow/select.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometrySet.hpp"
#include "corvane/geomlist.hpp"
#include "hambry/cmem.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "ostrane/smart_object.hpp"
#include "pellarn/taxps.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/eq.hpp"
#include "wendal/wcs.hpp"
#include "yandor/brep.hpp"

#include <gtest/gtest.h>
#include <array>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int ProbeToolAxisOwnerClassId;

// An operation builder that edits the geometry a test gives it.
class ProbeToolAxisOwner : public OperationBuilder {
    MERROW_OM_CLASS(ProbeToolAxisOwner);

public:
    // The index is the current length, so each call puts the geometry after those already held:
    // the first goes to 0, the next to 1.
    void AddGeometry(Geometry* geometry) { SetGeomElement(GetGeomLength(), geometry); }

protected:
    ProbeToolAxisOwner(int a, void* b) : OperationBuilder(a, b) {}
    void InitCreate(PARAM* param) { OperationBuilder::InitCreate(param); }
};

// The builder's constructor is protected, so a test gets its owner from Create here.
class ProbeToolAxisOwnerFactory {
public:
    static ProbeToolAxisOwner* Create(PARAM* param);
};

MERROW_CLASS_RECORD(ProbeToolAxisOwner);
MERROW_FACTORY(ProbeToolAxisOwner, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(ProbeToolAxisOwner, "VORN::CamBuilder::OperationBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using ToolAxisAxis = std::array<double, 3>;

using mtest::JournalName;

// Gives a tag as the decimal text that journal lines carry, so that expected lines can be put
// together from tags known only at run time.
std::string Tag(tag_t t) { return std::to_string(t); }

ToolAxisAxis AxisOf(CB::ToolAxisFixed* t, tag_t* tag = nullptr)
{
    VORN::Math::Vector3 v;
    const tag_t given = t->GetToolAxis(&v);
    if (tag)
        *tag = given;
    return {v.x, v.y, v.z};
}

struct Planar : ::testing::Test {
    // Must stay the first member: g and op are initialised from it, and members are initialised in
    // the order they are declared.
    Fixture f;
    NCGRP* g = f.group("G");
    PMOP* op = f.make_operation<PMOP>("P", g);

    // Writes item 280 first and creates the builder second, because the builder takes its type
    // from the item at creation. The write leaves a local value on the operation, so a test that
    // wants the item untouched calls the factory directly.
    CB::ToolAxisFixed* Fixed(PARAM* param, int type)
    {
        param->set_int(280, type);
        return CB::ToolAxisFixedFactory::Create(param);
    }
};

// ---- types

TEST_F(Planar, TypesOneToFourAreKeptAnyOtherIsZeroAndEverySetterUndoes)
{
    CB::ToolAxisFixed* t = Fixed(op, 0);
    // One builder goes through all the rows, so each set starts from the value the row before
    // left. The 0 after 4 shows that a kept type can be cleared again.
    const std::pair<int, int> table[] = {{7, 0}, {-1, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {0, 0}, {5, 0}};
    for (auto [set, kept] : table) {
        t->SetToolAxisType(static_cast<CB::JA_TOOL_AXIS_FIXED_types>(set));
        EXPECT_EQ(t->GetTlaxisType(), kept) << set;
        EXPECT_EQ(t->GetToolAxisType(), kept) << set;
    }
    t->SetTlaxisType(9); // read so from item 280
    EXPECT_EQ(t->GetToolAxisType(), CB::JA_TOOL_AXIS_FIXED_types_default);

    // The attributes are captured before the mark, and everything after it is undone in one go:
    // type, vector, point and parent builder. A setter that changed the builder without recording
    // it for undo would show up as a difference here.
    const std::string before = ctest::Attributes(t);
    UNDO_PYX_mark_t mark = f.mark();
    const tag_t d = HOST_create_direction({0, 0, 0}, {1, 0, 0}), p = HOST_create_point(1, 2, 3);
    t->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_normal_to_floor);
    t->SetVector(d);
    t->SetPoint(p);
    t->SetParentBuilder(CB::OperationBuilderFactory::Create(op));
    f.undo_to(mark);
    EXPECT_EQ(ctest::Attributes(t), before);
}

TEST_F(Planar, TypeFourIsCommittedAsTypeOneInTheBuilderAndTheItem)
{
    // Gives the operation a direction of its own, so that the committed type 1 has an axis to go
    // with it.
    op->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    CB::ToolAxisFixed* t = Fixed(op, 4);
    EXPECT_EQ(t->GetToolAxisType(), CB::JA_TOOL_AXIS_FIXED_types_specified_once);
    // Committing turns 4 into 1 on both sides. Were only the item changed, the builder would still
    // report 4 after its own commit.
    t->CommitTo();
    EXPECT_EQ(t->GetToolAxisType(), CB::JA_TOOL_AXIS_FIXED_types_specified);
    EXPECT_EQ(op->ask_int(280), 1);
}

// ---- reading a planar operation

TEST_F(Planar, ASpecifiedTypeTakesTheOperationsDirectionAndAnInheritedOneIsMadeLocal)
{
    const tag_t own = HOST_create_direction({0, 0, 0}, {0, 0.6, 0.8});
    op->set_tag_value(1202, own);
    // A direction the operation holds itself is taken as it is: the same tag, no copy.
    EXPECT_EQ(Fixed(op, 1)->GetVector(), own);

    // Type 1 asks the operation, which shows the inherited direction too: edited as a copy.
    PMOP* child = f.make_operation<PMOP>("C", g);
    // The direction is set on the group and not on the child, so the child only inherits it.
    // Editing that very object would change the axis for the whole group, which is why the builder
    // must end up with another tag and the same axis.
    const tag_t parent = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    g->set_tag_value(1202, parent);
    Fixture::start_journal();
    CB::ToolAxisFixed* copied = Fixed(child, 1);
    const Lines journal = Fixture::journal_lines();
    // The journal also holds other calls made while the builder is set up, so the copy is searched
    // for instead of comparing the whole journal.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "PARAM_copy_smart_object(" + Tag(parent) + ")"), journal.end());
    EXPECT_NE(copied->GetVector(), parent);
    EXPECT_EQ(AxisOf(copied), (ToolAxisAxis{1, 0, 0}));

    // A copy refused: a new direction through the origin.
    HOST_fail_smart_copies(true);
    // Counting the live directions before and after shows that exactly one is made when the copy
    // fails.
    const std::size_t made = HOST_live_objects(DIRR::ClassId).size();
    CB::ToolAxisFixed* rebuilt = Fixed(child, 2);
    EXPECT_EQ(HOST_live_objects(DIRR::ClassId).size(), made + 1);
    EXPECT_NE(rebuilt->GetVector(), parent);
    // Under type 2 the axis would come from the floor, not from the vector. Switching to type 1
    // makes GetToolAxis read the rebuilt direction.
    rebuilt->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_specified);
    EXPECT_EQ(AxisOf(rebuilt), (ToolAxisAxis{1, 0, 0}));

    // Other types read item 1202 only when it is inherited.
    op->set_int(280, 2);
    EXPECT_EQ(CB::ToolAxisFixedFactory::Create(op)->GetVector(), 0u);
}

TEST_F(Planar, WhichOperationsOfferTheFloorAndFirstFaceTypes)
{
    // The two flags are the expected answers of GetNormalToFloorOpt and GetNormalToFirstFaceOpt.
    struct Case {
        const char* name;
        PARAM* param;
        bool floor, face;
    };
    PMOP* curve = f.make_operation<PMOP_pm>("PM1", g);
    PMOP* drivePoint = f.make_operation<PMOP_pm>("PM3", g);
    PMOP* single = f.make_operation<PMOP_pm>("PM2", g);
    PMOP* pme = f.make_operation<PMOP_pme>("PME", g);
    HOST_set_subtype(curve, PMOP_SUBTYPE_3D_CURVE_PROFILE);
    HOST_set_subtype(drivePoint, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    HOST_set_subtype(single, PMOP_SUBTYPE_2D_SINGLE_PROFILE);
    // This is the same subtype as drivePoint, but on the other class. The table expects the floor
    // type to be refused for PMOP_pm and offered for PMOP_pme, so the subtype alone does not
    // decide.
    HOST_set_subtype(pme, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    const Case cases[] = {
        {"planar milling", f.make_operation<PMOP_pm>("PM", g), true, false},
        {"3-D curve profile", curve, false, false},
        {"drive point", drivePoint, false, false},
        {"2-D single profile", single, true, false},
        {"newer planar milling", pme, true, false},
        {"plain PMOP", op, false, false},
        {"face milling", f.make_operation<PMOP_fc>("FC", g), false, true},
    };
    for (const Case& c : cases) {
        // No type is set first: the two options depend on the operation's class and subtype, not
        // on the current type.
        CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(c.param);
        EXPECT_EQ(t->GetNormalToFloorOpt(), c.floor) << c.name;
        EXPECT_EQ(t->GetNormalToFirstFaceOpt(), c.face) << c.name;
    }
}

TEST_F(Planar, NullTextsAndAPlanarClassThatIsNoPlanarObject)
{
    auto e = mtest::Raised([] { CB::ToolAxisFixedFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "ToolAxisFixed class received no PARAM object.");

    // Counted before the placeholder is made, so the one extra object allowed below is the
    // placeholder itself.
    const int before = HOST_live_object_count();
    // Not null, so it gets past the first check and fails at the second, which wants a PMOP.
    PARAM* placeholder = f.make_operation<PMOP_placeholder>("X", g);
    e = mtest::Raised([&] { CB::ToolAxisFixedFactory::Create(placeholder); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "ToolAxisFixed class received no PMOP object.");
    EXPECT_EQ(HOST_live_object_count(), before + 1); // the builder went with its error

    e = mtest::Raised([] { CB::PmopToolAxisCiBuilderFactory::Create(nullptr, nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "PmopToolAxisCiBuilder class received no PARAM object.");
    // This page raises its own error number, where the other null cases in this test give -1.
    e = mtest::Raised([] { CB::ToolAxisCiBuilderFactory::Create(nullptr, nullptr, nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "ToolAxisCiBuilder class received no PARAM object.");

    CB::ToolAxisFixed* t = Fixed(op, 0);
    EXPECT_EQ(JournalName(t), "CAM.ToolAxisFixed");
    EXPECT_EQ(JournalName(CB::PmopToolAxisCiBuilderFactory::Create(op, t)), "CAM.PmopToolAxisCiBuilder");
    EXPECT_EQ(JournalName(CB::ToolAxisCiBuilderFactory::Create(op, t, nullptr)), "CAM.ToolAxisCiBuilder");
}

// ---- committing a planar operation

TEST_F(Planar, ItemOneTwoZeroTwoByWhatTheBuilderAndTheOperationHold)
{
    // The inherited axis is +Y. The table's builder directions are compared with it to decide
    // whether item 1202 has to be written.
    const tag_t parentAxis = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    struct Case {
        const char* name;
        bool parentHasAxis; // else nothing is inherited
        bool local;         // the operation holds its own direction
        ToolAxisAxis builder;       // the builder's direction; (0, 0, 0) for none
        bool stays;         // the item is still inherited afterwards
    };
    // In the second row (0, 1, 1e-11) differs from (0, 1, 0) by less than the tolerance, so it
    // counts as the inherited axis and is not written. The last row gives (0, 0, 1), equal to the
    // operation's own axis but in a new object. It differs from the parent's, so the new tag is
    // written.
    const Case cases[] = {
        {"no direction", true, true, {0, 0, 0}, true},
        {"as inherited", true, false, {0, 1, 1e-11}, true},
        {"turned from the inherited", true, false, {1, 0, 0}, false},
        {"nothing inherited", false, false, {1, 0, 0}, false},
        {"own", true, true, {0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        // Every row gets a new group and operation, so no item written by one row is inherited or
        // found by the next.
        NCGRP* parent = f.group("H");
        if (c.parentHasAxis)
            parent->set_tag_value(1202, parentAxis);
        PMOP* o = f.make_operation<PMOP>("O", parent);
        if (c.local)
            o->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {0, 0, 1}));
        CB::ToolAxisFixed* t = Fixed(o, 1);
        const bool none = c.builder == ToolAxisAxis{0, 0, 0};
        const tag_t d = none ? NULL_TAG : HOST_create_direction({0, 0, 0}, c.builder);
        // Replaces whatever the builder took over at creation. In the first row this is the null
        // tag, which on commit removes the operation's own value and lets the parent's show again.
        t->SetVector(d);
        const Lines lines = Fixture::journal_of([&] { t->CommitTo(); });
        // The type is written in every row, and before item 1202. The comparison is of the whole
        // list, so both the order and the absence of other writes are checked.
        Lines expected = {"set_int(O, 280, 1)"};
        if (none)
            expected.push_back("remove_local_value(O, 1202)");
        else if (!c.stays)
            expected.push_back("set_tag_value(O, 1202, " + Tag(d) + ")");
        EXPECT_EQ(lines, expected) << c.name;
        EXPECT_EQ(o->is_inherited(1202), c.stays) << c.name;
        // A direction given and left unwritten is the builder's from then on: it goes with it, not before.
        UPDATE_do_update();
        if (d) {
            EXPECT_TRUE(TAG_ask_pointer_of_tag(d)) << c.name;
        }
        // Destroying the builder and then running the update settles who owns the direction. In
        // the row "as inherited" it belongs to the builder and goes too. In the three rows where
        // it was written, the operation refers to it and it must live on.
        t->cascade_destroy();
        UPDATE_do_update();
        if (d) {
            EXPECT_EQ(TAG_ask_pointer_of_tag(d) != nullptr, !c.stays) << c.name;
        }
    }
}

TEST_F(Planar, TheParentsOwnDirectionIsNeitherWrittenNorDropped)
{
    const tag_t parentAxis = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    g->set_tag_value(1202, parentAxis);
    CB::ToolAxisFixed* t = Fixed(op, 1);
    // Here the builder is given the group's own object, not an equal one. It matches the inherited
    // axis, so only the type is written. Unlike an unwritten direction made for the builder, it
    // must outlive the builder, since the group still uses it.
    t->SetVector(parentAxis);
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }), (Lines{"set_int(P, 280, 1)"}));
    t->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(TAG_ask_pointer_of_tag(parentAxis));
    EXPECT_TRUE(op->is_inherited(1202));
}

TEST_F(Planar, ItemsThatDoNotApplyAreNeitherReadNorWritten)
{
    op->set_int(280, 1);
    op->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    // Both items have been given values before they are made not applicable, so a builder that
    // read them regardless would report type 1, not 0.
    Fixture::not_applicable(op, {280, 1202});
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(op);
    EXPECT_EQ(t->GetTlaxisType(), 0);
    // Moves the builder's type away from 0, so that the commit has something it could write. The
    // empty journal then shows that it was held back.
    t->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_specified);
    EXPECT_TRUE(Fixture::journal_of([&] { t->CommitTo(); }).empty());
}

// ---- the axis of a planar operation

TEST_F(Planar, FloorNormalAgainstTheMachineZIsReversedAndADrivePointTakesTheMachineZ)
{
    // Z is the cross product of the two axes given: (0, 1, 0) x (0, 0, 1) = (1, 0, 0).
    HOST_set_machcs(op, {0, 1, 0}, {0, 0, 1}); // Z = +X
    CB::ToolAxisFixed* t = Fixed(op, 2);
    // The sign of the dot product with the machine Z decides. For (-1, 0, 0) it is -1 and the
    // normal is turned round. For (-1e-11, 0.6, 0.8) it is negative but counts as zero, so the
    // normal is kept and its tiny x comes back as 0. At -2e-3 it is beyond the tolerance and all
    // three components change sign.
    const struct {
        ToolAxisAxis floor, axis;
    } cases[] = {
        {{-1, 0, 0}, {1, 0, 0}},
        {{1, 0, 0}, {1, 0, 0}},
        {{0, 0.6, 0.8}, {0, 0.6, 0.8}},        // square to the machine Z: kept
        {{-1e-11, 0.6, 0.8}, {0, 0.6, 0.8}},   // within the number tolerance of square: kept
        {{-2e-3, 0.6, 0.8}, {2e-3, -0.6, -0.8}}, // just against: reversed
    };
    for (const auto& c : cases) {
        HOST_set_floor(op, c.floor);
        // Starts at a value other than 0, so the null tag checked below must have come from
        // GetToolAxis. A floor normal has no direction object behind it.
        tag_t tag = 1;
        EXPECT_EQ(AxisOf(t, &tag), c.axis) << c.floor[0];
        EXPECT_EQ(tag, 0u);
    }
    // The type is still 2 and the last floor is still set, which would give (2e-3, -0.6, -0.8).
    // The subtype makes the machine Z win.
    HOST_set_subtype(op, PMOP_SUBTYPE_PROFILE_DRIVE_POINT);
    EXPECT_EQ(AxisOf(t), (ToolAxisAxis{1, 0, 0}));
    // The default axis of a planar operation is the machine Z too.
    t->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_default);
    EXPECT_EQ(AxisOf(t), (ToolAxisAxis{1, 0, 0}));
}

TEST_F(Planar, ComponentsWithinTheLengthToleranceComeBackZero)
{
    // One tiny component of each sign, so that clearing them must go by size and not by sign. The
    // tag that comes back is still that of the direction given.
    const tag_t d = HOST_create_direction({0, 0, 0}, {1e-12, -1e-12, 1});
    op->set_tag_value(1202, d);
    CB::ToolAxisFixed* t = Fixed(op, 1);
    tag_t tag = 0;
    const ToolAxisAxis axis = AxisOf(t, &tag);
    EXPECT_EQ(tag, d);
    EXPECT_EQ(axis[0], 0.0);
    EXPECT_EQ(axis[1], 0.0);
    EXPECT_EQ(axis[2], 1.0);
    // The vector may be null: the caller still gets the tag.
    VORN::Math::Vector3* none = nullptr;
    EXPECT_EQ(t->GetToolAxis(none), d);
}

// Lists of the core, one item of each entity, in a pool that goes with the test.
struct ToolAxisLists {
    // The lists and their items live in this pool and go with it in the destructor, so a list from
    // Of must not be used after this object is gone.
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test lists");
    ~ToolAxisLists() { CMEM_private_delete_pool(pool); }
    // Items are made in the order of the entities, which matters to tests that look for the first
    // planar face. With no entities the result is an empty list, not a null pointer.
    RING_header_s* Of(std::vector<tag_t> entities)
    {
        RING_header_s* list = CAMGEOM_create_list_in_pool(pool, pool);
        for (tag_t e : entities)
            CAMGEOM_init_item(list, CAMGEOM_create_item(list), e, 0.01, CAMGEOM_HOLES_none, MATERIAL_SIDE_none);
        return list;
    }
};

TEST_F(Planar, FirstFaceTheFirstPlanarFaceElseTheFirstBoundaryElseTheMachineZ)
{
    const tag_t body = HOST_create_body();
    const tag_t curved = HOST_add_face(body), flat = HOST_add_face(body), later = HOST_add_face(body);
    // The normal is not of unit length: (0, 3, 4) has length 5, so the axis expected below is (0,
    // 0.6, 0.8).
    HOST_set_planar_face(flat, {0, 3, 4});
    HOST_set_planar_face(later, {1, 0, 0});
    ToolAxisLists lists;
    // The curved face comes first and must be skipped. The second planar face, with normal (1, 0,
    // 0), must not be reached.
    RING_header_s* cutArea = lists.Of({curved, flat, later});
    RING_header_s* boundaries = lists.Of({});
    HOST_set_machcs(op, {0, 0, 1}, {1, 0, 0}); // Z = +Y
    CB::ToolAxisFixed* t = Fixed(op, 3);

    tag_t tag = 0;
    HOST_set_cut_area_list(op, cutArea);
    EXPECT_EQ(AxisOf(t, &tag), (ToolAxisAxis{0, 0.6, 0.8}));
    EXPECT_EQ(tag, flat);
    // Once a planar face is found, the boundaries are not asked at all.
    EXPECT_TRUE(HOST_boundary_normal_queries().empty());

    const tag_t edge = HOST_add_edge(body, {curved});
    // Only the curved face is left in the cut area, so the search has to go on to the boundaries.
    HOST_set_cut_area_list(op, lists.Of({curved}));
    HOST_set_boundary_list(op, boundaries);
    // The answer for this list is scripted, so the list itself can be empty. The tag returned is
    // the edge that comes with the normal.
    HOST_script_boundary_normal(boundaries, {0, 0, -1}, edge);
    EXPECT_EQ(AxisOf(t, &tag), (ToolAxisAxis{0, 0, -1}));
    EXPECT_EQ(tag, edge);
    ASSERT_EQ(HOST_boundary_normal_queries().size(), 1u);
    EXPECT_EQ(HOST_boundary_normal_queries()[0].list, boundaries);
    EXPECT_TRUE(HOST_boundary_normal_queries()[0].outward);

    // With neither a planar face nor a boundary list, the machine Z remains: (0, 0, 1) x (1, 0, 0)
    // = (0, 1, 0). It has no entity behind it, so the tag is null.
    HOST_set_boundary_list(op, nullptr);
    EXPECT_EQ(AxisOf(t, &tag), (ToolAxisAxis{0, 1, 0}));
    EXPECT_EQ(tag, 0u);
}

TEST_F(Planar, FirstFaceReadsTheOwnersCutAreaGeometryBeforeTheCores)
{
    const tag_t body = HOST_create_body();
    const tag_t flat = HOST_add_face(body), coreFace = HOST_add_face(body);
    HOST_set_planar_face(flat, {0, 0, -1});
    HOST_set_planar_face(coreFace, {1, 0, 0});
    ToolAxisLists lists;
    RING_header_s* core = lists.Of({coreFace});
    // Stays set through the whole test. The second result therefore shows that the owner's
    // geometry takes precedence, not that the core's list had gone.
    HOST_set_cut_area_list(op, core);

    CB::ProbeToolAxisOwner* owner = CB::ProbeToolAxisOwnerFactory::Create(op);
    CB::ToolAxisFixed* t = Fixed(op, 3);
    t->SetParentBuilder(owner);
    tag_t tag = 0;
    EXPECT_EQ(AxisOf(t, &tag), (ToolAxisAxis{1, 0, 0})); // the owner edits no cut area yet
    EXPECT_EQ(tag, coreFace);

    CB::Geometry* cutArea = CB::GeometryFactory::Create(owner, 3008);
    CB::GeometrySet* row = cutArea->GetSet(0);
    row->ReplaceSelectionWithEntity(0);
    tag_t faces[] = {flat};
    row->GetSelection()->add_object_tags(1, faces);
    row->SetIntol(0.01);
    row->SetOuttol(0.01);
    // Only now does the owner hold the cut area. The same ToolAxisFixed then gives another axis
    // without being created again, so it looks at its owner's geometry on each call and not once
    // at creation.
    owner->AddGeometry(cutArea);
    EXPECT_EQ(AxisOf(t, &tag), (ToolAxisAxis{0, 0, -1}));
    EXPECT_EQ(tag, flat);
}

// ---- surface contouring

struct Contour : ::testing::Test {
    Fixture f;
    // Initialised from f, which therefore has to be declared first.
    SCOPR* s = ctest::Contouring(f, 0);
};

TEST_F(Contour, ReadsTheRecordsFixedAxisElseAnInheritedItem)
{
    const tag_t d = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    TAXPS_s* record = SCOPR_ask_taxps(s);
    // The record gets both the tag and the components. No type is set on the builder: it reports
    // specified because of what the record holds.
    record->set_fixed_axis_tag(d);
    const double axis[3] = {0, 1, 0};
    record->set_fixed_axis(axis);
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(s);
    EXPECT_EQ(t->GetToolAxisType(), CB::JA_TOOL_AXIS_FIXED_types_specified);
    EXPECT_EQ(t->GetVector(), d);
    EXPECT_FALSE(t->GetNormalToFloorOpt());

    // Another record type, no tag of its own: the inherited item gives the direction as it stands.
    NCGRP* g2 = f.group("G2");
    SCOPR* other = f.make_operation<SCOPR>("S2", g2);
    const tag_t inherited = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    g2->set_tag_value(1202, inherited);
    // The record is now of a type other than the fixed axis, so the builder's type is the default.
    // The vector is the group's own tag, where a planar operation of type 1 would have got a copy.
    HOST_set_taxps_type(other, 50);
    CB::ToolAxisFixed* u = CB::ToolAxisFixedFactory::Create(other);
    EXPECT_EQ(u->GetToolAxisType(), CB::JA_TOOL_AXIS_FIXED_types_default);
    EXPECT_EQ(u->GetVector(), inherited);
}

TEST_F(Contour, TheDefaultAxisIsTheWcsZAndFloorAndFaceTypesGiveZ)
{
    // The nine numbers are three rows, one for each axis: X = (0, 0, 1), Y = (1, 0, 0), Z = (0, 1,
    // 0).
    const double origin[3] = {0, 0, 0}, rows[9] = {0, 0, 1, 1, 0, 0, 0, 1, 0}; // Z = +Y
    HOST_set_wcs(origin, rows);
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(s);
    EXPECT_EQ(AxisOf(t), (ToolAxisAxis{0, 1, 0}));
    // The WCS is still turned here, so (0, 0, 1) is the absolute Z and not that of the WCS. No
    // floor or face is looked for on a contouring operation.
    for (auto type : {CB::JA_TOOL_AXIS_FIXED_types_normal_to_floor, CB::JA_TOOL_AXIS_FIXED_types_normal_to_first_face}) {
        t->SetToolAxisType(type);
        EXPECT_EQ(AxisOf(t), (ToolAxisAxis{0, 0, 1})) << type;
    }
}

TEST_F(Contour, OnlyTheFixedAxisSubtypeWritesTheRecord)
{
    const tag_t d = HOST_create_direction({0, 0, 0}, {0, 0.6, 0.8});
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(s);
    t->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_specified_once);
    t->SetVector(d);
    // The builder holds a type and a direction to write, yet with this subtype the commit leaves
    // the record alone.
    HOST_set_subtype(s, 200);
    EXPECT_TRUE(Fixture::journal_of([&] { t->CommitTo(); }).empty());

    HOST_set_subtype(s, 210);
    // The tag goes in first, then the components read from that direction. Item 280 is not
    // written, unlike on a planar operation.
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }),
              (Lines{"TAXPS_s::set_fixed_axis_tag(S, " + Tag(d) + ")", "TAXPS_s::set_fixed_axis(S, (0, 0.6, 0.8))"}));
    // This pointer is kept and read again after the later commit and the undo, which change the
    // same record in place.
    const TAXPS_s* record = SCOPR_ask_taxps(s);
    EXPECT_EQ(record->type, TAXPS_s::kFixedAxis);
    EXPECT_EQ(record->fixedAxisTag, d);

    // Specified without a direction: (0, 0, 0).
    t->SetVector(NULL_TAG);
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }),
              (Lines{"TAXPS_s::set_fixed_axis_tag(S, 0)", "TAXPS_s::set_fixed_axis(S, (0, 0, 0))"}));

    // At this point the vector is null and the record is of the fixed-axis type. Undoing has to
    // bring back both: the builder's attribute and the record that the commit cleared.
    UNDO_PYX_mark_t mark = f.mark();
    t->SetVector(d);
    t->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_default);
    // The builder holds d again, but under the default type the tag is written as 0 and the fixed
    // axis is cleared.
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }),
              (Lines{"TAXPS_s::set_fixed_axis_tag(S, 0)", "TAXPS_s::clear_fixed_axis(S)"}));
    EXPECT_EQ(record->type, 0);
    f.undo_to(mark);
    EXPECT_EQ(record->type, TAXPS_s::kFixedAxis);
    EXPECT_EQ(t->GetVector(), 0u);
}

// ---- the pages

TEST_F(Contour, ThePageAsksTheFixedAxisForTheFixedSubtypeElseTheVariableOne)
{
    CB::ToolAxisFixed* fixed = CB::ToolAxisFixedFactory::Create(s);
    fixed->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_normal_to_first_face);
    CB::ToolAxisCiBuilder* page = CB::ToolAxisCiBuilderFactory::Create(s, fixed, nullptr);
    EXPECT_EQ(page->GetToolAxisFixed(), fixed);
    EXPECT_EQ(page->GetToolAxisVariable(), nullptr);

    // With subtype 210 the page passes both reading and setting on to the fixed axis. It holds no
    // type of its own, so 9 ends up as 0 there, just as when set directly.
    HOST_set_subtype(s, 210);
    EXPECT_EQ(page->GetToolAxisType(), 3);
    page->SetToolAxisType(9);
    EXPECT_EQ(fixed->GetTlaxisType(), 0);
    page->SetToolAxisType(2);
    EXPECT_EQ(fixed->GetTlaxisType(), 2);

    // The page now turns to the variable axis, which is null. Reading gives 0 and setting does
    // nothing. The fixed axis keeping its 2 shows that the page does not fall back on it.
    HOST_set_subtype(s, 200); // no variable axis
    EXPECT_EQ(page->GetToolAxisType(), 0);
    page->SetToolAxisType(1);
    EXPECT_EQ(fixed->GetTlaxisType(), 2);

    HOST_set_subtype(s, 210);
    // With both axes null even the fixed subtype has nothing to ask, so the page must cope with
    // null on reading, setting and committing.
    CB::ToolAxisCiBuilder* bare = CB::ToolAxisCiBuilderFactory::Create(s, nullptr, nullptr);
    EXPECT_EQ(bare->GetToolAxisType(), 0);
    bare->SetToolAxisType(1);
    EXPECT_TRUE(Fixture::journal_of([&] { bare->CommitTo(); }).empty());
}

TEST_F(Planar, ThePlanarPageHoldsItsAxisAndCommitsNothing)
{
    op->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    CB::ToolAxisFixed* t = Fixed(op, 1);
    CB::PmopToolAxisCiBuilder* page = CB::PmopToolAxisCiBuilderFactory::Create(op, t);
    EXPECT_EQ(page->GetToolAxisFixed(), t);
    // Makes the builder differ from the operation: 2 against 1 in item 280. The page's commit does
    // not pass the change on, so a caller has to commit the ToolAxisFixed itself to have it
    // written.
    t->SetToolAxisType(CB::JA_TOOL_AXIS_FIXED_types_normal_to_floor);
    EXPECT_TRUE(Fixture::journal_of([&] { page->CommitTo(); }).empty());
    EXPECT_EQ(op->ask_int(280), 1);
}

} // namespace
