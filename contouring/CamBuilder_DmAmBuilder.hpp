#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

#include <vector>

class DPM;
class DPMAM;
class PARAM;
class UICOMPJA_list;
struct RING_header_s;

namespace VORN::CamBuilder {

extern MERROW_API int DmAmBuilderClassId;
class AmStepoverCiBuilder;
class InheritableDoubleBuilder;
class MillingCutAngle;
class SurfaceContourBuilder;

// Pattern direction: 1 as stored, 0 for the other direction (stored 2).
enum JA_DM_AM_BUILDER_am_pocket_dir_types : int {
    JA_DM_AM_BUILDER_am_pocket_dir_types_0 = 0,
    JA_DM_AM_BUILDER_am_pocket_dir_types_1 = 1,
};

enum JA_DM_AM_BUILDER_steep_opt_types : int {
    JA_DM_AM_BUILDER_steep_opt_types_0 = 0,
    JA_DM_AM_BUILDER_steep_opt_types_1 = 1,
    JA_DM_AM_BUILDER_steep_opt_types_2 = 2,
};

// The area-milling drive (code 100): a planar cut pattern projected onto the cut area, with a cut angle, a
// stepover, steep-area handling, a pattern centre and from-curves (sections of the drive data).
class MERROW_API DmAmBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmAmBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The drive-data values only with drive data, the area-milling ones and the from-curves only with
    // area-milling data.
    void CommitToImpl() override;
    // The values and sub-builders again; the from-curve list and the stepover item stay.
    void UpdateData() override;
    void cascade_destroy() override;

    virtual JA_DM_AM_BUILDER_am_pocket_dir_types GetAmPocketDir();
    // 1 stores 1, anything else 2.
    virtual void SetAmPocketDir(JA_DM_AM_BUILDER_am_pocket_dir_types direction);
    // 1 or 2 as stored, else 0.
    virtual JA_DM_AM_BUILDER_steep_opt_types GetSteepOpt();
    // Other values store 0.
    virtual void SetSteepOpt(JA_DM_AM_BUILDER_steep_opt_types option);
    // A list made before stays until the builder goes: a caller may still hold it.
    virtual void CreateJaList();
    // The valid sections of the list become the items of the section list. Nothing without either list.
    virtual void MapJaListToDpmamSectionList(UICOMPJA_list* list, RING_header_s* sections);
    // The list takes the section of each item; false (the list untouched) for no sections.
    virtual bool MapSectionListToUICompJaList(RING_header_s* sections, UICOMPJA_list** list);

    int GetCutFollowProgression() const { return m_cutFollowProgression; }
    void SetCutFollowProgression(int direction) { merrow::glue::Store(this, m_cutFollowProgression, direction); }
    int GetDpmStepovernum() const { return m_dpmStepovernum; }
    void SetDpmStepovernum(int number) { merrow::glue::Store(this, m_dpmStepovernum, number); }
    bool GetCustomStart() const { return m_customStart; }
    void SetCustomStart(bool custom) { merrow::glue::Store(this, m_customStart, custom); }
    bool GetAutoPatternCenter() const { return m_autoPatCenter; }
    void SetAutoPatternCenter(bool automatic) { merrow::glue::Store(this, m_autoPatCenter, automatic); }
    tag_t GetPatternCenterPoint() const { return m_patternCenterPoint; }
    void SetPatternCenterPoint(tag_t point) { merrow::glue::Store(this, m_patternCenterPoint, point); }
    bool GetRegionConnect() const { return m_regionConnect; }
    void SetRegionConnect(bool connect) { merrow::glue::Store(this, m_regionConnect, connect); }
    bool IsFinishPass() const { return m_finishPass; }
    void SetFinishPass(bool finishPass) { merrow::glue::Store(this, m_finishPass, finishPass); }
    int GetOffsetDirType() const { return m_offsetDirType; }
    void SetOffsetDirType(int type) { merrow::glue::Store(this, m_offsetDirType, type); }
    MillingCutAngle* GetCutAngleBuilder() const;
    InheritableDoubleBuilder* GetSteepAngleBuilder() const;
    AmStepoverCiBuilder* GetStepoverCiBuilder() const;
    UICOMPJA_list* GetFromCurveList() const;

protected:
    DmAmBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);

private:
    void Initialize() override;
    void implement_destroy();
    // A centre point the commit would write that is gone: 580105.
    int AskCommitRefusal(bool raise) override;
    // Destroys a from-curve list nothing else holds, leaving the model its sections.
    static void ReleaseList(UICOMPJA_list* list);
    // The operation's drive data when the PARAM is a surface-contouring operation; else null.
    DPM* DriveData();
    // The drive data while the operation's code is 100 and they are area-milling data; else null.
    DPMAM* AreaData();
    bool Applies(int index) { return AskParamStatus(index) != PARAM_STATUS_NOT_APPLICABLE; }

#define DmAmBuilder_ATTRIBUTES(A)                                                                                    \
    A(int, cutFollowProgression)                                                                                     \
    A(int, dpmStepovernum)                                                                                           \
    A(merrow::glue::OwnedRef<MillingCutAngle>, cutAngleBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingCutAngle")) \
    A(merrow::glue::OwnedRef<AmStepoverCiBuilder>, stepoverCiBuilder,                                                \
      MERROW_ALLOWED("VORN::CamBuilder::AmStepoverCiBuilder"))                                                       \
    A(bool, customStart)                                                                                             \
    A(int, steepOpt)                                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, steepAngleBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(double[3], dpmProjPoint) /* the dialog's; not read or written here */                                          \
    A(bool, autoPatCenter)                                                                                           \
    A(tag_t, patternCenterPoint)                                                                                     \
    A(bool, regionConnect)                                                                                           \
    A(bool, finishPass)                                                                                              \
    A(OM::Ref<UICOMPJA_list>, fromCurveList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                  \
    A(int, offsetDirType)
    MERROW_ATTRIBUTES(DmAmBuilder_ATTRIBUTES);
#define DmAmBuilder_KEPT(K) K(made, madePoints) K(retired, replacedLists)
    MERROW_KEPT(DmAmBuilder_KEPT);

    // Not an attribute: the centre points this builder made, which only it holds.
    std::vector<tag_t> m_madePoints;
    // Not an attribute: lists a later CreateJaList replaced, by tag; each goes with the builder.
    std::vector<tag_t> m_replacedLists;
};

class MERROW_API DmAmBuilderFactory {
public:
    static DmAmBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
