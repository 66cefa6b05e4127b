#include "name.hpp"
#include "dostrel/error.hpp"

#include <cstring>

namespace {
bool allowed(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c >= 0x80;
}

const char* const kReasons[] = {"", "The name is empty.", "The name is too long.",
                                "The name holds a character that names may not hold."};
} // namespace

int CAM_name_validate(int, const char* name, int report)
{
    int error = CAM_NAME_OK;
    if (!name || !*name)
        error = CAM_NAME_EMPTY;
    else if (std::strlen(name) > static_cast<std::size_t>(CAM_NAME_MAX_LENGTH))
        error = CAM_NAME_TOO_LONG;
    else
        for (const char* c = name; *c; ++c)
            if (!allowed(static_cast<unsigned char>(*c))) {
                error = CAM_NAME_BAD_CHARACTER;
                break;
            }
    if (error && report)
        ERROR_note("name", __LINE__, "%s", kReasons[error]);
    return error;
}
