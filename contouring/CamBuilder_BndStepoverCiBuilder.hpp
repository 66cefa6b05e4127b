#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int BndStepoverCiBuilderClassId;

#if MERROW_OLDER_BUILD
// The stepover of the boundary drive: a type (as the drive keeps it), the value of each type, a minimum and
// maximum, and the variable sizes with their pass counts. It reads and writes no item itself: the item of an
// operation does.
class MERROW_API BndStepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndStepoverCiBuilder);

public:
    char* ask_journal_class_name() override;

    int GetStepoverType() const { return m_stepoverType; }
    void SetStepoverType(int type) { merrow::glue::Store(this, m_stepoverType, type); }
    double GetStepoverDist() const { return m_stepoverDist; }
    void SetStepoverDist(double distance) { merrow::glue::Store(this, m_stepoverDist, distance); }
    double GetStepoverScallop() const { return m_stepoverScallop; }
    void SetStepoverScallop(double scallop) { merrow::glue::Store(this, m_stepoverScallop, scallop); }
    double GetStepoverPercent() const { return m_stepoverPercent; }
    void SetStepoverPercent(double percent) { merrow::glue::Store(this, m_stepoverPercent, percent); }
    double GetStepoverDegree() const { return m_stepoverDegree; }
    void SetStepoverDegree(double degree) { merrow::glue::Store(this, m_stepoverDegree, degree); }
    virtual void GetStepoverMinMax(double* minimum, double* maximum);
    virtual void SetStepoverMinMax(double minimum, double maximum);

    // The getters copy every entry into values (null: only the count) and give their number in *count; the
    // setters make the array the count entries of values (a null values gives zeros).
    void GetStepoverVarDists(double* values, int* count) const;
    void SetStepoverVarDists(const double* values, int count);
    void GetStepoverVarPasses(int* values, int* count) const;
    void SetStepoverVarPasses(const int* values, int count);

protected:
    BndStepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // Binds the PARAM and runs UpdateData; a null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define BndStepoverCiBuilder_ATTRIBUTES(A)                                                                           \
    A(int, stepoverType)                                                                                             \
    A(double, stepoverDist)                                                                                          \
    A(double, stepoverScallop)                                                                                       \
    A(double, stepoverPercent)                                                                                       \
    A(double, stepoverDegree)                                                                                        \
    A(double, stepoverMin)                                                                                           \
    A(double, stepoverMax)                                                                                           \
    A(OM::Vla<double>, stepoverVarDists)                                                                             \
    A(OM::Vla<int>, stepoverVarPasses)
    MERROW_ATTRIBUTES(BndStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API BndStepoverCiBuilderFactory {
public:
    static BndStepoverCiBuilder* Create(PARAM* param);
};
#else
class MillingStepoverBuilder;

// The stepover page item of the boundary drive: hands the dialog the drive's stepover, which the drive owns and
// commits.
class MERROW_API BndStepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(BndStepoverCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingStepoverBuilder* GetStepoverBuilder() const;

protected:
    BndStepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or stepover raises 3775002.
    void InitCreate(PARAM* param, MillingStepoverBuilder* stepover);

private:
#define BndStepoverCiBuilder_ATTRIBUTES(A)                                                                           \
    A(OM::Ref<MillingStepoverBuilder>, stepoverBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))
    MERROW_ATTRIBUTES(BndStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API BndStepoverCiBuilderFactory {
public:
    static BndStepoverCiBuilder* Create(PARAM* param, MillingStepoverBuilder* stepover);
};

#endif

} // namespace VORN::CamBuilder
