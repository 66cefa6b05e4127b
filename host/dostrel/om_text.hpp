#pragma once
// Test surface: what an object's attributes hold as one text, for snapshots taken at every step.
#include "om.hpp"

#include <string>
#include <vector>

// The values HOST_attributes gives, appended to out as " name=value" each, but for the names in skip;
// without a string per attribute.
HOST_API void HOST_append_attributes(std::string& out, const VORN::OM::Object* object,
                                     const std::vector<std::string>& skip = {});
