#pragma once
#include "framework/CamBuilder_Export.hpp"
#include "wendal/vector3.hpp"

class PARAM;
struct CMEM_pool_s;
struct FEED_content_s;
struct RING_header_s;
struct RING_node_s;

namespace VORN::CamBuilder {

// The road between a geometry and the stored geometry list of one geometry type: reading it, writing it back,
// and the defaults new rows take.
class MERROW_API ICamGeometry {
public:
    enum StockType : int {
        InitialStock = 0,
        FinalStock = 1,
        CheckStock = 2,
        DriveStock = 3,
        SafeClearance = 4,
        None = 5, // always 0
    };
    enum CallBackType : int { AfterCommit = 0, TopologyDataStored = 1, AfterInitialization = 2 };
    // Custom options: which custom data the rows of a geometry offer, and which of them are written.
    enum CustomOption : int {
        ToolPositionWritten = 0x1,
        CustomTolerances = 0x2,
        CustomStocks = 0x8,
        CustomFeed = 0x10,
        DraftAngle = 0x20,
        FurtherCustomParameter = 0x80,
        MaterialSide = 0x100,
        ToolPositionShown = 0x200,
        Orientation = 0x400,
        Topology = 0x800,
        PartOffset = 0x8000,
        TypeGroup = 0x10000,
    };

    // Abstract: reaching this body raises 580203.
    virtual PARAM* GetParamObject() const;
    virtual int GetParamIndex() const { return 0; }
    // Abstract.
    virtual CMEM_pool_s* GetMemoryPool();
    virtual void GetToolAxis(Math::Vector3* axis) const;
    virtual void GetTolerances(double* intol, double* outtol) const;
    virtual int GetCustomOptions() const { return 0; }
    virtual int GetCustomStockOptions() const { return 0; }
    virtual double GetCustomStock(StockType) const { return 0; }
    virtual double GetScallop() const { return 0; }
    virtual void GetFeedRate(FEED_content_s* feed) const;
    // Radians.
    virtual double GetDraftAngle() const { return 0; }
    // 0, or why there are no walls to offer; *out gets the walls, null when there are none.
    virtual int PreselectWallGeometry(double distanceTol, double angleTolDegrees, RING_header_s** out);
    virtual bool VerifyItem(RING_header_s*, RING_node_s*) { return true; }
    // Abstract.
    virtual RING_header_s* GetGeomList() const;
    virtual void StoreGeomList(RING_header_s*) {}
    virtual void PostCommit() {}
    virtual void PreInitialize(bool) {}
    // Abstract.
    virtual RING_header_s* CreateList();
    virtual void GetTopologyData(double* distanceTol, double* angleTol) const;
    virtual void StoreTopologyData(double, double) {}
    virtual void SetCallBack(void*, CallBackType) {}
    virtual void ApplyApplicationFunc(CallBackType) {}
    virtual ~ICamGeometry() = default;
};

} // namespace VORN::CamBuilder
