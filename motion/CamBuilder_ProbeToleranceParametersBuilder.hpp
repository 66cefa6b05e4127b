#pragma once
#include "framework/CamBuilder_CamBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int ProbeToleranceParametersBuilderClassId;

// The tolerances a probe cycle checks: size, cylinder, upper and null band, each with its output toggle.
class MERROW_API ProbeToleranceParametersBuilder : public CamBaseBuilder {
    MERROW_OM_CLASS(ProbeToleranceParametersBuilder);

public:
    char* ask_journal_class_name() override;
    // While its toggle is on, a tolerance below 0 gives 3775914 (tolerance), 3775915 (cylinder), 3775916 (null
    // band), 3775917 (upper), in that order; then the base's.
    int validate_nothrow() override;
    // Validates unless told to skip; writes the items into the move's data (twice each) or the operation.
    void CommitToImpl() override;

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    bool GetOutputTolerance() const { return m_outputTolerance; }
    void SetOutputTolerance(bool on) { merrow::glue::StoreValue(this, m_outputTolerance, on); }
    double GetTolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { merrow::glue::StoreValue(this, m_tolerance, tolerance); }
    bool GetOutputCylTolerance() const { return m_outputCylTolerance; }
    void SetOutputCylTolerance(bool on) { merrow::glue::StoreValue(this, m_outputCylTolerance, on); }
    double GetCylTolerance() const { return m_cylTolerance; }
    void SetCylTolerance(double tolerance) { merrow::glue::StoreValue(this, m_cylTolerance, tolerance); }
    bool GetOutputUpperTolerance() const { return m_outputUpperTolerance; }
    void SetOutputUpperTolerance(bool on) { merrow::glue::StoreValue(this, m_outputUpperTolerance, on); }
    double GetUpperTolerance() const { return m_upperTolerance; }
    void SetUpperTolerance(double tolerance) { merrow::glue::StoreValue(this, m_upperTolerance, tolerance); }
    bool GetOutputNullBandTolerance() const { return m_outputNullBandTolerance; }
    void SetOutputNullBandTolerance(bool on) { merrow::glue::StoreValue(this, m_outputNullBandTolerance, on); }
    double GetNullBandTolerance() const { return m_nullBandTolerance; }
    void SetNullBandTolerance(double tolerance) { merrow::glue::StoreValue(this, m_nullBandTolerance, tolerance); }

protected:
    ProbeToleranceParametersBuilder(int a, void* b) : CamBaseBuilder(a, b) {}
    // The target's items, or for a new move (null target) the operation's live group.
    void InitCreate(PARAM* target, PARAM* operation);

private:
#define ProbeToleranceParametersBuilder_ATTRIBUTES(A)                                                                \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(bool, outputTolerance)                                                                                         \
    A(double, tolerance)                                                                                             \
    A(bool, outputCylTolerance)                                                                                      \
    A(double, cylTolerance)                                                                                          \
    A(bool, outputUpperTolerance)                                                                                    \
    A(double, upperTolerance)                                                                                        \
    A(bool, outputNullBandTolerance)                                                                                 \
    A(double, nullBandTolerance)
    MERROW_ATTRIBUTES(ProbeToleranceParametersBuilder_ATTRIBUTES);
};

class MERROW_API ProbeToleranceParametersBuilderFactory {
public:
    static ProbeToleranceParametersBuilder* Create(PARAM* target, PARAM* operation);
};

} // namespace VORN::CamBuilder
