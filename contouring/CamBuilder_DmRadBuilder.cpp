/*
 * Carries the radial-cut settings between an operation's PARAM and the fields and child builders
 * held here. InitCreate and UpdateData both end in Initialize, which creates or refreshes the two
 * band builders, sets up the stepover and reads the boundary direction from the drive data.
 * CommitToImpl goes the other way, and both ask RadialData whether the operation now holds drive
 * data of this kind. An UpdateData before the commit replaces an edited direction with the stored
 * one.
 */
#include "contouring/CamBuilder_DmRadBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "milling/CamBuilder_CutPatternBuilder.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "pellarn/scopr.hpp"

namespace VORN::CamBuilder {

namespace {
enum RadialItem : int { kRadialDirection = 1751, kRadialRight = 1753, kRadialLeft = 1754 };
constexpr int kRadialDrive = 60;

// An existing band builder is refreshed in place and handed back, so the setter sees the same
// pointer and leaves the reference alone. Only the first call creates one.
InheritableDoubleBuilder* RadialBand(InheritableDoubleBuilder* existing, PARAM* param, int index)
{
    if (!existing)
        return InheritableDoubleBuilderFactory::Create(param, index);
    existing->UpdateData();
    return existing;
}
} // namespace

void DmRadBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmRadBuilder class received no PARAM object.");
    SetParentBuilder(owner);
    SCDriveMethodBuilder::InitCreate(param);
    // Comes last because Initialize takes the PARAM from GetParamObject, and the base InitCreate
    // is what receives it.
    Initialize();
}

char* DmRadBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmRadBuilder"); }

void DmRadBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

DPMRC* DmRadBuilder::RadialData()
{
    PARAM* param = GetParamObject();
    if (!param || !OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) || GetDriveMethod() != kRadialDrive)
        return nullptr;
    DPM* dpm = SCOPR_ask_dpm(param);
    // The class check has to precede the static_cast, which checks nothing itself.
    return dpm && OM::IsSubClass(dpm->GetClassId(), DPMRC::ClassId) ? static_cast<DPMRC*>(dpm) : nullptr;
}

void DmRadBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    SetDpmrcBoundaryRightBuilder(RadialBand(GetDpmrcBoundaryRightBuilder(), param, kRadialRight));
    SetDpmrcBoundaryLeftBuilder(RadialBand(GetDpmrcBoundaryLeftBuilder(), param, kRadialLeft));
    InitStepover();
    // Starts from along, so a refresh that finds no radial data, or a stored direction other than
    // 1, does not keep an earlier reversed.
    SetDpmrcBoundaryDir(JA_DM_RAD_BUILDER_rad_traverse_dir_type_along);
    if (DPMRC* dpm = RadialData();
        dpm && AskParamStatus(kRadialDirection) != PARAM_STATUS_NOT_APPLICABLE && DPMRC_ask_bnd_dir(dpm) == 1)
        SetDpmrcBoundaryDir(JA_DM_RAD_BUILDER_rad_traverse_dir_type_reversed);
}

void DmRadBuilder::CommitToImpl()
{
    // The qualified call goes straight to CamCiBaseBuilder, and the cut pattern and stepover are
    // committed explicitly below.
    CamCiBaseBuilder::CommitToImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    DPMRC* dpm = RadialData();
    if (dpm) {
        if (InheritableDoubleBuilder* right = GetDpmrcBoundaryRightBuilder())
            right->CommitTo();
        if (InheritableDoubleBuilder* left = GetDpmrcBoundaryLeftBuilder())
            left->CommitTo();
#if MERROW_OLDER_BUILD
        CommitDpmCutPattern();
#else
        if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder()) {
            // Set before CommitTo, so the child follows the same validation choice as this
            // builder.
            pattern->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
            pattern->CommitTo();
        }
#endif
    }
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder()) {
        stepover->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        stepover->CommitTo();
    }
    // Tests the raw field: 0 writes false, 1 writes true, and another value leaves the stored
    // direction as it is.
    if (dpm && (m_dpmrcBoundaryDir == 0 || m_dpmrcBoundaryDir == 1))
        SCOPR_set_bnd_dir(param, m_dpmrcBoundaryDir == 1);
}

int DmRadBuilder::validate_nothrow()
{
    // The first nonzero code wins, in the order base class, missing PARAM, stepover, cut pattern.
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
#if MERROW_OLDER_BUILD
    return 0;
#else
    CutPatternBuilder* pattern = GetDpmCutPatternBuilder();
    return pattern ? pattern->validate_nothrow() : 0;
#endif
}

JA_DM_RAD_BUILDER_rad_traverse_dir_type DmRadBuilder::GetDpmrcBoundaryDir()
{
    return m_dpmrcBoundaryDir == JA_DM_RAD_BUILDER_rad_traverse_dir_type_reversed
               ? JA_DM_RAD_BUILDER_rad_traverse_dir_type_reversed
               : JA_DM_RAD_BUILDER_rad_traverse_dir_type_along;
}

void DmRadBuilder::SetDpmrcBoundaryDir(JA_DM_RAD_BUILDER_rad_traverse_dir_type direction)
{
    if (direction == 0 || direction == 1)
        merrow::glue::Store(this, m_dpmrcBoundaryDir, direction);
}

InheritableDoubleBuilder* DmRadBuilder::GetDpmrcBoundaryRightBuilder() const
{
    return m_dpmrcBoundaryRightBuilder.get();
}

InheritableDoubleBuilder* DmRadBuilder::GetDpmrcBoundaryLeftBuilder() const { return m_dpmrcBoundaryLeftBuilder.get(); }

void DmRadBuilder::SetDpmrcBoundaryRightBuilder(InheritableDoubleBuilder* builder)
{
    // Setting the builder already held is a no-op, which is what a refresh through RadialBand
    // relies on.
    if (m_dpmrcBoundaryRightBuilder.get() != builder)
        OM::SetReferencedObject(this, m_dpmrcBoundaryRightBuilderAttId, builder);
}

void DmRadBuilder::SetDpmrcBoundaryLeftBuilder(InheritableDoubleBuilder* builder)
{
    if (m_dpmrcBoundaryLeftBuilder.get() != builder)
        OM::SetReferencedObject(this, m_dpmrcBoundaryLeftBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
