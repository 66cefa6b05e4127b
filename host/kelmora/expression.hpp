#pragma once
// Expressions of the part: a value written as text.
#include "dostrel/om.hpp"

class HOST_API EXP : public VORN::OM::TaggedObject {
public:
    EXP(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_textAttId, m_valueAttId;
    char* m_text;
    double m_value;
};

// The text of a number as an expression: a host-heap text the caller frees with SM_free ("45", "0.5").
HOST_API void EXP_format_value(double value, char** text);
// The value of an expression; a tag that is no expression raises 580106.
HOST_API double EXP_ask_value_of_exp(tag_t exp);
// A new expression of the text (its number); 0 for a null or empty text.
HOST_API tag_t EXP_create(const char* text);
