/*
 * Keeps a spiral drive's stepover, radius and centre in step between the operation's PARAM and the
 * builder. Initialize, run on creation and on each UpdateData, fills the child builders and turns
 * the centre stored in the drive data into a point entity in the work part. CommitToImpl reads
 * that point's coordinates back, so moving the point moves the centre. WritesCenter is the
 * condition shared by the commit and its refusal check, so a dead point counts only when a centre
 * would be written.
 */
#include "contouring/CamBuilder_DmSpiralBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_SurfaceContourBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_Utility.hpp"
#include "kelmora/part.hpp"
#include "kelmora/part_services.hpp"
#include "lurrin/point.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "pellarn/scopr.hpp"

namespace VORN::CamBuilder {

namespace {
enum SpiralItem : int { kSpiralRadius = 1795, kSpiralCenter = 1796 };
constexpr int kSpiralDrive = 70;
constexpr double kSpiralSmallest = 1e-10;
constexpr int kPointEntityType = 2;

// The null test comes first, so the entity type is asked only for a real tag.
bool SpiralPointLives(tag_t point) { return point != NULL_TAG && RM_ask_entity_type(point) == kPointEntityType; }
} // namespace

void DmSpiralBuilder::InitCreate(PARAM* param, SurfaceContourBuilder* owner)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "DmSpiralBuilder class received no PARAM object.");
    SCDriveMethodBuilder::InitCreate(param);
    SetParentBuilder(owner);
    Initialize();
}

char* DmSpiralBuilder::ask_journal_class_name() { return SM_string_copy("CAM.DmSpiralBuilder"); }

void DmSpiralBuilder::UpdateData()
{
    SCDriveMethodBuilder::UpdateData();
    Initialize();
}

void DmSpiralBuilder::Initialize()
{
    PARAM* param = GetParamObject();
    InitStepover();
    if (InheritableDoubleBuilder* radius = GetSpiralRadiusBuilder())
        radius->UpdateData();
    else
        SetSpiralRadiusBuilder(InheritableDoubleBuilderFactory::Create(param, kSpiralRadius));
    // A radius below 1e-10, such as 0, becomes 1.0, because validate_nothrow answers 3775735 for a
    // radius under that bound.
    if (InheritableDoubleBuilder* radius = GetSpiralRadiusBuilder(); radius->GetValue() < kSpiralSmallest)
        radius->SetValue(1.0);

    // Spiral drive data of the operation: the centre they hold gets a point when there is none yet.
    if (!OM::IsSubClass(param->GetClassId(), SCOPR::ClassId) || GetDriveMethod() != kSpiralDrive)
        return;
    DPM* dpm = SCOPR_ask_dpm(param);
    if (!dpm || !OM::IsSubClass(dpm->GetClassId(), DPMSP::ClassId) ||
        AskParamStatus(kSpiralCenter) == PARAM_STATUS_NOT_APPLICABLE)
        return;
    double center[3];
    DPMSP_ask_center(static_cast<DPMSP*>(dpm), center);
    // A point that still lives is kept with its present coordinates, even if the stored centre has
    // changed. Only a null or dead tag gets a new point.
    if (!SpiralPointLives(m_patternCenterPoint)) {
        SetPatternCenterPoint(ES_create_point_in_part_condemn(CONTEXT_ask_work_part(), center));
        // Recorded as this builder's own. A point that a caller passes to SetPatternCenterPoint is
        // not added to this list.
        merrow::glue::KeepMade(this, &DmSpiralBuilder::m_madePoints, m_patternCenterPoint);
    }
}

bool DmSpiralBuilder::WritesCenter()
{
    PARAM* param = GetParamObject();
    return param && AskParamStatus(kSpiralCenter) != PARAM_STATUS_NOT_APPLICABLE &&
           OM::IsSubClass(param->GetClassId(), SCOPR::ClassId);
}

int DmSpiralBuilder::AskCommitRefusal(bool raise)
{
    return WritesCenter() ? DeadTagRefusal(raise, GoneTag(m_patternCenterPoint)) : 0;
}

void DmSpiralBuilder::CommitToImpl()
{
    // Taken before the first write and kept in scope until the method returns, so it spans the
    // stepover, radius and centre commits.
    const auto writing = CheckBeforeWriting();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder()) {
        stepover->SetSkipValidationOnCommit(CanSkipValidationOnCommit());
        stepover->CommitTo();
    }
    if (InheritableDoubleBuilder* radius = GetSpiralRadiusBuilder())
        radius->CommitTo();
    // Without a live point the stored centre stays as it was.
    if (WritesCenter() && SpiralPointLives(m_patternCenterPoint)) {
        double center[3];
        ES_ask_coordinates_of_point(m_patternCenterPoint, center);
        SCOPR_set_center(param, center);
    }
}

int DmSpiralBuilder::validate_nothrow()
{
    if (int code = SCDriveMethodBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    if (MillingStepoverBuilder* stepover = GetDpmStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    InheritableDoubleBuilder* radius = GetSpiralRadiusBuilder();
    if (radius && merrow::bounds::Below(radius->GetValue(), kSpiralSmallest))
        return 3775735;
    return CommitRefusal();
}

InheritableDoubleBuilder* DmSpiralBuilder::GetSpiralRadiusBuilder() const { return m_spiralRadiusBuilder.get(); }

void DmSpiralBuilder::SetSpiralRadiusBuilder(InheritableDoubleBuilder* builder)
{
    if (m_spiralRadiusBuilder.get() != builder)
        OM::SetReferencedObject(this, m_spiralRadiusBuilderAttId, builder);
}

} // namespace VORN::CamBuilder
