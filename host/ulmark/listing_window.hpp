#pragma once
// "ListingWindow" (unjournalled): the host's listing window, one text line after the other.
#include "ulmark/interfaces.hpp"

#include <string>
#include <vector>

class HOST_API IListingWindow : public ZELTA::Interface {
public:
    // A new line with the text (null reads as "").
    virtual void WriteLine(const char* text) = 0;
    // The text added to the end of the last line; a new line when there is none.
    virtual void AddToLine(const char* text) = 0;
};

// Test surface, cleared by the host reset: the lines written so far, in order; and a failing window: while the
// error is not 0 every call raises it and writes nothing.
HOST_API const std::vector<std::string>& HOST_listing_lines();
HOST_API void HOST_fail_listing(int error);
