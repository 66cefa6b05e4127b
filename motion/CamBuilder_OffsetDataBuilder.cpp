/*
 * Edits the offset of a manual move's point on a working copy: InitCreate loads the items from the
 * move data, the setters change the copy, and CommitToImpl writes type, direction and distance
 * back. In the newer build the direction lives in a child SmartVectorCompBuilder bound to the same
 * data, so the direction accessors go through it and the commit must commit it too. The older
 * build holds the direction as a plain tag and can refuse a commit over it.
 */
#include "motion/CamBuilder_OffsetDataBuilder.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "kelmora/part.hpp"
#include "ostrane/smart_object.hpp"
#if !MERROW_OLDER_BUILD
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#endif

namespace VORN::CamBuilder {

namespace {

// Keys of the items in the move data. kOdPoint is read here but not written back; the point
// matters to the commit through IsPointOnFace.
enum OffsetDataItem : int { kOdPoint = 7009, kOdType = 7045, kOdDirection = 7046, kOdDistance = 7047 };

// The position of the face's normal among a point's defining objects.
constexpr int kOdNormalPosition = 2;

// The data of a manual move; null for any other PARAM and for a move without data.
PARAM* OdMoveData(PARAM* param)
{
    // The cast of a null PARAM gives null, so callers may pass one unchecked.
    auto* move = dynamic_cast<Cam::ManualMove*>(param);
    return move ? move->GetManualMoveData() : nullptr;
}

} // namespace

void OffsetDataBuilder::InitCreate(PARAM* param)
{
    init_object(PART_ask_part_of_object_p(param));
    // No direction builder has been set at this step, so this binds the PARAM alone; the one
    // created at the end receives the data directly.
    SetParamObject(param);
    SetSkipValidationOnCommit(false);
    PARAM* data = OdMoveData(param);
    // With data the stored items are loaded, and with a null PARAM the defaults below apply. A
    // PARAM that yields no data takes neither branch and leaves these fields as constructed.
    if (data) {
        SetPoint(data->ask_tag_value(kOdPoint));
#if MERROW_OLDER_BUILD
        // The older release holds the direction's tag.
        SetOffsetVector(data->ask_tag_value(kOdDirection));
#endif
        SetOffsetDistance(data->ask_real(kOdDistance));
        SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(data->ask_int(kOdType)));
    } else if (!param) {
        SetPoint(NULL_TAG);
#if MERROW_OLDER_BUILD
        SetOffsetVector(NULL_TAG);
#endif
        SetOffsetType(static_cast<JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method>(0));
        SetOffsetDistance(0);
    }
#if !MERROW_OLDER_BUILD
    // Runs in all three cases, with null data for a new move, so that SetOffsetVector has a
    // builder to work on. There is no earlier builder to retire, hence no call to
    // SetOffsetVectorBuilder.
    OM::SetReferencedObject(this, m_offsetVectorBuilderAttId, SmartVectorCompBuilderFactory::Create(data, kOdDirection));
#endif
}

char* OffsetDataBuilder::ask_journal_class_name() { return SM_string_copy("CAM.OffsetDataBuilder"); }

JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method OffsetDataBuilder::GetOffsetType() { return m_offsetType; }

void OffsetDataBuilder::SetOffsetType(JA_CAM_OFFSET_DATA_BUILDER_offset_direction_method type)
{
    merrow::glue::StoreValue(this, m_offsetType, type);
}

PARAM* OffsetDataBuilder::GetParamObject() const { return m_paramObject.get(); }

void OffsetDataBuilder::SetParamObject(PARAM* param)
{
    // Changes where the commit writes, not what: point, type and distance are not read again from
    // the new PARAM.
    OM::SetReferencedObject(this, m_paramObjectAttId, param);
#if !MERROW_OLDER_BUILD
    if (SmartVectorCompBuilder* vector = GetOffsetVectorBuilder())
        vector->SetParamObject(OdMoveData(param));
#endif
}

#if !MERROW_OLDER_BUILD
SmartVectorCompBuilder* OffsetDataBuilder::GetOffsetVectorBuilder() const { return m_offsetVectorBuilder.get(); }

void OffsetDataBuilder::SetOffsetVectorBuilder(SmartVectorCompBuilder* builder)
{
    m_retired.Replace(this, m_offsetVectorBuilderAttId, builder);
}

tag_t OffsetDataBuilder::GetOffsetVector() const
{
    SmartVectorCompBuilder* vector = GetOffsetVectorBuilder();
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

void OffsetDataBuilder::SetOffsetVector(tag_t vector)
{
    // Without a direction builder the tag is dropped and GetOffsetVector goes on answering
    // NULL_TAG.
    if (SmartVectorCompBuilder* builder = GetOffsetVectorBuilder())
        builder->SetObjectTag(vector);
}
#endif

bool OffsetDataBuilder::IsPointOnFace()
{
    // Tests the builder's own point. A null tag or a point that is no smart object ends here,
    // before its parameters are asked for.
    tag_t point = GetPoint();
    if (point == NULL_TAG || !SO_is_so(point))
        return false;
    OM::Object* parms = SO_ask_parms(point);
    return parms && parms->GetClassId() == POINT_on_surface_parms::ClassId;
}

tag_t OffsetDataBuilder::GetNormalToFace(tag_t point)
{
    // Any tag may come in: only parameters that hold the position have an object there.
    auto* parms = dynamic_cast<SO_parms*>(SO_ask_parms(point));
    // Position 2 needs at least three objects: a count of 2 gives NULL_TAG, a count of 3 returns
    // the third object.
    if (!parms || parms->ask_object_count() <= kOdNormalPosition)
        return NULL_TAG;
    return parms->ask_object(kOdNormalPosition);
}

void OffsetDataBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* data = OdMoveData(GetParamObject());
    // With no PARAM, another kind of PARAM or a move without data there is nothing to write into,
    // and the commit ends without an error.
    if (!data)
        return;
#if MERROW_OLDER_BUILD
    // Stands before the first write, so that a refusal leaves all three items as they were.
    RefuseCommit();
    data->set_int(kOdType, GetOffsetType());
    data->set_tag_value(kOdDirection, GetOffsetVector());
    data->set_real(kOdDistance, GetOffsetDistance());
#else
    // These stay 0 when the point is off a face. With type 1 and distance 5 the data then gets 0
    // and 0, while the builder keeps 1 and 5; the direction, however, is cleared in the builder
    // itself.
    int type = 0;
    double distance = 0;
    if (IsPointOnFace()) {
        type = GetOffsetType();
        distance = GetOffsetDistance();
    } else {
        SetOffsetVector(NULL_TAG);
    }
    data->set_int(kOdType, type);
    data->set_real(kOdDistance, distance);
    // Comes after the clearing above, because the direction builder writes whatever tag it holds
    // at this moment.
    CommitIfAny(GetOffsetVectorBuilder());
#endif
}

#if MERROW_OLDER_BUILD
// Without a PARAM the owner's move is still to be made: a direction naming no object would be written into it.
int OffsetDataBuilder::AskCommitRefusal(bool raise)
{
    PARAM* param = GetParamObject();
    PARAM* data = OdMoveData(param);
    const tag_t vector = GetOffsetVector();
    // A PARAM without data passes NULL_TAG, since CommitToImpl would write nothing to it and no
    // direction can do harm there.
    return DeadTagRefusal(raise, data ? DeadTagToStore(data, kOdDirection, vector) : param ? NULL_TAG : GoneTag(vector));
}
#endif

#if !MERROW_OLDER_BUILD
void OffsetDataBuilder::cascade_destroy()
{
    // Pointers a caller kept to replaced direction builders end with this call.
    merrow::glue::Destroy(this, [&] { m_retired.DestroyAll(); });
}
#endif

} // namespace VORN::CamBuilder
