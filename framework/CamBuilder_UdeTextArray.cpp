/*
 * Keeps private copies of the strings that an object's text arrays point at, in a chain of heap
 * blocks whose first word links to the next. Set adds one block per string, while Assign and
 * OwnCopies measure everything first and pack it into one block. A replaced string stays in its
 * block, so a pointer brought back by undo can still be read. Blocks are freed only in the
 * destructor or by an Assign that runs with no undo step.
 */
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "dostrel/memory.hpp"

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
    // The unsigned comparison turns a negative index into a huge one, so a single test refuses
    // both ends. With length 3, index 3 passes and appends, while 4 and -1 raise.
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

void UdeTextArray::OwnCopies(std::initializer_list<OM::Vla<char*>*> arrays)
{
    // One block for all of them, as Assign makes.
    std::size_t size = 0;
    for (const OM::Vla<char*>* array : arrays)
        for (int i = 0; i < array->size(); ++i)
            if (const char* text = (*array)[i])
                size += std::strlen(text) + 1;
    // Null elements add nothing and stay null, so arrays without texts need no block.
    if (size == 0)
        return;
    char* at = NewBlock(size);
    for (OM::Vla<char*>* array : arrays) {
        char** out = static_cast<char**>(array->data);
        for (int i = 0; i < array->size(); ++i)
            if (const char* text = out[i]) {
                const std::size_t n = std::strlen(text) + 1;
                out[i] = static_cast<char*>(std::memcpy(at, text, n));
                at += n;
            }
    }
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
        // One block for all the texts: a list is read far more often than it is made.
        // Lengths are measured once; texts beyond the buffer are measured again while copying.
        constexpr std::size_t kMeasured = 64;
        std::size_t lengths[kMeasured];
        std::size_t size = 0, k = 0;
        for (const Target& t : targets) {
            const char* const* texts = t.texts;
            for (int i = 0; i < count; ++i, ++k) {
                const std::size_t n = (texts[i] ? std::strlen(texts[i]) : 0) + 1;
                // k runs on across the targets: with two of 40 texts, the second starts at k = 40
                // and its texts from k = 64 on are measured again below.
                if (k < kMeasured)
                    lengths[k] = n;
                size += n;
            }
        }
        char* at = NewBlock(size);
        k = 0;
        for (const Target& t : targets) {
            const char* const* texts = t.texts;
            char** out = static_cast<char**>(t.array.data);
            for (int i = 0; i < count; ++i, ++k) {
                const char* text = texts[i] ? texts[i] : "";
                const std::size_t n = k < kMeasured ? lengths[k] : std::strlen(text) + 1;
                out[i] = static_cast<char*>(std::memcpy(at, text, n));
                at += n;
            }
        }
    }
    // The old chain takes the member's place just for FreeBlocks, then the new one returns.
    // Freeing this late lets the caller pass texts that live in the old blocks. With undo active
    // old is null, so nothing is freed and the new block stays linked in front of the earlier
    // ones.
    std::swap(old, m_blocks);
    FreeBlocks();
    m_blocks = old;
}

} // namespace VORN::CamBuilder
