// Bytes a PARAM and a builder object hold: what the host heap and the C++ heap give out for them,
// counted while many are made. The times are those of making and deleting them.
#include "operation_edit.hpp"
#include "heap_count.hpp"
#include "reporter.hpp"

#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "lurrin/point.hpp"

#include <vector>

namespace {

using namespace merrow::bench;
namespace CB = VORN::CamBuilder;

constexpr int kCount = 1000;
// The counts do not depend on the rounds; a fixed few keep the run short however loaded the machine.
constexpr int kRounds = 20;

long BytesOutstanding() { return HOST_memory_outstanding_bytes() + CppHeapBytes(); }

// A scene whose object manager has reached its steady size: tags of deleted objects come back.
OperationEditScene SteadyScene()
{
    OperationEditScene s = MakeOperationEditScene();
    std::vector<PARAM*> warm;
    for (int k = 0; k < 6000; ++k)
        warm.push_back(HOST_create<OPR>("W", s.group));
    for (PARAM* p : warm)
        OM_delete_object(p);
    return s;
}

// Makes kCount things with make, reports the bytes and objects each holds, then deletes them.
template <class Make, class Delete>
void Measure(benchmark::State& state, Make make, Delete del)
{
    using Thing = decltype(make());
    std::vector<Thing> things;
    things.reserve(kCount);
    long bytes = 0;
    int objects = 0;
    for (auto _ : state) {
        const long before = BytesOutstanding();
        const int live = HOST_live_object_count();
        for (int k = 0; k < kCount; ++k)
            things.push_back(make());
        bytes = BytesOutstanding() - before;
        objects = HOST_live_object_count() - live;
        for (Thing t : things)
            del(t);
        things.clear();
    }
    state.counters["bytes"] = static_cast<double>(bytes) / kCount;
    state.counters["objects"] = static_cast<double>(objects) / kCount;
}

void EmptyParam(benchmark::State& state)
{
    OperationEditScene s = SteadyScene();
    Measure(state, [&] { return HOST_create<OPR>("O", s.group); }, [](OPR* o) { OM_delete_object(o); });
}
BENCHMARK(EmptyParam)->Iterations(kRounds);

void OperationParam(benchmark::State& state)
{
    OperationEditScene s = SteadyScene();
    Measure(
        state,
        [&] {
            OPR* o = HOST_create<OPR>("O", s.group);
            GiveOperationItems(o);
            return o;
        },
        [](OPR* o) { OM_delete_object(o); });
}
BENCHMARK(OperationParam)->Iterations(kRounds);

void ValueBuilder(benchmark::State& state)
{
    OperationEditScene s = SteadyScene();
    Measure(
        state, [&] { return CB::InheritableDoubleBuilderFactory::Create(s.operation, 5204); },
        [](CB::InheritableDoubleBuilder* b) { b->destroy(); });
}
BENCHMARK(ValueBuilder)->Iterations(kRounds);

void OperationBuilder(benchmark::State& state)
{
    OperationEditScene s = SteadyScene();
    Measure(
        state, [&] { return CB::OperationBuilderFactory::Create(s.operation); },
        [](CB::OperationBuilder* b) { b->destroy(); });
}
BENCHMARK(OperationBuilder)->Iterations(kRounds);

// What a count kept of an object many hold keeps per holder (OM_count_referencing_top_objects of 64 holders or
// more): kCount operations holding a point in a tag item, the bytes the first count adds.
void KeptCount(benchmark::State& state)
{
    OperationEditScene s = SteadyScene();
    const int any = OM_ask_class_id("VORN::OM::Object");
    std::vector<OPR*> holders;
    long bytes = 0;
    for (auto _ : state) {
        const tag_t point = HOST_create_point(0, 0, 0);
        for (int k = 0; k < kCount; ++k) {
            holders.push_back(HOST_create<OPR>("O", s.group));
            holders.back()->set_tag_value(59, point);
        }
        const long before = BytesOutstanding();
        if (OM_count_referencing_top_objects(TAG_ask_pointer_of_tag(point), any) != kCount)
            state.SkipWithError("the count missed a holder");
        bytes = BytesOutstanding() - before;
        for (OPR* o : holders)
            OM_delete_object(o);
        holders.clear();
        OM_delete_object(TAG_ask_pointer_of_tag(point));
    }
    state.counters["bytes"] = static_cast<double>(bytes) / kCount;
}
BENCHMARK(KeptCount)->Iterations(kRounds);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarks(argc, argv, [](const Times& times) {
        auto at = [&](const char* key) {
            auto it = times.find(key);
            return it == times.end() ? 0.0 : it->second;
        };
        const double items = 15;
        std::printf("bytes per PARAM: %.0f without items, %.0f with 15 local items (%.0f per item)\n",
                    at("EmptyParam:bytes"), at("OperationParam:bytes"),
                    (at("OperationParam:bytes") - at("EmptyParam:bytes")) / items);
        const double objects = at("OperationBuilder:objects");
        std::printf("bytes per builder object: %.0f for a value builder, %.0f for an operation builder's %.0f "
                    "objects (%.0f each)\n",
                    at("ValueBuilder:bytes"), at("OperationBuilder:bytes"), objects,
                    objects > 0 ? at("OperationBuilder:bytes") / objects : 0.0);
        std::printf("bytes a kept referrer count holds per holder: %.0f\n", at("KeptCount:bytes"));
    });
}
