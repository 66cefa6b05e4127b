// The roots of the non-cutting moves and what their builders share: the move-type writer, the roots over
// missing objects, and the tracking options of an operation's tool.
#include "corvane/cutter.hpp"
#include "corvane/ncm.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "milling/CamBuilder_Cutcom.hpp"
#include "milling/CamBuilder_NcmCommon.hpp"
#include "milling/CamBuilder_NcmCompBuilder.hpp"
#include "milling/CamBuilder_NcmSubopBuilder.hpp"
#include "support/fixtures.hpp"
#include "support/raises.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace VORN::CamBuilder {

extern int NcmSubopProbeClassId;
extern int NcmCompProbeClassId;

// The moves of an operation as a concrete class makes them: bound, then read.
class NcmSubopProbe : public NcmSubopBuilder {
    MERROW_OM_CLASS(NcmSubopProbe);

protected:
    NcmSubopProbe(int a, void* b) : NcmSubopBuilder(a, b) {}
    void InitCreate(PARAM* operation)
    {
        NcmSubopBuilder::InitCreate(operation);
        InitFrom();
    }
};

class NcmSubopProbeFactory {
public:
    static NcmSubopProbe* Create(PARAM* operation);
};

// A component that keeps the abstract CommitTo of its root.
class NcmCompProbe : public NcmCompBuilder {
    MERROW_OM_CLASS(NcmCompProbe);

protected:
    NcmCompProbe(int a, void* b) : NcmCompBuilder(a, b) {}
    void InitCreate(PARAM* object) { NcmCompBuilder::InitCreate(object); }
};

class NcmCompProbeFactory {
public:
    static NcmCompProbe* Create(PARAM* object);
};

MERROW_CLASS_RECORD(NcmSubopProbe);
MERROW_FACTORY(NcmSubopProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NcmSubopProbe, "VORN::CamBuilder::NcmSubopBuilder");
MERROW_CLASS_RECORD(NcmCompProbe);
MERROW_FACTORY(NcmCompProbe, (PARAM * param), (param));
MERROW_CLASS_SCHEMA(NcmCompProbe, "VORN::CamBuilder::NcmCompBuilder");

} // namespace VORN::CamBuilder

namespace {

namespace CB = VORN::CamBuilder;
using Lines = std::vector<std::string>;
using mtest::Fixture;

using mtest::JournalName;

TEST(NcmSetLocalInt, MakesTheMoveTypeLocalEvenWhereItEqualsTheInheritedOne)
{
    Fixture f;
    OPR* o = f.operation("O", f.group("G"));
    PARAM* base = o->ask_ncm(0)->GetEngage();
    PARAM* engage = o->ask_ncm(1)->GetEngage();
    base->set_int(6100, 3);
    ASSERT_TRUE(engage->is_inherited(6100));
    EXPECT_EQ(Fixture::journal_of([&] { CB::NCM_set_local_int(engage, 6100, 3); }),
              (Lines{"set_int(O.ncm1.engage, 6100, -1)", "set_int(O.ncm1.engage, 6100, 3)"}));
    EXPECT_FALSE(engage->is_inherited(6100));
    EXPECT_EQ(engage->ask_int(6100), 3);
    EXPECT_EQ(Fixture::journal_of([&] { CB::NCM_set_local_int(engage, 6100, 5); }),
              Lines{"set_int(O.ncm1.engage, 6100, 5)"});
    EXPECT_EQ(Fixture::journal_of([&] { CB::NCM_set_local_int(base, 6100, 3); }),
              Lines{"set_int(O.ncm0.engage, 6100, 3)"}); // nothing to inherit from
}

TEST(NcmRoots, TheMovesNeedAnOperationAComponentLivesWithoutAnObject)
{
    Fixture f;
    auto e = mtest::Raised([] { CB::NcmSubopProbeFactory::Create(nullptr); });
    EXPECT_EQ(e.Number(), -1);
    EXPECT_EQ(e.Message(), "Non-Cutting Moves Builder class requires PARAM object.");
    EXPECT_EQ(e.File(), "CamBuilder_NcmSubopBuilder");
    EXPECT_EQ(HOST_live_objects(CB::NcmSubopBuilderClassId).size(), 0u);

    MACH__checking_level = 1;
    CB::NcmCompProbe* free = CB::NcmCompProbeFactory::Create(nullptr);
    EXPECT_EQ(free->GetParamObject(), nullptr);
    EXPECT_EQ(free->ask_owning_part()->GetObjectTag(), CONTEXT_ask_work_part());
    EXPECT_EQ(free->validate_nothrow(), 0);
    EXPECT_EQ(JournalName(free), "CAM.NcmCompBuilder");
    auto abstract = mtest::Raised([&] { free->CommitTo(); });
    EXPECT_EQ(abstract.Number(), 580203);

    tag_t part = HOST_create_part(0);
    OPR* o = f.operation("O", f.group("G"));
    HOST_set_part_of_object(o->GetObjectTag(), part);
    CB::NcmCompProbe* bound = CB::NcmCompProbeFactory::Create(o->ask_ncm(0));
    EXPECT_EQ(bound->GetParamObject(), o->ask_ncm(0));
    EXPECT_EQ(bound->ask_owning_part()->GetObjectTag(), part);
    CB::NcmSubopProbe* moves = CB::NcmSubopProbeFactory::Create(o);
    EXPECT_EQ(moves->GetParamObject(), o);
    EXPECT_EQ(JournalName(moves), "CAM.NcmSubopBuilder");
}

// The options of a cutter compensation over the object, as texts, released again.
std::vector<std::string> Options(PARAM* object)
{
    CB::Cutcom* cutcom = CB::CutcomFactory::Create(object);
    int count = -1;
    char** names = nullptr;
    cutcom->AskTrackingOptions(&count, &names);
    std::vector<std::string> texts(names, names + count);
    cutcom->FreeTrackingOptions(&count, &names);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(names, nullptr);
    cutcom->cascade_destroy();
    return texts;
}

TEST(TrackingOptions, ContactPointFirstThenTheToolsTrackingPointsInPersistentBuffers)
{
    Fixture f;
    NCGRP* g = f.group("G");
    CUTTER* bare = f.tool("BARE");
    CUTTER* tool = f.tool("T1");
    for (const char* name : {"TP_1", "TP_2", "TP_3"})
        HOST_add_tracking_point(tool, name);
    OPR* none = f.operation("NONE", g);
    OPR* plain = f.operation("PLAIN", g, {.tool = bare});
    OPR* tracked = f.operation("TRACKED", g, {.tool = tool});

    const long blocks = HOST_memory_outstanding();
    EXPECT_EQ(Options(none), std::vector<std::string>{"Contact Point"});
    EXPECT_EQ(Options(plain), std::vector<std::string>{"Contact Point"});
    EXPECT_EQ(Options(g), std::vector<std::string>{"Contact Point"}); // no operation, no tool
    EXPECT_EQ(Options(tracked), (std::vector<std::string>{"Contact Point", "TP_1", "TP_2", "TP_3"}));
    EXPECT_EQ(HOST_memory_outstanding(), blocks);

    // Four buffers and the list, each a block of its own, until released.
    const long before = HOST_memory_outstanding();
    CB::Cutcom* cutcom = CB::CutcomFactory::Create(tracked);
    const long withBuilder = HOST_memory_outstanding();
    int count = 0;
    char** names = nullptr;
    cutcom->AskTrackingOptions(&count, &names);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(HOST_memory_outstanding() - withBuilder, 5);
    cutcom->FreeTrackingOptions(&count, &names);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(names, nullptr);
    cutcom->cascade_destroy();
    EXPECT_EQ(HOST_memory_outstanding(), before);
}

} // namespace
