#pragma once
#if MERROW_OLDER_BUILD
#include "framework/CamBuilder_ParamBuilder.hpp"
#else
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#endif
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int FeatureGeomBuilderClassId;
class Geometry;
class GeometryCiBuilder;
class InheritableDoubleBuilder;
class LayoutCiBuilder;

// A geometry (workpiece) group: part material, the geometry page, a layout name and the part, blank, check and
// trim offsets that its operations inherit. The base of every geometry group; subclasses add editable
// geometries of their own. In the older release it stands on ParamBuilder rather than the group base: it makes
// no event sets, and its commit writes ParamBuilder's items.
#if MERROW_OLDER_BUILD
class MERROW_API FeatureGeomBuilder : public ParamBuilder {
    using GroupBase = ParamBuilder;
#else
class MERROW_API FeatureGeomBuilder : public NCGroupBuilder {
    using GroupBase = NCGroupBuilder;
#endif
    MERROW_OM_CLASS(FeatureGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM; 580105 for a part material that names no object and that item 4000 does not hold
    // already; else the geometry page's check, which the commit runs after its first writes.
    int validate_nothrow() override;
    // Validates unless the skip flag is set, and refuses what the page or an event set would refuse halfway
    // whatever the flag says; writes the material when it changed, the offsets and the page. The layout name is
    // not written.
    tag_t CommitImpl() override;
    void cascade_destroy() override;

    // The first geometry of that type; null when there is none.
    virtual Geometry* GetGeometry(int type);

    tag_t GetPartMaterialBuilder() const { return m_partMaterialBuilder; }
    void SetPartMaterialBuilder(tag_t material) { merrow::glue::Store(this, m_partMaterialBuilder, material); }
    GeometryCiBuilder* GetGeometryCiBuilder() const;
    LayoutCiBuilder* GetLayoutCiBuilder() const;
    // Null where the offset does not apply.
    InheritableDoubleBuilder* GetPartOffsetBuilder() const;
    InheritableDoubleBuilder* GetBlankOffsetBuilder() const;
    InheritableDoubleBuilder* GetCheckOffsetBuilder() const;
    InheritableDoubleBuilder* GetTrimOffsetBuilder() const;
    // The group owns the given builder; the one it replaces goes with the group.
    void SetPartOffsetBuilder(InheritableDoubleBuilder* builder);
    void SetBlankOffsetBuilder(InheritableDoubleBuilder* builder);
    void SetCheckOffsetBuilder(InheritableDoubleBuilder* builder);
    void SetTrimOffsetBuilder(InheritableDoubleBuilder* builder);

protected:
    FeatureGeomBuilder(int a, void* b) : GroupBase(a, b) {}
    // The event sets', a dead part material's, then the geometry page's.
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
#if MERROW_OLDER_BUILD
    // The group validation of the geometry groups: 3775002 without a PARAM.
    int ValidateGroup();
#endif

    int GetGeomLength() const { return m_solidGeometry.size(); }
    void SetGeomLength(int length);
    // An index at or beyond the length raises the object manager's index error.
    Geometry* GetGeomElement(int index) const;
    // Index = length appends; beyond raises.
    void SetGeomElement(int index, Geometry* geometry);

private:
#define FeatureGeomBuilder_ATTRIBUTES(A)                                                                             \
    A(tag_t, partMaterialBuilder)                                                                                    \
    A(merrow::glue::OwnedRef<GeometryCiBuilder>, geometryCiBuilder,                                                  \
      MERROW_ALLOWED("VORN::CamBuilder::GeometryCiBuilder"))                                                         \
    A(merrow::glue::OwnedRefVla<Geometry>, solidGeometry, MERROW_ALLOWED("VORN::CamBuilder::Geometry"))              \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder")) \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, partOffsetBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, blankOffsetBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, checkOffsetBuilder,                                          \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, trimOffsetBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))
    MERROW_ATTRIBUTES(FeatureGeomBuilder_ATTRIBUTES);
#define FeatureGeomBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(FeatureGeomBuilder_KEPT);

    // Not an attribute: the offsets a caller replaced, for a caller may still hold one.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API FeatureGeomBuilderFactory {
public:
    static FeatureGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
