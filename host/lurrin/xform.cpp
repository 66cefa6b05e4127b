#include "xform.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/frame.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace OM = VORN::OM;

int XFORM::ClassId = 0;
OM::AttributeId XFORM::m_originAttId, XFORM::m_matrixAttId;

namespace {
OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&XFORM::ClassId, &XFORM::m_originAttId, "m_origin", HOST_OFFSET(XFORM, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&XFORM::ClassId, &XFORM::m_matrixAttId, "m_matrix", HOST_OFFSET(XFORM, m_matrix),
                OM::FixedArrayType(9, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_class =
    new OM::ClassRegistrant("VORN::XFORM", 0, nullptr, &XFORM::ClassId, 0, 4096, 2, g_rows,
                            "VORN::OM::TaggedObject", "VORN::XFORM", 0, nullptr, 0, OM::HostCreate<XFORM>,
                            OM::HostSizeOf<XFORM>, nullptr, nullptr);
const bool g_type = (RM_define_entity_type("VORN::XFORM", 219), true);

} // namespace

void XFORM_ask_origin_and_matrix(tag_t tag, double origin[3], double matrix[9])
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), XFORM::ClassId))
        ERROR_raise("xform", __LINE__, OM::ErrorWrongClass, "Tag %u is not an XForm.", tag);
    const auto* x = static_cast<XFORM*>(o);
    std::copy(x->m_origin, x->m_origin + 3, origin);
    std::copy(x->m_matrix, x->m_matrix + 9, matrix);
}

tag_t HOST_create_xform(std::array<double, 3> origin, std::array<double, 3> xAxis, std::array<double, 3> yAxis)
{
    auto* t = static_cast<XFORM*>(OM::ObjectFactory::CreateObject(XFORM::ClassId, 1, nullptr));
    std::copy(origin.begin(), origin.end(), t->m_origin);
    lurrin::FrameMatrix(xAxis, yAxis, t->m_matrix);
    return t->GetObjectTag();
}

namespace {
std::unordered_set<tag_t> g_pilo;
const bool g_piloResetHook = (HOST_on_reset([] { g_pilo.clear(); }), true);
} // namespace

bool XFORM_is_pilo_xform(tag_t xform) { return g_pilo.count(xform) != 0; }

void HOST_set_pilo_xform(tag_t xform, bool pilo)
{
    if (pilo)
        g_pilo.insert(xform);
    else
        g_pilo.erase(xform);
}
