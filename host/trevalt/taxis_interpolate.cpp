/*
 * Holds editable lists of tool-axis data points and the last list written back to each operation.
 * The factory makes a data object from the operation's written record, or an empty one; callers
 * edit that private copy, and nothing reaches the operation until WriteToOperation stores a copy
 * under its tag. One shared state holds the written records, the default points, the scripted
 * factory answers and the set of live objects. An object is given up through Destroy, which also
 * takes it out of the live set.
 */
#include "trevalt/taxis_interpolate.hpp"
#include "corvane/operations.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/direction.hpp"
#include "lurrin/point.hpp"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

namespace OM = VORN::OM;
using VORN::Math::Point3;
using VORN::Math::Vector3;
using Item = HOST_InterpolateItem;

namespace {

// True for the class itself and for its subclasses; a tag with no object behind it gives false.
bool taxisInterpolateIsKind(tag_t tag, int classId)
{
    const OM::Object* object = TAG_ask_pointer_of_tag(tag);
    return object && OM::IsSubClass(object->GetClassId(), classId);
}

// A tag that is not a direction gives (0, 0, 0) and not an error, which the callers rely on for
// items that carry only angles.
Vector3 taxisInterpolateDirectionOf(tag_t vector)
{
    double v[3] = {0, 0, 0};
    if (taxisInterpolateIsKind(vector, DIRR::ClassId))
        DIRR_ask_direction(vector, v);
    return {v[0], v[1], v[2]};
}

class TaxisInterpolateData;

struct TaxisInterpolateState {
    int factoryStatus = 1;
    bool factoryNull = false;
    std::vector<Item> defaults;
    bool driveGeometry = true;
    // Its keys also serve as the register of live objects: functions handed a pointer from outside
    // look it up here before they use it.
    std::map<const Cam::IToolAxisInterpolate*, double> alive; // the live data and the tilt clearance each was given
    std::map<tag_t, HOST_InterpolateWritten> written;
};

TaxisInterpolateState& taxisInterpolateState()
{
    static auto* s = new TaxisInterpolateState; // outlives the objects destroyed at exit
    return *s;
}

// Data a test never let go are the test's leak to see; the reset forgets them without freeing them.
HOST_RESET_HOOK([] { taxisInterpolateState() = TaxisInterpolateState{}; });

// Puts back what an operation was given before.
class WrittenUndo : public OM::UndoEntry {
public:
    // Takes its copy of the old record at construction, so it has to be made before the new record
    // is stored.
    explicit WrittenUndo(tag_t operation) : m_operation(operation)
    {
        const auto it = taxisInterpolateState().written.find(operation);
        m_had = it != taxisInterpolateState().written.end();
        if (m_had)
            m_before = it->second;
    }
    void Restore() override
    {
        // An operation that had no record gets its entry erased, so that HOST_interpolate_written
        // answers false again and not an empty record.
        if (m_had)
            taxisInterpolateState().written[m_operation] = m_before;
        else
            taxisInterpolateState().written.erase(m_operation);
    }

private:
    tag_t m_operation;
    bool m_had = false;
    HOST_InterpolateWritten m_before;
};

// The only implementation of the interface here. The items are its own copy, and the tilt
// clearance lives in the shared state, where it can be asked for by pointer.
class TaxisInterpolateData final : public Cam::IToolAxisInterpolate {
public:
    // Both operators go through the host's allocator, so the delete in Destroy gives the memory
    // back to the heap it came from.
    static void* operator new(std::size_t size) { return VORN::Memory::CppMemory::allocate(size); }
    static void operator delete(void* p) { VORN::Memory::CppMemory::free(p); }

    // Only type, method and items carry over from a written record; the current index starts at -1
    // and the data start out not stale.
    explicit TaxisInterpolateData(const HOST_InterpolateWritten& from) : m_type(from.type), m_method(from.method), m_items(from.items)
    {
        taxisInterpolateState().alive[this] = 0.0;
    }
    // Erasing a key that is no longer there does nothing, so an object that outlives a reset can
    // still be destroyed.
    ~TaxisInterpolateData() override { taxisInterpolateState().alive.erase(this); }

    int AskItemNumber() override { return static_cast<int>(m_items.size()); }
    bool DeleteItem(int index) override
    {
        if (!in(index))
            return false;
        m_items.erase(m_items.begin() + index);
        return true;
    }
    bool MoveUpItem(int index) override
    {
        if (!in(index) || index == 0)
            return false;
        std::swap(m_items[index - 1], m_items[index]);
        return true;
    }
    bool MoveDownItem(int index) override
    {
        // The last item has none after it: with 3 items, index 2 fails the second test. Testing
        // index first also keeps index + 1 from overflowing.
        if (!in(index) || !in(index + 1))
            return false;
        std::swap(m_items[index], m_items[index + 1]);
        return true;
    }
    bool AddVector(int index, tag_t point, tag_t vector, tag_t entity) override
    {
        // Lead, tilt and the system flag keep their defaults, so the new item counts as the user's
        // and survives RebuildDataList.
        Item item;
        item.point = point;
        item.vector = vector;
        item.entity = entity;
        return insert(index, item);
    }
    bool ModifyVector(int index, tag_t point, tag_t vector) override
    {
        if (!in(index))
            return false;
        // Entity, angles and the system flag stay as they were; a default point changed here is
        // still system-defined, and RebuildDataList replaces it.
        m_items[index].point = point;
        m_items[index].vector = vector;
        return true;
    }
    bool AddAngle(int index, tag_t point, tag_t entity, double lead, double tilt) override
    {
        Item item;
        item.point = point;
        item.entity = entity;
        item.lead = lead;
        item.tilt = tilt;
        return insert(index, item);
    }
    bool ModifyAngle(int index, tag_t point, double lead, double tilt) override
    {
        if (!in(index))
            return false;
        m_items[index].point = point;
        m_items[index].lead = lead;
        m_items[index].tilt = tilt;
        return true;
    }
    tag_t AskPointsElement(int index) override { return in(index) ? m_items[index].point : NULL_TAG; }
    tag_t AskVectorsElementTag(int index) override { return in(index) ? m_items[index].vector : NULL_TAG; }
    Vector3 AskVectorsElement(int index) override { return in(index) ? taxisInterpolateDirectionOf(m_items[index].vector) : Vector3{}; }
    void SetElement(int index, tag_t object) override
    {
        if (!in(index))
            return;
        // The direction test comes first, and the entity type is asked only for tags that are not
        // directions.
        if (taxisInterpolateIsKind(object, DIRR::ClassId))
            m_items[index].vector = object;
        else if (RM_ask_entity_type(object) == 2)
            m_items[index].point = object;
    }
    double AskLeadElement(int index) override { return in(index) ? m_items[index].lead : 0.0; }
    double AskTiltElement(int index) override { return in(index) ? m_items[index].tilt : 0.0; }
    double AskUParameter(int index) override { return in(index) ? m_items[index].u : 0.0; }
    int AskRail(int index) override { return in(index) ? m_items[index].rail : 0; }
    bool AskDataPointElement(int index, Point3* point, Vector3* axis) override
    {
        if (!in(index))
            return false;
        // An item without a point object answers the origin and still returns true; false means
        // only that the index is out of range. Either output may be null.
        double xyz[3] = {0, 0, 0};
        if (RM_ask_entity_type(m_items[index].point) == 2)
            ES_ask_coordinates_of_point(m_items[index].point, xyz);
        if (point)
            *point = {xyz[0], xyz[1], xyz[2]};
        // The fallback is the Z axis, unlike AskVectorsElement, which gives (0, 0, 0) for the same
        // item.
        if (axis)
            *axis = taxisInterpolateIsKind(m_items[index].vector, DIRR::ClassId) ? taxisInterpolateDirectionOf(m_items[index].vector) : Vector3{0, 0, 1};
        return true;
    }
    bool AskRefDirection(int index, Vector3& direction) override
    {
        // On false the caller's direction is left untouched.
        if (!in(index) || !taxisInterpolateIsKind(m_items[index].vector, DIRR::ClassId))
            return false;
        direction = taxisInterpolateDirectionOf(m_items[index].vector);
        return true;
    }
    bool IsSystemDefined(int index) override { return in(index) && m_items[index].system; }
    int SetSystemDefinedItemNumber() override
    {
        // Counts the flagged items and changes nothing, whatever the name suggests.
        return static_cast<int>(std::count_if(m_items.begin(), m_items.end(), [](const Item& i) { return i.system; }));
    }
    // Kept as given, without a range check, and not shifted when items are inserted, moved or
    // deleted.
    void SetCurrentData(int index) override { m_current = index; }
    int AskCurrentData() override { return m_current; }

    int AskInterpolateType() override { return m_type; }
    void SetInterpolateType(int type) override { m_type = type; }
    int AskInterpolationMethod() override { return m_method; }
    void SetInterpolationMethod(int method) override { m_method = method; }
    bool InterpolationCheckVectorAngle() override
    {
        // Starts at the second item, so an empty list or a single item passes.
        for (std::size_t k = 1; k < m_items.size(); ++k) {
            const Vector3 a = taxisInterpolateDirectionOf(m_items[k - 1].vector), b = taxisInterpolateDirectionOf(m_items[k].vector);
            // The sign of the dot product is enough, so the vectors need not be unit length. (1,
            // 0, 0) and (0, 1, 0) give 0 and pass; (1, 0, 0) and (-1, 1, 0) give -1 and fail. An
            // item without a direction counts as (0, 0, 0), which gives 0 with either neighbour
            // and passes.
            if (a.x * b.x + a.y * b.y + a.z * b.z < 0)
                return false;
        }
        return true;
    }
    void SetTiltClearanceAngle(double angle) override { taxisInterpolateState().alive[this] = angle; }

    // Staleness alone does not decide it: an empty list is not valid either, so a reset to an
    // empty set of defaults still answers false.
    bool HasValidData() override { return !m_items.empty() && !m_stale; }
    bool ResetToDefault() override
    {
        m_items = defaults();
        m_stale = false;
        return true;
    }
    bool RebuildDataList() override
    {
        // Fresh defaults come first, then the user's items in their old order: with defaults D1
        // and D2, the list D1, U1, D2, U2 becomes D1, D2, U1, U2. It is built apart because
        // m_items is still being read.
        std::vector<Item> items = defaults();
        std::copy_if(m_items.begin(), m_items.end(), std::back_inserter(items), [](const Item& i) { return !i.system; });
        m_items = std::move(items);
        m_stale = false;
        return true;
    }
    // One scripted answer for all data objects, whatever operation they were made for.
    bool CheckDriveGeometry() override { return taxisInterpolateState().driveGeometry; }
    void WriteToOperation(SCOPR* operation) override
    {
        if (!operation)
            return;
        if (HOST_journal_on()) {
            HOST_JournalEntry e;
            e.call = "IToolAxisInterpolate::WriteToOperation";
            e.object = corvane::NameOf(operation);
            HOST_journal_record(std::move(e));
        }
        const tag_t tag = operation->GetObjectTag();
        // Recorded before the assignment below, because the entry reads the old record when it is
        // constructed.
        if (OM::UndoActive())
            OM::UndoRecord(new WrittenUndo(tag));
        // Stores a copy that replaces the whole earlier record, so later edits to this object need
        // another write to reach the operation.
        taxisInterpolateState().written[tag] = HOST_InterpolateWritten{m_type, m_method, m_items};
    }
    void Destroy(int flags) override
    {
        // Only the lowest bit counts: flags 1 or 3 delete, 0 or 2 do nothing. The interface's
        // destructor is protected, so callers holding the interface come through here and must not
        // use the pointer after a deleting call.
        if (flags & 1)
            delete this;
    }

    // Lasts until ResetToDefault or RebuildDataList; editing items or writing them to the
    // operation does not lift it.
    void Invalidate() { m_stale = true; }

private:
    bool in(int index) const { return index >= 0 && index < static_cast<int>(m_items.size()); }
    // Accepts one index more than in() does: with 3 items, 0 to 3 are allowed and 3 appends.
    bool insert(int index, const Item& item)
    {
        if (index < 0 || index > static_cast<int>(m_items.size()))
            return false;
        m_items.insert(m_items.begin() + index, item);
        return true;
    }
    static std::vector<Item> defaults()
    {
        std::vector<Item> items = taxisInterpolateState().defaults;
        // The flag is forced on whatever the test passed in, because RebuildDataList tells the
        // defaults from the user's items by it alone.
        for (Item& i : items)
            i.system = true;
        return items;
    }

    int m_type = 0;
    int m_method = 0;
    std::vector<Item> m_items;
    int m_current = -1;
    bool m_stale = false;
};

} // namespace

Cam::IToolAxisInterpolate::~IToolAxisInterpolate() = default;

// A null operation gives status 0 and no object. Otherwise the scripted status is reported first,
// so it reaches the caller even when the factory is also scripted to give null. The caller owns
// the result and ends it with Destroy.
Cam::IToolAxisInterpolate* Cam::ToolAxisInterpolateFactory::MakeScoprToolAxisInterpolate(SCOPR* operation,
                                                                                      void (*)(const char*),
                                                                                      int* status)
{
    if (!operation) {
        if (status)
            *status = 0;
        return nullptr;
    }
    // A scripted 1 writes nothing, so the value the caller preset stands.
    if (status && taxisInterpolateState().factoryStatus != 1)
        *status = taxisInterpolateState().factoryStatus;
    if (taxisInterpolateState().factoryNull)
        return nullptr;
    // An operation never written to starts from an empty record, and looking it up does not create
    // one.
    const auto it = taxisInterpolateState().written.find(operation->GetObjectTag());
    return new TaxisInterpolateData(it == taxisInterpolateState().written.end() ? HOST_InterpolateWritten{} : it->second);
}

void TAXDS_delete_interpolate(TAXDS_intp_s** record)
{
    if (!record || !*record)
        return;
    // The record must come from SM_alloc, as HOST_create_taxds_intp makes it.
    SM_free(*record);
    *record = nullptr;
}

void HOST_script_interpolate_factory(int status, bool giveNull)
{
    taxisInterpolateState().factoryStatus = status;
    taxisInterpolateState().factoryNull = giveNull;
}

void HOST_set_interpolate_defaults(std::vector<HOST_InterpolateItem> items) { taxisInterpolateState().defaults = std::move(items); }
void HOST_set_interpolate_drive_geometry(bool usable) { taxisInterpolateState().driveGeometry = usable; }

void HOST_invalidate_interpolate(Cam::IToolAxisInterpolate* data)
{
    // The pointer is only compared here, so null, deleted or forgotten data are ignored. The cast
    // holds because only TaxisInterpolateData objects enter the map.
    if (taxisInterpolateState().alive.count(data))
        static_cast<TaxisInterpolateData*>(data)->Invalidate();
}

// Falls to 0 at a reset even if objects still exist, since the reset empties the map without
// freeing them.
int HOST_interpolate_data_alive() { return static_cast<int>(taxisInterpolateState().alive.size()); }

double HOST_interpolate_tilt_clearance(Cam::IToolAxisInterpolate* data)
{
    // Looked up without dereferencing; an unknown pointer gives 0, the same as data whose angle
    // was never set.
    const auto it = taxisInterpolateState().alive.find(data);
    return it == taxisInterpolateState().alive.end() ? 0.0 : it->second;
}

bool HOST_interpolate_written(const SCOPR* operation, HOST_InterpolateWritten* written)
{
    const auto it = taxisInterpolateState().written.find(operation ? operation->GetObjectTag() : NULL_TAG);
    if (it == taxisInterpolateState().written.end())
        return false;
    // The output may be null when the caller only wants to know whether a record exists; on false
    // it is left unchanged.
    if (written)
        *written = it->second;
    return true;
}

TAXDS_intp_s* HOST_create_taxds_intp(int angles, int toDrive)
{
    auto* record = static_cast<TAXDS_intp_s*>(SM_alloc(sizeof(TAXDS_intp_s)));
    *record = {angles, toDrive};
    return record;
}
