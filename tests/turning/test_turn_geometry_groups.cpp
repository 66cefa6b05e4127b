// The turning geometry, boundary and containment groups: creation checks, the containment group's trims and
// items, its own once-per-process answer of the tolerance offset variable, and the commit orders.
#include "merrow_carries.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/environment.hpp"
#include "dostrel/om.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#if MERROW_CARRIES(RoughFinishTurningBuilder)
#include "turning/CamBuilder_RoughFinishTurningBuilder.hpp"
#endif
#include "turning/CamBuilder_TurnBoundaryGeomBuilder.hpp"
#include "turning/CamBuilder_TurnFeatureGeomBuilder.hpp"
#include "turning/CamBuilder_TurnGeomBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPlaneBuilder.hpp"
#include "turning/CamBuilder_TurnTrimPointBuilder.hpp"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;

// The containment group consults this variable when item 2648 holds -1. A value left in the shell
// or by another test would change the mode such a group shows, so the fixture clears it on both
// sides of a test.
constexpr const char* kContainmentOffsetVariable = "TESKA_TURN_TOLERANCE_OFFSET_BEFORE_CONTAINMENT";

// Member order matters: g is initialised by calling f.group, so f has to be declared first. Both
// exist by the time the constructor body clears the variable, and the destructor body clears it
// again before they are torn down.
struct TurnGeometryGroups : ::testing::Test {
    TurnGeometryGroups() { ::unsetenv(kContainmentOffsetVariable); }
    ~TurnGeometryGroups() override { ::unsetenv(kContainmentOffsetVariable); }
    mtest::Fixture f;
    NCGRP* g = f.group("G");

    // The PARAM writes of G, each as "accessor item".
    static Lines GroupWrites(const std::function<void()>& call)
    {
        // Turns journal text into short keys that can be compared without their values. For
        // "set_int(G, 2616, 1)" the parenthesis is at 7, the item starts at 11 and ends at the
        // comma at 15, which gives "set_int 2616". The order of the journal is kept, and the
        // commit order test depends on that.
        Lines out;
        for (const std::string& line : mtest::Fixture::journal_of(call, mtest::Fixture::ShowAccessors{})) {
            const std::size_t at = line.find("(G, ");
            // The rfind from position 0 is a prefix test, so reads of G are dropped along with
            // lines that name other objects. A test that expects an empty result therefore says
            // nothing about reads.
            if (at == std::string::npos || line.rfind("set_", 0) != 0)
                continue;
            const std::size_t end = line.find_first_of(",)", at + 4);
            out.push_back(line.substr(0, at) + " " + line.substr(at + 4, end - at - 4));
        }
        return out;
    }
};

// Puts a live builder into a state the factories refuse to create: one without its PARAM. The
// reference is cleared through the object model, by the attribute id looked up for
// "m_paramObject". The row is dereferenced directly, so that name must stay registered under
// ParamBuilderClassId.
void DropGroupParam(CB::ParamBuilder* b)
{
    VORN::OM::SetReferencedObject(b, *HOST_attribute_row(CB::ParamBuilderClassId, "m_paramObject")->attributeId,
                                  static_cast<VORN::OM::Object*>(nullptr));
}

TEST_F(TurnGeometryGroups, RegistrationsNamesAndMissingParam)
{
    const struct {
        const char* name;
        int* id;
        int attributes;
        std::function<CB::FeatureGeomBuilder*(PARAM*)> create;
    } rows[] = {
        {"TurnGeomBuilder", &CB::TurnGeomBuilderClassId, 0,
         [](PARAM* p) { return CB::TurnGeomBuilderFactory::Create(p); }},
        {"TurnBoundaryGeomBuilder", &CB::TurnBoundaryGeomBuilderClassId, 0,
         [](PARAM* p) { return CB::TurnBoundaryGeomBuilderFactory::Create(p); }},
        {"TurnFeatureGeomBuilder", &CB::TurnFeatureGeomBuilderClassId, 11,
         [](PARAM* p) { return CB::TurnFeatureGeomBuilderFactory::Create(p); }},
    };
    // Taken before the refused creations. A factory that made its object first and checked the
    // PARAM afterwards would raise the right error and still leave the count higher.
    const int live = HOST_live_object_count();
    for (const auto& r : rows) {
        HOST_ClassInfo info;
        ASSERT_TRUE(HOST_class_info(*r.id, &info)) << r.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + r.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::FeatureGeomBuilder")) << r.name;
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
        const auto e = mtest::Raised([&] { r.create(nullptr); });
        EXPECT_EQ(e.Number(), 3775002) << r.name;
        EXPECT_EQ(std::string(e.what()), std::string(r.name) + " class received no PARAM object.");
    }
    EXPECT_EQ(HOST_live_object_count(), live);
    for (const auto& r : rows) {
        CB::FeatureGeomBuilder* b = r.create(g);
        EXPECT_EQ(mtest::JournalName(b), std::string("CAM.") + r.name);
        EXPECT_EQ(b->validate_nothrow(), 0) << r.name;
        // Commit answers the tag of the PARAM the builder was created on, here G, and not a tag of
        // the builder. The count after the loop then shows that destroying a committed builder
        // leaves nothing behind, sub-builders included.
        EXPECT_EQ(b->commit(), g->GetObjectTag()) << r.name;
        b->destroy();
    }
    EXPECT_EQ(HOST_live_object_count(), live);
}

// The general and boundary groups check on every commit; the containment group honours the skip flag.
TEST_F(TurnGeometryGroups, GeneralAndBoundaryGroupsValidateWhateverTheSkipFlag)
{
    const struct {
        std::function<CB::FeatureGeomBuilder*()> create;
        bool honoursSkip;
    } cases[] = {
        {[&] { return CB::TurnGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::TurnBoundaryGeomBuilderFactory::Create(g); }, false},
        {[&] { return CB::TurnFeatureGeomBuilderFactory::Create(g); }, true},
    };
    for (const auto& c : cases) {
        CB::FeatureGeomBuilder* b = c.create();
        const std::string name = mtest::JournalName(b);
        // The name is fetched first, while the builder is still whole. Validation has to answer
        // 3775002 for the three groups, since the skip flag concerns the commit; the commit then
        // raises the same number unless the group honours the flag, in which case it ends without
        // an error.
        DropGroupParam(b);
        EXPECT_EQ(b->validate_nothrow(), 3775002) << name;
        b->SetSkipValidationOnCommit(true);
        EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.honoursSkip ? 0 : 3775002) << name;
        b->destroy();
    }
}

TEST_F(TurnGeometryGroups, ContainmentReadsItsItemsAndMakesSixTrims)
{
    // The items are stored before the factory runs because the getters show what the builder read
    // from G at creation. The values differ from one another, so a getter wired to the wrong item
    // shows up.
    g->set_int(2616, 2);
    g->set_double(2617, 0.25);
    g->set_int(2585, 1);
    const tag_t point = HOST_create_point(1, 2, 3);
    g->set_tag(2586, point);
    auto* b = CB::TurnFeatureGeomBuilderFactory::Create(g);
    EXPECT_EQ(b->GetSurfaceSensitivityMode(), 2);
    EXPECT_DOUBLE_EQ(b->GetSurfaceSensitivityTolerance(), 0.25);
    EXPECT_EQ(b->GetCutRegionSelectionMode(), 1);
    EXPECT_EQ(b->GetCutRegionSelectionPoint(), point);

    // A trim plane owns three consecutive items, which is why the first ones step by 3: 2555 to
    // 2557, then 2558 to 2560, and so on. Checking the first and the last index of the triple is
    // enough to catch two planes that were swapped or overlap.
    const struct {
        CB::TurnTrimPlaneBuilder* plane;
        int first;
    } planes[] = {{b->GetRadialTrimPlane1Builder(), 2555},
                  {b->GetRadialTrimPlane2Builder(), 2558},
                  {b->GetAxialTrimPlane1Builder(), 2561},
                  {b->GetAxialTrimPlane2Builder(), 2564}};
    for (const auto& p : planes) {
        ASSERT_NE(p.plane, nullptr) << p.first;
        int items[3] = {};
        p.plane->GetParamIndex(items);
        EXPECT_EQ(items[0], p.first);
        EXPECT_EQ(items[2], p.first + 2);
    }
    ASSERT_NE(b->GetTrimPoint1Builder(), nullptr);
    ASSERT_NE(b->GetTrimPoint2Builder(), nullptr);
    // Two getters returning the same sub-builder would pass the null checks, and a setting made
    // for one trim point would then land on the other.
    EXPECT_NE(b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder());
    b->destroy();
}

// Item 2648 at -1 leaves the order to the variable; the group commits what it decided.
TEST_F(TurnGeometryGroups, ToleranceOffsetFollowsTheVariableOnlyForMinusOne)
{
    // What counts is whether the variable is defined, not its text: "0" still gives 1. A stored 0
    // or 1 wins over the variable, as the last two cases show with a variable that would say the
    // opposite.
    const struct {
        int stored;
        const char* variable; // null: undefined
        int shown;
    } cases[] = {
        {-1, "", 1}, {-1, "0", 1}, {-1, nullptr, 0}, {0, "1", 0}, {1, nullptr, 1},
    };
    for (const auto& c : cases) {
        // The variable goes through the host call here because the cases need a new answer within
        // one process. With a plain setenv the answer cached by an earlier case would stand, and
        // the undefined case would still show 1.
        if (c.variable)
            HOST_set_environment_variable(kContainmentOffsetVariable, c.variable);
        else
            HOST_set_environment_variable(kContainmentOffsetVariable, nullptr);
        g->set_int(2648, c.stored);
        auto* b = CB::TurnFeatureGeomBuilderFactory::Create(g);
        EXPECT_EQ(b->GetToleranceOffsetMode(), c.shown) << c.stored << " " << (c.variable ? c.variable : "-");
        b->commit();
        // The commit replaces a stored -1 by the 0 or 1 it was resolved to, so a later builder on
        // G would no longer ask the variable. That is why the loop stores the item again for each
        // case.
        EXPECT_EQ(g->ask_int(2648), c.shown) << c.stored;
        b->destroy();
    }
}

#if MERROW_CARRIES(RoughFinishTurningBuilder)
// The rough-finish operations keep their own answer: theirs cached as undefined does not decide the group's.
TEST_F(TurnGeometryGroups, ContainmentKeepsItsOwnAnswerOfTheVariable)
{
    OPR* op = f.make_operation<TFOPR>("R", g);
    // Both the operation and its group hold -1, so neither has a stored mode to fall back on and
    // both answers come from the variable.
    op->set_int(2648, -1);
    g->set_int(2648, -1);
    auto* rft = CB::RoughFinishTurningBuilderFactory::Create(op);
    EXPECT_EQ(rft->GetToleranceOffsetMode(), 0);
    rft->destroy();

    ::setenv(kContainmentOffsetVariable, "yes", 1); // no re-read: a cached answer stays as it is
    auto* group = CB::TurnFeatureGeomBuilderFactory::Create(g);
    EXPECT_EQ(group->GetToleranceOffsetMode(), 1);
    // Created after the group has answered 1, this second rough-finish builder must still answer
    // 0. With one cache shared between the two classes, they would agree.
    rft = CB::RoughFinishTurningBuilderFactory::Create(op);
    EXPECT_EQ(rft->GetToleranceOffsetMode(), 0);

    // Once read, the group's answer holds too.
    ::unsetenv(kContainmentOffsetVariable);
    auto* again = CB::TurnFeatureGeomBuilderFactory::Create(g);
    EXPECT_EQ(again->GetToleranceOffsetMode(), 1);
    again->destroy();
    group->destroy();
    rft->destroy();
}
#endif

TEST_F(TurnGeometryGroups, ContainmentCommitsBaseThenTrimsThenItsItems)
{
    auto* b = CB::TurnFeatureGeomBuilderFactory::Create(g);
    b->SetSurfaceSensitivityMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes>(1));
    b->SetSurfaceSensitivityTolerance(0.5);
    b->SetSkipValidationOnCommit(true);
    const Lines w = GroupWrites([&] { EXPECT_EQ(b->commit(), g->GetObjectTag()); });
    // The tail is built from w.end() - 5, which is undefined for a shorter vector, so the test has
    // to stop here and not merely record a failure.
    ASSERT_GE(w.size(), 5u);
    const Lines tail(w.end() - 5, w.end());
    EXPECT_EQ(tail, (Lines{"set_int 2616", "set_double 2617", "set_int 2648", "set_int 2585", "set_tag 2586"}));
    // A line that was not written gets the index w.size(). That is not below w.size() - 5, so a
    // missing trim write fails the same comparison that checks the order.
    const auto at = [&](const std::string& line) { return std::find(w.begin(), w.end(), line) - w.begin(); };
    // Each trim writes its first item; they come in table order, before the group's own items.
    const std::vector<long> trims = {at("set_int 2555"), at("set_int 2558"), at("set_int 2561"),
                                     at("set_int 2564"), at("set_int 2604"), at("set_int 2606")};
    for (std::size_t k = 0; k < trims.size(); ++k) {
        EXPECT_LT(trims[k], static_cast<long>(w.size()) - 5) << k;
        if (k > 0) {
            EXPECT_LT(trims[k - 1], trims[k]) << k;
        }
    }
    // The commit passes the group's skip flag down to its trims. Sampling both ends of the planes
    // and both points shows that the handing on does not stop part of the way.
    for (CB::CamBaseBuilder* trim :
         std::initializer_list<CB::CamBaseBuilder*>{b->GetRadialTrimPlane1Builder(), b->GetAxialTrimPlane2Builder(),
                                                    b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder()})
        EXPECT_TRUE(trim->CanSkipValidationOnCommit());
    EXPECT_EQ(g->ask_int(2616), 1);
    EXPECT_DOUBLE_EQ(g->ask_double(2617), 0.5);
    b->destroy();
}

// A trim without its point would stop the commit at its own CommitTo, after the group base has written: the
// group's validation refuses it first, the first trim in commit order winning, and nothing is written.
TEST_F(TurnGeometryGroups, TrimWithoutPointIsRefusedBeforeTheGroupBaseWrites)
{
    // The plane column indexes the array built below in commit order: 0 is the first radial plane,
    // 3 the second axial one. In the last case two trims are wrong, and 3775371 wins because
    // planes are committed before points.
    const struct {
        const char* what;
        int plane; // -1: none
        int point; // -1: none
        int code;
    } cases[] = {
        {"first radial plane", 0, -1, 3775371},
        {"second axial plane", 3, -1, 3775376},
        {"second trim point", -1, 1, 3775385},
        {"first radial plane and second point", 0, 1, 3775371},
    };
    for (const auto& c : cases) {
        auto* b = CB::TurnFeatureGeomBuilderFactory::Create(g);
        // Shows that an untouched group is valid, so the code found later can come only from the
        // trim the case has spoiled.
        ASSERT_EQ(b->validate_nothrow(), 0) << c.what;
        CB::TurnTrimPlaneBuilder* planes[] = {b->GetRadialTrimPlane1Builder(), b->GetRadialTrimPlane2Builder(),
                                              b->GetAxialTrimPlane1Builder(), b->GetAxialTrimPlane2Builder()};
        CB::TurnTrimPointBuilder* points[] = {b->GetTrimPoint1Builder(), b->GetTrimPoint2Builder()};
        if (c.plane >= 0) {
            // Mode 1 is what makes the point necessary. An untouched trim passes validation
            // without one, so clearing the point without setting the mode would not prove
            // anything.
            planes[c.plane]->SetTrimPlaneMode(1);
            planes[c.plane]->SetTrimPlanePoint(NULL_TAG);
        }
        if (c.point >= 0) {
            points[c.point]->SetTrimPointMode(1);
            points[c.point]->SetTrimPointPoint(NULL_TAG);
        }
        EXPECT_EQ(b->validate_nothrow(), c.code) << c.what;
        int code = 0;
        // The error is caught inside the recorded call, so the journal is still collected after
        // the commit has raised. Both the number and the absence of writes can then be checked for
        // the same commit.
        const Lines w = GroupWrites([&] { code = mtest::ErrorNumber([&] { b->commit(); }); });
        EXPECT_EQ(code, c.code) << c.what;
        EXPECT_EQ(w, Lines{}) << c.what;
        b->destroy();
    }
}

// A trim holding an object of another kind refuses in its own commit whatever its flag: the group refuses it before
// its base writes, with its skip flag set too.
TEST_F(TurnGeometryGroups, TrimWithAnObjectOfAnotherKindIsRefusedBeforeTheGroupBaseWrites)
{
    // A valid tag of the wrong kind. It separates this refusal, 580106, from the missing point of
    // the previous test, which has codes of its own for the different trims.
    const tag_t direction = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    const struct {
        const char* what;
        std::function<void(CB::TurnFeatureGeomBuilder*)> spoil;
    } cases[] = {
        {"second radial plane", [&](auto* b) { b->GetRadialTrimPlane2Builder()->SetTrimPlanePoint(direction); }},
        {"first trim point", [&](auto* b) { b->GetTrimPoint1Builder()->SetTrimPointPoint(direction); }},
    };
    for (const auto& c : cases)
        for (bool skip : {false, true}) {
            const std::string where = std::string(c.what) + (skip ? ", skipping validation" : "");
            auto* b = CB::TurnFeatureGeomBuilderFactory::Create(g);
            ASSERT_EQ(b->validate_nothrow(), 0) << where;
            c.spoil(b);
            EXPECT_EQ(b->validate_nothrow(), 580106) << where;
            b->SetSkipValidationOnCommit(skip);
            // The whole journal is compared here, not just the writes on G, so the refused commit
            // may not leave a line about another object either.
            const Lines lines = mtest::Fixture::journal_of(
                [&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 580106) << where; });
            EXPECT_TRUE(lines.empty()) << where << ::testing::PrintToString(lines);
            b->destroy();
        }
}

TEST_F(TurnGeometryGroups, ContainmentSettersUndoToAMark)
{
    auto* b = CB::TurnFeatureGeomBuilderFactory::Create(g);
    // Five values of different types are folded into doubles so that one comparison covers them. A
    // setter added to the group belongs in this list as well as among the calls after the mark.
    auto snapshot = [&] {
        return std::vector<double>{double(b->GetSurfaceSensitivityMode()), b->GetSurfaceSensitivityTolerance(),
                                   double(b->GetToleranceOffsetMode()), double(b->GetCutRegionSelectionMode()),
                                   double(b->GetCutRegionSelectionPoint())};
    };
    const auto before = snapshot();
    const auto mark = f.mark();
    b->SetSurfaceSensitivityMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_surface_sensitivity_modes>(3));
    b->SetSurfaceSensitivityTolerance(7.5);
    b->SetToleranceOffsetMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_tolerance_offset_modes>(1));
    b->SetCutRegionSelectionMode(static_cast<JA_TURN_FEATURE_GEOM_BUILDER_cut_region_selection_modes>(2));
    b->SetCutRegionSelectionPoint(HOST_create_point(0, 0, 1));
    // Guards against a hollow pass: if the setters did nothing, the comparison after the undo
    // would succeed anyway. It shows that at least one value changed, not that each of them did.
    EXPECT_NE(snapshot(), before);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
    b->destroy();
}

} // namespace
