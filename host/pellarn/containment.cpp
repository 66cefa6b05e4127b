/*
 * Makes containment objects for one region of an operation, fills them with region settings, and
 * keeps an operation's list of them as tags in item 435. ContainmentFactory::Create makes the
 * object, initialize_from copies settings from a source, and set_containments stores the list that
 * ask_containment reads back one entry at a time. Type codes are kept apart from the objects, in a
 * map keyed by tag that the reset hook empties.
 */
#include "pellarn/containment.hpp"
#include "corvane/items.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "kelmora/part.hpp"

#include <map>
#include <string>
#include <vector>

namespace OM = VORN::OM;

namespace {

const char* const kContainmentFile = "containment";
constexpr int kContainmentsItem = 435;
// What a region's settings are made of.
constexpr int kRegionItems[] = {1713, 270, 272, 277, 405, 420, 421, 423};

std::map<tag_t, int>& typeCodes()
{
    static auto* codes = new std::map<tag_t, int>; // outlives the objects destroyed at exit
    return *codes;
}

HOST_RESET_HOOK([] { typeCodes().clear(); });

} // namespace

namespace Cam {

Containment* ContainmentFactory::Create(tag_t operation, int which)
{
    auto* source = dynamic_cast<PARAM*>(TAG_ask_pointer_of_tag(operation));
    // An operation named MILL with which = 1 gives "MILL.containment1"; a tag that leads to no
    // PARAM gives ".containment1".
    const std::string name =
        std::string(source ? corvane::NameOf(source) : "") + ".containment" + std::to_string(which);
    auto* c = static_cast<Containment*>(HOST_create_param(Containment::ClassId, name.c_str(), nullptr));
    c->SetAssignedPart(source ? source->GetAssignedPart() : CONTEXT_ask_work_part());
    c->m_case = which;
    return c;
}

void Containment::initialize_from(PARAM* source)
{
    if (!source)
        ERROR_raise(kContainmentFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "Cam::Containment::initialize_from received no PARAM object.");
    if (HOST_journal_on())
        HOST_journal_record({"Cam::Containment::initialize_from", corvane::NameOf(this), 0, -1, corvane::NameOf(source)});
    for (int index : kRegionItems) {
        const int status = source->ask_status(index);
        if (status == PARAM_STATUS_NOT_APPLICABLE || status == PARAM_STATUS_NO_VALUE)
            continue;
        // The item's declared type picks the accessor, and whatever is not an int is read as a
        // real, so kRegionItems may list only int and real items.
        param_index_att_s att;
        PARAM_ask_att_by_index(index, &att);
        if (att.type == PARAM_TYPE_INT)
            set_int(index, source->ask_int(index));
        else
            set_real(index, source->ask_real(index));
    }
}

} // namespace Cam

int PARAM::ask_type_code() const
{
    trace_read("ask_type_code");
    // Looked up with find, so that asking does not add an entry.
    auto it = typeCodes().find(GetObjectTag());
    return it == typeCodes().end() ? 0 : it->second;
}

void HOST_set_type_code(const PARAM* object, int code)
{
    if (!object)
        ERROR_raise(kContainmentFile, __LINE__, PARAM_ERROR_BAD_ARGUMENT, "HOST_set_type_code received no PARAM object.");
    typeCodes()[object->GetObjectTag()] = code;
}

Cam::Containment* PARAM::ask_containment(int n) const
{
    if (n < 0 || n >= ask_array_length(kContainmentsItem))
        return nullptr;
    // The tags are read from the start of the list, so entry n needs room for n + 1: for n = 2
    // three tags are read and the last is used.
    std::vector<tag_t> tags(static_cast<std::size_t>(n) + 1);
    ask_tag_array(kContainmentsItem, n + 1, tags.data());
    auto* object = TAG_ask_pointer_of_tag(tags[static_cast<std::size_t>(n)]);
    return object && OM::IsSubClass(object->GetClassId(), Cam::Containment::ClassId)
               ? static_cast<Cam::Containment*>(object)
               : nullptr;
}

void PARAM::set_containments(int count, Cam::Containment* const* containments)
{
    if (count < 0 || (count > 0 && !containments))
        ERROR_raise(kContainmentFile, __LINE__, PARAM_ERROR_BAD_COUNT, "set_containments received %d containments.", count);
    std::vector<tag_t> tags;
    // A null containment keeps its place as NULL_TAG, so the indices after it do not shift: {A,
    // null, B} leaves B at 2.
    for (int k = 0; k < count; ++k)
        tags.push_back(containments[k] ? containments[k]->GetObjectTag() : NULL_TAG);
    set_tag_array(kContainmentsItem, count, tags.data());
}
