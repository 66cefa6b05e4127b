#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"

class PARAM;
class UICOMPJA_list;
struct RING_header_s;
struct WE_APP_BND_avd_point_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int WedmCustomBoundaryDataBuilderClassId;
class WedmCutOrderBuilder;

// The custom data of one wire-EDM boundary: its tabs, its in-path events and its cut order, which reach the CAM
// core through SetCustomBoundaryDataToCgapList.
class MERROW_API WedmCustomBoundaryDataBuilder : public CamBuilder {
    MERROW_OM_CLASS(WedmCustomBoundaryDataBuilder);

public:
    enum AvoidancePointType { ThreadHole = 0, Retract = 1, LeadIn = 2, LeadOut = 3 };

    char* ask_journal_class_name() override;
    int validate_nothrow() override { return 0; }
    // Commits the cut order; returns 0.
    tag_t commit() override;

    // Writes the valid tabs of the boundary as the operation's tabs (the first boundary's).
    virtual void SaveFirstBndTabPointsData();
    // The record of an avoidance point of the boundary; nothing for a null record or another type.
    virtual void GetAvoidancePointData(AvoidancePointType type, WE_APP_BND_avd_point_data_s* record);

    PARAM* GetParamObject() const;
    void SetParamObject(PARAM* param);
    tag_t GetBndItem() const { return m_bndItem; }
    void SetBndItem(tag_t item) { merrow::glue::StoreValue(this, m_bndItem, item); }
    void* GetBoundary() const { return m_boundary; }
    void SetBoundary(void* boundary) { merrow::glue::Store(this, m_boundary, boundary); }
    UICOMPJA_list* GetTabPointList() const;
    UICOMPJA_list* GetInPathEventList() const;
    WedmCutOrderBuilder* GetWedmCutOrderBuilder() const;

protected:
    WedmCustomBoundaryDataBuilder(int a, void* b) : CamBuilder(a, b) {}
    // A null PARAM leaves the builder empty: no lists and no cut order.
    void InitCreate(PARAM* param, unsigned int bndItem, RING_header_s* boundary);

private:
#define WedmCustomBoundaryDataBuilder_ATTRIBUTES(A)                                                                  \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, tabPointList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, inPathEventList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                 \
    A(tag_t, bndItem)                                                                                                \
    A(void*, boundary)                                                                                               \
    A(merrow::glue::OwnedRef<WedmCutOrderBuilder>, wedmCutOrderBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::WedmCutOrderBuilder"))
    MERROW_ATTRIBUTES(WedmCustomBoundaryDataBuilder_ATTRIBUTES);
};

class MERROW_API WedmCustomBoundaryDataBuilderFactory {
public:
    static WedmCustomBoundaryDataBuilder* Create(PARAM* param, unsigned int bndItem, RING_header_s* boundary);
};

} // namespace VORN::CamBuilder
