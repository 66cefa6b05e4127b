/*
 * Gives bounding boxes of operations from values set by tag, and derives a tool axis limit and an
 * enclosing cylinder from them. The queries all go through Compute, which looks the box up once
 * and keeps the answer, found or not, until ResetBox.
 */
#include "extents.hpp"
#include "corvane/param.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

namespace {
struct ExtentsState {
    std::unordered_map<tag_t, std::array<double, 6>> extents;
    int alive = 0;
    int resets = 0;
};
ExtentsState& extentsState()
{
    static ExtentsState* s = new ExtentsState; // outlives the objects destroyed at exit
    return *s;
}
// The count of live boxes stays: a box may outlive a reset.
HOST_RESET_HOOK([] {
    extentsState().extents.clear();
    extentsState().resets = 0;
});
} // namespace

Cam::ExtentsBox::ExtentsBox(OPR* operation, bool) : m_operation(operation ? operation->GetObjectTag() : NULL_TAG)
{
    ++extentsState().alive;
}

Cam::ExtentsBox::~ExtentsBox() { --extentsState().alive; }

bool Cam::ExtentsBox::Compute()
{
    // Extents set after the first query stay unseen by this box until ResetBox clears m_known.
    if (!m_known) {
        auto it = extentsState().extents.find(m_operation);
        // Stored extents count only while the operation's tag still resolves to an object.
        m_has = it != extentsState().extents.end() && TAG_ask_pointer_of_tag(m_operation);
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
    // The system reported is the absolute one: origin at zero and an identity matrix.
    if (csys)
        *csys = CSYS_s{{0, 0, 0}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
    return true;
}

void Cam::ExtentsBox::ResetBox()
{
    m_known = false;
    ++extentsState().resets;
}

bool Cam::ExtentsBox::AskToolAxisMax(double& distance, VORN::Math::Vector3& normal)
{
    if (!Compute())
        return false;
    normal = {0, 0, 1};
    // Along +Z the farthest point of the box is its top, the sixth value.
    distance = m_box[5];
    return true;
}

bool OprGetAutoCylinder(Cam::ExtentsBox* extentsBox, VORN::Math::Point3& point, VORN::Math::Vector3& axis,
                        double& radius, double* box)
{
    double b[6];
    if (!extentsBox || !extentsBox->AskMcsBox(b, nullptr))
        return false;
    // The box holds the minimum corner, then the maximum. The point is the centre of the bottom
    // face and the radius half its diagonal, so the circle passes through the corners: (0, 0, 0,
    // 6, 8, 5) gives point (3, 4, 0) and radius 5.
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
        std::copy(box, box + 6, extentsState().extents[operation->GetObjectTag()].begin());
}

int HOST_extents_boxes_alive() { return extentsState().alive; }

int HOST_extents_box_resets() { return extentsState().resets; }
