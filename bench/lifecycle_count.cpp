// Makes and destroys builders, uncommitted, for an instruction count under callgrind (count_lifecycle.sh): an
// operation or tool builder over a PARAM that n builders of its kind already hold, over one that it loads itself
// (n builders alive over another), or over one it loads that n value builders edit; or a deep copy of a builder
// over one that n value builders edit, and the copy's destroy. The cycles to count run inside one function, the
// warm-up outside it.
#include "operation_edit.hpp"

#include "corvane/cutter.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "groups_tools/CamBuilder_GenericToolBuilder.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

namespace CB = VORN::CamBuilder;
using Builder = VORN::OM::TaggedObject;

constexpr int kValueItem = 5204; // retract distance: a length that inherits

Builder* MakeBuilder(bool tool, PARAM* param)
{
    return tool ? static_cast<Builder*>(CB::GenericToolBuilderFactory::Create(param))
                : static_cast<Builder*>(CB::OperationBuilderFactory::Create(param));
}

// With an original, a copy of it; without, a builder made over the PARAM.
void Cycle(bool tool, PARAM* param, Builder* original)
{
    Builder* b = original ? static_cast<Builder*>(OM_deep_copy_object(original, nullptr)) : MakeBuilder(tool, param);
    b->destroy();
}

} // namespace

extern "C" {
[[gnu::noinline]] void merrow_count_make_destroy(bool tool, PARAM* param, Builder* original, int cycles)
{
    for (int k = 0; k < cycles; ++k)
        Cycle(tool, param, original);
}
}

int main(int argc, char** argv)
{
    const bool known = argc == 5 && (std::strcmp(argv[1], "operation") == 0 || std::strcmp(argv[1], "tool") == 0) &&
                       (std::strcmp(argv[2], "same") == 0 || std::strcmp(argv[2], "other") == 0 ||
                        std::strcmp(argv[2], "values") == 0 || std::strcmp(argv[2], "copy") == 0);
    if (!known) {
        std::fprintf(stderr, "usage: %s operation|tool same|other|values|copy <builders alive> <cycles>\n", argv[0]);
        return 2;
    }
    const bool tool = std::strcmp(argv[1], "tool") == 0;
    const bool same = std::strcmp(argv[2], "same") == 0;
    const bool copy = std::strcmp(argv[2], "copy") == 0;
    const bool values = copy || std::strcmp(argv[2], "values") == 0;
    const int alive = std::atoi(argv[3]);
    const int cycles = std::atoi(argv[4]);
    const merrow::bench::OperationEditScene s = merrow::bench::MakeOperationEditScene();
    PARAM* held = tool ? static_cast<PARAM*>(HOST_create<CUTTER>("T1")) : s.operation;
    PARAM* counted = same || values ? held
                     : tool         ? static_cast<PARAM*>(HOST_create<CUTTER>("T2"))
                                    : HOST_create<OPR>("O2", s.group);
    if (!same && !values)
        merrow::bench::GiveOperationItems(static_cast<OPR*>(counted));
    held->unload_param();
    counted->unload_param();
    std::vector<Builder*> builders;
    for (int k = 0; k < alive; ++k)
        builders.push_back(values ? CB::InheritableDoubleBuilderFactory::Create(held, kValueItem)
                                  : MakeBuilder(tool, held));
    Builder* original = copy ? MakeBuilder(tool, counted) : nullptr;
    // The first cycles grow the host's tables and lists; the counted ones are steady.
    for (int k = 0; k < 3; ++k)
        Cycle(tool, counted, original);
    const int objects = HOST_live_object_count();
    merrow_count_make_destroy(tool, counted, original, cycles);
    if (HOST_live_object_count() != objects || counted->is_param_loaded() != ((same && alive > 0) || copy)) {
        std::fprintf(stderr, "the cycles left objects behind, or the load as it should not be\n");
        return 1;
    }
    // The builders held stay: the process ends.
    return 0;
}
