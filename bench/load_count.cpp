// Loads and unloads a library, for an instruction count under callgrind (count_load.sh). "first" counts the
// process's first load and unload, which grows the host's tables; "again" counts loads after it, which take
// back the registry's records.
#include "load_classes.hpp"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>

namespace {
bool LoadAndUnload(const char* path)
{
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (library)
        dlclose(library);
    return library != nullptr;
}
} // namespace

// The rounds counted.
extern "C" [[gnu::noinline]] bool merrow_count_loads(const char* path, int rounds)
{
    for (int k = 0; k < rounds; ++k)
        if (!LoadAndUnload(path))
            return false;
    return true;
}

int main(int argc, char** argv)
{
    const bool first = argc == 3 && std::strcmp(argv[1], "first") == 0;
    if (!first && (argc != 4 || std::strcmp(argv[1], "again") != 0)) {
        std::fprintf(stderr, "usage: %s first <library> | again <library> <rounds>\n", argv[0]);
        return 2;
    }
    const char* path = argv[2];
    const int rounds = first ? 1 : std::atoi(argv[3]);
    if (!first && !LoadAndUnload(path)) {
        std::fprintf(stderr, "%s could not be loaded: %s\n", path, dlerror());
        return 1;
    }
    if (!merrow_count_loads(path, rounds)) {
        std::fprintf(stderr, "%s could not be loaded: %s\n", path, dlerror());
        return 1;
    }
    const int classes = merrow::bench::LibraryClasses(path);
    if (classes < 0) {
        std::fprintf(stderr, "%s stays loaded after dlclose\n", path);
        return 1;
    }
    std::printf("classes %d\n", classes);
}
