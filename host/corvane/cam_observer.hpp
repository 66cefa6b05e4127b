#pragma once
// The CAM core's synchronisation protocol: a value tells its one observer that it changed.
#include "dostrel/host_export.hpp"

namespace Cam {

class HOST_API IObserver {
public:
    virtual ~IObserver();
    // The core's own answer to a change: one complete sync, so the owner becomes ready to update.
    virtual void DoSync(int reason);
    virtual bool IsReadyToUpdate() = 0;
    virtual void UpdateDone() = 0;
    virtual bool IsSyncing() = 0;
    virtual void StartSync() = 0;
    virtual void EndSync() = 0;
};

class HOST_API IObserved {
public:
    virtual ~IObserved();
    virtual int GetReason() = 0;
    virtual void SetReason(int reason) = 0;
    virtual IObserver* GetObserver() = 0;
    virtual void SetObserver(IObserver* observer) = 0;

    // The observer and the id it is told on every change.
    void RegisterToSync(IObserver* observer, int id);
    // Tells the observer, when there is one, with the registered id.
    void NotifyToSync();
};

} // namespace Cam
