// Export to a virtual machine: the settings read from the caller's object, validation in its order, and what a
// commit writes back.
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "toolpath/CamBuilder_VmExportBuilder.hpp"
#include "wendal/eq.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// The builder reads the caller's settings when it is created, keeps the pointer to them, and
// writes its own values back only on commit. Until then the settings stay as they were, which lets
// the validation test reuse one object for all its rows. Validation returns the number of the
// first rule that fails, or 0. Program names are kept by index: writing at the count appends, and
// anything beyond it raises.
std::vector<std::string> VmExportPrograms(const Cam::VmExportData& data)
{
    std::vector<std::string> programs;
    for (int i = 0; i < data.GetNumNcPrograms(); ++i)
        programs.push_back(data.GetNcProgram(i).GetText());
    return programs;
}

// The same list taken from the builder, so that a test can compare it before a commit with what
// the settings hold afterwards.
std::vector<std::string> VmExportPrograms(const CB::VmExportBuilder* b)
{
    std::vector<std::string> programs;
    for (int i = 0; i < b->GetNumNcPrograms(); ++i)
        programs.push_back(b->GetNcProgram(i).GetText());
    return programs;
}

class VmExportTest : public ::testing::Test {
protected:
    mtest::Fixture f;
    Cam::VmExportData data;
};

TEST_F(VmExportTest, ReadsTheSettingsAndCommitWritesThemBack)
{
    // Only two of the five flags are switched on, so a flag read from the wrong setting would be
    // noticed.
    data.SetExportBlank(true);
    data.SetExportNcPrograms(true);
    data.SetToolNaming(static_cast<Cam::ToolNaming>(1));
    data.SetTriangleTolerance(0.05);
    data.SetDestination("/tmp/vm");
    data.SetNumNcPrograms(2);
    data.SetNcProgram(0, "PROGRAM");
    data.SetNcProgram(1, "FINISH");
    CB::VmExportBuilder* b = CB::VmExportBuilderFactory::Create(&data);
    EXPECT_EQ(mtest::JournalName(b), "VORN::CamBuilder::VmExportBuilder");
    // The builder holds the caller's own object and not a copy; otherwise a commit could not be
    // seen in data.
    EXPECT_EQ(b->GetExportData(), &data);
    EXPECT_FALSE(b->GetExportTools());
    EXPECT_TRUE(b->GetExportBlank());
    EXPECT_FALSE(b->GetExportPart());
    EXPECT_FALSE(b->GetExportFixture());
    EXPECT_TRUE(b->GetExportNcPrograms());
    EXPECT_EQ(b->GetToolNaming(), 1);
    EXPECT_EQ(b->GetTriangleTolerance(), 0.05);
    EXPECT_STREQ(b->GetDestination().GetText(), "/tmp/vm");
    EXPECT_EQ(VmExportPrograms(b), (std::vector<std::string>{"PROGRAM", "FINISH"}));

    // Each flag is turned to the opposite of what was read, so a flag that the commit leaves out
    // keeps its old value and fails below.
    b->SetExportTools(true), b->SetExportBlank(false), b->SetExportPart(true), b->SetExportFixture(true);
    b->SetExportNcPrograms(false);
    // 7 must arrive in the settings unchanged.
    b->SetToolNaming(static_cast<Cam::ToolNaming>(7));
    b->SetTriangleTolerance(0.2);
    b->SetDestination("/srv/out");
    b->SetZeroPointNaming(static_cast<Cam::ZeroPointOutput>(1));
    b->SetNcProgram(1, "ROUGH");
    // The list holds two programs, so index 2 appends a third, while index 1 above replaced FINISH
    // with ROUGH.
    b->SetNcProgram(2, "DRILL");
    // The commit returns no tag; its result is found only in the settings object.
    EXPECT_EQ(b->commit(), NULL_TAG);
    EXPECT_TRUE(data.GetExportTools());
    EXPECT_FALSE(data.GetExportBlank());
    EXPECT_TRUE(data.GetExportPart());
    EXPECT_TRUE(data.GetExportFixture());
    EXPECT_FALSE(data.GetExportNcPrograms());
    EXPECT_EQ(data.GetToolNaming(), 7);
    EXPECT_EQ(data.GetTriangleTolerance(), 0.2);
    EXPECT_STREQ(data.GetDestination().GetText(), "/srv/out");
    EXPECT_EQ(VmExportPrograms(data), (std::vector<std::string>{"PROGRAM", "ROUGH", "DRILL"}));

    // Fewer programs leave fewer in the settings.
    b->SetNumNcPrograms(1);
    // The list in the settings is cut from three to one, so a commit replaces the list and does
    // not merely overwrite names.
    b->commit();
    EXPECT_EQ(VmExportPrograms(data), (std::vector<std::string>{"PROGRAM"}));
}

TEST_F(VmExportTest, ValidatesInOrder)
{
    // One set of values with the result expected from validation; what appears in the message when
    // the row fails.
    struct Row {
        const char* what;
        bool tools, ncPrograms;
        std::vector<const char*> programs;
        double tolerance;
        const char* destination;
        int result;
    };
    // Asked from the core at run time, so the rows at and below the limit follow whatever value it
    // uses.
    const double length = EQ_ask_length_tolerance();
    // The first row breaks several rules at once, with a repeated program, a tolerance of 0 and no
    // destination, and still gives 1, because the first failure decides. The tolerance fails only
    // when it is smaller: half the length tolerance gives 4, the same value passes.
    const Row rows[] = {
        {"nothing exported", false, false, {"A", "A"}, 0, "", 1},
        {"NC programs from an empty list", false, true, {}, length, "/out", 2},
        {"only tools from an empty list", true, false, {}, length, "/out", 0},
        {"a program twice", false, true, {"A", "B", "A"}, length, "/out", 3},
        {"a program twice, programs not exported", true, false, {"A", "A"}, length, "/out", 3},
        {"tolerance below the length tolerance", true, true, {"A"}, length * 0.5, "/out", 4},
        {"tolerance equal to it", true, true, {"A"}, length, "/out", 0},
        {"no destination", true, true, {"A"}, length, "", 5},
        {"valid", false, true, {"A", "B"}, 1.0, "/out", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // No row commits, so data stays empty and every builder starts without programs. The loop
        // below relies on this, as each index then equals the count and appends.
        CB::VmExportBuilder* b = CB::VmExportBuilderFactory::Create(&data);
        b->SetExportTools(row.tools);
        b->SetExportNcPrograms(row.ncPrograms);
        for (std::size_t i = 0; i < row.programs.size(); ++i)
            b->SetNcProgram(static_cast<int>(i), row.programs[i]);
        b->SetTriangleTolerance(row.tolerance);
        b->SetDestination(row.destination);
        EXPECT_EQ(b->validate_nothrow(), row.result);
        b->cascade_destroy();
    }
}

TEST_F(VmExportTest, ProgramIndicesBeyondTheCountRaise)
{
    CB::VmExportBuilder* b = CB::VmExportBuilderFactory::Create(&data);
    b->SetNcProgram(0, "A");
    // One program is present, so index 1 would append, but index 2 would leave a gap and raises.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->SetNcProgram(2, "C"); }), 580100);
    // Reading is stricter than writing: an index equal to the count raises too.
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetNcProgram(1); }), 580100);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetNcProgram(-1); }), 580100);
    // The calls that raised must not have changed the list.
    EXPECT_EQ(VmExportPrograms(b), (std::vector<std::string>{"A"}));
}

TEST_F(VmExportTest, WithoutSettingsNothingIsReadOrWritten)
{
    CB::VmExportBuilder* b = CB::VmExportBuilderFactory::Create(nullptr);
    b->SetExportTools(true);
    EXPECT_EQ(b->commit(), NULL_TAG);
    // Tools are exported, so rules 1 to 3 pass. The missing destination would give 5, but the
    // tolerance is checked before it.
    EXPECT_EQ(b->validate_nothrow(), 4); // the tolerance starts at 0
}

TEST_F(VmExportTest, EverySetterIsUndone)
{
    data.SetNumNcPrograms(1);
    // One program exists before the mark, so the undo has to bring back a filled list and not just
    // an empty one.
    data.SetNcProgram(0, "A");
    CB::VmExportBuilder* b = CB::VmExportBuilderFactory::Create(&data);
    Cam::VmExportData other;
    // Placed after the builder is made, so the undo resets its values and leaves the builder
    // itself in place.
    UNDO_PYX_mark_t m = f.mark();
    b->SetExportTools(true), b->SetExportBlank(true), b->SetExportPart(true), b->SetExportFixture(true);
    b->SetExportNcPrograms(true);
    b->SetToolNaming(static_cast<Cam::ToolNaming>(1));
    b->SetTriangleTolerance(3);
    b->SetDestination("/out");
    b->SetZeroPointNaming(static_cast<Cam::ZeroPointOutput>(1));
    // Index 0 replaces a name and index 1 appends one; the undo must reverse both, leaving only A.
    b->SetNcProgram(0, "B");
    b->SetNcProgram(1, "C");
    b->SetExportData(&other);
    f.undo_to(m);
    EXPECT_FALSE(b->GetExportTools() || b->GetExportBlank() || b->GetExportPart() || b->GetExportFixture() ||
                 b->GetExportNcPrograms());
    EXPECT_EQ(b->GetToolNaming(), 0);
    EXPECT_EQ(b->GetTriangleTolerance(), 0);
    EXPECT_STREQ(b->GetDestination().GetText(), "");
    EXPECT_EQ(b->GetZeroPointNaming(), 0);
    EXPECT_EQ(VmExportPrograms(b), (std::vector<std::string>{"A"}));
    // The pointer leads to data again and no longer to other.
    EXPECT_EQ(b->GetExportData(), &data);
}

} // namespace
