// The host pieces hole and boss sets stand on: transforms that move and turn with undo, coordinate systems that
// read the transform they own, scripted entity interrogators and thread tables.
#include "corvane/entity_interrogator.hpp"
#include "corvane/thread_table.hpp"
#include "dostrel/error.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"
#include "lurrin/csys.hpp"
#include "lurrin/point.hpp"
#include "lurrin/xform.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>

namespace {

using mtest::Fixture;

TEST(HoleSetsHost, SystemOnATransformReadsItAndTakesItAlong)
{
    Fixture f;
    // The axes are neither unit length nor perpendicular on purpose. X (2, 0, 0) is scaled to (1,
    // 0, 0), and Y (1, 1, 0) loses its part along X and becomes (0, 1, 0), as the values read
    // after the undo show.
    const double origin[3] = {1, 2, 3}, x[3] = {2, 0, 0}, y[3] = {1, 1, 0};
    const tag_t xform = XFORM_create_doubles(f.part(), 0, origin, x, y, 1.0);
    CSYSTEM* csys = CSYSTEM_xform_create(f.part(), 2, xform);
    EXPECT_EQ(CSYSTEM_xform_parms(csys), xform);
    EXPECT_EQ(CSYSTEM_xform_parms(nullptr), 0u);
    // A system made without a transform answers 0, the same as a null one.
    EXPECT_EQ(CSYSTEM_xform_parms(static_cast<CSYSTEM*>(TAG_ask_pointer_of_tag(HOST_create_csys({0, 0, 0})))), 0u);

    const UNDO_PYX_mark_t mark = f.mark();
    const double to[3] = {4, 5, 6}, nx[3] = {0, 0, 1}, ny[3] = {0, 1, 0};
    XFORM_set_point(xform, to);
    XFORM_set_xy_directions(xform, nx, ny);
    const tag_t tag = csys->GetObjectTag();
    double matrix[9], at[3];
    // The system was made before the transform moved, so the new values show that it reads the
    // transform and keeps no copy. The matrix holds X, Y and Z in turn, three numbers each: X (0,
    // 0, 1) puts 1 at index 2, and X × Y = (-1, 0, 0) puts -1 at index 6.
    CSYS_ask_csys_info(&tag, matrix, at);
    EXPECT_DOUBLE_EQ(at[0], 4);
    EXPECT_DOUBLE_EQ(matrix[2], 1);  // X
    EXPECT_DOUBLE_EQ(matrix[6], -1); // Z = X × Y
    // One undo takes back both the move and the turn.
    f.undo_to(mark);
    double back[3], bx[3], by[3];
    XFORM_ask_point(xform, back);
    XFORM_ask_x_direction(xform, bx);
    XFORM_ask_y_direction(xform, by);
    EXPECT_DOUBLE_EQ(back[2], 3);
    EXPECT_DOUBLE_EQ(bx[0], 1);
    EXPECT_DOUBLE_EQ(by[1], 1);

    // Logging only marks the system for deletion; the update carries it out, and the transform
    // goes with it.
    UPDATE_log_entity_to_delete(tag);
    UPDATE_do_update();
    EXPECT_EQ(TAG_ask_pointer_of_tag(xform), nullptr);
    EXPECT_EQ(mtest::ErrorNumber([&] { XFORM_ask_point(xform, back); }), 580106);
    // A tag of the wrong kind, here a point, gives the same error number as a transform that is
    // gone.
    EXPECT_EQ(mtest::ErrorNumber([&] { CSYSTEM_xform_create(f.part(), 2, HOST_create_point(0, 0, 0)); }), 580106);
}

TEST(HoleSetsHost, InterrogatorsAnswerTheirEntitysScript)
{
    Fixture f;
    const tag_t face = HOST_create_point(0, 0, 0), other = HOST_create_point(1, 0, 0);
    HOST_EntityScript script;
    // Only depth and pair get values. The diameter is left unset, so asking for it answers false
    // and leaves the caller's -1 alone.
    script.depth = 4.0;
    script.pair = std::pair<tag_t, tag_t>{face, other};
    script.failNumber = 99;
    script.failOn = "AskSense";
    HOST_script_entity(face, script);
    Cam::IEntityInterrogator* i = Cam::IEntityInterrogatorFactory::Create(face, nullptr, 3);
    Cam::IEntityInterrogator* plain = Cam::IEntityInterrogatorFactory::CreateWithSense(other, true, 1);
    EXPECT_EQ(HOST_live_interrogators(), 2);
    double depth = 0, diameter = -1;
    EXPECT_TRUE(i->AskDepth(depth));
    EXPECT_DOUBLE_EQ(depth, 4.0);
    EXPECT_FALSE(i->AskDiameter(diameter));
    EXPECT_DOUBLE_EQ(diameter, -1);
    tag_t a = 0, b = 0;
    EXPECT_TRUE(i->AskPair(a, b));
    EXPECT_EQ(b, other);
    bool sense = false;
    EXPECT_EQ(mtest::ErrorNumber([&] { i->AskSense(sense); }), 99);
    EXPECT_FALSE(plain->AskDepth(depth));
    // Interrogators are given back through Release, and the live count drops to 0 once both are.
    i->Release();
    plain->Release();
    EXPECT_EQ(HOST_live_interrogators(), 0);

    const tag_t gone = HOST_create_point(0, 0, 0);
    OM_delete_object(TAG_ask_pointer_of_tag(gone));
    EXPECT_EQ(Cam::IEntityInterrogatorFactory::Create(gone, nullptr, 1), nullptr);
    // The refused request for the deleted entity leaves no record, so two remain, in the order
    // they were made.
    const std::vector<HOST_InterrogatorMade> made = HOST_interrogators_made();
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(made[0].kind, 3);
    EXPECT_FALSE(made[0].withSense);
    EXPECT_EQ(made[1].entity, other);
    EXPECT_TRUE(made[1].withSense && made[1].sense);
}

TEST(HoleSetsHost, ThreadTablesByType)
{
    Fixture f;
    // "Mine" has -1 as its form number, which counts as having none: AskFormNumber answers false
    // for it just as for the unknown "UNF", though its standards can still be asked by name.
    HOST_set_thread_table(1, {{"UNC", 9, true, {"ISO", "DIN"}}, {"Mine", -1, false, {"Shop"}}});
    Cam::IThreadTable* holes = Cam::ThreadTableFactory::GetThreadTable(1);
    ASSERT_NE(holes, nullptr);
    EXPECT_EQ(Cam::ThreadTableFactory::GetThreadTable(2), nullptr);
    int form = -1;
    EXPECT_TRUE(holes->AskFormNumber("UNC", form));
    EXPECT_EQ(form, 9);
    EXPECT_FALSE(holes->AskFormNumber("Mine", form));
    EXPECT_FALSE(holes->AskFormNumber("UNF", form));
    EXPECT_TRUE(holes->IsTapered("UNC"));
    EXPECT_TRUE(holes->IsTapered(9));
    EXPECT_FALSE(holes->IsTapered(-1));
    EXPECT_EQ(holes->AskStandards(9).size(), 2u);
    ASSERT_EQ(holes->AskStandards("Mine").size(), 1u);
    EXPECT_STREQ(holes->AskStandards("Mine")[0].GetText(), "Shop");
    // Type 0 was given no rows, yet it must answer with a table, as the result is used without a
    // null check; type 2 answers null.
    EXPECT_TRUE(Cam::ThreadTableFactory::GetThreadTable(0)->AskStandards(9).empty());
}

} // namespace
