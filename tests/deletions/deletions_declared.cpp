// Finds every call of the host's deletions in the libraries' sources and fails on one that is neither the glue's
// (framework/CamBuilder_Glue.cpp: merrow::glue::DeleteOwn and the copies it takes back) nor declared in the list
// of deletions a commit or a call exists to make, each with its reason.
//
//   merrow_deletions_declared <root> <list> [<file>...]
// Without files it reads every source and header of the libraries' folders under <root> (older/ included) and
// also fails on a list entry that names no call any more. A list line is
//   <file> | <function> | <call> | <reason>
// (blank lines and lines starting with # aside). Prints "<file>:<line>: <function>: <call>" per undeclared call.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The host's calls that delete an object (or log one for deletion with the update).
const char* const kDeletions[] = {"UPDATE_log_entity_to_delete",
                                  "UPDATE_log_object_to_delete",
                                  "OM_delete_object",
                                  "UPDATE_delete_objects_immediately",
                                  "delete_entity",
                                  "DeleteCollector",
                                  "DPM_delete_cam_geom_tag",
                                  "PARAM_delete",
                                  "delete_events"};
// A run without named files reads these folders only, so a new source folder has to be added here
// before its calls are checked. Files named on the command line are not limited to them.
const char* const kFolders[] = {"framework", "geometry", "milling", "groups_tools", "contouring", "holes",
                                "turning",   "wedm",     "motion",  "toolpath",     "feature",   "legacy"};
// Compared with the name a file is shown under, so it has to stay relative to the root and written
// with forward slashes.
const char* const kGlue = "framework/CamBuilder_Glue.cpp";

using Site = std::tuple<std::string, std::string, std::string>; // file, function, call

// The carriage return counts as blank, so a list saved with CRLF line ends gives the same fields.
// A text of blanks only gives an empty string, which the reader of the list uses to skip blank
// lines.
std::string Trim(std::string s)
{
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

// The text with comments, string and character literals blanked, lines kept.
std::string Code(const std::string& text)
{
    // Characters are overwritten in place and never removed, so every offset and line break in the
    // result matches the source. CallsIn() counts its line numbers on that.
    std::string out = text;
    enum { Plain, Line, Block, String, Char, Raw } state = Plain;
    std::string rawEnd;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i], next = i + 1 < text.size() ? text[i + 1] : '\0';
        auto blank = [&](std::size_t at) {
            if (out[at] != '\n')
                out[at] = ' ';
        };
        switch (state) {
        case Plain:
            if (c == '/' && next == '/') {
                state = Line;
                blank(i);
            } else if (c == '/' && next == '*') {
                state = Block;
                blank(i);
                blank(++i);
            } else if (c == 'R' && next == '"' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
                // The delimiter between the quote and the parenthesis becomes part of the closing
                // text: R"x( is ended only by )x", so quotes and parentheses inside the literal do
                // not end it. An R that ends a longer identifier does not get here.
                const std::size_t open = text.find('(', i + 2);
                rawEnd = ")" + text.substr(i + 2, open - i - 2) + "\"";
                state = Raw;
            } else if (c == '"') {
                // The quotes themselves stay in the result and only what stands between them is
                // blanked, so a call's name inside a text is never seen as a word.
                state = String;
            } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1])))) {
                state = Char;
            }
            break;
        case Line:
            if (c == '\n')
                state = Plain;
            else
                blank(i);
            break;
        case Block:
            if (c == '*' && next == '/') {
                blank(i);
                blank(++i);
                state = Plain;
            } else {
                blank(i);
            }
            break;
        case String:
        case Char:
            if (c == '\\') {
                blank(i);
                if (i + 1 < text.size())
                    blank(++i);
            } else if (c == (state == String ? '"' : '\'')) {
                state = Plain;
            } else {
                blank(i);
            }
            break;
        case Raw:
            // The whole terminator is passed over in one step, leaving i on its last quote. The
            // loop then goes on behind it, and that quote is not taken for the start of a string.
            if (text.compare(i, rawEnd.size(), rawEnd) == 0) {
                i += rawEnd.size() - 1;
                state = Plain;
            } else {
                blank(i);
            }
            break;
        }
    }
    return out;
}

bool IsWord(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The name a block's head gives: "namespace …", "class X", or the function before its first parenthesis.
struct Head {
    // Scope leaves no trace in a reported name, Type contributes a qualifier, and Function ends
    // the search for the name. Other covers blocks such as initializers, which only have to be
    // balanced.
    enum Kind { Scope, Type, Function, Other } kind = Other;
    std::string name;
};

Head HeadOf(const std::string& text)
{
    std::istringstream words(text);
    std::string word;
    Head head;
    // The first parenthesis outside template arguments (std::function<void(…)> F(…)).
    std::size_t paren = std::string::npos;
    // For "std::function<void(int)> F(int)" the parenthesis after void is met at depth 1 and
    // skipped, and the one after F is taken. A '>' at depth 0 is ignored, so the unsigned depth
    // cannot wrap.
    for (std::size_t i = 0, angles = 0; i < text.size() && paren == std::string::npos; ++i)
        if (text[i] == '<')
            ++angles;
        else if (text[i] == '>' && angles > 0)
            --angles;
        else if (text[i] == '(' && angles == 0)
            paren = i;
    // Without a parenthesis paren is npos, and substr then gives the whole head, so "class X" is
    // still examined below.
    const std::string before = text.substr(0, paren);
    std::istringstream first(before);
    while (first >> word) {
        // Namespaces get no name, so the functions in the list are written without their
        // namespace.
        if (word == "namespace" || word == "extern")
            return {Head::Scope, {}};
        if (word == "class" || word == "struct" || word == "union" || word == "enum") {
            std::string name;
            // Export macros and the second keyword of "enum class X" are stepped over until a word
            // that can be the type's name turns up.
            while (first >> name)
                if (name != "MERROW_API" && name != "HOST_API" && name != "final" && name != "class" &&
                    name != "struct" && IsWord(name[0]))
                    break;
            // The name is cut at the first character that cannot belong to it, so "X<int>" gives
            // "X".
            std::string clean;
            for (char c : name)
                if (IsWord(c) || c == ':')
                    clean += c;
                else
                    break;
            return {Head::Type, clean};
        }
    }
    if (paren == std::string::npos)
        return {Head::Other, {}};
    // The qualified name just before the parenthesis.
    std::size_t end = paren;
    while (end > 0 && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    // Walks back over name characters, colons and tildes, so "void PlantedBuilder::Drop(tag_t
    // made)" gives "PlantedBuilder::Drop" and a destructor keeps its tilde.
    std::size_t begin = end;
    while (begin > 0 && (IsWord(text[begin - 1]) || text[begin - 1] == ':' || text[begin - 1] == '~'))
        --begin;
    head.kind = Head::Function;
    head.name = text.substr(begin, end - begin);
    // A lambda at namespace scope has a bracket before its parenthesis, which leaves the name
    // empty. It is no function of its own here.
    if (head.name.empty() || head.name == "if" || head.name == "for" || head.name == "while" || head.name == "switch")
        head.kind = Head::Other;
    return head;
}

// Every call of a deletion in one file: its line, its function and the call.
std::vector<std::pair<int, Site>> CallsIn(const fs::path& path, const std::string& shown)
{
    std::ifstream in(path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string code = Code(buffer.str());
    std::vector<std::pair<int, Site>> calls;
    // One entry per brace still open, outermost first. The stack tells which types and which
    // function the current position lies in.
    struct Block {
        Head::Kind kind;
        std::string name;
    };
    std::vector<Block> blocks;
    std::size_t headStart = 0;
    int line = 1;
    // Joins the open types from the outside in and stops at the first function, so a call inside a
    // nested block or lambda belongs to the function around it. F defined inside class B inside
    // class A becomes "A::B::F", while a name that is already qualified stays as written.
    auto function = [&]() -> std::string {
        std::string type;
        for (const Block& b : blocks) {
            if (b.kind == Head::Type)
                type = type.empty() ? b.name : type + "::" + b.name;
            if (b.kind == Head::Function)
                return b.name.find("::") == std::string::npos && !type.empty() ? type + "::" + b.name : b.name;
        }
        return "-";
    };
    auto inFunction = [&] {
        return std::any_of(blocks.begin(), blocks.end(), [](const Block& b) { return b.kind == Head::Function; });
    };
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\n') {
            ++line;
            continue;
        }
        if (c == '#' && (i == 0 || code[i - 1] == '\n')) {
            // A preprocessor line (continuations included) is no part of a head.
            while (i < code.size() && !(code[i] == '\n' && code[i - 1] != '\\'))
                ++i;
            // Steps back so that the loop's own increment lands on the line break, which the
            // branch above then counts.
            --i;
            headStart = i + 1;
            continue;
        }
        if (c == '{') {
            Head head{Head::Other, {}};
            // Inside a function no head is read, so an if or a lambda there cannot pass for a
            // function. The block is still pushed to keep the braces paired.
            if (!inFunction())
                head = HeadOf(code.substr(headStart, i - headStart));
            blocks.push_back({head.kind, head.name});
            headStart = i + 1;
        } else if (c == '}') {
            if (!blocks.empty())
                blocks.pop_back();
            headStart = i + 1;
        } else if (c == ';') {
            headStart = i + 1;
        } else if (IsWord(c) && (i == 0 || !IsWord(code[i - 1]))) {
            // The word is read to its end and compared whole, so a longer identifier that merely
            // contains a deletion's name does not match.
            std::size_t end = i;
            while (end < code.size() && IsWord(code[end]))
                ++end;
            const std::string word = code.substr(i, end - i);
            std::size_t after = end;
            while (after < code.size() && std::isspace(static_cast<unsigned char>(code[after])))
                ++after;
            // The parenthesis may follow after blanks or on a later line. Requiring an open
            // function keeps the declarations and the definition heads of these functions from
            // counting as calls.
            if (after < code.size() && code[after] == '(' && inFunction())
                for (const char* deletion : kDeletions)
                    if (word == deletion)
                        calls.push_back({line, {shown, function(), word}});
            i = end - 1;
        }
    }
    return calls;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: merrow_deletions_declared <root> <list> [<file>...]\n";
        return 2;
    }
    const fs::path root = argv[1];
    std::map<Site, bool> declared; // found since
    {
        std::ifstream list(argv[2]);
        if (!list) {
            std::cerr << "cannot read " << argv[2] << "\n";
            return 2;
        }
        std::string text;
        int number = 0;
        while (std::getline(list, text)) {
            ++number;
            if (Trim(text).empty() || Trim(text)[0] == '#')
                continue;
            std::vector<std::string> fields;
            std::stringstream parts(text);
            for (std::string field; std::getline(parts, field, '|');)
                fields.push_back(Trim(field));
            // A line that ends right after the third bar splits into three fields, and one with
            // only blanks after it into four with an empty reason. Both are refused. A reason
            // cannot contain a bar itself, as that would make a fifth field.
            if (fields.size() != 4 || fields[3].empty()) {
                std::cerr << argv[2] << ":" << number << ": not <file> | <function> | <call> | <reason>\n";
                return 2;
            }
            // The reason is not part of the key. One entry covers every call of that deletion in
            // that function, and a repeated line falls on the same entry.
            declared[{fields[0], fields[1], fields[2]}] = false;
        }
    }
    std::vector<std::pair<fs::path, std::string>> files;
    // Only a run over all folders can tell that an entry names no call, since a run over a few
    // files leaves the entries of the others unmarked.
    const bool whole = argc == 3;
    if (whole) {
        for (const char* folder : kFolders) {
            if (!fs::exists(root / folder))
                continue;
            for (const auto& entry : fs::recursive_directory_iterator(root / folder))
                if (entry.is_regular_file() &&
                    (entry.path().extension() == ".cpp" || entry.path().extension() == ".hpp"))
                    files.push_back({entry.path(), fs::relative(entry.path(), root).generic_string()});
        }
        // Directory iteration has no fixed order, so sorting keeps the output the same from run to
        // run.
        std::sort(files.begin(), files.end());
    } else {
        for (int i = 3; i < argc; ++i)
            files.push_back({root / argv[i], argv[i]});
    }
    int undeclared = 0, calls = 0;
    for (const auto& [path, shown] : files)
        for (const auto& [line, site] : CallsIn(path, shown)) {
            ++calls;
            // The glue's calls count in the total but are passed before the lookup. An entry
            // naming the glue's file would therefore never be marked and would be reported as
            // naming no call.
            if (std::get<0>(site) == kGlue)
                continue;
            if (auto it = declared.find(site); it != declared.end()) {
                it->second = true;
                continue;
            }
            ++undeclared;
            std::cout << shown << ":" << line << ": " << std::get<1>(site) << ": " << std::get<2>(site) << "\n";
        }
    int stale = 0;
    if (whole)
        for (const auto& [site, found] : declared)
            if (!found) {
                ++stale;
                std::cout << "declared, no such call: " << std::get<0>(site) << " | " << std::get<1>(site) << " | "
                          << std::get<2>(site) << "\n";
            }
    std::cout << files.size() << " files, " << calls << " deletions, " << undeclared
              << " call sites neither the glue's nor declared, " << stale << " declarations naming none\n";
    // 1 means a finding, while 2 is kept for wrong usage or a list that cannot be read or parsed.
    return undeclared || stale ? 1 : 0;
}
