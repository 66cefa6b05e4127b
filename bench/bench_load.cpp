// Loading and unloading the builder library (the host already loaded) against an empty library
// built the same way; the difference per class the library registers.
#include "reporter.hpp"

#include "dostrel/om.hpp"

#include <dlfcn.h>

namespace {

using namespace merrow::bench;

// Classes the host holds registered now; ids of unregistered classes keep their names.
int RegisteredClasses()
{
    int count = 0;
    HOST_ClassInfo info;
    for (int id = 1; *OM_ask_class_name(id); ++id)
        if (HOST_class_info(id, &info))
            ++count;
    return count;
}

void LoadAndUnload(benchmark::State& state, const char* path)
{
    for (auto _ : state) {
        void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            state.SkipWithError(dlerror());
            break;
        }
        dlclose(library);
    }
}

void Library(benchmark::State& state) { LoadAndUnload(state, MERROW_LIBRARY); }
void EmptyLibrary(benchmark::State& state) { LoadAndUnload(state, MERROW_EMPTY_LIBRARY); }
BENCHMARK(Library)->Unit(benchmark::kMicrosecond);
BENCHMARK(EmptyLibrary)->Unit(benchmark::kMicrosecond);

// The classes the library registers; -1 when it cannot be loaded or stays loaded after dlclose.
int LibraryClasses()
{
    const int before = RegisteredClasses();
    void* library = dlopen(MERROW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return -1;
    const int loaded = RegisteredClasses();
    dlclose(library);
    return RegisteredClasses() == before ? loaded - before : -1;
}

} // namespace

int main(int argc, char** argv)
{
    const int classes = LibraryClasses();
    return RunBenchmarks(argc, argv, [classes](const Times& times) {
        auto library = times.find("Library"), empty = times.find("EmptyLibrary");
        if (classes <= 0) {
            std::printf("the library could not be loaded and unloaded\n");
            return;
        }
        if (library == times.end() || empty == times.end())
            return;
        std::printf("load and unload per registered class: %.2f us ((%.0f us - %.0f us) / %d classes)\n",
                    (library->second - empty->second) / 1000.0 / classes, library->second / 1000.0,
                    empty->second / 1000.0, classes);
    });
}
