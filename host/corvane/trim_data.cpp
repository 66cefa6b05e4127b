/*
 * Registers the trim data class with the object model and implements its setters and factory. A
 * table of rows ties each member to its attribute ID, name, offset and type, and the registrant is
 * given that table during static initialisation. The setters address members by those IDs, while
 * the factory creates an object by class ID, clears its members and assigns it to the work part.
 */
#include "corvane/trim_data.hpp"
#include "dostrel/error.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

namespace OM = VORN::OM;
using Cam::TrimToolPathData;

// The class ID and the attribute IDs below come before the rows and the registrant, which take
// their addresses; file-scope objects in one source file are initialised from top to bottom.
int TrimToolPathData::ClassId = 0;
OM::AttributeId TrimToolPathData::m_trimGeomAttId, TrimToolPathData::m_keepSideAttId,
    TrimToolPathData::m_connectionMethodAttId, TrimToolPathData::m_clearancePlaneSourceAttId,
    TrimToolPathData::m_hasOprClrPlaneAttId, TrimToolPathData::m_uiParamAttId, TrimToolPathData::m_memPoolAttId,
    TrimToolPathData::m_permBndAttId, TrimToolPathData::m_clearancePlaneAttId, TrimToolPathData::m_tempBndAttId,
    TrimToolPathData::m_trimPlaneOriginAttId, TrimToolPathData::m_directionAttId, TrimToolPathData::m_trimVectorAttId;

namespace {
// One name yields the ID, the text and the offset, so these cannot drift apart: m_keepSide gives
// m_keepSideAttId, "m_keepSide" and that member's offset. The type is passed by hand and must fit
// the member's declaration.
#define TRIM_DATA_ROW(name, type, flags)                                                                             \
    OM::HostRow(&TrimToolPathData::ClassId, &TrimToolPathData::name##AttId, #name,                                   \
                HOST_OFFSET(TrimToolPathData, name), type, flags)
OM::ClassAttributeStruct g_trimDataRows[] = {
    TRIM_DATA_ROW(m_trimGeom, OM::TypeInt, OM::FlagPlain),
    TRIM_DATA_ROW(m_keepSide, OM::TypeInt, OM::FlagPlain),
    TRIM_DATA_ROW(m_connectionMethod, OM::TypeInt, OM::FlagPlain),
    TRIM_DATA_ROW(m_clearancePlaneSource, OM::TypeInt, OM::FlagPlain),
    TRIM_DATA_ROW(m_hasOprClrPlane, OM::TypeBool, OM::FlagPlain),
    TRIM_DATA_ROW(m_uiParam, OM::TypePointer, OM::FlagPlain),
    TRIM_DATA_ROW(m_memPool, OM::TypePointer, OM::FlagPlain),
    TRIM_DATA_ROW(m_permBnd, OM::TypeTag, OM::FlagHostTag),
    TRIM_DATA_ROW(m_clearancePlane, OM::TypeTag, OM::FlagHostTag),
    TRIM_DATA_ROW(m_tempBnd, OM::TypePointer, OM::FlagPlain),
    TRIM_DATA_ROW(m_trimPlaneOrigin, OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    TRIM_DATA_ROW(m_direction, OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
    TRIM_DATA_ROW(m_trimVector, OM::FixedArrayType(3, OM::TypeDouble), OM::FlagPlain),
};
#undef TRIM_DATA_ROW

// The 13 is the number of rows in g_trimDataRows and must change with it.
OM::ClassRegistrant* const g_trimDataClass = new OM::ClassRegistrant(
    "VORN::Cam::TrimToolPathData", 0, nullptr, &TrimToolPathData::ClassId, 0, 4096, 13, g_trimDataRows,
    "VORN::OM::TaggedObject", "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<TrimToolPathData>,
    OM::HostSizeOf<TrimToolPathData>, nullptr, nullptr);
} // namespace

namespace Cam {

// The setters go through the OM_set functions with an attribute ID instead of assigning the
// member, so the function used has to match the type in the member's row.
void TrimToolPathData::SetTrimGeom(TrimGeom geometry) { OM_set_int(this, m_trimGeomAttId, geometry); }
void TrimToolPathData::SetKeepSide(KeepSide side) { OM_set_int(this, m_keepSideAttId, side); }
void TrimToolPathData::SetConnectionMethod(ConnectMethod method) { OM_set_int(this, m_connectionMethodAttId, method); }
void TrimToolPathData::SetClearancePlaneSource(ClearancePlaneSource source)
{
    OM_set_int(this, m_clearancePlaneSourceAttId, source);
}
void TrimToolPathData::SetOperationHasClrPlane(bool has) { OM_set_logical(this, m_hasOprClrPlaneAttId, has); }
void TrimToolPathData::SetUiParam(void* data) { OM_set_pointer(this, m_uiParamAttId, data); }
void TrimToolPathData::SetMemPool(CMEM_pool_s* pool) { OM_set_pointer(this, m_memPoolAttId, pool); }
void TrimToolPathData::SetPermBnd(tag_t boundary) { OM_set_tag(this, m_permBndAttId, boundary); }
void TrimToolPathData::SetClearancePlane(tag_t plane) { OM_set_tag(this, m_clearancePlaneAttId, plane); }
void TrimToolPathData::SetTempBnd(RING_header_s* boundary) { OM_set_pointer(this, m_tempBndAttId, boundary); }

void TrimToolPathData::SetTriple(const OM::AttributeId& att, const double values[3])
{
    // The attribute is matched by index to one of the three vectors; any other attribute ends in
    // the raise, before the object is logged or changed.
    double* member = att.index == m_trimPlaneOriginAttId.index ? m_trimPlaneOrigin
                     : att.index == m_directionAttId.index     ? m_direction
                     : att.index == m_trimVectorAttId.index    ? m_trimVector
                                                               : nullptr;
    if (!member)
        ERROR_raise("trim_data", __LINE__, OM::ErrorBadAttribute, "No three-double attribute of the trim data.");
    // The members are written directly here, not through an OM_set function, so the object is
    // logged explicitly first.
    OM::OM__log(this);
    for (int k = 0; k < 3; ++k)
        member[k] = values[k];
}

TrimToolPathData* TrimToolPathDataFactory::Create()
{
    auto* data = static_cast<TrimToolPathData*>(OM::ObjectFactory::CreateObject(TrimToolPathData::ClassId, 1, nullptr));
    data->m_trimGeom = data->m_keepSide = data->m_connectionMethod = data->m_clearancePlaneSource = 0;
    data->m_hasOprClrPlane = false;
    data->m_uiParam = data->m_memPool = data->m_tempBnd = nullptr;
    data->m_permBnd = data->m_clearancePlane = NULL_TAG;
    for (int k = 0; k < 3; ++k)
        data->m_trimPlaneOrigin[k] = data->m_direction[k] = data->m_trimVector[k] = 0;
    // The work part is read at creation, so the intended one has to be current before Create is
    // called.
    HOST_set_part_of_object(data->GetObjectTag(), CONTEXT_ask_work_part());
    return data;
}

} // namespace Cam
