// How the costs a dialog sees grow with the session: each benchmark ranges over one size of the session
// and lets the library fit the order of its time (the "_BigO" line). Each checks that it measured what it
// says, and stops with an error otherwise.
#include "corvane/dead_tags.hpp"
#include "operation_edit.hpp"
#include "reporter.hpp"
#include "value_edit.hpp"

#include "corvane/cutter.hpp"
#include "corvane/items.hpp"
#include "fendrel/undo.hpp"
#include "geometry/CamBuilder_CutVolumeGeom.hpp"
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"
#include "groups_tools/CamBuilder_ManageToolPartBuilder.hpp"
#include "groups_tools/CamBuilder_TrackingBuilder.hpp"
#include "hestor/feature_set.hpp"
#include "hestor/ncfeat.hpp"
#include "lurrin/point.hpp"
#include "saltra/feature_record.hpp"
#include "ulmark/interfaces.hpp"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace merrow::bench;
namespace CB = VORN::CamBuilder;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// A mark, n value-builder edits, then the undo to the mark, timed alone. Expected: O(n).
void UndoToMark(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const ValueEditScene s = MakeValueEditScene();
    for (auto _ : state) {
        int status = 0;
        const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edits", &status);
        for (int k = 0; k < n; ++k)
            EditThroughBuilders(s, k);
        const Clock::time_point start = Clock::now();
        const int failed = UNDO_PYX_undo_to_mark(mark, nullptr);
        state.SetIterationTime(Seconds(Clock::now() - start));
        UNDO_PYX_delete_to_mark(mark, nullptr);
        if (status || failed || s.operation->has_local_value(kValueEditLength) ||
            s.operation->has_local_value(kValueEditInt)) {
            state.SkipWithError("the undo did not bring the values back");
            break;
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(UndoToMark)->RangeMultiplier(10)->Range(10, 100000)->UseManualTime()->Complexity();

// The operation edit (open, five changes, commit, destroy) with n value builders alive elsewhere in the
// session. Expected: O(1).
void EditAgainstBuilders(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    OPR* other = HOST_create<OPR>("OTHER", s.group);
    std::vector<CB::InheritableDoubleBuilder*> alive;
    alive.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        alive.push_back(CB::InheritableDoubleBuilderFactory::Create(other, kValueEditLength));
    // The first commit gives the operation the display records it lacked: count after it.
    EditThroughBuilder(s.operation);
    const int objects = HOST_live_object_count();
    for (auto _ : state)
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
    if (HOST_live_object_count() != objects)
        state.SkipWithError("the edit left objects behind");
    for (CB::InheritableDoubleBuilder* b : alive)
        b->destroy();
    state.SetComplexityN(n);
}
BENCHMARK(EditAgainstBuilders)->RangeMultiplier(10)->Range(1, 100000)->Complexity();

// n builders over one PARAM, the first of which loaded it, as a session of dialogs over one operation or tool;
// one more made and destroyed, uncommitted. Its destroy asks whether another holds what it would let go (the load,
// the path vector its display options made). Expected: O(1).
template <class Make>
void MakeDestroyAgainstHolders(benchmark::State& state, PARAM* param, const Make& make)
{
    const auto n = static_cast<int>(state.range(0));
    param->unload_param();
    std::vector<VORN::OM::TaggedObject*> alive;
    alive.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        alive.push_back(make(param));
    const int objects = HOST_live_object_count();
    for (auto _ : state) {
        VORN::OM::TaggedObject* b = make(param);
        b->destroy();
    }
    const bool kept = param->is_param_loaded() && HOST_live_object_count() == objects;
    for (VORN::OM::TaggedObject* b : alive)
        b->destroy();
    if (!kept || param->is_param_loaded())
        state.SkipWithError("the load went with a builder while others held it, or stayed after the last, or the "
                            "builders left objects behind");
    state.SetComplexityN(n);
}

void OperationBuilderAgainstHolders(benchmark::State& state)
{
    const OperationEditScene s = MakeOperationEditScene();
    MakeDestroyAgainstHolders(state, s.operation, [](PARAM* p) -> VORN::OM::TaggedObject* {
        return CB::OperationBuilderFactory::Create(p);
    });
}
BENCHMARK(OperationBuilderAgainstHolders)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

void ToolBuilderAgainstHolders(benchmark::State& state)
{
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    CUTTER* tool = HOST_create<CUTTER>("T1");
    MakeDestroyAgainstHolders(state, tool, [](PARAM* p) -> VORN::OM::TaggedObject* {
        return CB::GenericToolBuilderFactory::Create(p);
    });
}
BENCHMARK(ToolBuilderAgainstHolders)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// n value builders over one PARAM, and a builder made over it, taking its load, and destroyed, uncommitted: its
// destroy asks whether another builder of its kind holds the load, which the host keeps. Expected: O(1).
template <class Make>
void MakeDestroyAgainstValueBuilders(benchmark::State& state, PARAM* param, const Make& make)
{
    const auto n = static_cast<int>(state.range(0));
    param->unload_param();
    std::vector<CB::InheritableDoubleBuilder*> alive;
    alive.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        alive.push_back(CB::InheritableDoubleBuilderFactory::Create(param, kValueEditLength));
    // The first builder makes what the host makes once in a session (no value builder asks for it): count after.
    make(param)->destroy();
    const int objects = HOST_live_object_count();
    for (auto _ : state)
        make(param)->destroy();
    const bool sound = !param->is_param_loaded() && HOST_live_object_count() == objects;
    for (CB::InheritableDoubleBuilder* b : alive)
        b->destroy();
    if (!sound)
        state.SkipWithError("the builder left the load it took, or objects behind");
    state.SetComplexityN(n);
}

void OperationBuilderAgainstValueBuilders(benchmark::State& state)
{
    const OperationEditScene s = MakeOperationEditScene();
    MakeDestroyAgainstValueBuilders(state, s.operation, [](PARAM* p) -> VORN::OM::TaggedObject* {
        return CB::OperationBuilderFactory::Create(p);
    });
}
BENCHMARK(OperationBuilderAgainstValueBuilders)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

void ToolBuilderAgainstValueBuilders(benchmark::State& state)
{
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    CUTTER* tool = HOST_create<CUTTER>("T1");
    MakeDestroyAgainstValueBuilders(state, tool, [](PARAM* p) -> VORN::OM::TaggedObject* {
        return CB::GenericToolBuilderFactory::Create(p);
    });
}
BENCHMARK(ToolBuilderAgainstValueBuilders)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// n value builders over the operation, an operation builder over it, and a deep copy of that builder made and
// destroyed, uncommitted: the copy's pointers into what was copied with it are found among the objects copied.
// Expected: O(1).
void OperationCopyAgainstValueBuilders(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    std::vector<CB::InheritableDoubleBuilder*> alive;
    alive.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        alive.push_back(CB::InheritableDoubleBuilderFactory::Create(s.operation, kValueEditLength));
    CB::OperationBuilder* original = CB::OperationBuilderFactory::Create(s.operation);
    // The first copy makes what the host makes once.
    static_cast<VORN::OM::TaggedObject*>(OM_deep_copy_object(original, nullptr))->destroy();
    const int objects = HOST_live_object_count();
    bool copied = true;
    for (auto _ : state) {
        auto* copy = static_cast<CB::OperationBuilder*>(OM_deep_copy_object(original, nullptr));
        copied = copied && copy && copy != original;
        copy->destroy();
    }
    const bool sound = copied && HOST_live_object_count() == objects;
    original->destroy();
    for (CB::InheritableDoubleBuilder* b : alive)
        b->destroy();
    if (!sound)
        state.SkipWithError("the copy was not made, or it left objects behind");
    state.SetComplexityN(n);
}
BENCHMARK(OperationCopyAgainstValueBuilders)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// A session holding n marks; a mark, the operation edit, the latest mark asked, the undo of the step and
// the mark deleted. Expected: O(1).
void EditAgainstMarks(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    int status = 0;
    for (int k = 0; k < n; ++k)
        UNDO_PYX_set_mark(0, "session", &status);
    const UNDO_PYX_mark_t last = UNDO_PYX_ask_latest_mark();
    const int objects = HOST_live_object_count();
    bool sound = true;
    for (auto _ : state) {
        const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "edit", &status);
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
        sound = sound && UNDO_PYX_ask_latest_mark() == mark;
        sound = sound && UNDO_PYX_undo_to_mark(mark, nullptr) == 0;
        sound = sound && UNDO_PYX_delete_to_mark(mark, nullptr) == 0;
    }
    if (!sound || status || UNDO_PYX_ask_latest_mark() != last || HOST_live_object_count() != objects)
        state.SkipWithError("the marks or the objects did not come back");
    state.SetComplexityN(n);
}
BENCHMARK(EditAgainstMarks)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

// The mark operations alone, in a session holding n marks: set, ask the latest, undo to it, delete it.
// Expected: O(1).
void MarkCycle(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    int status = 0;
    for (int k = 0; k < n; ++k)
        UNDO_PYX_set_mark(0, "session", &status);
    bool sound = true;
    for (auto _ : state) {
        const UNDO_PYX_mark_t mark = UNDO_PYX_set_mark(0, "step", &status);
        sound = sound && UNDO_PYX_ask_latest_mark() == mark;
        sound = sound && UNDO_PYX_undo_to_mark(mark, nullptr) == 0;
        sound = sound && UNDO_PYX_delete_to_mark(mark, nullptr) == 0;
        sound = sound && !UNDO_PYX_ask_mark_exist(mark);
    }
    if (!sound || status)
        state.SkipWithError("a mark operation failed");
    state.SetComplexityN(n);
}
BENCHMARK(MarkCycle)->RangeMultiplier(10)->Range(10, 100000)->Complexity();

// The operation edit on an operation holding n more local items than the scene gives it. Expected: O(1).
void EditAgainstItems(benchmark::State& state)
{
    constexpr int kFirstItem = 900000; // far above the items the host defines
    const auto n = static_cast<int>(state.range(0));
    const OperationEditScene s = MakeOperationEditScene();
    for (int k = 0; k < n; ++k) {
        HOST_define_item(kFirstItem + k, PARAM_TYPE_INT, false);
        s.operation->set_int(kFirstItem + k, k);
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(EditThroughBuilder(s.operation));
    if (n > 0 && s.operation->ask_int(kFirstItem + n - 1) != n - 1)
        state.SkipWithError("the items were lost");
    state.SetComplexityN(n);
}
BENCHMARK(EditAgainstItems)->RangeMultiplier(10)->Range(10, 10000)->Complexity();

// n points alive besides what a benchmark makes.
void MakeObjects(int n)
{
    for (int k = 0; k < n; ++k)
        HOST_create_point(k, 0, 0);
}

// A cut volume's highlight of its operation, which asks the object manager for the in-process features that
// refer to the operation, with n other objects alive. Expected: O(1).
void HighlightAgainstObjects(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    NCGRP* group = HOST_create_group("G", NCGRP_KIND_GEOMETRY, nullptr);
    OPR* operation = HOST_create<OPR>("O", group);
    NCFEAT* feature = HOST_create_feature();
    feature->SetVolume(HOST_create_feature(std::vector<tag_t>{}));
    group->set_tag_value(7362, HOST_create_feature_set({feature})->GetObjectTag());
    // Over the group's set the operation makes its own, of in-process features that refer to it.
    CB::CutVolumeGeom* geom = CB::CutVolumeGeomFactory::Create(operation);
    MakeObjects(n);
    const std::size_t before = HOST_features_feature_calls().size();
    std::size_t rounds = 0;
    for (auto _ : state) {
        geom->Highlight();
        ++rounds;
    }
    if (HOST_features_feature_calls().size() != before + rounds)
        state.SkipWithError("the highlight did not find the operation's feature");
    geom->destroy();
    state.SetComplexityN(n);
}
BENCHMARK(HighlightAgainstObjects)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

// The tool-part manager's corner radius, which asks for the turning tool that refers to it, with n other
// objects alive. Expected: O(1).
void ToolPartAgainstObjects(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    CUTTER* tool = HOST_create<CUTTER>("T1");
    CB::ManageToolPartBuilder* manager = CB::ManageToolPartBuilderFactory::Create(tool);
    MakeObjects(n);
    bool found = false;
    for (auto _ : state) {
        double radius = 0;
        found = manager->GetCutterRadius(&radius) || found;
        benchmark::DoNotOptimize(radius);
    }
    if (found)
        state.SkipWithError("a turning tool was found where there is none");
    manager->destroy();
    state.SetComplexityN(n);
}
BENCHMARK(ToolPartAgainstObjects)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

// The count of the operations referring to a point, one holding it in a tag item, with n other operations
// alive, each holding a point of its own there: a dialog freeing what it made asks it of each object. Expected:
// O(1).
void ReferrerCountAgainstOperations(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    NCGRP* group = HOST_create_group("G", NCGRP_KIND_GEOMETRY, nullptr);
    constexpr int kTagItem = 59;
    const tag_t point = HOST_create_point(0, 0, 0);
    HOST_create<OPR>("O", group)->set_tag_value(kTagItem, point);
    for (int k = 0; k < n; ++k)
        HOST_create<OPR>("O", group)->set_tag_value(kTagItem, HOST_create_point(k, 1, 0));
    const VORN::OM::Object* held = TAG_ask_pointer_of_tag(point);
    int count = 0;
    for (auto _ : state) {
        count = OM_count_referencing_top_objects(held, OPR::ClassId);
        benchmark::DoNotOptimize(count);
    }
    if (count != 1)
        state.SkipWithError("the count missed the operation holding the point, or counted another");
    state.SetComplexityN(n);
}
BENCHMARK(ReferrerCountAgainstOperations)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

// The count of the operations referring to a point that all n of them hold in a tag item, as a dialog asks it of
// the coordinate system or the tool every operation holds; between two counts one operation lets the point go and
// takes it back, so that each count has a holder to look at again. Expected: O(1).
void ReferrerCountAgainstHolders(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    NCGRP* group = HOST_create_group("G", NCGRP_KIND_GEOMETRY, nullptr);
    constexpr int kTagItem = 59;
    const tag_t point = HOST_create_point(0, 0, 0);
    const tag_t other = HOST_create_point(1, 0, 0);
    std::vector<OPR*> holders;
    holders.reserve(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        holders.push_back(HOST_create<OPR>("O", group));
        holders.back()->set_tag_value(kTagItem, point);
    }
    const VORN::OM::Object* held = TAG_ask_pointer_of_tag(point);
    int count = OM_count_referencing_top_objects(held, OPR::ClassId);
    bool exact = count == n;
    std::size_t k = 0;
    for (auto _ : state) {
        OPR* changed = holders[k++ % holders.size()];
        changed->set_tag_value(kTagItem, other);
        exact = exact && OM_count_referencing_top_objects(held, OPR::ClassId) == n - 1;
        changed->set_tag_value(kTagItem, point);
        count = OM_count_referencing_top_objects(held, OPR::ClassId);
        benchmark::DoNotOptimize(count);
    }
    if (!exact || count != n)
        state.SkipWithError("the count missed an operation holding the point, or counted one that let it go");
    state.SetComplexityN(n);
}
BENCHMARK(ReferrerCountAgainstHolders)->RangeMultiplier(10)->Range(1000, 100000)->Complexity();

// A tracking point of the primary radius modified, which asks for the turning tool that refers to the tracking
// builder, with n other objects alive. The referrers cost O(1); the users of the point that the modification
// notifies are looked for among the parameter sets (rm503, rm407), found in the table of every object's class,
// which grows with n.
void TrackingPointAgainstObjects(benchmark::State& state)
{
    const auto n = static_cast<int>(state.range(0));
    HOST_reset();
    HOST_fail_dead_tag_writes(false); // the library's cost, not the check's
    CUTTER* tool = HOST_create<CUTTER>("T1");
    CB::TrackingBuilder* points = CB::TrackingBuilderFactory::Create(tool);
    const tag_t point = points->GetTrackpointNumber() ? points->GetPointTag(0) : NULL_TAG;
    MakeObjects(n);
    bool modified = point != NULL_TAG;
    for (auto _ : state)
        modified = points->Modify(point, "P", 0, 6, 0, 0, 0, 0, 0, 0) && modified;
    if (!modified)
        state.SkipWithError("the tracking point was not modified");
    points->destroy();
    state.SetComplexityN(n);
}
BENCHMARK(TrackingPointAgainstObjects)->RangeMultiplier(10)->Range(100, 100000)->Complexity();

const char* OrderName(benchmark::BigO order)
{
    switch (order) {
    case benchmark::o1:
        return "O(1)";
    case benchmark::oLogN:
        return "O(log n)";
    case benchmark::oN:
        return "O(n)";
    case benchmark::oNLogN:
        return "O(n log n)";
    case benchmark::oNSquared:
        return "O(n^2)";
    case benchmark::oNCubed:
        return "O(n^3)";
    default:
        return "unknown";
    }
}

// The fitted order of each benchmark against the order it must keep at most.
void PrintOrders(const Times& times)
{
    struct Expected {
        const char* name;
        benchmark::BigO atMost;
    };
    const Expected expected[] = {{"UndoToMark", benchmark::oN},           {"EditAgainstBuilders", benchmark::oLogN},
                                 {"OperationBuilderAgainstHolders", benchmark::oLogN},
                                 {"ToolBuilderAgainstHolders", benchmark::oLogN},
                                 {"OperationBuilderAgainstValueBuilders", benchmark::oLogN},
                                 {"ToolBuilderAgainstValueBuilders", benchmark::oLogN},
                                 {"OperationCopyAgainstValueBuilders", benchmark::oLogN},
                                 {"EditAgainstMarks", benchmark::oLogN}, {"MarkCycle", benchmark::oLogN},
                                 {"EditAgainstItems", benchmark::oLogN}, {"HighlightAgainstObjects", benchmark::oLogN},
                                 {"ToolPartAgainstObjects", benchmark::oLogN},
                                 {"ReferrerCountAgainstOperations", benchmark::oLogN},
                                 {"ReferrerCountAgainstHolders", benchmark::oLogN},
                                 // The record manager's answer for the point (rm503) still reads every object's class.
                                 {"TrackingPointAgainstObjects", benchmark::oNLogN}};
    // Slowest last: the enumeration's order is not the growth's.
    auto rank = [](benchmark::BigO o) {
        switch (o) {
        case benchmark::o1:
            return 0;
        case benchmark::oLogN:
            return 1;
        case benchmark::oN:
            return 2;
        case benchmark::oNLogN:
            return 3;
        case benchmark::oNSquared:
            return 4;
        default:
            return 5;
        }
    };
    for (const Expected& e : expected) {
        auto it = times.find(std::string(e.name) + ":order");
        if (it == times.end())
            continue;
        const auto order = static_cast<benchmark::BigO>(static_cast<int>(it->second));
        std::printf("%s: fitted %s, at most %s: %s\n", e.name, OrderName(order), OrderName(e.atMost),
                    rank(order) <= rank(e.atMost) ? "as expected" : "GROWS FASTER THAN EXPECTED");
    }
}

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv, PrintOrders); }
