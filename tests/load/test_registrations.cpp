// The library registers exactly what registrations.txt records: every class with its rows.
// A change to a registration shows here and, once meant, in the file's diff under review.
#include "load/library.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace OM = VORN::OM;

// Turns what the host holds for each registered class into lines of text and compares them with
// the recorded file. The test loads the library, has Describe write a class line and its row lines
// for each id, and joins the blocks in name order. The environment variable named here then picks
// the path: rewrite the file from those lines, or read it back and compare. A mismatch is reported
// through Difference, which relies on each class line coming before its rows.
constexpr const char* kRewrite = "MERROW_WRITE_REGISTRATIONS";

// Each library's record says how it is rewritten: test_load writes registrations.txt, test_load_older
// registrations-older.txt.
#if MERROW_OLDER_BUILD
#define MERROW_RECORD_OF "# Every class the older builder library, merrow_older, registers, by class name, with its rows in\n" \
                         "# registration order. The 32-bit run compares it without the offsets.\n"
#else
#define MERROW_RECORD_OF "# Every class the builder library registers, by class name, with its rows in registration order.\n"
#endif
// Each header line starts with '#', which ReadRecord skips, so the header never takes part in the
// comparison.
const char kHeader[] = MERROW_RECORD_OF
                       "# Offsets are those of the CI's compiler (g++, x86-64): another compiler or ABI may lay members out\n"
                       "# otherwise. After a meant change, rewrite this file with\n"
                       "#   MERROW_WRITE_REGISTRATIONS=1 build/ci/tests/" MERROW_LOAD_TEST " --gtest_filter='Registrations.*'\n";
#undef MERROW_RECORD_OF

// The record's offsets are the 64-bit layout's: a build with other pointers compares without them.
constexpr bool kCompareOffsets = sizeof(void*) == 8;

// Cuts from the space before "offset=" up to the next space, so " offset=16 extra=0" becomes "
// extra=0". The search starts at at + 1 because at is itself a space. Class lines have no such
// field and stay as they are.
void DropOffsets(std::vector<std::string>& lines)
{
    for (std::string& line : lines)
        if (std::size_t at = line.find(" offset="); at != std::string::npos)
            line.erase(at, line.find(' ', at + 1) - at);
}

// Writes numbers from 2^31 up as a distance from it: 2147483658 gives "2^31+10", while 10 stays
// "10".
std::string Number(unsigned int n)
{
    constexpr unsigned int k2to31 = 2147483648u;
    return n >= k2to31 ? "2^31+" + std::to_string(n - k2to31) : std::to_string(n);
}

std::string Hex(int v)
{
    // Room for "0x", eight digits and the terminator. The cast makes a negative value print as its
    // 32-bit pattern, -1 as 0xffffffff.
    char text[16];
    std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned int>(v));
    return text;
}

std::string Initial(const OM::ClassAttributeStruct& row)
{
    // The value is an untyped pointer, so dataType alone decides how it is read; a null one is
    // written as "-".
    if (!row.initialValue)
        return "-";
    char text[64];
    switch (row.dataType) {
    case OM::TypeBool:
        return *static_cast<const bool*>(row.initialValue) ? "true" : "false";
    case OM::TypeInt:
        return std::to_string(*static_cast<const int*>(row.initialValue));
    case OM::TypeDouble:
        // Seventeen significant digits tell any two different doubles apart, so 0.1 appears as
        // 0.10000000000000001.
        std::snprintf(text, sizeof text, "%.17g", *static_cast<const double*>(row.initialValue));
        return text;
    case OM::TypeTag:
        return std::to_string(*static_cast<const tag_t*>(row.initialValue));
    default:
        return "set"; // no other kind has an initial value yet
    }
}

std::string Allowed(const OM::ClassAttributeStruct& row)
{
    std::string text;
    // The array ends with a null entry. A null array and an empty one both give "-".
    for (const char* const* name = row.allowedClasses; name && *name; ++name)
        text += (text.empty() ? "" : ",") + std::string(*name);
    return text.empty() ? "-" : text;
}

// One class and its rows, a line each.
std::vector<std::string> Describe(int classId, const HOST_ClassInfo& info)
{
    std::vector<std::string> lines;
    lines.push_back("class " + info.name + " parent=" + info.parent + " schema=" + info.schema +
                    " number=" + Number(info.schemaNumber) + " flags=" + std::to_string(info.flags) +
                    " create=" + (info.hasCreate ? "yes" : "no") + " sizeof=" + (info.hasSizeOf ? "yes" : "no") +
                    " attributes=" + std::to_string(info.attributeCount));
    const std::vector<const OM::ClassAttributeStruct*> rows = HOST_class_rows(classId);
    EXPECT_EQ(static_cast<int>(rows.size()), info.attributeCount) << info.name;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const OM::ClassAttributeStruct* row = rows[k];
        // The row points to its class's id rather than holding it; a null pointer counts as 0.
        EXPECT_EQ(row->classId ? *row->classId : 0, classId) << info.name << " row " << k;
        EXPECT_TRUE(row->attributeId && row->attributeId->index >= 0) << info.name << " row " << k;
        lines.push_back("  row " + Number(row->schemaNumber) + " " + (row->name ? row->name : "") +
                        " type=" + Hex(row->dataType) + " flags=" + Hex(row->flags) +
                        " offset=" + std::to_string(row->offset) + " extra=" + std::to_string(row->extra) +
                        " allowed=" + Allowed(*row) + " initial=" + Initial(*row));
    }
    return lines;
}

// A file that cannot be opened gives no lines, so every live line then shows as added.
std::vector<std::string> ReadRecord(const char* path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#')
            lines.push_back(line);
    return lines;
}

// The lines of one side missing from the other, by a longest common subsequence, each under its class line.
std::string Difference(const std::vector<std::string>& recorded, const std::vector<std::string>& live)
{
    std::size_t n = recorded.size(), m = live.size();
    // common[i][j] is the length of the longest common subsequence of recorded from i and live
    // from j. The extra row and column stay 0 for an exhausted side, and filling from the end lets
    // the walk below go forward.
    std::vector<std::vector<int>> common(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            common[i][j] = recorded[i] == live[j] ? common[i + 1][j + 1] + 1
                                                  : std::max(common[i + 1][j], common[i][j + 1]);
    std::ostringstream out;
    // context is the class line the walk is under, shown the last one printed; they differ when a
    // row's class still needs printing.
    std::string context, shown;
    auto isClass = [](const std::string& line) { return line.rfind("class ", 0) == 0; };
    auto emit = [&](char sign, const std::string& line) {
        if (isClass(line))
            context = shown = line;
        else if (context != shown)
            out << "  " << (shown = context) << '\n';
        out << sign << ' ' << line << '\n';
    };
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && recorded[i] == live[j]) {
            // An unchanged class line is only remembered, and emit prints it if one of its rows
            // differs.
            if (isClass(live[j]))
                context = live[j];
            ++i, ++j;
        } else if (j < m && (i == n || common[i][j + 1] > common[i + 1][j])) {
            emit('+', live[j++]);
        } else {
            // Ties come here, so a changed line shows its recorded form first: {X} against {Y}
            // gives "- X", then "+ Y".
            emit('-', recorded[i++]);
        }
    }
    return out.str();
}

TEST(Registrations, MatchTheRecord)
{
    std::vector<std::string> live;
    {
        mtest::LoadedLibrary library;
        ASSERT_TRUE(library.Loaded());
        // Sorting by name keeps the record independent of the order in which ids are handed out.
        std::map<std::string, std::vector<std::string>> byName;
        for (int id : library.ClassIds()) {
            HOST_ClassInfo info{};
            HOST_class_info(id, &info);
            byName[info.name] = Describe(id, info);
        }
        for (const auto& [name, lines] : byName)
            live.insert(live.end(), lines.begin(), lines.end());
    }
    // Stops an empty result from overwriting the record or matching an empty one.
    ASSERT_FALSE(live.empty());

    // Unset, empty and "0" all mean compare; any other value rewrites.
    if (const char* rewrite = std::getenv(kRewrite); rewrite && *rewrite && std::strcmp(rewrite, "0") != 0) {
        // Must come before the stream is opened, since opening it truncates the file.
        ASSERT_TRUE(kCompareOffsets) << "rewrite " << MERROW_REGISTRATIONS_FILE
                                     << " from a 64-bit build: it records the 64-bit offsets";
        std::ofstream out(MERROW_REGISTRATIONS_FILE);
        out << kHeader;
        for (const std::string& line : live)
            out << line << '\n';
        ASSERT_TRUE(out.good()) << "cannot write " << MERROW_REGISTRATIONS_FILE;
        std::printf("rewrote %s\n", MERROW_REGISTRATIONS_FILE);
        return;
    }
    std::vector<std::string> recorded = ReadRecord(MERROW_REGISTRATIONS_FILE);
    if (!kCompareOffsets) {
        // Both sides lose their offsets, otherwise no row line would match.
        DropOffsets(recorded);
        DropOffsets(live);
    }
    EXPECT_TRUE(recorded == live) << "The registrations differ from " << MERROW_REGISTRATIONS_FILE
                                  << " (- recorded, + registered now):\n"
                                  << Difference(recorded, live) << "If the change is meant, run the test with "
                                  << kRewrite << "=1 to rewrite the file.";
}

} // namespace
