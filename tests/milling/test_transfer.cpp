// The transfer component: how the move types of approach, departure and traverse read as methods and types, what
// each writes and in which order, its checks, and the post commands beside the event sets of item 1600.
#include "corvane/clearance.hpp"
#include "corvane/ncm.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "corvane/post.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "framework/CamBuilder_UdeSet.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/plane.hpp"
#include "milling/CamBuilder_NcmClearanceBuilder.hpp"
#include "milling/CamBuilder_NcmTransferBuilder.hpp"
#include "support/events.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using TransferItems = std::vector<int>;
using mtest::Fixture;
using Transfer = CB::NcmTransferBuilder;

// An operation with its default moves (kind 0, inheriting from nothing) and initial moves (kind 1, inheriting from
// the default ones).
struct TransferMoves {
    // Declared first because the operation and both move objects are made from it. Values set on
    // the default moves are what the initial ones inherit, which the reset tests below rely on.
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    Cam::Ncm* own = o->ask_ncm(0);
    Cam::Ncm* initial = o->ask_ncm(1);

    // The x component tells directions apart, so a test can give each side and each use one of its
    // own.
    tag_t Direction(double x) const { return HOST_create_direction({0, 0, 0}, {x, 0, 1}); }
    // Makes a new event entity in the fixture's part on each call, so two calls never give the
    // same tag.
    PATH_ud_entity* Entity() const { return PATH_ud_entityFactory::object(f.part(), 3, false); }
};

// The item of each journal line, a run of lines on one item counted once.
TransferItems TransferItemsOf(const Lines& lines)
{
    TransferItems items;
    for (const std::string& line : lines) {
        // The item number follows the first comma, so "set_int(O.ncm0.approach, 6100, 111)" gives
        // 6100. A line without a comma, such as a reset to inherited, counts as item 0.
        const std::size_t comma = line.find(", ");
        const int item = comma == std::string::npos ? 0 : std::atoi(line.c_str() + comma + 2);
        // A value and its unit are written as two lines on one item, as with 6119 of the traverse,
        // and should count once. An item that returns after another one is listed again, so the
        // order stays visible.
        if (items.empty() || items.back() != item)
            items.push_back(item);
    }
    return items;
}

// The lines on one data object.
Lines On(const Lines& lines, const std::string& object)
{
    // The name is matched with the opening bracket before it and a comma or closing bracket after
    // it, so an object whose name merely begins the same way is not picked up.
    Lines on;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(on),
                 [&](const std::string& line) { return line.find("(" + object + ",") != std::string::npos ||
                                                       line.find("(" + object + ")") != std::string::npos; });
    return on;
}

// Gives the same moves to approach, departure and traverse. Both permissions are off unless asked
// for: allowSame lets a side inherit, allowToolAxis brings in the tool axis and its checks.
Transfer* TransferMake(PARAM* object, bool allowSame = false, bool allowToolAxis = false)
{
    return CB::NcmTransferBuilderFactory::Create(object, allowSame, allowToolAxis, nullptr);
}

// A stored code is turned into a method or type when the builder is created. Codes that are not in
// the tables' regular set still give a usable one: 120 and -1 read as method 6, and 720 and 0 as
// traverse type 3.
TEST(NcmTransfer, CodesReadAsMethodsAndTypes)
{
    const std::pair<int, int> methods[] = {{0, 1},   {111, 2}, {110, 3}, {130, 4}, {134, 5},
                                           {135, 6}, {136, 7}, {120, 6}, {-1, 6}};
    for (auto [code, method] : methods) {
        SCOPED_TRACE("code " + std::to_string(code));
        HOST_reset();
        TransferMoves m;
        m.initial->GetApproach()->set_int(6100, code);
        m.initial->GetDeparture()->set_int(6100, code);
        Transfer* b = TransferMake(m.initial);
        EXPECT_EQ(b->GetApproachMethod(), method);
        EXPECT_EQ(b->GetDepartureMethod(), method);
    }
    const std::pair<int, int> types[] = {{710, 1}, {730, 2}, {700, 3}, {760, 4}, {720, 3}, {0, 3}};
    for (auto [code, type] : types) {
        SCOPED_TRACE("traverse code " + std::to_string(code));
        HOST_reset();
        TransferMoves m;
        m.initial->GetTraverse()->set_int(6100, code);
        EXPECT_EQ(TransferMake(m.initial)->GetTraverseType(), type);
    }
    HOST_reset();
    TransferMoves m;
    // Nothing is stored on the initial moves here, so all three read as 0, inherited. That differs
    // from a stored code 0, which reads as method 1.
    Transfer* inherited = TransferMake(m.initial);
    EXPECT_EQ(inherited->GetApproachMethod(), 0);
    EXPECT_EQ(inherited->GetDepartureMethod(), 0);
    EXPECT_EQ(inherited->GetTraverseType(), 0);
}

// Sets every value on both sides and lets the method decide which are written. The code has to
// come first and the rest in the listed order. Method 3 is the one whose two sides differ: the
// approach writes 6101 and 1600 before 6104 and 1202, the departure after them. Methods out of
// range, 8 and -3, write what method 6 does.
TEST(NcmTransfer, EachMethodWritesItsCodeAndThenItsValuesInOrder)
{
    struct Case {
        int method;
        int code;
        TransferItems approach;  // after the code
        TransferItems departure; // after the code
    };
    const Case cases[] = {
        {1, 0, {}, {}},
        {2, 111, {6102, 1600, 1202}, {6102, 1600, 1202}},
        {3, 110, {6101, 1600, 6104, 1202}, {6104, 1202, 6101, 1600}},
        {4, 130, {6113, 1202, 1600}, {6113, 1202, 1600}},
        {5, 134, {6113, 1202, 1600}, {6113, 1202, 1600}},
        {6, 135, {6113, 6104, 1202, 1600}, {6113, 6104, 1202, 1600}},
        {7, 136, {6113, 1202, 1600}, {6113, 1202, 1600}},
        {8, 135, {6113, 6104, 1202, 1600}, {6113, 6104, 1202, 1600}},
        {-3, 135, {6113, 6104, 1202, 1600}, {6113, 6104, 1202, 1600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("method " + std::to_string(c.method));
        HOST_reset();
        TransferMoves m;
        // The tool axis must be allowed here, since methods such as 2 are expected to write item
        // 1202 as well.
        Transfer* b = TransferMake(m.own, false, true);
        b->SetApproachMethod(c.method);
        b->SetDepartureMethod(c.method);
        // Heights and lengths are given to both sides whether or not the method uses them, so an
        // item that should stay out would show up in the journal.
        for (bool departure : {false, true}) {
            (departure ? b->GetDepartureHeightBuilder() : b->GetApproachHeightBuilder())->SetValue(2);
            (departure ? b->GetDepartureLengthBuilder() : b->GetApproachLengthBuilder())->SetValue(3);
        }
        b->SetApproachVector(m.Direction(1));
        b->SetDepartureVector(m.Direction(2));
        b->SetApproachToolAxisOption(1);
        b->SetDepartureToolAxisOption(1);
        b->SetApproachToolAxis(m.Direction(3));
        b->SetDepartureToolAxis(m.Direction(4));
        b->SetApproachPostCommands(m.Entity()->GetObjectTag());
        b->SetDeparturePostCommands(m.Entity()->GetObjectTag());
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        for (bool departure : {false, true}) {
            SCOPED_TRACE(departure ? "departure" : "approach");
            const Lines on = On(lines, departure ? "O.ncm0.departure" : "O.ncm0.approach");
            ASSERT_FALSE(on.empty());
            // The code is the first line on the side's data. The traverse is different: it writes
            // -1 first and its real code second.
            EXPECT_EQ(on.front(), std::string("set_int(O.ncm0.") + (departure ? "departure" : "approach") +
                                      ", 6100, " + std::to_string(c.code) + ")");
            TransferItems after = TransferItemsOf(on);
            // The leading 6100 was just checked, so what remains is compared with the items listed
            // after the code.
            after.erase(after.begin());
            EXPECT_EQ(after, departure ? c.departure : c.approach);
        }
    }
}

TEST(NcmTransfer, MethodZeroResetsTheDataPostCommandsIncluded)
{
    TransferMoves m;
    PARAM* approach = m.initial->GetApproach();
    // The event entity on the default moves is what the initial approach falls back to once its
    // own value is gone.
    const tag_t inheritedEvents = m.Entity()->GetObjectTag();
    m.own->GetApproach()->set_tag_value(1600, inheritedEvents);
    approach->set_tag_value(1600, m.Entity()->GetObjectTag());
    approach->set_real(6101, 4);
    Transfer* b = TransferMake(m.initial);
    b->SetApproachMethod(0);
    // Inheriting was not permitted when this builder was made, so the check reports it. The commit
    // that follows still resets the approach, and item 1600 then reads the parent's entity.
    EXPECT_EQ(b->validate_nothrow(), 3875301);
    b->CommitTo();
    EXPECT_FALSE(approach->has_local_value(1600));
    EXPECT_FALSE(approach->has_local_value(6101));
    EXPECT_EQ(approach->ask_tag_value(1600), inheritedEvents);
    EXPECT_EQ(TransferMake(m.initial, true)->validate_nothrow(), 0) << "inherited is allowed";
}

// The approach's or traverse's item 1600 holding an entity of its own over one its parent holds, and a transfer
// builder over it.
struct ResetEvents {
    // Fills the parent's and the data's item 1600 before the builder is made, since the builder
    // reads its post commands and event set at creation.
    explicit ResetEvents(bool traverse)
        : data(traverse ? static_cast<PARAM*>(m.initial->GetTraverse()) : m.initial->GetApproach())
    {
        PARAM* parent = traverse ? static_cast<PARAM*>(m.own->GetTraverse()) : m.own->GetApproach();
        parent->set_tag_value(1600, inherited);
        data->set_tag_value(1600, own);
        b = TransferMake(m.initial);
    }
    // The order of these members matters: the data pointer and both entities are taken from the
    // moves, and the constructor body uses the entities.
    TransferMoves m;
    PARAM* data;
    tag_t inherited = m.Entity()->GetObjectTag(), own = m.Entity()->GetObjectTag();
    Transfer* b = nullptr;
};

// The entity of item 1600 that the reset drops, the data's own or one its event set just wrote, is nobody's
// after it: it goes with the commit. The parent's stays.
TEST(NcmTransfer, MethodZeroDeletesTheEventsTheResetDrops)
{
    // Approach and traverse take separate paths to the reset, method 0 and type 0, so both are
    // run.
    for (bool traverse : {false, true}) {
        SCOPED_TRACE(traverse ? "traverse" : "approach");
        HOST_reset();
        ResetEvents r(traverse);
        PARAM* data = r.data;
        const tag_t inherited = r.inherited, own = r.own;
        Transfer* b = r.b;
        traverse ? b->SetTraverseType(0) : b->SetApproachMethod(0);
        b->CommitTo();
        // The builder goes before the update and the checks, because an event set that is still
        // open keeps the entity it names alive.
        b->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(data->ask_tag_value(1600), inherited);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(inherited) != nullptr);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(own) == nullptr);
        // Every entity alive is one an item holds.
        for (VORN::OM::Object* e : HOST_live_objects(PATH_entity::ClassId))
            EXPECT_EQ(e->GetObjectTag(), inherited);
    }
}

// The entity the reset drops stays while the open dialog's event set still names it (an Apply), and goes with
// the set: the set never names a deleted entity, and nothing is left behind once the dialog closes.
TEST(NcmTransfer, MethodZeroKeepsTheEventsItsOpenSetNames)
{
    for (bool traverse : {false, true}) {
        SCOPED_TRACE(traverse ? "traverse" : "approach");
        HOST_reset();
        ResetEvents r(traverse);
        PARAM* data = r.data;
        const tag_t inherited = r.inherited, own = r.own;
        Transfer* b = r.b;
        // The set is fetched before the commit and must name the data's own entity, or the test
        // would not cover the case it is about.
        CB::UdeSet* set = traverse ? b->GetTraUdeSet() : b->GetAppUdeSet();
        ASSERT_NE(set->GetUdePath(), nullptr);
        ASSERT_EQ(set->GetUdePath()->GetObjectTag(), own);
        traverse ? b->SetTraverseType(0) : b->SetApproachMethod(0);
        b->CommitTo();
        // The update runs while the builder is still open. The entity has already left item 1600
        // and survives this update because the set names it; the later destroy and update remove
        // it.
        UPDATE_do_update();
        EXPECT_EQ(data->ask_tag_value(1600), inherited);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(own) != nullptr) << "the open set names it";
        EXPECT_NE(set->GetUdePath(), nullptr);
        b->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(TAG_ask_pointer_of_tag(own) == nullptr);
        EXPECT_TRUE(TAG_ask_pointer_of_tag(inherited) != nullptr);
    }
}

// A clearance plane that the traverse's clearance item committed into the data is the data's own: a traverse of
// type 0 resets the data, and the plane goes with the list the reset drops.
TEST(NcmTransfer, TypeZeroDropsTheClearancePlaneItsItemCommitted)
{
    TransferMoves m;
    PARAM* data = m.initial->GetTraverse();
    Transfer* b = TransferMake(m.initial);
    CB::NcmClearanceBuilder* clearance = b->GetTraverseClearanceBuilder();
    ASSERT_NE(clearance, nullptr);
    const tag_t plane = HOST_create_plane({0, 0, 20}, {0, 0, 1});
    clearance->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane);
    clearance->SetPlane(plane);
    // The clearance item is committed by itself first, so the traverse data gets a geometry list
    // of its own, which the type 0 commit then has to drop.
    clearance->CommitTo();
    Cam::Clrgeom** list = nullptr;
    ASSERT_EQ(data->ask_clearance_geometry(&list), 1);
    // The tag is kept because the list is freed on the next line and the geometry itself is to be
    // gone by the end.
    const tag_t committed = list[0]->GetObjectTag();
    SM_free(list);
    ASSERT_FALSE(data->is_clearance_geometry_inherited());

    b->SetTraverseType(0);
    b->CommitTo();
    b->cascade_destroy();
    UPDATE_do_update();
    EXPECT_TRUE(data->is_clearance_geometry_inherited());
    EXPECT_EQ(TAG_ask_pointer_of_tag(committed), nullptr);
    EXPECT_NE(TAG_ask_pointer_of_tag(plane), nullptr) << "the caller's plane";
}

// Puts one fault on one side at a time and gives the other side method 1, which has no values to
// check. The codes run in parallel: failure 2, a bad height or length, is 3875302 on the approach
// and 3875312 on the departure.
TEST(NcmTransfer, ChecksOfApproachAndDeparture)
{
    struct Case {
        const char* name;
        bool allowToolAxis;
        int method;
        std::function<void(Transfer*, bool departure)> edit;
        int failure; // added to the side's first code; -1 none
    };
    auto none = [](Transfer*, bool) {};
    auto badHeight = [](Transfer* b, bool d) {
        (d ? b->GetDepartureHeightBuilder() : b->GetApproachHeightBuilder())->SetValue(-1);
    };
    auto option = [](int o) {
        // The option is captured by value because the returned lambda outlives the call that made
        // it.
        return [o](Transfer* b, bool d) { d ? b->SetDepartureToolAxisOption(o) : b->SetApproachToolAxisOption(o); };
    };
    auto vector = [](Transfer* b, bool d) {
        const tag_t v = HOST_create_direction({0, 0, 0}, {0, 0, 1});
        d ? b->SetDepartureVector(v) : b->SetApproachVector(v);
    };
    const Case cases[] = {
        {"method out of range", false, 8, none, 0},
        {"negative method", false, -1, none, 0},
        {"inherited, not allowed", false, 0, none, 1},
        {"no moves", false, 1, none, -1},
        {"plunge with a bad height", false, 2, badHeight, 2},
        {"vector without a vector", false, 3, none, 3},
        {"vector with a bad length",
         false,
         3,
         [vector](Transfer* b, bool d) {
             // The vector is given first, so that the bad length is the one thing left to report.
             vector(b, d);
             (d ? b->GetDepartureLengthBuilder() : b->GetApproachLengthBuilder())->SetValue(-1);
         },
         2},
        {"clearance vector without a vector", false, 6, none, 3},
        {"clearance vector with one", false, 6, vector, -1},
        {"tool axis specified without one", true, 2, option(1), 5},
        {"tool axis specified without one, tool axis not allowed", false, 2, option(1), -1},
        {"tool axis specified without one, no moves", true, 1, option(1), -1},
        {"a bad tool-axis option", true, 4, option(2), 4},
        {"a bad tool-axis option, tool axis not allowed", false, 4, option(2), -1},
        {"a failing method before the tool axis", true, 2,
         [&](Transfer* b, bool d) {
             // Both the height and the tool axis are wrong. The height's code 2 comes back, not
             // the tool axis's 5, so the method's own values are checked first.
             badHeight(b, d);
             option(1)(b, d);
         },
         2},
    };
    for (const Case& c : cases) {
        for (bool departure : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (departure ? ", departure" : ", approach"));
            HOST_reset();
            TransferMoves m;
            Transfer* b = TransferMake(m.own, false, c.allowToolAxis);
            b->SetApproachMethod(departure ? 1 : c.method);
            b->SetDepartureMethod(departure ? c.method : 1);
            c.edit(b, departure);
            EXPECT_EQ(b->validate_nothrow(), c.failure < 0 ? 0 : (departure ? 3875310 : 3875300) + c.failure);
        }
    }
}

// A method that uses the clearance passes on the clearance builder's own code, 3875202 for a plane
// type without a plane, in place of one of the 38753xx codes.
TEST(NcmTransfer, AClearanceMethodReportsTheClearanceCheck)
{
    TransferMoves m;
    Transfer* b = TransferMake(m.own, true);
    b->SetApproachMethod(5);
    b->GetApproachClearanceBuilder()->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_plane);
    EXPECT_EQ(b->validate_nothrow(), 3875202);
    // The approach's clearance still lacks its plane, but method 1 does not use it, so it is no
    // longer checked. The traverse can then report its own clearance, a point type without a
    // point.
    b->SetApproachMethod(1);
    b->SetTraverseType(1);
    b->GetTraverseClearanceBuilder()->SetClearanceType(CB::JA_NCM_CLEARANCE_BUILDER_clearance_types_point);
    EXPECT_EQ(b->validate_nothrow(), 3875201);
}

// The distance is checked for type 2: -1 fails there with 3875322 and passes for types 3 and 4.
// Type 0 depends on the permission to inherit. Type 2 where the tool axis is allowed is refused
// with the same code as types out of range, 3875320.
TEST(NcmTransfer, ChecksOfTheTraverse)
{
    struct Case {
        int type;
        bool allowSame;
        bool allowToolAxis;
        double distance;
        int code;
    };
    const Case cases[] = {
        {0, false, false, 1, 3875321}, {0, true, false, 1, 0},       {2, false, true, 1, 3875320},
        {2, false, false, -1, 3875322}, {2, false, false, 1, 0},     {3, false, true, -1, 0},
        {4, false, true, -1, 0},        {5, false, false, 1, 3875320}, {-1, true, false, 1, 3875320},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        HOST_reset();
        TransferMoves m;
        Transfer* b = TransferMake(m.own, c.allowSame, c.allowToolAxis);
        b->SetApproachMethod(1);
        b->SetDepartureMethod(1);
        b->SetTraverseType(c.type);
        b->GetTraverseDistanceBuilder()->SetValue(c.distance);
        EXPECT_EQ(b->validate_nothrow(), c.code);
    }
}

// Each type but 0 first sets item 6100 to -1 and then to its code; type 0 just resets the data.
// Type 9, which is out of range, is written as 700 like type 3.
TEST(NcmTransfer, EachTraverseTypeWritesItsCode)
{
    struct Case {
        int type;
        Lines lines;
    };
    const Case cases[] = {
        {0, {"reset_to_inherited(O.ncm1.traverse)"}},
        {1, {"set_int(O.ncm1.traverse, 6100, -1)", "set_int(O.ncm1.traverse, 6100, 710)",
             "remove_local_value(O.ncm1.traverse, 6113)"}}, // the clearance inherited
        {2, {"set_int(O.ncm1.traverse, 6100, -1)", "set_int(O.ncm1.traverse, 6100, 730)",
             "commit_real(O.ncm1.traverse, 6119, changed, 2)", "commit_unit(O.ncm1.traverse, 6119, unchanged, 0)"}},
        {3, {"set_int(O.ncm1.traverse, 6100, -1)", "set_int(O.ncm1.traverse, 6100, 700)"}},
        {4, {"set_int(O.ncm1.traverse, 6100, -1)", "set_int(O.ncm1.traverse, 6100, 760)"}},
        {9, {"set_int(O.ncm1.traverse, 6100, -1)", "set_int(O.ncm1.traverse, 6100, 700)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        HOST_reset();
        TransferMoves m;
        // Approach and departure are null, so the whole journal belongs to the traverse and can be
        // compared line for line.
        Transfer* b = CB::NcmTransferBuilderFactory::Create(nullptr, nullptr, m.initial, true, false, nullptr);
        b->SetTraverseType(c.type);
        // Given for each type, yet item 6119 appears in the lines of type 2 alone.
        b->GetTraverseDistanceBuilder()->SetValue(2);
        EXPECT_EQ(Fixture::journal_of([&] { b->CommitTo(); }), c.lines);
    }
    HOST_reset();
    TransferMoves m;
    // Reading and writing are not symmetric here: 720 reads as type 3, and an unedited commit
    // replaces it with 700.
    m.initial->GetTraverse()->set_int(6100, 720);
    Transfer* b = TransferMake(m.initial, true);
    EXPECT_EQ(b->GetTraverseType(), 3);
    b->CommitTo();
    EXPECT_EQ(m.initial->GetTraverse()->ask_int(6100), 700);
}

TEST(NcmTransfer, OptionZeroClearsTheToolAxisBeforeItIsWritten)
{
    TransferMoves m;
    PARAM* approach = m.own->GetApproach();
    // A direction held by the approach itself is enough for the option to read as 1.
    approach->set_tag_value(1202, m.Direction(1));
    Transfer* b = TransferMake(m.own, true, true);
    EXPECT_EQ(b->GetApproachToolAxisOption(), 1);
    EXPECT_NE(b->GetApproachToolAxis(), NULL_TAG);
    b->SetApproachMethod(2);
    // The direction is still in the builder when the option is changed. The commit must write an
    // empty tag over item 1202 and drop the builder's own copy too.
    b->SetApproachToolAxisOption(0);
    EXPECT_EQ(b->validate_nothrow(), 0);
    Lines lines = On(Fixture::journal_of([&] { b->CommitTo(); }), "O.ncm0.approach");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "set_tag_value(O.ncm0.approach, 1202, 0)"), lines.end());
    EXPECT_EQ(approach->ask_tag_value(1202), NULL_TAG);
    EXPECT_EQ(b->GetApproachToolAxis(), NULL_TAG);
}

// The direction is on the default moves, and the initial approach would inherit it. The builder
// takes up a tool axis that the data holds itself, so both the axis and the option stay empty.
TEST(NcmTransfer, AnInheritedToolAxisIsNotRead)
{
    TransferMoves m;
    m.own->GetApproach()->set_tag_value(1202, m.Direction(1));
    Transfer* b = TransferMake(m.initial, true, true);
    EXPECT_EQ(b->GetApproachToolAxis(), NULL_TAG);
    EXPECT_EQ(b->GetApproachToolAxisOption(), 0);
}

TEST(NcmTransfer, WithoutATraverseObjectNoTraverseIsCheckedOrWritten)
{
    TransferMoves m;
    // The default moves serve approach and departure, and the traverse is null. The traverse's
    // clearance builder and event set are then null as well, so a caller has to test for that.
    Transfer* b = CB::NcmTransferBuilderFactory::Create(m.own, m.own, nullptr, false, false, nullptr);
    EXPECT_EQ(b->GetTraverseParamObject(), nullptr);
    EXPECT_EQ(b->GetTraverseClearanceBuilder(), nullptr);
    EXPECT_EQ(b->GetTraUdeSet(), nullptr);
    b->SetApproachMethod(1);
    b->SetDepartureMethod(1);
    b->SetTraverseType(0); // would fail without the permission
    EXPECT_EQ(b->validate_nothrow(), 0);
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    EXPECT_TRUE(On(lines, "O.ncm0.traverse").empty());
    EXPECT_FALSE(On(lines, "O.ncm0.approach").empty());
}

// An operation, an approach's data object and null are all no moves. Each gives a builder without
// data whose check passes and whose commit writes nothing, rather than an error at creation.
TEST(NcmTransfer, ObjectsThatAreNoMovesKeepNothing)
{
    TransferMoves m;
    for (PARAM* object : {static_cast<PARAM*>(m.o), static_cast<PARAM*>(m.own->GetApproach()),
                          static_cast<PARAM*>(nullptr)}) {
        Transfer* b = TransferMake(object);
        EXPECT_EQ(b->GetApproachParamObject(), nullptr);
        EXPECT_EQ(b->GetAppUdeSet(), nullptr);
        EXPECT_EQ(b->validate_nothrow(), 0);
        EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    }
}

TEST(NcmTransfer, EachSideHasItsOwnObject)
{
    TransferMoves m;
    Cam::Ncm* final = m.o->ask_ncm(2);
    // Three different moves, one for each side, so that a value written to the wrong one shows in
    // the journal.
    Transfer* b = CB::NcmTransferBuilderFactory::Create(m.initial, final, m.own, true, true, nullptr);
    EXPECT_EQ(b->GetApproachParamObject(), m.initial);
    EXPECT_EQ(b->GetDepartureParamObject(), final);
    EXPECT_EQ(b->GetTraverseParamObject(), m.own);
    EXPECT_TRUE(b->GetAllowSame());
    EXPECT_TRUE(b->GetAllowToolAxis());
    b->SetApproachMethod(1);
    b->SetDepartureMethod(1);
    b->SetTraverseType(3);
    const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
    // The last line is compared here, where the code is the final write: method 1 and type 3 have
    // no values to write after it.
    EXPECT_EQ(On(lines, "O.ncm1.approach").back(), "set_int(O.ncm1.approach, 6100, 0)");
    EXPECT_EQ(On(lines, "O.ncm2.departure").back(), "set_int(O.ncm2.departure, 6100, 0)");
    EXPECT_EQ(On(lines, "O.ncm0.traverse").back(), "set_int(O.ncm0.traverse, 6100, 700)");
    EXPECT_TRUE(On(lines, "O.ncm1.departure").empty());
    EXPECT_TRUE(On(lines, "O.ncm1.traverse").empty());
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.NcmTransferBuilder");
    SM_free(name);
}

// Item 1600 is the event set's: the post commands read at creation are not written over it.
class NcmTransferEvents : public ::testing::Test {
protected:
    // Defines the event "any" for the postprocessor, so that the sets can create it. The moves are
    // already built at this point, since members come before SetUp.
    void SetUp() override { HOST_set_postprocessor({mtest::EventDef("any", {})}); }
    TransferMoves m;
};

// Goes through four methods that write post commands. The event reaches item 1600 through the set,
// and the entity in the item must be the one the set names, not the empty value the builder read
// at creation.
TEST_F(NcmTransferEvents, AnEventAddedThroughTheSetIsInItem1600AfterCommit)
{
    for (int method : {2, 3, 4, 6}) {
        SCOPED_TRACE("method " + std::to_string(method));
        Transfer* b = TransferMake(m.own, true);
        b->SetApproachMethod(method);
        // Methods 3 and 6 need a vector; the other two are given one as well to keep the loop
        // simple.
        b->SetApproachVector(m.Direction(1));
        CB::UdeSet* set = b->GetAppUdeSet();
        CB::Ude* event = set->CreateUde("any");
        ASSERT_NE(event, nullptr);
        set->GetUdeJaList()->append(event);
        b->CommitTo();
        PARAM* approach = m.own->GetApproach();
        ASSERT_NE(set->GetUdePath(), nullptr);
        EXPECT_EQ(approach->ask_tag_value(1600), set->GetUdePath()->GetObjectTag());
        EXPECT_EQ(mtest::EventNames(set->GetUdePath()), std::vector<std::string>{"any"});
        // Clears the item so that the next method again starts from an approach without events of
        // its own.
        approach->remove_local_value(1600);
    }
}

TEST_F(NcmTransferEvents, AnEntityAlreadyThereIsWrittenOnceByItsSet)
{
    PARAM* traverse = m.own->GetTraverse();
    const tag_t events = m.Entity()->GetObjectTag();
    traverse->set_tag_value(1600, events);
    Transfer* b = TransferMake(m.own, true);
    EXPECT_EQ(b->GetTraversePostCommands(), events);
    b->SetTraverseType(3);
    const Lines lines = On(Fixture::journal_of([&] { b->CommitTo(); }), "O.ncm0.traverse");
    // Exactly one write is expected: the set writes its entity, and the builder, whose post
    // commands have not changed since they were read, adds none.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find(", 1600, ") != std::string::npos; }),
              1);
    EXPECT_EQ(traverse->ask_tag_value(1600), events);
}

// A copy, the original gone, tells its caller's post commands from those read as the original does: those left
// unchanged stay its set's, and those changed are written.
TEST_F(NcmTransferEvents, ACopyLeavesItem1600ToItsSetWhereTheOriginalWould)
{
    PARAM* traverse = m.own->GetTraverse();
    PARAM* approach = m.own->GetApproach();
    traverse->set_tag_value(1600, m.Entity()->GetObjectTag());
    approach->set_tag_value(1600, m.Entity()->GetObjectTag());
    // Given to the approach alone, so in one copy the traverse has unchanged post commands and the
    // approach has changed ones.
    const tag_t changed = m.Entity()->GetObjectTag();
    Transfer* original = TransferMake(m.own, true);
    original->SetTraverseType(3);
    original->SetApproachMethod(2);
    original->SetApproachPostCommands(changed);
    auto* copy = static_cast<Transfer*>(OM_deep_copy_object(original, nullptr));
    ASSERT_NE(copy, nullptr);
    // The original is destroyed and the update run before the copy commits, so the copy has to
    // manage with what it holds itself.
    original->destroy();
    UPDATE_do_update();
    const Lines lines = On(Fixture::journal_of([&] { copy->CommitTo(); }), "O.ncm0.traverse");
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find(", 1600, ") != std::string::npos; }),
              1);
    // The traverse's entity must still exist: destroying the original may not take along what the
    // item and the copy refer to.
    EXPECT_NE(TAG_ask_pointer_of_tag(traverse->ask_tag_value(1600)), nullptr);
    EXPECT_EQ(approach->ask_tag_value(1600), copy->GetApproachPostCommands());
    copy->destroy();
}

// Uses a different method or type on each side and a separate entity for each, so a tag that ends
// up on the wrong side is noticed.
TEST_F(NcmTransferEvents, ACallersNewPostCommandsAreWritten)
{
    Transfer* b = TransferMake(m.own, true);
    b->SetApproachMethod(2);
    b->SetDepartureMethod(4);
    b->SetTraverseType(2);
    const tag_t approach = m.Entity()->GetObjectTag(), departure = m.Entity()->GetObjectTag(),
                traverse = m.Entity()->GetObjectTag();
    b->SetApproachPostCommands(approach);
    b->SetDeparturePostCommands(departure);
    b->SetTraversePostCommands(traverse);
    b->CommitTo();
    EXPECT_EQ(m.own->GetApproach()->ask_tag_value(1600), approach);
    EXPECT_EQ(m.own->GetDeparture()->ask_tag_value(1600), departure);
    EXPECT_EQ(m.own->GetTraverse()->ask_tag_value(1600), traverse);
}

// Set, committed, set back to none and committed again: the second commit writes the none, on each side; a commit
// after it without an edit writes no post commands, and the builder reads as a fresh one does.
TEST_F(NcmTransferEvents, PostCommandsSetBackAfterACommitAreWrittenBack)
{
    // Each side is described by its data and a pointer to its setter, which lets one loop run the
    // same steps on all three.
    const struct {
        const char* name;
        PARAM* data;
        void (Transfer::*set)(tag_t);
    } sides[] = {{"approach", m.own->GetApproach(), &Transfer::SetApproachPostCommands},
                 {"departure", m.own->GetDeparture(), &Transfer::SetDeparturePostCommands},
                 {"traverse", m.own->GetTraverse(), &Transfer::SetTraversePostCommands}};
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        Transfer* b = TransferMake(m.own, true);
        b->SetApproachMethod(2);
        b->SetDepartureMethod(4);
        b->SetTraverseType(2);
        const tag_t events = m.Entity()->GetObjectTag();
        (b->*side.set)(events);
        b->CommitTo();
        EXPECT_EQ(side.data->ask_tag_value(1600), events);
        (b->*side.set)(NULL_TAG);
        b->CommitTo();
        // After the first commit the value to compare with is the committed entity, not the empty
        // one read at creation. Compared with the old one, setting the post commands back to none
        // would look like no change and would not be written.
        EXPECT_EQ(side.data->ask_tag_value(1600), NULL_TAG);
        // A third commit without an edit must leave item 1600 alone, so the second one also has to
        // update what the builder compares with.
        const Lines lines = Fixture::journal_of([&] { b->CommitTo(); });
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.find(", 1600, ") != std::string::npos; }));
        Transfer* fresh = TransferMake(m.own, true);
        // Compares the kept state of the used builder with that of one newly read from the same
        // moves, so a leftover from the earlier commits would show even where no getter reveals
        // it.
        EXPECT_EQ(merrow::glue::KeptText(b), merrow::glue::KeptText(fresh));
        fresh->destroy();
        b->destroy();
        UPDATE_do_update();
    }
}

// The undo returns the post commands to what was read at creation, so the commit sees no change.
// Going by the setter having been called, instead of by the value, would write item 1600 here.
TEST_F(NcmTransferEvents, PostCommandsPutBackByAnUndoAreNotWritten)
{
    Transfer* b = TransferMake(m.own, true);
    b->SetApproachMethod(2);
    UNDO_PYX_mark_t mark = m.f.mark();
    b->SetApproachPostCommands(m.Entity()->GetObjectTag());
    m.f.undo_to(mark);
    const Lines lines = On(Fixture::journal_of([&] { b->CommitTo(); }), "O.ncm0.approach");
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.find(", 1600, ") != std::string::npos; }));
}

} // namespace
