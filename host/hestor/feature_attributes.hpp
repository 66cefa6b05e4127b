#pragma once
// Attributes of machining features: each has a value of its own, and may carry a user override and a default.
// Every value is of the attribute's one type and tells whether it holds anything.
#include "dostrel/om.hpp"
#include "dostrel/ustring.hpp"

namespace Cam {

class HOST_API IValue {
public:
    virtual ~IValue() = default;
    virtual bool HasValue() const = 0;
};
// Each typed value: GetValue gives 0, false or "" while it holds nothing; SetValue stores (undo-logged).
class HOST_API IValueDouble : public IValue {
public:
    virtual double GetValue() const = 0;
    virtual void SetValue(double value) = 0;
};
class HOST_API IValueInteger : public IValue {
public:
    virtual int GetValue() const = 0;
    virtual void SetValue(int value) = 0;
};
class HOST_API IValueUString : public IValue {
public:
    virtual VORN::UString GetValue() const = 0;
    virtual void SetValue(const VORN::UString& value) = 0;
};
class HOST_API IValueBool : public IValue {
public:
    virtual bool GetValue() const = 0;
    virtual void SetValue(bool value) = 0;
};

// The attribute's own value (measured or inferred); never null.
class HOST_API IAttribute {
public:
    virtual ~IAttribute() = default;
    virtual IValue* GetValue() = 0;
};
// The user's override of it; never null.
class HOST_API IAttributeOverride {
public:
    virtual ~IAttributeOverride() = default;
    virtual IValue* GetOverrideValue() = 0;
};
// Its default; never null.
class HOST_API IAttributeDefault {
public:
    virtual ~IAttributeDefault() = default;
    virtual IValue* GetDefaultValue() = 0;
};

// What an attribute stands for; a feature holds at most one of each.
enum class FeatureAttributeName : int {
    Depth,
    Height,
    Diameter,
    Pitch,
    Form,
    ThreadLength,
    MajorDiameter,
    MinorDiameter,
    Rotation,
    Tapered,
    Status,
    UserDefinedForm,
    Size,
    Standard,
    RadialEngage,
    Count
};
enum class FeatureValueType : int { Double = 1, Integer, UString, Bool };
// The type an attribute of that name has on the features the factory makes.
HOST_API FeatureValueType FeatureValueTypeOf(FeatureAttributeName name);

// An attribute ("VORN::Cam::FeatureAttribute"). Slots: 0 own value, 1 override, 2 default.
class HOST_API FeatureAttribute : public VORN::OM::TaggedObject,
                                  public IAttribute,
                                  public IAttributeOverride,
                                  public IAttributeDefault {
public:
    FeatureAttribute(int a, void* b);
    static int ClassId;
    static VORN::OM::AttributeId m_nameAttId, m_typeAttId, m_heldAttId, m_numbersAttId, m_textAttIds[3];
    // A new attribute in the work part, holding nothing.
    static FeatureAttribute* Make(FeatureAttributeName name, FeatureValueType type);
    // A new attribute with the same name, type and slots.
    FeatureAttribute* Copy() const;

    IValue* GetValue() override { return ValueOf(0); }
    IValue* GetOverrideValue() override { return ValueOf(1); }
    IValue* GetDefaultValue() override { return ValueOf(2); }

    FeatureAttributeName Name() const { return static_cast<FeatureAttributeName>(m_name); }
    FeatureValueType Type() const { return static_cast<FeatureValueType>(m_type); }
    bool Holds(int slot) const { return (m_held >> slot & 1) != 0; }
    double Number(int slot) const { return m_numbers[slot]; }
    const char* Text(int slot) const;
    // Undo-logged; a number is kept as a double whatever the type.
    void StoreNumber(int slot, double value);
    void StoreText(int slot, const char* text);
    // Same name, type and slots.
    bool SameAs(const FeatureAttribute& other) const;

    // Attributes, public for the registration rows.
    int m_name;
    int m_type;
    int m_held; // a bit per slot
    double m_numbers[3];
    char* m_texts[3]; // for the text type

private:
    IValue* ValueOf(int slot);
    struct DoubleValue : IValueDouble {
        FeatureAttribute* a;
        int slot;
        bool HasValue() const override { return a->Holds(slot); }
        double GetValue() const override { return a->Number(slot); }
        void SetValue(double v) override { a->StoreNumber(slot, v); }
    };
    struct IntegerValue : IValueInteger {
        FeatureAttribute* a;
        int slot;
        bool HasValue() const override { return a->Holds(slot); }
        int GetValue() const override { return static_cast<int>(a->Number(slot)); }
        void SetValue(int v) override { a->StoreNumber(slot, v); }
    };
    struct TextValue : IValueUString {
        FeatureAttribute* a;
        int slot;
        bool HasValue() const override { return a->Holds(slot); }
        VORN::UString GetValue() const override { return VORN::UString(a->Text(slot)); }
        void SetValue(const VORN::UString& v) override { a->StoreText(slot, v.GetText()); }
    };
    struct BoolValue : IValueBool {
        FeatureAttribute* a;
        int slot;
        bool HasValue() const override { return a->Holds(slot); }
        bool GetValue() const override { return a->Number(slot) != 0; }
        void SetValue(bool v) override { a->StoreNumber(slot, v ? 1 : 0); }
    };
    // Not attributes: the typed views of the three slots.
    DoubleValue m_double[3];
    IntegerValue m_integer[3];
    TextValue m_text[3];
    BoolValue m_bool[3];
};

} // namespace Cam
