// Runs the operation edit through its builder or directly, for an instruction count under callgrind
// (count_operation_edit.sh): the edits to count run inside one function, the warm-up outside it.
#include "operation_edit.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {
[[gnu::noinline]] void merrow_count_builder_edits(OPR* operation, int edits)
{
    for (int k = 0; k < edits; ++k)
        merrow::bench::EditThroughBuilder(operation);
}

[[gnu::noinline]] void merrow_count_direct_edits(OPR* operation, int edits)
{
    for (int k = 0; k < edits; ++k)
        merrow::bench::EditDirectly(operation);
}
}

int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "builder") != 0 && std::strcmp(argv[1], "direct") != 0)) {
        std::fprintf(stderr, "usage: %s builder|direct <edits>\n", argv[0]);
        return 2;
    }
    const bool builder = std::strcmp(argv[1], "builder") == 0;
    const int edits = std::atoi(argv[2]);
    const merrow::bench::OperationEditScene s = merrow::bench::MakeOperationEditScene();
    // The first edits find inherited values and grow the host's tables; the counted ones are steady.
    for (int k = 0; k < 3; ++k) {
        merrow::bench::EditThroughBuilder(s.operation);
        merrow::bench::EditDirectly(s.operation);
    }
    if (builder)
        merrow_count_builder_edits(s.operation, edits);
    else
        merrow_count_direct_edits(s.operation, edits);
    return 0;
}
