// Engage and retract moves of turning and of thread turning: the item block of each context, read and written
// back in order, the frame mappings, the type rules, validation and undo.
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "corvane/turn_tool.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"
#include "lurrin/point.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "turning/CamBuilder_TurnEngageRetractBuilder.hpp"
#include "turning/CamBuilder_TurnThreadEngageRetractBuilder.hpp"
#include "wendal/eq.hpp"
#include "wendal/mtx3.hpp"
#include "wendal/wcs.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Block = CB::TurnEngageRetractBlock;
using Lines = std::vector<std::string>;
using mtest::Fixture;

// Tolerances given to the host by the fixture. The number tolerance also decides a case below: a
// work-frame angle of -5e-7 degrees lies within 1e-6 and must be kept as it is, not raised by 360.
constexpr double kLengthTol = 0.001;
constexpr double kNumberTol = 1e-6;

// Fixture with an operation and a teach-mode setting, both named R, so the journal filters below
// serve either one. The spindle and work frames are turned away from each other, which makes a
// mapping that is left out or done in the wrong frame change the numbers.
struct TurnEngageRetract : ::testing::Test {
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* tool = f.tool("T");
    TROPR* op = f.make_operation<TROPR>("R", g, {.tool = tool});
    TTMOPR_setting* setting = f.make<TTMOPR_setting>("R");
    // The same matrix goes to the operation, to the setting and to the objects made locally in the
    // block test, so expected values can be worked out from this one member.
    const MTX3_s spindle = Turned(75);

    // Puts the tolerances, spindle matrices and work coordinate system in place before any test
    // makes a builder. The nonzero origin matters too: offsets and directions must not be shifted
    // by it.
    TurnEngageRetract()
    {
        HOST_set_length_tolerance(kLengthTol);
        HOST_set_number_tolerance(kNumberTol);
        HOST_set_spindle_matrix(op, spindle);
        HOST_set_spindle_matrix(setting, spindle);
        const MTX3_s w = Turned(-40);
        // Flattened row by row, the layout in which the thread fixture later reads the matrix
        // back.
        const double work[9] = {w.xx, w.xy, w.xz, w.yx, w.yy, w.yz, w.zx, w.zy, w.zz};
        const double origin[3] = {1, 2, 3};
        HOST_set_wcs(origin, work);
    }
    static MTX3_s Turned(double degrees)
    {
        // An oblique axis leaves none of the coordinate axes fixed, so every component takes part
        // in a mapping.
        const double axis[3] = {1, 2, 3};
        return HOST_rotation(axis, degrees);
    }
    // Picks the object whose items the block describes. One branch is cast because the two
    // pointers have different types and the conditional needs a common one.
    PARAM* ParamOf(const Block& b) { return b.teachmode ? static_cast<PARAM*>(setting) : op; }
    static CB::TurnEngageRetractBuilder* Make(PARAM* p, const Block& b, int strategy = 0)
    {
        return CB::TurnEngageRetractBuilderFactory::Create(p, strategy, b.context, b.isEngage);
    }
    // The writes to R, with the accessor each used.
    static Lines Writes(const std::function<void()>& call)
    {
        Lines out;
        // Keeps lines whose first argument is R and cuts them at the comma after the item number,
        // dropping the written value: "set_int(R, 2590, 3)" becomes "set_int(R, 2590)". The tests
        // can then compare accessor, item and order without depending on how numbers are printed.
        for (const std::string& line : Fixture::journal_of(call, Fixture::ShowAccessors{}))
            if (line.find("(R, ") != std::string::npos)
                out.push_back(line.substr(0, line.find(',', line.find("(R, ") + 4)) + ")");
        return out;
    }
    // The accessors called on R while the read trace is on, status queries left out.
    static Lines Reads(const std::function<void()>& call)
    {
        // Reads are recorded just while the trace is on, so it is switched on around this one call
        // and off again before the filtering.
        HOST_read_trace_enable(true);
        Lines lines = Fixture::journal_of(call, Fixture::ShowAccessors{});
        HOST_read_trace_enable(false);
        Lines mine;
        // The rfind at position 0 is a prefix test. Status queries must go, because a builder may
        // ask whether an item applies without reading it, and the tests want to tell those two
        // apart.
        for (const std::string& line : lines)
            if (line.find("(R") != std::string::npos && line.rfind("ask_status", 0) != 0)
                mine.push_back(line);
        return mine;
    }
    static bool Names(const Lines& lines, int item)
    {
        // The item number is matched with its delimiters, either as the last argument or followed
        // by another one. A bare search would find 350 inside 3500.
        const std::string a = ", " + std::to_string(item) + ")";
        const std::string b = ", " + std::to_string(item) + ",";
        for (const std::string& l : lines)
            if (l.find(a) != std::string::npos || l.find(b) != std::string::npos)
                return true;
        return false;
    }
    // Every item of the block, with a value of its type; the angle item of the level blank is a length.
    static std::vector<int> ItemsOf(const Block& b)
    {
        // An item number of zero means that the block has no such item, which is why the point and
        // the further items are tested before being added. The five listed here are taken as
        // present in every block.
        std::vector<int> items = {b.type, b.offset, b.automaticOption, b.angle, b.length};
        if (b.point)
            items.push_back(b.point);
        for (const Block::FurtherItem& fi : b.further)
            if (fi.item)
                items.push_back(fi.item);
        if (b.lengthRule == Block::Length::TwoRadii)
            items.push_back(3513);
        return items;
    }
};

// ---- the block tables

TEST_F(TurnEngageRetract, EveryBlockCommitsWhatItReadAndSkipsItemsThatDoNotApply)
{
    // Round trip over the whole table: values are stored, read by a builder and committed
    // unchanged, and must come back the same. The journal shows in addition which items were
    // touched.
    for (const Block& b : CB::TurnEngageRetractBlocks()) {
        // One type for each path: 2 has its offset mapped between frames, 3 has its angle mapped,
        // and 6 makes the level blank use its radius item in place of the angle.
        for (int type : {2, 3, 6}) {
            SCOPED_TRACE(std::string(b.isEngage ? "engage " : "retract ") + std::to_string(b.context) +
                         (b.teachmode ? " teach" : "") + " type " + std::to_string(type));
            // A fresh fixture per round keeps values and status marks of one block from leaking
            // into the next, since several blocks share items.
            Fixture local;
            PARAM* p = b.teachmode ? static_cast<PARAM*>(local.make<TTMOPR_setting>("R"))
                                   : local.make_operation<TROPR>("R", local.group("G"));
            // The local object is not one of those prepared by the constructor, so it needs the
            // spindle matrix as well.
            HOST_set_spindle_matrix(p, spindle);
            const double offset[2] = {1.25, -0.5};
            p->set_int(b.type, type);
            p->set_length_array(b.offset, 2, offset);
            p->set_int(b.automaticOption, 1);
            p->set_real(b.angle, 33.5);
            p->set_real(b.length, 4.5);
            if (b.lengthRule == Block::Length::TwoRadii)
                p->set_real(3513, 7.25);
            // The object's own tag stands in for a point. The round trip needs a live tag that is
            // not null, and nothing here looks at what kind of object it names.
            const tag_t point = p->ask_object_tag();
            if (b.point)
                p->set_tag(b.point, point);
            for (const Block::FurtherItem& fi : b.further) {
                // Of the further items, the two distances are real values and the others integers,
                // so each has to be stored with the matching accessor. The checks after the commit
                // split them in the same way.
                if (fi.what == Block::Further::ExtendDistance || fi.what == Block::Further::SafeDistance)
                    p->set_real(fi.item, 2.5);
                else if (fi.item)
                    p->set_int(fi.item, 1);
            }
            // The automatic option does not apply: neither read nor written.
            Fixture::not_applicable(p, {b.automaticOption});
            // Stored after the item was marked as not applying, and different from the 1 above.
            // Finding 9 after the commit proves that the builder left the item alone.
            p->set_int(b.automaticOption, 9);

            CB::TurnEngageRetractBuilder* builder = nullptr;
            const Lines reads = Reads([&] { builder = Make(p, b); });
            EXPECT_FALSE(Names(reads, b.automaticOption));
            EXPECT_TRUE(Names(reads, b.type));
            EXPECT_EQ(builder->GetIsTeachmodeSubop(), b.teachmode);
            const Lines writes = Writes([&] { builder->CommitTo(); });
            EXPECT_FALSE(Names(writes, b.automaticOption));
            // The type must be the first item written in every block.
            EXPECT_EQ(writes.front(), "set_int(R, " + std::to_string(b.type) + ")");

            double back[2];
            p->ask_length_array(b.offset, 2, back);
            // Offset and angle may be mapped to the work frame on reading and back on writing, so
            // a rounding error is allowed. The length takes no part in a mapping and is compared
            // as an exact double.
            EXPECT_NEAR(back[0], 1.25, 1e-9);
            EXPECT_NEAR(back[1], -0.5, 1e-9);
            EXPECT_EQ(p->ask_int(b.type), type);
            EXPECT_EQ(p->ask_int(b.automaticOption), 9);
            EXPECT_NEAR(p->ask_real(b.angle), 33.5, 1e-9);
            EXPECT_DOUBLE_EQ(p->ask_real(b.length), 4.5);
            if (b.lengthRule == Block::Length::TwoRadii) {
                EXPECT_NEAR(p->ask_real(3513), 7.25, 1e-9);
            }
            if (b.point) {
                EXPECT_EQ(p->ask_tag(b.point), point);
            }
            for (const Block::FurtherItem& fi : b.further) {
                if (fi.what == Block::Further::ExtendDistance || fi.what == Block::Further::SafeDistance) {
                    EXPECT_DOUBLE_EQ(p->ask_real(fi.item), 2.5);
                } else if (fi.item) {
                    EXPECT_EQ(p->ask_int(fi.item), 1);
                }
            }
            // Every item applying is written; the level blank writes 3513 in place of 3511 for type 6.
            for (int item : ItemsOf(b)) {
                // Applies to blocks with two radii, where either 3513 or the angle item is left
                // out. For type 6, 3513 gives true != true, so it is written, and the angle item
                // gives false != true, so it is skipped. For type 2 the results are reversed. The
                // last condition confines this to those two items; without it type 6 would excuse
                // all the others.
                const bool levelBlankSkip =
                    b.lengthRule == Block::Length::TwoRadii && (item == 3513) != (type == 6) && (item == 3513 || item == b.angle);
                // The automatic option was already shown to be absent from the writes, so it is
                // left out of this rule.
                if (item != b.automaticOption) {
                    EXPECT_EQ(Names(writes, item), !levelBlankSkip) << item;
                }
            }
            builder->destroy();
        }
    }
}

TEST_F(TurnEngageRetract, TypeFiveWithoutPointFailsValidationByBlock)
{
    // Type 5 needs a point. Blocks without a point item go through the same check and are held to
    // the same codes, though nothing can be set to satisfy them.
    for (const Block& b : CB::TurnEngageRetractBlocks()) {
        PARAM* p = ParamOf(b);
        p->set_int(b.type, 5);
        if (b.point)
            p->set_tag(b.point, NULL_TAG);
        CB::TurnEngageRetractBuilder* builder = Make(p, b);
        // Engage codes are 3778105 plus the context, so context 4 gives 3778109. Retract codes are
        // 3778111 plus the context, but just up to context 2, which gives 3778113; a later retract
        // context is accepted without a point and keeps the zero.
        int expected = 0;
        if (b.isEngage)
            expected = 3778105 + b.context;
        else if (b.context <= 2)
            expected = 3778111 + b.context;
        EXPECT_EQ(builder->validate_nothrow(), expected) << b.isEngage << " " << b.context;
        // The commit validates first and must fail with the same number. Where no refusal is
        // expected, zero stands for a commit that raised nothing.
        EXPECT_EQ(mtest::ErrorNumber([&] { builder->CommitTo(); }), expected);
        if (b.point) {
            // The tool's tag is enough here: the check asks for a live object and does not insist
            // on a point.
            builder->SetPoint(tool->ask_object_tag());
            EXPECT_EQ(builder->validate_nothrow(), 0);
        }
        builder->destroy();
        // Blocks share the operation or the setting, so the type is put back before the next one
        // is tried.
        p->set_int(b.type, 0);
    }
}

// A point deleted since it was set is no point: type 5 refuses as without one, and a commit skipping validation
// writes none in its place.
TEST_F(TurnEngageRetract, APointDeletedSinceItWasSetIsNone)
{
    for (const Block& b : CB::TurnEngageRetractBlocks()) {
        if (!b.point)
            continue;
        SCOPED_TRACE(std::to_string(b.isEngage) + " " + std::to_string(b.context) + (b.teachmode ? " teach" : ""));
        PARAM* p = ParamOf(b);
        p->set_int(b.type, 5);
        CB::TurnEngageRetractBuilder* builder = Make(p, b);
        const tag_t point = HOST_create_point(1, 2, 3);
        builder->SetPoint(point);
        // Proves that the builder was valid while the point lived, so the refusal after the
        // deletion can come from nothing else.
        ASSERT_EQ(builder->validate_nothrow(), 0);
        OM_delete_object(TAG_ask_pointer_of_tag(point));
        // Same codes as in the test above: a dead tag must count exactly like a null one,
        // including the acceptance by retract contexts above 2.
        const int refusal = b.isEngage ? 3778105 + b.context : b.context <= 2 ? 3778111 + b.context : 0;
        EXPECT_EQ(builder->validate_nothrow(), refusal);
        // Validation would refuse the commit for most of these blocks before anything was written,
        // and it is the written value that matters next.
        builder->SetSkipValidationOnCommit(true);
        // A live point is placed in the item first. Without it, a null tag found afterwards could
        // just mean that the commit had written nothing.
        p->set_tag(b.point, HOST_create_point(4, 5, 6));
        EXPECT_EQ(mtest::ErrorNumber([&] { builder->CommitTo(); }), 0);
        EXPECT_EQ(p->ask_tag(b.point), NULL_TAG);
        builder->destroy();
        p->set_int(b.type, 0);
    }
}

// ---- types and frames

TEST_F(TurnEngageRetract, TypeDecidesWhatIsMappedBetweenFrames)
{
    const double offset[2] = {3, 4};
    // One offset and one angle serve all the rows; only the stored type changes, so a difference
    // between rows comes from the type alone.
    op->set_length_array(3500, 2, offset);
    op->set_real(3501, 20);
    const struct {
        int stored, type;
        bool angleMapped, offsetMapped;
    } rows[] = {{-4, 0, false, false}, {3, 3, true, false}, {2, 2, false, true}, {4, 4, false, false}};
    // A stored -4 is not a usable type and reads as 0. Type 3 maps the angle and type 2 the
    // offset, while 0 and 4 leave both as stored.
    for (const auto& r : rows) {
        op->set_int(2590, r.stored);
        CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Engage(op, 0, 0);
        EXPECT_EQ(b->GetEngageRetractType(), r.type);
        EXPECT_NEAR(b->GetAngle(), r.angleMapped ? TURN_map_angle_s_w(&spindle, 20) : 20, 1e-9) << r.stored;
        double x = 3, y = 4;
        // The mapping works in place on both components together, so x and y start from the stored
        // 3 and 4 and must be passed as a pair.
        if (r.offsetMapped)
            TURN_map_toolOffset_s_w(&spindle, &x, &y);
        EXPECT_NEAR(b->GetDeltaXc(), x, 1e-9) << r.stored;
        EXPECT_NEAR(b->GetDeltaYc(), y, 1e-9) << r.stored;
        b->destroy();
    }
}

TEST_F(TurnEngageRetract, LevelBlankTypeSixCarriesTheFirstRadiusThroughTheAnglePath)
{
    // Three different values in neighbouring items, so each getter shows which item it was filled
    // from.
    op->set_real(3511, 15);
    op->set_real(3512, 6);
    op->set_real(3513, 9);
    op->set_int(2591, 6);
    CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Engage(op, 1, 1);
    // The builder made above is replaced inside the traced call. The trace then covers a complete
    // construction, and b still points to a live builder afterwards.
    const Lines reads = Reads([&] { b->destroy(), b = CB::TurnEngageRetractBuilderFactory::Engage(op, 1, 1); });
    EXPECT_TRUE(Names(reads, 3513));
    EXPECT_FALSE(Names(reads, 3511));
    EXPECT_DOUBLE_EQ(b->GetFirstRadius(), 9);
    EXPECT_EQ(b->GetAngle(), 0);
    // For type 6 the item 3512 feeds both the second radius and the distance, hence 6 twice. The
    // angle stays 0, since 3511 is not read.
    EXPECT_DOUBLE_EQ(b->GetSecondRadius(), 6);
    EXPECT_DOUBLE_EQ(b->GetDistance(), 6);
    // Four different values show which attribute wins on writing: 3513 takes the first radius 11
    // and 3512 the second radius 7, not the distance 8. The angle of 50 goes nowhere, so 3511
    // keeps its 15.
    b->SetFirstRadius(11), b->SetSecondRadius(7), b->SetDistance(8), b->SetAngle(50);
    const Lines writes = Writes([&] { b->CommitTo(); });
    EXPECT_TRUE(std::find(writes.begin(), writes.end(), "set_real_value(R, 3513)") != writes.end());
    EXPECT_FALSE(Names(writes, 3511));
    EXPECT_DOUBLE_EQ(op->ask_real(3513), 11);
    EXPECT_DOUBLE_EQ(op->ask_real(3512), 7);
    EXPECT_DOUBLE_EQ(op->ask_real(3511), 15);
    b->destroy();

    // With type 1 the roles change: 3511 is the angle again, 3513 is not written, and 3512 takes
    // the distance 8 although the second radius was set last.
    op->set_int(2591, 1);
    b = CB::TurnEngageRetractBuilderFactory::Engage(op, 1, 1);
    EXPECT_DOUBLE_EQ(b->GetAngle(), 15);
    EXPECT_EQ(b->GetFirstRadius(), 0);
    b->SetAngle(16), b->SetDistance(8), b->SetSecondRadius(1);
    const Lines other = Writes([&] { b->CommitTo(); });
    EXPECT_TRUE(std::find(other.begin(), other.end(), "set_double(R, 3511)") != other.end());
    EXPECT_FALSE(Names(other, 3513));
    EXPECT_DOUBLE_EQ(op->ask_real(3511), 16);
    EXPECT_DOUBLE_EQ(op->ask_real(3512), 8);
    b->destroy();
}

TEST_F(TurnEngageRetract, LengthItemIsWrittenFromTheAttributeTheTypeNames)
{
    // The same type number selects differently by context. Type 0 writes the radius in context 0
    // but the distance in contexts 2 and 3, and context 2 uses the radius for type 7.
    const struct {
        bool engage;
        int context, typeItem, type, lengthItem;
        double expected;   // radius 1, distance 2
    } rows[] = {{true, 0, 2590, 0, 3502, 1}, {true, 0, 2590, 1, 3502, 2}, {false, 0, 2596, 0, 3602, 1},
                {true, 2, 2592, 7, 3522, 1}, {true, 2, 2592, 0, 3522, 2}, {false, 2, 2598, 7, 3622, 1},
                {true, 3, 2593, 0, 3532, 2}};
    for (const auto& r : rows) {
        op->set_int(r.typeItem, r.type);
        CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Create(op, 0, r.context, r.engage);
        // Both attributes are set each time, to different values, so the stored number names the
        // attribute it came from.
        b->SetRadius(1), b->SetDistance(2);
        b->CommitTo();
        EXPECT_DOUBLE_EQ(op->ask_real(r.lengthItem), r.expected) << r.lengthItem << " type " << r.type;
        b->destroy();
    }
}

TEST_F(TurnEngageRetract, AutomaticOptionDependsOnPlungeRetract)
{
    // A retract in context 4 or 5 under a plunge strategy (4 to 7) shows the stored option raised
    // by 2: 0 becomes 2 and 5 becomes 7, while the unknown 9 falls back to 1. In the other rows
    // there is no shift: a stored 0 stays 0 and a stored 2 is shown as 1.
    const struct {
        bool engage;
        int context, strategy, stored, shown;
    } rows[] = {{false, 4, 5, 0, 2}, {false, 4, 5, 2, 4}, {false, 5, 4, 5, 7}, {false, 4, 5, 9, 1},
                {false, 4, 1, 2, 1}, {true, 4, 5, 2, 1},  {false, 0, 5, 2, 1}, {false, 4, 1, 0, 0}};
    for (const auto& r : rows) {
        op->set_int(r.engage ? 3684 : (r.context == 4 ? 3689 : 3690), r.stored);
        CB::TurnEngageRetractBuilder* b =
            CB::TurnEngageRetractBuilderFactory::Create(op, r.strategy, r.context, r.engage);
        // Context 0 keeps its option in 3686, which the line above did not set. The builder reads
        // its items when it is made, so it has to be made again once the right item holds the
        // value.
        if (r.context == 0)
            b->destroy(), op->set_int(3686, r.stored), b = CB::TurnEngageRetractBuilderFactory::Retract(op, r.strategy, 0);
        EXPECT_EQ(b->GetAutomaticOption(), r.shown) << r.context << " " << r.strategy << " " << r.stored;
        b->destroy();
    }
    CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Retract(op, 5, 4);
    // The way back under a plunge strategy takes 2 off: 6 is stored as 4 and 7 as 5. Values
    // outside 2 to 7, such as 8 and -1, are stored as 1.
    const struct {
        int set, stored;
    } sets[] = {{2, 0}, {6, 4}, {7, 5}, {3, 1}, {8, 1}, {-1, 1}};
    for (const auto& s : sets) {
        b->SetAutomaticOption(CB::JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options(s.set));
        b->CommitTo();
        EXPECT_EQ(op->ask_int(3689), s.stored) << s.set;
    }
    b->destroy();
}

TEST_F(TurnEngageRetract, CutStrategySetsTheLevelAndPlungeFlags)
{
    CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Engage(op, 0, 0);
    // Runs from one below the first strategy to one past the last level value. One builder is used
    // throughout, so each call must also clear what the previous one set, as in the step from 7 to
    // 8. Strategies 2 and 3, like both ends of the range, set neither flag.
    for (int s = -1; s <= 10; ++s) {
        b->CutStrategyUpdate(s);
        EXPECT_EQ(b->GetIsLevelCutting(), s == 0 || s == 1 || s == 8 || s == 9) << s;
        EXPECT_EQ(b->GetIsPlungeCutting(), s >= 4 && s <= 7) << s;
    }
    b->destroy();
}

TEST_F(TurnEngageRetract, TeachModeSettingUsesItsOwnItemsForContextZero)
{
    // In context 0 the setting has its own items for type, angle, length and point. The offset and
    // automatic option stay at the numbers used by the operation's context 0, such as 3500 and
    // 3686. Engage and retract share 1406, 1339, 3263 and 3264. The lists are compared whole, so
    // the order of writing is checked too.
    const struct {
        bool engage;
        Lines writes;
    } rows[] = {
        {true,
         {"set_int(R, 1809)", "set_length_array(R, 3500)", "set_int(R, 3680)", "set_double(R, 1406)",
          "set_real_value(R, 1339)", "set_tag(R, 1207)", "set_int(R, 3263)", "set_real_value(R, 3264)"}},
        {false,
         {"set_int(R, 1816)", "set_length_array(R, 3600)", "set_int(R, 3686)", "set_double(R, 1406)",
          "set_real_value(R, 1339)", "set_tag(R, 1210)", "set_int(R, 3263)", "set_real_value(R, 3264)"}},
    };
    for (const auto& r : rows) {
        setting->set_int(r.engage ? 1809 : 1816, 1);
        setting->set_real(1406, 12);
        CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Create(setting, 0, 0, r.engage);
        EXPECT_TRUE(b->GetIsTeachmodeSubop());
        EXPECT_EQ(b->GetEngageRetractType(), 1);
        // Type 1 does not map the angle, so the stored 12 is expected unchanged in spite of the
        // turned spindle.
        EXPECT_DOUBLE_EQ(b->GetAngle(), 12);
        EXPECT_EQ(Writes([&] { b->CommitTo(); }), r.writes);
        b->destroy();
    }
    // Another context of a teach-mode item keeps the operation's items.
    CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Engage(setting, 0, 4);
    // The operation's engage types are stored at 2590 plus the context, so context 4 gives 2594.
    EXPECT_EQ(Writes([&] { b->CommitTo(); }).front(), "set_int(R, 2594)");
    b->destroy();
}

// ---- the shared safe distance

TEST_F(TurnEngageRetract, SharedSafeDistanceIsLeftWhenTheOwnerSaysSo)
{
    op->set_real(2636, 3);
    // Engage contexts 1, 4 and 5 all keep their safe distance in item 2636. Several builders can
    // therefore hold it at once, and an owner needs a way to stop one of them from overwriting it.
    for (int context : {1, 4, 5}) {
        CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Engage(op, 0, context);
        EXPECT_TRUE(b->HasSharedItem());
        EXPECT_FALSE(b->SharedItemChanged());
        // Set before the first change, so the undo at the end of the round must bring back both
        // the distance and the unchanged state.
        const UNDO_PYX_mark_t mark = f.mark();
        // Setting the value that was read does not count as a change: the comparison is with the
        // stored 3, not with whether a setter was called.
        b->SetSafeDistance(3);
        EXPECT_FALSE(b->SharedItemChanged());
        b->SetSafeDistance(5);
        EXPECT_TRUE(b->SharedItemChanged());
        b->SetLeaveSharedItem(true);
        // A copy leaves the item as its original does, and an undo gives the switch back.
        auto* copy = static_cast<CB::TurnEngageRetractBuilder*>(OM_deep_copy_object(b, nullptr));
        EXPECT_FALSE(Names(Writes([&] { copy->CommitTo(); }), 2636)) << context;
        copy->destroy();
        const UNDO_PYX_mark_t left_mark = f.mark();
        // Switched off and undone, so the commit that follows must still leave the item alone.
        b->SetLeaveSharedItem(false);
        f.undo_to(left_mark);
        const Lines left = Writes([&] { b->CommitTo(); });
        EXPECT_FALSE(Names(left, 2636)) << context;
        // Leaving the shared item must not silence the rest of the commit.
        EXPECT_FALSE(left.empty());
        EXPECT_DOUBLE_EQ(op->ask_real(2636), 3);
        b->SetLeaveSharedItem(false);
        EXPECT_TRUE(Names(Writes([&] { b->CommitTo(); }), 2636));
        EXPECT_DOUBLE_EQ(op->ask_real(2636), 5);
        f.undo_to(mark);
        EXPECT_FALSE(b->SharedItemChanged()) << context;
        b->destroy();
        // The commit above stored 5, so the item is put back to 3 for the next context, whose
        // first checks depend on it.
        op->set_real(2636, 3);
    }
    // Context 0 has no shared item, so even a changed safe distance is not reported.
    CB::TurnEngageRetractBuilder* profile = CB::TurnEngageRetractBuilderFactory::Engage(op, 0, 0);
    profile->SetSafeDistance(9);
    EXPECT_FALSE(profile->HasSharedItem());
    EXPECT_FALSE(profile->SharedItemChanged());
    profile->destroy();
}

// ---- registration, errors, undo

TEST_F(TurnEngageRetract, RegistrationsNullParamAndUndo)
{
    const struct {
        int* id;
        const char* name;
        int attributes;
    } classes[] = {{&CB::TurnEngageRetractBuilderClassId, "TurnEngageRetractBuilder", 20},
                   {&CB::TurnThreadEngageRetractBuilderClassId, "TurnThreadEngageRetractBuilder", 4}};
    for (const auto& c : classes) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(*c.id, &info));
        EXPECT_EQ(info.name, std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.parent, "VORN::CamBuilder::CamCiBaseBuilder");
        // The older library registers its parameter items in its parameter-item group.
        EXPECT_EQ(info.schema, MERROW_OLDER_BUILD ? std::string("VORN::CamBuilder::ParamItemsBuilder")
                                                  : std::string("VORN::CamBuilder::") + c.name);
        EXPECT_EQ(info.attributeCount, c.attributes);
    }
    // All six ways of making a builder must refuse a null object with one number and one message.
    // The thread factories are held to the message that names TurnEngageRetractBuilder as well.
    const std::function<void()> nulls[] = {
        [] { CB::TurnEngageRetractBuilderFactory::Engage(nullptr, 0, 0); },
        [] { CB::TurnEngageRetractBuilderFactory::Retract(nullptr, 0, 0); },
        [] { CB::TurnEngageRetractBuilderFactory::Create(nullptr, 0, 0, true); },
        [] { CB::TurnThreadEngageRetractBuilderFactory::Engage(nullptr); },
        [] { CB::TurnThreadEngageRetractBuilderFactory::Retract(nullptr); },
        [] { CB::TurnThreadEngageRetractBuilderFactory::Create(nullptr, false); },
    };
    for (const auto& call : nulls) {
        auto e = mtest::Raised(call);
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "TurnEngageRetractBuilder class received no PARAM object.");
    }

    CB::TurnEngageRetractBuilder* b = CB::TurnEngageRetractBuilderFactory::Engage(op, 0, 1);
    CB::TurnThreadEngageRetractBuilder* t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
    EXPECT_EQ(mtest::JournalName(b), "CAM.TurnEngageRetractBuilder");
    EXPECT_EQ(mtest::JournalName(t), "CAM.TurnThreadEngageRetractBuilder");
    // Comes after both builders are made, so the undo takes back their settings and leaves the
    // builders to be inspected.
    const UNDO_PYX_mark_t mark = f.mark();
    // Every setter of both builders runs under the one mark, so an attribute that is not recorded
    // for undo keeps its new value and fails below.
    b->SetDeltaXc(1), b->SetDeltaYc(2), b->SetAngle(3), b->SetRadius(4), b->SetDistance(5);
    b->SetExtendDistance(6), b->SetFirstRadius(7), b->SetSecondRadius(8), b->SetSafeDistance(9);
    b->SetEngageRetractType(CB::JA_TURN_ENGAGE_RETRACT_BUILDER_types(3)), b->SetPoint(tool->ask_object_tag());
    b->SetExtendMethod(CB::JA_TURN_ENGAGE_RETRACT_BUILDER_extend_methods(2)), b->SetDirectTrimPoint(1);
    b->SetIsLevelCutting(false), b->SetIsPlungeCutting(true), b->SetTangentialExtension(true);
    b->SetAutomaticOption(CB::JA_TURN_ENGAGE_RETRACT_BUILDER_auto_options(1)), b->CutStrategyUpdate(5);
    t->SetEngageRetractType(CB::JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_engage_retract_types(1));
    t->SetMoveType(CB::JA_TURN_THREAD_ENGAGE_RETRACT_BUILDER_move_types(2)), t->SetAngle(30);
    f.undo_to(mark);
    EXPECT_EQ(b->GetDeltaXc(), 0); EXPECT_EQ(b->GetDeltaYc(), 0); EXPECT_EQ(b->GetAngle(), 0);
    EXPECT_EQ(b->GetRadius(), 0); EXPECT_EQ(b->GetDistance(), 0); EXPECT_EQ(b->GetExtendDistance(), 0);
    EXPECT_EQ(b->GetFirstRadius(), 0); EXPECT_EQ(b->GetSecondRadius(), 0); EXPECT_EQ(b->GetSafeDistance(), 0);
    EXPECT_EQ(b->GetEngageRetractType(), 0); EXPECT_EQ(b->GetPoint(), NULL_TAG);
    EXPECT_EQ(b->GetExtendMethod(), 0); EXPECT_EQ(b->GetDirectTrimPoint(), 0);
    // Level cutting comes back as true and not as zero, because the builder was made with strategy
    // 0, which is a level strategy.
    EXPECT_TRUE(b->GetIsLevelCutting()); EXPECT_FALSE(b->GetIsPlungeCutting());
    EXPECT_FALSE(b->GetTangentialExtension()); EXPECT_EQ(b->GetAutomaticOption(), 0);
    EXPECT_EQ(t->GetEngageRetractType(), 0); EXPECT_EQ(t->GetMoveType(), 0);
    EXPECT_EQ(t->GetAngle(), 0);
    b->destroy();
    t->destroy();
}

// ---- thread engage and retract

// Both frames turned about the lathe's Z axis: the vector keeps only two components, so the frames share that
// plane.
struct TurnThreadEngageRetract : TurnEngageRetract {
    // Runs after the base constructor and replaces the operation's spindle matrix and the work
    // coordinate system; the setting keeps the oblique one. With turns of 30 and -50 degrees about
    // the same axis, the frames lie 80 degrees apart in their common plane.
    TurnThreadEngageRetract()
    {
        const double z[3] = {0, 0, 1};
        HOST_set_spindle_matrix(op, HOST_rotation(z, 30));
        const MTX3_s w = HOST_rotation(z, -50);
        const double work[9] = {w.xx, w.xy, w.xz, w.yx, w.yy, w.yz, w.zx, w.zy, w.zz};
        const double origin[3] = {1, 2, 3};
        HOST_set_wcs(origin, work);
    }
    // The work-frame vector u stored as the first two components of S (W^T u).
    void Stored(double x, double y, double out[2]) const
    {
        double w[9];
        WCS_ask_matrix(w);
        const double u[3] = {x, y, 0};
        double g[3];
        // Multiplies by the transpose of W by walking down its columns, which takes the vector
        // from the work frame to absolute coordinates.
        for (int c = 0; c < 3; ++c)
            g[c] = w[c] * u[0] + w[3 + c] * u[1] + w[6 + c] * u[2];
        MTX3_s m;
        TURN_ask_spindleCS_matrix(op, &m);
        const double s[9] = {m.xx, m.xy, m.xz, m.yx, m.yy, m.yz, m.zx, m.zy, m.zz};
        // Multiplies by the rows of S and stops after two. The third component is zero, as both
        // frames share the plane, so nothing is lost.
        for (int r = 0; r < 2; ++r)
            out[r] = s[3 * r] * g[0] + s[3 * r + 1] * g[1] + s[3 * r + 2] * g[2];
    }
};

TEST_F(TurnThreadEngageRetract, ReadsWithoutStatusTestAndCommitsTypeVectorAndMoveType)
{
    const struct {
        bool engage;
        int type, vector, move, invalid;
    } rows[] = {{true, 3370, 3375, 3377, 3778610}, {false, 3371, 3380, 3382, 3778611}};
    for (const auto& r : rows) {
        const double v[2] = {0.6, 0.8};
        op->set_int(r.type, 1);
        op->set_length_array(r.vector, 2, v);
        op->set_int(r.move, 2);
        // All three items are marked as not applying and yet must be read and written. The turning
        // builder skips such an item, so the two must not be given a common status test.
        Fixture::not_applicable(op, {r.type, r.vector, r.move});
        CB::TurnThreadEngageRetractBuilder* t = CB::TurnThreadEngageRetractBuilderFactory::Create(op, r.engage);
        EXPECT_EQ(t->GetEngageRetractType(), 1);
        EXPECT_EQ(t->GetMoveType(), 2);
        EXPECT_EQ(t->validate_nothrow(), 0);
        EXPECT_EQ(Writes([&] { t->CommitTo(); }),
                  (Lines{"set_int(R, " + std::to_string(r.type) + ")",
                         "set_length_array(R, " + std::to_string(r.vector) + ")",
                         "set_int(R, " + std::to_string(r.move) + ")"}));
        double back[2] = {0, 0};
        op->ask_length_array(r.vector, 2, back);
        // The vector has been mapped to the work frame and back, which calls for a small
        // tolerance.
        EXPECT_NEAR(back[0], 0.6, 1e-12);
        EXPECT_NEAR(back[1], 0.8, 1e-12);

        // A type 1 builder needs a direction. A zero vector is refused, with separate numbers for
        // engage and retract, and its angle is given as 0.
        const double zero[2] = {0, 0};
        t->destroy();
        op->set_length_array(r.vector, 2, zero);
        t = CB::TurnThreadEngageRetractBuilderFactory::Create(op, r.engage);
        EXPECT_EQ(t->validate_nothrow(), r.invalid);
        EXPECT_EQ(t->GetAngle(), 0);
        t->destroy();
    }
}

TEST_F(TurnThreadEngageRetract, AngleAndVectorInTheWorkFrame)
{
    CB::TurnThreadEngageRetractBuilder* t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
    // Gives the unit vector (0, 1) in the work frame. What reaches the item are the components of
    // that vector in the spindle frame, which the helper works out independently.
    t->SetAngle(90);
    double expected[2];
    Stored(0, 1, expected);
    t->CommitTo();
    double back[2];
    op->ask_length_array(3375, 2, back);
    EXPECT_NEAR(back[0], expected[0], 1e-12);
    EXPECT_NEAR(back[1], expected[1], 1e-12);
    EXPECT_EQ(op->ask_array_length(3375), 2);
    EXPECT_NEAR(t->GetVectorValue(0), 0, 1e-12);
    EXPECT_NEAR(t->GetVectorValue(1), 1, 1e-12);
    EXPECT_NEAR(t->GetAngle(), 90, 1e-9);

    // Pointing straight down, the vector has an angle of -90 degrees, which is shown as 270. Its
    // length of 2 must survive the reading; it is not reduced to a unit vector.
    double down[2];
    Stored(0, -2, down);
    op->set_length_array(3375, 2, down);
    t->destroy();
    t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
    EXPECT_NEAR(t->GetAngle(), 270, 1e-9);
    EXPECT_NEAR(t->GetVectorValue(1), -2, 1e-12);
    t->SetVectorValue(0, 3);
    EXPECT_NEAR(t->GetVectorValue(0), 3, 1e-12);
    EXPECT_NEAR(t->GetVectorValue(1), -2, 1e-12);
    // A negative angle within the number tolerance is not shifted by a turn.
    const double tiny = -5e-7 / 57.29577951308235;
    // Both components are set to build a direction 5e-7 degrees below the axis. Shifted by a turn
    // it would read about 359.9999995, so the expected small negative value proves that the
    // tolerance was applied.
    t->SetVectorValue(0, std::cos(tiny));
    t->SetVectorValue(1, std::sin(tiny));
    EXPECT_NEAR(t->GetAngle(), -5e-7, 1e-12);
    t->destroy();
}

TEST_F(TurnThreadEngageRetract, IndexOutsideTheVectorAnswersZeroAndChangesNothing)
{
    // Switches on the host's assertion checks. The setting is global and is put back at the end,
    // so that other tests in the same process are not affected.
    MACH__checking_level = 1;
    const double v[2] = {0.6, 0.8};
    op->set_length_array(3375, 2, v);
    CB::TurnThreadEngageRetractBuilder* t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
    const double x = t->GetVectorValue(0), y = t->GetVectorValue(1);
    // An index of 2 or more is reported by an assertion, a negative one is not. In both cases the
    // getter answers zero and the setter does nothing.
    const struct {
        int index;
        bool reports;
    } rows[] = {{2, true}, {3, true}, {-1, false}, {1000, true}, {-1000, false}};
    for (const auto& r : rows) {
        HOST_clear_reports();
        EXPECT_EQ(t->GetVectorValue(r.index), 0) << r.index;
        t->SetVectorValue(r.index, 7);
        // Two reports, one from the getter and one from the setter. The list is cleared at the top
        // of each round so that the counts do not add up.
        EXPECT_EQ(HOST_assertions().size(), r.reports ? 2u : 0u) << r.index;
        if (r.reports) {
            EXPECT_EQ(HOST_assertions().front().text, "index < TOPR_ENG_RET_VECTOR_DIMENSION");
        }
        EXPECT_DOUBLE_EQ(t->GetVectorValue(0), x);
        EXPECT_DOUBLE_EQ(t->GetVectorValue(1), y);
    }
    t->CommitTo();
    double back[2];
    op->ask_length_array(3375, 2, back);
    EXPECT_DOUBLE_EQ(back[0], 0.6);
    EXPECT_DOUBLE_EQ(back[1], 0.8);
    t->destroy();
    MACH__checking_level = 0;
    HOST_clear_reports();
}

// Whatever length the item held, a commit leaves it two entries: the builder then holds those, as one made over it.
TEST_F(TurnThreadEngageRetract, ACommittedBuilderHoldsTheTwoEntriesItWrote)
{
    // Compares the vector as the attribute text of the builder. The getter answers zero for an
    // index past the end, so it could not show that one builder still holds three entries and the
    // other two.
    auto direction = [](const CB::TurnThreadEngageRetractBuilder* b) {
        for (const HOST_Attribute& a : HOST_attributes(b))
            if (a.name == "m_vector")
                return a.value;
        return std::string("none");
    };
    const double three[3] = {4, 5, 6};
    for (int length : {0, 1, 3}) {
        op->set_length_array(3375, length, length ? three : nullptr);
        CB::TurnThreadEngageRetractBuilder* t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
        // The lengths tried include an empty vector, and validation must not get between any of
        // them and the commit.
        t->SetSkipValidationOnCommit(true);
        t->CommitTo();
        ASSERT_EQ(op->ask_array_length(3375), 2);
        // Made over the item as just written, this builder shows what the committed one should now
        // hold.
        CB::TurnThreadEngageRetractBuilder* fresh = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
        EXPECT_EQ(direction(t), direction(fresh)) << "length " << length;
        fresh->destroy();
        t->destroy();
    }
}

TEST_F(TurnThreadEngageRetract, ShortVectorValidatesWithoutReadingPastIt)
{
    const double one[1] = {5};
    op->set_length_array(3375, 1, one);
    op->set_int(3370, 1);
    CB::TurnThreadEngageRetractBuilder* t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
    // The one entry of 5 is already a direction, so type 1 is accepted even though the second
    // component is missing.
    EXPECT_EQ(t->validate_nothrow(), 0);
    t->SetSkipValidationOnCommit(true);
    t->CommitTo(); // the missing entry goes out as a zero component
    // Starts with a 1 in the second place, so the zero found there must come from the item.
    double held[2] = {0, 1};
    op->ask_length_array(3375, 2, held);
    EXPECT_DOUBLE_EQ(held[0], 5);
    EXPECT_DOUBLE_EQ(held[1], 0);
    // Setting an angle on a builder that began with a short vector must still give two entries on
    // commit.
    t->SetAngle(90);
    t->CommitTo();
    EXPECT_EQ(op->ask_array_length(3375), 2);
    t->destroy();

    // An empty vector item: a type-1 builder has no direction.
    op->set_length_array(3375, 0, nullptr);
    t = CB::TurnThreadEngageRetractBuilderFactory::Engage(op);
    // The empty vector behaves like a zero one: the angle is 0 and type 1 is refused with the
    // engage number.
    EXPECT_EQ(t->GetAngle(), 0);
    EXPECT_EQ(t->validate_nothrow(), 3778610);
    t->destroy();
}

} // namespace
