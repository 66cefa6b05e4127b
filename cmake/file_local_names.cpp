// Lists the file-local names that two sources of one target share, and fails when there are any: a unity
// build compiles several sources as one unit, where two such names either collide or, worse, overload, so
// that a call may reach the other source's helper. File-local here: what a source declares at namespace
// scope inside an unnamed namespace or as static, namespace-scope const and constexpr variables, every
// type, alias and enumerator a source declares at namespace scope, and the macros it leaves defined. A
// using-directive at namespace scope is reported as well: it would bring its names into the sources after it.
//
//   file_local_names [--stamp <file>] <source>...
//
// It reads the sources' text only (no preprocessing): names a macro makes are not seen here; a batch fails
// to compile when two of its sources make the same, and the host is also parsed as one unit.
#include <cctype>
#include <cstddef>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Token {
    std::string text;
    int line = 0;
    bool identifier = false;
};

struct Macro {
    std::string name;
    int line = 0;
    bool undefined = false;
};

struct Source {
    std::vector<Token> tokens;
    std::vector<Macro> macros;
    std::set<std::string> identifiers;
};

bool IdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Tokens outside comments, literals and preprocessor lines; #define and #undef are recorded.
Source Tokenize(const std::string& text)
{
    Source out;
    const std::size_t n = text.size();
    std::size_t i = 0;
    int line = 1;
    bool lineStart = true;
    while (i < n) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = true;
            ++i;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '/') {
            while (i < n && text[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(text[i] == '*' && text[i + 1] == '/')) {
                line += text[i] == '\n';
                ++i;
            }
            i += 2;
            continue;
        }
        if (c == '#' && lineStart) {
            // The whole directive, continuation lines included.
            std::string directive;
            while (i < n && text[i] != '\n') {
                if (text[i] == '\\' && i + 1 < n && text[i + 1] == '\n') {
                    ++line;
                    i += 2;
                    directive += ' ';
                    continue;
                }
                directive += text[i++];
            }
            std::istringstream words(directive.substr(1));
            std::string word, name;
            words >> word;
            if (word == "define" || word == "undef") {
                words >> name;
                const std::size_t end = name.find('(');
                if (end != std::string::npos)
                    name.resize(end);
                if (word == "define")
                    out.macros.push_back({name, line, false});
                else
                    for (Macro& m : out.macros)
                        if (m.name == name)
                            m.undefined = true;
            }
            continue;
        }
        lineStart = false;
        // Raw string literals: R"delimiter( ... )delimiter".
        if (c == 'R' && i + 1 < n && text[i + 1] == '"') {
            const std::size_t open = text.find('(', i + 2);
            if (open != std::string::npos) {
                const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
                const std::size_t end = text.find(close, open);
                const std::size_t stop = end == std::string::npos ? n : end + close.size();
                for (std::size_t k = i; k < stop; ++k)
                    line += text[k] == '\n';
                out.tokens.push_back({"\"\"", line, false});
                i = stop;
                continue;
            }
        }
        if (c == '"' || c == '\'') {
            std::size_t k = i + 1;
            while (k < n && text[k] != c && text[k] != '\n')
                k += text[k] == '\\' ? 2 : 1;
            out.tokens.push_back({c == '"' ? "\"\"" : "''", line, false});
            i = k + 1;
            continue;
        }
        if (IdentifierStart(c)) {
            std::size_t k = i;
            while (k < n && IdentifierChar(text[k]))
                ++k;
            std::string word = text.substr(i, k - i);
            // Prefixed literals: u8"...", L'x'.
            if (k < n && (text[k] == '"' || text[k] == '\'') && (word == "u8" || word == "u" || word == "U" || word == "L")) {
                i = k;
                continue;
            }
            out.identifiers.insert(word);
            out.tokens.push_back({std::move(word), line, true});
            i = k;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t k = i;
            while (k < n && (IdentifierChar(text[k]) || text[k] == '.' || text[k] == '\'' ||
                             ((text[k] == '+' || text[k] == '-') && (text[k - 1] == 'e' || text[k - 1] == 'E'))))
                ++k;
            out.tokens.push_back({"0", line, false});
            i = k;
            continue;
        }
        if (c == ':' && i + 1 < n && text[i + 1] == ':') {
            out.tokens.push_back({"::", line, false});
            i += 2;
            continue;
        }
        out.tokens.push_back({std::string(1, c), line, false});
        ++i;
    }
    return out;
}

struct Declaration {
    std::string scope; // named namespaces, unnamed ones left out
    std::string name;
    std::string file;
    int line = 0;
    bool local = false;
    std::string alias; // what an alias names: the same alias twice is no clash
};

class Scanner {
public:
    Scanner(const std::string& file, const std::vector<Token>& tokens, std::vector<Declaration>& out)
        : m_file(file), m_t(tokens), m_out(out)
    {
    }

    void Run() { Scope(0, m_t.size(), "", false); }

private:
    bool Is(std::size_t i, const char* text) const { return i < m_t.size() && m_t[i].text == text; }

    // The index just past the bracket that closes the one at i.
    std::size_t Skip(std::size_t i) const
    {
        const std::string open = m_t[i].text;
        const std::string close = open == "{" ? "}" : open == "(" ? ")" : "]";
        int depth = 0;
        for (; i < m_t.size(); ++i) {
            if (m_t[i].text == open)
                ++depth;
            else if (m_t[i].text == close && --depth == 0)
                return i + 1;
        }
        return i;
    }

    void Add(const std::string& scope, std::size_t at, bool local)
    {
        m_out.push_back({scope, m_t[at].text, m_file, m_t[at].line, local, {}});
    }

    // An alias whose definition runs from first to the ';'.
    void AddAlias(const std::string& scope, std::size_t at, std::size_t first, std::size_t end)
    {
        std::string definition = "=";
        for (std::size_t k = first; k < end && !Is(k, ";"); ++k)
            definition += " " + m_t[k].text;
        m_out.push_back({scope, m_t[at].text, m_file, m_t[at].line, true, definition});
    }

    // Namespace-scope declarations in [i, end).
    void Scope(std::size_t i, std::size_t end, const std::string& scope, bool unnamed)
    {
        while (i < end) {
            if (Is(i, ";")) {
                ++i;
                continue;
            }
            if (Is(i, "}")) {
                ++i;
                continue;
            }
            if (Is(i, "inline") && Is(i + 1, "namespace"))
                ++i;
            if (Is(i, "namespace")) {
                std::size_t k = i + 1;
                std::string name;
                while (k < end && (m_t[k].identifier || Is(k, "::")))
                    name += m_t[k++].text;
                if (Is(k, "=")) { // an alias
                    AddAlias(scope, i + 1, k + 1, end);
                    while (k < end && !Is(k, ";"))
                        ++k;
                    i = k + 1;
                    continue;
                }
                if (Is(k, "{")) {
                    const std::size_t close = Skip(k);
                    if (name.empty())
                        Scope(k + 1, close - 1, scope, true);
                    else
                        Scope(k + 1, close - 1, scope + name + "::", false);
                    i = close;
                    continue;
                }
            }
            if (Is(i, "extern") && i + 1 < end && m_t[i + 1].text == "\"\"" && Is(i + 2, "{")) {
                const std::size_t close = Skip(i + 2);
                Scope(i + 3, close - 1, scope, unnamed);
                i = close;
                continue;
            }
            i = Statement(i, end, scope, unnamed);
        }
    }

    // One declaration at namespace scope starting at i; returns the index past it.
    std::size_t Statement(std::size_t i, std::size_t end, const std::string& scope, bool unnamed)
    {
        const std::size_t start = i;
        // A macro's use at namespace scope (TEST(...) { ... }, INSTANTIATE_TEST_SUITE_P(...);): names it makes
        // are not seen.
        if (m_t[i].identifier && Is(i + 1, "(") && IsMacroName(m_t[i].text)) {
            i = Skip(i + 1);
            if (Is(i, "{"))
                return Skip(i);
            return Is(i, ";") ? i + 1 : i;
        }
        if (Is(i, "static_assert"))
            return SkipTo(i, end);
        bool isStatic = false, isConst = false, isExtern = false, isTypedef = false;
        if (Is(i, "template") && Is(i + 1, "<"))
            i = SkipAngles(i + 1, end);
        if (Is(i, "using")) {
            if (m_t[i + 1].identifier && Is(i + 2, "=")) {
                AddAlias(scope, i + 1, i + 3, end);
            } else if (Is(i + 1, "namespace")) {
                // What it brings in reaches every later source of the unit.
                m_out.push_back({scope, "using namespace", m_file, m_t[i].line, true, "directive"});
            } else {
                // A using-declaration names the last part of what it brings in.
                std::size_t last = i + 1;
                for (std::size_t k = i + 1; k < end && !Is(k, ";"); ++k)
                    if (m_t[k].identifier && !Is(k, "typename"))
                        last = k;
                if (m_t[last].identifier)
                    AddAlias(scope, last, i + 1, end);
            }
            return SkipTo(i, end);
        }
        for (std::size_t k = i; k < end && !Is(k, "{") && !Is(k, "(") && !Is(k, "=") && !Is(k, ";"); ++k) {
            const std::string& w = m_t[k].text;
            isStatic |= w == "static";
            isConst |= w == "const" || w == "constexpr";
            isExtern |= w == "extern";
            isTypedef |= w == "typedef";
        }
        if (isTypedef) {
            std::size_t k = SkipTo(i, end) - 1;
            std::size_t name = k;
            for (std::size_t j = i; j < k; ++j)
                if (m_t[j].identifier)
                    name = j;
            if (name < k)
                AddAlias(scope, name, i + 1, end);
            return k + 1;
        }
        // class, struct, union or enum with a body or alone: a type.
        std::size_t k = i;
        while (Is(k, "[") && Is(k + 1, "["))
            k = Skip(k);
        if (Is(k, "class") || Is(k, "struct") || Is(k, "union") || Is(k, "enum")) {
            const bool isEnum = Is(k, "enum");
            ++k;
            if (isEnum && (Is(k, "class") || Is(k, "struct")))
                ++k;
            while (Is(k, "[") && Is(k + 1, "["))
                k = Skip(k);
            if (Is(k, "alignas"))
                k = Skip(k + 1);
            std::size_t name = m_t.size();
            if (k < end && m_t[k].identifier && !IsMacroName(m_t[k].text)) {
                name = k++;
            } else if (k < end && m_t[k].identifier && IsMacroName(m_t[k].text) && m_t[k + 1].identifier) {
                ++k; // an export macro before the name
                name = k++;
            }
            if (name < m_t.size() && Is(k, "::"))
                return SkipTo(k, end); // a member of something declared elsewhere
            if (Is(k, "final"))
                ++k;
            if (Is(k, "{") || Is(k, ":") || Is(k, ";")) {
                if (name < m_t.size())
                    Add(scope, name, true);
                while (k < end && !Is(k, "{") && !Is(k, ";"))
                    ++k;
                if (Is(k, "{")) {
                    const std::size_t close = Skip(k);
                    if (isEnum && !Is(i + 1, "class") && !Is(i + 1, "struct"))
                        Enumerators(k + 1, close - 1, scope);
                    k = close;
                }
                // Declarators after the body (struct { ... } a, b;) are variables.
                if (Is(k, ";"))
                    return k + 1;
                if (k < end && m_t[k].identifier)
                    Add(scope, k, unnamed || isStatic);
                return SkipTo(k, end);
            }
            // Else an elaborated type in a declaration: go on as for any other.
        }
        // A function or variable: its name is the last plain identifier before its parameters or initialiser.
        std::size_t name = m_t.size();
        int angles = 0;
        for (k = i; k < end; ++k) {
            const std::string& w = m_t[k].text;
            if (w == "<")
                ++angles;
            else if (w == ">" && angles > 0)
                --angles;
            else if (angles > 0 && (w == "(" || w == "[" || w == "{"))
                k = Skip(k) - 1;
            else if (angles == 0 && (w == "(" || w == "=" || w == "{" || w == ";" || w == "[" || w == ":" || w == ","))
                break;
            else if (m_t[k].identifier && w != "operator" && !IsMacroName(w))
                name = k;
            else if (w == "operator") {
                name = m_t.size();
                break;
            }
        }
        const bool qualified = name < m_t.size() && name > start && Is(name - 1, "::");
        if (name < m_t.size() && !qualified && !IsKeyword(m_t[name].text)) {
            const bool function = Is(k, "(");
            const bool local = unnamed || isStatic || (!function && isConst && !isExtern);
            Add(scope, name, local);
        }
        return SkipTo(k, end);
    }

    // Unscoped enumerators are names of the enclosing namespace.
    void Enumerators(std::size_t i, std::size_t end, const std::string& scope)
    {
        bool expectName = true;
        for (; i < end; ++i) {
            if (expectName && m_t[i].identifier) {
                Add(scope, i, true);
                expectName = false;
            } else if (Is(i, "(") || Is(i, "{") || Is(i, "[")) {
                i = Skip(i) - 1;
            } else if (Is(i, ",")) {
                expectName = true;
            }
        }
    }

    std::size_t SkipAngles(std::size_t i, std::size_t end) const
    {
        int depth = 0;
        for (; i < end; ++i) {
            if (Is(i, "<"))
                ++depth;
            else if (Is(i, ">") && --depth == 0)
                return i + 1;
            else if (Is(i, "(") || Is(i, "{") || Is(i, "["))
                i = Skip(i) - 1;
        }
        return i;
    }

    // Past the end of the declaration at i: its ';', or the body of a function.
    std::size_t SkipTo(std::size_t i, std::size_t end) const
    {
        bool sawParameters = false, sawInitialiser = false;
        for (; i < end; ++i) {
            const std::string& w = m_t[i].text;
            if (w == ";")
                return i + 1;
            if (w == "=")
                sawInitialiser = true;
            if (w == "(" || w == "[") {
                sawParameters |= w == "(" && !sawInitialiser;
                i = Skip(i) - 1;
            } else if (w == "{") {
                i = Skip(i);
                // A function's body or a class's ends it; a braced initialiser goes on to its ';'.
                if (sawParameters && !sawInitialiser)
                    return i;
                if (!sawInitialiser && !sawParameters) {
                    if (Is(i, ";"))
                        return i + 1;
                    if (i < end && !Is(i, ",") && !m_t[i].identifier)
                        return i;
                }
                --i;
            }
        }
        return i;
    }

    static bool IsMacroName(const std::string& w)
    {
        bool upper = false;
        for (char c : w) {
            if (std::islower(static_cast<unsigned char>(c)))
                return false;
            upper |= std::isupper(static_cast<unsigned char>(c)) != 0;
        }
        return upper && w.size() > 1;
    }

    static bool IsKeyword(const std::string& w)
    {
        static const std::set<std::string> keywords = {"const", "constexpr", "static", "inline", "extern", "auto",
            "void", "int", "bool", "char", "double", "float", "long", "short", "unsigned", "signed", "thread_local",
            "volatile", "noexcept", "override", "final", "decltype", "typename", "consteval", "constinit"};
        return keywords.count(w) != 0;
    }

    const std::string& m_file;
    const std::vector<Token>& m_t;
    std::vector<Declaration>& m_out;
};

} // namespace

int main(int argc, char** argv)
{
    std::string stamp;
    std::vector<std::string> files;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--stamp" && a + 1 < argc)
            stamp = argv[++a];
        else
            files.push_back(arg);
    }
    std::vector<Declaration> declarations;
    std::map<std::string, Source> sources;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::cerr << file << ": cannot be read\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        Source& source = sources[file] = Tokenize(text.str());
        Scanner(file, source.tokens, declarations).Run();
    }

    // Per scope and name, the files that declare it; a name counts once per file.
    std::map<std::pair<std::string, std::string>, std::vector<const Declaration*>> byName;
    for (const Declaration& d : declarations) {
        auto& list = byName[{d.scope, d.name}];
        bool seen = false;
        for (const Declaration*& other : list)
            if (other->file == d.file) {
                seen = true;
                if (d.local && !other->local)
                    other = &d;
            }
        if (!seen)
            list.push_back(&d);
    }
    int clashes = 0;
    for (const Declaration& d : declarations)
        if (d.alias == "directive" && files.size() > 1) {
            ++clashes;
            std::cerr << d.file << ":" << d.line << ": a using-directive at namespace scope reaches the sources after it\n";
        }
    for (const auto& [key, list] : byName) {
        if (key.second == "using namespace")
            continue;
        bool local = false, sameAlias = true;
        for (const Declaration* d : list) {
            local |= d->local;
            sameAlias &= !d->alias.empty() && d->alias == list.front()->alias;
        }
        if (list.size() < 2 || !local || sameAlias)
            continue;
        ++clashes;
        std::cerr << "file-local name '" << key.first << key.second << "' is declared by " << list.size() << " sources:\n";
        for (const Declaration* d : list)
            std::cerr << "  " << d->file << ":" << d->line << "\n";
    }
    // A macro left defined reaches every later source of a unity unit.
    for (const auto& [file, source] : sources)
        for (const Macro& m : source.macros) {
            if (m.undefined)
                continue;
            for (const auto& [other, otherSource] : sources)
                if (other != file && otherSource.identifiers.count(m.name)) {
                    ++clashes;
                    std::cerr << file << ":" << m.line << ": macro '" << m.name << "' is left defined and " << other
                              << " uses the name\n";
                    break;
                }
        }
    if (clashes) {
        std::cerr << clashes << " names shared by sources that a unity build compiles together; name them after their "
                     "source (tests/README.md, host/README.md, framework/README.md)\n";
        return 1;
    }
    if (!stamp.empty())
        std::ofstream(stamp) << files.size() << " sources\n";
    return 0;
}
