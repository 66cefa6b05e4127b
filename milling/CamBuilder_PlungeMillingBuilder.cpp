/*
 * Reads, checks and writes the plunge milling settings on top of the planar operation base.
 * InitCreate makes sub-builders tied to items of the PARAM and reads the transfer method into a
 * field; validate_nothrow returns the first error code it meets, or 0; CommitImpl writes the field
 * and commits the sub-builders. The CutParams methods do the same for the plunge direction and the
 * cut-area extension, which are held in the mill cut parameters. The base part runs before this
 * class's own reads and writes, but last in CutParamsValidateNoThrow and cascade_destroy.
 */
#include "milling/CamBuilder_PlungeMillingBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_InheritableDoubleBuilder.hpp"
#include "framework/CamBuilder_InheritableToolDepBuilder.hpp"
#include "geometry/CamBuilder_Geometry.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "milling/CamBuilder_StepUpBuilder.hpp"
#include "wendal/eq.hpp"

#include <iterator>

namespace VORN::CamBuilder {

namespace PlungeMillingBuilderLocal {

enum Item : int {
    kPlVerticalClearance = 259,
    kPlTransferMethod = 304,
    kPlPlungeDirection = 427,
    kPlRetractAngle = 428,
    kPlMaxCutWidth = 430,
    kPlStepAhead = 433,
};

// InitCreate makes one geometry builder for each entry, in this order.
constexpr int kPlGeometryTypes[] = {3000, 3001, 3002, 3008};
constexpr int kPlTransferLevel = 1;
constexpr int kPlTransferUp = 2;
constexpr int kPlMotionOutputNotAllowed = 3;

// A local value below the bound; NaN fails too.
bool PlLocalBelow(InheritableDoubleBuilder* value, double bound)
{
    // A null builder or an inherited value passes, whatever the number is; only a value set on
    // this operation is held to the bound.
    return value && !value->IsInherited() && merrow::bounds::Below(value->GetValue(), bound);
}

// Hands this builder's choice about validation down before the commit. Without it, a commit told
// to skip validation could still be stopped by a sub-builder's own check.
void PlCommitAs(CamBaseBuilder* builder, bool skipValidation)
{
    if (!builder)
        return;
    builder->SetSkipValidationOnCommit(skipValidation);
    builder->CommitTo();
}

} // namespace PlungeMillingBuilderLocal

void PlungeMillingBuilder::InitCreate(PARAM* param)
{
    using namespace PlungeMillingBuilderLocal;
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "PlungeMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    // ResetData runs InitCreate again, so these three are made only where the slot is empty; on a
    // reset the existing ones stay in place.
    if (!GetMaxCutWidthDistBuilder())
        OM::SetReferencedObject(this, m_maxCutWidthDistBuilderAttId,
                                InheritableToolDepBuilderFactory::Create(param, kPlMaxCutWidth));
    if (!GetStepAheadDistBuilder())
        OM::SetReferencedObject(this, m_stepAheadDistBuilderAttId,
                                InheritableToolDepBuilderFactory::Create(param, kPlStepAhead));
    if (!GetRetAutoAngleBuilder())
        OM::SetReferencedObject(this, m_retAutoAngleBuilderAttId,
                                InheritableDoubleBuilderFactory::Create(param, kPlRetractAngle));
    // Kept as read, even when it is neither 1 nor 2. A stored 5 stays 5, shows as method 0 in
    // GetTransferMethod and is refused by validate_nothrow with 3775041.
    merrow::glue::StoreValue(this, m_transferMethod, param->ask_int(kPlTransferMethod));
    m_retired.Replace(this, m_clrVertBuilderAttId,
                      InheritableDoubleBuilderFactory::Create(param, kPlVerticalClearance));
    if (!GetStepUpBuilder())
        SetStepUpBuilder(StepUpBuilderFactory::Create(param));
    // Cut levels that already exist are refreshed in place, so pointers to them stay good through
    // a reset.
    if (CutLevel* levels = GetCutLevel())
        levels->UpdateData();
    else
        SetCutLevel(CutLevelFactory::Create(param));

    // The new geometry goes behind what the list already holds. With 2 elements there, the length
    // becomes 6 and the new ones take indexes 2 to 5.
    const int length = GetGeomLength();
    SetGeomLength(length + static_cast<int>(std::size(kPlGeometryTypes)));
    for (int k = 0; k < static_cast<int>(std::size(kPlGeometryTypes)); ++k)
        SetGeomElement(length + k, CreateGeometryBuilder(kPlGeometryTypes[k]));
}

JA_PLUNGE_MILLING_BUILDER_transfer_method_types PlungeMillingBuilder::GetTransferMethod()
{
    using namespace PlungeMillingBuilderLocal;
    return static_cast<JA_PLUNGE_MILLING_BUILDER_transfer_method_types>(m_transferMethod == kPlTransferUp ? 1 : 0);
}

void PlungeMillingBuilder::SetTransferMethod(JA_PLUNGE_MILLING_BUILDER_transfer_method_types method)
{
    using namespace PlungeMillingBuilderLocal;
    merrow::glue::StoreValue(this, m_transferMethod, method == 1 ? kPlTransferUp : kPlTransferLevel);
}

void PlungeMillingBuilder::CutParamsInit()
{
    using namespace PlungeMillingBuilderLocal;
    PlanarOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    // Item 427 is read here, not in InitCreate, because the direction is kept in the cut
    // parameters. If these or the PARAM are missing, nothing is read.
    if (cut && param)
        cut->SetPlungeDirection(param->ask_int(kPlPlungeDirection));
}

void PlungeMillingBuilder::CutParamsCommit()
{
    using namespace PlungeMillingBuilderLocal;
    PlanarOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    param->set_int(kPlPlungeDirection, cut->GetPlungeDirection());
    CommitIfAny(cut->GetCutAreaExtensionDistance());
}

int PlungeMillingBuilder::CutParamsValidateNoThrow()
{
    using namespace PlungeMillingBuilderLocal;
    // The bound is minus the tolerance, so zero and a tiny negative rounding error pass. With a
    // tolerance of 0.001, -0.0005 is accepted and -0.01 gives 3775236.
    if (MillCutParameters* cut = GetMillCutParameters())
        if (PlLocalBelow(cut->GetCutAreaExtensionDistance(), -EQ_ask_length_tolerance()))
            return 3775236;
    return PlanarOperationBuilder::CutParamsValidateNoThrow();
}

int PlungeMillingBuilder::validate_nothrow()
{
    using namespace PlungeMillingBuilderLocal;
    // The order of the checks decides which code a caller sees when several settings are wrong,
    // and errors of the base come first.
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    const double tolerance = EQ_ask_length_tolerance();
    // Width and step ahead must reach the tolerance, so a local zero fails, while the vertical
    // clearance below may be zero.
    if (PlLocalBelow(GetMaxCutWidthDistBuilder(), tolerance))
        return 3775105;
    if (PlLocalBelow(GetStepAheadDistBuilder(), tolerance))
        return 3775106;
    // Both ends, 0 and 90, are allowed. The range test is written as a negation so that NaN, which
    // fails both comparisons, is refused too.
    if (InheritableDoubleBuilder* angle = GetRetAutoAngleBuilder();
        angle && !angle->IsInherited() && !(angle->GetValue() >= 0 && angle->GetValue() <= 90))
        return 3775107;
    if (m_transferMethod != kPlTransferLevel && m_transferMethod != kPlTransferUp)
        return 3775041;
    if (PlLocalBelow(GetClrVertBuilder(), -tolerance))
        return 3775102;
    if (ArcOutputTypeCiBuilder* output = GetArcOutputTypeCiBuilder();
        output && output->GetMotionOutputType() == kPlMotionOutputNotAllowed)
        return 3775056;
    if (MillingStepoverBuilder* stepover = GetBndStepoverBuilder())
        if (int code = stepover->validate_nothrow())
            return code;
    if (CutLevel* levels = GetCutLevel())
        return levels->validate_nothrow();
    return 0;
}

tag_t PlungeMillingBuilder::CommitImpl()
{
    using namespace PlungeMillingBuilderLocal;
    // Validation comes ahead of the base commit and of each write below, so that a refused setting
    // is caught before the PARAM changes.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    CommitIfAny(GetMaxCutWidthDistBuilder());
    CommitIfAny(GetStepAheadDistBuilder());
    CommitIfAny(GetRetAutoAngleBuilder());
    // The stepover and the cut levels are given the skip choice of this builder; the sub-builders
    // committed through CommitIfAny are not given it here.
    PlCommitAs(GetBndStepoverBuilder(), CanSkipValidationOnCommit());
    param->set_int(kPlTransferMethod, m_transferMethod);
    CommitIfAny(GetClrVertBuilder());
    CommitIfAny(GetStepUpBuilder());
    PlCommitAs(GetCutLevel(), CanSkipValidationOnCommit());
    // Runs over the whole list, so geometry that was in it before InitCreate added its four is
    // committed as well.
    for (int k = 0; k < GetGeomLength(); ++k)
        CommitIfAny(GetGeomElement(k));
    return param->ask_tag();
}

void PlungeMillingBuilder::cascade_destroy()
{
    merrow::glue::Destroy(this, [&] {
        // The replaced clearances are in no slot the base could reach, so they are destroyed here,
        // before the base part.
        m_retired.DestroyAll();
        PlanarOperationBuilder::cascade_destroy();
    });
}

char* PlungeMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.PlungeMillingBuilder"); }

InheritableToolDepBuilder* PlungeMillingBuilder::GetMaxCutWidthDistBuilder() const
{
    return m_maxCutWidthDistBuilder.get();
}
InheritableToolDepBuilder* PlungeMillingBuilder::GetStepAheadDistBuilder() const
{
    return m_stepAheadDistBuilder.get();
}
InheritableDoubleBuilder* PlungeMillingBuilder::GetRetAutoAngleBuilder() const { return m_retAutoAngleBuilder.get(); }
InheritableDoubleBuilder* PlungeMillingBuilder::GetClrVertBuilder() const { return m_clrVertBuilder.get(); }
StepUpBuilder* PlungeMillingBuilder::GetStepUpBuilder() const { return m_stepUpBuilder.get(); }

void PlungeMillingBuilder::SetStepUpBuilder(StepUpBuilder* builder)
{
    OM::SetReferencedObject(this, m_stepUpBuilderAttId, builder);
}

// Reads the transfer method again and makes a new vertical clearance, so a caller should fetch
// that one anew. Without a PARAM this raises 3775002, as on creation.
void PlungeMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
