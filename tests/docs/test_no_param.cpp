// docs/missing-param.md against the library: each factory of one PARAM, called with none, raises the number and
// the text of its row there, or returns a builder where its row says so, and leaves nothing behind. A factory
// without a row, and a row without a factory, fail by name.
#include "docs/no_param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "load/symbols.hpp"
#include "support/fixtures.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <utility>

namespace {

#if MERROW_OLDER_BUILD
constexpr const char* kLibrary = "merrow_older";
#else
constexpr const char* kLibrary = "merrow";
#endif

struct Row {
    int line = 0;
    std::optional<int> number; // none: the factory returns a builder
    std::string text;
};

// The page's rows for this library, by class.
std::map<std::string, Row> PageRows()
{
    std::ifstream in(MERROW_NO_PARAM_PAGE);
    EXPECT_TRUE(in.good()) << "cannot read " << MERROW_NO_PARAM_PAGE;
    // | `Class` | libraries | number or — | text |
    static const std::regex row(R"(^\| `([A-Za-z0-9_]+)` \| (both|merrow|merrow_older) \| (-?[0-9]+|—) \| (.*) \|$)");
    std::map<std::string, Row> rows;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        std::smatch m;
        if (!std::regex_match(line, m, row)) {
            EXPECT_FALSE(line.starts_with("| `")) << MERROW_NO_PARAM_PAGE << ":" << n << ": not a row: " << line;
            continue;
        }
        if (m[2] != "both" && m[2] != kLibrary)
            continue;
        Row r{n, std::nullopt, m[4]};
        if (m[3] != "—")
            r.number = std::stoi(m[3]);
        EXPECT_TRUE(rows.emplace(m[1], r).second) << MERROW_NO_PARAM_PAGE << ":" << n << ": " << m[1] << " again";
    }
    EXPECT_FALSE(rows.empty());
    return rows;
}

// What a factory does with no PARAM, as a row of the page would say it; nothing when it leaves something behind.
struct Outcome {
    std::optional<int> number;
    std::string text;
    std::string file;
    bool leftBehind = false;
};

Outcome CallWithoutParam(const mtest::noparam::Factory& factory)
{
    mtest::Fixture f;
    const int objects = HOST_live_object_count();
    const long memory = HOST_memory_outstanding();
    Outcome outcome;
    try {
        if (VORN::OM::MethodicObject* made = factory.create(nullptr))
            made->cascade_destroy();
    } catch (const VORN::ERROR::Exception& e) {
        outcome = {e.Number(), e.Message(), e.File()};
    }
    outcome.leftBehind = HOST_live_object_count() != objects || HOST_memory_outstanding() != memory;
    return outcome;
}

std::string AsRow(const std::string& name, const Outcome& outcome)
{
    return "| `" + name + "` | " + kLibrary + " | " + (outcome.number ? std::to_string(*outcome.number) : "—") + " | " +
           (outcome.number ? outcome.text : "returns a builder") + " |";
}

TEST(MissingParam, EveryFactoryDoesWhatItsRowSays)
{
    const std::map<std::string, Row> rows = PageRows();
    std::set<std::string> called;
    for (const mtest::noparam::Factory& factory : mtest::noparam::Factories()) {
        if (!factory.create)
            continue;
        SCOPED_TRACE(factory.name);
        called.insert(factory.name);
        const Outcome outcome = CallWithoutParam(factory);
        EXPECT_FALSE(outcome.leftBehind) << "objects or host memory left behind";
        auto row = rows.find(factory.name);
        if (row == rows.end()) {
            ADD_FAILURE() << factory.name << ": its factory takes one PARAM, and " << MERROW_NO_PARAM_PAGE
                          << " has no row for it in " << kLibrary << "; what it does:\n" << AsRow(factory.name, outcome);
            continue;
        }
        const Row& expected = row->second;
        if (outcome.number != expected.number || (expected.number && outcome.text != expected.text))
            ADD_FAILURE() << MERROW_NO_PARAM_PAGE << ":" << expected.line << " does not say what " << factory.name
                          << "Factory::Create(nullptr) does:\n" << AsRow(factory.name, outcome);
        // Raised where it was found missing: the source's name, as the page says, without folder or extension.
        if (outcome.number) {
            EXPECT_TRUE(!outcome.file.empty() && outcome.file.find_first_of("/.") == std::string::npos) << outcome.file;
        }
    }
    for (const auto& [name, row] : rows) {
        EXPECT_TRUE(called.count(name)) << MERROW_NO_PARAM_PAGE << ":" << row.line << ": " << name
                                        << " has no factory of one PARAM in " << kLibrary;
    }
}

// The rows above come from the headers; the library's own symbols say whether they missed one.
TEST(MissingParam, TheHeadersMissNoExportedFactoryOfOnePARAM)
{
    const mtest::Symbols symbols = mtest::ReadSymbols(MERROW_LIBRARY);
    std::set<std::string> listed;
    for (const mtest::noparam::Factory& factory : mtest::noparam::Factories())
        if (factory.create)
            listed.insert(factory.name);
    static const std::regex create(R"(^VORN::CamBuilder::([A-Za-z0-9_]+)Factory::Create\(PARAM\*\)$)");
    int exported = 0; // the pattern's own check: it finds them at all
    for (const auto& [name, mangled] : symbols.exported) {
        std::smatch m;
        if (!std::regex_match(name, m, create))
            continue;
        ++exported;
        EXPECT_TRUE(listed.count(m[1])) << m[1] << "Factory::Create(PARAM*) is exported, but no glue line makes it";
    }
    EXPECT_GT(exported, 0);
}

} // namespace
