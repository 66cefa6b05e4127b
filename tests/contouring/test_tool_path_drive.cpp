// The tool-path drive: the CLSF it reads, the feed-rate scan of a path, the selection and the point work file.
#include "contouring/CamBuilder_DmTpBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "contouring/support.hpp"
#include "corvane/clsf.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "kelmora/update.hpp"
#include "pellarn/scopr.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"
#include "trevalt/dpmtp.hpp"

#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

// A call counts as found only when the whole journal line matches, arguments included, whatever
// its position.
bool ToolPathDriveHas(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Builds a feed record of type 6. The scans below count each such record as one motion carrying
// this feed.
HOST_ClsfRecord Feed(double feed) { return {6, feed}; }

// Holds a builder that works on a scripted CLSF. It has no destructor, so the pointers it hands
// out stay usable after the struct itself is gone.
struct ToolPathDrive {
    SCOPR* scopr;
    DPMTP* dpm;
    CB::DmTpBuilder* builder;

    // The order matters. The builder takes the current CLSF when it is created, so the paths must
    // be scripted first; otherwise it would make an empty CLSF of its own. The drive data is asked
    // for after the change to 50, so that `dpm` is what the builder will work with.
    explicit ToolPathDrive(Fixture& f, const std::vector<HOST_ClsfPath>& paths)
    {
        HOST_script_clsf(paths);
        scopr = ctest::Contouring(f, 0);
        SCOPR_change_dpm(scopr, 50);
        dpm = static_cast<DPMTP*>(SCOPR_ask_dpm(scopr));
        builder = CB::DmTpBuilderFactory::Create(scopr, CB::SurfaceContourBuilderFactory::Create(scopr));
    }
};

// MANY tests the growth of the motion arrays, MIXED the choice of records and the merging of
// feeds. Both run on one builder, so the second scan must also clear what the first one left.
TEST(DmTp, FeedScanGrowsByFiftyAndKeepsDistinctFeeds)
{
    Fixture f;
    std::vector<HOST_ClsfRecord> many(120, Feed(10.0));
    ToolPathDrive d(f, {{"MANY", many},
                        {"MIXED", {Feed(10.0), Feed(10.0005), {3}, Feed(10.002), {7}, {2}, Feed(99.0)}}});
    CB::DmTpBuilder* b = d.builder;
    EXPECT_EQ(b->GetCurrentClsf(), CLSF_ask_current());
    EXPECT_EQ(b->GetToolpathList()->count, 2);

    ASSERT_TRUE(b->UpdateToolPathData("MANY"));
    EXPECT_EQ(b->GetNumMotion(), 120);
    // Room grows in steps of 50: 120 motions need 50, 100, then 150 slots. Slots 120 to 149 are
    // unused but readable and hold 0; index 150 is the first that raises.
    EXPECT_EQ(b->GetNumMaxMotion(), 150);
    EXPECT_EQ(b->GetMotionFeedrate(149), 0.0f);
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetMotionFeedrate(150); }), 580100);
    EXPECT_EQ(b->GetNumOkFeed(), 1);
    // Each motion has two ints, the second being the zero-based index of its record in the path.
    // Motion 119 therefore keeps its record index at position 239.
    EXPECT_EQ(b->GetMotionRecPtr()[2 * 119 + 1], 119);

    ASSERT_TRUE(b->UpdateToolPathData("MIXED"));
    // The four motions are 10.0, 10.0005, 10.002 and the type 7 record, which has no feed and
    // counts as 0. Type 3 is skipped, and type 2 ends the scan, so 99.0 is never reached.
    EXPECT_EQ(b->GetNumMotion(), 4);
    EXPECT_EQ(b->GetNumMaxMotion(), 50);
    // 10.0005 is close enough to 10.0 to be merged into it, while 10.002 is kept as a feed of its
    // own. Distinct feeds stay in the order in which they were first met.
    ASSERT_EQ(b->GetNumOkFeed(), 3);
    EXPECT_EQ(b->GetOkFeed(0), 10.0f);
    EXPECT_EQ(b->GetOkFeed(1), 10.002f);
    EXPECT_EQ(b->GetOkFeed(2), 0.0f);
    // Every distinct feed starts selected, the count first.
    const double* selected = b->GetSelectedFeedReference();
    // Feeds pass through float before they are stored as double, so the expected value must be
    // `10.002f`; the double 10.002 would not compare equal.
    EXPECT_EQ(std::vector<double>(selected, selected + 4), (std::vector<double>{3, 10.0, 10.002f, 0}));
    // Matching a selected feed is much stricter than merging during the scan: a difference of
    // 5e-11 still matches, 2e-10 does not.
    EXPECT_TRUE(b->IsSelectedItem(10.0 + 5e-11));
    EXPECT_FALSE(b->IsSelectedItem(10.0 + 2e-10));
    // Slot 0 is the count, not a feed. Setting it to 1 leaves only 10.0 selected, although the 0
    // is still stored in slot 3.
    b->SetSelectedFeed(0, 1);
    EXPECT_FALSE(b->IsSelectedItem(0.0));
    EXPECT_EQ(HOST_clsf_readings_open(), 0);

    EXPECT_FALSE(b->UpdateToolPathData("NONE"));
    EXPECT_FALSE(b->UpdateToolPathData(nullptr));
}

TEST(DmTp, AFeedThatCannotBeReadEndsTheScanWithItsCountEntry)
{
    Fixture f;
    HOST_ClsfRecord bad = Feed(5.0);
    bad.failRead = true;
    ToolPathDrive d(f, {{"BAD", {bad, Feed(8.0)}}});
    CB::DmTpBuilder* b = d.builder;
    // GetMotionTypes is called directly here, so the path that UpdateToolPathData would look up by
    // name has to be set by hand.
    b->SetScopDptp(CLSF_ask_path(b->GetCurrentClsf(), "BAD"));
    std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_FALSE(b->GetMotionTypes()); });
    // The reading covers records 0 to 1 and is closed even though the first record fails. The good
    // feed of 8.0 after it is not scanned.
    EXPECT_EQ(lines, (std::vector<std::string>{"ed02(0, 1)", "ed03()"}));
    EXPECT_EQ(b->GetNumMotion(), 0);
    // The selection still has its count entry, now 0, so index 0 is readable and index 1 is
    // already out of range.
    EXPECT_EQ(b->GetSelectedFeed(0), 0);
    EXPECT_FALSE(b->IsSelectedItem(5.0));
    EXPECT_EQ(mtest::ErrorNumber([&] { b->GetSelectedFeed(1); }), 580100);
}

TEST(DmTp, ValidatesAndReadsTheFile)
{
    Fixture f;
    ToolPathDrive d(f, {});
    CB::DmTpBuilder* b = d.builder;
    EXPECT_EQ(b->ValidateClsfFile("plain.cls"), 0);
    HOST_set_file_type("a.cls", 100);
    EXPECT_EQ(b->ValidateClsfFile("a.cls"), 3775747);
    HOST_fail_file_check("a.cls", 49);
    // The file still has type 100, but a failed check takes precedence and gives its own code.
    EXPECT_EQ(b->ValidateClsfFile("a.cls"), 3775748);

    // A name longer than a file-name buffer holds is refused, never cut.
    const std::string longest(FSPEC_NAME_BUFSIZE - 1, 'n');
    // The buffer size includes the terminating null, so a name of exactly that many characters is
    // one too long.
    const std::string tooLong(FSPEC_NAME_BUFSIZE, 'n');
    EXPECT_EQ(b->ValidateClsfFile(longest.c_str()), 0);
    EXPECT_EQ(b->ValidateClsfFile(tooLong.c_str()), 3775748);
    EXPECT_EQ(b->ValidateClsfFile(nullptr), 3775748);
    // The empty journal shows that the name is refused before any host call is made.
    EXPECT_TRUE(Fixture::journal_of([&] { EXPECT_FALSE(b->InitializeClsf(tooLong.c_str())); }).empty());

    HOST_fail_clsf_initialization(true);
    EXPECT_FALSE(b->InitializeClsf("a.cls"));
    HOST_fail_clsf_initialization(false);
    HOST_script_clsf({{"P", {Feed(1)}}});
    std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_TRUE(b->InitializeClsf("a.cls")); });
    EXPECT_EQ(lines, (std::vector<std::string>{"CLSF_initialization(\"a.cls\")", "m158(\"a.cls\")"}));
    EXPECT_EQ(b->GetCurrentClsf(), CLSF_ask_current());
    EXPECT_EQ(b->GetToolpathList()->count, 1);
}

TEST(DmTp, WithoutACurrentClsfItMakesItsOwn)
{
    Fixture f;
    SCOPR* s = ctest::Contouring(f, 50);
    // Both counts are taken after the contouring object exists, so they measure only what the
    // builder allocates and must give back.
    const int pools = HOST_cmem_pools_alive();
    const long blocks = HOST_memory_outstanding();
    CB::DmTpBuilder* b = CB::DmTpBuilderFactory::Create(s, nullptr);
    EXPECT_EQ(HOST_cmem_pools_alive("tool path drive method"), 1);
    ASSERT_NE(b->GetCurrentClsf(), nullptr);
    EXPECT_EQ(b->GetToolpathList()->count, 0);
    EXPECT_FALSE(b->GeneratePointFile()); // no drive data
    EXPECT_EQ(b->DeleteVfile(), 1);
    EXPECT_EQ(b->validate_nothrow(), 0);
    EXPECT_TRUE(Fixture::journal_of([&] { b->CommitTo(); }).empty());
    char* name = b->ask_journal_class_name();
    EXPECT_STREQ(name, "CAM.DmTpBuilder");
    // The caller owns the returned name. Left unfreed, it would show up in the block count below.
    SM_free(name);
    b->cascade_destroy();
    EXPECT_EQ(HOST_cmem_pools_alive(), pools);
    EXPECT_EQ(HOST_memory_outstanding(), blocks);
    EXPECT_EQ(mtest::Raised([&] { CB::DmTpBuilderFactory::Create(nullptr, nullptr); }).Message(),
              std::string("DmTpBuilder class received no PARAM object."));
}

TEST(DmTp, PointFileOfTheSelectedFeeds)
{
    Fixture f;
    ToolPathDrive d(f, {{"P", {Feed(10), {7}, Feed(20), Feed(10)}}});
    CB::DmTpBuilder* b = d.builder;
    std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_TRUE(b->UpdateToolPathData("P")); });
    // UpdateToolPathData scans the path and then writes the point file, so two readings are
    // journaled. The file is given the distinct feeds 10, 0, 20 without the count, yet it holds
    // one entry for each of the four motions.
    const std::vector<std::string> pointFile = {"ed02(0, 3)",   "wf101(\"S.dpm.vfile\", 0, 0)",
                                                "wf232(1, 1)", "um2012(1, [10, 0, 20])",
                                                "wf243(1)",     "wf222(1, 1, 0)",
                                                "wf130(1)",     "ed03()"};
    std::vector<std::string> scan = {"ed02(0, 3)", "ed03()"};
    scan.insert(scan.end(), pointFile.begin(), pointFile.end());
    EXPECT_EQ(lines, scan);
    EXPECT_EQ(HOST_work_file_feeds(1), (std::vector<double>{10, 0, 20, 10}));

    // Only the selected feeds; a failed write still finishes the reading.
    b->SetSelectedFeedLength(2);
    b->SetSelectedFeed(0, 1);
    b->SetSelectedFeed(1, 20);
    HOST_set_um2012_status(0);
    lines = Fixture::journal_of([&] { EXPECT_FALSE(b->GeneratePointFile()); });
    EXPECT_TRUE(ToolPathDriveHas(lines, "um2012(2, [20])"));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "ed03()");
    EXPECT_EQ(HOST_work_file_feeds(2), std::vector<double>{20});
    EXPECT_EQ(HOST_clsf_readings_open(), 0);

    // The open points file of the drive data is closed.
    HOST_dpmtp_set_points_vfile(d.dpm, 7);
    lines = Fixture::journal_of([&] { EXPECT_EQ(b->DeleteVfile(), 1); });
    EXPECT_EQ(lines, (std::vector<std::string>{"wf131(7)", "DPMTP_set_is_file_open(S.dpm, false)"}));
    HOST_fail_clsf_open(true);
    EXPECT_FALSE(b->GeneratePointFile());
}

// The scan's record positions and a CLSF the builder made live in its pool, which goes with the original.
TEST(DmTp, ACopyOutlivesTheOriginalsPool)
{
    constexpr const char* kPoolName = "tool path drive method";
    Fixture f;
    // The case without a current CLSF must run first, because scripting a CLSF in the other case
    // makes one current for the rest of the fixture.
    for (bool current : {false, true}) {
        SCOPED_TRACE(current ? "the current CLSF" : "a CLSF of its own");
        CB::DmTpBuilder* b = nullptr;
        if (current) {
            b = ToolPathDrive(f, {{"P", {Feed(10), {7}, Feed(20), Feed(10)}}}).builder;
            ASSERT_TRUE(b->UpdateToolPathData("P"));
            b->SetSelectedFeedLength(2);
            b->SetSelectedFeed(0, 1);
            b->SetSelectedFeed(1, 20);
        } else {
            ASSERT_EQ(CLSF_ask_current(), nullptr);
            b = CB::DmTpBuilderFactory::Create(ctest::Contouring(f, 50, "T"), nullptr);
        }
        const int pools = HOST_cmem_pools_alive(kPoolName); // the surface contour's own drive's too
        const int motions = b->GetNumMotion();
        // The positions are copied out now because the array belongs to the original's pool and is
        // gone once the original is destroyed.
        const std::vector<int> records =
            current ? std::vector<int>(b->GetMotionRecPtr(), b->GetMotionRecPtr() + 2 * motions) : std::vector<int>{};

        auto* copy = static_cast<CB::DmTpBuilder*>(OM_deep_copy_object(b, nullptr));
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy->GetMemoryPool(), b->GetMemoryPool());
        // The host's CLSF is shared; one of the builder's pool is not.
        EXPECT_EQ(copy->GetCurrentClsf() == b->GetCurrentClsf(), current);
        EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), pools + 1);
        b->cascade_destroy();
        UPDATE_do_update();
        EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), pools);

        ASSERT_NE(copy->GetCurrentClsf(), nullptr);
        // The path list must come from the copy's own CLSF; a pointer carried over from the
        // original could refer to its released pool.
        EXPECT_EQ(copy->GetToolpathList(), CLSF_ask_path_list(copy->GetCurrentClsf()));
        EXPECT_EQ(copy->GetToolpathList()->count, current ? 1 : 0);
        EXPECT_EQ(copy->GetNumMotion(), motions);
        if (current) {
            ASSERT_NE(copy->GetMotionRecPtr(), nullptr);
            EXPECT_EQ(std::vector<int>(copy->GetMotionRecPtr(), copy->GetMotionRecPtr() + 2 * motions), records);
            EXPECT_EQ(copy->GetNumOkFeed(), 3);
            EXPECT_TRUE(copy->IsSelectedItem(20));
            EXPECT_FALSE(copy->IsSelectedItem(10));
            // The point file of the original's selection.
            const std::vector<std::string> lines = Fixture::journal_of([&] { EXPECT_TRUE(copy->GeneratePointFile()); });
            // This is work file 2, since UpdateToolPathData already wrote the first one for the
            // original.
            EXPECT_TRUE(ToolPathDriveHas(lines, "um2012(2, [20])"));
            EXPECT_EQ(HOST_work_file_feeds(2), std::vector<double>{20});
        } else {
            EXPECT_EQ(copy->GetMotionRecPtr(), nullptr);
            EXPECT_FALSE(copy->UpdateToolPathData("P"));
        }
        EXPECT_TRUE(Fixture::journal_of([&] { copy->CommitTo(); }).empty());

        copy->cascade_destroy();
        UPDATE_do_update();
        // One fewer than at the start: the original's pool and the copy's are both gone, and any
        // others are untouched.
        EXPECT_EQ(HOST_cmem_pools_alive(kPoolName), pools - 1);
    }
}

} // namespace
