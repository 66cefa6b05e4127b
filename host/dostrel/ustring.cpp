#include "ustring.hpp"
#include "memory.hpp"

char* VORN::UString::GetHeapCopy() const { return SM_string_copy(m_text.c_str()); }
