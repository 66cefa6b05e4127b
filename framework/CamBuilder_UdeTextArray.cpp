#include "framework/CamBuilder_UdeTextArray.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

UdeTextArray::~UdeTextArray()
{
    for (char* t : m_texts)
        SM_free(t);
}

char* UdeTextArray::Make(const char* text)
{
    m_texts.reserve(m_texts.size() + 1);
    char* copy = SM_string_copy(text ? text : "");
    m_texts.push_back(copy);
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
                          const std::vector<const char*>& texts)
{
    std::vector<char*> old;
    // Without an undo step no snapshot can hold the old pointers: free them now.
    if (!OM::UndoActive())
        old.swap(m_texts);
    OM_vset_array_length(self, att, static_cast<int>(texts.size()), 0);
    m_texts.reserve(m_texts.size() + texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i)
        static_cast<char**>(array.data)[i] = Make(texts[i]);
    for (char* t : old)
        SM_free(t);
}

} // namespace VORN::CamBuilder
