#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

namespace VORN::CamBuilder {

extern MERROW_API int OperationDisplayOptionsBuilderClassId;
class DisplayTool;
class DisplayPath;
class DisplayPaint;
class DisplaySilhouette;
class PathDisplayColors;
class OperationPathDisplayColorsBuilder;

enum JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types : int {};
enum JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types : int {};

// The display options of an operation: the tool, path, paint and silhouette items and the path colours it owns,
// and the path normal, line numbers, display pattern and process display of the operation. The three display
// records (items 5, 6, 7) are written here, the small items' values included; their own CommitTo is not called.
class MERROW_API OperationDisplayOptionsBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(OperationDisplayOptionsBuilder);

public:
    // The base's code, 3775002 without a PARAM, 3779102 for a negative pattern frequency, 580105 for a path
    // vector that names no object (given by another builder, which took it with it), then the codes of the tool,
    // path and silhouette items.
    int validate_nothrow() override;
    // Writes the records (missing ones made, shared ones copied before their first change), the process display
    // items, the suppression flag, then the colours. Nothing once the PARAM is gone; a dead path vector raises
    // 580105 first, whatever the skip flag says.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;

    DisplayTool* GetDisplayToolBuilder() const;
    DisplayPath* GetDisplayPathBuilder() const;
    DisplayPaint* GetDisplayPaintBuilder() const;
    DisplaySilhouette* GetDisplaySilhouetteBuilder() const;
    PathDisplayColors* GetPathDisplayColorsBuilder() const;
    OperationPathDisplayColorsBuilder* GetOperationPathDisplayColorsBuilder() const;
    // The operation, for the analysis tool made over these options.
    using CamCiBaseBuilder::GetParamObject;

    JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types GetPatternDisplayType() const { return m_patternDisplayType; }
    void SetPatternDisplayType(JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types type)
    {
        merrow::glue::Store(this, m_patternDisplayType, type);
    }
    int GetPatternDisplayFrequency() const { return m_patternDisplayFrequency; }
    void SetPatternDisplayFrequency(int frequency) { merrow::glue::Store(this, m_patternDisplayFrequency, frequency); }
    double GetPatternXOffset() const { return m_patternXOffset; }
    void SetPatternXOffset(double offset) { merrow::glue::Store(this, m_patternXOffset, offset); }
    double GetPatternYOffset() const { return m_patternYOffset; }
    void SetPatternYOffset(double offset) { merrow::glue::Store(this, m_patternYOffset, offset); }
    double GetPatternZOffset() const { return m_patternZOffset; }
    void SetPatternZOffset(double offset) { merrow::glue::Store(this, m_patternZOffset, offset); }
    const char* GetPatternFile() const { return merrow::glue::Text(m_patternFile); }
    void SetPatternFileName(const char* file) { merrow::glue::StoreText(this, m_patternFile, file); }
    JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types GetPathNormalType() const { return m_pathNormalType; }
    void SetPathNormalType(JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types type)
    {
        merrow::glue::Store(this, m_pathNormalType, type);
    }
    bool GetLineNumberDisplay() const { return m_lineNumberDisplay; }
    void SetLineNumberDisplay(bool on) { merrow::glue::Store(this, m_lineNumberDisplay, on); }
    bool GetDisplayCutRegions() const { return m_displayCutRegions; }
    void SetDisplayCutRegions(bool on) { merrow::glue::Store(this, m_displayCutRegions, on); }
    bool GetDisplayUncutRegions() const { return m_displayUncutRegions; }
    void SetDisplayUncutRegions(bool on) { merrow::glue::Store(this, m_displayUncutRegions, on); }
    bool GetPauseAfterDisplay() const { return m_pauseAfterDisplay; }
    void SetPauseAfterDisplay(bool on) { merrow::glue::Store(this, m_pauseAfterDisplay, on); }
    bool GetRefreshBeforeDisplay() const { return m_refreshBeforeDisplay; }
    void SetRefreshBeforeDisplay(bool on) { merrow::glue::Store(this, m_refreshBeforeDisplay, on); }
    bool GetSuppressPathDisplay() const { return m_suppressPathDisplay; }
    void SetSuppressPathDisplay(bool on) { merrow::glue::Store(this, m_suppressPathDisplay, on); }
    bool GetIncludeProcessDisplay() const { return m_includeProcessDisplay; }
    void SetIncludeProcessDisplay(bool on) { merrow::glue::Store(this, m_includeProcessDisplay, on); }
    int GetOperationType() const { return m_operationType; }
    void SetOperationType(int type) { merrow::glue::Store(this, m_operationType, type); }
    // A direction (or axis) for the path normal, in work-coordinate-system components.
    tag_t GetPathVector() const { return m_pathVector; }
    void SetPathVector(unsigned int vector) { merrow::glue::Store(this, m_pathVector, static_cast<tag_t>(vector)); }
    double GetPathI() const { return m_pathI; }
    void SetPathI(double i) { merrow::glue::Store(this, m_pathI, i); }
    double GetPathJ() const { return m_pathJ; }
    void SetPathJ(double j) { merrow::glue::Store(this, m_pathJ, j); }
    double GetPathK() const { return m_pathK; }
    void SetPathK(double k) { merrow::glue::Store(this, m_pathK, k); }
    int GetLathFlag() const { return m_lathFlag; }
    void SetLathFlag(int flag) { merrow::glue::Store(this, m_lathFlag, flag); }

protected:
    OperationDisplayOptionsBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002. Makes the items it lacks (kept when run again) and reads the records.
    void InitCreate(PARAM* param);

private:
#define OperationDisplayOptionsBuilder_ATTRIBUTES(A)                                                                  \
    A(merrow::glue::OwnedRef<DisplayTool>, displayToolBuilder, MERROW_ALLOWED("VORN::CamBuilder::DisplayTool"))      \
    A(merrow::glue::OwnedRef<DisplayPath>, displayPathBuilder, MERROW_ALLOWED("VORN::CamBuilder::DisplayPath"))      \
    A(merrow::glue::OwnedRef<DisplayPaint>, displayPaintBuilder, MERROW_ALLOWED("VORN::CamBuilder::DisplayPaint"))   \
    A(merrow::glue::OwnedRef<DisplaySilhouette>, displaySilhouetteBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::DisplaySilhouette"))                                                         \
    A(JA_OPERATION_DISPLAY_OPTIONS_BUILDER_pattern_display_types, patternDisplayType)                                \
    A(char*, patternFile)                                                                                            \
    A(int, patternDisplayFrequency)                                                                                  \
    A(double, patternXOffset)                                                                                        \
    A(double, patternYOffset)                                                                                        \
    A(double, patternZOffset)                                                                                        \
    A(JA_OPERATION_DISPLAY_OPTIONS_BUILDER_path_normal_types, pathNormalType)                                        \
    A(bool, lineNumberDisplay)                                                                                       \
    A(bool, displayCutRegions)                                                                                       \
    A(bool, displayUncutRegions)                                                                                     \
    A(bool, pauseAfterDisplay)                                                                                       \
    A(bool, refreshBeforeDisplay)                                                                                    \
    A(bool, suppressPathDisplay)                                                                                     \
    A(int, operationType)                                                                                            \
    A(tag_t, pathVector)                                                                                             \
    A(double, pathI)                                                                                                 \
    A(double, pathJ)                                                                                                 \
    A(double, pathK)                                                                                                 \
    A(int, lathFlag)                                                                                                 \
    A(bool, includeProcessDisplay)                                                                                   \
    A(merrow::glue::OwnedRef<OperationPathDisplayColorsBuilder>, operationPathDisplayColorsBuilder,                  \
      MERROW_ALLOWED("VORN::CamBuilder::OperationPathDisplayColorsBuilder"))                                         \
    A(merrow::glue::OwnedRef<PathDisplayColors>, pathDisplayColorsBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::PathDisplayColors"))
    MERROW_ATTRIBUTES(OperationDisplayOptionsBuilder_ATTRIBUTES);
#define OperationDisplayOptionsBuilder_KEPT(K) K(made, firstMadeDirection) K(made, madeDirections)
    MERROW_KEPT(OperationDisplayOptionsBuilder_KEPT);
    void ReadRecords(PARAM* param);
    void CommitPathRecord(PARAM* param);
    void CommitProcessDisplay(PARAM* param);
    int AskCommitRefusal(bool raise) override;

    // Not attributes: every path vector the builder made (one per reading of the records). The first is held
    // apart: most builders read the records once, and a list's block cost more than its reads.
    tag_t m_firstMadeDirection = NULL_TAG;
    std::vector<tag_t> m_madeDirections;
};

class MERROW_API OperationDisplayOptionsBuilderFactory {
public:
    static OperationDisplayOptionsBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
