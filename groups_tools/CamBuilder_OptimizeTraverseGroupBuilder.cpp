/*
 * Carries the four avoidance points of a traverse group through creation, commit and destruction.
 * Creation fills the empty slots before the base class initialises the group, and the commit
 * writes the points before the base class writes its own share. A setter that replaces a point
 * records the old one by tag in m_retired, and destruction settles which of those still have to
 * go. The current release also creates cut parameters at the start and commits them last.
 */
#include "groups_tools/CamBuilder_OptimizeTraverseGroupBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_NcmAvoidancePointBuilder.hpp"
#if MERROW_OLDER_BUILD
#include "legacy/CamBuilder_CheckCollisionCiBuilder.hpp"
#else
#include "milling/CamBuilder_CutParameters.hpp"
#endif

#include <algorithm>

namespace VORN::CamBuilder {

namespace {
// Point item and its status item of each avoidance point, in the order they are made and committed.
struct TraversePointItems {
    int point;
    int status;
};
constexpr TraversePointItems kTraverseFrom{1205, 27}, kTraverseStart{1203, 47}, kTraverseReturn{1204, 32}, kTraverseGoHome{1206, 34};
} // namespace

char* OptimizeTraverseGroupBuilder::ask_journal_class_name() { return SM_string_copy("CAM.OptimizeTraverseGroupBuilder"); }

void OptimizeTraverseGroupBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "OptimizeTraverseGroupBuilder class received no PARAM object.");
#if !MERROW_OLDER_BUILD
    // Cut parameters already held are kept; only an empty slot gets new ones.
    if (!GetCutParameters())
        SetCutParameters(CutParametersFactory::Create(param));
#endif
    // Each row ties a slot to the point it holds now and to its two items. An empty from slot, for
    // instance, gets a point made with items 1205 and 27, while a filled slot is left alone.
    const struct {
        const OM::AttributeId& att;
        NcmAvoidancePointBuilder* held;
        TraversePointItems items;
    } points[] = {
        {m_avoidFromCiBuilderAttId, GetAvoidFromCiBuilder(), kTraverseFrom},
        {m_avoidStartCiBuilderAttId, GetAvoidStartCiBuilder(), kTraverseStart},
        {m_avoidReturnCiBuilderAttId, GetAvoidReturnCiBuilder(), kTraverseReturn},
        {m_avoidGoHomeCiBuilderAttId, GetAvoidGoHomeCiBuilder(), kTraverseGoHome},
    };
    for (const auto& p : points)
        if (!p.held)
            OM::SetReferencedObject(this, p.att,
                                    NcmAvoidancePointBuilderFactory::Create(param, p.items.point, p.items.status, 0, 0));
    NCGroupBuilder::InitCreate(param);
#if !MERROW_OLDER_BUILD
    CutParamsInit();
#endif
}

#if MERROW_OLDER_BUILD
CheckCollisionCiBuilder* OptimizeTraverseGroupBuilder::GetCheckCollisionCiBuilder() const
{
    return m_checkCollisionCiBuilder.get();
}

void OptimizeTraverseGroupBuilder::SetCheckCollisionCiBuilder(CheckCollisionCiBuilder* item)
{
    OM::SetReferencedObject(this, m_checkCollisionCiBuilderAttId, item);
}
#endif

NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidFromCiBuilder() const { return m_avoidFromCiBuilder.get(); }
NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidStartCiBuilder() const { return m_avoidStartCiBuilder.get(); }
NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidReturnCiBuilder() const { return m_avoidReturnCiBuilder.get(); }
NcmAvoidancePointBuilder* OptimizeTraverseGroupBuilder::GetAvoidGoHomeCiBuilder() const { return m_avoidGoHomeCiBuilder.get(); }

// Compares tags across all four slots, so a point that was moved to another slot, or sits in two,
// still counts as held.
bool OptimizeTraverseGroupBuilder::Holds(tag_t point) const
{
    return point == m_avoidFromCiBuilder.tag() || point == m_avoidStartCiBuilder.tag() ||
           point == m_avoidReturnCiBuilder.tag() || point == m_avoidGoHomeCiBuilder.tag();
}

void OptimizeTraverseGroupBuilder::SetPoint(const OM::AttributeId& att, NcmAvoidancePointBuilder* point)
{
    // The old tag has to be taken before the store, because afterwards the slot names the new
    // point.
    const OM::Object* old = OM_ask_referenced_object(this, att);
    const tag_t replaced = old ? old->GetObjectTag() : NULL_TAG;
    OM::SetReferencedObject(this, att, point);
    // Tested after the store, so setting the same point again retires nothing. If from and start
    // both hold tag 7, replacing from leaves 7 in use, and replacing start then retires it. The
    // search keeps a tag from being listed twice when a point is put back and replaced again.
    if (replaced != NULL_TAG && !Holds(replaced) && std::find(m_retired.begin(), m_retired.end(), replaced) == m_retired.end())
        m_retired.push_back(replaced);
}

int OptimizeTraverseGroupBuilder::validate_nothrow()
{
    // The group's own code wins; the cut parameters are checked only when it is 0.
    if (int code = ValidateGroup())
        return code;
#if MERROW_OLDER_BUILD
    return 0;
#else
    return CutParamsValidateNoThrow();
#endif
}

int OptimizeTraverseGroupBuilder::AskCommitRefusal(bool raise)
{
    // Without a PARAM the answer is 0 at once, and neither the points nor the base class are
    // asked.
    if (!GetParamObject())
        return 0;
    if (int code = CommitRefusalOf(raise, GetAvoidFromCiBuilder(), GetAvoidStartCiBuilder(), GetAvoidReturnCiBuilder(),
                                   GetAvoidGoHomeCiBuilder()))
        return code;
    return NCGroupBuilder::AskCommitRefusal(raise);
}

tag_t OptimizeTraverseGroupBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    // Has to come before the loop: once one point is committed, a refusal by a later one would
    // leave the group half written.
    RefuseCommit();
    for (NcmAvoidancePointBuilder* point :
         {GetAvoidFromCiBuilder(), GetAvoidStartCiBuilder(), GetAvoidReturnCiBuilder(), GetAvoidGoHomeCiBuilder()})
        if (point)
            point->CommitTo();
    const tag_t tag = NCGroupBuilder::CommitImpl();
#if !MERROW_OLDER_BUILD
    CutParamsCommit();
#endif
    return tag;
}

void OptimizeTraverseGroupBuilder::implement_destroy()
{
    // A point an undo put back in a slot goes with the slot; one gone already reads as null.
    for (tag_t retired : m_retired)
        if (!Holds(retired))
            if (auto* point = dynamic_cast<NcmAvoidancePointBuilder*>(TAG_ask_pointer_of_tag(retired)))
                point->cascade_destroy();
}

void OptimizeTraverseGroupBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // Runs before the base class is destroyed, since Holds still has to read the four slots.
        implement_destroy();
        NCGroupBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
