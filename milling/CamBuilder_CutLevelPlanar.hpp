/*
 * Declares the builder through which callers edit the cut depths of a planar operation. The depth
 * type and top-off switch are plain values held here, while the five depths are sub-builders that
 * callers reach by getter and edit directly. Edits stay in the builder until CommitToImpl() passes
 * them on, and UpdateData() reads the operation again.
 */
#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

class InheritableDoubleBuilder;

extern MERROW_API int CutLevelPlanarClassId;

// The depth type of planar milling; types 1 to 3 are checked like neither of these.
enum JA_CUT_LEVEL_PLANAR_types : int {
    // The operation's integer is cast straight to this type and written back unconverted, so these
    // numbers are stored values and must not be renumbered. A 2 read from the operation is still 2
    // after a commit, though it has no name here.
    JA_CUT_LEVEL_PLANAR_types_user_defined = 0,
    JA_CUT_LEVEL_PLANAR_types_fixed_depth = 4,
};

// The cut depths of planar milling: depth type, top-off switch and five depths. Only a planar-type
// operation (PMOP) has them: over another PARAM the builder is empty and writes nothing.
class MERROW_API CutLevelPlanar : public CamCiBaseBuilder {
    MERROW_OM_CLASS(CutLevelPlanar);

public:
    // Returns 0 or the code of the first check that fails; which depths are checked depends on the
    // depth type.
    int validate_nothrow() override;
    void CommitToImpl() override;
    void UpdateData() override;
    char* ask_journal_class_name() override;

    JA_CUT_LEVEL_PLANAR_types GetCutLevelType() const { return m_cutLevelType; }
    void SetCutLevelType(JA_CUT_LEVEL_PLANAR_types type) { merrow::glue::Store(this, m_cutLevelType, type); }
    bool IsTopOff() const { return m_topOffCriticalDepths; }
    void SetTopOff(bool topOff) { merrow::glue::Store(this, m_topOffCriticalDepths, topOff); }
    // There are no matching setters: a depth is changed through the returned builder, which can be
    // null.
    InheritableDoubleBuilder* GetCommonDepth() const;
    InheritableDoubleBuilder* GetMinimumDepth() const;
    InheritableDoubleBuilder* GetDistFromTop() const;
    InheritableDoubleBuilder* GetDistFromFloor() const;
    InheritableDoubleBuilder* GetIncSideStock() const;

protected:
    CutLevelPlanar(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
    // Shared by creation and refresh, so it has to cope with sub-builders that already exist.
    void Initialize() override;

// One entry per stored attribute. The name commonDepth stands for the member m_commonDepth and the
// id m_commonDepthAttId, both used in the .cpp, so renaming an entry means renaming those uses
// too.
#define CutLevelPlanar_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, commonDepth,                                                 \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, minimumDepth,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, distanceFromTop,                                             \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, distanceFromFloor,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, incrementalSideStock,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(JA_CUT_LEVEL_PLANAR_types, cutLevelType)                                                                       \
    A(bool, topOffCriticalDepths)
    MERROW_ATTRIBUTES(CutLevelPlanar_ATTRIBUTES);
};

class MERROW_API CutLevelPlanarFactory {
public:
    // The PARAM must not be null, as InitCreate() raises an error for that.
    static CutLevelPlanar* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
