// The undo log's snapshot blocks: those an undo empties serve the next steps' snapshots while a mark
// remains, the log never holds more of them than it used at a time, and they go with the last mark.
#include "dostrel/om.hpp"
#include "dostrel/om_rows.hpp"
#include "dostrel/undo_log.hpp"
#include "fendrel/undo.hpp"

#include <gtest/gtest.h>
#include <new>
#include <vector>

namespace {

int g_undoBlockCounterClassId = 0;

class UndoBlockCounter : public VORN::OM::TaggedObject {
public:
    UndoBlockCounter(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static VORN::OM::AttributeId m_countAttId;
    int m_count;
};
VORN::OM::AttributeId UndoBlockCounter::m_countAttId;

VORN::OM::ClassAttributeStruct g_undoBlockCounterRows[] = {
    VORN::OM::HostRow(&g_undoBlockCounterClassId, &UndoBlockCounter::m_countAttId, "m_count",
                HOST_OFFSET(UndoBlockCounter, m_count), VORN::OM::TypeInt, VORN::OM::FlagPlain),
};

void* CreateUndoBlockCounter(void* memory, int a, void* b)
{
    return memory ? new (memory) UndoBlockCounter(a, b) : nullptr;
}
int SizeOfUndoBlockCounter() { return sizeof(UndoBlockCounter); }

class UndoLogBlocks : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        registrant = new VORN::OM::ClassRegistrant("VORN::Test::UndoBlockCounter", 0, nullptr, &g_undoBlockCounterClassId,
                                             2147483649u, 4096, 1, g_undoBlockCounterRows, "VORN::OM::TaggedObject",
                                             "VORN::Test::UndoBlockCounter", 0, nullptr, 0, CreateUndoBlockCounter,
                                             SizeOfUndoBlockCounter, nullptr, nullptr);
    }
    static void TearDownTestSuite()
    {
        HOST_reset();
        delete registrant;
    }
    static VORN::OM::ClassRegistrant* registrant;
};
VORN::OM::ClassRegistrant* UndoLogBlocks::registrant = nullptr;

// Enough objects that one snapshot of each fills several of the log's blocks, snapshots of 32-bit builds being smaller.
constexpr int kUndoBlockObjects = 10000;

void SetUndoBlockCounters(const std::vector<UndoBlockCounter*>& counters, int base)
{
    for (std::size_t i = 0; i < counters.size(); ++i)
        OM_set_int(counters[i], UndoBlockCounter::m_countAttId, base + static_cast<int>(i));
}

bool UndoBlockCountersAre(const std::vector<UndoBlockCounter*>& counters, int base)
{
    for (std::size_t i = 0; i < counters.size(); ++i)
        if (counters[i]->m_count != (base ? base + static_cast<int>(i) : 0))
            return false;
    return true;
}

TEST_F(UndoLogBlocks, EmptiedBlocksServeLaterStepsUntilNoMarkRemains)
{
    std::vector<UndoBlockCounter*> counters;
    for (int i = 0; i < kUndoBlockObjects; ++i)
        counters.push_back(static_cast<UndoBlockCounter*>(
            VORN::OM::ObjectFactory::CreateObject(g_undoBlockCounterClassId, 1, nullptr)));
    EXPECT_EQ(HOST_undo_spare_bytes(), 0);

    const int outer = UNDO_PYX_set_mark(1, "outer", nullptr);
    SetUndoBlockCounters(counters, 10000);
    long spare = -1;
    for (int round = 1; round <= 3; ++round) {
        const int inner = UNDO_PYX_set_mark(1, "inner", nullptr);
        SetUndoBlockCounters(counters, round * 20000);
        if (round > 1) {
            EXPECT_EQ(HOST_undo_spare_bytes(), 0) << "round " << round << " took the blocks the last undo emptied";
        }
        ASSERT_EQ(UNDO_PYX_undo_to_mark(inner, nullptr), 0);
        EXPECT_TRUE(UndoBlockCountersAre(counters, 10000));
        EXPECT_GT(HOST_undo_spare_bytes(), 0);
        // The first round began in the outer step's last block; from the second on, each takes what the last left.
        if (round > 2) {
            EXPECT_EQ(HOST_undo_spare_bytes(), spare) << "round " << round << " kept more blocks than it used";
        }
        spare = HOST_undo_spare_bytes();
        EXPECT_EQ(UNDO_PYX_delete_to_mark(inner, nullptr), 0);
        EXPECT_EQ(HOST_undo_spare_bytes(), spare) << "a mark remains: the blocks stay";
    }
    // The outer step's own snapshots fill blocks that were never emptied: its undo empties them too.
    ASSERT_EQ(UNDO_PYX_undo_to_mark(outer, nullptr), 0);
    EXPECT_TRUE(UndoBlockCountersAre(counters, 0));
    EXPECT_EQ(UNDO_PYX_delete_to_mark(outer, nullptr), 0);
    EXPECT_EQ(HOST_undo_spare_bytes(), 0);

    // The reset frees them too.
    const int again = UNDO_PYX_set_mark(1, "again", nullptr);
    SetUndoBlockCounters(counters, 30000);
    ASSERT_EQ(UNDO_PYX_undo_to_mark(again, nullptr), 0);
    EXPECT_GT(HOST_undo_spare_bytes(), 0);
    HOST_reset();
    EXPECT_EQ(HOST_undo_spare_bytes(), 0);
}

} // namespace
