#pragma once
#include "framework/CamBuilder_CamCiBaseBuilder.hpp"
#include "milling/CamBuilder_FeedsBaseBuilder.hpp"

class PARAM;
struct WE_APP_BND_avd_point_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int WedmPointDefinitionBuilderClassId;
class SmartPointComp;

// 1: the point is used, 0: not used.
enum JA_WEDM_POINT_DEFINITION_BUILDER_point_states : int {};
// 1: a wire axis is given.
enum JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states : int {};

// One point of a wire operation: its on/off option, the point and its wire axis, over a status item, a point item
// and an axis item of the PARAM (0: none), or over a boundary's avoidance-point record, which has no items.
class MERROW_API WedmPointDefinitionBuilder : public CamCiBaseBuilder {
    MERROW_OM_CLASS(WedmPointDefinitionBuilder);

public:
    char* ask_journal_class_name() override;
    // What the commit would refuse after its first write (CommitRefusal), else 0.
    int validate_nothrow() override { return CommitRefusal(); }
    // Writes the status, point and axis items it remembers; never validates, but raises what it would refuse
    // halfway before its first write.
    void CommitToImpl() override;
    void cascade_destroy() override;

    virtual JA_WEDM_POINT_DEFINITION_BUILDER_point_states GetPointOption() const { return m_pointOption; }
    virtual void SetPointOption(JA_WEDM_POINT_DEFINITION_BUILDER_point_states option)
    {
        merrow::glue::Store(this, m_pointOption, option);
    }
    virtual JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states GetAxisOption() const { return m_wireAxisOption; }
    virtual void SetAxisOption(JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states option)
    {
        merrow::glue::Store(this, m_wireAxisOption, option);
    }
    // Reads the items (each only where it applies; item 0 is none); the point gets a new component each time.
    // remember: the definition reads and writes these items from now on.
    virtual void SetDataFromParam(int optionItem, int pointItem, int axisItem, bool remember);
    // Nothing for a null record.
    virtual void SetDataFromPoint(WE_APP_BND_avd_point_data_s* record);
    // Without a point item, the point of no item; else the component's point, 0 when the item did not apply when
    // it was read.
    virtual tag_t GetPoint() const;
    // Where GetPoint reads; nothing when the point item did not apply when it was read.
    virtual void SetPoint(tag_t tag);

    SmartPointComp* GetPointBuilder() const;
    tag_t GetAxis() const { return m_wireAxis; }
    void SetAxis(tag_t axis) { merrow::glue::Store(this, m_wireAxis, axis); }
    int GetAxisIndex() const { return m_axisIndex; }

protected:
    WedmPointDefinitionBuilder(int a, void* b) : CamCiBaseBuilder(a, b) {}
    // The point's refusal where the commit writes the point (an object of another kind: 580106); then an axis
    // naming no object that the axis item does not hold already (580105).
    int AskCommitRefusal(bool raise) override;
    // A null PARAM raises 3775002.
    void InitCreate(PARAM* param, int optionItem, int pointItem, int axisItem);
    void InitCreateFromPoint(PARAM* param, WE_APP_BND_avd_point_data_s* record);

private:
    tag_t GetPointWithoutIndex() const { return m_pointWithoutIndex; }
    void SetPointWithoutIndex(tag_t point) { merrow::glue::Store(this, m_pointWithoutIndex, point); }
    void SetPointBuilder(SmartPointComp* builder);
    bool Applies(int item) { return item != 0 && AskParamStatus(item) != PARAM_STATUS_NOT_APPLICABLE; }
    void implement_destroy();

#define WedmPointDefinitionBuilder_ATTRIBUTES(A)                                                                     \
    A(JA_WEDM_POINT_DEFINITION_BUILDER_point_states, pointOption)                                                    \
    A(merrow::glue::OwnedRef<SmartPointComp>, point, MERROW_ALLOWED("VORN::CamBuilder::SmartPointComp"))             \
    A(tag_t, pointWithoutIndex)                                                                                      \
    A(JA_WEDM_POINT_DEFINITION_BUILDER_wire_axis_states, wireAxisOption)                                             \
    A(tag_t, wireAxis)                                                                                               \
    A(int, pointOptionIndex)                                                                                         \
    A(int, pointIndex)                                                                                               \
    A(int, axisIndex)
    MERROW_ATTRIBUTES(WedmPointDefinitionBuilder_ATTRIBUTES);
#define WedmPointDefinitionBuilder_KEPT(K) K(retired, retired)
    MERROW_KEPT(WedmPointDefinitionBuilder_KEPT);

    // Not an attribute: the point components a later read replaced; each goes with this definition.
    FeedsRetiredBuilders m_retired;
};

class MERROW_API WedmPointDefinitionBuilderFactory {
public:
    static WedmPointDefinitionBuilder* Create(PARAM* param, int optionItem, int pointItem, int axisItem);
    // With a null record the definition stays empty: option 0, no point, no axis, no items.
    static WedmPointDefinitionBuilder* CreateFromPoint(PARAM* param, WE_APP_BND_avd_point_data_s* record);
};

} // namespace VORN::CamBuilder
