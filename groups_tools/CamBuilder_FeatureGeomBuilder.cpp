/*
 * Loads a geometry group from its PARAM into owned sub-builders and writes them back on commit.
 * InitCreate makes an offset builder only where the offset applies, so the rest of the code has to
 * cope with null ones. Validation and the commit refusal both go through the same material test
 * and then ask the geometry page. The commit runs its checks first, then the base group, the
 * material, the offsets and the page. Offset builders that a caller replaces are kept until
 * cascade_destroy.
 */
#include "groups_tools/CamBuilder_FeatureGeomBuilder.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "dostrel/om.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "groups_tools/CamBuilder_LayoutCiBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kFgPartMaterial = 4000;

// An offset and the items that must apply for it: its own, and a geometry type of which one must apply
// (the second 0 where the first alone decides).
struct FgOffset {
    // The item holding the offset's value, from which its builder is made.
    int item;
    int geometry;
    int secondGeometry;
};
constexpr FgOffset kFgPartOffset{3009, 3000, 3003};
constexpr FgOffset kFgBlankOffset{3014, 3001, 3004};
constexpr FgOffset kFgCheckOffset{3015, 3002, 3005};
constexpr FgOffset kFgTrimOffset{3016, 3006, 0};

bool FgApplies(PARAM* param, const FgOffset& offset)
{
    auto applies = [&](int item) { return param->ask_status(item) != PARAM_STATUS_NOT_APPLICABLE; };
    // With 3009 and 3003 applicable but not 3000, the part offset still applies. The trim offset
    // has 0 as its second type, which is never asked, so it needs both 3016 and 3006.
    return applies(offset.item) &&
           (applies(offset.geometry) || (offset.secondGeometry && applies(offset.secondGeometry)));
}

InheritableDoubleBuilder* FgOffsetBuilder(PARAM* param, const FgOffset& offset)
{
    return FgApplies(param, offset) ? InheritableDoubleBuilderFactory::Create(param, offset.item) : nullptr;
}

// A material that names no object is never stored; one the item already holds is not written again.
int FgMaterialRefusal(PARAM* param, tag_t material, bool raise)
{
    // Zero means no objection: there is no PARAM, no material, a live material, or the very tag
    // item 4000 holds. The null tests come first because the later ones use the tag and the PARAM.
    if (!param || material == NULL_TAG || TAG_ask_pointer_of_tag(material) || param->ask_tag(kFgPartMaterial) == material)
        return 0;
    // With raise set the error carries the offending tag; otherwise the caller gets only a code.
    if (raise)
        OM::ThrowDeletedTagError(material);
    return OM::ErrorBadReference;
}
} // namespace

char* FeatureGeomBuilder::ask_journal_class_name() { return SM_string_copy("CAM.FeatureGeomBuilder"); }

void FeatureGeomBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "FeatureGeomBuilder class received no PARAM object.");
    GroupBase::InitCreate(param);
    // The status is asked first, so an item that does not apply leaves the material as NULL_TAG.
    const bool material = param->ask_status(kFgPartMaterial) != PARAM_STATUS_NOT_APPLICABLE;
    SetPartMaterialBuilder(material ? param->ask_tag(kFgPartMaterial) : NULL_TAG);
    OM::SetReferencedObject(this, m_geometryCiBuilderAttId, GeometryCiBuilderFactory::Create(param));
    OM::SetReferencedObject(this, m_layoutCiBuilderAttId, LayoutCiBuilderFactory::Create(param));
    // An offset that does not apply stores null here, and its getter then answers null. The solid
    // geometry array is not filled by this method.
    OM::SetReferencedObject(this, m_partOffsetBuilderAttId, FgOffsetBuilder(param, kFgPartOffset));
    OM::SetReferencedObject(this, m_blankOffsetBuilderAttId, FgOffsetBuilder(param, kFgBlankOffset));
    OM::SetReferencedObject(this, m_checkOffsetBuilderAttId, FgOffsetBuilder(param, kFgCheckOffset));
    OM::SetReferencedObject(this, m_trimOffsetBuilderAttId, FgOffsetBuilder(param, kFgTrimOffset));
}

// These getters are defined here because the header only forward declares the classes they return.
GeometryCiBuilder* FeatureGeomBuilder::GetGeometryCiBuilder() const { return m_geometryCiBuilder.get(); }
LayoutCiBuilder* FeatureGeomBuilder::GetLayoutCiBuilder() const { return m_layoutCiBuilder.get(); }
InheritableDoubleBuilder* FeatureGeomBuilder::GetPartOffsetBuilder() const { return m_partOffsetBuilder.get(); }
InheritableDoubleBuilder* FeatureGeomBuilder::GetBlankOffsetBuilder() const { return m_blankOffsetBuilder.get(); }
InheritableDoubleBuilder* FeatureGeomBuilder::GetCheckOffsetBuilder() const { return m_checkOffsetBuilder.get(); }
InheritableDoubleBuilder* FeatureGeomBuilder::GetTrimOffsetBuilder() const { return m_trimOffsetBuilder.get(); }

// This setter and the three below go through m_retired, which keeps the replaced builder alive for
// callers that still hold it.
void FeatureGeomBuilder::SetPartOffsetBuilder(InheritableDoubleBuilder* builder)
{
    m_retired.Replace(this, m_partOffsetBuilderAttId, builder);
}
void FeatureGeomBuilder::SetBlankOffsetBuilder(InheritableDoubleBuilder* builder)
{
    m_retired.Replace(this, m_blankOffsetBuilderAttId, builder);
}
void FeatureGeomBuilder::SetCheckOffsetBuilder(InheritableDoubleBuilder* builder)
{
    m_retired.Replace(this, m_checkOffsetBuilderAttId, builder);
}
void FeatureGeomBuilder::SetTrimOffsetBuilder(InheritableDoubleBuilder* builder)
{
    m_retired.Replace(this, m_trimOffsetBuilderAttId, builder);
}

Geometry* FeatureGeomBuilder::GetGeometry(int type)
{
    // Empty slots are skipped, and when two geometries share a type the lower index wins.
    for (int i = 0; i < m_solidGeometry.size(); ++i)
        if (Geometry* g = m_solidGeometry[i]; g && g->GetParamIndex() == type)
            return g;
    return nullptr;
}

void FeatureGeomBuilder::SetGeomLength(int length) { merrow::glue::SetLength(this, m_solidGeometryAttId, length); }

Geometry* FeatureGeomBuilder::GetGeomElement(int index) const
{
    // The unsigned cast lets one comparison catch both ends: -1 becomes 4294967295 and fails like
    // an index that is too large. In an empty array every index raises.
    if (static_cast<unsigned int>(index) >= static_cast<unsigned int>(m_solidGeometry.size()))
        OM::ThrowIndexOutOfRange(index, 0, m_solidGeometry.size() - 1);
    return m_solidGeometry[index];
}

void FeatureGeomBuilder::SetGeomElement(int index, Geometry* geometry)
{
    merrow::glue::SetElement(this, m_solidGeometryAttId, index, geometry);
}

#if MERROW_OLDER_BUILD
int FeatureGeomBuilder::ValidateGroup()
{
    // The base's own code takes precedence over the missing PARAM.
    if (int code = ParamBuilder::validate_nothrow())
        return code;
    return GetParamObject() ? 0 : 3775002;
}
#endif

int FeatureGeomBuilder::validate_nothrow()
{
    // The first code that is not 0 ends the check, so a group failure hides a bad material, and a
    // bad material hides the page's failure.
    if (int code = ValidateGroup())
        return code;
    if (int code = FgMaterialRefusal(GetParamObject(), m_partMaterialBuilder, false))
        return code;
    return ValidateIfAny(GetGeometryCiBuilder());
}

int FeatureGeomBuilder::AskCommitRefusal(bool raise)
{
    // Follows the same order as validate_nothrow, but starts from the base's commit refusal
    // instead of the group validation. The raise flag is handed to each step, so any of them may
    // throw instead of returning its code.
    if (int code = GroupBase::AskCommitRefusal(raise))
        return code;
    if (int code = FgMaterialRefusal(GetParamObject(), m_partMaterialBuilder, raise))
        return code;
    return CommitRefusalOf(raise, GetGeometryCiBuilder());
}

tag_t FeatureGeomBuilder::CommitImpl()
{
    // Must stay ahead of the first write, and the result is held until the method returns.
    const auto writing = CheckBeforeWriting();
    const tag_t tag = GroupBase::CommitImpl();
    PARAM* param = GetParamObject();
    // Without a PARAM there is nothing to write the group's own items to, so only the base commit
    // has run.
    if (!param)
        return tag;
    // This comparison pairs with FgMaterialRefusal, which lets the tag already held pass even if
    // it names no object: such a tag is equal here and is not written again. Changing one test
    // means changing the other.
    if (param->ask_tag(kFgPartMaterial) != m_partMaterialBuilder)
        param->set_tag(kFgPartMaterial, m_partMaterialBuilder);
    // The group's own skip flag is passed on, so the sub-builders follow the same choice about
    // validation.
    const bool skip = CanSkipValidationOnCommit();
    CommitIfAny(GetPartOffsetBuilder(), skip);
    CommitIfAny(GetBlankOffsetBuilder(), skip);
    CommitIfAny(GetCheckOffsetBuilder(), skip);
    CommitIfAny(GetTrimOffsetBuilder(), skip);
    CommitIfAny(GetGeometryCiBuilder(), skip);
    return tag;
}

void FeatureGeomBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // Replaced builders are no longer referenced by an attribute, so they have to be destroyed
        // from this list.
        m_retired.DestroyAll();
#if !MERROW_OLDER_BUILD
        // Runs after the replaced builders are gone; the older build has ParamBuilder as its base
        // and leaves this call out.
        NCGroupBuilder::cascade_destroy();
#endif
    });
}

} // namespace VORN::CamBuilder
