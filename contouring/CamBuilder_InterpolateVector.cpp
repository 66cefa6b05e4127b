/*
 * Pairs data points with direction tags for a tool axis interpolation, and passes a tilt clearance
 * angle between this builder, its owner and the data. Creation forces the data to the vector type,
 * on which the vector calls rely. The clearance is read from the owning multi-blade axis alone,
 * but written to both that owner and the interpolation data.
 */
#include "contouring/CamBuilder_InterpolateVector.hpp"
#include "contouring/CamBuilder_ToolAxisAdvanced.hpp"
#include "dostrel/error.hpp"
#include "hambry/cmem.hpp"
#include "trevalt/taxis_interpolate.hpp"

namespace VORN::CamBuilder {

void InterpolateVector::InitCreate(PARAM* param)
{
    // This must precede the base initialisation, which is handed the same pointer.
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, -1, "InterpolateVector class received no PARAM object.");
    ToolAxisInterpolate::InitCreate(param);
    // The operation's data may be of the angle kinds.
    if (InterpolateData()->AskInterpolateType() != JA_TOOL_AXIS_INTERPOLATE_interpolate_types_vector) {
        // Only data of another type is cleared, so existing vector data survives the creation of
        // the builder.
        ClearInterpolateData();
        SetInterpolateType(JA_TOOL_AXIS_INTERPOLATE_interpolate_types_vector);
    }
}

char* InterpolateVector::ask_journal_class_name() { return SM_string_copy("CAM.InterpolateVector"); }

int InterpolateVector::GetAllInterpolateVectors(unsigned** points, unsigned** vectors)
{
    const int n = GetItemNumber();
    // A count of zero or less is returned as it is, and the caller's pointers stay unwritten.
    if (n <= 0)
        return n;
    const std::size_t size = sizeof(unsigned) * static_cast<std::size_t>(n);
    auto* p = static_cast<unsigned*>(CMEM_private_alloc_in_pool(GetMemoryPool(), size));
    auto* v = static_cast<unsigned*>(CMEM_private_alloc_in_pool(GetMemoryPool(), size));
    for (int i = 0; i < n; ++i) {
        p[i] = GetInterpolatePointsElement(i);
        v[i] = GetVectorsElementTag(i);
    }
    // Either output may be null; its list is still built and stays in the pool.
    if (points)
        *points = p;
    if (vectors)
        *vectors = v;
    return n;
}

bool InterpolateVector::Add(int index, unsigned point, unsigned vector, unsigned entity)
{
    return AddVectorItem(index, point, vector, entity);
}

bool InterpolateVector::Modify(int index, unsigned point, unsigned vector)
{
    return InterpolateData()->ModifyVector(index, point, vector);
}

double InterpolateVector::GetUParameter(int index) { return InterpolateData()->AskUParameter(index); }
int InterpolateVector::GetRail(int index) { return InterpolateData()->AskRail(index); }

namespace {

// The multi-blade axis that owns the builder, null for any other owner or none.
ToolAxisAdvanced* TivTiltOwner(CamCiBaseBuilder* parent)
{
    // The class check is what makes the static cast valid, since a parent may be any builder.
    if (parent && OM::IsSubClass(parent->GetClassId(), ToolAxisAdvancedClassId))
        return static_cast<ToolAxisAdvanced*>(parent);
    // Reached for a missing parent and for one of another class alike; the assertion is reported
    // only with checking switched on, and the caller gets null either way.
    if (MACH__checking_level > 0)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "parentBuilder!= NULL");
    return nullptr;
}

} // namespace

double InterpolateVector::GetTiltClearanceAngle()
{
    const ToolAxisAdvanced* owner = TivTiltOwner(GetParentBuilder());
    return owner ? owner->GetTiltAngle() : 0.0;
}

void InterpolateVector::SetTiltClearanceAngle(double angle)
{
    // The two stores are independent: no owner does not stop the data from being set, and no data
    // does not stop the owner.
    if (ToolAxisAdvanced* owner = TivTiltOwner(GetParentBuilder()))
        owner->SetTiltAngle(angle);
    if (Cam::IToolAxisInterpolate* data = MadeInterpolateData())
        data->SetTiltClearanceAngle(angle);
}

} // namespace VORN::CamBuilder
