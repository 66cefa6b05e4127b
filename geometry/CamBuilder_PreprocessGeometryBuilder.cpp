/*
 * Lists the facet bodies of the work part beside the solids they came from, and adds, refacets or
 * deletes them on request. Two parallel arrays hold the pairs, so an index found in the solid
 * array also picks the facet body, and every insertion or removal has to touch both. Tolerance and
 * direction start from defaults shared by the whole process. Create, Delete and
 * RecalculateFacetBody change the model at once; CommitImpl only stores the current tolerance and
 * direction as the next defaults.
 */
#include "geometry/CamBuilder_PreprocessGeometryBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "ambrel/customer_defaults.hpp"
#include "corvane/facets.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/str.hpp"
#include "kelmora/assembly.hpp"
#include "kelmora/display.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "kelmora/update.hpp"
#include "lurrin/direction.hpp"
#include "varsk/assembly.hpp"
#include "varsk/occurrence.hpp"
#include "wendal/vec3.hpp"
#include "wendal/wcs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <unordered_set>
#include <vector>

namespace VORN::CamBuilder {

namespace {
constexpr int kFacetBodyType = 139;
constexpr int kCamFacetSubtype = 3;
// Occurrence levels followed at most, against a loop in the assembly.
constexpr int kMaxAssemblyDepth = 10000;

// What the last committed builder of the process chose, offered by the next one.
struct Defaults {
    // Stays true until a builder fills in the customer default tolerance or a commit stores its
    // own values.
    bool unset = true;
    double direction[3] = {0, 0, 1};
    double tolerance = 0;
};
Defaults g_defaults;

struct Listing {
    // When false, only facet bodies that still have a solid are listed.
    bool all;
    std::vector<tag_t> bodies;
    std::unordered_set<tag_t> seen;
};

int ListFacetBody(tag_t body, void* data)
{
    auto* listing = static_cast<Listing*>(data);
    if (OCC_is_occurrence(body))
        return 0;
    if (!listing->all && FACET_ask_solid_body(body) == NULL_TAG)
        return 0;
    // The set drops a body reported twice, while the vector keeps the order in which bodies were
    // found.
    if (listing->seen.insert(body).second)
        listing->bodies.push_back(body);
    return 0;
}

tag_t NewDirection(const double vector[3])
{
    double origin[3];
    WCS_ask_origin(origin);
    // Every call creates a new direction object in the work part, placed at the WCS origin.
    return DIRR_create_doubles(CONTEXT_ask_work_part(), 2, origin, vector);
}

// The parameters for that tolerance and the direction's vector (none for a null direction).
FACET_parms_s Parameters(double tolerance, tag_t direction)
{
    double vector[3] = {0, 0, 0};
    if (direction)
        DIRR_ask_direction(direction, vector);
    FACET_parms_s parms;
    CAMFACETS_ask_default_parms(&parms, tolerance, direction ? vector : nullptr);
    return parms;
}
} // namespace

// The next InitData then reads the customer default tolerance again and starts from +Z.
void PreprocessGeometryBuilder::ResetDefaults() { g_defaults = Defaults{}; }

void PreprocessGeometryBuilder::InitCreate(PART_part* part)
{
    init_object(part);
    InitData();
}

void PreprocessGeometryBuilder::InitData()
{
    tag_t* list = nullptr;
    // Facet bodies without a solid are wanted here too; their entry in the solid array is
    // NULL_TAG.
    int n = GetFacetBodyInPart(CONTEXT_ask_work_part(), &list, true);
    // Each name once, not once per comparison.
    std::vector<std::string> names(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        char name[REPR_NAME_BUFSIZE];
        REPR_ask_displayed_name(list[i], name);
        names[static_cast<std::size_t>(i)] = name;
    }
    // Positions are sorted, not the tags, so that names and list keep matching indices. Names B,
    // A, C give the order 1, 0, 2, and bodies with equal names stay in the order found.
    std::vector<int> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return STR_compare_i(names[static_cast<std::size_t>(a)].c_str(), names[static_cast<std::size_t>(b)].c_str()) <
               0;
    });
    SetFacetBodyNum(n);
    SetSolidBodyNum(n);
    for (int i = 0; i < n; ++i) {
        tag_t body = list[order[static_cast<std::size_t>(i)]];
        SetFacetBody(i, body);
        SetSolidBody(i, FACET_ask_solid_body(body));
    }
    SM_free(list);

    // Runs for the first builder of the process, or the first after ResetDefaults; later ones take
    // what is stored.
    if (g_defaults.unset) {
        g_defaults.direction[0] = 0;
        g_defaults.direction[1] = 0;
        g_defaults.direction[2] = 1;
        g_defaults.tolerance = CCD_ask_fa_prep_tri_tol();
        g_defaults.unset = false;
    }
    SetTriangleTolerance(g_defaults.tolerance);
    const tag_t direction = NewDirection(g_defaults.direction);
    merrow::glue::KeepMade(this, &PreprocessGeometryBuilder::m_madeDirection, direction);
    SetVectorTag(direction);
}

void PreprocessGeometryBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [] {});
}

int PreprocessGeometryBuilder::GetFacetBodyInPart(tag_t part, tag_t** bodies, bool all)
{
    Listing listing{all, {}, {}};
    RM_for_all_objects_of_type(part, ListFacetBody, &listing, kFacetBodyType, 0);
    *bodies = nullptr;
    // An empty result is a null array and 0; otherwise the array comes from SM_alloc and the
    // caller frees it with SM_free.
    if (listing.bodies.empty())
        return 0;
    *bodies = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * listing.bodies.size()));
    std::copy(listing.bodies.begin(), listing.bodies.end(), *bodies);
    return static_cast<int>(listing.bodies.size());
}

tag_t PreprocessGeometryBuilder::GetFacetBody(int index) const
{
    if (index < 0 || index >= m_facetBody.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_facetBody, index);
    return m_facetBody[index];
}

tag_t PreprocessGeometryBuilder::GetSolidBody(int index) const
{
    if (index < 0 || index >= m_solidBody.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_solidBody, index);
    return m_solidBody[index];
}

void PreprocessGeometryBuilder::SetFacetBody(int index, tag_t body)
{
    merrow::glue::SetTwoWayTagElement(this, m_facetBodyAttId, index, body);
}

void PreprocessGeometryBuilder::SetSolidBody(int index, tag_t solid)
{
    merrow::glue::SetTwoWayTagElement(this, m_solidBodyAttId, index, solid);
}

int PreprocessGeometryBuilder::GetSolidIndex(tag_t solid)
{
    for (int i = 0, n = m_solidBody.size(); i < n; ++i)
        if (m_solidBody[i] == solid)
            return i;
    // A caller that passes -1 on to GetFacetBody gets an index error, which is how an unknown
    // solid is reported there.
    return -1;
}

bool PreprocessGeometryBuilder::Create(tag_t solid, double tolerance, tag_t direction)
{
    // A solid appears at most once through this method; a second request changes nothing, and
    // RecalculateFacetBody is the way to new parameters.
    if (GetSolidIndex(solid) >= 0)
        return false;
    // The body first: a pair goes in only once there is a body, so the arrays stay paired whatever facetting does.
    tag_t body = GetTopology(solid, tolerance, direction);
    if (body == NULL_TAG)
        return false;
    CopyDisplayProperties(solid, body);
    // The current count is the index just past the end, so both arrays grow by one and the new
    // pair shares an index.
    SetSolidBody(GetSolidBodyNum(), solid);
    SetFacetBody(GetFacetBodyNum(), body);
    return true;
}

tag_t PreprocessGeometryBuilder::GetTopology(tag_t solid, double tolerance, tag_t direction)
{
    tag_t s = PrepMapToWorkSubassy(solid);
    // A solid outside the work subassembly has no counterpart to facet.
    if (s == NULL_TAG)
        return NULL_TAG;
    FACET_parms_s parms = Parameters(tolerance, direction);
    char name[34] = "";
    // The number is the count plus 16, so a count of 1 gives "Facet 17". The longest int still
    // fits the buffer.
    if (int k = FACET_ask_loaded_dep_topols(s, nullptr); k > 0)
        std::snprintf(name, sizeof name, "Facet %i", k + 16);
    if (MACH__checking_level > 0 && PART_ask_part_of_object(s) != CONTEXT_ask_work_part())
        ERROR_internal(MERROW_FILE, __LINE__, "Solid is not a work part object.");
    int status = 0;
    return CAMFACETS_facet_body(s, name, &parms, true, &status);
}

tag_t PreprocessGeometryBuilder::PrepMapToWorkSubassy(tag_t solid)
{
    tag_t result = solid;
    // Without a work occurrence the solid is used as it stands.
    if (CONTEXT_ask_work_occ() != NULL_TAG) {
        result = NULL_TAG;
        tag_t w = PART_ask_occ_part_of_part(CONTEXT_ask_work_part());
        tag_t root = OCC_ask_root_of_occ_part(w);
        tag_t occ = OCC_ask_part_occurrence(solid);
        // Climbs from the solid's own occurrence through its parents until one has the work part
        // as prototype, then remaps the solid from there to the root. If the solid sits in C, C in
        // B, and B is the occurrence of the work part, the second pass matches. Reaching the top
        // without a match leaves NULL_TAG.
        for (int depth = 0; occ != NULL_TAG && depth < kMaxAssemblyDepth; ++depth, occ = OCC_ask_part_occurrence(occ))
            if (OCC_ask_prototype_of_occ(occ) == w) {
                result = OCC_remap_occurrence(root, occ, solid);
                break;
            }
    }
    if (MACH__checking_level > 0 && PART_ask_part_of_object(result) != CONTEXT_ask_work_part())
        ERROR_internal(MERROW_FILE, __LINE__, "Entity was not correctly put into work part.");
    return result;
}

void PreprocessGeometryBuilder::CopyDisplayProperties(tag_t from, tag_t to)
{
    RM_display_data_s record{{1, 1, 2, 2, 1}};
    RM_ask_display_data(from, false, &record);
    // Four of the five fields are carried over; the one at index 3 is not.
    rmwdsp(to, 1, record.field[4]);
    rmwdsp(to, 4, record.field[1]);
    rmwdsp(to, 3, record.field[0]);
    rmwdsp(to, 2, record.field[2]);
}

bool PreprocessGeometryBuilder::Delete(tag_t solid)
{
    int i = GetSolidIndex(solid);
    if (i < 0)
        return false;
    // The tag has to be read before the arrays shrink, and the pair is removed before the update
    // carries out the logged deletion.
    UPDATE_log_entity_to_delete(m_facetBody[i]);
    OM_remove_elems(this, m_solidBodyAttId, i, 1);
    OM_remove_elems(this, m_facetBodyAttId, i, 1);
    UPDATE_do_update();
    return true;
}

void PreprocessGeometryBuilder::GetFacetBodyParameters(tag_t solid, double* tolerance, tag_t* direction)
{
    if (solid == NULL_TAG)
        return;
    tag_t body = GetFacetBody(GetSolidIndex(solid));
    if (RM_ask_entity_type(body) != kFacetBodyType)
        return;
    FACET_parms_s parms;
    FACET_ask_parms(body, &parms);
    double factors[2];
    PART_ask_modeller_scale_factors(PART_ask_root_part(), factors);
    // The stored tolerance is divided by the second scale factor: 0.002 with a factor of 0.001 is
    // reported as 2.
    if (tolerance)
        *tolerance = parms.tolerance / factors[1];
    if (direction) {
        // The sum is a squared length, so 1e-20 stands for a length of 1e-10. A shorter vector
        // counts as no direction and gives NULL_TAG.
        const double* d = parms.direction;
        *direction = std::abs(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) > 1e-20 ? NewDirection(d) : NULL_TAG;
    }
}

bool PreprocessGeometryBuilder::RecalculateFacetBody(tag_t solid, double tolerance, tag_t direction)
{
    if (merrow::bounds::Below(tolerance, 1e-10))
        return false;
    tag_t body = GetFacetBody(GetSolidIndex(solid));
    int type = 0, subtype = 0;
    RM_ask_entity_type_and_subtype(body, &type, &subtype);
    // Only a body of subtype 3 may be refacetted without a direction; it then takes the builder's
    // own vector below.
    if (subtype != kCamFacetSubtype && direction == NULL_TAG)
        return false;
    FACET_parms_s parms = Parameters(tolerance, direction ? direction : m_vectorTag);
    CAMFACETS_refacet_body(body, &parms, true);
    return true;
}

bool PreprocessGeometryBuilder::ValidateDefaultVector(tag_t direction)
{
    if (direction == NULL_TAG)
        return false;
    double vector[3], length = 0, unit[3];
    DIRR_ask_direction(direction, vector);
    // The limit passed here is the one tested next, so a vector too short to unitise is refused as
    // a default.
    VEC3_unitize(vector, 1e-10, &length, unit);
    return length >= 1e-10;
}

tag_t PreprocessGeometryBuilder::CommitImpl()
{
    // The vector first: a direction that cannot be read leaves both defaults as they were.
    double vector[3];
    DIRR_ask_direction(m_vectorTag, vector);
    g_defaults.tolerance = m_triangleTolerance;
    std::copy(vector, vector + 3, g_defaults.direction);
    g_defaults.unset = false;
    // No object results from the commit, as the facet bodies were already made or changed by the
    // earlier calls.
    return NULL_TAG;
}

char* PreprocessGeometryBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PreprocessGeometryBuilder"); }

} // namespace VORN::CamBuilder
