#pragma once
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableDoubleBuilderClassId;

// A double or length item; tells its observer when a value is set.
class MERROW_API InheritableDoubleBuilder : public InheritableBaseBuilder {
    MERROW_OM_CLASS(InheritableDoubleBuilder);

public:
    char* ask_journal_class_name() override;
    int validate_nothrow() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // The inherited value while inherited, else the local one.
    virtual double GetValue();
    virtual void SetValue(double value);
    // The value as the item stores it.
    virtual double GetUnconvertedValue();
    virtual void SetUnconvertedValue(double value);
    // For lengths that must not be negative.
    virtual int ValidatePositive();

protected:
    InheritableDoubleBuilder(int a, void* b) : InheritableBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    void InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                    InheritableDoubleConvertFn convertTo);
    void InitCreate(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                    InheritableDoubleConvertFn convertTo, void* clientData);
    double LocalValue() const { return m_value; }
    void StoreLocalValue(double value) { merrow::glue::Store(this, m_value, value); }

private:
    void InitParameters() override;
    double ReadItem(const PARAM* object) const;

#define InheritableDoubleBuilder_ATTRIBUTES(A)                                                                       \
    A(double, value)                                                                                                 \
    A(double, inheritedValue)
    MERROW_ATTRIBUTES(InheritableDoubleBuilder_ATTRIBUTES);
};

class MERROW_API InheritableDoubleBuilderFactory {
public:
    static InheritableDoubleBuilder* Create(PARAM* param, int index);
    static InheritableDoubleBuilder* Create(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                            InheritableDoubleConvertFn convertTo);
    static InheritableDoubleBuilder* Create(PARAM* param, int index, InheritableDoubleConvertFn convertFrom,
                                            InheritableDoubleConvertFn convertTo, void* clientData);
};

// The value of a builder its owner may lack: 0 without one.
inline double ValueOf(InheritableDoubleBuilder* builder) { return builder ? builder->GetValue() : 0.0; }

} // namespace VORN::CamBuilder
