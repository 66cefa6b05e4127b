/*
 * Fills a method group from its PARAM, checks it and commits it together with the builders it
 * owns. InitCreate makes the cut parameters and the five display builders where they are missing,
 * and CommitImpl later commits them after the group itself. Validation returns the first error
 * code it meets, and CommitImpl uses it once more to decide whether the cut method may be written.
 * The tolerances are not kept here but read from the cut parameters.
 */
#include "groups_tools/CamBuilder_MethodBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_Inheritable2dLength.hpp"
#include "milling/CamBuilder_CutParameters.hpp"
#include "toolpath/CamBuilder_DisplayPaint.hpp"
#include "toolpath/CamBuilder_DisplayPath.hpp"
#include "toolpath/CamBuilder_DisplaySilhouette.hpp"
#include "toolpath/CamBuilder_DisplayTool.hpp"
#include "toolpath/CamBuilder_PathDisplayColors.hpp"

#include <cmath>
#include <initializer_list>

namespace VORN::CamBuilder {

namespace {
constexpr int kMethodCutMethod = 4002;
// Slack for the tolerance checks, so that rounding noise around 0 is not taken for a negative
// value.
constexpr double kMethodTolerance = 1e-10;
} // namespace

char* MethodBuilder::ask_journal_class_name() { return SM_string_copy("CAM.MethodBuilder"); }

void MethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "MethodBuilder class received no PARAM object.");
    // Each owned builder is made only when its slot is empty, so one already in place keeps its
    // settings.
    if (!GetCutParameters())
        SetCutParameters(CutParametersFactory::Create(param));
    NCGroupBuilder::InitCreate(param);
    // Item status 2 gives an empty cut method without the tag being asked for.
    SetCutMethod(param->ask_status(kMethodCutMethod) == 2 ? NULL_TAG : param->ask_tag(kMethodCutMethod));
    CutParamsInit();
    if (!GetDisplayToolBuilder())
        OM::SetReferencedObject(this, m_displayToolBuilderAttId, DisplayToolFactory::Create(param));
    if (!GetDisplayPathBuilder())
        OM::SetReferencedObject(this, m_displayPathBuilderAttId, DisplayPathFactory::Create(param));
    if (!GetDisplayPaintBuilder())
        OM::SetReferencedObject(this, m_displayPaintBuilderAttId, DisplayPaintFactory::Create(param));
    if (!GetDisplaySilhouetteBuilder())
        OM::SetReferencedObject(this, m_displaySilhouetteBuilderAttId, DisplaySilhouetteFactory::Create(param));
    if (!GetPathDisplayColorsBuilder())
        OM::SetReferencedObject(this, m_pathDisplayColorsBuilderAttId, PathDisplayColorsFactory::Create(param));
}

DisplayTool* MethodBuilder::GetDisplayToolBuilder() const { return m_displayToolBuilder.get(); }
DisplayPath* MethodBuilder::GetDisplayPathBuilder() const { return m_displayPathBuilder.get(); }
DisplayPaint* MethodBuilder::GetDisplayPaintBuilder() const { return m_displayPaintBuilder.get(); }
DisplaySilhouette* MethodBuilder::GetDisplaySilhouetteBuilder() const { return m_displaySilhouetteBuilder.get(); }
PathDisplayColors* MethodBuilder::GetPathDisplayColorsBuilder() const { return m_pathDisplayColorsBuilder.get(); }

int MethodBuilder::CutParamsValidateNoThrow()
{
    const CutParameters* cut = GetCutParameters();
    if (!cut)
        return ParamBuilder::CutParamsValidateNoThrow();
    // The order decides which code is reported: intol, outtol, then their sum. Values of -0.01 and
    // 0 give 3775003; 0 and 0 pass both sign checks and give 3775005; 0 and 0.03 pass, since one
    // of the two may be 0.
    const double intol = cut->GetPartInTol();
    const double outtol = cut->GetPartOutTol();
    if (merrow::bounds::Below(intol, -kMethodTolerance))
        return 3775003;
    if (merrow::bounds::Below(outtol, -kMethodTolerance))
        return 3775004;
    if (merrow::bounds::NotOver(std::fabs(intol + outtol), kMethodTolerance))
        return 3775005;
    return 0;
}

int MethodBuilder::validate_nothrow()
{
    if (int code = ValidateGroup())
        return code;
    if (int code = CutParamsValidateNoThrow())
        return code;
    // A new cut method must name a live object; the one the group holds goes back unwritten.
    if (PARAM* param = GetParamObject(); param && m_cutMethod != NULL_TAG && !TAG_ask_pointer_of_tag(m_cutMethod) &&
                                         param->ask_tag(kMethodCutMethod) != m_cutMethod)
        return 580105;
    // Checked in the order listed, stopping at the first code; an absent display is skipped.
    for (CamBaseBuilder* display : std::initializer_list<CamBaseBuilder*>{
             GetDisplayToolBuilder(), GetDisplayPathBuilder(), GetDisplaySilhouetteBuilder()})
        if (display)
            if (int code = display->validate_nothrow())
                return code;
    return 0;
}

int MethodBuilder::AskCommitRefusal(bool raise)
{
    // GetMethodFeeds is virtual and null here, so a derived method can have its feeds refused
    // before the group's own checks run.
    if (int code = OwnerCheckedRefusalOf(raise, CanSkipValidationOnCommit(), GetMethodFeeds()))
        return code;
    return NCGroupBuilder::AskCommitRefusal(raise);
}

void MethodBuilder::CutParamsCommit()
{
    // The tolerances belong to the cut parameters, so they are reached through them and left out
    // when there are none.
    if (const CutParameters* cut = GetCutParameters())
        CommitIfAny(cut->GetTolerances(), CanSkipValidationOnCommit());
    ParamBuilder::CutParamsCommit();
}

tag_t MethodBuilder::CommitImpl()
{
    const bool skip = CanSkipValidationOnCommit();
    // This check has to stay ahead of the group commit, the first step that writes. Its result is
    // held in a local until the function returns.
    const auto writing = CheckBeforeWriting();
    const tag_t tag = NCGroupBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    // Validation runs again here whatever the skip flag says, but a failure holds back the cut
    // method alone. The comparison with the item avoids writing a tag it already holds.
    if (param && validate_nothrow() == 0 && param->ask_tag(kMethodCutMethod) != m_cutMethod)
        param->set_tag(kMethodCutMethod, m_cutMethod);
    CutParamsCommit();
    // The flag read at the top goes to all five display builders, so they follow one setting.
    CommitIfAny(GetDisplayToolBuilder(), skip);
    CommitIfAny(GetDisplayPathBuilder(), skip);
    CommitIfAny(GetDisplayPaintBuilder(), skip);
    CommitIfAny(GetDisplaySilhouetteBuilder(), skip);
    CommitIfAny(GetPathDisplayColorsBuilder(), skip);
    return tag;
}

} // namespace VORN::CamBuilder
