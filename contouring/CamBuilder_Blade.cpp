/*
 * Moves the settings of a blade drive between a PARAM and builder attributes, with child builders
 * for the cut start, the stepover, the cut pattern and the two edges. Creation and refresh both
 * run Initialize, so it has to work whether or not the cut start and edge builders exist yet. The
 * setters change attributes alone; the PARAM gets the values in CommitToImpl, which validates
 * first, lets the base class commit, then commits the children and its own items in turn.
 */
#include "contouring/CamBuilder_Blade.hpp"
#include "contouring/CamBuilder_BladeEdge.hpp"
#include "contouring/CamBuilder_BladeRoughSelectCutDir.hpp"
#include "contouring/CamBuilder_MultiBladeSplittersGeometry.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "corvane/operations.hpp"
#include "geometry/CamBuilder_GeometryCiBuilder.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
enum BladeItem : int { kBladeCutDirection = 305, kBladeStartClosest = 7088 };

// Item 305 as stored for each direction shown (0, 1, 4).
constexpr int kBladeStoredClimb = 1, kBladeStoredConventional = 2, kBladeStoredReverse = 5;
} // namespace

void Blade::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "Blade class received no PARAM object.");
    SCDriveMethodBuilder::InitCreate(param);
    // The qualified call runs Blade's own step even where a derived class overrides Initialize; a
    // derived class has to run its own part itself.
    Blade::Initialize();
}

char* Blade::ask_journal_class_name() { return SM_string_copy("CAM.Blade"); }

void Blade::Initialize()
{
    PARAM* param = GetParamObject();
    if (BladeRoughSelectCutDir* cutStart = GetCutDirection())
        cutStart->UpdateData();
    else
        OM::SetReferencedObject(this, m_cutDirectionAttId, BladeRoughSelectCutDirFactory::Create(param));
    InitStepover();
    // The raw stored value is kept, not the direction shown, so that a commit can write back a
    // value GetCutDirType has no case for.
    if (AskParamStatus(kBladeCutDirection) != PARAM_STATUS_NOT_APPLICABLE)
        merrow::glue::Store(this, m_cutDirType, param->ask_int(kBladeCutDirection));
    if (AskParamStatus(kBladeStartClosest) != PARAM_STATUS_NOT_APPLICABLE)
        SetStartClosestToPreRet(param->ask_logical(kBladeStartClosest));

    // The cast below is valid for an SCOPR alone. With another PARAM class the edge builders are
    // neither made nor refreshed.
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId))
        return;
    // Both start null, so an edge the call leaves unset gets no builder from InitEdge.
    PARAM* leading = nullptr;
    PARAM* trailing = nullptr;
    static_cast<SCOPR*>(param)->ask_blade_edges(&leading, &trailing);
    InitEdge(m_leadingEdgeAttId, GetLeadingEdge(), leading, BladeEdge::Leading);
    InitEdge(m_trailingEdgeAttId, GetTrailingEdge(), trailing, BladeEdge::Trailing);
}

void Blade::InitEdge(const OM::AttributeId& att, BladeEdge* existing, PARAM* edge, int context)
{
    if (existing)
        existing->UpdateData();
    else if (edge)
        OM::SetReferencedObject(this, att, BladeEdgeFactory::Create(edge, BladeEdge::BladeEdgeContext{context}));
}

void Blade::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Blade::Initialize();
}

void Blade::ValidateOnCommit()
{
    if (!CanSkipValidationOnCommit())
        validate();
}

void Blade::CommitToImpl()
{
    // Validation comes before the base class commits, so that a refused value stops the commit
    // before items are written.
    ValidateOnCommit();
    SCDriveMethodBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    // With the skip flag set, the check that answers 3775002 has not run, so the PARAM is tested
    // again here.
    if (!param)
        return;
    const bool skip = CanSkipValidationOnCommit();
    if (BladeRoughSelectCutDir* cutStart = GetCutDirection())
        cutStart->CommitTo();
    if (AskParamStatus(kBladeStartClosest) != PARAM_STATUS_NOT_APPLICABLE)
        param->set_logical(kBladeStartClosest, m_startClosestToPreRet);
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder()) {
        stepover->SetSkipValidationOnCommit(skip);
        stepover->CommitTo();
    }
#if MERROW_OLDER_BUILD
    CommitDpmCutPattern();
#else
    if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder()) {
        pattern->SetSkipValidationOnCommit(skip);
        pattern->CommitTo();
    }
#endif
    // Writes the raw attribute. If item 305 held 3, GetCutDirType shows 0, yet 3 goes back unless
    // SetCutDirType(0) has made it 1.
    param->set_int(kBladeCutDirection, m_cutDirType);
    for (BladeEdge* edge : {GetLeadingEdge(), GetTrailingEdge()})
        if (edge) {
            edge->SetSkipValidationOnCommit(skip);
            edge->CommitTo();
        }
}

int Blade::validate_nothrow()
{
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (BladeRoughSelectCutDir* cutStart = GetCutDirection())
        if (int code = cutStart->validate_nothrow())
            return code;
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    // The edges are asked by role, which bypasses the context switch and the base check in
    // BladeEdge::validate_nothrow. The first nonzero code ends the search.
    if (BladeEdge* leading = GetLeadingEdge())
        if (int code = leading->ValidateLeadingEdge())
            return code;
    if (BladeEdge* trailing = GetTrailingEdge())
        if (int code = trailing->ValidateTrailingEdge())
            return code;
#if !MERROW_OLDER_BUILD
    // The pattern commits after the start-closest flag, validated under this builder's skip flag: asked here, so
    // that a commit refuses it before its first write.
    if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        return pattern->validate_nothrow();
#endif
    return 0;
}

JA_CUT_DIRECTION_types Blade::GetCutDirType()
{
    // A known stored value is the shown one plus one: 5 shows 4. Stored 1 needs no case, as the
    // default already gives 0.
    switch (m_cutDirType) {
    case kBladeStoredConventional:
        return JA_CUT_DIRECTION_types_climb;
    case kBladeStoredReverse:
        return JA_CUT_DIRECTION_types_reverse_boundary;
    default:
        return JA_CUT_DIRECTION_types_none;
    }
}

void Blade::SetCutDirType(JA_CUT_DIRECTION_types type)
{
    switch (type) {
    case JA_CUT_DIRECTION_types_none:
        merrow::glue::Store(this, m_cutDirType, kBladeStoredClimb);
        break;
    case JA_CUT_DIRECTION_types_climb:
        merrow::glue::Store(this, m_cutDirType, kBladeStoredConventional);
        break;
    case JA_CUT_DIRECTION_types_reverse_boundary:
        merrow::glue::Store(this, m_cutDirType, kBladeStoredReverse);
        break;
    default:
        break;
    }
}

// Sets the flag that BladeEdge::CommitToImpl tests, so it has to be called before the commit to
// affect it. Without a trailing edge builder nothing happens.
void Blade::UseTrailingEdgePoint(bool used)
{
    if (BladeEdge* trailing = GetTrailingEdge())
        trailing->SetEdgePointUsed(used);
}

int Blade::SplitterCount() const
{
    // A parent of another type makes the cast null, and each later step passes null on, so a
    // missing link anywhere ends in 0.
    auto* operation = dynamic_cast<SurfaceContourBuilder*>(GetParentBuilder());
    GeometryCiBuilder* page = operation ? operation->GetGeometryCiBuilder() : nullptr;
    MultiBladeSplittersGeometry* splitters = page ? page->GetSplittersGeometry() : nullptr;
    return splitters ? splitters->GetSplitterCount() : 0;
}

BladeRoughSelectCutDir* Blade::GetCutDirection() const { return m_cutDirection.get(); }
BladeEdge* Blade::GetLeadingEdge() const { return m_leadingEdge.get(); }
BladeEdge* Blade::GetTrailingEdge() const { return m_trailingEdge.get(); }

} // namespace VORN::CamBuilder
