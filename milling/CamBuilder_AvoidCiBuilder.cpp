/*
 * Mirrors one tag item of a PARAM as a point reference. Creation stores the item index and then
 * reads the item; commit writes the reference back to the same item.
 */
#include "milling/CamBuilder_AvoidCiBuilder.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"

namespace VORN::CamBuilder {

namespace {
// Takes the caller's line, so the error points at the check that failed and not at this helper.
[[noreturn]] void RaiseNoAvoidParam(int line)
{
    ERROR_raise(MERROW_FILE, line, 3775002, "AvoidCiBuilder class received no PARAM object.");
}
} // namespace

char* AvoidCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.AvoidCiBuilder"); }

void AvoidCiBuilder::InitCreate(PARAM* object, int tagItem)
{
    if (!object)
        RaiseNoAvoidParam(__LINE__);
    // The index must be stored before UpdateData, which reads the item it names.
    SetParamIndex(tagItem);
    CamCiBaseBuilder::InitCreate(object);
    UpdateData();
}

void AvoidCiBuilder::SetPointTag(tag_t point) { OM::SetReferencedObject(this, m_pointTagAttId, point); }

void AvoidCiBuilder::UpdateData()
{
    PARAM* object = GetParamObject();
    if (!object)
        RaiseNoAvoidParam(__LINE__);
    // A point deleted since the item was written reads as none.
    tag_t point = object->ask_tag_value(m_paramIndex);
    SetPointTag(TAG_ask_pointer_of_tag(point) ? point : NULL_TAG);
}

int AvoidCiBuilder::validate_nothrow() { return GetParamObject() ? 0 : 3775002; }

void AvoidCiBuilder::CommitToImpl()
{
    // With validation skipped, a missing PARAM makes this commit write nothing.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    if (PARAM* object = GetParamObject())
        object->set_tag_value(m_paramIndex, m_pointTag.tag());
}

} // namespace VORN::CamBuilder
