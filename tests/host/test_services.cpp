// Errors, assertions, notes, host memory, pools and the journal.
#include "ambrel/customer_defaults.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"
#include "hambry/cmem.hpp"

#include <gtest/gtest.h>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

// Checks the basic services: errors that gather data on their way up, assertions and notes that
// are recorded without stopping the caller, counted memory, pools, the journal, formatting and
// customer defaults. Reports, the memory count, the journal and the defaults are shared by the
// whole process. The tests therefore compare with a count taken beforehand, or clear and reset
// what they touched; without that, one test's leftovers would show up in another.
TEST(Errors, RaiseCarriesNumberMessageAndPositionAndCanBeRethrown)
{
    try {
        try {
            // Has to be caught by non-const reference and rethrown with a bare throw, so that the
            // same object travels on and keeps the position added to it. File and line stay those
            // of the raise; the added one appears only in Positions, as CamBuilder_Y:40.
            ERROR_raise("CamBuilder_X", 12, 3775002, "%s class received no PARAM object.", "X");
        } catch (VORN::ERROR::Exception& e) {
            e.AddSourcePosition("CamBuilder_Y", 40);
            throw;
        }
    } catch (const VORN::ERROR::Exception& e) {
        EXPECT_EQ(e.Number(), 3775002);
        EXPECT_EQ(e.Message(), "X class received no PARAM object.");
        EXPECT_EQ(e.File(), "CamBuilder_X");
        EXPECT_EQ(e.Line(), 12);
        ASSERT_EQ(e.Positions().size(), 1u);
        EXPECT_EQ(e.Positions()[0], "CamBuilder_Y:40");
        return;
    }
    // Reached only when nothing was raised, since the outer handler returns.
    FAIL() << "nothing raised";
}

TEST(Errors, AssertionsAndNotesAreRecordedAndReturn)
{
    HOST_clear_reports();
    // The condition goes in as an argument of %s, so a percent sign in such a text would not be
    // taken as a format.
    ERROR_assertion_failed("f", 3, "%s", "paramIndex != 0");
    ERROR_note("g", 4, "range object(%d) is null.", 5);
    ASSERT_EQ(HOST_assertions().size(), 1u);
    EXPECT_EQ(HOST_assertions()[0].text, "paramIndex != 0");
    ASSERT_EQ(HOST_notes().size(), 1u);
    EXPECT_EQ(HOST_notes()[0].text, "range object(5) is null.");
    HOST_clear_reports();
}

TEST(Memory, CountsOutstandingBlocks)
{
    long before = HOST_memory_outstanding();
    char* a = SM_string_copy("abc");
    char* b = SM_sprintf_persistent("%s-%d", "n", 4);
    void* c = SM_calloc(3, 8);
    void* d = VORN::Memory::CppMemory::allocate(16);
    EXPECT_EQ(HOST_memory_outstanding(), before + 4);
    EXPECT_STREQ(b, "n-4");
    // 3 times 8 gives 24 bytes, so index 23 is the last one and the zeroing has to reach the end.
    EXPECT_EQ(static_cast<char*>(c)[23], 0);
    SM_free(a);
    SM_free(b);
    SM_free(c);
    VORN::Memory::CppMemory::free(d);
    // Freeing null is accepted and must not lower the count, or the comparison below would be off
    // by one.
    SM_free(nullptr);
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

// Small blocks share the pool's own room, larger ones go to the heap: every block is zeroed,
// aligned, apart from the others, and all of it goes with the pool.
TEST(Memory, PoolBlocksAreZeroedAlignedDistinctAndFreedWithThePool)
{
    long before = HOST_memory_outstanding();
    for (int alignment : {8, 64}) {
        CMEM_pool_t pool = CMEM_private_create_pool(alignment, "temporary pool of a test");
        EXPECT_GT(HOST_memory_outstanding(), before); // a live pool shows, however it was used
        std::vector<std::pair<unsigned char*, std::size_t>> blocks;
        // The final 8 follows the larger sizes, so a small block is also taken after them.
        for (std::size_t size : {1u, 24u, 100u, 200u, 300u, 600u, 8u}) {
            auto* p = static_cast<unsigned char*>(CMEM_private_alloc_in_pool(pool, size));
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % static_cast<std::uintptr_t>(alignment), 0u) << size;
            for (std::size_t k = 0; k < size; ++k)
                ASSERT_EQ(p[k], 0) << size;
            // Filled to its full size: an overlap then shows either as a later block that is not
            // zero or as an earlier one that lost its 0xab.
            std::memset(p, 0xab, size);
            blocks.push_back({p, size});
        }
        for (const auto& [p, size] : blocks)
            for (std::size_t k = 0; k < size; ++k)
                ASSERT_EQ(p[k], 0xab) << "block of " << size << " overwritten";
        CMEM_private_delete_pool(pool);
        EXPECT_EQ(HOST_memory_outstanding(), before);
    }
    EXPECT_EQ(HOST_cmem_pools_alive(), 0);
}

TEST(Memory, PoolsGoUnderTheTextOfTheirNameNotItsAddress)
{
    // One buffer, written again between pools, and another name between them.
    char name[32];
    std::strcpy(name, "pool name one");
    CMEM_pool_t one = CMEM_private_create_pool(8, name);
    CMEM_pool_t other = CMEM_private_create_pool(8, "pool name other");
    // Same address, new text: a pool that kept only the pointer would now report one under this
    // name.
    std::strcpy(name, "pool name two");
    CMEM_pool_t two = CMEM_private_create_pool(8, name);
    // The same text from another address counts as the same name, so two pools are alive under it.
    CMEM_pool_t oneAgain = CMEM_private_create_pool(8, "pool name one");
    EXPECT_STREQ(HOST_cmem_pool_name(one), "pool name one");
    EXPECT_STREQ(HOST_cmem_pool_name(other), "pool name other");
    EXPECT_STREQ(HOST_cmem_pool_name(two), "pool name two");
    EXPECT_STREQ(HOST_cmem_pool_name(oneAgain), "pool name one");
    EXPECT_EQ(HOST_cmem_pools_alive("pool name one"), 2);
    EXPECT_EQ(HOST_cmem_pools_alive("pool name two"), 1);
    for (CMEM_pool_t pool : {one, other, two, oneAgain})
        CMEM_private_delete_pool(pool);
    EXPECT_EQ(HOST_cmem_pools_alive("pool name one"), 0);
}

TEST(Journal, RecordsOnlyWhenOn)
{
    HOST_journal_clear();
    HOST_journal_enable(false);
    // Recorded while the journal is off, so it is dropped and does not turn up once the journal is
    // switched on.
    HOST_journal_record({"set_int", "O", 5500, -1, "7"});
    EXPECT_TRUE(HOST_journal().empty());
    HOST_journal_enable(true);
    // A fourth field of 1 is written as "unchanged", while -1 adds nothing. The next record has an
    // empty name and value and a 0, which are left out too, so only empty brackets remain.
    HOST_journal_record({"commit_real", "O", 5204, 1, "2"});
    HOST_journal_record({"UPDATE_do_update", "", 0, -1, ""});
    EXPECT_EQ(HOST_journal_lines(), (std::vector<std::string>{"commit_real(O, 5204, unchanged, 2)",
                                                              "UPDATE_do_update()"}));
    HOST_journal_enable(false);
    HOST_journal_clear();
}

TEST(UString, FormatsAsPrintf)
{
    EXPECT_STREQ(VORN::UString::format("Face %d, Loop %d", 2, 13).GetText(), "Face 2, Loop 13");
    EXPECT_STREQ(VORN::UString::format("%s", "").GetText(), "");
    // The 7 is padded with 299 zeros, so the text has to grow with the result.
    EXPECT_EQ(VORN::UString::format("%0300d", 7).Length(), 300);
}

// The site's selection rules: distinct by default, so that a test sees which one went where; a test sets its
// own, and the reset brings the defaults back.
TEST(CustomerDefaults, DistinctUntilSetAndBackAtTheReset)
{
    std::vector<int> rules;
// CCD_DEFAULTS applies CCD_VALUE to its entries, and the kind pasted into the name picks the
// macro: INT adds the value to rules, DOUBLE expands to nothing. An entry of another kind would
// need a macro of its own here.
#define CCD_RULE_INT(name) rules.push_back(CCD_ask_##name());
#define CCD_RULE_DOUBLE(name)
#define CCD_VALUE(kind, name, initial) CCD_RULE_##kind(name)
    CCD_DEFAULTS(CCD_VALUE)
#undef CCD_VALUE
#undef CCD_RULE_DOUBLE
#undef CCD_RULE_INT
    std::vector<int> sorted = rules;
    // Sorting puts equal values side by side, so adjacent_find reaches the end only when no two
    // rules are the same.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_EQ(std::count(rules.begin(), rules.end(), 1), 0); // the rule the dialogs take without a default

    HOST_set_CCD_walls_faceSIRule(5);
    HOST_set_CCD_fa_prep_tri_tol(0.5);
    EXPECT_EQ(CCD_ask_walls_faceSIRule(), 5);
    EXPECT_EQ(CCD_ask_fa_prep_tri_tol(), 0.5);
    HOST_reset();
    EXPECT_EQ(CCD_ask_walls_faceSIRule(), 30);
    EXPECT_EQ(CCD_ask_fa_prep_tri_tol(), 0.025);
}
