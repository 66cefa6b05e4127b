/*
 * Ties a list to its PARAM and the curve builder above it, and ends lists that nothing uses any
 * more. SetJAList notes the tag of each list it replaces, and destruction lets go of the last one
 * through the same setter, so one loop deals with them all.
 */
#include "contouring/CamBuilder_DriveChainListBuilder.hpp"
#include "contouring/CamBuilder_DmCurveBuilder.hpp"
#include "kelmora/list.hpp"
#include "kelmora/part.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

void DriveChainListBuilder::InitCreate(PARAM* param, UICOMPJA_list* list, DmCurveBuilder* parent)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DriveChainListBuilder class received no PARAM object.");
    SetParamObject(param);
    init_object(PART_ask_part_of_object_p(param));
    SetJAList(list);
    SetParentBuilder(parent);
}

int DriveChainListBuilder::validate_nothrow()
{
    if (int code = CamBaseBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

void DriveChainListBuilder::CommitToImpl()
{
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
}

// The list goes with the last object that holds it.
void DriveChainListBuilder::implement_destroy()
{
    SetParamObject(nullptr);
    // Must come before the loop: it puts the held list on the record and removes this builder's
    // own reference, which would otherwise keep the count above zero.
    SetJAList(nullptr);
    // Each list goes with the last object that holds it; the list held last goes here.
    static const int anyObject = OM_ask_class_id("VORN::OM::Object");
    // Tags are kept, not pointers, as a list may be gone by now; the cast then gives null and the
    // entry is passed over.
    for (tag_t tag : m_replacedLists)
        if (auto* list = dynamic_cast<UICOMPJA_list*>(TAG_ask_pointer_of_tag(tag)))
            if (OM_count_referencing_top_objects(list, anyObject) == 0)
                list->cascade_destroy();
}

void DriveChainListBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

PARAM* DriveChainListBuilder::GetParamObject() const { return m_paramObject.get(); }
UICOMPJA_list* DriveChainListBuilder::GetJAList() const { return m_jaList.get(); }
DmCurveBuilder* DriveChainListBuilder::GetParentBuilder() const { return m_parentBuilder.get(); }
void DriveChainListBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }
void DriveChainListBuilder::SetJAList(UICOMPJA_list* list)
{
    const tag_t held = m_jaList.tag();
    // Setting the same list again records nothing, and a tag is entered once: going from A to B,
    // back to A and then to null leaves A and B.
    if (held && held != (list ? list->GetObjectTag() : NULL_TAG) &&
        std::find(m_replacedLists.begin(), m_replacedLists.end(), held) == m_replacedLists.end())
        m_replacedLists.push_back(held);
    OM::SetReferencedObject(this, m_jaListAttId, list);
}
void DriveChainListBuilder::SetParentBuilder(DmCurveBuilder* builder)
{
    OM::SetReferencedObject(this, m_parentBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
