// The builder library registers its classes when loaded and releases them when unloaded.
#include "dostrel/om.hpp"
#include "merrow_carries.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {

// Pairs each class name with the mangled symbol of its class id variable. The test loads and
// unloads the library twice, checking the id the host gives for a name against that variable.
struct Probe {
    const char* name;
    const char* idSymbol;
};
const Probe kProbes[] = {
    {"VORN::CamBuilder::CamBaseBuilder", "_ZN4VORN10CamBuilder21CamBaseBuilderClassIdE"},
    {"VORN::CamBuilder::CamBuilder", "_ZN4VORN10CamBuilder17CamBuilderClassIdE"},
#if MERROW_CARRIES(CamCiBaseBuilder)
    {"VORN::CamBuilder::CamCiBaseBuilder", "_ZN4VORN10CamBuilder23CamCiBaseBuilderClassIdE"},
#endif
};

TEST(Library, RegistersOnLoadAndReleasesOnUnload)
{
    // A second round shows that loading works again after an unload. Ids need not match between
    // rounds, as each is compared with the slot looked up in its own round.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        for (const Probe& p : kProbes)
            EXPECT_EQ(OM_ask_class_id(p.name), 0) << p.name;

        void* library = dlopen(MERROW_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        for (const Probe& p : kProbes) {
            auto* slot = static_cast<int*>(dlsym(library, p.idSymbol));
            ASSERT_NE(slot, nullptr) << p.idSymbol;
            EXPECT_NE(*slot, 0);
            EXPECT_EQ(OM_ask_class_id(p.name), *slot) << p.name;
        }
        ASSERT_EQ(dlclose(library), 0);

        // The slot pointers may dangle after dlclose, so this asks by name only.
        for (const Probe& p : kProbes)
            EXPECT_EQ(OM_ask_class_id(p.name), 0) << p.name;
    }
}

} // namespace
