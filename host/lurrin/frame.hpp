#pragma once
// The rows of a right-handed frame from an X axis and a direction in its XY plane, as coordinate systems and
// XForms of the model keep them.
#include "dostrel/om.hpp"
#include "kelmora/part.hpp"

#include <array>
#include <cmath>

namespace lurrin {

// The part a new transform or coordinate system goes to: the part itself, or the part of the object given in its
// place (a feature the system belongs to).
inline tag_t OwnerPart(tag_t partOrObject)
{
    VORN::OM::Object* o = TAG_ask_pointer_of_tag(partOrObject);
    return o && !VORN::OM::IsSubClass(o->GetClassId(), PART_part::ClassId) ? PART_ask_part_of_object(partOrObject)
                                                                           : partOrObject;
}

inline void FrameMatrix(const std::array<double, 3>& xAxis, const std::array<double, 3>& yAxis, double matrix[9])
{
    using V = std::array<double, 3>;
    auto cross = [](const V& a, const V& b) {
        return V{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    };
    auto unit = [](const V& a) {
        double n = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
        return n > 0 ? V{a[0] / n, a[1] / n, a[2] / n} : a;
    };
    const V x = unit(xAxis);
    const V z = unit(cross(x, yAxis));
    const V y = cross(z, x);
    for (int k = 0; k < 3; ++k) {
        matrix[k] = x[k];
        matrix[3 + k] = y[k];
        matrix[6 + k] = z[k];
    }
}

} // namespace lurrin
