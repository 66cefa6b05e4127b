/*
 * Holds the parts of the text type that need more than its header: the heap copy, printf
 * formatting and the ASCII case-blind comparison.
 */
#include "ustring.hpp"
#include "memory.hpp"

#include <cstdarg>
#include <cstdio>

char* VORN::UString::GetHeapCopy() const { return SM_string_copy(m_text.c_str()); }

VORN::UString VORN::UString::format(const char* text, ...)
{
    if (!text)
        return UString();
    va_list args;
    va_start(args, text);
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, text, args);
    va_end(args);
    // A failed measurement (n below 0) gives the empty text.
    std::string out(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0)
        std::vsnprintf(out.data(), out.size() + 1, text, again);
    va_end(again);
    return UString(std::move(out));
}

bool VORN::UString::iequal(const UString& other) const
{
    if (m_text.size() != other.m_text.size())
        return false;
    for (std::size_t i = 0; i < m_text.size(); ++i) {
        const auto a = static_cast<unsigned char>(m_text[i]), b = static_cast<unsigned char>(other.m_text[i]);
        // 'K' (75) becomes 107, which is 'k'; bytes outside A to Z must match exactly.
        if ((a >= 'A' && a <= 'Z' ? a + 32 : a) != (b >= 'A' && b <= 'Z' ? b + 32 : b))
            return false;
    }
    return true;
}
