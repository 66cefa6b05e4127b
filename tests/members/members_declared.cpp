// Lists every non-static data member of every object-manager class a library defines, as the compiler sees the
// class, and fails on one that is neither an attribute (MERROW_ATTRIBUTES: an enumerator OmAttribute_<name>) nor
// named in the class's declaration of kept members (MERROW_KEPT: an enumerator OmKept_<name>). A base of such a
// class that is no object itself is checked the same way: its members are the object's. A static data member of
// such a class or base that is not constant is named too: what a session keeps lives in the host's store, which
// its reset puts back; the glue's own (the class id and the attribute ids) are the registration's.
//
//   merrow_members_declared <root> <unit file>...
// A unit file holds the translation unit to parse on its first line, then one compiler argument a line. Classes
// are taken from files under <root>, leaving out <root>/host/. Prints <Class>::<member> per undeclared member.
#include <clang-c/Index.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Text(CXString s)
{
    std::string text = clang_getCString(s) ? clang_getCString(s) : "";
    clang_disposeString(s);
    return text;
}

struct Checker {
    std::string root;
    std::set<std::string> seen; // classes of this unit already listed, by qualified name
    std::set<std::string> plainSeen; // bases that are no objects already listed, of this unit
    std::set<std::string> undeclared; // of every unit
    int classes = 0;

    bool InOwnFiles(CXCursor c) const
    {
        CXFile file;
        clang_getSpellingLocation(clang_getCursorLocation(c), &file, nullptr, nullptr, nullptr);
        if (!file)
            return false;
        const std::string path = Text(clang_File_tryGetRealPathName(file));
        return path.starts_with(root) && !path.starts_with(root + "host/");
    }

    static std::string Qualified(CXCursor c)
    {
        std::string name;
        for (; !clang_Cursor_isNull(c) && clang_getCursorKind(c) != CXCursor_TranslationUnit;
             c = clang_getCursorSemanticParent(c)) {
            const std::string part = Text(clang_getCursorSpelling(c));
            name = name.empty() ? part : part + "::" + name;
        }
        return name;
    }

    // The class a base specifier names; in a template, a base that is one of its type parameters is the argument
    // the specialisation gives it (libclang shows an implicit specialisation's bases only through its template).
    static CXCursor BaseOf(CXCursor specifier, const std::vector<std::string>& parameters, CXType specialisation)
    {
        CXType type = clang_getCursorType(specifier);
        const std::string spelling = Text(clang_getTypeSpelling(type));
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i] == spelling)
                type = clang_Type_getTemplateArgumentAsType(specialisation, static_cast<unsigned>(i));
        CXCursor base = clang_getTypeDeclaration(clang_getCanonicalType(type));
        const CXCursor def = clang_getCursorDefinition(base);
        return clang_Cursor_isNull(def) ? base : def;
    }

    // Calls visit with each base class of c, as BaseOf resolves it, until visit answers true.
    template <class Visit>
    static void ForEachBase(CXCursor c, Visit&& visit)
    {
        struct Walk {
            std::vector<std::string> parameters;
            CXType specialisation;
            Visit* visit;
        } walk{{}, clang_getCursorType(c), &visit};
        const CXCursor pattern = clang_getSpecializedCursorTemplate(c);
        if (!clang_Cursor_isNull(pattern) && clang_getCursorKind(pattern) != CXCursor_InvalidFile)
            c = pattern;
        else
            walk.specialisation = CXType{CXType_Invalid, {nullptr, nullptr}};
        clang_visitChildren(
            c,
            [](CXCursor child, CXCursor, CXClientData data) {
                auto* w = static_cast<Walk*>(data);
                switch (clang_getCursorKind(child)) {
                case CXCursor_TemplateTypeParameter:
                case CXCursor_NonTypeTemplateParameter:
                case CXCursor_TemplateTemplateParameter:
                    w->parameters.push_back(Text(clang_getCursorSpelling(child)));
                    return CXChildVisit_Continue;
                case CXCursor_CXXBaseSpecifier:
                    return (*w->visit)(BaseOf(child, w->parameters, w->specialisation)) ? CXChildVisit_Break
                                                                                         : CXChildVisit_Continue;
                default:
                    return CXChildVisit_Continue;
                }
            },
            &walk);
    }

    // Whether the class derives, at any depth, from VORN::OM::Object.
    static bool IsObject(CXCursor c, int depth = 0)
    {
        if (depth > 64 || clang_getCursorKind(c) == CXCursor_NoDeclFound)
            return false;
        if (Qualified(c) == "VORN::OM::Object")
            return true;
        bool found = false;
        ForEachBase(c, [&](CXCursor base) { return found = IsObject(base, depth + 1); });
        return found;
    }

    void CheckClass(CXCursor c)
    {
        const std::string name = Qualified(c);
        if (!seen.insert(name).second || !IsObject(c))
            return;
        ++classes;
        CheckMembers(c, name);
        CheckPlainBases(c, 0);
    }

    // The bases of an object's class that are no objects, at any depth below it: their members are the object's.
    void CheckPlainBases(CXCursor c, int depth)
    {
        if (depth > 64)
            return;
        ForEachBase(c, [&](CXCursor base) {
            if (clang_getCursorKind(base) == CXCursor_NoDeclFound || IsObject(base) || !InOwnFiles(base))
                return false;
            const std::string name = Qualified(base);
            if (plainSeen.insert(name).second) {
                const CXCursor shown = clang_getSpecializedCursorTemplate(base);
                CheckMembers(clang_Cursor_isNull(shown) ? base : shown, name);
            }
            CheckPlainBases(base, depth + 1);
            return false;
        });
    }

    // The glue's static members of a class: its registration, not a session's state.
    static bool IsGlueStatic(const std::string& name)
    {
        return name == "ThisClassId" || name == "OmAttributeIds" ||
               (name.starts_with("m_") && name.ends_with("AttId"));
    }

    void CheckMembers(CXCursor c, const std::string& name)
    {
        std::set<std::string> declared; // member names, with their m_
        std::vector<std::string> fields;
        std::vector<std::string> statics;
        struct Walk {
            std::set<std::string>* declared;
            std::vector<std::string>* fields;
            std::vector<std::string>* statics;
        } walk{&declared, &fields, &statics};
        clang_visitChildren(
            c,
            [](CXCursor child, CXCursor, CXClientData data) {
                auto* w = static_cast<Walk*>(data);
                switch (clang_getCursorKind(child)) {
                case CXCursor_FieldDecl:
                    w->fields->push_back(Text(clang_getCursorSpelling(child)));
                    return CXChildVisit_Continue;
                case CXCursor_VarDecl: {
                    // A static data member; a constant one (constexpr included) holds no state.
                    CXType type = clang_getCursorType(child);
                    if (type.kind == CXType_ConstantArray || type.kind == CXType_IncompleteArray)
                        type = clang_getArrayElementType(type);
                    const std::string member = Text(clang_getCursorSpelling(child));
                    if (!clang_isConstQualifiedType(type) && !IsGlueStatic(member))
                        w->statics->push_back(member);
                    return CXChildVisit_Continue;
                }
                case CXCursor_EnumDecl:
                    return CXChildVisit_Recurse;
                case CXCursor_EnumConstantDecl: {
                    const std::string e = Text(clang_getCursorSpelling(child));
                    for (const char* prefix : {"OmAttribute_", "OmKept_"})
                        if (e.starts_with(prefix))
                            w->declared->insert("m_" + e.substr(std::char_traits<char>::length(prefix)));
                    return CXChildVisit_Continue;
                }
                default:
                    return CXChildVisit_Continue;
                }
            },
            &walk);
        for (const std::string& field : fields)
            if (!declared.count(field))
                undeclared.insert(name + "::" + (field.empty() ? "<unnamed>" : field));
        for (const std::string& member : statics)
            undeclared.insert(name + "::" + member + " (static)");
    }

    static CXChildVisitResult Visit(CXCursor c, CXCursor, CXClientData data)
    {
        auto* self = static_cast<Checker*>(data);
        switch (clang_getCursorKind(c)) {
        case CXCursor_Namespace:
            return CXChildVisit_Recurse;
        case CXCursor_ClassDecl:
        case CXCursor_StructDecl:
        case CXCursor_ClassTemplate:
            if (clang_isCursorDefinition(c) && self->InOwnFiles(c))
                self->CheckClass(c);
            // Classes nested in it.
            return CXChildVisit_Recurse;
        default:
            return CXChildVisit_Continue;
        }
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::cerr << "usage: " << argv[0] << " <root> <unit file>...\n";
        return 2;
    }
    Checker checker;
    checker.root = argv[1];
    if (!checker.root.ends_with('/'))
        checker.root += '/';
    CXIndex index = clang_createIndex(0, 0);
    int status = 0;
    for (int a = 2; a < argc; ++a) {
        std::ifstream in(argv[a]);
        std::string unit, line;
        std::vector<std::string> args;
        std::getline(in, unit);
        while (std::getline(in, line))
            if (!line.empty())
                args.push_back(line);
        std::vector<const char*> cargs;
        for (const std::string& s : args)
            cargs.push_back(s.c_str());
        CXTranslationUnit tu = nullptr;
        const CXErrorCode error = clang_parseTranslationUnit2(
            index, unit.c_str(), cargs.data(), static_cast<int>(cargs.size()), nullptr, 0,
            CXTranslationUnit_SkipFunctionBodies | CXTranslationUnit_KeepGoing, &tu);
        if (error != CXError_Success || !tu) {
            std::cerr << unit << ": not parsed (error " << error << ")\n";
            status = 2;
            continue;
        }
        // The classes as the compiler sees them: a unit that does not compile says nothing sure.
        for (unsigned i = 0, n = clang_getNumDiagnostics(tu); i < n; ++i) {
            CXDiagnostic d = clang_getDiagnostic(tu, i);
            if (clang_getDiagnosticSeverity(d) >= CXDiagnostic_Error) {
                std::cerr << Text(clang_formatDiagnostic(d, clang_defaultDiagnosticDisplayOptions())) << "\n";
                status = 2;
            }
            clang_disposeDiagnostic(d);
        }
        checker.seen.clear();
        checker.plainSeen.clear();
        clang_visitChildren(clang_getTranslationUnitCursor(tu), &Checker::Visit, &checker);
        clang_disposeTranslationUnit(tu);
    }
    clang_disposeIndex(index);
    for (const std::string& member : checker.undeclared)
        std::cout << member << "\n";
    std::cerr << checker.classes << " classes, " << checker.undeclared.size()
              << " members neither attributes nor declared kept, or static\n";
    if (status)
        return status;
    return checker.undeclared.empty() ? 0 : 1;
}
