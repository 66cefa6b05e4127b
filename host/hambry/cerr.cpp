/*
 * Keeps a record of the errors callers report, so that tests can read it back. One state object
 * holds the pending code, the closed errors and the dialogs; the reporting functions write to it,
 * the HOST_ readers return copies, and a host reset empties it. CERR_error_abort stands apart: it
 * raises its error at once and leaves the record as it is.
 */
#include "cerr.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

namespace {
struct CerrState {
    int code = 0;
    std::string text;
    int clears = 0;
    std::vector<int> closed;
    std::vector<std::pair<std::string, std::string>> dialogs;
};
CerrState& cerrState()
{
    static auto* state = new CerrState; // outlives the objects destroyed at exit
    return *state;
}
HOST_RESET_HOOK([] { cerrState() = CerrState{}; });
} // namespace

void CERR__set_error_code(int code, const char* text)
{
    CerrState& s = cerrState();
    s.code = code;
    s.text = text ? text : "";
    if (code == 0)
        ++s.clears;
}

void CERR_close_error(const VORN::ERROR::Exception& error) { cerrState().closed.push_back(error.Number()); }

int HOST_cerr_error_code() { return cerrState().code; }
std::string HOST_cerr_error_text() { return cerrState().text; }
int HOST_cerr_clears() { return cerrState().clears; }
std::vector<int> HOST_closed_errors() { return cerrState().closed; }

// Passing the text through "%s" keeps a percent sign in it from being read as a format.
void CERR_error_abort(int number, const char* text) { ERROR_exception(number, "%s", text ? text : ""); }

void mtErrorDialog(const char* title, const char* text)
{
    cerrState().dialogs.emplace_back(title ? title : "", text ? text : "");
}

std::vector<std::pair<std::string, std::string>> HOST_error_dialogs() { return cerrState().dialogs; }
