/*
 * Adds tilted-tool handling to a planar milling operation: tool shape checks, tilt limits, cut
 * levels and the roll-over-edges option. InitCreate sets up the base operation, the cut levels and
 * the geometry types. The CutParams methods move and check the values held in MillCutParameters,
 * while validate_nothrow checks the operation, the tool and the cut levels. CommitImpl validates
 * unless told to skip it, commits the base operation, then the tilt, cut levels and geometry, and
 * returns the PARAM's tag.
 */
#include "milling/CamBuilder_VazlMillingBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "contouring/CamBuilder_ToolAxisTiltBuilder.hpp"
#include "corvane/cutter.hpp"
#include "corvane/operations.hpp"
#include "corvane/param.hpp"
#include "dostrel/error.hpp"
#include "dostrel/memory.hpp"
#include "milling/CamBuilder_CutLevel.hpp"
#include "milling/CamBuilder_MillCutParameters.hpp"
#include "milling/CamBuilder_MillingStepoverBuilder.hpp"
#include "wendal/eq.hpp"

#include <cmath>

namespace VORN::CamBuilder {

namespace VazlMillingLocal {

enum Item : int {
    kVazlNoRollOverEdges = 400,
    kVazlToolDiameter = 1000,
    kVazlToolTipAngle = 1003,
    kVazlToolTaperAngle = 1004,
    kVazlToolLowerRadius = 1005,
    kVazlToolUpperRadius = 1006,
};

// Tools of this subtype can take any tilt; subtype 1 has a lower radius on a tip angle.
enum Subtype : int { kVazlTipRadiusTool = 1, kVazlAnyShapeTool = 4 };

// A checked downcast: a null PARAM or one of another class gives null, which both validation
// methods report as 3775002.
PMOP* VazlPmop(PARAM* param)
{
    return param && OM::IsSubClass(param->GetClassId(), PMOP::ClassId) ? static_cast<PMOP*>(param) : nullptr;
}

// The tool's shape, from the operation's tool items, must be one the tilted cuts follow: no taper, and a
// lower radius that makes up the whole tool end.
int VazlToolShapeCode(PMOP* pmop)
{
    const CUTTER* tool = pmop->ask_cutter();
    // Without a tool there is no shape to judge, so the operation passes.
    if (!tool)
        return 0;
    const int subtype = CUTTER_ask_subtype(tool);
    if (subtype == kVazlAnyShapeTool)
        return 0;
    // Both angles are in radians, as the tip angle goes straight into sin and cos below.
    const double taper = pmop->ask_real(kVazlToolTaperAngle);
    const double tipAngle = pmop->ask_real(kVazlToolTipAngle);
    const double lowerRadius = pmop->ask_length(kVazlToolLowerRadius);
    const double upperRadius = pmop->ask_length(kVazlToolUpperRadius);
    const double diameter = pmop->ask_length(kVazlToolDiameter);
    const double tolerance = EQ_ask_length_tolerance();
    if (merrow::bounds::Above(taper, 0))
        return 3775250;
    // On a tip angle t, a lower radius r reaches out to (1 - sin t) * r / cos t, which must equal
    // half the diameter. For t of 30 degrees the factor is about 0.577, so a diameter of 10 needs
    // r of about 8.66. At t = 0 this becomes r = diameter / 2, the rule for other tools.
    if (subtype == kVazlTipRadiusTool)
        return merrow::bounds::Above(std::fabs(diameter * 0.5 - (1 - std::sin(tipAngle)) * lowerRadius / std::cos(tipAngle)),
                                     tolerance)
                   ? 3775250
                   : 0;
    // A diameter of 10 needs a lower radius of 5 and no upper radius; a lower radius of 4 is off
    // by 1 and is refused at any tolerance below that.
    return merrow::bounds::Above(std::fabs(lowerRadius - diameter * 0.5), tolerance) ||
                   merrow::bounds::Above(upperRadius, 0)
               ? 3775250
               : 0;
}

} // namespace VazlMillingLocal

using VazlMillingLocal::kVazlNoRollOverEdges;
using VazlMillingLocal::kVazlToolLowerRadius;
using VazlMillingLocal::VazlPmop;
using VazlMillingLocal::VazlToolShapeCode;

void VazlMillingBuilder::InitCreate(PARAM* param)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "VazlMillingBuilder class received no PARAM object.");
    PlanarOperationBuilder::InitCreate(param);
    InitCutLevel(param);
    AppendGeometryTypes({3000, 3002, 3008});
}

tag_t VazlMillingBuilder::CommitImpl()
{
    // Validation runs ahead of the first commit step.
    if (!CanSkipValidationOnCommit())
        JAX_BASE_BUILDER::validate();
    PlanarOperationBuilder::CommitImpl();
    PARAM* param = GetParamObject();
    if (!param)
        return NULL_TAG; // validation reports the missing PARAM unless it is skipped
    if (MillCutParameters* cut = GetMillCutParameters())
        CommitIfAny(cut->GetToolAxisTilt());
    CommitUnderOwnFlag(GetCutLevel());
    CommitGeometry();
    return param->ask_tag();
}

int VazlMillingBuilder::AskCommitRefusal(bool raise)
{
    if (int code = PlanarOperationBuilder::AskCommitRefusal(raise))
        return code;
    // The tilt is asked only while a PARAM exists, matching CommitImpl, which returns before the
    // tilt without one.
    MillCutParameters* cut = GetParamObject() ? GetMillCutParameters() : nullptr;
    return cut ? CommitRefusalOf(raise, cut->GetToolAxisTilt()) : 0;
}

int VazlMillingBuilder::validate_nothrow()
{
    if (int code = PlanarOperationBuilder::validate_nothrow())
        return code;
    PMOP* pmop = VazlPmop(GetParamObject());
    if (!pmop)
        return 3775002;
    if (int code = VazlToolShapeCode(pmop))
        return code;
    if (CutLevel* levels = GetCutLevel())
        return levels->validate_nothrow();
    return 0;
}

void VazlMillingBuilder::CutParamsInit()
{
    PlanarOperationBuilder::CutParamsInit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    // The item stores the opposite of the option: 0 reads as rolling on, anything else as off.
    // CutParamsCommit inverts it again and writes only 0 or 1, so an item holding 2 comes back as
    // 1.
    if (cut && param)
        cut->SetRollToolOverEdges(param->ask_int(kVazlNoRollOverEdges) != 0 ? 0 : 1);
}

void VazlMillingBuilder::CutParamsCommit()
{
    PlanarOperationBuilder::CutParamsCommit();
    MillCutParameters* cut = GetMillCutParameters();
    PARAM* param = GetParamObject();
    if (!cut || !param)
        return;
    CommitIfAny(cut->GetToolAxisTilt());
    CommitUnderOwnFlag(cut->GetStepover());
    param->set_int(kVazlNoRollOverEdges, cut->GetRollToolOverEdges() == 0 ? 1 : 0);
}

int VazlMillingBuilder::CutParamsValidateNoThrow()
{
    PMOP* pmop = VazlPmop(GetParamObject());
    if (!pmop)
        return 3775002;
    MillCutParameters* cut = GetMillCutParameters();
    // The stepover and tilt checks come before the base class's, so their codes win when several
    // things are wrong.
    if (MillingStepoverBuilder* stepover = cut ? cut->GetStepover() : nullptr)
        if (int code = stepover->validate_nothrow())
            return code;
    if (ToolAxisTiltBuilder* tilt = cut ? cut->GetToolAxisTilt() : nullptr) {
        // The wall height must be strictly greater than the lower radius: with a radius of 5, a
        // height of 5 gives 3775252 and 5.1 passes. Without a tool the check is skipped. The
        // negated comparison also refuses a NaN.
        if (pmop->ask_cutter() && tilt->GetTiltAngleType() == 0 &&
            !(tilt->GetMaxWallHeight() > pmop->ask_length(kVazlToolLowerRadius)))
            return 3775252;
        // The limits themselves are refused: 0 and 90 both give 3775251, as does a NaN.
        if (tilt->GetTiltAngleType() == 1 && !(tilt->GetAngle() > 0 && tilt->GetAngle() < 90))
            return 3775251;
    }
    return PlanarOperationBuilder::CutParamsValidateNoThrow();
}

void VazlMillingBuilder::SetReferenceTool(CUTTER* tool) { SetOperationReferenceTool(tool); }

void VazlMillingBuilder::SetMachiningData(PARAM_set_machining_data_s* data)
{
    PlanarOperationBuilder::SetMachiningData(data);
    SetCutLevelDepthPerCut(data);
}

char* VazlMillingBuilder::ask_journal_class_name() { return SM_string_copy("CAM.VazlMillingBuilder"); }

// Runs the whole setup again on the current PARAM; if that is gone, InitCreate raises 3775002.
void VazlMillingBuilder::ResetData() { InitCreate(GetParamObject()); }

} // namespace VORN::CamBuilder
