#pragma once
// Texts of a text-array attribute. The object manager keeps only the array of pointers (and
// snapshots it for undo), so the texts are owned here and stay alive while an undo step may still
// bring a pointer back.
#include "framework/CamBuilder_Glue.hpp"

#include <cstddef>
#include <initializer_list>

namespace VORN::CamBuilder {

class MERROW_API UdeTextArray {
public:
    UdeTextArray() = default;
    UdeTextArray(const UdeTextArray&) = delete;
    UdeTextArray& operator=(const UdeTextArray&) = delete;
    ~UdeTextArray();

    // Element i, or "" without an array; an index outside it raises the object manager's index error.
    static const char* Get(const OM::Vla<char*>& array, int i);
    // Element setter: i equal to the length appends, beyond it raises.
    void Set(OM::Object* self, const OM::AttributeId& att, OM::Vla<char*>& array, int i, const char* text);
    static void SetLength(OM::Object* self, const OM::AttributeId& att, int length);
    // One array and the texts it is to hold.
    struct Target {
        const OM::AttributeId& att;
        OM::Vla<char*>& array;
        const char* const* texts;
    };
    // Replaces each whole array with copies of its count texts (null reads as ""). The arrays must be
    // all those whose texts are owned here: without an undo step the old texts are freed.
    void Assign(OM::Object* self, std::initializer_list<Target> targets, int count);
    void Assign(OM::Object* self, const OM::AttributeId& att, OM::Vla<char*>& array, const char* const* texts,
                int count)
    {
        Assign(self, {{att, array, texts}}, count);
    }

    // In the holder's post_copy: the copied arrays still name the original's texts, which go with the original.
    // Each array's elements get copies of their texts held here, written in place (not undo-logged: the copy is
    // new, and an undo to before it takes it whole). Call it on the copy's own member, which holds nothing yet.
    void OwnCopies(std::initializer_list<OM::Vla<char*>*> arrays);

private:
    // A host-heap block for texts of size bytes, chained in front of the others.
    char* NewBlock(std::size_t size);
    void FreeBlocks();
    // Host-heap blocks holding the texts, newest first: one per Set, one for all the texts of an Assign.
    // Each block starts with the link to the next, so keeping them costs no further allocation.
    void* m_blocks = nullptr;
};

} // namespace VORN::CamBuilder
