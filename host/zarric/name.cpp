#include "name.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

#include <cstring>
#include <map>
#include <string>
#include <string_view>

namespace {
bool allowed(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.' || c >= 0x80;
}

const char* const kReasons[] = {"", "The name is empty.", "The name is too long.",
                                "The name holds a character that names may not hold."};

std::map<std::string, int, std::less<>>& refused()
{
    static auto* names = new std::map<std::string, int, std::less<>>;
    return *names;
}
const bool g_resetHook = (HOST_on_reset([] { refused().clear(); }), true);
} // namespace

int CAM_name_validate(int, const char* name, int report)
{
    int error = CAM_NAME_OK;
    auto it = name ? refused().find(std::string_view(name)) : refused().end();
    if (it != refused().end())
        error = it->second;
    else if (!name || !*name)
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
        ERROR_note("name", __LINE__, "%s",
                   error > 0 && error <= CAM_NAME_BAD_CHARACTER ? kReasons[error] : "The name is refused.");
    return error;
}

void HOST_refuse_name(const char* name, int error)
{
    if (error)
        refused()[name ? name : ""] = error;
    else
        refused().erase(name ? name : "");
}
