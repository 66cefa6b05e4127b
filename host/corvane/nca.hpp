#pragma once
// The CAM core's NC assistant: analyses faces of the part (levels, radii, draft angles) and groups the faces by
// what it finds. Here the answers are scripted by the tests and every call is kept for them.
#include "dostrel/om.hpp"

#include <vector>

// The analysis input record.
struct NCA_data_s {
    int analysis_type;
    double ref_vector[3];
    double plane_origin[3];
    double plane_normal[3];
    double tolerance;
    double angle_tolerance;
    double range_min;
    double range_max;
    bool save_face_colors;
};

// One analysed face; its first value is the face's tag.
struct NCA_face_results_s {
    tag_t face;
    double value;
};

// One group of faces: the index (into the result's faces) of the group's last face.
struct NCA_group_results_s {
    int last_face;
    double value;
};

// The result: the faces, group after group, and the groups.
struct NCA_results_s {
    int n_faces;
    NCA_face_results_s* faces;
    int n_groups;
    NCA_group_results_s* groups;
};

// Analyses the faces with the record; *results becomes a new result (null when the core gives none), which the
// caller frees with NCA_free_results. Answers the status. Without a script: the faces as given, each a group of
// its own, status 0.
HOST_API int NCA_perform(const tag_t* faces, int count, NCA_data_s* data, NCA_results_s** results);
// Reports the groups to the user; recorded only.
HOST_API void NCA_info(int type, double tolerance, double angleTolerance, double rangeMin, double rangeMax,
                       int nGroups, const NCA_group_results_s* groups);
// Null, and a result that is not alive (freed already, or by the host reset), are left alone.
HOST_API void NCA_free_results(NCA_results_s* results);
// The colour the analysis shows colour index `index` (1 to 14) in: 100 + index.
HOST_API int NCA_get_new_color_index(int index);

// ---- Test surface; the host reset forgets it all and frees the results still alive.
struct HOST_NcaScript {
    std::vector<tag_t> faces;    // the faces of the result, group after group
    std::vector<int> groupLasts; // the last face index of each group
    int status = 0;
    bool results = true;         // false: the core gives no result
};
// Queues the answer of a later NCA_perform (first queued, first used).
HOST_API void HOST_script_nca(HOST_NcaScript script);
struct HOST_NcaPerform {
    std::vector<tag_t> faces;
    NCA_data_s data;          // the record as it was passed
    const NCA_data_s* record; // the record passed
    bool inSpecialFunction;   // between DSS_ATTN_enter_special_function and its exit
};
HOST_API const std::vector<HOST_NcaPerform>& HOST_nca_performs();
struct HOST_NcaInfo {
    int type;
    double tolerance, angleTolerance, rangeMin, rangeMax;
    std::vector<int> groupLasts;
};
HOST_API const std::vector<HOST_NcaInfo>& HOST_nca_infos();
// How many results NCA_perform made that are not freed yet.
HOST_API int HOST_nca_live_results();
