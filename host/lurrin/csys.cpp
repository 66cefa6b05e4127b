/*
 * Answers origin and orientation queries for coordinate systems and planes. A coordinate system
 * holds its own origin and matrix or refers to an xform, which CSYS_ask_csys_info reads in
 * preference; a plane gets a frame derived from its normal. ES_ask_csys_of_object reports an
 * unsuitable tag by its return code, while CSYS_ask_csys_info and the functions built on csysOf
 * raise an error. The class, its entity type and its smart-object entry are registered by static
 * initializers.
 */
#include "csys.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/frame.hpp"
#include "lurrin/plane.hpp"
#include "ostrane/smart_object.hpp"
#include "wendal/mtx3.hpp"
#include "dostrel/journal.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>

namespace OM = VORN::OM;

int CSYS::ClassId = 0;
OM::AttributeId CSYS::m_originAttId, CSYS::m_matrixAttId, CSYS::m_xformAttId;

namespace {
const char* const g_xformClasses[] = {"VORN::XFORM", nullptr};
OM::ClassAttributeStruct g_lurrinCsysRows[] = {
    OM::HostRow(&CSYS::ClassId, &CSYS::m_originAttId, "m_origin", HOST_OFFSET(CSYS, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&CSYS::ClassId, &CSYS::m_matrixAttId, "m_matrix", HOST_OFFSET(CSYS, m_matrix),
                OM::FixedArrayType(9, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&CSYS::ClassId, &CSYS::m_xformAttId, "m_xform", HOST_OFFSET(CSYS, m_xform), OM::TypeReference,
                OM::FlagOwnedReference, g_xformClasses),
};
// The 3 is the number of rows above and has to follow when one is added or removed.
OM::ClassRegistrant* const g_lurrinCsysClass =
    new OM::ClassRegistrant("VORN::CSYS", 0, nullptr, &CSYS::ClassId, 0, 4096, 3, g_lurrinCsysRows, "VORN::OM::TaggedObject",
                            "VORN::CSYS", 0, nullptr, 0, OM::HostCreate<CSYS>, OM::HostSizeOf<CSYS>, nullptr, nullptr);
const bool g_lurrinCsysType = (RM_define_entity_type("VORN::CSYS", 45), true);

std::unordered_map<tag_t, int>& failures()
{
    static auto* f = new std::unordered_map<tag_t, int>; // outlives the objects destroyed at exit
    return *f;
}
HOST_RESET_HOOK([] { failures().clear(); });

// X along the absolute axis least parallel to the normal, made square to it; Y completes the frame.
void planeFrame(const double normal[3], double matrix[9])
{
    const double n = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
    // A zero normal counts as (0, 0, 1), which avoids a division by zero.
    const std::array<double, 3> z =
        n > 0 ? std::array<double, 3>{normal[0] / n, normal[1] / n, normal[2] / n} : std::array<double, 3>{0, 0, 1};
    // On a tie the lower index wins, so the normal (0, 0, 5) gives X along the absolute X axis.
    // The smallest component of a unit vector is at most about 0.577 in size, so x cannot vanish
    // when its part along z is taken off.
    const int k = std::fabs(z[0]) <= std::fabs(z[1]) ? (std::fabs(z[0]) <= std::fabs(z[2]) ? 0 : 2)
                                                     : (std::fabs(z[1]) <= std::fabs(z[2]) ? 1 : 2);
    std::array<double, 3> x{0, 0, 0};
    x[k] = 1;
    // The normal (1, 2, 2) gives z = (1/3, 2/3, 2/3), k = 0, d = 1/3 and x = (8/9, -2/9, -2/9),
    // whose dot product with z is 0.
    const double d = x[0] * z[0] + x[1] * z[1] + x[2] * z[2];
    for (int i = 0; i < 3; ++i)
        x[i] -= d * z[i];
    const std::array<double, 3> y{z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
    lurrin::FrameMatrix(x, y, matrix);
}

} // namespace

int ES_ask_csys_of_object(tag_t object, CSYS_s* csys)
{
    // Asked before the tag is looked up, so a test can make a tag fail even if it names no object;
    // csys stays untouched.
    if (auto it = failures().find(object); it != failures().end())
        return it->second;
    OM::Object* o = TAG_ask_pointer_of_tag(object);
    if (o && OM::IsSubClass(o->GetClassId(), CSYS::ClassId)) {
        CSYS_ask_csys_info(&object, csys->matrix, csys->origin);
        return 0;
    }
    if (o && OM::IsSubClass(o->GetClassId(), PLANE::ClassId)) {
        const auto* plane = static_cast<PLANE*>(o);
        std::copy(plane->m_origin, plane->m_origin + 3, csys->origin);
        planeFrame(plane->m_normal, csys->matrix);
        return 0;
    }
    return OM::ErrorWrongClass;
}

void HOST_fail_csys_of_object(tag_t object, int code)
{
    if (code)
        failures()[object] = code;
    else
        failures().erase(object);
}

void ES_ask_matrix_values_of_entity(tag_t entity, double matrix[9])
{
    OM::Object* o = TAG_ask_pointer_of_tag(entity);
    if (o && OM::IsSubClass(o->GetClassId(), PLANE::ClassId)) {
        const auto* plane = static_cast<const PLANE*>(o);
        double z[3] = {plane->m_normal[0], plane->m_normal[1], plane->m_normal[2]};
        // X along the absolute axis least aligned with Z, made square to it; Y = Z x X.
        double x[3] = {0, 0, 0};
        const int least = std::fabs(z[0]) <= std::fabs(z[1]) && std::fabs(z[0]) <= std::fabs(z[2]) ? 0
                          : std::fabs(z[1]) <= std::fabs(z[2])                                  ? 1
                                                                                                 : 2;
        x[least] = 1;
        const double along = x[0] * z[0] + x[1] * z[1] + x[2] * z[2];
        double length = 0;
        for (int k = 0; k < 3; ++k) {
            x[k] -= along * z[k];
            length += x[k] * x[k];
        }
        length = std::sqrt(length);
        for (double& v : x)
            v /= length;
        const double y[3] = {z[1] * x[2] - z[2] * x[1], z[2] * x[0] - z[0] * x[2], z[0] * x[1] - z[1] * x[0]};
        // X, Y and Z fill the rows in turn: the normal (0.6, 0, 0.8) gives 0, 1, 0, then -0.8, 0,
        // 0.6, then 0.6, 0, 0.8.
        for (int k = 0; k < 3; ++k) {
            matrix[k] = x[k];
            matrix[3 + k] = y[k];
            matrix[6 + k] = z[k];
        }
        return;
    }
    // Anything but a plane must be a coordinate system, else the call raises; the origin it has to
    // fill is dropped.
    double origin[3];
    CSYS_ask_csys_info(&entity, matrix, origin);
}

void CSYS_ask_csys_info(const tag_t* csys, double matrix[9], double origin[3])
{
    tag_t tag = csys ? *csys : NULL_TAG;
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), CSYS::ClassId))
        ERROR_raise("csys", __LINE__, OM::ErrorWrongClass, "Tag %u is not a coordinate system.", tag);
    const auto* c = static_cast<CSYS*>(o);
    if (c->m_xform) {
        // The origin comes first here, the reverse of this function's own order; both are arrays
        // of double, so a swap would still compile.
        XFORM_ask_origin_and_matrix(c->m_xform.tag(), origin, matrix);
        return;
    }
    std::copy(c->m_matrix, c->m_matrix + 9, matrix);
    std::copy(c->m_origin, c->m_origin + 3, origin);
}

CSYSTEM* CSYSTEM_xform_create(tag_t part, int, tag_t xform)
{
    // Checked before anything is created, so a wrong xform leaves no unfinished coordinate system
    // behind.
    OM::Object* x = TAG_ask_pointer_of_tag(xform);
    if (!x || !OM::IsSubClass(x->GetClassId(), XFORM::ClassId))
        ERROR_raise("csys", __LINE__, OM::ErrorWrongClass, "Tag %u is not an XForm.", xform);
    auto* c = static_cast<CSYS*>(OM::ObjectFactory::CreateObject(CSYS::ClassId, 1, nullptr));
    OM::SetReferencedObject(c, CSYS::m_xformAttId, x);
    if (part != NULL_TAG)
        HOST_set_part_of_object(c->GetObjectTag(), lurrin::OwnerPart(part));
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

namespace {
const bool g_smart = (SO_define_subclass("VORN::CSYS"), true);

// The call argument names the public function in the error text. Callers use the result without
// testing it, relying on ERROR_raise not to return.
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

// A coordinate system stands for its own matrix: the tag handed out is the object's own, which
// ES_ask_mtx3_of_matrix accepts.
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
    // Comes before the write, while the object still holds its old origin.
    OM::OM__log(c);
    std::copy(origin, origin + 3, c->m_origin);
    if (HOST_journal_on()) {
        // The longest text is 69 characters: 10 for the tag, 17 for each number such as
        // -1.234567891e-300, and 8 for the punctuation.
        char text[112];
        std::snprintf(text, sizeof text, "%u, (%.10g, %.10g, %.10g)", c->GetObjectTag(), origin[0], origin[1],
                      origin[2]);
        HOST_journal_record({"es4520", "", 0, -1, text});
    }
}
