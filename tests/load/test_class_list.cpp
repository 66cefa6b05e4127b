// The class list (cmake/MerrowClasses.cmake, as the configure step writes it for this library) against
// what the library registers when loaded: a class placed in the list but left out of the build, or built
// but placed nowhere, shows here. For the older library also: what its classes refer to is there, and
// docs/older-build.md accounts for every class it leaves out.
#include "load/library.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace OM = VORN::OM;

struct ClassListEntry {
    std::string name, folder, place;
    bool carried = false;
    std::string registeredBy; // the entry whose sources register it, "-" for none
};

std::vector<ClassListEntry> ReadClassList()
{
    std::vector<ClassListEntry> entries;
    std::ifstream in(MERROW_CLASS_LIST_FILE);
    EXPECT_TRUE(in.good()) << "cannot read " << MERROW_CLASS_LIST_FILE;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        ClassListEntry e;
        int carried = -1;
        fields >> e.name >> e.folder >> e.place >> carried >> e.registeredBy;
        EXPECT_TRUE(fields && (carried == 0 || carried == 1)) << "malformed line: " << line;
        e.carried = carried == 1;
        entries.push_back(e);
    }
    EXPECT_FALSE(entries.empty());
    return entries;
}

// A registered class by its name in the list: the last part of its qualified name.
std::string ListName(const std::string& qualified)
{
    std::size_t at = qualified.rfind("::");
    return at == std::string::npos ? qualified : qualified.substr(at + 2);
}

std::set<std::string> RegisteredListNames(const mtest::LoadedLibrary& library)
{
    std::set<std::string> names;
    for (int id : library.ClassIds()) {
        HOST_ClassInfo info{};
        EXPECT_TRUE(HOST_class_info(id, &info));
        names.insert(ListName(info.name));
    }
    return names;
}

TEST(ClassList, TheLibraryRegistersExactlyTheRegisteringEntriesItCarries)
{
    const std::vector<ClassListEntry> entries = ReadClassList();
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    ASSERT_FALSE(registered.empty());

    std::set<std::string> expected, listed;
    for (const ClassListEntry& e : entries) {
        listed.insert(e.name);
        if (e.carried && e.registeredBy != "-")
            expected.insert(e.name);
    }
    for (const std::string& name : expected)
        EXPECT_TRUE(registered.count(name)) << name << " is carried and registering, but not registered";
    for (const std::string& name : registered)
        EXPECT_TRUE(expected.count(name)) << name << " is registered, but "
                                          << (listed.count(name) ? "no registering entry the library carries"
                                                                 : "named by no entry of the list");
}

#if MERROW_OLDER_BUILD

TEST(ClassList, TheOlderLibraryRegistersNoneOfTheClassesLeftOut)
{
    const std::vector<ClassListEntry> entries = ReadClassList();
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    for (const ClassListEntry& e : entries) {
        if (e.place != "out")
            continue;
        EXPECT_FALSE(e.carried) << e.name;
        EXPECT_FALSE(registered.count(e.name)) << e.name << " is out, but registered";
    }
}

// The library's classes derive from and refer to classes registered in the same process: its own or the
// host's.
TEST(ClassList, EveryParentAndReferencedClassIsRegistered)
{
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    for (int id : library.ClassIds()) {
        HOST_ClassInfo info{};
        ASSERT_TRUE(HOST_class_info(id, &info));
        SCOPED_TRACE(info.name);
        if (!info.parent.empty()) {
            EXPECT_NE(OM_ask_class_id(info.parent.c_str()), 0) << "parent " << info.parent;
        }
        for (const OM::ClassAttributeStruct* row : HOST_class_rows(id))
            for (const char* const* allowed = row->allowedClasses; allowed && *allowed; ++allowed)
                EXPECT_NE(OM_ask_class_id(*allowed), 0) << (row->name ? row->name : "?") << " allows " << *allowed;
    }
}

// docs/older-build.md holds the classes left out as rows "| `<Name>` | <folder> | <reason> |".
TEST(ClassList, TheOlderBuildDocumentNamesExactlyTheEntriesLeftOut)
{
    std::map<std::string, std::string> outFolders;
    for (const ClassListEntry& e : ReadClassList())
        if (e.place == "out")
            outFolders[e.name] = e.folder;

    std::ifstream in(MERROW_OLDER_BUILD_DOC);
    ASSERT_TRUE(in.good()) << "cannot read " << MERROW_OLDER_BUILD_DOC;
    const std::regex row(R"(^\|\s*`([A-Za-z0-9_]+)`\s*\|\s*([a-z_]+)\s*\|(.*)\|\s*$)");
    std::set<std::string> documented;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (line.rfind("| `", 0) != 0)
            continue;
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            ADD_FAILURE() << "line " << lineNumber << " is no row of the table: " << line;
            continue;
        }
        const std::string name = m[1], folder = m[2], reason = m[3];
        EXPECT_TRUE(documented.insert(name).second) << name << " is named twice (line " << lineNumber << ")";
        EXPECT_NE(reason.find_first_not_of(" \t"), std::string::npos) << name << " has no reason";
        auto out = outFolders.find(name);
        if (out == outFolders.end())
            ADD_FAILURE() << name << " is documented as left out, but the list does not place it out";
        else
            EXPECT_EQ(folder, out->second) << name;
    }
    for (const auto& [name, folder] : outFolders)
        EXPECT_TRUE(documented.count(name)) << name << " (" << folder << ") is out without a row in "
                                            << MERROW_OLDER_BUILD_DOC;
}

#else

TEST(ClassList, TheCurrentLibraryRegistersNothingOfTheLegacyFolder)
{
    const std::vector<ClassListEntry> entries = ReadClassList();
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    for (const ClassListEntry& e : entries) {
        if (e.folder != "legacy")
            continue;
        EXPECT_FALSE(e.carried) << e.name;
        EXPECT_FALSE(registered.count(e.name)) << e.name << " is of legacy/, but registered";
    }
}

#endif

} // namespace
