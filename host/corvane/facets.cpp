/*
 * Registers the facet body class with the object manager and makes, queries and changes such
 * bodies without computing any triangles. A facet body just records its solid, tolerance and
 * direction; its facet count lives outside the object, in a state shared by the functions here.
 * Both ways of making a body end in facetsMake, but CAMFACETS_facet_body first passes the journal,
 * the scripted failures and the check for a solid. Queries turn a tag into a body through bodyOf,
 * or through checkedBody where a wrong tag must raise.
 */
#include "facets.hpp"
#include "dostrel/error.hpp"
#include "dostrel/journal.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/display.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "yandor/brep.hpp"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace OM = VORN::OM;

int FACET_body::ClassId = 0;
OM::AttributeId FACET_body::m_solidAttId, FACET_body::m_toleranceAttId, FACET_body::m_directionAttId;

namespace {
OM::ClassAttributeStruct g_facetsRows[] = {
    OM::HostRow(&FACET_body::ClassId, &FACET_body::m_solidAttId, "m_solid", HOST_OFFSET(FACET_body, m_solid),
                OM::TypeTag, OM::FlagPlain),
    OM::HostRow(&FACET_body::ClassId, &FACET_body::m_toleranceAttId, "m_tolerance",
                HOST_OFFSET(FACET_body, m_tolerance), OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&FACET_body::ClassId, &FACET_body::m_directionAttId, "m_direction",
                HOST_OFFSET(FACET_body, m_direction), OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
// The count 3 has to agree with the number of rows in g_facetsRows.
OM::ClassRegistrant* const g_facetsClass = new OM::ClassRegistrant(
    "VORN::FACET_body", 0, nullptr, &FACET_body::ClassId, 0, 4096, 3, g_facetsRows, "VORN::OM::TaggedObject",
    "VORN::FACET", 0, nullptr, 0, OM::HostCreate<FACET_body>, OM::HostSizeOf<FACET_body>, nullptr, nullptr);
// The comma expression makes both definitions run during static initialization; the bool merely
// gives them an initializer to run in.
const bool g_facetsTypes =
    (RM_define_entity_type("VORN::FACET_body", 139), RM_define_entity_subtype("VORN::FACET_body", 3), true);

// failNext is an error number, with 0 meaning no failure is due; facets maps a body's tag to the
// count set for it.
struct FacetsState {
    int failNext = 0;
    bool null = false;
    std::map<tag_t, int> facets;
    std::vector<HOST_DefaultFacetParmsCall> defaultParmsCalls;
};
FacetsState& facetsState()
{
    static FacetsState* s = new FacetsState;
    return *s;
}
HOST_RESET_HOOK([] { facetsState() = FacetsState{}; });

// Null both for a tag without an object and for an object of another class, so the cast is reached
// just for FACET_body and classes derived from it.
FACET_body* bodyOf(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), FACET_body::ClassId) ? static_cast<FACET_body*>(o) : nullptr;
}

// Callers use the result without a null check, so they rely on ERROR_raise leaving this function.
FACET_body* checkedBody(tag_t tag)
{
    FACET_body* body = bodyOf(tag);
    if (!body)
        ERROR_raise("facets", __LINE__, 580106, "Tag %u is no facet body.", tag);
    return body;
}

bool isSolid(tag_t tag)
{
    OM::Object* o = TAG_ask_pointer_of_tag(tag);
    return o && OM::IsSubClass(o->GetClassId(), PX_body::ClassId);
}

// A tolerance of 0.01 and direction (0, 0, 1) give "0.01, (0, 0, 1)", the tail of both journal
// lines.
std::string parmsText(const FACET_parms_s* p)
{
    char text[160];
    std::snprintf(text, sizeof text, "%.10g, (%.10g, %.10g, %.10g)", p->tolerance, p->direction[0], p->direction[1],
                  p->direction[2]);
    return text;
}

// Does not check the solid, so callers that need a real solid body must test it first.
tag_t facetsMake(tag_t solid, const char* name, const FACET_parms_s& parms)
{
    auto* body = static_cast<FACET_body*>(OM::ObjectFactory::CreateObject(FACET_body::ClassId, 1, nullptr));
    body->m_solid = solid;
    OM::NoteStoredReference(body, solid); // written past the setters: the holder count must see it
    body->m_tolerance = parms.tolerance;
    std::copy(parms.direction, parms.direction + 3, body->m_direction);
    tag_t tag = body->GetObjectTag();
    // A solid without a part, or the null tag, leaves the new body in the part it was created in.
    if (tag_t part = PART_ask_part_of_object(solid))
        HOST_set_part_of_object(tag, part);
    HOST_set_displayed_name(tag, name ? name : "");
    return tag;
}
} // namespace

tag_t FACET_ask_solid_body(tag_t body)
{
    FACET_body* b = bodyOf(body);
    return b ? b->m_solid : NULL_TAG;
}

void FACET_ask_parms(tag_t body, FACET_parms_s* parms)
{
    FACET_body* b = checkedBody(body);
    parms->tolerance = b->m_tolerance;
    std::copy(b->m_direction, b->m_direction + 3, parms->direction);
}

int FACET_ask_number_of_facets(tag_t body)
{
    const auto found = facetsState().facets.find(checkedBody(body)->GetObjectTag());
    return found != facetsState().facets.end() ? found->second : 0;
}

void HOST_set_number_of_facets(tag_t body, int count) { facetsState().facets[checkedBody(body)->GetObjectTag()] = count; }

// Scans the live tags afresh on each call, so no list of dependents has to be maintained. The null
// solid gives 0 even if bodies were made without a solid.
int FACET_ask_loaded_dep_topols(tag_t solid, tag_t** topols)
{
    std::vector<tag_t> found;
    if (solid)
        for (tag_t t : HOST_live_tags())
            if (FACET_body* b = bodyOf(t); b && b->m_solid == solid)
                found.push_back(t);
    if (topols) {
        *topols = nullptr;
        // Nothing is allocated for an empty result; the caller then gets the null pointer set
        // above.
        if (!found.empty()) {
            *topols = static_cast<tag_t*>(SM_alloc(sizeof(tag_t) * found.size()));
            std::copy(found.begin(), found.end(), *topols);
        }
    }
    return static_cast<int>(found.size());
}

void CAMFACETS_ask_default_parms(FACET_parms_s* parms, double tolerance, const double direction[3])
{
    // The record keeps directionGiven because a null direction and an explicit (0, 0, 0) both
    // yield zero parameters.
    HOST_DefaultFacetParmsCall call{tolerance, direction != nullptr, {0, 0, 0}};
    if (direction)
        std::copy(direction, direction + 3, call.direction.begin());
    facetsState().defaultParmsCalls.push_back(call);
    parms->tolerance = tolerance;
    for (int i = 0; i < 3; ++i)
        parms->direction[i] = direction ? direction[i] : 0.0;
}

tag_t CAMFACETS_facet_body(tag_t solid, const char* name, const FACET_parms_s* parms, bool, int* status)
{
    // Journalled before any outcome is decided, so failed calls leave a line as well.
    if (HOST_journal_on())
        HOST_journal_record({"CAMFACETS_facet_body", "", 0, -1,
                             std::to_string(solid) + ", \"" + (name ? name : "") + "\", " + parmsText(parms)});
    if (int error = facetsState().failNext) {
        // Cleared before raising, since control does not come back here; otherwise each later call
        // would fail too.
        facetsState().failNext = 0;
        ERROR_raise("facets", __LINE__, error, "Facetting the body %u failed.", solid);
    }
    // A pending failure has already been raised by now, so it takes precedence over the null
    // answer.
    if (facetsState().null || !isSolid(solid)) {
        if (status)
            *status = 1;
        return NULL_TAG;
    }
    if (status)
        *status = 0;
    return facetsMake(solid, name, *parms);
}

void CAMFACETS_refacet_body(tag_t body, const FACET_parms_s* parms, bool)
{
    // Checked before journalling, so a wrong tag raises without leaving a line.
    FACET_body* b = checkedBody(body);
    if (HOST_journal_on())
        HOST_journal_record({"CAMFACETS_refacet_body", "", 0, -1, std::to_string(body) + ", " + parmsText(parms)});
    // Has to come before the writes, so that undo can restore the old tolerance and direction.
    OM::OM__log(b);
    b->m_tolerance = parms->tolerance;
    std::copy(parms->direction, parms->direction + 3, b->m_direction);
}

// Goes straight to facetsMake, so neither a scripted failure nor the null switch affects it, and a
// pending failure stays pending.
tag_t HOST_create_facet_body(tag_t solid, const char* name, double tolerance, std::array<double, 3> direction)
{
    FACET_parms_s parms{tolerance, {direction[0], direction[1], direction[2]}};
    return facetsMake(solid, name, parms);
}

void HOST_fail_next_facet_body(int error) { facetsState().failNext = error; }
std::vector<HOST_DefaultFacetParmsCall> HOST_default_facet_parms_calls() { return facetsState().defaultParmsCalls; }
void HOST_facet_body_null(bool on) { facetsState().null = on; }
