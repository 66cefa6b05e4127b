#pragma once
// Test surface: what a call made, told apart from what was there before it.
#include "dostrel/om.hpp"
#include "host_export.hpp"

#include <vector>

// The tag of every object made from here on is appended to *into, those deleted again included; null stops it, and
// so does the host reset.
HOST_API void HOST_record_made_tags(std::vector<tag_t>* into);
