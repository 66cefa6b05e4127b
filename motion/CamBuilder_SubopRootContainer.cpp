/*
 * Holds the state shared by the roots of an operation's sub-operation tree and gives neutral
 * defaults for what subclasses override. Edits enter through ApiAppend and ApiInsert, which prefer
 * an installed ISubopApi over the container's own methods. Sub-operations are stored as object
 * manager references and cast back to Cam::ISubop when read.
 */
#include "motion/CamBuilder_SubopRootContainer.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "motion/CamBuilder_ISubopApi.hpp"
#include "zarric/name.hpp"

#include <cstring>

namespace VORN::CamBuilder {

namespace {

// The name buffer callers give GetName.
constexpr int kSubopRootNameBytes = 33;

// The element of a reference array as a sub-operation; index errors of the object manager outside it.
Cam::ISubop* SubopRootElement(const OM::RefVla<OM::MethodicObject>& array, int index)
{
    if (index < 0 || index >= array.size())
        OM::VariableObject::ThrowIndexOutOfRange(&array, index);
    return dynamic_cast<Cam::ISubop*>(array[index]);
}

} // namespace

void SubopRootContainer::InitCreate(OM::TaggedObject* root, OPR* operation, PATH_entity* path, CUTTER* cutter)
{
    // Without an operation there is no part to take, and the assigned part stays as it was.
    if (operation)
        SetAssignedPart(PART_ask_part_of_object_p(operation)->GetObjectTag());
    SetRoot(root);
    SetPath(path);
    SetOperation(operation);
    SetCutter(cutter);
}

char* SubopRootContainer::ask_journal_class_name() { return SM_string_copy("CAM.SubopCollector"); }

void SubopRootContainer::GetName(char* out)
{
    if (!out)
        return;
    out[0] = '\0';
    OPR* operation = GetOperation();
    if (!operation)
        return;
    // The name is cut between characters to what the caller's buffer holds.
    char name[4 * (kSubopRootNameBytes - 1) + 1];
    TemporaryNameString(operation->ask_name(), name, kSubopRootNameBytes - 1);
    std::size_t n = std::strlen(name);
    if (n >= kSubopRootNameBytes) {
        n = kSubopRootNameBytes - 1;
        // Steps back over continuation bytes so that no character is split. Eleven three-byte
        // characters make 33 bytes: byte 32 is the last of the eleventh, so n falls to 30 and ten
        // whole characters remain.
        while (n > 0 && (static_cast<unsigned char>(name[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(out, name, n);
    out[n] = '\0';
}

Cam::ISubop* SubopRootContainer::GetNthSubop(int n)
{
    if (GetSubopCount() <= 0 || n < 0)
        return nullptr;
    Cam::ISubop* subop = GetFirstSubop();
    // Links set by hand may close a loop: once the walk meets a node it marked (at steps 1, 2, 4, ...) it knows
    // the loop's length, and the steps left go round it at once.
    Cam::ISubop* mark = subop;
    int power = 1;
    int since = 0;
    for (int i = 0; subop && i < n; ++i) {
        subop = subop->GetNextSubop();
        ++since;
        if (subop && subop == mark) {
            // For the loop A, B, C and n = 100, the mark is set on A at the third step and met
            // again at the sixth. Then since is 3, 94 steps are left, and 94 % 3 = 1 step leads to
            // B, the same as 100 % 3 from the start.
            for (int rest = (n - i - 1) % since; rest > 0; --rest)
                subop = subop->GetNextSubop();
            return subop;
        }
        if (since == power) {
            mark = subop;
            // Doubling lets the stretch between marks outgrow a loop of any practical length, even
            // one entered after a long lead-in. The cap keeps power from overflowing int.
            power = power < (1 << 29) ? 2 * power : power;
            since = 0;
        }
    }
    return subop;
}

// Leaves the caller's indices untouched; a subclass with a list fills them.
void SubopRootContainer::GetSubopIndices(int, Cam::ISubop**, int*) {}

// Default for roots that know no position: the origin with the axis along +Z. The outputs are set
// even though the answer is false.
bool SubopRootContainer::GetPosition(Cam::ISubop*, Math::Point3* point, Math::Vector3* vector)
{
    if (point)
        *point = Math::Point3{0, 0, 0};
    if (vector)
        *vector = Math::Vector3{0, 0, 1};
    return false;
}

bool SubopRootContainer::GetToolOffset(Cam::ISubop*, Math::Vector3* vector)
{
    if (vector)
        *vector = Math::Vector3{0, 0, 1};
    return false;
}

bool SubopRootContainer::GetToolTransform(Cam::ISubop*, MTX4_s* matrix)
{
    if (matrix)
        for (int i = 0; i < 16; ++i)
            matrix->m[i] = i % 5 == 0 ? 1 : 0;
    return false;
}

std::vector<int> SubopRootContainer::GetAvailableSubopTypes()
{
    OPR* operation = GetOperation();
    return operation ? OPR_ask_available_subop_types(operation) : std::vector<int>{};
}

PATH_entity* SubopRootContainer::GetPath() const { return m_path.get(); }

CUTTER* SubopRootContainer::GetCutter() const { return m_cutter.get(); }

int SubopRootContainer::ApiAppend(Cam::ISubop* subop)
{
    // The api is held as void*, so this cast checks nothing: the stored pointer must have been an
    // ISubopApi* when it was set.
    if (auto* api = static_cast<ISubopApi*>(GetApi()))
        return api->Append(this, subop);
    return AppendSubop(subop);
}

int SubopRootContainer::ApiInsert(Cam::ISubop* subop, Cam::ISubop* reference)
{
    if (auto* api = static_cast<ISubopApi*>(GetApi()))
        return api->Insert(this, subop, reference);
    return InsertSubop(subop, reference);
}

OM::TaggedObject* SubopRootContainer::GetRoot() const { return m_root.get(); }

void SubopRootContainer::SetRoot(OM::TaggedObject* root) { OM::SetReferencedObject(this, m_rootAttId, root); }

OPR* SubopRootContainer::GetOperation() const { return m_oper.get(); }

void SubopRootContainer::SetOperation(OPR* operation) { OM::SetReferencedObject(this, m_operAttId, operation); }

void SubopRootContainer::SetPath(PATH_entity* path) { OM::SetReferencedObject(this, m_pathAttId, path); }

void SubopRootContainer::SetCutter(CUTTER* cutter) { OM::SetReferencedObject(this, m_cutterAttId, cutter); }

// Null when the object does not implement Cam::ISubop, as well as for a null reference.
Cam::ISubop* SubopRootContainer::AsSubop(OM::Object* object) { return dynamic_cast<Cam::ISubop*>(object); }

Cam::ISubop* SubopRootContainer::GetCurrentSubop() const { return AsSubop(m_currentSubop.get()); }

void SubopRootContainer::SetCurrentSubop(Cam::ISubop* subop)
{
    // The reference needs the object manager side of the sub-operation. One that is no OM::Object
    // casts to null and so is not kept.
    OM::SetReferencedObject(this, m_currentSubopAttId, dynamic_cast<OM::Object*>(subop));
}

Cam::ISubop* SubopRootContainer::GetNthClipBoardItem(int index) const { return SubopRootElement(m_clipBoard, index); }

void SubopRootContainer::SetNthClipBoardItem(int index, Cam::ISubop* subop)
{
    // The same cast as for the current sub-operation: an item that is no OM::Object reaches the
    // array as null.
    merrow::glue::SetElement(this, m_clipBoardAttId, index, dynamic_cast<OM::Object*>(subop));
}

Cam::ISubop* SubopRootContainer::GetNthCreatedSubops(int index) const
{
    return SubopRootElement(m_createdSubops, index);
}

void SubopRootContainer::SetNthCreatedSubops(int index, Cam::ISubop* subop)
{
    merrow::glue::SetElement(this, m_createdSubopsAttId, index, dynamic_cast<OM::Object*>(subop));
}

} // namespace VORN::CamBuilder
