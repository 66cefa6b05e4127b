/*
 * Edits the offset of a manual move in the older release: a type, a direction and a distance, with
 * the point it starts from. InitCreate binds the PARAM and loads its data, and CommitTo writes
 * type, direction and distance back to a move that already exists. Two helpers examine a point's
 * defining parameters to find out whether it lies on a face and what normal it has there.
 */
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "kelmora/part.hpp"
#include "ostrane/smart_object.hpp"

namespace VORN::CamBuilder {

namespace {

enum OlderOffsetItem : int { kOoPoint = 7009, kOoType = 7045, kOoDirection = 7046, kOoDistance = 7047 };

// The position of the face's normal among a point's defining objects.
constexpr int kOoNormalPosition = 2;

// The data of a manual move; null for any other PARAM and for a move without data.
PARAM* OoMoveData(PARAM* param)
{
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

} // namespace

void OffsetDataBuilder::InitCreate(PARAM* param)
{
    init_object(PART_ask_part_of_object_p(param));
    SetParamObject(param);
    SetSkipValidationOnCommit(false);
    // Three cases: move data is loaded, a null PARAM gets zero values, and any other PARAM is only
    // bound.
    if (PARAM* data = OoMoveData(param)) {
        SetPoint(data->ask_tag_value(kOoPoint));
        SetOffsetVector(data->ask_tag_value(kOoDirection));
        SetOffsetDistance(data->ask_real(kOoDistance));
        SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(data->ask_int(kOoType)));
    } else if (!param) {
        SetPoint(NULL_TAG);
        SetOffsetVector(NULL_TAG);
        SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(0));
        SetOffsetDistance(0);
    }
}

char* OffsetDataBuilder::ask_journal_class_name() { return SM_string_copy("CAM.OffsetDataBuilder"); }

JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method OffsetDataBuilder::GetOffsetType() { return m_offsetType; }

void OffsetDataBuilder::SetOffsetType(JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method type)
{
    // Stored as given, with no range check.
    merrow::glue::StoreValue(this, m_offsetType, type);
}

PARAM* OffsetDataBuilder::GetParamObject() const { return m_paramObject.get(); }

void OffsetDataBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

bool OffsetDataBuilder::IsPointOnFace()
{
    tag_t point = GetPoint();
    // The tag must pass SO_is_so before its parameters are asked for.
    if (point == NULL_TAG || !SO_is_so(point))
        return false;
    OM::Object* parms = SO_ask_parms(point);
    return parms && parms->GetClassId() == POINT_on_surface_parms::ClassId;
}

tag_t OffsetDataBuilder::GetNormalToFace(tag_t point)
{
    // Any tag may come in: only parameters that hold the position have an object there.
    auto* parms = dynamic_cast<SO_parms*>(SO_ask_parms(point));
    // Position 2 needs at least three objects: a count of 2 gives NULL_TAG, a count of 3 gives the
    // last one.
    if (!parms || parms->ask_object_count() <= kOoNormalPosition)
        return NULL_TAG;
    return parms->ask_object(kOoNormalPosition);
}

void OffsetDataBuilder::CommitTo()
{
    // The qualified name calls the base version directly, without virtual dispatch. It runs even
    // when there turns out to be no data to write.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* data = OoMoveData(GetParamObject());
    // No move is made here; without move data nothing is written.
    if (!data)
        return;
    data->set_int(kOoType, GetOffsetType());
    data->set_tag_value(kOoDirection, GetOffsetVector());
    data->set_real(kOoDistance, GetOffsetDistance());
}

} // namespace VORN::CamBuilder
