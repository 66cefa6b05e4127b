#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
constexpr int kGroupStartEvents = 121;
constexpr int kGroupEndEvents = 122;
} // namespace

char* NCGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.NCGroupBuilder"); }

void NCGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "NCGroupBuilder class received no PARAM object.");
    ParamBuilder::InitCreate(param);
    // Sets taken from the getters before a second call stay usable until the builder goes.
    for (tag_t held : {m_startUdeSet.tag(), m_endUdeSet.tag()})
        if (held != NULL_TAG && std::find(m_retiredUdeSets.begin(), m_retiredUdeSets.end(), held) == m_retiredUdeSets.end())
            m_retiredUdeSets.push_back(held);
    OM::SetReferencedObject(this, m_startUdeSetAttId, UdeSetFactory::Create(param, kGroupStartEvents, -1));
    OM::SetReferencedObject(this, m_endUdeSetAttId, UdeSetFactory::Create(param, kGroupEndEvents, -1));
}

int NCGroupBuilder::ValidateGroup()
{
    if (int code = NCGroupBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}

tag_t NCGroupBuilder::CommitImpl()
{
    RefuseCommit();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG;
    if (UdeSet* set = GetStartUdeSet())
        set->CommitTo();
    if (UdeSet* set = GetEndUdeSet())
        set->CommitTo();
    return param->ask_object_tag();
}

void NCGroupBuilder::implement_destroy()
{
    // A set an undo put back in its slot goes here, before the slots are destroyed; a set gone already
    // reads as null: each goes once. The list is kept, for an undo that brings the builder back.
    for (tag_t retired : m_retiredUdeSets)
        if (auto* set = dynamic_cast<UdeSet*>(TAG_ask_pointer_of_tag(retired)))
            set->cascade_destroy();
}

void NCGroupBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] { implement_destroy(); });
}

} // namespace VORN::CamBuilder
