/*
 * Makes the in-process-workpiece feature of a milling group and logs each request. The CreateIPW
 * overloads pack their arguments into a call record for ipwMake, which makes the feature, sets it
 * on the group's geometry and appends the record with the result. The test functions read that log
 * and set the failure switch and body count held in the same state, which a host reset returns to
 * its defaults.
 */
#include "ipw.hpp"
#include "corvane/mill_geom.hpp"
#include "saltra/feature_record.hpp"
#include "yandor/brep.hpp"

namespace {
struct IpwState {
    std::vector<HOST_CreateIpwCall> calls;
    bool fail = false;
    int brefs = 1;
};
IpwState& ipwState()
{
    static IpwState* s = new IpwState;
    return *s;
}
HOST_RESET_HOOK([] { ipwState() = IpwState{}; });

FEATURE_RECORD* ipwMake(HOST_CreateIpwCall call, PARAM* group)
{
    call.group = group ? group->GetObjectTag() : NULL_TAG;
    FEATURE_RECORD* feature = nullptr;
    // A failing call leaves the group's present feature as it is, but is still logged below, with
    // NULL_TAG as its result.
    if (!ipwState().fail) {
        feature = HOST_create_feature(yandor::NewBodies(HOST_BODIES_IPW, ipwState().brefs));
        MILL_geom_set_ipw_feature(MILL_geom_of(group), feature);
    }
    call.feature = feature ? feature->GetObjectTag() : NULL_TAG;
    ipwState().calls.push_back(std::move(call));
    return feature;
}
} // namespace

namespace Cam {

FEATURE_RECORD* InProcessWorkpieceParms::CreateIPW(PARAM* group, tag_t body)
{
    return ipwMake({1, NULL_TAG, body, {}, {}, NULL_TAG}, group);
}

FEATURE_RECORD* InProcessWorkpieceParms::CreateIPW(PARAM* group, tag_t body, CSYS_s* csys, double offsets[6])
{
    HOST_CreateIpwCall call{2, NULL_TAG, body, {}, {}, NULL_TAG};
    // A null system or null offsets leave their vector empty in the log, which tells them apart
    // from zeros that were passed in.
    if (csys) {
        call.csys.assign(csys->origin, csys->origin + 3);
        call.csys.insert(call.csys.end(), csys->matrix, csys->matrix + 9);
    }
    if (offsets)
        call.values.assign(offsets, offsets + 6);
    return ipwMake(std::move(call), group);
}

FEATURE_RECORD* InProcessWorkpieceParms::CreateIPW(PARAM* group, tag_t body, double minusZ, double plusZ,
                                                   double partOffset)
{
    return ipwMake({3, NULL_TAG, body, {}, {minusZ, plusZ, partOffset}, NULL_TAG}, group);
}

} // namespace Cam

std::vector<HOST_CreateIpwCall> HOST_create_ipw_calls() { return ipwState().calls; }
void HOST_fail_create_ipw(bool fail) { ipwState().fail = fail; }
void HOST_set_ipw_feature_brefs(int count) { ipwState().brefs = count; }
