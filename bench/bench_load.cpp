// Loading and unloading the builder library (the host already loaded) against an empty library
// built the same way; the difference per class the library registers.
#include "load_classes.hpp"
#include "reporter.hpp"

#include <dlfcn.h>

namespace {

using namespace merrow::bench;

void LoadAndUnload(benchmark::State& state, const char* path)
{
    for (auto _ : state) {
        // RTLD_NOW resolves every undefined function symbol here, so the cost of binding falls
        // inside the timed loop instead of at a first call.
        void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            state.SkipWithError(dlerror());
            break;
        }
        // Dropping the handle in each round lets the next dlopen load afresh; a handle kept open
        // would reduce it to raising a reference count.
        dlclose(library);
    }
}

void Library(benchmark::State& state) { LoadAndUnload(state, MERROW_LIBRARY); }
void EmptyLibrary(benchmark::State& state) { LoadAndUnload(state, MERROW_EMPTY_LIBRARY); }
BENCHMARK(Library)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyLibrary)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    const int classes = LibraryClasses(MERROW_LIBRARY);
    return RunBenchmarks(argc, argv, [classes](const Times& times) {
        auto library = times.find("Library"), empty = times.find("EmptyLibrary");
        // Also keeps the division below from a zero count.
        if (classes <= 0) {
            std::printf("the library could not be loaded and unloaded\n");
            return;
        }
        // A benchmark filter on the command line can leave either time out.
        if (library == times.end() || empty == times.end())
            return;
        // Times arrive in nanoseconds: 9000 against 1000 with 4 classes prints 2.00 us.
        std::printf("load and unload per registered class: %.2f us ((%.0f us - %.0f us) / %d classes)\n",
                    (library->second - empty->second) / 1000.0 / classes, library->second / 1000.0,
                    empty->second / 1000.0, classes);
    });
}
