// Answers of operations and tools a test gives one object at a time: the kind queries of planar-type operations,
// wire pass counts, the cut feed of feed-rate optimisation, a later parent, no tool shape, a turning tool's own
// outline and a tool's own item groups. Each is the object's alone and goes with the host reset.
#include "corvane/cutter.hpp"
#include "corvane/cutter_checks.hpp"
#include "corvane/feed.hpp"
#include "corvane/operations.hpp"
#include "corvane/turn_shape.hpp"
#include "dostrel/om.hpp"
#include "hambry/cmem.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/fro.hpp"

#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

using mtest::ErrorNumber;
using mtest::Fixture;

struct KindCase {
    HOST_pmop_kind_t kind;
    bool (*query)(const PARAM*);
    // An operation of exactly this kind.
    std::function<PARAM*(Fixture&, NCGRP*)> make;
};

template <class Kind>
std::function<PARAM*(Fixture&, NCGRP*)> ofClass()
{
    return [](Fixture& f, NCGRP* g) { return f.make_operation<Kind>("K", g); };
}

std::function<PARAM*(Fixture&, NCGRP*)> profile(int subtype)
{
    return [subtype](Fixture& f, NCGRP* g) {
        auto* p = f.make_operation<PMOP>("K", g);
        HOST_set_subtype(p, subtype);
        return p;
    };
}

const std::vector<KindCase>& kindCases()
{
    static const std::vector<KindCase> cases = {
        {HOST_PMOP_PLANAR_MILLING, PMOP_is_planar_milling, ofClass<PMOP_pm>()},
        {HOST_PMOP_ZLEVEL_MILLING, PMOP_is_zlevel_milling, ofClass<PMOP_zl>()},
        {HOST_PMOP_VAZL_MILLING, PMOP_is_vazl_milling, ofClass<PMOP_vazl>()},
        {HOST_PMOP_PLUNGE_MILLING, PMOP_is_plunge_milling, ofClass<PMOP_plunge>()},
        {HOST_PMOP_FACE_MILLING, PMOP_is_face_milling, ofClass<PMOP_fc>()},
        {HOST_PMOP_CAVITY_MILLING, PMOP_is_cavity_milling, ofClass<PMOP_cv>()},
        {HOST_PMOP_3D_CURVE_PROFILE, PMOP_is_3d_curve_profile, profile(PMOP_SUBTYPE_3D_CURVE_PROFILE)},
        {HOST_PMOP_2D_SINGLE_PROFILE, PMOP_is_2d_single_profile, profile(PMOP_SUBTYPE_2D_SINGLE_PROFILE)},
        {HOST_PMOP_PROFILE_DRIVE_POINT, PMOP_is_profile_drive_point, profile(PMOP_SUBTYPE_PROFILE_DRIVE_POINT)},
    };
    return cases;
}

// What the nine queries answer for the object, in the order of the kinds.
std::vector<bool> kindsOf(const PARAM* param)
{
    std::vector<bool> answers;
    for (const KindCase& c : kindCases())
        answers.push_back(c.query(param));
    return answers;
}

} // namespace

TEST(OperationAnswers, EachKindQueryAnswersWhatTheTestGaveThatObject)
{
    ASSERT_EQ(kindCases().size(), static_cast<std::size_t>(HOST_PMOP_KIND_COUNT));
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.kind);
        HOST_reset();
        Fixture f;
        NCGRP* g = f.group("G");
        OPR* plain = f.operation("O", g);
        PARAM* exact = c.make(f, g);
        OPR* untouched = f.operation("U", g);
        std::vector<bool> only(HOST_PMOP_KIND_COUNT, false);
        only[c.kind] = true;
        ASSERT_EQ(kindsOf(exact), only); // the class answers as before

        // A plain operation answers true to this kind alone; the exact kind can be made to say no to its own.
        HOST_set_pmop_kind(plain, c.kind, true);
        HOST_set_pmop_kind(exact, c.kind, false);
        EXPECT_EQ(kindsOf(plain), only);
        EXPECT_EQ(kindsOf(exact), std::vector<bool>(HOST_PMOP_KIND_COUNT, false));
        EXPECT_EQ(kindsOf(untouched), std::vector<bool>(HOST_PMOP_KIND_COUNT, false));
        EXPECT_FALSE(c.query(nullptr));
    }
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    EXPECT_EQ(ErrorNumber([] { HOST_set_pmop_kind(nullptr, HOST_PMOP_FACE_MILLING, true); }),
              PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(ErrorNumber([&] { HOST_set_pmop_kind(o, HOST_PMOP_KIND_COUNT, true); }), PARAM_ERROR_BAD_ARGUMENT);
    EXPECT_EQ(ErrorNumber([&] { HOST_set_pmop_kind(o, static_cast<HOST_pmop_kind_t>(-1), true); }),
              PARAM_ERROR_BAD_ARGUMENT);
}

TEST(OperationAnswers, WirePassCountsOfAnOperationThatIsNoWireOperation)
{
    Fixture f;
    NCGRP* g = f.group("G");
    auto* p = f.make_operation<PMOP>("P", g);
    auto* other = f.make_operation<PMOP>("Q", g);
    auto* w = f.make_operation<WEOP>("W", g);
    HOST_set_wire_passes(p, 4, 2);
    HOST_set_wire_passes(w, 3, 1);
    EXPECT_EQ(WEOP__ask_rough_passes(p), 4);
    EXPECT_EQ(WEOP__ask_finish_passes(p), 2);
    EXPECT_EQ(WEOP__ask_rough_passes(w), 3);
    EXPECT_EQ(WEOP__ask_finish_passes(w), 1);
    EXPECT_EQ(ErrorNumber([&] { WEOP__ask_rough_passes(other); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(ErrorNumber([&] { WEOP__ask_finish_passes(other); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(ErrorNumber([] { HOST_set_wire_passes(nullptr, 1, 0); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(OperationAnswers, CutFeedOfFeedRateOptimisationIsTheOperationsOwn)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    OPR* other = f.operation("P", g);
    g->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
    const std::string before = HOST_param_text(o);
    HOST_set_cut_feedrate(o, 80);
    EXPECT_EQ(FRO_getCutFeedrateFromOpr(o), 80);
    EXPECT_EQ(FRO_getCutFeedrateFromOpr(other), 250); // still item 17
    EXPECT_EQ(HOST_param_text(o), before);             // the item is not written
    EXPECT_EQ(ErrorNumber([] { HOST_set_cut_feedrate(nullptr, 1); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(OperationAnswers, AnObjectMadeWithoutAParentIsGivenOneLater)
{
    Fixture f;
    NCGRP* g = f.group("G");
    NCGRP* h = f.group("H");
    OPR* o = f.operation("O", nullptr);
    g->set_real(5204, 2.0);
    EXPECT_FALSE(o->is_inherited(5204));

    HOST_set_parent(o, g);
    EXPECT_EQ(o->ask_parent(), g);
    EXPECT_TRUE(o->is_inherited(5204));
    EXPECT_EQ(o->ask_real(5204), 2.0);
    HOST_set_parent(h, g); // a group under a group
    EXPECT_EQ(h->ask_parent(), g);
    HOST_set_parent(o, nullptr);
    EXPECT_EQ(o->ask_parent(), nullptr);
    EXPECT_EQ(o->ask_real(5204), 0.0);

    struct Case {
        const char* what;
        PARAM* object;
        PARAM* parent;
        int error;
    };
    OPR* p = f.operation("P", g);
    const Case cases[] = {
        {"an operation under an operation", o, p, PARAM_ERROR_BAD_CLASS},
        {"a group under itself", g, g, PARAM_ERROR_BAD_ARGUMENT},
        {"a group under its own child", g, h, PARAM_ERROR_BAD_ARGUMENT},
        {"no object", nullptr, g, PARAM_ERROR_BAD_ARGUMENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ErrorNumber([&] { HOST_set_parent(c.object, c.parent); }), c.error);
    }
    // A refused parent changes nothing.
    EXPECT_EQ(g->ask_parent(), nullptr);
    EXPECT_EQ(o->ask_parent(), nullptr);
}

TEST(ToolAnswers, NoMillToolShapeForOneToolOrForEvery)
{
    Fixture f;
    CUTTER* t1 = f.tool("T1");
    CUTTER* t2 = f.tool("T2");
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test");
    HOST_script_no_mill_tool_shape(t1);
    EXPECT_EQ(CUTTER_create_mill_tool_shape(t1, pool), nullptr);
    ASSERT_NE(CUTTER_create_mill_tool_shape(t2, pool), nullptr);
    // A scripted failure still comes first, and a call that made nothing is recorded too.
    HOST_fail_mill_tool_shape(7);
    EXPECT_EQ(ErrorNumber([&] { CUTTER_create_mill_tool_shape(t1, pool); }), 7);
    HOST_script_no_mill_tool_shape(nullptr);
    EXPECT_EQ(CUTTER_create_mill_tool_shape(t2, pool), nullptr);
    ASSERT_EQ(HOST_mill_tool_shape_calls().size(), 4u);
    EXPECT_EQ(HOST_mill_tool_shape_calls()[0].tool, t1->GetObjectTag());
    EXPECT_EQ(HOST_mill_tool_shape_calls()[3].tool, t2->GetObjectTag());
    CMEM_private_delete_pool(pool);
}

TEST(ToolAnswers, EachTurningToolHasItsOwnOutline)
{
    Fixture f;
    CUTTER* t1 = f.tool("T1");
    CUTTER* t2 = f.tool("T2");
    CUTTER* t3 = f.tool("T3");
    HOST_script_turn_shape(t1, {0.5, 0}, true);
    HOST_script_turn_shape({0, 0, 0}, false); // every other tool
    CMEM_pool_t pool = CMEM_private_create_pool(8, "outline");
    RING_header_s* first = CUTTER_create_turn_shape(t1, pool, 0, true, 0);
    RING_header_s* second = CUTTER_create_turn_shape(t2, pool, 0, true, 0);
    EXPECT_EQ(first->count, 2);
    EXPECT_EQ(second->count, 3);
    EXPECT_FALSE(CHAIN_all_chains_are_closed(first));
    EXPECT_TRUE(CHAIN_all_chains_are_closed(second));
    // Each outline answers by the script that made it, in whichever order they are asked.
    EXPECT_FALSE(CHAIN_has_self_intersections(second));
    EXPECT_TRUE(CHAIN_has_self_intersections(first));
    HOST_script_turn_shape(t3, {}, false); // a tool's script with no chains is its own too
    EXPECT_EQ(CUTTER_create_turn_shape(t3, pool, 0, true, 0)->count, 0);
    EXPECT_EQ(ErrorNumber([] { HOST_script_turn_shape(nullptr, {0}, false); }), PARAM_ERROR_BAD_ARGUMENT);
    CMEM_private_delete_pool(pool);
}

// A stored count of rows in use is no reason to build edges the tables do not hold (a count of INT_MAX once
// took the whole machine's memory).
TEST(ToolAnswers, AnOutlineHasAnEdgePerRowInUseTheTablesHold)
{
    Fixture f;
    CUTTER* tool = f.tool("T1");
    const double radii[] = {1, 2, 3};
    tool->set_length_array(1170, 3, radii);
    CMEM_pool_t pool = CMEM_private_create_pool(8, "outline");
    const auto edges = [&](int rowsInUse) {
        tool->set_int(1174, rowsInUse);
        RING_header_s* outline = CUTTER_create_turn_shape(tool, pool, 0, true, 0);
        EXPECT_EQ(outline->count, 1);
        return RING_ask_node_subring(outline->first)->count;
    };
    EXPECT_EQ(edges(2), 2);
    EXPECT_EQ(edges(3), 3);
    EXPECT_EQ(edges(INT_MAX), 3);
    EXPECT_EQ(edges(0), 1);
    EXPECT_EQ(edges(INT_MIN), 1);
    tool->set_length_array(1170, 0, nullptr);
    EXPECT_EQ(edges(5), 1);
    CMEM_private_delete_pool(pool);
}

TEST(ToolAnswers, ItemGroupSupportOfOneToolStaysWhenItsKindChanges)
{
    Fixture f;
    CUTTER* early = f.tool("T1");
    CUTTER* later = f.tool("T2");
    HOST_set_tool_type(early, 1, 2);
    HOST_set_tool_type(later, 1, 2);
    HOST_set_tool_supports(early, true, false);
    HOST_set_tool_kind_supports(1, 2, false, true); // for the kind, as a later tool needs it
    EXPECT_TRUE(early->supports_tapered_shank());
    EXPECT_FALSE(early->supports_machining_parameters());
    EXPECT_FALSE(later->supports_tapered_shank());
    EXPECT_TRUE(later->supports_machining_parameters());
    EXPECT_EQ(ErrorNumber([] { HOST_set_tool_supports(nullptr, true, true); }), PARAM_ERROR_BAD_ARGUMENT);
}

// The host reset starts tags again from the first, so the same objects made anew carry the same tags: none of
// the answers given to the old ones may reach them.
TEST(OperationAnswers, TheResetForgetsEveryAnswerGivenToAnObject)
{
    struct Made {
        OPR* o;
        PMOP* p;
        NCGRP* g;
        OPR* orphan;
        CUTTER* tool;
    };
    auto make = [](Fixture& f) {
        NCGRP* g = f.group("G");
        Made m{f.operation("O", g), f.make_operation<PMOP>("P", g), g, f.operation("X", nullptr), f.tool("T1")};
        g->set_feed_value(17, CPARAM_feed_valueFactory::create(250, 1, 1, 250));
        g->set_real(5204, 2.0);
        HOST_set_tool_type(m.tool, 1, 2);
        return m;
    };
    std::vector<tag_t> tags;
    {
        Fixture f;
        Made m = make(f);
        tags = {m.o->GetObjectTag(), m.p->GetObjectTag(), m.orphan->GetObjectTag(), m.tool->GetObjectTag()};
        HOST_set_pmop_kind(m.o, HOST_PMOP_PLANAR_MILLING, true);
        HOST_set_wire_passes(m.p, 5, 5);
        HOST_set_cut_feedrate(m.o, 80);
        HOST_set_parent(m.orphan, m.g);
        HOST_script_no_mill_tool_shape(m.tool);
        HOST_script_turn_shape(m.tool, {1.0}, true);
        HOST_set_tool_supports(m.tool, true, true);
    }
    HOST_reset();
    Fixture f;
    Made m = make(f);
    ASSERT_EQ(tags, (std::vector<tag_t>{m.o->GetObjectTag(), m.p->GetObjectTag(), m.orphan->GetObjectTag(),
                                        m.tool->GetObjectTag()}));
    EXPECT_FALSE(PMOP_is_planar_milling(m.o));
    EXPECT_EQ(ErrorNumber([&] { WEOP__ask_rough_passes(m.p); }), PARAM_ERROR_BAD_CLASS);
    EXPECT_EQ(FRO_getCutFeedrateFromOpr(m.o), 250);
    EXPECT_EQ(m.orphan->ask_parent(), nullptr);
    CMEM_pool_t pool = CMEM_private_create_pool(8, "test");
    EXPECT_NE(CUTTER_create_mill_tool_shape(m.tool, pool), nullptr);
    RING_header_s* outline = CUTTER_create_turn_shape(m.tool, pool, 0, true, 0);
    EXPECT_TRUE(CHAIN_all_chains_are_closed(outline));
    EXPECT_FALSE(CHAIN_has_self_intersections(outline));
    CMEM_private_delete_pool(pool);
    EXPECT_FALSE(m.tool->supports_tapered_shank());
    EXPECT_FALSE(m.tool->supports_machining_parameters());
}
