// The manual move base: motion and feed, commit, the builder-made move, custom parameters and the move factory.
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_UdeParameter.hpp"
#include "framework/CamBuilder_UdeParameterBoolean.hpp"
#include "framework/CamBuilder_UdeParameterDouble.hpp"
#include "framework/CamBuilder_UdeParameterInteger.hpp"
#include "framework/CamBuilder_UdeParameterOption.hpp"
#include "framework/CamBuilder_UdeParameterString.hpp"
#include "framework/CamBuilder_UdeParameterTag.hpp"
#include "kelmora/list.hpp"
#include "kelmora/update.hpp"
#include "motion/CamBuilder_MoveBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

// The older release's move base carries no custom parameters; its tests are in tests/older.
#if !MERROW_OLDER_BUILD

namespace VORN::CamBuilder {

extern int MoveBuilderProbeClassId;

// A move that adds nothing: it counts its validations and may make its own move, as the follow moves do.
class MoveBuilderProbe : public MoveBuilder {
    // The probe opens up protected members of the base with using declarations, so the tests can
    // call them directly. Its construction stays protected, and the tests get their builders from
    // MoveBuilderProbeFactory.
    MERROW_OM_CLASS(MoveBuilderProbe);

public:
    int validate_nothrow() override
    {
        // Counting comes before the call to the base, so a validation is counted whatever its
        // result. The base result is passed on unchanged, which leaves commit behaving as it would
        // without the probe.
        ++validations;
        return MoveBuilder::validate_nothrow();
    }
    using MoveBuilder::GetBuilderCanDestroyParamObject;
    using MoveBuilder::GetCustomParametersElement;
    using MoveBuilder::GetCustomParametersLength;
    using MoveBuilder::GetParameterMaps;
    using MoveBuilder::SetBuilderCanDestroyParamObject;
    using MoveBuilder::SetCustomParametersElement;
    using MoveBuilder::SetCustomParametersLength;
    using MoveBuilder::SetOperation;
    // A concrete move binds the move its first commit made.
    void Bind(PARAM* move) { SetParamObject(move); }
    // Starts at 0 for each builder. CommitWritesTheMoveData expects 2 after a single commit, and 0
    // when validation on commit is skipped.
    int validations = 0;

protected:
    MoveBuilderProbe(int a, void* b) : MoveBuilder(a, b) {}
    // Each InitCreate overload has the same parameter list as one Create of
    // MoveBuilderProbeFactory, so a new way of making the probe needs an overload here, a Create
    // there and a MERROW_FACTORY line.
    void InitCreate(PARAM* move) { MoveBuilder::InitCreate(move); }
    void InitCreate(PARAM* move, PARAM* operation, int kind)
    {
        // With a null move the entries come from the operation's customization for this kind. With
        // a move they come from the move's own data, and the operation's entries are not used.
        MoveBuilder::InitCreateWithCustomization(move, operation, kind);
    }
    // The follow moves' way: the move is made at once and the builder may delete it.
    void InitCreate(int kind)
    {
        // The base is initialised with no move, then the new one is bound. The flag set last makes
        // the builder delete that move when it is destroyed, until a commit clears the flag.
        MoveBuilder::InitCreate(nullptr);
        SetParamObject(Cam::ManualMoveFactory::Create(NULL_TAG, kind));
        SetBuilderCanDestroyParamObject(true);
    }
};

class MoveBuilderProbeFactory {
public:
    // The argument type picks the overload: Create(nullptr) takes this one and makes a builder
    // with no move, while Create(131) takes the int one and makes a builder that already has a
    // move of kind 131.
    static MoveBuilderProbe* Create(PARAM* move);
    static MoveBuilderProbe* Create(PARAM* move, PARAM* operation, int kind);
    static MoveBuilderProbe* Create(int kind);
};

MERROW_CLASS_RECORD(MoveBuilderProbe);
MERROW_FACTORY(MoveBuilderProbe, (PARAM * move), (move));
MERROW_FACTORY(MoveBuilderProbe, (PARAM * move, PARAM* operation, int kind), (move, operation, kind));
MERROW_FACTORY(MoveBuilderProbe, (int kind), (kind));
// The probe gives the same schema name that RegistrationUndoAndLeaks expects for MoveBuilder
// itself, not one of its own.
MERROW_CLASS_SCHEMA(MoveBuilderProbe, "VORN::CamBuilder::MoveBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Entry = Cam::CustomParameterData;

// The cast keeps the number as it is, so the case tables can hold plain ints, including ones such
// as -3 and 10 that the builder maps to another value.
JA_CAM_MOVE_BUILDER_motion MoveMotion(int v) { return static_cast<JA_CAM_MOVE_BUILDER_motion>(v); }
JA_CAM_MOVE_BUILDER_feed MoveFeed(int v) { return static_cast<JA_CAM_MOVE_BUILDER_feed>(v); }

// The value may be left out for entries whose content is not text, such as the tag entry "point",
// and for those that only need a name.
Entry MoveEntry(int type, const char* name, const char* value = "")
{
    return Entry(type, name, value);
}

// Reduces a journal to the writes that matter for a commit: set_ calls on MOVE_DATA and calls
// starting with SetCustom. Journal order is kept, so comparing the result also checks the order of
// the writes.
std::vector<std::string> MoveWrites(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    // rfind with position 0 can match only at the start of the line. "set_int(MOVE_DATA, 7028, 4)"
    // is kept, while a set_ call on another object fails the MOVE_DATA test and is dropped.
    for (const std::string& l : lines)
        if ((l.rfind("set_", 0) == 0 && l.find("MOVE_DATA") != std::string::npos) || l.rfind("SetCustom", 0) == 0)
            out.push_back(l);
    return out;
}

// Returns copies of the entries, not pointers into the move data, so a test can keep them and
// compare them again after the builder is destroyed.
std::vector<Entry> MoveDataEntries(Cam::ManualMove* move)
{
    int count = 0;
    // The cast is not checked at run time, so the move must have customized data. The callers pass
    // moves made by CustomizedMove.
    auto* data = static_cast<Cam::ManualMoveData*>(move->GetManualMoveData());
    Cam::CustomParameterData* const* entries = data->GetCustomParameters(&count);
    std::vector<Entry> out;
    for (int i = 0; i < count; ++i)
        out.push_back(*entries[i]);
    return out;
}

// Makes a move whose data can hold custom entries. A move from HOST_create_manual_move gives a
// builder no parameters, as ExistingMoveTakesItsDataEntries shows.
Cam::ManualMove* CustomizedMove(int kind)
{
    return Cam::ManualMoveFactory::CreateWithCustomization(NULL_TAG, kind, nullptr);
}

TEST(MoveBuilder, NewMoveDefaults)
{
    mtest::Fixture f;
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr);
    EXPECT_EQ(b->GetMotionType(), 7);
    EXPECT_EQ(b->GetFeedType(), 0);
    EXPECT_EQ(b->GetFeedRate(), 0);
    EXPECT_EQ(b->GetFeedUnit(), 0);
    // True is the default only when there is no move at all. A builder bound to something without
    // move data reads false, as OtherParamsAreBoundOnly checks.
    EXPECT_TRUE(b->GetProtectedMove());
    EXPECT_EQ(b->GetNumParameters(), 0);
    EXPECT_EQ(b->InitProcessor(), nullptr);
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.MoveBuilder");
    // The class name is handed over as memory the caller must release, and it has to go through
    // SM_free.
    SM_free(name);
    b->cascade_destroy();
}

TEST(MoveBuilder, MotionAndFeedTypesMap)
{
    mtest::Fixture f;
    struct Case {
        int stored;
        int read;
    };
    // Stored motions 1, 2, 5 and 9 are read back as they are, while 0, 10 and -3 all read as 1.
    // Each case is checked twice, once read from the move data when the builder is made and once
    // passed through the setter.
    for (Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{5, 5}, Case{9, 9}, Case{10, 1}, Case{-3, 1}}) {
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
        move->GetManualMoveData()->set_int(7028, c.stored);
        CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(move);
        EXPECT_EQ(b->GetMotionType(), c.read) << c.stored;
        b->SetMotionType(MoveMotion(c.stored));
        EXPECT_EQ(b->GetMotionType(), c.read) << c.stored;
        b->cascade_destroy();
    }
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr);
    // Through the setter only 1 stays 1; 0, 2, 5 and -1 all read back as 0. This differs from
    // reading move data, where a stored 4 reads as 1.
    for (int feed : {0, 1, 2, 5, -1}) {
        b->SetFeedType(MoveFeed(feed));
        EXPECT_EQ(b->GetFeedType(), feed == 1 ? 1 : 0) << feed;
    }
    b->cascade_destroy();
}

TEST(MoveBuilder, ReadsTheMoveData)
{
    mtest::Fixture f;
    Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
    PARAM* data = move->GetManualMoveData();
    // The values must be in the data before the builder is made, since the checks below expect it
    // to show them straight after creation. 7028 holds the motion, 1320 the feed type and 7080 the
    // protected state.
    data->set_int(7028, 3);
    data->set_int(1320, 4);
    data->set_logical(7080, false);
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(move);
    EXPECT_EQ(b->GetMotionType(), 3);
    EXPECT_EQ(b->GetFeedType(), 1);
    // Without a feed of the move the builder keeps what it held.
    EXPECT_EQ(b->GetFeedRate(), 0);
    EXPECT_EQ(b->GetFeedUnit(), 0);
    EXPECT_FALSE(b->GetProtectedMove());
    b->cascade_destroy();

    // The first builder is gone before the data changes, and a new one is made to read it. Now
    // that the move has a feed, the rate reads 250 and the unit 1 instead of the 0 seen above.
    HOST_set_move_feed(move, 250, 1);
    data->set_logical(7080, true);
    b = CB::MoveBuilderProbeFactory::Create(move);
    EXPECT_EQ(b->GetFeedRate(), 250);
    EXPECT_EQ(b->GetFeedUnit(), 1);
    EXPECT_TRUE(b->GetProtectedMove());
    b->cascade_destroy();
}

TEST(MoveBuilder, OtherParamsAreBoundOnly)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // The operation is given a motion of 3 under the same number a move's data uses. The builder
    // still reads 7, which shows that it does not take values from a PARAM that is not a move.
    o->set_int(7028, 3);
    Cam::ManualMove* bare = HOST_create_manual_move(NULL_TAG, 131, false);
    for (PARAM* p : {static_cast<PARAM*>(o), static_cast<PARAM*>(bare)}) {
        CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(p);
        EXPECT_EQ(b->GetParamObject(), p);
        EXPECT_EQ(b->GetMotionType(), 7); // never set
        EXPECT_FALSE(b->GetProtectedMove());
        // The commit must still succeed for these objects; it just writes nothing to any move
        // data.
        auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
        EXPECT_TRUE(MoveWrites(lines).empty());
        b->cascade_destroy();
    }
}

TEST(MoveBuilder, CommitWritesTheMoveData)
{
    mtest::Fixture f;
    CB::MoveBuilderProbe* none = CB::MoveBuilderProbeFactory::Create(nullptr);
    // Committing needs a bound PARAM. Without one the builder raises 3775002 rather than returning
    // a null tag, and it can still be destroyed afterwards.
    auto e = mtest::Raised([&] { none->commit(); });
    EXPECT_EQ(e.Number(), 3775002);
    EXPECT_EQ(e.Message(), "MoveBuilder class received no PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_MoveBuilder");
    none->cascade_destroy();

    struct Case {
        int feedType;
        bool skip;
        std::vector<std::string> writes;
        int validations;
    };
    // Both cases set rate 120.5 and unit 2, but only feed type 1 writes them, as 1316 and 1402.
    // With feed type 0 those two writes are left out and the move's stored feed is not touched.
    const Case cases[] = {
        {1, false,
         {"set_int(MOVE_DATA, 7028, 4)", "set_int(MOVE_DATA, 1320, 1)", "set_real(MOVE_DATA, 1316, 120.5)",
          "set_int(MOVE_DATA, 1402, 2)", "set_logical(MOVE_DATA, 7080, false)"},
         2},
        {0, true,
         {"set_int(MOVE_DATA, 7028, 4)", "set_int(MOVE_DATA, 1320, 0)", "set_logical(MOVE_DATA, 7080, false)"},
         0},
    };
    for (const Case& c : cases) {
        Cam::ManualMove* move = HOST_create_manual_move(NULL_TAG, 131);
        CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(move);
        b->SetMotionType(MoveMotion(4));
        b->SetFeedType(MoveFeed(c.feedType));
        b->SetFeedRate(120.5);
        b->SetFeedUnit(static_cast<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(2));
        b->SetProtectedMove(false);
        b->SetSkipValidationOnCommit(c.skip);
        // Set to true on purpose, so that the check after the commit can show the commit clearing
        // it. From then on the move belongs to the caller and destroying the builder leaves it
        // alone.
        b->SetBuilderCanDestroyParamObject(true);
        tag_t tag = NULL_TAG;
        auto lines = mtest::Fixture::journal_of([&] { tag = b->commit(); });
        EXPECT_EQ(tag, move->GetObjectTag());
        EXPECT_EQ(MoveWrites(lines), c.writes);
        EXPECT_EQ(b->validations, c.validations);
        EXPECT_FALSE(b->GetBuilderCanDestroyParamObject());
        b->cascade_destroy();
    }
}

TEST(MoveBuilder, MadeMoveGoesWithAnUncommittedBuilder)
{
    mtest::Fixture f;
    CB::MoveBuilderProbe* dropped = CB::MoveBuilderProbeFactory::Create(131);
    // Tags are taken while the objects are alive, because the pointers are of no use after the
    // builder is destroyed. A tag that gives a null pointer afterwards proves its object is gone,
    // both for the move and for its data.
    tag_t move = dropped->get_object();
    tag_t data = static_cast<Cam::ManualMove*>(dropped->GetParamObject())->GetManualMoveData()->GetObjectTag();
    auto lines = mtest::Fixture::journal_of([&] { dropped->cascade_destroy(); });
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PARAM_delete()"), lines.end());
    EXPECT_EQ(TAG_ask_pointer_of_tag(move), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(data), nullptr);

    CB::MoveBuilderProbe* kept = CB::MoveBuilderProbeFactory::Create(131);
    // The commit ends the builder's right to delete the move it made, so the same destruction that
    // removed the dropped builder's move leaves this one in place.
    move = kept->commit();
    kept->cascade_destroy();
    EXPECT_NE(TAG_ask_pointer_of_tag(move), nullptr);
}

// One expected mapping: an entry type, the parameter class made for it, the letter
// GetParameterType gives and the number GetCustomParameterItems gives.
struct MoveEntryRow {
    int type;
    int classId;
    char code;
    int item;
};

TEST(MoveBuilder, EntriesBecomeParameters)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // Ten entry types share six parameter classes. Types 5 and 6 are both tag parameters, told
    // apart by the letters p and v. Types 7, 8 and 9 are all string parameters with the letter g,
    // told apart only by their items 1017, 1019 and 1018.
    const MoveEntryRow rows[] = {
        {0, CB::UdeParameterIntegerClassId, 'i', 4300}, {1, CB::UdeParameterDoubleClassId, 'd', 4301},
        {2, CB::UdeParameterStringClassId, 's', 4302},  {3, CB::UdeParameterBooleanClassId, 'b', 4303},
        {4, CB::UdeParameterOptionClassId, 'o', 4304},  {5, CB::UdeParameterTagClassId, 'p', 4305},
        {6, CB::UdeParameterTagClassId, 'v', 4306},     {7, CB::UdeParameterStringClassId, 'g', 1017},
        {8, CB::UdeParameterStringClassId, 'g', 1019},  {9, CB::UdeParameterStringClassId, 'g', 1018},
    };
    for (const MoveEntryRow& r : rows) {
        // Each entry gets the text "7", a tag and options whatever its type, so one setup serves
        // all rows and the switch below reads the part that counts. The text "7" becomes 7, 7.0,
        // true or stays "7".
        Entry entry = MoveEntry(r.type, "par", "7");
        entry.SetTagValue(o->GetObjectTag());
        entry.SetOptions({"beta", "alpha", "gamma"});
        Cam::CustomParameterMaps* maps = HOST_set_custom_parameters(o, 1801, {entry});
        CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
        ASSERT_EQ(b->GetNumParameters(), 1) << r.type;
        EXPECT_EQ(b->GetParameterMaps(), maps);
        CB::UdeParameter* p = b->GetParameter("par");
        EXPECT_EQ(p->GetClassId(), r.classId) << r.type;
        EXPECT_EQ(b->GetParameterType(0), r.code) << r.type;
        EXPECT_STREQ(b->GetParameterName(0), "par");
        EXPECT_STREQ(b->GetParameterLabel(0).GetText(), "par");
        EXPECT_FALSE(b->IsParameterOptional(0));
        EXPECT_TRUE(b->IsParameterActive(0));
        std::vector<int> items;
        b->GetCustomParameterItems(items);
        EXPECT_EQ(items, std::vector<int>{r.item}) << r.type;
        switch (r.type) {
        case 0: EXPECT_EQ(b->GetIntegerValue(0), 7); break;
        case 1: EXPECT_EQ(b->GetDoubleValue(0), 7.0); break;
        case 3: EXPECT_TRUE(b->GetBooleanValue(0)); break;
        case 4: {
            // The set's order.
            std::vector<std::string> options;
            for (int j = 0; j < b->GetNumOptions(0); ++j)
                options.push_back(b->GetOptions(0, j).GetText());
            // The expected list is read from the entry itself, so the test follows the order the
            // entry keeps and not the order the three names were given in.
            EXPECT_EQ(options, (std::vector<std::string>(entry.GetOptions().begin(), entry.GetOptions().end())));
            EXPECT_STREQ(b->GetStringValue(0).GetText(), "7");
            break;
        }
        case 5:
        case 6: EXPECT_EQ(b->GetTagValue(0), o->GetObjectTag()); break;
        default: EXPECT_STREQ(b->GetStringValue(0).GetText(), "7"); break;
        }
        b->cascade_destroy();
    }
}

TEST(MoveBuilder, CommitParametersWritesEveryType)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    Entry option = MoveEntry(4, "opt", "a");
    option.SetOptions({"a", "b"});
    // Parameter indexes follow this order: flag 0, depth 1, count 2, text 3, opt 4, point 5, group
    // 6. The setters below depend on it.
    HOST_set_custom_parameters(o, 1801,
                               {MoveEntry(3, "flag", "0"), MoveEntry(1, "depth", "1"), MoveEntry(0, "count", "2"),
                                MoveEntry(2, "text", "x"), option, MoveEntry(5, "point"), MoveEntry(7, "group", "g")});
    Cam::ManualMove* move = CustomizedMove(1801);
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
    b->SetBooleanValue(0, true);
    b->SetDoubleValue(1, 2.5);
    b->SetIntegerValue(2, 12);
    b->SetStringValue(3, VORN::UString("words"));
    b->SetStringValue(4, VORN::UString("b"));
    b->SetTagValue(5, o->GetObjectTag());
    b->SetStringValue(6, VORN::UString("ignored"));
    // The move is bound only now because the builder had to be made with a null move to take the
    // operation's entries. Given the move at creation, it would have read the move's own entries
    // instead.
    b->Bind(move);
    auto lines = mtest::Fixture::journal_of([&] { b->commit(); });
    // The custom parameters are the last write of the commit and go out in one call with all 7
    // entries, not one call for each.
    EXPECT_EQ(MoveWrites(lines).back(), "SetCustomParameters(MOVE_DATA, 7)");

    std::vector<Entry> entries = MoveDataEntries(move);
    ASSERT_EQ(entries.size(), 7u);
    // A changed number is written twice, as a typed value and as default text: true gives 1 and
    // "1", and 2.5 gives 2.5 and "2.500000" with six decimals. A tag has no text form, so its
    // default stays empty.
    EXPECT_EQ(entries[0].GetIntValue(), 1);
    EXPECT_STREQ(entries[0].GetDefaultValue(), "1");
    EXPECT_EQ(entries[1].GetDoubleValue(), 2.5);
    EXPECT_STREQ(entries[1].GetDefaultValue(), "2.500000");
    EXPECT_EQ(entries[2].GetIntValue(), 12);
    EXPECT_STREQ(entries[2].GetDefaultValue(), "12");
    EXPECT_STREQ(entries[3].GetValue(), "words");
    EXPECT_STREQ(entries[3].GetDefaultValue(), "words");
    EXPECT_STREQ(entries[4].GetValue(), "b");
    EXPECT_STREQ(entries[4].GetDefaultValue(), "b");
    EXPECT_EQ(entries[5].GetTagValue(), o->GetObjectTag());
    EXPECT_STREQ(entries[5].GetDefaultValue(), "");
    // Type 7 is shown as a string parameter, but a commit does not write it back, so "g" stays
    // although "ignored" was set.
    EXPECT_STREQ(entries[6].GetDefaultValue(), "g");
    b->cascade_destroy();
}

TEST(MoveBuilder, ParameterLookupsAndMismatchedTypes)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(o, 1801, {MoveEntry(0, "", "5"), MoveEntry(1, "b", "1.5")});
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
    auto e = mtest::Raised([&] { b->GetParameter("x"); });
    EXPECT_EQ(e.Number(), 3775001);
    EXPECT_EQ(e.Message(), "There is no parameter with this name");
    // An empty name is allowed; the parameter is still reached by its index.
    EXPECT_STREQ(b->GetParameterName(0), "");
    // Reading or writing a parameter as the wrong type does not raise. Reads give an empty value:
    // "" for the integer here, and 0, not 1, when the 1.5 is read as an integer. Writes are
    // dropped, so 5 and 1.5 stay.
    EXPECT_STREQ(b->GetStringValue(0).GetText(), "");
    b->SetStringValue(0, VORN::UString("9"));
    EXPECT_EQ(b->GetIntegerValue(0), 5);
    EXPECT_EQ(b->GetIntegerValue(1), 0);
    b->SetIntegerValue(1, 4);
    EXPECT_EQ(b->GetDoubleValue(1), 1.5);
    EXPECT_FALSE(b->GetBooleanValue(1));
    EXPECT_EQ(b->GetTagValue(1), NULL_TAG);
    EXPECT_EQ(b->GetNumOptions(1), 0);
    // With two parameters the valid indexes are 0 and 1, so -1 and 2 are the nearest bad ones on
    // each side. Unlike a wrong type, a bad index raises, for reads and for writes.
    for (int bad : {-1, 2}) {
        EXPECT_EQ(mtest::Raised([&] { b->GetIntegerValue(bad); }).Number(), 580100) << bad;
        EXPECT_EQ(mtest::Raised([&] { b->SetParameterActive(bad, false); }).Number(), 580100) << bad;
    }
    b->cascade_destroy();
}

TEST(MoveBuilder, StandardParametersKeepTheirEntry)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // The type 10 entry in the middle makes no parameter but keeps its place among the entries. So
    // parameter 1 is entry 2, and a commit has to skip over entry 1 when it writes values back.
    const std::vector<Entry> definitions = {MoveEntry(0, "a", "3"), MoveEntry(10, "Standard Parameters"),
                                            MoveEntry(1, "b", "1")};
    HOST_set_custom_parameters(o, 1801, definitions);
    Cam::ManualMove* move = CustomizedMove(1801);
    // Counted after the definitions and the move exist, so the later comparison covers just what
    // the builder took and gave back.
    long before = HOST_memory_outstanding();
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
    EXPECT_EQ(b->GetNumParameters(), 2);
    std::vector<int> items;
    b->GetCustomParameterItems(items);
    EXPECT_EQ(items, (std::vector<int>{4300, 4301}));
    EXPECT_EQ(b->GetIntegerValue(1), 0); // a double
    // Index 2 is out of range although there are three entries, since indexes count parameters and
    // not entries.
    EXPECT_EQ(mtest::Raised([&] { b->GetIntegerValue(2); }).Number(), 580100);
    b->SetDoubleValue(1, 2.5);
    b->Bind(move);
    b->commit();
    std::vector<Entry> entries = MoveDataEntries(move);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_STREQ(entries[0].GetDefaultValue(), "3");
    EXPECT_EQ(entries[1], definitions[1]);
    EXPECT_STREQ(entries[2].GetDefaultValue(), "2.500000");
    b->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
    // The move's entries still read the same with the builder gone, so they do not rely on memory
    // the builder owned.
    EXPECT_EQ(MoveDataEntries(move), entries);
    int count = 0;
    Cam::CustomParameterData* const* own = Cam::GetCustomParameters(o, 1801, &count);
    ASSERT_EQ(count, 3);
    // The operation's definitions are unchanged although the builder was edited and committed, so
    // the builder worked on its own entries and not on the operation's.
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(*own[i], definitions[i]) << i;
}

TEST(MoveBuilder, UndoBringsBackADestroyedBuilderWithItsEntries)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(o, 1801, {MoveEntry(1, "d", "1")});
    Cam::ManualMove* move = CustomizedMove(1801);
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
    b->Bind(move);
    // The mark comes after the binding, so undoing to it restores a builder that still has its
    // move.
    UNDO_PYX_mark_t mark = f.mark();
    b->cascade_destroy();
    f.undo_to(mark);
    ASSERT_EQ(b->GetNumParameters(), 1);
    b->SetDoubleValue(0, 3);
    // The same pointer is used again after the undo. The commit succeeds only if the entries came
    // back together with the builder, and it writes 3 as "3.000000".
    b->commit();
    EXPECT_STREQ(MoveDataEntries(move).at(0).GetDefaultValue(), "3.000000");
    b->cascade_destroy();
}

TEST(MoveBuilder, ExistingMoveTakesItsDataEntries)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(o, 1801, {MoveEntry(0, "from operation", "1")});
    Cam::ManualMove* move = CustomizedMove(1801);
    Entry own = MoveEntry(2, "from move", "m");
    Entry* list[] = {&own};
    // The operation and the move now hold different entries for the same kind, so the name read
    // below shows which of the two was used.
    static_cast<Cam::ManualMoveData*>(move->GetManualMoveData())->SetCustomParameters(1, list);
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(move, o, 1801);
    ASSERT_EQ(b->GetNumParameters(), 1);
    EXPECT_STREQ(b->GetParameterName(0), "from move");
    // Null because the entries came from the move. When they come from the operation, this returns
    // the operation's maps, as EntriesBecomeParameters checks.
    EXPECT_EQ(b->GetParameterMaps(), nullptr);
    b->cascade_destroy();

    // A move without customized data has no entries.
    b = CB::MoveBuilderProbeFactory::Create(HOST_create_manual_move(NULL_TAG, 1801), o, 1801);
    // The operation's entry is not used as a fallback; once a move is given, only its data counts.
    EXPECT_EQ(b->GetNumParameters(), 0);
    b->cascade_destroy();
}

TEST(MoveBuilder, ParameterListIsRebuiltAndDeleted)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(o, 1801, {MoveEntry(0, "a", "1"), MoveEntry(2, "s", "t")});
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
    CB::UdeParameter* first = b->GetParameter("a");
    tag_t firstTag = first->GetObjectTag();
    auto lists = HOST_live_objects(UICOMPJA_list::ClassId);
    ASSERT_EQ(lists.size(), 1u);
    tag_t list = lists[0]->GetObjectTag();
    b->SetIntegerValue(0, 9);
    // The rebuild reads the operation again, so the 9 that was set but not committed is lost and
    // the value is 1 once more. The old parameters are deleted, so pointers taken before this call
    // must not be used after it.
    b->UpdateParameters(o);
    EXPECT_EQ(HOST_live_objects(UICOMPJA_list::ClassId).size(), 1u);
    EXPECT_EQ(TAG_ask_pointer_of_tag(firstTag), nullptr); // the list deleted its items
    EXPECT_EQ(b->GetNumParameters(), 2);
    EXPECT_EQ(b->GetIntegerValue(0), 1);

    tag_t second = b->GetParameter("s")->GetObjectTag();
    auto lines = mtest::Fixture::journal_of([&] { b->cascade_destroy(); });
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UPDATE_log_entity_to_delete(" + std::to_string(list) + ")"),
              lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "UPDATE_do_delete_no_update()"), lines.end());
    EXPECT_EQ(TAG_ask_pointer_of_tag(list), nullptr);
    EXPECT_EQ(TAG_ask_pointer_of_tag(second), nullptr);
}

// A copy takes its own entries and parameters, values as they stand: whichever of the two goes first, the other reads
// and commits them.
TEST(MoveBuilder, ACopyOwnsItsEntriesAndParameters)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(o, 1801, {MoveEntry(1, "depth", "1"), MoveEntry(2, "text", "x")});
    for (bool originalFirst : {true, false}) {
        SCOPED_TRACE(originalFirst ? "the original goes first" : "the copy goes first");
        Cam::ManualMove* move = CustomizedMove(1801);
        CB::MoveBuilderProbe* original = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
        original->Bind(move);
        original->SetDoubleValue(0, 2.5);
        original->SetStringValue(1, VORN::UString("words"));
        auto* copy = static_cast<CB::MoveBuilderProbe*>(OM_deep_copy_object(original, nullptr));
        ASSERT_NE(copy, nullptr);
        // The copy has to have parameter objects of its own; sharing them would leave the survivor
        // with deleted ones after the other builder is destroyed.
        EXPECT_NE(copy->GetParameter("depth"), original->GetParameter("depth"));

        CB::MoveBuilderProbe* kept = originalFirst ? copy : original;
        (originalFirst ? original : copy)->cascade_destroy();
        // Updates are run before the survivor is read, so the checks see it after whatever the
        // other's destruction left pending.
        UPDATE_do_update();
        ASSERT_EQ(kept->GetNumParameters(), 2);
        EXPECT_EQ(kept->GetDoubleValue(0), 2.5);
        EXPECT_STREQ(kept->GetStringValue(1).GetText(), "words");
        // Only the original was bound to the move, yet the copy can commit to it as well, since a
        // copy keeps the bound move.
        kept->commit();
        const std::vector<Entry> entries = MoveDataEntries(move);
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].GetDoubleValue(), 2.5);
        EXPECT_STREQ(entries[0].GetDefaultValue(), "2.500000");
        EXPECT_STREQ(entries[1].GetValue(), "words");
        kept->cascade_destroy();
        UPDATE_do_update();
        EXPECT_TRUE(HOST_live_objects(UICOMPJA_list::ClassId).empty());
    }
}

TEST(MoveBuilderFactory, MakesBuildersThroughTheMoveCollection)
{
    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    // Kind 131 has no builder to ask for, so the result is null and the move collection is not
    // called.
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(o, 131), nullptr);
    // At checking level 1 the null operation is recorded as an assertion and the call returns
    // null, again before the collection is reached.
    MACH__checking_level = 1;
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(nullptr, 810), nullptr);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_NE(HOST_assertions()[0].text.find("pOperation != NULL"), std::string::npos);
    EXPECT_TRUE(HOST_move_collection_calls().empty());

    // The collection is called here but has no answer yet, so the result is null. The call still
    // counts, which is why the list below has two RotaryPoint rows.
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(o, 810), nullptr);
    CB::MoveBuilderProbe* made = CB::MoveBuilderProbeFactory::Create(nullptr);
    HOST_set_move_collection_answer(made->GetObjectTag());
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(o, 810), made);

    Cam::ManualMove* curve = CustomizedMove(821);
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(o, curve), made);
    // A plain move of kind 821 gives null and adds no row below, while the customized move of the
    // same kind was passed on. The kind alone is not enough.
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(o, HOST_create_manual_move(NULL_TAG, 821)), nullptr);
    EXPECT_EQ(CB::MoveBuilderFactory::MakeManualMoveBuilder(o, CustomizedMove(822)), made);
    tag_t op = o->GetObjectTag();
    // The kind selects the name asked for: 810 gives RotaryPoint, 821 FollowCurve and 822
    // FollowPart. Only the calls made with a move carry a move tag. The 822 move was made in
    // place, so its tag is taken from the recorded call.
    EXPECT_EQ(HOST_move_collection_calls(), (std::vector<HOST_MoveCollectionCall>{
                                                {"RotaryPoint", op, NULL_TAG},
                                                {"RotaryPoint", op, NULL_TAG},
                                                {"FollowCurve", op, curve->GetObjectTag()},
                                                {"FollowPart", op, HOST_move_collection_calls().back().moveTag},
                                            }));
    made->cascade_destroy();
}

TEST(MoveBuilder, RegistrationUndoAndLeaks)
{
    HOST_ClassInfo info;
    ASSERT_TRUE(HOST_class_info(CB::MoveBuilderClassId, &info));
    EXPECT_EQ(info.name, "VORN::CamBuilder::MoveBuilder");
    EXPECT_EQ(info.parent, "VORN::CamBuilder::ParamBuilder");
    EXPECT_EQ(info.schema, "VORN::CamBuilder::MoveBuilder");
    EXPECT_EQ(info.flags, 4097);
    EXPECT_EQ(info.attributeCount, 12);
    EXPECT_TRUE(info.hasCreate);
    EXPECT_FALSE(info.hasSizeOf);

    mtest::Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_custom_parameters(o, 1801, {MoveEntry(0, "a", "1"), MoveEntry(4, "o", "x"), MoveEntry(6, "v")});
    long before = HOST_memory_outstanding();
    CB::MoveBuilderProbe* b = CB::MoveBuilderProbeFactory::Create(nullptr, o, 1801);
    // Lists every attribute of every live object as its tag followed by name=value. Comparing two
    // such lists finds changed values as well as objects that were added or are missing.
    auto snapshot = [&] {
        std::vector<std::string> all;
        for (tag_t t : HOST_live_tags())
            for (const HOST_Attribute& a : HOST_attributes(TAG_ask_pointer_of_tag(t)))
                all.push_back(std::to_string(t) + a.name + "=" + a.value);
        return all;
    };
    auto was = snapshot();
    // The mark is set before the new parameter is made, so the undo has to remove that object as
    // well as reverse the changes to the builder.
    UNDO_PYX_mark_t mark = f.mark();
    Cam::CustomParameter* parameter = Cam::CustomParameterFactory::Create(NULL_TAG);
    b->SetMotionType(MoveMotion(3));
    b->SetFeedType(MoveFeed(1));
    b->SetFeedRate(5);
    b->SetFeedUnit(static_cast<CB::JA_CAM_TYPEDEFS_feed_rate_unit>(1));
    b->SetProtectedMove(false);
    b->SetBuilderCanDestroyParamObject(true);
    b->SetOperation(o);
    b->SetCustomParametersElement(0, parameter);
    EXPECT_EQ(b->GetCustomParametersElement(0), parameter);
    EXPECT_EQ(mtest::Raised([&] { b->SetCustomParametersElement(2, parameter); }).Number(), 580100);
    b->SetIntegerValue(0, 4);
    b->SetStringValue(1, VORN::UString("y"));
    b->SetTagValue(2, o->GetObjectTag());
    b->SetParameterActive(0, false);
    // The rebuild comes last so that the undo also has to bring back the deleted parameters and
    // remove their replacements.
    b->UpdateParameters(o);
    f.undo_to(mark);
    EXPECT_EQ(snapshot(), was);
    // The mark is deleted before the final memory count, so that anything kept for the undo is not
    // counted against the builder.
    UNDO_PYX_delete_to_mark(mark, nullptr);
    EXPECT_EQ(b->GetCustomParametersLength(), 0);
    b->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace

#endif
