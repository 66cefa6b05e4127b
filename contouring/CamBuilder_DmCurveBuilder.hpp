#pragma once
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"

class DPMCV;
class PARAM;
class UICOMPJA_list;
struct RING_header_s;

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int DmCurveBuilderClassId;
class InheritableDoubleBuilder;
class InheritableIntBuilder;
class SurfaceContourBuilder;

// Stepping along the curves: 1 by number of segments (stored 10), 0 by tolerance (stored 20).
enum JA_DM_CURVE_BUILDER_dpmcv_step_types : int {
    JA_DM_CURVE_BUILDER_dpmcv_step_types_tolerance = 0,
    JA_DM_CURVE_BUILDER_dpmcv_step_types_segments = 1,
};

// The curve/point drive (code 20): chains of curves or points, each a section of the drive data, with a start
// and end percentage and a stepping rule along the curves.
class MERROW_API DmCurveBuilder : public SCDriveMethodBuilder {
    MERROW_OM_CLASS(DmCurveBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    // The values, then the chains into the drive data's sections (only on curve drive data), then the
    // interpolated tool axis.
    void CommitToImpl() override;
    // The values again; the chain list stays.
    void UpdateData() override;
    void cascade_destroy() override;

    virtual JA_DM_CURVE_BUILDER_dpmcv_step_types GetDpmcvStepType();
    // Other values are ignored.
    virtual void SetDpmcvStepType(JA_DM_CURVE_BUILDER_dpmcv_step_types type);
    virtual void CreateJaList();
    // The chains of the list into the section list, skipping those without a usable section. Nothing without
    // either list.
    virtual void MapJaListToDpmcvSectionList(UICOMPJA_list* list, RING_header_s* sections);
    // The list becomes a chain per section; false (the list untouched) for no sections.
    virtual bool MapSectionListToUICompJaList(RING_header_s* sections, UICOMPJA_list** list);
    // Interpolation points that no drive section holds any more reset the interpolation (IsInterpolationModified).
    virtual void CheckAndUpdateIntp();

    InheritableDoubleBuilder* GetDpmcvStartPercBuilder() const;
    InheritableDoubleBuilder* GetDpmcvEndPercBuilder() const;
    InheritableIntBuilder* GetDpmcvNumSegsBuilder() const;
    InheritableDoubleBuilder* GetDpmcvStepTolBuilder() const;
    UICOMPJA_list* GetCurveJaList() const;
    bool IsInterpolationModified() const { return m_modifiedStatus; }
    void SetInterpolationStatus(bool modified) { merrow::glue::Store(this, m_modifiedStatus, modified); }

protected:
    DmCurveBuilder(int a, void* b) : SCDriveMethodBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, SurfaceContourBuilder* owner);

private:
    void Initialize() override;
    void implement_destroy();
    // Destroys a chain list nothing else holds, leaving the model its sections.
    static void ReleaseList(UICOMPJA_list* list);
    // The operation's curve drive data while its code is 20; else null.
    DPMCV* CurveData();
    void SetCurveJaList(UICOMPJA_list* list);

#define DmCurveBuilder_ATTRIBUTES(A)                                                                                 \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, dpmcvStartPercBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, dpmcvEndPercBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(int, dpmcvStepType)                                                                                            \
    A(merrow::glue::OwnedRef<InheritableIntBuilder>, dpmcvNumSegsBuilder,                                            \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableIntBuilder"))                                                     \
    A(merrow::glue::OwnedRef<InheritableDoubleBuilder>, dpmcvStepTolBuilder,                                         \
      MERROW_ALLOWED("VORN::CamBuilder::InheritableDoubleBuilder"))                                                  \
    A(OM::Ref<UICOMPJA_list>, curveJaList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                                    \
    A(bool, modifiedStatus)
    MERROW_ATTRIBUTES(DmCurveBuilder_ATTRIBUTES);
#define DmCurveBuilder_KEPT(K) K(retired, replacedLists)
    MERROW_KEPT(DmCurveBuilder_KEPT);

    // Lists a later CreateJaList replaced, by tag: a caller may still hold one, so each goes with the builder.
    std::vector<tag_t> m_replacedLists;
};

class MERROW_API DmCurveBuilderFactory {
public:
    static DmCurveBuilder* Create(PARAM* param, SurfaceContourBuilder* owner);
};

} // namespace VORN::CamBuilder
