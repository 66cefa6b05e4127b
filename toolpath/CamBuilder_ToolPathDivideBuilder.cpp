/*
 * Reads from an operation's items how its path is to be divided, holds the values for editing and
 * checks them, without writing them back. InitCreate does the reading and ResetData runs it again
 * on the same operation, so each step there has to work on a builder that is already filled. The
 * event builders survive such a second read, while a replaced tool path goes to m_retired until
 * destruction. The operation is loaded for the read, and m_unloadOnDestroy together with the other
 * holders of the load decides whether destruction unloads it.
 */
#include "toolpath/CamBuilder_ToolPathDivideBuilder.hpp"
#include "framework/CamBuilder_SharedLoad.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_PostEventsCiBuilder.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "wendal/eq.hpp"
#if !MERROW_OLDER_BUILD
#include "corvane/path.hpp"
#include "toolpath/CamBuilder_ToolPath.hpp"
#include "zarric/geometry_type.hpp"
#endif

#include <cmath>

// The older release divides by time or length only: no divide events, no tool path, and the clearance plane is
// the item's tag as it stands.
namespace VORN::CamBuilder {

namespace {
// Item numbers on the operation, passed to its ask functions by InitCreate and ReadDivideEvents.
constexpr int kDivideTimeLimit = 128;
constexpr int kDivideDistanceLimit = 129;
constexpr int kDivideType = 130;
constexpr int kDivideTolerance = 131;
constexpr int kDivideStartEvents = 132;
constexpr int kDivideEndEvents = 133;
constexpr int kDivideClearancePlane = 134;
#if !MERROW_OLDER_BUILD
constexpr int kDivideEvents = 136;
// An entity type compared with the clearance tag's type, not an item number like those above.
constexpr int kDivideXformEntityType = 219;
#endif
} // namespace

void ToolPathDivideBuilder::InitCreate(PARAM* operation)
{
    if (!operation)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ToolPathDivideBuilder class received no PARAM object.");
    init_object(PART_ask_part_of_object_p(operation));
    SetParamObject(operation);
    // The items are asked for below, so the operation has to be loaded first.
    if (!operation->is_param_loaded())
        operation->load_param();

    SetDivideType(operation->ask_int(kDivideType));
    SetTimeLimit(operation->ask_real(kDivideTimeLimit));
    SetDistanceLimit(operation->ask_real(kDivideDistanceLimit));
    // A tolerance that is zero within the number tolerance counts as not set and becomes 2.0; a
    // stored 5.0 stays 5.0.
    double tolerance = operation->ask_real(kDivideTolerance);
    if (std::abs(tolerance) <= EQ_ask_number_tolerance())
        tolerance = 2.0;
    SetTolerancePercent(tolerance);
#if MERROW_OLDER_BUILD
    SetClearancePlane(operation->ask_tag_value(kDivideClearancePlane));
#else
    if (operation->has_value(kDivideEvents))
        ReadDivideEvents(operation);

    // A clearance tag of the XForm entity type is swapped for a plane made from it, so
    // GetClearancePlane hands out the plane and not the item's own tag. Any other tag is stored as
    // read, and made stays null.
    tag_t plane = operation->ask_tag_value(kDivideClearancePlane);
    tag_t made = NULL_TAG;
    if (plane != NULL_TAG && RM_ask_entity_type(plane) == kDivideXformEntityType)
        plane = made = CAM_GEOMETRY_TYPE_create_plane_from_xform(plane);
    SetClearancePlane(plane);
    // The plane made of an XForm is the builder's: its commit writes no clearance, and a reset makes another.
    merrow::glue::KeepMade(this, &ToolPathDivideBuilder::m_madeClearancePlane, made);
#endif

    // Created only when absent, so a reset leaves the event builders, and pointers callers took to
    // them, in place.
    if (!m_udeStartOfPath)
        OM::SetReferencedObject(this, m_udeStartOfPathAttId,
                                PostEventsCiBuilderFactory::Create(operation, kDivideStartEvents));
    if (!m_udeEndOfPath)
        OM::SetReferencedObject(this, m_udeEndOfPathAttId, PostEventsCiBuilderFactory::Create(operation, kDivideEndEvents));

#if !MERROW_OLDER_BUILD
    // Only an OPR has a path and a cutter; for another kind of PARAM the factory gets null for all
    // three arguments.
    OPR* opr = OM::IsSubClass(operation->GetClassId(), OPR::ClassId) ? static_cast<OPR*>(operation) : nullptr;
    auto* path = opr ? dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(opr->ask_path())) : nullptr;
    m_retired.Replace(this, m_toolPathAttId, ToolPathFactory::Create(path, opr, opr ? opr->ask_cutter() : nullptr));
#endif

    // Set again at each read, so a reset also turns unloading back on after a caller switched it
    // off.
    SetUnloadOnDestroy(true);
}

#if !MERROW_OLDER_BUILD
void ToolPathDivideBuilder::ReadDivideEvents(PARAM* operation)
{
    int count = operation->ask_tag_array_count(kDivideEvents);
    int* values = count > 0 ? static_cast<int*>(SM_alloc(sizeof(int) * static_cast<std::size_t>(count))) : nullptr;
    // The buffer is freed on both ways out, since storing the elements can raise as well as
    // reading them. The count is passed by address to the read, and the length and the loop use
    // its value afterwards.
    try {
        if (values)
            operation->ask_int_array(kDivideEvents, &count, values);
        merrow::glue::SetLength(this, m_divideEventAttId, count);
        for (int i = 0; i < count; ++i)
            merrow::glue::SetIntElement(this, m_divideEventAttId, i, values[i]);
    } catch (ERROR::Exception& e) {
        SM_free(values);
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        throw;
    }
    SM_free(values);
}
#endif

void ToolPathDivideBuilder::ResetData() { InitCreate(GetParamObject()); }

// Returns the first failing code, the base's before its own. Only the limit of the chosen type is
// checked: type 0 with a time limit of 0 gives 3776483, whatever the distance limit is. A limit
// has to exceed the tolerance, so negative ones fail too.
int ToolPathDivideBuilder::validate_nothrow()
{
    if (int code = CamBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (m_divideType == 0 && m_timeLimit <= EQ_ask_number_tolerance())
        return 3776483;
    if (m_divideType == 1 && m_distanceLimit <= EQ_ask_length_tolerance())
        return 3776483;
#if !MERROW_OLDER_BUILD
    if (m_divideType != 0 && m_divideType != 1 && m_divideEvent.size() == 0)
        return 3776484;
#endif
    return 0;
}

tag_t ToolPathDivideBuilder::CommitImpl()
{
    if (!CanSkipValidationOnCommit())
        validate();
    return NULL_TAG;
}

PostEventsCiBuilder* ToolPathDivideBuilder::GetStartOfPathBuilder() const { return m_udeStartOfPath.get(); }
PostEventsCiBuilder* ToolPathDivideBuilder::GetEndOfPathBuilder() const { return m_udeEndOfPath.get(); }
#if !MERROW_OLDER_BUILD
ToolPath* ToolPathDivideBuilder::GetToolPathBuilder() const { return m_toolPath.get(); }

void ToolPathDivideBuilder::SetToolPathBuilder(ToolPath* toolPath) { m_retired.Replace(this, m_toolPathAttId, toolPath); }

int ToolPathDivideBuilder::GetDivideEvent(int index) const
{
    if (index < 0 || index >= m_divideEvent.size())
        OM::VariableObject::ThrowIndexOutOfRange(&m_divideEvent, index);
    return m_divideEvent[index];
}

void ToolPathDivideBuilder::SetDivideEvent(int index, int value)
{
    merrow::glue::SetIntElement(this, m_divideEventAttId, index, value);
}

void ToolPathDivideBuilder::RemoveDivideEvent(int value)
{
    const int n = m_divideEvent.size();
    int at = 0;
    while (at < n && m_divideEvent[at] != value)
        ++at;
    if (at == n)
        return;
    // Closes the gap by moving each later event down one slot, then drops the last: removing 7
    // from 4, 7, 9 writes 9 over 7 and cuts the length to 2, leaving 4, 9.
    for (int i = at; i + 1 < n; ++i)
        merrow::glue::SetIntElement(this, m_divideEventAttId, i, m_divideEvent[i + 1]);
    merrow::glue::SetLength(this, m_divideEventAttId, n - 1);
}

void ToolPathDivideBuilder::ClearDivideEvents() { merrow::glue::SetLength(this, m_divideEventAttId, 0); }

int* ToolPathDivideBuilder::GetAllDivideEvents(int* count)
{
    const int n = m_divideEvent.size();
    int* values = nullptr;
    try {
        if (n > 0) {
            values = static_cast<int*>(SM_alloc(sizeof(int) * static_cast<std::size_t>(n)));
            for (int i = 0; i < n; ++i)
                values[i] = m_divideEvent[i];
        }
    } catch (ERROR::Exception& e) {
        // The caller gets no events rather than the error.
        e.AddSourcePosition(MERROW_FILE, __LINE__);
        SM_free(values);
        values = nullptr;
    }
    // The count follows the array, so after a caught error it is 0 and never promises elements
    // behind a null pointer.
    if (count)
        *count = values ? n : 0;
    return values;
}
#endif

// The flag and the hold change together, under the same class id that implement_destroy passes to
// AnotherHoldsTheLoad.
void ToolPathDivideBuilder::SetUnloadOnDestroy(bool unload)
{
    merrow::glue::Store(this, m_unloadOnDestroy, unload);
    HoldLoad(this, ToolPathDivideBuilderClassId, GetParamObject(), unload);
}

void ToolPathDivideBuilder::implement_destroy()
{
    PARAM* operation = GetParamObject();
    if (m_unloadOnDestroy && operation && operation->is_param_loaded() &&
        !AnotherHoldsTheLoad(this, operation, ToolPathDivideBuilderClassId))
        operation->unload_param();
#if !MERROW_OLDER_BUILD
    m_retired.DestroyAll();
#endif
}

void ToolPathDivideBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

char* ToolPathDivideBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ToolPathDivideBuilder"); }

} // namespace VORN::CamBuilder
