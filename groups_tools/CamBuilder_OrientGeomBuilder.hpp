#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int OrientGeomBuilderClassId;
class InheritableIntBuilder;
class LayoutCiBuilder;
class SmartVectorCompBuilder;

// An orientation group: the machine and reference coordinate systems of its operations, the fixture offset, the
// purpose and special output of the coordinate system, the tool axis and a layout name.
class MERROW_API OrientGeomBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(OrientGeomBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM.
    int validate_nothrow() override { return ValidateGroup(); }
    // Validates whatever the skip flag says. The MCS's objects are brought up to date before the orientation
    // items are written; the layout name is not written.
    tag_t CommitImpl() override;
    void cascade_destroy() override;

    // The vector builder's object; none without a builder.
    virtual tag_t GetToolAxisVector();
    virtual void SetToolAxisVector(tag_t vector);

    tag_t GetMcs() const { return m_mcs; }
    void SetMcs(tag_t mcs) { merrow::glue::Store(this, m_mcs, mcs); }
    // While linked the commit writes the MCS as the RCS, whatever this holds.
    tag_t GetRcs() const { return m_rcs; }
    void SetRcs(tag_t rcs) { merrow::glue::Store(this, m_rcs, rcs); }
    bool GetLinkRcsToMcs() const { return m_linkRcsToMcs; }
    void SetLinkRcsToMcs(bool link) { merrow::glue::Store(this, m_linkRcsToMcs, link); }
    int GetCsysPurposeMode() const { return m_csysPurposeMode; }
    void SetCsysPurposeMode(int mode) { merrow::glue::Store(this, m_csysPurposeMode, mode); }
    int GetSpecialOutputMode() const { return m_specialOutputMode; }
    void SetSpecialOutputMode(int mode) { merrow::glue::Store(this, m_specialOutputMode, mode); }
    // 0, 1 or 2; the commit writes any other mode as 0.
    int GetToolAxisMode() const { return m_toolAxisMode; }
    void SetToolAxisMode(int mode) { merrow::glue::Store(this, m_toolAxisMode, mode); }
    InheritableIntBuilder* GetFixtureOffsetBuilder() const;
    // The group owns the given builder; the one it replaces goes with the group.
    void SetFixtureOffsetBuilder(InheritableIntBuilder* builder);
    SmartVectorCompBuilder* GetToolAxisVectorBuilder() const;
    // The group owns the given builder; the one it replaces goes with the group.
    void SetToolAxisVectorBuilder(SmartVectorCompBuilder* builder);
    LayoutCiBuilder* GetLayoutCiBuilder() const;

protected:
    OrientGeomBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The event sets', then what the fixture offset and the tool axis would raise: both commit after the group's
    // own items.
    int AskCommitRefusal(bool raise) override;
    // Stores a sub-builder in one of the group's owned references; the one it replaces goes with the group.
    void ReplaceOwned(const OM::AttributeId& att, OM::Object* builder) { m_retired.Replace(this, att, builder); }

private:
#define OrientGeomBuilder_ATTRIBUTES(A)                                                                              \
    A(tag_t, mcs)                                                                                                    \
    A(int, csysPurposeMode)                                                                                          \
    A(int, specialOutputMode)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, fixtureOffsetBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(bool, linkRcsToMcs)                                                                                            \
    A(tag_t, rcs)                                                                                                    \
    A(int, toolAxisMode)                                                                                             \
    A(merrow::glue::OwnedRef<SmartVectorCompBuilder>, toolAxisVectorBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::SmartVectorCompBuilder"))                                                    \
    A(merrow::glue::OwnedRef<LayoutCiBuilder>, layoutCiBuilder, MERROW_ALLOWED("VORN::CamBuilder::LayoutCiBuilder"))
    MERROW_ATTRIBUTES(OrientGeomBuilder_ATTRIBUTES);
#define OrientGeomBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(OrientGeomBuilder_KEPT);

    // Not an attribute: the sub-builders a caller's replaced, for a caller may still hold one.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API OrientGeomBuilderFactory {
public:
    static OrientGeomBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
