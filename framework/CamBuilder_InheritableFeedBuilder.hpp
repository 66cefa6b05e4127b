#pragma once
#include "framework/CamBuilder_InheritableBaseBuilder.hpp"

namespace VORN::CamBuilder {

extern MERROW_API int InheritableFeedBuilderClassId;

// Units of a feed rate: 0 to 2 are units of an actual rate, 3 rapid, 4 percent of the cut feed.
enum JA_CAM_TYPEDEFS_feed_rate_unit : int {
    JA_CAM_TYPEDEFS_feed_rate_unit_none = 0,
    JA_CAM_TYPEDEFS_feed_rate_unit_per_minute = 1,
    JA_CAM_TYPEDEFS_feed_rate_unit_per_revolution = 2,
    JA_CAM_TYPEDEFS_feed_rate_unit_rapid = 3,
    JA_CAM_TYPEDEFS_feed_rate_unit_percent_cut = 4,
};

// A feed rate with its unit: a feed-value item, or a length or double item with a separate unit item.
class MERROW_API InheritableFeedBuilder : public InheritableBaseBuilder {
    MERROW_OM_CLASS(InheritableFeedBuilder);

public:
    char* ask_journal_class_name() override;
    void CommitToImpl() override;
    void Initialize(PARAM* param, int index) override;
    void CopyAttributeValues(InheritableBaseBuilder* other) override;

    // The inherited pair while inherited, else the local one.
    virtual double GetValue();
    virtual void SetValue(double value);
    virtual JA_CAM_TYPEDEFS_feed_rate_unit GetUnit();
    virtual void SetUnit(JA_CAM_TYPEDEFS_feed_rate_unit unit);
    // The item's type.
    virtual int AskAttType();
    // The inherited flag as read at initialisation.
    bool GetInitInheritStatus() const { return m_initInheritStatus; }

protected:
    InheritableFeedBuilder(int a, void* b) : InheritableBaseBuilder(a, b) {}
    void InitCreate(PARAM* param, int index);

    static bool IsActualUnit(int unit) { return unit >= 0 && unit <= 2; }
    // The item that holds the unit of a length or double feed.
    int UnitItem() const;
    // Value and unit of a length or double feed item on object.
    void ReadScalarFeed(const PARAM* object, double* value, int* unit) const;
    void RemoveLocalValues();

    double LocalValue() const { return m_value; }
    JA_CAM_TYPEDEFS_feed_rate_unit LocalUnit() const { return m_unit; }
    void StoreLocal(double value, int unit);
    void StoreLocalValue(double value) { merrow::glue::Store(this, m_value, value); }
    void StoreInherited(double value, int unit);
    void StoreInitInheritStatus(bool inherited) { merrow::glue::Store(this, m_initInheritStatus, inherited); }

private:
    void InitParameters() override;

#define InheritableFeedBuilder_ATTRIBUTES(A)                                                                         \
    A(double, value)                                                                                                 \
    A(double, inheritedValue)                                                                                        \
    A(JA_CAM_TYPEDEFS_feed_rate_unit, unit)                                                                          \
    A(JA_CAM_TYPEDEFS_feed_rate_unit, inheritedUnit)                                                                 \
    A(bool, initInheritStatus)
    MERROW_ATTRIBUTES(InheritableFeedBuilder_ATTRIBUTES);
};

class MERROW_API InheritableFeedBuilderFactory {
public:
    static InheritableFeedBuilder* Create(PARAM* param, int index);
};

} // namespace VORN::CamBuilder
