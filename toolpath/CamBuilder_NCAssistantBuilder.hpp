#pragma once
#include "framework/CamBuilder_Glue.hpp"
#include "kelmora/builder.hpp"

#include <vector>
#include "framework/CamBuilder_CommitEntry.hpp"

class PART_part;
class SELECT_OBJECT_list;
struct NCA_data_s;
struct NCA_results_s;

// Analysis types: 0 levels, 1 and 2 radii, 3 angles.
enum JA_NCASSISTANT_BUILDER_analysis_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int NCAssistantBuilderClassId;

// The NC assistant: the CAM core analyses the selected faces of a part (levels, radii or draft angles), and each
// group it finds is shown in a colour of its own. Commit writes nothing; the faces keep the analysis colours
// until a new analysis or a change of type puts the earlier ones back.
class MERROW_API NCAssistantBuilder : public merrow::glue::CommitEntry<JAX_BUILDER> {
    MERROW_OM_CLASS(NCAssistantBuilder);

public:
    tag_t CommitImpl() override { return NULL_TAG; }
    char* ask_journal_class_name() override;
    void cascade_destroy() override;
    // A copy shares no result with its original.
    void post_copy() override;

    // Analyses first when there is no result; then reports the groups with the type's range.
    virtual int Information();
    // Analyses the selected faces and, when the core succeeds, colours them group by group.
    virtual int AnalyzeGeometry();
    // The selected faces as a host-heap array (SM_free it) and their count; 0 and null without any.
    virtual int GetFaces(tag_t** faces);
    virtual void SetFaces(int count, tag_t* faces);
    // Fills the analysis record from the builder's values; null does nothing.
    virtual void UpdateNcaData(NCA_data_s* record);
    // Not logged for undo. Faces showing analysis colours get their earlier colours back.
    virtual void SetAnalysisType(JA_NCASSISTANT_BUILDER_analysis_types type);

    JA_NCASSISTANT_BUILDER_analysis_types GetAnalysisType() const { return m_analysisType; }
    tag_t GetReferenceVector() const { return m_referenceVector; }
    void SetReferenceVector(tag_t direction) { merrow::glue::Store(this, m_referenceVector, direction); }
    tag_t GetReferencePlane() const { return m_referencePlane; }
    void SetReferencePlane(tag_t plane) { merrow::glue::Store(this, m_referencePlane, plane); }
    double GetMinimumLevel() const { return m_minimumLevel; }
    void SetMinimumLevel(double level) { merrow::glue::Store(this, m_minimumLevel, level); }
    double GetMaximumLevel() const { return m_maximumLevel; }
    void SetMaximumLevel(double level) { merrow::glue::Store(this, m_maximumLevel, level); }
    double GetMinimumRadius() const { return m_minimumRadius; }
    void SetMinimumRadius(double radius) { merrow::glue::Store(this, m_minimumRadius, radius); }
    double GetMaximumRadius() const { return m_maximumRadius; }
    void SetMaximumRadius(double radius) { merrow::glue::Store(this, m_maximumRadius, radius); }
    double GetMinimumAngle() const { return m_minimumAngle; }
    void SetMinimumAngle(double angle) { merrow::glue::Store(this, m_minimumAngle, angle); }
    double GetMaximumAngle() const { return m_maximumAngle; }
    void SetMaximumAngle(double angle) { merrow::glue::Store(this, m_maximumAngle, angle); }
    double GetDistanceTolerance() const { return m_distanceTolerance; }
    void SetDistanceTolerance(double tolerance) { merrow::glue::Store(this, m_distanceTolerance, tolerance); }
    double GetAngleTolerance() const { return m_angleTolerance; }
    void SetAngleTolerance(double tolerance) { merrow::glue::Store(this, m_angleTolerance, tolerance); }
    double GetRadiusTolerance() const { return m_radiusTolerance; }
    void SetRadiusTolerance(double tolerance) { merrow::glue::Store(this, m_radiusTolerance, tolerance); }
    bool GetSaveFaceColorsOnExit() const { return m_saveFaceColorsOnExit; }
    void SetSaveFaceColorsOnExit(bool save) { merrow::glue::Store(this, m_saveFaceColorsOnExit, save); }
    bool GetDisplayRegeneration() const { return m_displayRegeneration; }
    void SetDisplayRegeneration(bool regenerate) { merrow::glue::Store(this, m_displayRegeneration, regenerate); }
    bool GetIsColorChanged() const { return m_isColorChanged; }
    void SetIsColorChanged(bool changed) { merrow::glue::Store(this, m_isColorChanged, changed); }
    NCA_results_s* GetResultData() const { return m_resultData; }
    // The builder takes the result over: it frees it once it is replaced and no undo can bring it back, or when
    // the builder goes.
    void SetResultData(NCA_results_s* results);
    NCA_data_s* GetNcaData() const { return m_ncaData; }
    // The caller's record, kept by the caller; null: a default record.
    void SetNcaData(NCA_data_s* record) { merrow::glue::Store(this, m_ncaData, record); }
    SELECT_OBJECT_list* GetFacesToAnalyze() const;

protected:
    NCAssistantBuilder(int a, void* b) : CommitEntry(a, b) {}
    ~NCAssistantBuilder() override;
    void InitCreate(PART_part* part);

private:
    virtual void ModifyColors();
    virtual void RestoreOriginalColors();

    int GetNumberOfTagElements() const { return m_originalTags.size(); }
    void SetNumberOfTagElements(int count) { merrow::glue::SetLength(this, m_originalTagsAttId, count); }
    tag_t GetElementTag(int i) const;
    void SetElementTag(int i, tag_t face) { merrow::glue::SetTagElement(this, m_originalTagsAttId, i, face); }
    int GetNumberOfColorElements() const { return m_originalColors.size(); }
    void SetNumberOfColorElements(int count) { merrow::glue::SetLength(this, m_originalColorsAttId, count); }
    int GetElementColor(int i) const;
    void SetElementColor(int i, int color) { merrow::glue::SetIntElement(this, m_originalColorsAttId, i, color); }

    // Frees the results no attribute or undo step can bring back; all of them when `all`.
    void FreeHeldResults(bool all);

#define NCAssistantBuilder_ATTRIBUTES(A)                                                                             \
    A(merrow::glue::OwnedRef<SELECT_OBJECT_list>, facesToAnalyze, MERROW_ALLOWED("VORN::SELECT_OBJECT_list"))        \
    A(JA_NCASSISTANT_BUILDER_analysis_types, analysisType)                                                           \
    A(tag_t, referenceVector)                                                                                        \
    A(tag_t, referencePlane)                                                                                         \
    A(double, minimumLevel)                                                                                          \
    A(double, maximumLevel)                                                                                          \
    A(double, minimumRadius)                                                                                         \
    A(double, maximumRadius)                                                                                         \
    A(double, minimumAngle)                                                                                          \
    A(double, maximumAngle)                                                                                          \
    A(double, distanceTolerance)                                                                                     \
    A(double, angleTolerance)                                                                                        \
    A(double, radiusTolerance)                                                                                       \
    A(bool, saveFaceColorsOnExit)                                                                                    \
    A(NCA_results_s*, resultData)                                                                                    \
    A(NCA_data_s*, ncaData)                                                                                          \
    A(bool, displayRegeneration)                                                                                     \
    A(bool, isColorChanged)                                                                                          \
    A(OM::Vla<int>, originalColors)                                                                                  \
    A(OM::Vla<tag_t>, originalTags)
    MERROW_ATTRIBUTES(NCAssistantBuilder_ATTRIBUTES);
#define NCAssistantBuilder_KEPT(K) K(owned, heldResults)
    MERROW_KEPT(NCAssistantBuilder_KEPT);

    // Not an attribute: every result the builder took over and has not freed. An undo may bring an earlier
    // one back into m_resultData, so a replaced result is freed only while no undo step can.
    std::vector<NCA_results_s*> m_heldResults;
};

class MERROW_API NCAssistantBuilderFactory {
public:
    static NCAssistantBuilder* Create(PART_part* part);
};

} // namespace VORN::CamBuilder
