#pragma once
// The host's text (TEXT_s) and text attributes of the object manager.
#include "om.hpp"

// UTF-8 characters; null reads as the empty text. A text attribute of an object holds one in place.
struct TEXT_s {
    char* text;
};

// Makes t a heap copy of utf8; free it with TEXT_free.
HOST_API void TEXT_init_string(TEXT_s* t, const char* utf8);
HOST_API void TEXT_free(TEXT_s* t);
HOST_API const char* TEXT_ask_utf8(const TEXT_s* t); // "" for null
HOST_API bool TEXT_is_equal(const TEXT_s* a, const TEXT_s* b);
// A host-heap copy in the locale's encoding (UTF-8 here); the caller frees it with SM_free.
HOST_API char* TEXT_to_locale(const TEXT_s* t);

// The text attribute itself, valid until it is next set; a wrong attribute raises.
HOST_API const TEXT_s* OM_ask_text(const VORN::OM::Object* object, const VORN::OM::AttributeId& att);
// Undo-logged by the object manager; null stores the empty text.
HOST_API void OM_set_text(VORN::OM::Object* object, const VORN::OM::AttributeId& att, const TEXT_s* text);

// ---- Characters and numbers of texts (names of the kinematic model).
// Whether the first character of the UTF-8 text is a letter or a digit: ASCII ones, and every non-ASCII character
// (the host takes those for letters); false for null and "".
HOST_API bool TEXT_isalnum(const char* utf8);
// The decimal number at the start of the text after blanks, with its sign, as atoi reads it; 0 for null, for a
// text without one, and beyond the range of int the nearest bound (never undefined).
HOST_API int TEXT_atoi(const char* utf8);
