#pragma once
// Facet (tessellated) bodies made from solids by the CAM core: entity type 139, subtype 3.
#include "dostrel/om.hpp"

#include <array>
#include <vector>

// How a body is facetted: the triangle tolerance and the facetting direction ((0, 0, 0): none).
struct FACET_parms_s {
    double tolerance;
    double direction[3];
};

class HOST_API FACET_body : public VORN::OM::TaggedObject {
public:
    FACET_body(int a, void* b) : VORN::OM::TaggedObject(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_solidAttId, m_toleranceAttId, m_directionAttId;
    tag_t m_solid;
    double m_tolerance;
    double m_direction[3];
};

// The solid the body was made from; 0 for none and for a tag that is no facet body.
HOST_API tag_t FACET_ask_solid_body(tag_t body);
// The body's own parameters; a tag that is no facet body raises 580106.
HOST_API void FACET_ask_parms(tag_t body, FACET_parms_s* parms);
// The number of the body's facets: 0 unless a test set it; a tag that is no facet body raises 580106.
HOST_API int FACET_ask_number_of_facets(tag_t body);
// The live facet bodies made from the solid, in tag order, in a host-heap array when topols is given (SM_free
// it; null when none); returns their number.
HOST_API int FACET_ask_loaded_dep_topols(tag_t solid, tag_t** topols);

// The parameters for that tolerance and direction (null: none).
HOST_API void CAMFACETS_ask_default_parms(FACET_parms_s* parms, double tolerance, const double direction[3]);
// A new facet body of a solid body (yandor), in the solid's part, with that displayed name; status 0. A tag
// that is no solid body gives the null tag and status 1. Journal
// CAMFACETS_facet_body(<solid>, "<name>", <tolerance>, (<x>, <y>, <z>)).
HOST_API tag_t CAMFACETS_facet_body(tag_t solid, const char* name, const FACET_parms_s* parms, bool display,
                                    int* status);
// The body takes the parameters (undoable); a tag that is no facet body raises 580106. Journal
// CAMFACETS_refacet_body(<body>, <tolerance>, (<x>, <y>, <z>)).
HOST_API void CAMFACETS_refacet_body(tag_t body, const FACET_parms_s* parms, bool display);

// Test surface; the host reset lifts the failures.
// A facet body as CAMFACETS_facet_body makes it (any solid tag, 0 too), without a journal line.
HOST_API tag_t HOST_create_facet_body(tag_t solid, const char* name, double tolerance = 0.01,
                                      std::array<double, 3> direction = {0, 0, 1});
// The next CAMFACETS_facet_body raises error, once.
HOST_API void HOST_fail_next_facet_body(int error);
// While on, CAMFACETS_facet_body makes nothing and gives the null tag (status 1).
HOST_API void HOST_facet_body_null(bool on);
// The number FACET_ask_number_of_facets answers for the body (580106 for a tag that is no facet body).
HOST_API void HOST_set_number_of_facets(tag_t body, int count);
// The arguments of every CAMFACETS_ask_default_parms since the reset, oldest first.
struct HOST_DefaultFacetParmsCall {
    double tolerance;
    bool directionGiven;                 // the direction pointer was not null
    std::array<double, 3> direction;     // zeros when none was given
};
HOST_API std::vector<HOST_DefaultFacetParmsCall> HOST_default_facet_parms_calls();
