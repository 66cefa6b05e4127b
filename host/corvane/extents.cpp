#include "extents.hpp"
#include "corvane/param.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {
struct State {
    std::unordered_map<tag_t, std::array<double, 6>> extents;
    int alive = 0;
    int resets = 0;
};
State& state()
{
    static State* s = new State; // outlives the objects destroyed at exit
    return *s;
}
// The count of live boxes stays: a box may outlive a reset.
const bool g_resetHook = (HOST_on_reset([] {
                              state().extents.clear();
                              state().resets = 0;
                          }),
                          true);
} // namespace

Cam::ExtentsBox::ExtentsBox(OPR* operation, bool) : m_operation(operation ? operation->GetObjectTag() : NULL_TAG)
{
    ++state().alive;
}

Cam::ExtentsBox::~ExtentsBox() { --state().alive; }

bool Cam::ExtentsBox::Compute()
{
    if (!m_known) {
        auto it = state().extents.find(m_operation);
        m_has = it != state().extents.end() && TAG_ask_pointer_of_tag(m_operation);
        if (m_has)
            std::copy(it->second.begin(), it->second.end(), m_box);
        m_known = true;
    }
    return m_has;
}

bool Cam::ExtentsBox::AskMcsBox(double* box, CSYS_s* csys)
{
    if (!Compute())
        return false;
    if (box)
        std::copy(m_box, m_box + 6, box);
    if (csys)
        *csys = CSYS_s{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    return true;
}

void Cam::ExtentsBox::ResetBox()
{
    m_known = false;
    ++state().resets;
}

bool Cam::ExtentsBox::AskToolAxisMax(double& distance, VORN::Math::Vector3& normal)
{
    if (!Compute())
        return false;
    normal = {0, 0, 1};
    distance = m_box[5];
    return true;
}

bool OprGetAutoCylinder(Cam::ExtentsBox* extentsBox, VORN::Math::Point3& point, VORN::Math::Vector3& axis,
                        double& radius, double* box)
{
    double b[6];
    if (!extentsBox || !extentsBox->AskMcsBox(b, nullptr))
        return false;
    point = {(b[0] + b[3]) / 2, (b[1] + b[4]) / 2, b[2]};
    axis = {0, 0, 1};
    radius = std::hypot(b[3] - b[0], b[4] - b[1]) / 2;
    if (box)
        std::copy(b, b + 6, box);
    return true;
}

void HOST_set_operation_extents(const OPR* operation, const double box[6])
{
    if (operation && box)
        std::copy(box, box + 6, state().extents[operation->GetObjectTag()].begin());
}

int HOST_extents_boxes_alive() { return state().alive; }

int HOST_extents_box_resets() { return state().resets; }
