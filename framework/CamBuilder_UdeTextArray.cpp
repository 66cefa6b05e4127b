#include "framework/CamBuilder_UdeTextArray.hpp"
#include "dostrel/memory.hpp"

#include <cstring>

namespace VORN::CamBuilder {

UdeTextArray::~UdeTextArray()
{
    for (char* block : m_blocks)
        SM_free(block);
}

char* UdeTextArray::Make(const char* text)
{
    m_blocks.reserve(m_blocks.size() + 1);
    char* copy = SM_string_copy(text ? text : "");
    m_blocks.push_back(copy);
    return copy;
}

const char* UdeTextArray::Get(const OM::Vla<char*>& array, int i)
{
    if (!array.data)
        return "";
    if (i < 0 || i >= array.size())
        OM::VariableObject::ThrowIndexOutOfRange(&array, i);
    const char* t = array[i];
    return t ? t : "";
}

void UdeTextArray::Set(OM::Object* self, const OM::AttributeId& att, OM::Vla<char*>& array, int i, const char* text)
{
    int n = OM_ask_array_length(self, att);
    if (static_cast<unsigned>(i) > static_cast<unsigned>(n))
        OM::ThrowIndexOutOfRange(i, 0, -1);
    char* copy = Make(text);
    if (i == n)
        OM_set_array_length(self, att, n + 1);
    else
        OM::OM__log(self);
    static_cast<char**>(array.data)[i] = copy;
}

void UdeTextArray::SetLength(OM::Object* self, const OM::AttributeId& att, int length)
{
    OM_vset_array_length(self, att, length, 0);
}

void UdeTextArray::Assign(OM::Object* self, const OM::AttributeId& att, OM::Vla<char*>& array,
                          const char* const* texts, int count)
{
    std::vector<char*> old;
    // Without an undo step no snapshot can hold the old pointers: free them now.
    if (!OM::UndoActive())
        old.swap(m_blocks);
    OM_vset_array_length(self, att, count, 0);
    if (count > 0) {
        // One block for all the texts: a list is read far more often than it is made.
        // Lengths are measured once; a list longer than the buffer measures again while copying.
        constexpr int kMeasured = 64;
        std::size_t lengths[kMeasured];
        std::size_t size = 0;
        for (int i = 0; i < count; ++i) {
            std::size_t n = std::strlen(texts[i] ? texts[i] : "") + 1;
            if (i < kMeasured)
                lengths[i] = n;
            size += n;
        }
        m_blocks.reserve(m_blocks.size() + 1);
        char* at = static_cast<char*>(SM_alloc(size));
        m_blocks.push_back(at);
        for (int i = 0; i < count; ++i) {
            const char* text = texts[i] ? texts[i] : "";
            std::size_t n = i < kMeasured ? lengths[i] : std::strlen(text) + 1;
            std::memcpy(at, text, n);
            static_cast<char**>(array.data)[i] = at;
            at += n;
        }
    }
    for (char* block : old)
        SM_free(block);
}

} // namespace VORN::CamBuilder
