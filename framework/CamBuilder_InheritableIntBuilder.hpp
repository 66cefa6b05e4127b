/*
 * Declares the builder for an int item whose value may be shown in another form than the item
 * stores, together with its factory. Clients work with converted values or, through the
 * unconverted pair of methods, with the item's own form.
 */
#pragma once
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableIntBuilderClassId;

// An int item.
class MERROW_API InheritableIntBuilder : public InheritableBaseBuilder {
    MERROW_OM_CLASS(InheritableIntBuilder);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // The inherited value while inherited, else the local one.
    virtual int GetValue();
    // Makes the value local by clearing the inherited flag, even when it equals the inherited
    // value.
    virtual void SetValue(int value);
    // The value as the item stores it.
    virtual int GetUnconvertedValue();
    virtual void SetUnconvertedValue(int value);

protected:
    InheritableIntBuilder(int a, void* b) : InheritableBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);
    // The two functions should undo each other. CommitToImpl converts the value back and compares
    // it with the stored int, so a pair that does not round-trip makes an untouched local value
    // count as changed.
    void InitCreate(PARAM* param, int index, InheritableIntConvertFn convertFrom, InheritableIntConvertFn convertTo);
    void InitCreate(PARAM* param, int index, InheritableIntConvertFn convertFrom, InheritableIntConvertFn convertTo,
                    void* clientData);

private:
    void InitParameters() override;

// Both values are held converted. No initial inherited flag is kept, because CommitToImpl asks
// ShowsInheritance instead.
#define InheritableIntBuilder_ATTRIBUTES(A)                                                                          \
    A(int, value)                                                                                                    \
    A(int, inheritedValue)
    MERROW_ATTRIBUTES(InheritableIntBuilder_ATTRIBUTES);
};

class MERROW_API InheritableIntBuilderFactory {
public:
    static InheritableIntBuilder* Create(PARAM* param, int index);
    static InheritableIntBuilder* Create(PARAM* param, int index, InheritableIntConvertFn convertFrom,
                                         InheritableIntConvertFn convertTo);
    static InheritableIntBuilder* Create(PARAM* param, int index, InheritableIntConvertFn convertFrom,
                                         InheritableIntConvertFn convertTo, void* clientData);
};

// The value of a builder its owner may lack: 0 without one.
inline int ValueOf(InheritableIntBuilder* builder) { return builder ? builder->GetValue() : 0; }

} // namespace VORN::CamBuilder
