// The avoidance builders of turning and their geometry group: the on/off and kind item pairs shown as one value,
// the kind items kept inherited unless the user changed them, angles and offsets between the spindle and work
// frames, the write orders, the checks of each builder and the group's cross checks.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/om.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnAvoidanceApproachBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceClearanceBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceDepartureBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceFromBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGeomBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceGohomeBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceReturnBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartBuilder.hpp"
#include "turning/CamBuilder_TurnAvoidanceStartOfEngageBuilder.hpp"
#include "turning/avoidance.hpp"
#include "wendal/wcs.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A kind of its own derived from TROPR. The class rows of the geometry group use it for an
// operation that is a TROPR by inheritance but not of exactly that class.
CORVANE_DECLARE_KIND(TROPR_avoidance, TROPR, "VORN::Test::TROPR_avoidance");
CORVANE_DEFINE_KIND(TROPR_avoidance);

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Degrees to radians. The last digits differ from pi/180 by roughly 1.6e-17; times 33 degrees that
// is about 5e-16, still inside the narrowest tolerance used here, 1e-15.
constexpr double kTurnAvoidanceRadian = 0.01745329251994328;

// Turns a plain number into a builder's enumeration. The tables need this to pass values beyond
// the named ones, such as -1 or 9, and to loop over numbers.
template <class E>
E As(int v)
{
    return static_cast<E>(v);
}

// Members are initialised in the order they are declared: f has to come first because the group
// and the operation are made through it, and g before op because op is placed in it. The operation
// is named R, the name that Writes looks for.
struct TurnAvoidance : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    TROPR* op = f.make_operation<TROPR>("R", g);
    // The spindle frame stands at 30 degrees and the work frame at -50, so a value passing between
    // them is turned by 80 degrees. Neither angle is zero, so leaving out either frame changes the
    // result.
    MTX3_s spindle = Rotation(30);
    MTX3_s work = Rotation(-50);

    TurnAvoidance()
    {
        // Both frames turned about the axis of the turning plane, so that offsets carry over whole.
        HOST_set_spindle_matrix(op, spindle);
        SetWork(work);
    }
    static MTX3_s Rotation(double degrees)
    {
        const double axis[3] = {0, 0, 1};
        return HOST_rotation(axis, degrees);
    }
    // The matrix is handed over row by row, with the origin left at zero: the tests need a turned
    // work frame, not a shifted one.
    static void SetWork(const MTX3_s& m)
    {
        const double origin[3] = {0, 0, 0};
        const double rows[9] = {m.xx, m.xy, m.xz, m.yx, m.yy, m.yz, m.zx, m.zy, m.zz};
        HOST_set_wcs(origin, rows);
    }
    // The writes of R, each as "accessor item" (or "accessor item keep" for the inheritable write).
    static Lines Writes(const std::function<void()>& call)
    {
        // For example, a line that starts "set_int(R, 47," becomes "set_int 47". Calls on other
        // objects lack "(R, " and are dropped, as are calls that do not begin with "set_", so
        // reads do not disturb the compared order.
        Lines out;
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{})) {
            const std::size_t at = line.find("(R, ");
            if (at == std::string::npos || line.rfind("set_", 0) != 0)
                continue;
            // The item number starts four characters after the bracket, past "(R, ", and runs to
            // the next comma or closing bracket, so a call without further arguments is cut
            // correctly too.
            const std::size_t end = line.find_first_of(",)", at + 4);
            std::string entry = line.substr(0, at) + " " + line.substr(at + 4, end - at - 4);
            // The inheritable write carries a logical among its arguments. A false there is shown
            // as "own", meaning that the operation takes the value as its own; otherwise the entry
            // ends in "keep".
            if (line.rfind("set_int_inheritable", 0) == 0)
                entry += line.find(", false,") != std::string::npos ? " own" : " keep";
            out.push_back(entry);
        }
        return out;
    }
    template <class B>
    static void Commit(B* b)
    {
        // Validation is off, so the write tests can commit a builder whose points or vectors would
        // not pass its checks. The flag stays set on the builder afterwards.
        b->SetSkipValidationOnCommit(true);
        b->CommitTo();
    }
};

// ---- Combined values -------------------------------------------------------------------------------------------

enum class Topic { StartMotion, StartMode, ReturnMotion, ReturnMode, GohomeMotion, StartOfEngage, Departure };

// The two items behind one shown value: the first switches the move on or off, the second holds
// its kind. A kind of 0 means that the topic has one item alone, as the start of engage does, and
// callers must then not touch a kind item.
struct TopicItems {
    int on, kind;
};

// The single place that ties a topic to its items. The tests write and read the operation through
// these numbers while Shown and Write go through the builders, so a builder that used the wrong
// item would show up as a mismatch.
TopicItems ItemsOf(Topic t)
{
    switch (t) {
    case Topic::StartMotion:
        return {47, 45};
    case Topic::StartMode:
        return {2508, 2512};
    case Topic::ReturnMotion:
        return {32, 30};
    case Topic::ReturnMode:
        return {2509, 2518};
    case Topic::GohomeMotion:
        return {34, 49};
    case Topic::StartOfEngage:
        return {48, 0};
    case Topic::Departure:
        return {2525, 2511};
    }
    return {0, 0};
}

// A new builder is made for each call, so the answer comes from the stored items and not from
// anything a builder remembered. The builder is destroyed before returning, which lets the tables
// call this freely.
int Shown(Topic t, PARAM* param)
{
    int v = -1;
    switch (t) {
    case Topic::StartMotion:
    case Topic::StartMode: {
        auto* b = CB::TurnAvoidanceStartBuilderFactory::Create(param);
        v = t == Topic::StartMotion ? int(b->GetStartPointMotionType()) : int(b->GetStartPointMode());
        b->destroy();
        break;
    }
    case Topic::ReturnMotion:
    case Topic::ReturnMode: {
        auto* b = CB::TurnAvoidanceReturnBuilderFactory::Create(param);
        v = t == Topic::ReturnMotion ? int(b->GetReturnPointMotionType()) : int(b->GetReturnPointMode());
        b->destroy();
        break;
    }
    case Topic::GohomeMotion: {
        auto* b = CB::TurnAvoidanceGohomeBuilderFactory::Create(param);
        v = b->GetGohomePointMotionType();
        b->destroy();
        break;
    }
    case Topic::StartOfEngage: {
        auto* b = CB::TurnAvoidanceStartOfEngageBuilderFactory::Create(param);
        v = b->GetStartOfEngageMotionType();
        b->destroy();
        break;
    }
    case Topic::Departure: {
        auto* b = CB::TurnAvoidanceDepartureBuilderFactory::Create(param);
        v = b->GetDeparturePathMode();
        b->destroy();
        break;
    }
    }
    return v;
}

// Sets the shown value (and the go-home mode) and commits; returns what the committed builder then answers.
int Write(Topic t, PARAM* param, int value, int gohomeMode)
{
    // The answer is taken after the commit and before destroy(), since the builder is gone
    // afterwards. Being generic, the lambda serves the builder type of each topic, and the second
    // argument picks the getter.
    auto commit = [](auto* b, auto answer) {
        b->SetSkipValidationOnCommit(true);
        b->CommitTo();
        const int answered = answer(b);
        b->destroy();
        return answered;
    };
    switch (t) {
    case Topic::StartMotion:
    case Topic::StartMode: {
        auto* b = CB::TurnAvoidanceStartBuilderFactory::Create(param);
        // Just the half named by the topic is set. The other half keeps what the builder read from
        // the operation and is written back with it.
        if (t == Topic::StartMotion)
            b->SetStartPointMotionType(As<CB::TurnAvoidanceStartBuilder::start_point_motion_types>(value));
        else
            b->SetStartPointMode(As<CB::TurnAvoidanceStartBuilder::start_point_modes>(value));
        return commit(b, [t](auto* x) {
            return t == Topic::StartMotion ? int(x->GetStartPointMotionType()) : int(x->GetStartPointMode());
        });
    }
    case Topic::ReturnMotion:
    case Topic::ReturnMode: {
        auto* b = CB::TurnAvoidanceReturnBuilderFactory::Create(param);
        if (t == Topic::ReturnMotion)
            b->SetReturnPointMotionType(As<CB::TurnAvoidanceReturnBuilder::return_point_motion_types>(value));
        else
            b->SetReturnPointMode(As<CB::TurnAvoidanceReturnBuilder::return_point_modes>(value));
        return commit(b, [t](auto* x) {
            return t == Topic::ReturnMotion ? int(x->GetReturnPointMotionType()) : int(x->GetReturnPointMode());
        });
    }
    case Topic::GohomeMotion: {
        auto* b = CB::TurnAvoidanceGohomeBuilderFactory::Create(param);
        b->SetGohomePointMotionType(As<CB::TurnAvoidanceGohomeBuilder::gohome_point_motion_types>(value));
        // The mode is set as well because it changes the on/off item: motion 3 in mode 1 is stored
        // as (3, 2), but in mode 0 or 2 as (1, 2).
        b->SetGohomePointMode(As<CB::TurnAvoidanceGohomeBuilder::gohome_point_modes>(gohomeMode));
        return commit(b, [](auto* x) { return int(x->GetGohomePointMotionType()); });
    }
    case Topic::StartOfEngage: {
        auto* b = CB::TurnAvoidanceStartOfEngageBuilderFactory::Create(param);
        b->SetStartOfEngageMotionType(As<CB::TurnAvoidanceStartOfEngageBuilder::start_of_engage_motion_types>(value));
        return commit(b, [](auto* x) { return int(x->GetStartOfEngageMotionType()); });
    }
    case Topic::Departure: {
        auto* b = CB::TurnAvoidanceDepartureBuilderFactory::Create(param);
        b->SetDeparturePathMode(As<CB::TurnAvoidanceDepartureBuilder::departure_path_modes>(value));
        return commit(b, [](auto* x) { return int(x->GetDeparturePathMode()); });
    }
    }
    return -1;
}

TEST_F(TurnAvoidance, StoredPairsReadAsOneValue)
{
    // A switch of 0 shows 0 whatever the kind. Otherwise a motion is its kind plus one, so start
    // motion (1, 3) shows 4. The start and return modes differ: kind 2 shows 2 and kind 1 shows 3.
    // Kinds out of range fall back, to 1 for start motion, go-home and departure but to 2 for
    // return motion. Return mode shows 4 once the switch is 2 or more.
    const struct {
        Topic topic;
        int on, kind, shown;
    } rows[] = {
        {Topic::StartMotion, 0, 3, 0},   {Topic::StartMotion, 1, 0, 1},   {Topic::StartMotion, 1, 1, 2},
        {Topic::StartMotion, 1, 2, 3},   {Topic::StartMotion, 1, 3, 4},   {Topic::StartMotion, 1, 4, 5},
        {Topic::StartMotion, 1, 9, 1},   {Topic::StartMotion, 1, -1, 1},  {Topic::StartMode, 0, 2, 0},
        {Topic::StartMode, 1, 0, 1},     {Topic::StartMode, 1, 2, 2},     {Topic::StartMode, 1, 1, 3},
        {Topic::StartMode, 1, 7, 3},     {Topic::StartMode, 2, 0, 1},     {Topic::ReturnMotion, 0, 1, 0},
        {Topic::ReturnMotion, 1, 0, 1},  {Topic::ReturnMotion, 1, 1, 2},  {Topic::ReturnMotion, 1, 7, 8},
        {Topic::ReturnMotion, 1, 9, 2},  {Topic::ReturnMotion, 1, -1, 2}, {Topic::ReturnMode, 0, 1, 0},
        {Topic::ReturnMode, 1, 0, 1},    {Topic::ReturnMode, 1, 2, 2},    {Topic::ReturnMode, 1, 1, 3},
        {Topic::ReturnMode, 2, 0, 4},    {Topic::ReturnMode, 5, 2, 4},    {Topic::GohomeMotion, 0, 2, 0},
        {Topic::GohomeMotion, 1, 0, 1},  {Topic::GohomeMotion, 1, 1, 2},  {Topic::GohomeMotion, 3, 4, 5},
        {Topic::GohomeMotion, 1, 5, 1},  {Topic::StartOfEngage, 6, 0, 1}, {Topic::StartOfEngage, 0, 0, 0},
        {Topic::StartOfEngage, 1, 0, 1}, {Topic::StartOfEngage, 5, 0, 5}, {Topic::StartOfEngage, -2, 0, 1},
        {Topic::Departure, 0, 2, 0},     {Topic::Departure, 1, 2, 3},     {Topic::Departure, 1, 0, 1},
        {Topic::Departure, 1, 3, 4},     {Topic::Departure, 1, 4, 1},
    };
    for (const auto& r : rows) {
        const TopicItems items = ItemsOf(r.topic);
        op->set_int(items.on, r.on);
        // The start of engage has no kind item; its single item must carry both meanings, so 0 and
        // 5 show as themselves while 6 and -2 show as 1.
        if (items.kind)
            op->set_int(items.kind, r.kind);
        EXPECT_EQ(Shown(r.topic, op), r.shown) << "topic " << static_cast<int>(r.topic) << " (" << r.on << ", "
                                               << r.kind << ")";
    }
}

TEST_F(TurnAvoidance, OneValueWritesItsPair)
{
    // The reverse of the table above: start motion 4 goes in as (1, 3) and return motion 8 as (1,
    // 7). A value that the pair cannot hold goes in as (0, 0), as start motion 6 does. Return mode
    // 4 is valid and stored as (2, 0), while start mode 4 is out of range. For the start of engage
    // the fallback is 1, not 0.
    const struct {
        Topic topic;
        int value, gohomeMode, on, kind;
    } rows[] = {
        {Topic::StartMotion, 4, 0, 1, 3},  {Topic::StartMotion, 1, 0, 1, 0},  {Topic::StartMotion, 0, 0, 0, 0},
        {Topic::StartMotion, 6, 0, 0, 0},  {Topic::StartMode, 1, 0, 1, 0},    {Topic::StartMode, 2, 0, 1, 2},
        {Topic::StartMode, 3, 0, 1, 1},    {Topic::StartMode, 4, 0, 0, 0},    {Topic::ReturnMotion, 2, 0, 1, 1},
        {Topic::ReturnMotion, 8, 0, 1, 7}, {Topic::ReturnMotion, 9, 0, 0, 0}, {Topic::ReturnMode, 4, 0, 2, 0},
        {Topic::ReturnMode, 3, 0, 1, 1},   {Topic::ReturnMode, 5, 0, 0, 0},   {Topic::GohomeMotion, 3, 1, 3, 2},
        {Topic::GohomeMotion, 3, 0, 1, 2}, {Topic::GohomeMotion, 3, 2, 1, 2}, {Topic::GohomeMotion, 6, 1, 0, 0},
        {Topic::Departure, 3, 0, 1, 2},    {Topic::Departure, 5, 0, 0, 0},    {Topic::StartOfEngage, 6, 0, 1, 0},
        {Topic::StartOfEngage, 4, 0, 4, 0},
    };
    for (const auto& r : rows) {
        const TopicItems items = ItemsOf(r.topic);
        // 9 is a value that no row expects, so an item the commit failed to write would still hold
        // 9 and fail the comparison.
        op->set_int(items.on, 9);
        if (items.kind)
            op->set_int(items.kind, 9);
        Write(r.topic, op, r.value, r.gohomeMode);
        const std::string what = "topic " + std::to_string(static_cast<int>(r.topic)) + " value " +
                                 std::to_string(r.value);
        EXPECT_EQ(op->ask_int(items.on), r.on) << what;
        if (items.kind) {
            EXPECT_EQ(op->ask_int(items.kind), r.kind) << what;
        }
    }
    // The start and return modes read back as written.
    for (int mode : {1, 2, 3}) {
        Write(Topic::StartMode, op, mode, 0);
        EXPECT_EQ(Shown(Topic::StartMode, op), mode);
        Write(Topic::ReturnMode, op, mode, 0);
        EXPECT_EQ(Shown(Topic::ReturnMode, op), mode);
    }
}

// A value the stored pair cannot hold goes in as another: the committed builder answers that one, as a fresh one
// over the object does, whatever it answered before.
TEST_F(TurnAvoidance, ACommittedBuilderAnswersWhatItsItemsHold)
{
    // The list mixes values out of range with plain ones. Start motion 6 is stored as (0, 0), so
    // the builder must answer 0 after its commit rather than the 6 it was given; start motion 4
    // must still answer 4.
    const struct {
        Topic topic;
        int value;
    } rows[] = {
        {Topic::StartMotion, 6},  {Topic::StartMotion, -1}, {Topic::StartMode, 4},     {Topic::ReturnMotion, 9},
        {Topic::ReturnMode, 5},   {Topic::GohomeMotion, 6}, {Topic::Departure, 5},     {Topic::StartOfEngage, 6},
        {Topic::StartOfEngage, -2}, {Topic::StartMotion, 4}, {Topic::ReturnMode, 3},   {Topic::StartOfEngage, 5},
    };
    for (const auto& r : rows) {
        const int answered = Write(r.topic, op, r.value, 0);
        // The answer is compared with a fresh builder over the same operation instead of a fixed
        // number, so the two readings have to agree whatever the fallback is.
        EXPECT_EQ(answered, Shown(r.topic, op)) << "topic " << static_cast<int>(r.topic) << " value " << r.value;
    }
}

TEST_F(TurnAvoidance, AChangedKindBecomesTheObjectsOwnOnlyWhereItInherits)
{
    // The values are set on the group, and the operation inherits them. The assertion below makes
    // sure that it has no kind of its own, without which the rest of the test would say nothing
    // about inheriting.
    g->set_int(45, 2);
    g->set_int(47, 1);
    ASSERT_FALSE(op->has_local_value(45));

    auto* b = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    // Read through the group: switch 1 with kind 2 shows 3.
    EXPECT_EQ(b->GetStartPointMotionType(), 3);
    Lines w = Writes([&] { Commit(b); });
    // Stops the test here if too few writes came, since the range taken on the following line
    // would otherwise run past the end of the list.
    ASSERT_GE(w.size(), 4u);
    EXPECT_EQ(Lines(w.begin(), w.begin() + 4), (Lines{"set_int 47", "set_int 45", "set_int 2508", "set_int 2512"}));
    // Nothing was changed, so the operation may go on inheriting the kind; should it hold one of
    // its own, it must be the inherited 2.
    EXPECT_FALSE(op->has_local_value(45) && op->ask_int(45) != 2);
    b->destroy();

    // Both kinds are made to inherit again, whatever the first commit left, so that the changes
    // below start from inherited values.
    op->remove_local_value(45);
    op->remove_local_value(2512);
    b = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    // Motion 5 stands for kind 4, which differs from the inherited 2. That change is what turns
    // the plain write of 45 into the inheritable one marked "own", while the switch 47 is still
    // written plainly.
    b->SetStartPointMotionType(As<CB::TurnAvoidanceStartBuilder::start_point_motion_types>(5));
    b->SetStartPointMode(As<CB::TurnAvoidanceStartBuilder::start_point_modes>(2));
    w = Writes([&] { Commit(b); });
    ASSERT_GE(w.size(), 4u);
    EXPECT_EQ(Lines(w.begin(), w.begin() + 4),
              (Lines{"set_int 47", "set_int_inheritable 45 own", "set_int 2508", "set_int_inheritable 2512 own"}));
    EXPECT_TRUE(op->has_local_value(45));
    EXPECT_EQ(op->ask_int(45), 4);
    // The operation now holds 4 and the group must still hold 2: an override stays on the object
    // that was edited and does not reach the parent that other operations may inherit from.
    EXPECT_EQ(g->ask_int(45), 2);
    b->destroy();

    // Held locally: a change is written plainly.
    b = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    b->SetStartPointMotionType(As<CB::TurnAvoidanceStartBuilder::start_point_motion_types>(2));
    w = Writes([&] { Commit(b); });
    ASSERT_GE(w.size(), 2u);
    // The switch comes first, so the kind is the second entry. Motion 2 is stored as kind 1.
    EXPECT_EQ(w[1], "set_int 45");
    EXPECT_EQ(op->ask_int(45), 1);
    b->destroy();

    // The other kinds follow the same rule.
    auto* r = CB::TurnAvoidanceReturnBuilderFactory::Create(op);
    r->SetReturnPointMotionType(As<CB::TurnAvoidanceReturnBuilder::return_point_motion_types>(3));
    r->SetReturnPointMode(As<CB::TurnAvoidanceReturnBuilder::return_point_modes>(3));
    auto* h = CB::TurnAvoidanceGohomeBuilderFactory::Create(op);
    h->SetGohomePointMotionType(As<CB::TurnAvoidanceGohomeBuilder::gohome_point_motion_types>(2));
    auto* d = CB::TurnAvoidanceDepartureBuilderFactory::Create(op);
    d->SetDeparturePathMode(As<CB::TurnAvoidanceDepartureBuilder::departure_path_modes>(2));
    // The three commits are recorded together and the entries are then searched by name, because
    // this part is about how the kinds are written and not about their order.
    w = Writes([&] {
        Commit(r);
        Commit(h);
        Commit(d);
    });
    for (const char* line : {"set_int_inheritable 30 own", "set_int_inheritable 2518 own",
                             "set_int_inheritable 49 own", "set_int_inheritable 2511 own"})
        EXPECT_NE(std::find(w.begin(), w.end(), line), w.end()) << line;
    r->destroy();
    h->destroy();
    d->destroy();
}

// ---- Frames ----------------------------------------------------------------------------------------------------

TEST_F(TurnAvoidance, AnglesAndOffsetsAreShownInTheWorkFrame)
{
    auto* r = CB::TurnAvoidanceReturnBuilderFactory::Create(op);
    // Set in degrees in the work frame; the commit has to turn the angle into the spindle frame
    // and then store it in radians.
    r->SetReturnDeltaAngle(90);
    r->SetReturnDeltaX(3);
    r->SetReturnDeltaY(-4);
    const Lines w = Writes([&] { Commit(r); });
    EXPECT_NE(std::find(w.begin(), w.end(), "set_double 2520"), w.end());
    EXPECT_NEAR(op->ask_double(2520), TURN_map_angle_w_s(&spindle, 90) * kTurnAvoidanceRadian, 1e-12);
    // The stored numbers must really differ from the ones that were set. Otherwise a builder that
    // left the frames out on both writing and reading would still pass the round trip below.
    EXPECT_GT(std::fabs(op->ask_double(2520) - 90 * kTurnAvoidanceRadian), 0.1);
    EXPECT_GT(std::fabs(op->ask_double(2522) - 3), 0.1);
    r->destroy();

    // A new builder has nothing but the stored items, so getting 90, 3 and -4 back shows that
    // reading undoes exactly the turn made by writing.
    r = CB::TurnAvoidanceReturnBuilderFactory::Create(op);
    EXPECT_NEAR(r->GetReturnDeltaAngle(), 90, 1e-9);
    EXPECT_NEAR(r->GetReturnDeltaX(), 3, 1e-9);
    EXPECT_NEAR(r->GetReturnDeltaY(), -4, 1e-9);
    r->destroy();

    auto* s = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    s->SetStartDeltaX(1.5);
    s->SetStartDeltaY(2.5);
    s->SetStartDeltaDistance(7);
    Commit(s);
    s->destroy();
    // Turned by the difference of the two frames: 30 - (-50) degrees.
    const double c = std::cos(80 * kTurnAvoidanceRadian), n = std::sin(80 * kTurnAvoidanceRadian);
    EXPECT_NEAR(op->ask_double(2516), c * 1.5 + n * 2.5, 1e-9);
    EXPECT_NEAR(op->ask_double(2517), -n * 1.5 + c * 2.5, 1e-9);
    // A distance has no direction, so it is stored as set and compared exactly, unlike the
    // offsets.
    EXPECT_EQ(op->ask_double(2515), 7);
    s = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    EXPECT_NEAR(s->GetStartDeltaX(), 1.5, 1e-9);
    EXPECT_NEAR(s->GetStartDeltaY(), 2.5, 1e-9);
    s->destroy();

    // Without turned frames the values pass as they are.
    HOST_set_spindle_matrix(op, Rotation(0));
    SetWork(Rotation(0));
    s = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    s->SetStartDeltaX(1.5);
    s->SetStartDeltaY(2.5);
    s->SetStartDeltaAngle(33);
    Commit(s);
    s->destroy();
    EXPECT_NEAR(op->ask_double(2516), 1.5, 1e-15);
    EXPECT_NEAR(op->ask_double(2517), 2.5, 1e-15);
    EXPECT_NEAR(op->ask_double(2514), 33 * kTurnAvoidanceRadian, 1e-15);
}

// ---- Checks ----------------------------------------------------------------------------------------------------

TEST_F(TurnAvoidance, ClearancePlaneWithoutItsPointIsShownByValue)
{
    // Both planes are stored in mode 1, which needs a point, but neither point item is set. The
    // builder then shows mode 2, the plane by value, which needs no point and so passes
    // validation.
    op->set_int(2610, 1);
    op->set_int(2613, 1);
    auto* c = CB::TurnAvoidanceClearanceBuilderFactory::Create(op);
    EXPECT_EQ(c->GetRadialPlaneMode(), 2);
    EXPECT_EQ(c->GetAxialPlaneMode(), 2);
    EXPECT_EQ(c->validate_nothrow(), 0);
    // The fallback to mode 2 belongs to reading the stored items. A mode set by hand stays at 1,
    // and the missing point is reported by validation instead.
    c->SetRadialPlaneMode(As<CB::TurnAvoidanceClearanceBuilder::radial_plane_modes>(1));
    EXPECT_EQ(c->validate_nothrow(), 3775360);
    c->SetRadialPlanePoint(HOST_create_point(1, 2, 3));
    EXPECT_EQ(c->validate_nothrow(), 0);
    c->SetAxialPlaneMode(As<CB::TurnAvoidanceClearanceBuilder::axial_plane_modes>(1));
    // The radial plane has its point by now, so the code left is that of the axial plane. The
    // commit below must raise the same one, since it validates unless told to skip.
    EXPECT_EQ(c->validate_nothrow(), 3775365);
    EXPECT_EQ(mtest::Raised([&] { c->CommitTo(); }).Number(), 3775365);
    c->destroy();

    // With its point the mode is read as stored.
    op->set_tag(2611, HOST_create_point(0, 0, 1));
    c = CB::TurnAvoidanceClearanceBuilderFactory::Create(op);
    EXPECT_EQ(c->GetRadialPlaneMode(), 1);
    EXPECT_EQ(c->GetAxialPlaneMode(), 2);
    c->destroy();
}

TEST_F(TurnAvoidance, EachBuilderChecksItsOwnValues)
{
    using Start = CB::TurnAvoidanceStartBuilder;
    using Return = CB::TurnAvoidanceReturnBuilder;
    const tag_t vector = HOST_create_direction({0, 0, 0}, {1, 0, 0});
    // Each function makes, checks and destroys its own builder without committing, so the
    // operation is the same for both rows. They differ by the point alone, which is what mode 1
    // asks for.
    const struct {
        const char* what;
        std::function<int(PARAM*)> run;
        int code;
    } rows[] = {
        {"from mode 1 without point",
         [](PARAM* p) {
             auto* b = CB::TurnAvoidanceFromBuilderFactory::Create(p);
             b->SetFromPointMode(As<CB::TurnAvoidanceFromBuilder::from_point_modes>(1));
             const int code = b->validate_nothrow();
             b->destroy();
             return code;
         },
         3775301},
        {"from mode 1 with point",
         [](PARAM* p) {
             auto* b = CB::TurnAvoidanceFromBuilderFactory::Create(p);
             b->SetFromPointMode(As<CB::TurnAvoidanceFromBuilder::from_point_modes>(1));
             b->SetFromPoint(HOST_create_point(1, 1, 1));
             const int code = b->validate_nothrow();
             b->destroy();
             return code;
         },
         0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(r.run(op), r.code) << r.what;

    // Start and return: (motion, mode, distance, vector?) against the code.
    const struct {
        int motion, mode;
        double distance;
        bool withVector;
        int start, ret;
    } cases[] = {
        {1, 0, 0, false, 3775310, 3775342}, {0, 0, 0, false, 0, 0},
        {7, 0, 0, false, 3775310, 0},       {8, 0, 0, false, 3775310, 0},
        {1, 1, -0.002, false, 3775313, 3775345}, {1, 1, -0.0005, false, 0, 0},
        {1, 2, 0, false, 3775314, 3775346}, {1, 2, 0, true, 0, 0},
        {1, 3, -5, false, 0, 0},
    };
    for (const auto& c : cases) {
        // The builders are checked and destroyed without a commit, so no row leaves values on the
        // operation that the next builder would read.
        auto* s = CB::TurnAvoidanceStartBuilderFactory::Create(op);
        s->SetStartPointMotionType(As<Start::start_point_motion_types>(c.motion));
        s->SetStartPointMode(As<Start::start_point_modes>(c.mode));
        s->SetStartDeltaDistance(c.distance);
        if (c.withVector)
            s->SetStartDeltaVector(vector);
        EXPECT_EQ(s->validate_nothrow(), c.start) << "start " << c.motion << " " << c.mode;
        s->destroy();
        auto* r = CB::TurnAvoidanceReturnBuilderFactory::Create(op);
        r->SetReturnPointMotionType(As<Return::return_point_motion_types>(c.motion));
        r->SetReturnPointMode(As<Return::return_point_modes>(c.mode));
        r->SetReturnDeltaDistance(c.distance);
        if (c.withVector)
            r->SetReturnDeltaVector(vector);
        EXPECT_EQ(r->validate_nothrow(), c.ret) << "return " << c.motion << " " << c.mode;
        r->destroy();
    }

    auto* h = CB::TurnAvoidanceGohomeBuilderFactory::Create(op);
    // The go-home motion in mode 0 needs a point; switching to mode 1 lifts that need, so the same
    // builder passes without one.
    h->SetGohomePointMotionType(As<CB::TurnAvoidanceGohomeBuilder::gohome_point_motion_types>(1));
    EXPECT_EQ(h->validate_nothrow(), 3775351);
    h->SetGohomePointMode(As<CB::TurnAvoidanceGohomeBuilder::gohome_point_modes>(1));
    EXPECT_EQ(h->validate_nothrow(), 0);
    h->destroy();

    // A point item that inherits an object of another kind: the point's commit would raise after the mode's writes.
    g->set_tag_value(1206, vector);
    // The operation inherits a direction under its point item, and the point given here is sound
    // in itself: the clash is with the object already held. Validation has to find it in advance.
    auto* other = CB::TurnAvoidanceGohomeBuilderFactory::Create(op);
    other->SetGohomePoint(HOST_create_point(2, 2, 2));
    EXPECT_EQ(other->validate_nothrow(), 580106);
    // The journal starts after validation, so it covers the refused commit alone. No lines means
    // that the commit stopped before its first write and left no half-written go-home items.
    f.start_journal();
    EXPECT_EQ(mtest::ErrorNumber([&] { other->CommitTo(); }), 580106);
    EXPECT_EQ(f.journal_lines(), Lines{});
    other->destroy();
}

// ---- Write orders ----------------------------------------------------------------------------------------------

TEST_F(TurnAvoidance, EachBuilderWritesItsItemsInOrder)
{
    const tag_t point = HOST_create_point(1, 2, 3);
    const tag_t vector = HOST_create_direction({0, 0, 0}, {0, 1, 0});
    // The point and vector items are filled before the builders are made, so the orders below are
    // seen with the objects present.
    for (int item : {1205, 1203, 1204, 1206, 2611, 2614})
        op->set_tag(item, point);
    op->set_tag(2513, vector);
    op->set_tag(2519, vector);

    auto* from = CB::TurnAvoidanceFromBuilderFactory::Create(op);
    EXPECT_EQ(Writes([&] { Commit(from); }), (Lines{"set_int 27", "set_tag_value 1205"}));
    auto* start = CB::TurnAvoidanceStartBuilderFactory::Create(op);
    // The switch comes before its kind and the motion pair before the mode pair; then follow the
    // point, the angle, the distance, the X and Y offsets and, last, the vector. The return
    // builder keeps the same pattern with its own items.
    EXPECT_EQ(Writes([&] { Commit(start); }),
              (Lines{"set_int 47", "set_int 45", "set_int 2508", "set_int 2512", "set_tag_value 1203",
                     "set_double 2514", "set_double 2515", "set_double 2516", "set_double 2517",
                     "set_tag_value 2513"}));
    auto* ret = CB::TurnAvoidanceReturnBuilderFactory::Create(op);
    EXPECT_EQ(Writes([&] { Commit(ret); }),
              (Lines{"set_int 32", "set_int 30", "set_int 2509", "set_int 2518", "set_tag_value 1204",
                     "set_double 2520", "set_double 2521", "set_double 2522", "set_double 2523",
                     "set_tag_value 2519"}));
    auto* gohome = CB::TurnAvoidanceGohomeBuilderFactory::Create(op);
    EXPECT_EQ(Writes([&] { Commit(gohome); }),
              (Lines{"set_int 34", "set_int 49", "set_int 2510", "set_tag_value 1206"}));
    auto* engage = CB::TurnAvoidanceStartOfEngageBuilderFactory::Create(op);
    EXPECT_EQ(Writes([&] { Commit(engage); }), (Lines{"set_int 48"}));
    auto* clearance = CB::TurnAvoidanceClearanceBuilderFactory::Create(op);
    // The radial plane goes out whole before the axial one, each as mode, point and value.
    EXPECT_EQ(Writes([&] { Commit(clearance); }), (Lines{"set_int 2610", "set_tag_value 2611", "set_double 2612",
                                                         "set_int 2613", "set_tag_value 2614", "set_double 2615"}));
    // The paths: the mode items, then the list from its number of points on.
    auto* approach = CB::TurnAvoidanceApproachBuilderFactory::Create(op);
    // Just the beginning is compared, since what follows depends on the points in the list. The
    // approach has one mode item before its list, while the departure has a switch and a kind.
    Lines w = Writes([&] { Commit(approach); });
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(Lines(w.begin(), w.begin() + 2), (Lines{"set_int 2524", "set_int 2527"}));
    auto* departure = CB::TurnAvoidanceDepartureBuilderFactory::Create(op);
    w = Writes([&] { Commit(departure); });
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(Lines(w.begin(), w.begin() + 3), (Lines{"set_int 2525", "set_int 2511", "set_int 2538"}));
    // The builders are of eight different types, so the list names their common base to let one
    // loop destroy them.
    for (CB::CamBaseBuilder* b : std::initializer_list<CB::CamBaseBuilder*>{from, start, ret, gohome, engage,
                                                                            clearance, approach, departure})
        b->destroy();
}

// ---- The geometry group ----------------------------------------------------------------------------------------

struct TurnAvoidanceGroup : TurnAvoidance {
    using Geom = CB::TurnAvoidanceGeomBuilder;
    using Setting = ttest::AvoidanceSetting;
    // The setting on moves that pass their own checks, which the group runs after its cross checks: a start mode
    // that needs nothing more, and the from point.
    static void Apply(Geom* b, Setting s)
    {
        // A negative start mode means that the setting leaves it open. Mode 1 is chosen because
        // mode 0 would need a start point, and the resulting 3775310 would hide the result of the
        // cross checks.
        if (s.startMode < 0)
            s.startMode = 1;
        ttest::ApplyAvoidance(b, s);
        // From mode 1 is refused without its point, so the point is given whatever mode the
        // setting asks for. A test that wants the refusal takes the point away again afterwards.
        b->GetAvoidanceFromBuilder()->SetFromPoint(HOST_create_point(1, 2, 0));
    }
};

TEST_F(TurnAvoidanceGroup, MakesItsEightBuildersInAttributeOrder)
{
    const auto e = mtest::Raised([] { CB::TurnAvoidanceGeomBuilderFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_STREQ(e.what(), "TurnAvoidanceGeomBuilder class received no PARAM object.");

    Geom* b = CB::TurnAvoidanceGeomBuilderFactory::Create(op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.TurnAvoidanceGeomBuilder");
    // Listed in attribute order. Tags are handed out in rising order, so each tag being larger
    // than the one before shows that the builders were also made in this order.
    const std::vector<VORN::OM::TaggedObject*> made = {
        b->GetAvoidanceFromBuilder(),      b->GetAvoidanceStartBuilder(),     b->GetAvoidanceApproachBuilder(),
        b->GetAvoidanceStartOfEngageBuilder(), b->GetAvoidanceDepartureBuilder(), b->GetAvoidanceReturnBuilder(),
        b->GetAvoidanceGohomeBuilder(),    b->GetAvoidanceClearanceBuilder()};
    for (std::size_t k = 0; k < made.size(); ++k) {
        ASSERT_NE(made[k], nullptr) << k;
        if (k > 0) {
            EXPECT_LT(made[k - 1]->GetObjectTag(), made[k]->GetObjectTag()) << k;
        }
    }
    const int live = HOST_live_object_count();
    b->destroy();
    // The group and its eight builders are nine objects at least, so the count has to fall by more
    // than eight; a single builder left behind would fail this.
    EXPECT_LT(HOST_live_object_count(), live - 8);
}

// The rows are those of the non-cutting moves as well (test_ncm_turning.cpp): one check serves both.
TEST_F(TurnAvoidanceGroup, CrossChecksInOrder)
{
    Geom* b = CB::TurnAvoidanceGeomBuilderFactory::Create(op);
    for (const ttest::AvoidanceCrossCheckRow& r : ttest::AvoidanceCrossChecks()) {
        Apply(b, r.s);
        EXPECT_EQ(b->validate_nothrow(), r.code) << r.what;
    }
    // The group's cross checks come before the moves' own: the return builder's own 3775342 comes after (the
    // non-cutting moves run it first).
    Apply(b, {.fromMode = 0, .departureMode = 1, .returnMotion = 1, .gohomeMotion = 1, .gohomeMode = 1});
    EXPECT_EQ(b->validate_nothrow(), 3775341) << "3775341 before 3775350";
    b->destroy();
}

TEST_F(TurnAvoidanceGroup, ReturnAfterDepartureOnlyOnTheExactOperationClasses)
{
    // The setting joins a departure path with a return motion. Return mode 1 needs no point, so
    // the return builder's own check stays quiet and the code depends on the class of the
    // operation.
    const Setting s{.departureMode = 1, .returnMotion = 1, .returnMode = 1};
    // The rows include the derived kind declared above, and each brings its own operation and
    // expected code, so a builder is made for each of them instead of being shared.
    for (const ttest::AvoidanceClassRow& r : ttest::AvoidanceClassRows<TROPR_avoidance>(f, g, op)) {
        Geom* b = CB::TurnAvoidanceGeomBuilderFactory::Create(r.param);
        Apply(b, s);
        EXPECT_EQ(b->validate_nothrow(), r.code) << r.what;
        b->destroy();
    }
}

// A move validates in its commit, after the group's writes, unless the flag is set: the group answers the move's own
// check and refuses it before its first write; with the flag set every move writes as it stands.
TEST_F(TurnAvoidanceGroup, ValidatesTheMovesOwnChecksAndRefusesBeforeItsFirstWrite)
{
    // Each function breaks one thing in a group that was valid a moment before, so the code can
    // come from that change alone.
    const struct {
        const char* what;
        std::function<void(Geom*)> spoil;
        int code;
    } cases[] = {
        {"from mode 1 without its point", [](Geom* b) { b->GetAvoidanceFromBuilder()->SetFromPoint(NULL_TAG); },
         3775301},
        {"go-home motion in mode 0 without its point",
         [](Geom* b) {
             b->GetAvoidanceGohomeBuilder()->SetGohomePointMotionType(
                 static_cast<CB::TurnAvoidanceGohomeBuilder::gohome_point_motion_types>(1));
         },
         3775351},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Geom* b = CB::TurnAvoidanceGeomBuilderFactory::Create(op);
        Apply(b, {});
        // An assertion and not a plain expectation: if the group were refused already, the code
        // after spoiling it would prove nothing.
        ASSERT_EQ(b->validate_nothrow(), 0);
        c.spoil(b);
        // The group has to ask its moves in its own validation. If it left that to their commits,
        // the moves written earlier would already have changed the operation when a later one
        // refused.
        EXPECT_EQ(b->validate_nothrow(), c.code);
        const Lines lines =
            Fixture::journal_of([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), c.code); });
        EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);

        // With the flag set, the same spoiled group must go through: no refusal is reported, and
        // the items of both the from and the go-home builder are written although a point is
        // missing.
        b->SetSkipValidationOnCommit(true);
        EXPECT_EQ(b->CommitRefusal(), 0);
        const Lines w = Writes([&] { EXPECT_EQ(mtest::ErrorNumber([&] { b->commit(); }), 0); });
        EXPECT_NE(std::find(w.begin(), w.end(), "set_int 27"), w.end());
        EXPECT_NE(std::find(w.begin(), w.end(), "set_int 34"), w.end());
        b->destroy();
    }

    // With the point all eight write, from first, clearance last.
    Geom* b = CB::TurnAvoidanceGeomBuilderFactory::Create(op);
    Apply(b, {.fromMode = 1, .startMotion = 0});
    b->GetAvoidanceFromBuilder()->SetFromPoint(HOST_create_point(4, 5, 6));
    const Lines all = Writes([&] { EXPECT_EQ(b->commit(), op->GetObjectTag()); });
    // Gives the position of the first matching entry, or the size of the list when there is none.
    // That is why the check on item 2610 compares with the size: a smaller number means that the
    // clearance was written at all.
    const auto at = [&](const char* line) { return std::find(all.begin(), all.end(), line) - all.begin(); };
    // One item stands for each builder: 27 from, 47 start, 2524 approach, 48 start of engage, 2525
    // departure, 32 return, 34 go-home and 2610 clearance. The builders are committed in this same
    // order.
    EXPECT_LT(at("set_int 27"), at("set_int 47"));
    EXPECT_LT(at("set_int 47"), at("set_int 2524"));
    EXPECT_LT(at("set_int 2524"), at("set_int 48"));
    EXPECT_LT(at("set_int 48"), at("set_int 2525"));
    EXPECT_LT(at("set_int 2525"), at("set_int 32"));
    EXPECT_LT(at("set_int 32"), at("set_int 34"));
    EXPECT_LT(at("set_int 34"), at("set_int 2615") - 5);
    EXPECT_LT(at("set_int 2610"), static_cast<long>(all.size()));
    EXPECT_EQ(op->ask_int(27), 1);
    b->destroy();
}

// ---- Registration, missing PARAM, undo -------------------------------------------------------------------------

TEST_F(TurnAvoidance, RegistrationsAndMissingParam)
{
    // The class id is held by pointer, so it is read when its row is checked. The parent separates
    // the eight move builders from the group, and the attribute count has to follow when an
    // attribute is added to or taken from a class.
    const struct {
        const char* name;
        int* id;
        const char* parent;
        int attributes;
        std::function<void()> create;
    } rows[] = {
        {"TurnAvoidanceFromBuilder", &CB::TurnAvoidanceFromBuilderClassId, "CamCiBaseBuilder", 2,
         [] { CB::TurnAvoidanceFromBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceStartBuilder", &CB::TurnAvoidanceStartBuilderClassId, "CamCiBaseBuilder", 10,
         [] { CB::TurnAvoidanceStartBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceReturnBuilder", &CB::TurnAvoidanceReturnBuilderClassId, "CamCiBaseBuilder", 10,
         [] { CB::TurnAvoidanceReturnBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceGohomeBuilder", &CB::TurnAvoidanceGohomeBuilderClassId, "CamCiBaseBuilder", 4,
         [] { CB::TurnAvoidanceGohomeBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceStartOfEngageBuilder", &CB::TurnAvoidanceStartOfEngageBuilderClassId, "CamCiBaseBuilder", 1,
         [] { CB::TurnAvoidanceStartOfEngageBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceApproachBuilder", &CB::TurnAvoidanceApproachBuilderClassId, "CamCiBaseBuilder", 2,
         [] { CB::TurnAvoidanceApproachBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceDepartureBuilder", &CB::TurnAvoidanceDepartureBuilderClassId, "CamCiBaseBuilder", 3,
         [] { CB::TurnAvoidanceDepartureBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceClearanceBuilder", &CB::TurnAvoidanceClearanceBuilderClassId, "CamCiBaseBuilder", 6,
         [] { CB::TurnAvoidanceClearanceBuilderFactory::Create(nullptr); }},
        {"TurnAvoidanceGeomBuilder", &CB::TurnAvoidanceGeomBuilderClassId, "FeatureGeomBuilder", 8,
         [] { CB::TurnAvoidanceGeomBuilderFactory::Create(nullptr); }},
    };
    // Taken before the loop and compared after it, so none of the nine refused creates may leave
    // an object behind.
    const int live = HOST_live_object_count();
    for (const auto& r : rows) {
        HOST_ClassInfo info;
        // The fields compared below have meaning only if the class was found, so a failed lookup
        // ends the test here.
        ASSERT_TRUE(HOST_class_info(*r.id, &info)) << r.name;
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + r.name);
        EXPECT_EQ(info.parent, std::string("VORN::CamBuilder::") + r.parent) << r.name;
        EXPECT_EQ(info.attributeCount, r.attributes) << r.name;
        EXPECT_TRUE(info.hasCreate) << r.name;
        const auto e = mtest::Raised(r.create);
        EXPECT_EQ(e.Number(), 3775002) << r.name;
        EXPECT_EQ(std::string(e.what()), std::string(r.name) + " class received no PARAM object.");
    }
    EXPECT_EQ(HOST_live_object_count(), live);

    // The builders are made while the table is filled and stand over the same operation at the
    // same time; the loop destroys each after asking for its journal name.
    const struct {
        CB::CamBaseBuilder* b;
        const char* journal;
    } names[] = {
        {CB::TurnAvoidanceFromBuilderFactory::Create(op), "CAM.TurnAvoidanceFromBuilder"},
        {CB::TurnAvoidanceStartBuilderFactory::Create(op), "CAM.TurnAvoidanceStartBuilder"},
        {CB::TurnAvoidanceReturnBuilderFactory::Create(op), "CAM.TurnAvoidanceReturnBuilder"},
        {CB::TurnAvoidanceGohomeBuilderFactory::Create(op), "CAM.TurnAvoidanceGohomeBuilder"},
        {CB::TurnAvoidanceStartOfEngageBuilderFactory::Create(op), "CAM.TurnAvoidanceStartOfEngageBuilder"},
        {CB::TurnAvoidanceApproachBuilderFactory::Create(op), "CAM.TurnAvoidanceApproachBuilder"},
        {CB::TurnAvoidanceDepartureBuilderFactory::Create(op), "CAM.TurnAvoidanceDepartureBuilder"},
        {CB::TurnAvoidanceClearanceBuilderFactory::Create(op), "CAM.TurnAvoidanceClearanceBuilder"},
    };
    for (const auto& n : names) {
        EXPECT_EQ(mtest::JournalName(n.b), n.journal);
        n.b->destroy();
    }
}

TEST_F(TurnAvoidanceGroup, EverySetterIsUndoneToAMark)
{
    Geom* b = CB::TurnAvoidanceGeomBuilderFactory::Create(op);
    auto* from = b->GetAvoidanceFromBuilder();
    auto* start = b->GetAvoidanceStartBuilder();
    auto* ret = b->GetAvoidanceReturnBuilder();
    auto* gohome = b->GetAvoidanceGohomeBuilder();
    auto* engage = b->GetAvoidanceStartOfEngageBuilder();
    auto* approach = b->GetAvoidanceApproachBuilder();
    auto* departure = b->GetAvoidanceDepartureBuilder();
    auto* clearance = b->GetAvoidanceClearanceBuilder();
    // Modes, tags and lengths are turned into doubles so that one comparison covers the eight
    // builders. It reads them through their getters at each call; a new attribute has to be added
    // here, or its undo goes untested.
    auto snapshot = [&] {
        return std::vector<double>{
            double(from->GetFromPointMode()), double(from->GetFromPoint()),
            double(start->GetStartPointMotionType()), double(start->GetStartPointMode()),
            double(start->GetStartPoint()), double(start->GetStartDeltaVector()), start->GetStartDeltaAngle(),
            start->GetStartDeltaDistance(), start->GetStartDeltaX(), start->GetStartDeltaY(),
            double(ret->GetReturnPointMotionType()), double(ret->GetReturnPointMode()), double(ret->GetReturnPoint()),
            double(ret->GetReturnDeltaVector()), ret->GetReturnDeltaAngle(), ret->GetReturnDeltaDistance(),
            ret->GetReturnDeltaX(), ret->GetReturnDeltaY(), double(gohome->GetGohomePointMotionType()),
            double(gohome->GetGohomePointMode()), double(gohome->GetGohomePoint()),
            double(engage->GetStartOfEngageMotionType()), double(approach->GetApproachPathMode()),
            double(departure->GetDeparturePathMode()), double(clearance->GetRadialPlaneMode()),
            double(clearance->GetAxialPlaneMode()), double(clearance->GetRadialPlanePoint()),
            double(clearance->GetAxialPlanePoint()), clearance->GetRadialPlaneValue(),
            clearance->GetAxialPlaneValue()};
    };
    const std::vector<double> before = snapshot();
    // The group already exists at the mark, so undoing returns its builders to their first values
    // and leaves the pointers taken above usable. Nothing is committed in this test: it is the
    // builders' own state that is undone.
    const auto mark = f.mark();
    const tag_t point = HOST_create_point(1, 2, 3);
    const tag_t vector = HOST_create_direction({0, 0, 0}, {0, 0, 1});
    // Sets the motions and modes in one go; the setters below fill in the rest. They must come
    // after it, because it also sets a from point and, with no start mode given, puts that mode at
    // 1.
    Apply(b, {.fromMode = 2, .startMotion = 3, .approachMode = 2, .departureMode = 4, .returnMotion = 5,
              .returnMode = 2, .gohomeMotion = 4, .gohomeMode = 1});
    from->SetFromPoint(point);
    start->SetStartPointMode(As<CB::TurnAvoidanceStartBuilder::start_point_modes>(3));
    start->SetStartPoint(point);
    start->SetStartDeltaVector(vector);
    start->SetStartDeltaAngle(12);
    start->SetStartDeltaDistance(3);
    start->SetStartDeltaX(4);
    start->SetStartDeltaY(5);
    ret->SetReturnPoint(point);
    ret->SetReturnDeltaVector(vector);
    ret->SetReturnDeltaAngle(13);
    ret->SetReturnDeltaDistance(6);
    ret->SetReturnDeltaX(7);
    ret->SetReturnDeltaY(8);
    gohome->SetGohomePoint(point);
    engage->SetStartOfEngageMotionType(As<CB::TurnAvoidanceStartOfEngageBuilder::start_of_engage_motion_types>(4));
    clearance->SetRadialPlaneMode(As<CB::TurnAvoidanceClearanceBuilder::radial_plane_modes>(1));
    clearance->SetAxialPlaneMode(As<CB::TurnAvoidanceClearanceBuilder::axial_plane_modes>(1));
    clearance->SetRadialPlanePoint(point);
    clearance->SetAxialPlanePoint(point);
    clearance->SetRadialPlaneValue(9);
    clearance->SetAxialPlaneValue(10);
    // Makes sure that the setters had an effect. Without this the comparison after the undo would
    // pass even if they changed nothing.
    EXPECT_NE(snapshot(), before);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), before);
    b->destroy();
}

} // namespace
