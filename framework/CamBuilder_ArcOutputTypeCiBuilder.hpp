/*
 * Holds the motion output settings of one PARAM: a code chosen from a list of valid ones, and the
 * NURBS and spline settings that go with it. InitCreate loads them, the setters change the builder
 * alone, and CommitTo() writes them back through CommitToImpl. The tolerance setters check no
 * range; that waits for validate_nothrow or the commit. For an operation, the fit bounds are
 * derived from its tolerances at creation and again at commit. FitRefusal tells beforehand whether
 * the commit's validation would refuse the settings, and leaves the builder as it is.
 */
#pragma once
#include "corvane/param.hpp"
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

#include <vector>

// Automation values of the motion output type: 1, 2, 3, 4 stand for the stored codes 0, 1, 2, 3.
enum JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types : int {};
// 0 by percent, 1 by value.
enum JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types : int {};
// Carried unchanged between PARAM item 72 and the builder; validation does not look at it.
enum JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_line_output_types : int {};
// Carried in the same way for item 73, also without a check.
enum JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_arc_output_types : int {};

namespace VORN::CamBuilder {

extern MERROW_API int ArcOutputTypeCiBuilderClassId;

// How an operation's motion is output, with the fit settings of NURBS and spline output.
class MERROW_API ArcOutputTypeCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(ArcOutputTypeCiBuilder);

public:
    virtual JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types GetMotionOutputType() const;
    // A type that is not valid for the operation ends as the default type, so reading it back can
    // give another value than the one set.
    virtual void SetMotionOutputType(JA_ARC_OUTPUT_TYPE_CI_BUILDER_output_types type);

    // Takes a stored code, not an automation value: ask for 2 to test what the automation side
    // calls 3.
    bool IsTypeValid(int code) const;
    int GetNumValidMotionOutputTypes() const { return m_validMotionOutputTypes.size(); }
    int GetNthValidMotionOutputTypes(int index) const;
    // An index equal to the length appends; a larger or negative one raises.
    void SetNthValidMotionOutputTypes(int index, int code);
    // Changes the length alone; the codes themselves are set one by one afterwards.
    void SetNumValidMotionOutputTypes(int count);

    double GetNurbsAngleTolerance() const { return m_nurbsAngleTolerance; }
    // Must be at least 1e-10 when segments are joined, or validation answers 3776580.
    void SetNurbsAngleTolerance(double v) { merrow::glue::Store(this, m_nurbsAngleTolerance, v); }
    double GetNurbsFitTolerance() const { return m_nurbsFitTolerance; }
    // Does not move the bounds. A value outside them fails validate_nothrow, yet a commit on an
    // operation first stretches the range around a positive value.
    void SetNurbsFitTolerance(double v) { merrow::glue::Store(this, m_nurbsFitTolerance, v); }
    double GetNurbsMinTolerance() const { return m_nurbsMinTolerance; }
    // On an operation this lasts until the next SetFitTolValue, which the commit calls too; the
    // same holds for the other three bounds.
    void SetNurbsMinTolerance(double v) { merrow::glue::Store(this, m_nurbsMinTolerance, v); }
    double GetNurbsMaxTolerance() const { return m_nurbsMaxTolerance; }
    void SetNurbsMaxTolerance(double v) { merrow::glue::Store(this, m_nurbsMaxTolerance, v); }
    double GetSplineFitTolerancePercent() const { return m_splineFitTolerancePercent; }
    // Accepted from 10 to 200, and checked only while the tolerance type is by percent.
    void SetSplineFitTolerancePercent(double v) { merrow::glue::Store(this, m_splineFitTolerancePercent, v); }
    double GetSplineFitToleranceValue() const { return m_splineFitToleranceValue; }
    // On an operation, a value out of range at commit is replaced by half the sum of the two
    // tolerances.
    void SetSplineFitToleranceValue(double v) { merrow::glue::Store(this, m_splineFitToleranceValue, v); }
    double GetSplineMinTolerance() const { return m_splineMinTolerance; }
    void SetSplineMinTolerance(double v) { merrow::glue::Store(this, m_splineMinTolerance, v); }
    double GetSplineMaxTolerance() const { return m_splineMaxTolerance; }
    void SetSplineMaxTolerance(double v) { merrow::glue::Store(this, m_splineMaxTolerance, v); }
    JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types GetSplineFitToleranceType() const
    {
        return m_splineFitToleranceType;
    }
    // Also selects which of the two spline tolerances validation checks.
    void SetSplineFitToleranceType(JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types v)
    {
        merrow::glue::Store(this, m_splineFitToleranceType, v);
    }
    JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_line_output_types GetSplineLineOutputType() const
    {
        return m_splineLineOutputType;
    }
    void SetSplineLineOutputType(JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_line_output_types v)
    {
        merrow::glue::Store(this, m_splineLineOutputType, v);
    }
    JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_arc_output_types GetSplineArcOutputType() const
    {
        return m_splineArcOutputType;
    }
    void SetSplineArcOutputType(JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_arc_output_types v)
    {
        merrow::glue::Store(this, m_splineArcOutputType, v);
    }
    int GetDefaultMotionOutputType() const { return m_defaultMotionOutputType; }
    // Used by later calls of SetMotionOutputType; the output type already stored is not looked at
    // again.
    void SetDefaultMotionOutputType(int v) { merrow::glue::Store(this, m_defaultMotionOutputType, v); }
    bool GetNurbsJoinSegments() const { return m_nurbsJoinSegments; }
    void SetNurbsJoinSegments(bool v) { merrow::glue::Store(this, m_nurbsJoinSegments, v); }

    // Recomputes the fit bounds from the operation's intol and outtol and takes the two fit values.
    void SetFitTolValue(double nurbsFit, double splineFit);

    // Returns 0 or the first error code found, measuring the fits against the stored bounds. After
    // a change of the operation's tolerances its answer can therefore differ from FitRefusal,
    // which derives new ones.
    int validate_nothrow() override;
    // Takes the fit bounds from the operation's tolerances, then validates unless the skip flag is set.
    void CommitToImpl() override;
    char* ask_journal_class_name() override;
    // What the commit's validation answers once the fit bounds follow these tolerances (null: the PARAM's);
    // raised when `raise` is set. 0 with the skip flag set.
    int FitRefusal(bool raise, const double* tolerances);

protected:
    ArcOutputTypeCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Copies the codes out of validTypes and leaves the vector unchanged. The default type is
    // taken as given, without a search in the list.
    void InitCreate(PARAM* param, std::vector<int>& validTypes, int defaultType);
    // Answers with the tolerances that the PARAM holds at the time of the call.
    int AskCommitRefusal(bool raise) override { return FitRefusal(raise, nullptr); }

private:
    // Filled by position in FitFor and in validate_nothrow, so a changed member order must be
    // followed in both places; all six are doubles and the compiler would not notice a swap.
    struct Fit {
        double nurbsFit, nurbsMin, nurbsMax, splineFit, splineMin, splineMax;
    };
    // The fit values and their bounds that the tolerances give for the fits asked.
    static Fit FitFor(double nurbsFit, double splineFit, const double tol[2]);
    // The checks of the fits against their bounds, and of the angle and the percentage.
    int CheckFit(const Fit& f) const;

private:
// The rows supply the m_ members that the methods use, so a renamed row has to be renamed there as
// well.
#define ArcOutputTypeCiBuilder_ATTRIBUTES(A)                                                                         \
    A(double, nurbsAngleTolerance)                                                                                   \
    A(double, nurbsFitTolerance)                                                                                     \
    A(double, nurbsMinTolerance)                                                                                     \
    A(double, nurbsMaxTolerance)                                                                                     \
    A(double, splineFitTolerancePercent)                                                                             \
    A(double, splineFitToleranceValue)                                                                               \
    A(double, splineMinTolerance)                                                                                    \
    A(double, splineMaxTolerance)                                                                                    \
    A(OM::Vla<int>, validMotionOutputTypes)                                                                          \
    A(int, motionOutputType)                                                                                         \
    A(JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_fit_tolerance_types, splineFitToleranceType)                              \
    A(JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_line_output_types, splineLineOutputType)                                  \
    A(JA_ARC_OUTPUT_TYPE_CI_BUILDER_spline_arc_output_types, splineArcOutputType)                                    \
    A(int, defaultMotionOutputType)                                                                                  \
    A(bool, nurbsJoinSegments)
    MERROW_ATTRIBUTES(ArcOutputTypeCiBuilder_ATTRIBUTES);
};

class MERROW_API ArcOutputTypeCiBuilderFactory {
public:
    // The body comes from the factory macro beside the class record, whose argument list must stay
    // the same as this one and InitCreate's.
    static ArcOutputTypeCiBuilder* Create(PARAM* param, std::vector<int>& validTypes, int defaultType);
};

} // namespace VORN::CamBuilder
