#pragma once
#include "framework/CamBuilder_Export.hpp"

namespace VORN::CamBuilder {

// The custom data of a geometry row, for callers that do not know the row's class. Every body here answers
// false or 0 and stores nothing: a class offers only what it overrides.
class MERROW_API ICustomData {
public:
    virtual bool GetCustomPartOffset() const { return false; }
    virtual void SetCustomPartOffset(bool) {}
    virtual double GetPartOffset() const { return 0; }
    virtual void SetPartOffset(double) {}
    virtual bool GetCustomTolerance() const { return false; }
    virtual void SetCustomTolerance(bool) {}
    virtual double GetIntol() const { return 0; }
    virtual void SetIntol(double) {}
    virtual double GetOuttol() const { return 0; }
    virtual void SetOuttol(double) {}
    virtual bool GetCustomStock() const { return false; }
    virtual void SetCustomStock(bool) {}
    virtual double GetInitialStock() const { return 0; }
    virtual void SetInitialStock(double) {}
    virtual double GetFinalStock() const { return 0; }
    virtual void SetFinalStock(double) {}
    virtual double GetCheckStock() const { return 0; }
    virtual void SetCheckStock(double) {}
    virtual double GetDriveStock() const { return 0; }
    virtual void SetDriveStock(double) {}
    virtual double GetSafeClearance() const { return 0; }
    virtual void SetSafeClearance(double) {}
    virtual bool GetCustomFeed() const { return false; }
    virtual void SetCustomFeed(bool) {}
    virtual double GetFeedValue() const { return 0; }
    virtual void SetFeedValue(double) {}
    virtual int GetFeedUnit() const { return 0; }
    virtual void SetFeedUnit(int) {}
    virtual int GetValidCustomParameters() const { return 0; }
    virtual int GetValidStockOptions() const { return 0; }
    virtual ~ICustomData();
};

} // namespace VORN::CamBuilder
