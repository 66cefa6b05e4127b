// A commit that raises leaves nothing written: the stored state, the objects alive and the caller's marks are as
// before the call, whatever raised and however deep; a commit that succeeds leaves the caller's undo list as it
// would without the glue's mark.
#include "merrow_carries.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/journal_reads.hpp"
#include "dostrel/om.hpp"
#include "fendrel/undo.hpp"
#include "lurrin/point.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "framework/CamBuilder_Glue.hpp"
#if MERROW_CARRIES(HoleMakingBuilder)
#include "holes/CamBuilder_HoleMakingBuilder.hpp"
#endif
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <algorithm>
#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int CommitMarkProbeClassId;

// Writes an item, stores a point it makes, lets go of a point it was given, then commits its part; raises after
// all that when told to.
class CommitMarkProbe : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CommitMarkProbe);

public:
    static constexpr int kValueItem = 55, kPointItem = 1200;
    void SetRaise(int number) { merrow::glue::Store(this, m_raise, number); }
    void SetVictim(tag_t victim) { merrow::glue::Store(this, m_victim, victim); }
    void SetPart(CommitMarkProbe* part) { OM::SetReferencedObject(this, m_partAttId, part); }
    CommitMarkProbe* GetPart() const { return m_part.get(); }
    void CommitToImpl() override
    {
        PARAM* param = GetParamObject();
        param->set_int(kValueItem, param->ask_int(kValueItem) + 1);
        param->set_tag_value(kPointItem, HOST_create_point(1, 2, 3));
        if (OM::Object* victim = TAG_ask_pointer_of_tag(m_victim))
            OM_delete_object(victim);
        if (CommitMarkProbe* part = GetPart())
            part->CommitTo();
        if (m_raise)
            ERROR_raise("CamBuilder_CommitMarkProbe", __LINE__, m_raise, "told to raise");
    }

#define CommitMarkProbe_ATTRIBUTES(A)                                                                                \
    A(int, raise)                                                                                                    \
    A(tag_t, victim)                                                                                                 \
    A(merrow::glue::OwnedRef<CommitMarkProbe>, part, MERROW_ALLOWED("VORN::CamBuilder::CommitMarkProbe"))
    MERROW_ATTRIBUTES(CommitMarkProbe_ATTRIBUTES);

protected:
    CommitMarkProbe(int a, void* b) : CamCiBaseBuilder(a, b) {}
    void InitCreate(PARAM* param) { CamCiBaseBuilder::InitCreate(param); }
};

class CommitMarkProbeFactory {
public:
    static CommitMarkProbe* Create(PARAM* param);
};

MERROW_CLASS_RECORD(CommitMarkProbe);
MERROW_FACTORY(CommitMarkProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(CommitMarkProbe, "VORN::CamBuilder::CamCiBaseBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using mtest::Fixture;

std::vector<tag_t> Live()
{
    std::vector<tag_t> live = HOST_live_tags();
    std::sort(live.begin(), live.end());
    return live;
}

std::string StateOf(const PARAM* param)
{
    std::string state;
    HOST_param_state(param, state);
    return state;
}

// What a raising commit must leave as it found it.
struct Session {
    std::string param;
    std::vector<tag_t> live;
    UNDO_PYX_mark_t latest;
    bool undoActive;
    bool operator==(const Session&) const = default;
};

Session Now(const PARAM* param)
{
    return {StateOf(param), Live(), UNDO_PYX_ask_latest_mark(), VORN::OM::UndoActive()};
}

struct RaisingCommit {
    const char* name;
    // Makes the builder over the operation and returns its commit, which raises after writing.
    std::function<std::function<void()>(Fixture&, OPR*)> make;
    int raises;
};

CB::CommitMarkProbe* Probe(OPR* o, int raise, bool withPart, int partRaises)
{
    CB::CommitMarkProbe* b = CB::CommitMarkProbeFactory::Create(o);
    b->SetVictim(HOST_create_point(7, 8, 9));
    b->SetRaise(raise);
    if (withPart) {
        CB::CommitMarkProbe* part = CB::CommitMarkProbeFactory::Create(o);
        part->SetVictim(HOST_create_point(4, 5, 6));
        part->SetRaise(partRaises);
        b->SetPart(part);
    }
    return b;
}

const RaisingCommit kRaisingCommits[] = {
    {"the builder after its own writes",
     [](Fixture&, OPR* o) -> std::function<void()> {
         CB::CommitMarkProbe* b = Probe(o, 3775005, false, 0);
         return [b] { b->CommitTo(); };
     },
     3775005},
    {"its part after the owner's writes and its own",
     [](Fixture&, OPR* o) -> std::function<void()> {
         CB::CommitMarkProbe* b = Probe(o, 0, true, 580106);
         return [b] { b->CommitTo(); };
     },
     580106},
    {"the owner after its part committed",
     [](Fixture&, OPR* o) -> std::function<void()> {
         CB::CommitMarkProbe* b = Probe(o, 3775005, true, 0);
         return [b] { b->CommitTo(); };
     },
     3775005},
    {"a part its caller commits directly",
     [](Fixture&, OPR* o) -> std::function<void()> {
         CB::CommitMarkProbe* b = Probe(o, 0, true, 580106);
         return [b] { b->GetPart()->CommitTo(); };
     },
     580106},
#if MERROW_CARRIES(HoleMakingBuilder)
    // Its items first, then the tool-axis vector, which is no direction.
    {"HoleMakingBuilder with a tool-axis vector of another kind",
     [](Fixture&, OPR* o) -> std::function<void()> {
         CB::HoleMakingBuilder* b = CB::HoleMakingBuilderFactory::Create(o);
         b->SetToolAxisType(2);
         b->SetToolAxisVector(HOST_create_point(0, 0, 1));
         return [b] { b->commit(); };
     },
     580106},
#endif
};

class CommitThatRaises : public ::testing::TestWithParam<RaisingCommit> {};

TEST_P(CommitThatRaises, LeavesStateObjectsAndMarksAsBefore)
{
    for (const bool callerMark : {false, true}) {
        SCOPED_TRACE(callerMark ? "under a mark of the caller's" : "without a mark");
        Fixture f;
        OPR* o = f.operation("O", f.group("G"));
        o->set_int(CB::CommitMarkProbe::kValueItem, 4);
        const std::function<void()> commit = GetParam().make(f, o);
        int status = 0;
        const UNDO_PYX_mark_t caller = callerMark ? UNDO_PYX_set_mark(0, "caller", &status) : 0;
        const Session before = Now(o);
        HOST_journal_enable(true);
        const std::size_t from = HOST_journal().size();
        EXPECT_EQ(mtest::ErrorNumber(commit), GetParam().raises);
        // It wrote before it raised: the writes were there to take back.
        std::size_t writes = 0;
        for (std::size_t i = from; i < HOST_journal().size(); ++i)
            writes += !HOST_journal_is_read(i);
        EXPECT_GT(writes, 0u);
        HOST_journal_enable(false);
        const Session after = Now(o);
        EXPECT_EQ(after.param, before.param);
        EXPECT_EQ(after.live, before.live);
        EXPECT_EQ(after.latest, before.latest);
        EXPECT_EQ(after.undoActive, before.undoActive);
        if (callerMark) {
            EXPECT_TRUE(UNDO_PYX_ask_mark_exist(caller));
            EXPECT_EQ(UNDO_PYX_undo_to_mark(caller, nullptr), 0);
            EXPECT_EQ(StateOf(o), before.param);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Classes, CommitThatRaises, ::testing::ValuesIn(kRaisingCommits),
                         [](const ::testing::TestParamInfo<RaisingCommit>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c)))
                                     name += *c;
                             return name;
                         });

// A commit that succeeds leaves the caller's undo list as a commit without the glue's mark would: the caller's mark
// is still the latest, and an undo to it gives back everything the commit did, parts and objects included.
TEST(CommitThatSucceeds, OneMarkOfTheCallersGivesAllBack)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    o->set_int(CB::CommitMarkProbe::kValueItem, 4);
    CB::CommitMarkProbe* b = Probe(o, 0, true, 0);
    int status = 0;
    const UNDO_PYX_mark_t caller = UNDO_PYX_set_mark(0, "caller", &status);
    const Session before = Now(o);
    b->CommitTo();
    EXPECT_EQ(o->ask_int(CB::CommitMarkProbe::kValueItem), 6); // the owner's write and its part's
    EXPECT_NE(Live(), before.live);
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), caller);
    EXPECT_TRUE(VORN::OM::UndoActive());
    EXPECT_EQ(UNDO_PYX_undo_to_mark(caller, nullptr), 0);
    EXPECT_EQ(Now(o), before);
    EXPECT_EQ(UNDO_PYX_delete_to_mark(caller, nullptr), 0);
}

// Without a mark of the caller's, a commit that succeeds leaves no undo step behind: the glue's mark is gone, and
// what it deleted is gone for good.
TEST(CommitThatSucceeds, WithoutACallersMarkLeavesNoUndo)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    CB::CommitMarkProbe* b = Probe(o, 0, false, 0);
    const tag_t victim = HOST_create_point(7, 8, 9);
    b->SetVictim(victim);
    b->CommitTo();
    EXPECT_EQ(UNDO_PYX_ask_latest_mark(), 0);
    EXPECT_FALSE(VORN::OM::UndoActive());
    EXPECT_EQ(TAG_ask_pointer_of_tag(victim), nullptr);
    EXPECT_EQ(o->ask_int(CB::CommitMarkProbe::kValueItem), 1);
}

} // namespace
