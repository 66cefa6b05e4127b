/*
 * Registers the machine-tool library and machine tool classes with the object model, finds or
 * makes a library by name in a part, and keeps the setup-replace records. A new library and its
 * tool are made together, put in the same part and joined by an owned reference. Records are plain
 * heap objects whose pointers sit in a set, and that set decides whether a record is still alive
 * when it is to be freed.
 */
#include "corvane/ncmct.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace OM = VORN::OM;

int NCMCT_lib::ClassId = 0;
OM::AttributeId NCMCT_lib::m_nameAttId, NCMCT_lib::m_ncmctAttId;
int NCMCTClassId = 0;
// A reference to the global, so both names give the same number once the class is registered and
// no copy can fall behind.
int& NCMCT::ClassId = NCMCTClassId;
OM::AttributeId NCMCT::m_kinematicModelAttId;

namespace {
const char* const g_ncmctLibToolClasses[] = {"VORN::NCMCT", nullptr};
OM::ClassAttributeStruct g_ncmctLibRows[] = {
    OM::HostRow(&NCMCT_lib::ClassId, &NCMCT_lib::m_nameAttId, "m_name", HOST_OFFSET(NCMCT_lib, m_name),
                OM::TypeText, OM::FlagTextOrArray),
    OM::HostRow(&NCMCT_lib::ClassId, &NCMCT_lib::m_ncmctAttId, "m_ncmct", HOST_OFFSET(NCMCT_lib, m_ncmct),
                OM::TypeReference, OM::FlagOwnedReference, g_ncmctLibToolClasses),
};
OM::ClassRegistrant* const g_ncmctLibClass = new OM::ClassRegistrant(
    "VORN::NCMCT_lib", 0, nullptr, &NCMCT_lib::ClassId, 0, 4096, 2, g_ncmctLibRows, "VORN::OM::TaggedObject",
    "VORN::NCMCT", 0, nullptr, 0, OM::HostCreate<NCMCT_lib>, OM::HostSizeOf<NCMCT_lib>, nullptr, nullptr);
OM::ClassAttributeStruct g_ncmctRows[] = {
    OM::HostRow(&NCMCTClassId, &NCMCT::m_kinematicModelAttId, "m_kinematicModel", HOST_OFFSET(NCMCT, m_kinematicModel),
                OM::TypeReference, 0x4001),
};
OM::ClassRegistrant* const g_ncmctClass = new OM::ClassRegistrant(
    "VORN::NCMCT", 0, nullptr, &NCMCTClassId, 0, 4096, 1, g_ncmctRows, "VORN::OM::TaggedObject", "VORN::NCMCT", 0,
    nullptr, 0, OM::HostCreate<NCMCT>, OM::HostSizeOf<NCMCT>, nullptr, nullptr);

std::set<NCMCT_setup_replace_s*>& setupReplaceRecords()
{
    static auto* records = new std::set<NCMCT_setup_replace_s*>; // outlives the objects destroyed at exit
    return *records;
}
HOST_RESET_HOOK([] {
    // The set holds bare pointers, so the records are deleted before it is cleared; clearing first
    // would lose them.
    for (NCMCT_setup_replace_s* record : setupReplaceRecords())
        delete record;
    setupReplaceRecords().clear();
});
} // namespace

NCMCT_lib* NCMCT_lib_crea_and_rtrv_in_part(PART_part* part, const char* name, NCMCT** ncmct)
{
    if (!part)
        part = static_cast<PART_part*>(TAG_ask_pointer_of_tag(CONTEXT_ask_work_part()));
    const char* wanted = name ? name : "";
    NCMCT_lib* lib = nullptr;
    // Takes the library with the lowest tag among those of that name, so the result does not hang
    // on the order of the live objects: of tags 40 and 25, 25 wins.
    for (OM::Object* object : HOST_live_objects(NCMCT_lib::ClassId)) {
        auto* candidate = static_cast<NCMCT_lib*>(object);
        if (PART_ask_part_of_object_p(candidate) == part && std::strcmp(candidate->ask_name(), wanted) == 0 &&
            (!lib || candidate->GetObjectTag() < lib->GetObjectTag()))
            lib = candidate;
    }
    bool made = !lib;
    if (made) {
        lib = static_cast<NCMCT_lib*>(OM::ObjectFactory::CreateObject(NCMCT_lib::ClassId, 1, nullptr));
        HOST_set_part_of_object(lib->GetObjectTag(), part->GetObjectTag());
        OM_set_string(lib, NCMCT_lib::m_nameAttId, wanted);
        auto* tool = static_cast<NCMCT*>(OM::ObjectFactory::CreateObject(NCMCT::ClassId, 1, nullptr));
        HOST_set_part_of_object(tool->GetObjectTag(), part->GetObjectTag());
        OM::SetReferencedObject(lib, NCMCT_lib::m_ncmctAttId, tool);
    }
    if (HOST_journal_on()) {
        HOST_JournalEntry e;
        e.call = "NCMCT_lib_crea_and_rtrv_in_part";
        e.value = std::to_string(part->GetObjectTag()) + ", \"" + wanted + "\", " + (made ? "made" : "found");
        HOST_journal_record(std::move(e));
    }
    if (ncmct)
        *ncmct = lib->ask_ncmct();
    return lib;
}

NCMCT_setup_replace_s* NCMCT_setup_replace_create()
{
    auto* record = new NCMCT_setup_replace_s{0, NULL_TAG, {}, -2, {}};
    // Entries 0, 5, 10 and 15 are the diagonal of a 4 by 4 matrix stored row by row, hence k % 5.
    for (int k = 0; k < 16; ++k)
        record->matrix[k] = k % 5 == 0 ? 1.0 : 0.0;
    setupReplaceRecords().insert(record);
    return record;
}

// The pointer is compared by value and not followed until the set is known to hold it.
void NCMCT_setup_replace_free(NCMCT_setup_replace_s* record)
{
    // The host reset frees every record before the builders that held them go.
    if (record && setupReplaceRecords().erase(record) != 0)
        delete record;
}

int HOST_setup_replace_live_count() { return static_cast<int>(setupReplaceRecords().size()); }

void HOST_set_ncmct_kinematic_model(NCMCT* ncmct, tag_t model)
{
    OM::Object* target = model ? TAG_ask_pointer_of_tag(model) : nullptr;
    // Tag 0 passes with a null target, which empties the reference; another tag without an object
    // raises before the reference is changed.
    if (model && !target)
        OM::ThrowDeletedTagError(model);
    OM::SetReferencedObject(ncmct, NCMCT::m_kinematicModelAttId, target);
}
