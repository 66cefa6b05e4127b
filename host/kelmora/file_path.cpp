/*
 * Cuts file paths and names into pieces held as views of the input, then copies each piece into a
 * fixed-size buffer of the caller. Outputs are cleared first, so a forced status or an overlong
 * piece leaves empty text behind. The two forced statuses are globals that the host reset sets
 * back to 0.
 */
#include "file_path.hpp"
#include "dostrel/om.hpp"

#include <cstring>
#include <string_view>

namespace {
int g_leafStatus = 0;
int g_extensionStatus = 0;
HOST_RESET_HOOK([] { g_leafStatus = g_extensionStatus = 0; });

bool copy(std::string_view text, char* out)
{
    // A text of 256 bytes still fits, with its terminator in the last place; 257 bytes are refused
    // before anything is written.
    if (text.size() >= static_cast<std::size_t>(PART_FILE_SPEC_BUFSIZE))
        return false;
    if (out) {
        if (!text.empty())
            std::memcpy(out, text.data(), text.size());
        out[text.size()] = '\0';
    }
    return true;
}

void filePathClear(char* out)
{
    if (out)
        out[0] = '\0';
}
} // namespace

int PART_get_leaf(const char* path, char* directory, char* leaf)
{
    filePathClear(directory);
    filePathClear(leaf);
    if (g_leafStatus != 0)
        return g_leafStatus;
    const std::string_view s = path ? path : "";
    const std::size_t at = s.find_last_of("/\\");
    const std::string_view folder = at == std::string_view::npos ? std::string_view() : s.substr(0, at);
    const std::string_view name = at == std::string_view::npos ? s : s.substr(at + 1);
    // The folder may already be copied when the leaf proves too long, so both buffers are cleared
    // again.
    if (!copy(folder, directory) || !copy(name, leaf)) {
        filePathClear(directory);
        filePathClear(leaf);
        return PART_FILE_SPEC_TOO_LONG;
    }
    return 0;
}

int CFI_remove_extension(const char* name, int which, char* out)
{
    filePathClear(out);
    if (g_extensionStatus != 0)
        return g_extensionStatus;
    const std::string_view s = name ? name : "";
    // From "a.tar.gz", -1 keeps "a.tar" and other values keep "a"; searching from 1 passes over a
    // leading dot.
    const std::size_t dot = which == -1 ? s.find_last_of('.') : s.find('.', 1);
    const std::string_view stem = dot == std::string_view::npos || dot == 0 ? s : s.substr(0, dot);
    if (!copy(stem, out)) {
        filePathClear(out);
        return PART_FILE_SPEC_TOO_LONG;
    }
    return 0;
}

void HOST_set_part_get_leaf_status(int status) { g_leafStatus = status; }
void HOST_set_remove_extension_status(int status) { g_extensionStatus = status; }
