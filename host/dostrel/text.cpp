/*
 * Handles texts held as one heap string, and text attributes of objects. Most functions read
 * through TEXT_ask_utf8, so a null TEXT_s, a null string and "" all count as the same empty text.
 */
#include "text.hpp"
#include "error.hpp"
#include "memory.hpp"

#include <cstring>

void TEXT_init_string(TEXT_s* t, const char* utf8)
{
    // The old pointer is overwritten without being freed, so a text already held must go through
    // TEXT_free first.
    if (t)
        t->text = SM_string_copy(utf8 ? utf8 : "");
}

void TEXT_free(TEXT_s* t)
{
    if (!t)
        return;
    SM_free(t->text);
    t->text = nullptr;
}

const char* TEXT_ask_utf8(const TEXT_s* t) { return t && t->text ? t->text : ""; }

bool TEXT_is_equal(const TEXT_s* a, const TEXT_s* b) { return std::strcmp(TEXT_ask_utf8(a), TEXT_ask_utf8(b)) == 0; }

char* TEXT_to_locale(const TEXT_s* t) { return SM_string_copy(TEXT_ask_utf8(t)); }

const TEXT_s* OM_ask_text(const VORN::OM::Object* object, const VORN::OM::AttributeId& att)
{
    // Checks that the attribute is a text of this object's class.
    (void)OM_ask_string(object, att);
    const VORN::OM::ClassAttributeStruct* row = HOST_attribute_row(att);
    // Points into the object itself, not to a copy, so it must not outlive the object.
    return reinterpret_cast<const TEXT_s*>(reinterpret_cast<const char*>(object) + row->offset);
}

void OM_set_text(VORN::OM::Object* object, const VORN::OM::AttributeId& att, const TEXT_s* text)
{
    OM_set_string(object, att, TEXT_ask_utf8(text));
}

// Looks at the first byte only; the lead byte of a non-ASCII character counts as alphanumeric.
bool TEXT_isalnum(const char* utf8)
{
    if (!utf8 || !*utf8)
        return false;
    const auto c = static_cast<unsigned char>(*utf8);
    return c >= 0x80 || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int TEXT_atoi(const char* utf8)
{
    if (!utf8)
        return 0;
    const char* p = utf8;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    // Accumulated as a negative value, which reaches INT_MIN without overflow.
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 - (*p - '0');
        // Stops at the first digit that leaves the int range, long before the long long could
        // overflow.
        if (value < -2147483648LL)
            return negative ? -2147483647 - 1 : 2147483647;
    }
    // "2147483648" gives -2147483648 here, which has no positive int and becomes 2147483647; with
    // a minus sign it is returned as it is.
    if (!negative)
        return value < -2147483647LL ? 2147483647 : static_cast<int>(-value);
    return static_cast<int>(value);
}
