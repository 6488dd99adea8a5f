#pragma once

#include <functional>

#include "engine/foundation/events/event.h"
#include "platform/object/component.h"
#include "platform/services/app_update_service.h"

namespace Pexora
{
// Asks the store at start whether a newer version is out and, if so, runs the store's blocking
// update. A background (flexible) flow is there too; nothing in the game starts it. Failures are
// logged and end the flow; the game goes on.
class CInAppUpdate : public Platform::CComponent
{
public:
    // Told false once a flow has ended without a pending flexible install; may be empty.
    using CompleteHandler = std::function<void(bool)>;

    // Takes the store's update service.
    void Init();
    // flexible: the background flow, else the blocking one; each runs as a routine of this component.
    void TryUpdate(bool flexible, CompleteHandler onComplete);
    // Installs a downloaded flexible update.
    void TryFinishFlexibleUpdate();

    // A flexible update has been downloaded and waits for TryFinishFlexibleUpdate.
    VelmoEngine::CEvent<> OnFlexibleUpdateReadyToInstall;

protected:
    void OnTeardown() override;

private:
    Platform::CRoutine ImmediateUpdate(CompleteHandler onComplete);
    Platform::CRoutine FlexibleUpdate(CompleteHandler onComplete);

    Platform::IAppUpdateService* appUpdateManager = nullptr;
};
}  // namespace Pexora
