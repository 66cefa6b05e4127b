/*
 * Gives a drive method its cut pattern, bound to item 1713, and its stepover. Creation and
 * UpdateData both run Initialize, which loads the pattern, while the stepover has its own
 * InitStepover. In the older build the pattern is a plain value read from and written to the item
 * here; otherwise a sub-builder holds it and the getter and setter pass through to it. The drive
 * method itself is not stored but asked of the parent builder.
 */
#include "contouring/CamBuilder_SCDriveMethodBuilder.hpp"
#include "contouring/CamBuilder_ScopCutPatternBuilder.hpp"
#include "contouring/CamBuilder_ScopStepoverBuilder.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"

namespace VORN::CamBuilder {

namespace {
constexpr int kDriveCutPatternItem = 1713;
} // namespace

void SCDriveMethodBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "SCDriveMethodBuilder class received no PARAM object.");
    CamCiBaseBuilder::InitCreate(param);
    // The qualified name runs this class's own version, even if a derived class has an Initialize
    // of its own.
    SCDriveMethodBuilder::Initialize();
}

#if MERROW_OLDER_BUILD
void SCDriveMethodBuilder::Initialize()
{
    // Where the item does not apply, the value held so far stays. CommitDpmCutPattern makes the
    // same test, so such an item is never written either.
    if (AskParamStatus(kDriveCutPatternItem) != PARAM_STATUS_NOT_APPLICABLE)
        SetDpmCutPattern(GetParamObject()->ask_int(kDriveCutPatternItem));
}

void SCDriveMethodBuilder::SetDpmCutPattern(int paramValue) { merrow::glue::Store(this, m_dpmCutPattern, paramValue); }

void SCDriveMethodBuilder::CommitDpmCutPattern()
{
    if (AskParamStatus(kDriveCutPatternItem) != PARAM_STATUS_NOT_APPLICABLE)
        GetParamObject()->set_int(kDriveCutPatternItem, m_dpmCutPattern);
}
#else
void SCDriveMethodBuilder::Initialize()
{
    // An existing sub-builder is refreshed in place rather than replaced, so pointers to it that
    // callers hold still refer to the current one.
    if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        pattern->UpdateData();
    else
        SetDpmCutPatternBuilder(ScopCutPatternBuilderFactory::Create(GetParamObject(), kDriveCutPatternItem));
}
#endif

void SCDriveMethodBuilder::UpdateData()
{
    if (!GetParamObject())
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "SCDriveMethodBuilder class received no PARAM object.");
    CamCiBaseBuilder::UpdateData();
    SCDriveMethodBuilder::Initialize();
}

// Neither InitCreate nor UpdateData calls this, so the stepover is made, or read again, only on an
// explicit call.
void SCDriveMethodBuilder::InitStepover()
{
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        stepover->UpdateData();
    else
        SetDpmStepoverBuilder(ScopStepoverBuilderFactory::Create(GetParamObject()));
}

int SCDriveMethodBuilder::GetDriveMethod()
{
    // A null parent and one that is no surface-contouring builder both give 0, since the cast
    // yields null for either.
    auto* operation = dynamic_cast<SurfaceContourBuilder*>(GetParentBuilder());
    return operation ? operation->GetDriveMethod() : 0;
}

#if !MERROW_OLDER_BUILD
int SCDriveMethodBuilder::GetDpmCutPattern() const
{
    CutPatternBuilder* pattern = GetDpmCutPatternBuilder();
    return pattern ? pattern->GetCutPattern() : 0;
}

void SCDriveMethodBuilder::SetDpmCutPattern(int paramValue)
{
    // Without a sub-builder the value is dropped silently, and the getter goes on returning 0.
    if (CutPatternBuilder* pattern = GetDpmCutPatternBuilder())
        pattern->SetCutPattern(paramValue);
}
#endif

ParamBuilder* SCDriveMethodBuilder::GetParentBuilder() const { return m_parentBuilder.get(); }

void SCDriveMethodBuilder::SetParentBuilder(ParamBuilder* builder)
{
    OM::SetReferencedObject(this, m_parentBuilderAttId, builder);
}

#if !MERROW_OLDER_BUILD
CutPatternBuilder* SCDriveMethodBuilder::GetDpmCutPatternBuilderPrivate() const { return m_dpmCutPatternBuilder.get(); }
#endif

MillingStepoverBuilder* SCDriveMethodBuilder::GetDpmStepoverBuilderPrivate() const { return m_stepoverBuilder.get(); }

#if !MERROW_OLDER_BUILD
void SCDriveMethodBuilder::SetDpmCutPatternBuilder(CutPatternBuilder* builder)
{
    if (m_dpmCutPatternBuilder.get() != builder)
        OM::SetReferencedObject(this, m_dpmCutPatternBuilderAttId, builder);
}
#endif

void SCDriveMethodBuilder::SetDpmStepoverBuilder(MillingStepoverBuilder* builder)
{
    // Setting the builder already held is a no-op, so its reference is not assigned again.
    if (m_stepoverBuilder.get() != builder)
        OM::SetReferencedObject(this, m_stepoverBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
