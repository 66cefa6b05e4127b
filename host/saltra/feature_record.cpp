#include "feature_record.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"

namespace OM = VORN::OM;

int BREF::ClassId = 0;
OM::AttributeId BREF::m_bodyAttId;
int FEATURE_RECORD::ClassId = 0;
OM::AttributeId FEATURE_RECORD::m_brefsAttId;

namespace {
OM::ClassAttributeStruct g_brefRows[] = {
    OM::HostRow(&BREF::ClassId, &BREF::m_bodyAttId, "m_body", HOST_OFFSET(BREF, m_body), OM::TypeTag,
                OM::FlagPlain),
};
const char* const g_brefClasses[] = {"VORN::BREF", nullptr};
OM::ClassAttributeStruct g_featureRows[] = {
    OM::HostRow(&FEATURE_RECORD::ClassId, &FEATURE_RECORD::m_brefsAttId, "m_brefs",
                HOST_OFFSET(FEATURE_RECORD, m_brefs), OM::VarArrayType(OM::TypeReference), OM::FlagTextOrArray | OM::FlagOwned,
                g_brefClasses),
};
OM::ClassRegistrant* const g_brefClass = new OM::ClassRegistrant(
    "VORN::BREF", 0, nullptr, &BREF::ClassId, 0, 4096, 1, g_brefRows, "VORN::OM::TaggedObject", "VORN::SALTRA", 0,
    nullptr, 0, OM::HostCreate<BREF>, OM::HostSizeOf<BREF>, nullptr, nullptr);
OM::ClassRegistrant* const g_featureClass = new OM::ClassRegistrant(
    "VORN::FEATURE_RECORD", 0, nullptr, &FEATURE_RECORD::ClassId, 0, 4096, 1, g_featureRows,
    "VORN::OM::TaggedObject", "VORN::SALTRA", 0, nullptr, 0, OM::HostCreate<FEATURE_RECORD>,
    OM::HostSizeOf<FEATURE_RECORD>, nullptr, nullptr);
} // namespace

int FREC_ask_brefs(FEATURE_RECORD* feature, BREF*** brefs)
{
    std::vector<BREF*> live;
    for (int i = 0; feature && i < feature->m_brefs.size(); ++i)
        if (BREF* b = feature->m_brefs[i])
            live.push_back(b);
    if (brefs) {
        *brefs = nullptr;
        if (!live.empty()) {
            *brefs = static_cast<BREF**>(SM_alloc(sizeof(BREF*) * live.size()));
            for (std::size_t i = 0; i < live.size(); ++i)
                (*brefs)[i] = live[i];
        }
    }
    return static_cast<int>(live.size());
}

tag_t BREF_ask_body(const BREF* bref) { return bref ? bref->m_body : NULL_TAG; }

BREF* BREF_of_tag(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), BREF::ClassId) ? static_cast<BREF*>(o) : nullptr;
}

tag_t HOST_create_bref(tag_t body)
{
    auto* b = static_cast<BREF*>(OM::ObjectFactory::CreateObject(BREF::ClassId, 1, nullptr));
    OM_set_tag(b, BREF::m_bodyAttId, body);
    return b->GetObjectTag();
}

FEATURE_RECORD* HOST_create_feature(const std::vector<tag_t>& bodies)
{
    auto* f = static_cast<FEATURE_RECORD*>(OM::ObjectFactory::CreateObject(FEATURE_RECORD::ClassId, 1, nullptr));
    for (tag_t body : bodies) {
        int n = f->m_brefs.size();
        OM_set_array_length(f, FEATURE_RECORD::m_brefsAttId, n + 1);
        OM::PointerVla::SetOneWayPointerValue(f, FEATURE_RECORD::m_brefsAttId, n,
                                              TAG_ask_pointer_of_tag(HOST_create_bref(body)));
    }
    return f;
}
