/*
 * Copies the orientation items of a PARAM into fields and sub-builders, and writes them back on
 * commit. Creation lets the base class initialise first, then reads the coordinate systems, the
 * modes and the sub-builders. AskCommitRefusal looks at the same tags and sub-builders that
 * CommitImpl goes on to write, so the two have to change together. Sub-builders replaced by a
 * caller stay in m_retired until the group is destroyed.
 */
#include "groups_tools/CamBuilder_OrientGeomBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_InheritableIntBuilder.hpp"
#include "geometry/CamBuilder_SmartVectorCompBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"
#include "quorra/mcs.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kOrientMcs = 59;
constexpr int kOrientLinkRcsToMcs = 41;
constexpr int kOrientRcs = 60;
constexpr int kOrientFixtureOffset = 62;
constexpr int kOrientCsysPurpose = 66;
constexpr int kOrientSpecialOutput = 67;
constexpr int kOrientToolAxisType = 280;
constexpr int kOrientToolAxisVector = 1202;

// Item 280 holds 1 for mode 1 and 29 for mode 2; anything else is mode 0.
constexpr int kOrientToolAxisItemOfMode[] = {0, 1, 29};

int ToolAxisModeOf(int item)
{
    return item == kOrientToolAxisItemOfMode[1] ? 1 : item == kOrientToolAxisItemOfMode[2] ? 2 : 0;
}

// The mode is tested before the lookup, so 7 or -1 gives 0 and never indexes outside the three
// entries.
int ToolAxisItemOf(int mode) { return mode == 1 || mode == 2 ? kOrientToolAxisItemOfMode[mode] : 0; }
} // namespace

char* OrientGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.OrientGeomBuilder"); }

void OrientGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "OrientGeomBuilder class received no PARAM object.");
    NCGroupBuilder::InitCreate(param);
    SetMcs(param->ask_tag(kOrientMcs));
    SetLinkRcsToMcs(param->ask_logical(kOrientLinkRcsToMcs));
    // Relies on the MCS and the link flag stored just above. While linked, item 60 is not read and
    // the RCS field starts as the MCS.
    SetRcs(m_linkRcsToMcs ? m_mcs : param->ask_tag(kOrientRcs));
    SetCsysPurposeMode(param->ask_int(kOrientCsysPurpose));
    // An unset item 67 is not read, so the field keeps its initial value.
    if (param->is_set(kOrientSpecialOutput))
        SetSpecialOutputMode(param->ask_int(kOrientSpecialOutput));
    OM::SetReferencedObject(this, m_fixtureOffsetBuilderAttId,
                            InheritableIntBuilderFactory::Create(param, kOrientFixtureOffset));
    SetToolAxisMode(ToolAxisModeOf(param->ask_int(kOrientToolAxisType)));
    OM::SetReferencedObject(this, m_toolAxisVectorBuilderAttId,
                            SmartVectorCompBuilderFactory::Create(param, kOrientToolAxisVector));
    OM::SetReferencedObject(this, m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
}

InheritableIntBuilder* OrientGeomBuilder::GetFixtureOffsetBuilder() const { return m_fixtureOffsetBuilder.get(); }
void OrientGeomBuilder::SetFixtureOffsetBuilder(InheritableIntBuilder* builder)
{
    ReplaceOwned(m_fixtureOffsetBuilderAttId, builder);
}
SmartVectorCompBuilder* OrientGeomBuilder::GetToolAxisVectorBuilder() const { return m_toolAxisVectorBuilder.get(); }
void OrientGeomBuilder::SetToolAxisVectorBuilder(SmartVectorCompBuilder* builder)
{
    ReplaceOwned(m_toolAxisVectorBuilderAttId, builder);
}
LayoutCiBuilder* OrientGeomBuilder::GetLayoutCiBuilder() const { return m_layoutCiBuilder.get(); }

tag_t OrientGeomBuilder::GetToolAxisVector()
{
    const SmartVectorCompBuilder* vector = GetToolAxisVectorBuilder();
    return vector ? vector->GetObjectTag() : NULL_TAG;
}

void OrientGeomBuilder::SetToolAxisVector(tag_t vector)
{
    // Without a vector builder there is nowhere to keep the vector, and the call does nothing.
    if (SmartVectorCompBuilder* builder = GetToolAxisVectorBuilder())
        builder->SetObjectTag(vector);
}

int OrientGeomBuilder::AskCommitRefusal(bool raise)
{
    if (const int code = NCGroupBuilder::AskCommitRefusal(raise))
        return code;
    PARAM* param = GetParamObject();
    if (!param)
        return 0;
    // The coordinate systems are written first: one naming no object that its item does not hold is refused.
    tag_t dead = DeadTagToStore(param, kOrientMcs, m_mcs);
    // Reached only when the MCS passed, so the first dead tag is the one reported. The choice
    // mirrors the commit: while linked the MCS is what gets stored, and a dead tag in m_rcs does
    // not matter.
    if (!dead)
        dead = DeadTagToStore(param, kOrientRcs, m_linkRcsToMcs ? m_mcs : m_rcs);
    if (const int code = DeadTagRefusal(raise, dead))
        return code;
    return CommitRefusalOf(raise, GetFixtureOffsetBuilder(), GetToolAxisVectorBuilder());
}

tag_t OrientGeomBuilder::CommitImpl()
{
    JAX_BASE_BUILDER::validate();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // Without a PARAM only the base class commit has run, and its tag is still returned.
    if (!param)
        return tag;
    MCS_update_objects(m_mcs, param);
    param->set_tag(kOrientMcs, m_mcs);
    param->set_logical(kOrientLinkRcsToMcs, m_linkRcsToMcs);
    param->set_tag(kOrientRcs, m_linkRcsToMcs ? m_mcs : m_rcs);
    param->set_int(kOrientCsysPurpose, m_csysPurposeMode);
    param->set_int(kOrientSpecialOutput, m_specialOutputMode);
    // The flag reaches only the two sub-builders; the group itself has validated by now.
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(GetFixtureOffsetBuilder(), skip);
    // Written only on a difference: mode 2 maps to 29, so an item already holding 29 is left
    // untouched, while one holding 1 is overwritten.
    if (const int item = ToolAxisItemOf(m_toolAxisMode); param->ask_int(kOrientToolAxisType) != item)
        param->set_int(kOrientToolAxisType, item);
    CommitIfAny(GetToolAxisVectorBuilder(), skip);
    return tag;
}

void OrientGeomBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The replaced sub-builders are no longer in any slot, so they are destroyed here, ahead
        // of the base class.
        m_retired.DestroyAll();
        NCGroupBuilder::cascade_destroy();
    });
}

} // namespace VORN::CamBuilder
