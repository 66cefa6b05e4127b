/*
 * Answers the blank-shape calls of the CAM core with scripted results instead of computing
 * geometry. Each call on BoundingGeometry and the factory is logged as text in one shared state,
 * and its answer comes from values a test put there. The factory hands out BoundingData objects,
 * which add themselves to that state when made and leave it when deleted. This lets a test check
 * both the calls and the objects still held.
 */
#include "bounding.hpp"
#include "corvane/param.hpp"
#include "hambry/ring.hpp"
#include "lurrin/direction.hpp"
#include "yandor/brep.hpp"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// Scripted answers, the call log and the record of live data objects, kept together so that one
// assignment in the reset hook clears them all.
struct BoundingState {
    std::vector<std::string> calls;
    double box[6] = {0, 0, 0, 0, 0, 0};
    bool failBox = false;
    bool failBodies = false;
    VORN::Math::Vector3 direction{0, 0, 1};
    VORN::Math::Point3 top, bottom;
    double side = 0;
    int alive = 0;
    // The live data objects, oldest first.
    std::vector<const class BoundingData*> live;
};
BoundingState& boundingState()
{
    static BoundingState* s = new BoundingState;
    return *s;
}
HOST_RESET_HOOK([] { boundingState() = BoundingState{}; });

// Formats n values for the log: 1, 2.5 and 3 become "(1, 2.5, 3)". The separator goes before each
// value but the first. The %g form keeps six significant digits, so values closer than that look
// the same in the log.
std::string numbers(const double* v, int n)
{
    std::string out = "(";
    for (int i = 0; i < n; ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%s%g", i ? ", " : "", v[i]);
        out += text;
    }
    return out + ")";
}
std::string csysText(const CSYS_s* csys)
{
    return csys ? numbers(csys->origin, 3) + ", " + numbers(csys->matrix, 9) : std::string("null");
}
std::string boundingNameOf(const PARAM* p) { return p ? corvane::NameOf(p) : "null"; }

// The failure flag gives an empty list; otherwise one body is asked for under the given maker,
// which tells the two sources of bodies apart.
std::vector<tag_t> newBodies(HOST_BodyMaker maker)
{
    return boundingState().failBodies ? std::vector<tag_t>{} : yandor::NewBodies(maker, 1);
}

// Logs what it is told and answers from the shared state, so a script set after the object was
// made still takes effect.
class BoundingData : public Cam::IParametricGeometryData {
public:
    BoundingData(std::string group, int items) : state{std::move(group), items, false, {0, 0, 0}}
    {
        ++boundingState().alive;
        boundingState().live.push_back(this);
    }
    ~BoundingData() override
    {
        --boundingState().alive;
        std::vector<const BoundingData*>& live = boundingState().live;
        // The state holds plain pointers, so the object must take itself out before it is gone;
        // otherwise HOST_parametric_data would read a deleted object.
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    HOST_ParametricData state;
    void SetOffsets(double minusZ, double plusZ, double partOffset) override
    {
        const double v[3] = {minusZ, plusZ, partOffset};
        boundingState().calls.push_back("SetOffsets" + numbers(v, 3));
    }
    std::vector<tag_t> CreateBodies(BlankType type) override
    {
        // Logged before the failure flag is looked at, so a failing call shows in the log too. The
        // type appears as its number, as in "CreateBodies(1)".
        boundingState().calls.push_back("CreateBodies(" + std::to_string(static_cast<int>(type)) + ")");
        return newBodies(HOST_BODIES_PARAMETRIC_DATA);
    }
    void SetBlankAxis(VORN::Math::Vector3 axis) override
    {
        const double v[3] = {axis.x, axis.y, axis.z};
        boundingState().calls.push_back("SetBlankAxis" + numbers(v, 3));
        // Kept apart from the axis because an axis of (0, 0, 0) is also the initial value and
        // would not show that a call was made.
        state.hasAxis = true;
        state.axis = axis;
    }
    void GetTopBottomPoints(VORN::Math::Point3& top, VORN::Math::Point3& bottom) override
    {
        top = boundingState().top;
        bottom = boundingState().bottom;
    }
    double GetSideDistance() override { return boundingState().side; }
};
} // namespace

namespace Cam {

bool BoundingGeometry::CalculateBoundingBlock(RING_header_s*, CSYS_s* csys, double box[6])
{
    boundingState().calls.push_back("CalculateBoundingBlock(" + csysText(csys) + ")");
    // On failure the caller's box is left untouched, so its contents mean something only after
    // true.
    if (boundingState().failBox)
        return false;
    for (int i = 0; i < 6; ++i)
        box[i] = boundingState().box[i];
    return true;
}

std::vector<tag_t> BoundingGeometry::CreateParametricBoundingBlock(CSYS_s* csys, double offsets[6], double box[6])
{
    // The offsets and box are only logged; they do not shape the body that is returned.
    boundingState().calls.push_back("CreateParametricBoundingBlock(" + csysText(csys) + ", " + numbers(offsets, 6) + ", " +
                            numbers(box, 6) + ")");
    return newBodies(HOST_BODIES_BOUNDING_BLOCK);
}

VORN::Math::Vector3 BoundingGeometry::CalculateDirection(PARAM* group, bool automatic, tag_t vector)
{
    boundingState().calls.push_back("CalculateDirection(" + boundingNameOf(group) + ", " + (automatic ? "true" : "false") + ", " +
                            std::to_string(vector) + ")");
    // Automatic wins over a given vector: with both, the scripted direction is returned and the
    // vector shows only in the log.
    if (automatic)
        return boundingState().direction;
    if (vector == NULL_TAG)
        return {0, 0, 1};
    double v[3];
    DIRR_ask_direction(vector, v);
    return {v[0], v[1], v[2]};
}

IParametricGeometryData* ParametricGeometryDataFactory::MakeParametricGeometryDataFromGeomList(PARAM* group,
                                                                                              RING_header_s* list)
{
    boundingState().calls.push_back("MakeParametricGeometryData(" + boundingNameOf(group) + ")");
    int items = 0;
    for (const RING_node_s* n = list ? list->first : nullptr; n; n = n->next)
        ++items;
    // The list is counted now and not kept. A list without nodes gives 0 items, while a null list
    // gives -1, so a test can tell them apart.
    return new BoundingData(boundingNameOf(group), list ? items : -1);
}

} // namespace Cam

std::vector<std::string> HOST_blank_calls() { return boundingState().calls; }
void HOST_script_bounding_box(const double box[6])
{
    for (int i = 0; i < 6; ++i)
        boundingState().box[i] = box[i];
}
void HOST_fail_bounding_box(bool fail) { boundingState().failBox = fail; }
void HOST_fail_blank_bodies(bool fail) { boundingState().failBodies = fail; }
void HOST_set_automatic_direction(VORN::Math::Vector3 direction) { boundingState().direction = direction; }
void HOST_script_parametric_data(VORN::Math::Point3 top, VORN::Math::Point3 bottom, double sideDistance)
{
    boundingState().top = top;
    boundingState().bottom = bottom;
    boundingState().side = sideDistance;
}
int HOST_parametric_data_alive() { return boundingState().alive; }

// Copies the states, so the result stays valid after the data objects are deleted.
std::vector<HOST_ParametricData> HOST_parametric_data()
{
    std::vector<HOST_ParametricData> states;
    for (const BoundingData* data : boundingState().live)
        states.push_back(data->state);
    return states;
}
