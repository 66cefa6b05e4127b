// Simulation debug switches: what the builder reads from the simulation library's debug object when it is
// made, which flag or trace category each setter reaches, the dump output and its file name, and CommitTo.
#include "dostrel/journal.hpp"
#include "mirrun/sim_debug.hpp"
#include "support/fixtures.hpp"
#include "toolpath/CamBuilder_SimDebugBuilder.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Each flag and trace setter with the library's name it must reach and the getter that mirrors it.
struct SimDebugSwitchCase {
    // Key under which the library stores the switch. The same text is used for the lookup and in
    // the expected journal line, so its spelling and case have to match the library's.
    const char* name;
    // Chooses the store: true for the trace options, false for the environment debug flags.
    bool trace;
    // Pointers to members, so a case is applied to a builder as (b->*c.set)(true) and read back as
    // (b->*c.get)().
    void (CB::SimDebugBuilder::*set)(bool);
    bool (CB::SimDebugBuilder::*get)() const;
};

// Returns one shared table by reference. Its order stays fixed, which lets a test keep a parallel
// list of values and match the two by index.
const std::vector<SimDebugSwitchCase>& SimDebugSwitchCases()
{
    using B = CB::SimDebugBuilder;
    // Nine flags come first, then thirteen trace categories. The commit test counts the library's
    // entries, so a new row here also changes the 10 or the 13 expected there. Flag "cse" has no
    // row because the driver setter controls it.
    static const std::vector<SimDebugSwitchCase> cases = {
        {"displaymom", false, &B::SetDisplayMomEvent, &B::GetDisplayMomEvent},
        {"showPartTipJunction", false, &B::SetShowPartAndTipJunctions, &B::GetShowPartAndTipJunctions},
        {"generateSpinningTools", false, &B::SetGenerateSpinningTools, &B::GetGenerateSpinningTools},
        {"useHybridGougeChecker", false, &B::SetUseHybridGougeChecker, &B::GetUseHybridGougeChecker},
        {"useMtbOldDialogs", false, &B::SetUseMtbOldDialogs, &B::GetUseMtbOldDialogs},
        {"useFastTicker", false, &B::SetUseFastTicker, &B::GetUseFastTicker},
        {"printOutTags", false, &B::SetPrintOutTags, &B::GetPrintOutTags},
        {"printOutTraceSerialNumbers", false, &B::SetPrintOutTraceSerialNumbers, &B::GetPrintOutTraceSerialNumbers},
        {"printOutTimesPerformance", false, &B::SetPrintOutTimesInPerformanceTrace,
         &B::GetPrintOutTimesInPerformanceTrace},
        {"button", true, &B::SetTraceButtonDown, &B::GetTraceButtonDown},
        {"vcr", true, &B::SetTraceVcr, &B::GetTraceVcr},
        {"ipw", true, &B::SetTraceIpw, &B::GetTraceIpw},
        {"performance", true, &B::SetTracePerformance, &B::GetTracePerformance},
        {"collision", true, &B::SetTraceCollision, &B::GetTraceCollision},
        {"gouge", true, &B::SetTraceGouge, &B::GetTraceGouge},
        {"highlight", true, &B::SetTraceHighlighting, &B::GetTraceHighlighting},
        {"details", true, &B::SetTraceDetails, &B::GetTraceDetails},
        {"pisv", true, &B::SetTracePisv, &B::GetTracePisv},
        {"spinning", true, &B::SetTraceSpinning, &B::GetTraceSpinning},
        {"kim", true, &B::SetTraceKinematicModel, &B::GetTraceKinematicModel},
        {"event", true, &B::SetTraceEvent, &B::GetTraceEvent},
        {"lineserver", true, &B::SetTraceLineServer, &B::GetTraceLineServer},
    };
    return cases;
}

// Reads the switch from the library itself and not through the builder, so a test can tell a value
// that was passed on from one the builder merely remembers.
bool SimDebugHostSwitch(const SimDebugSwitchCase& c)
{
    return c.trace ? GetDebugData()->GetTraceOptions()->GetTraceOn(c.name) : GetDebugData()->GetEnvDebug()->GetFlag(c.name);
}

class SimDebugTest : public ::testing::Test {
protected:
    // googletest makes a new fixture object for each test. The tests use it to record library
    // calls and to set and undo marks.
    mtest::Fixture f;
};

TEST_F(SimDebugTest, CreationMirrorsTheLibraryAndRunsDumpZeroOnce)
{
    Sim::SimDebug* debug = GetDebugData();
    // Two flags and two trace categories are switched on before the builder exists. With
    // everything off, a builder that read nothing would pass as well.
    debug->GetEnvDebug()->SetFlag("showPartTipJunction", true);
    debug->GetEnvDebug()->SetFlag("printOutTimesPerformance", true);
    debug->GetTraceOptions()->SetTraceOn("lineserver", true);
    debug->GetTraceOptions()->SetTraceOn("kim", true);
    debug->SetOutputType(2, "kept.txt");
    debug->GetKimMonitor()->SetActiveKimType(4);
    // Taken before creation and in table order. Entry i is compared later with both the library
    // and the builder, which shows that creation reads the switches without changing them.
    std::vector<bool> before;
    for (const SimDebugSwitchCase& c : SimDebugSwitchCases())
        before.push_back(SimDebugHostSwitch(c));

    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    ASSERT_NE(b, nullptr);

    // Creation runs dump 0 exactly once; a second run would make the list {0, 0}.
    EXPECT_EQ(HOST_sim_debug_dumps(), std::vector<int>{0});
    EXPECT_EQ(debug->GetDumpSelection(), 0);
    EXPECT_EQ(b->GetDriver(), 1); // flag "cse" off
    EXPECT_FALSE(debug->GetEnvDebug()->GetFlag("cse"));
    for (size_t i = 0; i < SimDebugSwitchCases().size(); ++i) {
        const SimDebugSwitchCase& c = SimDebugSwitchCases()[i];
        EXPECT_EQ(SimDebugHostSwitch(c), before[i]) << c.name;
        EXPECT_EQ((b->*c.get)(), before[i]) << c.name;
    }
    EXPECT_EQ(debug->GetOutputType(), 2);
    EXPECT_STREQ(debug->GetOutputFileName(), "kept.txt");
    EXPECT_EQ(b->GetDumpOutput(), 2);
    // The library's name is left behind because the output type is 2. The next test shows that
    // type 3 brings the name along.
    EXPECT_STREQ(b->GetDumpToFileName(), "");
    EXPECT_EQ(debug->GetKimMonitor()->GetActiveKimType(), 4);
    EXPECT_EQ(b->GetKinematicModelType(), 4);
    EXPECT_EQ(mtest::JournalName(b), "SIM.SimDebugBuilder");
}

TEST_F(SimDebugTest, CreationWithFileOutputTakesTheLibrarysName)
{
    // The driver is derived from this flag: on reads as 0, off as 1.
    GetDebugData()->GetEnvDebug()->SetFlag("cse", true);
    GetDebugData()->SetOutputType(3, "sim.log");
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    EXPECT_EQ(b->GetDriver(), 0);
    EXPECT_EQ(b->GetDumpOutput(), 3);
    EXPECT_STREQ(b->GetDumpToFileName(), "sim.log");
    EXPECT_EQ(GetDebugData()->GetOutputType(), 3);
    EXPECT_STREQ(GetDebugData()->GetOutputFileName(), "sim.log");
}

// The mapping is not symmetric: 0 sets the flag and the other drivers tried clear it, so 1, 2 and
// -1 look the same in the library and differ only in the builder.
TEST_F(SimDebugTest, DriverZeroAloneSwitchesFlagCseOn)
{
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    const struct {
        int driver;
        // Driver 0 comes up twice so that the flag has to go on again after driver 1 cleared it.
        // The values 2 and -1 show that clearing is not tied to 1.
        bool cse;
    } cases[] = {{0, true}, {1, false}, {0, true}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        b->SetDriver(static_cast<JA_SIM_DEBUG_BUILDER_DriverType>(c.driver));
        EXPECT_EQ(GetDebugData()->GetEnvDebug()->GetFlag("cse"), c.cse) << c.driver;
        // The number is kept as given, even -1, although the library holds no more than on or off
        // for it.
        EXPECT_EQ(b->GetDriver(), c.driver);
    }
}

TEST_F(SimDebugTest, EachSwitchReachesItsOwnFlagOrTraceCategory)
{
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    for (const SimDebugSwitchCase& c : SimDebugSwitchCases()) {
        // Copies of both stores from before the call. They are taken anew in each round, so
        // entries left by earlier rounds are part of the starting point.
        const std::map<std::string, bool> flags = HOST_sim_debug_flags(), traces = HOST_sim_debug_traces();
        const std::string call = c.trace ? "Sim::TraceOptions::SetTraceOn" : "Sim::EnvDebug::SetFlag";
        // The setter must make one library call and no other. For SetTraceVcr(true) the record is
        // "Sim::TraceOptions::SetTraceOn(vcr, 1)".
        EXPECT_EQ(f.journal_of([&] { (b->*c.set)(true); }),
                  std::vector<std::string>{call + "(" + c.name + ", 1)"});
        std::map<std::string, bool> expected = c.trace ? traces : flags;
        // Indexing a map adds the key if it is absent, so this holds whether or not the library
        // already had an entry for the switch.
        expected[c.name] = true;
        EXPECT_EQ(c.trace ? HOST_sim_debug_traces() : HOST_sim_debug_flags(), expected) << c.name;
        // The other store must stay as it was, which catches a flag setter that writes a trace
        // category or the reverse.
        EXPECT_EQ(c.trace ? HOST_sim_debug_flags() : HOST_sim_debug_traces(), c.trace ? flags : traces) << c.name;
        EXPECT_TRUE((b->*c.get)()) << c.name;
        (b->*c.set)(false);
        EXPECT_FALSE(SimDebugHostSwitch(c)) << c.name;
        EXPECT_FALSE((b->*c.get)()) << c.name;
    }
}

TEST_F(SimDebugTest, DumpOutputAndItsFileName)
{
    // A name with type 1 is not taken over by the builder, so the names seen below come from the
    // calls made here.
    GetDebugData()->SetOutputType(1, "library.txt");
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();

    b->SetDumpToFileName("mine.txt");
    // Giving a file name also moves the library's output to type 3, from 1 here, with no separate
    // call for the type.
    EXPECT_EQ(GetDebugData()->GetOutputType(), 3);
    EXPECT_STREQ(GetDebugData()->GetOutputFileName(), "mine.txt");
    EXPECT_STREQ(b->GetDumpToFileName(), "mine.txt");

    // Another type goes to the library without a name; the builder keeps its own.
    EXPECT_EQ(f.journal_of([&] { b->SetDumpOutput(static_cast<JA_SIM_DEBUG_BUILDER_OutputType>(2)); }),
              std::vector<std::string>{"Sim::SimDebug::SetOutputType(2, null)"});
    EXPECT_EQ(b->GetDumpOutput(), 2);
    EXPECT_STREQ(b->GetDumpToFileName(), "mine.txt");

    // Type 3 takes the library's current name.
    GetDebugData()->SetOutputType(0, "other.txt");
    // The library's name wins over the builder's own: "mine.txt" is replaced by "other.txt", and
    // the library keeps that name.
    b->SetDumpOutput(static_cast<JA_SIM_DEBUG_BUILDER_OutputType>(3));
    EXPECT_EQ(b->GetDumpOutput(), 3);
    EXPECT_STREQ(b->GetDumpToFileName(), "other.txt");
    EXPECT_EQ(GetDebugData()->GetOutputType(), 3);
    EXPECT_STREQ(GetDebugData()->GetOutputFileName(), "other.txt");
}

TEST_F(SimDebugTest, DumpRunsAndIsSelectedKinematicTypeAndState)
{
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    b->SetDump(static_cast<JA_SIM_DEBUG_BUILDER_DumpType>(5));
    // The 0 comes from creation and the 5 from the setter, which runs the dump at once and does
    // not wait for a commit. The outer parentheses keep the macro from splitting the braces at the
    // comma.
    EXPECT_EQ(HOST_sim_debug_dumps(), (std::vector<int>{0, 5}));
    EXPECT_EQ(GetDebugData()->GetDumpSelection(), 5);
    EXPECT_EQ(b->GetDump(), 5);
    b->SetKinematicModelType(static_cast<JA_SIM_DEBUG_BUILDER_KinematicModelType>(2));
    EXPECT_EQ(GetDebugData()->GetKimMonitor()->GetActiveKimType(), 2);
    EXPECT_EQ(b->GetKinematicModelType(), 2);
    b->ShowKinematicModelState();
    EXPECT_EQ(HOST_sim_debug_graphics_updates(), 1);
}

TEST_F(SimDebugTest, CommitToWritesEverythingBackWithoutADump)
{
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    b->SetDriver(static_cast<JA_SIM_DEBUG_BUILDER_DriverType>(0));
    b->SetUseFastTicker(true);
    b->SetTraceGouge(true);
    b->SetDump(static_cast<JA_SIM_DEBUG_BUILDER_DumpType>(7));
    // The name goes first because setting it switches the library's output to type 3. The type set
    // afterwards is the one expected to be written back.
    b->SetDumpToFileName("commit.txt");
    b->SetDumpOutput(static_cast<JA_SIM_DEBUG_BUILDER_OutputType>(1));
    b->SetKinematicModelType(static_cast<JA_SIM_DEBUG_BUILDER_KinematicModelType>(3));

    // Someone else changes the library's settings meanwhile.
    GetDebugData()->Reset();
    // Works from the builder's stored values, since the reset has wiped what the setters wrote to
    // the library.
    b->CommitTo();

    EXPECT_TRUE(GetDebugData()->GetEnvDebug()->GetFlag("cse"));
    for (const SimDebugSwitchCase& c : SimDebugSwitchCases())
        EXPECT_EQ(SimDebugHostSwitch(c), (b->*c.get)()) << c.name;
    // Nine flags from the table and "cse". Switches that are off are written too, otherwise fewer
    // entries would be here after the reset.
    EXPECT_EQ(HOST_sim_debug_flags().size(), 10u);
    EXPECT_EQ(HOST_sim_debug_traces().size(), 13u);
    // The dumps run earlier, 0 and 7, are gone with the reset. An empty list shows that selection
    // 7 is restored without running it.
    EXPECT_TRUE(HOST_sim_debug_dumps().empty());
    EXPECT_EQ(GetDebugData()->GetDumpSelection(), 7);
    EXPECT_EQ(GetDebugData()->GetOutputType(), 1);
    // Type and name are written together here, unlike SetDumpOutput with type 2, which passes null
    // for the name.
    EXPECT_STREQ(GetDebugData()->GetOutputFileName(), "commit.txt");
    EXPECT_EQ(GetDebugData()->GetKimMonitor()->GetActiveKimType(), 3);
}

TEST_F(SimDebugTest, CommitAnswersTheBuilderAndChangesNothing)
{
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    b->SetTraceVcr(true);
    // Makes the library disagree with the builder, so a commit that wrote values back would turn
    // "vcr" on again and be noticed.
    GetDebugData()->GetTraceOptions()->SetTraceOn("vcr", false);
    tag_t committed = NULL_TAG;
    EXPECT_TRUE(f.journal_of([&] { committed = b->commit(); }).empty());
    EXPECT_EQ(committed, b->GetObjectTag());
    EXPECT_FALSE(GetDebugData()->GetTraceOptions()->GetTraceOn("vcr"));
}

TEST_F(SimDebugTest, UndoToAMarkTakesBackTheBuildersValues)
{
    CB::SimDebugBuilder* b = CB::SimDebugBuilderFactory::Create();
    // Set after creation, so the undo goes back to the values read from the library and the
    // builder itself stays usable.
    UNDO_PYX_mark_t mark = f.mark("debug");
    b->SetDriver(static_cast<JA_SIM_DEBUG_BUILDER_DriverType>(0));
    for (const SimDebugSwitchCase& c : SimDebugSwitchCases())
        (b->*c.set)(true);
    b->SetDump(static_cast<JA_SIM_DEBUG_BUILDER_DumpType>(9));
    b->SetDumpToFileName("undone.txt");
    b->SetDumpOutput(static_cast<JA_SIM_DEBUG_BUILDER_OutputType>(2));
    b->SetKinematicModelType(static_cast<JA_SIM_DEBUG_BUILDER_KinematicModelType>(6));
    f.undo_to(mark);

    // The value derived at creation, when "cse" was off, and not a plain zero.
    EXPECT_EQ(b->GetDriver(), 1);
    for (const SimDebugSwitchCase& c : SimDebugSwitchCases())
        EXPECT_FALSE((b->*c.get)()) << c.name;
    EXPECT_EQ(b->GetDump(), 0);
    EXPECT_EQ(b->GetDumpOutput(), 0);
    EXPECT_STREQ(b->GetDumpToFileName(), "");
    EXPECT_EQ(b->GetKinematicModelType(), 0);
}

} // namespace
