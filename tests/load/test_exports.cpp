// The library exports each class whole (its factory, class id, vtable and type info) and the free
// functions callers use; the rest stays hidden. Read from the library's own symbol tables.
#include "load/library.hpp"
#include "load/symbols.hpp"
#include "merrow_carries.hpp"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using mtest::Symbols;

// Checks which symbols the library file exports, by comparing the names it defines with the names
// it exports. All the tests share one reading of the symbol tables, keyed by demangled name with
// the mangled name as value. The first test also loads the library, to get the registered classes
// and to compare each exported class id with the id given at registration. The second starts from
// the type info and vtables in the file, so it reaches unregistered classes too. The last looks
// for listed free functions and for names that must stay hidden.
const Symbols& LibrarySymbols()
{
    // Read on the first call only; a failed read is reported in the test that made it, and later
    // tests get the same empty maps.
    static const Symbols symbols = mtest::ReadSymbols(MERROW_LIBRARY);
    return symbols;
}

// A text shorter than the prefix compares unequal, since substr stops at the end of the text.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

TEST(Exports, EveryRegisteredClassWithItsFactoryAndClassId)
{
    const Symbols& symbols = LibrarySymbols();
    ASSERT_FALSE(symbols.exported.empty());
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    ASSERT_FALSE(library.ClassIds().empty());
    int withFactory = 0;
    for (int id : library.ClassIds()) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(id, &info));
        const std::string& name = info.name;
        SCOPED_TRACE(name);
        for (const std::string& wanted : {name + "ClassId", "vtable for " + name, "typeinfo for " + name})
            EXPECT_TRUE(symbols.exported.count(wanted)) << wanted;
        // The map's value is needed here because dlsym looks up the mangled name, not the
        // demangled key.
        if (auto classId = symbols.exported.find(name + "ClassId"); classId != symbols.exported.end()) {
            auto* slot = static_cast<const int*>(dlsym(library.Handle(), classId->second.c_str()));
            // Must stop the test on null, as the next line reads through the pointer.
            ASSERT_NE(slot, nullptr) << dlerror();
            EXPECT_EQ(*slot, id);
        }
        // Every function of the factory class, where the class has one.
        const std::string factory = name + "Factory::";
        bool found = false;
        // The map is sorted, so the names with this prefix lie side by side: start at the first
        // and stop at the first name without it.
        for (auto s = symbols.defined.lower_bound(factory); s != symbols.defined.end() && StartsWith(s->first, factory);
             ++s) {
            // A lambda inside a factory function carries that function's name as its prefix, but
            // need not be exported.
            if (s->first.find("{lambda") != std::string::npos)
                continue;
            found = true;
            EXPECT_TRUE(symbols.exported.count(s->first)) << s->first;
        }
        withFactory += found;
    }
    // Without this the test would pass even if the factory prefix matched nothing.
    EXPECT_GT(withFactory, 0);
}

// Interfaces and classes that are not registered are exported whole as well; only the library's own
// plumbing is not.
TEST(Exports, EveryClassOfTheLibraryButItsPlumbing)
{
    const Symbols& symbols = LibrarySymbols();
    // Undo entries the object manager calls back, declared only as a friend of their builder.
    const std::set<std::string> plumbing = {"VORN::CamBuilder::OperationBuilderChannelUndo",
                                            "VORN::CamBuilder::GeometryCiBuilderGivenUpUndo",
                                            "VORN::CamBuilder::PlanarMillingTrackingUndo",
                                            "VORN::CamBuilder::CustomizeSubopsOrderUndo",
                                            "VORN::CamBuilder::TurnRoughVariableIncrementUnreadUndo",
                                            "VORN::CamBuilder::TeachmodeProfileListUndo",
                                            "VORN::CamBuilder::CustomizeBuilderDisposeUndo",
                                            "VORN::CamBuilder::IsvControlPanelManagerUndo"};
    int classes = 0;
    for (const auto& [name, mangled] : symbols.defined) {
        // Symbols of other kinds get an empty prefix and are skipped below. For "vtable for
        // VORN::CamBuilder::A" the prefix is 11 characters long, which leaves
        // "VORN::CamBuilder::A" to compare with the plumbing names.
        std::string_view prefix = StartsWith(name, "typeinfo for ") ? "typeinfo for "
                                  : StartsWith(name, "vtable for ")   ? "vtable for "
                                                                      : "";
        std::string cls = name.substr(prefix.size());
        if (prefix.empty() || !StartsWith(cls, "VORN::CamBuilder::") ||
            cls.find("(anonymous namespace)") != std::string::npos || plumbing.count(cls))
            continue;
        // Counts symbols, so a class with both a vtable and type info adds two.
        ++classes;
        EXPECT_TRUE(symbols.exported.count(name)) << name;
    }
    EXPECT_GT(classes, 0);
}

TEST(Exports, FreeFunctionsButNotTheObjectManagersCallbacks)
{
    const Symbols& symbols = LibrarySymbols();
    // Each function with the entry of the list that carries it: a library exports those it carries.
    const std::vector<std::string_view> functions = {
#if MERROW_CARRIES(GeometrySelectionDataUtils)
        "VORN::CamBuilder::GEOMETRY__IsCollectorTag(",
        "VORN::CamBuilder::GEOMETRY__IsNonCollectorEntity(",
        "VORN::CamBuilder::GEOMETRY__GetPyxEid(",
        "VORN::CamBuilder::GEOMETRY__AddEntityToSelectedObjects(",
        "VORN::CamBuilder::GEOMETRY__IsShowSetNumberGwif(",
#endif
#if MERROW_CARRIES(SetCustomBoundaryDataToCgapList)
        "VORN::CamBuilder::SetCustomBoundaryDataToCgapList(",
#endif
#if MERROW_CARRIES(Utility)
        "CAM_BUILDER_set_cut_dir(",
#endif
#if MERROW_CARRIES(IChangedReason)
        "VORN::CamBuilder::ChangedReason::SetParamIndex(",
#endif
#if MERROW_CARRIES(FeedsBuilder)
        "VORN::CamBuilder::FEEDS_ask_pointer_attribute_class(",
#endif
#if MERROW_CARRIES(NcmCommon)
        "VORN::CamBuilder::NCM_set_local_int(",
#endif
#if MERROW_CARRIES(Glue)
        "merrow::glue::SchemaRegistrant::SchemaRegistrant(",
#endif
#if MERROW_CARRIES(TP_GOUGE_tool_path_gouge_checking_limit)
        "TP_GOUGE_tool_path_gouge_checking_limit(",
#endif
#if MERROW_CARRIES(TP_GOUGE_tool_path_gouge_checking)
        "TP_GOUGE_tool_path_gouge_checking(",
#endif
#if MERROW_CARRIES(TP_GOUGE_group_gouge_checking_limit)
        "TP_GOUGE_group_gouge_checking_limit(",
#endif
#if MERROW_CARRIES(TP_GOUGE_group_gouge_checking)
        "TP_GOUGE_group_gouge_checking(",
#endif
#if MERROW_CARRIES(TP_GOUGE_has_not_been_checked)
        "TP_GOUGE_has_not_been_checked(",
#endif
#if MERROW_CARRIES(TP_GOUGE_remove_gouged_markers)
        "TP_GOUGE_remove_gouged_markers(",
#endif
    };
    for (std::string_view function : functions) {
        // The first key not less than the text has it as a prefix if any key does. The closing "("
        // in each text lets any parameter list match, but keeps a function from being satisfied by
        // its "_limit" namesake.
        auto s = symbols.exported.lower_bound(std::string(function));
        EXPECT_TRUE(s != symbols.exported.end() && StartsWith(s->first, function)) << function;
    }
    for (const auto& [name, mangled] : symbols.exported) {
        // The create callbacks (CreateCallback, Create<Class>Callback); a method of a class may end in Callback.
        if (std::size_t at = name.find("Callback("); at != std::string::npos) {
            // Searching back from "Callback(" ignores any "::" in the parameter list. In
            // "A::CreateBCallback(C::D*)" the name is taken from "CreateB" on, and fails;
            // "A::OnCallback(" passes.
            const std::size_t scope = name.rfind("::", at);
            const std::size_t from = scope == std::string::npos ? 0 : scope + 2;
            EXPECT_NE(name.compare(from, 6, "Create"), 0) << name;
        }
        EXPECT_EQ(name.find("(anonymous namespace)"), std::string::npos) << name;
    }
}

} // namespace
