/*
 * Presents a collector's rules as its sections, deletes collectors by tag and creates face
 * references. A section is the rule handle itself, so both section calls pass on to the
 * collector's rule code. A face reference has no attributes of its own: the face it stands for is
 * set through HOST_set_displayed_entity under the reference's tag.
 */
#include "collector.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "ostrane/extract.hpp"

namespace OM = VORN::OM;

int FACE_REFERENCE::ClassId = 0;
int& FACE_REFERENCEClassId = FACE_REFERENCE::ClassId;

namespace {
OM::ClassRegistrant* const g_class = new OM::ClassRegistrant(
    "VORN::FACE_REFERENCE", 0, nullptr, &FACE_REFERENCE::ClassId, 0, 4096, 0, nullptr, "VORN::OM::TaggedObject",
    "VORN::SC", 0, nullptr, 0, OM::HostCreate<FACE_REFERENCE>, OM::HostSizeOf<FACE_REFERENCE>, nullptr, nullptr);

std::vector<tag_t>& deletions()
{
    static auto* d = new std::vector<tag_t>;
    return *d;
}
HOST_RESET_HOOK([] { deletions().clear(); });

class Collector : public IScCollector {
public:
    void DeleteCollector(tag_t collector) override
    {
        // Recorded before the tag is checked, so tags that name no collector appear in
        // HOST_collector_deletions too.
        deletions().push_back(collector);
        OM::Object* o = TAG_ask_pointer_of_tag(collector);
        if (o && OM::IsSubClass(o->GetClassId(), SC_collector::ClassId))
            UPDATE_delete_objects_immediately(&o, 1);
    }
};
const bool g_registered = (ZELTA::ClassInitializer::RegisterInterface("ScCollector", false, new Collector), true);
} // namespace

void SC_ask_sections(const SC_collector* collector, std::vector<SC_rule_t>& sections)
{
    sections.clear();
    if (collector)
        collector->ask_rules(sections);
}

void SC_section_ask_references(SC_rule_t section, std::vector<tag_t>& references)
{
    SC_ask_rule_entities(section, references);
}

const std::vector<tag_t>& HOST_collector_deletions() { return deletions(); }

tag_t HOST_create_face_reference(tag_t face)
{
    OM::Object* o = OM::ObjectFactory::CreateObject(FACE_REFERENCE::ClassId, 1, nullptr);
    // With a NULL_TAG face no link is kept, and the reference then resolves to itself.
    HOST_set_displayed_entity(o->GetObjectTag(), face);
    return o->GetObjectTag();
}
