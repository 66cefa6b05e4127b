/*
 * Loads motion output settings from numbered PARAM items, repairs several values that would not
 * validate, and writes the settings back to the same items on commit. FitFor is the centre: from
 * the operation's two tolerances it derives the ranges of the NURBS and spline fits.
 * SetFitTolValue stores its result, while FitRefusal just checks it. CheckFit turns a value
 * outside its range into an error code. The list of valid codes must be in place before an output
 * type is chosen, because the choice searches it.
 */
#include "framework/CamBuilder_ArcOutputTypeCiBuilder.hpp"
#include "framework/CamBuilder_Bounds.hpp"
#include "corvane/nurbs.hpp"
#include "corvane/param.hpp"

#include <algorithm>
#include <cmath>

namespace VORN::CamBuilder {

namespace {
// Serves both as the slack on range ends and as the limit below which a fit or an angle counts as
// not given.
constexpr double kArcTol = 1e-10;
// The percentage limits are 10 and 200 widened by 1e-10, so a value that rounding left just
// outside still passes.
constexpr double kMinPercent = 9.9999999999;
constexpr double kMaxPercent = 200.0000000001;

bool PercentInRange(double percent) { return merrow::bounds::Within(percent, kMinPercent, kMaxPercent); }
// Accepts values up to 1e-10 past either end; a NaN counts as out of bounds.
bool OutOfBounds(double v, double low, double high) { return merrow::bounds::Outside(v, low - kArcTol, high + kArcTol); }
} // namespace

// Works on its arguments alone and stores nothing, so FitRefusal can try out tolerances without
// touching the builder.
ArcOutputTypeCiBuilder::Fit ArcOutputTypeCiBuilder::FitFor(double nurbsFit, double splineFit, const double tol[2])
{
    const double sum = tol[0] + tol[1];
    double fit = OPR_ask_nurbs_default_fit_tol(tol[0], tol[1]);
    double nurbsMin = fit * 0.5;
    double nurbsMax = fit * 2.0;
    // A fit within 1e-10 of zero, or a NaN, fails this test and the default fit stays. Any other
    // fit is kept, and the range is stretched on the side where it falls out. With a default of
    // 0.02 the range is 0.01 to 0.04; a fit of 0.1 moves the maximum to 0.2 and leaves the
    // minimum. A fit of -0.1 gets the minimum -0.05, which is still above it, so CheckFit refuses
    // it.
    if (std::fabs(nurbsFit) > kArcTol) {
        if (!(nurbsMin <= nurbsFit - kArcTol))
            nurbsMin = nurbsFit * 0.5;
        if (nurbsMax < nurbsFit + kArcTol)
            nurbsMax = nurbsFit * 2.0;
        fit = nurbsFit;
    }
    // The spline range does not stretch: a value outside it is replaced. Tolerances of 0.03 and
    // 0.03 give 0.006 to 0.12, so a value of 0.5 becomes 0.03.
    const double splineMin = sum * 0.1;
    const double splineMax = sum * 2.0;
    if (OutOfBounds(splineFit, splineMin, splineMax))
        splineFit = sum * 0.5;
    return {fit, nurbsMin, nurbsMax, splineFit, splineMin, splineMax};
}

void ArcOutputTypeCiBuilder::InitCreate(PARAM* param, std::vector<int>& validTypes, int defaultType)
{
    if (!param)
        ERROR_raise(MERROW_FILE, __LINE__, 3775002, "ArcOutputTypeCiBuilder class received no PARAM object.");
    // Binds the PARAM first, because SetFitTolValue below gets it back through GetParamObject and
    // would do nothing without it.
    CamCiBaseBuilder::InitCreate(param);

    int outputType = param->ask_int(55);
    bool join = param->ask_int(56) != 0;
    double angleTol = param->ask_real(58);
    double nurbsFit = param->ask_length(57);
    int fitType = param->ask_int(71);
    int lineType = param->ask_int(72);
    int arcType = param->ask_int(73);
    double percent = param->ask_real(74);
    double splineFit = param->ask_length(75);

    // Setting the length logged the builder for undo already; the elements go straight in.
    SetNumValidMotionOutputTypes(static_cast<int>(validTypes.size()));
    // The list has to be filled before the output type is settled below, since IsTypeValid
    // searches it.
    if (!validTypes.empty())
        std::copy(validTypes.begin(), validTypes.end(), static_cast<int*>(m_validMotionOutputTypes.data));
    m_defaultMotionOutputType = defaultType;

    // A curve output the operation does not allow falls back to the other curve output, then to the default.
    if (outputType == 2 && !IsTypeValid(2))
        outputType = IsTypeValid(3) ? 3 : defaultType;
    else if (outputType == 3 && !IsTypeValid(3))
        outputType = IsTypeValid(2) ? 2 : defaultType;
    m_motionOutputType = outputType;

    SetFitTolValue(nurbsFit, splineFit);

    // An angle of 0 would be refused by CheckFit as soon as segments are joined, so the default
    // takes its place.
    if (angleTol < kArcTol)
        angleTol = OPR_ask_nurbs_default_ang_tol();
    if (!PercentInRange(percent))
        percent = 50.0;

    m_nurbsJoinSegments = join;
    m_nurbsAngleTolerance = angleTol;
    m_splineFitToleranceType = static_cast<JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types>(fitType);
    m_splineLineOutputType = static_cast<JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_line_output_types>(lineType);
    m_splineArcOutputType = static_cast<JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_arc_output_types>(arcType);
    m_splineFitTolerancePercent = percent;
}

JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types ArcOutputTypeCiBuilder::GetMotionOutputType() const
{
    // Shifts the stored code up by one: code 2 gives 3. A code outside 0 to 3 gives 0.
    int code = m_motionOutputType;
    return static_cast<JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types>(code >= 0 && code <= 3 ? code + 1 : 0);
}

void ArcOutputTypeCiBuilder::SetMotionOutputType(JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types type)
{
    int value = static_cast<int>(type);
    // The reverse shift: 3 gives code 2, while 0 or 5 gives -1. A code that is not in the valid
    // list is replaced by the default without an error.
    int code = value >= 1 && value <= 4 ? value - 1 : -1;
    merrow::glue::StoreValue(this, m_motionOutputType, IsTypeValid(code) ? code : m_defaultMotionOutputType);
}

bool ArcOutputTypeCiBuilder::IsTypeValid(int code) const
{
    for (int i = 0; i < m_validMotionOutputTypes.size(); ++i)
        if (m_validMotionOutputTypes[i] == code)
            return true;
    return false;
}

int ArcOutputTypeCiBuilder::GetNthValidMotionOutputTypes(int index) const
{
    // As unsigned, a negative index becomes a very large number, so one comparison covers both
    // ends.
    if (static_cast<unsigned>(index) >= static_cast<unsigned>(m_validMotionOutputTypes.size()))
        OM::VariableObject::ThrowIndexOutOfRange(&m_validMotionOutputTypes, index);
    return m_validMotionOutputTypes[index];
}

void ArcOutputTypeCiBuilder::SetNthValidMotionOutputTypes(int index, int code)
{
    int length = m_validMotionOutputTypes.size();
    // An index equal to the length passes, and the list then grows by one before the element is
    // set.
    if (static_cast<unsigned>(index) > static_cast<unsigned>(length))
        OM::ThrowIndexOutOfRange(index, 0, -1);
    if (index == length)
        OM_set_array_length(this, m_validMotionOutputTypesAttId, length + 1);
    OM_set_array_int(this, m_validMotionOutputTypesAttId, index, code);
}

void ArcOutputTypeCiBuilder::SetNumValidMotionOutputTypes(int count)
{
    merrow::glue::SetLength(this, m_validMotionOutputTypesAttId, count);
}

void ArcOutputTypeCiBuilder::SetFitTolValue(double nurbsFit, double splineFit)
{
    PARAM* param = GetParamObject();
    if (!param)
        return;
    if (!OM::IsSubClass(param->GetClassId(), OPR::ClassId)) {
        // Without an operation there are no intol and outtol to bound the fits by: the values stand as given.
        merrow::glue::Store(this, m_nurbsFitTolerance, nurbsFit);
        merrow::glue::Store(this, m_splineFitToleranceValue, splineFit);
        return;
    }
    double tol[2] = {0.0, 0.0};
    param->ask_2d(109, tol);
    const Fit f = FitFor(nurbsFit, splineFit, tol);
    // The bounds and the fits come from one FitFor result and are stored together, so they match
    // the same pair of tolerances.
    merrow::glue::Store(this, m_nurbsMinTolerance, f.nurbsMin);
    m_nurbsMaxTolerance = f.nurbsMax;
    m_splineMinTolerance = f.splineMin;
    m_splineMaxTolerance = f.splineMax;
    m_nurbsFitTolerance = f.nurbsFit;
    m_splineFitToleranceValue = f.splineFit;
}

int ArcOutputTypeCiBuilder::validate_nothrow()
{
    // The base class's error goes first, then the missing PARAM, then the fits against the bounds
    // as they are stored now; nothing is recomputed.
    if (int code = CamCiBaseBuilder::validate_nothrow())
        return code;
    if (!GetParamObject())
        return 3775002;
    return CheckFit({m_nurbsFitTolerance, m_nurbsMinTolerance, m_nurbsMaxTolerance, m_splineFitToleranceValue,
                     m_splineMinTolerance, m_splineMaxTolerance});
}

int ArcOutputTypeCiBuilder::CheckFit(const Fit& f) const
{
    // The angle counts only while segments are joined. Likewise, the percentage is checked for
    // tolerance type 0 and the spline value for type 1, so a bad value of the unused kind does not
    // block a commit.
    if (m_nurbsJoinSegments && merrow::bounds::Below(m_nurbsAngleTolerance, kArcTol))
        return 3776580;
    if (OutOfBounds(f.nurbsFit, f.nurbsMin, f.nurbsMax))
        return 3776581;
    if (m_splineFitToleranceType == 0 && !PercentInRange(m_splineFitTolerancePercent))
        return 3776582;
    if (m_splineFitToleranceType == 1 && OutOfBounds(f.splineFit, f.splineMin, f.splineMax))
        return 3776583;
    return 0;
}

int ArcOutputTypeCiBuilder::FitRefusal(bool raise, const double* tolerances)
{
    // The commit checks nothing with the flag set, and writes nothing without a PARAM.
    PARAM* param = GetParamObject();
    if (CanSkipValidationOnCommit() || !param)
        return 0;
    int code = CamCiBaseBuilder::validate_nothrow();
    if (!code) {
        if (OM::IsSubClass(param->GetClassId(), OPR::ClassId)) {
            double tol[2] = {0.0, 0.0};
            // Passed tolerances let a caller ask about values that the PARAM does not hold yet.
            if (tolerances) {
                tol[0] = tolerances[0];
                tol[1] = tolerances[1];
            } else {
                param->ask_2d(109, tol);
            }
            code = CheckFit(FitFor(m_nurbsFitTolerance, m_splineFitToleranceValue, tol));
        } else {
            // Without an operation the commit would not recompute the bounds either, so the stored
            // ones are checked.
            code = validate_nothrow();
        }
    }
    if (code && raise)
        ERROR_raise(MERROW_FILE, __LINE__, code, "Builder validation failed with error %d.", code);
    return code;
}

void ArcOutputTypeCiBuilder::CommitToImpl()
{
    // The tolerances may have changed since creation, so the bounds are refreshed before
    // validation. If their sum went from 0.06 to 0.6, a spline value of 0.03 falls below the new
    // minimum of 0.06 and becomes 0.3 instead of being refused.
    SetFitTolValue(m_nurbsFitTolerance, m_splineFitToleranceValue);
    if (ValidatesOnCommit())
        JAX_BASE_BUILDER::validate();
    PARAM* param = GetParamObject();
    if (!param)
        return;
    // The items and their kinds must match the reads in InitCreate, or a committed setting would
    // not load back: the two fits are lengths, the angle and the percentage plain reals.
    param->set_int(55, m_motionOutputType);
    param->set_int(56, m_nurbsJoinSegments ? 1 : 0);
    param->set_real(58, m_nurbsAngleTolerance);
    param->set_length(57, m_nurbsFitTolerance);
    param->set_int(71, m_splineFitToleranceType);
    param->set_int(72, m_splineLineOutputType);
    param->set_int(73, m_splineArcOutputType);
    param->set_real(74, m_splineFitTolerancePercent);
    param->set_length(75, m_splineFitToleranceValue);
}

char* ArcOutputTypeCiBuilder::ask_journal_class_name() { return SM_string_copy("CAM.ArcOutputTypeCiBuilder"); }

} // namespace VORN::CamBuilder
