#pragma once
// Test surface: what an object's attributes hold as one text, for snapshots taken at every step.
#include "om.hpp"

#include <cstddef>
#include <string>
#include <vector>

// The values HOST_attributes gives, appended to out as " name=value" each, but for the names in skip;
// without a string per attribute.
HOST_API void HOST_append_attributes(std::string& out, const VORN::OM::Object* object,
                                     const std::vector<std::string>& skip = {});

// An exact state: a run of named fields, each the raw bytes of its values, so that two states are equal exactly when
// the values are (compared by bytes: no text is made for a snapshot) and a difference can still be read as text. A
// label field names what the fields after it belong to (an item, a stored geometry item).
enum HOST_StateElement : unsigned char {
    HOST_STATE_BOOL = 1,
    HOST_STATE_INT,     // 32 bits
    HOST_STATE_TAG,     // tag_t
    HOST_STATE_DOUBLE,  // by its bytes: -0 and each NaN apart
    HOST_STATE_POINTER, // by address
    HOST_STATE_TEXT,    // each element a length and its bytes, or null
    HOST_STATE_FUNCTION,
    HOST_STATE_LABEL // one int
};
enum HOST_StateShape : unsigned char { HOST_STATE_SCALAR, HOST_STATE_FIXED, HOST_STATE_LIST };
// A field of count elements of a fixed size (not texts, functions or labels) read from data.
HOST_API void HOST_state_field(std::string& out, const char* name, HOST_StateElement element, HOST_StateShape shape,
                               const void* data, std::size_t count);
HOST_API void HOST_state_label(std::string& out, const char* name, int value);
// A field of count texts: the header, then each element by HOST_state_text (null: no text).
HOST_API void HOST_state_texts(std::string& out, const char* name, HOST_StateShape shape, std::size_t count);
HOST_API void HOST_state_text(std::string& out, const char* text, std::size_t length);
HOST_API void HOST_state_text(std::string& out, const char* text); // null or terminated
// A scalar text field.
HOST_API void HOST_state_text_field(std::string& out, const char* name, const char* text, std::size_t length);
// Every attribute of the object, but for the names in skip, as fields named after the attributes.
HOST_API void HOST_append_attribute_state(std::string& out, const VORN::OM::Object* object,
                                          const std::vector<std::string>& skip = {});
// The state as text (" name=value", lists in brackets), cut after about limit characters.
HOST_API std::string HOST_state_render(const std::string& state, std::size_t limit);
// What differs between two states, at most most fields: each with the label it is under, its name, the first
// element that differs (index, before and after) and the lengths when they differ. Empty when they are equal.
HOST_API std::string HOST_state_differences(const std::string& before, const std::string& after, int most);
