// Cut pattern, cut direction and cut angle: the pattern tables by operation class, the direction
// choice over three items, the angle's normalisations, its zig direction in the work coordinate
// system and its checks against the fixed tool axis.
#include "contouring/CamBuilder_ToolAxisFixed.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "milling/CamBuilder_BndCutDirCiBuilder.hpp"
#include "milling/CamBuilder_CutAngle.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingCutAngle.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "wendal/wcs.hpp"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;
using Lines = std::vector<std::string>;
using CutPatternPattern = CB::JA_CUT_PATTERN_BUILDER_types;

using mtest::JournalName;

// The operation kinds share one group, and the cut angle and tool axis fixtures build on this one.
struct CutPatternItems : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");

    // An operation of each class the pattern tells apart.
    OPR* Operation(const std::string& kind, int processorType = 0)
    {
        // The processor type matters for this kind alone; the others ignore the argument. The
        // fixed operation names are part of the journal lines the tests expect.
        if (kind == "fc") {
            auto* fc = f.make_operation<PMOP_fc>("FC", g);
            HOST_set_processor_type(fc, processorType);
            return fc;
        }
        if (kind == "pm")
            return f.make_operation<PMOP_pm>("PM", g);
        if (kind == "fb")
            return f.make_operation<PMOP_fb>("FB", g);
        if (kind == "pl")
            return f.make_operation<PMOP_pl>("PL", g);
        if (kind == "cv")
            return f.make_operation<PMOP_cv>("CV", g);
        if (kind == "weop")
            return f.make_operation<WEOP>("W", g);
        // Any kind not listed above ends here as a plain operation; the tests pass "opr" for it.
        return f.operation("O", g);
    }
};

// ---- cut pattern

using CutPattern = CutPatternItems;

// One stored code can mean different patterns. Code 5 reads as 7 on "cv" but as 10 on "fc" with
// processor type 1, and code 7 reads as 4 on "fb" but as 2 on "weop". A code outside a class's
// table gives that class's default, which must itself pass validation.
TEST_F(CutPattern, StoredPatternsReadByTheOperationsClass)
{
    struct Case {
        const char* kind;
        int processor;
        int stored;
        int option;
    };
    const Case cases[] = {
        {"cv", 0, 5, 7},   {"cv", 0, 8, 1},                     // mixed is no cavity pattern
        {"fc", 1, 5, 10},  {"fc", 1, 8, 10}, {"fc", 0, 5, 7},  {"fc", 0, 8, 6},
        {"fc", 2, 5, 7},   {"fc", 2, 8, 10}, {"fc", 0, 2, 10},
        {"pm", 0, 6, 8},   {"pl", 0, 6, 1},                     // planar milling is told apart first
        {"fb", 0, 7, 4},   {"fb", 0, 11, 3},
        {"weop", 0, 4, 2}, {"weop", 0, 10, 4}, {"weop", 0, 7, 2},
        {"opr", 0, 3, 15}, {"opr", 0, 0, 1},  {"opr", 0, 12, 1}, {"opr", 0, 9, 9},
    };
    for (const Case& c : cases) {
        OPR* o = Operation(c.kind, c.processor);
        o->set_int(300, c.stored);
        CB::CutPatternBuilder* b = CB::CutPatternBuilderFactory::Create(o, 300);
        EXPECT_EQ(b->GetJaCutPattern(), c.option) << c.kind << " " << c.processor << " stores " << c.stored;
        EXPECT_EQ(b->GetPreviousCutPattern(), c.option);
        EXPECT_EQ(b->validate_nothrow(), 0);
    }
}

TEST_F(CutPattern, AnItemThatDoesNotApplyGivesTheDefaultAndIsNotWritten)
{
    OPR* o = Operation("fb");
    // Code 11 would read as 3 on this class, so getting 4 shows that the item was not read at all.
    o->set_int(300, 11);
    Fixture::not_applicable(o, {300});
    CB::CutPatternBuilder* b = CB::CutPatternBuilderFactory::Create(o, 300);
    EXPECT_EQ(b->GetJaCutPattern(), 4);
    EXPECT_EQ(b->GetParamIndex(), 300);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
}

TEST_F(CutPattern, CodesWithoutAPatternChangeNothing)
{
    OPR* o = Operation("opr");
    o->set_int(300, 5);
    CB::CutPatternBuilder* b = CB::CutPatternBuilderFactory::Create(o, 300);
    // This setter takes a stored code, not a pattern. Codes without a pattern return false and
    // leave the current 7 in place.
    EXPECT_FALSE(b->SetCutPattern(0));
    EXPECT_FALSE(b->SetCutPattern(12));
    EXPECT_EQ(b->GetJaCutPattern(), 7);
    EXPECT_TRUE(b->SetCutPattern(3));
    EXPECT_EQ(b->GetJaCutPattern(), 15);
    EXPECT_EQ(b->GetCutPattern(), 3);
    // The setters do not touch the previous pattern: after the change to 15 it is still 7, the one
    // read from the item.
    EXPECT_EQ(b->GetPreviousCutPattern(), 7);
}

// A pattern without a code would commit as 0 and read back as the default, so every class refuses it, an
// operation of no listed class too; committed unchecked, the builder keeps it and has read back the default.
TEST_F(CutPattern, EveryClassRejectsAPatternWithoutACode)
{
    for (const char* kind : {"fc", "pm", "fb", "pl", "cv", "weop", "opr"}) {
        OPR* o = Operation(kind);
        CB::CutPatternBuilder* b = CB::CutPatternBuilderFactory::Create(o, 300);
        // Taken before any edit, this is the class's default; the last check of the loop body
        // compares against it.
        const CutPatternPattern fallback = b->GetJaCutPattern();
        for (int option : {5, -1, 0, 12}) {
            // The setter accepts the value as it is; refusal comes with validation, so the bad
            // pattern can sit in the builder until a commit.
            b->SetJaCutPattern(static_cast<CutPatternPattern>(option));
            EXPECT_EQ(b->GetCutPattern(), 0) << kind << " " << option;
            EXPECT_FALSE(b->IsValidOption(static_cast<CutPatternPattern>(option))) << kind << " " << option;
            EXPECT_EQ(b->validate_nothrow(), 3775061) << kind << " " << option;
            EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3775061) << kind << " " << option;
        }
        b->SetSkipValidationOnCommit(true);
        // With validation skipped, the last option tried, 12, is committed. The item receives 0,
        // the builder keeps 12, and reading 0 back yields the default as the previous pattern.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }).size(), 1u) << kind;
        EXPECT_EQ(o->ask_int(300), 0) << kind;
        EXPECT_EQ(b->GetJaCutPattern(), 12) << kind;
        EXPECT_EQ(b->GetPreviousCutPattern(), fallback) << kind;
        // A second commit has to write the same as the first, so the read-back must not alter what
        // the builder will write next.
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), Fixture::journal_of([&] { b->CommitTo(); })) << kind;
    }
}

// The previous pattern is the one last read from the item: after a commit, the one written, as a fresh
// builder reads it.
TEST_F(CutPattern, ACommitMakesThePatternWrittenThePrevious)
{
    struct Case {
        const char* kind;
        CutPatternPattern chosen;
    };
    for (const Case& c : {Case{"cv", CB::JA_CUT_PATTERN_BUILDER_types_zig}, Case{"opr", CB::JA_CUT_PATTERN_BUILDER_types_spiral},
                          Case{"weop", CB::JA_CUT_PATTERN_BUILDER_types_spiral}}) {
        OPR* o = Operation(c.kind);
        CB::CutPatternBuilder* b = CB::CutPatternBuilderFactory::Create(o, 300);
        b->SetJaCutPattern(c.chosen);
        // No pattern has the value -7, so the chosen pattern can appear as the previous one just
        // through the commit's own read of the item.
        b->SetPreviousCutPattern(static_cast<CutPatternPattern>(-7));
        b->CommitTo();
        CB::CutPatternBuilder* fresh = CB::CutPatternBuilderFactory::Create(o, 300);
        EXPECT_EQ(b->GetJaCutPattern(), c.chosen) << c.kind;
        EXPECT_EQ(b->GetPreviousCutPattern(), c.chosen) << c.kind;
        EXPECT_EQ(fresh->GetJaCutPattern(), c.chosen) << c.kind;
        EXPECT_EQ(fresh->GetPreviousCutPattern(), c.chosen) << c.kind;
    }
}

TEST_F(CutPattern, CommitWritesTheCodeOfItsOwnItemAndUndoes)
{
    // Defines a second integer item to show that the builder works on the item it was given and
    // not on a fixed 300.
    HOST_define_item(301, PARAM_TYPE_INT, false);
    OPR* o = Operation("cv");
    o->set_int(301, 2);
    CB::CutPatternBuilder* b = CB::CutPatternBuilderFactory::Create(o, 301);
    EXPECT_EQ(b->GetJaCutPattern(), 10);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"set_int(CV, 301, 2)"}));

    // The mark comes after the commit, so the undo takes back the three setters and leaves the
    // written item alone.
    UNDO_PYX_mark_t m = f.mark();
    b->SetJaCutPattern(CB::JA_CUT_PATTERN_BUILDER_types_trochoidal);
    b->SetPreviousCutPattern(CB::JA_CUT_PATTERN_BUILDER_types_spiral);
    b->SetParamIndex(300);
    f.undo_to(m);
    EXPECT_EQ(b->GetJaCutPattern(), 10);
    EXPECT_EQ(b->GetPreviousCutPattern(), 10);
    EXPECT_EQ(b->GetParamIndex(), 301);

    auto e = mtest::Raised([] { CB::CutPatternBuilderFactory::Create(nullptr, 300); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "CutPatternBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), std::string("CamBuilder_CutPatternBuilder"));
}

// ---- cut direction

using CutDirection = CutPatternItems;

// On "pm" with side 2 the forward item decides: 1, 2, 3 and 4 give 2, 3, 4 and 0. Otherwise the
// climb item does: 2, 4 and 5 give 1, 3 and 4, while 1 and 6 give 0. The last "pm" case has side
// 3, so climb 4 gives 3 where forward 1 would give 2. "pl" follows the climb item even with side
// 2.
TEST_F(CutDirection, TheTypeComesFromTheSideOnPlanarMillingAndFromClimbElsewhere)
{
    struct Case {
        const char* kind;
        int side, climb, forward;
        int type;
    };
    const Case cases[] = {
        {"pm", 2, 4, 1, 2}, {"pm", 2, 4, 2, 3},  {"pm", 2, 4, 3, 4}, {"pm", 2, 4, 4, 0}, {"pm", 3, 4, 1, 3},
        {"opr", 2, 4, 1, 3}, {"opr", 3, 1, 0, 0}, {"opr", 3, 2, 0, 1}, {"opr", 3, 5, 0, 4}, {"opr", 3, 6, 0, 0},
        {"pl", 2, 2, 2, 1},
    };
    for (const Case& c : cases) {
        OPR* o = Operation(c.kind);
        o->set_int(279, c.side);
        o->set_int(305, c.climb);
        o->set_int(306, c.forward);
        CB::BndCutDirCiBuilder* b = CB::BndCutDirCiBuilderFactory::Create(o);
        EXPECT_EQ(b->GetCutDirType(), c.type) << c.kind << " " << c.side << " " << c.climb << " " << c.forward;
    }
}

TEST_F(CutDirection, SettingTheTypeWritesTheSideAndOneOfTheOtherItems)
{
    OPR* pm = Operation("pm");
    pm->set_int(305, 4);
    CB::BndCutDirCiBuilder* b = CB::BndCutDirCiBuilderFactory::Create(pm);
    // This type is stored through side 2 and forward 1. The climb item keeps its 4 and is still
    // written, since the commit writes all three items.
    b->SetCutDirType(CB::JA_CUT_DIRECTION_types_conventional);
    EXPECT_EQ(b->GetSidefg(), 2);
    EXPECT_EQ(b->GetForwardReverse(), 1);
    EXPECT_EQ(b->GetCutDirType(), 2);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(PM, 279, 2)", "set_int(PM, 305, 4)", "set_int(PM, 306, 1)"}));

    // Elsewhere the forward item does not count: the climb item tells.
    OPR* o = Operation("opr");
    o->set_int(305, 4);
    CB::BndCutDirCiBuilder* other = CB::BndCutDirCiBuilderFactory::Create(o);
    other->SetCutDirType(CB::JA_CUT_DIRECTION_types_conventional);
    // The type read back differs from the one set: the setter stored it in the forward item, but
    // this class reads the climb item, which still holds 4 and gives 3.
    EXPECT_EQ(other->GetCutDirType(), 3);
    // This type goes into side 3 and the climb item, so it reads back correctly on this class too.
    other->SetCutDirType(CB::JA_CUT_DIRECTION_types_reverse_boundary);
    EXPECT_EQ(other->GetSidefg(), 3);
    EXPECT_EQ(other->GetClimbConvertional(), 5);
    EXPECT_EQ(other->GetCutDirType(), 4);
    other->SetCutDirType(CB::JA_CUT_DIRECTION_types_none);
    EXPECT_EQ(other->GetClimbConvertional(), 1);

    UNDO_PYX_mark_t m = f.mark();
    other->SetCutDirType(CB::JA_CUT_DIRECTION_types_follow_boundary);
    f.undo_to(m);
    EXPECT_EQ(other->GetSidefg(), 3);
    // Forward 1 is left over from the earlier conventional setting; the two types set since then
    // changed the side and the climb item.
    EXPECT_EQ(other->GetForwardReverse(), 1);
    EXPECT_EQ(other->GetClimbConvertional(), 1);
}

TEST_F(CutDirection, ItemsThatDoNotApplyAreWrittenAllTheSameAndAGonePARAMIsNot)
{
    OPR* o = Operation("opr");
    Fixture::not_applicable(o, {279, 305, 306});
    CB::BndCutDirCiBuilder* b = CB::BndCutDirCiBuilderFactory::Create(o);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_int(O, 279, 0)", "set_int(O, 305, 0)", "set_int(O, 306, 0)"}));
    EXPECT_EQ(JournalName(b), "CAM.CutDirection");

    // With the operation destroyed, validation and refresh report the same error as a missing
    // PARAM. A commit that skips validation still has to check for itself, and writes nothing.
    o->cascade_destroy();
    EXPECT_EQ(b->validate_nothrow(), 3775002);
    b->SetSkipValidationOnCommit(true);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    EXPECT_EQ(mtest::ErrorNumber([&] { b->UpdateData(); }), 3775002);

    auto e = mtest::Raised([] { CB::BndCutDirCiBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "BndCutDirCiBuilder class received no PARAM object.");
}

// ---- cut angle

struct CutAngle : CutPatternItems {
    PMOP* op = f.make_operation<PMOP>("P", g);

    // Stores the type code, angle and zig vector first, because the builder reads them as it is
    // created. The operation is shared within a test, so a later call overwrites the items of an
    // earlier one.
    CB::MillingCutAngle* Angle(int storedType, std::vector<double> zig = {1, 0, 0}, double angle = 0)
    {
        op->set_int(316, storedType);
        op->set_real(317, angle);
        op->set_vector(261, zig.data());
        return CB::MillingCutAngleFactory::Create(op);
    }

    static std::vector<double> Zig(const CB::MillingCutAngle* b)
    {
        // Copies the vector into a plain list, so that the tests can compare it exactly and print
        // it on failure.
        VORN::Math::Vector3 v;
        b->GetCutZigDirection(&v);
        return {v.x, v.y, v.z};
    }
};

// The null check comes before the check for the default implementation, hence 3775002 without an
// operation and 3775001 with one. A failed creation must take its object away again.
TEST_F(CutAngle, TheBaseCannotBeMadeAndLeavesNothing)
{
    const int before = HOST_live_object_count();
    auto e = mtest::Raised([&] { CB::CutAngleFactory::Create(op); });
    EXPECT_EQ(e.Number(), 3775001);
    EXPECT_EQ(e.Message(), "Try to init cut angle type with default implementation");
    EXPECT_EQ(HOST_live_object_count(), before);

    auto base = mtest::Raised([] { CB::CutAngleFactory::Create(nullptr); });
    EXPECT_EQ(base.Number(), 3775002);
    EXPECT_EQ(base.Message(), "CutAngle class received no PARAM object.");
    auto milling = mtest::Raised([] { CB::MillingCutAngleFactory::Create(nullptr); });
    EXPECT_EQ(milling.Number(), 3775002);
    EXPECT_EQ(milling.Message(), "MillingCutAngle class received no PARAM object.");
    EXPECT_EQ(milling.File(), std::string("CamBuilder_MillingCutAngle"));
}

TEST_F(CutAngle, TypesReadAndCommitByTheirCodes)
{
    // Codes and types differ for the first two: code 0 is type 1 and code 1 is type 0. An unknown
    // code such as 5 or -1 reads as type 0 and therefore commits as 1.
    const std::pair<int, int> stored[] = {{0, 1}, {1, 0}, {2, 2}, {3, 3}, {4, 4}, {5, 0}, {-1, 0}};
    for (auto [code, type] : stored) {
        CB::MillingCutAngle* b = Angle(code);
        EXPECT_EQ(b->GetCutAngleType(), type) << code;
        // Type 3 has no direction in this test and would fail validation; skipping it lets the
        // loop check the codes alone.
        b->SetSkipValidationOnCommit(true);
        b->CommitTo();
        EXPECT_EQ(op->ask_int(316), code == 5 || code == -1 ? 1 : code) << code;
        b->cascade_destroy();
    }
}

TEST_F(CutAngle, AnglesCommitWithinAHalfTurnEitherWay)
{
    // Full turns are added or taken off until the angle fits: 190 - 360 = -170 and 725 - 720 = 5.
    // Both ends of the range are kept, so -180 does not become 180.
    const std::pair<double, double> angles[] = {{190, -170}, {-190, 170}, {540, 180}, {30, 30}, {-180, -180}, {725, 5}};
    for (auto [angle, committed] : angles) {
        CB::MillingCutAngle* b = Angle(0);
        b->SetCutAngle(angle);
        b->CommitTo();
        EXPECT_DOUBLE_EQ(op->ask_real(317), committed) << angle;
        EXPECT_EQ(op->ask_int(316), 0);
        b->cascade_destroy();
    }
}

TEST_F(CutAngle, TheZigDirectionGivesTheAngleAndTheAngleTurnsIt)
{
    struct Case {
        int storedType;
        std::vector<double> zig;
        double angle;
    };
    // The stored angle is 77 throughout, so these results can come from the zig vector alone. The
    // last vector has a tiny negative Y, for which a plain arctangent would give -180; it has to
    // count as zero and give 180.
    const Case cases[] = {
        {0, {-1, 0, 0}, 180}, {0, {0, -1, 0}, -90}, {0, {2, 2, 0}, 45}, {2, {0, 0, 1}, 0}, {0, {-1, -1e-12, 0}, 180},
    };
    for (const Case& c : cases) {
        CB::MillingCutAngle* b = Angle(c.storedType, c.zig, 77);
        EXPECT_NEAR(b->GetCutAngle(), c.angle, 1e-12) << c.zig[0] << " " << c.zig[1] << " " << c.zig[2];
        // The vector keeps its length, so (2, 2, 0) is not normalised. A vector along Z stays a
        // mere vector here because its stored type code is 2; with code 0 it would become a
        // direction object.
        EXPECT_EQ(Zig(b), c.zig);
        EXPECT_EQ(b->GetDirection(), 0u);
        b->cascade_destroy();
    }

    CB::MillingCutAngle* b = Angle(0);
    // The journal runs across all the setters and has to stay empty: they change the builder, and
    // the operation hears of it at the commit.
    Fixture::start_journal();
    b->SetCutAngle(90);
    std::vector<double> zig = Zig(b);
    EXPECT_NEAR(zig[0], 0, 1e-14);
    EXPECT_DOUBLE_EQ(zig[1], 1);
    // With another type, the zig direction can be set apart from the angle. The angle stays 90,
    // which is what the return to the specified type turns the vector back to.
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_longest_edge);
    VORN::Math::Vector3 away{0, 0, 1};
    b->SetCutZigDirection(&away);
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_specify); // turns the zig direction back to the angle
    EXPECT_DOUBLE_EQ(Zig(b)[1], 1);
    EXPECT_TRUE(Fixture::journal_lines().empty());
}

TEST_F(CutAngle, AZeroZigDirectionKeepsTheAngleAndMakesNoDirection)
{
    const int before = HOST_live_object_count();
    // A zero vector has no angle, so the stored 30 stays. The live count grows by one, the builder
    // itself, which shows that no direction was made.
    CB::MillingCutAngle* b = Angle(0, {0, 0, 0}, 30);
    EXPECT_NEAR(b->GetCutAngle(), 30, 1e-12);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_specify);
    EXPECT_EQ(b->GetDirection(), 0u);
    EXPECT_EQ(HOST_live_object_count(), before + 1);
}

TEST_F(CutAngle, AZigDirectionAlongTheWcsZAxisBecomesADirectionObject)
{
    // The WCS turned so that its Z axis is the absolute X axis.
    const double origin[3] = {10, 20, 30}, turned[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    HOST_set_wcs(origin, turned);
    double z[3];
    WCS_ask_z_axis(z);
    // Absolute (2, 0, 0) lies along the turned Z axis and reads as (0, 0, 2) in the WCS. It has no
    // part in the WCS XY plane to take an angle from, so the stored 30 is kept and the type
    // changes to a vector.
    CB::MillingCutAngle* b = Angle(0, {2 * z[0], 2 * z[1], 2 * z[2]}, 30);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_vector);
    EXPECT_EQ(Zig(b), (std::vector<double>{0, 0, 2}));
    EXPECT_DOUBLE_EQ(b->GetCutAngle(), 30);
    const tag_t direction = b->GetDirection();
    ASSERT_NE(direction, 0u);
    auto* dirr = static_cast<DIRR*>(TAG_ask_pointer_of_tag(direction));
    // The direction object is in absolute coordinates: it starts at the WCS origin and keeps the
    // doubled length of the stored vector.
    EXPECT_EQ(std::vector<double>(dirr->m_origin, dirr->m_origin + 3), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(std::vector<double>(dirr->m_vector, dirr->m_vector + 3), (std::vector<double>{2, 0, 0}));
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }),
              (Lines{"set_tag_value(P, 200, " + std::to_string(direction) + ")", "set_int(P, 316, 3)"}));

    // Not along Z with another type: the angle comes from the WCS X and Y of the vector.
    CB::MillingCutAngle* c = Angle(2, {0, 0, 1});
    EXPECT_DOUBLE_EQ(c->GetCutAngle(), 90);
    // Committed as type 1, the zig direction goes back to absolute coordinates.
    c->SetCutAngleType(CB::JA_CUT_ANGLE_types_specify);
    // Angle 0 points along the WCS X axis, which is absolute (0, 1, 0); that is the vector the
    // commit has to write.
    c->SetCutAngle(0);
    EXPECT_EQ(Fixture::journal_of([&] { c->CommitTo(); }),
              (Lines{"set_real(P, 317, 0)", "set_vector(P, 261, (0, 1, 0))", "set_int(P, 316, 0)"}));
}

// A copy holds a direction of its own: with its original gone, it validates and commits a live direction, which
// the item keeps.
TEST_F(CutAngle, ACopyCommitsADirectionOfItsOwnWithItsOriginalGone)
{
    const double origin[3] = {10, 20, 30}, turned[9] = {0, 1, 0, 0, 0, 1, 1, 0, 0};
    HOST_set_wcs(origin, turned);
    double z[3];
    WCS_ask_z_axis(z);
    CB::MillingCutAngle* original = Angle(0, {z[0], z[1], z[2]}, 30);
    auto* copy = static_cast<CB::MillingCutAngle*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy->GetDirection(), original->GetDirection());
    // The update carries out the deletions, including that of the original's own direction. A copy
    // that merely shared the tag would now hold a dead one and fail validation.
    original->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(copy->validate_nothrow(), 0);
    const tag_t own = copy->GetDirection();
    EXPECT_EQ(Fixture::journal_of([&] { copy->CommitTo(); }),
              (Lines{"set_tag_value(P, 200, " + std::to_string(own) + ")", "set_int(P, 316, 3)"}));
    // After the commit the direction belongs to the item, so destroying the copy must leave it
    // alive.
    copy->cascade_destroy();
    UPDATE_do_update();
    EXPECT_NE(TAG_ask_pointer_of_tag(own), nullptr);
}

// Ownership of a made direction passes at the commit. Until then the builder deletes it on its own
// destroy; afterwards the operation refers to it and it has to survive.
TEST_F(CutAngle, ADirectionTheBuilderMadeGoesWithItUnlessCommitted)
{
    const int before = HOST_live_object_count();
    CB::MillingCutAngle* b = Angle(0, {0, 0, 1});
    const tag_t made = b->GetDirection();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(TAG_ask_pointer_of_tag(made));
    EXPECT_EQ(HOST_live_object_count(), before);

    CB::MillingCutAngle* kept = Angle(0, {0, 0, 1});
    kept->CommitTo();
    const tag_t committed = kept->GetDirection();
    kept->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(TAG_ask_pointer_of_tag(committed));
}

// A destroy that an undo takes back leaves the builder knowing what it made: the next destroy lets it go.
TEST_F(CutAngle, ADirectionAnUndoneDestroyBringsBackStillGoesWithTheBuilder)
{
    const int before = HOST_live_object_count();
    CB::MillingCutAngle* b = Angle(0, {0, 0, 1});
    const tag_t made = b->GetDirection();
    UNDO_PYX_mark_t m = f.mark();
    b->cascade_destroy();
    f.undo_to(m);
    // The undo brings the builder back at the same address, so `b` may be used again for the
    // second destroy.
    ASSERT_EQ(TAG_ask_pointer_of_tag(b->ask_tag()), b);
    ASSERT_TRUE(TAG_ask_pointer_of_tag(made));
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_FALSE(TAG_ask_pointer_of_tag(made));
    EXPECT_EQ(HOST_live_object_count(), before);
}

TEST_F(CutAngle, TypeThreeNeedsADirectionThatIsNotParallelToTheToolAxis)
{
    // The type asks for a direction and none is stored, so validation and commit both report
    // 3776520.
    CB::MillingCutAngle* b = Angle(3);
    EXPECT_EQ(b->validate_nothrow(), 3776520);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->CommitTo(); }), 3776520);

    CB::ToolAxisFixed* axis = CB::ToolAxisFixedFactory::Create(op); // type 0: (0, 0, 1)
    // It points against the axis and is three units long: neither the sense nor the length may
    // matter for being parallel.
    const tag_t down = HOST_create_direction({0, 0, 0}, {0, 0, -3});
    const tag_t across = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    b->SetDirection(down);
    EXPECT_EQ(b->validate_nothrow(), 0); // no tool axis yet
    b->SetToolAxis(axis);
    EXPECT_TRUE(b->IsParallelToToolAxis(down));
    EXPECT_EQ(b->validate_nothrow(), 3776521);
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector_other);
    EXPECT_EQ(b->validate_nothrow(), 3776521);
    // The longest edge does not use the direction, so the parallel one that is still set does no
    // harm.
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_longest_edge);
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
    b->SetDirection(across);
    EXPECT_EQ(b->validate_nothrow(), 0);
    // A tag of anything but a direction is never parallel.
    EXPECT_FALSE(b->IsParallelToToolAxis(op->GetObjectTag()));
    EXPECT_FALSE(b->IsPerpendicularToWorkPlane(across));

    // A refresh lets go of the tool axis.
    b->SetDirection(down);
    b->UpdateData();
    b->SetDirection(down);
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_vector);
    EXPECT_EQ(b->validate_nothrow(), 0);
}

TEST_F(CutAngle, TheAngleSettersLeaveUndoToTheirCaller)
{
    CB::MillingCutAngle* b = Angle(0, {1, 0, 0}, 10);
    const tag_t d = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    UNDO_PYX_mark_t m = f.mark();
    b->SetCutAngle(45);
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_longest_edge);
    VORN::Math::Vector3 v{0, 1, 0};
    b->SetCutZigDirection(&v);
    // The three setters do not log the builder for undo. A caller that wants them undone has to
    // log it before making the changes.
    EXPECT_FALSE(b->GetOmFlags() & VORN::OM::Object::FlagLogged);
    // This setter does log, and saves the builder as it stands, with the angle, type and vector
    // already changed. The undo therefore returns just the direction to none.
    b->SetDirection(d);
    f.undo_to(m);
    EXPECT_EQ(b->GetDirection(), 0u);
    // Logged with the direction, after they were stored: undo keeps them.
    EXPECT_DOUBLE_EQ(b->GetCutAngle(), 45);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_longest_edge);
    EXPECT_EQ(Zig(b), (std::vector<double>{0, 1, 0}));
}

TEST_F(CutAngle, ARefreshUndoes)
{
    CB::MillingCutAngle* b = Angle(0, {0, 1, 0});
    // The items are changed before the mark, so the undo takes back the refresh but not these
    // writes: the builder returns to 90 while the operation keeps the new values.
    op->set_vector(261, std::vector<double>{-1, 0, 0}.data());
    op->set_int(316, 2);
    UNDO_PYX_mark_t m = f.mark();
    b->UpdateData();
    EXPECT_DOUBLE_EQ(b->GetCutAngle(), 180);
    f.undo_to(m);
    EXPECT_DOUBLE_EQ(b->GetCutAngle(), 90);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_specify);
    EXPECT_EQ(Zig(b), (std::vector<double>{0, 1, 0}));
}

TEST_F(CutAngle, ItemsThatDoNotApplyAreNeitherReadNorWritten)
{
    op->set_tag_value(200, HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    // The items hold values all the same, a direction, the vector and an angle of 50, so reading
    // any of them would show in the checks below.
    Fixture::not_applicable(op, {200, 261, 317});
    CB::MillingCutAngle* b = Angle(4, {0, 0, 1}, 50);
    EXPECT_EQ(b->GetCutAngleType(), CB::JA_CUT_ANGLE_types_vector_other);
    EXPECT_EQ(b->GetCutAngle(), 0);
    EXPECT_EQ(b->GetDirection(), 0u);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"set_int(P, 316, 4)"}));
    b->SetCutAngleType(CB::JA_CUT_ANGLE_types_specify);
    EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), (Lines{"set_int(P, 316, 0)"}));

    // With the type item out of use as well, nothing is left for the commit to write.
    Fixture::not_applicable(op, {316});
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    EXPECT_EQ(JournalName(b), "CAM.CutAngle");
}

// ---- the fixed tool axis, as far as the cut angle and the planar operations need it

struct ToolAxis : CutPatternItems {
    PMOP* op = f.make_operation<PMOP>("P", g);

    static std::vector<double> Axis(CB::ToolAxisFixed* t)
    {
        VORN::Math::Vector3 v;
        t->GetToolAxis(&v);
        return {v.x, v.y, v.z};
    }
};

TEST_F(ToolAxis, ASpecifiedDirectionGivesTheAxis)
{
    // The tiny X part has to come back as exactly 0, while 0.6 and 0.8 stay exact; the axis is
    // compared without a tolerance.
    const tag_t d = HOST_create_direction({0, 0, 0}, {1e-12, 0.6, 0.8});
    op->set_int(280, 1);
    op->set_tag_value(1202, d);
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(op);
    EXPECT_EQ(t->GetVector(), d);
    // The vector output may be null when just the direction's tag is wanted.
    EXPECT_EQ(t->GetToolAxis(nullptr), d);
    EXPECT_EQ(Axis(t), (std::vector<double>{0, 0.6, 0.8}));
    EXPECT_FALSE(t->GetNormalToFloorOpt());
    EXPECT_EQ(JournalName(t), "CAM.ToolAxisFixed");
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }),
              (Lines{"set_int(P, 280, 1)", "set_tag_value(P, 1202, " + std::to_string(d) + ")"}));

    // Type 0 gives the fixed axis (0, 0, 1). The direction still stored in the item is then
    // ignored, and the commit removes it so that no stale local value remains.
    op->set_int(280, 0);
    t->UpdateData();
    EXPECT_EQ(t->GetToolAxis(nullptr), 0u);
    EXPECT_EQ(Axis(t), (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(t->GetVector(), 0u); // an own direction counts only for a specified axis
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }),
              (Lines{"set_int(P, 280, 0)", "remove_local_value(P, 1202)"}));

    EXPECT_TRUE(CB::ToolAxisFixedFactory::Create(f.make_operation<PMOP_pm>("PM", g))->GetNormalToFloorOpt());
    EXPECT_TRUE(CB::ToolAxisFixedFactory::Create(f.make_operation<PMOP_fc>("FC", g))->GetNormalToFirstFaceOpt());
    auto e = mtest::Raised([] { CB::ToolAxisFixedFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "ToolAxisFixed class received no PARAM object.");
}

// Editing the group's direction directly would turn the axis of other operations that inherit it,
// so the builder works on a copy. The commit writes that copy if it differs; otherwise the
// operation goes on inheriting.
TEST_F(ToolAxis, AnInheritedDirectionIsEditedAsACopyThatStaysInheritedWhenUnchanged)
{
    const tag_t parent = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    g->set_tag_value(1202, parent);
    op->set_int(280, 4);
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(op);
    const tag_t copy = t->GetVector();
    ASSERT_NE(copy, 0u);
    EXPECT_NE(copy, parent);
    EXPECT_EQ(Axis(t), (std::vector<double>{0, 1, 0}));
    // Left unwritten, the copy stays the builder's: it goes with the builder, not with the commit.
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }), (Lines{"set_int(P, 280, 1)"}));
    EXPECT_TRUE(op->is_inherited(1202));
    UPDATE_do_update();
    EXPECT_TRUE(TAG_ask_pointer_of_tag(parent));
    EXPECT_TRUE(TAG_ask_pointer_of_tag(copy));

    // Turned, the copy becomes the operation's own.
    t->UpdateData();
    // The tag is asked for again, since the refresh may have replaced the copy.
    const tag_t turned = t->GetVector();
    HOST_set_direction(turned, {0, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Fixture::journal_of([&] { t->CommitTo(); }),
              (Lines{"set_int(P, 280, 1)", "set_tag_value(P, 1202, " + std::to_string(turned) + ")"}));
    // The commit handed the turned copy to the operation, so the builder's end takes neither it
    // nor the group's direction.
    t->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(TAG_ask_pointer_of_tag(turned));
    EXPECT_TRUE(TAG_ask_pointer_of_tag(parent));
}

TEST_F(ToolAxis, ACopyNeverCommittedGoesWithTheBuilder)
{
    g->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    // Counted with the group's direction already there. The refresh before the destroy makes sure
    // that no copy is left over from reading twice.
    const int before = HOST_live_object_count();
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(op);
    t->UpdateData();
    t->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), before);
}

// What an undo brings back, a commit that dropped the copy or a destroy, the builder still deletes at its destroy.
TEST_F(ToolAxis, ACopyAnUndoBringsBackStillGoesWithTheBuilder)
{
    g->set_tag_value(1202, HOST_create_direction({0, 0, 0}, {0, 1, 0}));
    op->set_int(280, 4);
    const int before = HOST_live_object_count();
    CB::ToolAxisFixed* t = CB::ToolAxisFixedFactory::Create(op);
    const tag_t copy = t->GetVector();
    UNDO_PYX_mark_t m = f.mark();
    t->CommitTo(); // unchanged: the copy is dropped
    UPDATE_do_update();
    f.undo_to(m);
    // The undo has revived the copy dropped by the commit, and the builder has to own it again, or
    // it would stay behind at the end.
    ASSERT_TRUE(TAG_ask_pointer_of_tag(copy));
    // A new mark covers the destroy alone. Once that is undone too, the last destroy must still
    // know of the copy and bring the count back.
    m = f.mark();
    t->cascade_destroy();
    f.undo_to(m);
    ASSERT_TRUE(TAG_ask_pointer_of_tag(t->ask_tag()));
    t->cascade_destroy();
    UPDATE_do_update();
    EXPECT_EQ(HOST_live_object_count(), before);
}

} // namespace
