#pragma once
// The defined and the exported symbols of a library file, read from its own symbol tables.
#include <cxxabi.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace mtest {

inline std::string Demangled(const char* name)
{
    int status = 0;
    char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && text ? text : name;
    std::free(text);
    return result;
}

// The defined symbols of the library file (demangled, to mangled): all of them, and those it exports.
struct Symbols {
    std::map<std::string, std::string> defined, exported;
};

// The ELF types of one file class: the library is 64-bit, or 32-bit in the 32-bit run.
struct Elf64Types {
    using Ehdr = Elf64_Ehdr;
    using Shdr = Elf64_Shdr;
    using Sym = Elf64_Sym;
    static unsigned char Bind(unsigned char info) { return ELF64_ST_BIND(info); }
    static unsigned char Visibility(unsigned char other) { return ELF64_ST_VISIBILITY(other); }
};
struct Elf32Types {
    using Ehdr = Elf32_Ehdr;
    using Shdr = Elf32_Shdr;
    using Sym = Elf32_Sym;
    static unsigned char Bind(unsigned char info) { return ELF32_ST_BIND(info); }
    static unsigned char Visibility(unsigned char other) { return ELF32_ST_VISIBILITY(other); }
};

template <class Elf>
void ReadSymbolTables(const std::vector<char>& file, Symbols& symbols)
{
    auto at = [&](std::size_t offset) { return file.data() + offset; };
    const auto* header = reinterpret_cast<const typename Elf::Ehdr*>(at(0));
    const auto* sections = reinterpret_cast<const typename Elf::Shdr*>(at(header->e_shoff));
    for (int s = 0; s < header->e_shnum; ++s) {
        const typename Elf::Shdr& table = sections[s];
        if (table.sh_type != SHT_SYMTAB && table.sh_type != SHT_DYNSYM)
            continue;
        const char* names = at(sections[table.sh_link].sh_offset);
        const auto* entries = reinterpret_cast<const typename Elf::Sym*>(at(table.sh_offset));
        for (std::size_t i = 0; i < table.sh_size / sizeof(typename Elf::Sym); ++i) {
            const typename Elf::Sym& e = entries[i];
            const char* name = names + e.st_name;
            // Clones (local aliases, parts of a split function) are the same symbol again.
            if (e.st_shndx == SHN_UNDEF || !*name || std::strchr(name, '.'))
                continue;
            symbols.defined.emplace(Demangled(name), name);
            int bind = Elf::Bind(e.st_info), visibility = Elf::Visibility(e.st_other);
            if (table.sh_type == SHT_DYNSYM && (bind == STB_GLOBAL || bind == STB_WEAK) &&
                (visibility == STV_DEFAULT || visibility == STV_PROTECTED))
                symbols.exported.emplace(Demangled(name), name);
        }
    }
}

inline Symbols ReadSymbols(const char* path)
{
    Symbols symbols;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> file(static_cast<std::size_t>(in.tellg()));
    in.seekg(0).read(file.data(), static_cast<std::streamsize>(file.size()));
    const bool elf = file.size() > EI_CLASS && std::memcmp(file.data(), ELFMAG, SELFMAG) == 0;
    if (elf && file[EI_CLASS] == ELFCLASS64 && file.size() >= sizeof(Elf64_Ehdr))
        ReadSymbolTables<Elf64Types>(file, symbols);
    else if (elf && file[EI_CLASS] == ELFCLASS32 && file.size() >= sizeof(Elf32_Ehdr))
        ReadSymbolTables<Elf32Types>(file, symbols);
    else
        ADD_FAILURE() << path << " is no ELF file";
    return symbols;
}

} // namespace mtest
