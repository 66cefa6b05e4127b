/*
 * Gives error numbers their text and records the errors reported to the user. Texts set by a test
 * take precedence over the default, and the host reset drops both texts and records.
 */
#include "error_report.hpp"
#include "om.hpp"

#include <cstdio>
#include <map>

namespace {
std::map<int, std::string> g_errorReportTexts;
std::vector<HOST_ReportedError> g_reported;

HOST_RESET_HOOK([] {
    g_errorReportTexts.clear();
    g_reported.clear();
});
} // namespace

void ERROR_decode(int code, char* text)
{
    if (!text)
        return;
    // Code 7 without a text gives "Error 7". In both branches snprintf cuts the result to 132
    // characters plus the terminator.
    auto it = g_errorReportTexts.find(code);
    if (it != g_errorReportTexts.end())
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
        g_errorReportTexts[code] = text;
    else
        g_errorReportTexts.erase(code);
}

const std::vector<HOST_ReportedError>& HOST_reported_errors() { return g_reported; }
