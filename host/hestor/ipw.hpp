#pragma once
// The in-process-workpiece feature of a milling geometry group: the blank as a body of the model.
#include "dostrel/om.hpp"
#include "lurrin/csys.hpp"

#include <string>
#include <vector>

class FEATURE_RECORD;
class PARAM;

namespace Cam {

class HOST_API InProcessWorkpieceParms {
public:
    // A new feature with a body of its own, made the group's in-process-workpiece feature: from a body; from a
    // body grown to a block in a coordinate system by six face offsets (+X, -X, +Y, -Y, +Z, -Z); from a body
    // with offsets below, above and around. Null when the feature cannot be made (HOST_fail_create_ipw).
    static FEATURE_RECORD* CreateIPW(PARAM* group, tag_t body);
    static FEATURE_RECORD* CreateIPW(PARAM* group, tag_t body, CSYS_s* csys, double offsets[6]);
    static FEATURE_RECORD* CreateIPW(PARAM* group, tag_t body, double minusZ, double plusZ, double partOffset);
};

} // namespace Cam

// Test surface; the host reset clears it.
struct HOST_CreateIpwCall {
    int form;                    // 1 body, 2 block, 3 offsets
    tag_t group;
    tag_t body;
    std::vector<double> csys;    // form 2: origin, then matrix
    std::vector<double> values;  // form 2: the six offsets; form 3: -Z, +Z, part offset
    tag_t feature;               // the result, 0 for none
};
HOST_API std::vector<HOST_CreateIpwCall> HOST_create_ipw_calls();
// CreateIPW gives null until switched back.
HOST_API void HOST_fail_create_ipw(bool fail);
// How many body references a new feature holds (1 by default), each to a new body; which bodies, when a test
// gives them: HOST_script_new_bodies(HOST_BODIES_IPW, ...) (yandor/brep.hpp).
HOST_API void HOST_set_ipw_feature_brefs(int count);
