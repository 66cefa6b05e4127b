#pragma once
#include "framework/CamBuilder_CamBuilder.hpp"

class PARAM;
class UICOMPJA_list;
struct RING_header_s;
struct WE_APP_BND_avd_point_data_s;
struct WE_APP_BND_tab_point_data_s;
struct WE_APP_BND_ude_point_data_s;

namespace VORN::CamBuilder {

extern MERROW_API int WedmCustomBoundaryDataBuilderClassId;
class WedmCutOrderBuilder;
class WedmPointDefinitionBuilder;

// The custom data of one wire-EDM boundary: its four points, its tabs, its in-path events and its cut order, read
// from the CAM core's extended boundary data and handed back through SetCustomBoundaryDataToCgapList. The first
// boundary of an operation binds its points and tabs to the operation's own items.
class MERROW_API WedmCustomBoundaryDataBuilder : public CamBuilder {
    MERROW_OM_CLASS(WedmCustomBoundaryDataBuilder);

public:
    enum AvoidancePointType { ThreadHole = 0, Retract = 1, LeadIn = 2, LeadOut = 3 };

    char* ask_journal_class_name() override;
    // What the commit would refuse after its first write (CommitRefusal), else 0.
    int validate_nothrow() override { return CommitRefusal(); }
    // Commits the thread hole, retract, lead-in and lead-out points and the cut order; returns 0. What any of them
    // would refuse is raised before the first write.
    tag_t CommitImpl() override;
    // Empties both lists and destroys them, then what the builder owns.
    void cascade_destroy() override;

    // The tab list becomes one tab per record; nothing for a count below 1.
    virtual void PopulateTabData(int count, WE_APP_BND_tab_point_data_s* records);
    // The event list becomes one in-path event per record; nothing for a count below 1.
    virtual void PopulateInPathEventData(int count, WE_APP_BND_ude_point_data_s* records);
    // Writes the tabs that define their points as the operation's tabs (the first boundary's); a point naming no
    // object that its item does not hold there raises 580105 before anything is written.
    virtual void SaveFirstBndTabPointsData();
    // The tab list becomes the operation's tabs.
    virtual void InitFirstBndTabPointsData();
    // The points read and write the operation's point items from now on.
    virtual void FlagAsFirstBnd();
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
    WedmPointDefinitionBuilder* GetRetractPointBuilder() const;
    WedmPointDefinitionBuilder* GetThreadHolePointBuilder() const;
    WedmPointDefinitionBuilder* GetLeadInPointBuilder() const;
    WedmPointDefinitionBuilder* GetLeadOutPointBuilder() const;
    WedmCutOrderBuilder* GetWedmCutOrderBuilder() const;

protected:
    WedmCustomBoundaryDataBuilder(int a, void* b) : CamBuilder(a, b) {}
    // The first refusal of the points, in the order they are committed; then a cut order item that its int cannot
    // go into (1630001, 1630002).
    int AskCommitRefusal(bool raise) override;
    // A null PARAM leaves the builder empty: no lists, no points and no cut order.
    void InitCreate(PARAM* param, unsigned int bndItem, RING_header_s* boundary);

private:
    WedmPointDefinitionBuilder* PointOf(AvoidancePointType type) const;
    // Each point reads its status, point and axis items of the operation.
    void ReadPointsFromParam(PARAM* param, bool remember);
    void DestroyList(UICOMPJA_list* list, const OM::AttributeId& att);
    void implement_destroy();

#define WedmCustomBoundaryDataBuilder_ATTRIBUTES(A)                                                                  \
    A(OM::Ref<PARAM>, paramObject, MERROW_ALLOWED("VORN::PARAM"))                                                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, tabPointList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                    \
    A(merrow::glue::OwnedRef<UICOMPJA_list>, inPathEventList, MERROW_ALLOWED("VORN::UICOMPJA_list"))                 \
    A(tag_t, bndItem)                                                                                                \
    A(void*, boundary)                                                                                               \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, retractPointBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, threadHolePointBuilder,                                    \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, leadInPointBuilder,                                        \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmPointDefinitionBuilder>, leadOutPointBuilder,                                       \
      MERROW_ALLOWED("VORN::CamBuilder::WedmPointDefinitionBuilder"))                                                \
    A(merrow::glue::OwnedRef<WedmCutOrderBuilder>, wedmCutOrderBuilder,                                              \
      MERROW_ALLOWED("VORN::CamBuilder::WedmCutOrderBuilder"))
    MERROW_ATTRIBUTES(WedmCustomBoundaryDataBuilder_ATTRIBUTES);
};

class MERROW_API WedmCustomBoundaryDataBuilderFactory {
public:
    static WedmCustomBoundaryDataBuilder* Create(PARAM* param, unsigned int bndItem, RING_header_s* boundary);
};

} // namespace VORN::CamBuilder
