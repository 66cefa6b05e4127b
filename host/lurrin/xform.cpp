/*
 * Stores coordinate frames as an origin and a nine-number matrix, reached by tag through a checked
 * lookup. Creation and turning both pass their axes through lurrin::FrameMatrix, so callers may
 * give axes that are not yet orthonormal. The asking functions copy the origin or single rows into
 * the caller's arrays. The pilo mark is kept apart from the objects, in a set of tags that the
 * host reset clears.
 */
#include "xform.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/frame.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace OM = VORN::OM;

int XFORM::ClassId = 0;
OM::AttributeId XFORM::m_originAttId, XFORM::m_matrixAttId;

namespace {
// The lengths 3 and 9 have to match the members in XFORM, and the number of rows the 2 given to
// the registrant below.
OM::ClassAttributeStruct g_xformRows[] = {
    OM::HostRow(&XFORM::ClassId, &XFORM::m_originAttId, "m_origin", HOST_OFFSET(XFORM, m_origin),
                OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    OM::HostRow(&XFORM::ClassId, &XFORM::m_matrixAttId, "m_matrix", HOST_OFFSET(XFORM, m_matrix),
                OM::FixedArrayType(9, OM::TypeDouble), OM::FlagPlain),
};
OM::ClassRegistrant* const g_xformClass =
    new OM::ClassRegistrant("VORN::XFORM", 0, nullptr, &XFORM::ClassId, 0, 4096, 2, g_xformRows,
                            "VORN::OM::TaggedObject", "VORN::XFORM", 0, nullptr, 0, OM::HostCreate<XFORM>,
                            OM::HostSizeOf<XFORM>, nullptr, nullptr);
const bool g_xformType = (RM_define_entity_type("VORN::XFORM", 219), true);

} // namespace

namespace {
// Accepts subclasses of XFORM. The unchecked cast relies on ERROR_raise not returning for a null
// object or another class.
XFORM* xform(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    if (!o || !OM::IsSubClass(o->GetClassId(), XFORM::ClassId))
        ERROR_raise("xform", __LINE__, OM::ErrorWrongClass, "Tag %u is not an XForm.", tag);
    return static_cast<XFORM*>(o);
}

// Reads exactly three numbers; the pointer carries no length, so the caller has to supply that
// many.
std::array<double, 3> vec(const double v[3]) { return {v[0], v[1], v[2]}; }
} // namespace

void XFORM_ask_origin_and_matrix(tag_t tag, double origin[3], double matrix[9])
{
    const XFORM* x = xform(tag);
    std::copy(x->m_origin, x->m_origin + 3, origin);
    std::copy(x->m_matrix, x->m_matrix + 9, matrix);
}

tag_t XFORM_create_doubles(tag_t part, int, const double origin[3], const double x[3], const double y[3], double)
{
    tag_t made = HOST_create_xform(vec(origin), vec(x), vec(y));
    if (part != NULL_TAG)
        HOST_set_part_of_object(made, part);
    return made;
}

void XFORM_ask_point(tag_t tag, double origin[3])
{
    const XFORM* x = xform(tag);
    std::copy(x->m_origin, x->m_origin + 3, origin);
}

void XFORM_ask_x_direction(tag_t tag, double direction[3])
{
    const XFORM* x = xform(tag);
    std::copy(x->m_matrix, x->m_matrix + 3, direction);
}

void XFORM_ask_y_direction(tag_t tag, double direction[3])
{
    // The rows lie one after another: X in elements 0 to 2, Y in 3 to 5, Z in 6 to 8. With X = (0,
    // 1, 0) and Y = (-1, 0, 0), this copies -1, 0, 0.
    const XFORM* x = xform(tag);
    std::copy(x->m_matrix + 3, x->m_matrix + 6, direction);
}

void XFORM_set_point(tag_t tag, const double origin[3])
{
    XFORM* x = xform(tag);
    // Logged before the write, so that undo can bring the old origin back; the matrix stays as it
    // is.
    OM::OM__log(x);
    std::copy(origin, origin + 3, x->m_origin);
}

void XFORM_set_xy_directions(tag_t tag, const double xAxis[3], const double yAxis[3])
{
    XFORM* x = xform(tag);
    OM::OM__log(x);
    // Rewrites the whole matrix, the Z row included, while the origin stays. Both axes are needed
    // even to turn just one.
    lurrin::FrameMatrix(vec(xAxis), vec(yAxis), x->m_matrix);
}

tag_t HOST_create_xform(std::array<double, 3> origin, std::array<double, 3> xAxis, std::array<double, 3> yAxis)
{
    auto* t = static_cast<XFORM*>(OM::ObjectFactory::CreateObject(XFORM::ClassId, 1, nullptr));
    std::copy(origin.begin(), origin.end(), t->m_origin);
    lurrin::FrameMatrix(xAxis, yAxis, t->m_matrix);
    return t->GetObjectTag();
}

namespace {
// Marks are held by tag and not undo-logged, and setting one does not check that the tag names an
// XForm. Marking twice equals marking once, and taking back an absent mark does nothing.
std::unordered_set<tag_t> g_pilo;
HOST_RESET_HOOK([] { g_pilo.clear(); });
} // namespace

bool XFORM_is_pilo_xform(tag_t xform) { return g_pilo.count(xform) != 0; }

void HOST_set_pilo_xform(tag_t xform, bool pilo)
{
    if (pilo)
        g_pilo.insert(xform);
    else
        g_pilo.erase(xform);
}
