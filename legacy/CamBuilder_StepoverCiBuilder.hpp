#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int StepoverCiBuilderClassId;

// The stepover of an older parameter page: a type and the value of each type that carries one.
// Types: 1 distance, 2 scallop, 3 variable, 4 percent of the tool, 6 degree, 7 depth of cut; 5 carries none.
class MERROW_API StepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(StepoverCiBuilder);

public:
    // The object manager's name of the class: this item has none of its own.
    char* ask_journal_class_name() override;
    // Back to type 0 and every value 0.
    void UpdateData() override;
    // The value of the current type; false, value untouched, for a type without one or a null value.
    virtual bool GetStepoverValue(double* value);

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

protected:
    StepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param);

private:
#define StepoverCiBuilder_ATTRIBUTES(A)                                                                              \
    A(int, stepoverType)                                                                                             \
    A(double, stepoverDist)                                                                                          \
    A(double, stepoverScallop)                                                                                       \
    A(double, stepoverPercent)                                                                                       \
    A(double, stepoverDegree)
    MERROW_ATTRIBUTES(StepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API StepoverCiBuilderFactory {
public:
    static StepoverCiBuilder* Create(PARAM* param);
};

} // namespace VORN::CamBuilder
