#pragma once
#include "groups_tools/CamBuilder_NCGroupBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int MethodBuilderClassId;
class DisplayPaint;
class DisplayPath;
class DisplaySilhouette;
class DisplayTool;
class PathDisplayColors;

// A method group: what its operations inherit about the way of cutting. The tolerances and the part stock live in
// the group's cut parameters; the group adds the cut method object, the path display options and path colours.
class MERROW_API MethodBuilder : public NCGroupBuilder {
    MERROW_OM_CLASS(MethodBuilder);

public:
    char* ask_journal_class_name() override;
    // 3775002 without a PARAM; the tolerances; 580105 for a new cut method that names no object; then the tool,
    // path and silhouette displays. Paint and colours have no say.
    int validate_nothrow() override;
    // Validates unless the skip flag is set. Everything is written either way but the cut method, which goes in
    // only with a passing validation.
    tag_t CommitImpl() override;

    void CutParamsInit() override {}
    // The tolerances, then the cut parameters' switches.
    void CutParamsCommit() override;
    // 3775003 for a negative intol, 3775004 for a negative outtol, 3775005 when both are 0; 580105 when its cut
    // parameters have gone.
    int CutParamsValidateNoThrow() override;

    tag_t GetCutMethod() const { return m_cutMethod; }
    void SetCutMethod(tag_t method) { merrow::glue::Store(this, m_cutMethod, method); }
    DisplayTool* GetDisplayToolBuilder() const;
    DisplayPath* GetDisplayPathBuilder() const;
    DisplayPaint* GetDisplayPaintBuilder() const;
    DisplaySilhouette* GetDisplaySilhouetteBuilder() const;
    PathDisplayColors* GetPathDisplayColorsBuilder() const;

protected:
    MethodBuilder(int a, void* b) : NCGroupBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The feeds a derived method commits first, under the method's skip flag; none here.
    virtual CamBaseBuilder* GetMethodFeeds() const { return nullptr; }
    // The feeds' (their validation unless the skip flag is set), then the event sets'.
    int AskCommitRefusal(bool raise) override;

private:
#define MethodBuilder_ATTRIBUTES(A)                                                                                  \
    A(tag_t, cutMethod)                                                                                              \
    A(merrow::glue::OwnedRef<DisplayTool>, displayToolBuilder, MERROW_ALLOWED("VORN::CamBuilder::DisplayTool"))      \
    A(merrow::glue::OwnedRef<DisplayPath>, displayPathBuilder, MERROW_ALLOWED("VORN::CamBuilder::DisplayPath"))      \
    A(merrow::glue::OwnedRef<DisplayPaint>, displayPaintBuilder, MERROW_ALLOWED("VORN::CamBuilder::DisplayPaint"))   \
    A(merrow::glue::OwnedRef<DisplaySilhouette>, displaySilhouetteBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::DisplaySilhouette"))                                                         \
    A(merrow::glue::OwnedRef<PathDisplayColors>, pathDisplayColorsBuilder,                                           \
      MERROW_ALLOWED("VORN::CamBuilder::PathDisplayColors"))
    MERROW_ATTRIBUTES(MethodBuilder_ATTRIBUTES);
};

class MERROW_API MethodBuilderFactory {
public:
    static MethodBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
