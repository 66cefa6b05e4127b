#pragma once
// Spun outlines of the part modelling library: the outline a solid sweeps about the spindle axis, built from rows
// of section planes given by angle (start angle, increment, number of planes) or by points.
#include "dostrel/om.hpp"
#include "saltra/feature_record.hpp"

#include <cstddef>
#include <string>
#include <vector>

// The record a caller fills and passes by address; the four arrays are the caller's.
struct SPUNOUTLINE_parms_data_s {
    bool blank;       // true for the blank's outline
    tag_t csys;       // coordinate system
    int csysType;     // PARAM_scs_type_t
    int method;       // creation method
    int count;        // rows
    double* startAngles;
    tag_t* points;
    double* increments;
    int* numbers;
};
static_assert(sizeof(tag_t) == 4);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, csys) == 4);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, csysType) == 8);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, method) == 12);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, count) == 16);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, startAngles) == HOST_member_after<double*>(5 * sizeof(int)));
static_assert(offsetof(SPUNOUTLINE_parms_data_s, points) ==
              offsetof(SPUNOUTLINE_parms_data_s, startAngles) + sizeof(void*));
static_assert(offsetof(SPUNOUTLINE_parms_data_s, increments) ==
              offsetof(SPUNOUTLINE_parms_data_s, startAngles) + 2 * sizeof(void*));
static_assert(offsetof(SPUNOUTLINE_parms_data_s, numbers) ==
              offsetof(SPUNOUTLINE_parms_data_s, startAngles) + 3 * sizeof(void*));
static_assert(sizeof(SPUNOUTLINE_parms_data_s) == offsetof(SPUNOUTLINE_parms_data_s, numbers) + sizeof(void*));
#if HOST_POINTER_64
static_assert(offsetof(SPUNOUTLINE_parms_data_s, startAngles) == 24);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, points) == 32);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, increments) == 40);
static_assert(offsetof(SPUNOUTLINE_parms_data_s, numbers) == 48);
static_assert(sizeof(SPUNOUTLINE_parms_data_s) == 56);
#endif

// The spun-outline parameters kept with a turning boundary: the creation method and the four row arrays.
class HOST_API SPUNOUTLINE_parms {
public:
    int ask_method() const { return method; }
    const std::vector<double>& ask_start_angles() const { return startAngles; }
    const std::vector<tag_t>& ask_points() const { return points; }
    const std::vector<double>& ask_increments() const { return increments; }
    const std::vector<int>& ask_numbers() const { return numbers; }

    int method = 0;
    std::vector<double> startAngles;
    std::vector<tag_t> points;
    std::vector<double> increments;
    std::vector<int> numbers;
};

// The parameters a spun-outline feature keeps: the method and the rows of the record it was made or last updated
// from. A FEATURE_PARMS, so FREC_ask_parms_of_frec gives them.
class HOST_API SPUNOUTLINE_feature_parms : public FEATURE_PARMS {
public:
    SPUNOUTLINE_feature_parms(int a, void* b) : FEATURE_PARMS(a, b) {}
    static int ClassId;
    static VORN::OM::AttributeId m_methodAttId, m_startAnglesAttId, m_pointsAttId, m_incrementsAttId,
        m_numbersAttId;

    // The method and rows as the boundary's parameters hold them.
    SPUNOUTLINE_parms ask_parms() const;

    // Attributes, public for the registration rows.
    int m_method;
    VORN::OM::Vla<double> m_startAngles;
    VORN::OM::Vla<tag_t> m_points;
    VORN::OM::Vla<double> m_increments;
    VORN::OM::Vla<int> m_numbers;
};

// The spun-outline feature of the solids made from the record; 0 on success, when *feature is the new feature
// (with its own feature set, FSET_frec_ask_group_of_member). The record's arrays may be null.
HOST_API int SPUNOUTLINE_create_frec(const std::vector<tag_t>& solids, const SPUNOUTLINE_parms_data_s* data,
                                     FEATURE_RECORD** feature);
// Changes an existing spun-outline feature to the record; 0 on success.
HOST_API int SPUNOUTLINE_update_frec(FEATURE_RECORD* feature, const SPUNOUTLINE_parms_data_s* data);
// The mirror of a new spun-outline feature; 0 on success, *status the same code.
HOST_API int SPUNOUTLINE_create_mirror_feature(FEATURE_RECORD* feature, int* status);
// Appends the angles of the section planes the record describes: the angle rows' planes (start + k * increment),
// or what HOST_set_section_plane_angles gave; 0 on success (nothing appended otherwise).
HOST_API int SPUNOUTLINE_get_section_plane_angles(const SPUNOUTLINE_parms_data_s* data, std::vector<double>& angles);

// Test surface. Each SPUNOUTLINE_ call above, in order, with its arguments: the record's fields and the rows of
// each non-null array, the solids of create_frec, the feature of update_frec and create_mirror_feature.
struct HOST_SpunOutlineCall {
    std::string call; // "SPUNOUTLINE_create_frec", "SPUNOUTLINE_update_frec", ...
    std::vector<tag_t> solids;
    tag_t feature = NULL_TAG;
    bool hasRecord = false;
    bool blank = false;
    tag_t csys = NULL_TAG;
    int csysType = 0;
    int method = 0;
    int count = 0;
    std::vector<double> startAngles;
    std::vector<tag_t> points;
    std::vector<double> increments;
    std::vector<int> numbers;
};
HOST_API const std::vector<HOST_SpunOutlineCall>& HOST_spun_outline_calls();
HOST_API void HOST_clear_spun_outline_calls();
// The code the named call answers from now on ("SPUNOUTLINE_create_frec", ...); 0, the default, is success.
HOST_API void HOST_set_spun_outline_result(const char* call, int code);
// The angles SPUNOUTLINE_get_section_plane_angles gives from now on, whatever the record.
HOST_API void HOST_set_section_plane_angles(const std::vector<double>& angles);
