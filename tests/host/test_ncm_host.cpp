// The CAM core's non-cutting moves and what their builders ask of it: the non-cutting-move objects of an
// operation and their inheritance, the clearance kinds beyond the plane, the extents of an operation, the
// tracking points of a tool, what a planar-type milling operation machines, and the records made apart and
// handed to their operation.
#include "corvane/clearance.hpp"
#include "corvane/cutter.hpp"
#include "corvane/extents.hpp"
#include "corvane/ncm.hpp"
#include "corvane/operations.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

namespace {

using mtest::Fixture;

// Asks one operation for its default moves, kind 0, and for kind 1, and checks for each of their
// six data that values pass from the first to the second.
TEST(NcmObjects, EachKindHasItsDataAndInheritsFromTheDefaultMoves)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // Kinds run from 0 to 4. A number on either side gives null and raises nothing.
    EXPECT_EQ(o->ask_ncm(-1), nullptr);
    EXPECT_EQ(o->ask_ncm(5), nullptr);
    Cam::Ncm* initial = o->ask_ncm(1);
    Cam::Ncm* defaults = o->ask_ncm(0);
    ASSERT_NE(initial, nullptr);
    EXPECT_EQ(o->ask_ncm(1), initial); // made once
    EXPECT_STREQ(initial->ask_name(), "O.ncm1");
    EXPECT_STREQ(initial->GetEngageClosed()->ask_name(), "O.ncm1.engage_closed");
    EXPECT_EQ(defaults->ask_parent(), nullptr);
    // The link from kind 1 to kind 0 is what inheritance follows. Kind 0 has no parent, so the
    // chain ends there.
    EXPECT_EQ(initial->ask_parent(), defaults);

    // One row for each data object. The function is applied to both the initial and the default
    // moves, so the loop can compare the matching pair.
    struct Data {
        const char* name;
        std::function<PARAM*(Cam::Ncm*)> of;
        int classId;
    };
    // Engage, engage closed and retract share one class, as do approach and departure, so the
    // class id alone does not tell which of them an object is.
    const Data data[] = {
        {"engage", [](Cam::Ncm* n) { return n->GetEngage(); }, Cam::EngRetData::ClassId},
        {"engage closed", [](Cam::Ncm* n) { return n->GetEngageClosed(); }, Cam::EngRetData::ClassId},
        {"retract", [](Cam::Ncm* n) { return n->GetRetract(); }, Cam::EngRetData::ClassId},
        {"traverse", [](Cam::Ncm* n) { return n->GetTraverse(); }, Cam::TravData::ClassId},
        {"approach", [](Cam::Ncm* n) { return n->GetApproach(); }, Cam::AppDepData::ClassId},
        {"departure", [](Cam::Ncm* n) { return n->GetDeparture(); }, Cam::AppDepData::ClassId},
    };
    for (const Data& d : data) {
        SCOPED_TRACE(d.name);
        PARAM* mine = d.of(initial);
        PARAM* base = d.of(defaults);
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->GetClassId(), d.classId);
        EXPECT_EQ(mine->ask_parent(), base);
        EXPECT_EQ(base->ask_parent(), nullptr);
        // Follows one value through its states: the default's 4 is seen through the parent, a
        // local 7 hides it, and dropping the 7 brings the 4 back.
        base->set_int(6100, 4);
        EXPECT_TRUE(mine->is_inherited(6100));
        EXPECT_EQ(mine->ask_int(6100), 4);
        mine->set_int(6100, 7);
        mine->set_length(6101, 2.5);
        EXPECT_FALSE(mine->is_inherited(6100));
        // Clears both local values at once. Item 6101 then counts as inherited even though the
        // default was given no value for it in this test.
        mine->reset_to_inherited();
        EXPECT_EQ(mine->ask_int(6100), 4);
        EXPECT_TRUE(mine->is_inherited(6101));
    }
    defaults->set_logical(5550, true);
    EXPECT_FALSE(initial->ask_logical(5550)); // the collision check is each kind's own
    // Items of the moves object itself do pass down, as this length shows; the logical above is an
    // exception and not the rule for the whole object.
    defaults->set_length(6123, 3.0);
    EXPECT_DOUBLE_EQ(initial->ask_length(6123), 3.0);
}

// Item 1600 passes down for some data and not for others, so the loop runs the same steps on five
// objects and takes the expected result from the row.
TEST(NcmObjects, ApproachDepartureAndTraverseInheritTheirPostCommands)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    Cam::Ncm* defaults = o->ask_ncm(0);
    Cam::Ncm* initial = o->ask_ncm(1);
    // The item holds a tag, and a plain point serves as the object to refer to.
    const tag_t events = HOST_create_point(0, 0, 0);
    struct Data {
        const char* name;
        std::function<PARAM*(Cam::Ncm*)> of;
        bool inherits;
    };
    const Data data[] = {
        {"traverse", [](Cam::Ncm* n) { return n->GetTraverse(); }, true},
        {"approach", [](Cam::Ncm* n) { return n->GetApproach(); }, true},
        {"departure", [](Cam::Ncm* n) { return n->GetDeparture(); }, true},
        {"engage", [](Cam::Ncm* n) { return n->GetEngage(); }, false},
        {"moves", [](Cam::Ncm* n) { return n; }, false},
    };
    for (const Data& d : data) {
        SCOPED_TRACE(d.name);
        PARAM* mine = d.of(initial);
        d.of(defaults)->set_tag_value(1600, events);
        EXPECT_EQ(mine->is_inherited(1600), d.inherits);
        // Where the item does not inherit, the default's value must not shine through and the
        // answer is NULL_TAG.
        EXPECT_EQ(mine->ask_tag_value(1600), d.inherits ? events : NULL_TAG);
        mine->set_tag_value(1600, HOST_create_point(1, 0, 0));
        mine->reset_to_inherited();
        // A reset clears only what can be inherited. Traverse, approach and departure lose their
        // local tag, while engage and the moves keep theirs, as there is no parent value to fall
        // back on.
        EXPECT_EQ(mine->has_local_value(1600), !d.inherits);
        EXPECT_FALSE(d.of(defaults)->is_inherited(1600)) << "the default moves inherit from nothing";
    }
    EXPECT_FALSE(o->can_inherit(1600)) << "an operation's post commands are its own";
}

// Both ends are excluded: 1e-9 and 89.999 pass, while 0 and 90 themselves are refused along with
// values beyond them. The angles are in degrees.
TEST(NcmObjects, TheCoreAcceptsAnAngleBetweenZeroAndARightAngle)
{
    for (double angle : {1e-9, 15.0, 89.999})
        EXPECT_EQ(CAMNCM_validate_positive_angle(angle), 0) << angle;
    for (double angle : {0.0, -3.0, 90.0, 200.0})
        EXPECT_EQ(CAMNCM_validate_positive_angle(angle), CAMNCM_ERROR_ANGLE) << angle;
}

// Checks belonging in three ways: the lookup from data to operation, the part they answer, and
// their removal together with the operation.
TEST(NcmObjects, BelongToTheirOperationAndGoWithIt)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    Cam::Ncm* ncm = o->ask_ncm(4);
    // The list mixes two that belong to the operation, the moves and their traverse data, with two
    // that do not: the operation's own tag and the number 999.
    tag_t data[] = {ncm->GetObjectTag(), ncm->GetTraverse()->GetObjectTag(), o->GetObjectTag(), 999};
    // Filled with 1 so that the NULL_TAG expected for the last two must have been written by the
    // call.
    tag_t operations[4] = {1, 1, 1, 1};
    et0148(4, data, operations);
    EXPECT_EQ(operations[0], o->GetObjectTag());
    EXPECT_EQ(operations[1], o->GetObjectTag());
    EXPECT_EQ(operations[2], NULL_TAG);
    EXPECT_EQ(operations[3], NULL_TAG);

    tag_t part = HOST_create_part(0);
    OPR* elsewhere = f.operation("E", g);
    // The part is set on the operation before its moves exist, and the approach data made
    // afterwards answers that same part.
    HOST_set_part_of_object(elsewhere->GetObjectTag(), part);
    EXPECT_EQ(PART_ask_part_of_object_p(elsewhere->ask_ncm(2)->GetApproach())->GetObjectTag(), part);

    int live = HOST_live_object_count();
    o->cascade_destroy();
    // Kind 0 was never asked for here; it came into being as the parent of kind 4. The operation
    // and two sets of one moves object with six data make 15 objects fewer.
    EXPECT_EQ(HOST_live_object_count(), live - 1 - 2 * 7); // kinds 0 and 4, each with six data
}

// The moves are made by an ask, after the mark, so the undo removes them. The operation must then
// forget them too, or the next ask would hand out an object that is gone.
TEST(NcmObjects, AnUndoThatTakesThemAwayLeavesThemToBeMadeAgain)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // Count and text are taken before the first ask, as the state to which the undo has to return
    // exactly.
    int live = HOST_live_object_count();
    const std::string text = HOST_param_text(o);
    UNDO_PYX_mark_t m = f.mark();
    tag_t first = o->ask_ncm(0)->GetObjectTag();
    std::vector<tag_t> tags;
    EXPECT_NE(HOST_param_text(o, &tags), text); // the operation shows what it holds
    EXPECT_EQ(tags, std::vector<tag_t>{first});
    f.undo_to(m);
    EXPECT_EQ(HOST_param_text(o), text);
    EXPECT_EQ(HOST_live_object_count(), live);
    EXPECT_EQ(TAG_ask_pointer_of_tag(first), nullptr);
    ASSERT_NE(o->ask_ncm(0), nullptr);
    // The new tag shows that the moves were built afresh, and the engage data on the next line
    // shows that they are complete.
    EXPECT_NE(o->ask_ncm(0)->GetObjectTag(), first);
    EXPECT_NE(o->ask_ncm(0)->GetEngage(), nullptr);
}

// Deleted after a mark and made anew, the object comes back with an undo to the mark, and the operation shows
// it again rather than the one made meanwhile.
TEST(NcmObjects, AnUndoGivesBackTheOneADeletionReplaced)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    tag_t first = o->ask_ncm(0)->GetObjectTag();
    const std::string text = HOST_param_text(o);
    // The mark lies between the making of the first object and its deletion, so the undo has two
    // things to reverse: the deletion and the replacement.
    UNDO_PYX_mark_t m = f.mark();
    o->ask_ncm(0)->cascade_destroy();
    // The ask after the deletion makes a new object at once, so the operation already holds a
    // substitute when the undo runs.
    EXPECT_NE(o->ask_ncm(0)->GetObjectTag(), first);
    f.undo_to(m);
    EXPECT_EQ(o->ask_ncm(0)->GetObjectTag(), first);
    EXPECT_EQ(HOST_param_text(o), text);
}

// Builds two sets of moves by hand, gives them to the operation in one call, and undoes back to
// before they were made. Unlike ask_ncm, ask_ncm_record makes nothing, so it can show that the
// operation holds none.
TEST(NcmRecords, MadeApartGoToTheOperationAsItsOwnAndAnUndoTakesThemBack)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    const tag_t op = o->GetObjectTag();
    // The factory wants an operation's tag; a group's is refused with an error and not with a
    // null.
    EXPECT_EQ(mtest::Raised([&] { Cam::NcmFactory::Create(f.group("H")->GetObjectTag()); }).Number(), 1630005);
    EXPECT_EQ(o->ask_ncm_record(0), nullptr); // nothing made by asking

    UNDO_PYX_mark_t mark = f.mark();
    Cam::Ncm* main = Cam::NcmFactory::Create(op);
    Cam::Ncm* initial = Cam::NcmFactory::Create(op);
    main->SetTraverse(Cam::TravDataFactory::Create(op));
    initial->SetTraverse(Cam::TravDataFactory::Create(op));
    Cam::EngRetData* first = Cam::EngRetDataFactory::Create(op);
    initial->SetEngage(first);
    // The tag is kept because the next SetEngage destroys the object that first points to. A moves
    // object owns its data, so first must not be used after that call.
    const tag_t firstTag = first->GetObjectTag();
    initial->SetEngage(Cam::EngRetDataFactory::Create(op)); // the one it held goes
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr);
    initial->SetOwner(main->GetObjectTag());

    Cam::Ncm* records[2] = {main, initial};
    // The position in the array becomes the kind: main at 0 is named O.ncm0 and initial at 1 is
    // named O.ncm1. Swapping them would swap which one is the default.
    EXPECT_EQ(Fixture::journal_of([&] { o->set_ncm_records(2, records); }),
              std::vector<std::string>{"set_ncm_records(O, [O.ncm0, O.ncm1])"});
    EXPECT_EQ(o->ask_ncm_record(1), initial);
    EXPECT_EQ(o->ask_ncm(1), initial);
    EXPECT_EQ(initial->AskOwner(), main->GetObjectTag());
    // The handover also links the data of the two records. A value written on main's traverse now
    // reaches initial's, though no parent was set by hand.
    main->GetTraverse()->set_int(6100, 111);
    EXPECT_TRUE(initial->GetTraverse()->is_inherited(6100));
    EXPECT_EQ(initial->GetTraverse()->ask_int(6100), 111);
    tag_t data = initial->GetEngage()->GetObjectTag(), operation = NULL_TAG;
    et0148(1, &data, &operation);
    EXPECT_EQ(operation, op);
    // Six is one more than there are kinds. The array holds two pointers, so the count has to be
    // refused before the entries are read.
    EXPECT_EQ(mtest::ErrorNumber([&] { o->set_ncm_records(6, records); }), 1630004);

    // The records were made after the mark, so the undo removes them as well as their link to the
    // operation.
    f.undo_to(mark);
    EXPECT_EQ(o->ask_ncm_record(0), nullptr);
    EXPECT_EQ(o->ask_ncm_record(1), nullptr);
}

// Here the records exist before the mark and outlive the undo. What has to be reversed is the
// parent link that the handover gave them.
TEST(NcmRecords, AnUndoGivesRecordsMadeBeforeTheMarkTheirParentsBack)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    const tag_t op = o->GetObjectTag();
    Cam::Ncm* main = Cam::NcmFactory::Create(op);
    Cam::Ncm* initial = Cam::NcmFactory::Create(op);
    initial->SetTraverse(Cam::TravDataFactory::Create(op));
    main->SetTraverse(Cam::TravDataFactory::Create(op));
    // The text of both the moves and their traverse data is compared, since the handover changes
    // more than one object.
    const std::string before = HOST_param_text(initial) + HOST_param_text(initial->GetTraverse());

    UNDO_PYX_mark_t mark = f.mark();
    Cam::Ncm* records[2] = {main, initial};
    o->set_ncm_records(2, records);
    // Guards the test itself: without a link made by the handover, the checks after the undo would
    // prove nothing.
    ASSERT_TRUE(initial->GetTraverse()->can_inherit(6100));
    f.undo_to(mark);
    EXPECT_EQ(HOST_param_text(initial) + HOST_param_text(initial->GetTraverse()), before);
    EXPECT_FALSE(initial->GetTraverse()->can_inherit(6100));
}

// First checks the kind number and the stored values of each geometry, then compares pairs that
// differ in one respect at a time.
TEST(ClearanceGeometry, EveryKindHasItsFactoryAndIsEqualToTheSameGeometry)
{
    Fixture f;
    auto so = [](tag_t t) { return static_cast<SO*>(TAG_ask_pointer_of_tag(t)); };
    SO* p = so(HOST_create_point(1, 2, 3));
    // The two neighbours lie on either side of the tolerance of 1e-10: 1e-11 away counts as the
    // same point, 1e-9 away does not.
    SO* near = so(HOST_create_point(1, 2, 3 + 1e-11));
    SO* far = so(HOST_create_point(1, 2, 3 + 1e-9));
    SO* z = so(HOST_create_direction({0, 0, 0}, {0, 0, 1}));
    SO* x = so(HOST_create_direction({0, 0, 0}, {1, 0, 0}));
    const tag_t w = f.part();
    const double box[6] = {1, 2, 3, 4, 5, 6};
    // Differs from box in the sixth value alone, so a comparison that stopped early would call
    // them equal.
    const double other[6] = {1, 2, 3, 4, 5, 7};

    Cam::ClrgeomPoint* point = Cam::ClrgeomPointFactory::Create(w, p);
    Cam::ClrgeomSphere* sphere = Cam::ClrgeomSphereFactory::Create(w, p, 2);
    Cam::ClrgeomCylinder* cylinder = Cam::ClrgeomCylinderFactory::Create(w, p, z, 2);
    Cam::ClrgeomAutoBox* autoBox = Cam::ClrgeomAutoBoxFactory::Create(w, box);
    Cam::Clrgeom* autoPlane = Cam::ClrgeomAutoPlaneFactory::Create(w, 5);
    Cam::Clrgeom* autoCylinder = Cam::ClrgeomAutoCylinderFactory::Create(w, 5);
    EXPECT_EQ(point->GetKind(), 10);
    EXPECT_EQ(sphere->GetKind(), 30);
    EXPECT_EQ(cylinder->GetKind(), 40);
    EXPECT_EQ(autoPlane->GetKind(), 50);
    EXPECT_EQ(autoBox->GetKind(), 60);
    EXPECT_EQ(autoCylinder->GetKind(), 70);
    EXPECT_EQ(point->GetPoint(), p);
    EXPECT_EQ(cylinder->GetAxisVector(), z);
    EXPECT_EQ(sphere->GetDistance(), 2);
    EXPECT_EQ(autoPlane->GetDistance(), 5);
    // The automatic box was given no distance; the 1 is the first of its six values.
    EXPECT_EQ(autoBox->GetDistance(), 1);
    EXPECT_EQ(autoBox->GetValues()[5], 6);

    struct Case {
        const char* name;
        Cam::Clrgeom* a;
        Cam::Clrgeom* b;
        bool equal;
    };
    // Some pairs share their numbers on purpose. The automatic plane and cylinder both have the
    // distance 5, and the sphere lies at the point's own position, so the kind has to be part of
    // the comparison.
    const Case cases[] = {
        {"points within 1e-10", point, Cam::ClrgeomPointFactory::Create(w, near), true},
        {"points apart", point, Cam::ClrgeomPointFactory::Create(w, far), false},
        {"a point and a sphere there", point, sphere, false},
        {"spheres of one radius", sphere, Cam::ClrgeomSphereFactory::Create(w, near, 2), true},
        {"spheres of two radii", sphere, Cam::ClrgeomSphereFactory::Create(w, p, 2.5), false},
        {"cylinders alike", cylinder, Cam::ClrgeomCylinderFactory::Create(w, near, z, 2), true},
        {"cylinders of two axes", cylinder, Cam::ClrgeomCylinderFactory::Create(w, p, x, 2), false},
        {"automatic planes alike", autoPlane, Cam::ClrgeomAutoPlaneFactory::Create(w, 5), true},
        {"automatic planes apart", autoPlane, Cam::ClrgeomAutoPlaneFactory::Create(w, 6), false},
        {"an automatic plane and cylinder", autoPlane, autoCylinder, false},
        {"boxes alike", autoBox, Cam::ClrgeomAutoBoxFactory::Create(w, box), true},
        {"boxes of one other side", autoBox, Cam::ClrgeomAutoBoxFactory::Create(w, other), false},
        {"kinds without a class, one distance", HOST_create_clearance(80, 1), HOST_create_clearance(80, 1), true},
        {"kinds without a class, two distances", HOST_create_clearance(80, 1), HOST_create_clearance(80, 2), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared in both directions, because the two sides may be of different classes and the
        // answer must not depend on which one is asked.
        EXPECT_EQ(c.a->IsEqual(c.b), c.equal);
        EXPECT_EQ(c.b->IsEqual(c.a), c.equal);
    }
}

// Covers an operation without extents, the values derived from a given box, and the rule that
// these are kept until ResetBox.
TEST(ExtentsBox, AnswersTheOperationsExtentsUntilReset)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // Later counts are taken relative to this one, so boxes alive from elsewhere do not matter.
    const int alive = HOST_extents_boxes_alive();
    {
        // Without extents each ask returns false, and so does the cylinder for a null box. The
        // inner block ends this object's life before the count is checked again.
        Cam::ExtentsBox none(o, false);
        double box[6];
        VORN::Math::Vector3 axis;
        double distance = 0;
        EXPECT_FALSE(none.AskMcsBox(box, nullptr));
        EXPECT_FALSE(none.AskToolAxisMax(distance, axis));
        VORN::Math::Point3 point;
        double radius = 0;
        EXPECT_FALSE(OprGetAutoCylinder(&none, point, axis, radius, box));
        EXPECT_FALSE(OprGetAutoCylinder(nullptr, point, axis, radius, box));
    }
    // The three minimums come first, then the three maximums. The top along Z is therefore 10. The
    // cylinder stands at the middle of the base, (3, 4, -5), and its radius is half the diagonal
    // of 6 by 8, which is 5.
    const double first[6] = {0, 0, -5, 6, 8, 10};
    HOST_set_operation_extents(o, first);
    // Made with new so that the test can delete it and see the count of living boxes fall.
    auto* extents = new Cam::ExtentsBox(o, false);
    EXPECT_EQ(HOST_extents_boxes_alive(), alive + 1);
    double box[6];
    CSYS_s csys{};
    ASSERT_TRUE(extents->AskMcsBox(box, &csys));
    EXPECT_EQ(box[2], -5);
    EXPECT_EQ(csys.matrix[8], 1);
    double distance = 0;
    VORN::Math::Vector3 axis;
    ASSERT_TRUE(extents->AskToolAxisMax(distance, axis));
    EXPECT_EQ(distance, 10);
    EXPECT_EQ(axis.z, 1);
    VORN::Math::Point3 point;
    double radius = 0;
    ASSERT_TRUE(OprGetAutoCylinder(extents, point, axis, radius, box));
    EXPECT_EQ(point.x, 3);
    EXPECT_EQ(point.y, 4);
    EXPECT_EQ(point.z, -5);
    EXPECT_EQ(radius, 5);

    const double second[6] = {0, 0, 0, 1, 1, 20};
    // New extents on the operation do not reach a box that has already worked out its values: it
    // still answers 10, and 20 only after ResetBox. Code that changes the extents has to reset the
    // box.
    HOST_set_operation_extents(o, second);
    ASSERT_TRUE(extents->AskToolAxisMax(distance, axis));
    EXPECT_EQ(distance, 10); // worked out once
    extents->ResetBox();
    EXPECT_EQ(HOST_extents_box_resets(), 1);
    ASSERT_TRUE(extents->AskToolAxisMax(distance, axis));
    EXPECT_EQ(distance, 20);
    delete extents;
    EXPECT_EQ(HOST_extents_boxes_alive(), alive);
}

// A tool without points counts 0. Points added later appear in item 1060 in the order of adding,
// and index 1 is the second.
TEST(TrackingPoints, AreTheToolsItemInOrderWithNamesCutTo32Bytes)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    EXPECT_EQ(CUTTER_ask_tracking_point_num(tool), 0);
    HOST_add_tracking_point(tool, "TP_A");
    TRACKPOINT* b = HOST_add_tracking_point(tool, "TP_B_WITH_A_NAME_LONGER_THAN_32_BYTES");
    EXPECT_EQ(CUTTER_ask_tracking_point_num(tool), 2);
    EXPECT_EQ(tool->ask_tag_array_count(1060), 2);
    EXPECT_EQ(PARAM_ask_tag_vla_nth(tool, 1060, 1), b->GetObjectTag());

    // Names, and the values below, start with other contents, so the results must come from the
    // call. The names are read as C strings, so the buffer needs room for the terminator after 32
    // bytes.
    char first[CUTTER_TRACKPOINT_NAME_BUFSIZE] = "x";
    char second[CUTTER_TRACKPOINT_NAME_BUFSIZE] = "x";
    char* names[] = {first, second};
    int ids[2] = {};
    double values[2] = {7, 7};
    // One array serves both value outputs, as just the zeros written there matter.
    CUTTER_ask_mill_trackpoint_data(tool, ids, names, values, values);
    EXPECT_STREQ(first, "TP_A");
    EXPECT_EQ(std::string(second), std::string("TP_B_WITH_A_NAME_LONGER_THAN_32_BYTES").substr(0, 32));
    EXPECT_EQ(ids[1], 2);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(mtest::ErrorNumber([] { CUTTER_ask_tracking_point_num(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

// Two kinds of test are told apart: the profile predicates look at the subtype of a planar-type
// operation, while face and cavity milling are recognised by class.
TEST(MillingOperations, TellWhatTheyMachineByTheirClassAndSubtype)
{
    Fixture f;
    NCGRP* g = f.group("G");
    auto* p = f.make_operation<PMOP_pm>("P", g);
    using Predicate = bool (*)(const PARAM*);
    const std::pair<Predicate, int> profiles[] = {
        {PMOP_is_3d_curve_profile, PMOP_SUBTYPE_3D_CURVE_PROFILE},
        {PMOP_is_2d_single_profile, PMOP_SUBTYPE_2D_SINGLE_PROFILE},
        {PMOP_is_profile_drive_point, PMOP_SUBTYPE_PROFILE_DRIVE_POINT},
    };
    // Tries each subtype against each predicate, so a predicate that answered true for a
    // neighbour's subtype would be caught. The null check sits in the same loop and expects false,
    // not an error.
    for (int subtype : {0, 1, 2, 3, 4}) {
        HOST_set_subtype(p, subtype);
        for (auto [is, its] : profiles) {
            EXPECT_EQ(is(p), subtype == its) << subtype;
            EXPECT_FALSE(is(nullptr));
        }
    }
    EXPECT_FALSE(PMOP_is_face_milling(p));
    EXPECT_FALSE(PMOP_is_cavity_milling(p));
    // No subtype is set on these two operations; their class is enough.
    EXPECT_TRUE(PMOP_is_face_milling(f.make_operation<PMOP_fc>("F", g)));
    EXPECT_TRUE(PMOP_is_cavity_milling(f.make_operation<PMOP_cv>("C", g)));
    OPR* plain = f.operation("O", g);
    // Carries the very subtype that the predicate looks for, so the false that follows can only
    // come from the class.
    HOST_set_subtype(plain, PMOP_SUBTYPE_2D_SINGLE_PROFILE);
    EXPECT_FALSE(PMOP_is_2d_single_profile(plain)); // no planar-type operation
    EXPECT_FALSE(PMOP_is_face_milling(nullptr));
}

} // namespace
