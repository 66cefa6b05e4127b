/*
 * Registers the feed record class with the object manager and implements its creation, its setters
 * and the way back to its sub-operation. The factory fills a new record directly, while later
 * changes go through the object manager by attribute id. The record holds its sub-operation as a
 * tag and resolves it on each request.
 */
#include "corvane/feed_data.hpp"
#include "corvane/manual_move.hpp"
#include "dostrel/om_rows.hpp"
#include "kelmora/part.hpp"

namespace OM = VORN::OM;

int Cam::FeedData::ClassId = 0;
OM::AttributeId Cam::FeedData::m_subopAttId, Cam::FeedData::m_motionTypeAttId, Cam::FeedData::m_feedTypeAttId,
    Cam::FeedData::m_feedValueAttId, Cam::FeedData::m_feedUnitAttId;

namespace {

OM::ClassAttributeStruct g_feedDataRows[] = {
    OM::HostRow(&Cam::FeedData::ClassId, &Cam::FeedData::m_subopAttId, "m_subop", HOST_OFFSET(Cam::FeedData, m_subop),
                OM::TypeTag, OM::FlagHostTag),
    OM::HostRow(&Cam::FeedData::ClassId, &Cam::FeedData::m_motionTypeAttId, "m_motionType",
                HOST_OFFSET(Cam::FeedData, m_motionType), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&Cam::FeedData::ClassId, &Cam::FeedData::m_feedTypeAttId, "m_feedType",
                HOST_OFFSET(Cam::FeedData, m_feedType), OM::TypeInt, OM::FlagPlain),
    OM::HostRow(&Cam::FeedData::ClassId, &Cam::FeedData::m_feedValueAttId, "m_feedValue",
                HOST_OFFSET(Cam::FeedData, m_feedValue), OM::TypeDouble, OM::FlagPlain),
    OM::HostRow(&Cam::FeedData::ClassId, &Cam::FeedData::m_feedUnitAttId, "m_feedUnit",
                HOST_OFFSET(Cam::FeedData, m_feedUnit), OM::TypeInt, OM::FlagPlain),
};

// The count 5 has to agree with the rows in g_feedDataRows.
OM::ClassRegistrant* const g_feedDataClass = new OM::ClassRegistrant(
    "VORN::Cam::FeedData", 0, nullptr, &Cam::FeedData::ClassId, 0, 4096, 5, g_feedDataRows, "VORN::OM::TaggedObject",
    "VORN::CORVANE", 0, nullptr, 0, OM::HostCreate<Cam::FeedData>, OM::HostSizeOf<Cam::FeedData>, nullptr, nullptr);

} // namespace

namespace Cam {

// Looking the tag up each time gives null once the sub-operation is gone, where a stored pointer
// would dangle; an object of another class gives null too.
Subop* FeedData::GetSubop() const
{
    OM::Object* o = TAG_ask_pointer_of_tag(m_subop);
    return o && OM::IsSubClass(o->GetClassId(), Subop::ClassId) ? static_cast<Subop*>(o) : nullptr;
}

// The setters go through the attribute ids rather than assigning the fields, which is what makes
// the changes undoable.
void FeedData::SetMotionType(int type) { OM_set_int(this, m_motionTypeAttId, type); }
void FeedData::SetFeedType(int type) { OM_set_int(this, m_feedTypeAttId, type); }
void FeedData::SetFeedValue(double value) { OM_set_real(this, m_feedValueAttId, value); }
void FeedData::SetFeedUnit(int unit) { OM_set_int(this, m_feedUnitAttId, unit); }

FeedData* FeedDataFactory::Create(Subop* subop)
{
    auto* data = static_cast<FeedData*>(OM::ObjectFactory::CreateObject(FeedData::ClassId, 1, nullptr));
    data->m_subop = subop ? subop->GetObjectTag() : NULL_TAG;
    // The constructor sets none of these fields, so the zeros have to be written here.
    data->m_motionType = data->m_feedType = data->m_feedUnit = 0;
    data->m_feedValue = 0;
    // Moves the record into the sub-operation's part, which must exist; without a sub-operation it
    // stays where it was created.
    if (subop)
        HOST_set_part_of_object(data->GetObjectTag(), PART_ask_part_of_object_p(subop)->GetObjectTag());
    return data;
}

} // namespace Cam
