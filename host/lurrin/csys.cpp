#include "csys.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/frame.hpp"
#include "ostrane/smart_object.hpp"
#include "wendal/mtx3.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace OM = VORN::OM;

int CSYS::ClassId = 0;
OM::AttributeId CSYS::m_originAttId, CSYS::m_matrixAttId;

namespace {
OM::ClassAttributeStruct g_rows[] = {
    OM::HostRow(&CSYS::ClassId, &CSYS::m_originAttId, "m_origin", HOST_OFFSET(CSYS, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&CSYS::ClassId, &CSYS::m_matrixAttId, "m_matrix", HOST_OFFSET(CSYS, m_matrix),
                OM::FixedArrayType(9, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_class =
    new OM::ClassRegistrant("VORN::CSYS", 0, nullptr, &CSYS::ClassId, 0, 4096, 2, g_rows, "VORN::OM::TaggedObject",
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
    std::copy(c->m_matrix, c->m_matrix + 9, matrix);
    std::copy(c->m_origin, c->m_origin + 3, origin);
}

tag_t HOST_create_csys(std::array<double, 3> origin, std::array<double, 3> xAxis, std::array<double, 3> yAxis)
{
    auto* c = static_cast<CSYS*>(OM::ObjectFactory::CreateObject(CSYS::ClassId, 1, nullptr));
    std::copy(origin.begin(), origin.end(), c->m_origin);
    lurrin::FrameMatrix(xAxis, yAxis, c->m_matrix);
    return c->GetObjectTag();
}

namespace {
const bool g_smart = (SO_define_subclass("VORN::CSYS"), true);

CSYS* csysOf(tag_t tag, const char* call)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), CSYS::ClassId))
        ERROR_raise("csys", __LINE__, OM::ErrorWrongClass, "%s: tag %u is not a coordinate system.", call, tag);
    return static_cast<CSYS*>(o);
}
} // namespace

void ES_ask_csys_origin(tag_t csys, double origin[3])
{
    const CSYS* c = csysOf(csys, "ES_ask_csys_origin");
    std::copy(c->m_origin, c->m_origin + 3, origin);
}

void ES_ask_matrix_tag_of_entity(tag_t entity, tag_t* matrix)
{
    *matrix = csysOf(entity, "ES_ask_matrix_tag_of_entity")->GetObjectTag();
}

void ES_ask_mtx3_of_matrix(tag_t matrix, MTX3_s* orientation)
{
    const double* m = csysOf(matrix, "ES_ask_mtx3_of_matrix")->m_matrix;
    *orientation = {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
}

void es4520(const tag_t* csys, const double origin[3])
{
    CSYS* c = csysOf(csys ? *csys : NULL_TAG, "es4520");
    OM::OM__log(c);
    std::copy(origin, origin + 3, c->m_origin);
    if (HOST_journal_on()) {
        char text[112];
        std::snprintf(text, sizeof text, "%u, (%.10g, %.10g, %.10g)", c->GetObjectTag(), origin[0], origin[1],
                      origin[2]);
        HOST_journal_record({"es4520", "", 0, -1, text});
    }
}
