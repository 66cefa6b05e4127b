// Host answers a test sets (NURBS defaults, file checks, name checks, an operation's processor tool) and what a test
// reads back (live objects by class, a class's rows in order, the item of path-end writes, reports until the reset).
#include "corvane/dead_tags.hpp"
#include "corvane/nurbs.hpp"
#include "corvane/param.hpp"
#include "corvane/session.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/om.hpp"
#include "kelmora/builder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/processor_data.hpp"
#include "zarric/name.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using mtest::Fixture;
using Objects = std::vector<VORN::OM::Object*>;

namespace {
// Takes the list by value, so the caller's order stays. std::less gives pointers to unrelated
// objects a total order, which a plain < does not promise.
Objects sorted(Objects objects)
{
    std::sort(objects.begin(), objects.end(), std::less<>());
    return objects;
}
} // namespace

TEST(HostAnswers, NurbsDefaultsAreSetUntilTheReset)
{
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_ang_tol(), 0.1);
    // Without a set value, the fit tolerance follows the arguments: 0.03 and 0.06 give 0.03. Once
    // 0.004 is set, the arguments no longer matter, as the call with 1 and 2 shows.
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_fit_tol(0.03, 0.06), 0.03);

    HOST_set_nurbs_default_ang_tol(0.25);
    HOST_set_nurbs_default_fit_tol(0.004);
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_ang_tol(), 0.25);
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_fit_tol(0.03, 0.06), 0.004);
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_fit_tol(1, 2), 0.004);
    // NaN is kept as given and not taken for "no value set". It equals nothing, itself included,
    // so it has to be tested with isnan.
    HOST_set_nurbs_default_ang_tol(NAN);
    EXPECT_TRUE(std::isnan(OPR_ask_nurbs_default_ang_tol()));

    HOST_reset();
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_ang_tol(), 0.1);
    EXPECT_DOUBLE_EQ(OPR_ask_nurbs_default_fit_tol(0.03, 0.06), 0.03);
}

TEST(HostAnswers, FileChecksTakeATestsWordForAFileUntilTheReset)
{
    // The process id in the name keeps test runs going on at the same time from sharing the file.
    fs::path real = fs::temp_directory_path() / ("merrow_answers_" + std::to_string(::getpid()) + ".dat");
    // The temporary stream is destroyed at the end of the statement, so the file is written and
    // closed before the first check asks for it.
    std::ofstream(real) << "x";
    const std::string missing = (fs::temp_directory_path() / "merrow_answers_no_such_file.dat").string();
    ::setenv("MERROW_ANSWERS_DIR", fs::path(missing).parent_path().c_str(), 1);
    const std::string viaVariable = "${MERROW_ANSWERS_DIR}/merrow_answers_no_such_file.dat";

    // Returns the answer and the expanded name as one text, such as "1 /tmp/x.dat". The buffer
    // starts as "?", so a call that leaves it unwritten shows; the "2 " expected for an empty name
    // means it was emptied.
    auto cam = [](const std::string& spec) {
        std::string copy = spec;
        char expanded[CAM_FILE_SPEC_BUFSIZE] = "?";
        int answer = CAM_validate_file_spec(copy.data(), 87, 0, expanded);
        return std::to_string(answer) + " " + expanded;
    };
    auto opt = [](const std::string& spec) {
        // Starts at -1 so that a call which never writes its result can't pass for a good answer.
        int error = -1;
        OPT_validate_file_spec(spec.c_str(), 14, &error);
        return error;
    };

    EXPECT_EQ(cam(real.string()), "1 " + real.string());
    EXPECT_EQ(cam(missing), "0 " + missing);
    EXPECT_EQ(opt(missing), OPT_NO_FILE);

    // Accepted and refused without touching the disk; the expanded name is what counts.
    HOST_set_file_exists(missing.c_str(), true);
    // The two settings contradict the disk on purpose: the missing file is accepted and the real
    // one refused.
    HOST_set_file_exists(real.c_str(), false);
    EXPECT_EQ(cam(missing), "1 " + missing);
    // The setting was made for the plain path. The name with the variable expands to the same path
    // and so finds it.
    EXPECT_EQ(cam(viaVariable), "1 " + missing);
    EXPECT_EQ(opt(missing), OPT_OK);
    EXPECT_EQ(opt(viaVariable), OPT_OK);
    EXPECT_EQ(cam(real.string()), "0 " + real.string());
    EXPECT_EQ(opt(real.string()), OPT_NO_FILE);
    // The other rules still hold.
    EXPECT_EQ(cam(""), "2 ");
    EXPECT_EQ(opt(""), OPT_EMPTY);

    HOST_reset();
    EXPECT_EQ(cam(real.string()), "1 " + real.string());
    EXPECT_EQ(cam(missing), "0 " + missing);
    ::unsetenv("MERROW_ANSWERS_DIR");
    fs::remove(real);
}

TEST(HostAnswers, NameChecksRefuseWhatATestNamesUntilTheReset)
{
    EXPECT_EQ(CAM_name_validate(0, "GOOD_NAME", 1), CAM_NAME_OK);
    // Without a number of its own, a refused name answers CAM_NAME_BAD_CHARACTER.
    HOST_refuse_name("GOOD_NAME");
    HOST_refuse_name("TAKEN", CAM_NAME_TOO_LONG);
    // 77 is passed through unchanged. As its note shows, it gets the general text "The name is
    // refused."
    HOST_refuse_name("ODD", 77);

    // The last argument decides whether a refusal leaves a note: with 0 there is none, and the two
    // calls with 1 below leave one each.
    EXPECT_EQ(CAM_name_validate(0, "GOOD_NAME", 0), CAM_NAME_BAD_CHARACTER);
    EXPECT_TRUE(HOST_notes().empty());
    EXPECT_EQ(CAM_name_validate(0, "TAKEN", 1), CAM_NAME_TOO_LONG);
    EXPECT_EQ(CAM_name_validate(0, "ODD", 1), 77);
    ASSERT_EQ(HOST_notes().size(), 2u);
    EXPECT_EQ(HOST_notes()[0].text, "The name is too long.");
    EXPECT_EQ(HOST_notes()[1].text, "The name is refused.");
    EXPECT_EQ(CAM_name_validate(0, "GOOD_NAME_2", 0), CAM_NAME_OK) << "only the name itself";
    EXPECT_EQ(CAM_name_validate(0, nullptr, 0), CAM_NAME_EMPTY);

    // A number of 0 withdraws the refusal of this one name; the others stay until the reset.
    HOST_refuse_name("TAKEN", 0);
    EXPECT_EQ(CAM_name_validate(0, "TAKEN", 0), CAM_NAME_OK);
    HOST_reset();
    EXPECT_EQ(CAM_name_validate(0, "GOOD_NAME", 0), CAM_NAME_OK);
    EXPECT_EQ(CAM_name_validate(0, "ODD", 0), CAM_NAME_OK);
}

TEST(HostReadBacks, LiveObjectsOfAClassIncludeItsSubclassesOnly)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    UDOP* u = f.udop("U", g);
    CUTTER* t = f.tool("T");

    EXPECT_EQ(HOST_live_objects(UDOP::ClassId), (Objects{u}));
    EXPECT_EQ(sorted(HOST_live_objects(OPR::ClassId)), sorted({o, u}));
    // Compared after sorting, so that the test doesn't depend on the order in which live objects
    // are listed. The tool and the group count as PARAM objects too.
    EXPECT_EQ(sorted(HOST_live_objects(PARAM::ClassId)), sorted({g, o, u, t}));
    // Class 0 stands for all live objects here, while a negative number or one beyond the known
    // classes gives an empty list.
    EXPECT_EQ(HOST_live_objects(0).size(), static_cast<std::size_t>(HOST_live_object_count()));
    EXPECT_TRUE(HOST_live_objects(-1).empty());
    EXPECT_TRUE(HOST_live_objects(1 << 20).empty());

    o->destroy();
    EXPECT_EQ(HOST_live_objects(OPR::ClassId), (Objects{u}));
    // The mark is set after o is destroyed, so the undo brings back u alone. It is compared by
    // pointer: the object returns at its old address.
    UNDO_PYX_mark_t m = f.mark();
    u->destroy();
    EXPECT_TRUE(HOST_live_objects(OPR::ClassId).empty());
    f.undo_to(m);
    EXPECT_EQ(HOST_live_objects(OPR::ClassId), (Objects{u}));
}

TEST(HostReadBacks, ClassRowsComeInRegistrationOrder)
{
    std::vector<std::string> names;
    for (const VORN::OM::ClassAttributeStruct* row : HOST_class_rows(JAX_BASE_BUILDER::ClassId))
        names.push_back(row->name);
    EXPECT_EQ(names, (std::vector<std::string>{"m_owningPart", "m_observerList", "m_parentHasObservers"}));
    // Pointers are compared, not contents: both functions must hand out the same row, not a copy.
    EXPECT_EQ(HOST_class_rows(JAX_BASE_BUILDER::ClassId)[1],
              HOST_attribute_row(JAX_BASE_BUILDER::m_observerListAttId));
    EXPECT_TRUE(HOST_class_rows(JAX_BUILDER::ClassId).empty());
    // Unlike in HOST_live_objects, 0 doesn't mean all classes here and gives no rows.
    EXPECT_TRUE(HOST_class_rows(0).empty());
    EXPECT_TRUE(HOST_class_rows(1 << 20).empty());
}

TEST(HostReadBacks, PathEndWritesCarryTheirItem)
{
    HOST_fail_dead_tag_writes(false); // made-up tags, stored on purpose
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    Fixture::start_journal();
    OPR_set_start_of_path(o, 41, 1);
    OPR_set_end_of_path(o, 42, 0);
    ASSERT_EQ(HOST_journal().size(), 2u);
    // The calls don't name an item. The journal adds it, 114 for the start and 115 for the end of
    // the path, both in the index and in the text.
    EXPECT_EQ(HOST_journal()[0].index, 114);
    EXPECT_EQ(HOST_journal()[1].index, 115);
    EXPECT_EQ(Fixture::journal_lines(),
              (std::vector<std::string>{"OPR_set_start_of_path(O, 114, 41, 1)", "OPR_set_end_of_path(O, 115, 42, 0)"}));
}

TEST(HostAnswers, AProcessorToolCanBeTakenAwayAgain)
{
    Fixture f;
    NCGRP* g = f.group("G");
    OPR* o = f.operation("O", g);
    OPR* other = f.operation("P", g);
    // The numbers are the tool's diameter and its offset, as the checks on diameter and offset
    // below show.
    HOST_set_processor_tool(o, 10, 1);
    HOST_set_processor_tolerances(o, 0.01, 0.02);
    HOST_set_processor_tool(other, 6, 0);
    // Made before the clearing, to show later that processor data hold on to the tool they were
    // made with.
    const Cam::ProcessorData made(o, nullptr, true);
    ASSERT_NE(made.GetTool(), nullptr);

    HOST_clear_processor_tool(o);
    // Clearing takes the tool only: new data find none but still have the tolerances 0.01 and
    // 0.02.
    const Cam::ProcessorData after(o, nullptr, true);
    EXPECT_EQ(after.GetTool(), nullptr);
    EXPECT_DOUBLE_EQ(after.GetOprIntol(), 0.01);
    EXPECT_DOUBLE_EQ(after.GetOprOutol(), 0.02);
    // Data made before keep what they were made with; another operation keeps its tool.
    EXPECT_DOUBLE_EQ(made.GetTool()->diameter, 10);
    const Cam::ProcessorData others(other, nullptr, true);
    ASSERT_NE(others.GetTool(), nullptr);
    EXPECT_DOUBLE_EQ(others.GetTool()->diameter, 6);

    // Given again after the clearing, it is there again.
    HOST_set_processor_tool(o, 8, 0.5);
    const Cam::ProcessorData again(o, nullptr, true);
    ASSERT_NE(again.GetTool(), nullptr);
    EXPECT_DOUBLE_EQ(again.GetTool()->offset, 0.5);

    // An operation never given one stays without; none is no operation.
    OPR* bare = f.operation("B", g);
    HOST_clear_processor_tool(bare);
    EXPECT_EQ(Cam::ProcessorData(bare, nullptr, true).GetTool(), nullptr);
    EXPECT_EQ(mtest::ErrorNumber([] { HOST_clear_processor_tool(nullptr); }), PARAM_ERROR_BAD_ARGUMENT);
}

TEST(HostAnswers, TheResetClearsTheReports)
{
    ERROR_note("answers", 1, "a note %d", 1);
    ERROR_assertion_failed("answers", 2, "%s", "a check");
    ERROR_lprintf("a line");
    // Makes sure there was something to clear, as an empty list after the reset would otherwise
    // prove nothing.
    ASSERT_EQ(HOST_notes().size(), 1u);
    HOST_reset();
    EXPECT_TRUE(HOST_notes().empty());
    EXPECT_TRUE(HOST_assertions().empty());
    EXPECT_TRUE(HOST_log_lines().empty());
}
