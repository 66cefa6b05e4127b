// Round trips of an operation builder: commit without edits keeps every framework item, and random
// edits (with commits) undone to a mark leave the builder and the PARAM as they were.
#include "corvane/param.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;

// Read as real numbers, and shown with a mark when the operation has its own value; the items in
// kInts are shown by value alone.
const int kDistances[] = {5204, 5213, 5211, 5233};
const int kInts[] = {5217, 5218, 5500, 5501, 5502, 5503, 55, 56, 71, 72, 73};

// The operation lies under both the group and the program, so an item it lacks can show a value
// set on one of them. The pointers are not owned here.
struct World {
    NCGRP* program;
    NCGRP* group;
    OPR* operation;
};

// Random valid values, each distance and the channel either local, inherited or unset.
World RoundTripMake(mtest::Fixture& f, std::mt19937& rng)
{
    // Gives 0 to n - 1 and needs n above 0, since it takes a remainder. The draws share one seeded
    // generator, so adding or moving one changes the later values for that seed.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    World w;
    w.program = f.program("PROGRAM");
    w.group = f.group("G");
    w.operation = f.operation("O", w.group, {.program = w.program});
    for (int item : kDistances) {
        // Drawn even when the item stays unset; 437 becomes 4.37, and the range is 0 to 9.99.
        double value = pick(1000) / 100.0;
        switch (pick(3)) {
        case 0: w.operation->set_real(item, value); break;
        case 1: w.group->set_real(item, value); break;
        default: break;
        }
    }
    for (int item : {5217, 5218})
        w.operation->set_int(item, pick(4));
    // Item 5500 is written back as the method it reads as; 5501 to 5503 as stored, even when read as 0.
    w.operation->set_int(5500, pick(3));
    // One time in four 5 is added, so the stored value is 0 to 2 or 5 to 7; a draw of 1 then
    // becomes 6.
    for (int item : {5501, 5502, 5503})
        w.operation->set_int(item, pick(3) + (pick(4) == 0 ? 5 : 0));
    w.operation->set_int(55, pick(5) - 1);
    w.operation->set_int(56, pick(2));
    for (int item : {71, 72, 73})
        w.operation->set_int(item, pick(2));
    // The third component is fixed at 1, so the axis can't be the zero vector.
    const double axis[3] = {pick(3) - 1.0, pick(3) - 1.0, 1.0};
    w.operation->set_point(5206, axis);
    w.operation->set_logical(1786, pick(2) == 1);
    if (pick(3) > 0) {
        const char* names[] = {"CH1", "CH2", "CH3"};
        w.operation->set_string_array(2034, 3, names);
        // The channel shows one of the names (one that is none is replaced by the first at commit).
        w.program->set_string(2033, names[pick(3)]);
        // Drawn apart from the program's, so the two may name different channels.
        w.group->set_string(2033, names[pick(3)]);
        if (pick(2))
            w.operation->set_string(2033, names[pick(3)]);
    }
    if (pick(2))
        w.operation->SetPathGenerated(true);
    return w;
}

// Every framework item as it shows, with its local state where it can inherit.
std::string Items(PARAM* p)
{
    std::ostringstream out;
    // The L tells a local value from an inherited one of the same size: 5204=4.37L against
    // 5204=4.37. A commit that copied an inherited value down to the operation would show up here.
    for (int item : kDistances)
        out << item << '=' << p->ask_real(item) << (p->has_local_value(item) ? "L " : " ");
    for (int item : kInts)
        out << item << '=' << p->ask_int(item) << ' ';
    double axis[3];
    p->ask_point(5206, axis);
    out << "5206=" << axis[0] << ',' << axis[1] << ',' << axis[2] << ' ';
    out << "1786=" << p->ask_logical(1786) << ' ';
    char channel[PARAM_STRING_BUFSIZE];
    p->ask_string(2033, channel);
    out << "2033=" << channel << (p->has_local_value(2033) ? "L " : " ");
    out << "2034=" << p->ask_tag_array_count(2034) << ' ';
    // The cast holds only for an OPR, which is what both tests pass.
    out << "generated=" << static_cast<OPR*>(p)->IsPathGenerated();
    return out.str();
}

std::string RoundTripState(CB::OperationBuilder* b)
{
    std::ostringstream out;
    for (CB::InheritableDoubleBuilder* d : {b->GetRetDistanceBuilder(), b->GetRetDistOnTlaxisBuilder(),
                                            b->GetMaxDepthDistBuilder(), b->GetSafeClearanceBuilder()})
        out << d->GetValue() << (d->IsInherited() ? "I " : " ");
    double axis[3];
    b->GetHoleAxis(axis);
    out << axis[0] << ',' << axis[1] << ',' << axis[2] << ' ' << b->GetHoleAxisType() << ' ' << b->GetHoleDepthType()
        << ' ' << b->GetOptimMethod() << ' ' << b->GetOptimLevel() << ' ' << b->GetOptimBasedOn() << ' '
        << b->GetOptimDist() << ' ' << b->GetChannel() << '/' << b->GetListCount() << ' ' << b->GetPathGenerated()
        << ' ' << b->GetGeometryCiBuilder()->IsAutoWallSel() << ' ' << b->CanSkipValidationOnCommit();
#if !MERROW_OLDER_BUILD // the older operation base has no motion-output item
    out << ' ' << b->GetArcOutputTypeCiBuilder()->GetMotionOutputType();
#endif
    return out.str();
}

void Edit(CB::OperationBuilder* b, std::mt19937& rng)
{
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    CB::InheritableDoubleBuilder* distances[] = {b->GetRetDistanceBuilder(), b->GetRetDistOnTlaxisBuilder(),
                                                 b->GetMaxDepthDistBuilder(), b->GetSafeClearanceBuilder()};
    // The draw is 0 to 8: eight numbered edits, and 8 commits, so about one step in nine is a
    // commit.
    switch (pick(9)) {
    case 0: distances[pick(4)]->SetValue(pick(500) / 10.0); break;
    case 1: distances[pick(4)]->SetInherited(pick(2) == 1); break;
    case 2: b->SetHoleAxisType(pick(4)); break;
    case 3: {
        double axis[3] = {1.0 * pick(3), 0, 1};
        b->SetHoleAxis(axis);
        break;
    }
    case 4:
        b->SetOptimLevel(static_cast<JA_OPERATION_BUILDER_optimization_level_types>(pick(2)));
        b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(pick(3)));
        break;
    // An empty list has no index to choose, and pick(0) would divide by zero, so this step then
    // does nothing.
    case 5:
        if (b->GetListCount() > 0)
            b->SetChannel(pick(b->GetListCount()));
        break;
    case 6: b->SetPathGenerated(pick(2) == 1); break;
    case 7: b->GetGeometryCiBuilder()->SetAutoWallSel(pick(2) == 1); break;
    default: b->commit(); break;
    }
}

TEST(OperationRoundTrip, CommitWithoutEditsKeepsEveryItem)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        mtest::Fixture f;
        World w = RoundTripMake(f, rng);
        // Read before the builder exists, so a change made by its creation counts as well as one
        // made by the commit.
        std::string before = Items(w.operation);
        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(w.operation);
        b->commit();
        EXPECT_EQ(Items(w.operation), before) << "seed " << seed;
        b->destroy();
        HOST_reset();
    }
}

TEST(OperationRoundTrip, RandomEditsUndoneToAMark)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        mtest::Fixture f;
        World w = RoundTripMake(f, rng);
        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(w.operation);
        std::string items = Items(w.operation);
        std::string state = RoundTripState(b);
        // Set after the builder is made, since the undo must leave it alive: b is read again
        // below. Both texts are taken by now, as the state to return to.
        UNDO_PYX_mark_t m = f.mark();
        for (int i = 0; i < 12; ++i)
            Edit(b, rng);
        // Commits among the twelve edits may have written to the PARAM, so both the builder and
        // the items are compared afterwards.
        f.undo_to(m);
        EXPECT_EQ(RoundTripState(b), state) << "seed " << seed;
        EXPECT_EQ(Items(w.operation), items) << "seed " << seed;
        HOST_reset();
    }
}

} // namespace
