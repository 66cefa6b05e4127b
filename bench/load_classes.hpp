#pragma once
// The classes a library registers when loaded, counted from the host's registrations.
#include "dostrel/om.hpp"

#include <dlfcn.h>

namespace merrow::bench {

// Classes the host holds registered now; ids of unregistered classes keep their names.
inline int RegisteredClasses()
{
    int count = 0;
    HOST_ClassInfo info;
    for (int id = 1; *OM_ask_class_name(id); ++id)
        if (HOST_class_info(id, &info))
            ++count;
    return count;
}

// The classes the library registers; -1 when it cannot be loaded or stays loaded after dlclose.
inline int LibraryClasses(const char* path)
{
    const int before = RegisteredClasses();
    void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return -1;
    const int loaded = RegisteredClasses();
    dlclose(library);
    return RegisteredClasses() == before ? loaded - before : -1;
}

} // namespace merrow::bench
