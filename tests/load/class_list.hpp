#pragma once
// The checks of the class list against a library, as functions of plain data, so that each can be shown a
// small case of the fault it finds: the list as the configure step writes it, the registered classes, the
// tables of docs/older-build.md and the library's symbols.
#include "load/symbols.hpp"

#include <istream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace mtest::classlist {

struct Entry {
    std::string name, folder, place;
    bool carried = false;
    std::string registeredBy; // the entry whose sources register it, "-" for none
};

// The lines "<name> <folder> <place> <carried: 0 or 1> <registered-by>"; '#' starts a comment line.
inline std::vector<Entry> ReadEntries(std::istream& in, std::vector<std::string>& faults)
{
    std::vector<Entry> entries;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        Entry e;
        int carried = -1;
        fields >> e.name >> e.folder >> e.place >> carried >> e.registeredBy;
        if (!fields || (carried != 0 && carried != 1)) {
            faults.push_back("malformed line: " + line);
            continue;
        }
        e.carried = carried == 1;
        entries.push_back(e);
    }
    return entries;
}

// The library registers exactly the registering entries it carries: one text per class that differs.
inline std::vector<std::string> RegistrationFaults(const std::vector<Entry>& entries,
                                                   const std::set<std::string>& registered)
{
    std::set<std::string> expected, listed;
    for (const Entry& e : entries) {
        listed.insert(e.name);
        if (e.carried && e.registeredBy != "-")
            expected.insert(e.name);
    }
    std::vector<std::string> faults;
    for (const std::string& name : expected)
        if (!registered.count(name))
            faults.push_back(name + " is carried and registering, but not registered");
    for (const std::string& name : registered)
        if (!expected.count(name))
            faults.push_back(name + " is registered, but " +
                             (listed.count(name) ? "no registering entry the library carries"
                                                 : "named by no entry of the list"));
    return faults;
}

struct DocumentRow {
    std::string name, folder, reason;
    int line = 0;
};

// The rows "| `<Name>` | <folder> | <reason> |" of the table in the section "## <heading>"; the document's
// other tables are not read. A line of that table that is no such row, and a row without a reason, are faults.
inline std::vector<DocumentRow> DocumentTable(std::istream& in, std::string_view heading,
                                              std::vector<std::string>& faults)
{
    static const std::regex row(R"(^\|\s*`([A-Za-z0-9_]+)`\s*\|\s*([a-z_]+)\s*\|(.*)\|\s*$)");
    std::vector<DocumentRow> rows;
    bool inSection = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.rfind("## ", 0) == 0)
            inSection = std::string_view(line).substr(3) == heading;
        if (!inSection || line.rfind("| `", 0) != 0)
            continue;
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            faults.push_back("line " + std::to_string(number) + " is no row of the table: " + line);
            continue;
        }
        DocumentRow r{m[1], m[2], m[3], number};
        if (r.reason.find_first_not_of(" \t") == std::string::npos)
            faults.push_back(r.name + " has no reason (line " + std::to_string(number) + ")");
        rows.push_back(r);
    }
    return rows;
}

// What a library holds of a class or free function it should lack: its registration, and every symbol it
// defines of it (the class id, vtable, type info, members and factory; the function), one text each.
inline std::vector<std::string> PresenceOf(const std::string& name, const std::set<std::string>& registered,
                                           const Symbols& symbols)
{
    std::vector<std::string> found;
    if (registered.count(name))
        found.push_back(name + " is registered");
    static const std::string_view kinds[] = {"vtable for ",         "typeinfo for ",     "typeinfo name for ",
                                             "VTT for ",            "guard variable for ", "non-virtual thunk to ",
                                             "virtual thunk to "};
    static const std::string_view tails[] = {"::", "(", "ClassId", "Factory::", "<"};
    for (const auto& [demangled, mangled] : symbols.defined) {
        std::string_view s = demangled;
        for (std::string_view kind : kinds)
            if (s.substr(0, kind.size()) == kind) {
                s.remove_prefix(kind.size());
                break;
            }
        constexpr std::string_view space = "VORN::CamBuilder::";
        if (s.substr(0, space.size()) == space)
            s.remove_prefix(space.size());
        if (s.substr(0, name.size()) != name)
            continue;
        std::string_view rest = s.substr(name.size());
        bool ofName = rest.empty();
        for (std::string_view tail : tails)
            ofName = ofName || rest.substr(0, tail.size()) == tail;
        if (ofName)
            found.push_back(name + " has the symbol " + demangled);
    }
    return found;
}

} // namespace mtest::classlist
