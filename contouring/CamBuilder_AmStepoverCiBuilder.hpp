#pragma once
#if MERROW_OLDER_BUILD
#include "framework/CamBuilder_UdeTextArray.hpp"
#include "legacy/CamBuilder_StepoverCiBuilder.hpp"
#else
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#endif

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int AmStepoverCiBuilderClassId;

#if MERROW_OLDER_BUILD
// The stepover item of area milling: the stepover with the options a dialog offers, each option a kind of
// stepover (0 distance, 1 scallop, 2 percent, 3 variable, 4 degree, 5 depth of cut).
class MERROW_API AmStepoverCiBuilder : public StepoverCiBuilder {
    MERROW_OM_CLASS(AmStepoverCiBuilder);

public:
    // The copied arrays name the original's texts, which go with it.
    void post_copy() override
    {
        StepoverCiBuilder::post_copy();
        m_labelTexts.OwnCopies({&m_amStepoverTypeLabel});
    }
    char* ask_journal_class_name() override;

    // The kind of the stepover type; a type without a kind reads as 0, a kind outside 0 to 5 stores type 1.
    int GetAmStepoverType() const;
    void SetAmStepoverType(int kind);
    // 0 or 1; other values are ignored.
    int GetStepoverApplyMethod() const { return m_stepoverApplyMethod; }
    void SetStepoverApplyMethod(int method);
    virtual bool IsVariableTypeMinMax() { return m_variableTypeMinMax; }

    // The options a dialog offers: their number, their labels, and the two translations between an option
    // and a kind. An index outside an array raises the object manager's index error.
    int GetAmStepoverOptionNum() const { return m_amStepoverOptionNum; }
    const char* GetAmStepoverTypeLabel(int option) const;
    int GetRawStepToStep(int option) const;
    int GetStepToRawStep(int kind) const;

    // The six variable sizes with their pass counts, and the minimum and maximum.
    void GetStepoverVariable(double sizes[6]) const;
    void GetStepoverMultiplicity(int passes[6]) const;
    void GetAmStepoverMinMax(double* minimum, double* maximum) const;

protected:
    AmStepoverCiBuilder(int a, void* b) : StepoverCiBuilder(a, b) {}
    // The defaults and the five options; a null PARAM raises 3775002.
    void InitCreate(PARAM* param);
    // The options: count labels, and the translations (rawCount and stepCount entries).
    void SetOptions(const char* const* labels, int count, const int* rawToStep, int rawCount, const int* stepToRaw,
                    int stepCount);
    void SetAmStepoverOptionNum(int count) { merrow::glue::Store(this, m_amStepoverOptionNum, count); }
    // Index 0 to 5.
    void SetStepoverVariable(int index, double size);
    void SetStepoverMultiplicity(int index, int passes);
    void SetAmStepoverMinMax(double minimum, double maximum);
    void SetVariableTypeMinMax(bool on) { merrow::glue::Store(this, m_variableTypeMinMax, on); }

private:
#define AmStepoverCiBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Vla<char*>, amStepoverTypeLabel)                                                                           \
    A(int, amStepoverOptionNum)                                                                                      \
    A(OM::Vla<int>, rawStepToStep)                                                                                   \
    A(OM::Vla<int>, stepToRawStep)                                                                                   \
    A(int, stepoverApplyMethod)                                                                                      \
    A(double[6], stepoverVariable)                                                                                   \
    A(int[6], stepoverMultiplicity)                                                                                  \
    A(double[2], amStepoverMinMax)                                                                                   \
    A(bool, variableTypeMinMax)
    MERROW_ATTRIBUTES(AmStepoverCiBuilder_ATTRIBUTES);
#define AmStepoverCiBuilder_KEPT(K) K(owned, labelTexts)
    MERROW_KEPT(AmStepoverCiBuilder_KEPT);

    // Not an attribute: the texts of the option labels.
    UdeTextArray m_labelTexts;
};

class MERROW_API AmStepoverCiBuilderFactory {
public:
    static AmStepoverCiBuilder* Create(PARAM* param);
};
#else
class MillingStepoverBuilder;

// The stepover page item of the area-milling drive: hands the dialog the drive's stepover, which the drive owns
// and commits.
class MERROW_API AmStepoverCiBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(AmStepoverCiBuilder);

public:
    char* ask_journal_class_name() override;
    MillingStepoverBuilder* GetStepoverBuilder() const;

protected:
    AmStepoverCiBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM or stepover raises 3775002.
    void InitCreate(PARAM* param, MillingStepoverBuilder* stepover);

private:
#define AmStepoverCiBuilder_ATTRIBUTES(A)                                                                            \
    A(OM::Ref<MillingStepoverBuilder>, stepoverBuilder, MERROW_ALLOWED("VORN::CamBuilder::MillingStepoverBuilder"))
    MERROW_ATTRIBUTES(AmStepoverCiBuilder_ATTRIBUTES);
};

class MERROW_API AmStepoverCiBuilderFactory {
public:
    static AmStepoverCiBuilder* Create(PARAM* param, MillingStepoverBuilder* stepover);
};

#endif

} // namespace VORN::CamBuilder
