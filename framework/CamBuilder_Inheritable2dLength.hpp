/*
 * Declares the two-component kind of inheritable item. It overrides the base hooks for reading,
 * copying, validating and committing, and adds access by component. Callers work with shown values
 * through GetValue and SetValue, or with stored ones through the unconverted pair, which runs the
 * convert functions.
 */
#pragma once
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int Inheritable2dLengthClassId;

// A two-component length item; components 0 and 1.
class MERROW_API Inheritable2dLength : public InheritableBaseBuilder {
    MERROW_OM_CLASS(Inheritable2dLength);

public:
    char* ask_journal_class_name() override;
    // 0 when valid, else the base class's code or 3776480 for a local component that is out of
    // range.
    int validate_nothrow() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // Any other component raises the object manager's index error.
    virtual double GetValue(int component);
    // Makes the whole item local, not just this component: the other one then shows its local
    // value instead of the inherited one.
    virtual void SetValue(int component, double value);
    virtual double GetUnconvertedValue(int component);
    virtual void SetUnconvertedValue(int component, double value);
    // Runs validate_nothrow first and returns its code if that fails.
    virtual int ValidatePositive();

protected:
    Inheritable2dLength(int a, void* b) : InheritableBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    void InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                    InheritableDoubleConvertFn convertTo);
    void InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                    InheritableDoubleConvertFn convertTo, void* clientData);

private:
    // Reads both pairs; relies on the type and inherited flag that the base class read just
    // before.
    void InitParameters() override;
    double GetNthValue(int component) const;
    void SetNthValue(int component, double value);
    double GetNthInheritedValue(int component) const;
    void SetNthInheritedValue(int component, double value);

// Both pairs hold shown values, after ConvertFrom, so they can be compared directly with each
// other.
#define Inheritable2dLength_ATTRIBUTES(A)                                                                            \
    A(double[2], values)                                                                                             \
    A(double[2], inheritedValues)
    MERROW_ATTRIBUTES(Inheritable2dLength_ATTRIBUTES);
};

class MERROW_API Inheritable2dLengthFactory {
public:
    static Inheritable2dLength* Create(PARAM* param, int index);
    static Inheritable2dLength* Create(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                       InheritableDoubleConvertFn convertTo);
    static Inheritable2dLength* Create(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                       InheritableDoubleConvertFn convertTo, void* clientData);
};

} // namespace VORN::CamBuilder
