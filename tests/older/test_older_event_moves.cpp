// The older release's manual move base and event move: no custom parameters, the motion-type check, the event
// move's tag of item 1600 and the move it makes.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "motion/CamBuilder_UdeMoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/move_proc.hpp"

#include <gtest/gtest.h>
#include <dlfcn.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

// Drives the manual move base and the event move built on it through creation, validation, commit,
// destruction and undo. Event move builders are created on a manual move, on another PARAM or on
// nullptr, and then judged by their getters, by the numbers they raise and by the journal lines of
// a commit. A probe derived from MoveBuilder covers what the event move does not show: a builder
// that owns a move before its commit. The fixture gives each test an operation whose tag stands in
// as the events tag, because the event move refuses to validate without one.
extern int OlderMoveProbeClassId;

// A move that makes its own move at once and may delete it, as moves that create their object early do.
class OlderMoveProbe : public MoveBuilder {
    MERROW_OM_CLASS(OlderMoveProbe);

public:
    using MoveBuilder::GetBuilderCanDestroyParamObject;

protected:
    OlderMoveProbe(int a, void* b) : MoveBuilder(a, b) {}
    // Starts the base with no PARAM and then binds a move made on the spot, so the probe holds a
    // move before any commit. The flag set last makes the builder responsible for that move until
    // a commit succeeds.
    void InitCreate(int kind)
    {
        MoveBuilder::InitCreate(nullptr);
        SetParamObject(Cam::ManualMoveFactory::Create(NULL_TAG, kind));
        SetBuilderCanDestroyParamObject(true);
    }
};

class OlderMoveProbeFactory {
public:
    static OlderMoveProbe* Create(int kind);
};

MERROW_CLASS_RECORD(OlderMoveProbe);
MERROW_FACTORY(OlderMoveProbe, (int kind), (kind));
MERROW_CLASS_SCHEMA(OlderMoveProbe, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;

// The rows a class registered, by name, in order.
std::vector<std::string> OlderMoveRowNames(int classId)
{
    std::vector<std::string> names;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(classId))
        names.emplace_back(row->name);
    return names;
}

// What a commit writes into move data, and the custom parameters it hands over.
std::vector<std::string> OlderMoveWrites(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    // rfind with position 0 is a prefix test. A set_ line counts only if it also names MOVE_DATA,
    // so a write to an operation such as "set_int(O, 351, 4)" is dropped, while a SetCustom line
    // counts whatever it names.
    for (const std::string& l : lines)
        if ((l.rfind("set_", 0) == 0 && l.find("MOVE_DATA") != std::string::npos) || l.rfind("SetCustom", 0) == 0)
            out.push_back(l);
    return out;
}

// Every attribute of every live object, to compare before and after an undo.
std::vector<std::string> OlderMoveWorld()
{
    std::vector<std::string> all;
    for (tag_t t : HOST_live_tags())
        for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
            all.push_back(std::to_string(t) + a.name + "=" + a.value);
    return all;
}

void OlderMoveStoreMotion(CB::MoveBuilder* b, int stored)
{
    // Writes the attribute by its registered id instead of calling SetMotionType, which would turn
    // a value such as 12 into 1. Only this way can 0, 10 or -1 reach validation. The attribute
    // must be registered under exactly this name, because the row is dereferenced at once.
    OM_set_int(b, *HOST_attribute_row(CB::MoveBuilderClassId, "m_motionType")->attributeId, stored);
}

struct OlderMoveFixture : ::testing::Test {
    void SetUp() override { op = f.operation("O", f.group("G")); }
    // A move with data whose events item holds a tag, so that the event move validates on the base's result.
    Cam::ManualMove* MoveWithEvents()
    {
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 901);
        move->GetManualMoveData()->set_tag_value(1600, op->GetObjectTag());
        return move;
    }
    mtest::Fixture f;
    OPR* op = nullptr;
};

TEST_F(OlderMoveFixture, BaseValidatesTheStoredMotionType)
{
    // The values 1 and 9 are accepted while their outer neighbours 0 and 10 are refused, which
    // pins both ends of the range; -1 covers a negative number.
    struct Case {
        int stored;
        int validation;
    } cases[] = {{0, 3775902}, {10, 3775902}, {-1, 3775902}, {1, 0}, {9, 0}};
    for (const Case& c : cases) {
        CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(MoveWithEvents());
        OlderMoveStoreMotion(b, c.stored);
        EXPECT_EQ(b->validate_nothrow(), c.validation) << c.stored;
        if (c.validation) {
            // Nothing is written when the commit's validation fails.
            mtest::Fixture::start_journal();
            // The commit has to raise the same number that validate_nothrow returned, so both go
            // by the same check.
            EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), c.validation) << c.stored;
            EXPECT_TRUE(OlderMoveWrites(mtest::Fixture::journal_lines()).empty()) << c.stored;
        }
        b->cascade_destroy();
    }

    // A PARAM that is no manual move is only bound: the motion type was never stored.
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(op);
    // With the events tag set, a missing tag (3775909) can't be the reason for refusal, and the
    // 3775902 below must come from the motion type.
    b->SetUdes(op->GetObjectTag());
    // The getter answers 7 although validation refuses the builder, so a 7 from it does not prove
    // that a motion type was stored.
    EXPECT_EQ(b->GetMotionType(), 7);
    EXPECT_EQ(b->validate_nothrow(), 3775902);
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(12)); // stored as 1
    EXPECT_EQ(b->validate_nothrow(), 0);
    b->cascade_destroy();
}

TEST_F(OlderMoveFixture, BaseReadsAndWritesTheMoveItemsOnly)
{
    // Created on nullptr, the builder shows its defaults: motion type 7, no feed and a protected
    // move. The move set up further down differs from them in each of these values, so defaults
    // can't pass for values read.
    CB::UdeMoveBuilder* fresh = CB::UdeMoveBuilderFactory::Create(nullptr);
    EXPECT_EQ(fresh->GetMotionType(), 7);
    EXPECT_EQ(fresh->GetFeedType(), 0);
    EXPECT_EQ(fresh->GetFeedRate(), 0);
    EXPECT_EQ(fresh->GetFeedUnit(), 0);
    EXPECT_TRUE(fresh->GetProtectedMove());
    fresh->cascade_destroy();

    // A customized move with entries of its own: the older base leaves them alone.
    Cam::ManualMove* move = Cam::ManualMoveFactory::CreateWithCustomization(NULL_TAG, 901, nullptr);
    auto* data = static_cast<Cam::ManualMoveData*>(move->GetManualMoveData());
    Cam::CustomParameterData entry(0, "a", "1");
    Cam::CustomParameterData* entries[] = {&entry};
    data->SetCustomParameters(1, entries);
    data->set_int(7028, 3);
    data->set_int(1320, 4);
    data->set_logical(7080, false);
    data->set_tag_value(1600, op->GetObjectTag());
    HOST_set_move_feed(move, 250, 1);
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(move);
    EXPECT_EQ(b->GetMotionType(), 3);
    // Item 1320 was given 4 above, yet the feed type reads as 1 here, and the commit below writes
    // 1 back to that item.
    EXPECT_EQ(b->GetFeedType(), 1);
    EXPECT_EQ(b->GetFeedRate(), 250);
    EXPECT_EQ(b->GetFeedUnit(), 1);
    EXPECT_FALSE(b->GetProtectedMove());

    const std::string events = std::to_string(op->GetObjectTag());
    tag_t tag = NULL_TAG;
    auto lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
    EXPECT_EQ(tag, move->GetObjectTag());
    // Whole vectors are compared, so the order of the writes is fixed as well as their content,
    // with the events item last. A single SetCustom line would make the comparison fail.
    EXPECT_EQ(OlderMoveWrites(lines),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 3)", "set_int(MOVE_DATA, 1320, 1)",
                                        "set_real(MOVE_DATA, 1316, 250)", "set_int(MOVE_DATA, 1402, 1)",
                                        "set_logical(MOVE_DATA, 7080, false)",
                                        "set_tag_value(MOVE_DATA, 1600, " + events + ")"}));
    int count = 0;
    Cam::CustomParameterData* const* kept = data->GetCustomParameters(&count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(*kept[0], entry);

    // Without a feed of its own the rate and unit are not written.
    b->SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(0));
    // The same builder commits a second time. With feed type 0 the writes to 1316 and 1402 drop
    // out, which leaves four of the six lines.
    lines = mtest::Fixture::journal_of([&] { b->commit(); });
    EXPECT_EQ(OlderMoveWrites(lines),
              (std::vector<std::string>{"set_int(MOVE_DATA, 7028, 3)", "set_int(MOVE_DATA, 1320, 0)",
                                        "set_logical(MOVE_DATA, 7080, false)",
                                        "set_tag_value(MOVE_DATA, 1600, " + events + ")"}));
    b->cascade_destroy();
}

TEST_F(OlderMoveFixture, BaseRegistersNoCustomParametersAndDeletesAMoveItMade)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::MoveBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ParamBuilder");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::MoveBuilder");
    EXPECT_EQ(info.flags, 4097);
    EXPECT_EQ(OlderMoveRowNames(CB::MoveBuilderClassId),
              (std::vector<std::string>{"m_motionType", "m_feedType", "m_feedRate", "m_feedUnit", "m_protectedMove",
                                        "m_builderCanDestroyParamObject", "m_operation"}));
    for (const char* name : {"m_parameters", "m_parameterMaps", "m_customParameters", "m_numParams", "m_parameterData"})
        EXPECT_EQ(HOST_attribute_row(CB::MoveBuilderClassId, name), nullptr) << name;

    // Destroyed without a commit, the probe takes its move along: the flag is still set, and the
    // move's tag no longer leads to an object.
    CB::OlderMoveProbe* dropped = CB::OlderMoveProbeFactory::Create(131);
    tag_t move = dropped->GetParamObject()->GetObjectTag();
    dropped->cascade_destroy();
    EXPECT_EQ(TAG_ask_pointer_of_tag(move), nullptr);

    CB::OlderMoveProbe* kept = CB::OlderMoveProbeFactory::Create(131);
    // A successful commit clears the flag and so hands the move over. Destroying the builder
    // afterwards must leave the move alive.
    move = kept->commit();
    EXPECT_FALSE(kept->GetBuilderCanDestroyParamObject());
    kept->cascade_destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(move), nullptr);
}

TEST_F(OlderMoveFixture, OlderLibraryHasNoUserDefinedMoveAndNoMoveFactory)
{
    // An id of 0 means that no class is registered under the name. The lookup of UdeMoveBuilder
    // that follows shows that the query does find classes that exist.
    EXPECT_EQ(OM_ask_class_id("VORN::CamBuilder::UserDefinedMoveBuilder"), 0);
    EXPECT_NE(OM_ask_class_id("VORN::CamBuilder::UdeMoveBuilder"), 0);
    // The event move's factory is there to look up, the move factory is not.
    EXPECT_NE(dlsym(RTLD_DEFAULT, "_ZN4VORN10CamBuilder21UdeMoveBuilderFactory6CreateEP5PARAM"), nullptr);
    // These are mangled names, which include the argument types, so a changed signature needs a
    // new string here or the check passes without testing anything. The first two are overloads of
    // one method, the last is the factory's vtable.
    for (const char* symbol : {"_ZN4VORN10CamBuilder18MoveBuilderFactory21MakeManualMoveBuilderEPK3OPRi",
                               "_ZN4VORN10CamBuilder18MoveBuilderFactory21MakeManualMoveBuilderEPK3OPRPKN3Cam10ManualMoveE",
                               "_ZTVN4VORN10CamBuilder18MoveBuilderFactoryE"})
        EXPECT_EQ(dlsym(RTLD_DEFAULT, symbol), nullptr) << symbol;
}

TEST_F(OlderMoveFixture, EventMoveTakesItsEventsTag)
{
    Cam::ManualMove* move = MoveWithEvents();
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(move);
    EXPECT_EQ(b->GetUdes(), op->GetObjectTag());
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_EQ(mtest::JournalName(b), "CAM.UdeMoveBuilder");
    Cam::INCMove* preview = b->InitProcessor();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(HOST_move_proc_calls(), (std::vector<std::string>{"MakeUdes(" + std::to_string(op->GetObjectTag()) + ")"}));
    // Clearing the tag turns a builder that has just validated into one refused with 3775909, so
    // the tag alone decides.
    b->SetUdes(NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775909);
    b->cascade_destroy();

    // A PARAM that is no manual move, or a move without data, leaves the tag unset and reads no events item.
    op->set_tag_value(1600, move->GetObjectTag());
    Cam::ManualMove* bare = HOST_create_manual_move(NULL_TAG, 901, false);
    for (PARAM* other : {static_cast<PARAM*>(op), static_cast<PARAM*>(bare)}) {
        // Reads are traced only while the builder is created, so the later journal of the commit
        // is not mixed with them.
        HOST_read_trace_enable(true);
        auto reads = mtest::Fixture::journal_of([&] { b = CB::UdeMoveBuilderFactory::Create(other); });
        HOST_read_trace_enable(false);
        // The closing bracket in the pattern ends the number, so an item such as 16001 would not
        // match.
        for (const std::string& line : mtest::Only(reads, {"ask_"}))
            EXPECT_EQ(line.find(", 1600)"), std::string::npos) << line;
        EXPECT_EQ(b->GetUdes(), NULL_TAG);
        EXPECT_EQ(b->GetParamObject(), other);
        // Committed, it writes no events item there.
        b->SetUdes(op->GetObjectTag());
        // The operation never gave the builder a motion type, and without this call its commit
        // would be refused with 3775902.
        b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(2));
        tag_t tag = NULL_TAG;
        auto lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
        EXPECT_EQ(tag, other->GetObjectTag());
        EXPECT_TRUE(mtest::Only(lines, {"set_tag_value"}).empty());
        b->cascade_destroy();
    }
}

TEST_F(OlderMoveFixture, NewEventMoveMakesItsMoveAtCommit)
{
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr);
    EXPECT_EQ(b->GetUdes(), NULL_TAG);
    EXPECT_EQ(b->validate_nothrow(), 3775909);
    // Validated before a move is made: a commit that refuses makes none.
    EXPECT_EQ(mtest::Raised([&] { b->commit(); }).Number(), 3775909);
    EXPECT_EQ(b->GetParamObject(), nullptr);

    tag_t events = op->GetObjectTag();
    b->SetUdes(events);
    tag_t tag = NULL_TAG;
    auto lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
    auto* move = dynamic_cast<Cam::ManualMove*>(b->GetParamObject());
    ASSERT_NE(move, nullptr);
    // The move made at commit carries 901 in item 6100, the same number the fixture passes when it
    // creates a manual move.
    EXPECT_EQ(move->GetManualMoveData()->ask_int(6100), 901);
    EXPECT_EQ(tag, move->GetObjectTag());
    EXPECT_EQ(OlderMoveWrites(lines).back(), "set_tag_value(MOVE_DATA, 1600, " + std::to_string(events) + ")");
    EXPECT_EQ(move->GetManualMoveData()->ask_tag_value(1600), events);
    b->cascade_destroy();

    // A move the core refuses to make: the base commit reports the missing PARAM.
    HOST_refuse_manual_moves(true);
    b = CB::UdeMoveBuilderFactory::Create(nullptr);
    // The tag lets validation pass, so the commit gets as far as making the move and fails there.
    b->SetUdes(events);
    auto e = mtest::Raised([&] { b->commit(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MoveBuilder class received no PARAM object.");
    b->cascade_destroy();

    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::UdeMoveBuilderClassId, &info));
    EXPECT_EQ(info.parent, "VORN::CamBuilder::MoveBuilder");
    // Only the class's own rows are listed; the seven of MoveBuilder are not repeated for its
    // child.
    EXPECT_EQ(OlderMoveRowNames(CB::UdeMoveBuilderClassId), (std::vector<std::string>{"m_udes"}));
}

TEST_F(OlderMoveFixture, UndoToAMarkTakesBackEverySetterAndTheCommit)
{
    CB::UdeMoveBuilder* b = CB::UdeMoveBuilderFactory::Create(nullptr);
    // The snapshot is taken after the builder exists and before the mark, so the undo is expected
    // to keep the builder and restore its attributes.
    auto was = OlderMoveWorld();
    UNDO_PYX_mark_t mark = f.mark();
    // Each value from here to the events tag differs from the default of a new builder, for
    // example motion type 3 against 7 and feed rate 5 against 0. A setter that the undo missed
    // would therefore show up in the comparison.
    b->SetMotionType(static_cast<JA_CAM_MOVE_BUILDER_motion>(3));
    b->SetFeedType(static_cast<JA_CAM_MOVE_BUILDER_feed>(1));
    b->SetFeedRate(5);
    b->SetFeedUnit(static_cast<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(1));
    b->SetProtectedMove(false);
    b->SetUdes(op->GetObjectTag());
    b->SetSkipValidationOnCommit(true);
    b->commit();
    f.undo_to(mark);
    EXPECT_EQ(OlderMoveWorld(), was);
    // The commit had bound a newly made move; after the undo the builder is back to having none.
    EXPECT_EQ(b->GetParamObject(), nullptr);
    UNDO_PYX_delete_to_mark(mark, nullptr);
    b->cascade_destroy();
}

} // namespace
