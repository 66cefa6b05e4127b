#pragma once
// The builder library loaded by a test, and the classes it registered on load.
#include "dostrel/om.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <vector>

namespace mtest {

class LoadedLibrary {
public:
    LoadedLibrary()
    {
        // A class loaded before keeps its id when loaded again: take the ids that came alive.
        HOST_ClassInfo info{};
        std::vector<bool> liveBefore;
        for (int id = 1; *OM_ask_class_name(id); ++id)
            liveBefore.push_back(HOST_class_info(id, &info));
        m_handle = dlopen(MERROW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        EXPECT_NE(m_handle, nullptr) << dlerror();
        for (int id = 1; m_handle && *OM_ask_class_name(id); ++id)
            if (HOST_class_info(id, &info) && (id > static_cast<int>(liveBefore.size()) || !liveBefore[id - 1]))
                m_classIds.push_back(id);
    }
    ~LoadedLibrary()
    {
        if (m_handle) {
            EXPECT_EQ(dlclose(m_handle), 0);
        }
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    void* Handle() const { return m_handle; }
    // Ids of the classes the library registered, in registration order.
    const std::vector<int>& ClassIds() const { return m_classIds; }

private:
    void* m_handle = nullptr;
    std::vector<int> m_classIds;
};

} // namespace mtest
