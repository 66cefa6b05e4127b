/*
 * Makes, stores and hands out the non-cutting-move records of an operation, each with six data
 * objects. The operation keeps one record tag per kind, and ask_ncm makes a record on demand when
 * its tag no longer leads to a live one. Records can also be built through the factories, filled
 * with the setters and handed over by OPR::set_ncm_records, which renames them and links them to
 * kind 0. Links are held as tags and resolved at each use, so a destroyed object reads as null.
 */
#include "ncm.hpp"
#include "dostrel/error.hpp"

#include <functional>
#include <set>
#include <string>
#include <utility>

namespace OM = VORN::OM;

CORVANE_DEFINE_KIND(OPR_data);

namespace Cam {
CORVANE_DEFINE_KIND(EngRetData);
CORVANE_DEFINE_KIND(TravData);
CORVANE_DEFINE_KIND(AppDepData);

int Ncm::ClassId = 0;
OM::AttributeId Ncm::m_dataAttId;
OM::AttributeId Ncm::m_ownerAttId;
} // namespace Cam

namespace {

// These values index both Ncm::m_data and kData, so the order here, the rows of kData and the
// array size of 6 in the class must change together.
enum NcmData { kEngage, kEngageClosed, kRetract, kTraverse, kApproach, kDeparture, kDataCount };
// Valid kinds are 0 to 4; the checks against this bound guard the indexing of m_ncm.
constexpr int kKinds = 5;

struct DataKind {
    const char* name;
    int* classId;
};
// Class ids are kept by address and read when a data object is made, so the table does not depend
// on the ids being assigned before it is initialised.
const DataKind kData[kDataCount] = {
    {"engage", &Cam::EngRetData::ClassId},   {"engage_closed", &Cam::EngRetData::ClassId},
    {"retract", &Cam::EngRetData::ClassId},  {"traverse", &Cam::TravData::ClassId},
    {"approach", &Cam::AppDepData::ClassId}, {"departure", &Cam::AppDepData::ClassId},
};

OM::ClassAttributeStruct g_ncmRows[] = {
    OM::HostRow(&Cam::Ncm::ClassId, &Cam::Ncm::m_dataAttId, "m_data", HOST_OFFSET(Cam::Ncm, m_data),
                OM::FixedArrayType(kDataCount, OM::TypeReference), OM::FlagOwnedReference),
    OM::HostRow(&Cam::Ncm::ClassId, &Cam::Ncm::m_ownerAttId, "m_owner", HOST_OFFSET(Cam::Ncm, m_owner), OM::TypeTag,
                OM::FlagHostTag),
};
OM::ClassRegistrant* const g_ncmClass = new OM::ClassRegistrant(
    Cam::Ncm::ClassName, 0, nullptr, &Cam::Ncm::ClassId, 0, 4096, 2, g_ncmRows, OPR_data::ClassName, "VORN::CORVANE", 0,
    nullptr, 0, OM::HostCreate<Cam::Ncm>, OM::HostSizeOf<Cam::Ncm>, nullptr, nullptr);

// The kinds tests took away, by operation.
std::set<std::pair<tag_t, int>>& missingKinds()
{
    static auto* kinds = new std::set<std::pair<tag_t, int>>; // outlives the objects destroyed at exit
    return *kinds;
}
HOST_RESET_HOOK([] { missingKinds().clear(); });

template <class T>
T* ncmLive(tag_t tag)
{
    // Null for a tag that leads nowhere or to an object of another class, so callers need no
    // separate check before the cast.
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), T::ClassId) ? static_cast<T*>(o) : nullptr;
}

} // namespace

namespace {
constexpr int kPostCommandsItem = 1600;
constexpr double kRightAngle = 90.0;
} // namespace

bool Cam::TravData::inherits_item(int index) const { return index == kPostCommandsItem; }
bool Cam::AppDepData::inherits_item(int index) const { return index == kPostCommandsItem; }

int CAMNCM_validate_positive_angle(double angle)
{
    // Both ends are excluded: 89.9 gives 0, while 0.0 and 90.0 give the error. NaN fails both
    // comparisons and gives the error too.
    return angle > 0.0 && angle < kRightAngle ? 0 : CAMNCM_ERROR_ANGLE;
}

Cam::EngRetData* Cam::Ncm::GetEngage() const { return ncmLive<EngRetData>(m_data[kEngage]); }
Cam::EngRetData* Cam::Ncm::GetEngageClosed() const { return ncmLive<EngRetData>(m_data[kEngageClosed]); }
Cam::EngRetData* Cam::Ncm::GetRetract() const { return ncmLive<EngRetData>(m_data[kRetract]); }
Cam::TravData* Cam::Ncm::GetTraverse() const { return ncmLive<TravData>(m_data[kTraverse]); }
Cam::AppDepData* Cam::Ncm::GetApproach() const { return ncmLive<AppDepData>(m_data[kApproach]); }
Cam::AppDepData* Cam::Ncm::GetDeparture() const { return ncmLive<AppDepData>(m_data[kDeparture]); }

void Cam::Ncm::set_data(int slot, OPR_data* data)
{
    OPR_data* held = ncmLive<OPR_data>(m_data[slot]);
    // Setting the data already held must stop here, or the cascade_destroy below would destroy the
    // object just stored.
    if (held == data)
        return;
    // Logged before the slot changes, so that an undo has the old tag to go back to.
    OM::OM__log(this);
    m_data[slot] = data ? data->GetObjectTag() : NULL_TAG;
    OM::NoteStoredReference(this, m_data[slot]);
    // The data takes its name from the record: retract data given to a record named A.ncm0 becomes
    // A.ncm0.retract.
    if (data)
        data->set_name((std::string(corvane::NameOf(this)) + "." + kData[slot].name).c_str());
    // Destroyed last, when the slot no longer names it.
    if (held)
        held->cascade_destroy();
}

void Cam::Ncm::SetEngage(EngRetData* data) { set_data(kEngage, data); }
void Cam::Ncm::SetRetract(EngRetData* data) { set_data(kRetract, data); }
void Cam::Ncm::SetTraverse(TravData* data) { set_data(kTraverse, data); }
void Cam::Ncm::SetApproach(AppDepData* data) { set_data(kApproach, data); }
void Cam::Ncm::SetDeparture(AppDepData* data) { set_data(kDeparture, data); }

void Cam::Ncm::SetOwner(tag_t owner)
{
    OM::OM__log(this);
    m_owner = owner;
}

void corvane::AdoptOperationData(OPR_data* data, const OPR* operation)
{
    data->m_operation = operation->GetObjectTag();
    data->SetAssignedPart(operation->GetAssignedPart());
}

namespace {
template <class T>
T* MakeOperationData(tag_t operation, const char* call, const char* suffix)
{
    const OPR* o = ncmLive<OPR>(operation);
    // ERROR_raise has to leave the function here, since o is dereferenced right below.
    if (!o)
        ERROR_raise("ncm", __LINE__, PARAM_ERROR_BAD_CLASS, "%s: tag %u names no operation.", call,
                    static_cast<unsigned>(operation));
    // Made without a parent; a record and its data get their inheritance only when set_ncm_records
    // links them to kind 0.
    auto* data = static_cast<T*>(HOST_create_param(T::ClassId, (corvane::NameOf(o) + std::string(suffix)).c_str(),
                                                   nullptr));
    corvane::AdoptOperationData(data, o);
    return data;
}
} // namespace

Cam::Ncm* Cam::NcmFactory::Create(tag_t operation)
{
    return MakeOperationData<Ncm>(operation, "Cam::NcmFactory::Create", ".ncm");
}
Cam::EngRetData* Cam::EngRetDataFactory::Create(tag_t operation)
{
    return MakeOperationData<EngRetData>(operation, "Cam::EngRetDataFactory::Create", ".engret");
}
Cam::AppDepData* Cam::AppDepDataFactory::Create(tag_t operation)
{
    return MakeOperationData<AppDepData>(operation, "Cam::AppDepDataFactory::Create", ".appdep");
}
Cam::TravData* Cam::TravDataFactory::Create(tag_t operation)
{
    return MakeOperationData<TravData>(operation, "Cam::TravDataFactory::Create", ".trav");
}

void et0148(int count, const tag_t* data, tag_t* operations)
{
    for (int i = 0; i < count; ++i) {
        const OPR_data* d = ncmLive<OPR_data>(data[i]);
        operations[i] = d ? d->m_operation : NULL_TAG;
    }
}

Cam::Ncm* OPR::ask_ncm(int kind) const
{
    trace_read("ask_ncm", kind);
    // The range is tested before the kind is used as an index. A kind marked missing answers null
    // but keeps its stored tag, so the same record can come back after the reset.
    if (kind < 0 || kind >= kKinds || missingKinds().count({GetObjectTag(), kind}))
        return nullptr;
    return ncm_of_kind(kind);
}

Cam::Ncm* OPR::ask_ncm_record(int index) const
{
    trace_read("ask_ncm_record", index);
    if (index < 0 || index >= kKinds || missingKinds().count({GetObjectTag(), index}))
        return nullptr;
    // Unlike ask_ncm this makes nothing: a kind without a live record answers null.
    return ncmLive<Cam::Ncm>(m_ncm[index]);
}

void HOST_set_ncm_missing(OPR* operation, int kind)
{
    if (operation)
        missingKinds().insert({operation->GetObjectTag(), kind});
}

// An undo entry that runs the restoring call it was given.
class CallUndo : public OM::UndoEntry {
public:
    explicit CallUndo(std::function<void()> restore) : m_restore(std::move(restore)) {}
    void Restore() override { m_restore(); }

private:
    std::function<void()> m_restore;
};

// An undo to a mark before a non-cutting-move object was made anew gives back the one it replaced.
class OprNcmUndo : public OM::UndoEntry {
public:
    // Reads the old tag from the operation on construction, so the entry must be created before
    // m_ncm is overwritten.
    OprNcmUndo(const OPR* o, int kind) : m_tag(o->GetObjectTag()), m_kind(kind), m_ncm(o->m_ncm[kind]) {}
    void Restore() override
    {
        // The operation is found again by its tag, because it may be gone when the undo runs; then
        // there is nothing to restore.
        if (auto* o = static_cast<OPR*>(TAG_ask_pointer_of_tag(m_tag)))
            o->m_ncm[m_kind] = m_ncm;
    }

private:
    tag_t m_tag;
    int m_kind;
    tag_t m_ncm;
};

// Expects a kind already checked. A kind above 0 first gets the kind 0 record through this same
// method, which recurses once at most, and uses it as parent. That inner call skips the
// missing-kind check, so kind 0 may be made even while ask_ncm(0) answers null.
Cam::Ncm* OPR::ncm_of_kind(int kind) const
{
    if (auto* ncm = ncmLive<Cam::Ncm>(m_ncm[kind]))
        return ncm;
    // Made anew also when an undo took away the one made after its mark.
    const Cam::Ncm* base = kind ? ncm_of_kind(0) : nullptr;
    const std::string name = m_name + ".ncm" + std::to_string(kind);
    auto adopt = [&](PARAM* object) {
        static_cast<OPR_data*>(object)->m_operation = GetObjectTag();
        object->SetAssignedPart(GetAssignedPart());
        return object;
    };
    auto* ncm = static_cast<Cam::Ncm*>(
        adopt(HOST_create_param(Cam::Ncm::ClassId, name.c_str(), const_cast<Cam::Ncm*>(base))));
    for (int d = 0; d < kDataCount; ++d) {
        // Each data object inherits from the same slot of kind 0: the retract data of kind 3 gets
        // the retract data of kind 0 as parent. For kind 0 the parent is null.
        PARAM* parent = base ? static_cast<PARAM*>(TAG_ask_pointer_of_tag(base->m_data[d])) : nullptr;
        const std::string dataName = name + "." + kData[d].name;
        ncm->m_data[d] = adopt(HOST_create_param(*kData[d].classId, dataName.c_str(), parent))->GetObjectTag();
        OM::NoteStoredReference(ncm, ncm->m_data[d]);
    }
    // The entry keeps the tag held until now, which may be 0 or dead; after an undo the next
    // ask_ncm then makes a new record.
    if (OM::UndoActive())
        OM::UndoRecord(new OprNcmUndo(this, kind));
    m_ncm[kind] = ncm->GetObjectTag();
    return ncm;
}

void OPR::cascade_destroy()
{
    OM::Destruction destruction(this);
    if (!destruction)
        return;
    // Slots never filled, and records already gone, resolve to null and are passed over.
    for (tag_t ncm : m_ncm)
        if (auto* object = ncmLive<Cam::Ncm>(ncm))
            object->cascade_destroy();
    destruction.Complete();
}

void OPR::set_ncm_records(int count, Cam::Ncm* const* records)
{
    // A count of 0 may come with null records. Fewer than five records leave the remaining kinds
    // as they are.
    if (count < 0 || count > kKinds || (count && !records))
        ERROR_raise("ncm", __LINE__, PARAM_ERROR_BAD_ARGUMENT, "set_ncm_records: %d records for %s.", count,
                    m_name.c_str());
    for (int k = 0; k < count; ++k) {
        Cam::Ncm* record = records[k];
        // A null entry keeps the kind's present record, and one already in its slot needs no undo
        // entry.
        if (!record || record->GetObjectTag() == m_ncm[k])
            continue;
        if (OM::UndoActive())
            OM::UndoRecord(new OprNcmUndo(this, k));
        m_ncm[k] = record->GetObjectTag();
    }
    // Names and inheritance as ask_ncm gives its own; an undo gives each record its parent back.
    const Cam::Ncm* base = ncmLive<Cam::Ncm>(m_ncm[0]);
    // Writes a parent link only when it changes. The undo entry captures tag and old parent by
    // value, and looks the object up again because it may have been destroyed since.
    auto reparent = [](PARAM* object, tag_t parent) {
        if (object->m_parent == parent)
            return;
        if (OM::UndoActive())
            OM::UndoRecord(new CallUndo([tag = object->GetObjectTag(), old = object->m_parent] {
                if (auto* p = ncmLive<PARAM>(tag))
                    p->m_parent = old;
            }));
        object->m_parent = parent;
    };
    std::string line;
    for (int k = 0; k < count; ++k) {
        Cam::Ncm* record = records[k];
        line += std::string(k ? ", " : "[");
        if (!record) {
            line += "0";
            continue;
        }
        const std::string name = m_name + ".ncm" + std::to_string(k);
        record->set_name(name.c_str());
        // Kind 0 is never linked to itself. Since base is read after the loop that stores the
        // tags, a kind 0 record handed over in this call is already the parent of the others.
        if (k && base)
            reparent(record, base->GetObjectTag());
        for (int d = 0; d < kDataCount; ++d) {
            PARAM* data = ncmLive<PARAM>(record->m_data[d]);
            if (!data)
                continue;
            data->set_name((name + "." + kData[d].name).c_str());
            if (k && base)
                reparent(data, base->m_data[d]);
        }
        line += name;
    }
    // Records for kinds 0 and 2 of operation A with null between them are journaled as [A.ncm0, 0,
    // A.ncm2]. With a count of 0 the loop never opens a bracket, hence the separate empty form.
    if (HOST_journal_on())
        HOST_journal_record({"set_ncm_records", m_name, 0, -1, count ? line + "]" : "[]"});
}
