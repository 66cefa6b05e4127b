#pragma once
#include "corvane/feed.hpp"
#include "framework/CamBuilder_Glue.hpp"
#include "geometry/CamBuilder_ICamGeometry.hpp"

#include <vector>

class PARAM;

namespace VORN::CamBuilder {

extern MERROW_API int CamGeometryClassId;
class ParamBuilder;

// The stored geometry list of one PARAM geometry index of a builder's PARAM, with the defaults its rows take.
// Read at creation; the custom options say which item data are written back.
class MERROW_API CamGeometry : public merrow::glue::MethodicRoot, public ICamGeometry {
    MERROW_OM_CLASS(CamGeometry);

public:
    // The owner's PARAM; null without owner.
    PARAM* GetParamObject() const override;
    int GetParamIndex() const override { return m_paramIndex; }
    // Made on first use, named after the geometry index; the lists live in it.
    CMEM_pool_s* GetMemoryPool() override;
    void GetToolAxis(Math::Vector3* axis) const override;
    void GetTolerances(double* intol, double* outtol) const override;
    int GetCustomOptions() const override { return m_customOptions; }
    int GetCustomStockOptions() const override { return m_customStockOptions; }
    // 0 for the stock type None.
    double GetCustomStock(StockType type) const override;
    double GetScallop() const override { return m_scallop; }
    void GetFeedRate(FEED_content_s* feed) const override;
    // 3776601 without part geometry but with a cut area, 3776602 without a cut area, 3776603 without either;
    // else 0, *out being the walls the core found (null when it found none).
    int PreselectWallGeometry(double distanceTol, double angleTolDegrees, RING_header_s** out) override;
    RING_header_s* GetGeomList() const override { return m_camGeomList; }
    void StoreGeomList(RING_header_s* list) override;
    // Callback 0, then the list counts as committed.
    void PostCommit() override;
    // Reads the list again when asked, then callback 2.
    void PreInitialize(bool reload) override;
    // An empty list in the pool, keeping custom data.
    RING_header_s* CreateList() override;
    void GetTopologyData(double* distanceTol, double* angleTol) const override;
    // Stores the tolerances, then callback 1.
    void StoreTopologyData(double distanceTol, double angleTol) override;
    // Types outside 0 to 2 raise the object manager's index error.
    void SetCallBack(void* function, CallBackType type) override;
    // Callbacks 0 and 2 take this adapter, callback 1 the owner and the two topology tolerances.
    void ApplyApplicationFunc(CallBackType type) override;
    void cascade_destroy() override;
    // The pool and the list in it are the original's: the copy takes a pool of its own with a copy of the list.
    void post_copy() override;

    virtual void SetTopologyTols(double distanceTol, double angleTol);
    virtual void SetToolAxis(Math::Vector3* axis);
    virtual void SetDefaultInOutTols(double intol, double outtol);
    // Five stocks by stock type, then the stock options.
    virtual void SetDefaultStocks(double* const stocks, int stockOptions);
    virtual void SetCustomOption(int options);
    virtual void SetDefaultFeedRate(FEED_content_s* feed);

    ParamBuilder* GetParamBuilder() const;
    bool IsCommitted() const { return m_committed; }
    void SetDefaultScallop(double scallop) { merrow::glue::Store(this, m_scallop, scallop); }
    void SetFeedUnit(FEED_unit_t unit) { merrow::glue::Store(this, m_feedUnit, static_cast<int>(unit)); }
    void SetGeomType(int type) { merrow::glue::Store(this, m_geometryType, type); }

    // Per stored item: what the core holds of its data goes into the item's CAM data (data: the adapter).
    static void ReadAppDataFunc(RING_header_s* list, RING_node_s* item, tag_t itemTag, void* data);
    // Per written item: what the custom options allow of the item's CAM data goes to the core.
    static void WriteAppDataFunc(RING_header_s* list, RING_node_s* item, tag_t itemTag, void* data);

protected:
    CamGeometry(int a, void* b) : merrow::glue::MethodicRoot(a, b) {}
    ~CamGeometry() override;
    // A null owner or a negative index is only noted: the adapter then stays without owner.
    void InitCreate(ParamBuilder* owner, int paramIndex, int customOptions);
    virtual RING_header_s* ReadGeomListFromDatabase();
    virtual void WriteGeomListToDatabase(RING_header_s* list);
    virtual void InitializeDefaults();

private:
    void SetIsCommitted(bool committed) { merrow::glue::Store(this, m_committed, committed); }
    void implement_destroy();
    // The entities the lists of the other live adapters of this PARAM name, sorted.
    std::vector<tag_t> EntitiesOfOtherAdapters() const;

#define CamGeometry_ATTRIBUTES(A)                                                                                     \
    A(double[3], toolAxis)                                                                                            \
    A(double[2], ctpTolerances)                                                                                       \
    A(double[2], tolerances)                                                                                          \
    A(double[5], customStocks)                                                                                        \
    A(double, scallop)                                                                                                \
    A(double, feedValue)                                                                                              \
    A(OM::Ref<ParamBuilder>, paramBuilder, MERROW_ALLOWED("VORN::CamBuilder::ParamBuilder"))                          \
    A(CMEM_pool_s*, memoryPool)                                                                                       \
    A(RING_header_s*, camGeomList)                                                                                    \
    A(OM::Vla<void*>, callBacks)                                                                                      \
    A(int, paramIndex)                                                                                                \
    A(int, customOptions)                                                                                             \
    A(int, customStockOptions)                                                                                        \
    A(int, geometryType)                                                                                              \
    A(int, feedUnit)                                                                                                  \
    A(bool, committed)
    MERROW_ATTRIBUTES(CamGeometry_ATTRIBUTES);
#define CamGeometry_KEPT(K) K(owned, ownPool)
    MERROW_KEPT(CamGeometry_KEPT);
    // Not an attribute: the pool this adapter made. An undo may take m_memoryPool back while the lists of the
    // restored m_camGeomList still live in the pool; it goes only with the object itself.
    CMEM_pool_s* m_ownPool = nullptr;
};

class MERROW_API CamGeometryFactory {
public:
    static CamGeometry* Create(ParamBuilder* owner, int paramIndex, int customOptions);
};

} // namespace VORN::CamBuilder
