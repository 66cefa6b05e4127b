/*
 * Keeps the lead and tilt angles of a tool axis interpolation in step with the operation's
 * interpolation data. Creation makes sure that data is of the requested type, which the later
 * calls rely on. Reads and changes then pass through to the data or to the base class, and the
 * bulk getter is built from the single-element getters.
 */
#include "contouring/CamBuilder_InterpolateAngle.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"
#include "trevalt/taxis_interpolate.hpp"

namespace VORN::CamBuilder {

void InterpolateAngle::InitCreate(PARAM* param, JA_TOOL_AXIS_INTERPOLATE_interpolate_types type)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "InterpolateAngle class received no PARAM object.");
    // The base comes first: the type check below already dereferences InterpolateData().
    ToolAxisInterpolate::InitCreate(param);
    // The operation's data may be of another kind.
    if (InterpolateData()->AskInterpolateType() != type) {
        // Data of the wrong type is dropped before the new type is set; data that already matches
        // keeps its points.
        ClearInterpolateData();
        SetInterpolateType(type);
    }
}

char* InterpolateAngle::ask_journal_class_name() { return SM_string_copy("CAM.InterpolateAngle"); }

bool InterpolateAngle::Modify(int index, unsigned point, double lead, double tilt)
{
    return InterpolateData()->ModifyAngle(index, point, lead, tilt);
}

bool InterpolateAngle::Add(int index, unsigned point, unsigned entity, double lead, double tilt)
{
    return AddAngleItem(index, point, entity, lead, tilt);
}

double InterpolateAngle::GetLeadElement(int index) { return InterpolateData()->AskLeadElement(index); }
double InterpolateAngle::GetTiltElement(int index) { return InterpolateData()->AskTiltElement(index); }

bool InterpolateAngle::GetInterpolateAngle(int index, unsigned* point, double* a, double* b)
{
    // With 3 items, 0 to 2 pass, while -1 and 3 are refused before any output is touched.
    if (index < 0 || index >= GetItemNumber())
        return false;
    if (point)
        *point = GetInterpolatePointsElement(index);
    // The tilt goes out first here, while GetAllInterpolateAngle puts the leads first.
    if (a)
        *a = GetTiltElement(index);
    if (b)
        *b = GetLeadElement(index);
    return true;
}

int InterpolateAngle::GetAllInterpolateAngle(unsigned** points, double** a, double** b)
{
    const int n = GetItemNumber();
    if (n <= 0)
        return n;
    const auto count = static_cast<std::size_t>(n);
    // The arrays belong to the builder's pool, so the caller must not free them. All three are
    // filled even when an output is null.
    auto* p = static_cast<unsigned*>(CMEM_private_alloc_in_pool(GetMemoryPool(), sizeof(unsigned) * count));
    auto* leads = static_cast<double*>(CMEM_private_alloc_in_pool(GetMemoryPool(), sizeof(double) * count));
    auto* tilts = static_cast<double*>(CMEM_private_alloc_in_pool(GetMemoryPool(), sizeof(double) * count));
    for (int i = 0; i < n; ++i) {
        p[i] = GetInterpolatePointsElement(i);
        leads[i] = GetLeadElement(i);
        tilts[i] = GetTiltElement(i);
    }
    if (points)
        *points = p;
    if (a)
        *a = leads;
    if (b)
        *b = tilts;
    return n;
}

} // namespace VORN::CamBuilder
