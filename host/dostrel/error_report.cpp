#include "error_report.hpp"
#include "om.hpp"

#include <cstdio>
#include <map>

namespace {
std::map<int, std::string> g_texts;
std::vector<HOST_ReportedError> g_reported;

const bool g_hooked = [] {
    HOST_on_reset([] {
        g_texts.clear();
        g_reported.clear();
    });
    return true;
}();
} // namespace

void ERROR_decode(int code, char* text)
{
    if (!text)
        return;
    auto it = g_texts.find(code);
    if (it != g_texts.end())
        std::snprintf(text, ERROR_DECODE_BUFSIZE, "%s", it->second.c_str());
    else
        std::snprintf(text, ERROR_DECODE_BUFSIZE, "Error %d", code);
}

void TSERR_report_error(int severity, const char* text, int show, int code)
{
    g_reported.push_back({severity, text ? text : "", show, code});
}

void HOST_set_error_text(int code, const char* text)
{
    if (text)
        g_texts[code] = text;
    else
        g_texts.erase(code);
}

const std::vector<HOST_ReportedError>& HOST_reported_errors() { return g_reported; }
