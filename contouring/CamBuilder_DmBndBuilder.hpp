/*
 * Declares the builder through which callers read and edit the boundary drive of a surface contour
 * operation. Values live in members that the attribute lists generate, and the inline accessors
 * touch these members alone; the PARAM is read by Initialize and written by CommitToImpl. Create a
 * builder through the factory, edit it, validate it, then commit. The cut angle and stepover are
 * builders of their own, held in owned references. The older build has no separate milling cut
 * angle, so the attribute list and one accessor depend on MERROW_OLDER_BUILD.
 */
#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

#include <array>
#include <utility>
#include <vector>

class DPMBD;
class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int DmBndBuilderClassId;
class BndCutAngleCiBuilder;
class BndStepoverCiBuilder;
class MillingCutAngle;
class SurfaceContourBuilder;

// GetEntirePart casts a stored 1 or 2 straight to this type, so the enumerators have to keep the
// numbers that the item holds.
enum JA_DM_BND_BUILDER_use_part_types : int {
    JA_DM_BND_BUILDER_use_part_types_0 = 0,
    JA_DM_BND_BUILDER_use_part_types_1 = 1,
    JA_DM_BND_BUILDER_use_part_types_2 = 2,
};

// Pattern direction: 1 as stored, 0 for the other direction (stored 2).
enum JA_DM_BND_BUILDER_bnd_pocket_dir_types : int {
    JA_DM_BND_BUILDER_bnd_pocket_dir_types_0 = 0,
    JA_DM_BND_BUILDER_bnd_pocket_dir_types_1 = 1,
};

// The boundary drive (code 40): a planar pattern inside boundaries projected onto the part, with region
// tolerances, side and finish stock, a cut angle, a stepover, a pattern centre, containment and display choices.
// Most values are items of the operation; the tolerances, side stock, scallop removal and island clean-up come
// from the boundary drive data.
class MERROW_API DmBndBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmBndBuilder);

public:
    char* ask_journal_class_name() override;
    // Zero when nothing is wrong, else the code of the first check that fails, for example 3775731
    // for a stepover number of -1.
    int validate_nothrow() override;
    // The operation's items that apply; those of the drive data's values only with boundary drive data.
    void CommitToImpl() override;
    // Rereads the PARAM, which can overwrite edits that are not yet committed; commit first to
    // keep them.
    void UpdateData() override;

    // Nothing for a null pointer.
    virtual void GetRegionTols(double* tolerances);
    // Takes two doubles. Their range is checked later, in validate_nothrow, which lets values down
    // to -1e-10 pass.
    virtual void SetRegionTols(double* tolerances);
    // 1 or 2 as stored, else 0.
    virtual JA_DM_BND_BUILDER_use_part_types GetEntirePart();
    // 0 and 1 as given, anything else 2.
    virtual void SetEntirePart(JA_DM_BND_BUILDER_use_part_types use);
    virtual JA_DM_BND_BUILDER_bnd_pocket_dir_types GetBndPocketDir();
    // 1 stores 1, 0 stores 2; other values are ignored.
    virtual void SetBndPocketDir(JA_DM_BND_BUILDER_bnd_pocket_dir_types direction);

    double GetSideStock() const { return m_sideStock; }
    // Like the setters after it, this changes the member alone; the operation sees the value once
    // CommitToImpl has run.
    void SetSideStock(double stock) { merrow::glue::Store(this, m_sideStock, stock); }
    double GetFinishStock() const { return m_finishStock; }
    void SetFinishStock(double stock) { merrow::glue::Store(this, m_finishStock, stock); }
    int GetCutFollowProgression() const { return m_cutFollowProgression; }
    // Takes the number as stored, 1 or 2, where SetBndPocketDir takes the enum and translates its
    // 0 into 2.
    void SetCutFollowProgression(int direction) { merrow::glue::Store(this, m_cutFollowProgression, direction); }
    int GetDpmStepovernum() const { return m_dpmStepovernum; }
    // Accepts a negative number, which validate_nothrow then refuses with 3775731; zero is
    // allowed.
    void SetDpmStepovernum(int number) { merrow::glue::Store(this, m_dpmStepovernum, number); }
    int GetDpmbdIslandClean() const { return m_dpmbdIslandClean; }
    void SetDpmbdIslandClean(int clean) { merrow::glue::Store(this, m_dpmbdIslandClean, clean); }
    int GetCornerControlMethod() const { return m_cornerControlMethod; }
    // Changing the method or the filler type here leaves the two apply flags as they are; they are
    // derived in Initialize.
    void SetCornerControlMethod(int method) { merrow::glue::Store(this, m_cornerControlMethod, method); }
    int GetCornerFillerType() const { return m_cornerFillerType; }
    void SetCornerFillerType(int type) { merrow::glue::Store(this, m_cornerFillerType, type); }
    tag_t GetPatternCenterPoint() const { return m_patternCenterPoint; }
    // Keep the point alive until the commit: with boundary data in force, a point that is gone by
    // then leads AskCommitRefusal to refuse. A point passed in here is not recorded in
    // m_madePoints.
    void SetPatternCenterPoint(tag_t point) { merrow::glue::Store(this, m_patternCenterPoint, point); }
    bool GetAutoPatCenter() const { return m_autoPatCenter; }
    void SetAutoPatCenter(bool automatic) { merrow::glue::Store(this, m_autoPatCenter, automatic); }
    bool GetRegionConnect() const { return m_regionConnect; }
    void SetRegionConnect(bool connect) { merrow::glue::Store(this, m_regionConnect, connect); }
    bool GetFinishPass() const { return m_finishPass; }
    void SetFinishPass(bool finishPass) { merrow::glue::Store(this, m_finishPass, finishPass); }
    bool GetApplyBoundary() const { return m_applyBoundary; }
    void SetApplyBoundary(bool apply) { merrow::glue::Store(this, m_applyBoundary, apply); }
    bool GetApplyPartSurface() const { return m_applyPartSurface; }
    void SetApplyPartSurface(bool apply) { merrow::glue::Store(this, m_applyPartSurface, apply); }
    bool GetCustomStart() const { return m_customStart; }
    void SetCustomStart(bool custom) { merrow::glue::Store(this, m_customStart, custom); }
    bool GetDispToolEnd() const { return m_dispToolEnd; }
    void SetDispToolEnd(bool display) { merrow::glue::Store(this, m_dispToolEnd, display); }
    bool GetDispContact() const { return m_dispContact; }
    void SetDispContact(bool display) { merrow::glue::Store(this, m_dispContact, display); }
    bool GetDispContactNormal() const { return m_dispContactNormal; }
    void SetDispContactNormal(bool display) { merrow::glue::Store(this, m_dispContactNormal, display); }
    bool GetDispToolEndProj() const { return m_dispToolEndProj; }
    void SetDispToolEndProj(bool display) { merrow::glue::Store(this, m_dispToolEndProj, display); }
#if !MERROW_OLDER_BUILD
    // Missing from the older build, so code that calls it needs the same condition.
    MillingCutAngle* GetCutAngBuilder() const;
#endif
    BndCutAngleCiBuilder* GetBndCutAngCiBuilder() const;
    BndStepoverCiBuilder* GetBndStepoverCiBuilder() const;

protected:
    // Passes its arguments to the base and no more: the object is ready for use after InitCreate,
    // which sets the PARAM, the parent and the sub-builders.
    DmBndBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);
    // What a part the commit writes through after its own first item would refuse.
    int AskCommitRefusal(bool raise) override;

private:
    // Called by InitCreate and by UpdateData, so it has to cope with sub-builders that are already
    // there.
    void Initialize() override;
    // The operation's boundary drive data while its code is 40; else null.
    DPMBD* BoundaryData();
    bool Applies(int index) { return AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE; }
    // The display flags with their items.
    std::array<std::pair<bool*, int>, 4> DisplayFlags();

// Each entry gives a type and a name, from which the member is made: regionTols becomes
// m_regionTols. For an owned reference Initialize also uses an id, such as
// m_bndCutAngleCiBuilderAttId. Renaming an entry therefore means changing the code that uses these
// names.
#define DmBndBuilder_LEADING_ATTRIBUTES(A)                                                                           \
    A(double[2], regionTols)                                                                                         \
    A(double, sideStock)                                                                                             \
    A(int, entirePart)                                                                                               \
    A(bool, autoPatCenter)                                                                                           \
    A(tag_t, patternCenterPoint)                                                                                     \
    A(merrow::glue::OwnedRef<BndCutAngleCiBuilder>, bndCutAngleCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::BndCutAngleCiBuilder"))
// Kept apart from the leading list so that the newer build can put the milling cut angle between
// the two. An attribute that both builds share belongs in one of these lists, not in
// DmBndBuilder_ATTRIBUTES, which is defined twice.
#define DmBndBuilder_TRAILING_ATTRIBUTES(A)                                                                          \
    A(int, cutFollowProgression)                                                                                     \
    A(merrow::glue::OwnedRef<BndStepoverCiBuilder>, bndStepoverCiBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::BndStepoverCiBuilder"))                                                      \
    A(int, dpmStepovernum)                                                                                           \
    A(bool, regionConnect)                                                                                           \
    A(int, dpmbdIslandClean)                                                                                         \
    A(bool, finishPass)                                                                                              \
    A(double, finishStock)                                                                                           \
    A(int, cornerControlMethod)                                                                                      \
    A(int, cornerFillerType)                                                                                         \
    A(bool, applyBoundary)                                                                                           \
    A(bool, applyPartSurface)                                                                                        \
    A(bool, customStart)                                                                                             \
    A(bool, dispToolEnd)                                                                                             \
    A(bool, dispContact)                                                                                             \
    A(bool, dispContactNormal)                                                                                       \
    A(bool, dispToolEndProj)
#if MERROW_OLDER_BUILD
    // The legacy cut-angle and stepover items take the place of the milling cut angle and the drive's stepover.
#define DmBndBuilder_ATTRIBUTES(A)                                                                                   \
    DmBndBuilder_LEADING_ATTRIBUTES(A)                                                                               \
    DmBndBuilder_TRAILING_ATTRIBUTES(A)
#else
#define DmBndBuilder_ATTRIBUTES(A)                                                                                   \
    DmBndBuilder_LEADING_ATTRIBUTES(A)                                                                               \
    A(merrow::glue::OwnedRef<MillingCutAngle>, cutAngleBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingCutAngle")) \
    DmBndBuilder_TRAILING_ATTRIBUTES(A)
#endif
    MERROW_ATTRIBUTES(DmBndBuilder_ATTRIBUTES);
#define DmBndBuilder_KEPT(K) K(made, madePoints)
    MERROW_KEPT(DmBndBuilder_KEPT);

    // Not an attribute: the centre points this builder made, which only it holds.
    std::vector<tag_t> m_madePoints;
};

class MERROW_API DmBndBuilderFactory {
public:
    // The owner becomes the parent builder. Without a parent, the clean-up status and the boundary
    // approximation are left out of reading and commit.
    static DmBndBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
