// The point definitions of wire operations: a status, point and axis item, or a boundary's avoidance-point record.
#include "wedm/CamBuilder_WedmPointDefinitionBuilder.hpp"

#include "corvane/bnd_custom_data.hpp"
#include "corvane/operations.hpp"
#include "corvane/wire_boundary.hpp"
#include "dostrel/om.hpp"
#include "geometry/CamBuilder_SmartPointComp.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wedm/CamBuilder_NcmWedmBuilder.hpp"
#include "wedm/CamBuilder_WedmGeomBuilder.hpp"
#include "wedm/CamBuilder_WedmOperationBuilder.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CB = VORN::CamBuilder;

namespace {

using mtest::Fixture;
using mtest::JournalName;
using Lines = std::vector<std::string>;

// Journal lines print a tag as a plain decimal number, so the expected lines that hold p, q or
// axis are put together with this.
std::string Tag(tag_t t) { return std::to_string(t); }

// The operation hands out its non-cutting builder under another type, hence the cast, which gives
// null when the object is no NcmWedmBuilder. The geometry overload below needs no cast. One shared
// name lets the generic wire lambda further down serve both owners.
CB::NcmWedmBuilder* MovesOf(CB::WedmOperationBuilder* b)
{
    return dynamic_cast<CB::NcmWedmBuilder*>(b->GetNonCuttingBuilder());
}
CB::NcmWedmBuilder* MovesOf(CB::WedmGeomBuilder* b) { return b->GetNcmWedmBuilder(); }

// gtest builds this anew for each test. f must stay ahead of w, because members are initialised in
// the order they are declared and w is made through f. p and q are separate points, so a test can
// tell which of them a definition holds.
struct PointDefinitionTest : ::testing::Test {
    Fixture f;
    WEOP* w = f.make_operation<WEOP>("W", f.geometry("G"));
    tag_t p = HOST_create_point(1, 2, 3);
    tag_t q = HOST_create_point(4, 5, 6);
    tag_t axis = HOST_create_direction({0, 0, 0}, {0, 0, 1});
};

TEST_F(PointDefinitionTest, RegistersAndNamesItself)
{
    HOST_ClassInfo info;
    // A failed lookup ends the test here, since the three checks below read what the call filled
    // in.
    ASSERT_TRUE(HOST_class_info(CB::WedmPointDefinitionBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::WedmPointDefinitionBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
    EXPECT_EQ(info.attributeCount, 8);
    // Items 935 and 952 have not been set by the test, and the axis index 0 means that no axis
    // item is given. Such a definition still validates with 0.
    CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    EXPECT_EQ(JournalName(b), "CAM.WedmPointDefinitionBuilder");
    EXPECT_EQ(b->validate_nothrow(), 0);
}

// The option is 1 only for a status item holding 1; option 0 clears the point, option 1 writes it through its
// component.
TEST_F(PointDefinitionTest, StatusItemGivesTheOptionAndCommitWritesStatusAndPoint)
{
    // Status 2 reads as option 0, yet the point is read all the same and GetPoint gives p. The
    // commit then writes the option, not the status it came from: the item goes from 2 to 0 and
    // the point item is cleared, although the definition still held p.
    w->set_int(935, 2);
    w->set_tag_value(952, p);
    CB::WedmPointDefinitionBuilder* off = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    EXPECT_EQ(off->GetPointOption(), 0);
    EXPECT_EQ(off->GetPoint(), p);
    EXPECT_EQ(Fixture::journal_of([&] { off->CommitTo(); }), (Lines{"set_int(W, 935, 0)", "set_tag_value(W, 952, 0)"}));

    w->set_int(935, 1);
    // The option is read when the definition is made, so the new status needs a new definition.
    // The commit above has cleared item 952, and the component exists even so: option 1 with an
    // empty point item is a valid start for SetPoint.
    CB::WedmPointDefinitionBuilder* on = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    EXPECT_EQ(on->GetPointOption(), 1);
    ASSERT_NE(on->GetPointBuilder(), nullptr);
    on->SetPoint(q);
    EXPECT_EQ(on->GetPoint(), q);
    // SetPoint went through the component, so the definition and its component give the same tag.
    // This differs from a definition without remembered items, where the two part ways.
    EXPECT_EQ(on->GetPointBuilder()->GetObjectTag(), q);
    EXPECT_EQ(Fixture::journal_of([&] { on->CommitTo(); }),
              (Lines{"set_int(W, 935, 1)", "set_tag_value(W, 952, " + Tag(q) + ")"}));

    // Any other option writes neither.
    on->SetPointOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(3));
    EXPECT_TRUE(Fixture::journal_of([&] { on->CommitTo(); }).empty());
}

// The axis item is read and written only where it is given and applies.
TEST_F(PointDefinitionTest, AxisOptionWritesTheAxisOrTagZero)
{
    w->set_int(32, 1);
    w->set_tag_value(1204, p);
    w->set_tag_value(959, axis);
    CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 32, 1204, 959);
    // The axis option is not stored in an item of its own: an axis item that holds a tag reads as
    // option 1, and a missing axis item reads as 0 further down.
    EXPECT_EQ(b->GetAxisOption(), 1);
    EXPECT_EQ(b->GetAxis(), axis);
    EXPECT_EQ(b->GetAxisIndex(), 959);
    // Option 1 writes the axis held, option 0 writes tag 0, and option 2 leaves the item as it is.
    // The status and point lines are the same in all three cases, so the axis option has no effect
    // on them.
    const struct {
        int option;
        Lines axisLines;
    } cases[] = {
        {1, {"set_tag_value(W, 959, " + Tag(axis) + ")"}},
        {0, {"set_tag_value(W, 959, 0)"}},
        {2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        b->SetAxisOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(c.option));
        Lines expected{"set_int(W, 32, 1)", "set_tag_value(W, 1204, " + Tag(p) + ")"};
        // The axis line, if there is one, comes last: status, then point, then axis. For option 2
        // nothing is appended and two lines are expected.
        expected.insert(expected.end(), c.axisLines.begin(), c.axisLines.end());
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), expected);
    }

    CB::WedmPointDefinitionBuilder* noAxis = CB::WedmPointDefinitionBuilderFactory::Create(w, 32, 1204, 0);
    EXPECT_EQ(noAxis->GetAxisOption(), 0);
    EXPECT_EQ(noAxis->GetAxis(), NULL_TAG);
    // Without an axis index there is nowhere to write to, so option 1 adds no line to the commit.
    noAxis->SetAxisOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(1));
    EXPECT_EQ(Fixture::journal_of([&] { noAxis->CommitTo(); }),
              (Lines{"set_int(W, 32, 1)", "set_tag_value(W, 1204, " + Tag(p) + ")"}));

    // An axis item that does not apply is neither read nor written.
    Fixture::not_applicable(w, {959});
    CB::WedmPointDefinitionBuilder* inapplicable = CB::WedmPointDefinitionBuilderFactory::Create(w, 32, 1204, 959);
    EXPECT_EQ(inapplicable->GetAxis(), NULL_TAG);
    // On an item that applies, option 0 would add a line that sets item 959 to 0. Its absence
    // shows that the commit leaves the item alone.
    inapplicable->SetAxisOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(0));
    EXPECT_EQ(Fixture::journal_of([&] { inapplicable->CommitTo(); }),
              (Lines{"set_int(W, 32, 1)", "set_tag_value(W, 1204, " + Tag(p) + ")"}));
}

// Without remembered items the point lives outside any item, and nothing is committed.
TEST_F(PointDefinitionTest, WithoutItemsThePointIsItsOwnAndNothingIsCommitted)
{
    w->set_int(935, 1);
    w->set_tag_value(952, p);
    CB::WedmPointDefinitionBuilder* read = CB::WedmPointDefinitionBuilderFactory::CreateFromPoint(w, nullptr);
    // The last argument, false, keeps the items from being remembered. The option and the
    // component are still filled from 935 and 952, but the definition is not tied to those items
    // afterwards.
    read->SetDataFromParam(935, 952, 0, false);
    EXPECT_EQ(read->GetPointOption(), 1);
    ASSERT_NE(read->GetPointBuilder(), nullptr);
    EXPECT_EQ(read->GetPointBuilder()->GetObjectTag(), p);
    // The component holds p while GetPoint gives the definition's own tag, which nothing has set
    // yet. SetPoint(q) below changes that own tag and leaves the component on p.
    EXPECT_EQ(read->GetPoint(), NULL_TAG);
    read->SetPoint(q);
    EXPECT_EQ(read->GetPoint(), q);
    EXPECT_EQ(read->GetPointBuilder()->GetObjectTag(), p);
    EXPECT_TRUE(Fixture::journal_of([&] { read->CommitTo(); }).empty());

    // A definition made from a record takes both tags and both options from it. It gets no
    // component, so GetPoint answers from the tag it keeps itself, and with no items to write to
    // its commit is empty.
    WE_APP_BND_avd_point_data_s record{p, 1, axis, 1, {}};
    CB::WedmPointDefinitionBuilder* made = CB::WedmPointDefinitionBuilderFactory::CreateFromPoint(w, &record);
    EXPECT_EQ(made->GetPointOption(), 1);
    EXPECT_EQ(made->GetPoint(), p);
    EXPECT_EQ(made->GetAxis(), axis);
    EXPECT_EQ(made->GetAxisOption(), 1);
    EXPECT_EQ(made->GetPointBuilder(), nullptr);
    EXPECT_TRUE(Fixture::journal_of([&] { made->CommitTo(); }).empty());

    // Against the first record the axis is gone and the last number is 2 instead of 1. Both
    // options then read 0, though the point tag and the first number are unchanged.
    record = {p, 1, NULL_TAG, 2, {}};
    made->SetDataFromPoint(&record);
    EXPECT_EQ(made->GetPointOption(), 0);
    EXPECT_EQ(made->GetAxisOption(), 0);

    // A null record is accepted and gives an empty definition: both options 0, both tags null,
    // axis index 0.
    CB::WedmPointDefinitionBuilder* empty = CB::WedmPointDefinitionBuilderFactory::CreateFromPoint(w, nullptr);
    EXPECT_EQ(empty->GetPointOption(), 0);
    EXPECT_EQ(empty->GetPoint(), NULL_TAG);
    EXPECT_EQ(empty->GetAxis(), NULL_TAG);
    EXPECT_EQ(empty->GetAxisOption(), 0);
    EXPECT_EQ(empty->GetAxisIndex(), 0);
    EXPECT_TRUE(Fixture::journal_of([&] { empty->CommitTo(); }).empty());
}

TEST_F(PointDefinitionTest, WithoutParamItRaisesAndLeavesNothing)
{
    // The count is taken before the failing calls, so a half-built object left behind by a raise
    // would show as a difference.
    const int before = HOST_live_object_count();
    WE_APP_BND_avd_point_data_s record{p, 1, axis, 1, {}};
    // The unary plus turns each lambda into a plain function pointer. Both then have one type,
    // which the braced list needs for its element type to be deduced.
    for (auto create : {+[](WE_APP_BND_avd_point_data_s*) {
                            CB::WedmPointDefinitionBuilderFactory::Create(nullptr, 935, 952, 0);
                        },
                        +[](WE_APP_BND_avd_point_data_s* r) {
                            CB::WedmPointDefinitionBuilderFactory::CreateFromPoint(nullptr, r);
                        }}) {
        auto e = mtest::Raised([&] { create(&record); });
        EXPECT_EQ(e.Number(), 3775002);
        // The message names the base class, so the null PARAM is refused there for both factories.
        // The later raise from SetDataFromParam has the same number but names
        // WedmPointDefinitionBuilder.
        EXPECT_EQ(e.Message(), "CamCiBaseBuilder class received no PARAM object.");
        EXPECT_EQ(HOST_live_object_count(), before);
    }

    // A PARAM deleted under the definition: reading raises and changes nothing, committing writes nothing.
    w->set_int(935, 1);
    CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    // The component is kept to compare afterwards: the failed read must not have swapped it for a
    // new one or dropped it.
    CB::SmartPointComp* point = b->GetPointBuilder();
    // The operation goes while the definition lives on. A read then raises 3775002, whereas a
    // commit ends quietly with no line written.
    w->cascade_destroy();
    auto e = mtest::Raised([&] { b->SetDataFromParam(935, 952, 0, true); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "WedmPointDefinitionBuilder class received no PARAM object.");
    EXPECT_EQ(b->GetPointBuilder(), point);
    EXPECT_EQ(b->GetPointOption(), 1);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

// A remembered point item that did not apply when read has no point: nothing to read, set or write.
TEST_F(PointDefinitionTest, PointItemThatDidNotApplyHasNoPoint)
{
    w->set_int(935, 1);
    w->set_tag_value(952, p);
    CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    ASSERT_NE(b->GetPointBuilder(), nullptr);
    // The definition already has a component at this point. Reading again while the item does not
    // apply must drop it, not keep the one from the earlier read.
    Fixture::not_applicable(w, {952});
    b->SetDataFromParam(935, 952, 0, true);
    // Both ways into this state are tried: b, which lost its component on a second read, and a
    // definition made while the item did not apply. Both exist before the first turn, so the
    // status changes in the body do not affect how they were read.
    for (CB::WedmPointDefinitionBuilder* d : {b, CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0)}) {
        EXPECT_EQ(d->GetPointBuilder(), nullptr);
        EXPECT_EQ(d->GetPoint(), NULL_TAG);
        // With a remembered point item but no component, SetPoint has nowhere to put the tag. It
        // raises nothing and GetPoint stays null.
        d->SetPoint(q);
        EXPECT_EQ(d->GetPoint(), NULL_TAG);
        // The item applies again for this commit, and still the status alone is written: what
        // counts is that there was no component after the read. The second commit repeats the
        // check with the item not applying.
        HOST_set_item_status(w, 952, -1);
        EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }), Lines{"set_int(W, 935, 1)"});
        Fixture::not_applicable(w, {952});
        EXPECT_EQ(Fixture::journal_of([&] { d->CommitTo(); }), Lines{"set_int(W, 935, 1)"});
    }
}

// Every read makes a new component; the replaced ones stay usable while the definition lives and go with it, once
// each, also when an undo has put a replaced one back.
TEST_F(PointDefinitionTest, ReplacedComponentsLiveWithTheDefinitionAndGoOnce)
{
    w->set_int(935, 1);
    w->set_tag_value(952, p);
    // The count is taken before the definition is made, so it must come back to this number once
    // the definition and its components are gone.
    const int before = HOST_live_object_count();
    CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    CB::SmartPointComp* first = b->GetPointBuilder();
    // Three more reads after the one in Create make four components in all, three of them
    // replaced.
    for (int k = 0; k < 3; ++k)
        b->SetDataFromParam(935, 952, 0, true);
    EXPECT_NE(b->GetPointBuilder(), first);
    // A replaced component can still be edited through an old pointer, but it no longer feeds the
    // definition: first moves to q while GetPoint stays p.
    first->SetObjectTag(q);
    EXPECT_EQ(first->GetObjectTag(), q);
    EXPECT_EQ(b->GetPoint(), p);
    b->cascade_destroy();
    EXPECT_EQ(HOST_live_object_count(), before);

    // One and two reads after the mark differ in what the undo has to take back. With one, atMark
    // was the last component replaced; with two, a component made after the mark has been replaced
    // as well.
    for (int calls : {1, 2}) {
        SCOPED_TRACE(calls);
        CB::WedmPointDefinitionBuilder* d = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
        d->SetDataFromParam(935, 952, 0, true);
        CB::SmartPointComp* atMark = d->GetPointBuilder();
        // The mark comes after a second read, so one component has already been replaced and
        // atMark is the current one.
        UNDO_PYX_mark_t mark = f.mark();
        for (int k = 0; k < calls; ++k)
            d->SetDataFromParam(935, 952, 0, true);
        f.undo_to(mark);
        EXPECT_EQ(d->GetPointBuilder(), atMark);
        // The undo made atMark current again, and this read replaces it a second time. The
        // definition must still release it once, which the live count after the destroy confirms.
        d->SetDataFromParam(935, 952, 0, true);
        d->cascade_destroy();
        EXPECT_EQ(HOST_live_object_count(), before);
    }
}

// Every setter is undone with its step.
TEST_F(PointDefinitionTest, SettersAreUndone)
{
    w->set_int(935, 1);
    w->set_tag_value(952, p);
    CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 935, 952, 0);
    // This definition keeps its point as its own tag, while b keeps it in a component. SetPoint
    // takes a different path in each, and both must be undone.
    CB::WedmPointDefinitionBuilder* loose = CB::WedmPointDefinitionBuilderFactory::CreateFromPoint(w, nullptr);
    UNDO_PYX_mark_t mark = f.mark();
    b->SetPointOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(0));
    b->SetAxisOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(1));
    b->SetAxis(axis);
    b->SetPoint(q);
    loose->SetPoint(q);
    f.undo_to(mark);
    EXPECT_EQ(b->GetPointOption(), 1);
    EXPECT_EQ(b->GetAxisOption(), 0);
    EXPECT_EQ(b->GetAxis(), NULL_TAG);
    EXPECT_EQ(b->GetPoint(), p);
    EXPECT_EQ(loose->GetPoint(), NULL_TAG);
}

// What the commit would raise after its first write is answered by validation and raised before anything is
// written, whatever the skip flag: a point of another kind (580106), an axis naming no object (580105). An axis
// the item holds already is written back.
TEST_F(PointDefinitionTest, CommitRefusesBeforeItsFirstWrite)
{
    w->set_int(32, 1);
    w->set_tag_value(1204, p);
    w->set_tag_value(959, axis);
    // The direction is deleted but its tag number is kept, which gives a tag that names no object.
    tag_t gone = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    // The tag of a geometry group names a live object, but not a point, so it leads to the refusal
    // 580106.
    const tag_t group = f.geometry("X")->GetObjectTag();
    using Edit = std::function<void(CB::WedmPointDefinitionBuilder*)>;
    // The last case sets both wrong tags and expects 580106, which fixes the order: the point is
    // checked before the axis.
    const struct {
        const char* what;
        Edit edit;
        int code;
    } cases[] = {
        {"point of another kind", [&](CB::WedmPointDefinitionBuilder* b) { b->SetPoint(group); }, 580106},
        {"axis naming no object", [&](CB::WedmPointDefinitionBuilder* b) { b->SetAxis(gone); }, 580105},
        {"both", [&](CB::WedmPointDefinitionBuilder* b) { b->SetPoint(group), b->SetAxis(gone); }, 580106},
    };
    for (const auto& c : cases)
        for (bool skip : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (skip ? ", skipped" : ""));
            // Each turn gets a fresh definition, so neither an edit nor the skip flag carries
            // over. The refused commits write nothing, so the items still hold 1, p and axis every
            // time.
            CB::WedmPointDefinitionBuilder* b = CB::WedmPointDefinitionBuilderFactory::Create(w, 32, 1204, 959);
            c.edit(b);
            b->SetSkipValidationOnCommit(skip);
            EXPECT_EQ(b->validate_nothrow(), c.code);
            Fixture::start_journal();
            // ErrorNumber catches the raise and returns its number, so the test goes on to look at
            // the journal.
            EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), c.code);
            EXPECT_TRUE(Fixture::journal_lines().empty());
            // Option 0 writes neither the point nor the axis it holds: nothing to refuse for the point.
            b->SetPointOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_point_states>(0));
            // The axis needs its own option set to 0 as well: the commit then writes tag 0 instead
            // of the deleted axis, and validation has nothing left to object to.
            b->SetAxisOption(static_cast<CB::JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states>(0));
            EXPECT_EQ(b->validate_nothrow(), 0);
        }

    // An axis deleted since it was read is the item's own: writing it back stores nothing new.
    OM_delete_object(TAG_ask_pointer_of_tag(axis));
    // The dead axis tag is read from the item, so held and item agree. That is the difference from
    // gone, which is just as dead but was never in the item.
    CB::WedmPointDefinitionBuilder* held = CB::WedmPointDefinitionBuilderFactory::Create(w, 32, 1204, 959);
    EXPECT_EQ(held->validate_nothrow(), 0);
    EXPECT_EQ(Fixture::journal_of([&] { held->CommitTo(); }),
              (Lines{"set_int(W, 32, 1)", "set_tag_value(W, 1204, " + Tag(p) + ")",
                     "set_tag_value(W, 959, " + Tag(axis) + ")"}));
}

// The builders that write point definitions after their own first items answer a point's refusal from validation
// and raise it before their first write, whatever the skip flag.
TEST_F(PointDefinitionTest, OwnersRefuseAPointsCommitBeforeTheirFirstWrite)
{
    auto* group = f.make<Cam::WireGeometryGroup>("WG");
    // The casts give both elements the one type that the braced list needs.
    for (PARAM* param : {static_cast<PARAM*>(w), static_cast<PARAM*>(group)}) {
        param->set_int(930, 1); // a rough pass and plain corners: the owners validate without edits
        HOST_set_wire_field(param, HOST_WIRE_CORNER_CONTROL_MODE, 1);
        // Status 1 gives the definitions option 1. With option 0 the point would not be written,
        // and the wrong tag set later would not be refused.
        for (int status : {27, 34, 32, 47, 935, 936})
            param->set_int(status, 1);
        for (int point : {1205, 1206, 1204, 1203, 952, 953})
            param->set_tag_value(point, p);
    }
    HOST_set_wire_passes(group, 1, 0);
    const tag_t wrong = f.geometry("X")->GetObjectTag();

    // An owner made afresh: its validation, its commit, its skip flag, and the point definition asked for.
    struct Owner {
        std::function<int()> validate;
        std::function<void()> commit;
        std::function<void(bool)> skip;
        std::function<CB::WedmPointDefinitionBuilder*(int)> part;
        // The functions hold a plain pointer to the builder and do not own it. The builder stays
        // until this is called, and none of the others may be called after it.
        std::function<void()> destroy;
    };
    // The three builder classes commit under different names, so the commit and the choice of part
    // are passed in, while validation, skip flag and destroy are the same calls for each.
    auto owner = [](auto* b, auto commit, auto part) {
        return Owner{[b] { return b->validate_nothrow(); }, [b, commit] { commit(b); },
                     [b](bool skip) { b->SetSkipValidationOnCommit(skip); }, [b, part](int i) { return part(b, i); },
                     [b] { b->cascade_destroy(); }};
    };
    auto moves = [](CB::NcmWedmBuilder* m, int i) {
        return i == 0 ? m->GetFromPointBuilder() : m->GetGoHomePointBuilder();
    };
    // Indexes 0 to 3 are the owner's own points. From 4 on the index passes to its moves builder
    // less 4, so 4 is the from point and 5 the go-home point.
    auto wire = [&](auto* b, int i) -> CB::WedmPointDefinitionBuilder* {
        switch (i) {
        case 0: return b->GetThreadHolePointBuilder();
        case 1: return b->GetRetractPointBuilder();
        case 2: return b->GetLeadInPointBuilder();
        case 3: return b->GetLeadOutPointBuilder();
        default: return moves(MovesOf(b), i - 4);
        }
    };
    const struct {
        const char* what;
        std::function<Owner()> make;
        // The number of indexes the part function takes: 2 for the moves builder alone, 6 for an
        // owner with four points of its own plus those two.
        int parts;
    } owners[] = {
        {"moves",
         [&] {
             return owner(CB::NcmWedmBuilderFactory::Create(w), [](auto* b) { b->CommitTo(); }, moves);
         },
         2},
        {"operation",
         [&] {
             return owner(CB::WedmOperationBuilderFactory::Create(w), [](auto* b) { b->commit(); }, wire);
         },
         6},
        {"geometry",
         [&] {
             return owner(CB::WedmGeomBuilderFactory::Create(group), [](auto* b) { b->commit(); }, wire);
         },
         6},
    };
    for (const auto& o : owners)
        for (int i = 0; i < o.parts; ++i)
            for (bool skip : {false, true}) {
                SCOPED_TRACE(std::string(o.what) + " part " + std::to_string(i) + (skip ? ", skipped" : ""));
                Owner b = o.make();
                // The owner must pass before the edit, or the 580106 below could not be put down
                // to the point.
                EXPECT_EQ(b.validate(), 0);
                CB::WedmPointDefinitionBuilder* point = b.part(i);
                ASSERT_NE(point, nullptr);
                ASSERT_NE(point->GetPointBuilder(), nullptr);
                point->SetPoint(wrong);
                b.skip(skip);
                // The skip flag is already set here, and validation still reports the point. The
                // flag does not hide the refusal from either call.
                EXPECT_EQ(b.validate(), 580106);
                Fixture::start_journal();
                EXPECT_EQ(mtest::ErrorNumber([&] { b.commit(); }), 580106);
                EXPECT_TRUE(Fixture::journal_lines().empty());
                // The next turn makes a new owner on the same operation or group, so this one is
                // removed first.
                b.destroy();
            }
}

} // namespace
