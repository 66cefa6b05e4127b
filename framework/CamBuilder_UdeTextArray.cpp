#include "framework/CamBuilder_UdeTextArray.hpp"
#include "dostrel/memory.hpp"

#include <cstdint>
#include <cstring>
#include <utility>

namespace VORN::CamBuilder {

UdeTextArray::~UdeTextArray() { FreeBlocks(); }

char* UdeTextArray::NewBlock(std::size_t size)
{
    void* block = SM_alloc(sizeof(void*) + size);
    *static_cast<void**>(block) = m_blocks;
    m_blocks = block;
    return static_cast<char*>(block) + sizeof(void*);
}

void UdeTextArray::FreeBlocks()
{
    while (m_blocks) {
        void* next = *static_cast<void**>(m_blocks);
        SM_free(m_blocks);
        m_blocks = next;
    }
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
    const char* from = text ? text : "";
    std::size_t size = std::strlen(from) + 1;
    char* copy = static_cast<char*>(std::memcpy(NewBlock(size), from, size));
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

void UdeTextArray::Assign(OM::Object* self, std::initializer_list<Target> targets, int count)
{
    // Without an undo step no snapshot can hold the old pointers: free them once the new texts are in.
    void* old = nullptr;
    if (!OM::UndoActive()) {
        old = m_blocks;
        m_blocks = nullptr;
    }
    for (const Target& t : targets)
        OM_vset_array_length(self, t.att, count, 0);
    if (count > 0) {
        // One block for all the texts: a list is read far more often than it is made. The texts are
        // short, so they are gathered on the stack in one pass and moved to the block in one piece;
        // whatever does not fit there is measured and copied text by text.
        constexpr std::size_t kStagedBytes = 2048;
        constexpr int kStagedTexts = 128;
        char staged[kStagedBytes];
        std::uint16_t starts[kStagedTexts];
        std::size_t used = 0, rest = 0;
        int inStage = 0; // the first texts, counted over the targets in order, that were gathered
        bool full = false;
        for (const Target& t : targets)
            for (int i = 0; i < count; ++i) {
                const char* text = t.texts[i] ? t.texts[i] : "";
                if (!full && inStage < kStagedTexts) {
                    std::size_t at = used;
                    while (at < kStagedBytes && (staged[at] = text[at - used]) != '\0')
                        ++at;
                    if (at < kStagedBytes) {
                        starts[inStage++] = static_cast<std::uint16_t>(used);
                        used = at + 1;
                        continue;
                    }
                }
                full = true;
                rest += std::strlen(text) + 1;
            }
        char* block = NewBlock(used + rest);
        std::memcpy(block, staged, used);
        char* next = block + used;
        int k = 0;
        for (const Target& t : targets) {
            char** slots = static_cast<char**>(t.array.data);
            for (int i = 0; i < count; ++i, ++k) {
                if (k < inStage) {
                    slots[i] = block + starts[k];
                    continue;
                }
                const char* text = t.texts[i] ? t.texts[i] : "";
                std::size_t n = std::strlen(text) + 1;
                slots[i] = static_cast<char*>(std::memcpy(next, text, n));
                next += n;
            }
        }
    }
    std::swap(old, m_blocks);
    FreeBlocks();
    m_blocks = old;
}

} // namespace VORN::CamBuilder
