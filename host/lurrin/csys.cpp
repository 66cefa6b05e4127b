#include "csys.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/frame.hpp"

#include <algorithm>
#include <cmath>

namespace OM = VORN::OM;

int CSYS::ClassId = 0;
OM::AttributeId CSYS::m_originAttId, CSYS::m_matrixAttId, CSYS::m_xformAttId;

namespace {
const char* const g_xformClasses[] = {"VORN::XFORM", nullptr};
OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&CSYS::ClassId, &CSYS::m_originAttId, "m_origin", HOST_OFFSET(CSYS, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&CSYS::ClassId, &CSYS::m_matrixAttId, "m_matrix", HOST_OFFSET(CSYS, m_matrix),
                OM::FixedArrayType(9, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&CSYS::ClassId, &CSYS::m_xformAttId, "m_xform", HOST_OFFSET(CSYS, m_xform), OM::TypeReference,
                OM::FlagOwnedReference, g_xformClasses),
};
OM::ClassRegistrant* const g_class =
    new OM::ClassRegistrant("VORN::CSYS", 0, nullptr, &CSYS::ClassId, 0, 4096, 3, g_rows, "VORN::OM::TaggedObject",
                            "VORN::CSYS", 0, nullptr, 0, OM::HostCreate<CSYS>, OM::HostSizeOf<CSYS>, nullptr, nullptr);
const bool g_type = (RM_define_entity_type("VORN::CSYS", 45), true);

} // namespace

void CSYS_ask_csys_info(const tag_t* csys, double matrix[9], double origin[3])
{
    tag_t tag = csys ? *csys : NULL_TAG;
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), CSYS::ClassId))
        ERROR_raise("csys", __LINE__, OM::ErrorWrongClass, "Tag %u is not a coordinate system.", tag);
    const auto* c = static_cast<CSYS*>(o);
    if (c->m_xform) {
        XFORM_ask_origin_and_matrix(c->m_xform.tag(), origin, matrix);
        return;
    }
    std::copy(c->m_matrix, c->m_matrix + 9, matrix);
    std::copy(c->m_origin, c->m_origin + 3, origin);
}

CSYSTEM* CSYSTEM_xform_create(tag_t part, int, tag_t xform)
{
    OM::Object* x = TAG_ask_pointer_of_tag(xform);
    if (!x || !OM::IsSubClass(x->GetClassId(), XFORM::ClassId))
        ERROR_raise("csys", __LINE__, OM::ErrorWrongClass, "Tag %u is not an XForm.", xform);
    auto* c = static_cast<CSYS*>(OM::ObjectFactory::CreateObject(CSYS::ClassId, 1, nullptr));
    OM::SetReferencedObject(c, CSYS::m_xformAttId, x);
    if (part != NULL_TAG)
        HOST_set_part_of_object(c->GetObjectTag(), part);
    return c;
}

tag_t CSYSTEM_xform_parms(const CSYSTEM* csys) { return csys && csys->m_xform ? csys->m_xform.tag() : NULL_TAG; }

tag_t HOST_create_csys(std::array<double, 3> origin, std::array<double, 3> xAxis, std::array<double, 3> yAxis)
{
    auto* c = static_cast<CSYS*>(OM::ObjectFactory::CreateObject(CSYS::ClassId, 1, nullptr));
    std::copy(origin.begin(), origin.end(), c->m_origin);
    lurrin::FrameMatrix(xAxis, yAxis, c->m_matrix);
    return c->GetObjectTag();
}
