#include "ipw.hpp"
#include "corvane/mill_geom.hpp"
#include "saltra/feature_record.hpp"
#include "yandor/brep.hpp"

namespace {
struct State {
    std::vector<HOST_CreateIpwCall> calls;
    bool fail = false;
    int brefs = 1;
};
State& state()
{
    static State* s = new State;
    return *s;
}
const bool g_resetHook = (HOST_on_reset([] { state() = State{}; }), true);

FEATURE_RECORD* make(HOST_CreateIpwCall call, PARAM* group)
{
    call.group = group ? group->GetObjectTag() : NULL_TAG;
    FEATURE_RECORD* feature = nullptr;
    if (!state().fail) {
        feature = HOST_create_feature(yandor::NewBodies(HOST_BODIES_IPW, state().brefs));
        MILL_geom_set_ipw_feature(MILL_geom_of(group), feature);
    }
    call.feature = feature ? feature->GetObjectTag() : NULL_TAG;
    state().calls.push_back(std::move(call));
    return feature;
}
} // namespace

namespace Cam {

FEATURE_RECORD* InProcessWorkpieceParms::CreateIPW(PARAM* group, tag_t body)
{
    return make({1, NULL_TAG, body, {}, {}, NULL_TAG}, group);
}

FEATURE_RECORD* InProcessWorkpieceParms::CreateIPW(PARAM* group, tag_t body, CSYS_s* csys, double offsets[6])
{
    HOST_CreateIpwCall call{2, NULL_TAG, body, {}, {}, NULL_TAG};
    if (csys) {
        call.csys.assign(csys->origin, csys->origin + 3);
        call.csys.insert(call.csys.end(), csys->matrix, csys->matrix + 9);
    }
    if (offsets)
        call.values.assign(offsets, offsets + 6);
    return make(std::move(call), group);
}

FEATURE_RECORD* InProcessWorkpieceParms::CreateIPW(PARAM* group, tag_t body, double minusZ, double plusZ,
                                                   double partOffset)
{
    return make({3, NULL_TAG, body, {}, {minusZ, plusZ, partOffset}, NULL_TAG}, group);
}

} // namespace Cam

std::vector<HOST_CreateIpwCall> HOST_create_ipw_calls() { return state().calls; }
void HOST_fail_create_ipw(bool fail) { state().fail = fail; }
void HOST_set_ipw_feature_brefs(int count) { state().brefs = count; }
