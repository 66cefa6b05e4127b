#pragma once
// The host's text type.
#include "host_export.hpp"
#include <string>

namespace VORN {
class HOST_API UString {
public:
    UString() = default;
    UString(const char* text) : m_text(text ? text : "") {}
    UString(std::string text) : m_text(std::move(text)) {}
    // The text printf makes of the format and arguments.
    static UString format(const char* text, ...) __attribute__((format(printf, 1, 2)));
    // A text in the locale's encoding (UTF-8 here, so unchanged); null reads as "".
    static UString from_locale(const char* text) { return UString(text); }
    const char* GetText() const { return m_text.c_str(); }
    const char* c_str() const { return m_text.c_str(); }
    bool IsEmpty() const { return m_text.empty(); }
    int Length() const { return static_cast<int>(m_text.size()); }
    // A heap copy the receiver frees with SM_free.
    char* GetHeapCopy() const;
    bool operator==(const UString& other) const { return m_text == other.m_text; }
    // Equal but for the letter case of ASCII letters.
    bool iequal(const UString& other) const;
    UString& operator+=(const UString& other)
    {
        m_text += other.m_text;
        return *this;
    }

private:
    std::string m_text;
};
} // namespace VORN
