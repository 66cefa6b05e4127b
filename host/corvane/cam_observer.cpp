#include "cam_observer.hpp"

namespace Cam {

IObserver::~IObserver() = default;

void IObserver::DoSync(int)
{
    // A sync already running takes this change with it.
    if (IsSyncing())
        return;
    StartSync();
    EndSync();
}

IObserved::~IObserved() = default;

void IObserved::RegisterToSync(IObserver* observer, int id)
{
    SetObserver(observer);
    SetReason(id);
}

void IObserved::NotifyToSync()
{
    if (IObserver* observer = GetObserver())
        observer->DoSync(GetReason());
}

} // namespace Cam
