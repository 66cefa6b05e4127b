#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int StepParamsBuilderClassId;

// The steps of a step drill (items 1190 to 1194): diameter, length, angle and corner radius of each, in four
// parallel arrays. Entries past the steps in use stay in the arrays and are written back. Angles are shown in
// degrees; item 1193 holds radians.
class MERROW_API StepParamsBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(StepParamsBuilder);

public:
    // False outside the steps in use.
    virtual bool Modify(int index, double diameter, double length, double angle, double cornerRadius);
    // A new step at index (0 to the count); the first step goes to 0 whatever the index. -1 for another index.
    virtual int Create(int index, double diameter, double length, double angle, double cornerRadius);
    virtual bool Delete(int index);
    virtual bool MoveUp(int index);
    virtual bool MoveDown(int index);
    // False outside the steps in use; null outputs are passed over.
    virtual bool GetStepParams(int index, double* diameter, double* length, double* angle, double* cornerRadius);
    // The count; above 0, arrays the caller frees with SM_free (null outputs are passed over), else null arrays.
    virtual int GetAllStepParams(double** diameters, double** lengths, double** angles, double** cornerRadii);
    // Reads the steps again; at most as many entries of each item as item 1191 has.
    virtual void InitData();
    // 0, or the first fault of the values as step index. The first step is compared with the drill's tip, when
    // there is a drill.
    virtual int ValidateInputData(double diameter, double length, double angle, double cornerRadius, int index);

    char* ask_journal_class_name() override;
    // 3775002 without PARAM; then each step in use, in order.
    int validate_nothrow() override;
    // Writes every entry of the arrays and the count in use; nothing once the PARAM is gone.
    void CommitToImpl() override;

    // An index outside the arrays raises the object manager's index error.
    double GetDiameterElement(int index) const;
    double GetLengthElement(int index) const;
    double GetAngleElement(int index) const;
    double GetCornerRadiusElement(int index) const;

    int GetDisplayStepParamsNum() const { return m_displayStepParamsNum; }
    int GetMaxStepParamsNumer() const { return m_maxStepParamsNumer; }
    int GetSelectedStepParams() const { return m_selectedStepParams; }
    void SetSelectedStepParams(int index) { merrow::glue::Store(this, m_selectedStepParams, index); }
    // The owning step drill; null when none was given.
    void* GetParentBuilder() const { return m_parentBuilder; }
    void SetParentBuilder(void* builder) { merrow::glue::Store(this, m_parentBuilder, builder); }

protected:
    StepParamsBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // A null PARAM raises -1.
    void InitCreate(PARAM* param, void* parent);

    // Index equal to the length appends; beyond it raises.
    void SetDiameterElement(int index, double value)
    {
        merrow::glue::SetRealElement(this, m_diameterAttId, index, value);
    }
    void SetLengthElement(int index, double value) { merrow::glue::SetRealElement(this, m_lengthAttId, index, value); }
    void SetAngleElement(int index, double value) { merrow::glue::SetRealElement(this, m_angleAttId, index, value); }
    void SetCornerRadiusElement(int index, double value)
    {
        merrow::glue::SetRealElement(this, m_cornerRadiusAttId, index, value);
    }
    int GetDiameterCount() const { return m_diameter.size(); }
    int GetLengthCount() const { return m_length.size(); }
    int GetAngleCount() const { return m_angle.size(); }
    int GetCornerRadiusCount() const { return m_cornerRadius.size(); }
    void SetDiameterCount(int count) { merrow::glue::SetLength(this, m_diameterAttId, count); }
    void SetLengthCount(int count) { merrow::glue::SetLength(this, m_lengthAttId, count); }
    void SetAngleCount(int count) { merrow::glue::SetLength(this, m_angleAttId, count); }
    void SetCornerRadiusCount(int count) { merrow::glue::SetLength(this, m_cornerRadiusAttId, count); }

private:
    virtual void SetDataFromDialog();
    // Sizes the arrays to item 1191; that length.
    virtual int SetArraysLength();

    void SetStep(int index, double diameter, double length, double angle, double cornerRadius);
    // The drill's tip diameter; false without a drill that has one.
    bool ParentTipDiameter(double* diameter) const;

#define StepParamsBuilder_ATTRIBUTES(A)                                                                              \
    A(OM::Vla<double>, diameter)                                                                                     \
    A(OM::Vla<double>, length)                                                                                       \
    A(OM::Vla<double>, angle)                                                                                        \
    A(OM::Vla<double>, cornerRadius)                                                                                 \
    A(void*, parentBuilder)                                                                                          \
    A(int, selectedStepParams)                                                                                       \
    A(int, displayStepParamsNum)                                                                                     \
    A(int, maxStepParamsNumer)
    MERROW_ATTRIBUTES(StepParamsBuilder_ATTRIBUTES);
};

class MERROW_API StepParamsBuilderFactory {
public:
    // parent: the step drill that owns the list.
    static StepParamsBuilder* Create(PARAM* param, void* parent);
};

} // namespace VORN::CamBuilder
