/*
 * Declares the builder that edits a contour-profile drive, together with the factory that makes
 * it. Callers obtain it from the factory with a PARAM and the owning surface contour builder,
 * change its attributes through the accessors, and CommitToImpl carries them to the operation.
 * Simple settings are held as plain attributes, while distances, stocks and multiple passes sit in
 * child builders. The start and the end of the profile have matching but separate sets of
 * attributes, so a change to one side usually has to be repeated for the other.
 */
#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

// Declared outside VORN::CamBuilder on purpose of lookup: inside the namespace the name would
// introduce a different class.
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmCmBuilderClassId;
// Forward declarations are enough for the pointers used here; a source that works with these
// objects has to include their own headers, as the schema registrant does.
class DmCmMultiplePassesCiBuilder;
class InheritableDoubleBuilder;
class SurfaceContourBuilder;

// How an extension at the start or end of the profile is given: none, by the first or by the second kind of
// distance.
enum JA_DM_CM_BUILDER_ext_dis_type : int {
    // Reported while the extension is unused. Setting it leaves the stored kind alone.
    JA_DM_CM_BUILDER_ext_dis_type_0 = 0,
    JA_DM_CM_BUILDER_ext_dis_type_1 = 1,
    JA_DM_CM_BUILDER_ext_dis_type_2 = 2,
};

// Where a cut starts or ends: 0 a custom point, 1 the default.
enum JA_DM_CM_BUILDER_dm_cm_cut_point_type : int {
    // The sense is opposite to the bool attributes: type 0 goes with a custom flag of true, type 1
    // with false.
    JA_DM_CM_BUILDER_dm_cm_cut_point_type_0 = 0,
    JA_DM_CM_BUILDER_dm_cm_cut_point_type_1 = 1,
};

// The contour-profile drive (code 120): the tool side follows walls, with extensions and custom cut points at
// both ends, a tool-position offset, wall and floor stocks and multiple passes. Its values are the operation's
// items.
class MERROW_API DmCmBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmCmBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    void CommitToImpl() override;
    void UpdateData() override;

    // An enum view of the flag that GetCustomStart returns directly; both accessors work on the
    // same state, so there is no second value to keep in step.
    virtual JA_DM_CM_BUILDER_dm_cm_cut_point_type GetCustomStartCut();
    // A non-zero value clears the custom start, 0 sets it.
    virtual void SetCustomStartCut(JA_DM_CM_BUILDER_dm_cm_cut_point_type cut);
    // 0 while the extension is not used.
    virtual JA_DM_CM_BUILDER_ext_dis_type GetStartExtDistType();
    // 1 and 2 choose the kind and use the extension; anything else only stops using it.
    virtual void SetStartExtDistType(JA_DM_CM_BUILDER_ext_dis_type type);
    // Null pointers do nothing.
    virtual void GetStartCutUv(double* uv);
    // The pointer must refer to two doubles, u and v, matching the double[2] attribute behind it.
    virtual void SetStartCutUv(double* uv);
    // The end side follows the rules of the start side. For example, after setting kind 2 and then
    // 0, the stored kind is still 2, but this returns 0 because the usage is off.
    virtual JA_DM_CM_BUILDER_ext_dis_type GetEndExtDistType();
    virtual void SetEndExtDistType(JA_DM_CM_BUILDER_ext_dis_type type);
    virtual JA_DM_CM_BUILDER_dm_cm_cut_point_type GetCustomEndCut();
    virtual void SetCustomEndCut(JA_DM_CM_BUILDER_dm_cm_cut_point_type cut);
    virtual void GetEndCutUv(double* uv);
    virtual void SetEndCutUv(double* uv);

    // The inline setters hand the object itself to merrow::glue::Store along with the member.
    // Assigning a member directly would bypass that step.
    bool GetCustomStart() const { return m_customStart; }
    void SetCustomStart(bool custom) { merrow::glue::Store(this, m_customStart, custom); }
    bool GetCustomEnd() const { return m_customEnd; }
    void SetCustomEnd(bool custom) { merrow::glue::Store(this, m_customEnd, custom); }
    bool GetFollowWallBottom() const { return m_followWallBottom; }
    void SetFollowWallBottom(bool follow) { merrow::glue::Store(this, m_followWallBottom, follow); }
    // The raw usage, kept apart from the kind of distance. Changing it alone also changes what
    // GetStartExtDistType reports.
    int GetStartExtDistUsage() const { return m_startExtDistUsage; }
    void SetStartExtDistUsage(int usage) { merrow::glue::Store(this, m_startExtDistUsage, usage); }
    int GetEndExtDistUsage() const { return m_endExtDistUsage; }
    void SetEndExtDistUsage(int usage) { merrow::glue::Store(this, m_endExtDistUsage, usage); }
    int GetStartToolAxisGuideVecMethod() const { return m_startToolAxisGuideVecMethod; }
    void SetStartToolAxisGuideVecMethod(int method) { merrow::glue::Store(this, m_startToolAxisGuideVecMethod, method); }
    int GetEndToolAxisGuideVecMethod() const { return m_endToolAxisGuideVecMethod; }
    void SetEndToolAxisGuideVecMethod(int method) { merrow::glue::Store(this, m_endToolAxisGuideVecMethod, method); }
    // The setter accepts any tag without checking it; a face that names no object is dealt with at
    // commit by AskCommitRefusal.
    tag_t GetStartCutFace() const { return m_startCutFace; }
    void SetStartCutFace(tag_t face) { merrow::glue::Store(this, m_startCutFace, face); }
    tag_t GetEndCutFace() const { return m_endCutFace; }
    void SetEndCutFace(tag_t face) { merrow::glue::Store(this, m_endCutFace, face); }
    int GetStockPartUse() const { return m_stockPartUse; }
    void SetStockPartUse(int use) { merrow::glue::Store(this, m_stockPartUse, use); }

    // These child builders are held by OwnedRef attributes, so the caller gets a pointer to use
    // and must not delete it.
    InheritableDoubleBuilder* GetStartExtDistSpecValueBuilder() const;
    InheritableDoubleBuilder* GetEndExtDistSpecValueBuilder() const;
    InheritableDoubleBuilder* GetToolPositionOffsetBuilder() const;
    InheritableDoubleBuilder* GetStockWallBuilder() const;
    InheritableDoubleBuilder* GetStockFloorBuilder() const;
    DmCmMultiplePassesCiBuilder* GetMultiplePassesBuilder() const;

protected:
    // Only forwards to the base. The PARAM and the owner arrive later through InitCreate, so a
    // constructed object is not ready for use by itself.
    DmCmBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
    // 580105 for a cut face naming no object that its item does not hold.
    int AskCommitRefusal(bool raise) override;

private:
    // Plain values are read without undo logging.
    void Initialize() override;
    void InitMultiplePasses(PARAM* param);

// Each entry gives a type and a name, and the accessors above use the resulting member with an m_
// prefix. Every line but the last needs its trailing backslash, and a line comment inside the list
// would swallow the entries after it.
#define DmCmBuilder_ATTRIBUTES(A)                                                                                    \
    A(bool, customStart)                                                                                             \
    A(int, startExtDistType)                                                                                         \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, startExtDistSpecValueBuilder,                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, startExtDistUsage)                                                                                        \
    A(int, startToolAxisGuideVecMethod)                                                                              \
    A(tag_t, startCutFace)                                                                                           \
    A(double[2], startCutUv)                                                                                         \
    A(bool, customEnd)                                                                                               \
    A(int, endExtDistType)                                                                                           \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, endExtDistSpecValueBuilder,                                  \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, endExtDistUsage)                                                                                          \
    A(int, endToolAxisGuideVecMethod)                                                                                \
    A(tag_t, endCutFace)                                                                                             \
    A(double[2], endCutUv)                                                                                           \
    A(bool, followWallBottom)                                                                                        \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, toolPositionOffsetBuilder,                                   \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, stockPartUse)                                                                                             \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockWallBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, stockFloorBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<DmCmMultiplePassesCiBuilder>, multiplePassesBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::DmCmMultiplePassesCiBuilder"))
    MERROW_ATTRIBUTES(DmCmBuilder_ATTRIBUTES);
};

// The parameter list of Create has to agree with InitCreate and with the MERROW_FACTORY line in
// the registrant; change all three together.
class MERROW_API DmCmBuilderFactory {
public:
    static DmCmBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
