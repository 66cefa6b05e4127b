#include "listing_window.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

namespace {
struct State {
    std::vector<std::string> lines;
    int error = 0;
};
State& state()
{
    static auto* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

class ListingWindow : public IListingWindow {
public:
    void WriteLine(const char* text) override
    {
        check(__LINE__);
        state().lines.emplace_back(text ? text : "");
    }
    void AddToLine(const char* text) override
    {
        check(__LINE__);
        if (state().lines.empty())
            state().lines.emplace_back();
        state().lines.back() += text ? text : "";
    }

private:
    static void check(int line)
    {
        if (state().error != 0)
            ERROR_raise("listing_window", line, state().error, "The listing window cannot be written.");
    }
};

const bool g_registered =
    (ZELTA::ClassInitializer::RegisterInterface("ListingWindow", false, new ListingWindow), true);
} // namespace

const std::vector<std::string>& HOST_listing_lines() { return state().lines; }
void HOST_fail_listing(int error) { state().error = error; }
