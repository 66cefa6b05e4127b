#include "listing_window.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om.hpp"

namespace {
struct ListingWindowState {
    std::vector<std::string> lines;
    int error = 0;
};
ListingWindowState& listingWindowState()
{
    static auto* s = new ListingWindowState;
    return *s;
}
HOST_RESET_HOOK([] { listingWindowState() = ListingWindowState{}; });

class ListingWindow : public IListingWindow {
public:
    void WriteLine(const char* text) override
    {
        check(__LINE__);
        listingWindowState().lines.emplace_back(text ? text : "");
    }
    void AddToLine(const char* text) override
    {
        check(__LINE__);
        if (listingWindowState().lines.empty())
            listingWindowState().lines.emplace_back();
        listingWindowState().lines.back() += text ? text : "";
    }

private:
    static void check(int line)
    {
        if (listingWindowState().error != 0)
            ERROR_raise("listing_window", line, listingWindowState().error, "The listing window cannot be written.");
    }
};

const bool g_listingWindowRegistered =
    (ZELTA::ClassInitializer::RegisterInterface("ListingWindow", false, new ListingWindow), true);
} // namespace

const std::vector<std::string>& HOST_listing_lines() { return listingWindowState().lines; }
void HOST_fail_listing(int error) { listingWindowState().error = error; }
