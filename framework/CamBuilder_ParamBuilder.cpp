/*
 * Ties a builder to one PARAM and carries two of its items, the optimisation method in 5500 and
 * the cycle event in 5208, in and out. InitCreate settles the owning part, stores the PARAM
 * reference and reads both items; CommitImpl runs the pre-write check, writes them in the same
 * order and then asks for an update. The commit and the status queries look the PARAM up through
 * the stored reference, so a builder without one answers with fixed defaults and writes nothing.
 * Outside the older build it also owns a cut-parameter group.
 */
#include "framework/CamBuilder_ParamBuilder.hpp"
#include "framework/CamBuilder_OwningPart.hpp"
#include "corvane/param.hpp"
#include "corvane/path.hpp"
#include "framework/CamBuilder_Ude.hpp"
#include "kelmora/part.hpp"
#include "kelmora/update.hpp"

#include <cstring>
#if !MERROW_OLDER_BUILD
#include "milling/CamBuilder_CutParameters.hpp"
#endif

namespace VORN::CamBuilder {

void ParamBuilder::InitCreate(PARAM* param)
{
    PART_part* part = OwningPart(param, MERROW_FILE, __LINE__);
    // A second InitCreate finds the part already set and keeps it; a different part is reported
    // only while the checking level is above 0.
    if (!ask_owning_part())
        init_object(part);
    else if (MACH__checking_level > 0 && ask_owning_part() != part)
        ERROR_assertion_failed(MERROW_FILE, __LINE__, "%s", "this->ask_owning_part() == owning_part");

    SetParamObject(param);
    if (param)
        SetOptimMethod(static_cast<JA_PARAM_BUILDER_optimization_types>(param->ask_int(5500)));
    // Has to follow SetParamObject: the read asks the status of 5208 through the stored reference,
    // which would answer 2 before it is set, and no event would be found.
    ReadCycleEvent(param);
}

PARAM* ParamBuilder::GetParamObject() const { return m_paramObject.get(); }

void ParamBuilder::SetParamObject(PARAM* param) { OM::SetReferencedObject(this, m_paramObjectAttId, param); }

#if !MERROW_OLDER_BUILD
CutParameters* ParamBuilder::GetCutParameters() const { return m_cutParameters.get(); }

namespace {
// Whether the object holds the group through an owned reference (or an array of them).
bool ParamBuilderOwnsThrough(OM::Object* holder, void* group)
{
    const tag_t tag = static_cast<const OM::Object*>(group)->GetObjectTag();
    const char* base = reinterpret_cast<const char*>(holder);
    for (const merrow::glue::OwnedAttribute& att : merrow::glue::OwnedAttributes(holder->GetClassId())) {
        if (!att.array) {
            tag_t held = NULL_TAG;
            // An owned reference is held as a tag at a byte offset, so it is copied out and
            // compared by tag, not by pointer.
            std::memcpy(&held, base + att.offset, sizeof held);
            if (held == tag)
                return true;
            continue;
        }
        const auto* vla = reinterpret_cast<const OM::VlaStorage*>(base + att.offset);
        const auto* held = static_cast<const tag_t*>(vla->data);
        for (int i = 0; i < vla->length; ++i)
            if (held[i] == tag)
                return true;
    }
    return false;
}

struct ParamBuilderOtherOwner {
    const OM::Object* self;
    CutParameters* group;
};
} // namespace

void ParamBuilder::SetCutParameters(CutParameters* cutParameters)
{
    // Clearing the group or setting the same one again needs no search for another owner.
    if (cutParameters && cutParameters != GetCutParameters()) {
        ParamBuilderOtherOwner asked{this, cutParameters};
        auto owns = [](OM::Object* holder, void* data) {
            const auto* a = static_cast<ParamBuilderOtherOwner*>(data);
            return holder != a->self && ParamBuilderOwnsThrough(holder, a->group);
        };
        if (OM_find_referencing_top_object(cutParameters, merrow::glue::AnyObjectClass(), owns, &asked))
            ERROR_raise(MERROW_FILE, __LINE__, OM::ErrorWrongClass, "Cut parameters %u belong to another builder.",
                        cutParameters->GetObjectTag());
    }
    OM::SetReferencedObject(this, m_cutParametersAttId, cutParameters);
    const tag_t given = cutParameters ? cutParameters->GetObjectTag() : NULL_TAG;
    // Remembered apart from the reference, which turns null when the group is destroyed. Setting
    // null stores NULL_TAG here too, so a group taken away on purpose is not taken for a lost one.
    if (given != m_cutParametersGiven)
        merrow::glue::StoreKept(this, &ParamBuilder::m_cutParametersGiven, given);
}

int ParamBuilder::CutParamsValidateNoThrow()
{
    // Gone: the reference was cleared when they went.
    return m_cutParametersGiven != NULL_TAG && !GetCutParameters() ? OM::ErrorBadReference : 0;
}
#endif

JA_PARAM_BUILDER_optimization_types ParamBuilder::GetOptimMethod()
{
    int method = m_optimMethod;
    return static_cast<JA_PARAM_BUILDER_optimization_types>(method == 1 || method == 2 ? method : 0);
}

void ParamBuilder::SetOptimMethod(JA_PARAM_BUILDER_optimization_types method)
{
    // Anything but 1 or 2 becomes 0, so a raw 7 from item 5500 is stored as 0 and the commit
    // writes 0 back.
    int value = method == 1 || method == 2 ? method : 0;
    merrow::glue::StoreValue(this, m_optimMethod, value);
}

tag_t ParamBuilder::CommitImpl()
{
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG;
    // Held until the return, so it spans all the writes of CommitParamItems.
    const auto writing = CheckBeforeWriting();
    return CommitParamItems();
}

tag_t ParamBuilder::CommitParamItems()
{
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG;
    param->set_int(5500, GetOptimMethod());
    CommitCycleEvent(param);
    UPDATE_do_update();
    return param->ask_tag();
}

#if !MERROW_OLDER_BUILD
void ParamBuilder::CutParamsCommit()
{
    CutParameters* cut = GetCutParameters();
    PARAM* param = GetParamObject();
    // Both ends are needed; with either one gone, neither switch is written.
    if (!cut || !param)
        return;
    param->set_logical(5550, cut->IsCheckIpwCollisions());
    param->set_logical(375, cut->GetUseToolHolder());
}
#endif

tag_t ParamBuilder::get_object()
{
    PARAM* param = GetParamObject();
    return param ? param->ask_tag() : NULL_TAG;
}

int ParamBuilder::AskParamStatus(int index)
{
    PARAM* param = GetParamObject();
    return param ? param->ask_status(index) : 2;
}

int ParamBuilder::AskUpdateStatus()
{
    PARAM* param = GetParamObject();
    return param ? param->ask_update_status() : 0;
}

Ude* ParamBuilder::GetCycleEvent() const { return m_cycleEvent.get(); }

void ParamBuilder::SetCycleEvent(Ude* event) { OM::SetReferencedObject(this, m_cycleEventAttId, event); }

void ParamBuilder::ReadCycleEvent(PARAM* param)
{
    PATH_ude* event = nullptr;
    if (param && AskParamStatus(5208) != 2) {
        if (tag_t entityTag = param->ask_tag_value(5208)) {
            PARAM_udc_update_param_from_kf(param);
            // Only an event entity has events, and only a user-defined event has a builder.
            if (auto* entity = dynamic_cast<PATH_entity*>(TAG_ask_pointer_of_tag(entityTag)))
                event = dynamic_cast<PATH_ude*>(entity->ask_first_event());
        }
    }
    // Four cases: both present refreshes the wrapper in place, only a wrapper drops it, only an
    // event creates one, and neither leaves things as they are.
    Ude* existing = GetCycleEvent();
    if (existing && event) {
        existing->UpdateData(event);
    } else if (existing) {
        // The slot no longer holds an event: the old wrapper would commit into a stale one.
        SetCycleEvent(nullptr);
        // The reference is cleared first, so the builder no longer points at the wrapper while it
        // is destroyed.
        existing->cascade_destroy();
    } else if (event) {
        SetCycleEvent(UdeFactory::Create(event));
    }
}

int ParamBuilder::AskCommitRefusal(bool raise)
{
    Ude* event = GetCycleEvent();
    // The same conditions under which the commit skips the event, so an event that would not be
    // written cannot refuse the commit.
    if (!event || !GetParamObject() || AskParamStatus(5208) == 2)
        return 0;
    return CommitRefusalOf(raise, event);
}

void ParamBuilder::CommitCycleEvent(PARAM* param)
{
    Ude* event = GetCycleEvent();
    if (!event || AskParamStatus(5208) == 2)
        return;
    // The event goes into its entity first; the PARAM's update call then follows with the new data
    // in place.
    event->CommitTo();
    PARAM_udc_update_kf(param);
}

char* ParamBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ParamBuilder"); }

} // namespace VORN::CamBuilder
