// One edit of an operation through its builder, against the same item traffic done on the PARAM itself.
#include "corvane/param.hpp"
#include "corvane/post.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_OperationBuilder.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <benchmark/benchmark.h>
#include <cstring>

namespace CB = VORN::CamBuilder;

namespace {

struct Scene {
    NCGRP* program;
    NCGRP* group;
    OPR* operation;
};

// An operation whose every framework item holds a value, some of them inherited.
Scene MakeScene()
{
    HOST_reset();
    HOST_set_postprocessor({}); // a session with a machine's postprocessor, as in a dialog
    Scene s;
    s.program = HOST_create_group("PROGRAM", NCGRP_KIND_PROGRAM, nullptr);
    s.group = HOST_create_group("WORKPIECE", NCGRP_KIND_GEOMETRY, nullptr);
    s.operation = HOST_create<OPR>("O", s.group);
    HOST_set_parent_of_kind(s.operation, NCGRP_KIND_PROGRAM, s.program);
    OPR* o = s.operation;
    s.group->set_real(5204, 2);
    s.group->set_real(5211, 1);
    o->set_real(5213, 3);
    o->set_real(5233, 5);
    o->set_int(5217, 1);
    o->set_int(5218, 2);
    const double axis[3] = {0, 0, 1};
    o->set_point(5206, axis);
    o->set_int(5500, 1);
    for (int item : {5501, 5502, 5503})
        o->set_int(item, 1);
    const char* names[] = {"CH1", "CH2", "CH3"};
    o->set_string_array(2034, 3, names);
    s.program->set_string(2033, "CH1");
    o->set_string(2033, "CH1");
    o->set_logical(1786, false);
    o->set_int(55, 1);
    o->set_real(58, 0.1);
    o->set_real(74, 50);
    return s;
}

void BuilderEdit(benchmark::State& state)
{
    Scene s = MakeScene();
    for (auto _ : state) {
        CB::OperationBuilder* b = CB::OperationBuilderFactory::Create(s.operation);
        b->GetRetDistanceBuilder()->SetValue(2.5);
        b->GetSafeClearanceBuilder()->SetValue(6);
        b->SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(2));
        b->SetHoleAxisType(3);
        b->SetChannel(1);
        benchmark::DoNotOptimize(b->commit());
        b->destroy();
    }
}
BENCHMARK(BuilderEdit);

// The reads the builder makes at creation and the writes of its commit, straight on the PARAM.
void DirectEdit(benchmark::State& state)
{
    Scene s = MakeScene();
    OPR* o = s.operation;
    char text[PARAM_STRING_BUFSIZE];
    for (auto _ : state) {
        bool loaded = o->is_param_loaded();
        int method = o->ask_int(5500);
        int cycle = o->ask_status(5208);
        bool wall = o->ask_status(1786) != 2 && o->ask_logical(1786);
        double distances[4];
        bool inherited[4];
        const int items[4] = {5204, 5213, 5211, 5233};
        for (int i = 0; i < 4; ++i) {
            inherited[i] = o->is_inherited(items[i]);
            distances[i] = o->ask_real(items[i]);
        }
        int events[2] = {o->ask_status(114), o->ask_status(115)};
        int holeType = o->ask_int(5217), depthType = o->ask_int(5218);
        double axis[3];
        o->ask_point(5206, axis);
        int optim[3] = {o->ask_int(5501), o->ask_int(5502), o->ask_int(5503)};
        int count = o->ask_tag_array_count(2034);
        o->ask_string(2033, text);
        char* names[3];
        int n = 3;
        o->ask_string_array(2034, &n, names);
        int channel = 0;
        for (int i = 0; i < n; ++i)
            if (std::strcmp(names[i], text) == 0)
                channel = i;
        bool generated = o->IsPathGenerated();
        int output = o->ask_int(55), join = o->ask_int(56);
        double angle = o->ask_real(58), fit = o->ask_length(57), percent = o->ask_real(74),
               value = o->ask_length(75);
        int spline[3] = {o->ask_int(71), o->ask_int(72), o->ask_int(73)};
        double band[2];
        o->ask_2d(109, band);
        benchmark::DoNotOptimize(loaded + cycle + events[0] + events[1] + count + channel + inherited[0]);

        // The five changes.
        distances[0] = 2.5;
        distances[3] = 6;
        method = 2;
        holeType = 3;
        channel = 1;

        o->set_int(5500, method);
        UPDATE_do_update();
        o->set_logical(1786, wall);
        o->commit_real(5204, false, distances[0]);
        o->commit_real(5213, true, distances[1]);
        o->set_int(5217, holeType);
        o->set_point(5206, axis);
        o->set_int(5218, depthType);
        o->set_int(5501, optim[0]);
        o->set_int(5502, optim[1]);
        o->set_int(5503, optim[2]);
        if (std::strcmp(names[channel], text) != 0)
            o->set_string(2033, names[channel]);
        o->SetPathGenerated(generated);
        o->commit_real(5233, false, distances[3]);
        o->set_int(55, output);
        o->set_int(56, join);
        o->set_real(58, angle);
        o->set_length(57, fit);
        o->set_int(71, spline[0]);
        o->set_int(72, spline[1]);
        o->set_int(73, spline[2]);
        o->set_real(74, percent);
        o->set_length(75, value);
        for (char* name : names)
            SM_free(name);
    }
}
BENCHMARK(DirectEdit);

} // namespace

BENCHMARK_MAIN();
