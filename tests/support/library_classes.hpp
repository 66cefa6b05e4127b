#pragma once
// Whether a registered class is one of the builder library's own, as against a class a test registers through the
// same glue: the library exports the id variable of each class it registers (VORN::CamBuilder::<Class>ClassId),
// and a test's classes live in the test executable. Header only: it asks the library it is compiled against.
#include "dostrel/om.hpp"
#include "framework/CamBuilder_Glue.hpp"

#include <cstddef>
#include <dlfcn.h>
#include <link.h>
#include <string>

namespace mtest {

inline bool IsLibraryClass(int classId)
{
    // The loaded object that defines the glue; the executable (the first one listed) only calls into it.
    static void* const library = [] {
        void* found = nullptr;
        dl_iterate_phdr(
            [](dl_phdr_info* info, std::size_t, void* out) {
                if (!info->dlpi_name || !*info->dlpi_name)
                    return 0;
                void* handle = dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD);
                if (handle && dlsym(handle, "_ZN6merrow4glue17RegisteredClassesEv")) {
                    Dl_info where{};
                    if (dladdr(dlsym(handle, "_ZN6merrow4glue17RegisteredClassesEv"), &where) && where.dli_fname &&
                        std::string(where.dli_fname) == info->dlpi_name) {
                        *static_cast<void**>(out) = handle;
                        return 1;
                    }
                }
                if (handle)
                    dlclose(handle);
                return 0;
            },
            &found);
        return found;
    }();
    const char* name = OM_ask_class_name(classId);
    const std::string prefix = "VORN::CamBuilder::";
    if (!library || !name || std::string(name).rfind(prefix, 0) != 0)
        return false;
    const std::string variable = std::string(name).substr(prefix.size()) + "ClassId";
    const std::string symbol = "_ZN4VORN10CamBuilder" + std::to_string(variable.size()) + variable + "E";
    // dlsym on the library's own handle searches it and what it depends on, never the executable. Only whether it
    // is there counts: where the executable names a class's id too, the one in use may be the executable's copy.
    return dlsym(library, symbol.c_str()) != nullptr;
}

} // namespace mtest
