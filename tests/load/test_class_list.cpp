// The class list (cmake/MerrowClasses.cmake, as the configure step writes it for this library) against
// what the library registers when loaded: a class placed in the list but left out of the build, or built
// but placed nowhere, shows here. For the older library also: what its classes refer to is there,
// docs/older-build.md accounts for every class it leaves out, and the library holds nothing of those.
#include "load/class_list.hpp"
#include "load/library.hpp"
#include "load/symbols.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace OM = VORN::OM;
namespace CL = mtest::classlist;

std::vector<CL::Entry> ReadClassList()
{
    std::ifstream in(MERROW_CLASS_LIST_FILE);
    EXPECT_TRUE(in.good()) << "cannot read " << MERROW_CLASS_LIST_FILE;
    std::vector<std::string> faults;
    std::vector<CL::Entry> entries = CL::ReadEntries(in, faults);
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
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

using ClassListFaults = std::vector<std::string>;

// Each check on a small case of the fault it is there for.
TEST(ClassListChecks, RegistrationNamesEachClassTheListDoesNotAccountFor)
{
    std::istringstream list("# name folder place carried registered-by\n"
                            "Kept framework both 1 Kept\n"
                            "Helper framework both 1 -\n"
                            "Missing framework both 1 Missing\n"
                            "Gone toolpath out 0 Gone\n"
                            "Waits toolpath waiting 0 Waits\n"
                            "Broken toolpath both\n");
    ClassListFaults faults;
    const std::vector<CL::Entry> entries = CL::ReadEntries(list, faults);
    EXPECT_EQ(faults, ClassListFaults{"malformed line: Broken toolpath both"});
    EXPECT_EQ(CL::RegistrationFaults(entries, {"Kept", "Gone", "Stranger"}),
              (ClassListFaults{"Missing is carried and registering, but not registered",
                               "Gone is registered, but no registering entry the library carries",
                               "Stranger is registered, but named by no entry of the list"}));
    EXPECT_EQ(CL::RegistrationFaults(entries, {"Kept", "Missing"}), ClassListFaults{});
}

TEST(ClassListChecks, TheDocumentsTableIsThatOfItsOwnSection)
{
    std::istringstream doc("## Reading the list\n"
                           "| `Other` | framework | a table of another section |\n"
                           "## Out of the older library\n"
                           "| entry | folder | reason |\n"
                           "|---|---|---|\n"
                           "| `Gone` | toolpath | the older release has no gone |\n"
                           "| `Blank` | toolpath |  |\n"
                           "| `Bad` toolpath | no folder column |\n"
                           "## Readings\n"
                           "| `Later` | framework | after the section |\n");
    ClassListFaults faults;
    const std::vector<CL::DocumentRow> rows = CL::DocumentTable(doc, "Out of the older library", faults);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Gone");
    EXPECT_EQ(rows[0].folder, "toolpath");
    EXPECT_EQ(rows[0].line, 6);
    EXPECT_EQ(rows[1].name, "Blank");
    EXPECT_EQ(faults, (ClassListFaults{"Blank has no reason (line 7)",
                                       "line 8 is no row of the table: | `Bad` toolpath | no folder column |"}));
}

// A class is present by any symbol of its own, hidden or not; a class whose name only begins with it is not.
TEST(ClassListChecks, PresenceIsARegistrationOrASymbolOfTheClassOrFunction)
{
    mtest::Symbols symbols;
    for (const char* name : {"vtable for VORN::CamBuilder::Gone", "VORN::CamBuilder::GoneFactory::Create(PARAM*)",
                             "VORN::CamBuilder::GoneClassId", "VORN::CamBuilder::GoneAlike::Run()",
                             "VORN::CamBuilder::Kept::Use(VORN::CamBuilder::Gone*)", "TP_GOUGE_check(int)",
                             "TP_GOUGE_check_limit(int)"})
        symbols.defined.emplace(name, "");
    EXPECT_EQ(CL::PresenceOf("Gone", {}, symbols),
              (ClassListFaults{"Gone has the symbol VORN::CamBuilder::GoneClassId",
                               "Gone has the symbol VORN::CamBuilder::GoneFactory::Create(PARAM*)",
                               "Gone has the symbol vtable for VORN::CamBuilder::Gone"}));
    EXPECT_EQ(CL::PresenceOf("TP_GOUGE_check", {}, symbols),
              ClassListFaults{"TP_GOUGE_check has the symbol TP_GOUGE_check(int)"});
    EXPECT_EQ(CL::PresenceOf("Absent", {"Absent"}, symbols), ClassListFaults{"Absent is registered"});
    EXPECT_EQ(CL::PresenceOf("Absent", {"Kept"}, symbols), ClassListFaults{});
}

TEST(ClassList, TheLibraryRegistersExactlyTheRegisteringEntriesItCarries)
{
    const std::vector<CL::Entry> entries = ReadClassList();
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    ASSERT_FALSE(registered.empty());
    for (const std::string& fault : CL::RegistrationFaults(entries, registered))
        ADD_FAILURE() << fault;
}

#if MERROW_OLDER_BUILD

TEST(ClassList, TheOlderLibraryRegistersNoneOfTheClassesLeftOut)
{
    const std::vector<CL::Entry> entries = ReadClassList();
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    for (const CL::Entry& e : entries) {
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

std::vector<CL::DocumentRow> OlderBuildDocumentTable(std::string_view heading)
{
    std::ifstream in(MERROW_OLDER_BUILD_DOC);
    EXPECT_TRUE(in.good()) << "cannot read " << MERROW_OLDER_BUILD_DOC;
    std::vector<std::string> faults;
    std::vector<CL::DocumentRow> rows = CL::DocumentTable(in, heading, faults);
    for (const std::string& fault : faults)
        ADD_FAILURE() << MERROW_OLDER_BUILD_DOC << ": " << fault;
    return rows;
}

constexpr std::string_view kOlderOutTable = "Out of the older library";
constexpr std::string_view kOlderLeftOutOfCarried = "Left out of classes the older library carries";

// docs/older-build.md holds the classes left out as rows "| `<Name>` | <folder> | <reason> |" under the heading
// "## Out of the older library".
TEST(ClassList, TheOlderBuildDocumentNamesExactlyTheEntriesLeftOut)
{
    std::map<std::string, std::string> outFolders;
    for (const CL::Entry& e : ReadClassList())
        if (e.place == "out")
            outFolders[e.name] = e.folder;

    std::set<std::string> documented;
    for (const CL::DocumentRow& row : OlderBuildDocumentTable(kOlderOutTable)) {
        EXPECT_TRUE(documented.insert(row.name).second) << row.name << " is named twice (line " << row.line << ")";
        auto out = outFolders.find(row.name);
        if (out == outFolders.end())
            ADD_FAILURE() << row.name << " is documented as left out, but the list does not place it out";
        else
            EXPECT_EQ(row.folder, out->second) << row.name;
    }
    for (const auto& [name, folder] : outFolders)
        EXPECT_TRUE(documented.count(name)) << name << " (" << folder << ") is out without a row in "
                                            << MERROW_OLDER_BUILD_DOC;
}

// What the older release lacks, as the document lists it (the classes and functions left out, and what is left
// out of classes it carries), the older library neither registers nor holds a symbol of.
TEST(ClassList, TheOlderLibraryHoldsNothingOfWhatTheOlderReleaseLacks)
{
    std::vector<CL::DocumentRow> lacked = OlderBuildDocumentTable(kOlderOutTable);
    const std::size_t outRows = lacked.size();
    for (CL::DocumentRow& row : OlderBuildDocumentTable(kOlderLeftOutOfCarried))
        lacked.push_back(row);
    ASSERT_GT(outRows, 0u);
    ASSERT_GT(lacked.size(), outRows);

    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    const mtest::Symbols symbols = mtest::ReadSymbols(MERROW_LIBRARY);
    ASSERT_FALSE(symbols.defined.empty());
    for (const CL::DocumentRow& row : lacked)
        for (const std::string& found : CL::PresenceOf(row.name, registered, symbols))
            ADD_FAILURE() << found << " (" << row.folder << ", line " << row.line << " of " << MERROW_OLDER_BUILD_DOC
                          << ")";
}

#else

TEST(ClassList, TheCurrentLibraryRegistersNothingOfTheLegacyFolder)
{
    const std::vector<CL::Entry> entries = ReadClassList();
    mtest::LoadedLibrary library;
    ASSERT_TRUE(library.Loaded());
    const std::set<std::string> registered = RegisteredListNames(library);
    for (const CL::Entry& e : entries) {
        if (e.folder != "legacy")
            continue;
        EXPECT_FALSE(e.carried) << e.name;
        EXPECT_FALSE(registered.count(e.name)) << e.name << " is of legacy/, but registered";
    }
}

#endif

} // namespace
